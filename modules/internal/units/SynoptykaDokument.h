#pragma once
// The variables layer of a virtual object's synoptic view: an SVG text held as
// a list of lines (fixed header, one line per drawn variable, closing line),
// edited line by line and handed whole to the drawing.

#include <QByteArray>
#include <QHash>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>

// Text for SVG character data and attribute values: markup characters as
// entities, line breaks and tabs as character references (an element stays on
// its line), and characters XML does not allow dropped, so that no text from
// the server can break the layer or add markup to it.
QString SvgTekst(const QString &Tekst);

// A number for SVG: general format, up to 15 significant digits, "." as the
// separator (270 -> "270", 0.8 -> "0.8"); a value that is not finite is "0".
QString SvgLiczba(double Liczba);

// A decimal number with "." as the separator, as the builders read values.
// Nothing when the text is not such a number.
std::optional<double> OdczytajLiczbe(const QString &Tekst);

// The drawing the layer is pushed to (the variables layer control of the editor).
class ISynoptykaRysunek {
public:
    virtual ~ISynoptykaRysunek() = default;
    // Takes the complete line list, parses it and redraws.
    virtual void UstawSVG(const QStringList &Linie) = 0;
    // The bounding box (layer units) of the element with that id in the text
    // last pushed; nothing when it is not drawn.
    virtual std::optional<QRectF> ObszarElementu(const QString &ID) = 0;
    // The bounding box (layer units) of the element `ID` of one element line
    // drawn on its own; an element's size does not depend on the other lines,
    // so a text is measured without parsing the whole layer again.
    virtual std::optional<QRectF> ZmierzElement(const QString &Linia, const QString &ID) = 0;
};

// The line list (the editor's `SVGDoc`).
class TSVGDoc {
public:
    const QStringList &Linie() const { return m_linie; }
    qsizetype Count() const { return m_linie.size(); }
    const QString &Linia(qsizetype Indeks) const { return m_linie.at(Indeks); }
    void Clear();
    void Dodaj(const QString &Linia);

    // Index of the element line whose outer group has the id `ID`; -1 when there
    // is none (line 0 never counts, it is the header).
    qint32 Znajdz(const QString &ID) const;
    // A new element line in front of the last line ("</svg>").
    void Wstaw(const QString &Linia);
    // Overwrites the line at `Indeks`; the line count does not change.
    void Zamien(qint32 Indeks, const QString &Linia);
    // Empties the line at `Indeks`; the empty line stays.
    void Usun(qint32 Indeks);

    // The lines joined by line breaks.
    QString Tekst() const;

private:
    void zapomnij(qint32 Indeks);
    void zapamietaj(qint32 Indeks);

    QStringList m_linie;
    // Outer group id -> line index, so finding an element does not scan the layer.
    QHash<QString, qint32> m_indeksy;
};

// The id of an element line's outer group ("<g id=\"...\""), empty for other lines.
QString IdElementuLinii(const QString &Linia);

// What the drawing renders (UTF-8): the layer text with each element's outer
// group placed by its x and y attributes as a translation of the group.
QByteArray SynoptykaTekstDoRysowania(const QStringList &Linie);
