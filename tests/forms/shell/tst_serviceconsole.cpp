/*
 * Drives the service login dialog and the console window against a simulated server and checks
 * both what the windows show and what the server was sent. Each test, and each data row, gets its
 * own fixture and windows: init() builds them, cleanup() destroys them, and the test reaches them
 * through global pointers. Console tests either type into the text box or call WyslijRamke
 * directly, wait until the request queue is empty and its worker is idle, and then compare the
 * recorded requests with the lines on screen.
 */
#include "OknoKonsola.h"
#include "KodyZapytan.h"
#include "Screenshots.h"
#include "SerwerTrybSerwisowyLogowanie.h"

#include "GuiFixture.h"
#include "SerwerDrzewoSystemu.h"
#include "app/settings/SerwerOknoOgolne.h"
#include "ServiceConfig.h"
#include "SimulatedService.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

// Q_INIT_RESOURCE declares a function, so it must be expanded outside any namespace.
static void initResources() { Q_INIT_RESOURCE(resources); }

namespace {
// Mixed case and longer than five characters, so that the lower-case and prefix rows of
// loginCode_data() really differ from it.
const QString kCode = QStringLiteral("Serwis-2026");
}

class TestServiceConsole : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initResources(); }
    void init();
    void cleanup();

    void loginCode_data();
    void loginCode();
    void rightCodeSwitchesTheMainWindow();
    void consoleRoundTrip();
    void enterSendsTheLastLineOnly_data();
    void enterSendsTheLastLineOnly();
    void lineColours_data();
    void lineColours();
    void aFrameWaitsForAPendingTask();
    void noSessionSendsNothing();
    void consoleTakesTheServicePassword();
    void screenshotToClipboard();

private:
    // Both conditions are needed: with the table already empty the worker may still be busy with a
    // request, and its answer would then still be to come.
    bool idle() const
    {
        return SerwerTablicaKojekaZapytan.isEmpty() && f.q->Stan() == TSerwerWatekKolejkaZapytan::TStan::Bezczynna;
    }
    // Types the text on the console's last line and presses Enter.
    void typeCommand(const QString &text)
    {
        TFormOknoKonsola *k = FormOknoKonsola;
        // Keys go in at the cursor, so it is first moved to the end of the document. Otherwise the
        // text could land inside an earlier line, and Enter would act on something else than the
        // command.
        QTextCursor c(k->RichEdit1->document());
        c.movePosition(QTextCursor::End);
        k->RichEdit1->setTextCursor(c);
        QTest::keyClicks(k->RichEdit1, text);
        QTest::keyClick(k->RichEdit1, Qt::Key_Return);
    }
    // Blank lines are left out, so an empty input line does not count. The line counts and indexes
    // in the tests refer to this filtered list, not to block numbers of the document.
    QStringList lines() const
    {
        QStringList l;
        for (QTextBlock b = FormOknoKonsola->RichEdit1->document()->begin(); b.isValid(); b = b.next())
            if (!b.text().isEmpty())
                l << b.text();
        return l;
    }

    GuiFixture f;
};

// The results of new are dropped because each constructor publishes its window through the global
// pointer that the tests and cleanup() use. The fixture comes first, and the tree is generated
// once its window exists.
void TestServiceConsole::init()
{
    QVERIFY(f.setUp([](SimulatedOstrelServer &s) { SimulatedService::registerHandlers(s); }));
    ServiceConfig::setForTest(ServiceConfig::Key::ServiceModeCode, kCode);
    ServiceConfig::setForTest(ServiceConfig::Key::ServicePassword,
                              QString::fromLatin1(SimulatedService::DefaultConsolePassword));
    new TFormSerwerDrzewoSystemu();
    new TFormSerwerTrybSerwisowyLogowanie();
    new TFormOknoKonsola();
    FormSerwerDrzewoSystemu->GenerateTree();
}

void TestServiceConsole::cleanup()
{
    // The console goes first, and the check after it proves that its destructor took its hook out
    // of InterfejsSerwera. A hook left behind would lead to a destroyed window.
    delete FormOknoKonsola;
    QVERIFY(!InterfejsSerwera.DodajLinijkeDoKonsoli);
    delete FormSerwerTrybSerwisowyLogowanie;
    delete FormSerwerDrzewoSystemu;
    f.tearDown();
    ServiceConfig::reload();
}

void TestServiceConsole::loginCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("right") << kCode << true;
    QTest::newRow("letter case") << kCode.toLower() << false;
    // This row types "Serwi", which would pass if the comparison ended with the typed text. The
    // next one types "Serwis-20261", which would pass if it ended with the stored code.
    QTest::newRow("prefix") << kCode.left(5) << false;
    QTest::newRow("longer") << kCode + QStringLiteral("1") << false;
}

