// The element builders of the synoptic layer: one line of markup per variable.

#include "SynoptykaZmiennych.h"

#include "Log.h"
#include "SerwerFunkcjeTeksty.h"

#include <stdexcept>

namespace {


// The leading quote closes the y value that head leaves open, and the last character closes the
// opening tag of the outer group. Both event texts must keep these two ends, otherwise the line is
// not valid markup.
const QLatin1String kEvents("\" onclick=\"click\" onmouseover=\"mouseOver\" onmouseout=\"mouseOut\" "
                            "onmousedown=\"mouseDown\" onmousemove=\"mouseMove\">");
// The variant for probe lines, which are written to be measured and then replaced by the final
// line.
const QLatin1String kProbeEvents("\" style=\"border: 1px solid #000;\" onclick=\"click\" onmouseover=\"mouseOver\" "
                                 "onmouseout=\"mouseOut\" onmousedown=\"mouseDown\" onmousemove=\"mouseMove\">");

// Thrown inside a builder to give up on an element. The builders catch everything, log the id and
// return false, so the exception does not reach their callers and its text is not logged.
struct Failure : std::runtime_error {
    Failure() : std::runtime_error("element") {}
};

// The opening of every element line: the outer group with its id, position and events.
QString head(const QString &ID, double X, double Y, bool probe = false)
{
    // The id, x and y must stay first, in this order and with single spaces: IdElementuLinii looks
    // for the id at the start of the line, and umiescGrupe turns x and y into a translation only
    // when they follow it directly. The group is left open, so the rest of the line has to supply
    // its closing tag.
    QString s;
    s.reserve(256);
    s += QLatin1String("<g id=\"");
    s += SvgTekst(ID);
    s += QLatin1String("\" x=\"");
    s += SvgLiczba(X);
    s += QLatin1String("\" y=\"");
    s += SvgLiczba(Y);
    s += probe ? kProbeEvents : kEvents;
    return s;
}

// A value that must be a number when it is given.
void requireNumberOrEmpty(const QString &Value)
{
    // Empty and "12.5" pass, while "abc" or "1,5" throws. The builders call this before they write
    // anything, so a bad value leaves the element's line in SVG as it was.
    if (!Value.isEmpty() && !OdczytajLiczbe(Value))
        throw Failure();
}

void logFailure(const char *kind, const QString &ID)
{
    DodajBladDoLogu(QStringLiteral("Nie udało mi się narysować Zmiennej Typu ") + QLatin1String(kind) +
                                   QStringLiteral(" SVG ") + ID);
}

QString fontAttributes(bool Bold, bool Italic, bool Underline)
{
    // Each piece ends with a space so that the next attribute can follow directly. The underline
    // style must stay letter for letter what podkreslenie searches for, because the visible line
    // under the text is added there.
    QString s;
    if (Bold)
        s += QLatin1String("font-weight=\"bold\" ");
    if (Italic)
        s += QLatin1String("font-style=\"italic\" ");
    if (Underline)
        s += QLatin1String("style=\"text-decoration: underline\" ");
    return s;
}

QString labelProbe(const QString &ID, double X, double Y, double Size, const QString &Value, const QString &font)
{
    // The text is invisible but has the same font, size and trailing space as in labelFinal; a
    // difference in any of them would make the measured box wrong for the final text. There is no
    // rect here, so the box that comes back is that of the text alone.
    return head(ID, X, Y, true) + QLatin1String("<text ") + font +
           QLatin1String(" fill-opacity=\"0\" text-anchor=\"start\" font-size=\"") + SvgLiczba(Size) +
           QLatin1String("pt\"  >") + SvgTekst(Value) + QLatin1String(" </text> ") + QLatin1String("</g>");
}

QString frameProbe(const QString &ID, double X, double Y, double Size, const QString &Value)
{
    // The counterpart for frames: frameFinal writes no font style either, so none is measured.
    return head(ID, X, Y, true) + QLatin1String("<text fill-opacity=\"0\" text-anchor=\"start\" font-size=\"") +
           SvgLiczba(Size) + QLatin1String("pt\"  >") + SvgTekst(Value) + QLatin1String(" </text> ") +
           QLatin1String("</g>");
}

// The transparent (label) or drawn (frame) box around the text.
QString textBox(double W, double H, bool drawn)
{
    // The box reaches 1 past the text on the left and right, 1 above its height and 2 below the
    // baseline at y 0. For W 40 and H 16 the rect starts at (-1, -17) and is 42 by 19, so it ends
    // at (41, 2). The minus sign is fixed text, so H + 1 must not be negative. The undrawn box
    // stays in the line because podkreslenie reads its width and takes the 2 off again.
    return QLatin1String("<rect transform=\"translate(-1, -") + SvgLiczba(H + 1) +
           QLatin1String(")\" fill=\"#ffffff\" stroke=\"#2193f3\" stroke-width=\"") + QLatin1String(drawn ? "1" : "0") +
           QLatin1String("\"") + QLatin1String(" ") +
           QLatin1String("stroke-linejoin=\"round\" stroke-dashoffset=\"\" fill-rule=\"nonzero\" width=\"") +
           SvgLiczba(W + 2) + QLatin1String("\" height=\"") + SvgLiczba(H + 3) +
           QLatin1String("\" style=\"color: rgb(0, 0, 0); \" class=\"selected\" stroke-opacity=\"") +
           QLatin1String(drawn ? "1" : "0") + QLatin1String("\" fill-opacity=\"") + QLatin1String(drawn ? "1" : "0") +
           QLatin1String("\"/> ");
}

QString labelFinal(const QString &ID, double X, double Y, double Size, const QString &Value, const QString &font,
                   const QString &Kolor, double W, double H)
{
    // The box comes before the text, so in a line of this form the text is painted over it;
    // podkreslenie depends on the same order to find the box. The colour is escaped because it is
    // the caller's text and goes into an attribute.
    return head(ID, X, Y) + textBox(W, H, false) + QLatin1String("<text") + QLatin1String(" ") + font +
           QLatin1String("fill=\"") + SvgTekst(Kolor) + QLatin1String("\" text-anchor=\"start\" font-size=\"") +
           SvgLiczba(Size) + QLatin1String("pt\">") + SvgTekst(Value) + QLatin1String(" </text> ") +
           QLatin1String("</g>");
}

QString frameFinal(const QString &ID, double X, double Y, double Size, const QString &Value, double W, double H)
{
    // Frames have a fixed black text, and their box is visible because textBox is called with
    // drawn set.
    return head(ID, X, Y) + textBox(W, H, true) + QLatin1String("<text") +
           QLatin1String(" fill=\"#000000\" text-anchor=\"start\" font-size=\"") + SvgLiczba(Size) +
           QLatin1String("pt\">") + SvgTekst(Value) + QLatin1String(" </text> ") + QLatin1String("</g>");
}

// --- Counter ------------------------------------------------------------------------

struct CounterBox {
    // Despite its name this goes into the rect's x attribute; the corner radii are fixed in the
    // counter builder.
    const char *rx;
    // Goes into the rect's y attribute, before the shift by -1032.362 that the surrounding group
    // applies.
    const char *ry;
    const char *colour;
    // The x of the digit, which is anchored in the middle, so this is the centre of the digit and
    // not its left edge.
    const char *tx;
    // Chooses the part of the value the digit comes from, and also the light text colour used on
    // the red boxes.
    bool decimal;
    int digit; // integer digit n (units = 0) or decimal digit n (first after the point = 1)
};

// Runs from left to right: five integer digits, from n = 4 down to the units, then three decimals.
// Integer digits above the fifth and decimals after the third have no box and do not appear.
const CounterBox kCounterBoxes[] = {
    {".224", "1032.606", "#f1f1f1", "7.6", false, 4},     {"15.596", "1032.641", "#f1f1f1", "22.7", false, 3},
    {"30.97", "1032.67", "#f1f1f1", "38.4", false, 2},    {"46.33", "1032.684", "#f1f1f1", "53.8", false, 1},
    {"61.704", "1032.714", "#f1f1f1", "69", false, 0},    {"79.062", "1032.642", "#ff6565", "86.5", true, 1},
    {"94.422", "1032.656", "#ff6565", "101.7", true, 2},  {"109.796", "1032.685", "#ff6565", "117.3", true, 3},
};

QString counterDigit(const QString &Value, const CounterBox &box)
{
    // A value without a point has no decimals: they show "0", not the integer's digits.
    if (box.decimal && !Value.contains(u'.'))
        return QStringLiteral("0");
    // Decimal digits are numbered from 1 in the table but passed on from 0. For "12.34" the units
    // box asks for part 0, digit 0, and the first red box for part 1, digit 0.
    return TServerDisplayTexts::getCharOfValue(box.decimal ? 1 : 0, Value, box.decimal ? box.digit - 1 : box.digit);
}

// --- Switch ------------------------------------------------------------------------------

QString switchBody(quint8 Atrybut)
{
    // The markup of each case opens one group and closes three: its own, the scale group and the
    // outer group that the caller opened. A new case has to do the same. An unlisted value gives
    // an empty text, which the caller takes as nothing to draw.
    switch (Atrybut) {
    case 2:
    case 14:
    case 15:
        // Six filled squares in one path, 12 units apart and 10.5 wide.
        return QStringLiteral(
            "<g fill-rule=\"evenodd\" stroke=\"#000\" stroke-width=\".5070914\">"
            "<path d=\"M.2535457.2834859h10.500909v10.500909H.2535457zM12.25354556.28124156h10.500909v10.500909h-10."
            "500909zM24.25354556.2535457h10.500909v10.500909h-10.500909zM36.25354556.25357404h10."
            "500909v10.500909h-10.500909zM48.25354556.25357404h10.500909v10.500909h-10.500909zM60.25354556.25357404h10."
            "500909v10.500909h-10.500909z\"/>"
            "</g>"
            "</g>"
            "</g>");
    // Five squares at the same spacing, written as separate rects. The inner ids repeat in every
    // element of this kind; that does not disturb the lookup, since TSVGDoc indexes the outer
    // group's id alone.
    case 13: {
        struct Square {
            // y stands before x in this struct, so the rows below read as y, x, id.
            const char *y;
            const char *x;
            const char *id;
        };
        static const Square squares[] = {
            {"0.32904038", "0.32601914", "rect4688"},
            {"0.32679605", "12.326019", "rect4688-1"},
            {"0.29910019", "24.326019", "rect4688-1-7"},
            {"0.29912853", "36.326019", "rect4688-1-7-4"},
            {"0.29912853", "48.326019", "rect4688-1-7-4-0"},
        };
        QString s = QStringLiteral("<g ") + QStringLiteral("id=\"layer1\"> ");
        for (const Square &q : squares)
            s += QLatin1String("<rect ") + QLatin1String("y=\"") + QLatin1String(q.y) + QLatin1String("\" ") +
                 QLatin1String("x=\"") + QLatin1String(q.x) + QLatin1String("\" ") +
                 QLatin1String("height=\"10.500909\" ") + QLatin1String("width=\"10.500909\" ") +
                 QLatin1String("id=\"") + QLatin1String(q.id) + QLatin1String("\" ") +
                 QLatin1String("style=\"opacity:1;fill:#000000;fill-opacity:1;fill-rule:evenodd;stroke:#000000;"
                               "stroke-width:0.5070914;stroke-linecap:butt;stroke-linejoin:miter;stroke-miterlimit:4;"
                               "stroke-dasharray:none;stroke-opacity:1\" /> ");
        return s + QStringLiteral("</g></g></g>");
    }
    case 16:
        // A large disc with five small circles and an arc around it. The translation brings the
        // drawing to the origin: the leftmost circle begins at 151.19 - 4.67 = 146.52, which ends
        // up at about 0.06.
        return QStringLiteral(
            "<g stroke=\"#000\" transform=\"translate(-146.457 -44.346)\">"
            "<circle cx=\"180.8325\" cy=\"79.013992\" r=\"29.605263\" fill=\"#ccc\" stroke-width=\".78947359\"/>"
            "<circle cx=\"151.18958\" cy=\"78.631355\" r=\"4.6698775\" stroke-width=\".12453005\"/>"
            "<circle cx=\"164.67171\" cy=\"53.72065\" r=\"4.6698775\" stroke-width=\".12453005\"/>"
            "<circle cx=\"178.42172\" cy=\"49.077782\" r=\"4.6698775\" stroke-width=\".12453005\"/>"
            "<path fill=\"none\" stroke-width=\"3.88899994\" d=\"M202.53919 58.4751a29.605263 29.605263 0 0 1 "
            "6.67261 30.412027 29.605263 29.605263 0 0 1-24.22241 19.562473\"/>"
            "<circle cx=\"193.3035\" cy=\"52.247444\" r=\"4.6698775\" stroke-width=\".12453005\"/>"
            "<circle cx=\"154.55351\" cy=\"64.747444\" r=\"4.6698775\" stroke-width=\".12453005\"/>"
            "</g>"
            "</g>"
            "</g>");
    case 22:
        // The same kind of drawing with three small circles and the arc placed elsewhere, shifted
        // by its own offsets to the origin.
        return QStringLiteral(
            "<g stroke=\"#000\" transform=\"translate(-38.69 -19.832)\">"
            "<circle cx=\"72.5\" cy=\"52.005043\" r=\"29.605263\" fill=\"#ccc\" stroke-width=\".78947359\"/>"
            "<circle cx=\"43.421787\" cy=\"52.510777\" r=\"4.6698775\" stroke-width=\".12453005\"/>"
            "<circle cx=\"48.511074\" cy=\"35.278637\" r=\"4.6698775\" stroke-width=\".12453005\"/>"
            "<circle cx=\"63.3325\" cy=\"24.564352\" r=\"4.6698775\" stroke-width=\".12453005\"/>"
            "<path fill=\"none\" stroke-width=\"3.88899994\" d=\"M75.198492 22.571744a29.605263 29.605263 0 0 1 "
            "25.195138 19.245719 29.605263 29.605263 0 0 1-6.659438 30.99749\"/>"
            "</g>"
            "</g>"
            "</g>");
    default:
        return {};
    }
}

} // namespace

