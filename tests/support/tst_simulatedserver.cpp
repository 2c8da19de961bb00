#include "SimulatedOstrelServer.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

using Headers = QList<QPair<QByteArray, QByteArray>>;

struct Answer {
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    int status = 0;
    QByteArray body;
    qint64 ms = 0;

    Json::Value json() const
    {
        Json::Value v;
        return Json::parse(body, v) ? v : Json::Value(nullptr);
    }
    // "200", "503"..., "none" (no answer before the client gave up) or "dropped".
    QString outcome() const
    {
        if (error == QNetworkReply::OperationCanceledError)
            return QStringLiteral("none");
        // Below 100 are the transport errors; the others come with an HTTP status.
        if (error != QNetworkReply::NoError && error < 100)
            return QStringLiteral("dropped");
        return QString::number(status);
    }
};

// A client as the program builds it: TLS 1.2 only, the peer verified, HTTP/1.1.
class Client {
public:
    explicit Client(const QList<QSslCertificate> &trusted, QSsl::SslProtocol protocol = QSsl::TlsV1_2)
    {
        tls_ = QSslConfiguration::defaultConfiguration();
        tls_.setProtocol(protocol);
        tls_.setPeerVerifyMode(QSslSocket::VerifyPeer);
        tls_.setCaCertificates(trusted);
    }

    Answer send(const QByteArray &method, const QUrl &url, const QByteArray &body = {},
                const Headers &headers = {}, int giveUpMs = 5000)
    {
        QNetworkRequest request(url);
        request.setSslConfiguration(tls_);
        request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        for (const auto &h : headers)
            request.setRawHeader(h.first, h.second);

        QElapsedTimer clock;
        clock.start();
        QNetworkReply *reply = manager_.sendCustomRequest(request, method, body);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(giveUpMs, reply, [reply] { reply->abort(); });
        if (!reply->isFinished())
            loop.exec();

        Answer a;
        a.ms = clock.elapsed();
        a.error = reply->error();
        a.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->isOpen())
            a.body = reply->readAll();
        delete reply;
        return a;
    }

private:
    QNetworkAccessManager manager_;
    QSslConfiguration tls_;
};

QByteArray loginBody(const QString &user, const QString &password)
{
    Json::Object o;
    o.emplace("username", Json::toJsonString(user));
    o.emplace("password", Json::toJsonString(password));
    o.emplace("send_data", true);
    return Json::writeUtf8(o);
}

QByteArray funcBody(const char *func, const char *argvJson = "[]")
{
    return QByteArray("{\"func\":\"") + func + "\",\"argv\":" + argvJson + "}";
}

Headers bearer(const QString &ticket)
{
    return {{"Authorization", "Bearer " + ticket.toLatin1()}};
}

const QString kSuffix = QStringLiteral("1357");

} // namespace

class tst_SimulatedServer : public QObject {
    Q_OBJECT

    std::unique_ptr<SimulatedOstrelServer> server;
    std::unique_ptr<Client> client;

    QString logIn(const QString &user = QStringLiteral("admin"), const QString &password = QStringLiteral("Admin.Test1"))
    {
        const Answer a = client->send("POST", server->url(QStringLiteral("authorization")),
                                      loginBody(user, SimulatedOstrelServer::passwordHash(password, kSuffix)));
        const Json::Value answer = a.json();
        const Json::Value *results = Json::findMember(answer, "results");
        const Json::Value *ticket = results ? Json::findMember(*results, "ticket") : nullptr;
        return ticket && ticket->is_string() ? Json::fromJsonString(ticket->get_string()) : QString();
    }

private slots:
    void init()
    {
        server = std::make_unique<SimulatedOstrelServer>();
        QString error;
        QVERIFY2(server->loadSeed(SimulatedOstrelServer::defaultSeedPath(), &error), qPrintable(error));
        server->setPasswordSuffix(kSuffix);
        QVERIFY2(server->start(0, &error), qPrintable(error));
        server->setFunc(QStringLiteral("echo"), [](const Json::Value &argv, const RecordedRequest &) {
            return SimulatedReply::results(argv);
        });
        server->setFunc(QStringLiteral("other"), [](const Json::Value &, const RecordedRequest &) {
            return SimulatedReply::results(Json::Array());
        });
        server->setRoute("GET", QStringLiteral("files/"), [](const RecordedRequest &r) {
            return SimulatedReply::raw(r.path.toUtf8(), "application/octet-stream");
        });
        client = std::make_unique<Client>(QList<QSslCertificate>{server->certificate()->ca()});
    }

