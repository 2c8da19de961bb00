/*
 * Builds zip files with libzip from a list of names and contents, where the end of a name chooses
 * between a plain file, a folder and a symbolic link; testZipBytes() goes through makeTestZip()
 * and a temporary folder.
 */
#include "TestArchive.h"

#include <QFile>
#include <QTemporaryDir>

#include <zip.h>

#include <cstdlib>
#include <cstring>

bool makeTestZip(const QString &path, const QList<QPair<QString, QByteArray>> &members)
{
    int err = 0;
    zip_t *z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!z)
        return false;
    for (const auto &[name, data] : members) {
        const bool link = name.endsWith(QLatin1Char('@'));
        const QByteArray n = (link ? name.chopped(1) : name).toUtf8();
        if (n.endsWith('/')) {
            if (zip_dir_add(z, n.constData(), ZIP_FL_ENC_UTF_8) < 0)
                return false;
            continue;
        }
        // libzip frees this copy itself (last argument 1), so it has to come from malloc; at least
        // one byte is asked for, since malloc(0) may return null.
        auto *copy = static_cast<char *>(std::malloc(size_t(qMax<qsizetype>(data.size(), 1))));
        std::memcpy(copy, data.constData(), size_t(data.size()));
        zip_source_t *src = zip_source_buffer(z, copy, zip_uint64_t(data.size()), 1);
        const zip_int64_t i = zip_file_add(z, n.constData(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
        if (i < 0)
            return false;
        // The Unix mode sits in the upper 16 bits: 0120000 marks a link, and the member's data is
        // then the link target.
        if (link)
            zip_file_set_external_attributes(z, zip_uint64_t(i), 0, ZIP_OPSYS_UNIX, (0120777u) << 16);
    }
    return zip_close(z) == 0;
}

QByteArray testZipBytes(const QList<QPair<QString, QByteArray>> &members)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.zip"));
    if (!makeTestZip(path, members))
        return {};
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
