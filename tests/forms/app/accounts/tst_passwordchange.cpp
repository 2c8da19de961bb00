/*
 * Drives an account's password dialog with real widget events against a simulated server, then
 * checks the requests sent, the message boxes shown and the state in which the dialog and its
 * opener are left. Each run starts with a fresh fixture and dialog, opens the dialog over the
 * fixture's window for the account at index 2, enters two passwords and saves or cancels. Replies
 * arrive asynchronously, so the checks on requests and messages come after waiting for the fixture
 * to go idle. The dialog lives in a global pointer that the code under test shares, and it has to
 * be destroyed before the fixture it was opened over.
 */
#include "GuiFixture.h"

#include "KodyZapytan.h"
#include "app/accounts/SerwerUzytkownikZmianaHasla.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The resources live in a static library.
static void initResources() { Q_INIT_RESOURCE(resources); }

// Qt Test runs the private slots: init() and cleanup() surround every data row, and a slot ending
// in _data supplies the rows for its namesake. Helpers stay in the plain private section,
// otherwise they would be run as tests.
class TestPasswordChange : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initResources(); }
    void init();
    void cleanup();

    void opensOverItsOpener();
    void savingSendsTheHash_data();
    void savingSendsTheHash();
    void refusalKeepsWhatWasTyped_data();
    void refusalKeepsWhatWasTyped();
    void entriesAreChecked_data();
    void entriesAreChecked();
    void saveNeedsBothBoxes();
    void closingForgetsTheEntries();

private:
    // Reads the global on each call, because init() makes a new dialog for every row and a stored
    // pointer would dangle.
    TFormSerwerUzytkownikZmianaHasla *d() const { return FormSerwerUzytkownikZmianaHasla; }
    // Typed as an input method would (key clicks carry Latin-1 only).
    void type(const QString &first, const QString &second)
    {
        // insert() adds at the cursor, so the boxes hold exactly these texts only if they were
        // empty before; opening the dialog clears them.
        d()->Edit12->insert(first);
        d()->Edit2->insert(second);
    }
    // The expected request is compared as text, so key order and the absence of spaces matter. The
    // two-argument arg() fills both places in one pass, so nothing inside the id or hash is taken
    // for a placeholder.
    QString bodyFor(const QString &id, const QString &password) const
    {
        return QStringLiteral("{\"func\":\"master_update_user\",\"argv\":[\"%1\",{\"password\":\"%2\"}]}")
            .arg(id, f->hashOf(password));
    }

    std::unique_ptr<GuiFixture> f;
};

void TestPasswordChange::init()
{
    f = std::make_unique<GuiFixture>();
    // A failed check returns from init() and Qt Test then skips the test function, so no test runs
    // on a half-built fixture.
    QVERIFY(f->setUp());
    FormSerwerUzytkownikZmianaHasla = new TFormSerwerUzytkownikZmianaHasla();
    // Has to be set before the dialog opens, since its caption starts with this name.
    DB->SerwerNastawy.Nazwa = QStringLiteral("SUW Brzeg");
}

void TestPasswordChange::cleanup()
{
    // delete does not change the pointer itself, so the two checks below hold only if the
    // destructor clears both the global and the entry in CeleZakonczenia.
    delete FormSerwerUzytkownikZmianaHasla;
    QVERIFY(!FormSerwerUzytkownikZmianaHasla);
    QVERIFY(!CeleZakonczenia.FormSerwerUzytkownikZmianaHasla);
    f->tearDown();
    f.reset();
}

// Centred over the window it was opened over, which it disables; the caption
// and the header name the server and the account; the boxes start empty and
// masked with "Zapisz" disabled.
void TestPasswordChange::opensOverItsOpener()
{
    // Planted so that the emptiness check below proves that opening clears the box, not merely
    // that a new box is empty.
    d()->Edit12->setText(QStringLiteral("left over"));
    d()->PokazOkno(f->w, 2);
    QVERIFY(QTest::qWaitForWindowExposed(d()));
    const QRect over = f->w->frameGeometry();
    // Each half is rounded on its own: with an opener 800 wide at left 100 and a dialog 301 wide,
    // x is 100 + 400 - 150 = 350, while halving the difference would give 349.
    QCOMPARE(d()->pos(), QPoint(over.left() + over.width() / 2 - d()->width() / 2,
                                over.top() + over.height() / 2 - d()->height() / 2));
    QVERIFY(!f->w->isEnabled());
    QVERIFY(d()->isEnabled());
    const QString caption = QStringLiteral("SUW Brzeg - Agnieszka Wójcik - Hasło");
    QCOMPARE(d()->windowTitle(), caption);
    QCOMPARE(d()->Label2->text(), caption);
    QVERIFY(d()->Edit12->text().isEmpty());
    QCOMPARE(d()->Edit12->echoMode(), QLineEdit::Password);
    QCOMPARE(d()->Edit12->maxLength(), 32);
    QVERIFY(!d()->Button1->isEnabled());

    d()->CheckBox1->click();
    QCOMPARE(d()->Edit12->echoMode(), QLineEdit::Normal);
    QCOMPARE(d()->Edit2->echoMode(), QLineEdit::Normal);
    d()->CheckBox1->click();
    QCOMPARE(d()->Edit2->echoMode(), QLineEdit::Password);
}

