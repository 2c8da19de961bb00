#include "SerwerOknoLogowanie.h"
#include "PolaczenieInterfejsuSerwera.h"
#include "ProgramStart.h"

#include "Log.h"
#include "SerwerFunkcje.h"
#include "MapaKolorowX11.h"
#include "MessageBoxPrompter.h"
#include "OknoWyboru.h"
#include "SerwerDrzewoSystemu.h"
#include "SerwerOknoCzekania.h"
#include "SerwerOknoGlowne.h"
#include "SerwerSamouczek.h"
#include "Statystyki.h"
#include "TabelaKart.h"
#include "app/accounts/SerwerNowyUzytkownik.h"
#include "app/accounts/SerwerOknoGrupUzytkownikowNowaGrupa.h"
#include "app/accounts/SerwerUzytkownikZmianaHasla.h"
#include "app/map/AddLayer.h"
#include "app/map/EditLayer.h"
#include "app/map/MapEditorEditLayer.h"
#include "app/devices/SerwerEdytujUrzadzenie.h"
#include "app/devices/SerwerNoweUrzadzenie.h"
#include "app/graphics/SerwerPlikiGraficzneNowaGrafika.h"
#include "app/objects/virtual/SerwerWirtualnyObiektWlasciwosci.h"
#include "app/objects/virtual/SerwerNowaNazwa.h"
#include "app/objects/virtual/SerwerNowyWirtualnyObiekt.h"
#include "app/objects/virtual/SerwerWirtualnyObiektPrzypisanieZmiennych.h"
#include "app/map/MapLoading.h"
#include "app/map/MapLayersMapEditor.h"
#include "app/map/OknaEdytoraMapy.h"
#include "app/map/OknoEdycjaMapy.h"
#include "SerwerZawartoscDebug.h"
#include "Start.h"
#include "TytulAplikacji.h"
#include "CheckForUpdate.h"
#include "FileDownload.h"
#include "ListaSerwerow.h"
#include "ListaSerwerowAdd.h"
#include "NetworkSettings.h"
#include "OknoKonsola.h"
#include "PlikListySerwerow.h"
#include "Pomoc.h"
#include "SerwerTrybSerwisowyLogowanie.h"
#include "Ustawienia.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QToolButton>

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <QTimer>

// The resources live in a static library, so they are registered by hand; this has to
// happen outside any namespace.
static void initResources() { Q_INIT_RESOURCE(resources); }

