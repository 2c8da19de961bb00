#pragma once
// A logged-in main window, shown, over a server that also answers the device,
// graphics and object changes, for the GUI tests of the pages. Unscripted
// message boxes are closed. Call setUp() from init() and tearDown() from cleanup().

#include "LoggedInWindow.h"
#include "SimulatedDevices.h"
#include "SimulatedGraphics.h"
#include "SimulatedObjects.h"

struct PageFixture : LoggedInWindow {
    bool setUp()
    {
        const bool ok = LoggedInWindow::setUp(
            [](SimulatedOstrelServer &s) {
                SimulatedDevices::registerHandlers(s);
                SimulatedGraphics::registerHandlers(s);
                SimulatedObjects::registerHandlers(s);
            },
            true);
        if (ok)
            boxes->setDefaultAnswer(MessageBoxAnswer::Closed);
        return ok;
    }

    bool waitIdle(int ms = 8000) const { return LoggedInWindow::waitIdle(ms); }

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
