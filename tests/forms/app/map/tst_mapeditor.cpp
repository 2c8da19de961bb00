/*
 * Exercises the map editor, its docked panes and its dialogs without a browser: the tests call the
 * handlers the map page would call and read the commands queued for it in Wyslane. The object,
 * group and layer tables in DB are the shared state, and the editor's markers, tabs and rows refer
 * to them by position and not by id. Place lookups go to a fake geocoder and everything else to a
 * simulated server, whose recorded requests are compared. init must set the browser switches
 * before a window exists, and cleanup takes the editor down before the main window and the
 * fixture.
 */
#include "app/map/MapEditGroup.h"
#include "KodyZapytan.h"
#include "app/map/MapInfo.h"
#include "Screenshots.h"
#include "WyborKoloru.h"
#include "app/map/MapLayersMapEditor.h"
#include "app/map/MapSearch.h"
#include "app/map/MapLoading.h"
#include "app/map/MapObjects.h"
#include "app/map/MapSave.h"
#include "app/map/OknoEdycjaMapy.h"
#include "app/map/PobierzLokalizacjeObiektow.h"
#include "app/objects/SerwerObiektyWirtualne.h"

#include "FakeGeocoder.h"
#include "GuiFixture.h"
#include "ListViewEx.h"
#include "SerwerObrazowWarstw.h"
#include "ServiceConfig.h"
#include "SimulatedLayers.h"
#include "SimulatedMap.h"

#include <QAction>
#include <QDockWidget>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QMenu>
#include <QSet>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <memory>

static void initResources() { Q_INIT_RESOURCE(resources); }

class TestMapEditor : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initResources(); }
    void init();
    void cleanup();

    void opensWithMarkersFromTheModel();
    void objectRefreshKeepsTheServersPositionsAndGroups();
    void dropOnTheMapPlacesTheObject();
    void markerDragMovesTheObject();
    void groupTabsFollowTheModel();
    void panesCarryTheirOwnStrip();
    void savingSendsPositionsAndGroups();
    void layerImageReachesTheImageServer();
    void locationSearchFillsPositions();
    void openingOnAnObjectShowsIt();
    void layerFetchFollowsTheMap();
    void saveWithNothingToSendEndsTheTask();
    void failureMessageListsTenObjects();
    void groupDialogAddsAndEdits();
    void closingWithChangesSavesFirst_data();
    void closingWithChangesSavesFirst();
    void partialSave_data();
    void partialSave();
    void placeSearchFitsTheBoundingBox_data();
    void placeSearchFitsTheBoundingBox();
    void abortQuestionKeepsTheSearchOnCancel();
    void oneLocationSearchAtATime();
    void progressCursorIsBalancedAfterRestore();
    void screenshot();

private:
    // Tests name objects by id, while markers, rows and the editor's calls use the position in the
    // object table. Look the position up again after a reload, since it may have changed.
    int indexOf(int idObject) const { return TServerFunctions::getIndexInArrayOfIdObject(idObject); }
    // Opens the editor and plays the page's load; the unlocated objects' question gets `answer`.
    TFormOknoEdycjaMapy *open(MessageBoxAnswer answer = MessageBoxAnswer::Cancel)
    {
        f.boxes->answer(answer);
        PokazEdytorMapy(-1);
        TFormOknoEdycjaMapy *e = FormOknoEdycjaMapy;
        if (!e)
            return nullptr;
        // With the browser switched off no page reports that it has loaded, so the test makes that
        // call itself. The editor then finishes showing the map through a timer, which has to run
        // out before markers can be checked.
        e->GMMap1->zaladowana();
        waitFor([e] { return !e->TimerPokazaniaMapy->isActive(); }, 2000);
        return e;
    }

    GuiFixture f;
    std::unique_ptr<FakeGeocoder> geocoder;
};

void TestMapEditor::init()
{
    // Both switches are static and are set before the fixture creates the windows, so that no map
    // view starts with the browser in use.
    TFormOknoEdycjaMapy::UzyjPrzegladarki = false;
    TMapaWeb::TylkoPetlaZwrotna = true;
    QVERIFY(f.setUp([](SimulatedOstrelServer &s) { SimulatedMap::registerHandlers(s); }, MessageBoxAnswer::Cancel));
    geocoder = std::make_unique<FakeGeocoder>();
    // The geocoder has to run before its address is written to the configuration two lines down.
    QVERIFY(geocoder->start());
    // The geocoder uses the shared test certificate, as the server does.
    ServiceConfig::setForTest(ServiceConfig::Key::GeocodingUrl, geocoder->baseUrl());
    // The pointer is not kept here: the window registers itself in the global FormMapLoading,
    // through which the tests use it and cleanup deletes it.
    new TFormMapLoading();
    // Many tests index the group table directly, so an empty one stops the test here instead of
    // going out of range later.
    QVERIFY(!DB->SerwerTablicaSubGrup.isEmpty());
}

void TestMapEditor::cleanup()
{
    if (FormOknoEdycjaMapy) {
        // Drops the mark of unsaved changes first, so that removing an editor left open by a test
        // does not lead to the save question.
        FormOknoEdycjaMapy->CzySaJakiesZmianyIMamZapytacOZapis = false;
        delete FormOknoEdycjaMapy;
    }
    // Deleting the editor must also take down its objects pane, its entry among the completion
    // targets and the stored layer image. Anything left would reach the next test.
    QVERIFY(!FormMapObjects);
    QVERIFY(!CeleZakonczenia.FormOknoEdycjaMapy);
    QVERIFY(!LayerImageStore.get());
    // The main window goes before the loading window and the rest of the fixture. Setting f.w to
    // null tells tearDown that it is already gone.
    delete f.w;
    f.w = nullptr;
    delete FormMapLoading;
    f.tearDown();
    geocoder.reset();
}

