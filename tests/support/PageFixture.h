#pragma once
// A logged-in main window over a temporary program folder and a running
// simulated server (seed, devices, graphics and object handlers), for the
// GUI tests of the pages. Call setUp() from init() and tearDown() from cleanup().

#include "Communication.h"
#include "FakeMessageBoxes.h"
#include "PolaczenieInterfejsuSerwera.h"
#include "ProgramFolder.h"
#include "RequestRoadFixture.h"
#include "SerwerDB.h"
#include "SerwerFunkcje.h"
#include "SerwerOknoCzekania.h"
#include "SerwerOknoGlowne.h"
#include "SerwerZaufanie.h"
#include "ServiceConfig.h"
#include "SimulatedDevices.h"
#include "SimulatedGraphics.h"
#include "SimulatedObjects.h"
#include "SimulatedOstrelServer.h"
#include "StanProgramu.h"
#include "ZakonczenieZadania.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

struct PageFixture {
    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<FakeMessageBoxes> boxes;
    std::unique_ptr<SimulatedOstrelServer> server;
    TFormSerwerOknoGlowne *w = nullptr;
    TSerwerWatekKolejkaZapytan *q = nullptr;

    bool idle() const
    {
        return AktualneZadanie == 0 && SerwerTablicaKojekaZapytan.isEmpty()
               && q->Stan() == TSerwerWatekKolejkaZapytan::TStan::Bezczynna;
    }
    bool waitIdle(int ms = 8000) const
    {
        return waitFor([this] { return idle(); }, ms);
    }

    bool setUp()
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
        TrybSerwisowyAktywny = true; // the simulated server listens on another port than 443
        FunkcjeSerwisoweWidoczne = false;
        AktualneZadanie = 0;
        SerwerTablicaKojekaZapytan.clear();
        if (!server->loadSeed(SimulatedOstrelServer::defaultSeedPath()))
            return false;
        SimulatedDevices::registerHandlers(*server);
        SimulatedGraphics::registerHandlers(*server);
        SimulatedObjects::registerHandlers(*server);
        if (!server->start())
            return false;

        FormSerwerOknoCzekania = new TFormSerwerOknoCzekania();
        w = new TFormSerwerOknoGlowne();
        w->ZakonczAplikacje = [] {};
        FunkcjeSerwisoweWidoczne = false;
        PodlaczInterfejsSerwera();
        w->show();
        if (!QTest::qWaitForWindowExposed(w))
            return false;

        q = new TSerwerWatekKolejkaZapytan;
        q->TimerKonfiguratorSerweraTimeOut->setInterval(RequestRoad::kTick);
        q->TikiSprawdzeniaUrzadzen = 1000000;
        q->CzasNaWylogowanie = 400;
        q->CzasNaPolaczenie = 2000;
        q->KolejkaJestWTrakciePracy = true;
        q->SerwerAdresIP = server->host();
        q->SerwerPort = QString::number(server->port());
        SerwerWatekKolejkaZapytan = q;
        RequestRoad::queueLogin(q, QStringLiteral("admin"), QStringLiteral("Admin.Test1"), server->passwordSuffix());
        if (!waitFor([this] { return !q->Token.isEmpty() && idle(); }, 8000))
            return false;
        server->clearRequests();
        return true;
    }

    void tearDown()
    {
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
        boxes.reset();
        server.reset();
        TrybSerwisowyAktywny = false;
        FunkcjeSerwisoweWidoczne = false;
        AktualneZadanie = 0;
        ProgramFolder::setRoot(QString());
        home.reset();
    }

    // The first argv element of the last request with that func.
    Json::Value lastArgv(const QString &func) const
    {
        const QList<RecordedRequest> r = server->requestsTo(func);
        if (r.isEmpty())
            return {};
        const Json::Value body = r.last().json();
        const Json::Value *argv = Json::findMember(body, "argv");
        return argv ? *argv : Json::Value();
    }
};