// --- Labels and frames ------------------------------------------------------------------

bool TSynoptykaZmiennych::rysujTekstowy(bool Ramka, qint32 IndexInArray, const QString &ID, double X, double Y,
                                       double Size, const QString &Value, bool Bold, bool Italic, bool Underline,
                                       const QString &Kolor, TSVGDoc &SVG, bool CzyMamPoliczycNowyObszar)
{
    // Draws a text in two steps, since the box around it needs a size that only the drawing can
    // tell: a probe line is measured, then replaced by the final line with its box. A missing
    // element takes both steps, an existing one takes them on request, and otherwise the size
    // stored in the table is used again. Nothing thrown in here reaches the caller.
    try {
        const QString font = fontAttributes(Bold, Italic, Underline);
        // Both lambdas capture by reference and are called within this function only, so the
        // captured parameters are still alive.
        const auto probe = [&] {
            return Ramka ? frameProbe(ID, X, Y, Size, Value) : labelProbe(ID, X, Y, Size, Value, font);
        };
        const auto final = [&](double W, double H) {
            return Ramka ? frameFinal(ID, X, Y, Size, Value, W, H)
                         : labelFinal(ID, X, Y, Size, Value, font, Kolor, W, H);
        };
        // An index outside the table is allowed: the element is still drawn, but its size is
        // neither remembered nor looked up.
        const bool entry = IndexInArray >= 0 && IndexInArray < TablicaZmiennych.size();
        // Pushes the probe and reads its size back from the drawing.
        const auto measure = [&](const QString &probeLine, double &W, double &H) {
            WyslijSVGDoRysunku(SVG);
            // Without a drawing, or when the drawing finds no box for the id, the attempt ends as
            // a failure, because the final line cannot be built without a size.
            const std::optional<QRectF> box =
                RysunekZmiennych ? RysunekZmiennych->ZmierzElement(probeLine, ID) : std::nullopt;
            if (!box)
                throw Failure();
            W = box->width();
            H = box->height();
            // Stored under the entry's index as soon as it is known, before the final line is
            // built.
            if (entry)
                KopiaRobocza.ZapamietajRozmiar(IndexInArray, W, H);
        };

        double W = 0;
        double H = 0;
        const qint32 line = SVG.Znajdz(ID);
        // Znajdz gives -1 for a missing id and does not return 0, so this is the branch for a new
        // element.
        if (line <= 0) {
            const QString p = probe();
            SVG.Wstaw(p);
            measure(p, W, H);
            // Wstaw put the probe directly in front of the closing line, which makes it the last
            // but one. A layer of 4 lines grows to 5 and the probe is at 5 - 2 = 3.
            SVG.Zamien(qint32(SVG.Count() - 2), final(W, H));
            // Replaces the probe in the drawing, which measure pushed, with the finished element.
            WyslijSVGDoRysunku(SVG);
        } else if (CzyMamPoliczycNowyObszar) {
            // The measured probe takes the element's own line, so its place in the layer, and with
            // it the painting order, is kept. The final line is written to SVG without a push; it
            // reaches the drawing with the next one.
            const QString p = probe();
            SVG.Zamien(line, p);
            measure(p, W, H);
            SVG.Zamien(line, final(W, H));
        } else {
            // No measuring and no push here, which keeps moving or recolouring a text cheap. The
            // stored size has to belong to the current text and font; after a change of either the
            // caller must ask for a new area. Without an entry W and H stay 0 and the box shrinks
            // to 2 by 3.
            if (entry) {
                W = TablicaZmiennych.at(IndexInArray).SynopsisWidth;
                H = TablicaZmiennych.at(IndexInArray).SynopsisHeight;
            }
            SVG.Zamien(line, final(W, H));
        }
        return true;
    } catch (...) {
        // Failures of every kind end here, those of the log text above as well as exceptions from
        // the calls in between; the caller learns of them through false.
        logFailure(Ramka ? "Frame Label" : "Label", ID);
        return false;
    }
}

