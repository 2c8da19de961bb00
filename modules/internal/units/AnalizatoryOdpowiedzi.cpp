// The answer analysers of the queue: each reads the envelope {"err", "results"}
// of one answer, hands the results to the answer parser, queues the fetches that
// bring the model up to date, sets the results of the waiting dialogs and shows
// the failure messages. An answer that is no JSON object, or lacks "err", throws;
// the request logs it and nothing else happens.

#include "Communication.h"

#include "KodyZapytan.h"
#include "Log.h"
#include "MessageBoxService.h"
#include "SerwerDB.h"
#include "SerwerFunkcje.h"
#include "StanProgramu.h"
#include "ZakonczenieZadania.h"

#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace {

using K = TSerwerWatekKolejkaZapytan;

const QString kBlad = QStringLiteral("Błąd!");
const QString kUtraconaOdpowiedz = QStringLiteral("Aplikacja nie może wykonać tego zadania! Proszę spróbować ponownie.");
// The two results that most dialogs take through UstawWynikOperacji; the virtual object dialog
// takes the texts "OK" and "ERROR" instead.
constexpr int Sukces = 100;
constexpr int Porazka = 43;

// Funcs of "DBForwarding" and dedicated paths that change the server.
const QStringView kZmiany[] = {
    u"add_user_group", u"add_users", u"master_update_user", u"update_user_group", u"deleteUsers",
    u"delete_user_groups", u"changeServerName", u"changeServerAvatar", u"update_server_config", u"add_source",
    u"add_source_from_waiting_room_to_db", u"delete_source", u"edit_source", u"editVirtualVariable",
    u"updateVirtualObject", u"editVirtualObjects", u"editUserDeviceObjects", u"assign_objects_to_user_group__T",
    u"saveSynopsisGraph", u"delete_static_file", u"edit_static_file", u"set_objects_default_locations",
    u"add_default_manage_group", u"update_default_manage_group", u"edit_default_manage_objects__T",
    u"delete_default_manage_group", u"add_alocation_layer", u"gis_delete_layer", u"gis_edit_layer",
    u"gis_add_layer", u"machine_settings",
};

// An exact, case-sensitive search. The list holds funcs and URL paths side by side, because
// ZapytanieZmienia asks about both. A new changing func needs an entry here besides its row in
// kWiersze, or its answers are not counted.
bool jestZmiana(QStringView nazwa)
{
    for (const QStringView z : kZmiany)
        if (z == nazwa)
            return true;
    return false;
}

// The answer to one change of the current task.
void policzZmiane(bool Przyjeta)
{
    // The conditional yields the counter itself, not a copy, so the increment lands in
    // PrzebiegZadania: true raises Przyjete by one, false raises Odrzucone.
    ++(Przyjeta ? PrzebiegZadania.Przyjete : PrzebiegZadania.Odrzucone);
}

// --- targets of the windows (an absent target or member does nothing)

#define CEL(Okno, Czlon) CeleZakonczenia.Okno, &decltype(CeleZakonczenia.Okno)::value_type::Czlon

// Calls one function of one window's target. CEL(Okno, Czlon) expands to the first two arguments,
// the optional target and a pointer to its member. When either is absent the result is R(), so a
// call that returns a number gives 0.
template <class Cel, class R, class... P, class... A>
R wywolaj(const std::optional<Cel> &cel, std::function<R(P...)> Cel::*czlon, A &&...argumenty)
{
    if (!cel)
        return R();
    // A copy: the call may free the window, and with it the target.
    const std::function<R(P...)> f = (*cel).*czlon;
    if (!f)
        return R();
    return f(std::forward<A>(argumenty)...);
}

template <class F, class... A>
void hak(const F &f, A &&...a)
{
    if (f)
        f(std::forward<A>(a)...);
}

// --- the envelope

Json::Value parsujOdpowiedz(const QString &Response)
{
    Json::Value v;
    // Valid JSON of another kind, such as [] or "OK", throws just like broken text, so callers can
    // look up members at once.
    if (!Json::parse(Response.toUtf8(), v) || !v.is_object())
        throw Json::JsonError("answer is no JSON object");
    return v;
}

// The answers of these funcs are read row by row into their section (a
// variables answer can be tens of megabytes).
const struct {
    QStringView func;
    QStringView sekcja;
} kOdpowiedziStrumieniowe[] = {
    {u"getAllVariables", u"Zmienne"},
};

// Same contract as the overload above, but the rows go to Strumien while the text is being read.
Json::Value parsujOdpowiedz(const QString &Response, TWynikiStrumieniowe &Strumien)
{
    // Keeps the UTF-8 bytes alive during parsing; the string_view passed on does not own them.
    const QByteArray tekst = Response.toUtf8();
    Json::Value v;
    if (!Strumien.Parsuj(std::string_view(tekst.constData(), size_t(tekst.size())), v) || !v.is_object())
        throw Json::JsonError("answer is no JSON object");
    return v;
}

// Our own body: anything that does not parse counts as a body without members.
Json::Value parsujZapytanie(const QString &Request)
{
    Json::Value v;
    if (!Json::parse(Request.toUtf8(), v))
        v = nullptr;
    // Drops whatever a failed parse may have left in v.
    return v;
}

// "func" of a request body, or empty.
QString funcZapytania(const Json::Value &zapytanie)
{
    // A func that is a number, as in the ZQForwarding bodies, also gives an empty string.
    const Json::Value *func = Json::findMember(zapytanie, "func");
    return func && func->is_string() ? Json::fromJsonString(func->get_string()) : QString();
}

// Decides from the request how its answer is to be parsed, so it must run before the answer is
// touched. "getAllVariables" gives a reader for the section "Zmienne"; other funcs, and a body
// without a text func, give nullptr, which means the ordinary parse.
std::shared_ptr<TWynikiStrumieniowe> strumienOdpowiedzi(const Json::Value &zapytanie)
{
    const Json::Value *func = Json::findMember(zapytanie, "func");
    if (!func || !func->is_string())
        return nullptr;
    const QString nazwa = Json::fromJsonString(func->get_string());
    for (const auto &s : kOdpowiedziStrumieniowe)
        if (s.func == nazwa)
            return TWynikiStrumieniowe::Dla(s.sekcja.toString());
    return nullptr;
}

