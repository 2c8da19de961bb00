/*
 * Builds single SVG elements through the layer's builders and checks the resulting line, the log
 * and the pushes to a fake drawing. Layer sets up a document with one variable; build picks the
 * builder by kind and writes into SVGDoc, and line reads the element back by its id. Labels and
 * frames take a longer path: a probe goes to the drawing, its measured box is stored in
 * TablicaZmiennych, and the final line is sized from it. The tests therefore look at three pieces
 * of state in a Layer: the document, the variable table and the drawing's records.
 */
#include "FakeSynoptykaRysunek.h"
#include "LogRecorder.h"
#include "SynoptykaZmiennych.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Matches the variable with ID 7 that Layer adds, so this element id and the table entry at index
// 0 belong together.
const QString kId = QStringLiteral("var_7");

// The arguments of one builder call; unused ones keep their defaults.
struct Call {
    QString kind;
    QString value;
    QString text;
    // Variant number for the switch and the valve. build narrows it to quint8, so a value above
    // 255 would wrap.
    int attribute = 0;
    // Not a plain scale for every kind: the lamp turns 0.8 into scale(0.8), but a counter of size
    // 4 gets scale(0.4) and a gauge of size 30 gets scale(1).
    double size = 1;
    double rotate = 0;
    QString mode = QStringLiteral("G");
    double min = 0;
    double max = 0;
};

} // namespace

// Must stand at global scope, so the unnamed namespace is closed around it. With it a Call can be
// a column type in the data tables.
Q_DECLARE_METATYPE(Call)

namespace {

class Layer : public TSynoptykaZmiennych {
public:
    FakeSynoptykaRysunek drawing;
    Layer()
    {
        // The drawing and the variable go in before the base document is generated. Inside this
        // body the object already is a Layer, so a virtual call to SVGPodkladu reaches the
        // override below.
        RysunekZmiennych = &drawing;
        TVariable v;
        v.ID = 7;
        KopiaRobocza.DodajZmienna(v);
        GenerujPodstaweSVGZmiennych();
    }
    QString SVGPodkladu() const override { return QStringLiteral("<svg viewBox=\"0 0 800 600\"/>"); }

    // Returns the chosen builder's own result. Fields that a builder does not take are dropped
    // without notice, for example mode for everything but the lamp.
    bool build(const Call &c, double x = 12.5, double y = 40)
    {
        TSVGDoc &svg = SVGDoc;
        // The 0 is the variable's index in TablicaZmiennych, where the measured size of a label or
        // frame is kept. The closing false asks for no new measuring; a first insert measures all
        // the same.
        if (c.kind == QLatin1String("label"))
            return DodajEdytujZmiennaTypuLabelDoSVG(0, kId, x, y, c.size, c.text, false, false, false,
                                                    QStringLiteral("#000000"), svg, false);
        if (c.kind == QLatin1String("frame"))
            return DodajEdytujZmiennaTypuLabelFrameDoSVG(0, kId, x, y, c.size, c.text, svg, false);
        if (c.kind == QLatin1String("counter"))
            return DodajEdytujZmiennaTypuCounterDoSVG(kId, x, y, c.size, c.rotate, c.value, c.text, svg);
        if (c.kind == QLatin1String("lamp"))
            return DodajEdytujZmiennaTypuCircleDoSVG(kId, x, y, c.size, c.rotate, c.mode, c.value, c.text, svg);
        if (c.kind == QLatin1String("switch"))
            return DodajEdytujZmiennaTypuStacyjkaDoSVG(kId, x, y, c.size, c.rotate, quint8(c.attribute), c.value,
                                                       c.text, svg);
        if (c.kind == QLatin1String("pump"))
            return DodajEdytujZmiennaTypuPumpDoSVG(kId, x, y, c.size, c.rotate, c.value, c.text, svg);
        if (c.kind == QLatin1String("valve"))
            return DodajEdytujZmiennaTypuMieszaczZaworDoSVG(kId, x, y, c.size, c.rotate, quint8(c.attribute),
                                                            c.value, c.text, svg);
        if (c.kind == QLatin1String("fan"))
            return DodajEdytujZmiennaTypuWentylatorDoSVG(kId, x, y, c.size, c.rotate, c.value, c.text, svg);
        if (c.kind == QLatin1String("gauge"))
            return DodajEdytujZmiennaTypuGaugeDoSVG(kId, x, y, c.size, c.rotate, c.value, c.text, c.min, c.max, svg);
        // Ends the process, so a misspelt kind cannot pass for a builder that returned false.
        qFatal("unknown builder");
        return false;
    }

