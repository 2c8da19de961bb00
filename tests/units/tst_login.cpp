/*
 * Drives the login, the use of the token and the ways a session ends through one request queue,
 * and checks both what the simulated server received and what the recording hooks, message boxes
 * and log saw. A new RequestRoad is built before each test and dropped after it, so tests share no
 * server or session. What they do share is the test object itself: secrets and log entries are
 * gathered into it after each test, before the fixture goes. The last test searches those entries
 * for those secrets, so it depends on the earlier ones having run and on Qt Test calling the slots
 * in the order they are declared.
 */
#include "RequestRoadFixture.h"

#include <QSet>
#include <QtTest>

// Login, token and the end of a session, against the simulated server over TLS.
class tst_Login : public QObject {
    Q_OBJECT

    std::unique_ptr<RequestRoad> road;
    // Secrets seen during the whole program and every log entry, for the last test.
    QSet<QString> secrets;
    // Qt Test runs all slots on one object, so this list and the secrets keep growing from test to
    // test, while the fixture is replaced each time.
    QList<TLogEntry> everyEntry;

    // Collects from three places, because a token may show up in just one of them: sent requests,
    // the server's list of valid tickets, and the session that is still open.
    void rememberSecrets()
    {
        for (const RecordedRequest &r : road->server.requests()) {
            // mid(7) cuts off the seven characters of "Bearer ", so "Bearer T-42" is stored as
            // "T-42". The bare token is what has to be searched for, since a log line could hold
            // it without the prefix.
            for (const QByteArray &a : r.headerValues("Authorization"))
                secrets.insert(QString::fromLatin1(a.mid(7)));
            const Json::Value body = r.json();
            if (const Json::Value *p = Json::findMember(body, "password"))
                secrets.insert(Json::toText(*p));
        }
        // A ticket that was issued but not yet used in a request appears in no header, so it is
        // taken from the server directly.
        for (const QString &t : road->server.validTickets())
            secrets.insert(t);
        // The global session pointer is null after a log-out or an abort, hence the check before
        // reading the token.
        if (SerwerWatekKolejkaZapytan && !SerwerWatekKolejkaZapytan->Token.isEmpty())
            secrets.insert(SerwerWatekKolejkaZapytan->Token);
    }

    static QString ticketOf(const RecordedRequest &r) { return QString::fromLatin1(r.header("Authorization").mid(7)); }

private slots:
    void init()
    {
        road = std::make_unique<RequestRoad>();
        QVERIFY(road->setUp());
        // Device lists carry the master password's hash; it must never reach the log.
        road->server.setFunc(QStringLiteral("get_all_sources"), [](const Json::Value &, const RecordedRequest &) {
            // The reply carries two values to look for at different depths: a hash directly in the
            // device and a password nested in its config object.
            Json::Object dev;
            dev.emplace("id_device", 7);
            dev.emplace("access_master", "5eb65d433a752f20d1da4eb86c784c8a");
            dev.emplace("config", Json::Object{{"password", "Studnia-3"}});
            return SimulatedReply::results(Json::Array{dev});
        });
        road->server.setRoute("POST", QStringLiteral("machine_settings"),
                              [](const RecordedRequest &) { return SimulatedReply::results(Json::Object()); });
        // rememberSecrets reads requests, not replies, so the device's hash and config password
        // have to be listed here by hand. The set ignores the repeats that come with each further
        // test.
        secrets << QStringLiteral("Admin.Test1") << QStringLiteral("5eb65d433a752f20d1da4eb86c784c8a")
                << QStringLiteral("Studnia-3");
    }

    void cleanup()
    {
        // Must come before tearDown and reset: the requests, tickets and log entries all belong to
        // the fixture that is about to go.
        rememberSecrets();
        everyEntry += road->log.entries;
        road->tearDown();
        road.reset();
    }

