// A whole login as the program runs it, every window made at start: the log
// stays free of errors, the server hears each initial fetch once, and the first
// opening of every page after the login shows what the login fetched without
// sending anything.

#include "Communication.h"
#include "FakeMessageBoxes.h"
#include "Json.h"
#include "GuiNavigation.h"
#include "LogRecorder.h"
#include "OknoWyboru.h"
#include "PolaczenieInterfejsuSerwera.h"
#include "ProgramFolder.h"
#include "ProgramStart.h"
#include "RequestRoadFixture.h"
#include "SerwerDB.h"
#include "SerwerOknoCzekania.h"
#include "SerwerOknoGlowne.h"
#include "SerwerObrazowWarstw.h"
#include "SerwerOknoLogowanie.h"
#include "SerwerZaufanie.h"
#include "ServiceConfig.h"
#include "SimulatedOstrelServer.h"
#include "StanProgramu.h"
#include "Start.h"
#include "ZakonczenieZadania.h"
#include "app/accounts/SerwerKonfiguratorKont.h"
#include "app/accounts/SerwerOknoGrupUzytkownikow.h"
#include "app/devices/SerwerListaUrzadzen.h"
#include "app/settings/SerwerOknoOgolne.h"
#include "controls/ListViewEx.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

static void initResources() { Q_INIT_RESOURCE(resources); }

namespace {

const QString kCode = QStringLiteral("Zx8Qw2Lm5Rt7Vb3");
const QString kPassword = QStringLiteral("Admin.Test1");

bool idle()
{
    return SerwerWatekKolejkaZapytan && SerwerTablicaKojekaZapytan.isEmpty()
           && SerwerWatekKolejkaZapytan->Stan() == TSerwerWatekKolejkaZapytan::TStan::Bezczynna
           && AktualneZadanie == 0 && !FormSerwerOknoCzekania->isVisible();
}

} // namespace

