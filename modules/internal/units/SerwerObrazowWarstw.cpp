/*
 * Keeps the latest layer image behind a mutex and serves it over HTTP to loopback clients. start
 * opens the listeners and routes new connections through PrzyjmijPolaczenia to CzytajZapytanie,
 * which waits for a complete request head, has IdHTTPServerCommandGet build the reply and then
 * closes the connection. LayerImageStore is where the side that sets images and the server meet.
 * The server works by socket signals, so its thread needs a running event loop.
 */
#include "SerwerObrazowWarstw.h"

#include "Log.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

TLayerImageStore LayerImageStore;

void TLayerImageStore::open()
{
    QMutexLocker lock(&Mutex_);
    Open_ = true;
    Png_.clear();
}

void TLayerImageStore::close()
{
    QMutexLocker lock(&Mutex_);
    Open_ = false;
    Png_.clear();
}

// Does not look at Open_: an image set while the store is closed stays hidden from get, and the
// next open drops it.
void TLayerImageStore::set(const QByteArray &Png)
{
    QMutexLocker lock(&Mutex_);
    Png_ = Png;
}

// QByteArray shares its data by reference counting, so the copy under the lock is cheap and stays
// intact when set later replaces the image.
std::optional<QByteArray> TLayerImageStore::get() const
{
    QMutexLocker lock(&Mutex_);
    if (!Open_)
        return std::nullopt;
    return Png_;
}

namespace {

const QString kErrorSer = QStringLiteral("ERROR_SER");

// A request head longer than this is not one the map page sends.
constexpr qint64 MaksymalnyNaglowek = 16 * 1024;

// Names the dynamic property that marks a socket as answered, so this state lives and dies with
// the socket.
const char *const OdpowiedzPrzeczytana = "kestrovaAnswered";

QByteArray odpowiedz(const QByteArray &Status, const QByteArray &ContentType, const QByteArray &Tresc)
{
    QByteArray r = "HTTP/1.1 " + Status + "\r\n";
    if (!ContentType.isEmpty())
        r += "Content-Type: " + ContentType + "\r\n";
    r += "Content-Length: " + QByteArray::number(Tresc.size()) + "\r\n";
    r += "Connection: close\r\n\r\n";
    r += Tresc;
    return r;
}

} // namespace

TSerwerObrazowWarstw::TSerwerObrazowWarstw() = default;

TSerwerObrazowWarstw::~TSerwerObrazowWarstw()
{
    stop();
}

// The new servers stay in locals until IPv4 listens, so a failure leaves the object stopped with
// both members null. Port keeps the new number even then.
bool TSerwerObrazowWarstw::start(quint16 port)
{
    stop();
    Port = port;
    auto v4 = std::make_unique<QTcpServer>();
    if (!v4->listen(QHostAddress::LocalHost, port)) {
        DodajWpisDoLogu(kErrorSer, QStringLiteral("Nie udało mi się uruchomić lokalnego serwera warstw na porcie ")
                                       + QString::number(port) + QStringLiteral("! ") + v4->errorString());
        return false;
    }
    // Pages that resolve "localhost" to ::1 find the same port there; a machine
    // without IPv6 is served on 127.0.0.1 alone.
    auto v6 = std::make_unique<QTcpServer>();
    // Asks for the port IPv4 really got: if port is 0 and the system chose 50123, IPv6 must ask
    // for 50123 too.
    if (!v6->listen(QHostAddress::LocalHostIPv6, v4->serverPort()))
        v6.reset();

    SerwerIPv4_ = std::move(v4);
    SerwerIPv6_ = std::move(v6);
    for (QTcpServer *s : {SerwerIPv4_.get(), SerwerIPv6_.get()})
        if (s)
            QObject::connect(s, &QTcpServer::newConnection, s, [this, s] { PrzyjmijPolaczenia(s); });
    return true;
}

void TSerwerObrazowWarstw::stop()
{
    // Open connections are children of their server and close with it.
    SerwerIPv6_.reset();
    SerwerIPv4_.reset();
}

bool TSerwerObrazowWarstw::isListening() const
{
    return SerwerIPv4_ && SerwerIPv4_->isListening();
}

quint16 TSerwerObrazowWarstw::serverPort() const
{
    return isListening() ? SerwerIPv4_->serverPort() : 0;
}

void TSerwerObrazowWarstw::PrzyjmijPolaczenia(QTcpServer *Serwer)
{
    // One newConnection signal may stand for several waiting connections, so the queue is emptied.
    while (QTcpSocket *polaczenie = Serwer->nextPendingConnection()) {
        if (!polaczenie->peerAddress().isLoopback()) {
            polaczenie->abort();
            polaczenie->deleteLater();
            continue;
        }
        QObject::connect(polaczenie, &QTcpSocket::disconnected, polaczenie, &QObject::deleteLater);
        QObject::connect(polaczenie, &QTcpSocket::readyRead, polaczenie,
                         [this, polaczenie] { CzytajZapytanie(polaczenie); });
        // Data may have arrived before readyRead was connected; without this call such a request
        // could wait for a signal that never comes.
        if (polaczenie->bytesAvailable() > 0)
            CzytajZapytanie(polaczenie);
    }
}

void TSerwerObrazowWarstw::CzytajZapytanie(QTcpSocket *Polaczenie)
{
    // One request per connection; whatever follows the head (a body) is read and dropped.
    if (Polaczenie->property(OdpowiedzPrzeczytana).toBool()) {
        Polaczenie->readAll();
        return;
    }
    // peek leaves the bytes in the socket, so a head split over several packets is examined from
    // its start each time. Once 16384 bytes have arrived without a blank line among them, the
    // connection is aborted.
    const QByteArray naglowek = Polaczenie->peek(MaksymalnyNaglowek);
    const qsizetype koniec = naglowek.indexOf("\r\n\r\n");
    if (koniec < 0) {
        if (Polaczenie->bytesAvailable() >= MaksymalnyNaglowek) {
            Polaczenie->abort();
            Polaczenie->deleteLater();
        }
        return;
    }
    Polaczenie->readAll();
    Polaczenie->setProperty(OdpowiedzPrzeczytana, true);

    // "GET /x HTTP/1.1" has its first space at 3, which gives "GET". The min keeps a space found
    // after the head from stretching the method.
    const qsizetype spacja = naglowek.indexOf(' ');
    const QByteArray metoda = naglowek.left(spacja < 0 ? koniec : std::min(spacja, koniec));
    Polaczenie->write(IdHTTPServerCommandGet(metoda));
    // Unlike abort, this sends the queued reply before the socket closes.
    Polaczenie->disconnectFromHost();
}

QByteArray TSerwerObrazowWarstw::IdHTTPServerCommandGet(const QByteArray &Metoda)
{
    if (Metoda != "GET")
        return odpowiedz("404 Not Found", {}, {});
    // No editor, or a failure while building the reply: an empty image.
    try {
        if (const std::optional<QByteArray> png = LayerImageStore.get())
            return odpowiedz("200 OK", "image/png", *png);
    } catch (...) {
    }
    DodajWpisDoLogu(kErrorSer, QStringLiteral("Problem w command get serwera warstw"));
    return odpowiedz("200 OK", {}, {});
}
