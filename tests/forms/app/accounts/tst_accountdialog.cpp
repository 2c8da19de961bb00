/*
 * Exercises the dialog that adds and edits accounts, from the accounts page's buttons down to the
 * request bodies the simulated server records. init() logs in, creates the dialog and a scripted
 * file chooser, and opens the accounts page; cleanup() undoes this with the dialog first. Tests
 * either go through the page's buttons or open the dialog directly with PokazOknoNowyUzytkownik(),
 * fill its boxes, submit, wait until the program is idle and then compare requests, message boxes
 * and widgets. Pictures reach the dialog as files in a temporary folder, and the expected data
 * URIs are computed from the same bytes.
 */
#include "GuiFixture.h"
#include "Screenshots.h"
#include "AvatarFiles.h"

#include "app/accounts/AvatarBox.h"
#include "FakeFileChooser.h"
#include "KartyOknaGlownego.h"
#include "ListViewEx.h"
#include "app/accounts/SerwerKonfiguratorKont.h"
#include "app/accounts/SerwerNowyUzytkownik.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSvgWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

// The resources live in a static library.
static void initResources() { Q_INIT_RESOURCE(resources); }

class TestAccountDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initResources(); }
    void init();
    void cleanup();

    void addsAnAccountWithItsAvatar();
    void passwordRules_data();
    void passwordRules();
    void editSendsOnlyWhatChanged_data();
    void editSendsOnlyWhatChanged();
    void administratorKeepsItsGroup();
    void storedAvatarIsFetchedOnce_data();
    void storedAvatarIsFetchedOnce();
    void avatarFiles_data();
    void avatarFiles();
    void enterInTheDescription();
    void savesTheShownAvatar();
    void screenshot();

private:
    TFormSerwerNowyUzytkownik *d() const { return FormSerwerNowyUzytkownik; }
    TAvatarBox *box() const { return d()->PanelAvatara; }
    bool openPage()
    {
        return f->openPage(QStringLiteral("Użytkownicy")) && FormSerwerKonfiguratorKont && !FormSerwerOknoCzekania->isVisible();
    }
    // The accounts page's "Edytuj" on the account with that id.
    bool edit(qint64 id)
    {
        // The id is turned into a row at the time of the call, so the helper does not depend on
        // the order of the list. Clearing first leaves one row selected, which "Edytuj" needs.
        TListViewEx *list = FormSerwerKonfiguratorKont->ListViewEx1;
        list->clearSelection();
        list->SelectRow(list->FindById(id));
        QTest::mouseClick(FormSerwerKonfiguratorKont->RzToolButton3, Qt::LeftButton);
        // The dialog has to be up right after the click; the wait that follows lets the avatar
        // request it starts come to an end.
        return d()->isVisible() && f->waitIdle();
    }
    // The password boxes are filled with insert(), which adds at the cursor and does not replace,
    // so they have to be empty beforehand. Group index 1 is the second group of the program's
    // table.
    void fillNew(const QString &login, const QString &password, const QString &again)
    {
        d()->Edit5->setText(QStringLiteral("Ewa Nowicka"));
        d()->Edit1->setText(login);
        d()->Edit12->insert(password);
        d()->Edit2->insert(again);
        d()->Edit3->setText(login + QStringLiteral("@wodociagi-brzeg.example"));
        d()->ComboBox1->setCurrentIndex(1);
    }
    void chooseAvatar(const QString &path)
    {
        // The answer is scripted before the click, because the click itself opens the chooser and
        // takes it.
        chooser->choose(path);
        QTest::mouseClick(box()->Image1, Qt::LeftButton);
    }
    // Gives a pointer into the server's live state, so a change through it shows in later answers.
    // The id must exist, since callers use the result directly, and the pointer should not be kept
    // across a change to the array.
    Json::Object *serverAccount(qint64 id)
    {
        for (Json::Value &a : f->server().state().at("accounts").as_array())
            if (Json::toInt(Json::member(a, "id_user")) == id)
                return &a.as_object();
        return nullptr;
    }
    // Collects the argument lists of the recorded calls to one function, one entry per request, so
    // the size of the result also tells how often it was called.
    QList<Json::Value> sent(const char *func) const
    {
        QList<Json::Value> argvs;
        for (const RecordedRequest &r : f->server().requestsTo(QString::fromLatin1(func)))
            argvs << Json::member(r.json(), "argv");
        return argvs;
    }

    std::unique_ptr<GuiFixture> f;
    std::unique_ptr<FakeFileChooser> chooser;
    std::unique_ptr<QTemporaryDir> files;
};

