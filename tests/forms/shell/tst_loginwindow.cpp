/*
 * Drives the login window from typed text to an open session, against a simulated server and with
 * faked message boxes. A click or Return hands the request to the global queue
 * SerwerWatekKolejkaZapytan and brings up the wait window; loginOver() then waits for the
 * completion step, after which a test checks the request, the window, the message boxes or
 * program.cfg. The windows, the queue and the callbacks between them are globals, so init builds
 * and joins them for each test and cleanup takes them down again. The order in init matters: the
 * program folder and settings come first, then the server whose values are put into those
 * settings, then the windows.
 */
#include "SerwerOknoLogowanie.h"

#include "Communication.h"
#include "FakeMessageBoxes.h"
#include "Json.h"
#include "KodyZapytan.h"
#include "ProgramFolder.h"
#include "RequestRoadFixture.h"
#include "ServiceConfig.h"
#include "SerwerFunkcje.h"
#include "SerwerOknoCzekania.h"
#include "SerwerZaufanie.h"
#include "SimulatedOstrelServer.h"
#include "StanProgramu.h"
#include "ZakonczenieZadania.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

#include <memory>

namespace {

// The password that the seeded server accepts for the user admin.
const QString kPassword = QStringLiteral("Admin.Test1");

QString settingsPath() { return ProgramFolder::path(QStringLiteral("dat\\cfg\\program.cfg")); }

// A file that cannot be opened gives empty bytes, which settingsObject() handles like text that
// does not parse.
QByteArray settingsBytes()
{
    QFile f(settingsPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The one settings object of program.cfg.
Json::Value settingsObject()
{
    Json::Value v;
    // The settings are an array around a single object. Text that does not parse, another type or
    // a different number of elements gives a default-made value instead.
    if (!Json::parse(settingsBytes(), v) || !v.is_array() || v.get_array().size() != 1)
        return {};
    return v.get_array().front();
}

void writeSettings(const QByteArray &json)
{
    // The folder is not created here. It exists because building the login window in init has
    // already made dat/cfg.
    QFile f(settingsPath());
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(json);
}

// The title bar button or Alt+F4, as the window system delivers it.
void closeAsTheUserDoes(QWidget *window)
{
    // The event goes to the QWindow and is marked as spontaneous, so it takes the path of a close
    // from the window system and not that of a call to close(). The widget must have been shown
    // before, because windowHandle() is null until the native window exists.
    QCloseEvent event;
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::sendEvent(window->windowHandle(), &event);
}

} // namespace

class tst_LoginWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<SimulatedOstrelServer> server;
    std::unique_ptr<FakeMessageBoxes> boxes;
    // Owned by the test object: cleanup deletes it. A test that deletes the window itself has to
    // set this to null, or it would be deleted twice.
    TFormSerwerOknoLogowanie *w = nullptr;
    // Counts the requests to end the program, which init redirects here.
    int ended = 0;

    void type(const QString &url, const QString &login, const QString &password)
    {
        // The numbering of the edits does not follow the parameters: Edit3 holds the address,
        // Edit1 the login and Edit2 the password.
        w->Edit3->setText(url);
        w->Edit1->setText(login);
        w->Edit2->setText(password);
    }

    // Waits until the login request is over: the wait window has closed and the
    // completion step has reset the task.
    bool loginOver() const
    {
        return waitFor([] { return !FormSerwerOknoCzekania->isVisible() && AktualneZadanie == 0; });
    }

private slots:
    void init()
    {
        home = std::make_unique<QTemporaryDir>();
        ProgramFolder::setRoot(home->path());
        // The configuration is read again after the root has changed. It has to come before the
        // setForTest calls, because a reload drops such values.
        ServiceConfig::reload();
        SerwerZaufanie::WyczyscPamiec();
        server = std::make_unique<SimulatedOstrelServer>();
        QVERIFY(server->loadSeed(SimulatedOstrelServer::defaultSeedPath()));
        QVERIFY(server->start());
        // The certificate file and the password suffix come from the running server, so that the
        // client accepts its connection and computes the same password hash.
        ServiceConfig::setForTest(ServiceConfig::Key::CaFile, server->caPath());
        ServiceConfig::setForTest(ServiceConfig::Key::PasswordSuffix, server->passwordSuffix());
        boxes = std::make_unique<FakeMessageBoxes>();
        TrybSerwisowyAktywny = true;
        FunkcjeSerwisoweWidoczne = false;
        AktualneZadanie = 0;

        // In the program's order: the login window first, the wait window later.
        FormSerwerOknoLogowanie = w = new TFormSerwerOknoLogowanie();
        FormSerwerOknoCzekania = new TFormSerwerOknoCzekania();
        ended = 0;
        // Counting replaces the real end of the program, which would otherwise quit the event loop
        // in the middle of a test.
        w->ZakonczAplikacje = [this] { ++ended; };

        // What the program start joins together.
        TInterfejsSerwera &h = InterfejsSerwera;
        // These callbacks look up the global window when they are called and hold no pointer of
        // their own, so they follow whatever window the global names.
        h.OknoCzekaniaWidoczne = [] { return FormSerwerOknoCzekania->isVisible(); };
        h.UkryjOknoCzekania = [] { FormSerwerOknoCzekania->UkryjSerwerOknoCzekania(); };
        h.ZakonczZadanie = [](int z) { ZakonczZadanie(z); };
        CeleZakonczenia.FormSerwerOknoCzekania =
            TCelSerwerOknoCzekania{.UkryjSerwerOknoCzekania = [] { FormSerwerOknoCzekania->UkryjSerwerOknoCzekania(); }};
        TFormSerwerOknoCzekania *wait = FormSerwerOknoCzekania;
        // The wait window is also the context object, so the connection ends with it. The queue is
        // checked on each signal because it does not exist before the first login and is gone
        // after an abort.
        connect(wait, &TFormSerwerOknoCzekania::WstrzymajKolejke, wait, [] {
            if (SerwerWatekKolejkaZapytan)
                SerwerWatekKolejkaZapytan->WstrzymajKolejke();
        });
        connect(wait, &TFormSerwerOknoCzekania::WznowKolejke, wait, [] {
            if (SerwerWatekKolejkaZapytan)
                SerwerWatekKolejkaZapytan->WznowKolejke();
        });
        connect(wait, &TFormSerwerOknoCzekania::PrzerwijZadanie, wait, [] {
            if (SerwerWatekKolejkaZapytan)
                SerwerWatekKolejkaZapytan->PrzerwijZadanie();
        });
    }

    void cleanup()
    {
        // The queue goes first, while the windows that its callbacks may reach still exist.
        delete SerwerWatekKolejkaZapytan;
        SerwerWatekKolejkaZapytan = nullptr;
        SerwerTablicaKojekaZapytan.clear();
        // Objects waiting for deleteLater() are deleted now, before the windows and the server go
        // away. Naming the event type matters, because deferred deletes are otherwise tied to the
        // event loop level.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete w;
        w = nullptr;
        delete FormSerwerOknoCzekania;
        // An empty interface drops the callbacks set in init, so the next test starts with none.
        InterfejsSerwera = TInterfejsSerwera();
        CeleZakonczenia.FormSerwerOknoCzekania.reset();
        boxes.reset();
        server.reset();
        TrybSerwisowyAktywny = false;
        FunkcjeSerwisoweWidoczne = false;
        AktualneZadanie = 0;
        // The program folder lets go of the temporary path before the folder itself is deleted.
        ProgramFolder::setRoot(QString());
        home.reset();
    }

    void creationMakesTheFoldersAndRegistersTheWindow()
    {
        // Nothing but init has run so far, so the folders, and the settings file checked next,
        // must come from building the window.
        for (const char *folder : {"imp", "dat/cfg", "dat/log", "dat/tmp"})
            QVERIFY2(QFileInfo(ProgramFolder::path(QString::fromLatin1(folder))).isDir(), folder);
        QCOMPARE(Json::readText(settingsObject(), "type"), QStringLiteral("Kestrova"));

        QVERIFY(CeleZakonczenia.FormSerwerOknoLogowanie.has_value());
        // The callback has to be set and has to report false, as the window is not shown yet.
        QVERIFY(InterfejsSerwera.OknoLogowaniaWidoczne && !InterfejsSerwera.OknoLogowaniaWidoczne());
        w->show();
        QVERIFY(InterfejsSerwera.OknoLogowaniaWidoczne());
        // The result is written through one global interface and read back through the other,
        // which proves that both reach the same window.
        InterfejsSerwera.UstawWynikLogowania(100);
        QCOMPARE(CeleZakonczenia.FormSerwerOknoLogowanie->WynikOperacji(), 100);
        w->Edit3->setText(QStringLiteral("ostrel.example.pl:8443"));
        QCOMPARE(CeleZakonczenia.FormSerwerOknoLogowanie->Edit3Text(), QStringLiteral("ostrel.example.pl:8443"));
        CeleZakonczenia.FormSerwerOknoLogowanie->Hide();
        QVERIFY(!w->isVisible());

        delete w;
        w = nullptr;
        // Deleting the window must remove its callbacks as well, since a later call would
        // otherwise reach a deleted object.
        QVERIFY(!CeleZakonczenia.FormSerwerOknoLogowanie.has_value());
        QVERIFY(!InterfejsSerwera.OknoLogowaniaWidoczne && !InterfejsSerwera.UstawWynikLogowania);
        QVERIFY(FormSerwerOknoLogowanie == nullptr);
    }

    void controlsAsDescribed()
    {
        w->show();
        QCOMPARE(w->windowTitle(), QStringLiteral("Kestrova - Logowanie"));
        QVERIFY(w->isWindow() && !w->parentWidget());
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("Zaloguj się do systemu Ostrel"));
        const QList<QPair<QLineEdit *, QString>> edits = {
            {w->Edit3, QStringLiteral("URL")}, {w->Edit1, QStringLiteral("Login")}, {w->Edit2, QStringLiteral("Hasło")}};
        for (const auto &[edit, hint] : edits) {
            // Searching by object name has to lead back to the same edit, so the names are set and
            // no other edit shares one.
            QCOMPARE(w->findChild<QLineEdit *>(edit->objectName()), edit);
            QCOMPARE(edit->placeholderText(), hint);
            QCOMPARE(edit->maxLength(), 255);
        }
        QCOMPARE(w->Edit2->echoMode(), QLineEdit::Password);
        w->CheckBox2->click();
        QCOMPARE(w->Edit2->echoMode(), QLineEdit::Normal);
        w->CheckBox2->click();
        QCOMPARE(w->Edit2->echoMode(), QLineEdit::Password);
        QCOMPARE(w->CheckBox1->text(), QStringLiteral("Zapamiętaj dane logowania"));
        QCOMPARE(w->Button1->text(), QStringLiteral("Zaloguj"));
        QVERIFY(!w->Button1->isEnabled());
        // The server list and its button stay out of sight because init switches the service
        // functions off.
        QVERIFY(!w->ComboBox1->isVisible() && !w->Button2->isVisible());

        // A typed text longer than the limit is cut at 255 characters.
        w->Edit1->setText(QString(300, QLatin1Char('a')));
        QCOMPARE(w->Edit1->text().size(), 255);

        // An optional aid: when the variable holds a file path, the filled-in window is saved
        // there as a picture. Without it nothing is written.
        if (qEnvironmentVariableIsSet("KESTROVA_SCREENSHOT")) {
            type(QStringLiteral("ostrel.example.pl:8443"), QStringLiteral("admin"), kPassword);
            w->grab().save(qEnvironmentVariable("KESTROVA_SCREENSHOT"));
        }
    }

