/*
 * Unpacks a zip archive into a folder in two passes over the same open archive. The first pass
 * judges names, links and declared sizes and writes no member, so a refused member is found before
 * a file reaches the disk. The second pass writes, and counts the real bytes against the same
 * limit. Both passes get the target path from the same helper, so the path that was judged is the
 * path that is written.
 */
#include "Archiwum.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <zip.h>

#include <memory>

namespace Archiwum {

namespace {

// Stores the reason when the caller gave a place for it and returns false, so that a failed check
// can report and leave in one statement.
bool odmowa(QString *Blad, const QString &Powod)
{
    if (Blad)
        *Blad = Powod;
    return false;
}

// A member name as a relative path inside the folder, or empty when refused.
QString bezpiecznaSciezka(const QString &Nazwa)
{
    QString n = Nazwa;
    // Backslashes are turned first, so that the checks below see "a\..\b" as three parts and not
    // as one name.
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A colon is refused wherever it stands, which covers Windows drive prefixes such as "C:x".
    if (n.isEmpty() || n.startsWith(QLatin1Char('/')) || n.contains(QLatin1Char(':')))
        return {};
    const QStringList czesci = n.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &c : czesci)
        if (c == QLatin1String("..") || c == QLatin1String("."))
            return {};
    // join drops the trailing slash that marks a folder, so it is put back: "a//b/" gives "a/b/".
    // The unpacking loop tells folders from files by it.
    return czesci.join(QLatin1Char('/')) + (n.endsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString());
}

// For an entry made on Unix the upper 16 bits of the attributes hold the file mode. Mode 0120777
// masked with 0170000 gives 0120000, a symbolic link; 0100644 gives 0100000, a plain file.
// Unreadable attributes count as no link.
bool jestDowiazaniem(zip_t *z, zip_uint64_t i)
{
    zip_uint8_t os = 0;
    zip_uint32_t atrybuty = 0;
    if (zip_file_get_external_attributes(z, i, 0, &os, &atrybuty) != 0)
        return false;
    if (os != ZIP_OPSYS_UNIX)
        return false;
    const unsigned tryb = (atrybuty >> 16) & 0170000;
    return tryb == 0120000;
}

} // namespace

bool Rozpakuj(const QString &Zip, const QString &Folder, QString *Blad, qint64 Limit)
{
    int kod = 0;
    // The deleter closes the archive without writing anything back, whichever return is taken.
    std::unique_ptr<zip_t, decltype(&zip_discard)> z(zip_open(QFile::encodeName(Zip).constData(), ZIP_RDONLY, &kod),
                                                     zip_discard);
    if (!z)
        return odmowa(Blad, QStringLiteral("nie można otworzyć archiwum"));
    const QDir cel(Folder);
    if (!cel.mkpath(QStringLiteral(".")))
        return odmowa(Blad, QStringLiteral("nie można utworzyć folderu"));

    const zip_int64_t ile = zip_get_num_entries(z.get(), 0);
    qint64 razem = 0;
    // Every member is judged before anything is written.
    for (zip_int64_t i = 0; i < ile; ++i) {
        zip_stat_t st;
        if (zip_stat_index(z.get(), zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME))
            return odmowa(Blad, QStringLiteral("uszkodzone archiwum"));
        if (bezpiecznaSciezka(QString::fromUtf8(st.name)).isEmpty())
            return odmowa(Blad, QStringLiteral("niedozwolona ścieżka w archiwum"));
        if (jestDowiazaniem(z.get(), zip_uint64_t(i)))
            return odmowa(Blad, QStringLiteral("dowiązanie w archiwum"));
        if (st.valid & ZIP_STAT_SIZE)
            razem += qint64(st.size);
        if (razem > Limit)
            return odmowa(Blad, QStringLiteral("archiwum jest za duże"));
    }

    qint64 zapisane = 0;
    for (zip_int64_t i = 0; i < ile; ++i) {
        zip_stat_t st;
        zip_stat_index(z.get(), zip_uint64_t(i), 0, &st);
        const QString sciezka = bezpiecznaSciezka(QString::fromUtf8(st.name));
        if (sciezka.endsWith(QLatin1Char('/'))) {
            if (!cel.mkpath(sciezka))
                return odmowa(Blad, QStringLiteral("nie można utworzyć folderu"));
            continue;
        }
        const QString plik = cel.filePath(sciezka);
        // An archive may list a file without an entry for its folder, so the parent is created
        // here.
        if (!QDir().mkpath(QFileInfo(plik).path()))
            return odmowa(Blad, QStringLiteral("nie można utworzyć folderu"));
        std::unique_ptr<zip_file_t, decltype(&zip_fclose)> wejscie(zip_fopen_index(z.get(), zip_uint64_t(i), 0),
                                                                   zip_fclose);
        if (!wejscie)
            return odmowa(Blad, QStringLiteral("uszkodzone archiwum"));
        // QSaveFile writes to a temporary file and renames it on commit, so a return before the
        // commit leaves an existing file of that name as it was.
        QSaveFile wyjscie(plik);
        if (!wyjscie.open(QIODevice::WriteOnly))
            return odmowa(Blad, QStringLiteral("nie można zapisać pliku"));
        char bufor[65536];
        for (;;) {
            const zip_int64_t n = zip_fread(wejscie.get(), bufor, sizeof bufor);
            if (n < 0)
                return odmowa(Blad, QStringLiteral("uszkodzone archiwum"));
            if (n == 0)
                break;
            // The sizes in the directory may lie; the bytes themselves are counted.
            zapisane += n;
            if (zapisane > Limit)
                return odmowa(Blad, QStringLiteral("archiwum jest za duże"));
            if (wyjscie.write(bufor, n) != n)
                return odmowa(Blad, QStringLiteral("nie można zapisać pliku"));
        }
        if (!wyjscie.commit())
            return odmowa(Blad, QStringLiteral("nie można zapisać pliku"));
    }
    return true;
}

} // namespace Archiwum
