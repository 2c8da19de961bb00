/*
 * Drives the system tree pane and the help pane, alone and docked in the main window, and checks
 * what they show, log and store. Object counts go into the global DB and the service mode into the
 * main window before a tree is built, because the build reads them. A node click is observed
 * through the static handler OtworzStrone, which init() replaces by a recorder; the test of real
 * tabs puts the default one back. Tests create panes with new and leave them to cleanup(), which
 * deletes whatever the two global form pointers hold.
 */
#include "SerwerDrzewoSystemu.h"
#include "KodyZapytan.h"
#include "SerwerSamouczek.h"

#include "GuiFixture.h"
#include "KartyOknaGlownego.h"
#include "Log.h"
#include "ProgramFolder.h"
#include "SerwerDB.h"
#include "SerwerFunkcje.h"
#include "SerwerOknoCzekania.h"
#include "SerwerOknoGlowne.h"
#include "ServiceConfig.h"
#include "StanProgramu.h"
#include "ZakonczenieZadania.h"

#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <zip.h>

#include <memory>

// Q_INIT_RESOURCE declares an external function, so it has to be used outside a namespace; it
// registers resources that a static library would otherwise leave unregistered.
static void initResources() { Q_INIT_RESOURCE(resources); }

// Lets lists of pages travel through test data columns and QFETCH. The macro must stand at global
// scope.
Q_DECLARE_METATYPE(TStronaDrzewa)

namespace {

using Strony = QList<TStronaDrzewa>;

// The tree as lines: two spaces per level, the caption, the image index and
// "+" for an expanded node.
QStringList dump(const QTreeWidget *t)
{
    QStringList out;
    // A std::function, since the lambda calls itself through the captured name. The walk is
    // pre-order, so a parent's line comes before its children's: Warstwy below GIS, with image 14,
    // gives "  Warstwy 14" right after the lines of its earlier siblings.
    std::function<void(const QTreeWidgetItem *, int)> walk = [&](const QTreeWidgetItem *w, int depth) {
        QString line = QString(depth * 2, QLatin1Char(' ')) + w->text(0) + QLatin1Char(' ')
                       + QString::number(w->data(0, TFormSerwerDrzewoSystemu::RolaObrazka).toInt());
        if (w->isExpanded())
            line += QStringLiteral(" +");
        out << line;
        for (int i = 0; i < w->childCount(); ++i)
            walk(w->child(i), depth + 1);
    };
    for (int i = 0; i < t->topLevelItemCount(); ++i)
        walk(t->topLevelItem(i), 0);
    return out;
}

// The node reached through these captions from a root.
QTreeWidgetItem *node(const QTreeWidget *t, const QStringList &path)
{
    // Descends one level per caption and takes the first child that matches. Null comes back when
    // a caption is absent at its level, and for an empty path.
    QTreeWidgetItem *found = nullptr;
    for (const QString &caption : path) {
        QTreeWidgetItem *next = nullptr;
        const int n = found ? found->childCount() : t->topLevelItemCount();
        for (int i = 0; i < n && !next; ++i) {
            QTreeWidgetItem *c = found ? found->child(i) : t->topLevelItem(i);
            if (c->text(0) == caption)
                next = c;
        }
        if (!next)
            return nullptr;
        found = next;
    }
    return found;
}

void click(QTreeWidget *t, QTreeWidgetItem *w, Qt::MouseButton button = Qt::LeftButton)
{
    // Scrolling comes first: visualItemRect() is in viewport coordinates, and the centre of a node
    // that is out of view would lie outside the widget that gets the click.
    t->scrollToItem(w);
    QTest::mouseClick(t->viewport(), button, {}, t->visualItemRect(w).center());
}

// The nodes expected whatever the counts are. The devices node is kept out, because its "+" and
// its child depend on the number of real objects.
const QStringList kBase = {
    QStringLiteral("Komunikacja 0"),
    QStringLiteral("Ogólne 1"),
    QStringLiteral("Dostęp do systemu 2 +"),
    QStringLiteral("  Grupy użytkowników 3 +"),
    QStringLiteral("    Użytkownicy 4"),
    QStringLiteral("Pliki 5 +"),
    QStringLiteral("  Grafiki 6"),
};
// Expected only with a non-zero object count. The order is that of the tree, not of the image
// indexes: 16 stands before 13.
const QStringList kObjects = {
    QStringLiteral("Powiązania 10"),
    QStringLiteral("Interfejs WWW 11"),
    QStringLiteral("GIS 12 +"),
    QStringLiteral("  Podgląd mapy 16"),
    QStringLiteral("  Lokalizacja obiektów 13"),
    QStringLiteral("  Warstwy 14"),
};
const QString kStatistics = QStringLiteral("Statystyki i diagnostyka 15");

} // namespace

