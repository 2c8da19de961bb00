/*
 * Drives the GIS tab and the object location tab of the real main window against a simulated
 * server. Each test runs between init, which starts the fixture and swaps the map editor launcher
 * for a recorder, and cleanup, which puts the launcher back and checks that the pages are gone.
 * Some tests click through the pages and look at requests, texts and recorded launches. Others
 * overwrite the object and device tables in DB after the page has loaded and call WyswietlObiekty
 * to rebuild the list from them.
 */
#include "GuiFixture.h"
#include "SimulatedLayers.h"
#include "SimulatedObjectGroups.h"

#include "KodyZapytan.h"
#include "app/map/MapGeolocationObjectsList.h"
#include "app/map/OknaEdytoraMapy.h"
#include "app/map/OknoMapy.h"

#include "KartyOknaGlownego.h"
#include "ListViewEx.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

// Q_INIT_RESOURCE has to be expanded outside any namespace, so this wrapper stays at global scope
// and not in the anonymous namespace below.
static void initResources() { Q_INIT_RESOURCE(resources); }

namespace {

using Strona = TFormMapGeolocationObjectsList;

// The device and the configuration are separate arguments so that a row of grouping_data can make
// them disagree. The number is the id modulo 100, so object(1, ...) gets 1 and an id of 101 would
// also get 1.
TTObject object(qint32 id, qint32 device, qint32 config, bool virtualObject = false)
{
    TTObject o;
    o.IdObject = id;
    o.IdDevice = device;
    o.IdConfig = config;
    o.NrObiektu = id % 100;
    o.Nazwa = QStringLiteral("Obiekt %1").arg(id);
    o.IsVirtual = virtualObject ? 1 : 0;
    return o;
}

TDev device(qint32 id, qint32 config)
{
    TDev d;
    d.IdDevice = id;
    d.IdConfig = config;
    d.NazwaWyswietlana = QStringLiteral("Urządzenie %1").arg(id);
    return d;
}

} // namespace

class TestGisPages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initResources(); }
    void init();
    void cleanup();

    void gisPageShowsTheCounts();
    void locationListGroupsByDevice();
    void grouping_data();
    void grouping();
    void emptyStates();
    void openingTheMapEditor();
    void screenshots();

private:
    Strona *openLocations()
    {
        return f.openPage(QStringLiteral("Lokalizacja obiektów")) ? FormMapGeolocationObjectsList : nullptr;
    }
    // The group id of every row, in order.
    static QList<int> groups(const TListViewEx *l)
    {
        QList<int> g;
        for (int r = 0; r < l->RowCount(); ++r)
            g << l->Row(r).GroupId;
        return g;
    }
    static QList<qint64> ids(const TListViewEx *l)
    {
        QList<qint64> i;
        for (int r = 0; r < l->RowCount(); ++r)
            i << l->RecordId(r);
        return i;
    }

    GuiFixture f;
    // One entry per launch of the map editor: the opener and the object's position in the object
    // table, or -1 when no object was chosen.
    QList<QPair<QWidget *, int>> editors;
};

void TestGisPages::init()
{
    QVERIFY(f.setUp([](SimulatedOstrelServer &s) {
        SimulatedLayers::registerHandlers(s);
        SimulatedObjectGroups::registerHandlers(s);
    }));
    editors.clear();
    // The launcher is a global and this lambda captures the test object, so cleanup has to replace
    // it.
    OknaEdytoraMapy.PokazEdytorMapy = [this](QWidget *o, int i) { editors.append({o, i}); };
}

void TestGisPages::cleanup()
{
    OknaEdytoraMapy = TOknaEdytoraMapy();
    f.tearDown();
    QVERIFY(!FormOknoMapy);
    QVERIFY(!FormMapGeolocationObjectsList);
    QVERIFY(!CeleZakonczenia.FormOknoMapy);
}

