/*
 * Tests how synoptic variables become SVG elements and how TRysunekSVG fits and paints an SVG,
 * with no editor window or server involved. A Layer gets its variables through KopiaRobocza,
 * generates the base document, adds elements to SVGDoc and measures or shows them through the
 * control set as RysunekZmiennych. That pointer, the background text and the variables are set
 * before GenerujPodstaweSVGZmiennych is called. The remaining tests check the attribute list of a
 * variable on a plain combo box and paint a mix of element kinds over a background.
 */
#include "app/objects/virtual/RysunekSVG.h"
#include "Screenshots.h"
#include "app/objects/virtual/SynoptykaAtrybuty.h"
#include "SerwerDB.h"
#include "SynoptykaZmiennych.h"

#include <QComboBox>
#include <QImage>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Supplies the background text from a plain member, so a test picks the drawing's viewBox by
// assigning a string before it generates the base document.
class Layer : public TSynoptykaZmiennych {
public:
    QString background;
    QString SVGPodkladu() const override { return background; }
};

// Builds a variable that is active and visible on the synoptic, so a test passes just what
// differs. Without a value the text stays a null QString, as for the later elements of
// drawsEveryKind.
TVariable variable(qint32 id, quint8 typ, quint8 attribute, double x, double y, const QString &value = QString())
{
    TVariable v;
    v.ID = id;
    v.Typ = typ;
    v.Attribute = attribute;
    v.SynopsisVisibility = true;
    v.SynopsisX = x;
    v.SynopsisY = y;
    v.IsActive = 1;
    v.Value = value;
    v.FontSize = 12;
    v.FontColor = QStringLiteral("#0000ff");
    v.Max = 100;
    v.UnitName = QStringLiteral("kWh");
    v.DisplayName = QStringLiteral("Temperatura@Temp");
    return v;
}

// Accepts a range around pure red, so slight blending by the painter does not fail a probe.
bool isRed(const QImage &image, int x, int y)
{
    const QColor c = image.pixelColor(x, y);
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

} // namespace

class tst_SynopticDrawing : public QObject {
    Q_OBJECT

private slots:
    // The drawing measures a label's real text: a longer text is wider.
    void measuresText()
    {
        // The layer keeps a raw pointer to the control, so the control is declared first and is
        // destroyed last.
        TRysunekSVG drawing;
        Layer layer;
        layer.RysunekZmiennych = &drawing;
        layer.background = QStringLiteral("<svg viewBox=\"0 0 800 600\"/>");
        layer.KopiaRobocza.UstawZmienne({variable(1, 3, 0, 10, 40), variable(2, 3, 0, 10, 80)});
        layer.GenerujPodstaweSVGZmiennych();
        // The first argument is the index in TablicaZmiennych, not the id: entry 0 is the variable
        // with ID 1 and element id var_1. The measured size ends up in that entry, where it is
        // read below.
        QVERIFY(layer.DodajEdytujZmiennaTypuLabelDoSVG(0, QStringLiteral("var_1"), 10, 40, 12, QStringLiteral("Ab"),
                                                       false, false, false, QStringLiteral("#000000"), layer.SVGDoc,
                                                       false));
        QVERIFY(layer.DodajEdytujZmiennaTypuLabelDoSVG(1, QStringLiteral("var_2"), 10, 80, 12,
                                                       QStringLiteral("Abcdefghijkl"), false, false, false,
                                                       QStringLiteral("#000000"), layer.SVGDoc, false));
        const TVariable &shortText = layer.TablicaZmiennych.at(0);
        const TVariable &longText = layer.TablicaZmiennych.at(1);
        QVERIFY(shortText.SynopsisWidth > 5);
        QVERIFY(shortText.SynopsisHeight > 5);
        // The texts have 12 and 2 characters. The factor is 3 rather than 6 because letters such
        // as i, j and l are narrow in a proportional font.
        QVERIFY(longText.SynopsisWidth > 3 * shortText.SynopsisWidth);
        QCOMPARE(longText.SynopsisHeight, shortText.SynopsisHeight);
    }

    // Elements stand where their outer group's x and y put them.
    void placesElements()
    {
        TRysunekSVG drawing;
        Layer layer;
        layer.RysunekZmiennych = &drawing;
        layer.background = QStringLiteral("<svg viewBox=\"0 0 800 600\"/>");
        layer.KopiaRobocza.UstawZmienne({variable(1, 2, 1, 100, 50, QStringLiteral("1"))});
        layer.GenerujPodstaweSVGZmiennych();
        layer.WyswietlZmienneSVG();
        // The box is in drawing units, so it is compared with SynopsisX 100 and SynopsisY 50
        // directly. The margin of 5 units leaves room for outlines and inner offsets.
        const std::optional<QRectF> box = drawing.ObszarElementu(QStringLiteral("var_1"));
        QVERIFY(box);
        QVERIFY2(box->left() > 95 && box->left() < 105, qPrintable(QString::number(box->left())));
        QVERIFY2(box->top() > 45 && box->top() < 55, qPrintable(QString::number(box->top())));
        // An id that is not in the drawing gives an empty optional, not an empty rectangle.
        QVERIFY(!drawing.ObszarElementu(QStringLiteral("var_2")));
        QVERIFY(drawing.TekstSVG().contains("transform=\"translate(100 50)\""));
    }

