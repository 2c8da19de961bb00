/*
 * Builds geocoding queries, sends them over HTTPS and reduces the answer to its first hit. The two
 * blocking getters build an address, wait for the bytes in Czekaj with a local event loop, and
 * pass them to PierwszyWynik. The public Wyslij checks the address and either sends at once or,
 * for the public service, puts the query into a queue shared by the whole program; the private
 * overload does the sending. That queue has no lock and its timer runs on the application's
 * thread, so public queries have to be started there.
 */
#include "MapAPI.h"

#include "Json.h"
#include "Log.h"
#include "ServiceConfig.h"
#include "SerwerZaufanie.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <memory>

namespace {

void logBlad(const QString &Tekst) { DodajBladDoLogu(Tekst); }

QByteArray zakoduj(const QString &Tekst) { return QUrl::toPercentEncoding(Tekst); }

// base + dopisek, with the query given already encoded.
QUrl adres(const QString &Dopisek, const QByteArray &Zapytanie)
{
    QUrl url = TMapAPI::AdresUslugi();
    url.setPath(url.path() + Dopisek);
    // The values come in already percent-encoded, so an "&" inside one is "%26" here and cannot
    // start a new parameter.
    url.setQuery(QString::fromLatin1(Zapytanie), QUrl::StrictMode);
    return url;
}

// The public service's turn: one query at a time, each a full interval after
// the previous one ended, so the service never sees two within a second
// (however long a connection takes to set up).
struct TKolejPubliczna {
    QElapsedTimer Zegar;
    // The reading of Zegar, in milliseconds, before which no public query may start.
    qint64 WolneOd = 0;
    bool Zajeta = false;
    // Set while a wake-up timer is pending, so that several queries arriving during the pause
    // share one timer.
    bool Zaplanowana = false;
    QList<std::function<bool()>> Czekajace; // false when its client is gone
};

TKolejPubliczna &kolejPubliczna()
{
    static TKolejPubliczna k;
    if (!k.Zegar.isValid())
        k.Zegar.start();
    return k;
}

void uruchomPubliczne()
{
    TKolejPubliczna &k = kolejPubliczna();
    // A closure that returns false has sent nothing and uses up no turn, so the loop goes straight
    // on to the next one. The first that returns true sets Zajeta, which ends the loop until
    // koniecPublicznego clears it.
    while (!k.Zajeta && !k.Czekajace.isEmpty()) {
        const qint64 teraz = k.Zegar.elapsed();
        // With the last query ended at 5000 and an interval of 1000, WolneOd is 6000; a call at
        // 5300 sets the timer to 700 ms and leaves the queue as it is.
        if (teraz < k.WolneOd) {
            if (!k.Zaplanowana) {
                k.Zaplanowana = true;
                QTimer::singleShot(k.WolneOd - teraz, Qt::PreciseTimer, QCoreApplication::instance(), [] {
                    kolejPubliczna().Zaplanowana = false;
                    uruchomPubliczne();
                });
            }
            return;
        }
        if (k.Czekajace.takeFirst()())
            k.Zajeta = true;
    }
}

void koniecPublicznego()
{
    TKolejPubliczna &k = kolejPubliczna();
    k.Zajeta = false;
    k.WolneOd = k.Zegar.elapsed() + TMapAPI::OdstepZapytanPublicznych;
    uruchomPubliczne();
}

} // namespace

QUrl TMapAPI::AdresUslugi()
{
    QString tekst = ServiceConfig::value(ServiceConfig::Key::GeocodingUrl).value_or(QString()).trimmed();
    if (tekst.isEmpty())
        tekst = DomyslnyAdresUslugi;
    // The slash is needed because adres appends to the path as text: "/geo" plus "search" would
    // give "/geosearch".
    if (!tekst.endsWith(QLatin1Char('/')))
        tekst += QLatin1Char('/');
    return QUrl(tekst, QUrl::StrictMode);
}

bool TMapAPI::UslugaPubliczna(const QUrl &Adres)
{
    const QUrl publiczna(DomyslnyAdresUslugi);
    // An address without a port counts as 443, so it matches the same host with ":443" written
    // out. QUrl keeps the scheme in lower case, hence the plain comparison there.
    return Adres.scheme() == publiczna.scheme() && Adres.host().compare(publiczna.host(), Qt::CaseInsensitive) == 0
           && Adres.port(443) == publiczna.port(443);
}

