#pragma once
// The local layer-image server. The map page of the map editor loads its layer
// overlay from this program: every GET on the loopback port (2115 by default)
// is answered with the editor's current combined layer image, whatever the path.

#include <QByteArray>
#include <QMutex>

#include <memory>
#include <optional>

class QTcpServer;
class QTcpSocket;

// The map editor's last combined layer image (its LastPNGData). The editor
// opens the store when it is created and closes it when it goes; its image
// fetch replaces the image. Reading and replacing are serialised, so a reply
// never sees half an image.
class TLayerImageStore {
public:
    void open();  // an editor exists; no image yet
    void close(); // no editor; its image goes with it
    void set(const QByteArray &Png);
    // A copy of the image (empty before the first), or nothing while no editor exists.
    std::optional<QByteArray> get() const;

private:
    mutable QMutex Mutex_;
    bool Open_ = false;
    QByteArray Png_;
};

extern TLayerImageStore LayerImageStore;

// Serves LayerImageStore on 127.0.0.1 and, where the machine has it, ::1; a
// peer that is not loopback is dropped. Runs on the thread that owns it.
class TSerwerObrazowWarstw {
public:
    static constexpr quint16 DomyslnyPort = 2115;
    // The port a new server takes; tests that log in side by side set 0 (any free port).
    static inline quint16 PortNowego = DomyslnyPort;
    quint16 Port = PortNowego;

    TSerwerObrazowWarstw();
    ~TSerwerObrazowWarstw();
    TSerwerObrazowWarstw(const TSerwerObrazowWarstw &) = delete;
    TSerwerObrazowWarstw &operator=(const TSerwerObrazowWarstw &) = delete;

    // Listens on port (0: any free port) after stopping a previous run. A port
    // that cannot be opened is logged ("ERROR_SER") and gives false; nothing
    // else depends on it.
    bool start(quint16 port);
    // Closes the port and every open connection, so the port can be opened again.
    void stop();
    // The same, with Port.
    bool Uruchom() { return start(Port); }
    void Zatrzymaj() { stop(); }

    bool isListening() const;
    // The port actually listened on (the chosen one when started with 0).
    quint16 serverPort() const;

private:
    void PrzyjmijPolaczenia(QTcpServer *Serwer);
    void CzytajZapytanie(QTcpSocket *Polaczenie);
    // The reply to one request, by its method.
    static QByteArray IdHTTPServerCommandGet(const QByteArray &Metoda);

    std::unique_ptr<QTcpServer> SerwerIPv4_;
    std::unique_ptr<QTcpServer> SerwerIPv6_;
};
