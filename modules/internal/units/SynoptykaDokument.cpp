/*
 * Builds and edits the text of an SVG layer held as a list of lines, then turns it into the bytes
 * that are drawn. SvgTekst and SvgLiczba prepare values for markup, and OdczytajLiczbe reads
 * numbers from text. TSVGDoc keeps the lines together with a hash from outer group id to line
 * index, and its line edits go through zapomnij and zapamietaj so that the two agree.
 * SynoptykaTekstDoRysowania works on copies, so the stored lines keep their x and y attributes.
 */
#include "SynoptykaDokument.h"

#include "Json.h"

#include <algorithm>
#include <cmath>

QString SvgTekst(const QString &Tekst)
{
    QString out;
    out.reserve(Tekst.size() + 8);
    for (qsizetype i = 0; i < Tekst.size(); ++i) {
        const QChar c = Tekst.at(i);
        const char16_t u = c.unicode();
        // Each continue in this switch moves on to the next character of the loop, so the raw
        // character is not added after its entity.
        switch (u) {
        case u'&': out += QLatin1String("&amp;"); continue;
        case u'<': out += QLatin1String("&lt;"); continue;
        case u'>': out += QLatin1String("&gt;"); continue;
        case u'"': out += QLatin1String("&quot;"); continue;
        case u'\'': out += QLatin1String("&apos;"); continue;
        case u'\t': out += QLatin1String("&#9;"); continue;
        case u'\n': out += QLatin1String("&#10;"); continue;
        case u'\r': out += QLatin1String("&#13;"); continue;
        default: break;
        }
        // Tab and the line breaks were handled above; the other characters below 0x20 are not
        // allowed in XML 1.0, nor are these two noncharacters.
        if (u < 0x20 || u == 0xFFFE || u == 0xFFFF)
            continue;
        // A surrogate pair is copied whole and ++i skips its low half. A high half on its own is
        // dropped, as is a lone low half further down.
        if (c.isHighSurrogate()) {
            if (i + 1 < Tekst.size() && Tekst.at(i + 1).isLowSurrogate()) {
                out += c;
                out += Tekst.at(++i);
            }
            continue;
        }
        if (c.isLowSurrogate())
            continue;
        out += c;
    }
    return out;
}

QString SvgLiczba(double Liczba)
{
    if (!std::isfinite(Liczba))
        return QStringLiteral("0");
    return Json::formatNumberText(Liczba);
}