// The located objects get markers in their group's colour; the unlocated ones
// bring the question; the main window stays disabled while the editor is open.
void TestMapEditor::opensWithMarkersFromTheModel()
{
    // Has to be set before opening, because the editor asks the geocoder for the server's city
    // while it opens.
    geocoder->body = R"([{"lat":"50.86","lon":"17.47"}])";
    TFormOknoEdycjaMapy *e = open();
    QVERIFY(e);
    QVERIFY(!f.w->isEnabled());
    QCOMPARE(e->GMMap1->SrodekLat, 50.86); // the server's city from the geocoder
    QCOMPARE(f.boxes->boxes().size(), 1);
    QVERIFY(f.boxes->boxes().first().text.startsWith(QStringLiteral("Wykryto, że niektóre obiekty")));
    // Objects 101 to 107 are real and 201 to 203 virtual. 107 and the three virtual ones have no
    // position, which leaves 101 to 106 for six markers.
    QCOMPARE(e->GMMap1->Markery().size(), 6);
    const int s1 = indexOf(101);
    const TTObject &o = DB->SerwerTablicaObiektow.at(s1);
    const TMarkerMapy &m = e->GMMap1->Markery().at(o.IdMarkera);
    // The marker's title carries the object's table position and not its id.
    QCOMPARE(m.Tytul, QStringLiteral("Obiekt %1").arg(s1));
    QCOMPARE(m.Wypelnienie, DB->SerwerTablicaSubGrup.at(o.IdSubGrupyRejonu).Color);
    QCOMPARE(m.Lat, o.geoY);
    // Fitting the view has to be the last command, after the markers are there to be fitted.
    QVERIFY(e->GMMap1->Wyslane.last().contains(QStringLiteral("fitMarkers")));
    // The page got its markers in one batch.
    QCOMPARE(e->GMMap1->Wyslane.filter(QStringLiteral("addMarker")).size(), 1);

    // Real objects only, numbered by their table position.
    QCOMPARE(FormMapObjects->ListViewEx1->RowCount(), 7);
    QCOMPARE(FormMapObjects->WierszObiektu(indexOf(201)), -1);
    // The number column counts from 1, so the object at position 0 shows 1.
    QCOMPARE(FormMapObjects->ListViewEx1->Text(FormMapObjects->WierszObiektu(s1), TFormMapObjects::KolumnaNr),
             QString::number(s1 + 1));

    // Selecting a marker colours it and selects the row.
    e->GMMap1->klikMarkera(o.IdMarkera);
    QCOMPARE(e->WybranyMarker, o.IdMarkera);
    QCOMPARE(e->GMMap1->Markery().at(o.IdMarkera).Wypelnienie, TFormOknoEdycjaMapy::KolorZaznaczenia);
    QCOMPARE(FormMapObjects->ListViewEx1->SelectedRow(), FormMapObjects->WierszObiektu(s1));

    QVERIFY(e->close());
    // Deletions posted outside an event loop wait for an explicit turn.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!FormOknoEdycjaMapy);
    QVERIFY(f.w->isEnabled());
}

// "Odśwież" on an object page fetches the objects alone; the editor opened
// after it still shows the server's positions, and a save gives the server
// back its own groups.
void TestMapEditor::objectRefreshKeepsTheServersPositionsAndGroups()
{
    // The positions and groups are copied before the refresh, since the refresh replaces the table
    // they come from.
    QMap<int, QPair<double, double>> positions;
    QMap<int, QPair<int, int>> groups; // object id: group id, assignment record
    for (const TTObject &o : DB->SerwerTablicaObiektow) {
        // A zero coordinate stands for no position, so both must differ from zero for an object to
        // have a marker.
        if (o.geoX != 0 && o.geoY != 0)
            positions.insert(o.IdObject, {o.geoX, o.geoY});
        // IdSubGrupyRejonu is a position in the group table, negative for no group. The server
        // knows groups by ID, so the position has to be translated before it is compared with a
        // request.
        if (o.IdSubGrupyRejonu >= 0)
            groups.insert(o.IdObject, {DB->SerwerTablicaSubGrup.at(o.IdSubGrupyRejonu).ID, o.IdPrzypisaniaSubGrupy});
    }
    QVERIFY(!positions.isEmpty());
    QVERIFY(!groups.isEmpty());

    QVERIFY(f.openPage(QStringLiteral("Obiekty wirtualne")));
    // Forgets the requests of opening the page, so that the counts below cover the refresh alone.
    f.server().clearRequests();
    QVERIFY(FormSerwerObiektyWirtualne);
    FormSerwerObiektyWirtualne->RzToolButton2->click();
    QVERIFY(f.waitIdle());
    QCOMPARE(f.server().requestsTo(QStringLiteral("get_all_objects")).size(), 1);
    // No positions were fetched, so those shown afterwards can only have been carried over from
    // the table before the refresh.
    QVERIFY(f.server().requestsTo(QStringLiteral("get_objects_default_locations")).isEmpty());

    TFormOknoEdycjaMapy *e = open();
    QVERIFY(e);
    QCOMPARE(e->GMMap1->Markery().size(), positions.size());
    for (auto it = positions.cbegin(); it != positions.cend(); ++it) {
        const TTObject &o = DB->SerwerTablicaObiektow.at(indexOf(it.key()));
        QVERIFY2(o.IdMarkera >= 0, qPrintable(QString::number(it.key())));
        const TMarkerMapy &m = e->GMMap1->Markery().at(o.IdMarkera);
        // geoX is the longitude and geoY the latitude, in the server's data as well as in the
        // table.
        QCOMPARE(m.Lon, it->first);
        QCOMPARE(m.Lat, it->second);
    }

    f.server().clearRequests();
    e->ZapiszZmiany();
    QVERIFY(f.waitIdle());
    const auto sent = f.server().requestsTo(QStringLiteral("edit_default_manage_objects__T"));
    QCOMPARE(sent.size(), 1);
    const Json::Value body = sent.first().json();
    const Json::Array &argv = Json::member(body, "argv").get_array();
    QMap<int, QPair<int, int>> back;
    QSet<int> records;
    // The first argument lists assignment records. The second maps a group id, written as a text
    // key, to the ids of its objects; it is turned round here to give the group for each object,
    // with -1 filling the unused record field.
    for (const Json::Value &r : argv[0].get_array())
        records.insert(r.to_number<int>());
    for (const auto &m : argv[1].get_object())
        for (const Json::Value &id : m.value().get_array())
            back.insert(id.to_number<int>(), {std::stoi(std::string(m.key())), -1});
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        const TTObject &o = DB->SerwerTablicaObiektow.at(indexOf(it.key()));
        // Virtual objects are left out of the group map, but the assignment records of all grouped
        // objects, virtual ones included, must be in the first argument. That is why the check
        // below stands outside this condition.
        if (o.IsVirtual == 0)
            QCOMPARE(back.value(it.key()).first, it->first);
        QVERIFY(records.contains(it->second));
    }
    // Equal sizes rule out extra entries: the map holds exactly the grouped real objects and no
    // ungrouped or virtual one.
    QCOMPARE(back.size(), int(std::count_if(groups.keyBegin(), groups.keyEnd(), [this](int id) {
                 return DB->SerwerTablicaObiektow.at(indexOf(id)).IsVirtual == 0;
             })));
}