void TestAccountDialog::init()
{
    f = std::make_unique<GuiFixture>();
    QVERIFY(f->setUp());
    chooser = std::make_unique<FakeFileChooser>();
    files = std::make_unique<QTemporaryDir>();
    // The accounts page opens the dialog through this global pointer, so it must be set before a
    // test clicks "Dodaj" or "Edytuj".
    FormSerwerNowyUzytkownik = new TFormSerwerNowyUzytkownik();
    // This name is the first part of the window titles and headings the tests compare.
    DB->SerwerNastawy.Nazwa = QStringLiteral("SUW Brzeg");
    QVERIFY(openPage());
}

void TestAccountDialog::cleanup()
{
    // Deleting an object does not reset a pointer to it, so the two checks hold only if the
    // dialog's destructor clears both the global pointer and its entry among the completion
    // targets.
    delete FormSerwerNowyUzytkownik;
    QVERIFY(!FormSerwerNowyUzytkownik);
    QVERIFY(!CeleZakonczenia.FormSerwerNowyUzytkownik);
    chooser.reset();
    files.reset();
    f->tearDown();
    f.reset();
}

// "Dodaj" on the accounts page opens the dialog over the main window; the new
// account goes out with its avatar and its password hashed, appears in the
// list, and can log in.
void TestAccountDialog::addsAnAccountWithItsAvatar()
{
    QTest::mouseClick(FormSerwerKonfiguratorKont->RzToolButton2, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(d()));
    // The main window is locked while the dialog is open; the same test checks after the answer
    // that it is enabled again.
    QVERIFY(!f->w->isEnabled());
    QCOMPARE(d()->windowTitle(), QStringLiteral("SUW Brzeg - Nowy użytkownik"));
    QCOMPARE(d()->Label2->text(), QStringLiteral("SUW Brzeg / Nowy użytkownik"));
    QCOMPARE(d()->Button1->text(), QStringLiteral("Dodaj"));
    QVERIFY(!d()->Button3->isVisible());
    // One entry per group, in table order, is what lets a box index be compared with the group at
    // the same table position further down.
    QCOMPARE(d()->ComboBox1->count(), DB->SerwerTablicaGrupUzytkownikow.size());
    QVERIFY(box()->Image1->isVisible());

    fillNew(QStringLiteral("ewa.nowicka"), QStringLiteral("Zbiornik-12"), QString());
    QVERIFY(!d()->Button1->isEnabled()); // the repeated password is missing
    d()->Edit2->insert(QStringLiteral("Zbiornik-12"));
    QVERIFY(d()->Button1->isEnabled());

    // The expected avatar is the base64 of exactly these file bytes, so the comparison fails if
    // the dialog decodes the picture and encodes it anew.
    const QByteArray png = AvatarFiles::raster("PNG", Qt::darkRed, 40);
    chooseAvatar(AvatarFiles::write(files->path(), QStringLiteral("ewa.png"), png));
    const QString avatar = AvatarFiles::dataUri(QStringLiteral("data:image/png;base64,"), png);
    QCOMPARE(d()->Base64Obrazka(), avatar);
    QVERIFY(box()->Image2->isVisible());
    QVERIFY(!box()->Image1->isVisible());

    QTest::mouseClick(d()->Button1, Qt::LeftButton);
    QVERIFY(f->waitIdle());
    QVERIFY(!d()->isVisible());
    QVERIFY(f->w->isEnabled());
    QCOMPARE(d()->WynikOperacji, 0);

    const QList<Json::Value> argvs = sent("add_users");
    QCOMPARE(argvs.size(), 1);
    // The argument list holds an array of accounts, and the new account is the first element of
    // that array.
    const Json::Value &konto = argvs.first().as_array().at(0).as_array().at(0);
    QStringList keys;
    // The keys are collected in the order they were sent, so the comparison pins the order of the
    // fields as well as their names.
    for (const auto &m : konto.as_object())
        keys << QString::fromUtf8(m.key().data(), qsizetype(m.key().size()));
    QCOMPARE(keys, (QStringList{"login", "display_name", "password", "descriptions", "office", "phone", "avatar",
                                "email", "title", "id_user_group", "_default_overlay_name",
                                "_default_overlay_color"}));
    QCOMPARE(Json::readText(konto, "password"), f->hashOf(QStringLiteral("Zbiornik-12")));
    QCOMPARE(Json::readText(konto, "avatar"), avatar);
    // The type is checked apart from the value: the group id goes out as a JSON number, while an
    // edit sends the account id as text.
    QVERIFY(Json::member(konto, "id_user_group").is_number());
    QCOMPARE(Json::readInt(konto, "id_user_group"), DB->SerwerTablicaGrupUzytkownikow.at(1).ID);
    // The password stays out of the log.
    for (const TLogEntry &entry : f->log->entries)
        QVERIFY(!entry.Message.contains(f->hashOf(QStringLiteral("Zbiornik-12"))));

    TListViewEx *list = FormSerwerKonfiguratorKont->ListViewEx1;
    // Five accounts plus the new one make six rows, so the new one is at row index 5, and the
    // server has given it id 6. Column 3 is the displayed name.
    QCOMPARE(list->RowCount(), 6);
    QCOMPARE(list->Text(5, 3), QStringLiteral("Ewa Nowicka"));
    QCOMPARE(Json::readText(*serverAccount(6), "avatar"), avatar);
    // The login succeeds only if the hash stored by the server equals the one the login sends for
    // the same password.
    QVERIFY(f->logIn(QStringLiteral("ewa.nowicka"), QStringLiteral("Zbiornik-12")));
}

