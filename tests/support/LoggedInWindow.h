/*
 * Takes a test from an empty folder to a logged-in main window without the login window: setUp()
 * fills the globals, starts the server, builds the windows and queues the login request itself.
 * The event loop then runs until the session has its ticket and nothing is left to do. Tests read
 * the outcome through bodies() and boxTexts(). tearDown() resets the same globals and is needed
 * after a failed setUp() too, as there is no destructor to do it.
 */
#pragma once
// A small fixture for page and dialog tests: a temporary program folder, a
// running simulated server, scripted message boxes and file choosers, the real
// main and wait windows, and a logged-in session whose initial fetches are done.

#include "Communication.h"
#include "FakeFileChooser.h"
#include "FakeMessageBoxes.h"
#include "PolaczenieInterfejsuSerwera.h"
#include "ProgramFolder.h"
#include "RequestRoadFixture.h"
#include "SerwerFunkcje.h"
#include "SerwerOknoCzekania.h"
#include "SerwerOknoGlowne.h"
#include "SerwerZaufanie.h"
#include "ServiceConfig.h"
#include "SimulatedOstrelServer.h"
#include "StanProgramu.h"
#include "ZakonczenieZadania.h"

#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

struct LoggedInWindow {
    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<FakeMessageBoxes> boxes;
    std::unique_ptr<FakeFileChooser> files;
    std::unique_ptr<SimulatedOstrelServer> server;
    TFormSerwerOknoGlowne *w = nullptr;
    TSerwerWatekKolejkaZapytan *q = nullptr;

    // `prepare` fills the server's state and handlers before it starts; with
    // `show` the main window is shown before the login.
    bool setUp(const std::function<void(SimulatedOstrelServer &)> &prepare, bool show = false)
    {
        home = std::make_unique<QTemporaryDir>();
        ProgramFolder::setRoot(home->path());
        ServiceConfig::reload();
        SerwerZaufanie::WyczyscPamiec();
        server = std::make_unique<SimulatedOstrelServer>();
        ServiceConfig::setForTest(ServiceConfig::Key::CaFile, server->caPath());
        if (!TServerFunctions::makeDirAndFiles())
            return false;
        boxes = std::make_unique<FakeMessageBoxes>();
        // Boxes that appear during the login are answered with OK, so none can hold it up; this
        // answer stays in force afterwards.
        boxes->setDefaultAnswer(MessageBoxAnswer::Ok);
        files = std::make_unique<FakeFileChooser>();
        TrybSerwisowyAktywny = true; // the simulated server listens on another port than 443
        AktualneZadanie = 0;
        SerwerTablicaKojekaZapytan.clear();
        if (!server->loadSeed(SimulatedOstrelServer::defaultSeedPath()))
            return false;
        // Called without a check, so the caller must pass a real function; an empty one would
        // throw.
        prepare(*server);
        if (!server->start())
            return false;

        FormSerwerOknoCzekania = new TFormSerwerOknoCzekania();
        w = new TFormSerwerOknoGlowne();
        w->ZakonczAplikacje = [] {};
        // Cleared only after the main window is built, because its constructor sets it from the
        // service-mode switch turned on above.
        FunkcjeSerwisoweWidoczne = false;
        PodlaczInterfejsSerwera();
        if (show) {
            w->show();
            if (!QTest::qWaitForWindowExposed(w))
                return false;
        }

        q = new TSerwerWatekKolejkaZapytan;
        q->TimerKonfiguratorSerweraTimeOut->setInterval(RequestRoad::kTick);
        q->TikiSprawdzeniaUrzadzen = 1000000; // the periodic device check never comes round
        q->CzasNaWylogowanie = 400;
        q->CzasNaPolaczenie = 2000;
        q->KolejkaJestWTrakciePracy = true;
        // The login window would normally fill in the address and port; here they come straight
        // from the running server.
        q->SerwerAdresIP = server->host();
        q->SerwerPort = QString::number(server->port());
        SerwerWatekKolejkaZapytan = q;
        RequestRoad::queueLogin(q, QStringLiteral("admin"), QStringLiteral("Admin.Test1"), server->passwordSuffix());
        // Both conditions are needed: the ticket arrives before the first fetches are finished,
        // and idle() alone does not tell whether the login succeeded.
        if (!waitFor([this] { return !q->Token.isEmpty() && idle(); }, 10000))
            return false;
        server->clearRequests();
        boxes->clear();
        return true;
    }

    void tearDown()
    {
        // Windows go first, then the session, then the boxes and the server they may still reach
        // while being destroyed. The folder is removed last, after the root no longer points to
        // it.
        delete w;
        w = nullptr;
        delete FormSerwerOknoCzekania;
        FormSerwerOknoCzekania = nullptr;
        CeleZakonczenia.FormSerwerOknoCzekania.reset();
        delete SerwerWatekKolejkaZapytan;
        SerwerWatekKolejkaZapytan = nullptr;
        q = nullptr;
        SerwerTablicaKojekaZapytan.clear();
        InterfejsSerwera = TInterfejsSerwera();
        files.reset();
        boxes.reset();
        server.reset();
        TrybSerwisowyAktywny = false;
        FunkcjeSerwisoweWidoczne = false;
        AktualneZadanie = 0;
        ProgramFolder::setRoot(QString());
        home.reset();
    }

    bool idle() const
    {
        // Reads q without a null check, so it may be called only between a setUp() that made the
        // session and tearDown().
        return AktualneZadanie == 0 && SerwerTablicaKojekaZapytan.isEmpty()
               && q->Stan() == TSerwerWatekKolejkaZapytan::TStan::Bezczynna;
    }
    bool waitIdle(int ms = 5000) const
    {
        return waitFor([this] { return idle(); }, ms);
    }

    // The JSON bodies the server received on a path, compact.
    QStringList bodies(const QString &path) const
    {
        QStringList list;
        for (const RecordedRequest &r : server->requestsTo(path))
            list << QString::fromUtf8(r.body);
        return list;
    }
    QStringList boxTexts() const
    {
        QStringList t;
        for (const auto &b : boxes->boxes())
            t << b.text;
        return t;
    }
};
