/*
 * Accepts TLS connections, records the target, arrival time and user agent of a request, and sends
 * the scripted reply after a delay. Each connection has its own socket and buffer, and is closed
 * after its reply.
 */
#include "FakeGeocoder.h"

#include "TestCertificate.h"

#include <QPointer>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>

FakeGeocoder::FakeGeocoder(QObject *parent) : QTcpServer(parent) { clock_.start(); }

// Port 0 lets the system pick a free port, so baseUrl() is usable only after this succeeds.
bool FakeGeocoder::start() { return listen(QHostAddress::LocalHost, 0); }

QString FakeGeocoder::baseUrl() const { return QStringLiteral("https://127.0.0.1:%1/").arg(serverPort()); }

QString FakeGeocoder::caPath() const { return TestCertificate::shared()->caPath(); }

void FakeGeocoder::incomingConnection(qintptr descriptor)
{
    auto *socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(TestCertificate::shared()->certificate());
    tls.setPrivateKey(TestCertificate::shared()->key());
    tls.setProtocol(QSsl::TlsV1_2);
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    // The reply is written by hand as HTTP/1.1 text, so no other protocol is offered.
    tls.setAllowedNextProtocols({QSslConfiguration::NextProtocolHttp1_1});
    socket->setSslConfiguration(tls);
    // Shared with the handler so that a request arriving in pieces is collected until its blank
    // line.
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QSslSocket::readyRead, this, [this, socket, buffer] {
        *buffer += socket->readAll();
        const int end = buffer->indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QList<QByteArray> lines = buffer->left(end).split('\n');
        // "GET /search?q=a HTTP/1.1" gives "/search?q=a"; a line without spaces records an empty
        // target.
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        targets << first.value(1);
        arrivals << clock_.elapsed();
        for (const QByteArray &l : lines)
            if (l.toLower().startsWith("user-agent:"))
                userAgents << l.mid(11).trimmed();
        buffer->clear();
        const QByteArray reply = "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: application/json\r\n"
                                 "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
        // The client may hang up during the delay and the socket be deleted; the guarded pointer
        // then turns null and the reply is dropped.
        QPointer<QSslSocket> s(socket);
        QTimer::singleShot(delayMs, this, [s, reply] {
            if (!s)
                return;
            s->write(reply);
            s->disconnectFromHost();
        });
    });
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    socket->startServerEncryption();
}
