#pragma once
// Where the tests put their screenshots: one folder of the build
// (KESTROVA_SCREENSHOTS, build/screenshots), made when first asked for.

#include <QDir>
#include <QString>

namespace Screenshots {

inline QString path(const QString &name)
{
    const QString folder = QStringLiteral(KESTROVA_SCREENSHOTS);
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + name;
}

} // namespace Screenshots
