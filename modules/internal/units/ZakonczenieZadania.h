#pragma once
// The completion step of a task. A window that queues requests first sets
// AktualneZadanie to its task code; when the queue has run empty, the queue's
// ZwolnijDostepDoInterfejsuPoTymZadaniu calls ZakonczZadanie with that code.
// The step refreshes the pages that show what the task changed, closes the wait
// window, closes the dialog that started the task when it succeeded, resets
// AktualneZadanie and rebuilds the main menu. Bringing the active window to the
// front, and catching a failure that escapes the step, belong to the caller.
//
// The step reaches windows and the model only through the targets below (the
// answer analysers set the dialogs' results through them as well). A
// window fills its target when it is created (a page: when its tab opens) and
// empties it when it goes away:
//
//     CeleZakonczenia.FormSerwerKonfiguratorKont = TCelSerwerKonfiguratorKont{
//         .WyswietlKontaNaLiscie = [this] { WyswietlKontaNaLiscie(); }};
//     ...
//     CeleZakonczenia.FormSerwerKonfiguratorKont.reset(); // in its destructor
//
// An empty target is a window that does not exist: the step skips it. An empty
// member does nothing; an empty getter yields 0, false or an empty text. Each
// member is called on a copy and its target is looked up again before every
// call, so a window that frees itself from one of its members (a dialog that is
// deleted on close) is simply absent for the rest of the step.
//
// Everything here runs on the interface thread.

#include <QString>

#include <functional>
#include <optional>

// Main window TFormSerwerOknoGlowne.
struct TCelSerwerOknoGlowne {
    std::function<void()> Show{};
    std::function<void()> Hide{};
    std::function<void()> EdytujMenuGlowne{};
};

// Login window TFormSerwerOknoLogowanie.
struct TCelSerwerOknoLogowanie {
    std::function<int()> WynikOperacji{};
    std::function<void(int)> UstawWynikOperacji{};
    std::function<QString()> Edit3Text{}; // the server address field
    std::function<void()> Show{};
    std::function<void()> Hide{};
};

// Start menu TFormOknoWyboru. It is hidden, not closed: closing it ends the
// program.
struct TCelOknoWyboru {
    std::function<void()> Hide{};
};

// Wait window TFormSerwerOknoCzekania.
struct TCelSerwerOknoCzekania {
    std::function<void()> UkryjSerwerOknoCzekania{};
};

// The model DB. The registry starts with CelModeluNaDB, which tests may replace.
struct TCelModelu {
    std::function<void(const QString &URL)> UstawURLStrefyZalogowania{};
    // The SVG text of row Indeks of SerwerTablicaGrafik; nothing when no such row.
    std::function<std::optional<QString>(int Indeks)> SVGGrafiki{};
    // The row of file Id in SerwerTablicaGrafik, -1 when there is none.
    std::function<int(int Id)> IndeksGrafiki{};
};

// Accounts page TFormSerwerKonfiguratorKont.
struct TCelSerwerKonfiguratorKont {
    std::function<void()> WyswietlKontaNaLiscie{};
};

// Account dialog TFormSerwerNowyUzytkownik.
struct TCelSerwerNowyUzytkownik {
    std::function<int()> WynikOperacji{};
    std::function<void(int)> UstawWynikOperacji{};
    std::function<void()> Close{};
    std::function<int()> IndeksEdytowanego{};
    // Shows the avatar of account Indeks in Image2.
    std::function<void(int Indeks)> WczytajObrazekZListyIWyswietlWImage{};
};

// Access summary page TFormOknoDostepu.
struct TCelOknoDostepu {
    std::function<void()> WyswietlDane{};
};

// User groups page TFormSerwerOknoGrupUzytkownikow.
struct TCelSerwerOknoGrupUzytkownikow {
    std::function<void()> WyswietlGrupyNaLiscie{};
};

// Group dialog TFormSerwerOknoGrupUzytkownikowNowaGrupa.
struct TCelSerwerOknoGrupUzytkownikowNowaGrupa {
    std::function<void()> Close{};
    std::function<int()> IndeksEdytowanego{};
    // Shows the avatar of group Indeks in Image2.
    std::function<void(int Indeks)> WczytajObrazekZListyIWyswietlWImage{};
};

// Device list page TFormSerwerListaUrzadzen.
struct TCelSerwerListaUrzadzen {
    std::function<void()> WyswietlNaLiscie{};
};

