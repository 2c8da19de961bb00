// One attempt of a request over HTTPS: the method and body by path, the connect
// limit, the certificate question and the answer's bytes as text; and the
// queue's side of the wire (address, headers, progress bars, the log-out).

#include "Communication.h"
#include "PomocnikiKolejki.h"

#include "Log.h"
#include "ProgramFolder.h"
#include "SerwerZaufanie.h"
#include "StanProgramu.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QTimer>
#include <QUrl>

#include <limits>
#include <memory>

using namespace PomocnikiKolejki;

namespace {

// Shared by the catch blocks of Execute and PoOdpowiedzi.
const QString kWyjatek = QStringLiteral("Wyjątek w wątku zapytania do bazy danych");

// Answer bytes as text: the charset of the Content-Type when it names one that
// can be decoded, otherwise UTF-8.
QString dekoduj(const QByteArray &dane, const QByteArray &typ)
{
    // Only this copy of the header is lower-cased, so "Charset=" is found too. From text/html;
    // charset="ISO-8859-2"; x=1 the steps below cut iso-8859-2: skip the 8 characters of
    // "charset=", stop at the semicolon, trim, drop the quotes.
    const QByteArray t = typ.toLower();
    const qsizetype i = t.indexOf("charset=");
    if (i >= 0) {
        QByteArray nazwa = t.mid(i + 8);
        const qsizetype koniec = nazwa.indexOf(';');
        if (koniec >= 0)
            nazwa.truncate(koniec);
        nazwa = nazwa.trimmed();
        if (nazwa.startsWith('"') && nazwa.endsWith('"') && nazwa.size() >= 2)
            nazwa = nazwa.mid(1, nazwa.size() - 2);
        // An unknown charset name gives an invalid decoder, and bytes that do not fit the named
        // charset set its error flag. Both cases fall through to UTF-8, which puts replacement
        // characters for bad bytes and so always yields a text.
        QStringDecoder d(nazwa.constData());
        if (d.isValid()) {
            QString s = d.decode(dane);
            if (!d.hasError())
                return s;
        }
    }
    return QString::fromUtf8(dane);
}

// Decides by exact, case-sensitive match which paths carry a body by POST. A path missing from
// this list goes out as a GET without its body, apart from gis_add_layer, which Wyslij sends as a
// PUT. A new request with a body therefore needs an entry here.
bool jestPostem(const QString &url)
{
    static const QStringList sciezki = {
        QStringLiteral("DBForwarding"),     QStringLiteral("ZQForwarding"),        QStringLiteral("console"),
        QStringLiteral("machine_settings"), QStringLiteral("authorization"),       QStringLiteral("logout"),
        QStringLiteral("get_statistic"),    QStringLiteral("gis_delete_layer"),    QStringLiteral("update_server_config"),
        QStringLiteral("gis_edit_layer"),   QStringLiteral("get_device_info"),     QStringLiteral("get_waiting_sources"),
        QStringLiteral("delete_source"),    QStringLiteral("edit_source"),         QStringLiteral("add_source")};
    return sciezki.contains(url);
}

} // namespace

// ---------------------------------------------------------------------------
// One attempt of a request.

TSerwerWatekZapytanieDoBazyDanych::TSerwerWatekZapytanieDoBazyDanych(TSerwerWatekKolejkaZapytan *Kolejka,
                                                                     quint64 NumerProby,
                                                                     const TSerwerElementKolejkiZapytan &Element)
    : QObject(Kolejka)
    , ZapytanieStr(Element.ZapytanieStr)
    , ZapytanieJSON(Element.ZapytanieJSON)
    , URL(Element.URL)
    , Kolejka_(Kolejka)
    , NumerProby_(NumerProby)
    , NumerElementu_(Element.Numer)
{
}

// The order matters: the flag stops late callbacks, the reply is dropped next, and the file goes
// last because an upload may still be reading from it. Plik_ has no parent object, so it must be
// deleted by hand.
TSerwerWatekZapytanieDoBazyDanych::~TSerwerWatekZapytanieDoBazyDanych()
{
    Anulowany_ = true;
    PorzucOdpowiedz();
    delete Plik_;
}

