/*
 * Exercises the user groups tab, its add and edit dialog and the ways from it into the account
 * dialog, all against a simulated server. Each run prepares the server's groups, creates both
 * dialogs and opens the tab, which fetches the list; tests then select a group, click, wait until
 * the fixture is idle and compare the list with the JSON that was sent. Groups are addressed in
 * two ways: selection goes by group id, while the group dialog is opened with a zero-based index,
 * so index 1 is the group with id 2. A change made directly on the server reaches the list only
 * after a refetch.
 */
#include "GuiFixture.h"
#include "Screenshots.h"
#include "AvatarFiles.h"

#include "FakeFileChooser.h"
#include "KartyOknaGlownego.h"
#include "ListViewEx.h"
#include "SimulatedGroups.h"
#include "app/accounts/AvatarBox.h"
#include "app/accounts/SerwerKonfiguratorKont.h"
#include "app/accounts/SerwerNowyUzytkownik.h"
#include "app/accounts/SerwerOknoGrupUzytkownikow.h"
#include "app/accounts/SerwerOknoGrupUzytkownikowNowaGrupa.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

// The resources live in a static library.
static void initResources() { Q_INIT_RESOURCE(resources); }

// The page and the dialogs are reached through the application's globals, while the fixture, the
// fake file chooser and the temporary directory are owned here and rebuilt for every data row.
class TestUserGroups : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initResources(); }
    void init();
    void cleanup();

    void listShowsTheGroups();
    void controlsFollowTheSelection_data();
    void controlsFollowTheSelection();
    void addsAGroupWithItsAvatar();
    void editSendsAllFourValues_data();
    void editSendsAllFourValues();
    void levelOutsideTheList_data();
    void levelOutsideTheList();
    void duplicateNameIsRefused_data();
    void duplicateNameIsRefused();
    void deletion_data();
    void deletion();
    void groupWithoutUsersLeadsToTheAccountDialog();
    void usersListOpensTheAccount();
    void refetchWithoutGroupsShowsTheHint();
    void groupAvatarIsFetchedOnce();
    void screenshot();

private:
    TFormSerwerOknoGrupUzytkownikow *page() const { return FormSerwerOknoGrupUzytkownikow; }
    TFormSerwerOknoGrupUzytkownikowNowaGrupa *d() const { return FormSerwerOknoGrupUzytkownikowNowaGrupa; }
    TListViewEx *groups() const { return page()->ListViewEx1; }
    // Succeeds only when the tab was opened, the page object exists and the wait window is gone
    // again, so a test never starts in the middle of a fetch.
    bool openPage()
    {
        return f->openPage(QStringLiteral("Grupy użytkowników")) && page() && !FormSerwerOknoCzekania->isVisible();
    }
    // Takes a group id, not a row: id 3 sits in row 2. The old selection is cleared first so that
    // one row at most ends up selected, and a negative id leaves none.
    void select(qint64 id)
    {
        groups()->clearSelection();
        if (id >= 0)
            groups()->SelectRow(groups()->FindById(id));
    }
    // Returns the outcome instead of checking it here, because QVERIFY returns without a value and
    // cannot be used in a function that returns bool.
    bool refetch()
    {
        QTest::mouseClick(page()->RzToolButton1, Qt::LeftButton);
        return f->waitIdle();
    }
    // Runs the menu's popup handler first and then reads the actions as it left them, so the
    // result is what a user would see for the current selection, in menu order.
    QStringList popupItems() const
    {
        page()->PopupMenuGrupyPopup();
        QStringList v;
        for (QAction *a : page()->PopupMenuGrupy->actions())
            if (a->isVisible())
                v << a->text();
        return v;
    }
    // Column 2 holds the group name, after the row number and the id; the names come in row order.
    QStringList groupNames() const
    {
        QStringList n;
        for (int r = 0; r < groups()->RowCount(); ++r)
            n << groups()->Text(r, 2);
        return n;
    }

    std::unique_ptr<GuiFixture> f;
    std::unique_ptr<FakeFileChooser> chooser;
    std::unique_ptr<QTemporaryDir> files;
};

