#include "TabelaOkien.h"

#include "CheckForUpdate.h"
#include "FileDownload.h"
#include "ListaSerwerow.h"
#include "ListaSerwerowAdd.h"
#include "NetworkSettings.h"
#include "OknoKonsola.h"
#include "OknoWyboru.h"
#include "Pomoc.h"
#include "SerwerDrzewoSystemu.h"
#include "SerwerOknoCzekania.h"
#include "SerwerOknoGlowne.h"
#include "SerwerOknoLogowanie.h"
#include "SerwerSamouczek.h"
#include "SerwerTrybSerwisowyLogowanie.h"
#include "SerwerZawartoscDebug.h"
#include "Start.h"
#include "TabelaKart.h"
#include "TytulAplikacji.h"
#include "Ustawienia.h"
#include "app/accounts/SerwerNowyUzytkownik.h"
#include "app/accounts/SerwerOknoGrupUzytkownikowNowaGrupa.h"
#include "app/accounts/SerwerUzytkownikZmianaHasla.h"
#include "app/devices/SerwerEdytujUrzadzenie.h"
#include "app/devices/SerwerNoweUrzadzenie.h"
#include "app/graphics/SerwerPlikiGraficzneNowaGrafika.h"
#include "app/map/AddLayer.h"
#include "app/map/EditLayer.h"
#include "app/map/MapEditorEditLayer.h"
#include "app/map/MapLayersMapEditor.h"
#include "app/map/MapLoading.h"
#include "app/map/OknaEdytoraMapy.h"
#include "app/map/OknoEdycjaMapy.h"
#include "app/objects/virtual/SerwerNowaNazwa.h"
#include "app/objects/virtual/SerwerNowyWirtualnyObiekt.h"
#include "app/objects/virtual/SerwerWirtualnyObiektPrzypisanieZmiennych.h"
#include "app/objects/virtual/SerwerWirtualnyObiektWlasciwosci.h"

#include <QPoint>

