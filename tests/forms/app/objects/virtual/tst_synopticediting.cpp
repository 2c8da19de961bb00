/*
 * Drives the synoptic editor with synthetic mouse, drop and button input and checks that the
 * variable table, the SVG document and the side panes stay in step. For each test init() builds a
 * new fixture with its simulated server, the test opens object 201, and cleanup() tears it down.
 * Most tests go through openWithLayer(), which fixes the drawing and pixel sizes so positions can
 * be computed by hand, and then label(), which puts a variable at a known place. Mouse positions
 * are pixels of SVGZmienne, while stored positions are drawing units; toPixel() converts between
 * them.
 */
#include "VirtualObjectFixture.h"
#include "KodyZapytan.h"
#include "Screenshots.h"

#include "app/objects/virtual/SerwerWirtualnyObiektWlasciwosci.h"
#include "StrzalkiUpDown.h"
#include "WyborKoloru.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QProgressBar>
#include <QSvgWidget>

// The resources live in a static library.
static void initResources() { Q_INIT_RESOURCE(resources); }

namespace {

// Reads the global at each call because the pane can be freed and created again during a test.
// Don't keep the pointer across a close.
TFormSerwerWirtualnyObiektWlasciwosci *props() { return FormSerwerWirtualnyObiektWlasciwosci; }

// An empty drawing whose viewBox alone sets the units: layerSvg(1000, 500) gives viewBox "0 0 1000
// 500".
QString layerSvg(double mx, double my)
{
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 %1 %2\"></svg>")
        .arg(mx)
        .arg(my);
}

} // namespace

// The helpers below are private, yet the edits built in everyEditAsksBeforeClosing_data() can call
// them because those lambdas are written inside a member function.
class TestSynopticEditing : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initResources(); }
    void init();
    void cleanup();

    void fitAndDrop_data();
    void fitAndDrop();
    void baseFontSizeFollowsTheLayer();
    void pressOffsetIsKeptWhileMoving();
    void clicksShowAndHideTheVariable();
    void severalRowsPlaceNothing();
    void dragEndedElsewhere();
    void iconsFollowThePanel();
    void noneClearsTheBackground();
    void graphicShownOrFetched();
    void baseFontSizeStep();
    void variableFontSizeStep();
    void synopticTick();
    void displayKind();
    void nameAndFont();
    void dockingAndClosing();
    void everyEditAsksBeforeClosing_data();
    void everyEditAsksBeforeClosing();
    void fontBoxFollowsTheDefaultFontStep();
    void screenshots();

private:
    TFormSerwerNowyWirtualnyObiekt *e() const { return f->e(); }
    // Opens object 201 with its background, the drawing mx x my units in w x h pixels.
    bool openWithLayer(double mx, double my, int w, int h);
    // Puts variable id on the synoptic as a label at (x, y), with `more` changes.
    void label(qint32 id, double x, double y, const std::function<void(TVariable &)> &more = {});
    void mouse(QEvent::Type type, const QPointF &pixel, Qt::MouseButtons buttons);
    void drop(const QPointF &pixel);
    QPointF toPixel(double x, double y) const;

    std::unique_ptr<VirtualObjectFixture> f;
};

// Qt Test runs this before each test function and each data row, so a row never sees the edits of
// the one before. If setUp() fails, the test function is not run.
void TestSynopticEditing::init()
{
    f = std::make_unique<VirtualObjectFixture>();
    QVERIFY(f->setUp());
}

void TestSynopticEditing::cleanup()
{
    f->tearDown();
    f.reset();
    // The pane's global must be null once the fixture is gone, or the next test would begin with a
    // pointer to the old pane.
    QVERIFY(!props());
}

// Replaces the text of graphic 31 in memory, so showing it needs no download, and returns true
// only if the editor read the wanted viewBox from it. Callers wrap it in QVERIFY, since the
// positions they compute depend on that size.
bool TestSynopticEditing::openWithLayer(double mx, double my, int w, int h)
{
    if (!f->open(QStringLiteral("Edytuj"), 201) || !props())
        return false;
    const int g = TServerFunctions::getIndexInArrayOfIdGraphic(31);
    if (g < 0)
        return false;
    DB->SerwerTablicaGrafik[g].SVG = layerSvg(mx, my);
    e()->WyswietlWybranyPodklad(31);
    // Both controls get the same size, so layer and background can be fitted alike. The fit
    // depends on that size, so ObliczSkalowanie() has to follow the resizing.
    e()->SVGPodklad->resize(w, h);
    e()->SVGZmienne->resize(w, h);
    e()->ObliczSkalowanie();
    // Exact comparison works because the tests use whole numbers, which a double holds exactly.
    return e()->viewBoxMaxX == mx && e()->viewBoxMaxY == my;
}

// Writes the position through the working copy and draws the layer again. It also forgets the
// pending changes, including edits made before the call, so a test that checks CosZrobilem has to
// call it before its own edit.
void TestSynopticEditing::label(qint32 id, double x, double y, const std::function<void(TVariable &)> &more)
{
    const bool set = e()->KopiaRobocza.Zmien(id, [&](TVariable &v) {
        v.Typ = 3;
        v.Attribute = 0;
        v.SynopsisVisibility = true;
        v.SynopsisX = x;
        v.SynopsisY = y;
        // Runs after the defaults, so `more` may override them: displayKind() replaces Typ 3 and
        // Attribute 0 with 1 and 12.
        if (more)
            more(v);
    });
    // The call stands outside the assertion because Q_ASSERT does not evaluate its argument in a
    // release build.
    Q_ASSERT(set);
    e()->KopiaRobocza.ZapomnijZmiany(); // the fixture's setting, not the user's
    e()->WyswietlZmienneSVG();
}

