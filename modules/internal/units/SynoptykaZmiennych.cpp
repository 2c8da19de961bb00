/*
 * Builds the empty SVG document of the variable layer, removes elements from it by id and hands
 * its lines to the drawing. GenerujPodstaweSVGZmiennych clears the document, so it has to run
 * before variables are drawn, and it takes the viewBox from the background to give both layers the
 * same coordinates. Drawing and removal find an element through the id made by IdElementu. Updates
 * go out through WyslijSVGDoRysunku, which stays silent while m_wstrzymane is not 0.
 */
#include "SynoptykaZmiennych.h"

#include "Log.h"
#include "SerwerFunkcjeKonwersje.h"


namespace {


// A viewBox number, also one with a unit suffix ("600px"); ZJednostka is set
// when a suffix was dropped.
std::optional<double> liczbaBezJednostki(const QString &Tekst, bool &ZJednostka)
{
    // Strips letters and percent signs from the end only: "600px" leaves "600", while "1e5" ends
    // in a digit and stays whole.
    qsizetype koniec = Tekst.size();
    while (koniec > 0 && (Tekst.at(koniec - 1).isLetter() || Tekst.at(koniec - 1) == u'%'))
        --koniec;
    const std::optional<double> l = OdczytajLiczbe(Tekst.left(koniec));
    // The flag is raised but never cleared, so one variable can collect the result of several
    // calls; the caller sets it to false first.
    if (l && koniec < Tekst.size())
        ZJednostka = true;
    return l;
}

} // namespace

QString TSynoptykaZmiennych::IdElementu(qint32 IdZmiennej)
{
    // The prefix is needed because an XML id may not begin with a digit; variable 12 becomes
    // "var_12".
    return QStringLiteral("var_") + QString::number(IdZmiennej);
}

void TSynoptykaZmiennych::WyslijSVGDoRysunku(const TSVGDoc &SVG)
{
    if (RysunekZmiennych && m_wstrzymane == 0)
        RysunekZmiennych->UstawSVG(SVG.Linie());
}

void TSynoptykaZmiennych::GenerujPodstaweSVGZmiennych()
{
    try {
        SVGDoc.Clear();
        SVGDoc.Dodaj(QStringLiteral("<?xml "));
        SVGDoc.Dodaj(QStringLiteral("version=\"1.0\" "));
        SVGDoc.Dodaj(QStringLiteral("encoding=\"UTF-8\" "));
        SVGDoc.Dodaj(QStringLiteral("standalone=\"no\" "));
        SVGDoc.Dodaj(QStringLiteral(" ?> "));
        SVGDoc.Dodaj(QStringLiteral("<svg "));
        SVGDoc.Dodaj(QStringLiteral("xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "));
        SVGDoc.Dodaj(QStringLiteral("xmlns:cc=\"http://creativecommons.org/ns#\""));
        SVGDoc.Dodaj(QStringLiteral("xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\" "));
        SVGDoc.Dodaj(QStringLiteral("xmlns:svg=\"http://www.w3.org/2000/svg\" "));
        SVGDoc.Dodaj(QStringLiteral("xmlns=\"http://www.w3.org/2000/svg\" "));
        SVGDoc.Dodaj(QStringLiteral("version=\"1.1\" "));
        SVGDoc.Dodaj(QStringLiteral("id=\"svg2\" "));

        viewBox = TServerConversions::XMLValueOfKey(SVGPodkladu(), QStringLiteral("viewBox"));
        if (!viewBox.isEmpty()) {
            QStringList items;
            TServerConversions::Split(u' ', viewBox, items);
            bool zJednostka = false;
            // Four items are required before indexing. Only the third and fourth, width and
            // height, have to be readable.
            const std::optional<double> maxX =
                items.size() == 4 ? liczbaBezJednostki(items.at(2), zJednostka) : std::nullopt;
            const std::optional<double> maxY =
                items.size() == 4 ? liczbaBezJednostki(items.at(3), zJednostka) : std::nullopt;
            if (maxX && maxY) {
                viewBoxMaxX = *maxX;
                viewBoxMaxY = *maxY;
                // Numbers with a unit ("800px") are written without it.
                QString wartosc = viewBox;
                // "0 0 800px 600px" is written as "0 0 800 600"; an item that cannot be read is
                // left as it was.
                if (zJednostka) {
                    QStringList bez = items;
                    for (QString &item : bez) {
                        bool jednostka = false;
                        if (const std::optional<double> l = liczbaBezJednostki(item, jednostka))
                            item = SvgLiczba(*l);
                    }
                    wartosc = bez.join(u' ');
                }
                SVGDoc.Dodaj(QStringLiteral("viewBox=\"") + SvgTekst(wartosc) + u'"');
            } else {
                // These limits must agree with the viewBox text written below them.
                viewBoxMaxX = 100;
                viewBoxMaxY = 100;
                SVGDoc.Dodaj(QStringLiteral("viewBox=\"0 0 100 100\""));
            }
        }
        SVGDoc.Dodaj(QStringLiteral("> "));
        SVGDoc.Dodaj(QStringLiteral("</svg>"));
        // Comes after the viewBox limits have been set.
        ObliczSkalowanie();
    } catch (...) {
        // The document is not restored here, so after an exception it may hold only part of the
        // header.
        DodajBladDoLogu(QStringLiteral("Nie udało mi się wygenerować podstawy SVG zmiennych"));
    }
}

void TSynoptykaZmiennych::UsunZmiennaZSynoptyki(qint32 IdRecord)
{
    const qint32 line = SVGDoc.Znajdz(IdElementu(IdRecord));
    // Zero counts as not found too, and then nothing is sent.
    if (line <= 0)
        return;
    SVGDoc.Usun(line);
    WyslijSVGDoRysunku();
}

qint32 TSynoptykaZmiennych::getIndexVariable(qint32 IdRecord) const
{
    return KopiaRobocza.Indeks(IdRecord);
}

void TSynoptykaZmiennych::PrzeliczObszarZmiennej(const QString &ID)
{
    if (!RysunekZmiennych)
        return;
    // If the drawing has no box for the element, the previous width and height remain.
    if (const std::optional<QRectF> box = RysunekZmiennych->ObszarElementu(ID)) {
        LabelSzerokosc = box->width();
        LabelWysokosc = box->height();
    }
}
