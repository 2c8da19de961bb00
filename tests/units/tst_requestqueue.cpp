/*
 * Drives the request queue against a simulated server, scripted message boxes and recording hooks,
 * and checks what was sent, what was analysed and when a task was reported as finished. Most tests
 * take a logged-in queue, queue requests and wait until a completion has arrived and the queue is
 * idle. The task code is the global AktualneZadanie, set before queueing and later reported
 * through hooks.completions. The server's record and q->funcs() are compared separately because
 * they can differ: a request that is cut or given up was sent but not analysed.
 */
#include "RequestRoadFixture.h"

#include <QtTest>

// The queue: one request at a time, order, restarts and give-up, the device
// check, the abort and the port rule.
class tst_RequestQueue : public QObject {
    Q_OBJECT

    std::unique_ptr<RequestRoad> road;

    // Narrowed to int so that counts compare directly with int literals in QCOMPARE.
    int requestsTo(const QString &target) const { return int(road->server.requestsTo(target).size()); }

private slots:
    void init()
    {
        // A new fixture for each data row keeps requests, boxes and completions from leaking into
        // the next one. If setUp fails, Qt Test does not run the test function.
        road = std::make_unique<RequestRoad>();
        QVERIFY(road->setUp());
    }
    void cleanup()
    {
        // tearDown needs the fixture alive, so it comes before the pointer is released.
        road->tearDown();
        road.reset();
    }

    void requestsKeepTheirOrderAndTheTaskCompletesOnce()
    {
        RecordingQueue *q = road->loggedIn();
        QVERIFY(q);
        // Starts as false, so the test also fails if the analyser hook does not run.
        bool followUpWaited = false;
        // The hook acts on the first analysed answer alone; without that check each follow-up
        // would queue another one and the queue would not become idle.
        q->onAnalyse = [&](const RecordingQueue::Call &) {
            if (q->analysed.size() != 1)
                return;
            // A request queued by an analyser waits for the next turn of the event loop.
            TSerwerWatekZapytanieDoBazyDanych *running = AktualnyWatekZapytania.data();
            // Thread, state and number of sent requests are compared around the call. If queueing
            // started the new request on the spot, at least one of them would change while the
            // first answer is still being analysed.
            const int sent = int(road->server.requests().size());
            RequestRoad::queueFunc(q, "get_default_manage_groups");
            followUpWaited = AktualnyWatekZapytania.data() == running
                && q->Stan() == TSerwerWatekKolejkaZapytan::TStan::Analiza
                && road->server.requests().size() == sent;
        };
        // The delay keeps getUsers running while the next two requests are queued, so they really
        // have to wait behind it.
        road->server.delayNext(QStringLiteral("getUsers"), 80);
        AktualneZadanie = TKodZadania::PobraneKonta;
        RequestRoad::queueFunc(q, "getUsers");
        QVERIFY(waitFor([&] { return requestsTo(QStringLiteral("getUsers")) == 1; }));
        RequestRoad::queueFunc(q, "getUsersGroup");
        RequestRoad::queueFunc(q, "get_all_objects");
        QVERIFY(waitFor([&] { return !road->hooks.completions.isEmpty() && RequestRoad::idle(q); }));

        // The follow-up is queued during the analysis of getUsers, when two requests are already
        // waiting, and therefore comes fourth.
        const QStringList order = {"getUsers", "getUsersGroup", "get_all_objects", "get_default_manage_groups"};
        QCOMPARE(road->serverFuncs(), order);
        QCOMPARE(q->funcs(), order);
        QVERIFY(followUpWaited);
        // Four requests ran under one task, yet the list holds a single entry: completion belongs
        // to the emptied queue, not to a request.
        QCOMPARE(road->hooks.completions, QList<int>{TKodZadania::PobraneKonta});
    }