// One request with its answer. err() and wyniki() return references into odpowiedz, so they are
// valid only as long as this object is.
struct TOdpowiedz {
    Json::Value zapytanie;
    Json::Value odpowiedz;
    // Set when the rows of "results" were read into their section while parsing.
    std::shared_ptr<TWynikiStrumieniowe> strumien;

    const Json::Value &err() const { return Json::member(odpowiedz, "err"); }
    // Success is an "err" that is present and null. Other values, even false or an empty string,
    // mean a refusal.
    bool sukces() const { return err().is_null(); }
    const Json::Value &wyniki() const { return Json::member(odpowiedz, "results"); }
};

// A member ("code", "msg") of an "err" object; absent when "err" is no object holding it.
bool bladRowny(const Json::Value &err, std::string_view czlon, QStringView tekst)
{
    // "err" can also be a plain text, in which case no member matches and callers fall back to
    // their general message.
    const Json::Value *v = err.is_object() ? Json::findMember(err, czlon) : nullptr;
    return v && Json::equalsText(*v, tekst);
}

// True for the JSON value false alone; null, 0 and an empty string do not count.
bool jestFalsz(const Json::Value &v) { return v.is_bool() && !v.get_bool(); }

qsizetype liczbaCzlonow(const Json::Value &v)
{
    // Elements of a list or members of an object; a single value or null counts as 0.
    if (v.is_array())
        return qsizetype(v.get_array().size());
    if (v.is_object())
        return qsizetype(v.get_object().size());
    return 0;
}

// Element i of the request's "argv" list, or nullptr.
const Json::Value *elementArgv(const Json::Value &zapytanie, size_t i)
{
    const Json::Value *argv = Json::findMember(zapytanie, "argv");
    // The size test covers short lists: with two elements, index 1 is found and index 2 gives
    // nullptr.
    if (!argv || !argv->is_array() || argv->get_array().size() <= i)
        return nullptr;
    return &argv->get_array()[i];
}

// Accepts the nullptr that elementArgv returns for an absent element.
bool maCzlony(const Json::Value *v) { return v && Json::hasMembers(*v); }

// --- the message step

// The answer time-out stops while the box is open. When the box returns true,
// PoOK runs, the wait window closes and the time-out runs again. False when the
// session ended while the box was open: the caller then leaves it alone.
bool krokKomunikatu(K &k, const QString &Tekst, int Styl, const std::function<void()> &PoOK = {})
{
    // The message box handles events while it is open, so the queue can be deleted before
    // Komunikat returns. This pointer turns null in that case, and k must not be used again
    // without testing it.
    QPointer<K> ja(&k);
    k.TimerEnabled(false);
    const bool ok = TServerFunctions::Komunikat(kBlad, Tekst, Styl);
    if (!ja)
        return false;
    if (ok) {
        // Callers that have nothing to run leave PoOK out, which makes it an empty function.
        if (PoOK)
            PoOK();
        hak(InterfejsSerwera.UkryjOknoCzekania);
        // PoOK and the hook above run code of other windows, so the queue is tested again before
        // its timer is touched.
        if (!ja)
            return false;
        k.TimerEnabled(true);
    }
    return true;
}

// The add-device dialog stays above the message of a probe that failed.
void bladSondyUrzadzenia(K &k)
{
    wywolaj(CEL(FormSerwerNoweUrzadzenie, PrzeniesNaWierzch), true);
    krokKomunikatu(k, QStringLiteral("Nie udało się skomunikować z urządzeniem! Proszę spróbować ponownie."),
                   MB_ICONWARNING | MB_TOPMOST);
    // Needs no test of the queue: the target is global and k is not used, so the dialog is lowered
    // again even when the session ended during the message.
    wywolaj(CEL(FormSerwerNoweUrzadzenie, PrzeniesNaWierzch), false);
}

// --- refresh sets

void zestawUrzadzen(K &k)
{
    // The refresh sets nest. This one queues six fetches, zestawKont adds three to make nine,
    // zestawPelny adds the variables and zestawPelnyZSiecia the network card settings, eleven in
    // all. A fetch added here therefore also runs after changes to accounts, groups and virtual
    // objects.
    k.PobierzListeUrzadzen();
    k.PobierzObiekty();
    k.PobierzGeolokalizacjeObiektow();
    k.PobierzPrzypisanieObiektow();
    k.PobierzSubGrupyObiektow();
    k.PobierzPrzypisaniaSubGrupyObiektow();
}

void zestawKont(K &k)
{
    k.PobierzListeGrup();
    k.PobierzListeKont();
    zestawUrzadzen(k);
    k.PobierzSubGrupyPrzegladarkoweObiektowUzytkownika();
}

void zestawPelny(K &k)
{
    zestawKont(k);
    k.PobierzWszystkieZmienne();
}

void zestawPelnyZSiecia(K &k)
{
    // The network settings are queued ahead of the whole full set.
    k.PobierzNastawyKartSieciowych();
    zestawPelny(k);
}

// --- shared rows

void urzadzenieDodane(K &k)
{
    // Shared by the DBForwarding rows and the dedicated add_source path, so both ways of adding a
    // device refresh the same data and close the same dialog step.
    zestawUrzadzen(k);
    wywolaj(CEL(FormSerwerNoweUrzadzenie, UstawWynikOperacji), Sukces);
}

void urzadzenieNiedodane(K &k, const Json::Value &err, const QString &TekstDuplikatu)
{
    // The general text stands unless err.msg holds one of two codes, compared exactly as spelled
    // here. ER_DUP_ENTRY gives the caller's text, since the two ways of adding word it
    // differently, and UNAUTORIZED also lowers the icon to a warning. A null err, which
    // OdpowiedzUtracona passes, matches neither.
    QString tekst = QStringLiteral("Nie udało się dodać tego urządzenia!");
    int styl = MB_ICONERROR | MB_TOPMOST;
    if (bladRowny(err, "msg", u"ER_DUP_ENTRY")) {
        tekst = TekstDuplikatu;
    } else if (bladRowny(err, "msg", u"UNAUTORIZED")) {
        tekst = QStringLiteral("Błędne hasło administratora! Nie możesz dodać tego urządzenia.");
        styl = MB_ICONWARNING | MB_TOPMOST;
    }
    // The dialog learns of the failure only after the message was confirmed, because the result is
    // set in the step that runs on a true answer.
    krokKomunikatu(k, tekst, styl, [] { wywolaj(CEL(FormSerwerNoweUrzadzenie, UstawWynikOperacji), Porazka); });
}