// The tab fetches layers, groups, assignments and positions behind the wait window and shows
// the two counts; its buttons lead to the other pages and to the map editor.
void TestGisPages::gisPageShowsTheCounts()
{
    // The false makes openPage return before the load has ended; otherwise the wait window could
    // not be seen on the next line.
    QVERIFY(f.openPage(QStringLiteral("GIS"), false));
    QVERIFY(FormSerwerOknoCzekania->isVisible());
    QVERIFY(f.waitIdle());
    QStringList funcs;
    for (const RecordedRequest &r : f.server().requests())
        funcs << r.func();
    // Only the first four requests are compared, so their order is fixed while later ones are left
    // open.
    QCOMPARE(funcs.mid(0, 4), (QStringList{"get_all_layers_list", "get_default_manage_groups",
                                           "get_default_manage_groups_and_objects", "get_objects_default_locations"}));
    TFormOknoMapy *p = FormOknoMapy;
    QVERIFY(p);
    QCOMPARE(p->Edit25->text(), QString::number(DB->SerwerStatystyki.IloscObiektowNaMapie));
    // Without this check a count of 0 on both sides would pass the comparison above.
    QVERIFY(DB->SerwerStatystyki.IloscObiektowNaMapie > 0);
    QCOMPARE(p->Edit1->text(), QStringLiteral("2"));

    QTest::mouseClick(p->Button3, Qt::LeftButton);
    QCOMPARE(editors.size(), 1);
    QCOMPARE(editors.first().first, static_cast<QWidget *>(f.w));
    QCOMPARE(editors.first().second, -1);

    QTest::mouseClick(p->Button2, Qt::LeftButton);
    QVERIFY(f.waitIdle());
    QCOMPARE(f.w->RzPageControl1->tabText(f.w->RzPageControl1->currentIndex()), QStringLiteral("Warstwy"));
    QTest::mouseClick(p->Button1, Qt::LeftButton);
    QVERIFY(f.waitIdle());
    QCOMPARE(f.w->RzPageControl1->tabText(f.w->RzPageControl1->currentIndex()), QStringLiteral("Lokalizacja obiektów"));
    QVERIFY(FormMapGeolocationObjectsList);
}

void TestGisPages::locationListGroupsByDevice()
{
    Strona *p = openLocations();
    QVERIFY(p);
    TListViewEx *l = p->ListViewEx1;
    QCOMPARE(p->PanelListy->currentWidget(), static_cast<QWidget *>(l));
    QStringList captions;
    for (int c = 0; c < l->ColumnCount(); ++c)
        captions << l->ColumnCaption(c);
    QCOMPARE(captions, (QStringList{"Nr", "IDObject", "Nr obiektu", "Nazwa", "Szerokość", "Długość"}));
    // Virtual objects are left out; 101-102, 103, 104 and 105-107 are the four devices.
    QCOMPARE(ids(l), (QList<qint64>{101, 102, 103, 104, 105, 106, 107}));
    QCOMPARE(groups(l), (QList<int>{1, 1, 2, 3, 4, 4, 4}));
    QCOMPARE(l->GroupCount(), 4);
    QCOMPARE(l->Row(0).Texts, (QStringList{"1", "101", "1", "Studnia głębinowa S-1", "50.8698", "17.4521"}));
}

void TestGisPages::grouping_data()
{
    QTest::addColumn<QList<TTObject>>("objects");
    QTest::addColumn<QList<qint64>>("rows");
    QTest::addColumn<QList<int>>("groups");
    // Object 2 names device 12 but carries configuration 501, which belongs to device 11. The
    // expected single group shows that the configuration decides and not the device id.
    QTest::newRow("same configuration, another device: one group")
        << QList<TTObject>{object(1, 11, 501), object(2, 12, 501)} << QList<qint64>{1, 2} << QList<int>{1, 1};
    // Groups are runs in table order: configurations 501, 503, 501 give 1, 2, 3. The third object
    // does not rejoin group 1, although its device is the same.
    QTest::newRow("one device split by another: two groups")
        << QList<TTObject>{object(1, 11, 501), object(2, 13, 503), object(3, 11, 501)} << QList<qint64>{1, 2, 3}
        << QList<int>{1, 2, 3};
    // Object 2 is skipped before neighbours are compared, so objects 1 and 3 count as adjacent and
    // share group 1.
    QTest::newRow("a virtual object does not split a group")
        << QList<TTObject>{object(1, 11, 501), object(2, 0, 0, true), object(3, 11, 501)} << QList<qint64>{1, 3}
        << QList<int>{1, 1};
    QTest::newRow("an object of an unknown device gets no row")
        << QList<TTObject>{object(1, 11, 501), object(2, 99, 999), object(3, 99, 999)} << QList<qint64>{1}
        << QList<int>{1};
}

