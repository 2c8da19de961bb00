/*
 * Works out the program's folder afresh on each call, storing only the override, and turns the
 * program's relative paths into paths below that folder.
 */
#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString g_override;
}

namespace ProgramFolder {

QString root()
{
    if (!g_override.isEmpty())
        return g_override;
    return choose(qEnvironmentVariable("KESTROVA_HOME"), QCoreApplication::applicationDirPath());
}

QString choose(const QString &home, const QString &exeDir)
{
    if (!home.isEmpty())
        return QDir(home).absolutePath();
    // An installed program's bin folder is writable for root, yet not the program's.
    const bool installed = QFileInfo::exists(exeDir + QStringLiteral("/../share/applications/kestrova.desktop"));
    if (!exeDir.isEmpty() && !installed && QFileInfo(exeDir).isWritable())
        return exeDir;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void setRoot(const QString &folder) { g_override = folder; }

QString path(const QString &relative)
{
    QString rel = relative;
    // Backslashes are turned first so that the loop also strips a leading one; QDir::filePath
    // returns an absolute argument as it is, so "\dat\a.cfg" would otherwise end up outside the
    // root.
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (rel.startsWith(QLatin1Char('/')))
        rel.remove(0, 1);
    return QDir(root()).filePath(rel);
}

} // namespace ProgramFolder