// A drop at a pixel places the object there, takes it into the active group
// and marks the change.
void TestMapEditor::dropOnTheMapPlacesTheObject()
{
    TFormOknoEdycjaMapy *e = open();
    QVERIFY(e);
    const int i = indexOf(201);
    QVERIFY(i >= 0);
    // Tab 0 belongs to no group, so tab n stands for the group at position n - 1. Tab 2 therefore
    // puts the dropped object into group 1.
    e->AktywujKarte(2);
    // The page would report its size; without it the test sets the size by hand, because turning a
    // pixel into coordinates depends on it.
    e->GMMap1->Szerokosc = e->WebBrowser1->width();
    e->GMMap1->Wysokosc = e->WebBrowser1->height();
    // Computed before the drop, from the view as it is when the object lands.
    const QPointF expected = e->GMMap1->Wspolrzedne(30, 40);
    // Stands in for the start of a drag from the list: the drop handler takes the object from this
    // index and not from the event.
    FormMapObjects->IndexCiagnietegoObiektu = i;
    QVERIFY(e->WebBrowser1DragOver(FormMapObjects->ListViewEx1));
    e->WebBrowser1DragDrop(30, 40);
    const TTObject &o = DB->SerwerTablicaObiektow.at(i);
    QVERIFY(qAbs(o.geoX - expected.x()) < 1e-9);
    QVERIFY(qAbs(o.geoY - expected.y()) < 1e-9);
    QCOMPARE(o.IdSubGrupyRejonu, 1);
    QVERIFY(o.IdMarkera >= 0);
    QCOMPARE(e->WybranyMarker, o.IdMarkera);
    QVERIFY(e->CzySaJakiesZmianyIMamZapytacOZapis);
    QVERIFY(FormMapSave && FormMapSave->isVisible());
    // Virtual objects have no row; a real one would show the changed icon.
    QVERIFY(!e->WebBrowser1DragOver(e));
}

void TestMapEditor::markerDragMovesTheObject()
{
    TFormOknoEdycjaMapy *e = open();
    QVERIFY(e);
    const int i = indexOf(103);
    const int m = DB->SerwerTablicaObiektow.at(i).IdMarkera;
    e->GMMap1->poczatekPrzeciagania(m);
    // The arguments are latitude, then longitude, the reverse of geoX and geoY: 51.5 ends up in
    // geoY and 17.25 in geoX.
    e->GMMap1->koniecPrzeciagania(m, 51.5, 17.25);
    QCOMPARE(DB->SerwerTablicaObiektow.at(i).geoX, 17.25);
    QCOMPARE(DB->SerwerTablicaObiektow.at(i).geoY, 51.5);
    const int row = FormMapObjects->WierszObiektu(i);
    QCOMPARE(FormMapObjects->ListViewEx1->Row(row).ImageIndex, int(TFormMapObjects::ObrazZmieniony));
    QVERIFY(FormMapSave);
}

void TestMapEditor::groupTabsFollowTheModel()
{
    TFormOknoEdycjaMapy *e = open();
    QVERIFY(e);
    // One more tab than there are groups, because tab 0 has none.
    QCOMPARE(e->RzPageControl1->count(), DB->SerwerTablicaSubGrup.size() + 1);
    QCOMPARE(e->NazwaKomponentuKarty(1), QStringLiteral("TabSheetGroup_1"));
    QCOMPARE(e->RzPageControl1->tabText(1), DB->SerwerTablicaSubGrup.at(0).Name);
    // Tab 0 offers only adding.
    e->RzPageControl1MouseDown();
    // The click position does not matter here. The menu is hidden and its popup handler called
    // directly, so that the entries are computed without a menu being open on screen.
    e->RzPageControl1TabClick(QPoint());
    e->PopupMenuTabs->hide();
    e->PopupMenuTabsPopup();
    QCOMPARE(e->KliknietaKarta, -1);
    QVERIFY(e->Dodajgrupe1->isVisible());
    QVERIFY(!e->EdytujGrupe1->isVisible());
    // A group tab draws only its markers.
    e->RzPageControl1->setCurrentIndex(2);
    int inGroup = 0;
    for (const TTObject &o : DB->SerwerTablicaObiektow)
        inGroup += o.geoX != 0 && o.geoY != 0 && o.IdSubGrupyRejonu == 1;
    QCOMPARE(e->GMMap1->Markery().size(), inGroup);
    e->RzPageControl1MouseDown();
    e->RzPageControl1TabClick(QPoint());
    e->PopupMenuTabs->hide();
    e->PopupMenuTabsPopup();
    // The clicked tab is stored as a group position: tab 2 gives 1, while tab 0 gave -1 above.
    QCOMPARE(e->KliknietaKarta, 1);
    QVERIFY(e->UsunGrupe1->isVisible());

    // Deleting the group: the request, then the tabs are rebuilt without it.
    // The group table changing while the question is open does not change
    // which group goes.
    const int id = DB->SerwerTablicaSubGrup.at(1).ID;
    f.boxes->answer(MessageBoxAnswer::Ok);
    const TSubGrupa first = DB->SerwerTablicaSubGrup.first();
    // While the question is open the first group disappears, so the group at position 1 moves to
    // 0. The request must still name the id read before the question.
    f.boxes->whileShown = [](const FakeMessageBoxes::Box &) { DB->SerwerTablicaSubGrup.removeFirst(); };
    e->UsunGrupe1Click();
    f.boxes->whileShown = nullptr;
    // Puts the first group back before the answer is handled, so the tabs are rebuilt from a
    // complete table.
    DB->SerwerTablicaSubGrup.prepend(first);
    QVERIFY(f.waitIdle());
    const auto sent = f.server().requestsTo(QStringLiteral("delete_default_manage_group"));
    QCOMPARE(sent.size(), 1);
    QCOMPARE(QString::fromStdString(Json::write(Json::member(sent.first().json(), "argv"))),
             QStringLiteral("[%1]").arg(id));
    QCOMPARE(e->RzPageControl1->count(), DB->SerwerTablicaSubGrup.size() + 1);
    QCOMPARE(TServerFunctions::getIndexInArrayOfIdSubGroup(id), -1);
    // The tab that was active belonged to the deleted group, so the selection falls back to tab 0.
    QCOMPARE(e->RzPageControl1->currentIndex(), 0);
}

// Docked, each pane's title strip is its dock's title bar: "Oddokuj" floats
// it, "Ukryj okno" closes it; the objects pane offers neither.
void TestMapEditor::panesCarryTheirOwnStrip()
{
    TFormOknoEdycjaMapy *e = open();
    QVERIFY(e);
    // The panes are checked through their common base. While docked a pane has no window title,
    // because its own strip shows the text; the title returns when it floats.
    for (TFormaDokowana *p : std::initializer_list<TFormaDokowana *>{FormMapObjects, FormMapInfo, FormMapLayersMapEditor}) {
        QVERIFY(p->OknoDokowania());
        QCOMPARE(p->OknoDokowania()->titleBarWidget(), p->PanelDokowania);
        QCOMPARE(p->PanelDokowania->objectName(), QStringLiteral("PanelDokowania1"));
        QVERIFY(p->windowTitle().isEmpty());
    }
    QCOMPARE(FormMapObjects->LabelTytul->text(), QStringLiteral("Dostępne obiekty"));
    QVERIFY(FormMapObjects->RzToolButton1->isHidden() && FormMapObjects->RzToolButton2->isHidden());
    QCOMPARE(FormMapInfo->RzToolButton1->toolTip(), QStringLiteral("Ukryj okno"));
    QCOMPARE(FormMapInfo->RzToolButton2->toolTip(), QStringLiteral("Oddokuj"));

    FormMapInfo->RzToolButton2->click();
    QVERIFY(e->DokInfo->isFloating());
    QCOMPARE(FormMapInfo->windowTitle(), QStringLiteral("Właściwości"));
    QVERIFY(e->DokInfo->titleBarWidget() != FormMapInfo->PanelDokowania);

    FormMapLayersMapEditor->RzToolButton1->click();
    // Closing a pane only posts its deletion. The posted events have to be run before the pointers
    // can be seen to be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!FormMapLayersMapEditor);
    QVERIFY(!e->DokWarstwy);
    // The menu docks the properties pane again.
    e->DokInfo->close();
    // Closing the floating pane deletes its content as well, so the menu entry below has to build
    // a new pane and not just show the old one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!FormMapInfo);
    e->Info1->trigger();
    QVERIFY(FormMapInfo);
    QVERIFY(!e->DokInfo->isFloating());
    QCOMPARE(e->DokInfo->titleBarWidget(), FormMapInfo->PanelDokowania);
}

