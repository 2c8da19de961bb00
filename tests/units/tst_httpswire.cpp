/*
 * Drives the program's request queue against a local HTTPS server and checks both ends: what the
 * server recorded, and what the queue stored, logged, showed or passed to its hooks. RequestRoad
 * holds the server, log, hooks and message boxes; init makes a new one for each run, together with
 * a fresh TDB behind the global DB. A typical test sets routes and hooks, takes a logged-in queue
 * or a new session, queues work and waits with waitFor before it compares, because requests run
 * asynchronously.
 */
#include "PolaczenieInterfejsuSerwera.h"
#include "KodyZapytan.h"
#include "RequestRoadFixture.h"
#include "SerwerDB.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QtTest>

// What goes over the wire: methods, paths, bodies and headers, the handling of
// answers by path, and trust in the server's certificate.
class tst_HttpsWire : public QObject {
    Q_OBJECT

    std::unique_ptr<RequestRoad> road;
    // The global DB points here while a test runs, so tests fill this object to set what the queue
    // finds.
    TDB db;

    // Gives an empty record when nothing has arrived, so the comparisons fail with readable values
    // instead of a read past the end of the list. It doesn't show whether more requests came; the
    // caller has to check the count.
    RecordedRequest only() const
    {
        return road->server.requests().isEmpty() ? RecordedRequest() : road->server.requests().first();
    }

private slots:
    // QtTest calls this before each data row too, so no row sees the requests, hooks or layers of
    // the one before.
    void init()
    {
        road = std::make_unique<RequestRoad>();
        QVERIFY(road->setUp());
        db = TDB();
        DB = &db;
    }
    void cleanup()
    {
        // The road is taken down while DB still points to a live object; clearing the pointer
        // first would leave any queue code that runs during the teardown with a null DB.
        road->tearDown();
        road.reset();
        DB = nullptr;
    }

