/*
 * Tests the layer page, the style dialog reached from it and the map editor's own style dialog
 * against a simulated server that keeps its layers as editable JSON state. A test opens the page,
 * acts on a record or dialog, waits until the fixture is idle and then compares the requests sent
 * with what the windows show. Refusals are produced by changing the server's layers after the page
 * has loaded, so that page and server disagree. The dialogs are globals that init creates once the
 * fixture is up and cleanup deletes before it is torn down.
 */
#include "GuiFixture.h"
#include "SimulatedLayers.h"
#include "SimulatedObjectGroups.h"

#include "KodyZapytan.h"
#include "StrzalkiUpDown.h"
#include "app/map/AddLayer.h"
#include "app/map/EditLayer.h"
#include "app/map/MapEditorEditLayer.h"
#include "app/map/MapLayerRekord.h"
#include "app/map/MapLayersList.h"
#include "WyborKoloru.h"

#include "KartyOknaGlownego.h"
#include "SimulatedLayers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

static void initResources() { Q_INIT_RESOURCE(resources); }

class TestLayers : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initResources(); }
    void init();
    void cleanup();

    void pageShowsTheServersLayers();
    void deletingALayer();
    void deletionAnswers_data();
    void deletionAnswers();
    void emptyListOpensTheImport();
    void doubleClickOpensTheStyleOfThatLayer();
    void styleSaveAndPreview();
    void refusedStyleSaveKeepsTheDialog();
    void lineWidthBounds();
    void noPreviewOutsideServiceModeOnAnotherPort();
    void mapEditorStyleDialog();
    void screenshots();

private:
    TFormMapLayersList *openPage()
    {
        return f.openPage(QStringLiteral("Warstwy")) ? FormMapLayersList : nullptr;
    }
    // Takes a position in the list, not a layer id. It goes through the global page, so the page
    // must be open. Ask again after a save or deletion rather than keep the pointer, because the
    // list is rebuilt then.
    TFormMapLayerRekord *record(int i) const { return FormMapLayersList->Rekord(i); }
    void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }

    GuiFixture f;
};

void TestLayers::init()
{
    QVERIFY(f.setUp([](SimulatedOstrelServer &s) {
        SimulatedLayers::registerHandlers(s);
        SimulatedObjectGroups::registerHandlers(s);
    }));
    // The dialogs are made by hand since the tests reach them through these globals. They belong
    // to the test, which deletes them in cleanup.
    FormAddLayer = new TFormAddLayer();
    FormEditLayer = new TFormEditLayer();
    FormMapEditorEditLayer = new TFormMapEditorEditLayer();
}

void TestLayers::cleanup()
{
    // The dialogs go before tearDown, while the fixture they were used with still exists. The
    // checks afterwards make sure that neither the page nor the completion targets keep a pointer
    // into the next test.
    delete FormMapEditorEditLayer;
    delete FormEditLayer;
    delete FormAddLayer;
    f.tearDown();
    QVERIFY(!FormMapLayersList);
    QVERIFY(!CeleZakonczenia.FormMapLayersList);
    QVERIFY(!CeleZakonczenia.FormEditLayer);
}