// System tree pane TFormSerwerDrzewoSystemu.
struct TCelSerwerDrzewoSystemu {
    std::function<void()> GenerateTree{};
};

// Add-device dialog TFormSerwerNoweUrzadzenie.
struct TCelSerwerNoweUrzadzenie {
    std::function<int()> WynikOperacji{};
    std::function<void(int)> UstawWynikOperacji{};
    std::function<void()> Close{};
    std::function<bool()> Showing{};
    std::function<void()> WyswietlOdebranieInformacje{};
    std::function<bool()> RzRadioButton2Checked{}; // waiting-room mode
    std::function<void()> WlaczTimer1{};           // the waiting-room poll timer
    std::function<void()> WyswietlDostepneUrzadzeniaNaLiscie{};
    // Brings the dialog to the front, top-most (true) or normal (false).
    std::function<void(bool NaWierzchu)> PrzeniesNaWierzch{};
};

// Edit-device dialog TFormSerwerEdytujUrzadzenie.
struct TCelSerwerEdytujUrzadzenie {
    std::function<int()> WynikOperacji{};
    std::function<void(int)> UstawWynikOperacji{};
    std::function<void()> Close{};
};

// General settings page TFormSerwerOknoOgolne.
struct TCelSerwerOknoOgolne {
    std::function<void()> WyswietlOgolneNaStronie{};
    std::function<void()> UkryjDyskietke{};
};

// Object pages TFormSerwerOknoObiekty, TFormSerwerObiektyRzeczywiste,
// TFormSerwerObiektyWirtualne.
struct TCelSerwerOknoObiekty {
    std::function<void(bool)> WyswietlObiektyNaLiscie{};
    // The group page of tab Indeks named FormName: its entry count (0 when there is
    // no such page), and removing its save marker.
    std::function<int(int Indeks, const QString &FormName)> ZwrocIloscWygenerowanychWpisow{};
    std::function<void(int Indeks, const QString &FormName)> UkryjSymbolZapisuNaJednejGrupie{};
};
struct TCelSerwerObiektyRzeczywiste {
    std::function<void(bool)> WyswietlObiektyRzeczywisteNaLiscie{};
};
struct TCelSerwerObiektyWirtualne {
    std::function<void()> WyswietlObiektyWirtualneNaLiscie{};
};

// Virtual object editor TFormSerwerNowyWirtualnyObiekt.
struct TCelSerwerNowyWirtualnyObiekt {
    std::function<QString()> WynikOperacji{}; // "OK" or "ERROR"
    std::function<void()> Close{};
    std::function<int()> IdWybranejGrafiki{};
    std::function<void(int Id)> WyswietlWybranyPodklad{};
    std::function<void(const QString &)> UstawWynikOperacji{};
};

// Graphics library page TFormSerwerPlikiGrafiki.
struct TCelSerwerPlikiGrafiki {
    std::function<void()> WyswietlDostepneGrafiki{};
    // Shows in their tiles the pictures asked for since the last call.
    std::function<void()> PokazPobraneObrazy{};
    // Row Indeks of SerwerTablicaGrafik into the tile of that file.
    std::function<void(int Indeks, const QString &SVG)> UstawObrazekWRekordziePlikiGrafiki{};
};

// Files page TFormOknoPliki.
struct TCelOknoPliki {
    std::function<void()> WyswietlDane{};
};

// Graphic dialog TFormSerwerPlikiGraficzneNowaGrafika.
struct TCelSerwerPlikiGraficzneNowaGrafika {
    std::function<void()> Close{};
    std::function<bool()> Showing{};
    std::function<int()> IndeksElementu{};
    std::function<void(const QString &SVG)> UstawObrazekWRekordziePlikiGrafiki{};
    std::function<int()> IdPliku{}; // the id of the edited file (PodgladObrazkaID)
};

// Password dialog TFormSerwerUzytkownikZmianaHasla.
struct TCelSerwerUzytkownikZmianaHasla {
    std::function<void()> Close{};
    std::function<int()> WynikOperacji{};
    std::function<void(int)> UstawWynikOperacji{};
};

// Communication page TFormOknoKomunikacja.
struct TCelOknoKomunikacja {
    std::function<void()> WyswietlDane{};
    std::function<void()> UkryjDyskietke{};
};