// The code is compared whole and case-sensitively; a wrong one keeps the dialog
// open with a warning, a right one closes it.
void TestServiceConsole::loginCode()
{
    QFETCH(QString, code);
    QFETCH(bool, accepted);
    TFormSerwerTrybSerwisowyLogowanie *d = FormSerwerTrybSerwisowyLogowanie;
    d->PokazOkno(f.w);
    // The main window stays disabled as long as the dialog is open, and the submit button as long
    // as the field is empty.
    QVERIFY(!f.w->isEnabled());
    QVERIFY(!d->Button1->isEnabled());
    QCOMPARE(d->Label2->text(), DB->SerwerNastawy.Nazwa + QStringLiteral(" - Tryb serwisowy"));
    QTest::keyClicks(d->Edit3, code);
    QVERIFY(d->Button1->isEnabled());
    QTest::keyClick(d->Edit3, Qt::Key_Return);
    // One flag decides all three checks. For "Serwi" the service mode stays off, the dialog stays
    // visible and the main window stays disabled.
    QCOMPARE(f.w->TrybSerwisowy, accepted);
    QCOMPARE(d->isVisible(), !accepted);
    QCOMPARE(f.w->isEnabled(), accepted);
    // A refused code leaves the dialog open, so the test closes it by hand and checks that closing
    // also gives the main window back.
    if (!accepted) {
        QCOMPARE(f.boxes->boxes().size(), 1);
        QCOMPARE(f.boxes->last().text, QStringLiteral("Podałeś niepoprawne hasło!"));
        QCOMPARE(f.boxes->last().title, QStringLiteral("Błąd!"));
        QVERIFY(f.boxes->last().style & MB_ICONWARNING);
        d->Edit3->clear();
        QVERIFY(!d->Button1->isEnabled()); // an empty code cannot be submitted
        d->close();
        QVERIFY(f.w->isEnabled());
    }
}

// The service login switches the main window's service menu and the tree's
// statistics node on, and leaves the program's service flags alone.
void TestServiceConsole::rightCodeSwitchesTheMainWindow()
{
    // Given a known value here so that the check at the end proves the login did not set it. The
    // login's own flag is the main window's TrybSerwisowy member.
    TrybSerwisowyAktywny = false;
    // Searches the tree anew at each call. The count matters: 1 after the login means the node was
    // added and is not there twice.
    const auto statistics = [] {
        return FormSerwerDrzewoSystemu->TreeView1
            ->findItems(TFormSerwerDrzewoSystemu::WezelStatystyk, Qt::MatchExactly | Qt::MatchRecursive)
            .size();
    };
    QCOMPARE(statistics(), 0);
    QVERIFY(!f.w->Funkcjeserwisowe1->menuAction()->isVisible());
    FormSerwerTrybSerwisowyLogowanie->PokazOkno(f.w);
    // Fills the field and clicks the button, the other way to submit than the Return key used in
    // loginCode().
    FormSerwerTrybSerwisowyLogowanie->Edit3->setText(kCode);
    FormSerwerTrybSerwisowyLogowanie->Button1->click();
    QVERIFY(f.w->TrybSerwisowy);
    QVERIFY(f.w->Funkcjeserwisowe1->menuAction()->isVisible());
    // The menu item that opens the login dialog disappears once the service mode is on.
    QVERIFY(!f.w->TrybSerwisowy1->isVisible());
    QCOMPARE(statistics(), 1);
    QVERIFY(!TrybSerwisowyAktywny);
    QVERIFY(!FunkcjeSerwisoweWidoczne);
}

// A command goes to "console" with the console password, shows as a green
// sent line, and its answer comes back as a line; no wait window is shown
// and a second command may go before the first answer.
void TestServiceConsole::consoleRoundTrip()
{
    TFormOknoKonsola *k = FormOknoKonsola;
    k->Pokaz(f.w);
    QVERIFY(QTest::qWaitForWindowExposed(k));
    QVERIFY(!k->Button1->isVisible()); // "TEST" follows FunkcjeSerwisoweWidoczne
    // The first answer is held back for 150 ms so that the second command is typed while it is
    // still outstanding. Without the delay the first answer could be shown before the second sent
    // line, and the order checked at the end would differ.
    f.server().delayNext(QStringLiteral("console"), 150);
    typeCommand(QStringLiteral("uptime"));
    QVERIFY(!FormSerwerOknoCzekania->isVisible());
    QVERIFY(f.w->isEnabled());
    typeCommand(QStringLiteral("node -v"));
    QVERIFY(!FormSerwerOknoCzekania->isVisible());
    // Six lines are two typed, two sent and two answers.
    QVERIFY(waitFor([this] { return idle() && lines().size() >= 6; }));

    const QList<RecordedRequest> sent = f.server().requestsTo(QStringLiteral("console"));
    QCOMPARE(sent.size(), 2);
    Json::RelaxedNulls nulls;
    QCOMPARE(Json::readText(sent.at(0).json(), "password"), QString::fromLatin1(SimulatedService::DefaultConsolePassword));
    QCOMPARE(Json::readText(sent.at(0).json(), "command"), QStringLiteral("uptime"));
    QCOMPARE(Json::readText(sent.at(1).json(), "command"), QStringLiteral("node -v"));

    // Keeps the text from the arrow on, so whatever stands before it on the line is not compared.
    // The typed lines have no arrow and drop out, which leaves four of the six.
    QStringList shown;
    for (const QString &l : lines())
        for (const QString &arrow : {QStringLiteral(" <--- "), QStringLiteral(" ---> ")})
            if (l.contains(arrow))
                shown << l.mid(l.indexOf(arrow));
    QCOMPARE(shown, (QStringList{" <--- uptime", " <--- node -v", " ---> ok: uptime", " ---> v18.19.0"}));
}