// The unused second parameter gives this the signature of TKrok, so it can stand in kWiersze
// directly. OdpowiedzUtracona calls it with an empty answer.
void ustawieniaNiezmienione(K &k, const TOdpowiedz &)
{
    krokKomunikatu(k, QStringLiteral("Nie udało się zmienić nastawy systemu!"), MB_ICONWARNING);
}

const QString kDuplikatUrzadzenia = QStringLiteral("Urządzenie o tym samym Adresie MAC nazwie już istnieje!");

void urzadzenieNieusuniete(K &k)
{
    krokKomunikatu(k, QStringLiteral("Nie udało się usunąć tego urządzenia!"), MB_ICONERROR | MB_TOPMOST);
}

void urzadzenieZmienione(K &k)
{
    // Used by the edit_source row and the edit_source path alike.
    zestawUrzadzen(k);
    wywolaj(CEL(FormSerwerEdytujUrzadzenie, UstawWynikOperacji), Sukces);
}

void urzadzenieNiezmienione(K &k)
{
    krokKomunikatu(k, QStringLiteral("Nie udało się edytować tego urządzenia!"), MB_ICONERROR | MB_TOPMOST,
                   [] { wywolaj(CEL(FormSerwerEdytujUrzadzenie, UstawWynikOperacji), Porazka); });
}

void obiektWirtualnyZapisany(K &k)
{
    // The dialog hears the result before the fetches are queued, and as a text rather than a
    // number.
    wywolaj(CEL(FormSerwerNowyWirtualnyObiekt, UstawWynikOperacji), QStringLiteral("OK"));
    zestawPelnyZSiecia(k);
}

void obiektWirtualnyNiezapisany(K &k, const QString &Tekst)
{
    // Set ahead of the message, so the dialog has its result whatever the box returns. The device
    // dialogs get theirs after confirmation.
    wywolaj(CEL(FormSerwerNowyWirtualnyObiekt, UstawWynikOperacji), QStringLiteral("ERROR"));
    krokKomunikatu(k, Tekst, MB_ICONERROR);
}

void obiektyNieprzypisane(K &k)
{
    krokKomunikatu(k, QStringLiteral("Nie udało się przypisać wszystkich obiektów!"), MB_ICONERROR);
}

// The graphics file named by "results"."id_file", after the list of files.
void obrazPlikuZWynikow(K &k, const TOdpowiedz &o) { k.PobierzObrazPlikuGrafiki(Json::readInt(o.wyniki(), "id_file")); }

// The logo file of the settings, unless there is none or it is already held.
void pobierzLogo(K &k)
{
    // Without the model there are no settings to read the logo from.
    if (!DB)
        return;
    const TLogo &logo = DB->SerwerNastawy.Logo;
    // The text "NULL" marks settings without a logo. A picture already held is not fetched again,
    // so a refresh of the settings costs no second download.
    if (logo.Sciezka == QLatin1String("NULL") || !logo.Obraz.isEmpty())
        return;
    const QString sciezka = logo.Sciezka;
    const QString cialo = k.WygenerujZapytanie(TKodZapytania::TrescWprost, QString());
    // A bare name is looked for under "files/", so "logo.png" is requested as "files/logo.png"; a
    // path that has a slash, such as "img/logo.png", is requested as it stands.
    if (!sciezka.contains(QLatin1Char('/')))
        k.DodajDoKolejki(QStringLiteral("Pobieranie pliku"), TSerwerWatekZapytanieDoBazyDanych::staticMetaObject,
                         QStringLiteral("files/") + sciezka, cialo);
    else
        k.DodajDoKolejki(QStringLiteral("Pobieranie logo"), TSerwerWatekZapytanieDoBazyDanych::staticMetaObject,
                         sciezka, cialo);
}

// "editUserDeviceObjects": a change of one group's objects first hides that
// group's save marker on the objects page.
void przypisanieObiektowUzytkownika(K &k, const TOdpowiedz &o)
{
    // Members in the first argument lead straight to the full refresh; the save marker is then
    // left untouched.
    if (maCzlony(elementArgv(o.zapytanie, 0))) {
        zestawPelny(k);
        return;
    }
    const Json::Value *zmiany = elementArgv(o.zapytanie, 1);
    if (!maCzlony(zmiany))
        return;
    // maCzlony has shown that the container is not empty, which front() and begin() need. The
    // first change alone tells which group is meant.
    const Json::Value &pierwszy =
        zmiany->is_array() ? zmiany->get_array().front() : zmiany->get_object().begin()->value();
    const qint32 idUzytkownika = Json::readInt(pierwszy, "id_user");
    // From the user's id to its group's id, then to the group's index, which also ends the frame's
    // name: index 3 gives "FormSerwerOknoObiektyGrupa_3".
    const int i = TServerFunctions::getIndexInArrayOfIdGroup(TServerFunctions::getIdGruopOfIdUser(idUzytkownika));
    const QString nazwa = QStringLiteral("FormSerwerOknoObiektyGrupa_") + QString::number(i);
    // The marker goes only when the page generated as many entries as the answer has results: with
    // 5 and 5 it is hidden, with 5 and 4 it stays. The refresh below follows either way.
    if (CeleZakonczenia.FormSerwerOknoObiekty
        && wywolaj(CEL(FormSerwerOknoObiekty, ZwrocIloscWygenerowanychWpisow), i, nazwa) == liczbaCzlonow(o.wyniki()))
        wywolaj(CEL(FormSerwerOknoObiekty, UkryjSymbolZapisuNaJednejGrupie), i, nazwa);
    zestawPelny(k);
}

void warstwaNiedodana(K &k)
{
    // Serves a refusal of the record, a refused record id and a lost upload answer. The dialog
    // gets its failure once the message is confirmed.
    krokKomunikatu(k, QStringLiteral("Nie udało się dodać nowej warstwy!"), MB_ICONWARNING,
                   [] { wywolaj(CEL(FormAddLayer, UstawWynikOperacji), Porazka); });
}

