// The virtual object editor against the simulated server: what the user did
// stays until it is saved or the user agrees to drop it, and the background is
// drawn as the server holds it.

#include "Piksele.h"
#include "VirtualObjectFixture.h"

#include "app/objects/virtual/SerwerWirtualnyObiektWlasciwosci.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStackedWidget>
#include <QSvgRenderer>
#include <QTemporaryDir>

static void initResources() { Q_INIT_RESOURCE(resources); }

namespace {

Json::Value bodyOf(const RecordedRequest &r)
{
    Json::Value v = r.json();
    return v.is_object() ? Json::member(v, "argv").get_array().at(0) : Json::Value();
}

QImage redSquare()
{
    QImage img(40, 40, QImage::Format_RGB32);
    img.fill(QColor(220, 0, 0));
    return img;
}

QByteArray pngOf(const QImage &img)
{
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    return png;
}

} // namespace

class TestEditorKeepsWork : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initResources(); }
    void init();
    void cleanup();

    void hiddenPaneKeepsTheVariables();
    void assigningMoreKeepsTheSettings();
    void newObjectAfterOneWithABackground();
    void pngBackgroundIsDrawn();
    void backgroundReadsNoLocalFile();
    void everyCardOfTheServerHasAPanel();
    void sidePanesKeepTheirWidths();
    void renameUpdatesThePath();
    void leftGroupsCollapse();
    void screenshot();

private:
    TFormSerwerNowyWirtualnyObiekt *e() const { return f->e(); }
    // Graphic 31 becomes `Svg`, or a PNG (Base64 text) when `Png` is given, and is shown.
    void showBackground(const QString &Svg, const QByteArray &Png = {});
    std::unique_ptr<VirtualObjectFixture> f;
};

void TestEditorKeepsWork::init()
{
    f = std::make_unique<VirtualObjectFixture>();
    QVERIFY(f->setUp());
}

void TestEditorKeepsWork::cleanup()
{
    if (e())
        e()->KopiaRobocza.ZapomnijZmiany();
    f->tearDown();
    f.reset();
}

void TestEditorKeepsWork::showBackground(const QString &Svg, const QByteArray &Png)
{
    const int g = TServerFunctions::getIndexInArrayOfIdGraphic(31);
    QVERIFY(g >= 0);
    TFileGraphic &grafika = DB->SerwerTablicaGrafik[g];
    grafika.Extension = Png.isEmpty() ? QStringLiteral("svg") : QStringLiteral("png");
    grafika.SVG = Png.isEmpty() ? Svg : QString::fromLatin1(Png.toBase64());
    grafika.Width = grafika.Height = 0; // the size comes from the picture
    e()->WyswietlWybranyPodklad(31);
}

// After "Ukryj okno" the pane comes back with the object's variables: the
// dialog starts from them, one more is assigned, and the server gets all.
void TestEditorKeepsWork::hiddenPaneKeepsTheVariables()
{
    QVERIFY(f->open(QStringLiteral("Edytuj"), 201));
    QCOMPARE(f->tableIds().size(), 8);
    QTest::mouseClick(f->pane()->RzToolButton1, Qt::LeftButton); // "Ukryj okno"
    QTRY_VERIFY(!f->pane());

    e()->PrzypisaneZmienne1->trigger();
    QVERIFY(f->dialog()->isVisible());
    QCOMPARE(f->dialog()->windowTitle(), QStringLiteral("SUW Brzeg - Edytuj przypisane zmienne"));
    QCOMPARE(f->dialog()->ListViewEx2->RowCount(), 8);
    QTest::mouseClick(f->dialog()->Button2, Qt::LeftButton);
    QVERIFY(f->assign({1001}));
    QCOMPARE(f->tableIds().size(), 9);
    QCOMPARE(f->pane()->ListViewEx1->RowCount(), 9);
    // The kept ones keep their settings.
    const TVariable &first = e()->TablicaZmiennych.at(e()->getIndexVariable(1002));
    QCOMPARE(first.IdVariable, 5001);
    QCOMPARE(first.SynopsisX, 95.0);

    e()->Opcja1->trigger();
    QVERIFY(f->waitIdle());
    QVERIFY(!e()->isVisible());
    const QList<Json::Object> rows = SimulatedVirtualObjects::variablesOf(f->server(), 201);
    QCOMPARE(rows.size(), 9);
    QCOMPARE(Json::readInt(rows.at(0), "id_variable"), 5001);
}