void TSerwerWatekZapytanieDoBazyDanych::PorzucOdpowiedz()
{
    if (Odpowiedz_) {
        QNetworkReply *r = Odpowiedz_;
        // abort() emits finished at once. Clearing the member and disconnecting first keeps that
        // signal from re-entering PoOdpowiedzi. The reply is deleted later, not now, because this
        // can run inside one of its own signals.
        Odpowiedz_ = nullptr;
        r->disconnect(this);
        r->abort();
        r->deleteLater();
    }
}

QString TSerwerWatekZapytanieDoBazyDanych::TekstZapytania() const
{
    return ZapytanieJSON ? Json::writeText(*ZapytanieJSON) : QString();
}

// The text body wins when both kinds are set, in the same order of preference as in the POST
// branch of Wyslij.
QString TSerwerWatekZapytanieDoBazyDanych::CialoZapytania() const
{
    return ZapytanieStr.isEmpty() ? TekstZapytania() : ZapytanieStr;
}

// Reports the path and body of a request whose answer was lost. A cancelled attempt reports
// nothing.
void TSerwerWatekZapytanieDoBazyDanych::Utracona()
{
    if (Kolejka_ && !Anulowany_)
        Kolejka_->OdpowiedzUtracona(URL, CialoZapytania());
}

// Stops the attempt silently: neither OdpowiedzOdebrana nor Zakonczony is emitted and the object
// is not deleted, so the caller decides what follows. A second call does nothing.
void TSerwerWatekZapytanieDoBazyDanych::Anuluj()
{
    if (Anulowany_)
        return;
    Anulowany_ = true;
    // The timer exists only once Wyslij has started a reply, so an earlier cancel finds it null.
    if (CzasPolaczenia_)
        CzasPolaczenia_->stop();
    PorzucOdpowiedz();
    if (Plik_)
        Plik_->close();
}

void TSerwerWatekZapytanieDoBazyDanych::OdlozZakonczenie()
{
    // Ends from the next turn of the event loop, as an answer would.
    QTimer::singleShot(0, this, [this] {
        // The attempt may have been cancelled between scheduling and this turn of the loop.
        if (Anulowany_)
            return;
        emit OdpowiedzOdebrana();
        Zakoncz();
    });
}

void TSerwerWatekZapytanieDoBazyDanych::Zakoncz()
{
    // An attempt signals its end at most once, and not at all after Anuluj.
    if (Anulowany_ || Zakonczony_)
        return;
    Zakonczony_ = true;
    if (zapytaj(InterfejsSerwera.OknoCzekaniaWidoczne))
        wywolaj(InterfejsSerwera.WyzerujPasekPostepu, 2);
    // The signal carries the attempt's number, and the object is released only after it has been
    // emitted.
    emit Zakonczony(NumerProby_);
    deleteLater();
}

void TSerwerWatekZapytanieDoBazyDanych::Execute()
{
    TSerwerWatekKolejkaZapytan *k = Kolejka_;
    if (!k)
        return;
    // The calls into the interface can run foreign code that cancels or destroys this attempt, so
    // it is checked again after them.
    QPointer<TSerwerWatekZapytanieDoBazyDanych> ja(this);
    // Headers of an earlier layer upload must not leak into this request. This has to happen
    // before Wyslij, which may set x-header-id_layer anew.
    k->WyczyscCustomHeaders();
    wywolaj(InterfejsSerwera.DodajDoWartosciPaskaPostepu, 1, qint64(5000));
    if (!ja || Anulowany_)
        return;
    try {
        Wyslij();
    } catch (const std::exception &) {
        DodajWpisDoLogu(kErrorSer, kWyjatek);
        // The failure still ends through the event loop, so the queue sees the same signals as
        // after a real attempt.
        if (ja && !Anulowany_)
            OdlozZakonczenie();
    }
}

