/*
 * Tests the "Użytkownicy" tab against the simulated server: filling the list, the buttons and
 * popup items a selection allows, deletion with its question, sorting and the hint for an empty
 * server. A test opens the page, selects accounts by id, scripts the message box answer, triggers
 * the action and waits until the program is idle. It then compares the question, the request body,
 * the rows shown and, for deletions, the server's own state. Expected rows come from the server
 * and not from the program's table, so a stale table cannot confirm itself.
 */
#include "GuiFixture.h"
#include "Screenshots.h"

#include "KartyOknaGlownego.h"
#include "ListViewEx.h"
#include "app/accounts/SerwerKonfiguratorKont.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

// The resources live in a static library.
static void initResources() { Q_INIT_RESOURCE(resources); }

using Ids = QList<qint64>;
// Makes the alias known to Qt's meta-type system, which addColumn<Ids>() and QFETCH rely on.
Q_DECLARE_METATYPE(Ids)

class TestAccountsPage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initResources(); }
    void init();
    void cleanup();

    void listShowsTheServersAccounts();
    void controlsFollowTheSelection_data();
    void controlsFollowTheSelection();
    void deletion_data();
    void deletion();
    void actionFindsTheAccountOfItsRow_data();
    void actionFindsTheAccountOfItsRow();
    void firstAccountIsNeverDeleted();
    void sortingSurvivesTheRefetch();
    void emptyServerShowsTheHint();
    void screenshot();

private:
    TFormSerwerKonfiguratorKont *page() const { return FormSerwerKonfiguratorKont; }
    TListViewEx *list() const { return page()->ListViewEx1; }
    bool openPage()
    {
        return f->openPage(QStringLiteral("Użytkownicy")) && page() && !FormSerwerOknoCzekania->isVisible();
    }
    // The second argument of SelectRow() keeps the rows selected so far, so several ids end up
    // selected together.
    void select(const Ids &ids)
    {
        list()->clearSelection();
        for (qint64 id : ids)
            list()->SelectRow(list()->FindById(id), true);
    }
    // Actions that do not apply stay in the menu but hidden, so only the visible ones count as
    // offered.
    QStringList visibleItems() const
    {
        QStringList v;
        for (QAction *a : page()->PopupMenuListaUzytkownikow->actions())
            if (a->isVisible())
                v << a->text();
        return v;
    }
    Ids rowIds() const
    {
        Ids ids;
        for (int r = 0; r < list()->RowCount(); ++r)
            ids << list()->RecordId(r);
        return ids;
    }
    // Starts a deletion and answers its question.
    void answerAndWait(MessageBoxAnswer answer)
    {
        // Scripted before the click, because the question is asked while the click is being
        // handled.
        f->boxes->answer(answer);
        QTest::mouseClick(page()->RzToolButton4, Qt::LeftButton);
        QVERIFY(f->waitIdle());
    }

    std::unique_ptr<GuiFixture> f;
};

void TestAccountsPage::init()
{
    f = std::make_unique<GuiFixture>();
    QVERIFY(f->setUp());
}

void TestAccountsPage::cleanup()
{
    // The page goes down with the main window, so the pointers can only be checked after the
    // teardown.
    f->tearDown();
    f.reset();
    QVERIFY(!FormSerwerKonfiguratorKont);
    QVERIFY(!CeleZakonczenia.FormSerwerKonfiguratorKont);
}