void TestUserGroups::init()
{
    f = std::make_unique<GuiFixture>();
    QVERIFY(f->setUp());
    // Has to precede openPage() below, whose list fetch is answered by these handlers.
    SimulatedGroups::registerHandlers(f->server());
    chooser = std::make_unique<FakeFileChooser>();
    files = std::make_unique<QTemporaryDir>();
    // Both dialogs must exist before the tab is used: the page opens one for groups, and its hint
    // label and users list open the other.
    FormSerwerNowyUzytkownik = new TFormSerwerNowyUzytkownik();
    FormSerwerOknoGrupUzytkownikowNowaGrupa = new TFormSerwerOknoGrupUzytkownikowNowaGrupa();
    DB->SerwerNastawy.Nazwa = QStringLiteral("SUW Brzeg");
    // The list fetch brings no avatars; these tests see none on the server.
    for (Json::Value &g : SimulatedGroups::groups(f->server()))
        g.as_object().insert_or_assign("avatar", "empty");
    // Comes last so that the first fetch already sees the handlers, the server name and the
    // avatars set above.
    QVERIFY(openPage());
}

void TestUserGroups::cleanup()
{
    // The dialogs go before the fixture, whose window they are opened over.
    delete FormSerwerOknoGrupUzytkownikowNowaGrupa;
    QVERIFY(!CeleZakonczenia.FormSerwerOknoGrupUzytkownikowNowaGrupa);
    delete FormSerwerNowyUzytkownik;
    chooser.reset();
    files.reset();
    f->tearDown();
    f.reset();
    // The page is not deleted here; it has to disappear together with the fixture, and its
    // destructor has to clear both pointers.
    QVERIFY(!FormSerwerOknoGrupUzytkownikow);
    QVERIFY(!CeleZakonczenia.FormSerwerOknoGrupUzytkownikow);
}

// One row per group in table order with its level and counts; selecting a
// group lists its users.
void TestUserGroups::listShowsTheGroups()
{
    QCOMPARE(f->w->RzPageControl1->tabText(f->w->RzPageControl1->currentIndex()), QStringLiteral("Grupy"));
    QStringList captions;
    for (int c = 0; c < groups()->ColumnCount(); ++c)
        captions << groups()->ColumnCaption(c);
    // This order is what the column numbers elsewhere rely on: 2 is the name and 4 the access
    // level.
    QCOMPARE(captions, (QStringList{"Nr", "IdGroup", "Nazwa grupy", "Opis", "Poziom dostępu", "Ilość użytkowników",
                                    "Ilość obiektów"}));
    QCOMPARE(groups()->RowCount(), 3);
    // Row 1 reads as number 2, id 2, name, description, level 3, two users and five objects.
    QCOMPARE(groups()->Row(1).Texts,
             (QStringList{"2", "2", "Dyspozytorzy SUW", "Obsługa stacji uzdatniania wody", "3", "2", "5"}));
    QVERIFY(!page()->ListViewEx2->isVisible());
    QVERIFY(page()->LabelWybierzGrupe->isVisible());

    select(3);
    QVERIFY(page()->ListViewEx2->isVisible());
    QCOMPARE(page()->PanelPrawy->currentWidget(), page()->Panel9);
    QCOMPARE(page()->ListViewEx2->RowCount(), 2);
    QCOMPARE(page()->ListViewEx2->Text(0, 2), QStringLiteral("Łukasz Zieliński"));
    QCOMPARE(page()->ListViewEx2->RecordId(1), 5);

    // A click on empty space clears the users list.
    QTest::mouseClick(groups()->viewport(), Qt::LeftButton, {}, QPoint(5, groups()->viewport()->height() - 3));
    // The click landed three pixels above the bottom of the viewport, which is empty only while
    // the list is taller than its three rows.
    QCOMPARE(groups()->SelectedCount(), 0);
    QVERIFY(!page()->ListViewEx2->isVisible());
    QVERIFY(page()->LabelWybierzGrupe->isVisible());
    // A redraw without a selection selects nothing.
    page()->WyswietlGrupyNaLiscie();
    QCOMPARE(groups()->SelectedCount(), 0);
}