// Sends the event straight to the variable layer, whatever lies under the real pointer. `buttons`
// is the state after the event: the left button for a press or a drag, none for a release or for
// hovering.
void TestSynopticEditing::mouse(QEvent::Type type, const QPointF &pixel, Qt::MouseButtons buttons)
{
    // A move reports no button of its own; the held ones are in `buttons`.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent ev(type, pixel, e()->SVGZmienne->mapToGlobal(pixel), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(e()->SVGZmienne, &ev);
}

// The mime data is empty, so what gets placed must come from the editor's drag state and the
// pane's selection. Callers set those first.
void TestSynopticEditing::drop(const QPointF &pixel)
{
    QMimeData data;
    // Outside a real drag the application hands drops to no widget.
    QDropEvent ev(pixel, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    e()->SVGZmienneDragDrop(&ev);
}

// The inverse of what the editor does with a pointer position. Offsets are in drawing units, so
// they are added before scaling, and one factor serves both axes. For a 1000 x 500 drawing in 800
// x 600 pixels the factor is 0.8 and OffsetY 125, so (500, 250) becomes (400, (250 + 125) * 0.8) =
// (400, 300).
QPointF TestSynopticEditing::toPixel(double x, double y) const
{
    const TSkalowanieSynoptyki &s = e()->Skalowanie;
    const double w = e()->SVGPodklad->width(), h = e()->SVGPodklad->height();
    if (TSkalowanieSynoptyki::Szeroki(w, h, e()->viewBoxMaxX, e()->viewBoxMaxY))
        return {x * s.PowiekszenieY, (y + s.OffsetY) * s.PowiekszenieY};
    return {(x + s.OffsetX) * s.PowiekszenieX, y * s.PowiekszenieX};
}

// A wide drawing fills the width and is centred vertically, a tall one the other way round; equal
// proportions count as wide. For the wide row the factor is 800 / 1000 = 0.8 and the offset (600 /
// 0.8 - 500) / 2 = 125. For the tall row the factor is 600 / 1000 = 0.6, and pixel 400 gives 400 /
// 0.6 - 416.67 = 250 units.
void TestSynopticEditing::fitAndDrop_data()
{
    QTest::addColumn<double>("mx");
    QTest::addColumn<double>("my");
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<QPointF>("pixel");
    QTest::addColumn<bool>("wide");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("offset");
    QTest::addColumn<QPointF>("placed");
    QTest::addColumn<quint8>("typ");

    QTest::newRow("square is wide") << 100.0 << 100.0 << 500 << 500 << QPointF(250, 100) << true << 5.0 << 0.0
                                    << QPointF(50, 20) << quint8(3);
    QTest::newRow("wide") << 1000.0 << 500.0 << 800 << 600 << QPointF(400, 300) << true << 0.8 << 125.0
                          << QPointF(500, 250) << quint8(3);
    QTest::newRow("tall counter") << 500.0 << 1000.0 << 800 << 600 << QPointF(400, 300) << false << 0.6
                                  << (800 / 0.6 - 500) / 2 << QPointF(250, 500) << quint8(5);
}

// The fit of each case, the drawing placed like the background, the readout,
// and a variable dropped from the pane at a pixel.
void TestSynopticEditing::fitAndDrop()
{
    QFETCH(double, mx);
    QFETCH(double, my);
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(QPointF, pixel);
    QFETCH(bool, wide);
    QFETCH(double, factor);
    QFETCH(double, offset);
    QFETCH(QPointF, placed);
    QFETCH(quint8, typ);
    QVERIFY(openWithLayer(mx, my, w, h));

    const TSkalowanieSynoptyki &s = e()->Skalowanie;
    QCOMPARE(TSkalowanieSynoptyki::Szeroki(w, h, mx, my), wide);
    // Just the factor and offset of the case in use are compared: the Y pair for a wide drawing,
    // the X pair for a tall one.
    QCOMPARE(wide ? s.PowiekszenieY : s.PowiekszenieX, factor);
    QVERIFY(qAbs((wide ? s.OffsetY : s.OffsetX) - offset) < 1e-9);
    // Layer and background land on the same pixels.
    const QRectF expected = s.ProstokatWarstwy(w, h, mx, my);
    // Were the two rectangles to differ, an element would appear beside the spot of the background
    // where it was dropped.
    QCOMPARE(e()->SVGZmienne->ProstokatRysunku(), expected);
    QCOMPARE(e()->SVGPodklad->ProstokatRysunku(), expected);

    // Variable 1017 is not on the synoptic yet.
    const int i = e()->getIndexVariable(1017);
    QVERIFY(i >= 0);
    // The text after the "@" is there to show that it is not drawn: the counter's line is checked
    // below for "m3" alone.
    e()->KopiaRobocza.Zmien(1017, [typ](TVariable &v) {
        v.Typ = typ;
        v.Attribute = typ == 5 ? 1 : 0;
        v.UnitName = QStringLiteral("m3@metry");
    });
    QVERIFY(!e()->TablicaZmiennych.at(i).SynopsisVisibility);

    // The pane starts a drag of its one selected row.
    TListViewEx *list = f->pane()->ListViewEx1;
    list->clearSelection();
    list->SelectRow(list->FindById(1017));
    // Sets by hand the state of a drag from the pane, because no real drag runs here. The id names
    // the single row being dragged; -1 means there is none.
    e()->LewyPrzyciskWDole = true;
    e()->CiagneZListy = true;
    e()->CiagneZListyJedenID = 1017;
    mouse(QEvent::MouseMove, pixel, Qt::LeftButton);
    // Seven significant digits hide the rounding of a division by 0.6, so the text can be compared
    // exactly while the stored values below need a tolerance.
    QCOMPARE(props()->LabelX->text(), QStringLiteral("X: ") + QString::number(placed.x(), 'g', 7));
    QCOMPARE(props()->LabelY->text(), QStringLiteral("Y: ") + QString::number(placed.y(), 'g', 7));
    drop(pixel);

    const TVariable &v = e()->TablicaZmiennych.at(i);
    QVERIFY(qAbs(v.SynopsisX - placed.x()) < 1e-9);
    QVERIFY(qAbs(v.SynopsisY - placed.y()) < 1e-9);
    // The second pair repeats the position, and SynopsisX2 and SynopsisY2 hold the drawn width and
    // height. They are positive only if the element was measured after it was drawn.
    QCOMPARE(v.SynopsisX1, v.SynopsisX);
    QCOMPARE(v.SynopsisY1, v.SynopsisY);
    QVERIFY(v.SynopsisVisibility);
    QVERIFY(v.SynopsisX2 > 0 && v.SynopsisY2 > 0);
    // Znajdz() gives the line of the element with this id in the document, or -1 when there is
    // none.
    const qint32 line = e()->SVGDoc.Znajdz(QStringLiteral("var_1017"));
    QVERIFY(line > 0);
    if (typ == 5)
        QVERIFY(e()->SVGDoc.Linia(line).contains(QStringLiteral(">m3<")));
    // The pane marks a variable on the synoptic with a square, so its row has to be refreshed by
    // the drop as well.
    QCOMPARE(list->Text(list->FindById(1017), TFormSerwerWirtualnyObiektPrzypisaneZmienne::KolumnaS),
             QStringLiteral("\u25A0"));
    QVERIFY(props()->PanelWlasciwosci->isVisibleTo(props()));
    QCOMPARE(props()->LabelID->text(), QStringLiteral("1017"));
    // The drop ends the drag. State left over would make the next pointer move act as if the row
    // were still being dragged.
    QVERIFY(!e()->CiagneZListy && !e()->LewyPrzyciskWDole);
    QCOMPARE(e()->CiagneZListyJedenID, -1);

    // Leaving the layer empties the readout.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(e()->SVGZmienne, &leave);
    QVERIFY(props()->LabelX->text().isEmpty() && props()->LabelY->text().isEmpty());
}

void TestSynopticEditing::baseFontSizeFollowsTheLayer()
{
    QVERIFY(openWithLayer(100, 100, 500, 500));
    // The base size is the viewBox diagonal / 1500 * 24. For 100 x 100 that is 141.42 / 1500 * 24
    // = 2.26, shown as 2; for 1000 x 1000 it is 22.63, shown as 23. The box rounds, the field
    // keeps the fraction.
    QVERIFY(qAbs(e()->PowiekszenieCzcionki - std::sqrt(20000.0) / 1500 * 24) < 1e-9);
    QCOMPARE(props()->Edit7->text(), QStringLiteral("2"));
    QVERIFY(openWithLayer(1000, 1000, 500, 500));
    QVERIFY(qAbs(e()->PowiekszenieCzcionki - 22.627) < 1e-3);
    QCOMPARE(props()->Edit7->text(), QStringLiteral("23"));
}

// Pressed 10 units right of its origin, the element keeps that offset to the
// pointer while it moves and is stored there on release.
void TestSynopticEditing::pressOffsetIsKeptWhileMoving()
{
    QVERIFY(openWithLayer(100, 100, 500, 500));
    label(1002, 20, 50);
    // The box comes from the drawn element, since the label's extent depends on the font. If the
    // text were less than 10 units wide, the point 10 units right of the origin would miss it,
    // which the contains() check reports.
    const std::optional<QRectF> box = e()->SVGZmienne->ObszarElementu(QStringLiteral("var_1002"));
    QVERIFY(box);
    const QPointF at(30, box->center().y());
    QVERIFY(box->contains(at));

    // Hovering shows the size-all cursor.
    mouse(QEvent::MouseMove, toPixel(at.x(), at.y()), Qt::NoButton);
    QCOMPARE(e()->SVGZmienne->cursor().shape(), Qt::SizeAllCursor);

    mouse(QEvent::MouseButtonPress, toPixel(at.x(), at.y()), Qt::LeftButton);
    QCOMPARE(e()->IDKliknietejZmiennej, 1002);
    // The pointer is at 30 and the element's origin at 20, so the offset kept is 10 units, not
    // pixels.
    QVERIFY(qAbs(e()->KlikDeltaX - 10) < 1e-9);
    // A press on the drawing also selects the variable's row in the pane.
    QCOMPARE(f->pane()->ListViewEx1->RecordId(f->pane()->ListViewEx1->SelectedRow()), 1002);
    // Two moves are sent to show that the position follows the pointer and does not add up. After
    // the second the pointer is at 30 + 40 = 70, and minus the offset of 10 the element stands at
    // 60.
    mouse(QEvent::MouseMove, toPixel(at.x() + 20, at.y() + 10), Qt::LeftButton);
    QVERIFY(e()->LewyPrzyciskWDole);
    mouse(QEvent::MouseMove, toPixel(at.x() + 40, at.y() + 15), Qt::LeftButton);
    // The line moved; the entry is not written before the release.
    const QString line = e()->SVGDoc.Linia(e()->SVGDoc.Znajdz(QStringLiteral("var_1002")));
    QVERIFY2(line.contains(QStringLiteral("x=\"60\"")), qPrintable(line));
    QCOMPARE(e()->TablicaZmiennych.at(e()->getIndexVariable(1002)).SynopsisX, 20.0);

    // The release writes the position to the table: x = 70 - 10 = 60, and y = 50 + 15 = 65 because
    // the vertical offset is kept in the same way.
    mouse(QEvent::MouseButtonRelease, toPixel(at.x() + 40, at.y() + 15), Qt::NoButton);
    const TVariable &v = e()->TablicaZmiennych.at(e()->getIndexVariable(1002));
    QVERIFY(qAbs(v.SynopsisX - 60) < 1e-9);
    QVERIFY(qAbs(v.SynopsisY - 65) < 1e-9);
    QCOMPARE(v.SynopsisX1, v.SynopsisX);
    QCOMPARE(v.SynopsisY1, v.SynopsisY);
    // The size is measured again on release and may differ from the earlier box by less than half
    // a unit.
    QVERIFY(qAbs(v.SynopsisX2 - box->width()) < 0.5);
    QVERIFY(qAbs(v.SynopsisY2 - box->height()) < 0.5);
    QCOMPARE(e()->IDKliknietejZmiennej, -1);
    QVERIFY(!e()->LewyPrzyciskWDole);
}

void TestSynopticEditing::clicksShowAndHideTheVariable()
{
    QVERIFY(openWithLayer(100, 100, 500, 500));
    label(1002, 20, 50);
    const std::optional<QRectF> box = e()->SVGZmienne->ObszarElementu(QStringLiteral("var_1002"));
    QVERIFY(box);
    QVERIFY(!props()->PanelWlasciwosci->isVisibleTo(props()));

    // A press and a release at the same pixel, with no move between, select the variable without
    // moving it.
    const QPointF on = toPixel(box->center().x(), box->center().y());
    mouse(QEvent::MouseButtonPress, on, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, on, Qt::NoButton);
    QVERIFY(props()->PanelWlasciwosci->isVisibleTo(props()));
    QCOMPARE(props()->LabelID->text(), QStringLiteral("1002"));
    // A click leaves the element where it was.
    QCOMPARE(e()->TablicaZmiennych.at(e()->getIndexVariable(1002)).SynopsisX, 20.0);

    // The far corner is checked to be empty first, so that the click there tests the background
    // and not an element.
    QVERIFY(e()->ElementPodKursorem(QPointF(499, 499)).isEmpty());
    mouse(QEvent::MouseButtonPress, QPointF(499, 499), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, QPointF(499, 499), Qt::NoButton);
    QVERIFY(!props()->PanelWlasciwosci->isVisibleTo(props()));
    // With nothing selected the pane holds -1, so its controls no longer refer to the variable
    // shown before.
    QCOMPARE(props()->IdKliknietej, -1);
}

void TestSynopticEditing::severalRowsPlaceNothing()
{
    QVERIFY(openWithLayer(100, 100, 500, 500));
    // A copy of the whole table. QVector shares its data until one side is written to, so later
    // changes to the editor's table do not reach it.
    const QVector<TVariable> before = e()->TablicaZmiennych;
    const QString layer = e()->SVGDoc.Tekst();
    TListViewEx *list = f->pane()->ListViewEx1;
    list->clearSelection();
    list->SelectRow(list->FindById(1017), true);
    // The second argument adds the row to the selection, as the count of 2 confirms.
    list->SelectRow(list->FindById(1026), true);
    QCOMPARE(list->SelectedCount(), 2);
    e()->LewyPrzyciskWDole = true;
    e()->CiagneZListy = true;
    // With two rows selected there is no single variable to place, hence -1. The drop must change
    // neither table nor layer, but it still has to end the drag.
    e()->CiagneZListyJedenID = -1;
    mouse(QEvent::MouseMove, QPointF(250, 250), Qt::LeftButton);
    drop(QPointF(250, 250));
    QCOMPARE(e()->SVGDoc.Tekst(), layer);
    for (int i = 0; i < before.size(); ++i) {
        QCOMPARE(e()->TablicaZmiennych.at(i).SynopsisX, before.at(i).SynopsisX);
        QCOMPARE(e()->TablicaZmiennych.at(i).SynopsisVisibility, before.at(i).SynopsisVisibility);
    }
    QVERIFY(!e()->CiagneZListy && !e()->LewyPrzyciskWDole);
}

// A drag from the pane dropped elsewhere: the next move over the layer draws
// nothing and a later drop places nothing.
void TestSynopticEditing::dragEndedElsewhere()
{
    QVERIFY(openWithLayer(100, 100, 500, 500));
    label(1002, 20, 50);
    TListViewEx *list = f->pane()->ListViewEx1;
    list->clearSelection();
    list->SelectRow(list->FindById(1002));
    // Pressed and released once, so a copy of it is at hand.
    const std::optional<QRectF> box = e()->SVGZmienne->ObszarElementu(QStringLiteral("var_1002"));
    QVERIFY(box);
    mouse(QEvent::MouseButtonPress, toPixel(box->center().x(), box->center().y()), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, toPixel(box->center().x(), box->center().y()), Qt::NoButton);
    const QString layer = e()->SVGDoc.Tekst();
    e()->LewyPrzyciskWDole = true;
    e()->CiagneZListy = true;
    e()->CiagneZListyJedenID = 1002;
    // A move with no button held tells the editor that the drag ended somewhere else. It must
    // clear the drag state then, or the drop below would put variable 1002 at the new place.
    mouse(QEvent::MouseMove, QPointF(400, 400), Qt::NoButton);
    QCOMPARE(e()->SVGDoc.Tekst(), layer);
    QVERIFY(!e()->CiagneZListy && !e()->LewyPrzyciskWDole);
    drop(QPointF(400, 400));
    QCOMPARE(e()->TablicaZmiennych.at(e()->getIndexVariable(1002)).SynopsisX, 20.0);
}

void TestSynopticEditing::iconsFollowThePanel()
{
    QVERIFY(f->open(QStringLiteral("Edytuj"), 201));
    QVERIFY(e()->SVGZapiszV);
    e()->resize(1100, 700);
    // The layout follows the resize through events, so the position is polled. The icon's corner
    // stays 95 pixels from the right and bottom edges of the panel's contents.
    QVERIFY(waitFor([this] {
        return e()->SVGZapiszV->pos()
               == QPoint(e()->Panel21->contentsRect().width() - 95, e()->Panel21->contentsRect().height() - 95);
    }));
    // The layer is drawn over the whole panel and rescaled with it.
    QCOMPARE(e()->SVGZmienne->size(), e()->Panel21->size());
    QCOMPARE(e()->SVGPodklad->size(), e()->Panel21->size());
}

// "Brak" clears the background and locks and empties the base font size.
void TestSynopticEditing::noneClearsTheBackground()
{
    QVERIFY(f->open(QStringLiteral("Edytuj"), 201));
    // The starting state is checked first, since an object without a background would pass the
    // rest without any change having happened.
    QVERIFY(!e()->SVGPodklad->CzyPusty());
    QVERIFY(props()->Edit7->isEnabled());
    QVERIFY(!props()->Edit7->text().isEmpty());
    // Entry 0 is "Brak". Setting the index emits the same signal as a choice by the user, so the
    // pane's own handler does the work.
    props()->ComboBox1->setCurrentIndex(0);
    QVERIFY(e()->SVGPodklad->CzyPusty());
    QVERIFY(e()->LabelBrakGrafiki->isVisibleTo(e()));
    QVERIFY(props()->Edit7->text().isEmpty());
    QVERIFY(!props()->Edit7->isEnabled());
    QVERIFY(!props()->UpDown4->isEnabled());
    QVERIFY(!props()->LabelRozmiarCzcionki->isEnabled());
    // A resize does not fill the locked box.
    e()->Panel21Resize();
    QVERIFY(props()->Edit7->text().isEmpty());
}

// A graphic already in memory is shown at once; another is fetched once.
void TestSynopticEditing::graphicShownOrFetched()
{
    QVERIFY(f->open(QStringLiteral("Edytuj"), 201));
    const int g31 = TServerFunctions::getIndexInArrayOfIdGraphic(31);
    const int g32 = TServerFunctions::getIndexInArrayOfIdGraphic(32);
    QVERIFY(g31 >= 0 && g32 >= 0);
    // The list has "Brak" before the graphics, so the graphic at array index g is entry g + 1, and
    // the number in its text is that same g + 1.
    QCOMPARE(props()->ComboBox1->count(), DB->SerwerTablicaGrafik.size() + 1);
    QCOMPARE(props()->ComboBox1->currentIndex(), g31 + 1);
    QCOMPARE(props()->ComboBox1->itemText(g32 + 1),
             QString::number(g32 + 1) + QStringLiteral(". ") + DB->SerwerTablicaGrafik.at(g32).Name
                 + QStringLiteral(" - ") + DB->SerwerTablicaGrafik.at(g32).Description);
    // The text of graphic 32 is not in memory yet, which is what makes choosing it cause a
    // download.
    QVERIFY(DB->SerwerTablicaGrafik.at(g32).SVG.isEmpty());

    f->server().clearRequests();
    props()->ComboBox1->setCurrentIndex(g32 + 1);
    QCOMPARE(e()->IdWybranejGrafiki, 32);
    // Checked before waitIdle(): the indicator has to appear at once, while the reply is still
    // pending.
    QVERIFY(e()->ActivityIndicator1->isVisibleTo(e()));
    QVERIFY(f->waitIdle());
    // Keeps the file downloads and leaves out other requests, so the count of 1 concerns the
    // graphic alone.
    QList<RecordedRequest> gets;
    for (const RecordedRequest &r : f->server().requests())
        if (r.path.startsWith(QStringLiteral("files/")))
            gets << r;
    QCOMPARE(gets.size(), 1);
    QCOMPARE(gets.at(0).method, QByteArray("GET"));
    QCOMPARE(gets.at(0).path, QStringLiteral("files/32"));
    QVERIFY(!e()->ActivityIndicator1->isVisibleTo(e()));
    QCOMPARE(e()->SVGPodklad->TekstSVG(), DB->SerwerTablicaGrafik.at(g32).SVG.toLatin1());

    f->server().clearRequests();
    props()->ComboBox1->setCurrentIndex(g31 + 1);
    QCOMPARE(e()->SVGPodklad->TekstSVG(), DB->SerwerTablicaGrafik.at(g31).SVG.toLatin1());
    QVERIFY(!e()->ActivityIndicator1->isVisibleTo(e()));
    QCOMPARE(e()->IdWybranejGrafiki, 31);
    // Lets the event loop run, so that a request sent with a delay would also be seen before the
    // list is checked to be empty.
    QTest::qWait(50);
    QVERIFY(f->server().requests().isEmpty());
    QVERIFY(f->waitIdle());
}

// Stepping the base font size from 12 to 13 adds 1 to every variable.
void TestSynopticEditing::baseFontSizeStep()
{
    QVERIFY(openWithLayer(100, 100, 500, 500));
    label(1002, 20, 50);
    props()->PokazWlasciwosciZmiennej(1002);
    QVector<double> before;
    for (const TVariable &v : e()->TablicaZmiennych)
        before << v.FontSize;
    // Typing alone steps nothing; the arrow reads the box, so the step starts from 12 whatever the
    // base size was.
    props()->Edit7->setText(QStringLiteral("12"));
    QTest::mouseClick(props()->UpDown4->Gora, Qt::LeftButton);
    QCOMPARE(props()->Edit7->text(), QStringLiteral("13"));
    QCOMPARE(e()->PowiekszenieCzcionki, 13.0);
    // The step adds the difference to each size instead of scaling it, so relative sizes in points
    // are kept: 12 becomes 13 and 20 becomes 21.
    for (int i = 0; i < before.size(); ++i)
        QCOMPARE(e()->TablicaZmiennych.at(i).FontSize, before.at(i) + 1);
    QCOMPARE(props()->Edit4->text(),
             QString::number(qRound(e()->TablicaZmiennych.at(e()->getIndexVariable(1002)).FontSize)));
    QVERIFY(props()->UpDown4->isEnabled());

    // A box without a number changes nothing and says so.
    f->boxes->clear();
    // Text that is no number must leave the sizes at the result of the first step, hence still
    // before + 1, and raise one message. The arrows have to work again afterwards.
    props()->Edit7->setText(QStringLiteral("abc"));
    QTest::mouseClick(props()->UpDown4->Gora, Qt::LeftButton);
    for (int i = 0; i < before.size(); ++i)
        QCOMPARE(e()->TablicaZmiennych.at(i).FontSize, before.at(i) + 1);
    QCOMPARE(f->boxes->boxes().size(), 1);
    QVERIFY(props()->UpDown4->isEnabled());
}

void TestSynopticEditing::variableFontSizeStep()
{
    QVERIFY(openWithLayer(100, 100, 500, 500));
    label(1002, 20, 50, [](TVariable &v) { v.FontSize = 12; });
    props()->PokazWlasciwosciZmiennej(1002);
    // The size of another variable, kept to show that this arrow acts on the shown variable alone,
    // unlike the base font size.
    const double other = e()->TablicaZmiennych.at(e()->getIndexVariable(1004)).FontSize;
    QCOMPARE(props()->Edit4->text(), QStringLiteral("12"));
    QTest::mouseClick(props()->UpDown3->Dol, Qt::LeftButton);
    QCOMPARE(e()->TablicaZmiennych.at(e()->getIndexVariable(1002)).FontSize, 11.0);
    QCOMPARE(e()->TablicaZmiennych.at(e()->getIndexVariable(1004)).FontSize, other);
    const QString line = e()->SVGDoc.Linia(e()->SVGDoc.Znajdz(QStringLiteral("var_1002")));
    // The closing quote is left out of the pattern, so a size written with decimals or a unit
    // matches too.
    QVERIFY2(line.contains(QStringLiteral("font-size=\"11")), qPrintable(line));
    // Typing into the box changes nothing.
    props()->Edit4->setText(QStringLiteral("40"));
    QTest::keyClick(props()->Edit4, Qt::Key_Return);
    QCOMPARE(e()->TablicaZmiennych.at(e()->getIndexVariable(1002)).FontSize, 11.0);
}

// Unticking "Synoptyka:" removes only that element and locks its controls but
// the colour picker; ticking it again draws every element.
void TestSynopticEditing::synopticTick()
{
    QVERIFY(openWithLayer(100, 100, 500, 500));
    // Two elements are placed so that the test can tell removing one from clearing the layer.
    label(1002, 20, 50);
    label(1004, 20, 80);
    props()->PokazWlasciwosciZmiennej(1002);
    QVERIFY(props()->CheckBox5->isChecked());
    // click() toggles the box and emits its signals as a user's click does; setChecked() would not
    // emit clicked().
    props()->CheckBox5->click();
    QVERIFY(!props()->CheckBox5->isChecked());
    QVERIFY(!e()->TablicaZmiennych.at(e()->getIndexVariable(1002)).SynopsisVisibility);
    // Hiding takes the element out of the document rather than drawing it invisible, while its
    // position stays in the table for the next tick.
    QCOMPARE(e()->SVGDoc.Znajdz(QStringLiteral("var_1002")), -1);
    QVERIFY(e()->SVGDoc.Znajdz(QStringLiteral("var_1004")) > 0);
    for (QWidget *w : std::initializer_list<QWidget *>{props()->ComboBox6, props()->Edit6, props()->Edit1,
                                                        props()->UpDown1, props()->UpDown3, props()->Edit4,
                                                        props()->RzToolButton3, props()->RzToolButton5})
        QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
    QVERIFY(props()->RzColorEdit1->isEnabled());
    TListViewEx *list = f->pane()->ListViewEx1;
    QCOMPARE(list->Text(list->FindById(1002), TFormSerwerWirtualnyObiektPrzypisaneZmienne::KolumnaS),
             QStringLiteral(" "));

    props()->CheckBox5->click();
    QVERIFY(e()->SVGDoc.Znajdz(QStringLiteral("var_1002")) > 0);
    QVERIFY(props()->ComboBox6->isEnabled());
    QCOMPARE(list->Text(list->FindById(1002), TFormSerwerWirtualnyObiektPrzypisaneZmienne::KolumnaS),
             QStringLiteral("\u25A0"));
}

// "Binarny - Zawór" turned to "Zawór - Pionowy" gets Attribute 21 and stands upright.
void TestSynopticEditing::displayKind()
{
    QVERIFY(openWithLayer(100, 100, 500, 500));
    // Typ 1 with Attribute 12 replaces the label defaults, so the pane starts on the horizontal
    // valve and hides the font size box.
    label(1002, 20, 50, [](TVariable &v) {
        v.Typ = 1;
        v.Attribute = 12;
    });
    props()->PokazWlasciwosciZmiennej(1002);
    QCOMPARE(props()->ComboBox30->currentText(), QStringLiteral("Binarny - Zawór"));
    QCOMPARE(props()->ComboBox6->currentText(), QStringLiteral("Zawór - Poziomy"));
    QVERIFY(!props()->Edit4->isVisibleTo(props()));
    const int upright = props()->ComboBox6->findText(QStringLiteral("Zawór - Pionowy"));
    // Greater than 0 rules out both -1 for a missing text and 0 for "Brak".
    QVERIFY(upright > 0);
    props()->ComboBox6->setCurrentIndex(upright);
    QCOMPARE(e()->TablicaZmiennych.at(e()->getIndexVariable(1002)).Attribute, quint8(21));
    const QString line = e()->SVGDoc.Linia(e()->SVGDoc.Znajdz(QStringLiteral("var_1002")));
    QVERIFY2(line.contains(QStringLiteral("rotate(90")), qPrintable(line));
    // "Brak" makes it a label with font options.
    props()->ComboBox6->setCurrentIndex(0);
    QCOMPARE(e()->TablicaZmiennych.at(e()->getIndexVariable(1002)).Attribute, quint8(0));
    QVERIFY(props()->Edit4->isVisibleTo(props()));
}

void TestSynopticEditing::nameAndFont()
{
    QVERIFY(openWithLayer(100, 100, 500, 500));
    label(1002, 20, 50);
    props()->PokazWlasciwosciZmiennej(1002);
    // setText() alone does not store the name; the Return key commits it, and the pane's row then
    // shows it too.
    props()->Edit2->setText(QStringLiteral("Nowa nazwa"));
    QTest::keyClick(props()->Edit2, Qt::Key_Return);
    QCOMPARE(e()->TablicaZmiennych.at(e()->getIndexVariable(1002)).DisplayName, QStringLiteral("Nowa nazwa"));
    TListViewEx *list = f->pane()->ListViewEx1;
    QCOMPARE(list->Text(list->FindById(1002), TFormSerwerWirtualnyObiektPrzypisaneZmienne::KolumnaNazwa),
             QStringLiteral("Nowa nazwa"));

    QTest::mouseClick(props()->RzToolButton3, Qt::LeftButton);
    // Compared with the button's state after the click, so the test does not depend on whether the
    // variable was bold before.
    QCOMPARE(e()->TablicaZmiennych.at(e()->getIndexVariable(1002)).FontBold, props()->RzToolButton3->isChecked());
    props()->UstawKolor(QColor(0x12, 0xAB, 0xEF), true);
    // The colour is stored with upper-case hex digits. QColor::name() gives lower case, so the two
    // texts differ when compared directly.
    QCOMPARE(e()->TablicaZmiennych.at(e()->getIndexVariable(1002)).FontColor, QStringLiteral("#12ABEF"));
    const QString line = e()->SVGDoc.Linia(e()->SVGDoc.Znajdz(QStringLiteral("var_1002")));
    QVERIFY2(line.contains(QStringLiteral("#12ABEF")), qPrintable(line));
    QCOMPARE(props()->RzColorEdit1->menu()->actions().first()->text(), QStringLiteral("Standard"));
    QCOMPARE(props()->RzColorEdit1->menu()->actions().last()->text(), QStringLiteral("Więcej"));

    // The object's name and description.
    props()->Edit3->setText(QStringLiteral("Obiekt A"));
    QTest::keyClick(props()->Edit3, Qt::Key_Return);
    props()->Edit5->setText(QStringLiteral("Opis A"));
    QTest::keyClick(props()->Edit5, Qt::Key_Return);
    QCOMPARE(e()->LabelNazwaObiektu->text(), QStringLiteral("Obiekt A"));
    QCOMPARE(e()->Opis, QStringLiteral("Opis A"));
    QVERIFY(e()->CosZrobilem);
    e()->KopiaRobocza.ZapomnijZmiany(); // no question on closing
}

void TestSynopticEditing::dockingAndClosing()
{
    QVERIFY(f->open(QStringLiteral("Edytuj"), 201));
    QVERIFY(props()->Dock);
    QVERIFY(props()->PanelDokowania->isVisible());
    // Floats the pane. The docked flag and the window title have to follow, since a floating pane
    // is a window of its own.
    QTest::mouseClick(props()->RzToolButton2, Qt::LeftButton);
    QVERIFY(e()->DokWlasciwosci()->isFloating());
    QVERIFY(!props()->Dock);
    QCOMPARE(props()->windowTitle(), QStringLiteral("Właściwości"));

    QTest::mouseClick(props()->RzToolButton1, Qt::LeftButton);
    // The pane may be freed only once events are processed, so the test waits for the global to
    // become null instead of checking it right after the click.
    QVERIFY(waitFor([] { return !props(); }));
    QVERIFY(!e()->WlasciwosciIstnieja());
    // The menu action builds a new pane: docked again, although the old one was floating when
    // closed, and with no variable shown.
    e()->Wlasciwosci1->trigger();
    QVERIFY(props());
    QVERIFY(props()->Dock);
    QVERIFY(e()->DokWlasciwosci()->isVisible());
    QVERIFY(!props()->PanelWlasciwosci->isVisibleTo(props()));

    // The floating window's own close frees it too.
    QTest::mouseClick(props()->RzToolButton2, Qt::LeftButton);
    QVERIFY(e()->DokWlasciwosci()->isFloating());
    e()->DokWlasciwosci()->close();
    QVERIFY(waitFor([] { return !props(); }));
}

using Edit = std::function<void(TestSynopticEditing *)>;

// A row pairs one edit, as a function run on the test object, with the task number pending while
// the editor closes; 0 means none. A new kind of edit that a save would send belongs here as a
// further row.
void TestSynopticEditing::everyEditAsksBeforeClosing_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<int>("task");
    auto row = [](const char *name, int task, Edit edit) { QTest::newRow(name) << edit << task; };
    // Drags the label 20 units to the right. QVERIFY inside a lambda leaves just the lambda, so
    // after a failure here the test function itself still goes on.
    const Edit moved = [](TestSynopticEditing *t) {
        const std::optional<QRectF> box = t->e()->SVGZmienne->ObszarElementu(QStringLiteral("var_1002"));
        QVERIFY(box);
        t->mouse(QEvent::MouseButtonPress, t->toPixel(box->center().x(), box->center().y()), Qt::LeftButton);
        t->mouse(QEvent::MouseMove, t->toPixel(box->center().x() + 20, box->center().y()), Qt::LeftButton);
        t->mouse(QEvent::MouseButtonRelease, t->toPixel(box->center().x() + 20, box->center().y()), Qt::NoButton);
    };
    // Drops without a move before it, so placing the variable must not rely on an earlier move
    // over the layer.
    const Edit dropped = [](TestSynopticEditing *t) {
        TListViewEx *list = t->f->pane()->ListViewEx1;
        list->clearSelection();
        list->SelectRow(list->FindById(1017));
        t->e()->LewyPrzyciskWDole = true;
        t->e()->CiagneZListy = true;
        t->e()->CiagneZListyJedenID = 1017;
        t->drop(t->toPixel(50, 50));
    };
    const Edit underline = [](TestSynopticEditing *t) {
        props()->PokazWlasciwosciZmiennej(1002);
        props()->RzToolButton5->click();
    };
    const Edit colour = [](TestSynopticEditing *t) {
        props()->PokazWlasciwosciZmiennej(1002);
        props()->UstawKolor(QColor(255, 0, 0), true);
    };
    const Edit size = [](TestSynopticEditing *t) {
        props()->PokazWlasciwosciZmiennej(1002);
        QTest::mouseClick(props()->UpDown3->Gora, Qt::LeftButton);
    };
    const Edit baseSize = [](TestSynopticEditing *) { QTest::mouseClick(props()->UpDown4->Gora, Qt::LeftButton); };
    const Edit tick = [](TestSynopticEditing *) {
        props()->PokazWlasciwosciZmiennej(1002);
        props()->CheckBox5->click();
    };
    // label() forgets the pending changes, so the choice in the list after it is what has to mark
    // the object as changed.
    const Edit kind = [](TestSynopticEditing *t) {
        t->label(1002, 20, 50, [](TVariable &v) {
            v.Typ = 1;
            v.Attribute = 12;
        });
        props()->PokazWlasciwosciZmiennej(1002);
        props()->ComboBox6->setCurrentIndex(props()->ComboBox6->findText(QStringLiteral("Zawór - Pionowy")));
    };
    const Edit none = [](TestSynopticEditing *) { props()->ComboBox1->setCurrentIndex(0); };
    const Edit onACard = [](TestSynopticEditing *t) {
        t->f->pane()->ListViewEx1->selectAll();
        t->e()->PrzypiszZaznaczoneZmienneDoKarty(2);
    };
    row("moved", 0, moved);
    // The rows with a pending task repeat edits from above, to show that the question depends on
    // the changes and not on what the program is waiting for.
    row("moved, device check pending", TKodZadania::SprawdzenieUrzadzen, moved);
    row("moved, background download pending", TKodZadania::TloWirtualnegoObiektu, moved);
    row("dropped", 0, dropped);
    row("underline", 0, underline);
    row("underline, device check pending", TKodZadania::SprawdzenieUrzadzen, underline);
    row("colour", 0, colour);
    row("font size", 0, size);
    row("base font size", 0, baseSize);
    row("synoptic tick", 0, tick);
    row("display kind", 0, kind);
    row("background none", 0, none);
    row("variables on a card", 0, onACard);
}