void TestAccountDialog::passwordRules_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("again");
    QTest::addColumn<QString>("message"); // empty: the account is sent
    // "Pompa-01" has exactly the 8 characters required and "Pompa-1" has 7, so the two rows stand
    // on both sides of the limit. In the last row both entries are long enough, which leaves their
    // difference as the reason for the refusal.
    QTest::newRow("eight equal") << "Pompa-01" << "Pompa-01" << QString();
    QTest::newRow("seven equal") << "Pompa-1" << "Pompa-1"
                                 << QStringLiteral("Zdefiniowane hasło musi mieć minimum 8 znaków!");
    QTest::newRow("last differs") << "Pompa-01" << "Pompa-02" << QStringLiteral("Hasła nie są takie same");
}

// A refused entry keeps the dialog open with what was typed.
void TestAccountDialog::passwordRules()
{
    QFETCH(QString, password);
    QFETCH(QString, again);
    QFETCH(QString, message);
    // Opened directly, without the page's button, so the test begins with an empty form for a new
    // account.
    d()->PokazOknoNowyUzytkownik(f->w, QStringLiteral("Nowy"), 0, -1);
    fillNew(QStringLiteral("ewa.nowicka"), password, again);
    QTest::mouseClick(d()->Button1, Qt::LeftButton);
    QVERIFY(f->waitIdle());
    // An accepted password ends here: the account has gone out once and there is no warning to
    // compare.
    if (message.isEmpty()) {
        QCOMPARE(sent("add_users").size(), 1);
        QVERIFY(!d()->isVisible());
        return;
    }
    QCOMPARE(f->boxes->last().text, message);
    // Only the warning icon is of interest, so the other style bits are masked out.
    QCOMPARE(f->boxes->last().style & MB_ICONWARNING, int(MB_ICONWARNING));
    QVERIFY(sent("add_users").isEmpty());
    QVERIFY(d()->isVisible());
    QCOMPARE(d()->Edit12->text(), password);
}

void TestAccountDialog::editSendsOnlyWhatChanged_data()
{
    // The test branches on these numbers. Cases 3 and 4 both choose a picture, and 4 removes it
    // afterwards, which ends in the state it began with and so has nothing to send.
    QTest::addColumn<int>("change");
    QTest::addColumn<QString>("changes"); // empty: nothing is sent
    QTest::newRow("nothing") << 0 << QString();
    QTest::newRow("the group only") << 1 << QStringLiteral("{\"id_user_group\":3}");
    // The box shows the stored name without its trailing space, so the text differs from the
    // stored one although nobody typed anything, and the shortened name is sent.
    QTest::newRow("stored name with a trailing space") << 2 << QStringLiteral("{\"display_name\":\"Jan Kowalski\"}");
    // A marker, not a body: the test replaces it with the full JSON once the picture's bytes are
    // known.
    QTest::newRow("a new avatar") << 3 << QStringLiteral("avatar");
    QTest::newRow("the avatar removed again") << 4 << QString();
}