void TestUserGroups::controlsFollowTheSelection_data()
{
    QTest::addColumn<qint64>("selected");
    QTest::addColumn<bool>("buttons");
    QTest::addColumn<QStringList>("popup");
    // The id -1 makes select() leave the list without a selection.
    QTest::newRow("nothing") << qint64(-1) << false << QStringList{"Dodaj grupę"};
    // The first group may be edited and given users but not deleted, so the buttons stay hidden as
    // with no selection and the menu lacks "Usuń grupę".
    QTest::newRow("the first group") << qint64(1) << false
                                     << QStringList{"Dodaj grupę", "Edytuj grupę", "Dodaj użytkownika do tej grupy"};
    QTest::newRow("another group") << qint64(2) << true
                                   << QStringList{"Dodaj grupę", "Edytuj grupę", "Usuń grupę",
                                                  "Dodaj użytkownika do tej grupy"};
}

void TestUserGroups::controlsFollowTheSelection()
{
    QFETCH(qint64, selected);
    QFETCH(bool, buttons);
    QFETCH(QStringList, popup);
    select(selected);
    QCOMPARE(page()->Panel7->isVisible(), buttons);
    QCOMPARE(page()->Panel8->isVisible(), buttons);
    QCOMPARE(popupItems(), popup);

    // A double click edits the selected group, the first one too, and adds without one.
    QTest::mouseDClick(groups()->viewport(), Qt::LeftButton, {}, QPoint(5, groups()->viewport()->height() - 3));
    QVERIFY(d()->isVisible());
    // The button's text tells the mode apart: "Dodaj" when adding, "Zapisz" when editing. Only the
    // row without a selection ends up adding.
    QCOMPARE(d()->Button1->text(), selected < 0 ? QStringLiteral("Dodaj") : QStringLiteral("Zapisz"));
}

// The new group goes out with its level and avatar, the dialog closes and the
// list shows it.
void TestUserGroups::addsAGroupWithItsAvatar()
{
    QTest::mouseClick(page()->RzToolButton2, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(d()));
    QVERIFY(!f->w->isEnabled());
    QCOMPARE(d()->windowTitle(), QStringLiteral("SUW Brzeg - Grupy użytkowników - Nowa grupa"));
    QCOMPARE(d()->Label2->text(), QStringLiteral("SUW Brzeg / Nowa grupa"));
    // A new group starts without a level, so the user has to pick one; a name alone does not
    // enable the button.
    QCOMPARE(d()->ComboBox1->currentIndex(), -1);
    QVERIFY(!d()->Button1->isEnabled());
    d()->Edit5->setText(QStringLiteral("Serwis zewnętrzny"));
    QVERIFY(!d()->Button1->isEnabled()); // no level yet
    // Items count from 0 and levels from 1, so item 3 is sent as level 4.
    d()->ComboBox1->setCurrentIndex(3);
    QVERIFY(d()->Button1->isEnabled());
    d()->Edit1->setText(QStringLiteral("Firma serwisowa"));
    const QByteArray bmp = AvatarFiles::raster("BMP", Qt::magenta);
    // The chooser needs its answer before the picture is clicked, since the click is what asks for
    // a file.
    chooser->choose(AvatarFiles::write(files->path(), QStringLiteral("serwis.bmp"), bmp));
    QTest::mouseClick(d()->PanelAvatara->Image1, Qt::LeftButton);
    QCOMPARE(d()->RozszerzenieGrafiki(), QStringLiteral(".BMP"));
    // Built from the same bytes that were written to the file, so the test demands that the
    // picture is sent unchanged.
    const QString avatar = AvatarFiles::dataUri(QStringLiteral("data:image/bmp;base64,"), bmp);

    QTest::keyClick(d()->Edit1, Qt::Key_Return);
    QVERIFY(f->waitIdle());
    QVERIFY(!d()->isVisible());
    QVERIFY(f->w->isEnabled());
    // Adding wraps the object in an array of its own inside argv, whereas an update passes the id
    // and the object side by side.
    QCOMPARE(f->bodies("add_user_group"),
             QStringList{QStringLiteral("{\"func\":\"add_user_group\",\"argv\":[[{\"display_name_user_group\":"
                                        "\"Serwis zewnętrzny\",\"description\":\"Firma serwisowa\","
                                        "\"access_objects_level\":4,\"avatar\":\"%1\"}]]}")
                             .arg(avatar)});
    QCOMPARE(groups()->RowCount(), 4);
    // The new row comes after the three existing ones, with id 4 and neither users nor objects.
    QCOMPARE(groups()->Row(3).Texts, (QStringList{"4", "4", "Serwis zewnętrzny", "Firma serwisowa", "4", "0", "0"}));
    QCOMPARE(Json::readText(*SimulatedGroups::group(f->server(), 4), "avatar"), avatar);
}

