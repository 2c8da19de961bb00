#pragma once
// Graphics files of the server's library on their way in and out of the
// program: the upload body of a new or changed SVG file, its gzip member, the
// viewBox added to the loaded text for the preview, the SVG wrapper that shows
// a PNG picture, and the size texts of tiles and dialogs. Pure, no windows.

#include "Json.h"

#include <QByteArray>
#include <QSizeF>
#include <QString>

#include <optional>

namespace FormatGrafiki {

// A compressed upload must stay below this many bytes.
constexpr qint64 MaksymalnyRozmiarPliku = 4 * 1024 * 1024;


// The upload object, keys in the order the server expects. IdPliku < 0 leaves
// out "id_file" (a new file); without ZPlikiem "ext", "decompress_size" and
// "file" are left out (only the texts of an existing file change).
Json::Object ObiektGrafiki(qint32 IdPliku, const QString &Nazwa, const QString &Opis, bool ZPlikiem,
                           qint64 RozmiarPrzedKompresja, const QByteArray &Spakowany);

// The text with a viewBox of "0 0 width height" inserted after the height value
// when it has none and both width and height are given; otherwise the text as it
// is. *Wstawiony (when given) receives the inserted text ("" when none).
QString DodajViewBox(const QString &Tekst, QString *Wstawiony = nullptr);

// The one-line SVG that draws a PNG picture (Base64 text) at Szerokosc x Wysokosc.
QString OpakowaniePNG(qint32 Szerokosc, qint32 Wysokosc, const QString &Base64);

// The picture size an SVG text gives: the width and height of its root element
// in user units (fractions kept), else the size of its viewBox; nothing when it
// gives neither or is no SVG.
std::optional<QSizeF> RozmiarObrazu(const QByteArray &Svg);
// The SVG text with every href and xlink:href dropped whose value is neither a
// "data:" URI nor a "#" fragment, so that drawing a server's graphic reads no
// local file and fetches nothing.
QByteArray BezOdnosnikowZewnetrznych(const QByteArray &Svg);

// Bajty / 1024 with two decimals and " KB".
QString RozmiarKB(qint64 Bajty);
// A number with two decimals, "." as the separator.
QString DwaMiejsca(double Liczba);

} // namespace FormatGrafiki