std::optional<double> OdczytajLiczbe(const QString &Tekst)
{
    bool ok = false;
    const double v = Tekst.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// --- TSVGDoc -------------------------------------------------------------------

QString IdElementuLinii(const QString &Linia)
{
    static const QLatin1String head("<g id=\"");
    if (!Linia.startsWith(head))
        return {};
    const qsizetype end = Linia.indexOf(u'"', head.size());
    if (end < 0)
        return {};
    return Linia.mid(head.size(), end - head.size());
}

void TSVGDoc::Clear()
{
    m_linie.clear();
    m_indeksy.clear();
}

void TSVGDoc::Dodaj(const QString &Linia)
{
    m_linie.append(Linia);
    zapamietaj(qint32(m_linie.size() - 1));
}

qint32 TSVGDoc::Znajdz(const QString &ID) const
{
    if (ID.isEmpty())
        return -1;
    const auto it = m_indeksy.constFind(ID);
    // An entry with index 0 belongs to the header and counts as not found.
    if (it == m_indeksy.constEnd() || it.value() <= 0)
        return -1;
    return it.value();
}

void TSVGDoc::Wstaw(const QString &Linia)
{
    // There is no closing line to stand in front of yet, so the line becomes the first one.
    if (m_linie.isEmpty()) {
        Dodaj(Linia);
        return;
    }
    // The closing line moves one down; its own index entry (if any) with it.
    const qint32 last = qint32(m_linie.size() - 1);
    // The closing line is forgotten while it is still at its old place, because zapomnij reads the
    // id from the line at that index. With 4 lines, last is 3: the new line lands at 3, the
    // closing line at 4, and the entries below 3 stay valid.
    zapomnij(last);
    m_linie.insert(last, Linia);
    zapamietaj(last);
    zapamietaj(last + 1);
}

void TSVGDoc::Zamien(qint32 Indeks, const QString &Linia)
{
    if (Indeks < 0 || Indeks >= m_linie.size())
        return;
    // Redrawing an element keeps its id: the index stays as it is.
    if (IdElementuLinii(Linia) == IdElementuLinii(m_linie.at(Indeks))) {
        m_linie[Indeks] = Linia;
        return;
    }
    // Must run before the overwrite, since the old id is taken from the line still stored there.
    zapomnij(Indeks);
    m_linie[Indeks] = Linia;
    zapamietaj(Indeks);
}

void TSVGDoc::Usun(qint32 Indeks)
{
    // Removing the line would shift the later ones and invalidate their indices; an empty line has
    // no id and so just drops out of the index.
    Zamien(Indeks, QString());
}

QString TSVGDoc::Tekst() const
{
    return m_linie.join(u'\n');
}

void TSVGDoc::zapomnij(qint32 Indeks)
{
    const QString id = IdElementuLinii(m_linie.at(Indeks));
    if (id.isEmpty())
        return;
    const auto it = m_indeksy.find(id);
    // When an earlier line has the same id, the entry points there and must stay.
    if (it != m_indeksy.end() && it.value() == Indeks) {
        m_indeksy.erase(it);
        // A later line with the same id (only possible when lines were written
        // by hand) becomes the one that is found.
        for (qsizetype i = Indeks + 1; i < m_linie.size(); ++i)
            if (IdElementuLinii(m_linie.at(i)) == id) {
                m_indeksy.insert(id, qint32(i));
                break;
            }
    }
}

void TSVGDoc::zapamietaj(qint32 Indeks)
{
    const QString id = IdElementuLinii(m_linie.at(Indeks));
    if (id.isEmpty())
        return;
    const auto it = m_indeksy.find(id);
    // For duplicate ids the lowest index wins, which is why zapomnij needs to search only the
    // later lines for a successor.
    if (it == m_indeksy.end() || it.value() > Indeks)
        m_indeksy.insert(id, Indeks);
}

// --- Rendering text --------------------------------------------------------------

namespace {

// `<g id="ID" x="X" y="Y"` -> `<g id="ID" transform="translate(X Y)"`; other lines unchanged.
QString umiescGrupe(const QString &Linia)
{
    static const QLatin1String head("<g id=\"");
    static const QLatin1String xAttr("\" x=\"");
    static const QLatin1String yAttr("\" y=\"");
    if (!Linia.startsWith(head))
        return Linia;
    // The attributes have to follow one another exactly as head in SynoptykaElementy.cpp writes
    // them; any other form leaves the line unplaced.
    const qsizetype idEnd = Linia.indexOf(u'"', head.size());
    if (idEnd < 0 || Linia.mid(idEnd, xAttr.size()) != xAttr)
        return Linia;
    const qsizetype xStart = idEnd + xAttr.size();
    const qsizetype xEnd = Linia.indexOf(u'"', xStart);
    if (xEnd < 0 || Linia.mid(xEnd, yAttr.size()) != yAttr)
        return Linia;
    const qsizetype yStart = xEnd + yAttr.size();
    const qsizetype yEnd = Linia.indexOf(u'"', yStart);
    if (yEnd < 0)
        return Linia;
    const QStringView x = QStringView(Linia).mid(xStart, xEnd - xStart);
    const QStringView y = QStringView(Linia).mid(yStart, yEnd - yStart);
    QString out;
    out.reserve(Linia.size() + 16);
    // The copy stops before the quote that ends the id, and the tail begins at the quote that
    // ended y, which now ends transform. With x 10 and y 20 the group gets translate(10 20).
    out += QStringView(Linia).left(idEnd);
    out += QLatin1String("\" transform=\"translate(");
    out += x;
    out += u' ';
    out += y;
    out += u')';
    out += QStringView(Linia).mid(yEnd);
    return out;
}

// The value of attribute `Nazwa` in `Tekst` from `Od`, or empty.
QStringView wartoscAtrybutu(QStringView Tekst, QLatin1String Nazwa, qsizetype Od = 0)
{
    // The leading space keeps "width" from matching inside "stroke-width".
    const QString klucz = QLatin1Char(' ') + Nazwa + QLatin1String("=\"");
    const qsizetype p = Tekst.indexOf(klucz, Od);
    if (p < 0)
        return {};
    const qsizetype start = p + klucz.size();
    const qsizetype end = Tekst.indexOf(u'"', start);
    return end < 0 ? QStringView() : Tekst.mid(start, end - start);
}

// The drawing ignores text-decoration: an underlined label gets a line under
// its text, in the text's colour, across its measured box.
QString podkreslenie(const QString &Linia)
{
    if (!Linia.contains(QLatin1String("text-decoration: underline")))
        return Linia;
    const qsizetype tekst = Linia.indexOf(QLatin1String("<text"));
    const qsizetype koniec = Linia.lastIndexOf(QLatin1String("</g>"));
    if (tekst < 0 || koniec < tekst)
        return Linia;
    const QStringView widok(Linia);
    const qsizetype ramka = Linia.indexOf(QLatin1String("<rect"));
    // Only a rect ahead of the text counts as the label's box. A probe line has none, so its width
    // becomes 0 and the line is returned unchanged.
    const std::optional<double> szerokosc =
        ramka < 0 || ramka > tekst ? std::nullopt
                                   : OdczytajLiczbe(wartoscAtrybutu(widok, QLatin1String("width"), ramka).toString());
    QString rozmiar = wartoscAtrybutu(widok, QLatin1String("font-size"), tekst).toString();
    if (rozmiar.endsWith(QLatin1String("pt")))
        rozmiar.chop(2);
    const std::optional<double> punkty = OdczytajLiczbe(rozmiar);
    const double pudelko = szerokosc.value_or(0);
    // Points become pixels at 96 per inch: 12pt gives 16, so the line lies 1.92 below the baseline
    // and is 16 / 14, about 1.14, thick.
    const double piksele = punkty.value_or(0) * 4.0 / 3.0;
    if (pudelko <= 2 || piksele <= 0)
        return Linia;
    const QString kolor = wartoscAtrybutu(widok, QLatin1String("fill"), tekst).toString();
    const QString y = SvgLiczba(piksele * 0.12);
    const QString linia = QLatin1String("<line x1=\"0\" y1=\"") + y + QLatin1String("\" x2=\"")
                          + SvgLiczba(pudelko - 2) + QLatin1String("\" y2=\"") + y + QLatin1String("\" stroke=\"")
                          + (kolor.isEmpty() ? QStringLiteral("#000000") : kolor) + QLatin1String("\" stroke-width=\"")
                          + SvgLiczba(std::max(1.0, piksele / 14.0)) + QLatin1String("\"/> ");
    QString out = Linia;
    // In front of the last closing tag the line is still inside the outer group and moves with it.
    out.insert(koniec, linia);
    return out;
}

} // namespace

QByteArray SynoptykaTekstDoRysowania(const QStringList &Linie)
{
    QByteArray out;
    qsizetype size = 0;
    for (const QString &l : Linie)
        size += l.size() + 1;
    out.reserve(size + Linie.size() * 16);
    for (qsizetype i = 0; i < Linie.size(); ++i) {
        if (i > 0)
            out += '\n';
        out += umiescGrupe(podkreslenie(Linie.at(i))).toUtf8();
    }
    return out;
}