    QString line() const
    {
        // An index of 0 or below counts as not found and gives an empty string, so Linia is asked
        // only for a real element.
        const qint32 i = SVGDoc.Znajdz(kId);
        return i > 0 ? SVGDoc.Linia(i) : QString();
    }
};

Call make(const QString &kind, const QString &value = {}, const QString &text = {})
{
    Call c;
    c.kind = kind;
    c.value = value;
    c.text = text;
    return c;
}

// The text of every counter box, left to right.
QString counterDigits(const QString &line)
{
    // The fill is optional, so boxes with and without it match, and the digit is in group 2. An
    // empty box matches too and adds nothing to the result.
    static const QRegularExpression box(QStringLiteral("text-anchor=\"middle\" font-size=\"18\"( fill=\"#f1f1f1\")?>([^<]*)</text>"));
    QString digits;
    for (auto it = box.globalMatch(line); it.hasNext();)
        digits += it.next().captured(2);
    return digits;
}

// No attribute follows a closing quote without a blank.
bool attributesSeparated(const QString &line)
{
    // Each quote flips this state, so a raw quote inside a text would spoil the check. In
    // a="1"b="2" the second quote closes a value and b follows at once, which gives false. An odd
    // number of quotes leaves a value open at the end and gives false as well.
    bool inValue = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line.at(i) != u'"')
            continue;
        if (inValue && i + 1 < line.size() && (line.at(i + 1).isLetterOrNumber() || line.at(i + 1) == u'-'))
            return false;
        inValue = !inValue;
    }
    return !inValue;
}

QString parseError(const QStringList &lines)
{
    QXmlStreamReader r(SynoptykaTekstDoRysowania(lines));
    // atEnd also turns true after an error, so broken markup ends the loop. An empty result means
    // the whole text was read without one.
    while (!r.atEnd())
        r.readNext();
    return r.hasError() ? r.errorString() : QString();
}

} // namespace

class tst_SynopticTemplates : public QObject {
    Q_OBJECT

private slots:
    void markup_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QStringList>("contains");

        // Each row stores a copy of c, so c can be changed and used again. Fields that are not
        // reset carry over into the next rows until make starts a new Call.
        Call c = make(QStringLiteral("lamp"));
        QTest::newRow("lamp green off") << c << QStringList{"scale(1)", "fill:#669966;"};
        c.value = QStringLiteral("1");
        QTest::newRow("lamp green on") << c << QStringList{"fill:#66ff33;"};
        c.value = QStringLiteral("0");
        QTest::newRow("lamp green at 0") << c << QStringList{"fill:#669966;"};
        c.mode = QStringLiteral("R");
        c.value.clear();
        c.size = 0.8;
        QTest::newRow("lamp red off") << c << QStringList{"scale(0.8)", "fill:#FF6666;"};
        // 2.5 lights the lamp just as 1 does, while 0 and an empty value give the off colour. Mode
        // R changes the pair of colours.
        c.value = QStringLiteral("2.5");
        QTest::newRow("lamp red on") << c << QStringList{"fill:#FF0033;"};

        c = make(QStringLiteral("counter"), QStringLiteral("123.4"), QStringLiteral("m³"));
        QTest::newRow("counter") << c << QStringList{"rotate(0) scale(1)", "font-size=\"18\">m³</text>",
                                                       "<text x=\"75.5\" y=\"1052\" font-size=\"14\">.</text>"};
        c.size = 4;
        QTest::newRow("counter small") << c << QStringList{"scale(0.4)"};

        c = make(QStringLiteral("gauge"), QStringLiteral("50"), QStringLiteral("Temp"));
        c.size = 30;
        c.max = 100;
        c.min = -10;
        // The needle turns 270 degrees between 0 and max: 50 / 100 * 270 = 135. The minimum of -10
        // is printed but does not enter the angle; if it did, the result would be about 147.
        QTest::newRow("gauge") << c << QStringList{"scale(1)", "rotate(135 54 54)", "font-size=\"12\">Temp</text>",
                                                     "font-size=\"7\">-10</text>", "font-size=\"7\">100</text>",
                                                     "font-size=\"9\">50</text>"};
        c.value = QStringLiteral("150");
        c.size = 32;
        // The angle is not limited at max: 150 / 100 * 270 = 405, more than a full turn.
        QTest::newRow("gauge past max") << c << QStringList{"scale(0.6)", "rotate(405 54 54)"};
        // With a max of 0 there is no scale to place the needle on: the angle stays 0 and ON is
        // accepted as plain text. With a max of 100 a value that is no number is refused, as
        // valueThatIsNoNumber shows.
        c.max = 0;
        c.value = QStringLiteral("ON");
        QTest::newRow("gauge without max") << c << QStringList{"rotate(0 54 54)", "font-size=\"9\">ON</text>"};
        c.max = 100;
        c.value.clear();
        QTest::newRow("gauge without value") << c << QStringList{"rotate(0 54 54)"};

