/*
 * Sends requests to a server one after another from a global queue, driven by the event loop.
 * Adding an element posts a step, the step starts an attempt for the first element, and the
 * attempt sends it, passes the answer to an analyser and signals its end. The queue then removes
 * that element and posts the next step, or runs the completion hooks once it is empty. A timer
 * restarts an attempt that gets no answer and gives up after a number of restarts. Hooks and
 * message boxes can lead to the queue or attempt being deleted, so QPointer guards are tested
 * after them.
 */
#include "SerwerFunkcje.h"
#include "Communication.h"

#include "Log.h"
#include "MessageBoxService.h"
#include "ProgramFolder.h"
#include "RequestBodies.h"
#include "ServiceConfig.h"
#include "SerwerDB.h"
#include "SerwerZaufanie.h"
#include "StanProgramu.h"
#include "ZakonczenieZadania.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QTimer>
#include <QUrl>

#include <limits>

TInterfejsSerwera InterfejsSerwera;
// The first element is the next to run. A running element stays here until ZakonczElement takes it
// out by its number, because an insert may have moved it to another position by then.
QVector<TSerwerElementKolejkiZapytan> SerwerTablicaKojekaZapytan;
// The queue of the current session. ZwolnijKolejkeZapytan clears it before the deferred delete,
// and the destructor clears it when it still names the queue being destroyed.
TSerwerWatekKolejkaZapytan *SerwerWatekKolejkaZapytan = nullptr;
QPointer<TSerwerWatekZapytanieDoBazyDanych> AktualnyWatekZapytania;

namespace {

const QString kErrorApp = QStringLiteral("ERROR_APP");
const QString kErrorSer = QStringLiteral("ERROR_SER");
const QString kWyjatek = QStringLiteral("Wyjątek w wątku zapytania do bazy danych");
const QString kBlad = QStringLiteral("Błąd!");

// Raised before use, so the first element gets 1 and 0 can stand for "no element" in
// NumerUruchomionegoElementu_.
quint64 g_numerElementu = 0;

// Hooks: an empty one does nothing, and one that answers gives false.
template <typename F, typename... A>
void wywolaj(const F &f, A &&...a)
{
    if (f)
        f(std::forward<A>(a)...);
}
template <typename F>
bool zapytaj(const F &f)
{
    return f && f();
}

bool Komunikat(const QString &Title, const QString &Message, int System)
{
    return TServerFunctions::Komunikat(Title, Message, System);
}

// A body or answer as it may go to the log: secrets masked. Text that names no
// secret key (and escapes none) is logged as it is, which spares re-writing
// large answers.
QString doLogu(const QString &tekst)
{
    static const QLatin1String klucze[] = {QLatin1String("password"), QLatin1String("ticket"),
                                          QLatin1String("access_master"), QLatin1String("psk"),
                                          QLatin1String("\\u")};
    for (const QLatin1String &k : klucze)
        if (tekst.contains(k))
            return Json::maskedText(tekst);
    return tekst;
}

// Answer bytes as text: the charset of the Content-Type when it names one that
// can be decoded, otherwise UTF-8.
QString dekoduj(const QByteArray &dane, const QByteArray &typ)
{
    // Lower-casing lets "Charset=" match as well. From a type ending in charset="iso-8859-1"; x=y
    // the name is cut at the semicolon, trimmed and freed of its quotes, which leaves iso-8859-1.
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
        QStringDecoder d(nazwa.constData());
        if (d.isValid()) {
            // A decoding error drops this result, and the bytes are read as UTF-8 below.
            QString s = d.decode(dane);
            if (!d.hasError())
                return s;
        }
    }
    return QString::fromUtf8(dane);
}

// Takes a number in the forms a JSON answer may carry it: signed, unsigned, floating point or
// digits in a string. An unsigned value above the signed range becomes the maximum, and a fraction
// is cut, so 3600.7 gives 3600. Other input throws.
qint64 doInt64(const Json::Value &v)
{
    if (v.is_int64())
        return v.get_int64();
    if (v.is_uint64())
        return v.get_uint64() > quint64(std::numeric_limits<qint64>::max()) ? std::numeric_limits<qint64>::max()
                                                                             : qint64(v.get_uint64());
    if (v.is_double()) {
        const double d = v.get_double();
        // The bounds lie slightly inside the range of qint64, because converting a double outside
        // that range is undefined. NaN fails the comparison and ends in the throw.
        if (d >= -9.2e18 && d <= 9.2e18)
            return qint64(d);
    }
    if (v.is_string()) {
        bool ok = false;
        const qint64 n = Json::fromJsonString(v.get_string()).trimmed().toLongLong(&ok);
        if (ok)
            return n;
    }
    throw Json::JsonError("not a 64-bit integer");
}

// The text of a value: a string as it is, anything else as JSON text.
QString tekstWartosci(const Json::Value &v)
{
    return v.is_string() ? Json::fromJsonString(v.get_string()) : Json::writeText(v);
}

// Decides the HTTP method: these paths go out as POST, "gis_add_layer" as PUT and the rest as GET.
// A new path that needs a body must be listed here, since a GET sends none, and its answer needs a
// handler in tablicaAnalizatorow or ObsluzPost.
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

using TAnalizator = void (TSerwerWatekKolejkaZapytan::*)(const QString &, const QString &);

// Paths whose answer goes to an analyser with (request, answer).
const QHash<QString, TAnalizator> &tablicaAnalizatorow()
{
    using K = TSerwerWatekKolejkaZapytan;
    // ObsluzPost looks the path up here and calls the member on the queue. The POST paths without
    // an entry are "logout", "console" and "machine_settings", which ObsluzPost handles by name.
    static const QHash<QString, TAnalizator> t = {
        {QStringLiteral("DBForwarding"), &K::AnalizujZapytanieDBForwarding},
        {QStringLiteral("update_server_config"), &K::AnalizujZapytanieURLupdate_server_config},
        {QStringLiteral("gis_edit_layer"), &K::AnalizujZapytanieURL_gis_edit_layer},
        {QStringLiteral("get_statistic"), &K::AnalizujZapytanieURLStatistic},
        {QStringLiteral("gis_delete_layer"), &K::AnalizujZapytanieURLgis_delete_layer},
        {QStringLiteral("authorization"), &K::AnalizujZapytanieAuthorization},
        {QStringLiteral("get_device_info"), &K::AnalizujZapytanieURL_get_device_info},
        {QStringLiteral("get_waiting_sources"), &K::AnalizujZapytanieURL_get_waiting_sources},
        {QStringLiteral("delete_source"), &K::AnalizujZapytanieURL_delete_source},
        {QStringLiteral("add_source"), &K::AnalizujZapytanieURL_add_source},
        {QStringLiteral("edit_source"), &K::AnalizujZapytanieURL_edit_source},
        {QStringLiteral("ZQForwarding"), &K::AnalizujZapytanieZQForwarding},
    };
    return t;
}