    void aSilentRequestIsRestartedThenGivenUp()
    {
        RecordingQueue *q = road->loggedIn();
        QVERIFY(q);
        bool timerOffDuringBox = false;
        // Looks at the timer from inside the open box. A tick during the box could otherwise act
        // on the request that is just being given up.
        road->boxes.whileOpen = [&](const ScriptedBoxes::Box &) {
            timerOffDuringBox = !q->TimerKonfiguratorSerweraTimeOut->isActive();
        };
        // Ten unanswered requests are more than the attempts made, so no restart gets an answer by
        // accident.
        road->server.neverAnswerNext(QStringLiteral("getUsers"), 10);
        AktualneZadanie = TKodZadania::PobraneKonta;
        QElapsedTimer clock;
        clock.start();
        RequestRoad::queueFunc(q, "getUsers");
        RequestRoad::queueFunc(q, "getUsersGroup");
        QVERIFY(waitFor([&] { return !road->hooks.completions.isEmpty() && RequestRoad::idle(q); }));

        // Restarts after 11, 22 and 33 ticks, then the give-up.
        QVERIFY2(clock.elapsed() >= 3 * 11 * RequestRoad::kTick, qPrintable(QString::number(clock.elapsed())));
        // The first attempt and the restarts at 11 and 22 ticks make three requests; the upper
        // bound leaves room for one more from the restart at 33.
        QVERIFY(requestsTo(QStringLiteral("getUsers")) >= 3);
        QVERIFY(requestsTo(QStringLiteral("getUsers")) <= 4);
        QCOMPARE(road->boxes.texts(),
                 QStringList{"Aplikacja nie może wykonać tego zadania! Proszę spróbować ponownie."});
        QCOMPARE(road->boxes.shown.first().title, QStringLiteral("Błąd!"));
        QCOMPARE(road->boxes.shown.first().style, MB_ICONERROR | MB_TOPMOST);
        QVERIFY(timerOffDuringBox);
        // The given-up head left the queue once: the next element still ran.
        QCOMPARE(q->funcs(), QStringList{"getUsersGroup"});
        // Giving up a request still ends the task, and does so once.
        QCOMPARE(road->hooks.completions, QList<int>{TKodZadania::PobraneKonta});
    }

    void aSupersededAttemptStaysSilent_data()
    {
        QTest::addColumn<bool>("duringLogin");
        QTest::newRow("after login") << false;
        QTest::newRow("during login") << true;
    }
    void aSupersededAttemptStaysSilent()
    {
        QFETCH(bool, duringLogin);
        RecordingQueue *q = nullptr;
        if (duringLogin) {
            q = road->newSession();
            // Set before the login is queued, so that its result finds a login window to report
            // to.
            road->hooks.loginShowing = true;
            road->server.delayNext(QStringLiteral("authorization"), 400);
            road->queueLogin(q);
        } else {
            q = road->loggedIn();
            QVERIFY(q);
            // Only the next getUsers is held back. The wait is longer than a restart takes, so the
            // second attempt is sent and answered while the first answer is still on its way.
            road->server.delayNext(QStringLiteral("getUsers"), 400);
            AktualneZadanie = TKodZadania::PobraneKonta;
            RequestRoad::queueFunc(q, "getUsers");
        }
        QVERIFY(waitFor([&] { return !road->hooks.completions.isEmpty() && RequestRoad::idle(q); }));
        settle(400); // the late answer of the first attempt would be in by now
        QVERIFY(road->boxes.shown.isEmpty());
        // A second entry would mean that the late answer had been handled as well.
        QCOMPARE(road->hooks.completions.size(), 1);
        if (duringLogin) {
            QVERIFY(!q->Token.isEmpty());
            // One result, although two login attempts were under way.
            QCOMPARE(road->hooks.loginResults, QList<int>{100});
            QCOMPARE(road->hooks.completions.first(), TKodZadania::Logowanie);
        } else {
            // Two requests went out but one answer was analysed: the first attempt's answer is
            // dropped.
            QCOMPARE(requestsTo(QStringLiteral("getUsers")), 2);
            QCOMPARE(q->funcs(), QStringList{"getUsers"});
        }
    }

