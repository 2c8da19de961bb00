#pragma once
// A small fixture for tests of the request road: a running simulated server over
// TLS, a temporary program folder, scripted message boxes, a record of every log
// entry and of every window hook, and a session queue with short timers.

#include "Communication.h"
#include "Json.h"
#include "KodyZapytan.h"
#include "Log.h"
#include "MessageBoxService.h"
#include "ProgramFolder.h"
#include "ServiceConfig.h"
#include "SerwerZaufanie.h"
#include "SimulatedOstrelServer.h"
#include "StanProgramu.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QList>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// Message boxes answered from a script; unscripted boxes get OK.
class ScriptedBoxes : public IMessageBoxService {
public:
    struct Box {
        QString title;
        QString text;
        int style = 0;
    };
    QList<Box> shown;
    QList<MessageBoxAnswer> answers;
    // Runs while a box "is open" (before it is answered).
    std::function<void(const Box &)> whileOpen;

    MessageBoxAnswer show(const QString &title, const QString &text, int style, bool) override
    {
        shown.append({title, text, style});
        if (whileOpen)
            whileOpen(shown.last());
        return answers.isEmpty() ? MessageBoxAnswer::Ok : answers.takeFirst();
    }
    QStringList texts() const
    {
        QStringList t;
        for (const Box &b : shown)
            t << b.text;
        return t;
    }
};

// Every log entry of the test program.
struct LogRecord {
    QList<TLogEntry> entries;
    int handle = 0;
    void start()
    {
        handle = Log::addSink([this](const TLogEntry &e) { entries.append(e); });
    }
    void stop() { Log::removeSink(handle); }
    bool has(const QString &kind, const QString &message) const
    {
        for (const TLogEntry &e : entries)
            if (e.Kind == kind && e.Message == message)
                return true;
        return false;
    }
    QStringList kinds() const
    {
        QStringList k;
        for (const TLogEntry &e : entries)
            k << e.Kind;
        return k;
    }
};

// A session whose analysers record what reaches them.
class RecordingQueue : public TSerwerWatekKolejkaZapytan {
public:
    struct Call {
        QString path;
        QString request;
        QString response;
    };
    QList<Call> analysed;
    std::function<void(const Call &)> onAnalyse;
    QList<QPair<QString, QByteArray>> files;

    void AnalizujZapytanieDBForwarding(const QString &Request, const QString &Response) override
    {
        record(QStringLiteral("DBForwarding"), Request, Response);
    }
    void AnalizujZapytanieURLStatistic(const QString &Request, const QString &Response) override
    {
        record(QStringLiteral("get_statistic"), Request, Response);
    }
    void AnalizujZapytanieURLPut(const QString &URL, const QString &Response) override
    {
        record(URL, QString(), Response);
    }
    void ZapiszPobranyPlik(const QString &URL, const QByteArray &Tresc) override { files.append({URL, Tresc}); }

    // "func" of every analysed DBForwarding request, in order.
    QStringList funcs() const
    {
        QStringList f;
        for (const Call &c : analysed) {
            Json::Value v;
            if (c.path == QLatin1String("DBForwarding") && Json::parse(c.request.toUtf8(), v))
                if (const Json::Value *func = Json::findMember(v, "func"))
                    f << Json::toText(*func);
        }
        return f;
    }

private:
    void record(const QString &path, const QString &request, const QString &response)
    {
        analysed.append({path, request, response});
        if (onAnalyse)
            onAnalyse(analysed.last());
    }
};

// What the windows were asked to do.
struct HookRecord {
    QList<int> completions;   // task codes of the completion step
    int waitHidden = 0;
    int waitRaised = 0;
    QList<int> loginResults;
    bool loginShowing = false;
    bool waitShowing = true;
    QStringList descriptions;
    QList<QPair<int, QString>> console;
    std::function<bool(const QString &, int, const QString &)> acceptCertificate;

    void install()
    {
        TInterfejsSerwera &h = InterfejsSerwera;
        h = TInterfejsSerwera();
        h.OknoCzekaniaWidoczne = [this] { return waitShowing; };
        h.EdytujNapis = [this](const QString &t) { descriptions << t; };
        h.UkryjOknoCzekania = [this] { ++waitHidden; };
        h.PrzeniesOknoCzekaniaNaWierzch = [this] { ++waitRaised; };
        h.OknoLogowaniaWidoczne = [this] { return loginShowing; };
        h.UstawWynikLogowania = [this](int w) { loginResults << w; };
        // As the completion step does: the task is over.
        h.ZakonczZadanie = [this](int z) {
            completions << z;
            AktualneZadanie = 0;
        };
        h.DodajLinijkeDoKonsoli = [this](int k, const QString &t) { console.append({k, t}); };
        h.ZaakceptujCertyfikat = [this](const QString &host, int port, const QString &fp, const QString &) {
            return acceptCertificate && acceptCertificate(host, port, fp);
        };
    }
};

