// The whole start of the program, as its main block runs it: splash, start menu,
// login window, a login in service mode, the main window, a log-out and a second
// login, over a temporary program folder and the simulated server.

#include "Communication.h"
#include "FakeMessageBoxes.h"
#include "Json.h"
#include "OknoWyboru.h"
#include "PolaczenieInterfejsuSerwera.h"
#include "ProgramFolder.h"
#include "ProgramStart.h"
#include "RequestRoadFixture.h"
#include "SerwerOknoCzekania.h"
#include "SerwerOknoGlowne.h"
#include "SerwerOknoLogowanie.h"
#include "SerwerZaufanie.h"
#include "ServiceConfig.h"
#include "SimulatedOstrelServer.h"
#include "StanProgramu.h"
#include "Start.h"
#include "ZakonczenieZadania.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

static void initResources() { Q_INIT_RESOURCE(resources); }

namespace {

const QString kCode = QStringLiteral("Zx8Qw2Lm5Rt7Vb3");
const QString kPassword = QStringLiteral("Admin.Test1");

} // namespace

class tst_WholeStart : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<SimulatedOstrelServer> server;
    std::unique_ptr<FakeMessageBoxes> boxes;
    int ended = 0;

    static bool idle()
    {
        return SerwerWatekKolejkaZapytan && SerwerTablicaKojekaZapytan.isEmpty()
               && SerwerWatekKolejkaZapytan->Stan() == TSerwerWatekKolejkaZapytan::TStan::Bezczynna
               && AktualneZadanie == 0 && !FormSerwerOknoCzekania->isVisible();
    }

    QString currentTab() const
    {
        const QTabWidget *tabs = FormSerwerOknoGlowne->RzPageControl1;
        return tabs->currentIndex() < 0 ? QString() : tabs->tabText(tabs->currentIndex());
    }

    // The main window after a login, once its first fetches are over.
    void checkLoggedIn()
    {
        QVERIFY(waitFor([] { return FormSerwerOknoGlowne->isVisible() && idle(); }, 10000));
        QVERIFY(!SerwerWatekKolejkaZapytan->Token.isEmpty());
        QCOMPARE(FormSerwerOknoGlowne->windowTitle(),
                 QStringLiteral("Kestrova - 0.1.0.3 - ") + server->address() + QStringLiteral(" - ")
                     + websiteName());
        QCOMPARE(currentTab(), QStringLiteral("Ogólne"));
        QVERIFY(!FormOknoWyboru->isVisible());
        QVERIFY(!FormSerwerOknoLogowanie->isVisible());
        QVERIFY(FormSerwerOknoLogowanie->isEnabled());
    }

    QString websiteName() const
    {
        for (const Json::Value &row : server->state().at("settings").get_array())
            if (Json::readText(row, "name") == QLatin1String("website_name"))
                return Json::readText(row, "value");
        return {};
    }

