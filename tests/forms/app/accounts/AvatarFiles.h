#pragma once
// Picture files for the avatar tests, written into a folder of the test's own.

#include "AvatarText.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

namespace AvatarFiles {

// A small picture in a raster format ("PNG", "BMP").
inline QByteArray raster(const char *format, QColor colour = Qt::darkCyan, int side = 24)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

inline QByteArray svg()
{
    return QByteArrayLiteral("<?xml version=\"1.0\"?>"
                             "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\">"
                             "<circle cx=\"16\" cy=\"16\" r=\"12\" fill=\"#2193F3\"/></svg>");
}

// Writes the bytes to dir/name and gives the path.
inline QString write(const QDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

inline QString dataUri(const QString &prefix, const QByteArray &bytes)
{
    return prefix + QString::fromLatin1(bytes.toBase64());
}

} // namespace AvatarFiles