    // The bodies are compared as exact bytes, which fixes key order and the absence of spaces. For
    // DBForwarding the path is the same each time, and the function is named in the body under
    // func, with its arguments in argv.
    void fetchesGoOutByMethodPathAndBody_data()
    {
        QTest::addColumn<QString>("fetch");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("statistics") << "PobierzStatystyki" << QByteArray("POST") << "get_statistic" << QByteArray();
        QTest::newRow("network") << "PobierzNastawyKartSieciowych" << QByteArray("POST") << "machine_settings"
                                 << QByteArray("{\"command\":\"network_get\"}");
        QTest::newRow("graphics list") << "PobierzListePlikowGraficznych" << QByteArray("POST") << "DBForwarding"
                                       << QByteArray("{\"func\":\"get_files_alocation\",\"argv\":[\"synopsis\"]}");
        // argv holds one argument, which is itself the list of layer IDs, hence the double
        // brackets. The IDs 3 and 9 are set in the test below.
        QTest::newRow("extras of every layer") << "PobierzDodatkiWszystkichWarstw" << QByteArray("POST")
                                               << "DBForwarding"
                                               << QByteArray("{\"func\":\"get_layer_adds\",\"argv\":[[3,9]]}");
        // The test passes index 1, and the body carries the ID stored at that index, 9, not the
        // index.
        QTest::newRow("extras of layer 2") << "PobierzDodatkiDoWarstwy" << QByteArray("POST") << "DBForwarding"
                                           << QByteArray("{\"func\":\"get_layer_adds\",\"argv\":[[9]]}");
        QTest::newRow("variables") << "PobierzWszystkieZmienne" << QByteArray("POST") << "DBForwarding"
                                   << QByteArray("{\"func\":\"getAllVariables\",\"argv\":[]}");
        QTest::newRow("virtual variables")
            << "PobierzWszystkieZmienneWirtualnychObiektow" << QByteArray("POST") << "DBForwarding"
            << QByteArray("{\"func\":\"getVirtualObjectsVariables\",\"argv\":[]}");
        QTest::newRow("file") << "PobierzObrazPlikuGrafiki" << QByteArray("GET") << "files/12" << QByteArray();
    }
    void fetchesGoOutByMethodPathAndBody()
    {
        QFETCH(QString, fetch);
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        RecordingQueue *q = road->loggedIn();
        QVERIFY(q);
        db.SerwerTablicaWarstw.resize(2);
        db.SerwerTablicaWarstw[0].ID = 3;
        db.SerwerTablicaWarstw[1].ID = 9;
        QList<qint32> graphicShown;
        // These two hooks are the program's side of a fetch: they record which graphic was
        // announced as loading and which description was shown.
        InterfejsSerwera.PobieranieObrazuGrafiki = [&](qint32 id) { graphicShown << id; };
        QStringList descriptions;
        InterfejsSerwera.EdytujNapis = [&](const QString &d) { descriptions << d; };

        const QHash<QString, std::function<void()>> fetches = {
            {"PobierzStatystyki", [q] { q->PobierzStatystyki(); }},
            {"PobierzNastawyKartSieciowych", [q] { q->PobierzNastawyKartSieciowych(); }},
            {"PobierzListePlikowGraficznych", [q] { q->PobierzListePlikowGraficznych(); }},
            {"PobierzDodatkiWszystkichWarstw", [q] { q->PobierzDodatkiWszystkichWarstw(); }},
            {"PobierzDodatkiDoWarstwy", [q] { q->PobierzDodatkiDoWarstwy(1); }},
            {"PobierzWszystkieZmienne", [q] { q->PobierzWszystkieZmienne(); }},
            {"PobierzWszystkieZmienneWirtualnychObiektow", [q] { q->PobierzWszystkieZmienneWirtualnychObiektow(); }},
            {"PobierzObrazPlikuGrafiki", [q] { q->PobierzObrazPlikuGrafiki(12); }},
        };
        // value() would give an empty function for an unknown name, and calling that throws, so a
        // misspelt row is stopped here.
        QVERIFY(fetches.contains(fetch));
        fetches.value(fetch)();
        // Both conditions are needed: the request has to have reached the server, and the queue
        // has to be done with the answer. The count of 1 below then also shows that no second
        // request followed.
        QVERIFY(waitFor([&] { return RequestRoad::idle(q) && !road->server.requests().isEmpty(); }));
        const RecordedRequest r = only();
        QCOMPARE(road->server.requests().size(), 1);
        QCOMPARE(r.method, method);
        QCOMPARE(r.path, path);
        QCOMPARE(r.body, body);
        QCOMPARE(r.header("Content-Type"), QByteArray("application/json"));
        // Compares the full list of values, so a token sent twice would fail as well as a missing
        // one.
        QCOMPARE(r.headerValues("Authorization"), QList<QByteArray>{"Bearer " + q->Token.toLatin1()});
        if (fetch == QLatin1String("PobierzObrazPlikuGrafiki")) {
            QCOMPARE(graphicShown, QList<qint32>{12});
            QCOMPARE(descriptions, QStringList{"Pobieranie pliku"});
        }
        // The argument counts from zero and the text from one: index 1 is shown as "warstwy 2".
        if (fetch == QLatin1String("PobierzDodatkiDoWarstwy"))
            QCOMPARE(descriptions, QStringList{"Pobieranie dodatkowych informacji warstwy 2"});
    }

    // A fetch without anything to ask for has to end before it adds to the queue. The layer table
    // is still empty here, so both "all layers" and index 0 find nothing. The queue list is read
    // at once, without waiting, as an entry would be added during the calls.
    void fetchesThatQueueNothing()
    {
        RecordingQueue *q = road->loggedIn();
        QVERIFY(q);
        q->PobierzDodatkiWszystkichWarstw(); // no layer
        q->PobierzSubGrupyPrzegladarkoweObiektowUzytkownika();
        q->PobierzDodatkiDoWarstwy(0); // no such layer
        QVERIFY(SerwerTablicaKojekaZapytan.isEmpty());
    }