// "add_alocation_layer": the server has made the layer's record; the zip follows.
// A record id of -1 or none is the server's refusal.
void wyslijWarstwe(K &k, const TOdpowiedz &o)
{
    const Json::Value &r = o.wyniki();
    // Id 0 and above pass. -1, null or a text is refused, although "err" was null.
    if (!r.is_number() || !(r.to_number<double>() > -1)) {
        // The dispatcher has already counted this answer as accepted, because it counts before it
        // runs the row. The count is moved over here: 1 accepted and 0 rejected becomes 0 and 1.
        --PrzebiegZadania.Przyjete;
        ++PrzebiegZadania.Odrzucone;
        warstwaNiedodana(k);
        return;
    }
    // The dialog gets the record's id before the upload is queued. The upload's answer arrives in
    // AnalizujZapytanieURLPut and is counted there as a change of its own, so one added layer
    // makes two accepted changes.
    wywolaj(CEL(FormAddLayer, UstawId), Json::toInt(r));
    k.DodajDoKolejki(QStringLiteral("Dodawanie nowej warstwy"), TSerwerWatekZapytanieDoBazyDanych::staticMetaObject,
                     QStringLiteral("gis_add_layer"), QStringLiteral("layer_from_zip"));
}

// --- the rows of "DBForwarding", by "func"

using TKrok = void (*)(K &, const TOdpowiedz &);

// One func with its two steps. The dispatcher calls sukces without testing it, so it must be set
// in each row; porazka may be nullptr. The steps are plain function pointers, so a lambda used
// here cannot capture anything.
struct TWiersz {
    QStringView func;
    TKrok sukces;
    TKrok porazka; // nullptr: nothing
};

// A step that passes "results" to the named section of the parser. The name has to be a literal,
// both for QStringLiteral and because the lambda cannot capture it. For a streamed answer the
// section was fixed when the reader was made, so the name is not used.
#define SEKCJA(Nazwa)                                                                                         \
    [](K &k, const TOdpowiedz &o) {                                                                           \
        if (o.strumien)                                                                                       \
            k.PrzeanalizujDane(*o.strumien, o.wyniki());                                                      \
        else                                                                                                  \
            k.PrzeanalizujDane(QStringLiteral(Nazwa), o.wyniki());                                            \
    }
// Wraps a refresh set, which takes only the queue, in the signature of TKrok.
#define ZESTAW(Zestaw) [](K &k, const TOdpowiedz &) { Zestaw(k); }
// A refusal told in one sentence.
#define ODMOWA(Tekst) [](K &k, const TOdpowiedz &) { krokKomunikatu(k, QStringLiteral(Tekst), MB_ICONERROR); }