// One save sends the positions and the group membership; the accepted save
// removes the save button.
void TestMapEditor::savingSendsPositionsAndGroups()
{
    TFormOknoEdycjaMapy *e = open();
    QVERIFY(e);
    const int i = indexOf(102);
    // A single end of a drag is enough to mark the change; the start is not needed for the move to
    // count.
    e->GMMap1->koniecPrzeciagania(DB->SerwerTablicaObiektow.at(i).IdMarkera, 50.5, 17.5);
    QVERIFY(FormMapSave);
    e->ZapiszZmiany();
    QVERIFY(FormSerwerOknoCzekania->isVisible());
    QVERIFY(f.waitIdle());
    const auto pos = f.server().requestsTo(QStringLiteral("set_objects_default_locations"));
    QCOMPARE(pos.size(), 1);
    const Json::Value argv = Json::member(pos.first().json(), "argv");
    QCOMPARE(argv.get_array().size(), std::size_t(1));
    const Json::Array &list = argv.get_array()[0].get_array();
    int located = 0;
    for (const TTObject &o : DB->SerwerTablicaObiektow)
        located += o.geoX != 0 && o.geoY != 0;
    // The save sends the position of every located object, not only of 102, which moved.
    QCOMPARE(int(list.size()), located);
    bool found = false;
    for (const Json::Value &p : list)
        if (Json::readInt(p, "id_object") == 102) {
            found = true;
            QCOMPARE(Json::readReal(p, "geo_x"), 17.5);
            QCOMPARE(Json::readReal(p, "geo_y"), 50.5);
        }
    QVERIFY(found);
    const auto groups = f.server().requestsTo(QStringLiteral("edit_default_manage_objects__T"));
    QCOMPARE(groups.size(), 1);
    const Json::Value g = Json::member(groups.first().json(), "argv");
    // Three arguments go out; the second one holds the group members and is examined below.
    QCOMPARE(g.get_array().size(), std::size_t(3));
    const QString first = QString::number(DB->SerwerTablicaSubGrup.at(0).ID);
    // Group ids are the keys of a JSON object, so the number has to be turned into text before the
    // lookup.
    const Json::Value &members = Json::member(g.get_array()[1], first.toStdString());
    QVERIFY(members.is_array());
    // The change mark and the save button go only after the server has accepted, so both are
    // checked after the wait.
    QVERIFY(!e->CzySaJakiesZmianyIMamZapytacOZapis);
    QVERIFY(!FormMapSave);
    QCOMPARE(e->WynikOperacji, 0);
}

void TestMapEditor::layerImageReachesTheImageServer()
{
    TFormOknoEdycjaMapy *e = open();
    QVERIFY(e);
    QListWidget *layers = FormMapLayersMapEditor->RzCheckList1;
    QCOMPARE(layers->count(), DB->SerwerTablicaWarstw.size());
    // Ticking the box starts the fetch by itself; no button is pressed.
    layers->item(0)->setCheckState(Qt::Checked);
    // Waits for both conditions, because the request and the overlay do not have to be finished at
    // the same moment.
    QVERIFY(waitFor([e] { return !e->WykonujeZapytanieOWarstwy && !e->GMMap1->Nakladki().isEmpty(); }));
    const auto sent = f.server().requestsTo(QStringLiteral("gis_get_layer"));
    QCOMPARE(sent.size(), 1);
    const Json::Value body = sent.first().json();
    // The editor sends the layer ids as an array, even for a single layer, so several ticked
    // layers fit into one image.
    QCOMPARE(QString::fromStdString(Json::write(Json::member(body, "id_layer"))),
             QStringLiteral("[%1]").arg(DB->SerwerTablicaWarstw.at(0).ID));
    QCOMPARE(Json::readText(body, "format"), QStringLiteral("png"));
    QCOMPARE(Json::member(body, "bbox").get_array().size(), std::size_t(4));
    QVERIFY(e->GMMap1->Nakladki().first().URL.endsWith(QStringLiteral("/layer_1.png")));
    // The stored image must be byte for byte the picture the simulated server draws for this very
    // request.
    QCOMPARE(LayerImageStore.get().value_or(QByteArray()), SimulatedLayers::layerPicture(body));
    // Unticking the last layer removes the overlay and sends nothing.
    f.server().clearRequests();
    layers->item(0)->setCheckState(Qt::Unchecked);
    QVERIFY(e->GMMap1->Nakladki().isEmpty());
    // Leaves time for a late request to arrive before its absence is checked.
    settle(50);
    QVERIFY(f.server().requestsTo(QStringLiteral("gis_get_layer")).isEmpty());
}

void TestMapEditor::locationSearchFillsPositions()
{
    // An empty list is a valid answer without a hit. Opening with Ok accepts the question about
    // unlocated objects, so the search starts at once.
    geocoder->body = "[]";
    TFormOknoEdycjaMapy *e = open(MessageBoxAnswer::Ok);
    QVERIFY(e);
    // The pointer to the search is set while it runs and null once it has ended, which makes it
    // the sign to wait for.
    QVERIFY(waitFor([e] { return !e->WatekPobieranieLokalizacjiObiektow; }));
    // Every query gave an empty list: the message names the unlocated objects.
    const QList<FakeMessageBoxes::Box> b = f.boxes->boxes();
    QCOMPARE(b.last().title, QStringLiteral("Komunikat"));
    // The four are 107, 201, 202 and 203; virtual objects are searched for as well.
    QVERIFY(b.last().text.startsWith(QStringLiteral("Nie udało się odszukać geolokalizacji 4 obiektów.")));
    QVERIFY(e->CzySaJakiesZmianyIMamZapytacOZapis);
    QVERIFY(e->isEnabled());
    // A hit places the object.
    geocoder->body = R"([{"lat":"50.1","lon":"17.2"}])";
    f.boxes->answer(MessageBoxAnswer::Ok);
    // The button asks the same question again, so the answer has to be queued before this call.
    e->RzToolButton2Click();
    QVERIFY(waitFor([e] { return !e->WatekPobieranieLokalizacjiObiektow; }));
    const TTObject &o = DB->SerwerTablicaObiektow.at(indexOf(107));
    QCOMPARE(o.geoX, 17.2);
    QCOMPARE(o.geoY, 50.1);
    QVERIFY(o.IdMarkera >= 0);
}