// Works in stages: pick the method and body by path, stop if sending is not allowed on this port,
// check the address, then start the reply and wire its signals. Ways out before the start schedule
// the end of the attempt instead of finishing inside this call, except the missing body, which
// throws to Execute.
void TSerwerWatekZapytanieDoBazyDanych::Wyslij()
{
    TSerwerWatekKolejkaZapytan *k = Kolejka_;
    QByteArray cialo;
    QByteArray typ = "application/json";
    if (jestPostem(URL)) {
        Metoda_ = TMetoda::Post;
        DodajWpisDoLogu(QStringLiteral("POST"), QString());
        if (!ZapytanieStr.isEmpty()) {
            DodajWpisDoLogu(QStringLiteral("QUEST"),
                            QStringLiteral("STR = ") + URL + QStringLiteral(" = ") + Json::maskedText(ZapytanieStr));
            cialo = ZapytanieStr.toUtf8();
        } else if (ZapytanieJSON) {
            if (Json::hasMembers(*ZapytanieJSON)) {
                // The log gets a masked copy; the body sent below is built from the unmasked tree.
                DodajWpisDoLogu(QStringLiteral("QUEST"), QStringLiteral("JSON = ") + URL + QStringLiteral(" = ")
                                                             + Json::writeText(Json::masked(*ZapytanieJSON)));
                cialo = Json::writeUtf8(*ZapytanieJSON);
            }
        } else {
            throw Json::JsonError("no body");
        }
        if (!k->WysylanieDozwolone()) {
            DodajWpisDoLogu(QStringLiteral("ANS"), QString());
            OdlozZakonczenie();
            return;
        }
    } else if (URL == QLatin1String("gis_add_layer")) {
        Metoda_ = TMetoda::Put;
        typ = "application/zip";
        DodajWpisDoLogu(QStringLiteral("PUT"), QString());
        // Only this marker text attaches the archive; with any other text Plik_ stays null and the
        // PUT has an empty body.
        if (ZapytanieStr == QLatin1String("layer_from_zip")) {
            Plik_ = new QFile(ProgramFolder::path(QStringLiteral("dat/tmp/file.zip")));
            if (Plik_->open(QIODevice::ReadOnly)) {
                DodajWpisDoLogu(QStringLiteral("stream do wysłania = "), QString::number(Plik_->size()));
            } else {
                DodajWpisDoLogu(kErrorSer, QStringLiteral("Nie udało się Wczytać pliku do załadowania"));
                delete Plik_;
                Plik_ = nullptr;
            }
        }
        if (InterfejsSerwera.IdWarstwyDoWyslania) {
            // The header must be in the queue's list before Zadanie is called, since Zadanie
            // copies the list into the request.
            if (const std::optional<int> id = InterfejsSerwera.IdWarstwyDoWyslania())
                k->UstawNaglowek("x-header-id_layer", QByteArray::number(*id));
        }
        if (!k->WysylanieDozwolone()) {
            DodajWpisDoLogu(QStringLiteral("ANS"), QString());
            if (Plik_)
                Plik_->close();
            OdlozZakonczenie();
            return;
        }
    } else {
        Metoda_ = TMetoda::Get;
        DodajWpisDoLogu(QStringLiteral("GET"), QString());
        DodajWpisDoLogu(QStringLiteral("QUEST"), URL);
        if (!k->WysylanieDozwolone()) {
            DodajWpisDoLogu(QStringLiteral("ANS"), QString());
            OdlozZakonczenie();
            return;
        }
    }

    const QUrl adres = k->AdresZapytania(URL);
    // NumerPortu gives 0 for an unusable port, which has to be tested apart because AdresZapytania
    // then simply leaves the port out and the address still looks valid.
    if (!adres.isValid() || adres.host().isEmpty() || k->NumerPortu() == 0) {
        DodajWpisDoLogu(kErrorSer, QStringLiteral("Nieprawidłowy adres serwera: ") + k->SerwerAdresIP
                                       + QLatin1Char(':') + k->SerwerPort);
        QTimer::singleShot(0, this, [this] {
            if (Anulowany_)
                return;
            QPointer<TSerwerWatekZapytanieDoBazyDanych> ja(this);
            emit OdpowiedzOdebrana();
            // Status 0 stands for "no HTTP answer". POST and PUT take the failure path; a GET just
            // ends.
            if (Metoda_ != TMetoda::Get)
                SciezkaAwarii(0);
            if (ja)
                Zakoncz();
        });
        return;
    }

    const QNetworkRequest r = k->Zadanie(URL, typ);
    switch (Metoda_) {
    case TMetoda::Post: Odpowiedz_ = k->HTTP->post(r, cialo); break;
    // The manager reads the file while it uploads, so Plik_ stays open and alive until the reply
    // is done.
    case TMetoda::Put: Odpowiedz_ = Plik_ ? k->HTTP->put(r, Plik_) : k->HTTP->put(r, QByteArray()); break;
    case TMetoda::Get: Odpowiedz_ = k->HTTP->get(r); break;
    }

    CzasPolaczenia_ = new QTimer(this);
    CzasPolaczenia_->setSingleShot(true);
    connect(CzasPolaczenia_, &QTimer::timeout, this, [this] {
        if (!Odpowiedz_ || Anulowany_)
            return;
        PrzekroczonyCzasPolaczenia_ = true;
        DodajWpisDoLogu(kErrorSer, QStringLiteral("Przekroczony czas połączenia z serwerem"));
        // Aborting makes the reply emit finished with an error, so a timeout goes through
        // PoOdpowiedzi like any other failed connection.
        Odpowiedz_->abort();
    });
    QNetworkReply *odp = Odpowiedz_;
    // The limit starts when a socket begins to connect, not when the request is posted, so time
    // spent waiting for a free connection does not count.
    connect(odp, &QNetworkReply::socketStartedConnecting, this, [this] {
        if (Kolejka_)
            Kolejka_->HTTPEventConnected();
        if (Kolejka_)
            CzasPolaczenia_->start(Kolejka_->CzasNaPolaczenie);
    });
    connect(odp, &QNetworkReply::encrypted, this, [this] { CzasPolaczenia_->stop(); });
    // Once the request is on its way, the connect limit has no more say.
    connect(odp, &QNetworkReply::requestSent, this, [this] { CzasPolaczenia_->stop(); });
    // Qt reports running totals while the bar wants increments: totals of 1000 and then 1500 add
    // 1000 and 500. A total that drops back is stored as the new base without moving the bar.
    connect(odp, &QNetworkReply::uploadProgress, this, [this](qint64 wyslane, qint64) {
        const qint64 d = wyslane - Wyslane_;
        Wyslane_ = wyslane;
        if (d > 0 && Kolejka_)
            Kolejka_->HTTPEventOnSend(d);
    });
    connect(odp, &QNetworkReply::downloadProgress, this, [this](qint64 odebrane, qint64) {
        const qint64 d = odebrane - Odebrane_;
        Odebrane_ = odebrane;
        if (d > 0 && Kolejka_)
            Kolejka_->HTTPEventOnReceive(d);
    });
    connect(odp, &QNetworkReply::sslErrors, this, &TSerwerWatekZapytanieDoBazyDanych::OcenBledyTLS);
    connect(odp, &QNetworkReply::finished, this, &TSerwerWatekZapytanieDoBazyDanych::PoOdpowiedzi);
}

