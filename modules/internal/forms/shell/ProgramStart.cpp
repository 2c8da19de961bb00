#include "SerwerOknoLogowanie.h"
#include "PolaczenieInterfejsuSerwera.h"
#include "ProgramStart.h"

#include "Log.h"
#include "SerwerFunkcje.h"
#include "MessageBoxPrompter.h"
#include "OknoWyboru.h"
#include "SerwerDrzewoSystemu.h"
#include "SerwerOknoCzekania.h"
#include "SerwerOknoGlowne.h"
#include "SerwerSamouczek.h"
#include "app/accounts/SerwerUzytkownikZmianaHasla.h"
#include "app/objects/virtual/SerwerNowaNazwa.h"
#include "app/objects/virtual/SerwerNowyWirtualnyObiekt.h"
#include "app/objects/virtual/SerwerWirtualnyObiektPrzypisanieZmiennych.h"
#include "app/devices/SerwerEdytujUrzadzenie.h"
#include "app/devices/SerwerNoweUrzadzenie.h"
#include "SerwerZawartoscDebug.h"
#include "Start.h"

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
// A window that does not exist yet keeps its number below as a comment; the hooks
// of the start menu (FormOknoWyboru) are connected to a window right after its creation.
void createWindows()
{
    FormStart = new TFormStart();             // 1
    FormOknoWyboru = new TFormOknoWyboru();   // 2

    // Its creation makes the working folders and files.
    FormSerwerOknoLogowanie = new TFormSerwerOknoLogowanie();  // 3

    // Shown from the main window's "DEBUG" menu, not at start.
    FormSerwerZawartoscDebug = new TFormSerwerZawartoscDebug();  // 4
    FormSerwerEdytujUrzadzenie = new TFormSerwerEdytujUrzadzenie(); // 5
    // 6, 7
    FormSerwerNoweUrzadzenie = new TFormSerwerNoweUrzadzenie();     // 8
    // 9
    FormSerwerOknoCzekania = new TFormSerwerOknoCzekania();      // 10
    FormSerwerOknoGlowne = new TFormSerwerOknoGlowne();          // 11
    FormOknoWyboru->WlaczTrybSerwisowyOknaGlownego = [] {
        if (FormSerwerOknoGlowne)
            FormSerwerOknoGlowne->WlaczTrybSerwisowy();
    };
    // 12 to 15
    FormSerwerNowyWirtualnyObiekt = new TFormSerwerNowyWirtualnyObiekt();                                   // 16
    FormSerwerWirtualnyObiektPrzypisanieZmiennych = new TFormSerwerWirtualnyObiektPrzypisanieZmiennych();   // 17
    FormSerwerNowaNazwa = new TFormSerwerNowaNazwa();                                                       // 18
    // 19 to 23
    FormSerwerUzytkownikZmianaHasla = new TFormSerwerUzytkownikZmianaHasla(); // 24
    // 25 to 32
    // The panes wait, undocked and hidden, until the layout or the "Widok" menu
    // docks them into the main window.
    new TFormSerwerDrzewoSystemu();                              // 33
    FormOknoWyboru->DodajStatystyki = [] {
        if (FormSerwerDrzewoSystemu)
            FormSerwerDrzewoSystemu->DodajStatystyki();
    };
    new TFormSerwerSamouczek();                                  // 34
    // 35 to 50

    // The start menu and the login window share the settings file.
    FormOknoWyboru->PokazOknoLogowania = [](QWidget *opener) {
        if (FormSerwerOknoLogowanie)
            FormSerwerOknoLogowanie->PokazOknoLogowania(opener);
    };
    FormOknoWyboru->PobierzUstawienia = [](TProgramSettings &u) {
        if (FormSerwerOknoLogowanie)
            FormSerwerOknoLogowanie->PobierzUstawienia(u);
    };
    FormOknoWyboru->ZastosujUstawienia = [](const TProgramSettings &u) {
        if (FormSerwerOknoLogowanie)
            FormSerwerOknoLogowanie->ZastosujUstawienia(u);
    };
    FormSerwerOknoLogowanie->OknoWyboruWidoczne = [] { return FormOknoWyboru && FormOknoWyboru->isVisible(); };
}

void destroyWindows()
{
    delete FormSerwerSamouczek;
    delete FormSerwerDrzewoSystemu;
    delete FormSerwerUzytkownikZmianaHasla;
    FormSerwerUzytkownikZmianaHasla = nullptr;
    delete FormSerwerNowaNazwa;
    delete FormSerwerWirtualnyObiektPrzypisanieZmiennych;
    delete FormSerwerNowyWirtualnyObiekt;
    delete FormSerwerNoweUrzadzenie;
    FormSerwerNoweUrzadzenie = nullptr;
    delete FormSerwerEdytujUrzadzenie;
    FormSerwerEdytujUrzadzenie = nullptr;
    delete FormSerwerOknoGlowne;
    FormSerwerOknoGlowne = nullptr;
    delete FormSerwerOknoCzekania;
    FormSerwerOknoCzekania = nullptr;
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
    QApplication app(argc, argv);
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