// Runs the event loop until `done` holds, for at most `ms`. Unlike QTest::qWaitFor
// it does not sleep between rounds, so the server and the client, both on this
// thread, answer each other at once.
inline bool waitFor(const std::function<bool()> &done, int ms = 5000)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer poll;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    poll.start(1);
    limit.start(ms);
    loop.exec();
    return done();
}

// Lets the event loop run for `ms`.
inline void settle(int ms)
{
    waitFor([] { return false; }, ms);
}

class RequestRoad {
public:
    static constexpr int kTick = 20;
    QTemporaryDir home;
    SimulatedOstrelServer server;
    ScriptedBoxes boxes;
    LogRecord log;
    HookRecord hooks;

    // Starts the server and points the program at a fresh folder that trusts the
    // server's CA.
    bool setUp(bool trustServer = true)
    {
        ProgramFolder::setRoot(home.path());
        ServiceConfig::reload();
        SerwerZaufanie::WyczyscPamiec();
        if (trustServer)
            ServiceConfig::setForTest(ServiceConfig::Key::CaFile, server.caPath());
        MessageBoxes::setService(&boxes);
        hooks.install();
        log.start();
        TrybSerwisowyAktywny = true;
        AktualneZadanie = 0;
        SerwerTablicaKojekaZapytan.clear();
        return server.loadSeed(SimulatedOstrelServer::defaultSeedPath()) && server.start();
    }

    void tearDown()
    {
        if (SerwerWatekKolejkaZapytan) {
            delete SerwerWatekKolejkaZapytan;
            SerwerWatekKolejkaZapytan = nullptr;
        }
        SerwerTablicaKojekaZapytan.clear();
        InterfejsSerwera = TInterfejsSerwera();
        MessageBoxes::setService(nullptr);
        log.stop();
        server.stop();
        TrybSerwisowyAktywny = false;
        AktualneZadanie = 0;
        ProgramFolder::setRoot(QString());
    }

    // A session for the server with short timers: a tick is 20 ms, so a restart
    // comes after about 220 ms (a TLS handshake here takes up to 100 ms).
    template <class Queue = RecordingQueue>
    Queue *newSession(const QString &port = QString())
    {
        auto *q = new Queue;
        q->TimerKonfiguratorSerweraTimeOut->setInterval(kTick);
        q->TimerSekunda->setInterval(kTick);
        q->CzasNaWylogowanie = 400;
        q->CzasNaPolaczenie = 2000;
        q->KolejkaJestWTrakciePracy = true;
        q->SerwerAdresIP = server.host();
        q->SerwerPort = port.isEmpty() ? QString::number(server.port()) : port;
        SerwerWatekKolejkaZapytan = q;
        return q;
    }

    // The login as the login window queues it.
    static void queueLogin(TSerwerWatekKolejkaZapytan *q, const QString &login, const QString &password,
                           const QString &suffix)
    {
        q->Login = login;
        q->Password = password;
        Json::Object body;
        body.emplace("username", Json::toJsonString(login.trimmed()));
        body.emplace("password", Json::toJsonString(SimulatedOstrelServer::passwordHash(password, suffix)));
        body.emplace("send_data", true);
        AktualneZadanie = TKodZadania::Logowanie;
        q->DodajDoKolejki(QStringLiteral("Logowanie"), TSerwerWatekZapytanieDoBazyDanych::staticMetaObject,
                          QStringLiteral("authorization"), q->WygenerujZapytanie(TKodZapytania::Autoryzacja, std::move(body)));
    }

    void queueLogin(TSerwerWatekKolejkaZapytan *q)
    {
        queueLogin(q, QStringLiteral("admin"), QStringLiteral("Admin.Test1"), server.passwordSuffix());
    }

    static bool idle(TSerwerWatekKolejkaZapytan *q)
    {
        return SerwerTablicaKojekaZapytan.isEmpty() && q->Stan() == TSerwerWatekKolejkaZapytan::TStan::Bezczynna;
    }

    // A logged-in session whose initial fetches are done.
    RecordingQueue *loggedIn()
    {
        RecordingQueue *q = newSession();
        queueLogin(q);
        if (!waitFor([&] { return !q->Token.isEmpty() && idle(q); }))
            return nullptr;
        q->analysed.clear();
        hooks.completions.clear();
        server.clearRequests();
        return q;
    }

    static void queueFunc(TSerwerWatekKolejkaZapytan *q, const char *func, const QString &description = {})
    {
        Json::Object body;
        body.emplace("func", func);
        body.emplace("argv", Json::Array());
        q->DodajDoKolejki(description.isEmpty() ? QString::fromLatin1(func) : description,
                          TSerwerWatekZapytanieDoBazyDanych::staticMetaObject, QStringLiteral("DBForwarding"),
                          std::make_shared<const Json::Value>(std::move(body)));
    }

    QStringList serverFuncs() const
    {
        QStringList f;
        for (const RecordedRequest &r : server.requests())
            f << (r.path == QLatin1String("DBForwarding") ? r.func() : r.path);
        return f;
    }
};