void TestUserGroups::editSendsAllFourValues_data()
{
    QTest::addColumn<qint64>("id");
    QTest::addColumn<int>("level");   // item to pick; -1: keep
    QTest::addColumn<QString>("body");
    // Saving without a change still sends every value. The id travels as the string "2" here,
    // while a deletion sends it as a bare number.
    QTest::newRow("unchanged") << qint64(2) << -1
                               << "{\"func\":\"update_user_group\",\"argv\":[\"2\",{\"display_name_user_group\":"
                                  "\"Dyspozytorzy SUW\",\"description\":\"Obsługa stacji uzdatniania wody\","
                                  "\"access_objects_level\":3,\"avatar\":\"\"}]}";
    // Picks item 4, which is level 5, the body's only difference from the stored group.
    QTest::newRow("level changed") << qint64(3) << 4
                                   << "{\"func\":\"update_user_group\",\"argv\":[\"3\",{\"display_name_user_group\":"
                                      "\"Kotłownia – podgląd\",\"description\":\"Odczyt parametrów ciepłowni\","
                                      "\"access_objects_level\":5,\"avatar\":\"\"}]}";
}

// The stored level is selected; saving sends name, description, level and an
// empty avatar when no picture was chosen.
void TestUserGroups::editSendsAllFourValues()
{
    QFETCH(qint64, id);
    QFETCH(int, level);
    QFETCH(QString, body);
    select(id);
    QTest::mouseClick(page()->RzToolButton3, Qt::LeftButton);
    QVERIFY(f->waitIdle());
    QVERIFY(d()->isVisible());
    QCOMPARE(d()->windowTitle(), QStringLiteral("SUW Brzeg - Grupy użytkowników - Edytuj grupę"));
    QCOMPARE(d()->Label2->text(), QStringLiteral("SUW Brzeg / Edycja grupy"));
    // The levels the simulated server starts with: 3 for group 2 and 1 for group 3, the only ids
    // used in the rows.
    const int stored = id == 2 ? 3 : 1;
    QCOMPARE(d()->ComboBox1->currentText(), QStringLiteral("Poziom dostępu %1").arg(stored));
    // The name is selected on opening, so typing replaces it at once.
    QVERIFY(d()->Edit5->hasSelectedText());
    if (level >= 0)
        d()->ComboBox1->setCurrentIndex(level);
    QTest::mouseClick(d()->Button1, Qt::LeftButton);
    QVERIFY(f->waitIdle());
    QVERIFY(!d()->isVisible());
    QCOMPARE(f->bodies("update_user_group"), QStringList{body});
    // The list must show the saved level: item 4 gives "5", and for the unchanged row the stored
    // "3" remains.
    QCOMPARE(groups()->Text(groups()->FindById(id), 4), QString::number(level >= 0 ? level + 1 : stored));
}

void TestUserGroups::levelOutsideTheList_data()
{
    QTest::addColumn<int>("stored");
    // The dialog offers levels from 1 up to 5. Taking one off the stored values 0, 9 and -2 gives
    // the items -1, 8 and -3, and none of them exists.
    QTest::newRow("none") << 0;
    QTest::newRow("above five") << 9;
    QTest::newRow("negative") << -2;
}