// Editing compares each box with the stored account and sends the differences
// under the account's id as text; the dialog closes after the answer.
void TestAccountDialog::editSendsOnlyWhatChanged()
{
    QFETCH(int, change);
    QFETCH(QString, changes);
    if (change == 2) {
        // The dialog compares with the program's own copy of the accounts, so the changed name
        // must first be fetched with the page's refresh button.
        serverAccount(2)->insert_or_assign("display_name", "Jan Kowalski ");
        QTest::mouseClick(FormSerwerKonfiguratorKont->RzToolButton1, Qt::LeftButton);
        QVERIFY(f->waitIdle());
    }
    // Needs no refetch of the list, because the avatar is asked for only when the dialog opens.
    serverAccount(2)->insert_or_assign("avatar", "empty");
    QVERIFY(edit(2));
    QCOMPARE(d()->windowTitle(), QStringLiteral("SUW Brzeg - Edytuj użytkownika"));
    QCOMPARE(d()->Edit5->text(), QStringLiteral("Jan Kowalski"));
    QCOMPARE(d()->ComboBox1->currentText(), QStringLiteral("Dyspozytorzy SUW"));
    // An edit starts with the password box locked and can be saved at once, while a new account
    // has to wait for both password entries.
    QVERIFY(!d()->Edit12->isEnabled());
    QVERIFY(d()->Button3->isVisible());
    QVERIFY(d()->Button1->isEnabled());

    const QByteArray bmp = AvatarFiles::raster("BMP");
    // Index 2 is the third group, whose id 3 is the value expected in the request.
    if (change == 1)
        d()->ComboBox1->setCurrentIndex(2);
    if (change >= 3)
        chooseAvatar(AvatarFiles::write(files->path(), QStringLiteral("jan.bmp"), bmp));
    if (change == 4)
        box()->Usunavatar1->trigger();
    // Cleared after the dialog's own fetches, so what is recorded from here on comes from saving.
    f->server().clearRequests();
    QTest::mouseClick(d()->Button1, Qt::LeftButton);
    QVERIFY(f->waitIdle());
    QVERIFY(!d()->isVisible());
    QVERIFY(f->w->isEnabled());
    QStringList bodies = f->bodies("master_update_user");
    // With no difference the dialog has still closed and unlocked the main window, as checked
    // above, but no request has gone out.
    if (changes.isEmpty()) {
        QVERIFY(bodies.isEmpty());
        return;
    }
    QCOMPARE(bodies.size(), 1);
    if (changes == QLatin1String("avatar"))
        changes = QStringLiteral("{\"avatar\":\"%1\"}")
                      .arg(AvatarFiles::dataUri(QStringLiteral("data:image/bmp;base64,"), bmp));
    // The whole body is compared, so an unchanged field sent along would fail the test. The
    // account id is the text "2", not a number.
    QCOMPARE(bodies.first(), QStringLiteral("{\"func\":\"master_update_user\",\"argv\":[\"2\",%1]}").arg(changes));
}

// The system's administrator is edited with the first group fixed; saving
// without a change sends nothing, whatever group the account is in.
void TestAccountDialog::administratorKeepsItsGroup()
{
    // The account is stored in group 2 while the dialog shows the first group, locked. Shown and
    // stored group therefore differ, and saving must not take that for a change.
    serverAccount(1)->insert_or_assign("id_user_group", 2);
    serverAccount(1)->insert_or_assign("avatar", "empty");
    QTest::mouseClick(FormSerwerKonfiguratorKont->RzToolButton1, Qt::LeftButton);
    QVERIFY(f->waitIdle());
    QVERIFY(edit(1));
    QCOMPARE(d()->windowTitle(), QStringLiteral("SUW Brzeg - Edycja Administratora systemu"));
    QCOMPARE(d()->Label2->text(), QStringLiteral("SUW Brzeg / Edycja Administratora systemu"));
    QCOMPARE(d()->ComboBox1->currentIndex(), 0);
    QVERIFY(!d()->ComboBox1->isEnabled());
    // The refetch and the avatar request are behind us here; from now on only the save could add a
    // master_update_user request.
    f->server().clearRequests();
    QTest::mouseClick(d()->Button1, Qt::LeftButton);
    QVERIFY(f->waitIdle());
    QVERIFY(f->bodies("master_update_user").isEmpty());
    QVERIFY(!d()->isVisible());
}