// The tab opens with a fetch of its own and shows every account of the server
// in its order, with the name of its group.
void TestAccountsPage::listShowsTheServersAccounts()
{
    // Without this, a getUsers request made before the tab was opened could pass for the tab's own
    // fetch.
    f->server().clearRequests();
    QVERIFY(openPage());
    QCOMPARE(f->w->RzPageControl1->tabText(f->w->RzPageControl1->currentIndex()), QStringLiteral("Użytkownicy"));
    QVERIFY(f->serverFuncs().contains(QStringLiteral("getUsers")));
    QCOMPARE(page()->PanelListy->currentWidget(), list());

    QStringList captions;
    for (int c = 0; c < list()->ColumnCount(); ++c)
        captions << list()->ColumnCaption(c);
    QCOMPARE(captions, (QStringList{"Nr", "IdUser", "Grupa", "Nazwa wyświetlana", "Stanowisko", "Opis", "Biuro",
                                    "Telefon", "Adres E-Mail"}));
    // The id column exists but is hidden, so it still counts in column numbers: the displayed name
    // is column 3, not 2.
    QVERIFY(list()->isColumnHidden(1));

    // Accounts carry only a group id, so the names expected in the "Grupa" column are looked up in
    // the server's groups.
    QHash<qint64, QString> groups;
    for (const Json::Value &g : f->server().state().at("groups").as_array())
        groups.insert(Json::toInt(Json::member(g, "id_user_group")), Json::readText(g, "display_name_user_group"));
    const Json::Array accounts = f->accounts();
    QCOMPARE(list()->RowCount(), int(accounts.size()));
    for (int r = 0; r < list()->RowCount(); ++r) {
        const Json::Value &a = accounts[std::size_t(r)];
        const QStringList expected{QString::number(r + 1), Json::readText(a, "id_user"),
                                   groups.value(Json::readInt(a, "id_user_group")), Json::readText(a, "display_name"),
                                   Json::readText(a, "title"), Json::readText(a, "descriptions"),
                                   Json::readText(a, "office"), Json::readText(a, "phone"),
                                   Json::readText(a, "email")};
        QCOMPARE(list()->Row(r).Texts, expected);
        QCOMPARE(list()->RecordId(r), qint64(Json::readInt(a, "id_user")));
    }
}

void TestAccountsPage::controlsFollowTheSelection_data()
{
    QTest::addColumn<Ids>("selected");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("remove");
    QTest::addColumn<QStringList>("popup");
    QTest::newRow("nothing") << Ids{} << false << false << QStringList{"Dodaj konto"};
    QTest::newRow("the first account") << Ids{1} << true << false << QStringList{"Dodaj konto", "Edytuj konto"};
    QTest::newRow("another account") << Ids{3} << true << true
                                     << QStringList{"Dodaj konto", "Edytuj konto", "Usuń konto"};
    // With accounts 1 and 3 selected, editing is out because there are two rows, but deletion
    // stays because account 3 may go.
    QTest::newRow("several with the first") << Ids{1, 3} << false << true
                                            << QStringList{"Dodaj konto", "Usuń wybrane konta"};
}

// "Edytuj" shows for one selected row, "Usuń" unless the first account is the
// only one selected; the popup offers what the selection allows.
void TestAccountsPage::controlsFollowTheSelection()
{
    QFETCH(Ids, selected);
    QFETCH(bool, edit);
    QFETCH(bool, remove);
    QFETCH(QStringList, popup);
    QVERIFY(openPage());
    select(selected);
    QCOMPARE(page()->Panel7->isVisible(), edit);
    QCOMPARE(page()->Panel8->isVisible(), remove);
    page()->PopupMenuListaUzytkownikowPopup();
    QCOMPARE(visibleItems(), popup);

    // Coming back to the tab applies the same rule.
    QVERIFY(f->openPage(QStringLiteral("Ogólne"), false));
    // Leaving the tab and returning starts a fetch that redraws the list, so these checks also
    // prove that the selection survives it.
    QVERIFY(f->openPage(QStringLiteral("Użytkownicy"), false));
    QVERIFY(f->waitIdle());
    QCOMPARE(page()->Panel7->isVisible(), edit);
    QCOMPARE(page()->Panel8->isVisible(), remove);
}

void TestAccountsPage::deletion_data()
{
    QTest::addColumn<Ids>("selected");
    QTest::addColumn<MessageBoxAnswer>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("body");   // empty: nothing is sent
    QTest::addColumn<Ids>("remaining");

    // The question names the account by its fields, separated by CR LF. The office is in the list
    // but not in this text.
    const QString one = QStringLiteral(
        "Czy na pewno chcesz usunąć to konto?\r\n\r\nNazwa: Agnieszka Wójcik\r\nGrupa: Dyspozytorzy SUW\r\n"
        "Stanowisko: inż.\r\nOpis: Automatyk, obiekty sieciowe\r\nTelefon: +48 77 404 10 35\r\n"
        "Adres E-mail: agnieszka.wojcik@wodociagi-brzeg.example");
    const QString several = QStringLiteral("Czy na pewno chcesz usunąć zaznaczone konta?");
    QTest::newRow("one account") << Ids{3} << MessageBoxAnswer::Ok << one
                                 << QStringLiteral("{\"func\":\"deleteUsers\",\"argv\":[3]}") << Ids{1, 2, 4, 5};
    QTest::newRow("one account, cancelled") << Ids{3} << MessageBoxAnswer::Cancel << one << QString()
                                            << Ids{1, 2, 3, 4, 5};
    // Account 1 is selected but left out of the request: 1, 3, 5 becomes [3,5], and 1, 2, 4
    // remain.
    QTest::newRow("several, the first left out")
        << Ids{1, 3, 5} << MessageBoxAnswer::Ok << several
        << QStringLiteral("{\"func\":\"deleteUsers\",\"argv\":[3,5]}") << Ids{1, 2, 4};
    QTest::newRow("several without the first") << Ids{2, 4} << MessageBoxAnswer::Ok << several
                                        << QStringLiteral("{\"func\":\"deleteUsers\",\"argv\":[2,4]}")
                                        << Ids{1, 3, 5};
}

