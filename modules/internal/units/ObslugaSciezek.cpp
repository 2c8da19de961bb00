// What an answer does by its path: the analysers' table, the console, the
// machine settings, the layer upload, downloaded files and the logo, the
// failure path and the login answer. The other analysers are in
// AnalizatoryOdpowiedzi.cpp.

#include "Communication.h"
#include "PomocnikiKolejki.h"

#include "KodyZapytan.h"
#include "Log.h"
#include "MessageBoxService.h"
#include "ServiceConfig.h"
#include "SerwerDB.h"
#include "SerwerFunkcje.h"
#include "StanProgramu.h"
#include "ZakonczenieZadania.h"

#include <QFile>
#include <QHash>
#include <QPointer>

#include <limits>

using namespace PomocnikiKolejki;

namespace {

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

// Takes the number in whichever form the JSON holds it, trying signed, unsigned, floating and text
// in turn. A double loses its fraction (3600.9 gives 3600) and text may have spaces around it ("
// 3600 " gives 3600). Whatever fits none of these throws, so a caller never gets a made-up
// default.
qint64 doInt64(const Json::Value &v)
{
    if (v.is_int64())
        return v.get_int64();
    // An unsigned value too big for qint64 is held at the maximum instead of wrapping to a
    // negative one: 9223372036854775808 becomes 9223372036854775807.
    if (v.is_uint64())
        return v.get_uint64() > quint64(std::numeric_limits<qint64>::max()) ? std::numeric_limits<qint64>::max()
                                                                             : qint64(v.get_uint64());
    if (v.is_double()) {
        const double d = v.get_double();
        // The limits lie just inside the range of qint64 (about 9.22e18), since converting a
        // double from outside it is undefined. NaN fails both comparisons and so ends in the throw
        // below.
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

using TAnalizator = void (TSerwerWatekKolejkaZapytan::*)(const QString &, const QString &);

// Paths whose answer goes to an analyser with (request, answer).
const QHash<QString, TAnalizator> &tablicaAnalizatorow()
{
    using K = TSerwerWatekKolejkaZapytan;
    // Built once, at the first call, and matched by the exact path. ObsluzPost looks here before
    // its own branches, so a path listed here never reaches them. The pointers are to methods of
    // the queue, not of the single request, and a new entry must have the same two-string
    // signature.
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

} // namespace

// ---------------------------------------------------------------------------
// One attempt's answer, by path.

void TSerwerWatekZapytanieDoBazyDanych::SciezkaAwarii(int Status)
{
    // Asked once, before any message box or callback, so that all the later branches act on the
    // same answer even if the login window changes meanwhile.
    const bool logowanie = zapytaj(InterfejsSerwera.OknoLogowaniaWidoczne);
    // A failed settings request ends here: it shows no box and does not call ZerwijPolaczenie.
    // While the login window is visible it passes in silence.
    if (URL == QLatin1String("machine_settings")) {
        if (!logowanie)
            Utracona();
        return;
    }
    // The file of a failed layer upload is deleted, not kept for another try. It is closed first,
    // because some platforms refuse to remove an open file.
    if (URL == QLatin1String("gis_add_layer") && Plik_) {
        Plik_->close();
        Plik_->remove();
    }
    // The callbacks and message boxes below can run other code that destroys this object. The
    // QPointer turns null then, which is why it is tested before members are used again.
    QPointer<TSerwerWatekZapytanieDoBazyDanych> ja(this);
    if (logowanie) {
        wywolaj(InterfejsSerwera.PrzeniesOknoCzekaniaNaWierzch);
        if (!ja || !Kolejka_)
            return;
        // The queue's timer stays off while the box is open. After a 401 it is switched on again
        // once Komunikat returns true; the branch for other failures leaves it off.
        Kolejka_->TimerEnabled(false);
        if (Status == 401) {
            if (Komunikat(kBlad, QStringLiteral("Podano nieprawidłowe hasło!"), MB_ICONERROR)) {
                if (!ja)
                    return;
                wywolaj(InterfejsSerwera.UkryjOknoCzekania);
                AktualneZadanie = TKodZadania::Brak;
                if (ja && Kolejka_)
                    Kolejka_->TimerEnabled(true);
            }
        } else {
            // A TLS message, when there is one, takes the place of the general text, so the user
            // sees the more exact cause.
            const QString tekst =
                KomunikatTLS_.isEmpty() ? QStringLiteral("Nie udało połączyć się z systemem Ostrel!") : KomunikatTLS_;
            if (Komunikat(kBlad, tekst, MB_ICONERROR)) {
                if (!ja)
                    return;
                wywolaj(InterfejsSerwera.UkryjOknoCzekania);
                AktualneZadanie = TKodZadania::Brak;
            }
        }
    }
    // Runs with or without the login window, but Utracona follows only without it, since at login
    // the user has already been shown a box. The pointer is tested again in between because
    // ZerwijPolaczenie may end this object too.
    if (ja && Kolejka_)
        Kolejka_->ZerwijPolaczenie();
    if (ja && !logowanie)
        Utracona();
}

void TSerwerWatekZapytanieDoBazyDanych::ObsluzPost(bool, int, const QString &Odpowiedz)
{
    DodajWpisDoLogu(QStringLiteral("ANS"), doLogu(Odpowiedz));
    // An empty answer counts as a lost connection, except for logout and while the login window is
    // visible, where it is passed over without a word.
    if (Odpowiedz.isEmpty()) {
        if (URL != QLatin1String("logout") && !zapytaj(InterfejsSerwera.OknoLogowaniaWidoczne))
            Utracona();
        return;
    }
    QPointer<TSerwerWatekZapytanieDoBazyDanych> ja(this);
    wywolaj(InterfejsSerwera.DodajDoWartosciPaskaPostepu, 1, qint64(5000));
    // The queue is taken into a local after the callback and checked together with this object, so
    // the branches below need no further test before their first call on it.
    TSerwerWatekKolejkaZapytan *k = Kolejka_;
    if (!ja || !k)
        return;

    const auto &tablica = tablicaAnalizatorow();
    const auto it = tablica.constFind(URL);
    // The iterator gives the method pointer, which is then called on the queue. Nothing of this
    // object is used after the analyser returns, so it may end the request while it runs.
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
        // The first argument of the console line tells the two cases apart: 0 when "err" has no
        // members, 2 when it has some.
        if (!Json::hasMembers(blad)) {
            wywolaj(InterfejsSerwera.DodajLinijkeDoKonsoli, 0, tekstWartosci(wyniki));
        } else {
            // An error without results shows what the server said of it.
            const bool saWyniki = Json::hasMembers(wyniki) || (wyniki.is_string() && !wyniki.get_string().empty())
                                  || wyniki.is_number() || wyniki.is_bool();
            // An empty string in "results" counts as no result, so the error is shown in its
            // place. A plain 0 or false does count and is shown as it is.
            wywolaj(InterfejsSerwera.DodajLinijkeDoKonsoli, 2, tekstWartosci(saWyniki ? wyniki : blad));
        }
        return;
    }
    if (URL == QLatin1String("machine_settings")) {
        // What to do with the answer is decided by the "command" of the request that was sent, not
        // by the answer itself. A request without a command, or with one other than the two below,
        // leaves the answer unused.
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
            // "err" has to be present even when nothing went wrong: {"err":null} is accepted,
            // while {"results":1} throws. The order of the tests matters, as the member is looked
            // up only once the value is known to be an object.
            if (!Json::parse(Odpowiedz.toUtf8(), v) || !v.is_object() || !(err = Json::findMember(v, "err")))
                throw Json::JsonError("answer is no JSON object with \"err\"");
            // Switched off before either box below and switched on again only after Komunikat has
            // returned true.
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
            // Counted before the box is shown, because the server has accepted the change whatever
            // becomes of the message. The restart itself waits for Komunikat to return true.
            ++PrzebiegZadania.Przyjete;
            if (Komunikat(QStringLiteral("Informacja"), QStringLiteral("W tej chwili nastąpi ponowne uruchomienie systemu."),
                          MB_ICONINFORMATION | MB_TOPMOST)) {
                if (!ja)
                    return;
                // The restart needs the service password from the configuration. Without it the
                // user gets an error box and no restart is asked for, but the timer is switched on
                // again in both cases.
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

void TSerwerWatekZapytanieDoBazyDanych::ObsluzPut(bool Blad, int Status, const QString &Odpowiedz)
{
    // SciezkaAwarii shows boxes and can end this object, so the pointer is tested before the log
    // and the file are touched again. A failed upload still has its answer logged, but goes no
    // further than closing the file.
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
    // An upload that reported no error but brought no text is treated as a lost connection;
    // otherwise the queue analyses the answer by its path.
    if (Odpowiedz.isEmpty())
        Utracona();
    else
        Kolejka_->AnalizujZapytanieURLPut(URL, Odpowiedz);
}

void TSerwerWatekZapytanieDoBazyDanych::ObsluzGet(bool Blad, int Status, const QByteArray &Tresc)
{
    QByteArray tresc = Tresc;
    if (Blad) {
        // An error page is no file.
        DodajWpisDoLogu(kErrorSer, QStringLiteral("Nie ma pliku Logo systemu"));
        // With the body emptied, the test further down ends the handling for errors other than 404
        // as well, so neither the logo nor a saved file is replaced by an error page.
        tresc.clear();
    }
    DodajWpisDoLogu(QStringLiteral("kod = "), QString::number(Status));
    if (Status == 404)
        return;
    // Latin-1 gives one character for each byte, so binary content such as an image can be turned
    // into text without a decoding error.
    DodajWpisDoLogu(QStringLiteral("ANS"), doLogu(QString::fromLatin1(tresc)));
    if (tresc.isEmpty())
        return;
    DodajWpisDoLogu(QString(), QStringLiteral("jestem tu 1"));

    TLogo *logo = DB ? &DB->SerwerNastawy.Logo : nullptr;
    const QString sciezka = logo ? logo->Sciezka : QString();
    // A logo path without a slash is taken to lie in files/: "logo.png" is compared as
    // "files/logo.png", while "img/logo.png" is compared unchanged. The answer is the logo only if
    // the requested path equals the result exactly.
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
        // Any path other than the logo's is an ordinary download: the queue stores it and the
        // waiting window is hidden, provided this request still exists afterwards.
        QPointer<TSerwerWatekZapytanieDoBazyDanych> ja(this);
        if (Kolejka_)
            Kolejka_->ZapiszPobranyPlik(URL, tresc);
        if (ja)
            wywolaj(InterfejsSerwera.UkryjOknoCzekania);
        return;
    }
    DodajWpisDoLogu(QString(), bezUkosnika ? QStringLiteral("jestem tu 6") : QStringLiteral("jestem tu 3"));
    // Upper-casing makes ".png" and ".PNG" equal; the leading dot is part of the comparison. With
    // any other extension the downloaded bytes are dropped and the logo held so far stays.
    const QString rozszerzenie = logo->Rozszerzenie.toUpper();
    if (rozszerzenie == QLatin1String(".PNG") || rozszerzenie == QLatin1String(".SVG")) {
        logo->ObrazStream = tresc;
        logo->ObrazStreamSet = true;
    }
}

// --- the login answer

void TSerwerWatekKolejkaZapytan::AnalizujZapytanieAuthorization(const QString &, const QString &Response)
{
    // Malformed JSON throws, a refusal shows a box, and a success stores the ticket and starts the
    // downloads. The request text is not needed here, so that parameter has no name.
    Json::Value v;
    if (!Json::parse(Response.toUtf8(), v) || !v.is_object())
        throw Json::JsonError("answer is no JSON object");
    const Json::Value &err = Json::member(v, "err");
    const Json::Value &wyniki = Json::member(v, "results");
    bool odmowa = !err.is_null() || !Json::hasMembers(wyniki);
    // Results can have members and still mean a refusal: {"user":false} does, because "user" is a
    // plain value. An object under "user", or no "user" at all, lets the login go on.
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
    const qint64 waznosc = doInt64(Json::member(wyniki, "expires_ticket"));
    Token = bilet;
    // "expires_ticket" is a number of seconds from now, not a point in time: 3600 sets the expiry
    // one hour after this answer, by the local clock.
    CzasWygasnieciaTokenu = QDateTime::currentDateTime().addSecs(waznosc);
    // The header is set before the first Pobierz call below, so that the requests they start can
    // carry the new ticket.
    UstawNaglowek("Authorization", QByteArrayLiteral("Bearer ") + Token.toUtf8());
    // The callback may end the queue, so the pointer is tested before the downloads are asked for.
    wywolaj(InterfejsSerwera.UstawWynikLogowania, 100);
    if (!ja)
        return;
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

void TSerwerWatekKolejkaZapytan::ZapiszPobranyPlik(const QString &URL, const QByteArray &Tresc)
{
    // The bytes are handed on unchanged and the queue keeps no copy. ObsluzGet calls this only
    // with content that is not empty and is not the logo.
    TServerFunctions::analyzeGetFile(URL, Tresc);
}
