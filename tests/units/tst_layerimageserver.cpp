/*
 * Runs the layer image server on real sockets and checks the raw bytes of its HTTP replies. Before
 * each test row a fresh image store is opened and the server is started, and afterwards both are
 * shut in the reverse order. Tests place bytes in the shared LayerImageStore, send a request
 * through exchange() and compare the parsed Reply with those bytes. A LogRecorder created after
 * the setup steps shows what the request itself logged.
 */
#include "LogRecorder.h"
#include "SerwerObrazowWarstw.h"

#include <QNetworkInterface>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace {

// Status, headers and body stay empty when no blank line ends a head, so an empty status means
// that no complete reply arrived.
struct Reply {
    bool connected = false;
    bool closedByServer = false;
    QByteArray status;
    QList<QByteArray> headers;
    QByteArray body;
    QByteArray raw;
};

// Sends the parts one after another (letting the server see each) and reads
// until the server closes the connection.
Reply exchange(const QHostAddress &address, quint16 port, const QList<QByteArray> &parts)
{
    Reply r;
    QTcpSocket socket;
    // Bytes are gathered while the waits below run the event loop, so a reply that comes before
    // the last part is sent is kept too.
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] { r.raw += socket.readAll(); });
    // The wait ends on either state: a refused connection falls back to unconnected and returns at
    // once instead of using up the 5 seconds.
    socket.connectToHost(address, port);
    (void)QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState
                                 || socket.state() == QAbstractSocket::UnconnectedState; },
                    5000);
    r.connected = socket.state() == QAbstractSocket::ConnectedState;
    if (!r.connected)
        return r;
    for (const QByteArray &part : parts) {
        socket.write(part);
        // Flushing and then running the event loop for 20 ms sends this part on its own, not
        // joined with the next one.
        socket.flush();
        QTest::qWait(20);
    }
    // The client never closes the socket itself, so reaching the unconnected state within 5
    // seconds means the other side ended the connection.
    r.closedByServer = QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState; }, 5000);
    r.raw += socket.readAll();

    const qsizetype end = r.raw.indexOf("\r\n\r\n");
    if (end >= 0) {
        // Splitting at the line feed leaves a carriage return on the lines, which trimmed()
        // removes. The cut at end excludes the blank line, so no empty header is added.
        QList<QByteArray> lines = r.raw.left(end).split('\n');
        r.status = lines.takeFirst().trimmed();
        for (const QByteArray &l : lines)
            r.headers << l.trimmed();
        r.body = r.raw.mid(end + 4);
    }
    return r;
}

Reply get(quint16 port, const QByteArray &path = "/layer_1.png")
{
    return exchange(QHostAddress::LocalHost, port, {"GET " + path + " HTTP/1.1\r\nHost: localhost\r\n\r\n"});
}

QByteArray pngBytes(char fill)
{
    // The explicit length 8 takes exactly the signature bytes. With the filler the result is 5008
    // bytes, which is the Content-Length the tests expect.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(5000, fill);
}

} // namespace

class tst_LayerImageServer : public QObject {
    Q_OBJECT
    TSerwerObrazowWarstw server;

private slots:
    void init()
    {
        LayerImageStore.open();
        // Port 0 lets the system pick a free port, so the tests must ask serverPort() for the real
        // one.
        QVERIFY(server.start(0));
        QVERIFY(server.serverPort() != 0);
    }
    void cleanup()
    {
        server.stop();
        LayerImageStore.close();
    }

    void answersEveryGetWithTheImage_data()
    {
        QTest::addColumn<QList<QByteArray>>("request");

        QTest::newRow("layer image") << QList<QByteArray>{"GET /layer_7.png HTTP/1.1\r\nHost: localhost:2115\r\n\r\n"};
        QTest::newRow("any path") << QList<QByteArray>{"GET /whatever?x=1 HTTP/1.0\r\n\r\n"};
        // The break falls inside the word Host, so the server has to keep the first piece and
        // answer only when the blank line has come.
        QTest::newRow("head in two parts") << QList<QByteArray>{"GET /layer_2.png HTTP/1.1\r\nHo", "st: a\r\n\r\n"};
    }

    void answersEveryGetWithTheImage()
    {
        QFETCH(QList<QByteArray>, request);
        const QByteArray first = pngBytes('a');
        LayerImageStore.set(first);
        LogRecorder log;

        // The second round proves that sending the image does not use it up.
        for (int round = 0; round < 2; ++round) {
            const Reply r = exchange(QHostAddress::LocalHost, server.serverPort(), request);
            QCOMPARE(r.status, QByteArray("HTTP/1.1 200 OK"));
            QVERIFY(r.headers.contains("Content-Type: image/png"));
            QVERIFY(r.headers.contains("Connection: close"));
            QVERIFY(r.headers.contains("Content-Length: " + QByteArray::number(first.size())));
            QCOMPARE(r.body, first);
            QVERIFY(r.closedByServer);
        }

        const QByteArray next = pngBytes('b');
        // A replaced image must show in the very next reply, without restarting the server.
        LayerImageStore.set(next);
        QCOMPARE(get(server.serverPort()).body, next);
        QCOMPARE(log.lines(), QStringList());
    }