void TestServiceConsole::enterSendsTheLastLineOnly_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<int>("requests");
    // A null string types nothing, so only Enter is pressed and no request may follow. The second
    // row proves that a repeated command is sent again and not swallowed as a duplicate.
    QTest::newRow("empty line") << QStringList{QString()} << 0;
    QTest::newRow("same command twice") << QStringList{"ls", "ls"} << 2;
}

void TestServiceConsole::enterSendsTheLastLineOnly()
{
    QFETCH(QStringList, typed);
    QFETCH(int, requests);
    FormOknoKonsola->Pokaz(f.w);
    for (const QString &t : typed) {
        typeCommand(t);
        QVERIFY(waitFor([this] { return idle(); }));
    }
    // An empty line leaves the queue idle at once, so the wait above proves nothing for it. The
    // pause gives an unwanted request time to reach the server before the count.
    settle(50);
    QCOMPARE(f.server().requestsTo(QStringLiteral("console")).size(), requests);
}

void TestServiceConsole::lineColours_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("shown");
    QTest::newRow("answer") << "node -v" << QColor(105, 186, 231) << " ---> v18.19.0";
    QTest::newRow("error") << "fail" << QColor(224, 1, 39)
                           << " ---> {\"code\":\"ER_COMMAND\",\"msg\":\"command failed\"}";
}

// The answer's line: red when "err" has members, light blue otherwise, after
// the green line of the command.
void TestServiceConsole::lineColours()
{
    QFETCH(QString, command);
    QFETCH(QColor, colour);
    QFETCH(QString, shown);
    FormOknoKonsola->Pokaz(f.w);
    // Calling WyslijRamke directly leaves no typed line, so two lines are expected here: the sent
    // one and the answer.
    FormOknoKonsola->WyslijRamke(QString::fromLatin1(SimulatedService::DefaultConsolePassword), command);
    QVERIFY(waitFor([this] { return idle() && lines().size() == 2; }));
    // Takes the colour of the first fragment of each block with text. Skipping empty blocks as
    // lines() does keeps both lists in step, the command at 0 and the answer at 1.
    QTextBlock b = FormOknoKonsola->RichEdit1->document()->begin();
    QList<QColor> colours;
    for (; b.isValid(); b = b.next())
        if (!b.text().isEmpty())
            colours << b.begin().fragment().charFormat().foreground().color();
    QCOMPARE(colours, (QList<QColor>{QColor(75, 203, 0), colour}));
    QVERIFY(lines().at(1).endsWith(shown));
}

// A frame typed while a page's fetch is pending waits for it: the page's answer
// ends the page's task (its wait window closes), and the frames go to the server
// only after that answer.
void TestServiceConsole::aFrameWaitsForAPendingTask()
{
    // -1 means that no task has completed yet; only the first completion writes the count.
    qsizetype consolesAtFirstCompletion = -1;
    const auto completion = InterfejsSerwera.ZakonczZadanie;
    // Wraps the hook already installed. It counts the console requests first and then passes the
    // task on, so the number is taken before the completion can set anything else going, and the
    // page's task still ends in the usual way.
    InterfejsSerwera.ZakonczZadanie = [&, completion](int task) {
        if (consolesAtFirstCompletion < 0)
            consolesAtFirstCompletion = f.server().requestsTo(QStringLiteral("console")).size();
        if (completion)
            completion(task);
    };
    FormOknoKonsola->Pokaz(f.w);
    QVERIFY(FormSerwerOknoOgolne); // opened by the login
    // Drops the requests recorded so far, so that the page's fetch is the first entry checked
    // below.
    f.server().clearRequests();
    // Keeps the page's fetch pending for 150 ms, long enough to type both commands behind it.
    f.server().delayNext(QStringLiteral("getSettingsServer"), 150);
    QTest::mouseClick(FormSerwerOknoOgolne->RzToolButton1, Qt::LeftButton);
    QVERIFY(FormSerwerOknoCzekania->isVisible());
    typeCommand(QStringLiteral("uptime"));
    typeCommand(QStringLiteral("node -v"));
    // The typed lines, the two sent lines and the two answers.
    QVERIFY(waitFor([&] { return idle() && lines().size() == 6; }));
    QVERIFY(!FormSerwerOknoCzekania->isVisible());
    QVERIFY(f.w->isEnabled());
    // 0 proves two things: the hook did run, as the value is no longer -1, and no frame had
    // reached the server by then.
    QCOMPARE(consolesAtFirstCompletion, 0);
    const QStringList funcs = f.serverFuncs();
    QCOMPARE(funcs.first(), QStringLiteral("getSettingsServer"));
    // Only the first and the last two requests are fixed; others may lie between them.
    QCOMPARE(funcs.mid(funcs.size() - 2), (QStringList{"console", "console"}));
    const QString shown = lines().join(u'\n');
    QVERIFY(shown.contains(QStringLiteral(" ---> ok: uptime")));
    QVERIFY(shown.contains(QStringLiteral(" ---> v18.19.0")));
}