    // The layer id travels in a header of the upload only. A second, ordinary request follows in
    // the same session to show that the header is not carried over to it.
    void anUploadHeaderIsGoneBeforeTheNextRequest()
    {
        RecordingQueue *q = road->loggedIn();
        QVERIFY(q);
        QVERIFY(QDir().mkpath(ProgramFolder::path(QStringLiteral("dat/tmp"))));
        QFile zip(ProgramFolder::path(QStringLiteral("dat/tmp/file.zip")));
        QVERIFY(zip.open(QIODevice::WriteOnly));
        // These are 10 bytes: two letters, two control bytes, a space and five letters. The log
        // check at the end looks for this number.
        zip.write("PK\x03\x04 layer");
        zip.close();
        road->server.setRoute("PUT", QStringLiteral("gis_add_layer"),
                              [](const RecordedRequest &) { return SimulatedReply::results(true); });
        // The upload asks this hook for the layer id, and 17 has to turn up in x-header-id_layer.
        InterfejsSerwera.IdWarstwyDoWyslania = [] { return std::optional<int>(17); };
        // Here the last argument is a text rather than a JSON value, and what goes out as the body
        // is the content of file.zip, as the comparison with put.body shows.
        q->DodajDoKolejki(QStringLiteral("Dodawanie nowej warstwy"), TSerwerWatekZapytanieDoBazyDanych::staticMetaObject,
                          QStringLiteral("gis_add_layer"), QStringLiteral("layer_from_zip"));
        QVERIFY(waitFor([&] { return RequestRoad::idle(q) && road->server.requests().size() == 1; }));
        // Cleared only after the upload is done, since the queue needs it for the header. From
        // here on, an id in a request could only be left over from the first one.
        InterfejsSerwera.IdWarstwyDoWyslania = nullptr;
        RequestRoad::queueFunc(q, "getUsers");
        QVERIFY(waitFor([&] { return RequestRoad::idle(q) && road->server.requests().size() == 2; }));

        const RecordedRequest put = road->server.requests().at(0);
        QCOMPARE(put.method, QByteArray("PUT"));
        QCOMPARE(put.header("Content-Type"), QByteArray("application/zip"));
        QCOMPARE(put.header("x-header-id_layer"), QByteArray("17"));
        QCOMPARE(put.body, QByteArray("PK\x03\x04 layer"));
        QVERIFY(road->server.requests().at(1).headerValues("x-header-id_layer").isEmpty());
        QCOMPARE(q->analysed.first().path, QStringLiteral("gis_add_layer"));
        QVERIFY(road->log.has(QStringLiteral("stream do wysłania = "), QStringLiteral("10")));
    }

    // An answer with status 200 goes to one place: the logo if the path matches the logo setting,
    // otherwise the file handler. The setting may be an id, where "5" matches files/5, or a full
    // path. In the ".jpg" row the path matches but the kind does not, and the answer is stored
    // nowhere. An error status also stores nothing.
    void fileAnswers_data()
    {
        QTest::addColumn<QString>("logoPath");
        QTest::addColumn<QString>("logoExtension");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("storedAsFile");
        QTest::addColumn<bool>("storedAsLogo");
        QTest::newRow("file") << "5" << ".png" << "files/12" << 200 << true << false;
        QTest::newRow("logo by id") << "5" << ".png" << "files/5" << 200 << false << true;
        QTest::newRow("logo by path") << "img/logo.svg" << ".SVG" << "img/logo.svg" << 200 << false << true;
        QTest::newRow("logo of another kind") << "5" << ".jpg" << "files/5" << 200 << false << false;
        QTest::newRow("missing") << "5" << ".png" << "files/12" << 404 << false << false;
        QTest::newRow("server error") << "5" << ".png" << "files/12" << 500 << false << false;
    }
    void fileAnswers()
    {
        QFETCH(QString, logoPath);
        QFETCH(QString, logoExtension);
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(bool, storedAsFile);
        QFETCH(bool, storedAsLogo);
        RecordingQueue *q = road->loggedIn();
        QVERIFY(q);
        db.SerwerNastawy.Logo.Sciezka = logoPath;
        db.SerwerNastawy.Logo.Rozszerzenie = logoExtension;
        // The length keeps the zero byte and what follows it: 10 bytes and then the 4 of "data".
        // The literal is split because d and a are hex digits and would be read as part of \x00.
        const QByteArray bytes("\x89PNG\r\n\x1a\n\xc5\x00" "data", 14);
        // The body is the same for each successful row, so only path, extension and status can
        // decide where it ends up.
        road->server.setRoute("GET", path, [&](const RecordedRequest &) {
            return SimulatedReply::raw(status == 200 ? bytes : QByteArray("{\"err\":1}"), "application/octet-stream",
                                       status);
        });
        // Taken before the request because the counter may already have moved during the login.
        const int hiddenBefore = road->hooks.waitHidden;
        q->DodajDoKolejki(QStringLiteral("Pobieranie pliku"), TSerwerWatekZapytanieDoBazyDanych::staticMetaObject, path,
                          q->WygenerujZapytanie(TKodZapytania::TrescWprost, QString()));
        QVERIFY(waitFor([&] { return RequestRoad::idle(q) && road->server.requests().size() == 1; }));

        QVERIFY(road->log.has(QStringLiteral("kod = "), QString::number(status)));
        // The missing-logo entry is logged for each failed status, also when the path asked for is
        // files/12 and not the logo.
        QCOMPARE(road->log.has(QStringLiteral("ERROR_SER"), QStringLiteral("Nie ma pliku Logo systemu")), status != 200);
        QCOMPARE(q->files.isEmpty(), !storedAsFile);
        if (storedAsFile) {
            QCOMPARE(q->files.first().first, path);
            QCOMPARE(q->files.first().second, bytes);
            // Handing over a file hides the wait indicator exactly once more than before.
            QCOMPARE(road->hooks.waitHidden, hiddenBefore + 1);
        }
        QCOMPARE(db.SerwerNastawy.Logo.ObrazStreamSet, storedAsLogo);
        if (storedAsLogo)
            QCOMPARE(db.SerwerNastawy.Logo.ObrazStream, bytes);
        // Even the 404 and 500 rows end without a message box; a failed file shows up in the log
        // alone.
        QVERIFY(road->boxes.shown.isEmpty());
    }

