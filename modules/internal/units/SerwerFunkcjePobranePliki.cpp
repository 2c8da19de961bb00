/*
 * Turns the body of a finished graphics download into text in the matching record of
 * DB->SerwerTablicaGrafik. The URL gives the id, the id gives the index, and the record's
 * Extension and DecompressSize decide how the bytes are unpacked and encoded. While the graphics
 * page waits for all pictures, each stored file also triggers the request for the next record, so
 * the library is fetched as a chain, one file at a time. The array index is the link between these
 * steps and is checked once, before the helpers use it.
 */
#include "SerwerFunkcjePobranePliki.h"

#include "Gzip.h"
#include "KodyZapytan.h"
#include "Log.h"
#include "SerwerDB.h"
#include "SerwerFunkcjeKonwersje.h"
#include "SerwerFunkcjeWyszukiwanie.h"
#include "StanProgramu.h"

#include <QImage>
#include <QStringList>

#include <algorithm>
#include <optional>

TInterfejsPobranychPlikow InterfejsPobranychPlikow;

namespace {


// How far an unpacked file may pass the size its record announces.
constexpr qint64 ZapasRozpakowania = 1024 * 1024;

constexpr qsizetype DlugoscLiniiBase64 = 76;

// Base64 in the MIME form: lines of 76 characters separated by CR LF.
QString base64Mime(const QByteArray &Bytes)
{
    const QByteArray plain = Bytes.toBase64();
    QByteArray out;
    // Room for the text plus two bytes for each line break. 60 bytes give 80 characters, and 80 +
    // 80 / 76 * 2 = 82 with the one break.
    out.reserve(plain.size() + plain.size() / DlugoscLiniiBase64 * 2);
    for (qsizetype i = 0; i < plain.size(); i += DlugoscLiniiBase64) {
        // The break goes before each line but the first, so the text does not end with one.
        if (i > 0)
            out.append("\r\n", 2);
        out.append(plain.constData() + i, std::min(DlugoscLiniiBase64, plain.size() - i));
    }
    return QString::fromLatin1(out);
}

// The file's bytes: as received (DecompressSize 0), unpacked (above 0, bounded
// by the announced size) or none (below 0, or unpacking failed).
std::optional<QByteArray> zawartoscPliku(const TFileGraphic &Plik, const QByteArray &Stream,
                                         const QString &BladDekompresji)
{
    if (Plik.DecompressSize == 0)
        return Stream;
    if (Plik.DecompressSize < 0)
        return std::nullopt;
    // The bound stops a small download from unpacking without limit. An announced 2000 bytes
    // allows 2000 + 1048576 = 1050576, unless Gzip::MaxUnpacked is lower. The size is widened to
    // qint64 before the addition.
    const qint64 limit = std::min(qint64(Plik.DecompressSize) + ZapasRozpakowania, Gzip::MaxUnpacked);
    QByteArray unpacked;
    if (!Gzip::inflate(Stream, limit, unpacked)) {
        DodajBladDoLogu(BladDekompresji);
        return std::nullopt;
    }
    return unpacked;
}

void zapiszSVG(int Indeks, const QByteArray &Stream)
{
    const TFileGraphic &plik = DB->SerwerTablicaGrafik.at(Indeks);
    if (plik.DecompressSize == 0)
        DodajWpisDoLogu(QStringLiteral("jestem tu 1"), QString());
    const auto bytes = zawartoscPliku(plik, Stream, QStringLiteral("Nie udana dekompresja SVG"));
    if (!bytes)
        return;
    // One character per byte: a multi-byte UTF-8 letter stays as separate characters here. An
    // empty result is not stored, so the record keeps its former text.
    const QString text = QString::fromLatin1(*bytes);
    if (!text.isEmpty())
        DB->DodajGrafike(Indeks, text);
}

bool zapiszPNG(int Indeks, const QByteArray &Stream)
{
    const auto picture =
        zawartoscPliku(DB->SerwerTablicaGrafik.at(Indeks), Stream, QStringLiteral("Nie udana dekompresja PNG"));
    // Failed unpacking and an empty picture are treated alike: neither gives text to store nor an
    // image to measure.
    const bool havePicture = picture && !picture->isEmpty();

    QString text;
    if (havePicture)
        text = base64Mime(*picture);
    else
        DodajBladDoLogu(QStringLiteral("ERROR! Błąd kodowania pliku do base64"));

    // The picture is decoded only to learn its size. When decoding fails, Width and Height keep
    // their values and the Base64 text is still stored.
    QImage image;
    if (havePicture && image.loadFromData(*picture, "PNG")) {
        DB->SerwerTablicaGrafik[Indeks].Width = image.width();
        DB->SerwerTablicaGrafik[Indeks].Height = image.height();
    } else {
        DodajBladDoLogu(QStringLiteral("ERROR! Błąd renderowania pliku PNG!"));
    }

    return !text.isEmpty() && DB->DodajGrafike(Indeks, text);
}

// With the graphics page waiting, the page takes this record and the next
// record's file is fetched.
void nastepnyPlik(int Indeks)
{
    // Outside the WszystkieObrazy task, or without the page's hook, the chain neither shows this
    // record nor goes on.
    if (AktualneZadanie != TKodZadania::WszystkieObrazy || !InterfejsPobranychPlikow.UstawObrazekWRekordziePlikiGrafiki)
        return;
    InterfejsPobranychPlikow.UstawObrazekWRekordziePlikiGrafiki(Indeks, DB->SerwerTablicaGrafik.at(Indeks).SVG);
    // The order is that of the array, not of the ids. With three records, index 2 makes 3 < 3
    // false and the chain ends.
    if (Indeks + 1 < DB->SerwerTablicaGrafik.size() && InterfejsPobranychPlikow.PobierzObrazPlikuGrafiki)
        InterfejsPobranychPlikow.PobierzObrazPlikuGrafiki(DB->SerwerTablicaGrafik.at(Indeks + 1).ID);
}

} // namespace