void TestPasswordChange::savingSendsTheHash_data()
{
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<bool>("tableRefilled");
    QTest::newRow("Zapisz") << false << false;
    QTest::newRow("Enter") << true << false;
    QTest::newRow("table refilled while open") << false << true;
}

// Eight equal characters are sent as the hash with the suffix, for the account
// the dialog was opened for; the dialog closes, the opener comes back, and the
// next login takes the new password and not the old one.
void TestPasswordChange::savingSendsTheHash()
{
    QFETCH(bool, byEnter);
    QFETCH(bool, tableRefilled);
    // Exactly eight characters, the shortest length accepted. The "ą" lies outside Latin-1, so
    // this also covers hashing of text that key clicks could not enter.
    const QString password = QStringLiteral("Nowe-Hą1");
    d()->PokazOkno(f->w, 2);
    // Removing index 1 moves the opened account from index 2 to 1. The request must still carry id
    // 3, so the dialog may not look the account up by its old index when saving.
    if (tableRefilled)
        DB->SerwerTablicaKont.removeAt(1); // index 2 is another account now
    f->server().clearRequests();
    type(password, password);
    QVERIFY(d()->Button1->isEnabled());
    if (byEnter)
        QTest::keyClick(d()->Edit2, Qt::Key_Return);
    else
        QTest::mouseClick(d()->Button1, Qt::LeftButton);
    // Checked before the event loop runs again: the wait window has to appear within the click or
    // key press itself.
    QVERIFY(FormSerwerOknoCzekania->isVisible());
    QVERIFY(f->waitIdle());

    QCOMPARE(f->bodies("master_update_user"), QStringList{bodyFor(QStringLiteral("3"), password)});
    QVERIFY(f->serverFuncs().contains(QStringLiteral("getUsers")));
    QVERIFY(!d()->isVisible());
    QVERIFY(d()->Edit12->text().isEmpty() && d()->Edit2->text().isEmpty());
    QVERIFY(f->w->isEnabled());
    QVERIFY(!FormSerwerOknoCzekania->isVisible());

    // Emptied so that last() below can only be a box raised by the logins; the second one, with
    // the old password, must be refused.
    f->boxes->clear();
    QVERIFY(f->logIn(QStringLiteral("a.wojcik"), password));
    QVERIFY(!f->logIn(QStringLiteral("a.wojcik"), QStringLiteral("Zbiornik#2")));
    QCOMPARE(f->boxes->last().text, QStringLiteral("Podane hasło jest błędne!"));
}

void TestPasswordChange::refusalKeepsWhatWasTyped_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");
    // Both rows get the same description from the server, "refused", so the different messages can
    // only come from the error code.
    QTest::newRow("refused") << QStringLiteral("ER_BAD_FIELD") << QStringLiteral("Nie udało się edytować tego użytkownika!");
    QTest::newRow("duplicate") << QStringLiteral("ER_DUP_ENTRY")
                               << QStringLiteral("Konto o tym samym loginie lub adresie e-mail już istnieje!");
}

// The server refuses: its message shows, and the dialog stays open with both
// entries so the user can try again; the old password still logs in.
void TestPasswordChange::refusalKeepsWhatWasTyped()
{
    QFETCH(QString, code);
    QFETCH(QString, message);
    // The server keeps this handler for the whole test, so both saves are refused and the stored
    // password never changes. The code is captured by value because the handler runs later.
    f->server().setFunc(QStringLiteral("master_update_user"), [code](const Json::Value &, const RecordedRequest &) {
        return SimulatedReply::error(SimulatedReply::errorObject(code, QStringLiteral("refused")));
    });
    const QString password = QStringLiteral("Nowe-Hasło-9");
    d()->PokazOkno(f->w, 2);
    f->boxes->clear();
    type(password, password);
    QTest::mouseClick(d()->Button1, Qt::LeftButton);
    QVERIFY(f->waitIdle());

    QCOMPARE(f->bodies("master_update_user").size(), 1);
    QCOMPARE(f->boxes->boxes().size(), 1);
    QCOMPARE(f->boxes->last().title, QStringLiteral("Błąd!"));
    QCOMPARE(f->boxes->last().text, message);
    QVERIFY(d()->isVisible());
    QVERIFY(d()->isEnabled());
    QCOMPARE(d()->Edit12->text(), password);
    QCOMPARE(d()->Edit2->text(), password);
    QCOMPARE(d()->WynikOperacji, 0);
    // The opener must stay disabled while the dialog is still open over it.
    QVERIFY(!f->w->isEnabled());
    QVERIFY(!FormSerwerOknoCzekania->isVisible());

    // Saving again sends again.
    QTest::mouseClick(d()->Button1, Qt::LeftButton);
    QVERIFY(f->waitIdle());
    QCOMPARE(f->bodies("master_update_user").size(), 2);
    QVERIFY(f->logIn(QStringLiteral("a.wojcik"), QStringLiteral("Zbiornik#2")));
}