// Whatever a save would send counts as a change: closing asks, also while
// another task than the editor's own save is pending; Cancel keeps the work.
void TestSynopticEditing::everyEditAsksBeforeClosing()
{
    QFETCH(Edit, edit);
    QFETCH(int, task);
    QVERIFY(openWithLayer(100, 100, 500, 500));
    label(1002, 20, 50);
    // Without this check an object already marked as changed on opening would let the test pass
    // with an edit that marks nothing.
    QVERIFY(!e()->CosZrobilem);
    edit(this);
    QVERIFY(e()->CosZrobilem);
    // The text a save would send, taken before and after the refused close. Equal texts show that
    // Cancel lost none of the work.
    const QString before = Json::writeText(e()->ObiektDoZapisu(nullptr));
    f->boxes->clear();
    // The answer is queued before the action is triggered, because the question is asked and
    // answered inside trigger().
    f->boxes->answer(MessageBoxAnswer::Cancel);
    // A global of the program, set just for the close. It is reset before the first check, since a
    // failing one returns and would leave the task pending for later rows.
    AktualneZadanie = task;
    e()->Zamknij1->trigger();
    AktualneZadanie = 0;
    QCOMPARE(f->boxes->boxes().size(), 1);
    QCOMPARE(f->boxes->last().title, QStringLiteral("Pytanie"));
    QVERIFY(e()->isVisible());
    QCOMPARE(Json::writeText(e()->ObiektDoZapisu(nullptr)), before);
    // Nothing is pending after this, so closing the editor in cleanup() has no reason to ask
    // again.
    e()->KopiaRobocza.ZapomnijZmiany();
}