// The errors must be waived before this slot returns, or the handshake fails and the reply
// finishes with an error. Returning without ignoreSslErrors is therefore how a certificate is
// refused.
void TSerwerWatekZapytanieDoBazyDanych::OcenBledyTLS(const QList<QSslError> &Bledy)
{
    TSerwerWatekKolejkaZapytan *k = Kolejka_;
    QNetworkReply *odp = Odpowiedz_;
    if (!k || !odp || Anulowany_)
        return;
    QSslCertificate cert;
    for (const QSslError &b : Bledy)
        if (!b.certificate().isNull()) {
            cert = b.certificate();
            break;
        }
    if (cert.isNull())
        cert = odp->sslConfiguration().peerCertificate();
    const QString host = k->SerwerAdresIP;
    const int port = k->NumerPortu();
    const QString odcisk = cert.isNull() ? QString() : SerwerZaufanie::OdciskSHA256(cert);

    switch (SerwerZaufanie::Ocen(host, port, cert)) {
    case SerwerZaufanie::TOcena::Zaakceptowany:
        odp->ignoreSslErrors(Bledy);
        return;
    case SerwerZaufanie::TOcena::Zmieniony:
        // A certificate that differs from the remembered one is refused without asking; the
        // message is kept in KomunikatTLS_ as well as logged.
        KomunikatTLS_ = SerwerZaufanie::KomunikatZmienionegoCertyfikatu(host, port, odcisk);
        DodajWpisDoLogu(kErrorSer, KomunikatTLS_);
        return;
    case SerwerZaufanie::TOcena::Nieznany:
        break;
    }
    const QString opis = SerwerZaufanie::OpisBledow(Bledy);
    DodajWpisDoLogu(kErrorSer, QStringLiteral("Certyfikat serwera %1:%2 nie jest zaufany (odcisk SHA-256: %3): %4")
                                   .arg(host, QString::number(port), odcisk, opis));
    // With no certificate to show or nobody to ask, the errors stand.
    if (cert.isNull() || !InterfejsSerwera.ZaakceptujCertyfikat)
        return;
    QPointer<TSerwerWatekZapytanieDoBazyDanych> ja(this);
    QPointer<QNetworkReply> jaOdp(odp);
    // The user compares the fingerprint at a human pace: neither the connect
    // limit nor the answer time-out counts while the question is open.
    CzasPolaczenia_->stop();
    k->TimerEnabled(false);
    const bool zgoda = InterfejsSerwera.ZaakceptujCertyfikat(host, port, odcisk, opis);
    // The question can stay open while events run, so the attempt may be gone or cancelled, or its
    // reply dropped, by the time the answer comes.
    if (!ja || Anulowany_ || !jaOdp || Odpowiedz_ != odp)
        return;
    if (Kolejka_)
        Kolejka_->TimerEnabled(true);
    if (!zgoda)
        return;
    // The fingerprint is stored before the errors are waived, so a repeated attempt can find it.
    SerwerZaufanie::ZapamietajOdcisk(host, port, odcisk);
    odp->ignoreSslErrors(Bledy);
    // The connection gets a full new limit, since the old one was stopped for the question.
    if (Kolejka_)
        CzasPolaczenia_->start(Kolejka_->CzasNaPolaczenie);
    // The server may have given up the handshake meanwhile: the request then
    // starts once more, with the certificate trusted now.
    auto zaszyfrowane = std::make_shared<bool>(false);
    connect(odp, &QNetworkReply::encrypted, this, [zaszyfrowane] { *zaszyfrowane = true; });
    connect(odp, &QNetworkReply::errorOccurred, this, [this, odp, zaszyfrowane](QNetworkReply::NetworkError) {
        if (*zaszyfrowane || Anulowany_ || Odpowiedz_ != odp || !Kolejka_)
            return;
        DodajWpisDoLogu(QStringLiteral("INFO"),
                        QStringLiteral("Połączenie zerwane w trakcie pytania o certyfikat - ponawiam zapytanie"));
        QPointer<TSerwerWatekKolejkaZapytan> kolejka(Kolejka_);
        const quint64 numer = NumerProby_;
        // errorOccurred comes before finished, so cancelling here disconnects the reply in time
        // and the broken handshake is not reported as a failed request.
        Anuluj();
        // The retry waits for the next turn because this runs inside the reply's signal. It is
        // tied to the queue and uses a copied number, as this attempt may be deleted by then.
        QTimer::singleShot(0, kolejka, [kolejka, numer] {
            if (kolejka)
                kolejka->PonowProbe(numer);
        });
    });
}

