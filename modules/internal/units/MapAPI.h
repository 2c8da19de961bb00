#pragma once
// The geocoding client: turns an address or a place name into a map position
// through a Nominatim-compatible service over HTTPS (no token). A query answers
// the first hit as JSON text, or an empty text when there is none or the query
// failed (the failure is logged).

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>
#include <string_view>

class QNetworkAccessManager;
class QNetworkReply;

class TMapAPI {
public:
    // The public service, used while service.cfg names no "geocoding_url"
    // (tests put a local service in its place).
    static inline QString DomyslnyAdresUslugi = QStringLiteral("https://nominatim.openstreetmap.org/");
    static constexpr const char *AgentUzytkownika =
        "Mozilla/5.0 (Windows NT 6.1; WOW64; rv:12.0) Gecko/20100101 Firefox/12.0";
    // The public service takes at most one query a second, from a client that
    // names itself.
    static constexpr const char *AgentProgramu = "Kestrova/" KESTROVA_VERSION;
    static inline int OdstepZapytanPublicznych = 1000;
    // How long a query may take before it is given up; tests shorten it.
    static inline int CzasOczekiwania = 10000;
    // Answers larger than this are cut off as failures.
    static constexpr qint64 NajwiekszaOdpowiedz = 4 * 1024 * 1024;

    // The service's base address, ending in "/".
    static QUrl AdresUslugi();
    // Whether an address is on the public service (its scheme, host and port).
    static bool UslugaPubliczna(const QUrl &Adres);

    // "search?format=json&street=..&city=..&country=.." (each part only when
    // not empty); every value percent-encoded as UTF-8.
    static QUrl AdresZapytaniaStrukturalnego(const QString &Street, const QString &City, const QString &Country);
    // "?format=json&addressdetails=1&q=word+word&format=json".
    static QUrl AdresZapytaniaTekstowego(const QString &KeyWord);

    // The first hit of an answer as JSON text; empty when the answer is empty,
    // not a list, an empty list or its first element is not an object with
    // members. A text that is not JSON is logged with `Zrodlo` + " - json".
    // `PustaLista` (when given) tells whether the answer was an empty list.
    static QString PierwszyWynik(const QByteArray &Odpowiedz, const QString &Zrodlo, bool *PustaLista = nullptr);

    // Starts one GET with the client's settings (TLS 1.2 verified, redirects
    // followed, bounded by CzasOczekiwania). `Gotowe` gets the answer's bytes,
    // or `Blad` true after a failure (logged with `Zrodlo` + " - http"). It is
    // called once, on the thread of `Klient`, unless `Klient` goes first.
    // Queries to the public service wait for their turn across the program:
    // one at a time, each a second after the previous one ended.
    static void Wyslij(QNetworkAccessManager &Klient, const QUrl &Adres, const QString &Zrodlo,
                       std::function<void(bool Blad, const QByteArray &Odpowiedz)> Gotowe);

    // Structured query; waits for the answer with the event loop running, for at
    // most CzasOczekiwania. Call on the interface thread.
    QString getGeoCodeFromText(const QString &Street, const QString &City, const QString &Country);
    // Free-text query; same wait. Logs "odp = " and the answer when it is not empty.
    QString getGeoCodeFromKeyWord(const QString &KeyWord);

private:
    static QByteArray Czekaj(const QUrl &Adres, const QString &Zrodlo);
    // The GET itself, when the query's turn has come.
    static void Wyslij(QNetworkAccessManager &Klient, const QUrl &Adres, const QString &Zrodlo,
                       std::function<void(bool Blad, const QByteArray &Odpowiedz)> Gotowe, bool Publiczna);
};

// A number of a hit: Nominatim writes "lat", "lon" and the bounding box as
// decimal texts; a JSON number is taken as well. False when it is neither.
bool LiczbaZWyniku(const QString &TekstJSON, std::string_view Pole, double *Wynik);
