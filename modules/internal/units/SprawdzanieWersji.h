#pragma once
// The version endpoints of the program's maker and the download of what they
// name: one POST per check, one GET per download, both asynchronous over
// HTTPS with TLS 1.2 and the server's certificate verified.

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <optional>

class QFile;
class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace SprawdzanieWersji {

// The address of the version endpoints: "update_url" of service.cfg. Without
// it the address is empty and a check ends at once as a failure, asking no one.
QUrl AdresSerweraWersji();

// The value of a version text d.d.d.d (exactly 7 characters, one digit per
// part): d1 * 1000 + d2 * 100 + d3 * 10 + d4. Nothing for any other text.
std::optional<int> WartoscWersji(const QString &Wersja);

// The local name of an archive: the link's last 11 characters. Empty when
// those are not a plain file name (a path separator, "." or "..").
QString NazwaArchiwum(const QString &Link);

// What a version answer names: "version" and "link_app" of the first element
// of "results".
struct TOdpowiedz {
    QString Wersja;
    QString Link;
};
enum class TOcenaOdpowiedzi {
    Poprawna,
    PustaLubBlad,  // empty, or "err" not null
    Nieczytelna,   // not JSON, no "results", no first element
};
TOcenaOdpowiedzi Ocen(const QByteArray &Tresc, TOdpowiedz &Odpowiedz);

} // namespace SprawdzanieWersji

// One check: POSTs {"software": Program} to a version endpoint and reports the
// status (0 for a transport failure) and the answer. Frees itself after
// reporting.
class TSprawdzCzyJestNowaWersjaAplikacji : public QObject {
    Q_OBJECT
public:
    TSprawdzCzyJestNowaWersjaAplikacji(const QUrl &Adres, const QString &Program, const QByteArray &UserAgent,
                                       QObject *parent = nullptr);
    ~TSprawdzCzyJestNowaWersjaAplikacji() override;

    static constexpr int CzasNaPolaczenie = 10000;
    // Answers longer than this are cut and count as unreadable.
    static constexpr qint64 MaksymalnaOdpowiedz = 1024 * 1024;

    void Start();

signals:
    void Zakonczone(int Status, const QByteArray &Odpowiedz);

private:
    QUrl Adres_;
    QString Program_;
    QByteArray UserAgent_;
    QNetworkAccessManager *HTTP_ = nullptr;
};

// One download of an https link into a file. Progress follows the bind states
// of a download: 1 finding, 2 connecting, 4 beginning, 5 receiving, 6 complete.
// Frees itself after Zakonczone.
class TPobieraniePliku : public QObject {
    Q_OBJECT
public:
    enum TStatus { Szukanie = 1, Laczenie = 2, Poczatek = 4, Odbieranie = 5, Koniec = 6 };
    static constexpr qint64 MaksymalnyRozmiar = 512LL * 1024 * 1024;

    TPobieraniePliku(const QUrl &Link, const QString &Plik, const QByteArray &UserAgent, QObject *parent = nullptr);
    ~TPobieraniePliku() override;

    // False (and no signal) when the link is not https.
    bool Start();

signals:
    void Postep(int Status, qint64 Odebrane, qint64 Razem);
    // Ok false: the download failed and the file was not written.
    void Zakonczone(bool Ok);

private:
    void Koncz(bool Ok);

    QUrl Link_;
    QString Plik_;
    QByteArray UserAgent_;
    QNetworkAccessManager *HTTP_ = nullptr;
    QPointer<QNetworkReply> Odpowiedz_;
    class QSaveFile *Wyjscie_ = nullptr;
    bool Zaczete_ = false;
    bool Zakonczone_ = false;
};