void TestAccountDialog::storedAvatarIsFetchedOnce_data()
{
    // The value "-" is no avatar at all: it tells the test to install a handler that answers with
    // an error.
    QTest::addColumn<QString>("stored"); // the server's avatar; "-": the thumbnail is refused
    QTest::addColumn<QString>("shown");  // objectName of the picture shown
    const QByteArray png = AvatarFiles::raster("PNG");
    QTest::newRow("png") << AvatarFiles::dataUri(QStringLiteral("data:image/png;base64,"), png)
                         << QStringLiteral("Image2");
    QTest::newRow("svg") << AvatarFiles::dataUri(QStringLiteral("data:image/xml+svg;base64,"), AvatarFiles::svg())
                         << QStringLiteral("SVG2Image1");
    // The prefix decides how the payload is read. PNG bytes are no SVG document, so the
    // placeholder stays.
    QTest::newRow("png payload read as svg")
        << AvatarFiles::dataUri(QStringLiteral("data:image/xml+svg;base64,"), png) << QStringLiteral("Image1");
    // The character @ is outside the base64 alphabet, so no picture can come out of this payload.
    QTest::newRow("broken base64") << QStringLiteral("data:image/png;base64,@@@@") << QStringLiteral("Image1");
    QTest::newRow("none") << QStringLiteral("empty") << QStringLiteral("Image1");
    QTest::newRow("empty answer") << QString() << QStringLiteral("Image1");
    QTest::newRow("refused") << QStringLiteral("-") << QStringLiteral("Image1");
}

// The list fetch never brings avatars: an opening for editing asks for the
// thumbnail once, with the spinner turning meanwhile, and then shows it; bad
// data or a refusal shows the placeholder without a message.
void TestAccountDialog::storedAvatarIsFetchedOnce()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    if (stored == QLatin1String("-"))
        f->server().setFunc(QStringLiteral("get_users_avatar_thumbnail"), [](const Json::Value &, const RecordedRequest &) {
            return SimulatedReply::error(SimulatedReply::errorObject(QStringLiteral("ER_X"), QStringLiteral("x")));
        });
    else if (!stored.isEmpty())
        serverAccount(3)->insert_or_assign("avatar", Json::toJsonString(stored));
    // The program's copy of account 3, at index 2, must have no avatar yet; otherwise the picture
    // shown later would not prove that it was fetched.
    QVERIFY(DB->SerwerTablicaKont.at(2).Avatar.isEmpty());
    f->server().clearRequests();
    // The delay of 150 ms keeps the answer away while the two spinner checks after the click run.
    f->server().delayNext(QStringLiteral("get_users_avatar_thumbnail"), 150);
    TListViewEx *list = FormSerwerKonfiguratorKont->ListViewEx1;
    list->SelectRow(list->FindById(3));
    QTest::mouseClick(FormSerwerKonfiguratorKont->RzToolButton3, Qt::LeftButton);
    QVERIFY(box()->ActivityIndicator1->isVisible());
    QVERIFY(box()->ActivityIndicator1->Animate());
    QVERIFY(f->waitIdle());
    // Idle may be reached between two timer ticks. Five more ticks give a second, unwanted request
    // time to be queued, and it would then show in the count below.
    QTest::qWait(5 * RequestRoad::kTick);
    QVERIFY(f->idle());
    QCOMPARE(f->server().requestsTo(QStringLiteral("get_users_avatar_thumbnail")).size(), 1);
    QCOMPARE(f->bodies("get_users_avatar_thumbnail").first(),
             QStringLiteral("{\"func\":\"get_users_avatar_thumbnail\",\"argv\":[3]}"));
    QVERIFY(!box()->ActivityIndicator1->isVisible());
    const QList<QWidget *> pictures{box()->Image1, box()->Image2, box()->SVG2Image1};
    // Comparing visibility with the expected name for all three pictures also proves that the
    // other two are hidden.
    for (QWidget *p : pictures)
        QCOMPARE(p->isVisible(), p->objectName() == shown);
    QVERIFY(f->boxes->boxes().isEmpty());
    // A fetched picture is displayed but does not count as a newly chosen one, unlike a picture
    // taken from a file.
    QVERIFY(d()->Base64Obrazka().isEmpty());
}

