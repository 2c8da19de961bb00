#include "ZakonczenieZadania.h"

#include "KodyZapytan.h"
#include "Log.h"
#include "SerwerDB.h"
#include "StanProgramu.h"

#include <utility>

TCelModelu CelModeluNaDB()
{
    TCelModelu m;
    m.UstawURLStrefyZalogowania = [](const QString &URL) {
        if (DB)
            DB->SerwerStrefaZalogowania.URL = URL;
    };
    m.SVGGrafiki = [](int Indeks) -> std::optional<QString> {
        if (!DB || Indeks < 0 || Indeks >= DB->SerwerTablicaGrafik.size())
            return std::nullopt;
        return DB->SerwerTablicaGrafik.at(Indeks).SVG;
    };
    m.IndeksGrafiki = [](int Id) {
        if (!DB)
            return -1;
        for (int i = 0; i < DB->SerwerTablicaGrafik.size(); ++i)
            if (DB->SerwerTablicaGrafik.at(i).ID == Id)
                return i;
        return -1;
    };
    return m;
}

TCeleZakonczenia CeleZakonczenia;
TPrzebiegZadania PrzebiegZadania;

namespace {

constexpr int Sukces = 100;
constexpr int Porazka = 43;

// A target's member as the two arguments of wywolaj / odczytaj.
#define CEL(Okno, Czlon) CeleZakonczenia.Okno, &decltype(CeleZakonczenia.Okno)::value_type::Czlon

// Calls a member of a target when both exist. The member is copied first: the
// call may free its window, and the window's destructor empties the target.
template <class Cel, class... P, class... A>
void wywolaj(const std::optional<Cel> &cel, std::function<void(P...)> Cel::*czlon, A &&...argumenty)
{
    if (!cel)
        return;
    const std::function<void(P...)> f = (*cel).*czlon;
    if (f)
        f(std::forward<A>(argumenty)...);
}

// A getter of a target; its type's default when the target or getter is missing.
template <class Cel, class R>
R odczytaj(const std::optional<Cel> &cel, std::function<R()> Cel::*czlon)
{
    if (!cel)
        return R{};
    const std::function<R()> f = (*cel).*czlon;
    return f ? f() : R{};
}

std::optional<QString> svgGrafiki(int Indeks)
{
    if (!CeleZakonczenia.Model)
        return std::nullopt;
    const auto f = CeleZakonczenia.Model->SVGGrafiki;
    return f ? f(Indeks) : std::nullopt;
}

int indeksGrafiki(int Id)
{
    if (!CeleZakonczenia.Model)
        return -1;
    const auto f = CeleZakonczenia.Model->IndeksGrafiki;
    return f ? f(Id) : -1;
}

void zamknijOknoCzekania() { wywolaj(CEL(FormSerwerOknoCzekania, UkryjSerwerOknoCzekania)); }
void wyzerujZadanie() { AktualneZadanie = TKodZadania::Brak; }

void wyswietlKonta() { wywolaj(CEL(FormSerwerKonfiguratorKont, WyswietlKontaNaLiscie)); }
void wyswietlDostep() { wywolaj(CEL(FormOknoDostepu, WyswietlDane)); }
void wyswietlGrupy() { wywolaj(CEL(FormSerwerOknoGrupUzytkownikow, WyswietlGrupyNaLiscie)); }
void wyswietlUrzadzenia() { wywolaj(CEL(FormSerwerListaUrzadzen, WyswietlNaLiscie)); }
void generujDrzewo() { wywolaj(CEL(FormSerwerDrzewoSystemu, GenerateTree)); }
void wyswietlOgolne() { wywolaj(CEL(FormSerwerOknoOgolne, WyswietlOgolneNaStronie)); }
void ukryjDyskietkeOgolnych() { wywolaj(CEL(FormSerwerOknoOgolne, UkryjDyskietke)); }
void wyswietlOpisUrzadzenia() { wywolaj(CEL(FormSerwerNoweUrzadzenie, WyswietlOdebranieInformacje)); }
void wyswietlGrafiki()
{
    wywolaj(CEL(FormSerwerPlikiGrafiki, WyswietlDostepneGrafiki));
    wywolaj(CEL(FormOknoPliki, WyswietlDane));
}
void pokazPobraneObrazy() { wywolaj(CEL(FormSerwerPlikiGrafiki, PokazPobraneObrazy)); }
void wyswietlWarstwy() { wywolaj(CEL(FormMapLayersList, WyswietlDostepneWarstwy)); }
void wyswietlGeolokalizacje() { wywolaj(CEL(FormMapGeolocationObjectsList, WyswietlObiekty), true); }
void wyswietlGIS() { wywolaj(CEL(FormOknoMapy, WyswietlDane)); }
void wyswietlWWW() { wywolaj(CEL(FormInterfaceWWW, WyswietlDane)); }

void odswiezObiekty()
{
    wywolaj(CEL(FormSerwerOknoObiekty, WyswietlObiektyNaLiscie), true);
    wywolaj(CEL(FormSerwerObiektyRzeczywiste, WyswietlObiektyRzeczywisteNaLiscie), true);
    wywolaj(CEL(FormSerwerObiektyWirtualne, WyswietlObiektyWirtualneNaLiscie));
}

// The tile of row Indeks of the graphics page gets the SVG of that row, when the row exists.
void pokazGrafikeNaStronie(int Indeks)
{
    if (const auto svg = svgGrafiki(Indeks))
        wywolaj(CEL(FormSerwerPlikiGrafiki, UstawObrazekWRekordziePlikiGrafiki), Indeks, *svg);
}

// A dialog without a result field closes only after an accepted change.
template <class Dialog, class... Odswiez>
void zmianaWDialogu(std::optional<Dialog> &dialog, Odswiez... odswiez)
{
    zamknijOknoCzekania();
    if (PrzebiegZadania.Udane()) {
        wywolaj(dialog, &Dialog::Close);
        (odswiez(), ...);
    }
    wyzerujZadanie();
}

void wyswietlKomunikacje()
{
    wywolaj(CEL(FormOknoKomunikacja, WyswietlDane));
    wywolaj(CEL(FormOknoKomunikacja, UkryjDyskietke));
}

// A fetch or a deletion: the pages redraw, then the wait window closes and the task ends.
template <class... Odswiez>
void odswiezIZakoncz(Odswiez... odswiez)
{
    (odswiez(), ...);
    zamknijOknoCzekania();
    wyzerujZadanie();
}

// A window's WynikOperacji: 43 is cleared; 100 is cleared and `naSukces` runs.
template <class Okno, class NaSukces>
void poWynikuOperacji(std::optional<Okno> &okno, NaSukces naSukces)
{
    const int wynik = odczytaj(okno, &Okno::WynikOperacji);
    if (wynik != Porazka && wynik != Sukces)
        return;
    wywolaj(okno, &Okno::UstawWynikOperacji, 0);
    if (wynik == Sukces)
        naSukces();
}

void wrocDoLogowania()
{
    zamknijOknoCzekania();
    wywolaj(CEL(FormSerwerOknoLogowanie, Show));
    wywolaj(CEL(FormSerwerOknoGlowne, Hide));
    wyzerujZadanie();
}

// A dialog whose success is read from its WynikOperacji: the wait window closes;
// on success the dialog closes and the pages refresh. Its result is cleared.
template <class Dialog>
void dodanieWDialogu(std::optional<Dialog> &dialog, void (*odswiez)())
{
    zamknijOknoCzekania();
    if (odczytaj(dialog, &Dialog::WynikOperacji) == Sukces) {
        wywolaj(dialog, &Dialog::Close);
        odswiez();
    }
    wyzerujZadanie();
    wywolaj(dialog, &Dialog::UstawWynikOperacji, 0);
}

void odswiezUrzadzeniaIDrzewo()
{
    wyswietlUrzadzenia();
    generujDrzewo();
}

// The group editors (map editor, object groups editor) share their rows; Pokaz
// is the editor's redraw of one group (markers or tiles).
template <class Edytor>
void pokazAktywnaGrupe(std::optional<Edytor> &edytor, std::function<void(int)> Edytor::*pokaz)
{
    wywolaj(edytor, pokaz, odczytaj(edytor, &Edytor::RzPageControl1ActivePageIndex) - 1);
}

template <class Edytor, class Dialog>
void grupaDodana(std::optional<Edytor> &edytor, std::optional<Dialog> &dialog,
                 std::function<void(int)> Edytor::*pokaz)
{
    zamknijOknoCzekania();
    poWynikuOperacji(dialog, [&] {
        wywolaj(dialog, &Dialog::Close);
        wywolaj(edytor, &Edytor::WyswietlZdefiniowaneSubGrupy);
        wywolaj(edytor, &Edytor::UstawRzPageControl1ActivePageIndex,
                odczytaj(edytor, &Edytor::RzPageControl1PageCount) - 1);
        pokazAktywnaGrupe(edytor, pokaz);
    });
    wyzerujZadanie();
}

template <class Edytor, class Dialog>
void grupaZmieniona(std::optional<Edytor> &edytor, std::optional<Dialog> &dialog,
                    std::function<void(int)> Edytor::*pokaz)
{
    zamknijOknoCzekania();
    poWynikuOperacji(dialog, [&] {
        wywolaj(edytor, &Edytor::WyswietlZdefiniowaneSubGrupy);
        wywolaj(edytor, &Edytor::UstawRzPageControl1ActivePageIndex, odczytaj(dialog, &Dialog::KartaEdytowana));
        wywolaj(dialog, &Dialog::Close);
        pokazAktywnaGrupe(edytor, pokaz);
    });
    wyzerujZadanie();
}

template <class Edytor, class Panel>
void grupaUsunieta(std::optional<Edytor> &edytor, std::optional<Panel> &panel,
                   std::function<void(int)> Edytor::*pokaz)
{
    zamknijOknoCzekania();
    wywolaj(edytor, &Edytor::WyswietlZdefiniowaneSubGrupy);
    wywolaj(edytor, &Edytor::UstawRzPageControl1ActivePageIndex, 0);
    pokazAktywnaGrupe(edytor, pokaz);
    wywolaj(panel, &Panel::WyswietlObiekty, true);
    wyzerujZadanie();
}

// Clears ZamknijPrzyZapisie and closes the editor when a close waited for the save.
template <class Edytor>
void zamknijPoZapisie(std::optional<Edytor> &edytor)
{
    if (odczytaj(edytor, &Edytor::ZamknijPrzyZapisie)) {
        wywolaj(edytor, &Edytor::UstawZamknijPrzyZapisie, false);
        wywolaj(edytor, &Edytor::Close);
    }
}

// A save counts as done only when nothing it sent failed. A failed save keeps
// the editor open with its changes, also when a close waited for it.
template <class Edytor, class Panel>
void edytorZapisany(std::optional<Edytor> &edytor, std::optional<Panel> &panel, bool Zapisane)
{
    zamknijOknoCzekania();
    const int wynik = odczytaj(edytor, &Edytor::WynikOperacji);
    if (wynik == Porazka || wynik == Sukces)
        wywolaj(edytor, &Edytor::UstawWynikOperacji, 0);
    if (Zapisane) {
        wywolaj(panel, &Panel::WyswietlObiekty, true);
        wywolaj(edytor, &Edytor::UkryjDyskietkeDoZapisu);
        zamknijPoZapisie(edytor);
    } else if (PrzebiegZadania.Nieudane() && odczytaj(edytor, &Edytor::ZamknijPrzyZapisie)) {
        wywolaj(edytor, &Edytor::UstawZamknijPrzyZapisie, false);
    }
    wyzerujZadanie();
}

// Layer style windows: 43 clears the result and the window stays open; 100 is
// left as it is.
template <class Okno>
bool stylWarstwyZapisany(std::optional<Okno> &okno)
{
    const int wynik = odczytaj(okno, &Okno::WynikOperacji);
    if (wynik == Porazka)
        wywolaj(okno, &Okno::UstawWynikOperacji, 0);
    return wynik == Sukces;
}

} // namespace