// Without a session the frame is not sent and no task code is left behind.
void TestServiceConsole::noSessionSendsNothing()
{
    FormOknoKonsola->Pokaz(f.w);
    // A null queue pointer stands for the missing session. It is put back before the first check,
    // because a failing check returns from the test at once and would leave the pointer null for
    // cleanup().
    SerwerWatekKolejkaZapytan = nullptr;
    FormOknoKonsola->WyslijRamke(QStringLiteral("x"), QStringLiteral("uptime"));
    SerwerWatekKolejkaZapytan = f.q;
    QVERIFY(!FormSerwerOknoCzekania->isVisible());
    // The refusal takes the place of the answer as the second line, after the line of the command.
    QCOMPARE(lines().size(), 2);
    QVERIFY(lines().at(1).endsWith(QStringLiteral(" ---> Brak połączenia z serwerem - polecenie nie zostało wysłane")));
    // Nothing was left pending: the next frame goes and is answered.
    QVERIFY(waitFor([this] { return idle(); }));
    QVERIFY(f.server().requestsTo(QStringLiteral("console")).isEmpty());
    FormOknoKonsola->WyslijRamke(QString::fromLatin1(SimulatedService::DefaultConsolePassword), QStringLiteral("uptime"));
    // Two lines from the refused frame and two from this one.
    QVERIFY(waitFor([this] { return idle() && lines().size() == 4; }));
    QCOMPARE(f.server().requestsTo(QStringLiteral("console")).size(), 1);
    QVERIFY(lines().at(3).endsWith(QStringLiteral(" ---> ok: uptime")));
}

// The simulated server (as ostrel-sim prints it) has one service password for
// the console and the machine settings, as the program sends one.
void TestServiceConsole::consoleTakesTheServicePassword()
{
    // With the server's password changed, the default one is now the wrong one. Both frames go out
    // without a wait, so the sent lines are 0 and 1 and the answers, in the order of sending, 2
    // and 3.
    f.server().state()["service_password"] = "serwis";
    FormOknoKonsola->Pokaz(f.w);
    FormOknoKonsola->WyslijRamke(QStringLiteral("serwis"), QStringLiteral("uptime"));
    FormOknoKonsola->WyslijRamke(QString::fromLatin1(SimulatedService::DefaultConsolePassword), QStringLiteral("ls"));
    QVERIFY(waitFor([this] { return idle() && lines().size() == 4; }));
    QVERIFY(lines().at(2).endsWith(QStringLiteral(" ---> ok: uptime")));
    QVERIFY(lines().at(3).contains(QStringLiteral("ER_PASSWORD")));
}

void TestServiceConsole::screenshotToClipboard()
{
    FormOknoKonsola->Pokaz(f.w);
    // The tags must survive as plain text. Had the line been inserted as HTML, toPlainText() would
    // return it without them.
    FormOknoKonsola->DodajLinijkeDoMemo(0, QStringLiteral("<b>not bold</b>"));
    QVERIFY(FormOknoKonsola->RichEdit1->toPlainText().contains(QStringLiteral("<b>not bold</b>")));
    FormOknoKonsola->RzToolButton9->click();
    // The copied image must be as large as the whole text box.
    QCOMPARE(QGuiApplication::clipboard()->image().size(), FormOknoKonsola->RichEdit1->size());
    FormOknoKonsola->grab().save(Screenshots::path(QStringLiteral("kestrova_console.png")));
    FormOknoKonsola->RzToolButton4->click();
    QVERIFY(lines().isEmpty());
}

QTEST_MAIN(TestServiceConsole)
#include "tst_serviceconsole.moc"