// Searched from the top by exact name, so the order of rows has no effect as long as names are
// unique. A func without a row is ignored: its answer is parsed but neither counted nor shown.
const TWiersz kWiersze[] = {
    {u"getUsersGroup", SEKCJA("SkonfigurowaneGrupyUżytkowników"), nullptr},
    {u"getUsers", SEKCJA("SkonfigurowaneKontaUżytkowników"), nullptr},
    {u"add_user_group", ZESTAW(zestawKont),
     [](K &k, const TOdpowiedz &o) {
         // This func reports its code in err.code, whereas the device rows look at err.msg and
         // add_users at "err" itself.
         krokKomunikatu(k,
                        bladRowny(o.err(), "code", u"ER_DUP_ENTRY") ? QStringLiteral("Grupa o tej samej nazwie już istnieje!")
                                                                    : QStringLiteral("Nie udało się dodać nowej grupy!"),
                        MB_ICONERROR);
     }},
    {u"add_users",
     [](K &k, const TOdpowiedz &) {
         wywolaj(CEL(FormSerwerNowyUzytkownik, UstawWynikOperacji), Sukces);
         zestawKont(k);
     },
     [](K &k, const TOdpowiedz &o) {
         wywolaj(CEL(FormSerwerNowyUzytkownik, UstawWynikOperacji), Porazka);
         // Here "err" is compared as a text itself, not as an object with a code.
         krokKomunikatu(k,
                        Json::equalsText(o.err(), u"ER_DUP_ENTRY")
                            ? QStringLiteral("Konto o tym samym loginie lub adresie e-mail już istnieje!")
                            : QStringLiteral("Nie udało się dodać nowego użytkownika!"),
                        MB_ICONERROR);
     }},
    // The password dialog stays open after a refusal, so it learns the result.
    {u"master_update_user",
     [](K &k, const TOdpowiedz &) {
         wywolaj(CEL(FormSerwerUzytkownikZmianaHasla, UstawWynikOperacji), Sukces);
         zestawKont(k);
     },
     [](K &k, const TOdpowiedz &o) {
         wywolaj(CEL(FormSerwerUzytkownikZmianaHasla, UstawWynikOperacji), Porazka);
         krokKomunikatu(k,
                        bladRowny(o.err(), "code", u"ER_DUP_ENTRY")
                            ? QStringLiteral("Konto o tym samym loginie lub adresie e-mail już istnieje!")
                            : QStringLiteral("Nie udało się edytować tego użytkownika!"),
                        MB_ICONERROR);
     }},
    {u"update_user_group", ZESTAW(zestawKont),
     [](K &k, const TOdpowiedz &o) {
         krokKomunikatu(k,
                        bladRowny(o.err(), "code", u"ER_DUP_ENTRY") ? QStringLiteral("Grupa o tej samej nazwie już istnieje!")
                                                                    : QStringLiteral("Nie udało się edytować tej grupy!"),
                        MB_ICONERROR);
     }},
    {u"deleteUsers", ZESTAW(zestawKont), ODMOWA("Nie udało się usunąć wybranych kont!")},
    {u"delete_user_groups", ZESTAW(zestawKont), ODMOWA("Nie udało się usunąć wybranych grup!")},
    {u"changeServerName", [](K &k, const TOdpowiedz &) { k.PobierzOgolne(); }, ustawieniaNiezmienione},
    {u"changeServerAvatar", [](K &k, const TOdpowiedz &) { k.PobierzOgolne(); }, ustawieniaNiezmienione},
    {u"update_server_config", [](K &k, const TOdpowiedz &) { k.PobierzOgolne(); }, ustawieniaNiezmienione},
    {u"get_all_sources",
     [](K &k, const TOdpowiedz &o) {
         // While the device check runs, the list decides whether the check goes on.
         k.PrzeanalizujDane(k.TimerSekunda && k.TimerSekunda->isActive()
                                ? QStringLiteral("SkonfigurowaneUrządzeniaIdCheck")
                                : QStringLiteral("SkonfigurowaneUrządzenia"),
                            o.wyniki());
     },
     nullptr},
    {u"add_source", [](K &k, const TOdpowiedz &) { urzadzenieDodane(k); },
     [](K &k, const TOdpowiedz &o) { urzadzenieNiedodane(k, o.err(), kDuplikatUrzadzenia); }},
    {u"add_source_from_waiting_room_to_db", [](K &k, const TOdpowiedz &) { urzadzenieDodane(k); },
     [](K &k, const TOdpowiedz &o) {
         // The same steps as for add_source with another text for the duplicate: the device came
         // from the waiting room and is already in the system.
         urzadzenieNiedodane(k, o.err(), QStringLiteral("Te urządzenie jest już w systemie!"));
     }},
    {u"delete_source", ZESTAW(zestawUrzadzen), [](K &k, const TOdpowiedz &) { urzadzenieNieusuniete(k); }},
    {u"edit_source", [](K &k, const TOdpowiedz &) { urzadzenieZmienione(k); },
     [](K &k, const TOdpowiedz &) { urzadzenieNiezmienione(k); }},
    {u"get_waiting_sources", SEKCJA("UrzadzeniaWPoczekalni"), nullptr},
    {u"getAllVariables", SEKCJA("Zmienne"), nullptr},
    {u"getVirtualObjectsVariables", SEKCJA("ZmienneWirtualnychObiektow"), nullptr},
    {u"editVirtualVariable", ZESTAW(zestawPelnyZSiecia), nullptr},
    {u"updateVirtualObject", [](K &k, const TOdpowiedz &) { obiektWirtualnyZapisany(k); },
     [](K &k, const TOdpowiedz &) {
         obiektWirtualnyNiezapisany(k, QStringLiteral("Nie udało się dodać wirtualnego obiektu!"));
     }},
    {u"editVirtualObjects", [](K &k, const TOdpowiedz &) { obiektWirtualnyZapisany(k); },
     [](K &k, const TOdpowiedz &) {
         obiektWirtualnyNiezapisany(k, QStringLiteral("Nie udało się usunąć wirtualnych obiektów!"));
     }},
    {u"get_all_objects", SEKCJA("SkonfigurowaneObiekty"), nullptr},
    {u"getUserDevicesObjects", SEKCJA("PrzypisaneObiekty"), nullptr},
    {u"get_assign_objects_to_user_group", SEKCJA("PrzypisaneObiekty_v2"), nullptr},
    {u"getUserDevicesGroups", SEKCJA("GrupyPrzegladarkowe"), nullptr},
    {u"editUserDeviceObjects", przypisanieObiektowUzytkownika, [](K &k, const TOdpowiedz &) { obiektyNieprzypisane(k); }},
    {u"assign_objects_to_user_group__T",
     [](K &k, const TOdpowiedz &o) {
         // When both arguments are empty, no assignment was asked for and nothing needs fetching.
         if (maCzlony(elementArgv(o.zapytanie, 0)) || maCzlony(elementArgv(o.zapytanie, 1)))
             zestawPelny(k);
     },
     [](K &k, const TOdpowiedz &) { obiektyNieprzypisane(k); }},
    {u"getSettingsServer",
     [](K &k, const TOdpowiedz &o) {
         // Parsing the settings can end the session, so the queue is tested before it is used
         // again. The logo comes second because pobierzLogo reads its path from the model and not
         // from this answer.
         QPointer<K> ja(&k);
         k.PrzeanalizujDane(QStringLiteral("UstawieniaSerwera"), o.wyniki());
         if (ja)
             pobierzLogo(k);
     },
     nullptr},
    {u"get_objects_default_locations", SEKCJA("GeolokalizacjaObiektow"), nullptr},
    {u"get_files_alocation", SEKCJA("PlikiGraficzne"), nullptr},
    {u"get_all_layers_list",
     [](K &k, const TOdpowiedz &o) {
         // Guarded like the settings above, since the additions of the layers are fetched only
         // after their list was parsed.
         QPointer<K> ja(&k);
         k.PrzeanalizujDane(QStringLiteral("ListaWarstw"), o.wyniki());
         if (ja)
             k.PobierzDodatkiWszystkichWarstw();
     },
     nullptr},
    {u"get_layer_adds", SEKCJA("DodatkiWarstw"), nullptr},
    {u"saveSynopsisGraph",
     [](K &k, const TOdpowiedz &o) {
         k.PobierzListePlikowGraficznych();
         obrazPlikuZWynikow(k, o);
     },
     ODMOWA("Nie udało się dodać nowej grafiki!")},
    {u"delete_static_file", [](K &k, const TOdpowiedz &) { k.PobierzListePlikowGraficznych(); },
     ODMOWA("Nie udało się usunąć grafiki!")},
    {u"get_static_file", SEKCJA("PlikGraficznyObraz"), nullptr},
    {u"get_default_manage_groups", SEKCJA("SubGrupyWPrzegladarce"), nullptr},
    {u"get_default_manage_groups_and_objects", SEKCJA("PrzypisaniaObiektowSubGrupyWPrzegladarce"), nullptr},
    // The list too: the tile shows the new name and description.
    {u"edit_static_file",
     [](K &k, const TOdpowiedz &o) {
         k.PobierzListePlikowGraficznych();
         obrazPlikuZWynikow(k, o);
     },
     ODMOWA("Nie udało się edytować tej grafiki!")},
    {u"set_objects_default_locations",
     [](K &k, const TOdpowiedz &) {
         k.PobierzGeolokalizacjeObiektow();
         wywolaj(CEL(FormOknoEdycjaMapy, UstawWynikOperacji), Sukces);
     },
     ODMOWA("Nie udało się zapisać położenia obiektów!")},
    {u"add_default_manage_group",
     [](K &k, const TOdpowiedz &) {
         // Two dialogs send this func. Both targets are told, and the one that is not open does
         // nothing.
         k.PobierzSubGrupyObiektow();
         wywolaj(CEL(FormMapEditGroup, UstawWynikOperacji), Sukces);
         wywolaj(CEL(FormDefaultSubGroupsEditGroup, UstawWynikOperacji), Sukces);
     },
     ODMOWA("Nie udało się dodać nowej grupy!")},
    {u"update_default_manage_group",
     [](K &k, const TOdpowiedz &) {
         k.PobierzSubGrupyObiektow();
         wywolaj(CEL(FormMapEditGroup, UstawWynikOperacji), Sukces);
         wywolaj(CEL(FormDefaultSubGroupsEditGroup, UstawWynikOperacji), Sukces);
     },
     ODMOWA("Nie udało się edytować tej grupy!")},
    {u"edit_default_manage_objects__T",
     [](K &k, const TOdpowiedz &) {
         // Groups and their assignments are separate fetches; this change asks for both, while
         // adding or renaming a group needs only the first.
         k.PobierzSubGrupyObiektow();
         k.PobierzPrzypisaniaSubGrupyObiektow();
         wywolaj(CEL(FormDefaultSubGroupsEditor, UstawWynikOperacji), Sukces);
     },
     ODMOWA("Nie udało się zapisać przypisania obiektów do grup!")},
    {u"delete_default_manage_group",
     [](K &k, const TOdpowiedz &) {
         k.PobierzSubGrupyObiektow();
         k.PobierzPrzypisaniaSubGrupyObiektow();
     },
     ODMOWA("Nie udało się usunąć tej grupy!")},
    {u"add_alocation_layer", wyslijWarstwe, [](K &k, const TOdpowiedz &) { warstwaNiedodana(k); }},
    {u"get_users_avatar_thumbnail", SEKCJA("AvatarUżytkownika"), nullptr},
    {u"get_users_group_avatar_thumbnail", SEKCJA("AvatarGrupy"), nullptr},
    {u"get_device_info",
     [](K &k, const TOdpowiedz &o) {
         // A probe can fail with a null "err" and "results" set to false, so success alone is not
         // enough here.
         if (jestFalsz(o.wyniki()))
             bladSondyUrzadzenia(k);
         else
             k.PrzeanalizujDane(QStringLiteral("get_device_info"), o.wyniki());
     },
     [](K &k, const TOdpowiedz &) { bladSondyUrzadzenia(k); }},
};