// The variant with a transparent box, in which the font style and colour of the caller are used.
bool TSynoptykaZmiennych::DodajEdytujZmiennaTypuLabelDoSVG(qint32 IndexInArray, const QString &ID, double X, double Y,
                                                          double Size, const QString &Value, bool Bold, bool Italic,
                                                          bool Underline, const QString &Kolor, TSVGDoc &SVG,
                                                          bool CzyMamPoliczycNowyObszar)
{
    return rysujTekstowy(false, IndexInArray, ID, X, Y, Size, Value, Bold, Italic, Underline, Kolor, SVG,
                         CzyMamPoliczycNowyObszar);
}

// The variant with a visible box. Frames have no style or colour of their own, so these arguments
// are fixed and frameProbe and frameFinal do not receive them.
bool TSynoptykaZmiennych::DodajEdytujZmiennaTypuLabelFrameDoSVG(qint32 IndexInArray, const QString &ID, double X,
                                                               double Y, double Size, const QString &Value,
                                                               TSVGDoc &SVG, bool CzyMamPoliczycNowyObszar)
{
    return rysujTekstowy(true, IndexInArray, ID, X, Y, Size, Value, false, false, false, QString(), SVG,
                         CzyMamPoliczycNowyObszar);
}

// --- Elements drawn from fixed markup ---------------------------------------------------------