// The tab fetches the layer list behind the wait window and stacks one record
// per layer in table order.
void TestLayers::pageShowsTheServersLayers()
{
    // With false the call does not wait for the load, which leaves the wait window on screen for
    // the next check.
    QVERIFY(f.openPage(QStringLiteral("Warstwy"), false));
    QVERIFY(FormSerwerOknoCzekania->isVisible());
    QVERIFY(f.waitIdle());
    QCOMPARE(f.w->RzPageControl1->tabText(f.w->RzPageControl1->currentIndex()), QStringLiteral("Warstwy"));
    TFormMapLayersList *p = FormMapLayersList;
    QVERIFY(p);
    QCOMPARE(f.server().requestsTo(QStringLiteral("get_all_layers_list")).size(), 1);
    QCOMPARE(p->IloscWarstw, 2);
    QCOMPARE(p->PanelListy->currentWidget(), static_cast<QWidget *>(p->ListaWarstw));
    TFormMapLayerRekord *r = record(0);
    QVERIFY(r);
    QCOMPARE(r->Id, 7);
    QCOMPARE(r->LabelNazwa->text(), QStringLiteral("magistrale_wodociagowe"));
    QCOMPARE(r->LabelWarstwaOpis->text(), QStringLiteral("Magistrale wodociągowe DN200–DN400"));
    QCOMPARE(r->LabelWspolrzedne->text(), QStringLiteral("17.4312 , 50.8471 - 17.502 , 50.8803"));
    QCOMPARE(r->LabelWarstwaData->text(), QStringLiteral("2023-04-18 09:30:00"));
    QCOMPARE(r->PanelKolor->palette().color(QPalette::Window), QColor(0x15, 0x65, 0xC0));
    QVERIFY(record(1)->y() > r->y());
    // isVisibleTo asks whether the button would show if the page did, so the result does not
    // depend on the windows around it.
    QVERIFY(!p->RzToolButton3->isVisibleTo(p));
    // Both sides are negated, so this holds exactly when the button's visibility equals the
    // service mode flag.
    QVERIFY(!p->ButtonTest->isVisibleTo(p) == !TrybSerwisowyAktywny);

    // Selection colours the record and shows the buttons; the mouse keeps it.
    QTest::mouseClick(record(1)->LabelNazwa, Qt::LeftButton);
    QCOMPARE(p->ZaznaczonyID, 8);
    QCOMPARE(p->ZaznaczoneID, QList<int>{8});
    QCOMPARE(record(1)->KolorTla(), TFormMapLayerRekord::KolorZaznaczony);
    QCOMPARE(record(0)->KolorTla(), TFormMapLayerRekord::KolorNormalny);
    QVERIFY(p->RzToolButton3->isVisibleTo(p) && p->RzToolButton4->isVisibleTo(p));
    // The hover handlers are called directly, so the result does not depend on where the real
    // cursor is. Leaving a selected record keeps the selection colour; entering an unselected one
    // gives the hover colour.
    record(1)->ZjedzZPanela();
    QCOMPARE(record(1)->KolorTla(), TFormMapLayerRekord::KolorZaznaczony);
    record(0)->NajedzNaPanel();
    QCOMPARE(record(0)->KolorTla(), TFormMapLayerRekord::KolorPodMysza);
}

// OK sends the layer's id; the rebuild selects the record at the old position.
void TestLayers::deletingALayer()
{
    TFormMapLayersList *p = openPage();
    QVERIFY(p);
    QTest::mouseClick(record(0)->LabelNazwa, Qt::LeftButton);
    // The answer has to be queued before the click, because the question is asked and answered
    // while the click is being handled.
    f.boxes->answer(MessageBoxAnswer::Ok);
    click(p->RzToolButton4);
    QCOMPARE(f.boxes->last().title, QStringLiteral("Pytanie"));
    QCOMPARE(f.boxes->last().text, QStringLiteral("Czy na pewno chcesz usunąć wybraną warstwę?\r\n\r\n"
                                                  "magistrale_wodociagowe\r\nMagistrale wodociągowe DN200–DN400"));
    QCOMPARE(f.boxes->last().style, MB_OKCANCEL | MB_ICONINFORMATION | MB_TOPMOST);
    QVERIFY(FormSerwerOknoCzekania->isVisible());
    QVERIFY(f.waitIdle());
    const QList<Json::Value> bodies = f.jsonBodies(QStringLiteral("gis_delete_layer"));
    QCOMPARE(bodies.size(), 1);
    QCOMPARE(Json::writeText(bodies.first()), QStringLiteral("{\"id_layer\":7}"));
    QCOMPARE(SimulatedLayers::ids(f.server()), QList<int>{8});
    QCOMPARE(p->IloscWarstw, 1);
    // Layer 7 stood at position 0 and only layer 8 is left. Position 0 now holds id 8, and the
    // selection follows the position and not the deleted id.
    QCOMPARE(record(0)->Id, 8);
    QCOMPARE(p->ZaznaczonyID, 8);
    QVERIFY(!FormSerwerOknoCzekania->isVisible());
}