    void theDeviceCheckWaitsForAnIdleQueue_data()
    {
        QTest::addColumn<bool>("taskPending");
        QTest::addColumn<bool>("unsavedGroups");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("fetched");
        QTest::newRow("idle") << false << false << int(MessageBoxAnswer::Ok) << true;
        QTest::newRow("task pending") << true << false << int(MessageBoxAnswer::Ok) << true;
        QTest::newRow("unsaved, OK") << false << true << int(MessageBoxAnswer::Ok) << true;
        QTest::newRow("unsaved, Cancel") << false << true << int(MessageBoxAnswer::Cancel) << false;
    }
    void theDeviceCheckWaitsForAnIdleQueue()
    {
        QFETCH(bool, taskPending);
        QFETCH(bool, unsavedGroups);
        QFETCH(int, answer);
        QFETCH(bool, fetched);
        RecordingQueue *q = road->loggedIn();
        QVERIFY(q);
        q->TikiSprawdzeniaUrzadzen = 4;
        InterfejsSerwera.NiezapisaneZmianyWGrupach = [unsavedGroups] { return unsavedGroups; };
        // The timer keeps running while the test waits, so the question may come up more than
        // once; the spare answers keep the script from running out.
        for (int i = 0; i < 20; ++i)
            road->boxes.answers << MessageBoxAnswer(answer);
        QList<int> taskWhenChecked;
        // The handler reads the global at the moment the request arrives, which shows that the
        // task code was switched before sending, not afterwards.
        road->server.setFunc(QStringLiteral("get_all_sources"), [&](const Json::Value &, const RecordedRequest &) {
            taskWhenChecked << AktualneZadanie;
            return SimulatedReply::results(Json::Array());
        });
        // With a task code set and getUsers held for 100 ms, the check comes due while the queue
        // is busy and has to wait its turn.
        if (taskPending) {
            road->server.delayNext(QStringLiteral("getUsers"), 100);
            AktualneZadanie = TKodZadania::DodanieUrzadzeniaPoAdresie;
            RequestRoad::queueFunc(q, "getUsers");
        }
        // Started last, since its ticks lead to the check and the handler, the answers and the
        // pending task must be in place by then.
        q->TimerSekunda->start();
        if (fetched) {
            QVERIFY(waitFor([&] { return road->hooks.completions.contains(TKodZadania::SprawdzenieUrzadzen); }));
            const RecordedRequest r = road->server.requestsTo(QStringLiteral("get_all_sources")).first();
            QCOMPARE(Json::writeText(r.json()), QStringLiteral("{\"func\":\"get_all_sources\",\"argv\":[]}"));
            QCOMPARE(taskWhenChecked.first(), TKodZadania::SprawdzenieUrzadzen);
            // In the pending row the earlier task has to finish first; a check that cut in would
            // put its own code at the front or replace the other one.
            QCOMPARE(road->hooks.completions.first(), taskPending ? TKodZadania::DodanieUrzadzeniaPoAdresie : TKodZadania::SprawdzenieUrzadzen);
        } else {
            // Nothing signals that a request was not sent, so a fixed time has to pass before
            // counting.
            settle(150);
            QCOMPARE(requestsTo(QStringLiteral("get_all_sources")), 0);
            // After Cancel the task code is back at 0; a leftover code would make the queue look
            // busy to later checks.
            QCOMPARE(AktualneZadanie, 0);
        }
        if (unsavedGroups) {
            QVERIFY(!road->boxes.shown.isEmpty());
            QCOMPARE(road->boxes.shown.first().title, QStringLiteral("Uwaga!"));
            QVERIFY(road->boxes.shown.first().text.startsWith(QStringLiteral("Po tej operacji")));
        } else {
            QVERIFY(road->boxes.shown.isEmpty());
        }
        q->TimerSekunda->stop();
    }