// The default font step gives a size of 0 the base size: the box of the
// variable shown follows.
void TestSynopticEditing::fontBoxFollowsTheDefaultFontStep()
{
    QVERIFY(openWithLayer(100, 100, 500, 500));
    label(1002, 20, 50, [](TVariable &v) { v.FontSize = 0; });
    props()->PokazWlasciwosciZmiennej(1002);
    QCOMPARE(props()->Edit4->text(), QStringLiteral("0"));
    // Showing the background again runs the default font step. For a 100 x 100 drawing the base
    // size is about 2.26, so the size is no longer 0 and the box has to change from "0" to the
    // rounded value.
    e()->WyswietlWybranyPodklad(31);
    const double size = e()->TablicaZmiennych.at(e()->getIndexVariable(1002)).FontSize;
    QVERIFY(size > 0);
    QCOMPARE(props()->Edit4->text(), QString::number(qint64(std::round(size))));
}

// Makes pictures to look at and checks nothing about their content; it fails only if the object
// does not open or the requests do not finish.
void TestSynopticEditing::screenshots()
{
    QVERIFY(f->open(QStringLiteral("Edytuj"), 201));
    e()->resize(1300, 800);
    QVERIFY(f->waitIdle());
    const TVariable &v = e()->TablicaZmiennych.first();
    props()->PokazWlasciwosciZmiennej(v.ID);
    // Gives the layout and painting time to settle before the windows are grabbed.
    QTest::qWait(50);
    e()->grab().save(Screenshots::path(QStringLiteral("synoptic_editing_editor.png")));
    props()->grab().save(Screenshots::path(QStringLiteral("synoptic_editing_properties.png")));
}

QTEST_MAIN(TestSynopticEditing)
#include "tst_synopticediting.moc"