// The completion step of a task, once the queue has run empty.
void zwolnijInterfejs(int Zadanie)
{
    // Tested here as well because PrzerwijZadanie calls this later from the event loop, when new
    // elements may be queued again. The task is then not finished, and all that happens is that
    // the active window is raised.
    if (SerwerTablicaKojekaZapytan.isEmpty()) {
        try {
            wywolaj(InterfejsSerwera.ZakonczZadanie, Zadanie);
            // The login's wait window closes whatever the login's result.
            if (Zadanie == 1)
                wywolaj(InterfejsSerwera.UkryjOknoCzekania);
        } catch (...) {
            DodajWpisDoLogu(kErrorApp, QStringLiteral("Nie udało mi się zwolnić interfejsu po wykonaniu zadania!"));
        }
    }
    wywolaj(InterfejsSerwera.PrzeniesAktywneOknoNaWierzch);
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

// The reply is disconnected before abort(), because abort() emits finished and would enter
// PoOdpowiedzi on an object that is being destroyed.
TSerwerWatekZapytanieDoBazyDanych::~TSerwerWatekZapytanieDoBazyDanych()
{
    Anulowany_ = true;
    if (Odpowiedz_) {
        QNetworkReply *r = Odpowiedz_;
        Odpowiedz_ = nullptr;
        r->disconnect(this);
        r->abort();
        r->deleteLater();
    }
    // The reply may read its upload from this file, so the file goes after the reply has been
    // aborted.
    delete Plik_;
}

// The analysers called from ObsluzPost get this text, which is empty for a request queued as a
// plain string. CialoZapytania covers both forms and is what a lost request is reported with.
QString TSerwerWatekZapytanieDoBazyDanych::TekstZapytania() const
{
    return ZapytanieJSON ? Json::writeText(*ZapytanieJSON) : QString();
}

QString TSerwerWatekZapytanieDoBazyDanych::CialoZapytania() const
{
    return ZapytanieStr.isEmpty() ? TekstZapytania() : ZapytanieStr;
}

// Tells the queue that the request got no usable answer. A cancelled attempt stays silent, since
// whoever cancelled it decides what follows: Zrezygnuj reports the loss itself, and a restart
// sends the request again.
void TSerwerWatekZapytanieDoBazyDanych::Utracona()
{
    if (Kolejka_ && !Anulowany_)
        Kolejka_->OdpowiedzUtracona(URL, CialoZapytania());
}

// Makes the attempt inert. The flag is set first, and the callbacks test it, so a timer that still
// fires does nothing. Zakonczony is not emitted, which leaves it to the caller to bring the queue
// into its next state.
void TSerwerWatekZapytanieDoBazyDanych::Anuluj()
{
    if (Anulowany_)
        return;
    Anulowany_ = true;
    if (CzasPolaczenia_)
        CzasPolaczenia_->stop();
    if (Odpowiedz_) {
        QNetworkReply *r = Odpowiedz_;
        Odpowiedz_ = nullptr;
        // Without the disconnect, abort() would emit finished and the cancelled answer would be
        // handled as a failure.
        r->disconnect(this);
        r->abort();
        r->deleteLater();
    }
    if (Plik_)
        Plik_->close();
}

// Ends an attempt that sent nothing. Execute runs inside UruchomProbe, so a direct end would
// change the queue's state beneath its caller. OdpowiedzOdebrana goes first, so that the queue
// passes through its analysis state as it does with a real answer.
void TSerwerWatekZapytanieDoBazyDanych::OdlozZakonczenie()
{
    // Ends from the next turn of the event loop, as an answer would.
    QTimer::singleShot(0, this, [this] {
        if (Anulowany_)
            return;
        emit OdpowiedzOdebrana();
        Zakoncz();
    });
}

// The regular end of an attempt; the flag keeps it to one signal. PoProbie recognises the attempt
// by the number and lets go of it, and the object is deleted from the event loop because its own
// code is still running.
void TSerwerWatekZapytanieDoBazyDanych::Zakoncz()
{
    if (Anulowany_ || Zakonczony_)
        return;
    Zakonczony_ = true;
    if (zapytaj(InterfejsSerwera.OknoCzekaniaWidoczne))
        wywolaj(InterfejsSerwera.WyzerujPasekPostepu, 2);
    emit Zakonczony(NumerProby_);
    deleteLater();
}

// Clears the upload headers the previous request left in the queue before Wyslij sets new ones. An
// exception is turned into a regular end, otherwise the queue would keep waiting for this element.
void TSerwerWatekZapytanieDoBazyDanych::Execute()
{
    TSerwerWatekKolejkaZapytan *k = Kolejka_;
    if (!k)
        return;
    QPointer<TSerwerWatekZapytanieDoBazyDanych> ja(this);
    k->WyczyscCustomHeaders();
    wywolaj(InterfejsSerwera.DodajDoWartosciPaskaPostepu, 1, qint64(5000));
    // The progress hook may have cancelled or deleted this attempt.
    if (!ja || Anulowany_)
        return;
    try {
        Wyslij();
    } catch (const std::exception &) {
        DodajWpisDoLogu(kErrorSer, kWyjatek);
        if (ja && !Anulowany_)
            OdlozZakonczenie();
    }
}

// Chooses method and body by the path, checks that sending is allowed and that the address is
// usable, then starts the request and connects its reply. Where nothing can be sent, the attempt
// still ends through the event loop, so that the queue moves on to its next element.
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
            // A JSON value without members goes out as an empty body and gets no log entry.
            if (Json::hasMembers(*ZapytanieJSON)) {
                DodajWpisDoLogu(QStringLiteral("QUEST"), QStringLiteral("JSON = ") + URL + QStringLiteral(" = ")
                                                             + Json::writeText(Json::masked(*ZapytanieJSON)));
                cialo = Json::writeUtf8(*ZapytanieJSON);
            }
        } else {
            // Reached for example when WygenerujZapytanie gave a null pointer, which is queued
            // like a normal body. Execute logs the exception and ends the attempt.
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
        if (ZapytanieStr == QLatin1String("layer_from_zip")) {
            // The upload reads from this file while it is sent, so the file must live and stay
            // open until the reply is done. When it cannot be opened, Plik_ returns to null, which
            // the PUT below and SciezkaAwarii test for.
            Plik_ = new QFile(ProgramFolder::path(QStringLiteral("dat/tmp/file.zip")));
            if (Plik_->open(QIODevice::ReadOnly)) {
                DodajWpisDoLogu(QStringLiteral("stream do wysłania = "), QString::number(Plik_->size()));
            } else {
                DodajWpisDoLogu(kErrorSer, QStringLiteral("Nie udało się Wczytać pliku do załadowania"));
                delete Plik_;
                Plik_ = nullptr;
            }
        }
        // The header goes into the queue's own list, from where Zadanie copies it into the
        // request, and the next Execute removes it again. An empty optional adds no header.
        if (InterfejsSerwera.IdWarstwyDoWyslania) {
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
    // Port 0 is how NumerPortu reports a text that is no port number. Without this check the
    // address would be built without a port and the request would go to the default one.
    if (!adres.isValid() || adres.host().isEmpty() || k->NumerPortu() == 0) {
        DodajWpisDoLogu(kErrorSer, QStringLiteral("Nieprawidłowy adres serwera: ") + k->SerwerAdresIP
                                       + QLatin1Char(':') + k->SerwerPort);
        // Ends later, like OdlozZakonczenie, but a POST or PUT also takes the failure path, with
        // status 0 for "no HTTP answer". That path shows messages, so the attempt may be gone when
        // it returns.
        QTimer::singleShot(0, this, [this] {
            if (Anulowany_)
                return;
            QPointer<TSerwerWatekZapytanieDoBazyDanych> ja(this);
            emit OdpowiedzOdebrana();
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
    // The network manager does not take ownership of the device; the destructor deletes it.
    case TMetoda::Put: Odpowiedz_ = Plik_ ? k->HTTP->put(r, Plik_) : k->HTTP->put(r, QByteArray()); break;
    case TMetoda::Get: Odpowiedz_ = k->HTTP->get(r); break;
    }

    // Limits the connecting and the TLS handshake. It starts when the socket begins to connect and
    // stops once the link is encrypted or the request is sent. The wait for the answer itself is
    // counted by TimeOutTimer. On a reused connection it is not started.
    CzasPolaczenia_ = new QTimer(this);
    CzasPolaczenia_->setSingleShot(true);
    connect(CzasPolaczenia_, &QTimer::timeout, this, [this] {
        if (!Odpowiedz_ || Anulowany_)
            return;
        PrzekroczonyCzasPolaczenia_ = true;
        DodajWpisDoLogu(kErrorSer, QStringLiteral("Przekroczony czas połączenia z serwerem"));
        // abort() emits finished, so a connect time-out takes the ordinary failure path through
        // PoOdpowiedzi.
        Odpowiedz_->abort();
    });
    QNetworkReply *odp = Odpowiedz_;
    connect(odp, &QNetworkReply::socketStartedConnecting, this, [this] {
        if (Kolejka_)
            Kolejka_->HTTPEventConnected();
        // Tested a second time because HTTPEventConnected runs hooks that may have removed the
        // queue.
        if (Kolejka_)
            CzasPolaczenia_->start(Kolejka_->CzasNaPolaczenie);
    });
    connect(odp, &QNetworkReply::encrypted, this, [this] { CzasPolaczenia_->stop(); });
    connect(odp, &QNetworkReply::requestSent, this, [this] { CzasPolaczenia_->stop(); });
    // Qt reports running totals while the progress hook takes steps: totals of 1000 and then 2500
    // give steps of 1000 and 1500. A total that repeats or falls gives no step.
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

// Runs inside the reply's sslErrors signal; returning without ignoreSslErrors lets the handshake
// fail. An accepted certificate goes on, a changed one is refused without a question, and an
// unknown one is put to the user through the hook.
void TSerwerWatekZapytanieDoBazyDanych::OcenBledyTLS(const QList<QSslError> &Bledy)
{
    TSerwerWatekKolejkaZapytan *k = Kolejka_;
    QNetworkReply *odp = Odpowiedz_;
    if (!k || !odp || Anulowany_)
        return;
    QSslCertificate cert;
    // The first error that carries a certificate supplies it, and the peer certificate of the
    // connection is the fallback.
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
        // Kept in a member because SciezkaAwarii shows this text in place of the general
        // connection message when the login fails.
        KomunikatTLS_ = SerwerZaufanie::KomunikatZmienionegoCertyfikatu(host, port, odcisk);
        DodajWpisDoLogu(kErrorSer, KomunikatTLS_);
        return;
    case SerwerZaufanie::TOcena::Nieznany:
        break;
    }
    const QString opis = SerwerZaufanie::OpisBledow(Bledy);
    DodajWpisDoLogu(kErrorSer, QStringLiteral("Certyfikat serwera %1:%2 nie jest zaufany (odcisk SHA-256: %3): %4")
                                   .arg(host, QString::number(port), odcisk, opis));
    // Without a certificate there is no fingerprint to compare or store, and without the hook
    // nobody can be asked, so the connection is left to fail.
    if (cert.isNull() || !InterfejsSerwera.ZaakceptujCertyfikat)
        return;
    QPointer<TSerwerWatekZapytanieDoBazyDanych> ja(this);
    QPointer<QNetworkReply> jaOdp(odp);
    // The user compares the fingerprint at a human pace: neither the connect
    // limit nor the answer time-out counts while the question is open.
    CzasPolaczenia_->stop();
    k->TimerEnabled(false);
    const bool zgoda = InterfejsSerwera.ZaakceptujCertyfikat(host, port, odcisk, opis);
    // The question may have run an event loop, in which the attempt can be cancelled or deleted
    // and the reply replaced. The user's answer is then dropped.
    if (!ja || Anulowany_ || !jaOdp || Odpowiedz_ != odp)
        return;
    if (Kolejka_)
        Kolejka_->TimerEnabled(true);
    if (!zgoda)
        return;
    // Stored before the connection goes on, so that a repeated attempt finds the certificate
    // accepted and does not ask again.
    SerwerZaufanie::ZapamietajOdcisk(host, port, odcisk);
    odp->ignoreSslErrors(Bledy);
    if (Kolejka_)
        CzasPolaczenia_->start(Kolejka_->CzasNaPolaczenie);
    // The server may have given up the handshake meanwhile: the request then
    // starts once more, with the certificate trusted now.
    auto zaszyfrowane = std::make_shared<bool>(false);
    // The flag is shared because both handlers outlive this call. Once the link is encrypted, a
    // later error is an ordinary failure and starts no repeat.
    connect(odp, &QNetworkReply::encrypted, this, [zaszyfrowane] { *zaszyfrowane = true; });
    connect(odp, &QNetworkReply::errorOccurred, this, [this, odp, zaszyfrowane](QNetworkReply::NetworkError) {
        if (*zaszyfrowane || Anulowany_ || Odpowiedz_ != odp || !Kolejka_)
            return;
        DodajWpisDoLogu(QStringLiteral("INFO"),
                        QStringLiteral("Połączenie zerwane w trakcie pytania o certyfikat - ponawiam zapytanie"));
        // Queue and number are copied for the deferred call. Anuluj comes first so that the
        // finished signal that follows the error does not reach PoOdpowiedzi, and the repeat waits
        // for the next turn because this code runs inside a signal of the reply. PonowProbe
        // ignores the number if another attempt has taken over.
        QPointer<TSerwerWatekKolejkaZapytan> kolejka(Kolejka_);
        const quint64 numer = NumerProby_;
        Anuluj();
        QTimer::singleShot(0, kolejka, [kolejka, numer] {
            if (kolejka)
                kolejka->PonowProbe(numer);
        });
    });
}

// Takes the finished reply apart, tells the queue that the analysis begins and hands the content
// on by method. A network error or a status of 400 and above counts as failure. The queue learns
// of the end through Zakoncz, after the handler has returned or thrown.
void TSerwerWatekZapytanieDoBazyDanych::PoOdpowiedzi()
{
    QNetworkReply *odp = Odpowiedz_;
    if (Anulowany_ || !odp)
        return;
    // From here Anuluj and the destructor leave the reply alone; it is deleted below.
    Odpowiedz_ = nullptr;
    CzasPolaczenia_->stop();
    const int status = odp->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool blad = odp->error() != QNetworkReply::NoError || status >= 400;
    // An aborted reply is closed and has nothing to read.
    const QByteArray dane = odp->isOpen() ? odp->readAll() : QByteArray();
    const QByteArray typ = odp->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    if (blad)
        DodajWpisDoLogu(kErrorSer, QStringLiteral("Błąd połączenia z serwerem (%1, HTTP %2): %3")
                                       .arg(URL, QString::number(status), odp->errorString()));
    odp->deleteLater();

    QPointer<TSerwerWatekZapytanieDoBazyDanych> ja(this);
    // This moves the queue out of ProbaTrwa, the one state in which TimeOutTimer counts, so a slow
    // analyser or an open message box does not cause a restart.
    emit OdpowiedzOdebrana();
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
    // Reached after an exception too; without it the element would stay in the queue and block
    // what follows.
    if (ja)
        Zakoncz();
}

// Handles a failed POST or PUT; a status of 0 means that there was no HTTP answer. For
// "machine_settings" the request is at most reported as lost. With the login window open the user
// gets a message instead of that report. In the other cases the cached connections are dropped and
// the loss is reported.
void TSerwerWatekZapytanieDoBazyDanych::SciezkaAwarii(int Status)
{
    const bool logowanie = zapytaj(InterfejsSerwera.OknoLogowaniaWidoczne);
    if (URL == QLatin1String("machine_settings")) {
        if (!logowanie)
            Utracona();
        return;
    }
    // The temporary archive is removed after a failed upload, while ObsluzPut merely closes it
    // after a successful one.
    if (URL == QLatin1String("gis_add_layer") && Plik_) {
        Plik_->close();
        Plik_->remove();
    }
    QPointer<TSerwerWatekZapytanieDoBazyDanych> ja(this);
    if (logowanie) {
        wywolaj(InterfejsSerwera.PrzeniesOknoCzekaniaNaWierzch);
        if (!ja || !Kolejka_)
            return;
        Kolejka_->TimerEnabled(false);
        if (Status == 401) {
            if (Komunikat(kBlad, QStringLiteral("Podano nieprawidłowe hasło!"), MB_ICONERROR)) {
                if (!ja)
                    return;
                wywolaj(InterfejsSerwera.UkryjOknoCzekania);
                // The login is over, so its task code is dropped. ZakonczElement then runs the
                // completion step with 0, and Bezczynna can become true again.
                AktualneZadanie = 0;
                if (ja && Kolejka_)
                    Kolejka_->TimerEnabled(true);
            }
        } else {
            const QString tekst =
                KomunikatTLS_.isEmpty() ? QStringLiteral("Nie udało połączyć się z systemem Ostrel!") : KomunikatTLS_;
            if (Komunikat(kBlad, tekst, MB_ICONERROR)) {
                if (!ja)
                    return;
                wywolaj(InterfejsSerwera.UkryjOknoCzekania);
                AktualneZadanie = 0;
            }
        }
    }
    // The next request then opens a new connection and does not reuse one that has just failed.
    if (ja && Kolejka_)
        Kolejka_->ZerwijPolaczenie();
    if (ja && !logowanie)
        Utracona();
}

// Routes a successful answer by the path of its request. An empty answer counts as lost, except
// for "logout" or while the login window is open. Paths in the table go to their analyser, and the
// others are handled below.
void TSerwerWatekZapytanieDoBazyDanych::ObsluzPost(bool, int, const QString &Odpowiedz)
{
    DodajWpisDoLogu(QStringLiteral("ANS"), doLogu(Odpowiedz));
    if (Odpowiedz.isEmpty()) {
        if (URL != QLatin1String("logout") && !zapytaj(InterfejsSerwera.OknoLogowaniaWidoczne))
            Utracona();
        return;
    }
    QPointer<TSerwerWatekZapytanieDoBazyDanych> ja(this);
    wywolaj(InterfejsSerwera.DodajDoWartosciPaskaPostepu, 1, qint64(5000));
    TSerwerWatekKolejkaZapytan *k = Kolejka_;
    if (!ja || !k)
        return;

    const auto &tablica = tablicaAnalizatorow();
    const auto it = tablica.constFind(URL);
    if (it != tablica.constEnd()) {
        (k->*(*it))(TekstZapytania(), Odpowiedz);
        return;
    }
    if (URL == QLatin1String("logout")) {
        DodajWpisDoLogu(QStringLiteral("poprawny logout"), QString());
        return;
    }
    if (URL == QLatin1String("console")) {
        Json::Value v;
        if (!Json::parse(Odpowiedz.toUtf8(), v))
            throw Json::JsonError("answer is no JSON");
        const Json::Value &blad = Json::member(v, "err");
        const Json::Value &wyniki = Json::member(v, "results");
        // The hook gets kind 0 for a command without an error and kind 2 for one with an error.
        if (!Json::hasMembers(blad)) {
            wywolaj(InterfejsSerwera.DodajLinijkeDoKonsoli, 0, tekstWartosci(wyniki));
        } else {
            // An error without results shows what the server said of it.
            const bool saWyniki = Json::hasMembers(wyniki) || (wyniki.is_string() && !wyniki.get_string().empty())
                                  || wyniki.is_number() || wyniki.is_bool();
            wywolaj(InterfejsSerwera.DodajLinijkeDoKonsoli, 2, tekstWartosci(saWyniki ? wyniki : blad));
        }
        return;
    }
    if (URL == QLatin1String("machine_settings")) {
        // The answer does not name the command it belongs to, so the command is read back from the
        // request that was queued.
        if (!ZapytanieJSON || !Json::hasMembers(*ZapytanieJSON))
            return;
        const Json::Value *komenda = Json::findMember(*ZapytanieJSON, "command");
        if (!komenda)
            return;
        if (Json::equalsText(*komenda, u"network_get")) {
            Json::Value v;
            if (!Json::parse(Odpowiedz.toUtf8(), v))
                throw Json::JsonError("answer is no JSON");
            k->PrzeanalizujDane(QStringLiteral("NastawySieciowe"), Json::member(v, "results"));
        } else if (Json::equalsText(*komenda, u"network_edit")) {
            Json::Value v;
            const Json::Value *err = nullptr;
            // A missing "err" makes the answer unreadable and throws, while an "err" that is null
            // means success. findMember returns a pointer, which keeps the two cases apart.
            if (!Json::parse(Odpowiedz.toUtf8(), v) || !v.is_object() || !(err = Json::findMember(v, "err")))
                throw Json::JsonError("answer is no JSON object with \"err\"");
            k->TimerEnabled(false);
            if (!err->is_null()) {
                // Refused: the server keeps its settings and nothing restarts.
                ++PrzebiegZadania.Odrzucone;
                if (Komunikat(kBlad, QStringLiteral("Nie udało się zmienić nastaw komunikacyjnych!"),
                              MB_ICONERROR | MB_TOPMOST)) {
                    if (!ja)
                        return;
                    wywolaj(InterfejsSerwera.UkryjOknoCzekania);
                    if (ja && Kolejka_)
                        Kolejka_->TimerEnabled(true);
                }
                return;
            }
            ++PrzebiegZadania.Przyjete;
            if (Komunikat(QStringLiteral("Informacja"), QStringLiteral("W tej chwili nastąpi ponowne uruchomienie systemu."),
                          MB_ICONINFORMATION | MB_TOPMOST)) {
                if (!ja)
                    return;
                // Without a configured service password no restart is requested, and the message
                // names the key that has no value.
                if (const auto haslo = ServiceConfig::require(ServiceConfig::Key::ServicePassword))
                    wywolaj(InterfejsSerwera.ZrestartujSystem, *haslo);
                else
                    Komunikat(kBlad, QStringLiteral("Brak wartości \"service_password\" w pliku dat/cfg/service.cfg!"),
                              MB_ICONERROR | MB_TOPMOST);
                if (ja && Kolejka_)
                    Kolejka_->TimerEnabled(true);
            }
        }
    }
}

// On failure SciezkaAwarii has already shown or reported the problem, so the return further down
// skips both the analyser and a second report. The answer text is empty in that case.
void TSerwerWatekZapytanieDoBazyDanych::ObsluzPut(bool Blad, int Status, const QString &Odpowiedz)
{
    QPointer<TSerwerWatekZapytanieDoBazyDanych> ja(this);
    if (Blad) {
        DodajWpisDoLogu(kErrorSer, QStringLiteral("Nie udało się dodać pliku"));
        SciezkaAwarii(Status);
        if (!ja)
            return;
    }
    DodajWpisDoLogu(QStringLiteral("ANS"), doLogu(Odpowiedz));
    if (Plik_)
        Plik_->close();
    if (Blad || !Kolejka_)
        return;
    if (Odpowiedz.isEmpty())
        Utracona();
    else
        Kolejka_->AnalizujZapytanieURLPut(URL, Odpowiedz);
}

// Handles the raw bytes of a GET. When the path is that of the system logo the bytes are kept in
// memory; another file goes to ZapiszPobranyPlik. The bytes are not converted to text except for
// the log.
void TSerwerWatekZapytanieDoBazyDanych::ObsluzGet(bool Blad, int Status, const QByteArray &Tresc)
{
    QByteArray tresc = Tresc;
    if (Blad) {
        // An error page is no file.
        DodajWpisDoLogu(kErrorSer, QStringLiteral("Nie ma pliku Logo systemu"));
        tresc.clear();
    }
    DodajWpisDoLogu(QStringLiteral("kod = "), QString::number(Status));
    // A 404 ends here without an "ANS" entry. Another failure has had its content cleared above
    // and ends at the test for empty content.
    if (Status == 404)
        return;
    DodajWpisDoLogu(QStringLiteral("ANS"), doLogu(QString::fromLatin1(tresc)));
    if (tresc.isEmpty())
        return;
    DodajWpisDoLogu(QString(), QStringLiteral("jestem tu 1"));

    TLogo *logo = DB ? &DB->SerwerNastawy.Logo : nullptr;
    const QString sciezka = logo ? logo->Sciezka : QString();
    // A logo path without a slash is taken as a name under "files/": "7" is compared as "files/7",
    // while "img/logo.png" is compared as it stands.
    const bool bezUkosnika = !sciezka.contains(QLatin1Char('/'));
    DodajWpisDoLogu(QString(), bezUkosnika ? QStringLiteral("jestem tu 5") : QStringLiteral("jestem tu 2"));
    const QString sciezkaLogo = bezUkosnika ? QStringLiteral("files/") + sciezka : sciezka;
    if (URL != sciezkaLogo) {
        if (bezUkosnika) {
            DodajWpisDoLogu(QString(), QStringLiteral("jestem tu 7"));
        } else {
            DodajWpisDoLogu(QString(), QStringLiteral("jestem tu 4"));
            DodajWpisDoLogu(QString(), URL);
        }
        QPointer<TSerwerWatekZapytanieDoBazyDanych> ja(this);
        if (Kolejka_)
            Kolejka_->ZapiszPobranyPlik(URL, tresc);
        if (ja)
            wywolaj(InterfejsSerwera.UkryjOknoCzekania);
        return;
    }
    DodajWpisDoLogu(QString(), bezUkosnika ? QStringLiteral("jestem tu 6") : QStringLiteral("jestem tu 3"));
    const QString rozszerzenie = logo->Rozszerzenie.toUpper();
    // With another extension the logo held in memory stays as it was.
    if (rozszerzenie == QLatin1String(".PNG") || rozszerzenie == QLatin1String(".SVG")) {
        logo->ObrazStream = tresc;
        logo->ObrazStreamSet = true;
    }
}

// ---------------------------------------------------------------------------
// The queue.

TSerwerWatekKolejkaZapytan::TSerwerWatekKolejkaZapytan(QObject *parent)
    : QObject(parent)
{
    // The timers are created here without being started; Krok starts the answer timer when it
    // takes an element. An exception can leave later members unset, which the destructor allows
    // for.
    try {
        TimerKonfiguratorSerweraTimeOut = new QTimer(this);
        TimerKonfiguratorSerweraTimeOut->setInterval(1000);
        connect(TimerKonfiguratorSerweraTimeOut, &QTimer::timeout, this, [this] { TimeOutTimer(); });

        HTTP = new QNetworkAccessManager(this);
        // Redirects to another scheme, host or port are not followed, so the session's headers are
        // not carried to a different server.
        HTTP->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
        CookieManager = new QNetworkCookieJar(HTTP);
        HTTP->setCookieJar(CookieManager);
        SSL = SerwerZaufanie::KonfiguracjaTLS();

        TimerSekunda = new QTimer(this);
        TimerSekunda->setInterval(1000);
        connect(TimerSekunda, &QTimer::timeout, this, [this] { SekundaTimer(); });

        // A taken port is logged by the server and leaves the session without layer images.
        HTTPServer.Uruchom();
    } catch (const std::exception &) {
        DodajWpisDoLogu(kErrorApp, QStringLiteral("Nie udalo sie uruchomic watku kolejki Zapytan Do Serwera!"));
    }
}

// Zatrzymaj uses both timers without testing them, so it is called when the constructor got far
// enough to create them. The global pointer is cleared if it still names this queue, because
// another session may have taken its place.
TSerwerWatekKolejkaZapytan::~TSerwerWatekKolejkaZapytan()
{
    if (TimerKonfiguratorSerweraTimeOut && TimerSekunda)
        Zatrzymaj();
    HTTPServer.Zatrzymaj();
    Password.fill(QLatin1Char(' '));
    Token.fill(QLatin1Char(' '));
    if (SerwerWatekKolejkaZapytan == this)
        SerwerWatekKolejkaZapytan = nullptr;
}

// Header names are compared without regard to case, as HTTP treats them. A known name gets its
// value replaced, so a second login does not add a second Authorization header.
void TSerwerWatekKolejkaZapytan::UstawNaglowek(const QByteArray &Nazwa, const QByteArray &Wartosc)
{
    for (auto &n : CustomHeaders)
        if (n.first.compare(Nazwa, Qt::CaseInsensitive) == 0) {
            n.second = Wartosc;
            return;
        }
    CustomHeaders.append({Nazwa, Wartosc});
}

// Takes out the headers that belong to a single request. Authorization is not on the list and must
// not be, since it has to last for the whole session.
void TSerwerWatekKolejkaZapytan::WyczyscCustomHeaders()
{
    static const QByteArray nazwy[] = {"x-header-length",        "x-header-filename", "x-header-description",
                                       "x-header-type",          "x-header-feature_count", "x-header-bbox",
                                       "x-header-id_layer"};
    CustomHeaders.removeIf([](const QPair<QByteArray, QByteArray> &n) {
        for (const QByteArray &x : nazwy)
            if (n.first.compare(x, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    });
}

// Adds the leading slash itself, so paths are passed without one: "logout" becomes "/logout". An
// unusable port is left out here, and callers test NumerPortu before they send.
QUrl TSerwerWatekKolejkaZapytan::AdresZapytania(const QString &Sciezka) const
{
    QUrl u;
    u.setScheme(QStringLiteral("https"));
    u.setHost(SerwerAdresIP);
    const int port = NumerPortu();
    if (port > 0)
        u.setPort(port);
    u.setPath(QLatin1Char('/') + Sciezka);
    return u;
}

// Gives 0 for text that is not a number from 1 to 65535, for example "abc", "70000" or an empty
// field.
int TSerwerWatekKolejkaZapytan::NumerPortu() const
{
    bool ok = false;
    const int p = SerwerPort.toInt(&ok);
    return ok && p > 0 && p <= 65535 ? p : 0;
}

// The port is compared as text, so "0443" does not match although NumerPortu reads it as 443. On
// another port requests go out while the service mode is active.
bool TSerwerWatekKolejkaZapytan::WysylanieDozwolone() const
{
    return SerwerPort == QLatin1String("443") || TrybSerwisowyAktywny;
}

void TSerwerWatekKolejkaZapytan::ZerwijPolaczenie()
{
    if (HTTP)
        HTTP->clearConnectionCache();
}

QNetworkRequest TSerwerWatekKolejkaZapytan::Zadanie(const QString &Sciezka, const QByteArray &TypTresci) const
{
    QNetworkRequest r(AdresZapytania(Sciezka));
    // Keeps the request on HTTP/1.1; HTTP/2 does not allow the Connection header set below.
    r.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    r.setSslConfiguration(SSL);
    r.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("qXv"));
    r.setRawHeader("Accept", "application/json");
    r.setHeader(QNetworkRequest::ContentTypeHeader, TypTresci);
    r.setRawHeader("Connection", "keep-alive");
    // Applied last, so a custom header replaces a standard one of the same name set above.
    for (const auto &[nazwa, wartosc] : CustomHeaders)
        r.setRawHeader(nazwa, wartosc);
    return r;
}

// Stops the timers and the attempt but leaves the queue array alone; a caller that wants it empty
// clears it. With Wylogowanie_ set, Krok starts nothing more and Bezczynna stays false.
void TSerwerWatekKolejkaZapytan::Zatrzymaj()
{
    Wylogowanie_ = true;
    KolejkaJestWTrakciePracy = false;
    Pauza_ = false;
    KoniecPoPauzie_ = false;
    TimerKonfiguratorSerweraTimeOut->stop();
    TimerSekunda->stop();
    AnulujProbe();
    Stan_ = TStan::Bezczynna;
}

// Switches the ticking and leaves the counted seconds untouched, so a message box in between does
// not give the request a fresh time limit.
void TSerwerWatekKolejkaZapytan::TimerEnabled(bool Tryb)
{
    if (Tryb)
        TimerKonfiguratorSerweraTimeOut->start();
    else
        TimerKonfiguratorSerweraTimeOut->stop();
}

void TSerwerWatekKolejkaZapytan::UstawPasekPostepu(qint64 Bajty)
{
    if (!zapytaj(InterfejsSerwera.OknoCzekaniaWidoczne))
        return;
    // Each byte counts as 10000 units. Above 922337203685477 bytes the product would overflow
    // qint64, so the maximum is passed instead.
    const qint64 limit = std::numeric_limits<qint64>::max() / 10000;
    wywolaj(InterfejsSerwera.DodajDoWartosciPaskaPostepu, 2, Bajty > limit ? std::numeric_limits<qint64>::max()
                                                                             : Bajty * 10000);
}

void TSerwerWatekKolejkaZapytan::HTTPEventConnected()
{
    if (zapytaj(InterfejsSerwera.OknoCzekaniaWidoczne))
        wywolaj(InterfejsSerwera.WyzerujPasekPostepu, 2);
}

void TSerwerWatekKolejkaZapytan::HTTPEventDisconnected() {}
void TSerwerWatekKolejkaZapytan::HTTPEventOnReceive(qint64 Bajty) { UstawPasekPostepu(Bajty); }
void TSerwerWatekKolejkaZapytan::HTTPEventOnSend(qint64 Bajty) { UstawPasekPostepu(Bajty); }

// --- the queue array

void TSerwerWatekKolejkaZapytan::DodajElement(TSerwerElementKolejkiZapytan Element)
{
    // Numbered here and not by the callers, so that both forms of DodajDoKolejki give an element a
    // number of its own.
    Element.Numer = ++g_numerElementu;
    SerwerTablicaKojekaZapytan.append(std::move(Element));
    wywolaj(InterfejsSerwera.PodniesMaksimumPaskaPostepu, 1, qint64(10000));
    // The step runs from the event loop, so a caller can add several elements in a row before the
    // first one is sent.
    Zaplanuj();
}

void TSerwerWatekKolejkaZapytan::DodajDoKolejki(const QString &Opis, const QMetaObject &Watek, const QString &URL,
                                                const QString &Zapytanie)
{
    try {
        TSerwerElementKolejkiZapytan e;
        e.Opis = Opis;
        // Just the address is kept, so the meta-object must outlive the element; the
        // staticMetaObject of a class does. Krok compares this address before it starts the
        // element.
        e.Klasa = &Watek;
        e.ZapytanieStr = Zapytanie;
        e.URL = URL;
        DodajElement(std::move(e));
    } catch (const std::exception &) {
        DodajWpisDoLogu(kErrorApp, QStringLiteral("Nie udało mi się dodać \"%1\" do kolejki!")
                                       .arg(QLatin1String(Watek.className())));
    }
}

void TSerwerWatekKolejkaZapytan::DodajDoKolejki(const QString &Opis, const QMetaObject &Watek, const QString &URL,
                                                std::shared_ptr<const Json::Value> Zapytanie)
{
    try {
        TSerwerElementKolejkiZapytan e;
        e.Opis = Opis;
        e.Klasa = &Watek;
        // The attempt shares this value and does not copy it. A null pointer is accepted here and
        // shows up in Wyslij, where a POST without a body throws.
        e.ZapytanieJSON = std::move(Zapytanie);
        e.URL = URL;
        DodajElement(std::move(e));
    } catch (const std::exception &) {
        DodajWpisDoLogu(kErrorApp, QStringLiteral("Nie udało mi się dodać \"%1\" do kolejki!")
                                       .arg(QLatin1String(Watek.className())));
    }
}

// Inserts before position Indeks; an index equal to the length appends. An empty queue gives
// false, and the caller then has to use DodajDoKolejki. Index 0 places the request ahead of an
// element that may be running, which is why ZakonczElement searches by number.
bool TSerwerWatekKolejkaZapytan::WstawDoKolejki(int Indeks, const QString &Opis, const QMetaObject &Watek,
                                                const QString &URL, const QString &Zapytanie)
{
    const int dlugosc = int(SerwerTablicaKojekaZapytan.size());
    if (dlugosc == 0 || Indeks < 0 || Indeks > dlugosc)
        return false;
    try {
        TSerwerElementKolejkiZapytan e;
        e.Opis = Opis;
        e.Klasa = &Watek;
        e.ZapytanieStr = Zapytanie;
        e.URL = URL;
        e.Numer = ++g_numerElementu;
        SerwerTablicaKojekaZapytan.insert(Indeks, std::move(e));
        wywolaj(InterfejsSerwera.PodniesMaksimumPaskaPostepu, 1, qint64(10000));
        DodajWpisDoLogu(QString(), (Indeks < dlugosc ? QStringLiteral("WSTAWIŁEM: ") : QStringLiteral("WSTADOD: "))
                                       + Json::maskedText(Zapytanie) + QStringLiteral(", I: ")
                                       + QString::number(dlugosc) + QStringLiteral(" - ") + Opis);
        Zaplanuj();
        return true;
    } catch (const std::exception &) {
        DodajWpisDoLogu(kErrorApp, QStringLiteral("Nie udało mi się wstawić zapytania do kolejki!"));
        return false;
    }
}

// An empty queue gives false without a log entry, a wrong index in a filled one is logged. A
// running attempt is not cancelled by this.
bool TSerwerWatekKolejkaZapytan::UsunZKolejki(int Indeks)
{
    if (SerwerTablicaKojekaZapytan.isEmpty())
        return false;
    if (Indeks < 0 || Indeks >= SerwerTablicaKojekaZapytan.size()) {
        DodajWpisDoLogu(kErrorApp,
                        QStringLiteral("Nie udało mi się usunąć wątku z kolejki SerwerTablicaKojekaZapytan!"));
        return false;
    }
    SerwerTablicaKojekaZapytan.removeAt(Indeks);
    return true;
}

// Empties the array without stopping the attempt in flight. When that attempt ends, ZakonczElement
// finds nothing to remove and goes on to the completion step.
void TSerwerWatekKolejkaZapytan::WyczyscKolejke()
{
    try {
        SerwerTablicaKojekaZapytan.clear();
    } catch (const std::exception &) {
        DodajWpisDoLogu(kErrorApp, QStringLiteral("Nie udało mi się wyczyścić SerwerTablicaKojekaZapytan!"));
    }
}

// Keeps Krok from starting another element; a request that is already out runs to its end.
void TSerwerWatekKolejkaZapytan::ZatrzymajKolejke() { KolejkaJestWTrakciePracy = false; }

// --- the state machine

void TSerwerWatekKolejkaZapytan::Zaplanuj()
{
    // One posted step is enough, since Krok looks at the queue as it stands when it runs. Further
    // calls before that add nothing.
    if (KrokZaplanowany_)
        return;
    KrokZaplanowany_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the step, so that a Zaplanuj made from inside Krok posts a new one.
            KrokZaplanowany_ = false;
            try {
                Krok();
            } catch (...) {
                // The queue stops for good; what is queued waits for the next login.
                DodajWpisDoLogu(kErrorApp, QStringLiteral("Wywaliłem się podczas pracy kolejki!"));
                KolejkaJestWTrakciePracy = false;
            }
        },
        Qt::QueuedConnection);
}

// Idle means more than an empty queue: no attempt is running, no task code waits for its
// completion, and the queue is neither stopped nor logging out. The waiting actions and the device
// check depend on this.
bool TSerwerWatekKolejkaZapytan::Bezczynna() const
{
    return Stan_ == TStan::Bezczynna && SerwerTablicaKojekaZapytan.isEmpty() && AktualneZadanie == 0
        && KolejkaJestWTrakciePracy && !Wylogowanie_;
}

// Starts the first element if the state allows it and otherwise just returns. Nothing is lost by
// that, because ZakonczElement and WznowKolejke post a new step when the obstacle is gone.
void TSerwerWatekKolejkaZapytan::Krok()
{
    if (!KolejkaJestWTrakciePracy || Wylogowanie_ || Pauza_ || Stan_ != TStan::Bezczynna)
        return;
    if (SerwerTablicaKojekaZapytan.isEmpty()) {
        // Waiting actions come before the device check. If one of them queues a request or sets a
        // task, SprawdzUrzadzenia finds the queue busy and stays deferred.
        UruchomCzekajace();
        if (SprawdzenieCzeka_ && TimerSekunda->isActive())
            SprawdzUrzadzenia();
        return;
    }
    const TSerwerElementKolejkiZapytan &glowa = SerwerTablicaKojekaZapytan.first();
    if (glowa.Klasa != &TSerwerWatekZapytanieDoBazyDanych::staticMetaObject)
        return;
    // Copied because the hooks below may change the array, which would leave the reference to its
    // first element invalid.
    const QString opis = glowa.Opis;
    QPointer<TSerwerWatekKolejkaZapytan> ja(this);
    // The step is taken; nothing else may start while the texts are set.
    Stan_ = TStan::ProbaTrwa;
    wywolaj(InterfejsSerwera.EdytujNapis, opis);
    if (ja)
        wywolaj(InterfejsSerwera.ZmienNapisStatus, QString::number(SerwerWatekKolejkaTimeOutKtoryRaz + 1));
    if (!ja)
        return;
    // The hooks may have emptied or stopped the queue meanwhile, and UruchomProbe reads the first
    // element without a test of its own.
    if (SerwerTablicaKojekaZapytan.isEmpty() || !KolejkaJestWTrakciePracy) {
        Stan_ = TStan::Bezczynna;
        return;
    }
    SerwerWatekKolejkaTimeOutOdpowiedzi = 0;
    SerwerWatekKolejkaTimeOutKtoryRaz = 0;
    TimerKonfiguratorSerweraTimeOut->start();
    UruchomProbe();
}

// Creates and starts an attempt for whatever stands first now. After an insert at index 0 a
// restart therefore sends the inserted element, and the interrupted one stays queued for later.
// The element is copied, so changes to the array do not affect the attempt.
void TSerwerWatekKolejkaZapytan::UruchomProbe()
{
    const TSerwerElementKolejkiZapytan glowa = SerwerTablicaKojekaZapytan.first();
    NumerUruchomionegoElementu_ = glowa.Numer;
    auto *p = new TSerwerWatekZapytanieDoBazyDanych(this, ++NumerProby_, glowa);
    // The comparison ignores the signal of an attempt that has been replaced meanwhile.
    connect(p, &TSerwerWatekZapytanieDoBazyDanych::OdpowiedzOdebrana, this, [this, p] {
        if (p == Proba_)
            Stan_ = TStan::Analiza;
    });
    connect(p, &TSerwerWatekZapytanieDoBazyDanych::Zakonczony, this, &TSerwerWatekKolejkaZapytan::PoProbie);
    // Set before Execute, whose hooks may call back into the queue and cancel the attempt through
    // these pointers.
    Proba_ = p;
    AktualnyWatekZapytania = p;
    Stan_ = TStan::ProbaTrwa;
    p->Execute();
}

// Cancels the attempt without a Zakonczony signal and leaves Stan_ as it is. The caller has to
// start a new attempt or set the next state, otherwise the queue stands still.
void TSerwerWatekKolejkaZapytan::AnulujProbe()
{
    if (Proba_) {
        Proba_->Anuluj();
        Proba_->deleteLater();
    }
    Proba_ = nullptr;
    AktualnyWatekZapytania = nullptr;
}

// Counts seconds while a request is out and the queue is not paused. Too long a silence starts the
// same request again on a new connection, and after LimitRestartow restarts the queue gives up.
void TSerwerWatekKolejkaZapytan::TimeOutTimer()
{
    if (Stan_ != TStan::ProbaTrwa || !Proba_ || Pauza_)
        return;
    if (SerwerWatekKolejkaTimeOutOdpowiedzi < 255)
        ++SerwerWatekKolejkaTimeOutOdpowiedzi;
    // Catches the case where the deferred give-up below did not run, for example because the queue
    // was paused at that moment. The first tick after the pause then gives up.
    if (SerwerWatekKolejkaTimeOutKtoryRaz >= LimitRestartow) {
        Zrezygnuj();
        return;
    }
    // The limit has to be exceeded: with a limit of 30, the 31st tick would start the restart.
    if (SerwerWatekKolejkaTimeOutOdpowiedzi > LimitSekundOdpowiedzi && !SerwerTablicaKojekaZapytan.isEmpty()) {
        SerwerWatekKolejkaTimeOutOdpowiedzi = 0;
        ++SerwerWatekKolejkaTimeOutKtoryRaz;
        AnulujProbe();
        ZerwijPolaczenie();
        UruchomProbe();
        if (SerwerWatekKolejkaTimeOutKtoryRaz >= LimitRestartow) {
            // The give-up follows at the next look, right after the last restart.
            const quint64 numer = NumerProby_;
            // The number shows whether the attempt of the last restart is still the current one;
            // another attempt started in between is left to run.
            QTimer::singleShot(0, this, [this, numer] {
                if (Stan_ == TStan::ProbaTrwa && Proba_ && NumerProby_ == numer && !Pauza_)
                    Zrezygnuj();
            });
        }
    }
}

// Repeats an attempt whose connection broke during the certificate question. That attempt has
// cancelled itself but is still held in Proba_, so its number can be compared. The restart counter
// is left alone, so this repeat does not use up one of the allowed restarts.
void TSerwerWatekKolejkaZapytan::PonowProbe(quint64 NumerProby)
{
    if (Stan_ != TStan::ProbaTrwa || !Proba_ || Proba_->NumerProby() != NumerProby)
        return;
    SerwerWatekKolejkaTimeOutOdpowiedzi = 0;
    AnulujProbe();
    ZerwijPolaczenie();
    UruchomProbe();
}

// Gives up on the running element. Path and body are fetched first, because cancelling drops the
// pointer to the attempt. While the message is open the state is Wstrzymana, in which neither Krok
// nor TimeOutTimer acts. Afterwards the loss is reported and the element ends like a finished one.
void TSerwerWatekKolejkaZapytan::Zrezygnuj()
{
    SerwerWatekKolejkaTimeOutOdpowiedzi = 0;
    SerwerWatekKolejkaTimeOutKtoryRaz = 0;
    TimerKonfiguratorSerweraTimeOut->stop();
    QString url, cialo;
    if (Proba_) {
        url = Proba_->URL;
        cialo = Proba_->CialoZapytania();
    }
    AnulujProbe();
    Stan_ = TStan::Wstrzymana;
    QPointer<TSerwerWatekKolejkaZapytan> ja(this);
    Komunikat(kBlad, QStringLiteral("Aplikacja nie może wykonać tego zadania! Proszę spróbować ponownie."),
              MB_ICONERROR | MB_OK | MB_TOPMOST);
    if (!ja)
        return;
    if (!url.isEmpty())
        OdpowiedzUtracona(url, cialo, false);
    if (!ja)
        return;
    ZakonczElement();
}

// The number check ignores the end of an attempt that has been replaced.
void TSerwerWatekKolejkaZapytan::PoProbie(quint64 NumerProby)
{
    if (!Proba_ || Proba_->NumerProby() != NumerProby)
        return;
    if (Pauza_) {
        // The request has ended; the queue finishes it once the question is answered.
        Proba_ = nullptr;
        AktualnyWatekZapytania = nullptr;
        // ProbaTrwa without a Proba_ marks an element that waits for the pause to end: Krok sees a
        // busy queue, TimeOutTimer sees no attempt, and the timer in WznowKolejke looks for
        // exactly this pair.
        Stan_ = TStan::ProbaTrwa;
        KoniecPoPauzie_ = true;
        return;
    }
    ZakonczElement();
}

// Ends the running element, whether it was answered, failed or given up. When it was the last one
// the completion step runs, and then the queue becomes idle and looks for more work.
void TSerwerWatekKolejkaZapytan::ZakonczElement()
{
    TimerKonfiguratorSerweraTimeOut->stop();
    SerwerWatekKolejkaTimeOutOdpowiedzi = 0;
    SerwerWatekKolejkaTimeOutKtoryRaz = 0;
    Proba_ = nullptr;
    AktualnyWatekZapytania = nullptr;
    // The element that ran leaves the queue once, wherever it stands now.
    for (int i = 0; i < SerwerTablicaKojekaZapytan.size(); ++i)
        if (SerwerTablicaKojekaZapytan.at(i).Numer == NumerUruchomionegoElementu_) {
            UsunZKolejki(i);
            break;
        }
    // Element numbers start at 1, so 0 matches none of them.
    NumerUruchomionegoElementu_ = 0;
    if (SerwerTablicaKojekaZapytan.isEmpty()) {
        // The separate state keeps Krok from starting elements that the completion hooks add. The
        // Zaplanuj at the end picks them up once the hooks have returned.
        Stan_ = TStan::Zakonczenie;
        QPointer<TSerwerWatekKolejkaZapytan> ja(this);
        ZwolnijDostepDoInterfejsuPoTymZadaniu(AktualneZadanie);
        if (!ja)
            return;
    }
    Stan_ = TStan::Bezczynna;
    Zaplanuj();
}

void TSerwerWatekKolejkaZapytan::ZwolnijDostepDoInterfejsuPoTymZadaniu(int Zadanie) { zwolnijInterfejs(Zadanie); }

// Holds the queue while a question is open. The request in flight goes on and its answer is still
// analysed, but PoProbie keeps back the end of the element and TimeOutTimer does not count.
void TSerwerWatekKolejkaZapytan::WstrzymajKolejke() { Pauza_ = true; }

// Either finishes the element whose request ended during the pause or just posts a step. Without a
// pause it does nothing.
void TSerwerWatekKolejkaZapytan::WznowKolejke()
{
    if (!Pauza_)
        return;
    Pauza_ = false;
    if (KoniecPoPauzie_) {
        KoniecPoPauzie_ = false;
        // Not from inside the wait window's own close.
        QTimer::singleShot(0, this, [this] {
            // PrzerwijZadanie may have run before this timer; it sets the state to Bezczynna, and
            // the element must not be ended a second time.
            if (Stan_ == TStan::ProbaTrwa && !Proba_)
                ZakonczElement();
        });
        return;
    }
    Zaplanuj();
}

// Cancels the current task and empties the queue. If a request is still out, it is cut and the
// completion step follows from the event loop. If its answer is already being analysed, that
// attempt runs on, and its regular end does the completion.
void TSerwerWatekKolejkaZapytan::PrzerwijZadanie()
{
    const bool trwala = Stan_ == TStan::ProbaTrwa;
    Pauza_ = false;
    KoniecPoPauzie_ = false;
    if (trwala)
        AnulujProbe();
    ZerwijPolaczenie();
    WyczyscKolejke();
    if (!trwala)
        return;
    TimerKonfiguratorSerweraTimeOut->stop();
    SerwerWatekKolejkaTimeOutOdpowiedzi = 0;
    SerwerWatekKolejkaTimeOutKtoryRaz = 0;
    NumerUruchomionegoElementu_ = 0;
    Stan_ = TStan::Bezczynna;
    // The stopped request still ends its task; the session may be gone by then.
    QPointer<TSerwerWatekKolejkaZapytan> ja(this);
    // The application is the context and not this queue, so the step also runs when the queue has
    // been deleted before the timer fires. The free function then takes its place.
    QTimer::singleShot(0, QCoreApplication::instance(), [ja] {
        if (ja)
            ja->ZwolnijDostepDoInterfejsuPoTymZadaniu(AktualneZadanie);
        else
            zwolnijInterfejs(AktualneZadanie);
    });
}

// Runs the action at once when the queue is idle and otherwise keeps it until it is. The context
// guards its lifetime: if that object is null or has been deleted when the turn comes, the action
// is dropped.
void TSerwerWatekKolejkaZapytan::GdyBezczynna(QObject *Kontekst, std::function<void()> Dzialanie)
{
    if (!Dzialanie)
        return;
    CzekajaceNaBezczynnosc_.append({QPointer<QObject>(Kontekst), std::move(Dzialanie)});
    UruchomCzekajace();
}

// The idle test is repeated before each action, because one of them may queue requests or set a
// task; the rest then waits. An action leaves the list before it runs, so a nested call cannot run
// it twice.
void TSerwerWatekKolejkaZapytan::UruchomCzekajace()
{
    QPointer<TSerwerWatekKolejkaZapytan> ja(this);
    while (ja && !CzekajaceNaBezczynnosc_.isEmpty() && Bezczynna()) {
        auto [kontekst, dzialanie] = CzekajaceNaBezczynnosc_.takeFirst();
        if (kontekst)
            dzialanie();
    }
}

// --- device check

void TSerwerWatekKolejkaZapytan::SekundaTimer()
{
    // The queue can also become idle without a step, when AktualneZadanie goes back to 0
    // elsewhere, so the waiting actions are looked at here as well.
    UruchomCzekajace();
    // Stops at 255, the largest value of a quint8, so that a long busy period does not wrap the
    // counter back to 0.
    if (Licznik30Sekund < 255)
        ++Licznik30Sekund;
    if (Licznik30Sekund < TikiSprawdzeniaUrzadzen)
        return;
    SprawdzUrzadzenia();
}

// Starts the periodic device query. If the queue is busy the check is noted, and Krok catches up
// on it when the queue runs empty. Unsaved group changes are put to the user first, and a refusal
// skips this round.
void TSerwerWatekKolejkaZapytan::SprawdzUrzadzenia()
{
    // A pending task keeps its code: the check waits until the queue is idle.
    if (!Bezczynna()) {
        SprawdzenieCzeka_ = true;
        return;
    }
    SprawdzenieCzeka_ = false;
    // Reset before the question, so the next check is counted from the moment the question opens.
    Licznik30Sekund = 0;
    if (zapytaj(InterfejsSerwera.NiezapisaneZmianyWGrupach)) {
        QPointer<TSerwerWatekKolejkaZapytan> ja(this);
        const bool dalej = Komunikat(QStringLiteral("Uwaga!"),
                                     QStringLiteral("Po tej operacji dotychczasowe zmiany dotyczące przypisania "
                                                    "obiektów zostaną utracone. Czy mimo to chcesz kontynuować?"),
                                     MB_OKCANCEL | MB_ICONQUESTION);
        if (!ja || !dalej)
            return;
        // Requests may have arrived while the question was open. The check is noted again and the
        // counter set to its threshold, so the next tick tries once more.
        if (!Bezczynna()) {
            SprawdzenieCzeka_ = true;
            Licznik30Sekund = quint8(qBound(0, TikiSprawdzeniaUrzadzen, 255));
            return;
        }
    }
    // Set just before the request is queued, when nothing can stop the check any more. From here
    // Bezczynna is false until the task code returns to 0.
    AktualneZadanie = 18;
    PobierzListeUrzadzenIdConfigCheck();
}

// --- bodies

QString TSerwerWatekKolejkaZapytan::WygenerujZapytanie(qint32 Zapytanie, const QString &Parametry)
{
    return RequestBodies::WygenerujZapytanie(Zapytanie, Parametry);
}

// A query for which RequestBodies builds no body gives nullptr. DodajJSON queues that unchanged,
// and the fault appears in the log when Wyslij comes to it.
std::shared_ptr<const Json::Value> TSerwerWatekKolejkaZapytan::WygenerujZapytanie(qint32 Zapytanie,
                                                                                   Json::Value Parametry)
{
    std::optional<Json::Value> cialo = RequestBodies::WygenerujZapytanie(Zapytanie, std::move(Parametry));
    if (!cialo)
        return nullptr;
    return std::make_shared<const Json::Value>(std::move(*cialo));
}

// --- fetches

namespace {
Json::Value pustaLista() { return Json::Array(); }
} // namespace

// Shared path of the coded queries: builds the body from code and parameters and queues it under
// the request class that Krok accepts.
void TSerwerWatekKolejkaZapytan::DodajJSON(const QString &Opis, const QString &URL, qint32 Kod,
                                           Json::Value Parametry)
{
    DodajDoKolejki(Opis, TSerwerWatekZapytanieDoBazyDanych::staticMetaObject, URL,
                   WygenerujZapytanie(Kod, std::move(Parametry)));
}

void TSerwerWatekKolejkaZapytan::PobierzOgolne()
{
    DodajJSON(QStringLiteral("Pobieranie ustawień ogólnych"), QStringLiteral("DBForwarding"), 8, pustaLista());
}

// Unlike the coded queries this sends an object with a "command". ObsluzPost reads the same key
// back from the queued request to choose the handling, so the two spellings must agree.
void TSerwerWatekKolejkaZapytan::PobierzNastawyKartSieciowych()
{
    Json::Object o;
    o.emplace("command", "network_get");
    DodajDoKolejki(QStringLiteral("Pobieranie ustawień komunikacyjnych"),
                   TSerwerWatekZapytanieDoBazyDanych::staticMetaObject, QStringLiteral("machine_settings"),
                   std::make_shared<const Json::Value>(std::move(o)));
}

void TSerwerWatekKolejkaZapytan::PobierzListeGrup()
{
    DodajJSON(QStringLiteral("Pobieranie grup"), QStringLiteral("DBForwarding"), 1, pustaLista());
}

void TSerwerWatekKolejkaZapytan::PobierzListeKont()
{
    DodajJSON(QStringLiteral("Pobieranie kont użytkowników"), QStringLiteral("DBForwarding"), 2, pustaLista());
}

void TSerwerWatekKolejkaZapytan::PobierzListeUrzadzen()
{
    DodajJSON(QStringLiteral("Pobieranie listy urządzeń"), QStringLiteral("DBForwarding"), 11, pustaLista());
}

void TSerwerWatekKolejkaZapytan::PobierzListeUrzadzenIdConfigCheck()
{
    DodajJSON(QStringLiteral("Pobieranie konfiguracji urządzeń"), QStringLiteral("DBForwarding"), 19, pustaLista());
}

void TSerwerWatekKolejkaZapytan::PobierzObiekty()
{
    DodajJSON(QStringLiteral("Pobieranie obiektów"), QStringLiteral("DBForwarding"), 18, pustaLista());
}

void TSerwerWatekKolejkaZapytan::PobierzGeolokalizacjeObiektow()
{
    DodajJSON(QStringLiteral("Pobieranie geolokalizacji obiektow"), QStringLiteral("DBForwarding"), 41,
              pustaLista());
}

void TSerwerWatekKolejkaZapytan::PobierzPrzypisanieObiektow()
{
    DodajJSON(QStringLiteral("Pobieranie przypisanych obiektów"), QStringLiteral("DBForwarding"), 52, pustaLista());
}

void TSerwerWatekKolejkaZapytan::PobierzSubGrupyObiektow()
{
    DodajJSON(QStringLiteral("Pobieranie podgrup obiektów"), QStringLiteral("DBForwarding"), 45, pustaLista());
}

void TSerwerWatekKolejkaZapytan::PobierzPrzypisaniaSubGrupyObiektow()
{
    DodajJSON(QStringLiteral("Pobieranie przypisań obiektów do wybranych podgrup"), QStringLiteral("DBForwarding"),
              46, pustaLista());
}

void TSerwerWatekKolejkaZapytan::PobierzListePlikowGraficznych()
{
    Json::Array a;
    a.emplace_back("synopsis");
    DodajJSON(QStringLiteral("Pobieranie plików"), QStringLiteral("DBForwarding"), 32, std::move(a));
}

void TSerwerWatekKolejkaZapytan::PobierzListeWarstw()
{
    DodajJSON(QStringLiteral("Pobieranie listy dostępnych warstw"), QStringLiteral("DBForwarding"), 43,
              pustaLista());
}

// Asks for the extras of the layers in a single request. The ids come from the layer array as it
// stands at the call, and with no layers nothing is queued.
void TSerwerWatekKolejkaZapytan::PobierzDodatkiWszystkichWarstw()
{
    if (!DB || DB->SerwerTablicaWarstw.isEmpty())
        return;
    Json::Array ids;
    ids.reserve(size_t(DB->SerwerTablicaWarstw.size()));
    for (const TLayer &w : DB->SerwerTablicaWarstw)
        ids.emplace_back(w.ID);
    DodajJSON(QStringLiteral("Pobieranie dodatkowych informacji warstw GIS"), QStringLiteral("DBForwarding"), 56,
              std::move(ids));
}

// Index is a position in the layer array and not a layer id. The progress text counts from 1, so
// Index 0 is shown as layer 1.
void TSerwerWatekKolejkaZapytan::PobierzDodatkiDoWarstwy(int Index)
{
    if (!DB || Index < 0 || Index >= DB->SerwerTablicaWarstw.size()) {
        DodajWpisDoLogu(kErrorApp, QStringLiteral("Nie ma warstwy o indeksie ") + QString::number(Index));
        return;
    }
    Json::Array ids;
    ids.emplace_back(DB->SerwerTablicaWarstw.at(Index).ID);
    DodajJSON(QStringLiteral("Pobieranie dodatkowych informacji warstwy ") + QString::number(Index + 1),
              QStringLiteral("DBForwarding"), 56, std::move(ids));
}

// Id 7 asks for "files/7". That path is not among the POST paths, so Wyslij sends a GET, and
// ObsluzGet receives the bytes.
void TSerwerWatekKolejkaZapytan::PobierzObrazPlikuGrafiki(qint32 Id)
{
    wywolaj(InterfejsSerwera.PobieranieObrazuGrafiki, Id);
    DodajDoKolejki(QStringLiteral("Pobieranie pliku"), TSerwerWatekZapytanieDoBazyDanych::staticMetaObject,
                   QStringLiteral("files/") + QString::number(Id), WygenerujZapytanie(0, QString()));
}

// The running element stays in the array until it ends, so the scan finds a fetch in flight as
// well as a waiting one.
void TSerwerWatekKolejkaZapytan::PobierzStatystyki()
{
    // One statistics fetch at a time: a refresh while one is queued or running
    // would only grow the queue against a slow server.
    for (const TSerwerElementKolejkiZapytan &e : SerwerTablicaKojekaZapytan)
        if (e.URL == QLatin1String("get_statistic"))
            return;
    DodajDoKolejki(QStringLiteral("Pobieranie statystyk"), TSerwerWatekZapytanieDoBazyDanych::staticMetaObject,
                   QStringLiteral("get_statistic"), std::make_shared<const Json::Value>(Json::Array()));
}

void TSerwerWatekKolejkaZapytan::PobierzWszystkieZmienne()
{
    DodajJSON(QStringLiteral("Pobieranie zmiennych"), QStringLiteral("DBForwarding"), 26, pustaLista());
}

void TSerwerWatekKolejkaZapytan::PobierzWszystkieZmienneWirtualnychObiektow()
{
    DodajJSON(QStringLiteral("Pobieranie zmiennych obiektów wirtualnych"), QStringLiteral("DBForwarding"), 27,
              pustaLista());
}

void TSerwerWatekKolejkaZapytan::PobierzSubGrupyPrzegladarkoweObiektowUzytkownika() {}

// --- analysers

void TSerwerWatekKolejkaZapytan::AnalizujZapytanieAuthorization(const QString &, const QString &Response)
{
    Json::Value v;
    if (!Json::parse(Response.toUtf8(), v) || !v.is_object())
        throw Json::JsonError("answer is no JSON object");
    const Json::Value &err = Json::member(v, "err");
    const Json::Value &wyniki = Json::member(v, "results");
    // The login counts as refused when there is an error, when there are no results, or when
    // "user" holds a plain value: {"user": 5} is refused, while an object or a null under "user"
    // is not.
    bool odmowa = !err.is_null() || !Json::hasMembers(wyniki);
    if (!odmowa && wyniki.is_object()) {
        const Json::Value *user = Json::findMember(wyniki, "user");
        odmowa = user && (user->is_string() || user->is_number() || user->is_bool());
    }
    QPointer<TSerwerWatekKolejkaZapytan> ja(this);
    if (odmowa) {
        TimerEnabled(false);
        if (Komunikat(kBlad, QStringLiteral("Podane hasło jest błędne!"), MB_ICONWARNING | MB_TOPMOST)) {
            if (!ja)
                return;
            TimerEnabled(true);
            wywolaj(InterfejsSerwera.UkryjOknoCzekania);
        }
        return;
    }
    // Both are read before anything changes, so a broken answer leaves the session as it was.
    const QString bilet = Json::toText(Json::member(wyniki, "ticket"));
    // A lifetime in seconds: 3600 makes the ticket expire one hour from now by the local clock. A
    // value that is no number throws here, before Token changes.
    const qint64 waznosc = doInt64(Json::member(wyniki, "expires_ticket"));
    Token = bilet;
    CzasWygasnieciaTokenu = QDateTime::currentDateTime().addSecs(waznosc);
    // From now on Zadanie adds this header to the requests, and a later login replaces its value.
    UstawNaglowek("Authorization", QByteArrayLiteral("Bearer ") + Token.toUtf8());
    wywolaj(InterfejsSerwera.UstawWynikLogowania, 100);
    if (!ja)
        return;
    // Requests run in the order they are queued. The authorization element is still in the queue
    // at this point, so the queue does not run empty in between, and the login's completion step
    // waits until these fetches are done.
    PobierzOgolne();
    PobierzNastawyKartSieciowych();
    PobierzListeGrup();
    PobierzListeKont();
    PobierzListeUrzadzen();
    PobierzObiekty();
    PobierzGeolokalizacjeObiektow();
    PobierzPrzypisanieObiektow();
    PobierzSubGrupyObiektow();
    PobierzPrzypisaniaSubGrupyObiektow();
    PobierzSubGrupyPrzegladarkoweObiektowUzytkownika();
    PobierzWszystkieZmienne();
    PobierzListePlikowGraficznych();
    PobierzListeWarstw();
}

// The other analysers and PrzeanalizujDane: AnalizatoryOdpowiedzi.cpp.

void TSerwerWatekKolejkaZapytan::ZapiszPobranyPlik(const QString &URL, const QByteArray &Tresc)
{
    TServerFunctions::analyzeGetFile(URL, Tresc);
}

// --- end of a session

void TSerwerWatekKolejkaZapytan::Wyloguj()
{
    // Zatrzymaj sets this flag, so a second call returns at once.
    if (Wylogowanie_)
        return;
    // Nothing new starts, and the request in flight is cut before "logout" goes out.
    Zatrzymaj();
    if (!WysylanieDozwolone())
        return;
    const QUrl adres = AdresZapytania(QStringLiteral("logout"));
    if (!adres.isValid() || NumerPortu() == 0) {
        DodajWpisDoLogu(kErrorApp, QStringLiteral("Nie udało mi się wylogować z serwera!"));
        return;
    }
    QPointer<TSerwerWatekKolejkaZapytan> ja(this);
    // Sent directly through the network manager, because the queue has just been stopped and would
    // not start another element. Zadanie still adds the session's headers.
    QPointer<QNetworkReply> odp = HTTP->post(Zadanie(QStringLiteral("logout"), "application/json"), QByteArray());
    const QString host = SerwerAdresIP;
    const int port = NumerPortu();
    // Only a certificate that is already trusted: nobody is asked during a log-out.
    connect(odp.data(), &QNetworkReply::sslErrors, this, [odp, host, port](const QList<QSslError> &bledy) {
        const QSslCertificate cert = odp ? odp->sslConfiguration().peerCertificate() : QSslCertificate();
        if (odp && SerwerZaufanie::Ocen(host, port, cert) == SerwerZaufanie::TOcena::Zaakceptowany)
            odp->ignoreSslErrors(bledy);
    });
    // A local event loop makes this call wait for the answer, but no longer than
    // CzasNaWylogowanie. Other code runs during the wait and may delete this queue or the reply,
    // so both guards are tested afterwards.
    QEventLoop petla;
    QTimer limit;
    limit.setSingleShot(true);
    connect(odp.data(), &QNetworkReply::finished, &petla, &QEventLoop::quit);
    connect(&limit, &QTimer::timeout, &petla, &QEventLoop::quit);
    limit.start(CzasNaWylogowanie);
    WylogowanieWToku_ = true;
    petla.exec();
    if (ja)
        WylogowanieWToku_ = false;
    if (!ja || !odp) {
        DodajWpisDoLogu(kErrorApp, QStringLiteral("Nie udało mi się wylogować z serwera!"));
        return;
    }
    const bool zakonczone = odp->isFinished();
    // The time limit ended the wait. The reply is cut off from this object before the abort, and
    // the log-out counts as failed.
    if (!zakonczone) {
        odp->disconnect(this);
        odp->abort();
    }
    const int status = odp->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (!zakonczone || odp->error() != QNetworkReply::NoError || status >= 400)
        DodajWpisDoLogu(kErrorApp, QStringLiteral("Nie udało mi się wylogować z serwera!"));
    odp->deleteLater();
}

// Releases the queue without telling the server. The global pointer is cleared first, so code that
// runs during the stop finds no session. The delete is deferred because the call may come from one
// of the queue's own signals.
void ZwolnijKolejkeZapytan()
{
    TSerwerWatekKolejkaZapytan *k = SerwerWatekKolejkaZapytan;
    if (!k)
        return;
    SerwerWatekKolejkaZapytan = nullptr;
    k->HTTPServer.Zatrzymaj();
    k->Zatrzymaj();
    k->WyczyscKolejke();
    k->deleteLater();
}

void ZakonczKomunikacje()
{
    TSerwerWatekKolejkaZapytan *k = SerwerWatekKolejkaZapytan;
    // A call made while the log-out waits in its event loop turns back here and leaves the release
    // to the outer call.
    if (!k || k->WylogowanieTrwa())
        return;
    QPointer<TSerwerWatekKolejkaZapytan> ja(k);
    k->Wyloguj();
    // During the log-out the queue may have been deleted or replaced. The release works on the
    // global pointer and must not hit another session's queue.
    if (ja && SerwerWatekKolejkaZapytan == k)
        ZwolnijKolejkeZapytan();
}