// In "Nowy" a second assignment keeps what the user set on the first one.
void TestEditorKeepsWork::assigningMoreKeepsTheSettings()
{
    QVERIFY(f->open(QStringLiteral("Nowy")));
    QVERIFY(f->assign({1001}));
    QVERIFY(e()->KopiaRobocza.Zmien(1001, [](TVariable &v) {
        v.SynopsisX = 50;
        v.VisibleInCards = 1;
        v.FontColor = QStringLiteral("#FF0000");
    }));
    QVERIFY(f->assign({1006}));
    QCOMPARE(f->tableIds(), (QList<qint32>{1001, 1006}));
    const TVariable &kept = e()->TablicaZmiennych.at(0);
    QCOMPARE(kept.SynopsisX, 50.0);
    QCOMPARE(kept.VisibleInCards, 1u);
    QCOMPARE(kept.FontColor, QStringLiteral("#FF0000"));
    const TVariable &added = e()->TablicaZmiennych.at(1);
    QCOMPARE(added.SynopsisX, 0.0);
    QCOMPARE(added.FontColor, QStringLiteral("#000000"));
}

// A new object opened after one with a background shows none and saves none.
void TestEditorKeepsWork::newObjectAfterOneWithABackground()
{
    QVERIFY(f->open(QStringLiteral("Edytuj"), 201));
    QCOMPARE(e()->IdWybranejGrafiki, 31);
    QVERIFY(!e()->SVGPodklad->CzyPusty());
    e()->close();
    QVERIFY(f->open(QStringLiteral("Nowy")));
    QVERIFY(e()->SVGPodklad->CzyPusty());
    QVERIFY(e()->LabelBrakGrafiki->isVisibleTo(e()));
    QCOMPARE(e()->IdWybranejGrafiki, 0);
    QCOMPARE(FormSerwerWirtualnyObiektWlasciwosci->ComboBox1->currentIndex(), 0);
    QVERIFY(f->assign({1001}));
    f->server().clearRequests();
    e()->Opcja1->trigger();
    QVERIFY(f->waitIdle());
    const QList<RecordedRequest> sent = f->server().requestsTo(QStringLiteral("updateVirtualObject"));
    QCOMPARE(sent.size(), 1);
    QCOMPARE(Json::readInt(bodyOf(sent.first()), "id_graph"), 0);
}

// A PNG background is drawn through the SVG wrapper, at the picture's size.
void TestEditorKeepsWork::pngBackgroundIsDrawn()
{
    QVERIFY(f->open(QStringLiteral("Edytuj"), 201));
    showBackground(QString(), pngOf(redSquare()));
    QCOMPARE(e()->viewBoxMaxX, 40.0);
    QCOMPARE(e()->viewBoxMaxY, 40.0);
    QVERIFY(!e()->LabelBrakGrafiki->isVisibleTo(e()));
    const QImage grab = e()->SVGPodklad->grab().toImage();
    QVERIFY2(redPixels(grab) > grab.width() * grab.height() / 10, "the PNG is not drawn");
    // The model keeps the server's text.
    QVERIFY(!DB->SerwerTablicaGrafik.at(TServerFunctions::getIndexInArrayOfIdGraphic(31)).SVG.contains(u'<'));
}

