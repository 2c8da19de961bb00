#include "ProgramStart.h"

#include "CheckForUpdate.h"
#include "FileDownload.h"
#include "ListaSerwerow.h"
#include "MapaKolorowX11.h"
#include "MessageBoxPrompter.h"
#include "NetworkSettings.h"
#include "OknoKonsola.h"
#include "OknoWyboru.h"
#include "PlikListySerwerow.h"
#include "PolaczenieInterfejsuSerwera.h"
#include "Pomoc.h"
#include "SerwerDrzewoSystemu.h"
#include "SerwerFunkcjeKonfigurator.h"
#include "SerwerOknoGlowne.h"
#include "SerwerOknoLogowanie.h"
#include "SerwerTrybSerwisowyLogowanie.h"
#include "Start.h"
#include "TabelaOkien.h"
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

// The service windows, the preferences, the help and the update behind the
// menus, the start menu and the login window.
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

// The start menu reaches the main window, the system tree, the login window
// and the preferences.
static void polaczOknoWyboru()
{
    FormOknoWyboru->WlaczTrybSerwisowyOknaGlownego = [] {
        if (FormSerwerOknoGlowne)
            FormSerwerOknoGlowne->WlaczTrybSerwisowy();
    };
    FormOknoWyboru->DodajStatystyki = [] {
        if (FormSerwerDrzewoSystemu)
            FormSerwerDrzewoSystemu->DodajStatystyki();
    };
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

void createWindows()
{
    TabelaOkien::Utworz();
    polaczOknoWyboru();
    polaczOknaSerwisowe();
}

void destroyWindows()
{
    InterfejsKonfiguratora = TInterfejsKonfiguratora();
    TabelaOkien::Usun();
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