void TSerwerWatekZapytanieDoBazyDanych::PoOdpowiedzi()
{
    QNetworkReply *odp = Odpowiedz_;
    if (Anulowany_ || !odp)
        return;
    // From here the reply belongs to this method, so a cancel from a handler below cannot abort it
    // again.
    Odpowiedz_ = nullptr;
    CzasPolaczenia_->stop();
    // Without an HTTP answer the attribute is empty and the status becomes 0.
    const int status = odp->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool blad = odp->error() != QNetworkReply::NoError || status >= 400;
    // An aborted reply is already closed and would only warn on reading.
    const QByteArray dane = odp->isOpen() ? odp->readAll() : QByteArray();
    const QByteArray typ = odp->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    if (blad)
        DodajWpisDoLogu(kErrorSer, QStringLiteral("Błąd połączenia z serwerem (%1, HTTP %2): %3")
                                       .arg(URL, QString::number(status), odp->errorString()));
    odp->deleteLater();

    QPointer<TSerwerWatekZapytanieDoBazyDanych> ja(this);
    emit OdpowiedzOdebrana();
    // A receiver of the signal may have destroyed the attempt, and the members used below with it.
    if (!ja)
        return;
    try {
        switch (Metoda_) {
        case TMetoda::Post:
            if (blad)
                SciezkaAwarii(status);
            else
                ObsluzPost(false, status, dekoduj(dane, typ));
            break;
        case TMetoda::Put:
            ObsluzPut(blad, status, blad ? QString() : dekoduj(dane, typ));
            break;
        case TMetoda::Get:
            // A GET passes on the raw bytes, because paths such as files/12 fetch file contents
            // that decoding as text would damage.
            ObsluzGet(blad, status, dane);
            break;
        }
    } catch (const std::exception &) {
        if (ja) {
            DodajWpisDoLogu(kErrorSer, kWyjatek);
            // An answer that cannot be read is as good as none.
            if (Metoda_ != TMetoda::Get && !zapytaj(InterfejsSerwera.OknoLogowaniaWidoczne))
                Utracona();
        }
    }
    if (ja)
        Zakoncz();
}