QUrl TMapAPI::AdresZapytaniaStrukturalnego(const QString &Street, const QString &City, const QString &Country)
{
    QList<QByteArray> czesci;
    if (!Street.isEmpty())
        czesci << "street=" + zakoduj(Street);
    if (!City.isEmpty())
        czesci << "city=" + zakoduj(City);
    if (!Country.isEmpty())
        czesci << "country=" + zakoduj(Country);
    return adres(QStringLiteral("search"), "format=json&" + czesci.join('&'));
}

QUrl TMapAPI::AdresZapytaniaTekstowego(const QString &KeyWord)
{
    QList<QByteArray> slowa;
    // Words are encoded one by one and joined with "+", so "Nowy Targ" becomes "Nowy+Targ", while
    // a plus sign typed by the user becomes "%2B" and stays distinct from a space.
    for (const QString &s : KeyWord.split(QLatin1Char(' ')))
        slowa << zakoduj(s);
    return adres(QString(), "format=json&addressdetails=1&q=" + slowa.join('+') + "&format=json");
}

QString TMapAPI::PierwszyWynik(const QByteArray &Odpowiedz, const QString &Zrodlo, bool *PustaLista)
{
    // Cleared first so that each early return leaves a definite value; only a parsed, empty list
    // sets it to true, which lets a caller tell "no hits" from a failed query.
    if (PustaLista)
        *PustaLista = false;
    if (Odpowiedz.isEmpty())
        return QString();
    Json::Value v;
    if (!Json::parse(Odpowiedz, v)) {
        logBlad(Zrodlo + QStringLiteral(" - json"));
        return QString();
    }
    if (!v.is_array())
        return QString();
    const Json::Array &lista = v.get_array();
    if (lista.empty()) {
        if (PustaLista)
            *PustaLista = true;
        return QString();
    }
    const Json::Value &pierwszy = lista.front();
    if (!pierwszy.is_object() || pierwszy.get_object().empty())
        return QString();
    return Json::writeText(pierwszy);
}

void TMapAPI::Wyslij(QNetworkAccessManager &Klient, const QUrl &Adres, const QString &Zrodlo,
                     std::function<void(bool, const QByteArray &)> Gotowe)
{
    const QString blad = Zrodlo + QStringLiteral(" - http");
    if (!Adres.isValid() || Adres.scheme() != QLatin1String("https")) {
        logBlad(blad);
        // The failure is reported from the event loop, not from inside this call, so a caller does
        // not get its callback before Wyslij has returned. Klient as the context drops the call if
        // it is destroyed first.
        QTimer::singleShot(0, &Klient, [Gotowe] { Gotowe(true, QByteArray()); });
        return;
    }
    if (UslugaPubliczna(Adres)) {
        // The query waits for its turn; it is dropped when its client goes first.
        QPointer<QNetworkAccessManager> klient(&Klient);
        // The queue may outlast the client, so the closure holds a QPointer, which turns null when
        // the client is destroyed, and not a plain reference.
        kolejPubliczna().Czekajace.append([klient, Adres, Zrodlo, Gotowe] {
            if (!klient)
                return false;
            Wyslij(*klient, Adres, Zrodlo, Gotowe, true);
            return true;
        });
        uruchomPubliczne();
        return;
    }
    Wyslij(Klient, Adres, Zrodlo, std::move(Gotowe), false);
}