// A stored level the list does not hold shows the first level, never the one
// left from the dialog's last opening, and saves that.
void TestUserGroups::levelOutsideTheList()
{
    QFETCH(int, stored);
    SimulatedGroups::group(f->server(), 3)->insert_or_assign("access_objects_level", stored);
    // The page still holds the list fetched in init(), so it has to be reloaded to learn of the
    // changed level.
    QTest::mouseClick(page()->RzToolButton1, Qt::LeftButton);
    QVERIFY(f->waitIdle());
    // Group 2 is opened first on purpose: it leaves item 2 in the box, which would show up again
    // for group 3 if the dialog did not reset it.
    select(2);
    QTest::mouseClick(page()->RzToolButton3, Qt::LeftButton);
    QVERIFY(f->waitIdle());
    QCOMPARE(d()->ComboBox1->currentIndex(), 2);
    d()->close();
    select(3);
    QTest::mouseClick(page()->RzToolButton3, Qt::LeftButton);
    QVERIFY(f->waitIdle());
    QCOMPARE(d()->ComboBox1->currentText(), QStringLiteral("Poziom dostępu 1"));
    QTest::mouseClick(d()->Button1, Qt::LeftButton);
    QVERIFY(f->waitIdle());
    const QStringList sent = f->bodies("update_user_group");
    QCOMPARE(sent.size(), 1);
    // The comma belongs to the match; without it a level such as 10 would pass as well.
    QVERIFY2(sent.first().contains(QLatin1String("\"access_objects_level\":1,")), qPrintable(sent.first()));
}

void TestUserGroups::duplicateNameIsRefused_data()
{
    QTest::addColumn<bool>("adding");
    QTest::addColumn<QString>("func");
    QTest::newRow("add") << true << "add_user_group";
    QTest::newRow("edit") << false << "update_user_group";
}

// The server's duplicate refusal is told with an error icon; nothing changes
// and the dialog stays open with what was typed.
void TestUserGroups::duplicateNameIsRefused()
{
    QFETCH(bool, adding);
    QFETCH(QString, func);
    if (adding) {
        // This skips the page and opens the dialog directly. The add case passes 0 as the index;
        // the edit case below passes 2, the third group.
        d()->PokazOknoNowaGrupa(f->w, QStringLiteral("Dodaj"), 0);
        d()->ComboBox1->setCurrentIndex(0);
    } else {
        d()->PokazOknoNowaGrupa(f->w, QStringLiteral("Edytuj"), 2);
    }
    // The name of the second group, so in the edit case the clash is with a group other than the
    // one being edited.
    d()->Edit5->setText(QStringLiteral("Dyspozytorzy SUW"));
    f->boxes->answer(MessageBoxAnswer::Ok);
    QTest::mouseClick(d()->Button1, Qt::LeftButton);
    QVERIFY(f->waitIdle());
    QCOMPARE(f->server().requestsTo(func).size(), 1);
    QCOMPARE(f->boxes->boxes().size(), 1);
    QCOMPARE(f->boxes->last().title, QStringLiteral("Błąd!"));
    QCOMPARE(f->boxes->last().text, QStringLiteral("Grupa o tej samej nazwie już istnieje!"));
    // 0xF0 keeps only the icon bits of the Win32-style flags, so the buttons and the topmost flag
    // do not take part in the comparison.
    QCOMPARE(f->boxes->last().style & 0xF0, int(MB_ICONERROR));
    QVERIFY(d()->isVisible());
    QCOMPARE(d()->Edit5->text(), QStringLiteral("Dyspozytorzy SUW"));
    QVERIFY(!f->w->isEnabled());
    QCOMPARE(groupNames(), (QStringList{"Administratorzy", "Dyspozytorzy SUW", "Kotłownia – podgląd"}));

    // Any other refusal of an add says so.
    if (adding) {
        // Replaces the handler so that the server now refuses with a code other than the duplicate
        // one, which must lead to the general message.
        f->server().setFunc(QStringLiteral("add_user_group"), [](const Json::Value &, const RecordedRequest &) {
            return SimulatedReply::error(
                SimulatedReply::errorObject(QStringLiteral("ER_DATA_TOO_LONG"), QStringLiteral("too long")));
        });
        // The dialog is still open from the first refusal and is simply opened again, after which
        // the name and level are entered afresh.
        d()->PokazOknoNowaGrupa(f->w, QStringLiteral("Dodaj"), 0);
        d()->Edit5->setText(QStringLiteral("Nowa"));
        d()->ComboBox1->setCurrentIndex(0);
        f->boxes->answer(MessageBoxAnswer::Ok);
        QTest::mouseClick(d()->Button1, Qt::LeftButton);
        QVERIFY(f->waitIdle());
        QCOMPARE(f->boxes->last().text, QStringLiteral("Nie udało się dodać nowej grupy!"));
    }
}