    void emptyReplies_data()
    {
        QTest::addColumn<bool>("editorOpen");
        QTest::addColumn<QStringList>("log");

        QTest::newRow("editor before its first image") << true << QStringList();
        QTest::newRow("no editor") << false << QStringList{"ERROR_SER|Problem w command get serwera warstw"};
    }

    void emptyReplies()
    {
        QFETCH(bool, editorOpen);
        QFETCH(QStringList, log);
        if (!editorOpen) {
            // An image is stored before closing, so the empty body proves that a closed store no
            // longer gives out its last image.
            LayerImageStore.set(pngBytes('c'));
            LayerImageStore.close();
        }
        LogRecorder recorder;
        const Reply r = get(server.serverPort());
        QCOMPARE(r.status, QByteArray("HTTP/1.1 200 OK"));
        QVERIFY(r.headers.contains("Content-Length: 0"));
        QVERIFY(r.body.isEmpty());
        QVERIFY(r.closedByServer);
        QCOMPARE(recorder.lines(), log);
    }

    void refusesOtherRequests_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("status");

        QTest::newRow("POST") << QByteArray("POST /layer_1.png HTTP/1.1\r\nContent-Length: 5\r\n\r\nhello")
                              << QByteArray("HTTP/1.1 404 Not Found");
        QTest::newRow("HEAD") << QByteArray("HEAD / HTTP/1.1\r\n\r\n") << QByteArray("HTTP/1.1 404 Not Found");
        QTest::newRow("lower-case get") << QByteArray("get / HTTP/1.1\r\n\r\n") << QByteArray("HTTP/1.1 404 Not Found");
        // An empty expected status stands for a connection closed without any reply, since
        // Reply.status then keeps its default.
        QTest::newRow("head too long: dropped unanswered")
            << "GET /" + QByteArray(20000, 'a') + " HTTP/1.1\r\n\r\n" << QByteArray();
    }

    void refusesOtherRequests()
    {
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, status);
        LayerImageStore.set(pngBytes('d'));
        LogRecorder log;
        const Reply r = exchange(QHostAddress::LocalHost, server.serverPort(), {request});
        QCOMPARE(r.status, status);
        QVERIFY(r.body.isEmpty());
        QVERIFY(r.closedByServer);
        QCOMPARE(log.lines(), QStringList());
        // The server keeps serving.
        QCOMPARE(get(server.serverPort()).body, pngBytes('d'));
    }

    // A taken port is logged and reported; the port opens again once it is free.
    void busyPortIsLogged()
    {
        QTcpServer other;
        QVERIFY(other.listen(QHostAddress::LocalHost, 0));
        // The other server holds this port while second tries it, which makes the failure certain.
        const quint16 port = other.serverPort();

        TSerwerObrazowWarstw second;
        second.Port = port;
        LogRecorder log;
        QVERIFY(!second.Uruchom());
        QVERIFY(!second.isListening());
        QCOMPARE(log.entries.size(), 1);
        QCOMPARE(log.entries.first().Kind, QStringLiteral("ERROR_SER"));
        QVERIFY(log.entries.first().Message.contains(QString::number(port)));

        other.close();
        QVERIFY(second.Uruchom());
        LayerImageStore.set(pngBytes('e'));
        QCOMPARE(get(port).body, pngBytes('e'));

        // Stopped and started again on the same port, as the next login does.
        second.Zatrzymaj();
        // After the stop the connection must be refused, not merely left unanswered.
        QVERIFY(!get(port).connected);
        QVERIFY(second.Uruchom());
        QCOMPARE(get(port).body, pngBytes('e'));
    }

    void listensOnLoopbackOnly()
    {
        LayerImageStore.set(pngBytes('f'));
        const quint16 port = server.serverPort();

        // ::1 is served too where the machine has IPv6 loopback.
        QTcpServer probe;
        // The probe only finds out whether ::1 can be bound here; without it the IPv6 check is
        // left out.
        if (probe.listen(QHostAddress::LocalHostIPv6, 0)) {
            probe.close();
            QCOMPARE(exchange(QHostAddress::LocalHostIPv6, port, {"GET / HTTP/1.1\r\n\r\n"}).body, pngBytes('f'));
        }

        int outside = 0;
        for (const QHostAddress &a : QNetworkInterface::allAddresses()) {
            if (a.isLoopback() || a.isLinkLocal())
                continue;
            ++outside;
            QVERIFY2(!exchange(a, port, {"GET / HTTP/1.1\r\n\r\n"}).connected, qPrintable(a.toString()));
        }
        // With no address tried, the loop has proved nothing, so the test reports a skip instead
        // of a pass.
        if (outside == 0)
            QSKIP("this machine has no address outside loopback");
    }
};

QTEST_GUILESS_MAIN(tst_LayerImageServer)
#include "tst_layerimageserver.moc"