// A background that points at a local file draws without it; the model keeps
// the text as the server sent it.
void TestEditorKeepsWork::backgroundReadsNoLocalFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("red.png"));
    QVERIFY(redSquare().save(file));
    const QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                       "xmlns:xlink=\"http://www.w3.org/1999/xlink\" viewBox=\"0 0 40 40\">"
                                       "<image href=\"file://%1\" width=\"40\" height=\"40\"/>"
                                       "<image xlink:href=\"%1\" width=\"40\" height=\"40\"/></svg>")
                            .arg(file);
    // The drawing library itself would read it.
    QImage direct(40, 40, QImage::Format_RGB32);
    direct.fill(Qt::white);
    {
        QPainter p(&direct);
        QSvgRenderer(svg.toUtf8()).render(&p);
    }
    QVERIFY(redPixels(direct) > 0);

    QVERIFY(f->open(QStringLiteral("Edytuj"), 201));
    showBackground(svg);
    QVERIFY(!e()->SVGPodklad->TekstSVG().contains("href"));
    QCOMPARE(redPixels(e()->SVGPodklad->grab().toImage()), 0);
    QCOMPARE(DB->SerwerTablicaGrafik.at(TServerFunctions::getIndexInArrayOfIdGraphic(31)).SVG, svg);
    QCOMPARE(e()->viewBoxMaxX, 40.0);
}

// The object's cards on the server each have a panel; a new card lists no
// variable; renamed and saved, it is there after reopening.
void TestEditorKeepsWork::everyCardOfTheServerHasAPanel()
{
    QVERIFY(f->open(QStringLiteral("Edytuj"), 201));
    QCOMPARE(f->cardTitles(), (QStringList{"Synoptyka", "Pompy głębinowe", "Jakość wody", "Zużycie energii",
                                           "Historia"}));
    // Card 3 is bit 2: variable 1003 ("cards" 4) and those with 3.
    QTest::mouseClick(e()->PanelKarty(3)->FPanelTitle, Qt::LeftButton);
    QCOMPARE(f->rowIds(e()->ListViewEx1), (QList<qint64>{1003}));

    e()->DodajNowaKarte1->trigger();
    QCOMPARE(e()->AktualnieWybranaKarta, 4);
    QCOMPARE(e()->PanelKarty(4)->Tytul(), QStringLiteral("Nowa karta 4"));
    QCOMPARE(e()->ListViewEx1->RowCount(), 0);
    QCOMPARE(e()->StosKarty->currentWidget(), e()->PanelBrak);
    QVERIFY(f->renameBy(e()->PanelTytulNaDrabinie1, QStringLiteral("Pomiary")));

    e()->Opcja1->trigger();
    QVERIFY(f->waitIdle());
    QVERIFY(!e()->isVisible());
    QVERIFY(f->open(QStringLiteral("Edytuj"), 201));
    QCOMPARE(f->cardTitles(), (QStringList{"Synoptyka", "Pompy głębinowe", "Jakość wody", "Zużycie energii",
                                           "Pomiary", "Historia"}));
}

// The side panes have the same widths at every opening, none below what its
// boxes need, also after a card is renamed.
void TestEditorKeepsWork::sidePanesKeepTheirWidths()
{
    QVERIFY(f->open(QStringLiteral("Edytuj"), 201));
    QTest::qWait(20);
    QDockWidget *left = e()->DokPrzypisaneZmienne();
    QDockWidget *right = e()->DokWlasciwosci();
    QVERIFY(left && right);
    const int l = left->width(), r = right->width();
    QVERIFY2(r >= right->widget()->minimumSizeHint().width(), qPrintable(QString::number(r)));
    QVERIFY(l >= left->widget()->minimumSizeHint().width());
    for (int i = 0; i < 2; ++i) {
        e()->close();
        QVERIFY(f->open(QStringLiteral("Edytuj"), 202));
        QTest::qWait(20);
        QCOMPARE(e()->DokPrzypisaneZmienne()->width(), l);
        QCOMPARE(e()->DokWlasciwosci()->width(), r);
    }
    e()->DodajNowaKarte();
    QVERIFY(f->renameBy(e()->PanelTytulNaDrabinie1, QString(50, u'W')));
    QTest::qWait(20);
    QCOMPARE(e()->DokPrzypisaneZmienne()->width(), l);
    QCOMPARE(e()->DokWlasciwosci()->width(), r);
}