void TestUserGroups::deletion_data()
{
    QTest::addColumn<MessageBoxAnswer>("answer");
    QTest::addColumn<QStringList>("remaining");
    QTest::newRow("confirmed") << MessageBoxAnswer::Ok << QStringList{"Administratorzy", "Dyspozytorzy SUW"};
    QTest::newRow("cancelled") << MessageBoxAnswer::Cancel
                               << QStringList{"Administratorzy", "Dyspozytorzy SUW", "Kotłownia – podgląd"};
}

// Deletion asks first and sends its request only after Ok; with Cancel nothing goes out and the
// list keeps all three groups.
void TestUserGroups::deletion()
{
    QFETCH(MessageBoxAnswer, answer);
    QFETCH(QStringList, remaining);
    select(3);
    // Set before the click, so that the question raised by it finds its answer ready.
    f->boxes->answer(answer);
    QTest::mouseClick(page()->RzToolButton4, Qt::LeftButton);
    QVERIFY(f->waitIdle());
    QCOMPARE(f->boxes->last().title, QStringLiteral("Pytanie"));
    QCOMPARE(f->boxes->last().text, QStringLiteral("Czy na pewno chcesz usunąć tę grupę?"));
    QCOMPARE(f->boxes->last().style, int(MB_OKCANCEL | MB_ICONINFORMATION | MB_TOPMOST));
    QCOMPARE(f->bodies("delete_user_groups"),
             answer == MessageBoxAnswer::Ok
                 ? QStringList{QStringLiteral("{\"func\":\"delete_user_groups\",\"argv\":[3]}")}
                 : QStringList{});
    QCOMPARE(groupNames(), remaining);

    // The first group is never deleted, whatever calls for it.
    f->boxes->clear();
    page()->UsunGrupe(1);
    // No question was asked, so UsunGrupe() gave up before reaching the point where a user could
    // confirm.
    QVERIFY(f->boxes->boxes().isEmpty());
}

// A group without users shows the hint; its label opens the accounts tab and
// the account dialog with the group preselected.
void TestUserGroups::groupWithoutUsersLeadsToTheAccountDialog()
{
    // Id 7 leaves a gap after 3, so the new group is found by its id and not by its place in the
    // list. No account belongs to it.
    SimulatedGroups::groups(f->server()).push_back(Json::Object{{"id_user_group", 7},
                                                                {"display_name_user_group", "Goście"},
                                                                {"description", ""},
                                                                {"access_objects_level", 1},
                                                                {"objects", Json::Array()}});
    QVERIFY(refetch());
    select(7);
    QCOMPARE(page()->PanelPrawy->currentWidget(), page()->PanelBrakUzytkownikow);
    QTest::mouseClick(page()->LabelBrakUzytkownikow, Qt::LeftButton);
    QVERIFY(f->waitIdle());
    QCOMPARE(f->w->RzPageControl1->tabText(f->w->RzPageControl1->currentIndex()), QStringLiteral("Użytkownicy"));
    TFormSerwerNowyUzytkownik *konto = FormSerwerNowyUzytkownik;
    QVERIFY(konto->isVisible());
    QCOMPARE(konto->Button1->text(), QStringLiteral("Dodaj"));
    QCOMPARE(konto->ComboBox1->currentText(), QStringLiteral("Goście"));
    // The preselected group alone is not enough to enable adding; the rest of the account is still
    // to be filled in.
    QVERIFY(!konto->Button1->isEnabled());
}

