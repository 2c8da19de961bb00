/*
 * Stateless helpers that build, patch and measure SVG data. Texts are edited by searching and
 * inserting, so the rest of the markup keeps its exact form; only the size lookup runs a real XML
 * reader. Input that does not fit comes back unchanged or as an empty optional, not as an
 * exception.
 */
#include "FormatGrafiki.h"

#include "SerwerFunkcjeKonwersje.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace FormatGrafiki {

Json::Object ObiektGrafiki(qint32 IdPliku, const QString &Nazwa, const QString &Opis, bool ZPlikiem,
                           qint64 RozmiarPrzedKompresja, const QByteArray &Spakowany)
{
    Json::Object u;
    if (IdPliku >= 0)
        u.emplace("id_file", IdPliku);
    u.emplace("name", Json::toJsonString(Nazwa));
    u.emplace("description", Json::toJsonString(Opis));
    if (ZPlikiem) {
        u.emplace("ext", "svg.gz");
        u.emplace("decompress_size", RozmiarPrzedKompresja);
        // The packed bytes travel as a JSON array of numbers from 0 to 255. Without the quint8
        // cast a byte such as 0x8B would become -117 instead of 139 where char is signed.
        Json::Array bajty;
        bajty.reserve(size_t(Spakowany.size()));
        for (const char b : Spakowany)
            bajty.emplace_back(int(quint8(b)));
        u.emplace("file", std::move(bajty));
    }
    return u;
}

QString DodajViewBox(const QString &Tekst, QString *Wstawiony)
{
    // Cleared before the first return, so a caller that reuses its string cannot see the text of
    // an earlier call.
    if (Wstawiony)
        Wstawiony->clear();
    if (Tekst.contains(QLatin1String("viewBox=\"")))
        return Tekst;
    const qsizetype c = Tekst.indexOf(QLatin1String("height=\""));
    if (c < 0)
        return Tekst;
    const QString szerokosc = TServerConversions::GetValueOfKeyInStr(QStringLiteral("width"), Tekst);
    const QString wysokosc = TServerConversions::GetValueOfKeyInStr(QStringLiteral("height"), Tekst);
    if (szerokosc.isEmpty() || wysokosc.isEmpty())
        return Tekst;
    // After the quote that closes the height value.
    const qsizetype cudzyslow = Tekst.indexOf(QLatin1Char('"'), c + 8);
    // The search began 8 characters after the match, the length of height=" itself, so the quote
    // found is the closing one and not the opening one.
    if (cudzyslow < 0)
        return Tekst;
    // With the values 40 and 30 this gives viewBox="0 0 40 30" on a line of its own; the line
    // break also separates it from the height attribute.
    const QString wstaw = QStringLiteral("\r\nviewBox=\"0 0 ") + szerokosc + QLatin1Char(' ') + wysokosc
                          + QLatin1Char('"');
    if (Wstawiony)
        *Wstawiony = wstaw;
    QString wynik = Tekst;
    wynik.insert(cudzyslow + 1, wstaw);
    return wynik;
}

// The same size goes into the viewBox, the root and the image, so one user unit matches one unit
// of the given size. Base64 is inserted as it stands.
QString OpakowaniePNG(qint32 Szerokosc, qint32 Wysokosc, const QString &Base64)
{
    const QString w = QString::number(Szerokosc), h = QString::number(Wysokosc);
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                          "viewBox=\"0 0 ")
           + w + QLatin1Char(' ') + h + QStringLiteral("\" width=\"") + w + QStringLiteral("\" height=\"") + h
           + QStringLiteral("\"><image width=\"") + w + QStringLiteral("\" height=\"") + h
           + QStringLiteral("\" xlink:href=\"data:image/png;base64,") + Base64 + QStringLiteral("\"/></svg>");
}

QByteArray BezOdnosnikowZewnetrznych(const QByteArray &Svg)
{
    // Latin-1 keeps one character per byte, so positions carry over to the bytes.
    const QString tekst = QString::fromLatin1(Svg);
    // The leading white space belongs to the match, and any namespace prefix is accepted. Group 1
    // holds a double-quoted value, group 2 a single-quoted one.
    static const QRegularExpression odnosnik(
        QStringLiteral("\\s(?:[A-Za-z_][\\w.\\-]*:)?href\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)')"));
    QByteArray wynik;
    qsizetype od = 0;
    for (QRegularExpressionMatchIterator it = odnosnik.globalMatch(tekst); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // An unmatched group starts at -1, which tells it apart from an empty value in double
        // quotes; the latter is dropped like other outside references.
        const QStringView wartosc = (m.capturedStart(1) >= 0 ? m.capturedView(1) : m.capturedView(2)).trimmed();
        // A kept attribute leaves "od" where it is, so its bytes are copied together with the next
        // piece.
        if (wartosc.startsWith(u'#') || wartosc.startsWith(QLatin1String("data:"), Qt::CaseInsensitive))
            continue;
        if (wynik.isEmpty())
            wynik.reserve(Svg.size());
        wynik += Svg.mid(od, m.capturedStart() - od);
        // One space stands in for the dropped attribute, so its neighbours stay separated.
        wynik += ' ';
        od = m.capturedEnd();
    }
    // A match is never empty, so 0 means that nothing was dropped and the input can be returned as
    // it is.
    if (od == 0)
        return Svg;
    wynik += Svg.mid(od);
    return wynik;
}

QString DwaMiejsca(double Liczba)
{
    return QString::number(Liczba, 'f', 2);
}

namespace {

// A length of the root element: a number with an optional "px"; other units and
// percentages say nothing of the user units.
std::optional<double> dlugosc(QStringView Tekst)
{
    // Takes "12.5", "1e2" and "40 px"; refuses "50%", "10mm" and negative numbers.
    static const QRegularExpression wzor(QStringLiteral(R"(^\s*([+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?)\s*(px)?\s*$)"));
    const QRegularExpressionMatch m = wzor.match(Tekst.toString());
    if (!m.hasMatch())
        return std::nullopt;
    bool ok = false;
    const double v = m.captured(1).toDouble(&ok);
    return ok && v > 0 ? std::optional<double>(v) : std::nullopt;
}

} // namespace

std::optional<QSizeF> RozmiarObrazu(const QByteArray &Svg)
{
    QXmlStreamReader xml(Svg);
    // Skips the prolog, comments and document type. A parse error also makes atEnd() true, and the
    // check below then rejects the text.
    while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::StartElement) {
    }
    if (xml.tokenType() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("svg"))
        return std::nullopt;
    const QXmlStreamAttributes a = xml.attributes();
    const auto w = dlugosc(a.value(QLatin1String("width")));
    const auto h = dlugosc(a.value(QLatin1String("height")));
    // Both lengths are needed: width="100%" with height="50" falls through to the viewBox, where
    // "0 0 24 16" and "0,0,24,16" both give 24 x 16.
    if (w && h)
        return QSizeF(*w, *h);
    const QStringList vb =
        a.value(QLatin1String("viewBox")).toString().split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
    if (vb.size() == 4) {
        bool okW = false, okH = false;
        const double vw = vb.at(2).toDouble(&okW), vh = vb.at(3).toDouble(&okH);
        if (okW && okH && vw > 0 && vh > 0)
            return QSizeF(vw, vh);
    }
    return std::nullopt;
}

// For example, 1536 bytes give "1.50 KB".
QString RozmiarKB(qint64 Bajty)
{
    return DwaMiejsca(double(Bajty) / 1024.0) + QStringLiteral(" KB");
}

} // namespace FormatGrafiki