// Map editor TFormOknoEdycjaMapy.
struct TCelOknoEdycjaMapy {
    std::function<int()> WynikOperacji{};
    std::function<void(int)> UstawWynikOperacji{};
    std::function<bool()> ZamknijPrzyZapisie{};
    std::function<void(bool)> UstawZamknijPrzyZapisie{};
    std::function<void()> Close{};
    std::function<void()> UkryjDyskietkeDoZapisu{};
    std::function<void()> WyswietlZdefiniowaneSubGrupy{};
    std::function<int()> RzPageControl1PageCount{};
    std::function<int()> RzPageControl1ActivePageIndex{};
    std::function<void(int)> UstawRzPageControl1ActivePageIndex{};
    std::function<void(int Index)> WyswietlMarkerySubGrupy{};
    std::function<void()> PobierzWarstwyDoWyswietlenia{};
};

// Group dialog of the map editor TFormMapEditGroup.
struct TCelMapEditGroup {
    std::function<int()> WynikOperacji{};
    std::function<void(int)> UstawWynikOperacji{};
    std::function<void()> Close{};
    std::function<int()> KartaEdytowana{};
};

// Objects pane of the map editor TFormMapObjects.
struct TCelMapObjects {
    std::function<void(bool)> WyswietlObiekty{};
};

// Object location page TFormMapGeolocationObjectsList.
struct TCelMapGeolocationObjectsList {
    std::function<void(bool)> WyswietlObiekty{};
};

// Object groups editor TFormDefaultSubGroupsEditor.
struct TCelDefaultSubGroupsEditor {
    std::function<int()> WynikOperacji{};
    std::function<void(int)> UstawWynikOperacji{};
    std::function<bool()> ZamknijPrzyZapisie{};
    std::function<void(bool)> UstawZamknijPrzyZapisie{};
    std::function<void()> Close{};
    std::function<void()> UkryjDyskietkeDoZapisu{};
    std::function<void()> WyswietlZdefiniowaneSubGrupy{};
    std::function<int()> RzPageControl1PageCount{};
    std::function<int()> RzPageControl1ActivePageIndex{};
    std::function<void(int)> UstawRzPageControl1ActivePageIndex{};
    std::function<void(int IndeksSubGrupy)> WyswietlObiektySubGrupy{};
};

// Group dialog of the object groups editor TFormDefaultSubGroupsEditGroup.
struct TCelDefaultSubGroupsEditGroup {
    std::function<int()> WynikOperacji{};
    std::function<void(int)> UstawWynikOperacji{};
    std::function<void()> Close{};
    std::function<int()> KartaEdytowana{};
};

// Objects pane of the object groups editor TFormDefaultSubGroupsObjects.
struct TCelDefaultSubGroupsObjects {
    std::function<void(bool)> WyswietlObiekty{};
};

// Layer import window TFormAddLayer.
struct TCelAddLayer {
    std::function<int()> WynikOperacji{};
    std::function<void(int)> UstawWynikOperacji{};
    std::function<void()> Close{};
    std::function<void(int)> UstawId{}; // the id of the layer being uploaded
};

// Layer list page TFormMapLayersList.
struct TCelMapLayersList {
    std::function<void()> WyswietlDostepneWarstwy{};
};

// Layer style window TFormEditLayer.
struct TCelEditLayer {
    std::function<int()> WynikOperacji{};
    std::function<void(int)> UstawWynikOperacji{};
    std::function<void()> Close{};
};

// The map editor's layer style window TFormMapEditorEditLayer.
struct TCelMapEditorEditLayer {
    std::function<int()> WynikOperacji{};
    std::function<void(int)> UstawWynikOperacji{};
    std::function<void()> Close{};
    std::function<int()> IndeksElementu{};
};

// The map editor's layers pane TFormMapLayersMapEditor.
struct TCelMapLayersMapEditor {
    std::function<void(int Index)> ZmienKolorWSVG{};
};

// Statistics page TFormStatystyki.
struct TCelStatystyki {
    std::function<void(const QString &Dane)> WyswietlDane{};
};

// GIS page TFormOknoMapy.
struct TCelOknoMapy {
    std::function<void()> WyswietlDane{};
};

// Web interface page TFormInterfaceWWW.
struct TCelInterfaceWWW {
    std::function<void()> WyswietlDane{};
};

// The model target over the global DB (nothing happens while DB is null).
TCelModelu CelModeluNaDB();