void TestAccountDialog::avatarFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("prefix");  // empty: refused
    QTest::addColumn<QString>("message"); // of a refusal

    const QByteArray png = AvatarFiles::raster("PNG");
    // The names "a.Png" and "a.BMP" show that the case of the extension does not matter.
    QTest::newRow("mixed-case extension") << "a.Png" << png << "data:image/png;base64," << QString();
    QTest::newRow("bmp") << "a.BMP" << AvatarFiles::raster("BMP") << "data:image/bmp;base64," << QString();
    QTest::newRow("svg") << "a.svg" << AvatarFiles::svg() << "data:image/xml+svg;base64," << QString();
    // The content is a valid PNG, so the extension alone causes the refusal.
    QTest::newRow("gif") << "a.gif" << AvatarFiles::raster("PNG") << QString()
                         << QStringLiteral("Nie obsługiwany format plików graficznych");
    QTest::newRow("no extension") << "avatar" << png << QString()
                                  << QStringLiteral("Nie obsługiwany format plików graficznych");
    QTest::newRow("text named png") << "a.png" << QByteArray("not a picture") << QString()
                                    << QStringLiteral("Wybrany plik nie jest poprawnym plikiem graficznym.");
    // Both the extension and the picture are supported formats, but they do not match, and that is
    // enough to refuse the file.
    QTest::newRow("bmp named png") << "a.png" << AvatarFiles::raster("BMP") << QString()
                                   << QStringLiteral("Wybrany plik nie jest poprawnym plikiem graficznym.");
    QTest::newRow("xml that is no svg") << "a.svg" << QByteArray("<html><body/></html>") << QString()
                                        << QStringLiteral("Wybrany plik nie jest poprawnym plikiem graficznym.");
    QTest::newRow("empty file") << "a.png" << QByteArray() << QString()
                                << QStringLiteral("Wybrany plik nie jest poprawnym plikiem graficznym.");
    // A complete PNG followed by kMaxFileBytes zero bytes is over the limit by the size of the
    // PNG, so the message must be the one about size and not about content.
    QTest::newRow("too large") << "big.png" << png + QByteArray(AvatarText::kMaxFileBytes, '\0') << QString()
                               << QStringLiteral("Plik graficzny jest za duży. Avatar może mieć najwyżej 2 MB.");
}

// A file is taken by its extension and only when its content is a picture of
// that kind; a refusal warns and keeps the avatar chosen before.
void TestAccountDialog::avatarFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, prefix);
    QFETCH(QString, message);
    d()->PokazOknoNowyUzytkownik(f->w, QStringLiteral("Nowy"), 0, -1);
    // A yellow picture of 8 by 8 differs from the ones in the table, so keeping the old avatar can
    // be told from taking the new one.
    const QByteArray earlier = AvatarFiles::raster("PNG", Qt::yellow, 8);
    chooseAvatar(AvatarFiles::write(files->path(), QStringLiteral("earlier.png"), earlier));
    const QString before = d()->Base64Obrazka();
    QVERIFY(!before.isEmpty());

    chooseAvatar(AvatarFiles::write(files->path(), name, bytes));
    if (prefix.isEmpty()) {
        // The boxes are not cleared after the first picture, so a count of one also means that the
        // first choice raised no warning.
        QCOMPARE(f->boxes->boxes().size(), 1);
        QCOMPARE(f->boxes->last().title, QStringLiteral("Błąd pliku"));
        QCOMPARE(f->boxes->last().text, message);
        QCOMPARE(f->boxes->last().style, int(MB_OK | MB_ICONWARNING));
        // Both forms are checked, the encoded text and the raw bytes, so a refused file cannot
        // have replaced just one of them.
        QCOMPARE(d()->Base64Obrazka(), before);
        QCOMPARE(box()->BajtyObrazu(), earlier);
        return;
    }
    QVERIFY(f->boxes->boxes().isEmpty());
    QCOMPARE(d()->Base64Znacznik(), prefix);
    QCOMPARE(d()->Base64Obrazka(), AvatarFiles::dataUri(prefix, bytes));
    // Base64 text is sometimes broken into lines; the data URI has to stay on one line.
    QVERIFY(!d()->Base64Obrazka().contains(QLatin1Char('\n')));
    QVERIFY(box()->Image2->isVisible());
    QVERIFY(!box()->Image2->pixmap().isNull());
}