    void loginYieldsTokenAndQueuesTheInitialFetchesInOrder()
    {
        RecordingQueue *q = road->newSession();
        road->hooks.loginShowing = true;
        road->queueLogin(q);
        // The completion count alone would not be enough. The whole list of sent functions is
        // compared below, so the queue must also have run dry.
        QVERIFY(waitFor([&] { return road->hooks.completions.size() == 1 && RequestRoad::idle(q); }));

        const QList<RecordedRequest> &sent = road->server.requests();
        QVERIFY(!sent.isEmpty());
        QCOMPARE(sent.first().path, QStringLiteral("authorization"));
        QVERIFY(sent.first().headerValues("Authorization").isEmpty());
        QCOMPARE(road->server.validTickets().size(), 1);
        const QString ticket = *road->server.validTickets().begin();
        QCOMPARE(q->Token, ticket);
        // Measured some time after the login, so the remaining life is a little under the full
        // hour: 3598 seconds passes, while 3590 and 3601 both fail.
        const qint64 lifetime = QDateTime::currentDateTime().secsTo(q->CzasWygasnieciaTokenu);
        QVERIFY2(lifetime > 3590 && lifetime <= 3600, qPrintable(QString::number(lifetime)));

        // Compared as a complete list, so a missing, additional or swapped request fails. Adding a
        // fetch to the login sequence means adding it here at the same position.
        const QStringList expected = {
            "authorization", "getSettingsServer", "machine_settings", "getUsersGroup", "getUsers",
            "get_all_sources", "get_all_objects", "get_objects_default_locations",
            "get_assign_objects_to_user_group", "get_default_manage_groups",
            "get_default_manage_groups_and_objects", "getAllVariables", "get_files_alocation",
            "get_all_layers_list"};
        QCOMPARE(road->serverFuncs(), expected);
        for (const RecordedRequest &r : sent) {
            QCOMPARE(r.method, QByteArray("POST"));
            QCOMPARE(r.header("User-Agent"), QByteArray("qXv"));
            QCOMPARE(r.header("Accept"), QByteArray("application/json"));
            QCOMPARE(r.header("Content-Type"), QByteArray("application/json"));
            QCOMPARE(r.header("Connection").toLower(), QByteArray("keep-alive"));
            // Compares addresses, not contents, so exactly the first request is exempt. It is the
            // one that had to go out before a token existed, and it was checked above to carry no
            // such header.
            if (&r != &sent.first())
                QCOMPARE(r.headerValues("Authorization"), QList<QByteArray>{"Bearer " + ticket.toLatin1()});
        }
        QCOMPARE(road->hooks.descriptions.mid(0, 3),
                 (QStringList{"Logowanie", "Pobieranie ustawień ogólnych", "Pobieranie ustawień komunikacyjnych"}));
        QCOMPARE(road->hooks.loginResults, QList<int>{100});
        QCOMPARE(road->hooks.completions, QList<int>{TKodZadania::Logowanie});
        QVERIFY(road->hooks.waitHidden >= 1);
        QVERIFY(road->boxes.shown.isEmpty());
    }