// Qt Test calls init() and cleanup() around each data row, so no row sees the windows, clicks or
// log entries of the one before.
class TestSystemTree : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initResources(); }
    void init();
    void cleanup();

    void nodesFollowTheCounts_data();
    void nodesFollowTheCounts();
    void statisticsNodeOnlyOnceAndInServiceMode_data();
    void statisticsNodeOnlyOnceAndInServiceMode();
    void nodeClickOpensItsPage_data();
    void nodeClickOpensItsPage();
    void rightClickSelectsWithoutOpening();
    void nodeOpensItsTabInTheMainWindow_data();
    void nodeOpensItsTabInTheMainWindow();
    void completionRebuildsTheTree();
    void treeDrawsAfterTheLayoutIsLoaded();
    void closingStoresTheTreePlacement();
    void paneDocksFloatsAndCloses_data();
    void paneDocksFloatsAndCloses();
    void helpCardInFront_data();
    void helpCardInFront();
    void helpTextsAreExact_data();
    void helpTextsAreExact();
    void helpFollowsTheActiveTab_data();
    void helpFollowsTheActiveTab();
    void caretHiddenOnClick_data();
    void caretHiddenOnClick();
    void testButtonInServiceFunctionsOnly_data();
    void testButtonInServiceFunctionsOnly();
    void testButtonPacksTheDxfFile_data();
    void testButtonPacksTheDxfFile();
    void screenshot();

private:
    void counts(int objects, int real)
    {
        // Only the numbers change here. A tree that is already built keeps its nodes until
        // GenerateTree() or a finished task rebuilds it.
        DB->SerwerStatystyki.IloscObiektow = objects;
        DB->SerwerStatystyki.IloscObiektowRzeczywistych = real;
    }
    // A tree of its own, outside the main window, shown.
    TFormSerwerDrzewoSystemu *shownTree()
    {
        // Created without a parent and not deleted by the callers; cleanup() frees it through
        // FormSerwerDrzewoSystemu.
        auto *t = new TFormSerwerDrzewoSystemu();
        t->resize(300, 600);
        t->show();
        return t;
    }
    void showMainWindow()
    {
        // A failed QVERIFY in this helper returns from the helper only, and the calling test runs
        // on. After the show both panes exist, which the callers rely on.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }

    GuiFixture f;
    TFormSerwerOknoGlowne *w = nullptr; // f.w
    // Pages in the order in which the handler was called, repeated ones included.
    QList<TStronaDrzewa> opened;
    QList<TLogEntry> log;
    // The number given by Log::addSink(), needed to take the same sink out again.
    int sink = 0;
};

void TestSystemTree::init()
{
    QVERIFY(f.setUpWindows());
    w = f.w;
    opened.clear();
    // The handler is static and captures this, so it has to be replaced again in cleanup() before
    // the next use outside these tests.
    TFormSerwerDrzewoSystemu::OtworzStrone = [this](TStronaDrzewa s) { opened << s; };
    log.clear();
    // Entries are appended as they are logged, which lets tests read the latest one with
    // log.last().
    sink = Log::addSink([this](const TLogEntry &e) { log << e; });
}

void TestSystemTree::cleanup()
{
    // The sink goes first, so nothing logged while the windows are being deleted lands in the
    // list.
    Log::removeSink(sink);
    TFormSerwerDrzewoSystemu::OtworzStrone = &TFormSerwerDrzewoSystemu::OtworzStroneDomyslnie;
    // A test may have freed a pane or made none. The pointer is null then, and deleting null does
    // nothing.
    delete FormSerwerDrzewoSystemu;
    delete FormSerwerSamouczek;
    delete f.w;
    // Both copies of the pointer are cleared before tearDown(), so that the fixture does not meet
    // a window that is already gone.
    f.w = w = nullptr;
    // The deletions must also have cleared the globals and the completion target, or the next test
    // would start with dangling pointers.
    QVERIFY(!FormSerwerDrzewoSystemu);
    QVERIFY(!FormSerwerSamouczek);
    QVERIFY(!CeleZakonczenia.FormSerwerDrzewoSystemu);
    f.tearDown();
}

void TestSystemTree::nodesFollowTheCounts_data()
{
    QTest::addColumn<int>("objects");
    QTest::addColumn<int>("real");
    QTest::addColumn<bool>("service");
    QTest::addColumn<QStringList>("expected");

    // The devices node carries "+" only when it has the child for real objects.
    const QStringList devices{QStringLiteral("Urządzenia 7")};
    const QStringList devicesWithReal{QStringLiteral("Urządzenia 7 +"), QStringLiteral("  Obiekty rzeczywiste 8")};
    QTest::newRow("no objects") << 0 << 0 << false << kBase + devices;
    QTest::newRow("no objects, service mode") << 0 << 0 << true << kBase + devices + QStringList{kStatistics};
    // The real count matters only beside a non-zero object count: 0 and 4 give the same eight
    // lines as 0 and 0.
    QTest::newRow("real objects counted without objects") << 0 << 4 << false << kBase + devices;
    QTest::newRow("objects, none real") << 3 << 0 << false << kBase + devices + kObjects;
    QTest::newRow("objects and real ones, service mode")
        << 3 << 2 << true << kBase + devicesWithReal + kObjects + QStringList{kStatistics};
}