void TestLayers::deletionAnswers_data()
{
    QTest::addColumn<MessageBoxAnswer>("answer");
    QTest::addColumn<bool>("gone");   // the layer no longer exists on the server
    QTest::addColumn<int>("sent");
    QTest::addColumn<bool>("refusal"); // the refusal box shows
    QTest::newRow("cancel sends nothing") << MessageBoxAnswer::Cancel << false << 0 << false;
    // The server loses its last layer, id 8, after the page has loaded, so the page still offers
    // it. The request goes out and is refused, and the page still ends with one record because the
    // list is brought up to date after a refusal as well.
    QTest::newRow("a layer deleted elsewhere is refused") << MessageBoxAnswer::Ok << true << 1 << true;
}

void TestLayers::deletionAnswers()
{
    QFETCH(MessageBoxAnswer, answer);
    QFETCH(bool, gone);
    QFETCH(int, sent);
    QFETCH(bool, refusal);
    TFormMapLayersList *p = openPage();
    QVERIFY(p);
    QTest::mouseClick(record(1)->LabelNazwa, Qt::LeftButton);
    if (gone)
        f.server().state()["layers"].get_array().pop_back();
    f.boxes->answer(answer);
    p->UsunWarstwe();
    QVERIFY(f.waitIdle());
    QCOMPARE(f.server().requestsTo(QStringLiteral("gis_delete_layer")).size(), sent);
    // Compares two truth values. After Cancel the last box is still the question itself, so the
    // left side is false as expected.
    QCOMPARE(f.boxes->last().text == QStringLiteral("Nie udało się usunąć warstwy z systemu!"), refusal);
    QCOMPARE(p->IloscWarstw, gone ? 1 : 2);
}

// With no layers only the empty-state label shows; a click on it opens the import.
void TestLayers::emptyListOpensTheImport()
{
    // The state is changed before the page opens, so the very first fetch returns an empty array.
    f.server().state()["layers"] = Json::Array();
    TFormMapLayersList *p = openPage();
    QVERIFY(p);
    QCOMPARE(p->IloscWarstw, 0);
    QCOMPARE(p->PanelListy->currentWidget(), p->PanelBrak69);
    QTest::mouseClick(p->LabelBrak, Qt::LeftButton);
    QVERIFY(FormAddLayer->isVisible());
    // The dialog blocks the main window by disabling it, so closing the dialog must enable it
    // again.
    QVERIFY(!f.w->isEnabled());
    QCOMPARE(FormAddLayer->Id, -1);
    FormAddLayer->close();
    QVERIFY(f.w->isEnabled());
}

void TestLayers::doubleClickOpensTheStyleOfThatLayer()
{
    QVERIFY(openPage());
    QTest::mouseDClick(record(1)->LabelWarstwaOpis, Qt::LeftButton);
    QVERIFY(FormEditLayer->isVisible());
    // The dialog is handed the position in the layer table, 1, and not the layer's id, 8.
    QCOMPARE(FormEditLayer->IndeksElementu, 1);
    QCOMPARE(FormEditLayer->Label4->text(), QStringLiteral("siec_cieplownicza"));
    QCOMPARE(FormEditLayer->Edit6->text(), QStringLiteral("2"));
    QCOMPARE(FormEditLayer->RzColorEdit1->Kolor(), TColor::fromRgb(0xC6, 0x28, 0x28));
    QVERIFY(!f.w->isEnabled());
    QVERIFY(f.waitIdle());
    FormEditLayer->close();
    QVERIFY(f.w->isEnabled());
}

