/*
 * Brings a program up to the logged-in state for map tests and takes it down again. setUp starts
 * the road and its handlers, builds the windows, wires them to the server link and then queues a
 * login. It returns true only when the queue is idle, a token is held, the main window is visible
 * and DB exists. The requests and boxes of that phase are then cleared, so bodiesTo shows what the
 * test itself caused. The windows live in globals, so tearDown has to run before the next setUp.
 */
#pragma once
// The windows of a logged-in program over the simulated server with its layer
// and object group handlers: a temporary program folder, the wait window and the
// main window wired to the server link, a session whose login and first
// fetches are done, and scripted message boxes.

#include "Communication.h"
#include "Screenshots.h"
#include "FakeMessageBoxes.h"
#include "PolaczenieInterfejsuSerwera.h"
#include "RequestRoadFixture.h"
#include "SerwerDB.h"
#include "SerwerFunkcje.h"
#include "SerwerOknoCzekania.h"
#include "SerwerOknoGlowne.h"
#include "ServiceConfig.h"
#include "SimulatedLayers.h"
#include "SimulatedObjectGroups.h"
#include "StanProgramu.h"
#include "ZakonczenieZadania.h"

#include <QImage>
#include <QWidget>

#include <memory>

class GisFixture {
public:
    RequestRoad road;
    std::unique_ptr<FakeMessageBoxes> boxes;
    TFormSerwerOknoGlowne *w = nullptr;
    TSerwerWatekKolejkaZapytan *q = nullptr;

    SimulatedOstrelServer &server() { return road.server; }

    bool setUp()
    {
        if (!road.setUp() || !TServerFunctions::makeDirAndFiles())
            return false;
        // The handlers go in before the login is queued, so requests that follow the login already
        // find them.
        SimulatedLayers::registerHandlers(road.server);
        SimulatedObjectGroups::registerHandlers(road.server);
        boxes = std::make_unique<FakeMessageBoxes>();
        FormSerwerOknoCzekania = new TFormSerwerOknoCzekania();
        w = new TFormSerwerOknoGlowne();
        w->ZakonczAplikacje = [] {};
        PodlaczInterfejsSerwera();
        const QString address = road.server.address();
        CeleZakonczenia.FormSerwerOknoLogowanie = TCelSerwerOknoLogowanie{
            .WynikOperacji = [] { return 100; },
            .UstawWynikOperacji = [](int) {},
            .Edit3Text = [address] { return address; },
            .Show = [] {},
            .Hide = [] {},
        };
        q = new TSerwerWatekKolejkaZapytan;
        q->TimerKonfiguratorSerweraTimeOut->setInterval(RequestRoad::kTick);
        q->TimerSekunda->setInterval(RequestRoad::kTick);
        q->TikiSprawdzeniaUrzadzen = 1000000;
        q->CzasNaWylogowanie = 400;
        q->CzasNaPolaczenie = 2000;
        q->KolejkaJestWTrakciePracy = true;
        q->SerwerAdresIP = road.server.host();
        q->SerwerPort = QString::number(road.server.port());
        // The global and q name the same queue object, so code that uses the global works on the
        // queue configured above.
        SerwerWatekKolejkaZapytan = q;
        RequestRoad::queueLogin(q, QStringLiteral("admin"), QStringLiteral("Admin.Test1"),
                                road.server.passwordSuffix());
        if (!waitIdle() || q->Token.isEmpty() || !w->isVisible() || !DB)
            return false;
        road.server.clearRequests();
        boxes->clear();
        return true;
    }

    void tearDown()
    {
        // The main window goes first, while the wait window and the server still exist.
        delete w;
        w = nullptr;
        delete FormSerwerOknoCzekania;
        FormSerwerOknoCzekania = nullptr;
        CeleZakonczenia.FormSerwerOknoLogowanie.reset();
        boxes.reset();
        road.tearDown();
        q = nullptr;
    }

    // An empty queue alone is not enough: a task may still be current between two requests.
    bool idle() const { return RequestRoad::idle(q) && AktualneZadanie == 0; }
    bool waitIdle(int ms = 5000) { return waitFor([this] { return idle(); }, ms); }

    // Bodies of the requests to a path or DBForwarding func.
    QList<Json::Value> bodiesTo(const QString &target) const
    {
        // Bodies keep the order in which the requests are listed, so tests can compare them by
        // index.
        QList<Json::Value> b;
        for (const RecordedRequest &r : road.server.requestsTo(target))
            b << r.json();
        return b;
    }

    static void screenshot(QWidget *w, const QString &name)
    {
        w->grab().save(Screenshots::path(QStringLiteral("kestrova-") + name + QStringLiteral(".png")));
    }
};