bool TServerDownloadedFiles::analyzeGetFile(const QString &url, const QByteArray &Stream)
{
    if (Stream.isEmpty())
        return false;
    try {
        // "files/12" gives two parts and id 12. Another number of parts or another first word is
        // turned down without a log entry, while "files/abc" is logged below.
        QStringList parts;
        TServerConversions::Split(QLatin1Char('/'), url.trimmed(), parts);
        if (parts.size() != 2 || parts.at(0) != QLatin1String("files"))
            return false;
        bool ok = false;
        const qint32 id = parts.at(1).toInt(&ok);
        if (!ok) {
            DodajBladDoLogu(QStringLiteral("Nie udane dekodowanie URL do ID grafiki"));
            return false;
        }
        if (id < 0)
            return false;

        DodajWpisDoLogu(QStringLiteral("ID = "), QString::number(id));
        // A negative index means that no record has this id; the at calls further on rely on this
        // check.
        const int index = TServerLookups::getIndexInArrayOfIdGraphic(id);
        if (index < 0)
            return false;
        const QString extension = DB->SerwerTablicaGrafik.at(index).Extension;
        DodajWpisDoLogu(QStringLiteral("DB.SerwerTablicaGrafik[ indexInArray ].Extension = "), extension);

        bool result = false;
        // Lower case lets "PNG" and "png" take the same branch.
        const QString kind = extension.toLower();
        if (kind == QLatin1String("svg"))
            zapiszSVG(index, Stream);
        else if (kind == QLatin1String("png"))
            result = zapiszPNG(index, Stream);
        else
            return false;
        // Called whether or not the file could be stored, so one damaged picture does not stop the
        // rest of the chain.
        nastepnyPlik(index);
        return result;
    } catch (...) {
        // No exception leaves this method. One thrown while storing or by a hook also ends here,
        // under the same message as a bad id.
        DodajBladDoLogu(QStringLiteral("Nie udane dekodowanie URL do ID grafiki"));
        return false;
    }
}