namespace {

// Says when writeElement hands the layer to the drawing. Where a rule does not push, the change is
// in SVG alone and the caller has to push it, which lets several replaced elements share one
// redraw.
enum class PushRule {
    AfterInsert,       // push only after inserting a new line
    AfterInsertBranch, // push whenever the line was missing, even if nothing was written
    Always,            // push after inserting and after replacing
};

// Writes `line` (empty: nothing to write) as the element `ID` and pushes by the rule.
bool writeElement(TSynoptykaZmiennych &layer, TSVGDoc &SVG, const QString &ID, const QString &line, PushRule rule)
{
    // The shared last step of the builders with fixed markup; these need no measuring, so the
    // complete line is written at once.
    const qint32 found = SVG.Znajdz(ID);
    if (found <= 0) {
        if (!line.isEmpty())
            SVG.Wstaw(line);
        // Under AfterInsertBranch the drawing is refreshed even when an unlisted attribute
        // produced no line, so the layer goes out unchanged.
        if (!line.isEmpty() || rule == PushRule::AfterInsertBranch)
            layer.WyslijSVGDoRysunku(SVG);
    } else if (!line.isEmpty()) {
        SVG.Zamien(found, line);
        if (rule == PushRule::Always)
            layer.WyslijSVGDoRysunku(SVG);
    }
    // False means there was nothing to write. It comes without a log entry, unlike the false that
    // a builder returns after an exception.
    return !line.isEmpty();
}

} // namespace