#undef SEKCJA
#undef ZESTAW
#undef ODMOWA

// Finds the row of a request. The pointer refers to the static table and stays valid; a body with
// no func, a func that is no text or an unknown name gives nullptr.
const TWiersz *wierszFunkcji(const Json::Value &zapytanie)
{
    const Json::Value *func = Json::findMember(zapytanie, "func");
    if (!func || !func->is_string())
        return nullptr;
    const QString nazwa = Json::fromJsonString(func->get_string());
    for (const TWiersz &w : kWiersze)
        if (w.func == nazwa)
            return &w;
    return nullptr;
}

// The answer of a dedicated path; an object without members is a refusal.
struct TOdpowiedzSciezki {
    // Dedicated paths answer without a func, so only the answer is kept. Construction throws when
    // the text is no JSON object.
    Json::Value odpowiedz;
    bool sukces = false;

    explicit TOdpowiedzSciezki(const QString &Response)
        : odpowiedz(parsujOdpowiedz(Response))
    {
        // The members are tested first so that {} ends as a refusal without "err" being looked up.
        // {"err":null} is a success, and {"err":"x"} a refusal.
        sukces = Json::hasMembers(odpowiedz) && Json::member(odpowiedz, "err").is_null();
    }
    const Json::Value &wyniki() const { return Json::member(odpowiedz, "results"); }
};

// Binds the parser's queue hooks to one queue while it parses that queue's answer.
class TParserKolejki {
public:
    // Saves the hooks in force, then points them at k. The destructor puts the saved ones back, so
    // an analysis that starts inside another hands the outer queue its hooks again when it ends.
    explicit TParserKolejki(K *k)
        : poprzedni_(InterfejsParsera)
    {
        // The hooks hold a guarded pointer: once the queue is deleted they do nothing, even if the
        // parser still calls them.
        QPointer<K> q(k);
        TInterfejsParsera &h = InterfejsParsera;
        // Turns a fetch method of the queue into a hook that tests the queue at the time of the
        // call, not when it is bound.
        const auto pobierz = [q](void (K::*m)()) { return [q, m] { if (q) (q.data()->*m)(); }; };
        h.PobierzWszystkieZmienneWirtualnychObiektow = pobierz(&K::PobierzWszystkieZmienneWirtualnychObiektow);
        h.PobierzListeGrup = pobierz(&K::PobierzListeGrup);
        h.PobierzListeKont = pobierz(&K::PobierzListeKont);
        h.PobierzListeUrzadzen = pobierz(&K::PobierzListeUrzadzen);
        h.PobierzObiekty = pobierz(&K::PobierzObiekty);
        h.PobierzPrzypisanieObiektow = pobierz(&K::PobierzPrzypisanieObiektow);
        h.PobierzSubGrupyPrzegladarkoweObiektowUzytkownika =
            pobierz(&K::PobierzSubGrupyPrzegladarkoweObiektowUzytkownika);
        h.PobierzWszystkieZmienne = pobierz(&K::PobierzWszystkieZmienne);
        // start() on a running QTimer begins its interval anew, so a timer that is already active
        // is left alone.
        h.UstawTimerSekunda = [q](bool Wlaczony) {
            if (!q || !q->TimerSekunda)
                return;
            if (!Wlaczony)
                q->TimerSekunda->stop();
            else if (!q->TimerSekunda->isActive())
                q->TimerSekunda->start();
        };
        h.ZerujLicznik30Sekund = [q] {
            if (q)
                q->Licznik30Sekund = 0;
        };
    }
    ~TParserKolejki()
    {
        // Restores one by one just the ten hooks the constructor replaced, so other members of the
        // interface keep changes made meanwhile. A hook added to the constructor needs its line
        // here too. The queue itself is not used, so it may be gone by now.
        TInterfejsParsera &h = InterfejsParsera;
        h.PobierzWszystkieZmienneWirtualnychObiektow = std::move(poprzedni_.PobierzWszystkieZmienneWirtualnychObiektow);
        h.PobierzListeGrup = std::move(poprzedni_.PobierzListeGrup);
        h.PobierzListeKont = std::move(poprzedni_.PobierzListeKont);
        h.PobierzListeUrzadzen = std::move(poprzedni_.PobierzListeUrzadzen);
        h.PobierzObiekty = std::move(poprzedni_.PobierzObiekty);
        h.PobierzPrzypisanieObiektow = std::move(poprzedni_.PobierzPrzypisanieObiektow);
        h.PobierzSubGrupyPrzegladarkoweObiektowUzytkownika =
            std::move(poprzedni_.PobierzSubGrupyPrzegladarkoweObiektowUzytkownika);
        h.PobierzWszystkieZmienne = std::move(poprzedni_.PobierzWszystkieZmienne);
        h.UstawTimerSekunda = std::move(poprzedni_.UstawTimerSekunda);
        h.ZerujLicznik30Sekund = std::move(poprzedni_.ZerujLicznik30Sekund);
    }
    // A copy would put the saved hooks back a second time, at the wrong moment.
    TParserKolejki(const TParserKolejki &) = delete;
    TParserKolejki &operator=(const TParserKolejki &) = delete;

private:
    TInterfejsParsera poprzedni_;
};

} // namespace