    void addressSplit_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("port");
        QTest::newRow("host alone") << "10.0.0.5" << "10.0.0.5" << "443";
        QTest::newRow("host and port") << "10.0.0.5:8443" << "10.0.0.5" << "8443";
        QTest::newRow("space after the port") << "10.0.0.5:8443 " << "10.0.0.5" << "8443";
        QTest::newRow("spaces around a host alone") << " ostrel.example.pl " << "ostrel.example.pl" << "443";
        QTest::newRow("port not validated") << "host:abc" << "host" << "abc";
        QTest::newRow("empty port") << "host:" << "host" << "";
        QTest::newRow("empty host") << ":8443" << "" << "8443";
        // The single colon here belongs to the scheme, so the split falls there and the port
        // becomes "//host". With a port added, as in the next row, there are two colons and
        // nothing is split.
        QTest::newRow("scheme, no port") << "https://host" << "https" << "//host";
        QTest::newRow("scheme and port") << "https://host:8443" << "https://host:8443" << "443";
        QTest::newRow("IPv6 literal") << "[::1]:8443" << "[::1]:8443" << "443";
        QTest::newRow("empty") << "" << "" << "443";
    }
    void addressSplit()
    {
        QFETCH(QString, typed);
        QFETCH(QString, host);
        QFETCH(QString, port);
        const auto [h, p] = TFormSerwerOknoLogowanie::RozdzielAdresSerwera(typed);
        QCOMPARE(h, host);
        QCOMPARE(p, port);
    }

    void enterAndEscape_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::newRow("no address") << "" << "admin" << "x";
        QTest::newRow("no login") << "10.0.0.5" << "" << "x";
        QTest::newRow("no password") << "10.0.0.5" << "admin" << "";
        // The edits are tested for being empty without trimming, so a single space in each is
        // enough to enable the button.
        QTest::newRow("only spaces count as text") << " " << " " << " ";
    }
    void enterAndEscape()
    {
        QFETCH(QString, url);
        QFETCH(QString, login);
        QFETCH(QString, password);
        w->show();
        type(url, login, password);
        const bool complete = !url.isEmpty() && !login.isEmpty() && !password.isEmpty();
        QCOMPARE(w->Button1->isEnabled(), complete);
        // Return is pressed only in the incomplete rows, in each edit in turn, and must not create
        // a queue or an entry. In the complete row it would start a real login to a blank address.
        if (!complete) {
            for (QLineEdit *e : {w->Edit1, w->Edit2, w->Edit3})
                QTest::keyClick(e, Qt::Key_Return);
            QVERIFY(!SerwerWatekKolejkaZapytan);
            QVERIFY(SerwerTablicaKojekaZapytan.isEmpty());
        }
        QTest::keyClick(w->Edit3, Qt::Key_Escape);
        QVERIFY(!w->isVisible());
        // No start menu is showing, so leaving with Escape also ends the program, exactly once.
        QCOMPARE(ended, 1);
        QCOMPARE(w->Edit3->text(), url);
    }

    void loginSendsTheBodyAndFillsTheSession()
    {
        w->show();
        // The spaces around the address and the login are deliberate, since they are treated
        // differently further on.
        type(server->address() + QLatin1Char(' '), QStringLiteral(" admin "), kPassword);
        // The release would go to a window that the wait window has disabled.
        QTest::keyPress(w->Edit2, Qt::Key_Return);

        TSerwerWatekKolejkaZapytan *q = SerwerWatekKolejkaZapytan;
        QVERIFY(q);
        // The host and port reach the session without the trailing space, as the address is
        // trimmed when it is split.
        QCOMPARE(q->SerwerAdresIP, server->host());
        QCOMPARE(q->SerwerPort, QString::number(server->port()));
        // The session keeps the login as typed, with its spaces. Only the request body below
        // carries the trimmed "admin".
        QCOMPARE(q->Login, QStringLiteral(" admin "));
        QCOMPARE(q->Password, kPassword);
        // No event loop has run since the key press, so this is the state while the request is
        // under way: the queue works, the wait window is up and the login window is locked.
        QVERIFY(q->KolejkaJestWTrakciePracy);
        QVERIFY(FormSerwerOknoCzekania->isVisible());
        QVERIFY(!w->isEnabled());

        QVERIFY(loginOver());
        const QList<RecordedRequest> sent = server->requestsTo(QStringLiteral("authorization"));
        QCOMPARE(sent.size(), 1);
        // The body is compared byte for byte, so the order of the fields counts as well. The
        // password must appear as the hash made with the server's suffix and not as typed.
        const QByteArray expected = "{\"username\":\"admin\",\"password\":\""
            + SimulatedOstrelServer::passwordHash(kPassword, server->passwordSuffix()).toLatin1()
            + "\",\"send_data\":true}";
        QCOMPARE(sent.first().body, expected);
        QCOMPARE(sent.first().method, QByteArray("POST"));

        // Accepted: the completion step hid the window and cleared its result.
        QVERIFY(!q->Token.isEmpty());
        QVERIFY(!w->isVisible());
        QVERIFY(w->isEnabled());
        QCOMPARE(w->WynikOperacji, quint8(0));
        QVERIFY(boxes->boxes().isEmpty());
    }

    void refusedLoginKeepsWhatWasTyped_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("wrong password") << "zle-haslo" << 0 << "Podane hasło jest błędne!";
        QTest::newRow("HTTP 401") << kPassword << 401 << "Podano nieprawidłowe hasło!";
        QTest::newRow("HTTP 500") << kPassword << 500 << "Nie udało połączyć się z systemem Ostrel!";
    }
    void refusedLoginKeepsWhatWasTyped()
    {
        QFETCH(QString, password);
        QFETCH(int, status);
        QFETCH(QString, message);
        // Status 0 leaves the answer to the server itself, which refuses the wrong password. Other
        // values make the next authorization request fail with that HTTP status, even though the
        // password is right.
        if (status)
            server->failNext(QStringLiteral("authorization"), status);
        w->show();
        const QString url = server->address();
        type(url, QStringLiteral("admin"), password);
        w->CheckBox2->setChecked(true);
        w->Button1->click();
        // Remembered so that the second try can be shown to use the same queue object.
        TSerwerWatekKolejkaZapytan *first = SerwerWatekKolejkaZapytan;
        QVERIFY(loginOver());

        QVERIFY(!boxes->boxes().isEmpty());
        QCOMPARE(boxes->boxes().first().text, message);
        QVERIFY(w->isVisible());
        QVERIFY(w->isEnabled());
        QCOMPARE(w->Edit3->text(), url);
        QCOMPARE(w->Edit1->text(), QStringLiteral("admin"));
        QCOMPARE(w->Edit2->text(), password);
        QVERIFY(w->CheckBox2->isChecked());
        QCOMPARE(w->WynikOperacji, quint8(0));

        // The next try goes through the same session.
        boxes->clear();
        w->Edit2->setText(kPassword);
        w->Button1->click();
        // A refused login does not discard the session: the same object is in use right after the
        // second click. The forced failure covered one request only, so this one is answered
        // normally.
        QCOMPARE(SerwerWatekKolejkaZapytan, first);
        QVERIFY(loginOver());
        QVERIFY(!w->isVisible());
        QVERIFY(!first->Token.isEmpty());
    }

    void missingPasswordSuffixSendsNothing()
    {
        ServiceConfig::reload(); // the test's file has no suffix
        // The reload has dropped this value too. It is put back so that the suffix is the only
        // thing missing.
        ServiceConfig::setForTest(ServiceConfig::Key::CaFile, server->caPath());
        w->show();
        type(server->address(), QStringLiteral("admin"), kPassword);
        w->Button1->click();
        // The message box is there as soon as click() returns, so the missing suffix is noticed
        // before anything is queued.
        QCOMPARE(boxes->boxes().size(), 1);
        QCOMPARE(boxes->last().title, QStringLiteral("Błąd!"));
        QVERIFY(!SerwerWatekKolejkaZapytan);
        // Gives a request that was sent by mistake time to reach the server before its list is
        // checked.
        settle(50);
        QVERIFY(server->requests().isEmpty());
        QVERIFY(!FormSerwerOknoCzekania->isVisible());
        QVERIFY(w->isEnabled());
    }

    void rememberedDataInTheSettings_data()
    {
        QTest::addColumn<bool>("remember");
        QTest::newRow("remembered") << true;
        QTest::newRow("not remembered") << false;
    }
    void rememberedDataInTheSettings()
    {
        QFETCH(bool, remember);
        // What another window saved stays.
        writeSettings("[{\"name\":\"program.cfg\",\"date\":\"\",\"type\":\"Kestrova\",\"saveURL\":\"False\","
                      "\"TovaskPath\":\"/opt/tovask/Tovask\",\"URL\":\"\",\"login\":\"\",\"indexOfConnection\":-1,"
                      "\"systemTree\":{}}]");
        w->show();
        type(server->address(), QStringLiteral("jan.kowalski"), QStringLiteral("Pompownia-7"));
        w->CheckBox1->setChecked(remember);
        w->Button1->click();
        QVERIFY(loginOver());

        const Json::Value o = settingsObject();
        // The address and login are written in both rows; only this flag tells them apart. Whether
        // they are used again is decided when the settings are applied to the next window.
        QCOMPARE(Json::readText(o, "saveURL"), remember ? QStringLiteral("True") : QStringLiteral("False"));
        QCOMPARE(Json::readText(o, "URL"), server->address());
        QCOMPARE(Json::readText(o, "login"), QStringLiteral("jan.kowalski"));
        QCOMPARE(Json::readText(o, "TovaskPath"), QStringLiteral("/opt/tovask/Tovask"));
        const QByteArray file = settingsBytes();
        // The password must not reach the file in any row: neither as typed, nor as its hash, nor
        // under a key named "password".
        QVERIFY(!file.contains("Pompownia-7"));
        QVERIFY(!file.contains(SimulatedOstrelServer::passwordHash(QStringLiteral("Pompownia-7"),
                                                                   server->passwordSuffix()).toLatin1()));
        QVERIFY(!file.contains("password"));

        // The next start fills the edits only when the data was remembered.
        TProgramSettings read;
        // The settings are read back from the file, so the check covers the whole way over the
        // disk and not values still held in memory.
        TServerFunctions::readSettings(read);
        TFormSerwerOknoLogowanie next;
        next.ZastosujUstawienia(read);
        QCOMPARE(next.CheckBox1->isChecked(), remember);
        QCOMPARE(next.Edit3->text(), remember ? server->address() : QString());
        QCOMPARE(next.Edit1->text(), remember ? QStringLiteral("jan.kowalski") : QString());
        QVERIFY(next.Edit2->text().isEmpty());
    }

    void closing_data()
    {
        QTest::addColumn<bool>("startMenuShowing");
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("start menu hidden") << false << false;
        QTest::newRow("start menu hidden, Escape") << false << true;
        QTest::newRow("start menu showing") << true << false;
        QTest::newRow("start menu showing, Escape") << true << true;
    }
    void closing()
    {
        QFETCH(bool, startMenuShowing);
        QFETCH(bool, byEscape);
        QWidget opener;
        // The odd width and height make the rounding in the centring check below count.
        opener.setGeometry(100, 80, 641, 481);
        opener.show();
        // Stands in for the question whether the start menu is on screen, which decides if closing
        // goes back to it or ends the program.
        w->OknoWyboruWidoczne = [&] { return startMenuShowing && opener.isVisible(); };

        w->PokazOknoLogowania(&opener);
        QVERIFY(w->isVisible());
        // The opener is disabled for as long as the login window is up, and closing has to enable
        // it again.
        QVERIFY(!opener.isEnabled());
        const QRect over = opener.frameGeometry();
        const QRect own = w->frameGeometry();
        // Each half is rounded down separately. An opener frame at left 100 and 641 wide with a
        // login window 301 wide gives 100 + 320 - 150 = 270; halving the difference of the widths
        // could be a pixel off for other sizes.
        QCOMPARE(own.topLeft(), QPoint(over.left() + over.width() / 2 - own.width() / 2,
                                       over.top() + over.height() / 2 - own.height() / 2));

        w->Edit1->setText(QStringLiteral("Łukasz"));
        if (byEscape)
            QTest::keyClick(w->Edit1, Qt::Key_Escape);
        else
            closeAsTheUserDoes(w);
        QVERIFY(!w->isVisible());
        QVERIFY(opener.isEnabled());
        QCOMPARE(ended, startMenuShowing ? 0 : 1);
        // Closing saves the login although no login was tried, and letters outside ASCII have to
        // survive the way to the file and back.
        QCOMPARE(Json::readText(settingsObject(), "login"), QStringLiteral("Łukasz"));
    }

    // Without a test hook the close quits the running event loop itself; no
    // window's close would do it otherwise.
    void closingQuitsTheEventLoop()
    {
        // An empty function takes out the counter from init, so the window's own way of quitting
        // is used.
        w->ZakonczAplikacje = {};
        w->show();
        // The close is queued so that it happens inside exec(). A quit before the loop runs would
        // have no effect on it.
        QTimer::singleShot(0, w, [this] { w->close(); });
        QTimer fallback;
        fallback.setSingleShot(true);
        // If the close does not quit the loop, this ends it after 3 seconds with code 7, so the
        // comparison with 0 fails and the test does not hang.
        connect(&fallback, &QTimer::timeout, qApp, [] { QCoreApplication::exit(7); });
        fallback.start(3000);
        QCOMPARE(QCoreApplication::exec(), 0);
    }

    void abortInTheWaitWindow_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("abort confirmed") << true;
        QTest::newRow("abort cancelled") << false;
    }
    void abortInTheWaitWindow()
    {
        QFETCH(bool, confirm);
        // The unanswered request keeps the wait window open for as long as the test needs it.
        server->neverAnswerNext(QStringLiteral("authorization"));
        w->show();
        type(server->address(), QStringLiteral("admin"), kPassword);
        w->Button1->click();
        // Waits until the request has reached the server, so the abort hits one that is under way
        // and not one still in the queue.
        QVERIFY(waitFor([&] { return !server->requestsTo(QStringLiteral("authorization")).isEmpty(); }));

        // The answer is set up beforehand because the question is asked and answered within the
        // close call on the next line.
        boxes->answer(confirm ? MessageBoxAnswer::Ok : MessageBoxAnswer::Cancel);
        closeAsTheUserDoes(FormSerwerOknoCzekania);
        QCOMPARE(boxes->last().text, QStringLiteral("Czy chcesz przerwać operacje?"));
        if (!confirm) {
            QCOMPARE(w->WynikOperacji, quint8(0));
            // After Cancel the queue must be running again, not left paused, and the wait window
            // stays because the request is still open.
            QVERIFY(SerwerWatekKolejkaZapytan && !SerwerWatekKolejkaZapytan->KolejkaWstrzymana());
            QVERIFY(FormSerwerOknoCzekania->isVisible());
            return;
        }
        // The abort result is set and the session is gone as soon as the close returns. The
        // completion step comes later and sets the result back to 0, which the checks below wait
        // for.
        QCOMPARE(w->WynikOperacji, quint8(43));
        QVERIFY(!SerwerWatekKolejkaZapytan);
        QVERIFY(loginOver());
        QCOMPARE(w->WynikOperacji, quint8(0));
        QVERIFY(w->isVisible() && w->isEnabled());

        // The next click opens a new session and logs in.
        w->Button1->click();
        QVERIFY(SerwerWatekKolejkaZapytan);
        QVERIFY(loginOver());
        QVERIFY(!w->isVisible());
        // One request is the aborted one and the other is the new login, so the abort caused no
        // repeat of its own.
        QCOMPARE(server->requestsTo(QStringLiteral("authorization")).size(), 2);
    }

    void serverListInServiceMode_data()
    {
        QTest::addColumn<bool>("service");
        QTest::addColumn<bool>("list");
        QTest::newRow("service mode with a list") << true << true;
        QTest::newRow("service mode, no list unit") << true << false;
        QTest::newRow("normal mode") << false << true;
    }
    void serverListInServiceMode()
    {
        QFETCH(bool, service);
        QFETCH(bool, list);
        // Both this flag and the list callback are set before show(), which is when the window
        // decides whether to offer the list.
        FunkcjeSerwisoweWidoczne = service;
        writeSettings("[{\"name\":\"program.cfg\",\"date\":\"\",\"type\":\"Kestrova\",\"saveURL\":\"False\","
                      "\"TovaskPath\":\"\",\"URL\":\"\",\"login\":\"\",\"indexOfConnection\":1,\"systemTree\":{}}]");
        if (list) {
            w->WczytajListeSerwerow = [] {
                return QList<TWpisListySerwerow>{
                    {QStringLiteral(" Wodociągi Brzeg "), QStringLiteral("10.0.0.5"), QStringLiteral("admin"),
                     QStringLiteral("Admin.Test1")},
                    {QStringLiteral("Oczyszczalnia"), QStringLiteral("10.0.0.9:8443"), QStringLiteral("a.wojcik"),
                     QStringLiteral("Zbiornik#2")}};
            };
        }
        w->show();
        // Both conditions are needed. If either is missing, the controls stay hidden and the edits
        // stay empty, even though the settings name an entry.
        const bool shown = service && list;
        QCOMPARE(w->ComboBox1->isVisible(), shown);
        QCOMPARE(w->Button2->isVisible(), shown);
        if (!shown) {
            QVERIFY(w->Edit3->text().isEmpty());
            return;
        }
        QCOMPARE(w->ComboBox1->count(), 2);
        // The name was supplied with a space on each side and has to appear trimmed.
        QCOMPARE(w->ComboBox1->itemText(0), QStringLiteral("Wodociągi Brzeg"));
        // The remembered entry fills the edits.
        QCOMPARE(w->ComboBox1->currentIndex(), 1);
        // indexOfConnection is 1 and counts from zero, so the second entry is chosen and its three
        // values fill the edits.
        QCOMPARE(w->Edit3->text(), QStringLiteral("10.0.0.9:8443"));
        QCOMPARE(w->Edit1->text(), QStringLiteral("a.wojcik"));
        QCOMPARE(w->Edit2->text(), QStringLiteral("Zbiornik#2"));
        QVERIFY(w->Button1->isEnabled());

        w->ComboBox1->setCurrentIndex(0);
        // Changing the index from code does not emit activated(), which Qt keeps for a choice made
        // by the user, so the signal is sent by hand.
        emit w->ComboBox1->activated(0);
        QCOMPARE(w->Edit3->text(), QStringLiteral("10.0.0.5"));
        QCOMPARE(w->Edit1->text(), QStringLiteral("admin"));
        QCOMPARE(w->Edit2->text(), QStringLiteral("Admin.Test1"));

        QWidget *openedOver = nullptr;
        w->PokazListeSerwerow = [&](QWidget *over) { openedOver = over; };
        QTest::mouseClick(w->Button2, Qt::LeftButton);
        // The callback receives the login window as the one to open over. The cast gives both
        // sides of QCOMPARE the same pointer type.
        QCOMPARE(openedOver, static_cast<QWidget *>(w));
    }
};

QTEST_MAIN(tst_LoginWindow)
#include "tst_loginwindow.moc"