bool TSynoptykaZmiennych::DodajEdytujZmiennaTypuCounterDoSVG(const QString &ID, double X, double Y, double Size,
                                                            double Rotate, const QString &Value, const QString &Text,
                                                            TSVGDoc &SVG)
{
    try {
        // Checked first because the digits below are picked from the text by position, without
        // converting it to a number.
        requireNumberOrEmpty(Value);
        // A greater Size gives a smaller counter: 1 gives scale 1, 2 gives 0.8, and 6 gives 0.
        const double scale = 1 - (Size - 1) / 5;
        QString s = head(ID, X, Y);
        s += QLatin1String("<g transform=\"rotate(") + SvgLiczba(Rotate) + QLatin1String(") scale(") +
             SvgLiczba(scale) + QLatin1String(")\" >");
        // The coordinates inside this group lie around y 1032 to 1052, and the shift brings them
        // up to the origin: a box at 1032.606 lands at 0.244 and the text line at 1049 lands at
        // 16.638.
        s += QLatin1String("<g fill-rule=\"evenodd\" stroke=\"#000\" stroke-width=\".567\"  "
                           "transform=\"translate(0 -1032.362)\" >");
        // The caption starts at 126, just right of the last box, which ends at 109.796 + 14.433 =
        // 124.229.
        s += QLatin1String("<text x=\"126\" y=\"1049\" stroke-width=\"0\" dy=\"0\" text-anchor=\"start\" "
                           "font-size=\"18\">") +
             SvgTekst(Text) + QLatin1String("</text>");
        for (const CounterBox &box : kCounterBoxes) {
            s += QLatin1String("<rect width=\"14.433\" height=\"19.533\" x=\"") + QLatin1String(box.rx) +
                 QLatin1String("\" y=\"") + QLatin1String(box.ry) + QLatin1String("\" fill=\"") +
                 QLatin1String(box.colour) + QLatin1String("\" rx=\"2.74\" ry=\"6.116\"/>");
            // The digit follows its rect so that it is painted on top of it. Integer digits get no
            // fill attribute and so use the default black.
            s += QLatin1String("<text x=\"") + QLatin1String(box.tx) +
                 QLatin1String("\" y=\"1049\" stroke-width=\"0\" dy=\"0\" text-anchor=\"middle\" font-size=\"18\"") +
                 QLatin1String(box.decimal ? " fill=\"#f1f1f1\"" : "") + QLatin1String(">") +
                 SvgTekst(counterDigit(Value, box)) + QLatin1String("</text>");
            // The point is fixed text written once, after the units box, and does not depend on
            // Value: "12" still gets the point, followed by three zeros.
            if (!box.decimal && box.digit == 0)
                s += QLatin1String("<text x=\"75.5\" y=\"1052\" font-size=\"14\">.</text>");
        }
        // Closes the shifted group, the group with rotation and scale, and the outer group from
        // head.
        s += QLatin1String("</g></g></g>");
        return writeElement(*this, SVG, ID, s, PushRule::AfterInsert);
    } catch (...) {
        logFailure("Counter", ID);
        return false;
    }
}

bool TSynoptykaZmiennych::DodajEdytujZmiennaTypuCircleDoSVG(const QString &ID, double X, double Y, double Size,
                                                           double /*Rotate*/, const QString &Mode,
                                                           const QString &Value, const QString & /*Text*/,
                                                           TSVGDoc &SVG)
{
    try {
        // Any mode other than "G" uses the red pair of colours.
        const bool green = Mode == QLatin1String("G");
        // Starts with the dark colour of the pair, which remains for an empty value as well as for
        // 0.
        QLatin1String colour = green ? QLatin1String("#669966") : QLatin1String("#FF6666");
        if (!Value.isEmpty()) {
            const std::optional<double> v = OdczytajLiczbe(Value);
            if (!v)
                throw Failure();
            // A lamp is lit by any value but 0.
            if (*v != 0)
                colour = green ? QLatin1String("#66ff33") : QLatin1String("#FF0033");
        }
        QString s = head(ID, X, Y);
        // The translation is applied after the scale, so it does not grow with Size. At Size 1 the
        // centre lands at about (20, 20); at Size 2 it is at 2 * 24.857 - 4.857 = 44.857 across.
        s += QLatin1String("<g transform=\"translate(-4.857 -5.72) scale(") + SvgLiczba(Size) + QLatin1String(")\" >");
        s += QLatin1String("<circle ") + QLatin1String(" r=\"19.781931\"") + QLatin1String(" cy=\"25.719328\"") +
             QLatin1String(" cx=\"24.857143\"") + QLatin1String(" id=\"path4138\"") + QLatin1String(" ") +
             QLatin1String("style=\"opacity:1;fill:") + colour +
             QLatin1String(";fill-opacity:1;fill-rule:evenodd;stroke:#000000;stroke-width:0.43613708;"
                           "stroke-linecap:butt;stroke-linejoin:miter;stroke-miterlimit:4;stroke-dasharray:none;"
                           "stroke-opacity:1\" />");
        s += QLatin1String("</g></g>");
        return writeElement(*this, SVG, ID, s, PushRule::AfterInsert);
    } catch (...) {
        logFailure("Circle", ID);
        return false;
    }
}