void TSerwerWatekKolejkaZapytan::PrzeanalizujDane(const QString &Sekcja, const Json::Value &Wyniki)
{
    // Must be a named object: a temporary would be destroyed at the end of this line and the hooks
    // with it, before the parser runs.
    const TParserKolejki parser(this);
    TServerFunctions::PrzeanalizujDaneOdebraneZBazyDanych(Sekcja, Wyniki);
}

void TSerwerWatekKolejkaZapytan::PrzeanalizujDane(TWynikiStrumieniowe &Strumien, const Json::Value &Wyniki)
{
    // The rows were read during parsing, but applying them can still call the hooks, so these are
    // bound here as well.
    const TParserKolejki parser(this);
    Strumien.Zastosuj(Wyniki);
}

// Dispatches one answer by the func of its request: parse, count, then run the row's step for
// success or refusal. The func picks the parser, so the request is parsed first.
void TSerwerWatekKolejkaZapytan::AnalizujZapytanieDBForwarding(const QString &Request, const QString &Response)
{
    TOdpowiedz o;
    o.zapytanie = parsujZapytanie(Request);
    o.strumien = strumienOdpowiedzi(o.zapytanie);
    o.odpowiedz = o.strumien ? parsujOdpowiedz(Response, *o.strumien) : parsujOdpowiedz(Response);
    // Evaluated ahead of the early returns, so an answer without "err" throws even when the
    // request has no row.
    const bool sukces = o.sukces();
    if (!Json::hasMembers(o.zapytanie))
        return;
    const TWiersz *w = wierszFunkcji(o.zapytanie);
    if (!w)
        return;
    // Counted before the step runs, because wyslijWarstwe corrects the count when the record id
    // turns out to be a refusal.
    if (jestZmiana(w->func))
        policzZmiane(sukces);
    if (sukces)
        w->sukces(*this, o);
    else if (w->porazka)
        w->porazka(*this, o);
}

void TSerwerWatekKolejkaZapytan::AnalizujZapytanieZQForwarding(const QString &Request, const QString &Response)
{
    // The reader is left empty: these answers are parsed whole.
    const TOdpowiedz o{parsujZapytanie(Request), parsujOdpowiedz(Response)};
    const bool sukces = o.sukces();
    if (!Json::hasMembers(o.zapytanie))
        return;
    const Json::Value *func = Json::findMember(o.zapytanie, "func");
    // Only requests with the number 111 as func are handled; answers to others are parsed and then
    // dropped.
    if (!func || !Json::equalsNumber(*func, 111))
        return;
    // "results" set to false is a failed read even though "err" is null.
    if (sukces && !jestFalsz(o.wyniki()))
        PrzeanalizujDane(QStringLiteral("ZQForwarding_OdczytEEPROM"), o.wyniki());
    else
        krokKomunikatu(*this, QStringLiteral("Nie udało się skomunikować z urządzeniem! Proszę spróbować ponownie."),
                       MB_ICONWARNING);
}

void TSerwerWatekKolejkaZapytan::AnalizujZapytanieURLStatistic(const QString &, const QString &Response)
{
    // The text goes to the statistics page unparsed, so no envelope is demanded here and a
    // malformed answer does not throw at this point.
    wywolaj(CEL(FormStatystyki, WyswietlDane), Response);
}

void TSerwerWatekKolejkaZapytan::AnalizujZapytanieURLPut(const QString &URL, const QString &Response)
{
    // Only the layer upload is sent by PUT. Another URL is logged and leaves the counters alone.
    if (URL != QLatin1String("gis_add_layer")) {
        DodajWpisDoLogu(QStringLiteral("ERROR_SER"), QStringLiteral("Nieznany URL zapytania PUT"));
        return;
    }
    const TOdpowiedzSciezki o(Response);
    policzZmiane(o.sukces);
    if (o.sukces) {
        wywolaj(CEL(FormAddLayer, UstawWynikOperacji), Sukces);
        PobierzListeWarstw();
        return;
    }
    // The wait window stays for the completion step.
    QPointer<K> ja(this);
    // krokKomunikatu is not used because it would close the wait window. Here the time-out runs
    // again whatever the box returned, provided the queue still exists.
    TimerEnabled(false);
    wywolaj(CEL(FormAddLayer, UstawWynikOperacji), Porazka);
    TServerFunctions::Komunikat(kBlad, QStringLiteral("Nie udało się dodać nowej warstwy!"), MB_ICONWARNING);
    if (ja)
        TimerEnabled(true);
}

void TSerwerWatekKolejkaZapytan::AnalizujZapytanieURLupdate_server_config(const QString &, const QString &Response)
{
    const TOdpowiedzSciezki o(Response);
    policzZmiane(o.sukces);
    // Queued after a refusal too, so the model goes back to what the server really holds. It comes
    // before the message, after which the queue may be gone.
    PobierzOgolne();
    if (!o.sukces)
        krokKomunikatu(*this, QStringLiteral("Nie udało się zmienić nastawy systemu!"), MB_ICONWARNING);
}

void TSerwerWatekKolejkaZapytan::AnalizujZapytanieURLgis_delete_layer(const QString &, const QString &Response)
{
    const TOdpowiedzSciezki o(Response);
    policzZmiane(o.sukces);
    // As with the settings, the list is fetched whatever the outcome and before the message opens.
    PobierzListeWarstw();
    if (!o.sukces)
        krokKomunikatu(*this, QStringLiteral("Nie udało się usunąć warstwy z systemu!"), MB_ICONWARNING);
}

void TSerwerWatekKolejkaZapytan::AnalizujZapytanieURL_gis_edit_layer(const QString &, const QString &Response)
{
    const TOdpowiedzSciezki o(Response);
    policzZmiane(o.sukces);
    const int wynik = o.sukces ? Sukces : Porazka;
    // Two windows can edit a layer; both targets are told, and an absent one does nothing.
    wywolaj(CEL(FormEditLayer, UstawWynikOperacji), wynik);
    wywolaj(CEL(FormMapEditorEditLayer, UstawWynikOperacji), wynik);
    PobierzListeWarstw();
    if (!o.sukces)
        krokKomunikatu(*this, QStringLiteral("Nie udało się edytować warstwy z systemu!"), MB_ICONWARNING);
}