void TestMapEditor::openingOnAnObjectShowsIt()
{
    const int i = indexOf(105);
    f.boxes->answer(MessageBoxAnswer::Cancel);
    // Calls the launcher itself because open() always passes -1, which stands for no object.
    PokazEdytorMapy(i);
    TFormOknoEdycjaMapy *e = FormOknoEdycjaMapy;
    QVERIFY(e);
    e->GMMap1->zaladowana();
    // The object is shown in a later step than the map, so the wait covers the timer and the
    // pending request to show it.
    QVERIFY(waitFor([e] { return !e->TimerPokazaniaMapy->isActive() && !e->PokazObiektPoUruchomieniu; }, 2000));
    const TTObject &o = DB->SerwerTablicaObiektow.at(i);
    // The editor switches to the object's own group tab, one further than the group's position. An
    // object without a group, at -1, would give tab 0.
    QCOMPARE(e->RzPageControl1->currentIndex(), o.IdSubGrupyRejonu + 1);
    QVERIFY(o.IdMarkera >= 0);
    QCOMPARE(e->WybranyMarker, o.IdMarkera);
    // Without an object the last command was the fit to all markers. Here the centring on object
    // 105 must come last, or the fit would undo it.
    QVERIFY(e->GMMap1->Wyslane.last().contains(QStringLiteral("setCenter")));
    QCOMPARE(e->GMMap1->SrodekLat, o.geoY);
}

// Map movements are gathered into one image request after the countdown; a
// click on the image is posted; outside service mode nothing leaves for a
// port other than 443.
void TestMapEditor::layerFetchFollowsTheMap()
{
    // Reads the number in front of the first dot and takes 1 off: 3 gives 2, however many dots
    // follow in the name. A caption numbered 0 gives -1, which is no position.
    QCOMPARE(TFormMapLayersMapEditor::PozycjaWarstwy(QStringLiteral("3. a.b.c (d.e)")), 2);
    QCOMPARE(TFormMapLayersMapEditor::PozycjaWarstwy(QStringLiteral("0. x")), -1);
    TFormOknoEdycjaMapy *e = open();
    QVERIFY(e);
    FormMapLayersMapEditor->RzCheckList1->item(1)->setCheckState(Qt::Checked);
    // Ticking has already caused one fetch. It must end before the requests are cleared, or it
    // would be counted with those of the movements.
    QVERIFY(waitFor([e] { return !e->WykonujeZapytanieOWarstwy; }));
    f.server().clearRequests();
    for (int k = 0; k < 5; ++k) {
        // Takes south, west, north, east, while the request lists west, south, east, north. The
        // last round has the east edge at 17.5 + 4 * 0.01 = 17.54, and that is the box expected
        // below.
        e->GMMap1->granice(50.8, 17.4, 50.9, 17.5 + k * 0.01, 12, 50.85, 17.45, 640, 480);
        settle(60);
    }
    // Checked right after the fifth movement: nothing has gone out so far, although about 300 ms
    // have passed since the first.
    QVERIFY(f.server().requestsTo(QStringLiteral("gis_get_layer")).isEmpty());
    QVERIFY(waitFor([this] { return !f.server().requestsTo(QStringLiteral("gis_get_layer")).isEmpty(); }, 1000));
    QVERIFY(waitFor([e] { return !e->WykonujeZapytanieOWarstwy; }));
    // Waits a little longer, so that a second request for one of the earlier movements would show
    // up in the count.
    settle(200);
    QCOMPARE(f.server().requestsTo(QStringLiteral("gis_get_layer")).size(), 1);
    QCOMPARE(QString::fromStdString(Json::write(Json::member(f.server().requestsTo(QStringLiteral("gis_get_layer")).first().json(), "bbox"))),
             QStringLiteral("[17.4,50.8,17.54,50.9]"));
    QVERIFY(e->GMMap1->Nakladki().first().URL.endsWith(QStringLiteral("/layer_2.png")));

    e->GMMap1->klikNakladki(12, 34);
    QVERIFY(waitFor([this] { return !f.server().requestsTo(QStringLiteral("gis_get_feature")).isEmpty(); }));
    const Json::Value click = f.server().requestsTo(QStringLiteral("gis_get_feature")).first().json();
    QCOMPARE(Json::readInt(click, "x"), 12);
    // Only the ticked layer, the one at position 1, is asked about, again as an array.
    QCOMPARE(QString::fromStdString(Json::write(Json::member(click, "layers"))),
             QStringLiteral("[%1]").arg(DB->SerwerTablicaWarstw.at(1).ID));

    f.server().clearRequests();
    // Switched off while a layer is still ticked, so the call below has something it would fetch
    // in service mode.
    TrybSerwisowyAktywny = false;
    e->PobierzWarstwyDoWyswietlenia();
    QVERIFY(waitFor([e] { return !e->WykonujeZapytanieOWarstwy; }));
    settle(100);
    QVERIFY(f.server().requestsTo(QStringLiteral("gis_get_layer")).isEmpty());
    // The overlay already on the map is removed too, so no old image stays behind when the fetch
    // is withheld.
    QVERIFY(e->GMMap1->Nakladki().isEmpty());
}

// With no position and the objects pane closed nothing is sent, and the task
// still ends: the wait window does not stay.
void TestMapEditor::saveWithNothingToSendEndsTheTask()
{
    TFormOknoEdycjaMapy *e = open();
    QVERIFY(e);
    // Two zeros mean no position, so the save has no coordinates to send.
    for (TTObject &o : DB->SerwerTablicaObiektow)
        o.geoX = o.geoY = 0;
    // Deleting the dock deletes the pane inside it. With the pane gone the group membership is not
    // sent either.
    delete e->DokObiekty;
    QVERIFY(!FormMapObjects);
    // Nothing was changed by a user action, so the save button is brought up by hand; the last
    // check needs it to still be there.
    e->PokazDyskietkeDoZapisu();
    e->ZapiszZmiany();
    QVERIFY(!FormSerwerOknoCzekania->isVisible());
    settle(100);
    QVERIFY(f.server().requests().isEmpty());
    QVERIFY(f.waitIdle());
    QVERIFY(FormMapSave); // nothing was accepted
}