void ZakonczZadanie(int Zadanie)
{
    TCeleZakonczenia &C = CeleZakonczenia;

    switch (Zadanie) {
    case TKodZadania::Logowanie: // login
        if (odczytaj(CEL(FormSerwerOknoLogowanie, WynikOperacji)) == Sukces) {
            wywolaj(CEL(Model, UstawURLStrefyZalogowania), odczytaj(CEL(FormSerwerOknoLogowanie, Edit3Text)));
            zamknijOknoCzekania();
            wywolaj(CEL(FormSerwerOknoGlowne, Show));
            // The program has no taskbar window of its own to hide.
            wywolaj(CEL(FormSerwerOknoLogowanie, Hide));
            wywolaj(CEL(FormOknoWyboru, Hide));
        } else {
            // Aborted (43), and also given up or refused by the port rule: the
            // login window must not stay disabled under the wait window.
            zamknijOknoCzekania();
        }
        wywolaj(CEL(FormSerwerOknoLogowanie, UstawWynikOperacji), 0);
        wyzerujZadanie();
        break;

    case TKodZadania::DodanieKonta: // new account
        dodanieWDialogu(C.FormSerwerNowyUzytkownik, wyswietlKonta);
        break;
    case TKodZadania::UsunieteKonta: // accounts deleted
        odswiezIZakoncz(wyswietlKonta);
        break;
    case TKodZadania::EdycjaKonta: // edited account; a refusal keeps the dialog with what was typed
        zmianaWDialogu(C.FormSerwerNowyUzytkownik, wyswietlKonta);
        break;
    case TKodZadania::PobraneKonta: // accounts fetched
        odswiezIZakoncz(wyswietlKonta, wyswietlDostep);
        break;

    case TKodZadania::DodanieGrupy: // new group
    case TKodZadania::EdycjaGrupy: // edited group
        zmianaWDialogu(C.FormSerwerOknoGrupUzytkownikowNowaGrupa, wyswietlGrupy);
        break;
    case TKodZadania::UsunietaGrupa: // group deleted
    case TKodZadania::PobraneGrupy: // groups fetched
        odswiezIZakoncz(wyswietlGrupy);
        break;

    case TKodZadania::DodanieUrzadzeniaPoAdresie: // device added by address
    case TKodZadania::DodanieUrzadzeniaZPoczekalni: // device added from the waiting room
        dodanieWDialogu(C.FormSerwerNoweUrzadzenie, odswiezUrzadzeniaIDrzewo);
        break;
    case TKodZadania::UsunieteUrzadzenia: // devices deleted
        odswiezIZakoncz(odswiezUrzadzeniaIDrzewo);
        break;
    case TKodZadania::EdycjaUrzadzenia: // device edited
        dodanieWDialogu(C.FormSerwerEdytujUrzadzenie, odswiezUrzadzeniaIDrzewo);
        break;
    case TKodZadania::PobraneUrzadzenia: // devices fetched
        odswiezIZakoncz(wyswietlUrzadzenia);
        break;
    case TKodZadania::PobraneOgolne: // general settings fetched
        odswiezIZakoncz(wyswietlOgolne);
        break;
    case TKodZadania::OpisUrzadzenia: // device probed
        odswiezIZakoncz(wyswietlOpisUrzadzenia);
        break;

    case TKodZadania::PobraneObiekty: // objects fetched
    case TKodZadania::PrzypisanieObiektow: // objects assigned to groups
    case TKodZadania::UsunieciePrzypisan: // assignments removed
        odswiezIZakoncz(odswiezObiekty);
        break;
    case TKodZadania::SprawdzenieUrzadzen: // device check: no wait window was shown
        wyswietlUrzadzenia();
        odswiezObiekty();
        generujDrzewo();
        wyzerujZadanie();
        break;
    case TKodZadania::ZapisOgolnych: // general settings saved; a failed save keeps what was typed, and its icon
        if (PrzebiegZadania.Nieudane())
            odswiezIZakoncz(generujDrzewo);
        else
            odswiezIZakoncz(wyswietlOgolne, ukryjDyskietkeOgolnych, generujDrzewo);
        break;

    case TKodZadania::ZapisWirtualnegoObiektu: // virtual object saved
        if (odczytaj(CEL(FormSerwerNowyWirtualnyObiekt, WynikOperacji)) != QLatin1String("ERROR")) {
            odswiezObiekty();
            zamknijOknoCzekania();
            wywolaj(CEL(FormSerwerNowyWirtualnyObiekt, Close));
        } else {
            zamknijOknoCzekania();
        }
        wyzerujZadanie();
        break;
    case TKodZadania::UsunieteWirtualneObiekty: // virtual objects deleted
        if (odczytaj(CEL(FormSerwerNowyWirtualnyObiekt, WynikOperacji)) != QLatin1String("ERROR"))
            odswiezObiekty();
        zamknijOknoCzekania();
        wyzerujZadanie();
        break;

    case TKodZadania::PobraneGrafiki: // graphics fetched
    case TKodZadania::UsunieteGrafiki: // graphics deleted
        odswiezIZakoncz(wyswietlGrafiki);
        break;
    case TKodZadania::DodanieGrafiki: // graphic added
        wyswietlGrafiki();
        zmianaWDialogu(C.FormSerwerPlikiGraficzneNowaGrafika);
        break;
    case TKodZadania::ObrazBiblioteki: // one picture of the library: no wait window was shown
        pokazPobraneObrazy();
        wyzerujZadanie();
        break;
    case TKodZadania::ObrazEdytowanejGrafiki: // picture of the graphic being edited
        if (odczytaj(CEL(FormSerwerPlikiGraficzneNowaGrafika, Showing))) {
            // The file's row now: the table may have been refilled since the dialog opened.
            const int indeks = indeksGrafiki(odczytaj(CEL(FormSerwerPlikiGraficzneNowaGrafika, IdPliku)));
            if (const auto svg = svgGrafiki(indeks)) {
                wywolaj(CEL(FormSerwerPlikiGraficzneNowaGrafika, UstawObrazekWRekordziePlikiGrafiki), *svg);
                wywolaj(CEL(FormSerwerPlikiGrafiki, UstawObrazekWRekordziePlikiGrafiki), indeks, *svg);
            }
        }
        wyzerujZadanie();
        break;
    case TKodZadania::EdycjaGrafiki: // graphic edited; a refusal keeps the dialog with what was typed
        zamknijOknoCzekania();
        if (C.FormSerwerPlikiGraficzneNowaGrafika) {
            const int indeks = indeksGrafiki(odczytaj(CEL(FormSerwerPlikiGraficzneNowaGrafika, IdPliku)));
            if (PrzebiegZadania.Udane() && odczytaj(CEL(FormSerwerPlikiGraficzneNowaGrafika, Showing)))
                wywolaj(CEL(FormSerwerPlikiGraficzneNowaGrafika, Close));
            pokazGrafikeNaStronie(indeks);
        }
        wyzerujZadanie();
        break;
    case TKodZadania::WszystkieObrazy: // all pictures fetched one after another
        wyzerujZadanie();
        break;
    case TKodZadania::TloWirtualnegoObiektu: // background of the virtual object editor
        pokazPobraneObrazy();
        wywolaj(CEL(FormSerwerNowyWirtualnyObiekt, WyswietlWybranyPodklad),
                odczytaj(CEL(FormSerwerNowyWirtualnyObiekt, IdWybranejGrafiki)));
        wyzerujZadanie();
        break;

    case TKodZadania::ZmianaHasla: // password changed; a refusal keeps the dialog with what was typed
        dodanieWDialogu(C.FormSerwerUzytkownikZmianaHasla, [] {});
        break;
    case TKodZadania::PrzywrocenieHaslaAdministratora: // default administrator password restored
    case TKodZadania::RestartSerwera: // server restarted
        wrocDoLogowania();
        break;
    case TKodZadania::RamkaKonsoli: // console frame
        wyzerujZadanie();
        break;
    case TKodZadania::ZapisNastawSieciowych: // network settings saved; a failed save keeps what was typed
        if (PrzebiegZadania.Nieudane())
            odswiezIZakoncz();
        else
            odswiezIZakoncz(wyswietlKomunikacje);
        break;
    case TKodZadania::OdswiezenieNastawSieciowych: // network settings refreshed
        odswiezIZakoncz(wyswietlKomunikacje);
        break;

    case TKodZadania::OdpytaniePoczekalni: // waiting-room poll: no wait window was shown
        // An add (39) or a probe (15) queued meanwhile keeps its task code and
        // the poll timer stays off; that request's own completion follows.
        if (AktualneZadanie == TKodZadania::OdpytaniePoczekalni) {
            wyzerujZadanie();
            if (odczytaj(CEL(FormSerwerNoweUrzadzenie, Showing))
                && odczytaj(CEL(FormSerwerNoweUrzadzenie, RzRadioButton2Checked))) {
                wywolaj(CEL(FormSerwerNoweUrzadzenie, WlaczTimer1));
                wywolaj(CEL(FormSerwerNoweUrzadzenie, WyswietlDostepneUrzadzeniaNaLiscie));
            }
        }
        break;

    case TKodZadania::PobraneLokalizacjeMapy: { // map positions fetched
        zamknijOknoCzekania();
        const int wynik = odczytaj(CEL(FormOknoEdycjaMapy, WynikOperacji));
        if (wynik == 12 || wynik == Porazka) {
            wywolaj(CEL(FormOknoEdycjaMapy, UstawWynikOperacji), 0);
        } else if (wynik == Sukces) {
            wywolaj(CEL(FormOknoEdycjaMapy, UstawWynikOperacji), 0);
            wywolaj(CEL(FormOknoEdycjaMapy, UkryjDyskietkeDoZapisu));
            zamknijPoZapisie(C.FormOknoEdycjaMapy);
        }
        wyzerujZadanie();
        break;
    }
    case TKodZadania::KoniecSesji: // the session ended: back to the login window
        wywolaj(CEL(FormSerwerOknoLogowanie, UstawWynikOperacji), 0);
        wyzerujZadanie();
        zamknijOknoCzekania();
        wywolaj(CEL(FormSerwerOknoLogowanie, Show));
        wywolaj(CEL(FormSerwerOknoGlowne, Hide));
        break;

    case TKodZadania::DodanieGrupyMapy: // map group added
        grupaDodana(C.FormOknoEdycjaMapy, C.FormMapEditGroup, &TCelOknoEdycjaMapy::WyswietlMarkerySubGrupy);
        break;
    case TKodZadania::EdycjaGrupyMapy: // map group edited
        grupaZmieniona(C.FormOknoEdycjaMapy, C.FormMapEditGroup, &TCelOknoEdycjaMapy::WyswietlMarkerySubGrupy);
        break;
    case TKodZadania::UsunietaGrupaMapy: // map group deleted
        grupaUsunieta(C.FormOknoEdycjaMapy, C.FormMapObjects, &TCelOknoEdycjaMapy::WyswietlMarkerySubGrupy);
        break;
    case TKodZadania::ZapisMapy: // map saved: the positions and the group assignments, as far as each was sent
        edytorZapisany(C.FormOknoEdycjaMapy, C.FormMapObjects,
                       (odczytaj(CEL(FormOknoEdycjaMapy, WynikOperacji)) == Sukces || PrzebiegZadania.Przyjete > 0)
                           && !PrzebiegZadania.Nieudane());
        break;
    case TKodZadania::PobraneLokalizacjeObiektow: // object locations fetched
        odswiezIZakoncz(wyswietlGeolokalizacje);
        break;
    case TKodZadania::DodanieGrupyObiektow: // object group added
        grupaDodana(C.FormDefaultSubGroupsEditor, C.FormDefaultSubGroupsEditGroup,
                    &TCelDefaultSubGroupsEditor::WyswietlObiektySubGrupy);
        break;
    case TKodZadania::EdycjaGrupyObiektow: // object group edited
        grupaZmieniona(C.FormDefaultSubGroupsEditor, C.FormDefaultSubGroupsEditGroup,
                       &TCelDefaultSubGroupsEditor::WyswietlObiektySubGrupy);
        break;
    case TKodZadania::UsunietaGrupaObiektow: // object group deleted
        grupaUsunieta(C.FormDefaultSubGroupsEditor, C.FormDefaultSubGroupsObjects,
                      &TCelDefaultSubGroupsEditor::WyswietlObiektySubGrupy);
        break;
    case TKodZadania::ZapisGrupObiektow: // object groups saved
        edytorZapisany(C.FormDefaultSubGroupsEditor, C.FormDefaultSubGroupsObjects,
                       odczytaj(CEL(FormDefaultSubGroupsEditor, WynikOperacji)) == Sukces
                           && !PrzebiegZadania.Nieudane());
        break;

    case TKodZadania::AvatarKonta: // avatar of an account: no wait window was shown
        wywolaj(CEL(FormSerwerNowyUzytkownik, WczytajObrazekZListyIWyswietlWImage),
                odczytaj(CEL(FormSerwerNowyUzytkownik, IndeksEdytowanego)));
        wyzerujZadanie();
        wywolaj(CEL(FormSerwerNowyUzytkownik, UstawWynikOperacji), 0);
        break;
    case TKodZadania::AvatarGrupy: // avatar of a group: no wait window was shown
        wywolaj(CEL(FormSerwerOknoGrupUzytkownikowNowaGrupa, WczytajObrazekZListyIWyswietlWImage),
                odczytaj(CEL(FormSerwerOknoGrupUzytkownikowNowaGrupa, IndeksEdytowanego)));
        wyzerujZadanie();
        break;

    case TKodZadania::ImportWarstwy: // layer imported
        poWynikuOperacji(C.FormAddLayer, [] {
            wyswietlWarstwy();
            wywolaj(CEL(FormAddLayer, Close));
        });
        zamknijOknoCzekania();
        wyzerujZadanie();
        break;
    case TKodZadania::PobraneWarstwy: // layers fetched
    case TKodZadania::UsunietaWarstwa: // layer deleted
        odswiezIZakoncz(wyswietlWarstwy);
        break;
    case TKodZadania::ZapisStyluWarstwy: // layer style saved
        if (stylWarstwyZapisany(C.FormEditLayer)) {
            wyswietlWarstwy();
            wywolaj(CEL(FormEditLayer, Close));
        }
        zamknijOknoCzekania();
        wyzerujZadanie();
        break;
    case TKodZadania::ZapisStyluWarstwyZEdytora: // layer style saved from the map editor: its busy panel, no wait window
        if (stylWarstwyZapisany(C.FormMapEditorEditLayer)) {
            wyswietlWarstwy();
            wywolaj(CEL(FormMapLayersMapEditor, ZmienKolorWSVG), odczytaj(CEL(FormMapEditorEditLayer, IndeksElementu)));
            wywolaj(CEL(FormOknoEdycjaMapy, PobierzWarstwyDoWyswietlenia));
            wywolaj(CEL(FormMapEditorEditLayer, Close));
        }
        wyzerujZadanie();
        break;
    case TKodZadania::PobraneStronyGisIWww: // GIS and web interface pages fetched
        odswiezIZakoncz(wyswietlGIS, wyswietlWarstwy, wyswietlGeolokalizacje, wyswietlWWW);
        break;

    default:
        DodajBladDoLogu(QStringLiteral("Nieznane Zadanie = %1").arg(Zadanie));
        break;
    }

    // A poll that ended while another task of its dialog waits leaves that task's record.
    if (Zadanie != TKodZadania::OdpytaniePoczekalni || AktualneZadanie == TKodZadania::Brak)
        PrzebiegZadania = TPrzebiegZadania{};

    wywolaj(CEL(FormSerwerOknoGlowne, EdytujMenuGlowne));
}