bool TSynoptykaZmiennych::DodajEdytujZmiennaTypuStacyjkaDoSVG(const QString &ID, double X, double Y, double Size,
                                                             double /*Rotate*/, quint8 Atrybut,
                                                             const QString & /*Value*/, const QString & /*Text*/,
                                                             TSVGDoc &SVG)
{
    try {
        // The attribute alone decides the drawing; an unlisted one gives an empty body.
        const QString body = switchBody(Atrybut);
        QString s;
        // The opening is written only together with a body. On its own it would be a line that is
        // not empty, so writeElement would store it, and its two groups would stay open, since the
        // body brings their closing tags.
        if (!body.isEmpty())
            s = head(ID, X, Y) + QLatin1String("<g transform=\"scale(") + SvgLiczba(Size) + QLatin1String(")\" >") +
                body;
        // For an unlisted attribute this writes nothing and returns false, but still pushes the
        // layer if the element was missing.
        return writeElement(*this, SVG, ID, s, PushRule::AfterInsertBranch);
    } catch (...) {
        logFailure("Stacyjka", ID);
        return false;
    }
}

bool TSynoptykaZmiennych::DodajEdytujZmiennaTypuPumpDoSVG(const QString &ID, double X, double Y, double Size,
                                                         double Rotate, const QString &Value, const QString &Text,
                                                         TSVGDoc &SVG)
{
    try {
        // The value must be a number if given, though it does not appear in the drawing.
        requireNumberOrEmpty(Value);
        QString s = head(ID, X, Y);
        // Here Size is the factor itself, so a greater one enlarges the pump.
        s += QLatin1String("<g transform=\"scale(") + SvgLiczba(Size) + QLatin1String(")\" >");
        // Turns the triangle about (11.5, 11.5). Its matrix puts the tip at 11 * 0.969 + 0.84 =
        // 11.499 across, so the tip is right above that centre when Rotate is 0.
        s += QLatin1String("<g transform=\"rotate(") + SvgLiczba(Rotate) + QLatin1String(" 11.5 11.5)\">");
        s += QLatin1String("<path fill=\"#ccc\" stroke=\"#000\" d=\"M0 17.350853L11-1.7017059 22 17.350853z\" "
                           "transform=\"matrix(.969 0 0 .97045 .84 4.127)\"/>");
        // The rotated group ends before the text is written, so the caption stays level whatever
        // Rotate is.
        s += QLatin1String("</g>");
        s += QLatin1String("<text x=\"11.5\" y=\"17\" font-size=\"9\" text-anchor=\"middle\">") + SvgTekst(Text) +
             QLatin1String("</text>");
        s += QLatin1String("</g></g>");
        return writeElement(*this, SVG, ID, s, PushRule::AfterInsert);
    } catch (...) {
        logFailure("Pump", ID);
        return false;
    }
}

bool TSynoptykaZmiennych::DodajEdytujZmiennaTypuMieszaczZaworDoSVG(const QString &ID, double X, double Y,
                                                                  double Size, double Rotate, quint8 Atrybut,
                                                                  const QString &Value, const QString & /*Text*/,
                                                                  TSVGDoc &SVG)
{
    try {
        requireNumberOrEmpty(Value);
        QString s;
        // Other attributes leave s empty, so that writeElement gets nothing to write and this
        // returns false without a log entry.
        if (Atrybut == 12 || Atrybut == 21 || Atrybut == 26 || Atrybut == 27) {
            s = head(ID, X, Y);
            // No centre is given, so the rotation is about the origin of the element, the point
            // set by X and Y, and the symbol swings round it instead of turning in place.
            s += QLatin1String("<g transform=\"rotate(") + SvgLiczba(Rotate) + QLatin1String(") scale(") +
                 SvgLiczba(Size) + QLatin1String(")\" >");
            s += QLatin1String("<g id=\"layer1\" fill=\"#ccc\" fill-rule=\"evenodd\" stroke=\"#000\" "
                               "stroke-width=\".9525134\">");
            // The first of two triangles whose tips face each other at about y 11.22; this one
            // opens to the right, the next one to the left.
            s += QLatin1String("<path id=\"path4138\" d=\"M17.0679702 11.2201833L32.0317062.9032123l.000002 "
                               "20.633941z\"/>");
            s += QLatin1String(" <path id=\"path4138-9\" d=\"M15.4288042 11.2211393L.4650678 "
                               "21.5381103.4650658.9041693z\"/>");
            // Closes the fill group, the transform group and the outer group, so it has to stay
            // inside the condition together with head.
            s += QLatin1String("</g></g></g>");
        }
        return writeElement(*this, SVG, ID, s, PushRule::AfterInsertBranch);
    } catch (...) {
        logFailure("MieszaczZawor", ID);
        return false;
    }
}