void TestMapEditor::failureMessageListsTenObjects()
{
    for (TTObject &o : DB->SerwerTablicaObiektow)
        o.geoX = o.geoY = 0;
    // Fills the table up to twelve with copies of the first object, which has just lost its
    // position. With the object at position 1 located again, eleven remain.
    while (DB->SerwerTablicaObiektow.size() < 12)
        DB->SerwerTablicaObiektow.append(DB->SerwerTablicaObiektow.first());
    DB->SerwerTablicaObiektow[1].geoY = 50; // latitude alone: located
    const QString t = TPobierzLokalizacjeObiektow::TekstKomunikatu();
    QVERIFY(t.startsWith(QStringLiteral("Nie udało się odszukać geolokalizacji 11 obiektów.")));
    // The numbers are table positions plus one, so 2 is skipped. The list holds 1 and 3 to 11,
    // which makes ten, and the twelfth object is left for the closing phrase about 1 other.
    QVERIFY(t.contains(QStringLiteral("\r\n1. ")));
    QVERIFY(!t.contains(QStringLiteral("\r\n2. ")));
    QVERIFY(t.contains(QStringLiteral("\r\n11. ")));
    QVERIFY(!t.contains(QStringLiteral("\r\n12. ")));
    QVERIFY(t.endsWith(QStringLiteral("i 1 innych...\r\n\r\nProszę ręcznie ustawić obiekty na mapie.")));
}

// Adding proposes "Nowa grupa <count>"; an empty name disables the button; an
// accepted add closes the dialog and shows the new group's tab.
void TestMapEditor::groupDialogAddsAndEdits()
{
    TFormOknoEdycjaMapy *e = open();
    QVERIFY(e);
    // The count is taken before adding: the proposed name and the expected tab numbers are derived
    // from it.
    const int groups = DB->SerwerTablicaSubGrup.size();
    e->Dodajgrupe1Click();
    TFormMapEditGroup *d = FormMapEditGroup;
    QVERIFY(d);
    QVERIFY(!e->isEnabled());
    QCOMPARE(d->Edit1->text(), QStringLiteral("Nowa grupa %1").arg(groups));
    QCOMPARE(d->windowTitle(), QStringLiteral("Kestrova - Dodaj grupę"));
    d->Edit1->clear();
    QVERIFY(!d->Button1->isEnabled());
    // Return must respect the disabled button; otherwise the key would send a group with an empty
    // name.
    QTest::keyClick(d->Edit1, Qt::Key_Return);
    QVERIFY(f.server().requestsTo(QStringLiteral("add_default_manage_group")).isEmpty());
    d->Edit1->setText(QStringLiteral("Oczyszczalnia"));
    d->RzColorEdit1->UstawKolor(TColor::fromRgb(0x12, 0xAB, 0xEF));
    QTest::keyClick(d->Edit1, Qt::Key_Return);
    // The result is -1 while the answer is awaited, which shows that the key has started the
    // request.
    QCOMPARE(d->WynikOperacji, -1);
    QVERIFY(f.waitIdle());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!FormMapEditGroup);
    QVERIFY(e->isEnabled());
    const auto sent = f.server().requestsTo(QStringLiteral("add_default_manage_group"));
    QCOMPARE(sent.size(), 1);
    QCOMPARE(QString::fromStdString(Json::write(Json::member(sent.first().json(), "argv"))),
             QStringLiteral("[{\"display_name_group\":\"Oczyszczalnia\",\"color_group\":\"%1\"}]")
                 .arg(TServerFunctions::ColorToHtml(TColor::fromRgb(0x12, 0xAB, 0xEF))));
    // One tab without a group, the old groups and the new one. With 3 groups before, there are 5
    // tabs now and the new one is at index 4.
    QCOMPARE(e->RzPageControl1->count(), groups + 2);
    QCOMPARE(e->RzPageControl1->currentIndex(), groups + 1);
    QCOMPARE(e->RzPageControl1->tabText(groups + 1), QStringLiteral("Oczyszczalnia"));

    // Editing the first group sends its id and keeps its tab active.
    e->AktywujKarte(1);
    // The mouse press and the tab click choose the group the menu entries act on. The menu itself
    // is hidden and the entry's handler called directly.
    e->RzPageControl1MouseDown();
    e->RzPageControl1TabClick(QPoint());
    e->PopupMenuTabs->hide();
    e->EdytujGrupe1Click();
    d = FormMapEditGroup;
    QVERIFY(d);
    QCOMPARE(d->Edit1->text(), e->RzPageControl1->tabText(1));
    d->Edit1->setText(QStringLiteral("Ujęcia"));
    d->Button1->click();
    QVERIFY(f.waitIdle());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!FormMapEditGroup);
    const auto edit = f.server().requestsTo(QStringLiteral("update_default_manage_group"));
    QCOMPARE(edit.size(), 1);
    // An edit sends the group's id as its first argument; adding sends no id at all.
    QCOMPARE(Json::member(edit.first().json(), "argv").get_array()[0].to_number<int>(), DB->SerwerTablicaSubGrup.at(0).ID);
    QCOMPARE(e->RzPageControl1->tabText(1), QStringLiteral("Ujęcia"));
    QCOMPARE(e->RzPageControl1->currentIndex(), 1);
}

// The rows cover the answers to the save question. Only yes sends anything, and a refusal then
// keeps the editor open just as cancel does.
void TestMapEditor::closingWithChangesSavesFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("saves");
    QTest::newRow("yes, accepted") << int(MessageBoxAnswer::Yes) << false << true << 1;
    QTest::newRow("yes, refused") << int(MessageBoxAnswer::Yes) << true << false << 1;
    QTest::newRow("no") << int(MessageBoxAnswer::No) << false << true << 0;
    QTest::newRow("cancel") << int(MessageBoxAnswer::Cancel) << false << false << 0;
}

void TestMapEditor::closingWithChangesSavesFirst()
{
    QFETCH(int, answer);
    QFETCH(bool, refused);
    QFETCH(bool, closed);
    QFETCH(int, saves);
    TFormOknoEdycjaMapy *e = open();
    QVERIFY(e);
    // Any finished drag marks a change, so marker 0 will do; without a change closing would ask
    // nothing.
    e->GMMap1->koniecPrzeciagania(0, 50.5, 17.5);
    if (refused)
        f.server().setFunc(QStringLiteral("set_objects_default_locations"), [](const Json::Value &, const RecordedRequest &) {
            return SimulatedReply::error(SimulatedReply::errorObject(QStringLiteral("ER_DENIED"), QStringLiteral("no")));
        });
    // Queued after opening, because opening has used up an answer for its own question.
    f.boxes->answer(MessageBoxAnswer(answer));
    e->close();
    QVERIFY(f.waitIdle());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Closing is asynchronous when a save comes first, so the editor is looked for only after the
    // requests and the posted deletions have run.
    QCOMPARE(bool(!FormOknoEdycjaMapy), closed);
    QCOMPARE(int(f.server().requestsTo(QStringLiteral("set_objects_default_locations")).size()), saves);
    if (!closed && FormOknoEdycjaMapy)
        QVERIFY(FormMapSave);
}

