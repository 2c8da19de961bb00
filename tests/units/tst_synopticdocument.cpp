/*
 * Checks the SVG text that the synoptic layer is built from, line by line. The header is generated
 * from the viewBox of a background string, element lines are then inserted before the closing tag,
 * found by id, replaced or blanked, and the finished lines are turned into a separate text for
 * drawing. The helpers that escape text and convert numbers are tested on their own, and an XML
 * reader confirms that the results can be parsed. Every test builds its own layer, so there is no
 * state shared between them.
 */
#include "FakeSynoptykaRysunek.h"
#include "LogRecorder.h"
#include "SynoptykaDokument.h"
#include "SynoptykaZmiennych.h"

#include <QXmlStreamReader>
#include <QtTest>

#include <limits>

namespace {

// The layer over a background given as text.
class Layer : public TSynoptykaZmiennych {
public:
    // Must be filled before GenerujPodstaweSVGZmiennych() is called, as the header is made from it
    // at that moment.
    QString background;
    int scalings = 0;
    QString SVGPodkladu() const override { return background; }
    // Takes the place of the real scaling and counts the calls, so a test can tell how often a new
    // header asks for it.
    void ObliczSkalowanie() override { ++scalings; }
};

// Builds an element in the one-line form the document stores, with the id as the first attribute
// of the group.
QString element(qint32 id, const QString &body = QStringLiteral("<g></g>"))
{
    return QStringLiteral("<g id=\"var_") + QString::number(id) + QStringLiteral("\" x=\"1\" y=\"2\">") + body +
           QStringLiteral("</g>");
}

// Reads the text to its end and tells whether it parsed. The error text is written on failure
// alone, and the pointer may be null.
bool wellFormed(const QByteArray &text, QString *error = nullptr)
{
    QXmlStreamReader r(text);
    // atEnd() also becomes true at the first error, so the loop ends on malformed text too.
    while (!r.atEnd())
        r.readNext();
    if (r.hasError() && error)
        *error = r.errorString();
    return !r.hasError();
}

} // namespace