void TestGisPages::grouping()
{
    QFETCH(QList<TTObject>, objects);
    QFETCH(QList<qint64>, rows);
    QFETCH(QList<int>, groups);
    Strona *p = openLocations();
    QVERIFY(p);
    // The tables are replaced after the page has opened, since loading would fill them from the
    // server. The rebuild then works on these rows alone.
    DB->SerwerTablicaUrzadzen = {device(11, 501), device(12, 502), device(13, 503)};
    DB->SerwerTablicaObiektow = QVector<TTObject>(objects.begin(), objects.end());
    p->WyswietlObiekty(true);
    QCOMPARE(ids(p->ListViewEx1), rows);
    // The qualifier is needed because the fetched local variable groups hides the static function
    // of that name.
    QCOMPARE(TestGisPages::groups(p->ListViewEx1), groups);
}

void TestGisPages::emptyStates()
{
    Strona *p = openLocations();
    QVERIFY(p);
    DB->SerwerTablicaObiektow.clear();
    p->WyswietlObiekty(true);
    // Devices are still present here. Once they are cleared too, both tables are empty and the
    // panel for no devices wins over the one for no objects.
    QCOMPARE(p->PanelListy->currentWidget(), p->PanelBrakObiektow);
    DB->SerwerTablicaUrzadzen.clear();
    p->WyswietlObiekty(true);
    QCOMPARE(p->PanelListy->currentWidget(), p->PanelBrak109);
    QCOMPARE(p->ListViewEx1->RowCount(), 0);
}

// The editor opens on the selected row's object, looked up by its id.
void TestGisPages::openingTheMapEditor()
{
    Strona *p = openLocations();
    QVERIFY(p);
    p->PopupMenuListaObiektowPopup();
    QCOMPARE(p->PokazObiektNaMapie1->text(), QStringLiteral("Pokaż edytor map"));
    QTest::mouseClick(p->RzToolButton3, Qt::LeftButton);
    QCOMPARE(editors.last().second, -1);

    p->ListViewEx1->SelectRow(2); // object 103
    p->PopupMenuListaObiektowPopup();
    QCOMPARE(p->PokazObiektNaMapie1->text(), QStringLiteral("Pokaż obiekt w edytorze mapy"));
    // A reload moved the object: the editor gets its new position.
    std::swap(DB->SerwerTablicaObiektow[0], DB->SerwerTablicaObiektow[2]);
    p->PokazObiektNaMapie1->trigger();
    QCOMPARE(editors.size(), 2);
    // Object 103 stood at position 2 and the swap put it at 0. A position remembered from the
    // selection would have given 2.
    QCOMPARE(editors.last().second, 0);
    QCOMPARE(editors.last().first, static_cast<QWidget *>(f.w));

    // This takes object 103 itself out of the table while its row stays selected. The lookup by id
    // then finds nothing, so no third launch is recorded.
    DB->SerwerTablicaObiektow.removeFirst();
    p->PokazObiektNaMapie();
    QCOMPARE(editors.size(), 2);
}

void TestGisPages::screenshots()
{
    f.w->resize(1000, 600);
    QVERIFY(f.openPage(QStringLiteral("GIS")));
    GuiFixture::screenshot(f.w, QStringLiteral("gis"));
    QVERIFY(openLocations());
    GuiFixture::screenshot(f.w, QStringLiteral("locations"));
}

QTEST_MAIN(TestGisPages)
#include "tst_gispages.moc"