void TestMapEditor::partialSave_data()
{
    const QString pos = QStringLiteral("set_objects_default_locations");
    const QString groups = QStringLiteral("edit_default_manage_objects__T");
    QTest::addColumn<bool>("positions"); // some object has a position to send
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("dropped");
    QTest::addColumn<QString>("message"); // empty: none
    QTest::addColumn<bool>("closed");
    QTest::newRow("both accepted") << true << QString() << QString() << QString() << true;
    QTest::newRow("positions accepted, groups refused")
        << true << groups << QString() << QStringLiteral("Nie udało się zapisać przypisania obiektów do grup!") << false;
    QTest::newRow("positions refused, groups accepted")
        << true << pos << QString() << QStringLiteral("Nie udało się zapisać położenia obiektów!") << false;
    // Here the server gives no answer instead of a refusal. The user then gets the general message
    // and not the one about group assignments.
    QTest::newRow("groups answer lost")
        << true << QString() << groups
        << QStringLiteral("Aplikacja nie może wykonać tego zadania! Proszę spróbować ponownie.") << false;
    // Without positions only the group request is sent, and its answer alone decides whether the
    // editor closes.
    QTest::newRow("groups only, accepted") << false << QString() << QString() << QString() << true;
    QTest::newRow("groups only, refused")
        << false << groups << QString() << QStringLiteral("Nie udało się zapisać przypisania obiektów do grup!") << false;
}

// Closing with "Tak" saves first: the editor closes only when every request of
// the save was accepted; a part that failed is said, and the editor keeps its
// changes and the save button.
void TestMapEditor::partialSave()
{
    QFETCH(bool, positions);
    QFETCH(QString, refused);
    QFETCH(QString, dropped);
    QFETCH(QString, message);
    QFETCH(bool, closed);
    TFormOknoEdycjaMapy *e = open();
    QVERIFY(e);
    e->GMMap1->koniecPrzeciagania(DB->SerwerTablicaObiektow.at(indexOf(102)).IdMarkera, 50.5, 17.5);
    QVERIFY(e->CzySaJakiesZmianyIMamZapytacOZapis);
    // The positions are cleared directly in the table, after the drag. The change mark therefore
    // stays set, and closing still asks about saving.
    if (!positions)
        for (TTObject &o : DB->SerwerTablicaObiektow)
            o.geoX = o.geoY = 0;
    // Armed only now, so that the refusal hits the save and no earlier request.
    if (!refused.isEmpty())
        f.server().refuseNext(refused, SimulatedReply::errorObject(QStringLiteral("ER_DENIED"), QStringLiteral("no")));
    if (!dropped.isEmpty())
        f.server().dropNext(dropped);
    // Removes the box shown on opening. From here one box means the save question alone, and two
    // mean that an error message followed it.
    f.boxes->clear();
    // Yes answers the save question and Ok the error message; where everything is accepted the
    // second answer is not needed.
    f.boxes->answer({MessageBoxAnswer::Yes, MessageBoxAnswer::Ok});
    e->close();
    QVERIFY(f.waitIdle());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(f.server().requestsTo(QStringLiteral("set_objects_default_locations")).size(), positions ? 1 : 0);
    QCOMPARE(f.server().requestsTo(QStringLiteral("edit_default_manage_objects__T")).size(), 1);
    const QList<FakeMessageBoxes::Box> b = f.boxes->boxes();
    QCOMPARE(b.size(), message.isEmpty() ? 1 : 2);
    if (!message.isEmpty()) {
        QCOMPARE(b.last().title, QStringLiteral("Błąd!"));
        QCOMPARE(b.last().text, message);
    }
    QCOMPARE(bool(!FormOknoEdycjaMapy), closed);
    if (!closed) {
        QVERIFY(FormMapSave);
        QVERIFY(e->CzySaJakiesZmianyIMamZapytacOZapis);
        // The wish to close after saving has to be withdrawn on failure, or a later ordinary save
        // would close the editor.
        QVERIFY(!e->ZamknijPrzyZapisie);
        QCOMPARE(e->WynikOperacji, 0);
        QVERIFY(!FormSerwerOknoCzekania->isVisible());
    }
}

void TestMapEditor::placeSearchFitsTheBoundingBox_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("fitted");
    // The geocoder lists south, north, west, east as texts. The command sent to the map names them
    // s, w, n, e, so 50.1, 50.9, 17.1, 17.9 becomes s 50.1, w 17.1, n 50.9, e 17.9.
    QTest::newRow("four numbers") << QByteArray(R"([{"lat":"1","boundingbox":["50.1","50.9","17.1","17.9"]}])") << true;
    QTest::newRow("no box") << QByteArray(R"([{"lat":"1"}])") << false;
    QTest::newRow("three numbers") << QByteArray(R"([{"boundingbox":["50.1","50.9","17.1"]}])") << false;
    QTest::newRow("nothing found") << QByteArray("[]") << false;
}

void TestMapEditor::placeSearchFitsTheBoundingBox()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, fitted);
    TFormOknoEdycjaMapy *e = open();
    QVERIFY(e);
    // The shortcut is pressed twice on purpose: the second press must not leave a second search
    // window behind.
    QTest::keyClick(e, Qt::Key_F, Qt::ControlModifier);
    QTest::keyClick(e, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(FormMapSearch);
    // A replaced window may still be waiting for its deletion, so that is run before the windows
    // are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QWidgetList all = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(all.begin(), all.end(), [](QWidget *w) { return qobject_cast<TFormMapSearch *>(w); }), 1);
    // A window of its own on the taskbar, kept on top.
    QCOMPARE(FormMapSearch->windowType(), Qt::Window);
    QVERIFY(FormMapSearch->windowFlags() & Qt::WindowStaysOnTopHint);
    geocoder->body = answer;
    // Opening has already queued commands, so the list is emptied to leave only those of this
    // search.
    e->GMMap1->Wyslane.clear();
    FormMapSearch->Edit1->setText(QStringLiteral("  Brzeg Rynek "));
    QTest::keyClick(FormMapSearch->Edit1, Qt::Key_Return);
    // Spaces at the ends are cut off and the inner one becomes a plus sign. The target is compared
    // as a whole, including the format parameter that occurs twice.
    QCOMPARE(QString::fromLatin1(geocoder->targets.last()),
             QStringLiteral("/?format=json&addressdetails=1&q=Brzeg+Rynek&format=json"));
    const QStringList fits = e->GMMap1->Wyslane.filter(QStringLiteral("fitBounds"));
    // An answer without a complete box leaves the view alone; no partial fit is sent.
    QCOMPARE(fits.size(), fitted ? 1 : 0);
    if (fitted)
        QCOMPARE(fits.first(), QStringLiteral("{\"cmd\":\"fitBounds\",\"s\":50.1,\"w\":17.1,\"n\":50.9,\"e\":17.9}"));
    QVERIFY(FormMapSearch); // the dialog stays open
}

