#pragma once
// Zip archives made at test time. A member name ending in "@" is stored as a
// symbolic link; one ending in "/" is a folder.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

bool makeTestZip(const QString &path, const QList<QPair<QString, QByteArray>> &members);
// The archive's bytes (made through a temporary file).
QByteArray testZipBytes(const QList<QPair<QString, QByteArray>> &members);