void TSerwerWatekKolejkaZapytan::AnalizujZapytanieURL_get_device_info(const QString &, const QString &Response)
{
    const TOdpowiedzSciezki o(Response);
    // A null "err" with empty "results" counts as a failed probe, since there is nothing to fill
    // the dialog with.
    if (o.sukces && Json::hasMembers(o.wyniki()))
        PrzeanalizujDane(QStringLiteral("get_device_info"), o.wyniki());
    else
        bladSondyUrzadzenia(*this);
}

void TSerwerWatekKolejkaZapytan::AnalizujZapytanieURL_get_waiting_sources(const QString &, const QString &Response)
{
    const TOdpowiedzSciezki o(Response);
    // A refusal shows no message and is not counted, which suits a poll that repeats without the
    // user.
    if (o.sukces)
        PrzeanalizujDane(QStringLiteral("UrzadzeniaWPoczekalni"), o.wyniki());
}

void TSerwerWatekKolejkaZapytan::AnalizujZapytanieURL_delete_source(const QString &, const QString &Response)
{
    const TOdpowiedzSciezki o(Response);
    policzZmiane(o.sukces);
    if (o.sukces)
        zestawUrzadzen(*this);
    else
        urzadzenieNieusuniete(*this);
}

void TSerwerWatekKolejkaZapytan::AnalizujZapytanieURL_edit_source(const QString &, const QString &Response)
{
    const TOdpowiedzSciezki o(Response);
    policzZmiane(o.sukces);
    if (o.sukces)
        urzadzenieZmienione(*this);
    else
        urzadzenieNiezmienione(*this);
}

void TSerwerWatekKolejkaZapytan::AnalizujZapytanieURL_add_source(const QString &, const QString &Response)
{
    const TOdpowiedzSciezki o(Response);
    policzZmiane(o.sukces);
    // For an answer of {} there is no "err" to look up, so a null value is passed on and the
    // general text is shown.
    if (o.sukces)
        urzadzenieDodane(*this);
    else
        urzadzenieNiedodane(*this, Json::hasMembers(o.odpowiedz) ? Json::member(o.odpowiedz, "err") : Json::Value(),
                            kDuplikatUrzadzenia);
}

// Tells whether a lost answer concerns something the user asked for. The URL is tested first, then
// the current task. The default is true, so a new background task must be listed here or its
// failures will be shown and counted.
bool ZadanieUzytkownika(const QString &URL)
{
    // The console and the statistics have pages of their own; the log-out and
    // the login are told elsewhere; the waiting-room poll runs on its own.
    static const QStringList tlo = {QStringLiteral("console"), QStringLiteral("get_statistic"),
                                    QStringLiteral("logout"), QStringLiteral("authorization"),
                                    QStringLiteral("get_waiting_sources")};
    if (tlo.contains(URL))
        return false;
    switch (AktualneZadanie) {
    case TKodZadania::Brak:
    case TKodZadania::Logowanie: // login and its fetches
    case TKodZadania::SprawdzenieUrzadzen: // device check
    case TKodZadania::ObrazBiblioteki: // pictures of the library
    case TKodZadania::ObrazEdytowanejGrafiki:
    case TKodZadania::WszystkieObrazy:
    case TKodZadania::TloWirtualnegoObiektu:
    case TKodZadania::RamkaKonsoli: // console frame
    case TKodZadania::RestartSerwera: // restart: the session ends whatever the answer
    case TKodZadania::OdpytaniePoczekalni: // waiting-room poll
    case TKodZadania::KoniecSesji:
    case TKodZadania::AvatarKonta: // avatars
    case TKodZadania::AvatarGrupy:
        return false;
    default:
        return true;
    }
}

bool ZapytanieZmienia(const QString &URL, const QString &Request)
{
    // Dedicated paths are named by the URL itself, while DBForwarding carries the name in its
    // body. "delete_source" is a change either way; DBForwarding with "getUsers" is not.
    if (URL != QLatin1String("DBForwarding"))
        return jestZmiana(URL);
    return jestZmiana(funcZapytania(parsujZapytanie(Request)));
}

void TSerwerWatekKolejkaZapytan::OdpowiedzUtracona(const QString &URL, const QString &Request, bool Powiedz)
{
    // Logged ahead of the filter, so lost background answers leave a trace too.
    DodajWpisDoLogu(QStringLiteral("ERROR_SER"), QStringLiteral("Brak odpowiedzi na zapytanie ") + URL);
    if (!ZadanieUzytkownika(URL))
        return;
    // Counted before the once-per-task test below: three lost changes raise Utracone by three
    // though one message is shown.
    if (ZapytanieZmienia(URL, Request))
        ++PrzebiegZadania.Utracone;
    if (!Powiedz) {
        // The give-up has shown its message.
        PrzebiegZadania.Powiedziane = true;
        hak(InterfejsSerwera.UkryjOknoCzekania);
        return;
    }
    // Once per task: a server gone away fails every request that follows.
    if (PrzebiegZadania.Powiedziane)
        return;
    // Set before the box opens, because other requests can fail while it is waiting and would
    // bring up a second one.
    PrzebiegZadania.Powiedziane = true;
    const QString func = URL == QLatin1String("DBForwarding") ? funcZapytania(parsujZapytanie(Request)) : QString();
    // Some names, such as "add_source", exist both as a path and as a func, so either match will
    // do.
    const auto jest = [&](QStringView nazwa) { return URL == nazwa || func == nazwa; };
    // Where a page has its own text for a missing answer, that one.
    if (jest(u"add_source") || jest(u"add_source_from_waiting_room_to_db"))
        urzadzenieNiedodane(*this, Json::Value(), kDuplikatUrzadzenia);
    else if (jest(u"edit_source"))
        urzadzenieNiezmienione(*this);
    else if (jest(u"get_device_info"))
        bladSondyUrzadzenia(*this);
    else if (URL == QLatin1String("update_server_config"))
        ustawieniaNiezmienione(*this, TOdpowiedz{});
    else if (URL == QLatin1String("gis_add_layer"))
        warstwaNiedodana(*this);
    else
        krokKomunikatu(*this, kUtraconaOdpowiedz, MB_ICONERROR | MB_TOPMOST);
}