// "Usuń" asks once; on OK the request goes out, the page refetches, and the
// rows are gone from the list because the server has removed them.
void TestAccountsPage::deletion()
{
    QFETCH(Ids, selected);
    QFETCH(MessageBoxAnswer, answer);
    QFETCH(QString, question);
    QFETCH(QString, body);
    QFETCH(Ids, remaining);
    QVERIFY(openPage());
    select(selected);
    f->server().clearRequests();
    f->boxes->clear();

    answerAndWait(answer);

    QCOMPARE(f->boxes->boxes().size(), 1);
    const FakeMessageBoxes::Box box = f->boxes->last();
    QCOMPARE(box.title, QStringLiteral("Pytanie"));
    QCOMPARE(box.text, question);
    QCOMPARE(box.style, MB_OKCANCEL | MB_ICONINFORMATION | MB_TOPMOST);
    // Comparing the complete list of bodies proves both that OK sends exactly one request and that
    // Cancel sends none.
    QCOMPARE(f->bodies("deleteUsers"), body.isEmpty() ? QStringList() : QStringList{body});
    if (!body.isEmpty())
        QVERIFY(f->serverFuncs().contains(QStringLiteral("getUsers"))); // the refetch
    QCOMPARE(rowIds(), remaining);
    Ids onServer;
    // The list alone could have dropped the rows by itself; the server's accounts show that they
    // were really deleted.
    for (const Json::Value &a : f->accounts())
        onServer << Json::readInt(a, "id_user");
    QCOMPARE(onServer, remaining);
    QVERIFY(!FormSerwerOknoCzekania->isVisible());
    QVERIFY(f->w->isEnabled());
}

void TestAccountsPage::actionFindsTheAccountOfItsRow_data()
{
    QTest::addColumn<bool>("viaPopup");
    QTest::addColumn<bool>("accountGone");
    QTest::newRow("tool button, table shifted") << false << false;
    QTest::newRow("popup, table shifted") << true << false;
    QTest::newRow("tool button, account gone") << false << true;
}

// The model is refilled behind the page (a background fetch that does not
// redraw it): the row still deletes the account it shows, and a row whose
// account is gone deletes nothing and is redrawn away.
void TestAccountsPage::actionFindsTheAccountOfItsRow()
{
    QFETCH(bool, viaPopup);
    QFETCH(bool, accountGone);
    QVERIFY(openPage());
    select({4});
    // Account 4 is at row 3. Removing index 1 leaves 1, 3, 4, 5 in the table, where index 3 is now
    // account 5, so using the row number as an index would delete the wrong account. Removing
    // index 3 takes account 4 itself away.
    DB->SerwerTablicaKont.removeAt(accountGone ? 3 : 1);
    f->server().clearRequests();
    f->boxes->clear();
    // Scripted for both cases; when the account is gone, no question may be asked that would use
    // it.
    f->boxes->answer(MessageBoxAnswer::Ok);

    if (viaPopup)
        page()->Usunkonto1->trigger();
    else
        QTest::mouseClick(page()->RzToolButton4, Qt::LeftButton);
    QVERIFY(f->waitIdle());

    if (accountGone) {
        QVERIFY(f->boxes->boxes().isEmpty());
        QVERIFY(f->bodies("deleteUsers").isEmpty());
        QCOMPARE(list()->FindById(4), -1);
        return;
    }
    QVERIFY(f->boxes->last().text.contains(QStringLiteral("Nazwa: Łukasz Zieliński\r\n")));
    QCOMPARE(f->bodies("deleteUsers"), QStringList{"{\"func\":\"deleteUsers\",\"argv\":[4]}"});
    QVERIFY(!f->serverHasAccount(4));
    // Account 2 is back because it was missing only from the program's copy, and the fetch after
    // the deletion has filled that copy again.
    QCOMPARE(rowIds(), (Ids{1, 2, 3, 5}));
}