namespace ProgramStart {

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
// The page forms wait hidden until their tab opens, so the first opening after a
// login shows what the login fetched. Made by their owners instead: the map
// editor's properties pane (40), which it docks into itself, and the rows of
// the layer list (43) and the tiles of the object groups editor (46), one per
// row. The hooks of the start menu (FormOknoWyboru) are connected to a window
// right after its creation.
// The service windows, the preferences, the help and the update behind the
// menus, the start menu and the login window.
// The GIS pages and the layer import reach the map editor and its progress
// window; the editor's layers pane reaches the layer style dialog.
static void polaczOknaMapy()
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

static void polaczOknaSerwisowe()
{
    FormOknoWyboru->PokazOknoPreferencji = [](QWidget *opener) {
        if (FormUstawienia)
            FormUstawienia->PokazOknoPreferencji(opener, FormUstawienia->OstatniaKarta);
    };
    FormOknoWyboru->PokazOknoNastawSieciowych = [](QWidget *opener) {
        if (FormNetworkSettings)
            FormNetworkSettings->PokazOkno(opener);
    };
    FormOknoWyboru->SprawdzAktualizacje = [] {
        if (FormUpdate)
            FormUpdate->SprawdzWTle();
    };
    FormSerwerOknoLogowanie->WczytajListeSerwerow = [] { return PlikListySerwerow::Wczytaj(); };
    FormSerwerOknoLogowanie->PokazListeSerwerow = [](QWidget *opener) {
        if (FormListaSerwerow)
            FormListaSerwerow->PokazOkno(opener);
    };
    InterfejsKonfiguratora.PokazOknoPreferencji = [](int karta) {
        if (FormUstawienia)
            FormUstawienia->PokazOknoPreferencji(FormSerwerOknoGlowne, quint8(karta));
    };
    InterfejsKonfiguratora.SciezkaKonfiguratora = [] {
        return FormUstawienia ? FormUstawienia->Memo1->toPlainText() : QString();
    };
    InterfejsKonfiguratora.PokazOknoPobierania = [](const QString &folder) {
        if (FormFileDownload)
            FormFileDownload->PokazOkno(FormUstawienia, folder);
    };

    TFormSerwerOknoGlowne *w = FormSerwerOknoGlowne;
    for (QAction *a : {w->TrybSerwisowy1, w->Ustawienia1, w->Pomoc2, w->CheckForUpdate1, w->Konsola3})
        a->setEnabled(true);
    w->RzToolButton13->setEnabled(true);
    QObject::connect(w->TrybSerwisowy1, &QAction::triggered, w, [w] {
        if (FormSerwerTrybSerwisowyLogowanie)
            FormSerwerTrybSerwisowyLogowanie->PokazOkno(w);
    });
    QObject::connect(w->Ustawienia1, &QAction::triggered, w, [w] {
        if (FormUstawienia)
            FormUstawienia->PokazOknoPreferencji(w, FormUstawienia->OstatniaKarta);
    });
    const auto pomoc = [w] {
        if (FormPomoc)
            FormPomoc->PokazOknoPomocy(w);
    };
    QObject::connect(w->Pomoc2, &QAction::triggered, w, pomoc);
    QObject::connect(w->RzToolButton13, &QToolButton::clicked, w, pomoc);
    QObject::connect(w->CheckForUpdate1, &QAction::triggered, w, [w] {
        if (FormUpdate)
            FormUpdate->PokazOkno(w, true);
    });
    QObject::connect(w->Konsola3, &QAction::triggered, w, [w] {
        if (FormOknoKonsola)
            FormOknoKonsola->Pokaz(w);
    });
}

void createWindows()
{
    FormStart = new TFormStart();             // 1
    // The application title: the caption of the application's main form.
    FormStart->setWindowTitle(QString::fromUtf8(TytulAplikacji));
    FormOknoWyboru = new TFormOknoWyboru();   // 2

    // Its creation makes the working folders and files.
    FormSerwerOknoLogowanie = new TFormSerwerOknoLogowanie();  // 3

    // Shown from the main window's "DEBUG" menu, not at start.
    FormSerwerZawartoscDebug = new TFormSerwerZawartoscDebug();  // 4
    FormSerwerEdytujUrzadzenie = new TFormSerwerEdytujUrzadzenie(); // 5
    TabelaKart::Utworz(u"Uzytkownicy");                               // 6
    TabelaKart::Utworz(u"Urzadzenia");                                // 7
    FormSerwerNoweUrzadzenie = new TFormSerwerNoweUrzadzenie();     // 8
    FormSerwerNowyUzytkownik = new TFormSerwerNowyUzytkownik();     // 9
    FormSerwerOknoCzekania = new TFormSerwerOknoCzekania();      // 10
    FormSerwerOknoGlowne = new TFormSerwerOknoGlowne();          // 11
    FormOknoWyboru->WlaczTrybSerwisowyOknaGlownego = [] {
        if (FormSerwerOknoGlowne)
            FormSerwerOknoGlowne->WlaczTrybSerwisowy();
    };
    TabelaKart::Utworz(u"Grupy");                                                             // 12
    FormSerwerOknoGrupUzytkownikowNowaGrupa = new TFormSerwerOknoGrupUzytkownikowNowaGrupa(); // 13
    TabelaKart::Utworz(u"Powiazania");                                                        // 14
    TabelaKart::Utworz(u"Ogolne");                                                            // 15
    FormSerwerNowyWirtualnyObiekt = new TFormSerwerNowyWirtualnyObiekt();                                   // 16
    FormSerwerWirtualnyObiektPrzypisanieZmiennych = new TFormSerwerWirtualnyObiektPrzypisanieZmiennych();   // 17
    FormSerwerNowaNazwa = new TFormSerwerNowaNazwa();                                                       // 18
    TabelaKart::Utworz(u"ObiektyRzeczywiste");                                          // 19
    TabelaKart::Utworz(u"ObiektyWirtualne");                                            // 20
    FormSerwerWirtualnyObiektWlasciwosci = new TFormSerwerWirtualnyObiektWlasciwosci(); // 21
    TabelaKart::Utworz(u"Grafiki");                                                     // 22
    FormSerwerPlikiGraficzneNowaGrafika = new TFormSerwerPlikiGraficzneNowaGrafika(); // 23
    FormSerwerUzytkownikZmianaHasla = new TFormSerwerUzytkownikZmianaHasla(); // 24
    new TFormSerwerTrybSerwisowyLogowanie();                     // 25
    TabelaKart::Utworz(u"DostepDoSystemu");                      // 26
    TabelaKart::Utworz(u"Pliki");                                // 27
    new TFormOknoKonsola();                                      // 28
    TabelaKart::Utworz(u"Komunikacja");                          // 29
    new TFormUpdate();                                           // 30
    new TFormNetworkSettings();                                  // 31
    new TFormPomoc();                                            // 32
    // The panes wait, undocked and hidden, until the layout or the "Widok" menu
    // docks them into the main window.
    new TFormSerwerDrzewoSystemu();                              // 33
    FormOknoWyboru->DodajStatystyki = [] {
        if (FormSerwerDrzewoSystemu)
            FormSerwerDrzewoSystemu->DodajStatystyki();
    };
    new TFormSerwerSamouczek();                                  // 34
    new TFormUstawienia();                                       // 35
    new TFormFileDownload();                                     // 36
    new TFormListaSerwerow();                                    // 37
    new TFormListaSerwerowAdd();                                 // 38
    TabelaKart::Utworz(u"GIS");                                  // 39
    new TFormMapLoading();                                       // 41
    TabelaKart::Utworz(u"Warstwy");                              // 42
    TabelaKart::Utworz(u"LokalizacjaObiektow");                  // 44
    TabelaKart::Utworz(u"InterfejsWWW");                         // 45
    FormAddLayer = new TFormAddLayer();                          // 47
    TabelaKart::Utworz(u"Statystyki");                           // 48
    FormEditLayer = new TFormEditLayer();                        // 49
    FormMapEditorEditLayer = new TFormMapEditorEditLayer();      // 50
    polaczOknaSerwisowe();
    polaczOknaMapy();

    // The start menu and the login window share the settings file.
    FormOknoWyboru->PokazOknoLogowania = [](QWidget *opener) {
        if (FormSerwerOknoLogowanie)
            FormSerwerOknoLogowanie->PokazOknoLogowania(opener);
    };
    FormOknoWyboru->PobierzUstawienia = [](TProgramSettings &u) {
        if (FormSerwerOknoLogowanie)
            FormSerwerOknoLogowanie->PobierzUstawienia(u);
        if (FormUstawienia)
            FormUstawienia->PobierzUstawienia(u);
    };
    FormOknoWyboru->ZastosujUstawienia = [](const TProgramSettings &u) {
        if (FormSerwerOknoLogowanie)
            FormSerwerOknoLogowanie->ZastosujUstawienia(u);
        if (FormUstawienia)
            FormUstawienia->ZastosujUstawienia(u);
    };
    FormSerwerOknoLogowanie->OknoWyboruWidoczne = [] { return FormOknoWyboru && FormOknoWyboru->isVisible(); };
}

void destroyWindows()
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
    InterfejsKonfiguratora = TInterfejsKonfiguratora();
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

int run(int argc, char *argv[])
{
    // The map editor's browser shares its drawing contexts with the windows.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    MapaKolorowX11::Zainstaluj(app);
    QApplication::setApplicationName(QStringLiteral("Kestrova"));
    QApplication::setApplicationVersion(QStringLiteral(KESTROVA_VERSION));
    initResources();

    // Standard buttons and dialogs of Qt in Polish, like the rest of the interface.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Polish), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    MessageBoxPrompter::install();

    createWindows();
    PodlaczInterfejsSerwera();

    // The main form shows as the event loop starts; its timer brings the start menu.
    FormStart->show();

    // Lets a smoke test start the program and have it quit by itself.
    bool ok = false;
    const int quitAfter = qEnvironmentVariableIntValue("KESTROVA_QUIT_AFTER_MS", &ok);
    if (ok && quitAfter >= 0)
        QTimer::singleShot(quitAfter, &app, &QCoreApplication::quit);

    const int result = app.exec();
    destroyWindows();
    return result;
}

} // namespace ProgramStart