// The path under the title follows the object's new name.
void TestEditorKeepsWork::renameUpdatesThePath()
{
    QVERIFY(f->open(QStringLiteral("Edytuj"), 202));
    QVERIFY(f->renameBy(e()->LabelNazwaObiektu, QStringLiteral("Kotłownia")));
    QCOMPARE(e()->LabelInformacjeDrabiny->text(), QStringLiteral("/ Kotłownia / Synoptyka"));
    QVERIFY(e()->CosZrobilem);
}

void TestEditorKeepsWork::leftGroupsCollapse()
{
    QVERIFY(f->open(QStringLiteral("Edytuj"), 201));
    e()->PrzypisaneZmienne1->trigger();
    TListViewEx *left = f->dialog()->ListViewEx1;
    QVERIFY(left->model()->rowCount() > 0);
    const QModelIndex group = left->model()->index(0, 0);
    QVERIFY(left->isExpanded(group));
    QTest::mouseClick(f->dialog()->RzToolButton10, Qt::LeftButton);
    QVERIFY(!left->isExpanded(group));
    QTest::mouseClick(f->dialog()->RzToolButton9, Qt::LeftButton);
    QVERIFY(left->isExpanded(group));
    QTest::mouseClick(f->dialog()->Button2, Qt::LeftButton);
}

// The editor with a PNG background and an underlined label (docs/virtual-object-editor.png).
void TestEditorKeepsWork::screenshot()
{
    QVERIFY(f->open(QStringLiteral("Edytuj"), 201));
    e()->resize(1300, 800);
    QImage tlo(800, 500, QImage::Format_RGB32);
    tlo.fill(QColor(236, 243, 250));
    {
        QPainter p(&tlo);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(90, 120, 150), 6));
        p.setBrush(QColor(200, 220, 240));
        p.drawRoundedRect(60, 120, 180, 260, 12, 12);
        p.drawRoundedRect(320, 90, 160, 160, 80, 80);
        p.drawRoundedRect(560, 140, 190, 240, 12, 12);
        p.setPen(QPen(QColor(30, 110, 200), 10));
        p.drawLine(240, 250, 320, 170);
        p.drawLine(480, 170, 560, 250);
        p.setPen(QColor(40, 60, 80));
        QFont font = p.font();
        font.setPixelSize(22);
        p.setFont(font);
        p.drawText(70, 110, QStringLiteral("Studnia S-1"));
        p.drawText(330, 80, QStringLiteral("Filtry"));
        p.drawText(570, 130, QStringLiteral("Zbiornik"));
    }
    showBackground(QString(), pngOf(tlo));
    QVERIFY(e()->KopiaRobocza.Zmien(1002, [](TVariable &v) {
        v.Typ = 3;
        v.Attribute = 0;
        v.SynopsisVisibility = true;
        v.SynopsisX = 80;
        v.SynopsisY = 420;
        v.FontSize = 18;
        v.FontUnderline = true;
        v.FontColor = QStringLiteral("#B71C1C");
    }));
    e()->GenerujPodstaweSVGZmiennych();
    e()->WyswietlZmienneSVG();
    FormSerwerWirtualnyObiektWlasciwosci->PokazWlasciwosciZmiennej(1002);
    QTest::qWait(50);
    QVERIFY(QString::fromUtf8(SynoptykaTekstDoRysowania(e()->SVGDoc.Linie())).contains(QStringLiteral("<line ")));
    e()->grab().save(QDir::temp().filePath(QStringLiteral("virtual-object-editor-png-background.png")));
}

QTEST_MAIN(TestEditorKeepsWork)
#include "tst_editorkeepswork.moc"