void TestSystemTree::nodesFollowTheCounts()
{
    QFETCH(int, objects);
    QFETCH(int, real);
    QFETCH(bool, service);
    QFETCH(QStringList, expected);
    counts(objects, real);
    w->TrybSerwisowy = service;

    // The tree is built without being shown; nodes, image indexes and expansion can be read from
    // the widget all the same.
    auto *t = new TFormSerwerDrzewoSystemu();
    t->GenerateTree();
    QCOMPARE(dump(t->TreeView1), expected);

    // Each build starts from nothing.
    counts(0, 0);
    t->GenerateTree();
    // Seven base lines and the devices line make 8, the statistics line makes 9. In the last row
    // the first build has 7 + 2 + 6 + 1 = 16 lines, so a build that kept old nodes would end with
    // 25 here.
    QCOMPARE(dump(t->TreeView1).size(), service ? 9 : 8);
}

void TestSystemTree::statisticsNodeOnlyOnceAndInServiceMode_data()
{
    QTest::addColumn<int>("objects");
    QTest::addColumn<bool>("serviceAtBuild");
    QTest::addColumn<bool>("serviceLater");
    QTest::addColumn<bool>("emptyTree");
    QTest::addColumn<int>("expectedRoot"); // -1: no statistics node

    QTest::newRow("outside service mode") << 3 << false << false << false << -1;
    // Root indexes count from 0: four base roots (0 to 3), devices at 4, then Powiązania,
    // Interfejs WWW and GIS at 5 to 7, which leaves 8 for the statistics.
    QTest::newRow("built in service mode, added again") << 3 << true << true << false << 8;
    QTest::newRow("switched on later, with objects") << 3 << false << true << false << 8;
    // Without objects the roots end with devices at index 4, so the node lands at 5.
    QTest::newRow("switched on later, no objects") << 0 << false << true << false << 5;
    // A tree without nodes stays without them, even in service mode.
    QTest::newRow("empty tree") << 0 << false << true << true << -1;
}