    void cleanup()
    {
        client.reset();
        server.reset();
    }

    void login_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("accepted");
        const auto hash = [](const char *password) {
            return SimulatedOstrelServer::passwordHash(QString::fromUtf8(password), kSuffix);
        };
        QTest::newRow("good") << loginBody("admin", hash("Admin.Test1")) << 200 << true;
        QTest::newRow("Polish letters hashed as UTF-8")
            << loginBody("lukasz.zielinski", hash("Gęślą-Jaźń9")) << 200 << true;
        QTest::newRow("wrong password") << loginBody("admin", hash("admin.test1")) << 200 << false;
        QTest::newRow("password of another account") << loginBody("admin", hash("Pompownia-7")) << 200 << false;
        QTest::newRow("unknown user") << loginBody("nikt", hash("Admin.Test1")) << 200 << false;
        QTest::newRow("user name not trimmed") << loginBody(" admin", hash("Admin.Test1")) << 200 << false;
        QTest::newRow("hash without suffix")
            << loginBody("admin", SimulatedOstrelServer::passwordHash("Admin.Test1", QString())) << 200 << false;
        QTest::newRow("upper-case hex") << loginBody("admin", hash("Admin.Test1").toUpper()) << 200 << false;
        QTest::newRow("password in clear") << loginBody("admin", "Admin.Test1") << 200 << false;
        QTest::newRow("password not a text") << QByteArray("{\"username\":\"admin\",\"password\":5}") << 200 << false;
        QTest::newRow("body not JSON") << QByteArray("username=admin") << 400 << false;
    }
    void login()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(bool, accepted);
        const Answer a = client->send("POST", server->url(QStringLiteral("authorization")), body);
        QCOMPARE(a.status, status);
        const Json::Value answer = a.json();
        QVERIFY(answer.is_object());
        if (accepted) {
            QVERIFY(Json::member(answer, "err").is_null());
            const Json::Value &results = Json::member(answer, "results");
            const QString ticket = Json::readText(results, "ticket");
            QVERIFY(ticket.size() >= 32);
            QCOMPARE(Json::member(results, "expires_ticket").to_number<qint64>(), 3600);
            QVERIFY(Json::member(results, "user").is_null());
            QCOMPARE(server->validTickets(), QSet<QString>{ticket});
        } else {
            QVERIFY(Json::member(answer, "err").is_object());
            QVERIFY(!Json::hasMembers(Json::member(answer, "results")));
            QVERIFY(server->validTickets().isEmpty());
        }
    }

    void everySeededAccountLogsIn()
    {
        const auto accounts = server->credentials();
        QVERIFY(accounts.size() >= 3);
        QSet<QString> tickets;
        for (const auto &[user, password] : accounts) {
            const QString ticket = logIn(user, password);
            QVERIFY2(!ticket.isEmpty(), qPrintable(user));
            tickets.insert(ticket);
        }
        QCOMPARE(tickets.size(), accounts.size());
    }

    void refusesBadSeed_data()
    {
        QTest::addColumn<QByteArray>("seed");
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("not JSON") << QByteArray("{\"accounts\":");
        QTest::newRow("a list") << QByteArray("[]");
        QTest::newRow("accounts not a list") << QByteArray("{\"accounts\":{}}");
    }
    void refusesBadSeed()
    {
        QFETCH(QByteArray, seed);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("seed.json"));
        if (!seed.isEmpty()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(seed);
        }
        QString error;
        QVERIFY(!server->loadSeed(path, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!logIn().isEmpty());  // the earlier state stays
    }

    void bearerIsRequired_data()
    {
        QTest::addColumn<QString>("authorization");  // "good", "none", "other", "no scheme", "logged out"
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        const QByteArray post = "POST", get = "GET";
        QTest::newRow("func with ticket") << "good" << post << "DBForwarding" << 200;
        QTest::newRow("func without header") << "none" << post << "DBForwarding" << 401;
        QTest::newRow("func with unknown ticket") << "other" << post << "DBForwarding" << 401;
        QTest::newRow("ticket without Bearer") << "no scheme" << post << "DBForwarding" << 401;
        QTest::newRow("func after logout") << "logged out" << post << "DBForwarding" << 401;
        QTest::newRow("file with ticket") << "good" << get << "files/7" << 200;
        QTest::newRow("file without header") << "none" << get << "files/7" << 401;
        QTest::newRow("logout without header") << "none" << post << "logout" << 401;
        QTest::newRow("unknown path without header") << "none" << post << "nowhere" << 401;
    }
    void bearerIsRequired()
    {
        QFETCH(QString, authorization);
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(int, status);
        const QString ticket = logIn();
        const QString second = logIn();
        QVERIFY(!ticket.isEmpty() && ticket != second);
        Headers headers;
        if (authorization == QLatin1String("good"))
            headers = bearer(ticket);
        else if (authorization == QLatin1String("other"))
            headers = bearer(QString(ticket).replace(0, 1, ticket.at(0) == QLatin1Char('a') ? "b" : "a"));
        else if (authorization == QLatin1String("no scheme"))
            headers = {{"Authorization", ticket.toLatin1()}};
        else if (authorization == QLatin1String("logged out")) {
            QCOMPARE(client->send("POST", server->url(QStringLiteral("logout")), {}, bearer(ticket)).status, 200);
            headers = bearer(ticket);
        }
        const QByteArray body = method == "POST" ? funcBody("echo") : QByteArray();
        QCOMPARE(client->send(method, server->url(path), body, headers).status, status);
        // The other login's ticket is untouched by all of this.
        QCOMPARE(client->send("POST", server->url(QStringLiteral("DBForwarding")), funcBody("echo"), bearer(second)).status,
                 200);
    }

    void routes_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("func gets its argv")
            << QByteArray("POST") << "DBForwarding" << funcBody("echo", "[7,\"Łódź\",{\"b\":1,\"a\":2}]") << 200
            << QByteArray("{\"err\":null,\"results\":[7,\"Łódź\",{\"b\":1,\"a\":2}]}");
        QTest::newRow("func without argv") << QByteArray("POST") << "DBForwarding" << QByteArray("{\"func\":\"echo\"}")
                                           << 200 << QByteArray("{\"err\":null,\"results\":null}");
        QTest::newRow("unknown func")
            << QByteArray("POST") << "DBForwarding" << funcBody("getNothing") << 200
            << QByteArray("{\"err\":{\"code\":\"ER_UNKNOWN_FUNC\",\"msg\":\"unknown func getNothing\"},\"results\":[]}");
        QTest::newRow("func not a text") << QByteArray("POST") << "DBForwarding" << QByteArray("{\"func\":3}") << 400
                                         << QByteArray();
        QTest::newRow("other POST path") << QByteArray("POST") << "get_statistic" << QByteArray() << 200
                                         << QByteArray("{\"err\":null,\"results\":{\"cpu\":12}}");
        QTest::newRow("file under files/") << QByteArray("GET") << "files/12" << QByteArray() << 200
                                           << QByteArray("files/12");
        QTest::newRow("percent-encoded file id") << QByteArray("GET") << "files/a%20b%C5%82" << QByteArray() << 200
                                                 << QByteArray("files/a b\xc5\x82");
        QTest::newRow("file route of its own") << QByteArray("GET") << "files/logo.png" << QByteArray() << 200
                                               << QByteArray("LOGO");
        QTest::newRow("unknown path") << QByteArray("POST") << "nowhere" << QByteArray() << 404 << QByteArray();
        QTest::newRow("GET of a POST route") << QByteArray("GET") << "DBForwarding" << QByteArray() << 404
                                             << QByteArray();
    }
    void routes()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, target);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QByteArray, answer);
        server->setRoute("POST", QStringLiteral("get_statistic"), [](const RecordedRequest &) {
            Json::Object o;
            o.emplace("cpu", 12);
            return SimulatedReply::results(o);
        });
        server->setRoute("GET", QStringLiteral("files/logo.png"), [](const RecordedRequest &) {
            return SimulatedReply::raw("LOGO", "image/png");
        });
        const QString ticket = logIn();
        QUrl url = server->url();
        url.setPath(QLatin1Char('/') + target, QUrl::TolerantMode);
        const Answer a = client->send(method, url, body, bearer(ticket));
        QCOMPARE(a.status, status);
        if (!answer.isEmpty())
            QCOMPARE(a.body, answer);
    }

    void recordsEveryRequest()
    {
        QSignalSpy received(server.get(), &SimulatedOstrelServer::requestReceived);
        const QString ticket = logIn();
        Headers headers = bearer(ticket);
        headers.append(qMakePair(QByteArray("User-Agent"), QByteArray("qXv")));
        headers.append(qMakePair(QByteArray("Accept"), QByteArray("application/json")));
        headers.append(qMakePair(QByteArray("Connection"), QByteArray("keep-alive")));
        const QByteArray body = funcBody("echo", "[\"Żółw\"]");
        QCOMPARE(client->send("POST", server->url(QStringLiteral("DBForwarding")), body, headers).status, 200);
        QCOMPARE(client->send("POST", server->url(QStringLiteral("DBForwarding")), funcBody("other")).status, 401);
        QCOMPARE(client->send("GET", server->url(QStringLiteral("files/9")), {}, headers).status, 200);

        const QList<RecordedRequest> &all = server->requests();
        QCOMPARE(received.size(), all.size());
        QCOMPARE(all.size(), 4);
        QCOMPARE(all.at(0).path, QStringLiteral("authorization"));

        const RecordedRequest &post = all.at(1);
        QCOMPARE(post.method, QByteArray("POST"));
        QCOMPARE(post.target, QByteArray("/DBForwarding"));
        QCOMPARE(post.body, body);
        QCOMPARE(post.func(), QStringLiteral("echo"));
        QCOMPARE(post.headerValues("authorization"), QList<QByteArray>{"Bearer " + ticket.toLatin1()});
        QCOMPARE(post.header("user-agent"), QByteArray("qXv"));
        QCOMPARE(post.header("ACCEPT"), QByteArray("application/json"));
        QCOMPARE(post.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(post.header("Content-Length"), QByteArray::number(body.size()));

        QVERIFY(all.at(2).header("Authorization").isEmpty());  // refused ones are kept too
        QCOMPARE(all.at(3).method, QByteArray("GET"));
        QCOMPARE(all.at(3).path, QStringLiteral("files/9"));
        QVERIFY(all.at(3).body.isEmpty());
        // Keep-alive: one connection carries them all.
        for (const RecordedRequest &r : all)
            QCOMPARE(r.connection, all.first().connection);

        QCOMPARE(server->requestsTo(QStringLiteral("echo")).size(), 1);
        QCOMPARE(server->requestsTo(QStringLiteral("DBForwarding")).size(), 2);
        QCOMPARE(server->requestsTo(QStringLiteral("*")).size(), 4);
        server->clearRequests();
        QVERIFY(server->requests().isEmpty());
    }

    void controls_data()
    {
        QTest::addColumn<QString>("action");  // "delay", "never", "drop", "fail"
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("requests");  // a func of "DBForwarding", or a path
        QTest::addColumn<QStringList>("outcomes");  // status, "late" (200 after the delay), "none", "dropped"
        QTest::newRow("delay one func") << "delay" << "echo" << 400 << 1 << QStringList{"echo", "echo"}
                                        << QStringList{"late", "200"};
        QTest::newRow("never answer twice") << "never" << "echo" << 0 << 2 << QStringList{"echo", "echo", "echo"}
                                            << QStringList{"none", "none", "200"};
        QTest::newRow("drop once") << "drop" << "echo" << 0 << 1 << QStringList{"echo", "echo"}
                                   << QStringList{"dropped", "200"};
        QTest::newRow("error status for a path") << "fail" << "files/1" << 503 << 1
                                                 << QStringList{"files/1", "echo", "files/1"}
                                                 << QStringList{"503", "200", "200"};
        QTest::newRow("func rule leaves other funcs alone") << "fail" << "echo" << 500 << 1
                                                            << QStringList{"other", "echo", "echo"}
                                                            << QStringList{"200", "500", "200"};
        QTest::newRow("path rule takes every func") << "fail" << "DBForwarding" << 502 << 2
                                                    << QStringList{"echo", "other", "echo"}
                                                    << QStringList{"502", "502", "200"};
        QTest::newRow("any request") << "drop" << "*" << 0 << 1 << QStringList{"files/1", "echo"}
                                     << QStringList{"dropped", "200"};
        QTest::newRow("the login") << "fail" << "authorization" << 401 << 1
                                   << QStringList{"authorization", "authorization"} << QStringList{"401", "200"};
    }
    void controls()
    {
        QFETCH(QString, action);
        QFETCH(QString, target);
        QFETCH(int, value);
        QFETCH(int, count);
        QFETCH(QStringList, requests);
        QFETCH(QStringList, outcomes);
        const QString ticket = logIn();
        if (action == QLatin1String("delay"))
            server->delayNext(target, value, count);
        else if (action == QLatin1String("never"))
            server->neverAnswerNext(target, count);
        else if (action == QLatin1String("drop"))
            server->dropNext(target, count);
        else
            server->failNext(target, value, count);
        server->clearRequests();

        for (qsizetype i = 0; i < requests.size(); ++i) {
            const QString &r = requests.at(i);
            Answer a;
            if (r == QLatin1String("authorization"))
                a = client->send("POST", server->url(r),
                                 loginBody("admin", SimulatedOstrelServer::passwordHash("Admin.Test1", kSuffix)));
            else if (r.contains(QLatin1Char('/')))
                a = client->send("GET", server->url(r), {}, bearer(ticket), 600);
            else
                a = client->send("POST", server->url(QStringLiteral("DBForwarding")), funcBody(qPrintable(r)),
                                 bearer(ticket), 600);
            QString outcome = a.outcome();
            if (outcome == QLatin1String("200") && a.ms >= value && action == QLatin1String("delay"))
                outcome = QStringLiteral("late");
            QVERIFY2(outcome == outcomes.at(i), qPrintable(QStringLiteral("request %1: %2").arg(i).arg(outcome)));
        }
        // Requests that were not answered are recorded all the same.
        QCOMPARE(server->requests().size(), requests.size());
    }

    void delayedRequestIsHandledAtOnce()
    {
        server->delayNext(QStringLiteral("authorization"), 5000);
        const Answer a = client->send("POST", server->url(QStringLiteral("authorization")),
                                      loginBody("admin", SimulatedOstrelServer::passwordHash("Admin.Test1", kSuffix)),
                                      {}, 300);
        QCOMPARE(a.outcome(), QStringLiteral("none"));
        QCOMPARE(server->validTickets().size(), 1);
    }

    void tls_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("trustTestCa");
        QTest::addColumn<int>("protocol");
        QTest::addColumn<bool>("connects");
        QTest::newRow("test CA, IP address") << "127.0.0.1" << true << int(QSsl::TlsV1_2) << true;
        QTest::newRow("test CA, localhost") << "localhost" << true << int(QSsl::TlsV1_2) << true;
        QTest::newRow("another CA") << "127.0.0.1" << false << int(QSsl::TlsV1_2) << false;
        QTest::newRow("client on TLS 1.3 only") << "127.0.0.1" << true << int(QSsl::TlsV1_3) << false;
    }
    void tls()
    {
        QFETCH(QString, host);
        QFETCH(bool, trustTestCa);
        QFETCH(int, protocol);
        QFETCH(bool, connects);
        const auto other = TestCertificate::create();
        QVERIFY(other);
        Client c({trustTestCa ? server->certificate()->ca() : other->ca()}, QSsl::SslProtocol(protocol));
        QUrl url = server->url(QStringLiteral("authorization"));
        url.setHost(host);
        const Answer a = c.send("POST", url, loginBody("admin", "x"));
        if (connects) {
            QCOMPARE(a.status, 200);
        } else {
            QCOMPARE(a.error, QNetworkReply::SslHandshakeFailedError);
            QVERIFY(server->requests().isEmpty());
        }
    }

    void stopsAndRestartsWithAnotherCertificate()
    {
        const quint16 port = server->port();
        server->stop();
        QVERIFY(!server->isListening());
        QCOMPARE(client->send("POST", server->url(QStringLiteral("authorization")), loginBody("admin", "x")).error,
                 QNetworkReply::ConnectionRefusedError);

        const auto replaced = TestCertificate::create();
        QVERIFY(replaced);
        QVERIFY(replaced->certificate().digest(QCryptographicHash::Sha256)
                != server->certificate()->certificate().digest(QCryptographicHash::Sha256));
        server->setCertificate(replaced);
        QString error;
        QVERIFY2(server->start(port, &error), qPrintable(error));
        QCOMPARE(server->port(), port);
        const QUrl url = server->url(QStringLiteral("authorization"));
        QCOMPARE(Client({TestCertificate::shared()->ca()}).send("POST", url, loginBody("admin", "x")).error,
                 QNetworkReply::SslHandshakeFailedError);
        QCOMPARE(Client({replaced->ca()}).send("POST", url, loginBody("admin", "x")).status, 200);
    }

    // Bytes written straight to the TLS socket, for what a normal client never sends.
    void answersRawRequests_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArrayList>("statusLines");
        const QByteArray login = "POST /authorization HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\n\r\n{}";
        QTest::newRow("two requests in one write")
            << login + login << QByteArrayList{"HTTP/1.1 200 OK", "HTTP/1.1 200 OK"};
        QTest::newRow("garbage") << QByteArray("hello\r\n\r\n") << QByteArrayList{"HTTP/1.1 400 Bad Request"};
        QTest::newRow("chunked body")
            << QByteArray("POST /authorization HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n")
            << QByteArrayList{"HTTP/1.1 501 Not Implemented"};
        QTest::newRow("negative length") << QByteArray("POST /authorization HTTP/1.1\r\nContent-Length: -4\r\n\r\n")
                                         << QByteArrayList{"HTTP/1.1 400 Bad Request"};
        QTest::newRow("header without end") << QByteArray(70 * 1024, 'a')
                                            << QByteArrayList{"HTTP/1.1 431 Request Header Fields Too Large"};
    }
    void answersRawRequests()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArrayList, statusLines);
        QSslSocket socket;
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setProtocol(QSsl::TlsV1_2);
        tls.setCaCertificates({server->certificate()->ca()});
        socket.setSslConfiguration(tls);
        // The server runs on this thread: wait by turning the event loop, never by blocking.
        QSignalSpy encrypted(&socket, &QSslSocket::encrypted);
        socket.connectToHostEncrypted(server->host(), server->port());
        QTRY_COMPARE_WITH_TIMEOUT(encrypted.size(), 1, 5000);
        socket.write(bytes);
        QByteArray received;
        QTRY_VERIFY_WITH_TIMEOUT((received += socket.readAll()).count("HTTP/1.1 ") >= statusLines.size(), 5000);
        QByteArrayList got;
        for (qsizetype at = received.indexOf("HTTP/1.1 "); at >= 0; at = received.indexOf("HTTP/1.1 ", at + 1))
            got.append(received.mid(at, received.indexOf("\r\n", at) - at));
        QCOMPARE(got, statusLines);
    }
};

QTEST_MAIN(tst_SimulatedServer)
#include "tst_simulatedserver.moc"
