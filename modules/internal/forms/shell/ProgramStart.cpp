#include "ProgramStart.h"

#include "Log.h"
#include "SerwerFunkcje.h"
#include "MessageBoxPrompter.h"
#include "SerwerOknoCzekania.h"
#include "SerwerOknoGlowne.h"
#include "SerwerZawartoscDebug.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <QTimer>

// The resources live in a static library, so they are registered by hand; this has to
// happen outside any namespace.
static void initResources() { Q_INIT_RESOURCE(resources); }

namespace ProgramStart {

int run(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrova"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kestrova - 0.1.0.3"));
    QApplication::setApplicationVersion(QStringLiteral(KESTROVA_VERSION));
    initResources();

    // Standard buttons and dialogs of Qt in Polish, like the rest of the interface.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Polish), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    MessageBoxPrompter::install();

    if (!TServerFunctions::makeDirAndFiles()) {
        const QString message = QStringLiteral("Nie udało mi się utworzyć folderów i plików programu w %1")
                                    .arg(TServerFunctions::getApplicationPath());
        qWarning().noquote() << message;
        DodajWpisDoLogu(QStringLiteral("ERROR_APP"), message);
    }

    FormSerwerZawartoscDebug = new TFormSerwerZawartoscDebug();
    FormSerwerOknoCzekania = new TFormSerwerOknoCzekania();
    FormSerwerOknoGlowne = new TFormSerwerOknoGlowne();
    FormSerwerZawartoscDebug->show();

    // Lets a smoke test start the program and have it quit by itself.
    bool ok = false;
    const int quitAfter = qEnvironmentVariableIntValue("KESTROVA_QUIT_AFTER_MS", &ok);
    if (ok && quitAfter >= 0)
        QTimer::singleShot(quitAfter, &app, &QCoreApplication::quit);

    const int result = app.exec();
    delete FormSerwerOknoGlowne;
    delete FormSerwerOknoCzekania;
    delete FormSerwerZawartoscDebug;
    return result;
}

} // namespace ProgramStart