// Every target, named after the global instance of its window.
struct TCeleZakonczenia {
    std::optional<TCelSerwerOknoGlowne> FormSerwerOknoGlowne;
    std::optional<TCelSerwerOknoLogowanie> FormSerwerOknoLogowanie;
    std::optional<TCelOknoWyboru> FormOknoWyboru;
    std::optional<TCelSerwerOknoCzekania> FormSerwerOknoCzekania;
    std::optional<TCelModelu> Model = CelModeluNaDB();

    std::optional<TCelSerwerKonfiguratorKont> FormSerwerKonfiguratorKont;
    std::optional<TCelSerwerNowyUzytkownik> FormSerwerNowyUzytkownik;
    std::optional<TCelOknoDostepu> FormOknoDostepu;
    std::optional<TCelSerwerOknoGrupUzytkownikow> FormSerwerOknoGrupUzytkownikow;
    std::optional<TCelSerwerOknoGrupUzytkownikowNowaGrupa> FormSerwerOknoGrupUzytkownikowNowaGrupa;
    std::optional<TCelSerwerUzytkownikZmianaHasla> FormSerwerUzytkownikZmianaHasla;

    std::optional<TCelSerwerListaUrzadzen> FormSerwerListaUrzadzen;
    std::optional<TCelSerwerDrzewoSystemu> FormSerwerDrzewoSystemu;
    std::optional<TCelSerwerNoweUrzadzenie> FormSerwerNoweUrzadzenie;
    std::optional<TCelSerwerEdytujUrzadzenie> FormSerwerEdytujUrzadzenie;

    std::optional<TCelSerwerOknoOgolne> FormSerwerOknoOgolne;
    std::optional<TCelOknoKomunikacja> FormOknoKomunikacja;
    std::optional<TCelStatystyki> FormStatystyki;

    std::optional<TCelSerwerOknoObiekty> FormSerwerOknoObiekty;
    std::optional<TCelSerwerObiektyRzeczywiste> FormSerwerObiektyRzeczywiste;
    std::optional<TCelSerwerObiektyWirtualne> FormSerwerObiektyWirtualne;
    std::optional<TCelSerwerNowyWirtualnyObiekt> FormSerwerNowyWirtualnyObiekt;

    std::optional<TCelSerwerPlikiGrafiki> FormSerwerPlikiGrafiki;
    std::optional<TCelSerwerPlikiGraficzneNowaGrafika> FormSerwerPlikiGraficzneNowaGrafika;
    std::optional<TCelOknoPliki> FormOknoPliki;

    std::optional<TCelOknoEdycjaMapy> FormOknoEdycjaMapy;
    std::optional<TCelMapEditGroup> FormMapEditGroup;
    std::optional<TCelMapObjects> FormMapObjects;
    std::optional<TCelMapGeolocationObjectsList> FormMapGeolocationObjectsList;
    std::optional<TCelDefaultSubGroupsEditor> FormDefaultSubGroupsEditor;
    std::optional<TCelDefaultSubGroupsEditGroup> FormDefaultSubGroupsEditGroup;
    std::optional<TCelDefaultSubGroupsObjects> FormDefaultSubGroupsObjects;

    std::optional<TCelAddLayer> FormAddLayer;
    std::optional<TCelMapLayersList> FormMapLayersList;
    std::optional<TCelEditLayer> FormEditLayer;
    std::optional<TCelMapEditorEditLayer> FormMapEditorEditLayer;
    std::optional<TCelMapLayersMapEditor> FormMapLayersMapEditor;
    std::optional<TCelOknoMapy> FormOknoMapy;
    std::optional<TCelInterfaceWWW> FormInterfaceWWW;
};

extern TCeleZakonczenia CeleZakonczenia;

// What the server made of the changes of the current task: the answer
// analysers count accepted and refused changes, the request road counts the
// lost answers of a task that the user started. The completion step closes a
// dialog only after a change that was accepted and nothing that failed, and
// clears the record when it has run.
struct TPrzebiegZadania {
    int Przyjete = 0;         // changes the server accepted
    int Odrzucone = 0;        // changes the server refused
    int Utracone = 0;         // changes whose answer was lost
    bool Powiedziane = false; // the lost-answer message of this task was shown
    bool Nieudane() const { return Odrzucone > 0 || Utracone > 0; }
    bool Udane() const { return Przyjete > 0 && !Nieudane(); }
};
extern TPrzebiegZadania PrzebiegZadania;

// The completion step for task code Zadanie (a TKodZadania of KodyZapytan.h; any
// other code is logged and leaves AktualneZadanie as it is). Ends with the main menu rebuilt.
void ZakonczZadanie(int Zadanie);