    void theAbortQuestionPausesTheQueue_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<bool>("endsDuringQuestion");
        QTest::newRow("abort, request running") << true << false;
        QTest::newRow("abort, request ended meanwhile") << true << true;
        QTest::newRow("go on, request running") << false << false;
        QTest::newRow("go on, request ended meanwhile") << false << true;
    }
    void theAbortQuestionPausesTheQueue()
    {
        QFETCH(bool, confirmed);
        QFETCH(bool, endsDuringQuestion);
        RecordingQueue *q = road->loggedIn();
        QVERIFY(q);
        // A running request answers after the question (or not at all when it is cut).
        road->server.delayNext(QStringLiteral("getUsers"), endsDuringQuestion ? 30 : 20 * RequestRoad::kTick);
        AktualneZadanie = TKodZadania::PobraneKonta;
        RequestRoad::queueFunc(q, "getUsers");
        RequestRoad::queueFunc(q, "getUsersGroup");
        // Waits for the server to have the request, so that the pause meets a running one and not
        // one still to be sent.
        QVERIFY(waitFor([&] { return requestsTo(QStringLiteral("getUsers")) == 1; }));

        q->WstrzymajKolejke();
        // The question stays open longer than a restart would take.
        settle(12 * RequestRoad::kTick);
        // A pause stops two things: the restart due after 11 ticks and the start of getUsersGroup,
        // even where getUsers has already ended.
        QCOMPARE(road->serverFuncs(), QStringList{"getUsers"});
        // A request that ends during the pause must not close the task while the user is still
        // deciding.
        QVERIFY(road->hooks.completions.isEmpty());
        // Either answer has to lift the pause by itself, as the check after the branches shows; no
        // separate resume follows an abort.
        if (confirmed)
            q->PrzerwijZadanie();
        else
            q->WznowKolejke();
        QVERIFY(!q->KolejkaWstrzymana());
        QVERIFY(waitFor([&] { return !road->hooks.completions.isEmpty() && RequestRoad::idle(q); }));
        // Leaves time for a second completion or a stray request to show up before the counts are
        // taken.
        settle(50);

        QCOMPARE(road->hooks.completions, QList<int>{TKodZadania::PobraneKonta});
        QVERIFY(road->boxes.shown.isEmpty());
        // In the slow row about 8 of 20 ticks remain after resuming, fewer than the 11 that lead
        // to a restart. The ticks spent in the pause must not count, or a second getUsers would go
        // out.
        QCOMPARE(requestsTo(QStringLiteral("getUsers")), 1);
        if (confirmed) {
            // Aborting also drops getUsersGroup, which was waiting and had not been sent.
            QVERIFY(SerwerTablicaKojekaZapytan.isEmpty());
            QCOMPARE(road->serverFuncs(), QStringList{"getUsers"});
            // An answer that came in before the abort is analysed; one that was cut off is not.
            QCOMPARE(q->funcs(), endsDuringQuestion ? QStringList{"getUsers"} : QStringList());
            // The queue still serves the next task.
            RequestRoad::queueFunc(q, "getUsersGroup");
            QVERIFY(waitFor([&] { return q->funcs().endsWith(QStringLiteral("getUsersGroup")); }));
        } else {
            QCOMPARE(road->serverFuncs(), (QStringList{"getUsers", "getUsersGroup"}));
            QCOMPARE(q->funcs(), (QStringList{"getUsers", "getUsersGroup"}));
        }
    }

    void anInsertedRequestIsNotLostWhenTheRunningOneEnds()
    {
        RecordingQueue *q = road->loggedIn();
        QVERIFY(q);
        road->server.delayNext(QStringLiteral("getUsers"), 80);
        RequestRoad::queueFunc(q, "getUsers");
        QVERIFY(waitFor([&] { return requestsTo(QStringLiteral("getUsers")) == 1; }));
        // Position 5 lies beyond the end of a queue with one element, so the insertion is refused
        // with false.
        QVERIFY(!q->WstawDoKolejki(5, QStringLiteral("x"), TSerwerWatekZapytanieDoBazyDanych::staticMetaObject,
                                   QStringLiteral("files/5"), QString()));
        // Position 0 is where the running request sits. The newcomer must end up behind it,
        // because removing the head when getUsers ends would otherwise take the inserted request
        // out unsent.
        QVERIFY(q->WstawDoKolejki(0, QStringLiteral("Wstawione"), TSerwerWatekZapytanieDoBazyDanych::staticMetaObject,
                                  QStringLiteral("files/5"), QString()));
        // Asked for 0, logged as 1: the place behind the running head.
        QVERIFY(road->log.has(QString(), QStringLiteral("WSTAWIŁEM: , I: 1 - Wstawione")));
        QVERIFY(waitFor([&] { return RequestRoad::idle(q) && road->server.requests().size() == 2; }));
        // Both requests arrive once, the inserted one second; getUsers is not sent again for
        // having been joined in the queue.
        QCOMPARE(road->serverFuncs(), (QStringList{"getUsers", "files/5"}));
        QCOMPARE(q->funcs(), QStringList{"getUsers"});
        QVERIFY(!q->UsunZKolejki(0)); // empty: false, no log line
        QVERIFY(!road->log.has(QStringLiteral("ERROR_APP"),
                               QStringLiteral("Nie udało mi się usunąć wątku z kolejki SerwerTablicaKojekaZapytan!")));
    }

    void outsideServiceModeNothingLeavesForAnotherPort()
    {
        // Switched off before the session is created, so the login is already subject to it.
        TrybSerwisowyAktywny = false;
        RecordingQueue *q = road->newSession();
        road->hooks.loginShowing = true;
        road->queueLogin(q);
        QVERIFY(waitFor([&] { return !road->hooks.completions.isEmpty() && RequestRoad::idle(q); }));
        q->PobierzObrazPlikuGrafiki(12);
        q->PobierzStatystyki();
        // The login accounts for the first completion; the two downloads together add one more.
        QVERIFY(waitFor([&] { return road->hooks.completions.size() == 2 && RequestRoad::idle(q); }));
        ZakonczKomunikacje();

        QVERIFY(road->server.requests().isEmpty());
        // Ending the communication has to detach the global pointer from this queue.
        QVERIFY(q != SerwerWatekKolejkaZapytan);
        QVERIFY(road->boxes.shown.isEmpty());
        // No answer means no login result either, neither success nor failure.
        QVERIFY(road->hooks.loginResults.isEmpty());
        // The login's wait window is closed although nothing answered.
        QCOMPARE(road->hooks.completions.first(), TKodZadania::Logowanie);
        QVERIFY(road->hooks.waitHidden >= 1);
        const QStringList kinds = road->log.kinds();
        const qsizetype post = kinds.indexOf(QStringLiteral("POST"));
        QVERIFY(post >= 0);
        // A blocked request leaves the same three log lines in a row as a sent one would, with the
        // answer empty. The position of POST is checked first, since the later at() calls rely on
        // it.
        QCOMPARE(kinds.mid(post, 3), (QStringList{"POST", "QUEST", "ANS"}));
        QCOMPARE(road->log.entries.at(post + 2).Message, QString());
        QVERIFY(road->log.entries.at(post + 1).Message.startsWith(QStringLiteral("JSON = authorization = ")));
        QVERIFY(road->log.has(QStringLiteral("GET"), QString()));
        QVERIFY(road->log.has(QStringLiteral("QUEST"), QStringLiteral("files/12")));
    }

    void aMissingBodyIsLoggedAndTheQueueMovesOn()
    {
        RecordingQueue *q = road->loggedIn();
        QVERIFY(q);
        AktualneZadanie = TKodZadania::PobraneKonta;
        // BezTresci yields no body, and that absence is put into the queue as it is. The error
        // appears when the element runs, not when it is added.
        q->DodajDoKolejki(QStringLiteral("x"), TSerwerWatekZapytanieDoBazyDanych::staticMetaObject,
                          QStringLiteral("DBForwarding"), q->WygenerujZapytanie(TKodZapytania::BezTresci, Json::Array()));
        RequestRoad::queueFunc(q, "getUsers");
        QVERIFY(waitFor([&] { return !road->hooks.completions.isEmpty() && RequestRoad::idle(q); }));
        QVERIFY(road->log.has(QStringLiteral("ERROR_SER"), QStringLiteral("Wyjątek w wątku zapytania do bazy danych")));
        // The failed element sends nothing, and the one behind it still runs.
        QCOMPARE(road->serverFuncs(), QStringList{"getUsers"});
        // The failure in the middle neither ends the task early nor reports it twice.
        QCOMPARE(road->hooks.completions, QList<int>{TKodZadania::PobraneKonta});
    }
};

// Unlike the guiless variant, this creates a GUI or widgets application when those modules are
// linked.
QTEST_MAIN(tst_RequestQueue)
#include "KodyZapytan.h"
#include "tst_requestqueue.moc"