bool TSynoptykaZmiennych::DodajEdytujZmiennaTypuWentylatorDoSVG(const QString &ID, double X, double Y, double Size,
                                                               double Rotate, const QString &Value,
                                                               const QString &Text, TSVGDoc &SVG)
{
    try {
        // Only a check: a value that is not a number stops the redraw, but a valid one does not
        // change the picture.
        requireNumberOrEmpty(Value);
        QString s = head(ID, X, Y);
        // The rotation is about the element's origin and not the disc's centre at (15, 15), and it
        // includes the caption, which turns with the fan.
        s += QLatin1String("<g transform=\"rotate(") + SvgLiczba(Rotate) + QLatin1String(") scale(") +
             SvgLiczba(Size) + QLatin1String(")\" >");
        s += QLatin1String("<g>");
        s += QLatin1String("<circle cx=\"15\" cy=\"15\" r=\"14\" fill=\"#ccc\" fill-rule=\"evenodd\" stroke=\"#000\"/>");
        // The two crossing bars over the disc, both in one path with the default black fill.
        s += QLatin1String("<path fill-rule=\"evenodd\" d=\"M4.0906597 5.6772008L28.144886 9.4895296l-.14544 "
                           "1.0189964L3.9452201 6.6961971zm.0599125 18.7107662l24.0542258-3.812328-.145439-1.018997-"
                           "24.0542265 3.812329z\"/>");
        s += QLatin1String("<text x=\"11.07919477\" y=\"18.81558082\" style=\"line-height:125%\" font-size=\"40\">");
        // The tspan sets its own position and size, so the caption is drawn at 11.25 and not at
        // the 40 of the enclosing text.
        s += QLatin1String("<tspan x=\"11.07919477\" y=\"18.81558082\" font-size=\"11.25\">") + SvgTekst(Text) +
             QLatin1String("</tspan>");
        s += QLatin1String("</text>");
        s += QLatin1String("</g></g></g>");
        // The only builder that also pushes after replacing a line, so each successful call
        // redraws the layer.
        return writeElement(*this, SVG, ID, s, PushRule::Always);
    } catch (...) {
        logFailure("Wentylator", ID);
        return false;
    }
}

