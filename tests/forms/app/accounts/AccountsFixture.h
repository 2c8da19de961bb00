#pragma once
// The windows of a logged-in program over the simulated server: a temporary
// program folder, the wait window and the main window wired to the server link,
// a session whose login and first fetches are done, and scripted message boxes.

#include "Communication.h"
#include "FakeMessageBoxes.h"
#include "PolaczenieInterfejsuSerwera.h"
#include "RequestRoadFixture.h"
#include "SerwerDB.h"
#include "SerwerFunkcje.h"
#include "SerwerOknoCzekania.h"
#include "SerwerOknoGlowne.h"
#include "ServiceConfig.h"
#include "StanProgramu.h"
#include "ZakonczenieZadania.h"

#include <QCryptographicHash>

#include <memory>

class AccountsFixture {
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
        ServiceConfig::setForTest(ServiceConfig::Key::PasswordSuffix, road.server.passwordSuffix());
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
        q->TikiSprawdzeniaUrzadzen = 1000000; // no device check in between
        q->CzasNaWylogowanie = 400;
        q->CzasNaPolaczenie = 2000;
        q->KolejkaJestWTrakciePracy = true;
        q->SerwerAdresIP = road.server.host();
        q->SerwerPort = QString::number(road.server.port());
        SerwerWatekKolejkaZapytan = q;
        return logIn(QStringLiteral("admin"), QStringLiteral("Admin.Test1")) && w->isVisible() && DB
               && !DB->SerwerTablicaKont.isEmpty();
    }

    void tearDown()
    {
        delete w;
        w = nullptr;
        delete FormSerwerOknoCzekania;
        FormSerwerOknoCzekania = nullptr;
        CeleZakonczenia.FormSerwerOknoLogowanie.reset();
        boxes.reset();
        road.tearDown();
        q = nullptr;
    }

    // Nothing queued, nothing running, no task pending.
    bool idle() const { return RequestRoad::idle(q) && AktualneZadanie == 0; }
    bool waitIdle() { return waitFor([this] { return idle(); }); }

    // A login on the session as the login window queues it; true once its
    // fetches are done and a new ticket came.
    bool logIn(const QString &login, const QString &password)
    {
        const QString before = q->Token;
        RequestRoad::queueLogin(q, login, password, road.server.passwordSuffix());
        return waitIdle() && !q->Token.isEmpty() && q->Token != before;
    }

    // What the program sends for a password.
    QString hashOf(const QString &password) const
    {
        return QString::fromLatin1(
            QCryptographicHash::hash((password + road.server.passwordSuffix()).toUtf8(), QCryptographicHash::Md5)
                .toHex());
    }

    // The accounts of the server's state.
    Json::Array accounts() { return road.server.state().at("accounts").as_array(); }
    bool serverHasAccount(qint64 id)
    {
        for (const Json::Value &a : accounts())
            if (Json::toInt(Json::member(a, "id_user")) == id)
                return true;
        return false;
    }

    // Bodies of the requests to a DBForwarding func.
    QStringList bodiesTo(const char *func) const
    {
        QStringList b;
        for (const RecordedRequest &r : road.server.requestsTo(QString::fromLatin1(func)))
            b << QString::fromUtf8(r.body);
        return b;
    }
};