        c = make(QStringLiteral("switch"));
        for (int variant : {2, 14, 15}) {
            // These three variants share one outline; 13, 16 and 22 below are each recognised by a
            // piece of their own.
            c.attribute = variant;
            QTest::addRow("switch %d", variant) << c << QStringList{"scale(1)", "M.2535457.2834859h10.500909"};
        }
        c.attribute = 13;
        QTest::newRow("switch 13") << c << QStringList{"id=\"rect4688-1-7-4-0\""};
        c.attribute = 16;
        QTest::newRow("switch 16") << c << QStringList{"translate(-146.457 -44.346)"};
        c.attribute = 22;
        QTest::newRow("switch 22") << c << QStringList{"translate(-38.69 -19.832)"};

        c = make(QStringLiteral("pump"), QString(), QStringLiteral("P1"));
        c.rotate = 270;
        // The pump turns about the point 11.5, 11.5, while the mixer and the fan carry a bare
        // angle and so turn about the origin.
        QTest::newRow("pump") << c << QStringList{"rotate(270 11.5 11.5)", "text-anchor=\"middle\">P1</text>"};
        c = make(QStringLiteral("valve"), QStringLiteral("1"));
        c.attribute = 27;
        c.rotate = 90;
        QTest::newRow("mixer vertical") << c << QStringList{"rotate(90) scale(1)", "id=\"path4138-9\""};
        c = make(QStringLiteral("fan"), QString(), QStringLiteral("W1"));
        c.rotate = 180;
        QTest::newRow("fan") << c << QStringList{"rotate(180) scale(1)", "font-size=\"11.25\">W1</tspan>"};
        c = make(QStringLiteral("label"), QString(), QStringLiteral("abc"));
        c.size = 10.5;
        QTest::newRow("label") << c << QStringList{"font-size=\"10.5pt\">abc </text> </g>", "stroke-opacity=\"0\""};
        c = make(QStringLiteral("frame"), QString(), QStringLiteral("abc"));
        QTest::newRow("frame") << c << QStringList{"stroke-width=\"1\"", "<text fill=\"#000000\" text-anchor"};
    }

    // Every element: the common head, its own pieces, blanks between
    // attributes, and a layer that still parses.
    void markup()
    {
        QFETCH(Call, call);
        QFETCH(QStringList, contains);
        Layer layer;
        LogRecorder log;
        QVERIFY(layer.build(call));
        const QString line = layer.line();
        // The position is build's default, 12.5 and 40, since the call gives none.
        QVERIFY(line.startsWith(QStringLiteral(
            "<g id=\"var_7\" x=\"12.5\" y=\"40\" onclick=\"click\" onmouseover=\"mouseOver\" onmouseout=\"mouseOut\" "
            "onmousedown=\"mouseDown\" onmousemove=\"mouseMove\">")));
        for (const QString &piece : contains)
            QVERIFY2(line.contains(piece), qPrintable(piece + QStringLiteral(" in ") + line));
        QVERIFY(attributesSeparated(line));
        QCOMPARE(parseError(layer.SVGDoc.Linie()), QString());
        // The element has to go in before the closing tag; behind it, the document would have
        // content after its root.
        QCOMPARE(layer.SVGDoc.Linie().constLast(), QStringLiteral("</svg>"));
        QVERIFY(log.entries.isEmpty());
    }

    void counterDigits_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("digits");
        // Five whole digits are padded with zeros on the left and three decimals on the right:
        // 123.4 becomes 00123 and 400. The decimal point is drawn in another font size, so the
        // pattern does not pick it up.
        QTest::newRow("fraction") << "123.4" << "00123400";
        QTest::newRow("integer") << "5" << "00005000";
        QTest::newRow("empty") << "" << "00000000";
        // Three decimals are shown, so 4321 appears as 432.
        QTest::newRow("long fraction") << "98765.4321" << "98765432";
    }

    void counterDigits()
    {
        QFETCH(QString, value);
        QFETCH(QString, digits);
        Layer layer;
        QVERIFY(layer.build(make(QStringLiteral("counter"), value)));
        // The leading colons are needed: inside the class the plain name finds this slot, which
        // takes no arguments.
        QCOMPARE(::counterDigits(layer.line()), digits);
    }

    void valueThatIsNoNumber_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QString>("message");
        const QString head = QStringLiteral("Nie udało mi się narysować Zmiennej Typu ");
        QTest::newRow("lamp") << make(QStringLiteral("lamp"), QStringLiteral("ON")) << head + "Circle SVG var_7";
        // A decimal comma makes the value unreadable as a number; 123.4 with a point is accepted.
        QTest::newRow("counter") << make(QStringLiteral("counter"), QStringLiteral("12,5")) << head + "Counter SVG var_7";
        QTest::newRow("pump") << make(QStringLiteral("pump"), QStringLiteral("x")) << head + "Pump SVG var_7";
        Call c = make(QStringLiteral("valve"), QStringLiteral("x"));
        c.attribute = 12;
        QTest::newRow("valve") << c << head + "MieszaczZawor SVG var_7";
        QTest::newRow("fan") << make(QStringLiteral("fan"), QStringLiteral("x")) << head + "Wentylator SVG var_7";
        c = make(QStringLiteral("gauge"), QStringLiteral("x"));
        c.size = 30;
        // A max is needed here, because without one the gauge shows a word as plain text and the
        // build succeeds.
        c.max = 100;
        QTest::newRow("gauge") << c << head + "Gauge SVG var_7";
    }

    // A bad value: a new element does not appear, an existing one keeps its line.
    void valueThatIsNoNumber()
    {
        QFETCH(Call, call);
        QFETCH(QString, message);
        Layer layer;
        LogRecorder log;
        const qsizetype lines = layer.SVGDoc.Count();
        QVERIFY(!layer.build(call));
        QCOMPARE(layer.SVGDoc.Count(), lines);
        QCOMPARE(log.messages(QStringLiteral("ERROR_APP")), QStringList{message});

        Call good = call;
        good.value = QStringLiteral("1");
        QVERIFY(layer.build(good));
        const QString before = layer.line();
        // The position differs too, so this also shows that a refused value does not move the
        // element.
        QVERIFY(!layer.build(call, 99, 99));
        QCOMPARE(layer.line(), before);
    }

    void unknownVariantWritesNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("variant");
        QTest::newRow("switch 17") << "switch" << 17;
        QTest::newRow("valve 3") << "valve" << 3;
    }

    void unknownVariantWritesNothing()
    {
        QFETCH(QString, kind);
        QFETCH(int, variant);
        Layer layer;
        Call c = make(kind);
        c.attribute = variant;
        // A copy of the whole document, so that a changed line is noticed and not just a changed
        // count.
        const QStringList before = layer.SVGDoc.Linie();
        QVERIFY(!layer.build(c));
        QCOMPARE(layer.SVGDoc.Linie(), before);
        QCOMPARE(layer.drawing.pushes, 1);
    }

    void pushes_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<int>("onInsert");
        QTest::addColumn<int>("onReplace");
        Call c = make(QStringLiteral("switch"));
        c.attribute = 2;
        QTest::newRow("switch") << c << 1 << 0;
        c = make(QStringLiteral("valve"));
        c.attribute = 12;
        QTest::newRow("valve") << c << 1 << 0;
        QTest::newRow("lamp") << make(QStringLiteral("lamp")) << 1 << 0;
        QTest::newRow("pump") << make(QStringLiteral("pump")) << 1 << 0;
        QTest::newRow("counter") << make(QStringLiteral("counter")) << 1 << 0;
        c = make(QStringLiteral("gauge"));
        c.size = 30;
        QTest::newRow("gauge") << c << 1 << 0;
        // The fan is the one kind in this table that is pushed again when it is replaced; for the
        // others the second build changes the line in SVGDoc without a push.
        QTest::newRow("fan") << make(QStringLiteral("fan")) << 1 << 1;
        // Probe and final line; a redraw without measuring reuses the stored size.
        QTest::newRow("label") << make(QStringLiteral("label"), QString(), QStringLiteral("a")) << 2 << 0;
        QTest::newRow("frame") << make(QStringLiteral("frame"), QString(), QStringLiteral("a")) << 2 << 0;
    }

    void pushes()
    {
        QFETCH(Call, call);
        QFETCH(int, onInsert);
        QFETCH(int, onReplace);
        Layer layer;
        QVERIFY(layer.build(call));
        // pushes is a running total that the redraw does not reset, hence the sum in the second
        // comparison.
        QCOMPARE(layer.drawing.pushes, onInsert);
        const qsizetype lines = layer.SVGDoc.Count();
        QVERIFY(layer.build(call, 50, 60));
        QCOMPARE(layer.drawing.pushes, onInsert + onReplace);
        // An unchanged count means the line was replaced in place, not joined by a second element
        // with the same id.
        QCOMPARE(layer.SVGDoc.Count(), lines);
        QVERIFY(layer.line().startsWith(QStringLiteral("<g id=\"var_7\" x=\"50\" y=\"60\"")));
    }

    void labelFontAttributes()
    {
        Layer layer;
        // The three flags are bold, italic and underline, in that order.
        QVERIFY(layer.DodajEdytujZmiennaTypuLabelDoSVG(0, kId, 1, 2, 10, QStringLiteral("abc"), true, false, true,
                                                       QStringLiteral("#ff0000"), layer.SVGDoc, false));
        QVERIFY(layer.line().contains(QStringLiteral(
            "<text font-weight=\"bold\" style=\"text-decoration: underline\" fill=\"#ff0000\" text-anchor=\"start\"")));
        QCOMPARE(layer.drawing.measured, QStringList{kId});
        QVERIFY(attributesSeparated(layer.line()));
    }

    // New labels are measured from an invisible probe; later redraws measure
    // again only when asked, otherwise they reuse the stored size.
    void labelMeasuring()
    {
        Layer layer;
        TSVGDoc &svg = layer.SVGDoc;
        const auto label = [&](const QString &text, bool measure) {
            return layer.DodajEdytujZmiennaTypuLabelDoSVG(0, kId, 1, 2, 10, text, false, true, false,
                                                          QStringLiteral("#000000"), svg, measure);
        };
        QVERIFY(label(QStringLiteral("abc"), false));
        // 3 characters: 18 x 12 by the fake drawing.
        QCOMPARE(layer.TablicaZmiennych.at(0).SynopsisWidth, 18.0);
        QCOMPARE(layer.TablicaZmiennych.at(0).SynopsisHeight, 12.0);
        // The frame adds a margin to the measured text: 18 + 2 = 20 wide, 12 + 3 = 15 high, moved
        // by -1 and -(12 + 1) = -13. The table keeps the bare 18 x 12.
        QVERIFY(layer.line().contains(QStringLiteral("translate(-1, -13)")));
        QVERIFY(layer.line().contains(QStringLiteral("width=\"20\" height=\"15\"")));
        QVERIFY(layer.line().contains(QStringLiteral("font-style=\"italic\" fill=\"#000000\"")));

        QVERIFY(label(QStringLiteral("abcdefgh"), false));
        // Eight characters would need 48 + 2 = 50, but nothing was measured this time, so the
        // frame is still the stored 18 + 2.
        QVERIFY(layer.line().contains(QStringLiteral("width=\"20\" height=\"15\"")));
        QVERIFY(layer.line().contains(QStringLiteral(">abcdefgh </text>")));
        QCOMPARE(layer.drawing.measured.size(), 1);

        const int pushes = layer.drawing.pushes;
        QVERIFY(label(QStringLiteral("abcdefgh"), true));
        // Measuring again pushes the probe alone; the final line then goes into SVGDoc without
        // another push. That is why the drawing still holds the probe, at the same index as the
        // element in the document.
        QCOMPARE(layer.drawing.pushes, pushes + 1);
        // The pushed probe: invisible text with the probe's frame style.
        const QString probe = layer.drawing.lines.at(svg.Znajdz(kId));
        QVERIFY(probe.contains(QStringLiteral("\" style=\"border: 1px solid #000;\" onclick=\"click\"")));
        QVERIFY(probe.contains(QStringLiteral("<text font-style=\"italic\"  fill-opacity=\"0\" text-anchor=\"start\" "
                                              "font-size=\"10pt\"  >abcdefgh </text> </g>")));
        QCOMPARE(layer.TablicaZmiennych.at(0).SynopsisWidth, 48.0);
        QVERIFY(layer.line().contains(QStringLiteral("width=\"50\" height=\"15\"")));
        QVERIFY(!layer.line().contains(QStringLiteral("fill-opacity=\"0\" text-anchor")));
    }

    void frameProbe()
    {
        Layer layer;
        // Gives this id a fixed box in place of the size the fake works out from the text. The
        // left edge of 5 does not show in the result, which still starts at -1; the sizes follow
        // as 30.25 + 2 = 32.25 and 20.5 + 3 = 23.5.
        layer.drawing.boxes.insert(kId, QRectF(5, -20.5, 30.25, 20.5));
        QVERIFY(layer.DodajEdytujZmiennaTypuLabelFrameDoSVG(0, kId, 1, 2, 9, QStringLiteral("x"), layer.SVGDoc, false));
        // The drawing saw the probe before the final line replaced it.
        QCOMPARE(layer.drawing.pushes, 2);
        QVERIFY(layer.line().contains(QStringLiteral("translate(-1, -21.5)")));
        QVERIFY(layer.line().contains(QStringLiteral("width=\"32.25\" height=\"23.5\"")));
        QCOMPARE(layer.TablicaZmiennych.at(0).SynopsisWidth, 30.25);
    }

    void measuringFailureIsLogged_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("label") << "label" << "Nie udało mi się narysować Zmiennej Typu Label SVG var_7";
        QTest::newRow("frame") << "frame" << "Nie udało mi się narysować Zmiennej Typu Frame Label SVG var_7";
    }

    void measuringFailureIsLogged()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        Layer layer;
        // Leaves nothing to measure: the builder returns false and logs one error, and the width
        // in the table stays 0.
        layer.drawing.drawsNothing = true;
        LogRecorder log;
        QVERIFY(!layer.build(make(kind, QString(), QStringLiteral("abc"))));
        QCOMPARE(log.messages(QStringLiteral("ERROR_APP")), QStringList{message});
        QCOMPARE(layer.TablicaZmiennych.at(0).SynopsisWidth, 0.0);
    }

    // Text from the server cannot add markup or break the layer.
    void serverTextIsEscaped_data()
    {
        QTest::addColumn<QString>("kind");
        const char *kinds[] = {"label", "frame", "counter", "pump", "fan", "gauge"};
        for (const char *k : kinds)
            QTest::newRow(k) << QString::fromLatin1(k);
    }

    void serverTextIsEscaped()
    {
        QFETCH(QString, kind);
        // Tries several ways out of the text: a quote that would end an attribute, a tag, an
        // ampersand and a line break.
        const QString hostile = QStringLiteral("\"/><script>alert(1)</script><g a='&\n");
        Layer layer;
        Call c = make(kind, QString(), hostile);
        // The gauge gets one of the sizes it is given elsewhere in these tests, 30, which is not a
        // factor around 1.
        c.size = kind == QLatin1String("gauge") ? 30 : 1;
        QVERIFY(layer.build(c));
        QVERIFY(!layer.line().contains(QStringLiteral("<script")));
        QVERIFY(layer.line().contains(QStringLiteral("&lt;script&gt;")));
        QCOMPARE(parseError(layer.SVGDoc.Linie()), QString());
        // The colour of a label comes from the server too.
        QVERIFY(layer.DodajEdytujZmiennaTypuLabelDoSVG(0, QStringLiteral("var_8"), 0, 0, 10, QStringLiteral("a"),
                                                       false, false, false, hostile, layer.SVGDoc, false));
        // var_8 is a second element, so both lines are parsed together. The colour stands inside
        // an attribute, where a raw quote would end the value early.
        QCOMPARE(parseError(layer.SVGDoc.Linie()), QString());
    }

    void numbersInMarkup_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QString>("head");
        // As a double the sum is 0.30000000000000004, and it must be written as 0.3.
        QTest::newRow("fractions") << 0.1 + 0.2 << -7.25 << "x=\"0.3\" y=\"-7.25\"";
        // 1234567 is written out in full; six significant digits would turn it into 1.23457e+06
        // and shift the element.
        QTest::newRow("large") << 1e20 << 1234567.0 << "x=\"1e+20\" y=\"1234567\"";
        QTest::newRow("tiny") << 1e-7 << 0.0 << "x=\"1e-07\" y=\"0\"";
    }

    void numbersInMarkup()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QString, head);
        Layer layer;
        QVERIFY(layer.build(make(QStringLiteral("lamp")), x, y));
        QVERIFY2(layer.line().contains(head), qPrintable(layer.line().left(60)));
        QCOMPARE(parseError(layer.SVGDoc.Linie()), QString());
    }
};

// Creates no GUI application: the layer draws into the fake, so the tests need no display.
QTEST_GUILESS_MAIN(tst_SynopticTemplates)
#include "tst_synoptictemplates.moc"