// ---------------------------------------------------------------------------
// The queue's side of the wire.

void TSerwerWatekKolejkaZapytan::UstawNaglowek(const QByteArray &Nazwa, const QByteArray &Wartosc)
{
    // HTTP header names ignore case, so a second value under another spelling replaces the first
    // and the list holds one entry per name.
    for (auto &n : CustomHeaders)
        if (n.first.compare(Nazwa, Qt::CaseInsensitive) == 0) {
            n.second = Wartosc;
            return;
        }
    CustomHeaders.append({Nazwa, Wartosc});
}

void TSerwerWatekKolejkaZapytan::WyczyscCustomHeaders()
{
    static const QByteArray nazwy[] = {"x-header-length",        "x-header-filename", "x-header-description",
                                       "x-header-type",          "x-header-feature_count", "x-header-bbox",
                                       "x-header-id_layer"};
    // Only the names listed above are dropped; other headers set by UstawNaglowek stay for the
    // following requests.
    CustomHeaders.removeIf([](const QPair<QByteArray, QByteArray> &n) {
        for (const QByteArray &x : nazwy)
            if (n.first.compare(x, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    });
}

QUrl TSerwerWatekKolejkaZapytan::AdresZapytania(const QString &Sciezka) const
{
    QUrl u;
    u.setScheme(QStringLiteral("https"));
    u.setHost(SerwerAdresIP);
    const int port = NumerPortu();
    // Without a usable port the address has none, which for https means 443; callers test
    // NumerPortu themselves to stop that.
    if (port > 0)
        u.setPort(port);
    u.setPath(QLatin1Char('/') + Sciezka);
    return u;
}

// Returns 0 for anything that is not a port: "8443" gives 8443, while "", "abc", "0" and "70000"
// give 0.
int TSerwerWatekKolejkaZapytan::NumerPortu() const
{
    bool ok = false;
    const int p = SerwerPort.toInt(&ok);
    return ok && p > 0 && p <= 65535 ? p : 0;
}

// On a port other than 443 requests go out only in service mode.
bool TSerwerWatekKolejkaZapytan::WysylanieDozwolone() const
{
    return SerwerPort == QLatin1String("443") || TrybSerwisowyAktywny;
}

void TSerwerWatekKolejkaZapytan::ZerwijPolaczenie()
{
    // Kept-alive connections are dropped, so the next request has to connect afresh.
    if (HTTP)
        HTTP->clearConnectionCache();
}

QNetworkRequest TSerwerWatekKolejkaZapytan::Zadanie(const QString &Sciezka, const QByteArray &TypTresci) const
{
    QNetworkRequest r(AdresZapytania(Sciezka));
    // The Connection header set below belongs to HTTP/1.1 and is not allowed in HTTP/2.
    r.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // A redirect is followed only to the same scheme, host and port, so the custom headers do not
    // reach another server.
    r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    r.setSslConfiguration(SSL);
    r.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("qXv"));
    r.setRawHeader("Accept", "application/json");
    r.setHeader(QNetworkRequest::ContentTypeHeader, TypTresci);
    r.setRawHeader("Connection", "keep-alive");
    // These come last, so a custom header replaces a standard one of the same name.
    for (const auto &[nazwa, wartosc] : CustomHeaders)
        r.setRawHeader(nazwa, wartosc);
    return r;
}

void TSerwerWatekKolejkaZapytan::UstawPasekPostepu(qint64 Bajty)
{
    if (!zapytaj(InterfejsSerwera.OknoCzekaniaWidoczne))
        return;
    // Each byte counts as 10000 units, so 1500 bytes add 15000000. Above the limit the product
    // would overflow, and the largest value is used instead.
    const qint64 limit = std::numeric_limits<qint64>::max() / 10000;
    wywolaj(InterfejsSerwera.DodajDoWartosciPaskaPostepu, 2, Bajty > limit ? std::numeric_limits<qint64>::max()
                                                                             : Bajty * 10000);
}

// Runs when the socket starts connecting, so the bar is at zero before the first bytes are
// counted.
void TSerwerWatekKolejkaZapytan::HTTPEventConnected()
{
    if (zapytaj(InterfejsSerwera.OknoCzekaniaWidoczne))
        wywolaj(InterfejsSerwera.WyzerujPasekPostepu, 2);
}

void TSerwerWatekKolejkaZapytan::HTTPEventDisconnected() {}
void TSerwerWatekKolejkaZapytan::HTTPEventOnReceive(qint64 Bajty) { UstawPasekPostepu(Bajty); }
void TSerwerWatekKolejkaZapytan::HTTPEventOnSend(qint64 Bajty) { UstawPasekPostepu(Bajty); }

// --- the log-out

void TSerwerWatekKolejkaZapytan::Wyloguj()
{
    if (Wylogowanie_)
        return;
    // Nothing new starts, and the request in flight is cut before "logout" goes out.
    Zatrzymaj();
    if (!WysylanieDozwolone())
        return;
    const QUrl adres = AdresZapytania(QStringLiteral("logout"));
    if (!adres.isValid() || NumerPortu() == 0) {
        DodajBladDoLogu(QStringLiteral("Nie udało mi się wylogować z serwera!"));
        return;
    }
    // The local event loop below lets other code run, and the queue or the reply may be destroyed
    // in it; both are checked afterwards.
    QPointer<TSerwerWatekKolejkaZapytan> ja(this);
    QPointer<QNetworkReply> odp = HTTP->post(Zadanie(QStringLiteral("logout"), "application/json"), QByteArray());
    const QString host = SerwerAdresIP;
    const int port = NumerPortu();
    // Only a certificate that is already trusted: nobody is asked during a log-out.
    connect(odp.data(), &QNetworkReply::sslErrors, this, [odp, host, port](const QList<QSslError> &bledy) {
        const QSslCertificate cert = odp ? odp->sslConfiguration().peerCertificate() : QSslCertificate();
        if (odp && SerwerZaufanie::Ocen(host, port, cert) == SerwerZaufanie::TOcena::Zaakceptowany)
            odp->ignoreSslErrors(bledy);
    });
    // Makes the log-out synchronous: the loop ends with the answer or after CzasNaWylogowanie,
    // whichever comes first.
    QEventLoop petla;
    QTimer limit;
    limit.setSingleShot(true);
    connect(odp.data(), &QNetworkReply::finished, &petla, &QEventLoop::quit);
    connect(&limit, &QTimer::timeout, &petla, &QEventLoop::quit);
    limit.start(CzasNaWylogowanie);
    WylogowanieWToku_ = true;
    petla.exec();
    // The flag is a member, so it may be reset only if the queue survived the loop.
    if (ja)
        WylogowanieWToku_ = false;
    if (!ja || !odp) {
        DodajBladDoLogu(QStringLiteral("Nie udało mi się wylogować z serwera!"));
        return;
    }
    const bool zakonczone = odp->isFinished();
    if (!zakonczone) {
        // After a timeout the handlers are cut off first, so the abort cannot call back into the
        // queue.
        odp->disconnect(this);
        odp->abort();
    }
    const int status = odp->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Success needs a finished reply, no network error and a status below 400.
    if (!zakonczone || odp->error() != QNetworkReply::NoError || status >= 400)
        DodajBladDoLogu(QStringLiteral("Nie udało mi się wylogować z serwera!"));
    odp->deleteLater();
}