    // Without a charset the text still has to be read as UTF-8, the encoding JSON uses. Any
    // single-byte reading would turn each Polish letter into two wrong characters.
    void answersAreDecodedAsUtf8_data()
    {
        QTest::addColumn<QByteArray>("contentType");
        QTest::newRow("charset given") << QByteArray("application/json; charset=utf-8");
        QTest::newRow("no charset") << QByteArray("application/json");
    }
    void answersAreDecodedAsUtf8()
    {
        QFETCH(QByteArray, contentType);
        RecordingQueue *q = road->loggedIn();
        QVERIFY(q);
        const QString text = QStringLiteral("Zażółć gęślą jaźń");
        road->server.setFunc(QStringLiteral("getUsers"), [&](const Json::Value &, const RecordedRequest &) {
            return SimulatedReply::raw("{\"err\":null,\"results\":\"" + text.toUtf8() + "\"}", contentType);
        });
        RequestRoad::queueFunc(q, "getUsers");
        QVERIFY(waitFor([&] { return q->analysed.size() == 1; }));
        QVERIFY(q->analysed.first().response.contains(text));
    }

    // Direction 0 marks an answer and 2 an error, and err alone decides between them. The line is
    // taken from results; a text goes in without quotes and a list as compact JSON. If there is an
    // error and results is null or an empty list, the err object is written out instead, so the
    // user still sees a reason.
    void consoleAnswersGoToTheConsole_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("line");
        QTest::newRow("ok") << QByteArray("{\"err\":null,\"results\":\"uptime 5 d\"}") << 0 << "uptime 5 d";
        QTest::newRow("error") << QByteArray("{\"err\":{\"code\":\"E\"},\"results\":\"nie\"}") << 2 << "nie";
        QTest::newRow("error without results") << QByteArray("{\"err\":{\"code\":\"E\",\"msg\":\"zła komenda\"},\"results\":[]}")
                                               << 2 << "{\"code\":\"E\",\"msg\":\"zła komenda\"}";
        QTest::newRow("error, results null") << QByteArray("{\"err\":{\"code\":\"E\"},\"results\":null}") << 2
                                             << "{\"code\":\"E\"}";
        QTest::newRow("list") << QByteArray("{\"err\":null,\"results\":[1,2]}") << 0 << "[1,2]";
    }
    void consoleAnswersGoToTheConsole()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, direction);
        QFETCH(QString, line);
        RecordingQueue *q = road->loggedIn();
        QVERIFY(q);
        road->server.setRoute("POST", QStringLiteral("console"),
                              [answer](const RecordedRequest &) { return SimulatedReply::raw(answer, "application/json"); });
        q->DodajDoKolejki(QStringLiteral("Konsola"), TSerwerWatekZapytanieDoBazyDanych::staticMetaObject,
                          QStringLiteral("console"),
                          std::make_shared<const Json::Value>(Json::Object{{"password", "x"}, {"command", "uptime"}}));
        // Waits for the console hook itself, which is where this answer ends up.
        QVERIFY(waitFor([&] { return !road->hooks.console.isEmpty(); }));
        QCOMPARE(road->hooks.console.first(), qMakePair(direction, line));
    }

    // With a CA file that doesn't exist, the server's certificate has to be confirmed by its
    // fingerprint. The first session asks, gets a yes and writes the fingerprint to disk; the
    // second has to log in on that record alone.
    void anAcceptedCertificateIsRememberedByFingerprint()
    {
        ServiceConfig::setForTest(ServiceConfig::Key::CaFile, QStringLiteral("/nonexistent/ca.pem"));
        QStringList asked;
        bool timerOffWhileAsked = true;
        RecordingQueue *q = road->newSession();
        road->hooks.acceptCertificate = [&](const QString &host, int port, const QString &fingerprint) {
            asked << host + QLatin1Char(':') + QString::number(port) + QLatin1Char(' ') + fingerprint;
            settle(11 * RequestRoad::kTick + 100); // longer than a restart takes: the question pauses the time-out
            // Once false, this stays false, so a later question can't cover up an earlier one with
            // the timer running.
            timerOffWhileAsked = timerOffWhileAsked && !q->TimerKonfiguratorSerweraTimeOut->isActive();
            return true;
        };
        road->queueLogin(q);
        QVERIFY(waitFor([&] { return !q->Token.isEmpty() && RequestRoad::idle(q); }));
        const QString fingerprint = SerwerZaufanie::OdciskSHA256(road->server.certificate()->certificate());
        // Comparing the complete list shows three things: one question was asked, it named the
        // right host and port, and the fingerprint was that of the certificate the server really
        // uses.
        QCOMPARE(asked, QStringList{road->server.address() + QLatin1Char(' ') + fingerprint});
        QVERIFY(timerOffWhileAsked);
        // One login request in total: the pause for the question must not lead to the login being
        // sent again.
        QCOMPARE(road->server.requestsTo(QStringLiteral("authorization")).size(), 1);

        QFile stored(ProgramFolder::path(QLatin1String(SerwerZaufanie::PlikZaufanych)));
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QVERIFY(stored.readAll().contains(fingerprint.toLatin1()));
        delete SerwerWatekKolejkaZapytan;

        // A new session of the same server is not asked again.
        SerwerZaufanie::WyczyscPamiec();
        // The remembered fingerprints were cleared from memory just before, so this session can
        // know the certificate only from the file.
        RecordingQueue *again = road->newSession();
        road->queueLogin(again);
        QVERIFY(waitFor([&] { return !again->Token.isEmpty() && RequestRoad::idle(again); }));
        QCOMPARE(asked.size(), 1);
    }

    void theCertificateQuestionOutlastsTheConnectLimit_data()
    {
        QTest::addColumn<bool>("serverDropsMeanwhile");
        // In the first row the connection stays open while the user thinks. In the second it is
        // lost meanwhile, so the login has to come from a new connection without asking again.
        QTest::newRow("the handshake waits") << false;
        QTest::newRow("the server gives up the handshake") << true;
    }

    // A user who takes longer than the connect limit to compare the fingerprint
    // still gets the login after Yes, and the fingerprint is stored.
    void theCertificateQuestionOutlastsTheConnectLimit()
    {
        QFETCH(bool, serverDropsMeanwhile);
        ServiceConfig::setForTest(ServiceConfig::Key::CaFile, QStringLiteral("/nonexistent/ca.pem"));
        road->hooks.loginShowing = true;
        // The program's own question, as a message box of the fake service.
        PodlaczInterfejsSerwera();
        // The order matters. PodlaczInterfejsSerwera sets the program's own hooks, install()
        // replaces them with the recording ones, and the saved question is then put back, so only
        // this hook is the real one.
        const auto question = InterfejsSerwera.ZaakceptujCertyfikat;
        road->hooks.install();
        InterfejsSerwera.ZaakceptujCertyfikat = question;
        RecordingQueue *q = road->newSession();
        // Short, so that the wait in the box exceeds the limit several times over without a slow
        // test.
        q->CzasNaPolaczenie = 150;
        road->boxes.answers = {MessageBoxAnswer::Yes};
        road->boxes.whileOpen = [&](const ScriptedBoxes::Box &) {
            if (serverDropsMeanwhile) {
                // The port is read before the stop and used again, because the fingerprint belongs
                // to host and port; on another port the program would meet an unknown server.
                const quint16 port = road->server.port();
                road->server.stop();
                road->server.start(port);
            }
            // Three times the connect limit plus eleven ticks: long enough for a timer that had
            // kept running to fire while the box is open.
            settle(3 * q->CzasNaPolaczenie + 11 * RequestRoad::kTick);
        };
        road->queueLogin(q);
        QVERIFY(waitFor([&] { return !q->Token.isEmpty() && RequestRoad::idle(q); }));
        QCOMPARE(road->boxes.shown.size(), 1); // the question alone, no failure after it
        QCOMPARE(road->boxes.shown.first().title, QStringLiteral("Pytanie"));
        QVERIFY(road->boxes.shown.first().text.startsWith(QStringLiteral("Certyfikat serwera %1 nie jest zaufany.")
                                                              .arg(road->server.address())));
        QVERIFY(road->boxes.shown.first().style & MB_YESNO);
        // Still one login request, also when the server dropped the first connection during the
        // question.
        QCOMPARE(road->server.requestsTo(QStringLiteral("authorization")).size(), 1);
        QVERIFY(!road->log.has(QStringLiteral("ERROR_SER"), QStringLiteral("Przekroczony czas połączenia z serwerem")));
        const QString fingerprint = SerwerZaufanie::OdciskSHA256(road->server.certificate()->certificate());
        QFile stored(ProgramFolder::path(QLatin1String(SerwerZaufanie::PlikZaufanych)));
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QVERIFY(stored.readAll().contains(fingerprint.toLatin1()));
    }

    // A server whose fingerprint differs from the stored one is refused outright. The user gets a
    // message with the new fingerprint but no choice to accept it, and the stored value stays as
    // it was.
    void aChangedCertificateIsRefused()
    {
        ServiceConfig::setForTest(ServiceConfig::Key::CaFile, QStringLiteral("/nonexistent/ca.pem"));
        const QString old = QStringLiteral("AA:BB:CC");
        QVERIFY(SerwerZaufanie::ZapamietajOdcisk(road->server.host(), road->server.port(), old));
        bool asked = false;
        // The assignment is also the return value, so a question, if asked, would be answered with
        // yes and the login would go on. The checks below would then fail twice.
        road->hooks.acceptCertificate = [&](const QString &, int, const QString &) { return asked = true; };
        road->hooks.loginShowing = true;
        RecordingQueue *q = road->newSession();
        road->queueLogin(q);
        // The login fails here, so there is no token to wait for; the completion hook marks the
        // end.
        QVERIFY(waitFor([&] { return !road->hooks.completions.isEmpty() && RequestRoad::idle(q); }));
        const QString fingerprint = SerwerZaufanie::OdciskSHA256(road->server.certificate()->certificate());
        const QString message =
            SerwerZaufanie::KomunikatZmienionegoCertyfikatu(road->server.host(), road->server.port(), fingerprint);
        QVERIFY(message.contains(fingerprint));
        QCOMPARE(road->boxes.texts(), QStringList{message});
        QVERIFY(road->log.has(QStringLiteral("ERROR_SER"), message));
        QVERIFY(!asked);
        QVERIFY(q->Token.isEmpty());
        QCOMPARE(SerwerZaufanie::ZapamietanyOdcisk(road->server.host(), road->server.port()), old);
    }

    void aSilentConnectionTimesOut()
    {
        // Accepts the connection and never answers the handshake.
        QTcpServer mute;
        // The system completes the TCP connection for a listening socket, so the client gets as
        // far as its TLS greeting and then hears nothing.
        QVERIFY(mute.listen(QHostAddress::LocalHost));
        RecordingQueue *q = road->newSession(QString::number(mute.serverPort()));
        q->CzasNaPolaczenie = 150;
        q->LimitSekundOdpowiedzi = 250;
        road->hooks.loginShowing = true;
        QElapsedTimer clock;
        clock.start();
        road->queueLogin(q);
        // The wait allows 3000 ms but the check below only 2000, so a time-out that comes late is
        // reported as such and not as a failed wait.
        QVERIFY(waitFor([&] { return !road->hooks.completions.isEmpty() && RequestRoad::idle(q); }, 3000));
        QVERIFY(clock.elapsed() < 2000);
        QVERIFY(road->log.has(QStringLiteral("ERROR_SER"), QStringLiteral("Przekroczony czas połączenia z serwerem")));
        // The log names the time-out as the cause, while the user sees one general message.
        QCOMPARE(road->boxes.texts(), QStringList{"Nie udało połączyć się z systemem Ostrel!"});
    }
};

// Makes an application object, whose event loop the network, the timers and waitFor depend on.
QTEST_MAIN(tst_HttpsWire)
#include "tst_httpswire.moc"