// Enter in the description submits when the button is enabled and never
// starts a new line.
void TestAccountDialog::enterInTheDescription()
{
    d()->PokazOknoNowyUzytkownik(f->w, QStringLiteral("Nowy"), 0, -1);
    // The form is still empty here, so Enter has nothing it may submit: no line break, no warning.
    d()->JvMemo1->setFocus();
    QTest::keyClick(d()->JvMemo1, Qt::Key_Return);
    QVERIFY(d()->JvMemo1->toPlainText().isEmpty());
    QVERIFY(f->boxes->boxes().isEmpty());

    fillNew(QStringLiteral("ewa.nowicka"), QStringLiteral("Pompa-01"), QStringLiteral("Pompa-01"));
    QTest::keyClicks(d()->JvMemo1, "Zmiana nocna");
    // This is the Enter key of the number pad, while the first part of the test pressed Return;
    // both have to work.
    QTest::keyClick(d()->JvMemo1, Qt::Key_Enter);
    QVERIFY(f->waitIdle());
    const QList<Json::Value> argvs = sent("add_users");
    QCOMPARE(argvs.size(), 1);
    QCOMPARE(Json::readText(argvs.first().as_array().at(0).as_array().at(0), "descriptions"),
             QStringLiteral("Zmiana nocna"));

    // Also in the phone box of an account whose stored number is not digits only.
    QVERIFY(edit(2));
    QTest::keyClicks(d()->Edit7, "x-");
    QCOMPARE(d()->Edit7->text(), QStringLiteral("+48 77 404 10 21")); // digits only
    // Only the office changes. The stored phone number with its plus sign and spaces must neither
    // block Enter nor appear in the request as a difference.
    d()->Edit6->setText(QStringLiteral("Pompownia"));
    QTest::keyClick(d()->Edit7, Qt::Key_Return);
    QVERIFY(f->waitIdle());
    QCOMPARE(f->bodies("master_update_user"),
             QStringList{QStringLiteral("{\"func\":\"master_update_user\",\"argv\":[\"2\",{\"office\":\"Pompownia\"}]}")});
}

// "Zapisz avatar na dysku" writes the shown picture as it is.
void TestAccountDialog::savesTheShownAvatar()
{
    d()->PokazOknoNowyUzytkownik(f->w, QStringLiteral("Nowy"), 0, -1);
    const QByteArray png = AvatarFiles::raster("PNG", Qt::blue, 30);
    chooseAvatar(AvatarFiles::write(files->path(), QStringLiteral("in.png"), png));
    // Only a path is built here; the file comes into being when the dialog saves to it.
    const QString out = QDir(files->path()).filePath(QStringLiteral("out.png"));
    chooser->choose(out);
    box()->Zapiszavatarnadysku1->trigger();
    QFile file(out);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), png);
    // The same chooser was used before to open the picture, so it is the last recorded call that
    // must be marked as a save.
    QVERIFY(chooser->calls.last().save);

    // A cancelled chooser writes nothing.
    box()->Zapiszavatarnadysku1->trigger();
    QVERIFY(f->boxes->boxes().isEmpty());
}

void TestAccountDialog::screenshot()
{
    // Stored on the server and not chosen in the dialog, so the picture in the screenshot has come
    // by way of the thumbnail request. edit() waits for that answer before the window is grabbed.
    serverAccount(3)->insert_or_assign(
        "avatar", Json::toJsonString(AvatarFiles::dataUri(QStringLiteral("data:image/png;base64,"),
                                                          AvatarFiles::raster("PNG", Qt::darkGreen, 96))));
    QVERIFY(edit(3));
    QVERIFY(QTest::qWaitForWindowExposed(d()));
    QVERIFY(d()->grab().save(Screenshots::path(QStringLiteral("accountdialog.png"))));
}

QTEST_MAIN(TestAccountDialog)
#include "tst_accountdialog.moc"