void TestSystemTree::statisticsNodeOnlyOnceAndInServiceMode()
{
    QFETCH(int, objects);
    QFETCH(bool, serviceAtBuild);
    QFETCH(bool, serviceLater);
    QFETCH(bool, emptyTree);
    QFETCH(int, expectedRoot);
    counts(objects, 0);
    w->TrybSerwisowy = serviceAtBuild;
    auto *t = new TFormSerwerDrzewoSystemu();
    // The mode in force at this point decides whether the build itself adds the statistics node.
    t->GenerateTree();
    if (emptyTree)
        t->TreeView1->clear();

    w->TrybSerwisowy = serviceLater;
    // Called twice on purpose: the second call has to notice the node added by the first, or by
    // the build, and add nothing.
    t->DodajStatystyki();
    t->DodajStatystyki();

    // The recursive match also finds a copy that ended up below another node, so the size check
    // covers the whole tree.
    const auto found = t->TreeView1->findItems(TFormSerwerDrzewoSystemu::WezelStatystyk,
                                               Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(found.size(), expectedRoot < 0 ? 0 : 1);
    if (expectedRoot >= 0) {
        QCOMPARE(t->TreeView1->indexOfTopLevelItem(found.first()), expectedRoot);
        // The count is one more than the index, which proves that the node is the last root.
        QCOMPARE(t->TreeView1->topLevelItemCount(), expectedRoot + 1);
        QCOMPARE(found.first()->data(0, TFormSerwerDrzewoSystemu::RolaObrazka).toInt(), 15);
    }
}

void TestSystemTree::nodeClickOpensItsPage_data()
{
    QTest::addColumn<int>("objects");
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<Strony>("expected");

    using S = TStronaDrzewa;
    // The click count comes last here to have a default of 1, although its column stands before
    // the expected pages.
    const auto row = [](const char *name, int objects, QStringList path, Strony expected, int clicks = 1) {
        QTest::newRow(name) << objects << path << clicks << expected;
    };
    row("Komunikacja", 3, {"Komunikacja"}, {S::Komunikacja});
    row("Ogólne", 3, {"Ogólne"}, {S::Ogolne});
    row("Dostęp do systemu", 3, {"Dostęp do systemu"}, {S::DostepDoSystemu});
    row("Grupy użytkowników", 3, {"Dostęp do systemu", "Grupy użytkowników"}, {S::Grupy});
    row("Użytkownicy", 3, {"Dostęp do systemu", "Grupy użytkowników", "Użytkownicy"}, {S::Uzytkownicy});
    row("Pliki", 3, {"Pliki"}, {S::Pliki});
    row("Grafiki", 3, {"Pliki", "Grafiki"}, {S::Grafiki});
    row("Urządzenia", 3, {"Urządzenia"}, {S::Urzadzenia});
    row("Obiekty rzeczywiste", 3, {"Urządzenia", "Obiekty rzeczywiste"}, {S::ObiektyRzeczywiste});
    row("Powiązania", 3, {"Powiązania"}, {S::Powiazania});
    row("Interfejs WWW", 3, {"Interfejs WWW"}, {S::InterfejsWWW});
    row("GIS", 3, {"GIS"}, {S::GIS});
    // The second click hits a node that is already selected. It has to open the page again, so a
    // handler bound to selection changes would fail this row.
    row("Podgląd mapy, twice", 3, {"GIS", "Podgląd mapy"}, {S::PodgladMapy, S::PodgladMapy}, 2);
    row("Lokalizacja obiektów", 3, {"GIS", "Lokalizacja obiektów"}, {S::LokalizacjaObiektow});
    row("Warstwy", 3, {"GIS", "Warstwy"}, {S::Warstwy});
    row("statistics with objects", 3, {"Statystyki i diagnostyka"}, {S::Statystyki});
    row("statistics without objects", 0, {"Statystyki i diagnostyka"}, {S::Statystyki});
}

void TestSystemTree::nodeClickOpensItsPage()
{
    QFETCH(int, objects);
    QFETCH(QStringList, path);
    QFETCH(int, clicks);
    QFETCH(Strony, expected);
    // The object count serves as the real count too, so that rows with 3 objects also have the
    // node "Obiekty rzeczywiste".
    counts(objects, objects);
    w->TrybSerwisowy = true;
    // No GenerateTree() is called here: the nodes are there once the pane is shown. The counts and
    // the mode therefore have to be set before this line.
    TFormSerwerDrzewoSystemu *t = shownTree();
    QVERIFY(QTest::qWaitForWindowExposed(t));
    t->TreeView1->expandAll();

    QTreeWidgetItem *n = node(t->TreeView1, path);
    // Stops on a misspelled path before click() would use a null node.
    QVERIFY(n);
    for (int i = 0; i < clicks; ++i)
        click(t->TreeView1, n);
    // Comparing the whole list also catches a page that was opened once too often.
    QCOMPARE(opened, expected);
}

void TestSystemTree::rightClickSelectsWithoutOpening()
{
    TFormSerwerDrzewoSystemu *t = shownTree();
    QVERIFY(QTest::qWaitForWindowExposed(t));

    // No node selected: a click through the handler does nothing.
    t->TreeView1Click();
    QVERIFY(opened.isEmpty());

    QTreeWidgetItem *pliki = node(t->TreeView1, {QStringLiteral("Pliki")});
    click(t->TreeView1, pliki, Qt::RightButton);
    // The selection proves that the right click reached the node; without this check a missed
    // click would pass as "nothing opened".
    QCOMPARE(t->TreeView1->selectedItems(), QList<QTreeWidgetItem *>{pliki});
    QVERIFY(opened.isEmpty());
}

void TestSystemTree::nodeOpensItsTabInTheMainWindow_data()
{
    QTest::addColumn<int>("objects");
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QString>("tab");

    QTest::newRow("Urządzenia") << 0 << QStringList{"Urządzenia"} << QStringLiteral("Urządzenia");
    QTest::newRow("Użytkownicy") << 0 << QStringList{"Dostęp do systemu", "Grupy użytkowników", "Użytkownicy"}
                                 << QStringLiteral("Użytkownicy");
    // Node and tab captions differ here: "Statystyki i diagnostyka" opens the tab "Statystyki".
    QTest::newRow("statistics of a server without objects")
        << 0 << QStringList{"Statystyki i diagnostyka"} << QStringLiteral("Statystyki");
    QTest::newRow("Warstwy") << 2 << QStringList{"GIS", "Warstwy"} << QStringLiteral("Warstwy");
}

void TestSystemTree::nodeOpensItsTabInTheMainWindow()
{
    QFETCH(int, objects);
    QFETCH(QStringList, path);
    QFETCH(QString, tab);
    // Brings back the handler that init() replaced, so that the click goes all the way to the tabs
    // of the main window.
    TFormSerwerDrzewoSystemu::OtworzStrone = &TFormSerwerDrzewoSystemu::OtworzStroneDomyslnie;
    counts(objects, 0);
    w->TrybSerwisowy = true;
    showMainWindow();
    QVERIFY(FormSerwerDrzewoSystemu);
    TFormSerwerDrzewoSystemu *t = FormSerwerDrzewoSystemu;
    // The explicit rebuild makes the nodes match the counts and the mode set above, whenever the
    // pane itself was built.
    t->GenerateTree();
    t->TreeView1->expandAll();

    click(t->TreeView1, node(t->TreeView1, path));
    QTabWidget *tabs = w->RzPageControl1;
    QCOMPARE(tabs->tabText(tabs->currentIndex()), tab);
}

void TestSystemTree::completionRebuildsTheTree()
{
    auto *t = new TFormSerwerDrzewoSystemu();
    t->GenerateTree();
    QVERIFY(!node(t->TreeView1, {QStringLiteral("GIS")}));

    counts(1, 0);
    // The current task is set to the same code that ZakonczZadanie() gets, before both calls of
    // this test.
    AktualneZadanie = TKodZadania::UsunieteUrzadzenia;
    ZakonczZadanie(TKodZadania::UsunieteUrzadzenia);
    // One object is enough for the GIS branch. It was absent before, so its presence shows that
    // the finished task rebuilt the tree.
    QVERIFY(node(t->TreeView1, {QStringLiteral("GIS"), QStringLiteral("Warstwy")}));

    // From here on there is no tree. The second completion must pass over the cleared target;
    // nothing is compared after it, since reaching the end without a crash is the result.
    delete t;
    QVERIFY(!CeleZakonczenia.FormSerwerDrzewoSystemu);
    AktualneZadanie = TKodZadania::UsunieteUrzadzenia;
    ZakonczZadanie(TKodZadania::UsunieteUrzadzenia);
}

// The layout is loaded with the main window's drawing off; the tree built
// meanwhile draws again afterwards.
void TestSystemTree::treeDrawsAfterTheLayoutIsLoaded()
{
    showMainWindow();
    QVERIFY(FormSerwerDrzewoSystemu);
    // Qt keeps the flag per widget and passes a change on to children, so the window, the tree and
    // the viewport that does the painting are checked one by one.
    QVERIFY(w->updatesEnabled());
    QVERIFY(FormSerwerDrzewoSystemu->TreeView1->updatesEnabled());
    QVERIFY(FormSerwerDrzewoSystemu->TreeView1->viewport()->updatesEnabled());
}

// "program.cfg" keeps where the tree was when the main window closed.
void TestSystemTree::closingStoresTheTreePlacement()
{
    showMainWindow();
    QVERIFY(FormSerwerDrzewoSystemu && FormSerwerDrzewoSystemu->Dock);
    // Taken from the dock that holds the pane, and before the close, since this is the placement
    // the file has to repeat.
    const QRect g = FormSerwerDrzewoSystemu->OknoDokowania()->geometry();
    FunkcjeSerwisoweWidoczne = true; // no question before closing
    QVERIFY(w->close());
    QFile f(ProgramFolder::path(QStringLiteral("dat/cfg/program.cfg")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The text is matched literally, so the order of the keys and the absence of spaces count too.
    // A dock at left 0, top 20, 350 wide and 600 high must give
    // "width":350,"height":600,"top":20,"left":0.
    const QString expected = QStringLiteral("\"systemTree\":{\"visible\":true,\"dock\":true,\"width\":%1,"
                                            "\"height\":%2,\"top\":%3,\"left\":%4}")
                                 .arg(g.width()).arg(g.height()).arg(g.top()).arg(g.left());
    // On failure the expected fragment is printed.
    QVERIFY2(QString::fromUtf8(f.readAll()).contains(expected), qPrintable(expected));
}

void TestSystemTree::paneDocksFloatsAndCloses_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("area");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("floatingCaption");

    // The name serves as the dock's object name and as the key for Panel(). The title is the text
    // of the header strip, the last column the window caption while floating; they differ for the
    // help pane.
    QTest::newRow("system tree") << QStringLiteral("FormSerwerDrzewoSystemu") << int(Qt::LeftDockWidgetArea)
                                 << QStringLiteral("Drzewo systemu") << QStringLiteral("Drzewo systemu");
    QTest::newRow("help pane") << QStringLiteral("FormSerwerSamouczek") << int(Qt::RightDockWidgetArea)
                               << QStringLiteral("Pomocnik") << QStringLiteral("Pomoc");
}

// A pane shown from the menu is docked 350 pixels wide with its header strip;
// "Oddokuj" floats it with its caption; "Ukryj okno" frees it, and the menu
// creates it anew.
void TestSystemTree::paneDocksFloatsAndCloses()
{
    QFETCH(QString, name);
    QFETCH(int, area);
    QFETCH(QString, title);
    QFETCH(QString, floatingCaption);
    const bool tree = name == QLatin1String("FormSerwerDrzewoSystemu");
    // Reads the global at the time of each call. The pane is freed and made anew during the test,
    // so a pointer stored once would dangle.
    const auto pane = [&]() -> TFormaDokowana * {
        return tree ? static_cast<TFormaDokowana *>(FormSerwerDrzewoSystemu) : FormSerwerSamouczek;
    };
    const auto pokaz = [&] { tree ? PokazDrzewoSystemu() : PokazSamouczek(); };
    showMainWindow();

    // The layout of the first show made both panes; close this one.
    QVERIFY(pane());
    // QPointer turns null when the dock is deleted, which makes the deletion visible to the test.
    QPointer<QDockWidget> oldDock = pane()->OknoDokowania();
    QVERIFY(oldDock);
    QCOMPARE(oldDock->objectName(), name);
    // RzToolButton1 is the hide button of the header strip and RzToolButton2, used below, the one
    // that undocks.
    QTest::mouseClick(pane()->RzToolButton1, Qt::LeftButton);
    // Waits with the event loop running, since the dock need not be gone the moment the click
    // returns.
    QTRY_VERIFY(!oldDock);
    QVERIFY(!pane());
    // The window, the completion targets and the stored placement must all have forgotten the
    // pane.
    QVERIFY(!w->Panel(name));
    if (tree) {
        QVERIFY(!CeleZakonczenia.FormSerwerDrzewoSystemu);
        QVERIFY(!UmiejscowienieDrzewaSystemu());
    }

    pokaz();
    TFormaDokowana *p = pane();
    QVERIFY(p);
    QDockWidget *d = p->OknoDokowania();
    QVERIFY(d);
    QCOMPARE(w->Panel(name), d);
    QCOMPARE(int(w->dockWidgetArea(d)), area);
    QVERIFY(d->isVisible());
    // The width is retried, because the dock area is laid out while events are processed.
    QTRY_COMPARE(d->width(), 350);
    QVERIFY(p->Dock);
    // The docked pane has no window title; the header strip shows the title instead.
    QCOMPARE(p->windowTitle(), QString());
    QCOMPARE(d->titleBarWidget(), p->PanelDokowania);
    QCOMPARE(p->LabelTytul->text(), title);
    QVERIFY(p->PanelDokowania->isVisible());
    QCOMPARE(p->layout()->contentsMargins().top(), 0);
    if (tree) {
        QVERIFY(!FormSerwerDrzewoSystemu->StatusBar1->isSizeGripEnabled());
        // On the first docking all nodes with children are expanded. Leaves are skipped, as they
        // have nothing to expand.
        for (QTreeWidgetItemIterator it(FormSerwerDrzewoSystemu->TreeView1); *it; ++it)
            if ((*it)->childCount() > 0)
                QVERIFY((*it)->isExpanded());
    }

    // A second choice from the menu shows the same pane.
    pokaz();
    // The same pointer and a single dock of that name show that the menu reused the pane instead
    // of making a second one.
    QCOMPARE(pane(), p);
    QCOMPARE(w->findChildren<QDockWidget *>(name).size(), 1);

    QTest::mouseClick(p->RzToolButton2, Qt::LeftButton);
    QVERIFY(d->isFloating());
    QVERIFY(!p->Dock);
    QCOMPARE(p->windowTitle(), floatingCaption);
    QCOMPARE(d->windowTitle(), floatingCaption);
    // Without a title bar widget of its own the floating dock gets the usual frame, so the strip
    // has to be detached as well as hidden.
    QVERIFY(!d->titleBarWidget());
    QVERIFY(!p->PanelDokowania->isVisible());
    QCOMPARE(p->layout()->contentsMargins().top(), 1);
    if (tree) {
        QVERIFY(FormSerwerDrzewoSystemu->StatusBar1->isSizeGripEnabled());
        // While floating the placement says dock = false, and its rectangle is that of the dock
        // widget.
        const auto placement = UmiejscowienieDrzewaSystemu();
        QVERIFY(placement && placement->visible && !placement->dock);
        QCOMPARE(QRect(placement->left, placement->top, placement->width, placement->height), d->geometry());
    }

    // Docked again: the strip is back and the tree's nodes are collapsed.
    d->setFloating(false);
    // The dock itself was switched, not a button of the pane, so the pane has to follow the state
    // of its dock.
    QVERIFY(p->Dock);
    QCOMPARE(d->titleBarWidget(), p->PanelDokowania);
    if (tree)
        for (QTreeWidgetItemIterator it(FormSerwerDrzewoSystemu->TreeView1); *it; ++it)
            QVERIFY(!(*it)->isExpanded());

    // A floating pane is closed by its window, and freed too.
    QPointer<TFormaDokowana> guard = p;
    // Floated again first, so that close() acts on a separate window instead of on a docked pane.
    d->setFloating(true);
    QVERIFY(d->close());
    QTRY_VERIFY(!guard);
    QVERIFY(!pane());
}

void TestSystemTree::helpCardInFront_data()
{
    QTest::addColumn<QList<int>>("cards");
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QString>("firstLine");

    // Expected first lines are compared character for character, trailing spaces included. Before
    // a choice the GIS card is in front.
    QTest::newRow("none chosen yet") << QList<int>{} << "MemoGIS" << "W karcie \"GIS\" prezentowane jest podusmowanie Twojego ";
    QTest::newRow("1") << QList<int>{1} << "MemoStart" << "Witaj w Kestrova!";
    QTest::newRow("2") << QList<int>{2} << "MemoOgolne" << "W karcie \"Ogólne\" możesz edytować logo swojego ";
    QTest::newRow("3") << QList<int>{3} << "MemoUrzadzenia" << "W karcie \"Urzadzenia\" skonfigurowane są wszystkie urządzenia ";
    QTest::newRow("4") << QList<int>{4} << "MemoUzytkownicy" << "W karcie \"Użytkownicy\" prezentowane są skonfigurowane konta ";
    QTest::newRow("5") << QList<int>{5} << "MemoGrupy" << "W karcie \"Grupy użytkowników\" prezentowane są skonfigurowane ";
    QTest::newRow("7") << QList<int>{7} << "MemoDostep" << "W karcie \"Dostęp do systemu\" zapisane jest podsumowanie ";
    QTest::newRow("8") << QList<int>{8} << "MemoPliki" << "W karcie \"Pliki\" zapisane jest podsumowanie dotyczące plików ";
    QTest::newRow("9") << QList<int>{9} << "MemoGrafiki" << "W karcie \"Grafikii\" przedstawione są wszystkie skonfigurowane pliki ";
    QTest::newRow("10") << QList<int>{10} << "MemoKomunikacja" << "W karcie \"Komunikacja\" możesz zmienić nastawy sieciowe swojego ";
    // GIS is also the starting card, so card 2 is shown first; otherwise the row would pass even
    // if 11 did nothing.
    QTest::newRow("11 after 2") << QList<int>{2, 11} << "MemoGIS" << "W karcie \"GIS\" prezentowane jest podusmowanie Twojego ";
    // Numbers without a card, below, between and above the known ones. Card 4 is chosen first and
    // must stay in front.
    for (int none : {0, 6, 12, 13, 14, 255, -1})
        QTest::addRow("%d keeps the card in front", none)
            << QList<int>{4, none} << "MemoUzytkownicy" << "W karcie \"Użytkownicy\" prezentowane są skonfigurowane konta ";
}

void TestSystemTree::helpCardInFront()
{
    QFETCH(QList<int>, cards);
    QFETCH(QString, memo);
    QFETCH(QString, firstLine);
    auto *h = new TFormSerwerSamouczek();
    for (int k : cards)
        h->PokazPomocNaTematKarty(k);
    // The cards are pages of a stacked widget, so its current widget is the text in front.
    auto *front = qobject_cast<QPlainTextEdit *>(h->Panel2->currentWidget());
    QVERIFY(front);
    QCOMPARE(front->objectName(), memo);
    QVERIFY(front->isReadOnly());
    const QStringList lines = front->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(lines.value(0), QString());
    QCOMPARE(lines.value(1), firstLine);
}

void TestSystemTree::helpTextsAreExact_data()
{
    QTest::addColumn<int>("card");
    QTest::addColumn<QString>("text");
    // Two cards are compared whole, line breaks and spaces included, where the test above looks at
    // the first line only.
    QTest::newRow("3") << 3
                       << QStringLiteral("\nW karcie \"Urzadzenia\" skonfigurowane są wszystkie urządzenia \n"
                                         "dopuszczonego do pracy z Twoim systemem.\n\nW karcie tej możesz:\n"
                                         " - dodawać nowe urządzenia,\n - edytować istniejące już urządzenia,\n"
                                         " - usuwać urządzenia.");
    QTest::newRow("7") << 7
                       << QStringLiteral("\nW karcie \"Dostęp do systemu\" zapisane jest podsumowanie \n"
                                         "dotyczące ilości skonfigurowanych grup użytkowników oraz ilość \n"
                                         "skonfigurowanych kont użytkowników.\n\n"
                                         "Można stąd bezpośrednio przejśc do edycji grup lub kont.");
}

void TestSystemTree::helpTextsAreExact()
{
    QFETCH(int, card);
    QFETCH(QString, text);
    auto *h = new TFormSerwerSamouczek();
    h->PokazPomocNaTematKarty(card);
    QCOMPARE(qobject_cast<QPlainTextEdit *>(h->Panel2->currentWidget())->toPlainText(), text);
}

void TestSystemTree::helpFollowsTheActiveTab_data()
{
    QTest::addColumn<QStringList>("tabs"); // opened in this order; the last is in front
    QTest::addColumn<QString>("memo");

    // No tab is opened by the test: showing the main window alone has to bring the help for
    // Ogólne.
    QTest::newRow("Ogólne after the show") << QStringList{} << "MemoOgolne";
    QTest::newRow("Komunikacja") << QStringList{"Komunikacja"} << "MemoKomunikacja";
    QTest::newRow("Grupy") << QStringList{"Grupy"} << "MemoGrupy";
    QTest::newRow("Grafiki") << QStringList{"Grafiki"} << "MemoGrafiki";
    // The statistics tab has no help card, so the one for Pliki stays.
    QTest::newRow("Statystyki keeps the card") << QStringList{"Pliki", "Statystyki"} << "MemoPliki";
}

void TestSystemTree::helpFollowsTheActiveTab()
{
    QFETCH(QStringList, tabs);
    QFETCH(QString, memo);
    // Each caption used in the data rows needs an entry here. value() returns a null function
    // pointer for an unknown one, and the loop below calls it unchecked.
    const QMap<QString, void (*)()> open{
        {QStringLiteral("Komunikacja"), &PokazKarteKomunikacja},
        {QStringLiteral("Grupy"), &PokazKarteGrupy},
        {QStringLiteral("Grafiki"), &PokazKarteGrafiki},
        {QStringLiteral("Pliki"), &PokazKartePliki},
        {QStringLiteral("Statystyki"), &PokazKarteStatystyki},
    };
    showMainWindow();
    QVERIFY(FormSerwerSamouczek);
    for (const QString &t : tabs)
        open.value(t)();
    QCOMPARE(FormSerwerSamouczek->Panel2->currentWidget()->objectName(), memo);
}

void TestSystemTree::caretHiddenOnClick_data()
{
    QTest::addColumn<int>("card");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("2") << 2 << true;
    QTest::newRow("10") << 10 << true;
    // Card 3 is the counterexample: its caret stays as it was.
    QTest::newRow("3") << 3 << false;
}

void TestSystemTree::caretHiddenOnClick()
{
    QFETCH(int, card);
    QFETCH(bool, hidden);
    auto *h = new TFormSerwerSamouczek();
    h->resize(350, 400);
    h->show();
    QVERIFY(QTest::qWaitForWindowExposed(h));
    h->PokazPomocNaTematKarty(card);
    auto *memo = qobject_cast<QPlainTextEdit *>(h->Panel2->currentWidget());
    const int before = memo->cursorWidth();
    // A caret that was already 0 wide would make the rows expecting a hidden one pass without any
    // click.
    QVERIFY(before > 0);
    QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(memo->cursorWidth(), hidden ? 0 : before);
}

void TestSystemTree::testButtonInServiceFunctionsOnly_data()
{
    QTest::addColumn<bool>("tree");
    QTest::addColumn<bool>("visible");
    QTest::newRow("tree, ordinary") << true << false;
    QTest::newRow("tree, service functions") << true << true;
    QTest::newRow("help, ordinary") << false << false;
    QTest::newRow("help, service functions") << false << true;
}

void TestSystemTree::testButtonInServiceFunctionsOnly()
{
    QFETCH(bool, tree);
    QFETCH(bool, visible);
    // Set before the pane is made, so it is in force both when the pane is constructed and when it
    // is shown.
    FunkcjeSerwisoweWidoczne = visible;
    // The cast gives both branches of the conditional a common pointer type.
    TFormaDokowana *p = tree ? static_cast<TFormaDokowana *>(new TFormSerwerDrzewoSystemu())
                             : new TFormSerwerSamouczek();
    p->show();
    QCOMPARE(p->ButtonTest->isVisible(), visible);
    QCOMPARE(p->ButtonTest->text(), QStringLiteral("TEST"));
}

void TestSystemTree::testButtonPacksTheDxfFile_data()
{
    QTest::addColumn<bool>("dxfPresent");
    QTest::newRow("packed") << true;
    QTest::newRow("no DXF file") << false;
}

void TestSystemTree::testButtonPacksTheDxfFile()
{
    QFETCH(bool, dxfPresent);
    auto *t = new TFormSerwerDrzewoSystemu();
    t->PlikTestowyDXF = f.home->filePath(QStringLiteral("probka.dxf"));
    // The block of 21 bytes repeated 200 times plus 6 closing bytes gives 4206 bytes, repetitive
    // enough for deflate to shrink them well.
    const QByteArray dxf = QByteArray("0\nSECTION\n2\nENTITIES\n").repeated(200) + "0\nEOF\n";
    if (dxfPresent) {
        // The inner scope closes the file, and so flushes it, before the button reads it.
        QFile f(t->PlikTestowyDXF);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(dxf);
    }
    t->ButtonTestClick();

    const QString zipPath = ProgramFolder::path(QStringLiteral("file.zip"));
    QStringList kinds;
    for (const TLogEntry &e : log)
        kinds << e.Kind;
    if (!dxfPresent) {
        QVERIFY(kinds.contains(QStringLiteral("ERROR_APP")));
        QCOMPARE(log.last().Message, QStringLiteral("Błąd pakowania pliku"));
        // The entry "po free = " belongs to a finished archive, so it must be absent after a
        // failure.
        QVERIFY(!kinds.contains(QStringLiteral("po free = ")));
        return;
    }
    // The whole list is compared: these three entries, in this order, and nothing else in the log.
    QCOMPARE(kinds, (QStringList{"rozmiar przed dodaniem = ", "rozmiar po dodaniu = ", "po free = "}));
    QCOMPARE(log.last().Message, QString::number(QFileInfo(zipPath).size()));

    int error = 0;
    // The archive is read back with libzip itself, independently of the code that packed it.
    // encodeName() gives the path in the 8-bit form the C function takes.
    zip_t *z = zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY, &error);
    QVERIFY(z);
    zip_stat_t st;
    QCOMPARE(zip_get_num_entries(z, 0), zip_int64_t(1));
    // The entry is called file.shp although the source is probka.dxf.
    QCOMPARE(zip_stat(z, "file.shp", 0, &st), 0);
    QCOMPARE(st.comp_method, zip_uint16_t(ZIP_CM_DEFLATE));
    QCOMPARE(st.size, zip_uint64_t(dxf.size()));
    QByteArray back(int(st.size), '\0');
    zip_file_t *f = zip_fopen(z, "file.shp", 0);
    QVERIFY(f);
    // The read must return the full uncompressed size; a short read would leave zero bytes at the
    // end of the buffer.
    QCOMPARE(zip_fread(f, back.data(), st.size), zip_int64_t(st.size));
    zip_fclose(f);
    zip_close(z);
    QCOMPARE(back, dxf);
}

void TestSystemTree::screenshot()
{
    // Makes a picture on request and is skipped in ordinary runs; the variable holds the path of
    // the file to write.
    const QString file = qEnvironmentVariable("KESTROVA_SCREENSHOT");
    if (file.isEmpty())
        QSKIP("KESTROVA_SCREENSHOT not set");
    // Both counts are above zero and service mode is on, so the picture shows all nodes.
    counts(12, 5);
    w->TrybSerwisowy = true;
    showMainWindow();
    PokazDrzewoSystemu();
    FormSerwerDrzewoSystemu->TreeView1->expandAll();
    PokazKarteKomunikacja();
    // A short run of the event loop lets the dock and the opened tab take their final layout
    // before the grab.
    QTest::qWait(50);
    QVERIFY(w->grab().save(file));
}

QTEST_MAIN(TestSystemTree)
#include "tst_systemtree.moc"