bool TSynoptykaZmiennych::DodajEdytujZmiennaTypuGaugeDoSVG(const QString &ID, double X, double Y, double Size,
                                                          double Rotate, const QString &Value, const QString &Text,
                                                          double Min, double Max, TSVGDoc &SVG)
{
    try {
        double angle = 0;
        // Max must be above 0 because it is the divisor. If it is not, or Value is empty, the
        // pointer keeps angle 0 and Value is not checked for being a number.
        if (!Value.isEmpty() && Max > 0) {
            const std::optional<double> v = OdczytajLiczbe(Value);
            if (!v)
                throw Failure();
            // The full scale spans 270 degrees: 50 of 100 gives 135 and 100 of 100 gives 270. The
            // result is not limited, so 120 of 100 turns the pointer to 324.
            angle = *v / Max * 270;
        }
        // As with the counter, a greater Size gives a smaller gauge, here counted from 30: 30
        // gives scale 1, 32 gives 0.6, and 35 gives 0.
        const double scale = 1 - (Size - 30) / 5;
        QString s = head(ID, X, Y);
        // The markup is long and appended in many pieces, so room is made once instead of growing
        // the string repeatedly.
        s.reserve(4096);
        s += QLatin1String("<g transform=\"rotate(") + SvgLiczba(Rotate) + QLatin1String(") scale(") +
             SvgLiczba(scale) + QLatin1String(")\" >");
        // The dial is centred at (54, 54); the pointer's rotation and the hub drawn last use the
        // same point, so the three must change together.
        s += QLatin1String(" <circle cx=\"54\" cy=\"54\" r=\"52.38\" fill=\"#CCC\" stroke=\"#000\" stroke-width=\".5\"/>");
        // The orange and red zones are fixed shapes and do not follow Min, Max or Value.
        s += QLatin1String("<circle cx=\"54\" cy=\"54\" r=\"47.142\" fill=\"#FFF\" stroke=\"#E0E0E0\" "
                           "stroke-width=\"2\"/><path fill=\"#f89406\" d=\"M95.134 36.962a44.523 44.523 0 0 1 1.21 "
                           "30.796L86.38 64.52a34.047 34.047 0 0 0-.925-23.55z\"/>");
        s += QLatin1String("<path fill=\"#ea3b36\" d=\"M96.344 67.758a44.523 44.523 0 0 1-10.86 17.725l-7.41-7.408a34."
                           "047 34.047 0 0 0 8.307-13.554z\"/><text x=\"54\" y=\"33\" fill=\"#333\" stroke-width=\"0\" "
                           "dy=\"6\" text-anchor=\"middle\" font-size=\"12\">");
        s += SvgTekst(Text);
        s += QLatin1String("</text>");
        s += QLatin1String("<path stroke=\"#666\" d=\"M20.504 74.526l-4.466 2.737m.6-11.123l-4.982 1.618m3.18-10.676l-"
                           "5.222.41m5.586-9.638l-5.175-.82\"/><path stroke=\"#333\" stroke-width=\"2\" "
                           "d=\"M28.073 79.927l-5.556 5.556\"/>");
        s += QLatin1String("<text x=\"30.666\" y=\"77.334\" fill=\"#333\" stroke-width=\"0\" dy=\"2.333\" "
                           "font-size=\"7\">");
        // Min labels the left end of the scale and starts at 30.666. Max is anchored at its end at
        // 77.334, the mirror image about 54, so both labels grow inwards.
        s += SvgLiczba(Min);
        s += QLatin1String("</text>");
        s += QLatin1String("<path stroke=\"#666\" d=\"M22.218 30.91l-4.238-3.08m10.506-3.703l-3.4-3.983m11.079-1.147l-"
                           "2.378-4.667M44.83 15.8l-1.224-5.093\"/>");
        s += QLatin1String("<path stroke=\"#333\" stroke-width=\"2\" d=\"M20.125 39.97l-7.26-3.008\"/><path "
                           "stroke=\"#666\" d=\"M63.17 15.8l1.224-5.093m7.441 8.29l2.378-4.667m5.301 9.797l3.4-3."
                           "983m2.868 10.766l4.238-3.08\"/>");
        s += QLatin1String("<path stroke=\"#333\" stroke-width=\"2\" d=\"M54 17.334V9.477\"/><path stroke=\"#FFF\" "
                           "d=\"M92.8 47.854l5.175-.82m-4.811 10.048l5.222.41m-7.024 8.648l4.982 1.618m-8.848 6.768l4."
                           "466 2.737\"/>");
        s += QLatin1String("<path stroke=\"#333\" stroke-width=\"2\" d=\"M87.875 39.97l7.26-3.008M79.927 79.927l5.556 "
                           "5.556\"/><text x=\"77.334\" y=\"77.334\" fill=\"#333\" stroke-width=\"0\" dy=\"2.333\" "
                           "text-anchor=\"end\" font-size=\"7\">");
        s += SvgLiczba(Max);
        s += QLatin1String("</text>");
        // The rotation is on the pointer's path and not on this group, so the value text further
        // down in the same group stays level.
        s += QLatin1String("<g class=\"pointerContainer\"><path transform=\"rotate(");
        s += SvgLiczba(angle);
        s += QLatin1String(" 54 54)\" fill=\"#DC3912\" fill-opacity=\".7\"");
        // The path data begins here and continues through the next four appends. The space at the
        // start of each piece separates its first number from the last one before it and must not
        // be removed.
        s += QLatin1String(" stroke=\"#C63310\" d=\"M64.80141187 10.80638844l-1.92358895 6.15907408c-1.9237603 "
                           "6.1568446-5.76785118");
        s += QLatin1String(" 18.47430696-8.1666158 26.53355422-2.3987646 8.05924726-3.34911594 11.8595936-3.82027472 "
                           "15.27101257-.46927238");
        s += QLatin1String(" 3.4126196-.45900912 6.43493984.2604156 6.61557502.72062534.17874878 2.15229855-2.4829869 "
                           "3.34373958-5.71428514");
        s += QLatin1String(" 1.19041215-3.23301328 2.14076348-7.03335963 3.8175308-15.27169874 1.67848236-8.239368 "
                           "4.0833807-20.91672876");
        s += QLatin1String(" 5.28582988-27.25540914l1.20279226-6.34005235\" style=\"transition:all 2.2s\"/><text "
                           "x=\"54\" y=\"86\" stroke-width=\"0\"");
        s += QLatin1String(" dy=\"5.5\" text-anchor=\"middle\" font-size=\"9\">");
        // Shows the text as it was given, without reformatting, so "7.50" keeps its zero; an empty
        // value leaves the place blank.
        s += SvgTekst(Value);
        s += QLatin1String("</text></g><circle cx=\"54\" cy=\"54\" r=\"6.286\" fill=\"#2193F3\" stroke=\"#666\"/>");
        s += QLatin1String("</g></g>");
        // A new gauge is pushed at once, while a replaced one waits for the caller's push.
        return writeElement(*this, SVG, ID, s, PushRule::AfterInsert);
    } catch (...) {
        logFailure("Gauge", ID);
        return false;
    }
}