// No way through the page deletes the account in the first position.
void TestAccountsPage::firstAccountIsNeverDeleted()
{
    QVERIFY(openPage());
    f->boxes->clear();
    // With OK as the default answer, a question asked by mistake would go on to a deletion and be
    // caught below.
    f->boxes->setDefaultAnswer(MessageBoxAnswer::Ok);
    select({1});
    // The delete button is hidden while only the first account is selected, so the single, popup
    // and multiple deletions are called directly.
    page()->UsunKonto(0);
    page()->Usunkonto1Click();
    page()->UsunKilkaKont(list());
    QVERIFY(f->waitIdle());
    QVERIFY(f->boxes->boxes().isEmpty());
    QVERIFY(f->bodies("deleteUsers").isEmpty());
    QVERIFY(f->serverHasAccount(1));
}

// A header click sorts; the redraw after a refetch keeps the column and the
// direction, and an action on a row still means that row's account.
void TestAccountsPage::sortingSurvivesTheRefetch()
{
    QVERIFY(openPage());
    // The first click sorts by the displayed name and the second reverses the direction, which
    // gives soDown.
    list()->ColumnClick(3);
    list()->ColumnClick(3);
    QCOMPARE(list()->SortOrder(), soDown);
    const Ids sorted = rowIds();
    // If the sorted order equalled the server's, the comparison after the refetch could not tell
    // whether sorting had been kept.
    QVERIFY(sorted != (Ids{1, 2, 3, 4, 5}));

    QTest::mouseClick(page()->RzToolButton1, Qt::LeftButton);
    QVERIFY(f->waitIdle());
    QCOMPARE(list()->SortColumn(), 3);
    QCOMPARE(list()->SortOrder(), soDown);
    QCOMPARE(rowIds(), sorted);

    // The account sorted to the top must not be account 1, since that one cannot be deleted.
    list()->SelectRow(0);
    const QString name = list()->Text(0, 3);
    f->boxes->clear();
    f->server().clearRequests();
    answerAndWait(MessageBoxAnswer::Ok);
    QVERIFY(f->boxes->last().text.contains(QStringLiteral("Nazwa: ") + name + QStringLiteral("\r\n")));
    QCOMPARE(f->bodies("deleteUsers"), QStringList{QStringLiteral("{\"func\":\"deleteUsers\",\"argv\":[%1]}")
                                                        .arg(sorted.first())});
    QCOMPARE(rowIds(), sorted.mid(1));
}

// A server without accounts shows the hint in place of the list; an account
// whose group the server does not know has an empty group.
void TestAccountsPage::emptyServerShowsTheHint()
{
    // This is a reference into the server's state, so the erase here and the clear() further down
    // change what the next fetch returns.
    Json::Array &accounts = f->server().state().at("accounts").as_array();
    accounts.erase(accounts.begin() + 1, accounts.end());
    // No group on the server has the id 99, so there is no name to show for this account.
    accounts[0].as_object()["id_user_group"] = 99;
    QVERIFY(openPage());
    QCOMPARE(list()->RowCount(), 1);
    QCOMPARE(list()->Text(0, 2), QString());

    accounts.clear();
    // The page is already open, so it learns of the emptied server only through this refresh.
    QTest::mouseClick(page()->RzToolButton1, Qt::LeftButton);
    QVERIFY(f->waitIdle());
    QCOMPARE(list()->RowCount(), 0);
    QCOMPARE(page()->PanelListy->currentWidget(), page()->PanelBrak);
    QVERIFY(page()->LabelBrak->isVisible());
    QCOMPARE(page()->LabelBrak->text(),
             QStringLiteral("Brak kont w systemie. Kliknij tutaj aby dodać pierwszego użytkownika"));
}

void TestAccountsPage::screenshot()
{
    QVERIFY(openPage());
    f->w->resize(1347, 695);
    // One selected account other than the first brings up both the edit and the delete button for
    // the picture.
    select({3});
    QVERIFY(QTest::qWaitForWindowExposed(f->w));
    QVERIFY(f->w->grab().save(Screenshots::path(QStringLiteral("accounts.png"))));
}

QTEST_MAIN(TestAccountsPage)
#include "tst_accountspage.moc"