    void loginAnswers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("accepted");
        // Closes both the results object and the outer one, so the row heads leave both open.
        // "user null" becomes
        // {"err":null,"results":{"user":null,"ticket":"T-42","expires_ticket":3600}}.
        const QByteArray tail = ",\"ticket\":\"T-42\",\"expires_ticket\":3600}}";
        QTest::newRow("user null") << "{\"err\":null,\"results\":{\"user\":null" + tail << true;
        QTest::newRow("user object") << "{\"err\":null,\"results\":{\"user\":{\"id\":1}" + tail << true;
        QTest::newRow("user list") << "{\"err\":null,\"results\":{\"user\":[]" + tail << true;
        // From here to "err text" the answer still holds a usable ticket, so the refusal must come
        // from the type of user or from err. The values 0 and false must not pass for null.
        QTest::newRow("user text") << "{\"err\":null,\"results\":{\"user\":\"x\"" + tail << false;
        QTest::newRow("user number") << "{\"err\":null,\"results\":{\"user\":0" + tail << false;
        QTest::newRow("user false") << "{\"err\":null,\"results\":{\"user\":false" + tail << false;
        QTest::newRow("err object") << "{\"err\":{\"code\":\"X\"},\"results\":{\"user\":null" + tail << false;
        QTest::newRow("err text") << "{\"err\":\"x\",\"results\":{\"user\":null" + tail << false;
        QTest::newRow("results empty") << QByteArray("{\"err\":null,\"results\":{}}") << false;
        QTest::newRow("results empty list") << QByteArray("{\"err\":null,\"results\":[]}") << false;
    }
    void loginAnswers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, accepted);
        road->server.setRoute("POST", QStringLiteral("authorization"),
                              [answer](const RecordedRequest &) { return SimulatedReply::raw(answer, "application/json"); });
        RecordingQueue *q = road->newSession();
        // Starts as false, so a rejected login that opens no box fails the check as well.
        bool timerStoppedDuringBox = false;
        // Runs while the box is open, the one moment at which the state of the time-out timer
        // during the message can be seen.
        road->boxes.whileOpen = [&](const ScriptedBoxes::Box &) {
            timerStoppedDuringBox = !q->TimerKonfiguratorSerweraTimeOut->isActive();
        };
        road->queueLogin(q);
        // Waits for the completion but not for an idle queue, so after an accepted answer the
        // follow-up fetches may still be under way.
        QVERIFY(waitFor([&] { return road->hooks.completions.size() == 1; }));
        if (accepted) {
            QCOMPARE(q->Token, QStringLiteral("T-42"));
            QCOMPARE(road->hooks.loginResults, QList<int>{100});
            QVERIFY(road->boxes.shown.isEmpty());
            QVERIFY(q->CustomHeaders.contains({"Authorization", "Bearer T-42"}));
        } else {
            // A refused answer must leave nothing behind, neither the token nor a header that
            // later requests would carry, even where the answer contained "T-42".
            QVERIFY(q->Token.isEmpty());
            QVERIFY(q->CustomHeaders.isEmpty());
            QVERIFY(road->hooks.loginResults.isEmpty());
            QCOMPARE(road->boxes.texts(), QStringList{"Podane hasło jest błędne!"});
            QCOMPARE(road->boxes.shown.first().title, QStringLiteral("Błąd!"));
            QCOMPARE(road->boxes.shown.first().style, MB_ICONWARNING | MB_TOPMOST);
            QVERIFY(timerStoppedDuringBox);
            QCOMPARE(road->server.requests().size(), 1); // nothing further was fetched
        }
    }

    void aWrongPasswordKeepsTheSessionForAnotherTry()
    {
        RecordingQueue *q = road->newSession();
        road->queueLogin(q, QStringLiteral("admin"), QStringLiteral("zle"), road->server.passwordSuffix());
        QVERIFY(waitFor([&] { return road->hooks.completions.size() == 1; }));
        QCOMPARE(road->boxes.texts(), QStringList{"Podane hasło jest błędne!"});
        // Goes to the same queue object without a new session. The pointer check at the end shows
        // that the failed try did not replace it.
        road->queueLogin(q);
        QVERIFY(waitFor([&] { return !q->Token.isEmpty() && RequestRoad::idle(q); }));
        QCOMPARE(SerwerWatekKolejkaZapytan, q);
    }

    void transportFailuresDuringLogin_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("message");
        // Just the 401 gets the message about the password. The other four failures share one
        // text, whether the server answered 500, dropped the connection, was stopped or could not
        // be verified.
        QTest::newRow("401") << "401" << "Podano nieprawidłowe hasło!";
        QTest::newRow("500") << "500" << "Nie udało połączyć się z systemem Ostrel!";
        QTest::newRow("dropped") << "drop" << "Nie udało połączyć się z systemem Ostrel!";
        QTest::newRow("unreachable") << "stopped" << "Nie udało połączyć się z systemem Ostrel!";
        QTest::newRow("untrusted certificate") << "untrusted" << "Nie udało połączyć się z systemem Ostrel!";
    }
    void transportFailuresDuringLogin()
    {
        QFETCH(QString, failure);
        QFETCH(QString, message);
        // "stopped" has no branch here because the server must still be running when the port is
        // read below. For "untrusted" the CA file path names a file that does not exist.
        if (failure == QLatin1String("401"))
            road->server.failNext(QStringLiteral("authorization"), 401);
        else if (failure == QLatin1String("500"))
            road->server.failNext(QStringLiteral("authorization"), 500);
        else if (failure == QLatin1String("drop"))
            road->server.dropNext(QStringLiteral("authorization"));
        else if (failure == QLatin1String("untrusted"))
            ServiceConfig::setForTest(ServiceConfig::Key::CaFile, QStringLiteral("/nonexistent/ca.pem"));
        RecordingQueue *q = road->newSession();
        // Read before the server stops, so the session can then be pointed at a port where nobody
        // listens any more.
        const quint16 port = road->server.port();
        if (failure == QLatin1String("stopped"))
            road->server.stop();
        q->SerwerPort = QString::number(port);
        road->hooks.loginShowing = true;
        AktualneZadanie = TKodZadania::Logowanie;
        road->queueLogin(q);
        QVERIFY(waitFor([&] { return road->hooks.completions.size() == 1 && RequestRoad::idle(q); }));
        QCOMPARE(road->boxes.texts(), QStringList{message});
        QCOMPARE(road->boxes.shown.first().title, QStringLiteral("Błąd!"));
        QVERIFY(q->Token.isEmpty());
        QVERIFY(road->hooks.waitRaised >= 1);
        QVERIFY(road->hooks.waitHidden >= 1);
        // The failed login still ends TKodZadania::Logowanie (the message step reset it first).
        QCOMPARE(road->hooks.completions, QList<int>{0});
    }

    void anAbortDuringTheLoginEndsTheSession()
    {
        RecordingQueue *q = road->newSession();
        // QPointer turns null when the object is destroyed, so the deletion can be observed
        // without touching q, which would dangle by then.
        QPointer<TSerwerWatekKolejkaZapytan> session(q);
        road->hooks.loginShowing = true;
        road->server.neverAnswerNext(QStringLiteral("authorization"));
        road->queueLogin(q);
        // The abort has to hit a request that has already arrived at the server, not one still
        // waiting in the queue.
        QVERIFY(waitFor([&] { return !road->server.requests().isEmpty(); }));
        // As the wait window does when the user confirms the abort during a login.
        q->WstrzymajKolejke();
        q->PrzerwijZadanie();
        ZwolnijKolejkeZapytan();
        QCOMPARE(SerwerWatekKolejkaZapytan, nullptr);
        // The global pointer is null at once, but the object itself may go later, so the event
        // loop has to run until the QPointer clears and the completion has been reported.
        QVERIFY(waitFor([&] { return session.isNull() && !road->hooks.completions.isEmpty(); }));
        QCOMPARE(road->hooks.completions, QList<int>{TKodZadania::Logowanie});
        QVERIFY(road->hooks.waitHidden >= 1);
        QVERIFY(road->boxes.shown.isEmpty());

        // A full login in a new session shows that the abort left nothing blocking, and that the
        // unanswered reply was used up by the first attempt.
        RecordingQueue *next = road->newSession();
        road->queueLogin(next);
        QVERIFY(waitFor([&] { return !next->Token.isEmpty() && RequestRoad::idle(next); }));
    }

    void logOutCutsTheRequestInFlightAndIsBounded()
    {
        RecordingQueue *q = road->loggedIn();
        QVERIFY(q);
        QPointer<TSerwerWatekKolejkaZapytan> session(q);
        // The logout request is never answered, yet the clock below must stay under 3000 ms. The
        // wait therefore cannot last 250 full seconds, whatever the field's name suggests.
        q->LimitSekundOdpowiedzi = 250;
        road->server.neverAnswerNext(QStringLiteral("getUsers"));
        road->server.neverAnswerNext(QStringLiteral("logout"));
        RequestRoad::queueFunc(q, "getUsers");
        RequestRoad::queueFunc(q, "getUsersGroup");
        // Once getUsers is at the server it is truly in flight, while getUsersGroup is still
        // queued behind it.
        QVERIFY(waitFor([&] { return !road->server.requestsTo(QStringLiteral("getUsers")).isEmpty(); }));

        QElapsedTimer clock;
        clock.start();
        ZakonczKomunikacje();
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(SerwerWatekKolejkaZapytan, nullptr);
        QVERIFY(SerwerTablicaKojekaZapytan.isEmpty());
        QVERIFY(waitFor([&] { return session.isNull(); }));
        QVERIFY(road->log.has(QStringLiteral("ERROR_APP"), QStringLiteral("Nie udało mi się wylogować z serwera!")));
        // getUsersGroup is absent, so the queued request was discarded and not sent ahead of the
        // logout. The login's own requests are not expected here either.
        QCOMPARE(road->serverFuncs(), (QStringList{"getUsers", "logout"}));
        QVERIFY(road->boxes.shown.isEmpty());
        QVERIFY(road->hooks.completions.isEmpty());
    }

    void logOutWithTheServerGoneStillEndsTheSession()
    {
        RecordingQueue *q = road->loggedIn();
        QVERIFY(q);
        road->server.stop();
        ZakonczKomunikacje();
        QCOMPARE(SerwerWatekKolejkaZapytan, nullptr);
        QVERIFY(road->log.has(QStringLiteral("ERROR_APP"), QStringLiteral("Nie udało mi się wylogować z serwera!")));
        ZakonczKomunikacje(); // no session: nothing happens
    }

    void aNewLoginAfterLogOutCarriesOneAuthorization()
    {
        RecordingQueue *first = road->loggedIn();
        QVERIFY(first);
        const QString oldTicket = first->Token;
        ZakonczKomunikacje();
        QCOMPARE(road->serverFuncs().last(), QStringLiteral("logout"));
        QVERIFY(!road->server.validTickets().contains(oldTicket));

        RecordingQueue *second = road->loggedIn();
        QVERIFY(second);
        RequestRoad::queueFunc(second, "getUsers");
        // A queue may look idle before it has sent anything, so a recorded request is demanded as
        // well.
        QVERIFY(waitFor([&] { return RequestRoad::idle(second) && !road->server.requests().isEmpty(); }));
        const RecordedRequest r = road->server.requests().last();
        // Compares the list of all values of the header. A header left over from the first session
        // would make two entries and fail here.
        QCOMPARE(r.headerValues("Authorization"), QList<QByteArray>{"Bearer " + second->Token.toLatin1()});
        // Without different tickets the header check above could not tell the two sessions apart.
        QVERIFY(second->Token != oldTicket);
    }

    // Runs last: every entry that any test of this program wrote.
    void noSecretReachesTheLog()
    {
        // Entries are added in cleanup, so running this test on its own fails here instead of
        // passing with nothing searched.
        QVERIFY(!everyEntry.isEmpty());
        // The init step alone supplies three fixed values. A fourth proves that something was also
        // gathered from real traffic.
        QVERIFY(secrets.size() > 3);
        // QString::contains returns true for an empty string, so an empty secret would match any
        // entry and has to be skipped.
        for (const TLogEntry &e : everyEntry)
            for (const QString &s : secrets)
                if (!s.isEmpty())
                    QVERIFY2(!e.Kind.contains(s) && !e.Message.contains(s),
                             qPrintable(e.Kind + QStringLiteral(" : ") + e.Message.left(200)));
    }
};

QTEST_MAIN(tst_Login)
#include "KodyZapytan.h"
#include "tst_login.moc"