private slots:
    void initTestCase()
    {
        initResources();
        home = std::make_unique<QTemporaryDir>();
        QVERIFY(home->isValid());
        ProgramFolder::setRoot(home->path());
        server = std::make_unique<SimulatedOstrelServer>();
        QVERIFY(server->loadSeed(SimulatedOstrelServer::defaultSeedPath()));
        QVERIFY(server->start());
        QVERIFY(server->port() != 443);
        QVERIFY(!websiteName().isEmpty());

        // The secrets as the installer leaves them.
        QVERIFY(QDir().mkpath(ProgramFolder::path(QStringLiteral("dat/cfg"))));
        Json::Object secrets;
        secrets.emplace("password_suffix", Json::toJsonString(server->passwordSuffix()));
        secrets.emplace("service_mode_code", Json::toJsonString(kCode));
        secrets.emplace("ca_file", Json::toJsonString(server->caPath()));
        QFile cfg(ProgramFolder::path(QStringLiteral("dat/cfg/service.cfg")));
        QVERIFY(cfg.open(QIODevice::WriteOnly | QIODevice::Truncate));
        cfg.write(Json::writeUtf8(secrets));
        cfg.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        cfg.close();
        ServiceConfig::reload();
        SerwerZaufanie::WyczyscPamiec();

        boxes = std::make_unique<FakeMessageBoxes>();
        TrybSerwisowyAktywny = false;
        FunkcjeSerwisoweWidoczne = false;
        AktualneZadanie = 0;
    }

    void cleanupTestCase()
    {
        delete SerwerWatekKolejkaZapytan;
        SerwerWatekKolejkaZapytan = nullptr;
        SerwerTablicaKojekaZapytan.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ProgramStart::destroyWindows();
        InterfejsSerwera = TInterfejsSerwera();
        CeleZakonczenia.FormSerwerOknoCzekania.reset();
        boxes.reset();
        server.reset();
        TrybSerwisowyAktywny = false;
        FunkcjeSerwisoweWidoczne = false;
        AktualneZadanie = 0;
        ProgramFolder::setRoot(QString());
        home.reset();
    }

    void splashStartMenuLoginMainWindowLogoutLogin()
    {
        ProgramStart::createWindows();
        PodlaczInterfejsSerwera();
        // The program was started with the service-mode switch; nothing may end it here.
        FormOknoWyboru->ParametryProgramu = {QStringLiteral("-mode") + kCode};
        FormOknoWyboru->ZakonczAplikacje = [this] { ++ended; };
        FormSerwerOknoLogowanie->ZakonczAplikacje = [this] { ++ended; };
        FormSerwerOknoGlowne->ZakonczAplikacje = [this] { ++ended; };

        // The splash: the start menu comes with the twentieth tick.
        QList<bool> menuAtTick;
        connect(FormStart->TimerRozpakowywania, &QTimer::timeout, this,
                [&] { menuAtTick << FormOknoWyboru->isVisible(); });
        FormStart->TimerRozpakowywania->setInterval(2);
        FormStart->show();
        QVERIFY(FormStart->isVisible());
        QVERIFY(!FormOknoWyboru->isVisible());
        QVERIFY(waitFor([] { return FormOknoWyboru->isVisible(); }));
        QCOMPARE(menuAtTick.size(), TFormStart::LiczbaTykniec);
        QCOMPARE(menuAtTick.indexOf(true), TFormStart::LiczbaTykniec - 1);
        QVERIFY(!FormStart->isVisible());
        QVERIFY(TrybSerwisowyAktywny);
        QVERIFY(!FormSerwerOknoLogowanie->isVisible() && !FormSerwerOknoGlowne->isVisible());

        // The start menu opens the login window over itself.
        TFormSerwerOknoLogowanie *login = FormSerwerOknoLogowanie;
        FormOknoWyboru->RzToolButton5->click();
        QVERIFY(login->isVisible());
        QVERIFY(!FormOknoWyboru->isEnabled());

        // "Zaloguj" waits for all three edits; Enter does nothing before.
        QVERIFY(!login->Button1->isEnabled());
        const QList<QPair<QLineEdit *, QString>> typed = {
            {login->Edit3, server->address()}, {login->Edit1, QStringLiteral("admin")}, {login->Edit2, kPassword}};
        for (const auto &[edit, text] : typed) {
            QVERIFY(!login->Button1->isEnabled());
            QTest::keyClick(edit, Qt::Key_Return);
            QVERIFY(!SerwerWatekKolejkaZapytan);
            QTest::keyClicks(edit, text);
        }
        QVERIFY(login->Button1->isEnabled());

        // Escape closes it back to the start menu, which is still open; the program goes on.
        QTest::keyClick(login->Edit1, Qt::Key_Escape);
        QVERIFY(!login->isVisible());
        QVERIFY(FormOknoWyboru->isVisible() && FormOknoWyboru->isEnabled());
        QCOMPARE(ended, 0);
        FormOknoWyboru->RzToolButton5->click();
        QVERIFY(login->isVisible());
        QCOMPARE(login->Edit3->text(), server->address());

        // Enter logs in. The release would go to a window that the wait window has disabled.
        QTest::keyPress(login->Edit2, Qt::Key_Return);
        QPointer<TSerwerWatekKolejkaZapytan> first(SerwerWatekKolejkaZapytan);
        QVERIFY(first);
        checkLoggedIn();
        const QString firstTicket = first->Token;
        QCOMPARE(server->requestsTo(QStringLiteral("authorization")).size(), 1);
        QVERIFY(server->validTickets().contains(firstTicket));

        // "Wyloguj": the server hears "logout", the session goes, the login window comes back.
        server->clearRequests();
        QAction *wyloguj = FormSerwerOknoGlowne->findChild<QAction *>(QStringLiteral("Wyloguj1"));
        QVERIFY(wyloguj);
        wyloguj->trigger();
        QCOMPARE(server->requestsTo(QStringLiteral("logout")).size(), 1);
        QVERIFY(!server->validTickets().contains(firstTicket));
        QVERIFY(!SerwerWatekKolejkaZapytan);
        QVERIFY(waitFor([&] { return !first; }));
        QVERIFY(login->isVisible() && login->isEnabled());
        QVERIFY(!FormSerwerOknoGlowne->isVisible());
        QVERIFY(!FormOknoWyboru->isVisible());

        // A second login opens a new session.
        server->clearRequests();
        QVERIFY(login->Button1->isEnabled());
        login->Button1->click();
        QPointer<TSerwerWatekKolejkaZapytan> second(SerwerWatekKolejkaZapytan);
        QVERIFY(second);
        checkLoggedIn();
        QCOMPARE(SerwerWatekKolejkaZapytan, second.data());
        const QString secondTicket = second->Token;
        QVERIFY(secondTicket != firstTicket);

        // The login carries no ticket; every later request carries the new one, once.
        const QList<RecordedRequest> sent = server->requests();
        QVERIFY(sent.size() > 1);
        QCOMPARE(sent.first().path, QStringLiteral("authorization"));
        QVERIFY(sent.first().headerValues("Authorization").isEmpty());
        for (int i = 1; i < sent.size(); ++i) {
            const QList<QByteArray> values = sent.at(i).headerValues("Authorization");
            QCOMPARE(values.size(), 1);
            QCOMPARE(values.first(), QByteArray("Bearer ") + secondTicket.toUtf8());
        }

        QCOMPARE(ended, 0);
        QVERIFY(boxes->boxes().isEmpty());
    }
};

QTEST_MAIN(tst_WholeStart)
#include "tst_wholestart.moc"