// The preview is drawn in #444444, width 5, over the layer's extent; the save
// sends the chosen style and the page shows it after the reload.
void TestLayers::styleSaveAndPreview()
{
    TFormMapLayersList *p = openPage();
    QVERIFY(p);
    QTest::mouseClick(record(0)->LabelNazwa, Qt::LeftButton);
    click(p->RzToolButton3);
    TFormEditLayer *d = FormEditLayer;
    QVERIFY(d->isVisible());
    // The preview arrives asynchronously. The image becoming visible marks its end, and by then
    // the activity indicator must be hidden.
    QVERIFY(waitFor([d] { return d->Image1->isVisible(); }));
    QVERIFY(!d->ActivityIndicator1->isVisible());
    QVERIFY(!d->Image1->pixmap().isNull());
    const QList<RecordedRequest> preview = f.server().requestsTo(QStringLiteral("gis_get_layer"));
    QCOMPARE(preview.size(), 1);
    // The whole body is compared as text, which also fixes the order of the fields. The style in
    // it is the fixed preview style, not the layer's own colour and width.
    QCOMPARE(QString::fromUtf8(preview.first().body),
             QStringLiteral("{\"id_layer\":7,\"format\":\"png\",\"width\":368,\"height\":454,"
                            "\"bbox\":[17.4312,50.8471,17.502,50.8803],\"styles\":{\"color\":\"#444444\",\"width\":5}}"));
    QVERIFY(preview.first().header("Authorization").startsWith("Bearer "));

    d->RzColorEdit1->UstawKolor(TColor::fromRgb(0x12, 0xAB, 0x0F));
    // A typed 0 is accepted and saved as 0, although the down arrow stops at 1. Only an empty
    // field blocks the save.
    d->Edit6->setText(QStringLiteral("0"));
    click(d->Button1);
    QVERIFY(FormSerwerOknoCzekania->isVisible());
    QVERIFY(f.waitIdle());
    const QList<Json::Value> saved = f.jsonBodies(QStringLiteral("gis_edit_layer"));
    QCOMPARE(saved.size(), 1);
    // Colour parts are written as two hexadecimal digits each, so 0x0F goes out as 0F.
    QCOMPARE(Json::writeText(saved.first()),
             QStringLiteral("{\"id_layer\":7,\"styles\":{\"color\":\"#12AB0F\",\"width\":0}}"));
    QVERIFY(!d->isVisible());
    QVERIFY(f.w->isEnabled());
    QCOMPARE(record(0)->PanelKolor->palette().color(QPalette::Window), QColor(0x12, 0xAB, 0x0F));
    QCOMPARE(DB->SerwerTablicaWarstw.at(0).StrokeWidth, 0);
}

void TestLayers::refusedStyleSaveKeepsTheDialog()
{
    QVERIFY(openPage());
    FormEditLayer->PokazOkno(f.w, QStringLiteral("Edytuj"), 0);
    QVERIFY(f.waitIdle());
    // Layer 7 is removed from the server while its dialog is open, so the save refers to an id the
    // server no longer has. The dialog must stay open with its result at 0.
    f.server().state()["layers"].get_array().erase(f.server().state()["layers"].get_array().begin());
    click(FormEditLayer->Button1);
    QVERIFY(f.waitIdle());
    QCOMPARE(f.boxes->last().text, QStringLiteral("Nie udało się edytować warstwy z systemu!"));
    QVERIFY(FormEditLayer->isVisible());
    QCOMPARE(FormEditLayer->WynikOperacji, 0);
    QVERIFY(!FormSerwerOknoCzekania->isVisible());
}

void TestLayers::lineWidthBounds()
{
    QVERIFY(openPage());
    FormEditLayer->PokazOkno(f.w, QStringLiteral("Edytuj"), 0);
    FormEditLayer->Edit6->setText(QStringLiteral("10"));
    // The arrows keep the width between 1 and 10: at 10 the up arrow changes nothing, and at 1 the
    // down arrow changes nothing.
    click(FormEditLayer->UpDown1->Gora);
    QCOMPARE(FormEditLayer->Edit6->text(), QStringLiteral("10"));
    FormEditLayer->Edit6->setText(QStringLiteral("1"));
    click(FormEditLayer->UpDown1->Dol);
    QCOMPARE(FormEditLayer->Edit6->text(), QStringLiteral("1"));
    // The field holds two characters, so 123 is cut to 12. That is above the arrows' limit of 10,
    // and the save button still stays enabled.
    FormEditLayer->Edit6->setText(QStringLiteral("123"));
    QCOMPARE(FormEditLayer->Edit6->text(), QStringLiteral("12"));
    QVERIFY(FormEditLayer->Button1->isEnabled());
    // No width, no save (it would go out as 0).
    FormEditLayer->Edit6->clear();
    QVERIFY(!FormEditLayer->Button1->isEnabled());
    QTest::mouseClick(FormEditLayer->Button1, Qt::LeftButton);
    QVERIFY(f.waitIdle());
    QVERIFY(f.server().requestsTo(QStringLiteral("gis_edit_layer")).isEmpty());
    QVERIFY(FormEditLayer->isVisible());
    FormEditLayer->close();
}