namespace TabelaOkien {

// The windows are created once, in this order, and live until the program ends
// (the first one is the application's main form):
//   1 TFormStart                                       26 TFormOknoDostepu
//   2 TFormOknoWyboru                                  27 TFormOknoPliki
//   3 TFormSerwerOknoLogowanie                         28 TFormOknoKonsola
//   4 TFormSerwerZawartoscDebug                        29 TFormOknoKomunikacja
//   5 TFormSerwerEdytujUrzadzenie                      30 TFormUpdate
//   6 TFormSerwerKonfiguratorKont                      31 TFormNetworkSettings
//   7 TFormSerwerListaUrzadzen                         32 TFormPomoc
//   8 TFormSerwerNoweUrzadzenie                        33 TFormSerwerDrzewoSystemu
//   9 TFormSerwerNowyUzytkownik                        34 TFormSerwerSamouczek
//  10 TFormSerwerOknoCzekania                          35 TFormUstawienia
//  11 TFormSerwerOknoGlowne                            36 TFormFileDownload
//  12 TFormSerwerOknoGrupUzytkownikow                  37 TFormListaSerwerow
//  13 TFormSerwerOknoGrupUzytkownikowNowaGrupa         38 TFormListaSerwerowAdd
//  14 TFormSerwerOknoObiekty                           39 TFormOknoMapy
//  15 TFormSerwerOknoOgolne                            40 TFormMapInfo
//  16 TFormSerwerNowyWirtualnyObiekt                   41 TFormMapLoading
//  17 TFormSerwerWirtualnyObiektPrzypisanieZmiennych   42 TFormMapLayersList
//  18 TFormSerwerNowaNazwa                             43 TFormMapLayerRekord
//  19 TFormSerwerObiektyRzeczywiste                    44 TFormMapGeolocationObjectsList
//  20 TFormSerwerObiektyWirtualne                      45 TFormInterfaceWWW
//  21 TFormSerwerWirtualnyObiektWlasciwosci            46 TFormKafelekObiektu
//  22 TFormSerwerPlikiGrafiki                          47 TFormAddLayer
//  23 TFormSerwerPlikiGraficzneNowaGrafika             48 TFormStatystyki
//  24 TFormSerwerUzytkownikZmianaHasla                 49 TFormEditLayer
//  25 TFormSerwerTrybSerwisowyLogowanie                50 TFormMapEditorEditLayer
// The pages are made through the page table (TabelaKart) under their names
// there. The page forms wait hidden until their tab opens, so the first
// opening after a login shows what the login fetched. Made by their owners
// instead: the map editor's properties pane (40), which it docks into itself,
// and the rows of the layer list (43) and the tiles of the object groups
// editor (46), one per row. Windows without an assignment here set their
// global themselves; every window clears its global when it is freed.

namespace {

// The GIS pages and the layer import reach the map editor and its progress
// window; the editor's layers pane reaches the layer style dialog.
void polaczOknaMapy()
{
    OknaEdytoraMapy.PokazEdytorMapy = [](QWidget *, int IndeksObiektu) { PokazEdytorMapy(IndeksObiektu); };
    OknaEdytoraMapy.PostepPokaz = [](QWidget *NadOknem) {
        if (FormMapLoading)
            FormMapLoading->Pokaz(NadOknem);
    };
    OknaEdytoraMapy.PostepUstawMaksimum = [](int Wartosc) {
        if (FormMapLoading)
            FormMapLoading->UstawWartoscMaksymalnaPaskaPostepu(1, Wartosc);
    };
    OknaEdytoraMapy.PostepDodaj = [](int Wartosc) {
        if (FormMapLoading)
            FormMapLoading->DodajDoWartosciPaskaPostepu(1, Wartosc);
    };
    OknaEdytoraMapy.PostepNapis = [](const QString &Napis) {
        if (FormMapLoading)
            FormMapLoading->EdytujNapis(Napis);
    };
    OknaEdytoraMapy.PostepUkryj = [] {
        if (FormMapLoading)
            FormMapLoading->UkryjSerwerOknoCzekania();
    };
    TFormMapLayersMapEditor::PokazOknoStyluWarstwy = [](QWidget *Opener, const QString &Tryb, int Indeks, QPoint Kursor) {
        if (FormMapEditorEditLayer)
            FormMapEditorEditLayer->PokazOkno(Opener, Tryb, Indeks, Kursor.x(), Kursor.y());
    };
}

} // namespace

void Utworz()
{
    FormStart = new TFormStart(); // 1
    // The application title: the caption of the application's main form.
    FormStart->setWindowTitle(QString::fromUtf8(TytulAplikacji));
    FormOknoWyboru = new TFormOknoWyboru(); // 2

    // Its creation makes the working folders and files.
    FormSerwerOknoLogowanie = new TFormSerwerOknoLogowanie(); // 3

    // Shown from the main window's "DEBUG" menu, not at start.
    FormSerwerZawartoscDebug = new TFormSerwerZawartoscDebug();     // 4
    FormSerwerEdytujUrzadzenie = new TFormSerwerEdytujUrzadzenie(); // 5
    TabelaKart::Utworz(u"Uzytkownicy");                             // 6
    TabelaKart::Utworz(u"Urzadzenia");                              // 7
    FormSerwerNoweUrzadzenie = new TFormSerwerNoweUrzadzenie();     // 8
    FormSerwerNowyUzytkownik = new TFormSerwerNowyUzytkownik();     // 9
    FormSerwerOknoCzekania = new TFormSerwerOknoCzekania();         // 10
    FormSerwerOknoGlowne = new TFormSerwerOknoGlowne();             // 11
    TabelaKart::Utworz(u"Grupy");                                                             // 12
    FormSerwerOknoGrupUzytkownikowNowaGrupa = new TFormSerwerOknoGrupUzytkownikowNowaGrupa(); // 13
    TabelaKart::Utworz(u"Powiazania");                                                        // 14
    TabelaKart::Utworz(u"Ogolne");                                                            // 15
    FormSerwerNowyWirtualnyObiekt = new TFormSerwerNowyWirtualnyObiekt();                                 // 16
    FormSerwerWirtualnyObiektPrzypisanieZmiennych = new TFormSerwerWirtualnyObiektPrzypisanieZmiennych(); // 17
    FormSerwerNowaNazwa = new TFormSerwerNowaNazwa();                                                     // 18
    TabelaKart::Utworz(u"ObiektyRzeczywiste");                                          // 19
    TabelaKart::Utworz(u"ObiektyWirtualne");                                            // 20
    FormSerwerWirtualnyObiektWlasciwosci = new TFormSerwerWirtualnyObiektWlasciwosci(); // 21
    TabelaKart::Utworz(u"Grafiki");                                                     // 22
    FormSerwerPlikiGraficzneNowaGrafika = new TFormSerwerPlikiGraficzneNowaGrafika();   // 23
    FormSerwerUzytkownikZmianaHasla = new TFormSerwerUzytkownikZmianaHasla();           // 24
    new TFormSerwerTrybSerwisowyLogowanie(); // 25
    TabelaKart::Utworz(u"DostepDoSystemu");  // 26
    TabelaKart::Utworz(u"Pliki");            // 27
    new TFormOknoKonsola();                  // 28
    TabelaKart::Utworz(u"Komunikacja");      // 29
    new TFormUpdate();                       // 30
    new TFormNetworkSettings();              // 31
    new TFormPomoc();                        // 32
    // The panes wait, undocked and hidden, until the layout or the "Widok" menu
    // docks them into the main window.
    new TFormSerwerDrzewoSystemu();                         // 33
    new TFormSerwerSamouczek();                             // 34
    new TFormUstawienia();                                  // 35
    new TFormFileDownload();                                // 36
    new TFormListaSerwerow();                               // 37
    new TFormListaSerwerowAdd();                            // 38
    TabelaKart::Utworz(u"GIS");                             // 39
    new TFormMapLoading();                                  // 41
    TabelaKart::Utworz(u"Warstwy");                         // 42
    TabelaKart::Utworz(u"LokalizacjaObiektow");             // 44
    TabelaKart::Utworz(u"InterfejsWWW");                    // 45
    FormAddLayer = new TFormAddLayer();                     // 47
    TabelaKart::Utworz(u"Statystyki");                      // 48
    FormEditLayer = new TFormEditLayer();                   // 49
    FormMapEditorEditLayer = new TFormMapEditorEditLayer(); // 50
    polaczOknaMapy();
}

void Usun()
{
    OknaEdytoraMapy = TOknaEdytoraMapy();
    TFormMapLayersMapEditor::PokazOknoStyluWarstwy = nullptr;
    delete FormMapEditorEditLayer;
    delete FormEditLayer;
    TabelaKart::Usun(u"Statystyki");
    delete FormAddLayer;
    TabelaKart::Usun(u"InterfejsWWW");
    TabelaKart::Usun(u"LokalizacjaObiektow");
    TabelaKart::Usun(u"Warstwy");
    delete FormMapLoading;
    TabelaKart::Usun(u"GIS");
    delete FormListaSerwerowAdd;
    delete FormListaSerwerow;
    delete FormFileDownload;
    delete FormUstawienia;
    delete FormPomoc;
    delete FormNetworkSettings;
    delete FormUpdate;
    TabelaKart::Usun(u"Komunikacja");
    delete FormOknoKonsola;
    TabelaKart::Usun(u"Pliki");
    TabelaKart::Usun(u"DostepDoSystemu");
    delete FormSerwerTrybSerwisowyLogowanie;
    delete FormSerwerSamouczek;
    delete FormSerwerDrzewoSystemu;
    delete FormSerwerPlikiGraficzneNowaGrafika;
    FormSerwerPlikiGraficzneNowaGrafika = nullptr;
    TabelaKart::Usun(u"Grafiki");
    delete FormSerwerWirtualnyObiektWlasciwosci;
    TabelaKart::Usun(u"ObiektyWirtualne");
    TabelaKart::Usun(u"ObiektyRzeczywiste");
    delete FormSerwerUzytkownikZmianaHasla;
    FormSerwerUzytkownikZmianaHasla = nullptr;
    delete FormSerwerNoweUrzadzenie;
    FormSerwerNoweUrzadzenie = nullptr;
    TabelaKart::Usun(u"Urzadzenia");
    TabelaKart::Usun(u"Uzytkownicy");
    delete FormSerwerEdytujUrzadzenie;
    FormSerwerEdytujUrzadzenie = nullptr;
    delete FormSerwerNowaNazwa;
    delete FormSerwerWirtualnyObiektPrzypisanieZmiennych;
    delete FormSerwerNowyWirtualnyObiekt;
    TabelaKart::Usun(u"Ogolne");
    TabelaKart::Usun(u"Powiazania");
    delete FormSerwerOknoGrupUzytkownikowNowaGrupa;
    FormSerwerOknoGrupUzytkownikowNowaGrupa = nullptr;
    TabelaKart::Usun(u"Grupy");
    delete FormSerwerOknoGlowne;
    FormSerwerOknoGlowne = nullptr;
    delete FormSerwerOknoCzekania;
    FormSerwerOknoCzekania = nullptr;
    delete FormSerwerNowyUzytkownik;
    FormSerwerNowyUzytkownik = nullptr;
    delete FormSerwerZawartoscDebug;
    FormSerwerZawartoscDebug = nullptr;
    delete FormSerwerOknoLogowanie;
    FormSerwerOknoLogowanie = nullptr;
    delete FormOknoWyboru;
    FormOknoWyboru = nullptr;
    delete FormStart;
    FormStart = nullptr;
}

void OtworzEdytorMapy() { PokazEdytorMapy(-1); }

} // namespace TabelaOkien