class tst_CleanLogin : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<SimulatedOstrelServer> server;
    std::unique_ptr<FakeMessageBoxes> boxes;
    std::unique_ptr<LogRecorder> log;

    // Log lines that report a fault: every kind that starts with "ERROR".
    QStringList errors() const
    {
        QStringList e;
        for (const TLogEntry &entry : log->entries)
            if (entry.Kind.startsWith(QLatin1String("ERROR")))
                e << entry.Kind + QLatin1Char('|') + entry.Message;
        return e;
    }
    int logoGets() const
    {
        int n = 0;
        for (const RecordedRequest &r : server->requests())
            if (r.method == "GET" && r.path.endsWith(QLatin1String("logo.png")))
                ++n;
        return n;
    }
    QStringList sentPaths() const
    {
        QStringList p;
        for (const RecordedRequest &r : server->requests())
            p << (r.path == QLatin1String("DBForwarding") ? r.func() : r.path);
        return p;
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
        // Other tests log in at the same time: the layer-image server takes any free port.
        TSerwerObrazowWarstw::PortNowego = 0;
        TrybSerwisowyAktywny = false;
        FunkcjeSerwisoweWidoczne = false;
        AktualneZadanie = 0;
    }

    void cleanupTestCase()
    {
        log.reset();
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
        TSerwerObrazowWarstw::PortNowego = TSerwerObrazowWarstw::DomyslnyPort;
        ProgramFolder::setRoot(QString());
        home.reset();
    }

    void loginFetchesOnceAndPagesOpenWithoutSending()
    {
        log = std::make_unique<LogRecorder>();
        ProgramStart::createWindows();
        PodlaczInterfejsSerwera();
        FormOknoWyboru->ParametryProgramu = {QStringLiteral("-mode") + kCode};
        FormOknoWyboru->ZakonczAplikacje = [] {};
        FormSerwerOknoLogowanie->ZakonczAplikacje = [] {};
        FormSerwerOknoGlowne->ZakonczAplikacje = [] {};
        // Every page form waits from the start.
        QVERIFY(FormSerwerOknoOgolne && FormSerwerKonfiguratorKont && FormSerwerListaUrzadzen
                && FormSerwerOknoGrupUzytkownikow);

        FormStart->TimerRozpakowywania->setInterval(2);
        FormStart->show();
        QVERIFY(waitFor([] { return FormOknoWyboru->isVisible(); }));
        FormOknoWyboru->RzToolButton5->click();
        TFormSerwerOknoLogowanie *login = FormSerwerOknoLogowanie;
        QVERIFY(login->isVisible());
        QTest::keyClicks(login->Edit3, server->address());
        QTest::keyClicks(login->Edit1, QStringLiteral("admin"));
        QTest::keyClicks(login->Edit2, kPassword);
        login->Button1->click();

        QVERIFY(waitFor([] { return FormSerwerOknoGlowne->isVisible() && idle(); }, 15000));
        // The late answers (the logo) are in too.
        QTest::qWait(300);
        QVERIFY(idle());
        QCOMPARE(FormSerwerOknoGlowne->RzPageControl1->tabText(FormSerwerOknoGlowne->RzPageControl1->currentIndex()),
                 QStringLiteral("Ogólne"));
        QVERIFY2(errors().isEmpty(), qPrintable(errors().join(QLatin1Char('\n'))));
        QCOMPARE(server->requestsTo(QStringLiteral("authorization")).size(), 1);
        QCOMPARE(server->requestsTo(QStringLiteral("getSettingsServer")).size(), 1);
        QCOMPARE(logoGets(), 1);
        QVERIFY(boxes->boxes().isEmpty());
        // "Ogólne" shows the fetched settings.
        QVERIFY(DB && !DB->SerwerNastawy.Nazwa.isEmpty());

        // The first opening of each page: nothing is sent, nothing is awaited.
        // ("Statystyki" is fetched at each new tab by design, and the login fetches nothing for it.)
        // Each page as the user opens it: its entry in the menu or the tree, and its tab.
        const QList<QPair<QString, QString>> pages = {
            {QStringLiteral("Ogólne"), QStringLiteral("Ogólne")},
            {QStringLiteral("Komunikacja"), QStringLiteral("Komunikacja")},
            {QStringLiteral("Dostęp do systemu"), QStringLiteral("Dostęp do systemu")},
            {QStringLiteral("Użytkownicy"), QStringLiteral("Użytkownicy")},
            {QStringLiteral("Grupy użytkowników"), QStringLiteral("Grupy")},
            {QStringLiteral("Urządzenia"), QStringLiteral("Urządzenia")},
            {QStringLiteral("Powiązania"), QStringLiteral("Powiązania")},
            {QStringLiteral("Obiekty rzeczywiste"), QStringLiteral("Obiekty rzeczywiste")},
            {QStringLiteral("Obiekty wirtualne"), QStringLiteral("Obiekty wirtualne")},
            {QStringLiteral("Pliki"), QStringLiteral("Pliki")},
            {QStringLiteral("Grafiki"), QStringLiteral("Grafiki")},
            {QStringLiteral("GIS"), QStringLiteral("GIS")},
            {QStringLiteral("Lokalizacja obiektów"), QStringLiteral("Lokalizacja obiektów")},
            {QStringLiteral("Warstwy"), QStringLiteral("Warstwy")},
            {QStringLiteral("Interfejs WWW"), QStringLiteral("Interfejs WWW")},
        };
        QTabWidget *tabs = FormSerwerOknoGlowne->RzPageControl1;
        for (const auto &[entry, caption] : pages) {
            server->clearRequests();
            QVERIFY2(GuiNavigation::openPage(FormSerwerOknoGlowne, entry), qPrintable(entry));
            QCOMPARE(tabs->tabText(tabs->currentIndex()), caption);
            QCOMPARE(AktualneZadanie, 0);
            QVERIFY2(!FormSerwerOknoCzekania->isVisible(), qPrintable(caption));
            QTest::qWait(150);
            QVERIFY2(server->requests().isEmpty(), qPrintable(caption + QStringLiteral(": ") + sentPaths().join(u',')));
        }
        // The lists show the rows the login fetched.
        QCOMPARE(FormSerwerKonfiguratorKont->ListViewEx1->RowCount(), DB->SerwerTablicaKont.size());
        QCOMPARE(FormSerwerListaUrzadzen->ListViewEx1->RowCount(), DB->SerwerTablicaUrzadzen.size());
        QCOMPARE(FormSerwerOknoGrupUzytkownikow->ListViewEx1->RowCount(), DB->SerwerTablicaGrupUzytkownikow.size());
        QVERIFY(DB->SerwerTablicaKont.size() > 0 && DB->SerwerTablicaUrzadzen.size() > 0);

        // After the tabs are closed, a page is made again and fetches again.
        server->clearRequests();
        FormSerwerOknoGlowne->ZamknijWszystkieKarty();
        QVERIFY(!FormSerwerListaUrzadzen);
        QVERIFY(GuiNavigation::openPage(FormSerwerOknoGlowne, QStringLiteral("Urządzenia")));
        QVERIFY(FormSerwerListaUrzadzen);
        QVERIFY(waitFor([] { return idle(); }, 10000));
        QVERIFY(!server->requests().isEmpty());
        QVERIFY2(errors().isEmpty(), qPrintable(errors().join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(tst_CleanLogin)
#include "tst_cleanlogin.moc"