void TestPasswordChange::entriesAreChecked_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("suffix");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("style");
    const int warning = MB_OK | MB_ICONWARNING | MB_TOPMOST;
    const QString differ = QStringLiteral("Hasła nie są takie same! Proszę wprowadzić poprawne hasła");
    const QString tooShort = QStringLiteral("Zdefiniowane hasło musi mieć minimum 8 znaków!");
    // Eight characters each, so length cannot be the reason for the refusal.
    QTest::newRow("last character differs") << "Haslo-12" << "Haslo-13" << true << differ << warning;
    // Breaks both rules at once, too short and not equal. Expecting the "differ" text fixes the
    // order: equality is checked before length.
    QTest::newRow("short and different") << "abc" << "abcd" << true << differ << warning;
    QTest::newRow("seven characters") << "Haslo-1" << "Haslo-1" << true << tooShort << warning;
    // The entries are equal and long enough, so only the missing suffix can stop the save; it is
    // reported as an error rather than a warning.
    QTest::newRow("no suffix configured")
        << "Haslo-12" << "Haslo-12" << false
        << QStringLiteral("Brak sufiksu hasła w pliku dat/cfg/service.cfg - zmiana hasła nie jest możliwa!")
        << (MB_OK | MB_ICONERROR | MB_TOPMOST);
}

// A refused entry shows its message, sends nothing and keeps what was typed.
void TestPasswordChange::entriesAreChecked()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, suffix);
    QFETCH(QString, message);
    QFETCH(int, style);
    if (!suffix)
        ServiceConfig::setForTest(ServiceConfig::Key::PasswordSuffix, QString());
    d()->PokazOkno(f->w, 2);
    f->server().clearRequests();
    f->boxes->clear();
    type(first, second);
    QTest::mouseClick(d()->Button1, Qt::LeftButton);
    QVERIFY(f->waitIdle());

    // One box only, even for the row that breaks two rules: checking ends at the first failure.
    QCOMPARE(f->boxes->boxes().size(), 1);
    QCOMPARE(f->boxes->last().title, QStringLiteral("Błąd!"));
    QCOMPARE(f->boxes->last().text, message);
    QCOMPARE(f->boxes->last().style, style);
    QVERIFY(f->bodies("master_update_user").isEmpty());
    QVERIFY(d()->isVisible());
    QCOMPARE(d()->Edit12->text(), first);
    QCOMPARE(d()->Edit2->text(), second);
}

// With one box empty "Zapisz" stays disabled and Enter does nothing.
void TestPasswordChange::saveNeedsBothBoxes()
{
    d()->PokazOkno(f->w, 2);
    f->server().clearRequests();
    f->boxes->clear();
    QTest::keyClicks(d()->Edit12, QStringLiteral("Nowe-Haslo"));
    QVERIFY(!d()->Button1->isEnabled());
    QTest::keyClick(d()->Edit12, Qt::Key_Return);
    // A single character is enough to enable the button; length and equality are judged only on
    // saving.
    QTest::keyClicks(d()->Edit2, QStringLiteral("N"));
    QVERIFY(d()->Button1->isEnabled());
    d()->Edit2->clear();
    QVERIFY(!d()->Button1->isEnabled());
    QTest::keyClick(d()->Edit2, Qt::Key_Return);
    // Gives a wrongly sent request or a late message box the time to show up before the checks for
    // none.
    QVERIFY(f->waitIdle());
    QVERIFY(f->boxes->boxes().isEmpty());
    QVERIFY(f->bodies("master_update_user").isEmpty());
}

// "Anuluj" closes without sending; nothing typed stays behind, and the opener
// is enabled again.
void TestPasswordChange::closingForgetsTheEntries()
{
    d()->PokazOkno(f->w, 2);
    f->server().clearRequests();
    type(QStringLiteral("Nowe-Haslo"), QStringLiteral("Nowe-Haslo"));
    QTest::mouseClick(d()->Button2, Qt::LeftButton);
    QVERIFY(!d()->isVisible());
    QVERIFY(d()->Edit12->text().isEmpty() && d()->Edit2->text().isEmpty());
    QVERIFY(f->w->isEnabled());
    // Waiting first keeps the check below from passing just because a request had not gone out
    // yet.
    QVERIFY(f->waitIdle());
    QVERIFY(f->bodies("master_update_user").isEmpty());
}

// Supplies main(). The .moc include after it is needed because the Q_OBJECT class is declared in a
// source file and not in a header.
QTEST_MAIN(TestPasswordChange)
#include "tst_passwordchange.moc"