void TMapAPI::Wyslij(QNetworkAccessManager &Klient, const QUrl &Adres, const QString &Zrodlo,
                     std::function<void(bool, const QByteArray &)> Gotowe, bool Publiczna)
{
    const QString blad = Zrodlo + QStringLiteral(" - http");
    QNetworkRequest zadanie(Adres);
    zadanie.setSslConfiguration(SerwerZaufanie::KonfiguracjaTLS());
    zadanie.setHeader(QNetworkRequest::UserAgentHeader,
                      QString::fromLatin1(Publiczna ? AgentProgramu : AgentUzytkownika));
    zadanie.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *odpowiedz = Klient.get(zadanie);
    if (Publiczna) {
        // The turn passes on once, when the answer is in or the query is gone.
        auto zwolniona = std::make_shared<bool>(false);
        // Both finished and destroyed are connected: destroyed covers a reply deleted together
        // with its client before finishing. After a normal end both fire, and without the shared
        // flag the second would clear Zajeta while the next query is already running.
        const auto zwolnij = [zwolniona] {
            if (!*zwolniona) {
                *zwolniona = true;
                koniecPublicznego();
            }
        };
        QObject::connect(odpowiedz, &QNetworkReply::finished, zwolnij);
        QObject::connect(odpowiedz, &QObject::destroyed, zwolnij);
    }

    // The limit counts from the sending of the request; time spent waiting in the public queue is
    // not part of it. As a child of the reply, the timer goes away with it.
    auto limit = new QTimer(odpowiedz);
    limit->setSingleShot(true);
    QObject::connect(limit, &QTimer::timeout, odpowiedz, &QNetworkReply::abort);
    limit->start(CzasOczekiwania);
    // The size is checked while the data arrives, so an oversized answer is stopped early. Like
    // the timeout, abort ends in finished with an error, so both take the failure branch below.
    QObject::connect(odpowiedz, &QNetworkReply::downloadProgress, odpowiedz, [odpowiedz](qint64 bajty, qint64) {
        if (bajty > NajwiekszaOdpowiedz)
            odpowiedz->abort();
    });
    QObject::connect(odpowiedz, &QNetworkReply::finished, odpowiedz, [odpowiedz, blad, Gotowe] {
        odpowiedz->deleteLater();
        if (odpowiedz->error() != QNetworkReply::NoError) {
            logBlad(blad);
            Gotowe(true, QByteArray());
            return;
        }
        Gotowe(false, odpowiedz->readAll());
    });
}

QByteArray TMapAPI::Czekaj(const QUrl &Adres, const QString &Zrodlo)
{
    QNetworkAccessManager klient;
    QEventLoop petla;
    // The result is shared with the callback, so it does not depend on this stack frame. A failure
    // leaves the bytes empty, which the callers treat like an empty answer.
    auto stan = std::make_shared<std::pair<bool, QByteArray>>(false, QByteArray());
    QPointer<QEventLoop> zywa(&petla);
    Wyslij(klient, Adres, Zrodlo, [stan, zywa](bool, const QByteArray &Odpowiedz) {
        stan->first = true;
        stan->second = Odpowiedz;
        if (zywa)
            zywa->quit();
    });
    // Calling quit on a loop that has not started has no effect, so exec is skipped once the
    // answer is in; otherwise it would wait for a quit that never comes.
    if (!stan->first)
        petla.exec();
    return stan->second;
}

QString TMapAPI::getGeoCodeFromText(const QString &Street, const QString &City, const QString &Country)
{
    const QString zrodlo = QStringLiteral("getGeoCodeFromText");
    return PierwszyWynik(Czekaj(AdresZapytaniaStrukturalnego(Street, City, Country), zrodlo), zrodlo);
}

QString TMapAPI::getGeoCodeFromKeyWord(const QString &KeyWord)
{
    const QString zrodlo = QStringLiteral("getGeoCodeFromKeyWord");
    const QByteArray odpowiedz = Czekaj(AdresZapytaniaTekstowego(KeyWord), zrodlo);
    if (!odpowiedz.isEmpty())
        DodajWpisDoLogu(QStringLiteral("INFO"), QStringLiteral("odp = ") + QString::fromLatin1(odpowiedz));
    return PierwszyWynik(odpowiedz, zrodlo);
}

// Both "52.23" as text and 52.23 as a number give 52.23. The text is read with a decimal point
// whatever the system locale, so "52,23" fails. Wynik may be null and is left untouched on
// failure.
bool LiczbaZWyniku(const QString &TekstJSON, std::string_view Pole, double *Wynik)
{
    Json::Value v;
    if (!Json::parse(TekstJSON.toUtf8(), v) || !v.is_object())
        return false;
    const Json::Value *p = Json::findMember(v, Pole);
    if (!p)
        return false;
    bool ok = false;
    double d = 0;
    if (p->is_string())
        d = Json::toText(*p).trimmed().toDouble(&ok);
    else if (p->is_number()) {
        d = Json::toReal(*p);
        ok = true;
    }
    if (ok && Wynik)
        *Wynik = d;
    return ok;
}
