#include "ProgramStart.h"

#include <QApplication>
#include <QTimer>

namespace ProgramStart {

int run(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrova"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kestrova - 0.1.0.3"));
    QApplication::setApplicationVersion(QStringLiteral(KESTROVA_VERSION));

    // Lets a smoke test start the program and have it quit by itself.
    bool ok = false;
    const int quitAfter = qEnvironmentVariableIntValue("KESTROVA_QUIT_AFTER_MS", &ok);
    if (ok && quitAfter >= 0)
        QTimer::singleShot(quitAfter, &app, &QCoreApplication::quit);

    return app.exec();
}

} // namespace ProgramStart