// A double click on a user opens the accounts tab and the account dialog for
// that account; its thumbnail waits until the tab's fetches are done.
void TestUserGroups::usersListOpensTheAccount()
{
    const QByteArray png = AvatarFiles::raster("PNG", Qt::darkGreen);
    // Every account gets a picture, so the single request checked at the end shows that only the
    // opened account's thumbnail is fetched.
    for (Json::Value &a : f->server().state().at("accounts").as_array())
        a.as_object().insert_or_assign("avatar", Json::toJsonString(AvatarFiles::dataUri(
                                                     QStringLiteral("data:image/png;base64,"), png)));
    select(2);
    TListViewEx *users = page()->ListViewEx2;
    users->SelectRow(users->FindById(3));
    // Aims at the centre of row 0, so account 3 must be the first user listed for group 2.
    QTest::mouseDClick(users->viewport(), Qt::LeftButton, {}, users->visualRect(users->IndexOf(0)).center());
    TFormSerwerNowyUzytkownik *konto = FormSerwerNowyUzytkownik;
    QVERIFY(konto->isVisible());
    QCOMPARE(konto->IDEdytowanego, QStringLiteral("3"));
    QCOMPARE(konto->Edit5->text(), QStringLiteral("Agnieszka Wójcik"));
    // Being idle is not enough on its own, as that could hold before the thumbnail request has
    // started; the picture has to be visible too.
    QVERIFY(waitFor([&] { return f->idle() && konto->PanelAvatara->Image2->isVisible(); }));
    QCOMPARE(konto->PanelAvatara->BajtyObrazu(), png);
    QCOMPARE(f->bodies("get_users_avatar_thumbnail"),
             QStringList{QStringLiteral("{\"func\":\"get_users_avatar_thumbnail\",\"argv\":[3]}")});
}

// The selected group vanishes with the reload, so redrawing has to cope with a selection that no
// longer exists. The empty list gives way to a hint whose label starts adding a group.
void TestUserGroups::refetchWithoutGroupsShowsTheHint()
{
    select(2);
    SimulatedGroups::groups(f->server()).clear();
    QVERIFY(refetch());
    QCOMPARE(groups()->RowCount(), 0);
    QCOMPARE(page()->PanelListy->currentWidget(), page()->PanelBrak);
    QTest::mouseClick(page()->LabelBrak, Qt::LeftButton);
    QVERIFY(d()->isVisible());
    QCOMPARE(d()->Button1->text(), QStringLiteral("Dodaj"));
}

// The group's avatar is fetched once per opening and then shown.
void TestUserGroups::groupAvatarIsFetchedOnce()
{
    const QByteArray png = AvatarFiles::raster("PNG", Qt::darkBlue);
    // Set after the page fetched its list, which therefore still has "empty" for this group; the
    // picture can only arrive through the dialog's own request.
    SimulatedGroups::group(f->server(), 2)->insert_or_assign(
        "avatar", Json::toJsonString(AvatarFiles::dataUri(QStringLiteral("data:image/png;base64,"), png)));
    f->server().clearRequests();
    d()->PokazOknoNowaGrupa(f->w, QStringLiteral("Edytuj"), 1);
    // Looked at before waiting, while the request is still running: the dialog opens at once and
    // shows the indicator until the picture is there.
    QVERIFY(d()->PanelAvatara->ActivityIndicator1->isVisible());
    QVERIFY(f->waitIdle());
    QCOMPARE(f->bodies("get_users_group_avatar_thumbnail"),
             QStringList{QStringLiteral("{\"func\":\"get_users_group_avatar_thumbnail\",\"argv\":[2]}")});
    QVERIFY(d()->PanelAvatara->Image2->isVisible());
    QCOMPARE(d()->PanelAvatara->BajtyObrazu(), png);
    QVERIFY(!d()->PanelAvatara->ActivityIndicator1->isVisible());
    // Held now: the next opening asks nothing.
    d()->close();
    d()->PokazOknoNowaGrupa(f->w, QStringLiteral("Edytuj"), 1);
    QVERIFY(f->waitIdle());
    // The requests were not cleared between the two openings, so a total of one means that the
    // second opening sent none.
    QCOMPARE(f->server().requestsTo(QStringLiteral("get_users_group_avatar_thumbnail")).size(), 1);
}

void TestUserGroups::screenshot()
{
    // A fixed size keeps the image's layout the same from run to run.
    f->w->resize(1347, 695);
    select(2);
    QVERIFY(QTest::qWaitForWindowExposed(f->w));
    QVERIFY(f->w->grab().save(Screenshots::path(QStringLiteral("groups.png"))));
    d()->PokazOknoNowaGrupa(f->w, QStringLiteral("Edytuj"), 1);
    // Lets the dialog's avatar request finish before the picture is taken, so that the indicator
    // is not caught in it.
    QVERIFY(f->waitIdle());
    QVERIFY(QTest::qWaitForWindowExposed(d()));
    QVERIFY(d()->grab().save(Screenshots::path(QStringLiteral("groupdialog.png"))));
}

QTEST_MAIN(TestUserGroups)
#include "tst_usergroups.moc"