// The progress window's close asks first; Cancel lets the search go on, OK stops it.
void TestMapEditor::abortQuestionKeepsTheSearchOnCancel()
{
    geocoder->body = R"([{"lat":"50.1","lon":"17.2"}])";
    // The delay keeps the search running long enough for the checks made while it is under way.
    geocoder->delayMs = 100;
    TFormOknoEdycjaMapy *e = open(MessageBoxAnswer::Ok);
    QVERIFY(e);
    QVERIFY(e->WatekPobieranieLokalizacjiObiektow);
    QVERIFY(FormMapLoading->isVisible());
    QVERIFY(!e->isEnabled());
    // Closing the progress window asks a question within the close call, so the answer is set
    // first. Cancel rejects the close and the search goes on.
    f.boxes->answer(MessageBoxAnswer::Cancel);
    FormMapLoading->close();
    QVERIFY(FormMapLoading->isVisible());
    QVERIFY(e->WatekPobieranieLokalizacjiObiektow);
    f.boxes->answer(MessageBoxAnswer::Ok);
    FormMapLoading->close();
    QVERIFY(!FormMapLoading->isVisible());
    // After Ok the editor is released at once, without waiting for the answer still under way.
    QVERIFY(!e->WatekPobieranieLokalizacjiObiektow);
    QVERIFY(e->isEnabled());
    // Longer than the geocoder's delay of 100 ms, so an answer that was already on its way has
    // arrived before the objects are counted.
    settle(300);
    // It stopped before the other objects: at most the one under way was placed.
    int placed = 0;
    for (int id : {107, 201, 202, 203})
        placed += DB->SerwerTablicaObiektow.at(indexOf(id)).geoX != 0;
    QVERIFY(placed <= 1);
    QCOMPARE(f.boxes->boxes().last().text, QStringLiteral("Czy chcesz przerwać operacje?"));
}

// After "OK" on the abort question the first search ends before a second can
// start, and its late answer neither places an object nor closes the second
// search's progress window.
void TestMapEditor::oneLocationSearchAtATime()
{
    geocoder->body = R"([{"lat":"50.1","lon":"17.2"}])";
    geocoder->delayMs = 300;
    TFormOknoEdycjaMapy *e = open(MessageBoxAnswer::Ok);
    QVERIFY(e);
    // Stops the search only after a query has reached the geocoder, so that its answer is still
    // outstanding at the abort.
    QVERIFY(waitFor([this] { return geocoder->targets.size() == 1; }));
    f.boxes->answer(MessageBoxAnswer::Ok);
    FormMapLoading->close();
    QVERIFY(!FormMapLoading->isVisible());
    // Asked again in the same turn: nothing starts.
    f.boxes->answer(MessageBoxAnswer::Ok);
    e->RzToolButton2Click();
    // Although the editor's pointer was cleared by the abort, the first search is still winding
    // down, so the button must not start another.
    QVERIFY(!e->WatekPobieranieLokalizacjiObiektow);
    QVERIFY(!FormMapLoading->isVisible());
    // This is the second sign of a running search: it turns false only when the stopped one has
    // really ended, while the editor's own pointer is cleared at the abort.
    QVERIFY(waitFor([] { return !TPobierzLokalizacjeObiektow::Trwajace(); }));

    geocoder->delayMs = 800; // the second search's first answer comes after the first one's
    f.boxes->answer(MessageBoxAnswer::Ok);
    e->RzToolButton2Click();
    QVERIFY(e->WatekPobieranieLokalizacjiObiektow);
    QVERIFY(FormMapLoading->isVisible());
    // After 500 ms the first search's answer, delayed by 300 ms, would have come, while the second
    // search's first answer needs 800 ms. Anything placed or closed by now would be the old
    // search's doing.
    settle(500);
    // Later queries are answered without delay, which keeps the whole second search within the
    // 5000 ms allowed below.
    geocoder->delayMs = 0;
    QVERIFY(FormMapLoading->isVisible());
    QVERIFY(e->WatekPobieranieLokalizacjiObiektow);
    for (int id : {107, 201, 202, 203})
        QCOMPARE(DB->SerwerTablicaObiektow.at(indexOf(id)).geoX, 0.0);
    QVERIFY(waitFor([e] { return !e->WatekPobieranieLokalizacjiObiektow; }, 5000));
    QVERIFY(!FormMapLoading->isVisible());
    QVERIFY(e->isEnabled());
    for (int id : {107, 201, 202, 203})
        QCOMPARE(DB->SerwerTablicaObiektow.at(indexOf(id)).geoX, 17.2);
}

// Minimising and restoring the progress window neither stacks a second
// hour-glass nor starts its counters again.
void TestMapEditor::progressCursorIsBalancedAfterRestore()
{
    TFormOknoEdycjaMapy *e = open();
    QVERIFY(e);
    // Makes sure that no hour-glass is set beforehand, so the final check for none is about this
    // window alone.
    QVERIFY(!QApplication::overrideCursor());
    FormMapLoading->Pokaz(e);
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    FormMapLoading->EdytujNapis(QStringLiteral("Wyszukuję informacje o obiekcie 2/7"));
    // The value is moved away from its start so that a reset on the second show would be noticed.
    FormMapLoading->UstawDoWartosciPaskaPostepu(1, 5000);
    FormMapLoading->showMinimized();
    settle(50);
    FormMapLoading->showNormal();
    QShowEvent shown; // as the window system shows it again
    QCoreApplication::sendEvent(FormMapLoading, &shown);
    settle(50);
    QCOMPARE(FormMapLoading->LabelStatus->text(), QStringLiteral("Wyszukuję informacje o obiekcie 2/7"));
    QCOMPARE(FormMapLoading->ProgressBar1->value(), 5000);
    // Qt keeps override cursors on a stack. A single hide restores only one, so the cursor is null
    // afterwards only if the second show did not push another.
    FormMapLoading->UkryjSerwerOknoCzekania();
    QVERIFY(!FormMapLoading->isVisible());
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(e->isEnabled());
}

void TestMapEditor::screenshot()
{
    TFormOknoEdycjaMapy *e = open();
    QVERIFY(e);
    // A change is made first so that the editor is pictured with unsaved changes.
    e->GMMap1->koniecPrzeciagania(0, 50.5, 17.5);
    QVERIFY(e->grab().save(Screenshots::path(QStringLiteral("kestrova_mapeditor.png"))));
    e->Dodajgrupe1Click();
    QVERIFY(FormMapEditGroup->grab().save(Screenshots::path(QStringLiteral("kestrova_mapeditgroup.png"))));
    // The group dialog disables the editor while it is open, so it is closed before the next
    // window is shown.
    FormMapEditGroup->close();
    e->WyszukajPokazOkno();
    QVERIFY(FormMapSearch->grab().save(Screenshots::path(QStringLiteral("kestrova_mapsearch.png"))));
    FormMapLoading->Pokaz(e);
    FormMapLoading->EdytujNapis(QStringLiteral("Wyszukuję informacje o obiekcie 3/10"));
    FormMapLoading->UstawDoWartosciPaskaPostepu(1, 7000);
    QVERIFY(FormMapLoading->grab().save(Screenshots::path(QStringLiteral("kestrova_maploading.png"))));
    // Hides the progress window again, which also takes back its wait cursor before cleanup.
    FormMapLoading->UkryjSerwerOknoCzekania();
}

QTEST_MAIN(TestMapEditor)
#include "tst_mapeditor.moc"