class tst_SynopticDocument : public QObject {
    Q_OBJECT

private slots:
    void headerLines()
    {
        Layer layer;
        layer.background = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 800 600\"></svg>");
        layer.GenerujPodstaweSVGZmiennych();
        const QStringList expected = {
            QStringLiteral("<?xml "),
            QStringLiteral("version=\"1.0\" "),
            QStringLiteral("encoding=\"UTF-8\" "),
            QStringLiteral("standalone=\"no\" "),
            QStringLiteral(" ?> "),
            QStringLiteral("<svg "),
            QStringLiteral("xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "),
            QStringLiteral("xmlns:cc=\"http://creativecommons.org/ns#\""),
            QStringLiteral("xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\" "),
            QStringLiteral("xmlns:svg=\"http://www.w3.org/2000/svg\" "),
            QStringLiteral("xmlns=\"http://www.w3.org/2000/svg\" "),
            QStringLiteral("version=\"1.1\" "),
            QStringLiteral("id=\"svg2\" "),
            QStringLiteral("viewBox=\"0 0 800 600\""),
            QStringLiteral("> "),
            QStringLiteral("</svg>"),
        };
        QCOMPARE(layer.SVGDoc.Linie(), expected);
        QCOMPARE(layer.viewBox, QStringLiteral("0 0 800 600"));
        QCOMPARE(layer.viewBoxMaxX, 800.0);
        QCOMPARE(layer.viewBoxMaxY, 600.0);
        // One new header asks for exactly one recalculation of the scaling.
        QCOMPARE(layer.scalings, 1);
        // The xmlns:cc line has no blank at its end, so this also relies on Tekst() putting a
        // separator between the lines; attributes that touch are not well-formed XML.
        QVERIFY(wellFormed(layer.SVGDoc.Tekst().toUtf8()));
    }

    void viewBoxForms_data()
    {
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("line13");
        QTest::addColumn<double>("maxX");
        QTest::addColumn<double>("maxY");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("logged");
        // Previous layer: 640 x 480.
        QTest::newRow("blanks") << "viewBox=\"0 0 800 600\"" << "viewBox=\"0 0 800 600\"" << 800.0 << 600.0 << 16
                                << false;
        QTest::newRow("fractions") << "viewBox=\"-5 0 210.5 297.25\"" << "viewBox=\"-5 0 210.5 297.25\"" << 210.5
                                   << 297.25 << 16 << false;
        // Commas are valid separators in SVG, but here just blanks separate the items, so this
        // form ends in the default layer.
        QTest::newRow("commas") << "viewBox=\"0,0,800,600\"" << "viewBox=\"0 0 100 100\"" << 100.0 << 100.0 << 16
                                << false;
        // The second blank leaves an empty item where the width is expected, and that is no
        // number.
        QTest::newRow("double blank") << "viewBox=\"0 0  800 600\"" << "viewBox=\"0 0 100 100\"" << 100.0 << 100.0
                                      << 16 << false;
        QTest::newRow("none") << "width=\"10\"" << "> " << 640.0 << 480.0 << 15 << false;
        // A unit after a number is no reason to lose the layer.
        QTest::newRow("units") << "viewBox=\"0 0 800px 600px\"" << "viewBox=\"0 0 800 600\"" << 800.0 << 600.0 << 16
                               << false;
        // Units are cut off without conversion: 210.5mm becomes 210.5, and the unit also
        // disappears from the written line.
        QTest::newRow("mm and pt") << "viewBox=\"0pt 0pt 210.5mm 297mm\"" << "viewBox=\"0 0 210.5 297\"" << 210.5
                                   << 297.0 << 16 << false;
        // Sizes that are no numbers make the default layer, with its closing lines.
        QTest::newRow("not numbers") << "viewBox=\"0 0 wide 600\"" << "viewBox=\"0 0 100 100\"" << 100.0 << 100.0
                                     << 16 << false;
        // Once the unit is cut off nothing is left to read, so this counts as no number.
        QTest::newRow("only a unit") << "viewBox=\"0 0 px 600\"" << "viewBox=\"0 0 100 100\"" << 100.0 << 100.0
                                     << 16 << false;
    }

    void viewBoxForms()
    {
        QFETCH(QString, attribute);
        QFETCH(QString, line13);
        QFETCH(double, maxX);
        QFETCH(double, maxY);
        QFETCH(int, count);
        QFETCH(bool, logged);
        Layer layer;
        // Values as if left by an earlier layer; the row without a viewBox expects to find them
        // unchanged.
        layer.viewBoxMaxX = 640;
        layer.viewBoxMaxY = 480;
        layer.background = QStringLiteral("<svg ") + attribute + QStringLiteral("><rect/></svg>");
        // Has to exist before the header is generated to catch what that call logs.
        LogRecorder log;
        layer.GenerujPodstaweSVGZmiennych();
        QCOMPARE(layer.SVGDoc.Count(), count);
        if (!line13.isEmpty())
            QCOMPARE(layer.SVGDoc.Linia(13), line13);
        QCOMPARE(layer.viewBoxMaxX, maxX);
        QCOMPARE(layer.viewBoxMaxY, maxY);
        QCOMPARE(log.messages(QStringLiteral("ERROR_APP")).contains(
                     QStringLiteral("Nie udało mi się wygenerować podstawy SVG zmiennych")),
                 logged);
        if (!logged)
            QCOMPARE(layer.SVGDoc.Linie().constLast(), QStringLiteral("</svg>"));
    }

    void viewBoxValueIsEscaped()
    {
        // Only the third and fourth items are read as numbers; the value goes into the layer as it is.
        Layer layer;
        // This background is not well-formed XML, yet its viewBox is found, so the search cannot
        // depend on parsing the background. The first item is copied, which is why "<" and "&"
        // must be escaped on the way out.
        layer.background = QStringLiteral("<svg viewBox=\"<a&b 0 800 600\"/>");
        layer.GenerujPodstaweSVGZmiennych();
        QCOMPARE(layer.SVGDoc.Linia(13), QStringLiteral("viewBox=\"&lt;a&amp;b 0 800 600\""));
        QVERIFY(wellFormed(layer.SVGDoc.Tekst().toUtf8()));
    }

    void insertFindReplaceRemove()
    {
        Layer layer;
        FakeSynoptykaRysunek drawing;
        layer.RysunekZmiennych = &drawing;
        layer.GenerujPodstaweSVGZmiennych();
        // Counts the closing tag as well: header - 1 is its index now and the index of the first
        // element later.
        const qsizetype header = layer.SVGDoc.Count();
        // Generating a header does not push it to the drawing, even with one attached.
        QCOMPARE(drawing.pushes, 0);

        // 12 goes in before 1 on purpose: a search that matched the start of an id would find
        // var_12 when asked for var_1.
        layer.SVGDoc.Wstaw(element(12));
        layer.SVGDoc.Wstaw(element(1));
        QCOMPARE(layer.SVGDoc.Znajdz(QStringLiteral("var_12")), qint32(header - 1));
        QCOMPARE(layer.SVGDoc.Znajdz(QStringLiteral("var_1")), qint32(header));
        QCOMPARE(layer.SVGDoc.Znajdz(QStringLiteral("var_2")), -1);
        QCOMPARE(layer.SVGDoc.Linie().constLast(), QStringLiteral("</svg>"));

        // Replacing keeps the index and the line count, so indexes found earlier for other
        // elements stay valid.
        layer.SVGDoc.Zamien(qint32(header - 1), element(12, QStringLiteral("<circle/>")));
        QCOMPARE(layer.SVGDoc.Count(), header + 2);
        QVERIFY(layer.SVGDoc.Linia(header - 1).contains(QStringLiteral("<circle/>")));

        // Removal pushes by itself, unlike the direct calls on SVGDoc above, and leaves an empty
        // line so that later elements do not shift.
        layer.UsunZmiennaZSynoptyki(1);
        QCOMPARE(drawing.pushes, 1);
        QCOMPARE(layer.SVGDoc.Linia(header), QString());
        QVERIFY(layer.SVGDoc.Linia(header - 1).contains(QStringLiteral("var_12")));
        QCOMPARE(layer.SVGDoc.Znajdz(QStringLiteral("var_1")), -1);
        QCOMPARE(drawing.lines, layer.SVGDoc.Linie());

        // A new element after a removal goes to the end; the empty line stays.
        layer.SVGDoc.Wstaw(element(1));
        // The lines are now var_12 at header - 1, the empty one at header, the new var_1 at header
        // + 1 and the closing tag after it, which makes header + 3 in all.
        QCOMPARE(layer.SVGDoc.Znajdz(QStringLiteral("var_1")), qint32(header + 1));
        QCOMPARE(layer.SVGDoc.Count(), header + 3);

        // A new header forgets every element.
        layer.GenerujPodstaweSVGZmiennych();
        QCOMPARE(layer.SVGDoc.Znajdz(QStringLiteral("var_12")), -1);
        QCOMPARE(layer.SVGDoc.Count(), header);
    }

    void removingMissingElementDoesNothing()
    {
        Layer layer;
        FakeSynoptykaRysunek drawing;
        layer.RysunekZmiennych = &drawing;
        layer.GenerujPodstaweSVGZmiennych();
        layer.SVGDoc.Wstaw(element(12));
        const QStringList before = layer.SVGDoc.Linie();
        // var_12 is present and must not be taken for var_1. Without a match the lines stay as
        // they were and nothing is pushed.
        layer.UsunZmiennaZSynoptyki(1);
        layer.UsunZmiennaZSynoptyki(-1);
        QCOMPARE(layer.SVGDoc.Linie(), before);
        QCOMPARE(drawing.pushes, 0);
    }

    void indexOfVariable()
    {
        Layer layer;
        // Id 5 is added twice to show that the first index is returned; an id that is not in the
        // table gives -1.
        for (qint32 id : {5, 9, 5}) {
            TVariable v;
            v.ID = id;
            layer.KopiaRobocza.DodajZmienna(v);
        }
        QCOMPARE(layer.getIndexVariable(5), 0);
        QCOMPARE(layer.getIndexVariable(9), 1);
        QCOMPARE(layer.getIndexVariable(7), -1);
    }

    void renderTextPlacesGroups()
    {
        // SVG ignores x and y on a group, so the drawn text needs a translate in their place, with
        // the other attributes kept. The empty string stands for a removed element and must do no
        // harm.
        const QStringList lines = {QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\">"),
                                   QStringLiteral("<g id=\"var_3\" x=\"10.5\" y=\"-2\" onclick=\"click\"><rect/></g>"),
                                   QString(), QStringLiteral("</svg>")};
        const QByteArray text = SynoptykaTekstDoRysowania(lines);
        QVERIFY(text.contains("<g id=\"var_3\" transform=\"translate(10.5 -2)\" onclick=\"click\"><rect/></g>"));
        QVERIFY(wellFormed(text));
    }

    // The drawing ignores text-decoration: the drawn copy of an underlined label
    // gets a line in the text's colour across its box; the layer keeps its text.
    void underlinedLabelIsDrawnWithALine()
    {
        Layer layer;
        FakeSynoptykaRysunek drawing;
        layer.RysunekZmiennych = &drawing;
        layer.background = QStringLiteral("<svg viewBox=\"0 0 800 600\"/>");
        layer.GenerujPodstaweSVGZmiennych();
        // The two labels differ in nothing but underlining and id, so exactly one line may appear
        // in the drawn text.
        for (const bool underline : {true, false}) {
            const QString id = underline ? QStringLiteral("var_1") : QStringLiteral("var_2");
            // Index -1, the same value Znajdz gives for a missing element, makes the call add a
            // new line and not edit an old one.
            QVERIFY(layer.DodajEdytujZmiennaTypuLabelDoSVG(-1, id, 10, 40, 12, QStringLiteral("Ab"), false, false,
                                                           underline, QStringLiteral("#B71C1C"), layer.SVGDoc, true));
        }
        const QString under = layer.SVGDoc.Linia(layer.SVGDoc.Znajdz(QStringLiteral("var_1")));
        QVERIFY(under.contains(QStringLiteral("text-decoration: underline")));
        // The layer's own text keeps the style attribute alone; the extra line is added later,
        // when the drawn copy is made.
        QVERIFY(!under.contains(QStringLiteral("<line")));
        const QString drawn = QString::fromUtf8(SynoptykaTekstDoRysowania(layer.SVGDoc.Linie()));
        QVERIFY(wellFormed(drawn.toUtf8()));
        QCOMPARE(drawn.count(QStringLiteral("<line ")), 1);
        // Its place in the text shows the owner: after the id of var_1 and before that of var_2
        // means inside the first group.
        const qsizetype line = drawn.indexOf(QStringLiteral("<line "));
        QVERIFY(line > drawn.indexOf(QStringLiteral("id=\"var_1\"")));
        QVERIFY(line < drawn.indexOf(QStringLiteral("id=\"var_2\"")));
        // The 120 characters keep the search close to the line element, so the label's own colour
        // is not found instead. The width follows from two characters of 6 units, giving 12.
        QVERIFY(drawn.mid(line, 120).contains(QStringLiteral("stroke=\"#B71C1C\"")));
        // Across the measured text: 6 units per character in the test drawing.
        QVERIFY(drawn.mid(line, 120).contains(QStringLiteral("x2=\"12\"")));
    }

    void escaping_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("plain") << QStringLiteral("Temperatura °C") << QStringLiteral("Temperatura °C");
        // Both kinds of quote are escaped too, since the same function serves attribute values and
        // element content.
        QTest::newRow("markup") << QStringLiteral("<b>&\"'") << QStringLiteral("&lt;b&gt;&amp;&quot;&apos;");
        QTest::newRow("closing an element") << QStringLiteral("</text></g><script>x</script>")
                                            << QStringLiteral("&lt;/text&gt;&lt;/g&gt;&lt;script&gt;x&lt;/script&gt;");
        // Written as character references because an XML reader turns a raw line break or tab
        // inside an attribute into a blank.
        QTest::newRow("line breaks") << QStringLiteral("a\nb\r\tc") << QStringLiteral("a&#10;b&#13;&#9;c");
        // XML 1.0 does not allow these characters even as references, so they are dropped and not
        // escaped.
        QTest::newRow("control characters") << QString(QStringLiteral("a") + QChar(1) + QChar(0x1f) + u'b')
                                            << QStringLiteral("ab");
        // Half of a surrogate pair is no character and has no UTF-8 form, so it is dropped; the
        // complete pair in the next row passes unchanged.
        QTest::newRow("lone surrogate") << QString(QStringLiteral("a") + QChar(0xD800) + u'b') << QStringLiteral("ab");
        QTest::newRow("pair") << QString::fromUtf8("\xF0\x9F\x94\xA5") << QString::fromUtf8("\xF0\x9F\x94\xA5");
    }

    void escaping()
    {
        QFETCH(QString, text);
        QFETCH(QString, escaped);
        QCOMPARE(SvgTekst(text), escaped);
        // The text is placed both in an attribute and as content, since each has its own rules for
        // what must be escaped.
        const QByteArray doc = QByteArray("<t a=\"") + SvgTekst(text).toUtf8() + "\">" + SvgTekst(text).toUtf8() + "</t>";
        QString error;
        QVERIFY2(wellFormed(doc, &error), qPrintable(error));
    }

    void numbers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("integer") << 270.0 << "270";
        QTest::newRow("fraction") << 0.8 << "0.8";
        QTest::newRow("negative") << -1032.362 << "-1032.362";
        // In binary the sum is 0.30000000000000004; rounding to 15 significant digits brings back
        // 0.3.
        QTest::newRow("sum error") << 0.1 + 0.2 << "0.3";
        QTest::newRow("15 digits") << 1.0 / 3.0 << "0.333333333333333";
        // Fifteen digits round the tail up, and a number this long is written with an exponent.
        QTest::newRow("large") << 123456789012345678.0 << "1.23456789012346e+17";
        // "nan" and "inf" are not numbers in SVG, so both are written as 0 to keep the attribute
        // readable.
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "0";
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << "0";
    }

    void numbers()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(SvgLiczba(value), text);
    }

    void readingNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        QTest::newRow("point") << "21.5" << true << 21.5;
        QTest::newRow("negative") << "-3" << true << -3.0;
        // A decimal comma is refused, not cut off at 21, so text in that form counts as no number.
        QTest::newRow("comma") << "21,5" << false << 0.0;
        QTest::newRow("word") << "ON" << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        // Beyond the range of a double, about 1.8e308, the result is no value rather than
        // infinity.
        QTest::newRow("overflow") << "1e400" << false << 0.0;
    }

    void readingNumbers()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        const std::optional<double> v = OdczytajLiczbe(text);
        QCOMPARE(v.has_value(), ok);
        // With no value there is nothing to compare; the 0.0 in those rows is a filler.
        if (ok)
            QCOMPARE(*v, value);
    }
};

QTEST_GUILESS_MAIN(tst_SynopticDocument)
#include "tst_synopticdocument.moc"