    // Fit inside, centred: a square drawing in a wide control has equal margins left and right.
    void fitsInsideCentred()
    {
        TRysunekSVG drawing;
        // The scale is the smaller of 500/100 and 300/100, so 3. The square becomes 300 pixels
        // wide, leaving (500 - 300) / 2 = 100 on both sides: red runs from x = 100 to 400, and the
        // probes lie 5 pixels inside and outside those edges.
        drawing.resize(500, 300);
        drawing.UstawSVGTekst(QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 100\">"
                                         "<rect width=\"100\" height=\"100\" fill=\"#ff0000\"/></svg>"));
        const QImage image = drawing.grab().toImage();
        QVERIFY(isRed(image, 250, 150));
        QVERIFY(isRed(image, 105, 5));
        QVERIFY(isRed(image, 395, 295));
        QVERIFY(!isRed(image, 95, 150));
        QVERIFY(!isRed(image, 405, 150));
    }

    // The count includes the leading "Brak", and selected is an index in the list. A count of -1
    // stands for a hidden list, whose contents are not checked. Attribute 99 matches no entry, so
    // "Brak" at index 0 is selected.
    void attributeList_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<int>("attribute");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("font");
        QTest::newRow("float gauge") << 14 << 31 << 10 << 7 << false;
        QTest::newRow("HR frame") << 4 << 5 << 13 << 12 << true;
        QTest::newRow("coils frame") << 2 << 5 << 10 << 1 << false;
        QTest::newRow("no position") << 0 << 99 << 11 << 0 << true;
        QTest::newRow("logical") << 3 << 0 << -1 << -1 << false;
    }

    // The old entry "stare" must be gone after filling, which the count and the first item show.
    // The window is shown because isVisible() is false for a child of a hidden window.
    void attributeList()
    {
        QFETCH(int, typ);
        QFETCH(int, attribute);
        QFETCH(int, count);
        QFETCH(int, selected);
        QFETCH(bool, font);
        QWidget window;
        QComboBox *list = new QComboBox(&window);
        list->addItem(QStringLiteral("stare"));
        window.show();
        // Attached after the first addItem, which itself moves the index from -1 to 0. From here
        // on filling and selecting must emit nothing, or a handler would take it for a choice by
        // the user.
        QSignalSpy changes(list, &QComboBox::currentIndexChanged);
        TVariable v = variable(1, quint8(typ), quint8(attribute), 0, 0);
        QCOMPARE(WypelnijListeAtrybutowIUstawAktualny(v, list), font);
        QCOMPARE(list->isVisible(), count > 0);
        QCOMPARE(changes.count(), 0);
        if (count > 0) {
            QCOMPARE(list->count(), count);
            QCOMPARE(list->currentIndex(), selected);
            QCOMPARE(list->itemText(0), QStringLiteral("Brak"));
        }
    }

    // Every element kind over a background, for a look at /tmp/synoptyka.png.
    void drawsEveryKind()
    {
        // The panel is declared before its two children, so they are destroyed first and detach
        // themselves. In the other order the panel would try to delete objects on the stack.
        QWidget panel;
        panel.resize(800, 600);
        TRysunekSVG background(&panel);
        // Created after the background, so it is stacked above it, and it gets the same geometry
        // so that both drawings scale alike.
        TRysunekSVG variables(&panel);
        background.setGeometry(panel.rect());
        variables.setGeometry(panel.rect());
        background.UstawSVGTekst(QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 400 300\">"
                                            "<rect width=\"400\" height=\"300\" fill=\"#eef4ff\"/>"
                                            "<path d=\"M0 150H400\" stroke=\"#88a\" stroke-width=\"4\"/></svg>"));
        Layer layer;
        layer.RysunekZmiennych = &variables;
        layer.background = QString::fromLatin1(background.TekstSVG());
        QVector<TVariable> vars{
            variable(1, 3, 0, 20, 30, QStringLiteral("21.5")),  variable(2, 2, 5, 120, 30, QStringLiteral("1")),
            variable(3, 5, 1, 220, 20, QStringLiteral("123.4")), variable(4, 2, 1, 20, 60, QStringLiteral("1")),
            variable(5, 2, 6, 60, 60),                           variable(6, 4, 2, 120, 70),
            variable(7, 0, 10, 220, 70),                         variable(8, 1, 12, 270, 70, QStringLiteral("1")),
            variable(9, 0, 22, 330, 70, QStringLiteral("1")),    variable(10, 4, 30, 20, 160, QStringLiteral("50")),
            variable(11, 4, 16, 180, 190),                       variable(12, 4, 13, 260, 180),
        };
        for (TVariable &v : vars)
            v.Noumber = 10;
        layer.KopiaRobocza.UstawZmienne(vars);
        // The global DB points to a local object here, so it must be reset before the function
        // returns. No QVERIFY may stand between the two assignments, since a failing one returns
        // at once and would leave the pointer dangling.
        TDB db;
        db.SerwerTablicaZmiennych = layer.TablicaZmiennych;
        DB = &db;
        layer.GenerujPodstaweSVGZmiennych();
        layer.ZmienTrybWyswietlaniaZmiennych(0);
        DB = nullptr;
        const QImage image = panel.grab().toImage();
        QVERIFY(image.save(Screenshots::path(QStringLiteral("synoptyka.png"))));
        // Something of the layer was drawn over the background.
        QVERIFY(drawing(image));
    }

private:
    // Samples one pixel in 4 x 4, so 30000 points of an 800 x 600 image, and wants more than 50
    // darker than gray 80. The background's own colours have grays of about 243 and 141, so they
    // cannot reach that count by themselves.
    static bool drawing(const QImage &image)
    {
        int dark = 0;
        for (int y = 0; y < image.height(); y += 4)
            for (int x = 0; x < image.width(); x += 4)
                if (qGray(image.pixel(x, y)) < 80)
                    ++dark;
        return dark > 50;
    }
};

QTEST_MAIN(tst_SynopticDrawing)
#include "tst_synopticdrawing.moc"