void TestLayers::noPreviewOutsideServiceModeOnAnotherPort()
{
    QVERIFY(openPage());
    // Service mode is switched off after the page has loaded, so that only the dialog's preview is
    // affected. It is a global and is switched on again before the test ends.
    TrybSerwisowyAktywny = false;
    FormEditLayer->PokazOkno(f.w, QStringLiteral("Edytuj"), 0);
    QVERIFY(waitFor([] { return FormEditLayer->Image1->isVisible(); }, 1000));
    QVERIFY(!FormEditLayer->ActivityIndicator1->isVisible());
    // The image widget is shown even without a preview, so its visibility alone proves nothing;
    // the null pixmap does.
    QVERIFY(FormEditLayer->Image1->pixmap().isNull());
    // Gives a request time to reach the server before the count of zero is checked.
    settle(50);
    QCOMPARE(f.server().requestsTo(QStringLiteral("gis_get_layer")).size(), 0);
    TrybSerwisowyAktywny = true;
    FormEditLayer->close();
}

// At (-1, 300) the map editor's dialog centres over its opener; an empty width
// disables "Zapisz"; an accepted save closes it.
void TestLayers::mapEditorStyleDialog()
{
    QVERIFY(openPage());
    QWidget opener;
    opener.setGeometry(100, 100, 600, 400);
    opener.show();
    TFormMapEditorEditLayer *d = FormMapEditorEditLayer;
    d->PokazOkno(&opener, QStringLiteral("Edytuj"), 1, -1, 300);
    const QRect o = opener.frameGeometry();
    // Centring uses the opener's frame, title bar included. With a frame of 600 by 400 at (100,
    // 100) and a dialog of 300 by 200, the position would be 100 + 300 - 150 = 250 and 100 + 200 -
    // 100 = 200.
    QCOMPARE(d->pos(), QPoint(o.left() + o.width() / 2 - d->width() / 2, o.top() + o.height() / 2 - d->height() / 2));
    QVERIFY(!opener.isEnabled());
    QCOMPARE(d->Label4->text(), QStringLiteral("siec_cieplownicza"));
    d->Edit6->clear();
    QVERIFY(!d->Button1->isEnabled());
    d->Edit6->setText(QStringLiteral("4"));
    QVERIFY(d->Button1->isEnabled());
    click(d->Button1);
    // Checked before waiting: while the request is under way the dialog switches to Panel4. Once
    // it is idle the dialog is closed already.
    QCOMPARE(d->Panele->currentWidget(), d->Panel4);
    QVERIFY(f.waitIdle());
    QVERIFY(!d->isVisible());
    QVERIFY(opener.isEnabled());
    // Only the width was edited. The colour C62828 is the one the dialog took over from the layer,
    // so saving sends both values even if one is unchanged.
    QCOMPARE(Json::writeText(f.jsonBodies(QStringLiteral("gis_edit_layer")).first()),
             QStringLiteral("{\"id_layer\":8,\"styles\":{\"color\":\"#C62828\",\"width\":4}}"));

    d->PokazOkno(&opener, QStringLiteral("Edytuj"), 0, 40, 50);
    // Real coordinates are used as they are. Centring applies to the call above, where x is -1.
    QCOMPARE(d->pos(), QPoint(40, 50));
    d->close();
}

void TestLayers::screenshots()
{
    TFormMapLayersList *p = openPage();
    QVERIFY(p);
    f.w->resize(1000, 600);
    QTest::mouseClick(record(0)->LabelNazwa, Qt::LeftButton);
    GuiFixture::screenshot(f.w, QStringLiteral("layers"));
    FormEditLayer->PokazOkno(f.w, QStringLiteral("Edytuj"), 0);
    // The screenshot waits for the preview so that the picture does not show the loading state.
    QVERIFY(waitFor([] { return FormEditLayer->Image1->isVisible(); }));
    GuiFixture::screenshot(FormEditLayer, QStringLiteral("editlayer"));
    FormEditLayer->close();
    FormMapEditorEditLayer->PokazOkno(f.w, QStringLiteral("Edytuj"), 0, -1, -1);
    GuiFixture::screenshot(FormMapEditorEditLayer, QStringLiteral("mapeditoreditlayer"));
    FormMapEditorEditLayer->close();
}

QTEST_MAIN(TestLayers)
#include "tst_layers.moc"
