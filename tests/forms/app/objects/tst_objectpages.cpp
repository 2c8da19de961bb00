/*
 * Runs the object pages of the main window against a simulated server: real objects, virtual
 * objects and the "Powiązania" page that ties both to user groups. A test opens a page by its
 * caption, selects rows by object id, triggers a button or handler, and then checks the list rows,
 * the message boxes and the JSON arguments the server recorded. Box answers are set before the
 * action that raises the box, and waitIdle() has to come before any check that depends on a reply.
 * Some tests edit the DB arrays by hand and redraw, which shows a state the server did not send.
 */
#include "app/objects/ListaObiektow.h"
#include "KodyZapytan.h"
#include "Screenshots.h"
#include "app/objects/SerwerObiektyRzeczywiste.h"
#include "app/objects/SerwerObiektyWirtualne.h"
#include "app/objects/SerwerOknoObiekty.h"
#include "app/objects/SerwerOknoObiektyGrupa.h"

#include "KartyOknaGlownego.h"
#include "ListViewEx.h"
#include "GuiFixture.h"
#include "SimulatedDevices.h"
#include "SimulatedGraphics.h"
#include "SimulatedObjects.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QSvgWidget>
#include <QTabWidget>
#include <QToolButton>

// Kept outside the namespaces because Q_INIT_RESOURCE declares a function that has to resolve at
// global scope.
static void initResources() { Q_INIT_RESOURCE(resources); }

namespace {

// One recorded call of the editor hook. The index is a position in the object array, not an object
// id, and is -1 for a new object.
struct EditorCall {
    QWidget *opener;
    QString mode;
    int index;
};

// Gives the ids in row order, so a comparison checks the order of the list as well as its content.
QList<int> rowIds(const TListViewEx *l)
{
    QList<int> ids;
    for (int r = 0; r < l->RowCount(); ++r)
        ids << int(l->RecordId(r));
    return ids;
}

// Replaces the selection rather than adding to it. An id without a row is skipped silently, so a
// mistyped id leaves a smaller selection, not a failure here.
void selectIds(TListViewEx *l, const QList<int> &ids)
{
    l->clearSelection();
    for (int r = 0; r < l->RowCount(); ++r)
        if (ids.contains(int(l->RecordId(r))))
            l->SelectRow(r, true);
}

} // namespace

// Qt Test runs init() and cleanup() around each test function, and once per data row for
// emptyPanels(), so no test sees the pages or server state of another.
class TestObjectPages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initResources(); }
    void init();
    void cleanup();

    void realObjectsGroupedByDevice();
    void missingDeviceJoinsThePreviousGroup();
    void emptyPanels_data();
    void emptyPanels();
    void virtualObjectsNumberedAndDeleted();
    void virtualDeletionRefusedOrCancelled();
    void virtualRefreshAsksAboutUnsavedAssignments();
    void editorOpensThroughTheHook();
    void groupTabsShowAssignments();
    void assigningAndSaving();
    void assignSkipsKnownObjects();
    void removingAssignments();
    void removingOnlyUnsavedRowsSendsNothing();
    void refusedSaveKeepsTheAdditions();
    void redrawsKeepTheAdditions();
    void ampersandInAGroupName();
    void twentyThousandObjects();
    void screenshot();

private:
    // Returns null when the page does not open; callers check the pointer with QVERIFY before
    // using it.
    TFormSerwerOknoObiekty *openLinks()
    {
        return f.openPage(QStringLiteral("Powiązania")) ? FormSerwerOknoObiekty : nullptr;
    }

    GuiFixture f;
    // Filled by the hook that init() installs and emptied there before each test.
    QList<EditorCall> editor;
};

void TestObjectPages::init()
{
    QVERIFY(f.setUp([](SimulatedOstrelServer &s) {
        SimulatedDevices::registerHandlers(s);
        SimulatedGraphics::registerHandlers(s);
        SimulatedObjects::registerHandlers(s);
    }));
    editor.clear();
    // Puts a recorder in place of the real editor window, so a test sees who asked for it, in
    // which mode and for which index, without a window opening.
    OknoWirtualnegoObiektu.PokazOknoWirtualnegoObiektu = [this](QWidget *o, const QString &m, int i) {
        editor.append({o, m, i});
    };
}

void TestObjectPages::cleanup()
{
    // The hook captures this test object, so it is put back to its default before the window is
    // torn down.
    OknoWirtualnegoObiektu = TOknoWirtualnegoObiektu();
    f.tearDown();
    // These pointers are global. One that stayed set would let the next test pass its checks on a
    // page of the previous window.
    QVERIFY(!FormSerwerOknoObiekty);
    QVERIFY(!FormSerwerObiektyRzeczywiste);
    QVERIFY(!FormSerwerObiektyWirtualne);
    QVERIFY(!CeleZakonczenia.FormSerwerOknoObiekty);
}

// "Nr" is the table position; one list group per device run.
void TestObjectPages::realObjectsGroupedByDevice()
{
    // With false the call does not wait for the fetch, which is what lets the next line catch the
    // waiting window still on screen.
    QVERIFY(f.openPage(QStringLiteral("Obiekty rzeczywiste"), false));
    QVERIFY(FormSerwerOknoCzekania->isVisible());
    QVERIFY(f.waitIdle());
    TFormSerwerObiektyRzeczywiste *p = FormSerwerObiektyRzeczywiste;
    QVERIFY(p);
    TListViewEx *l = p->ListViewEx1;
    QCOMPARE(p->PanelListy->currentWidget(), l);
    QCOMPARE(rowIds(l), (QList<int>{101, 102, 103, 104, 105, 106, 107}));
    QCOMPARE(l->Row(0).Texts.at(0), QStringLiteral("1"));
    QCOMPARE(l->Row(6).Texts.at(0), QStringLiteral("7"));
    QCOMPARE(l->Row(2).Texts.at(ListaObiektow::RNazwa), QStringLiteral("Filtry pospieszne"));
    // Seven rows in four groups: 101 and 102 together, 103 alone, 104 alone, then 105 to 107. The
    // checks below compare the borders of these runs.
    QCOMPARE(l->GroupCount(), 4);
    QCOMPARE(l->Row(0).GroupId, l->Row(1).GroupId);
    QVERIFY(l->Row(1).GroupId != l->Row(2).GroupId);
    QCOMPARE(l->Row(4).GroupId, l->Row(6).GroupId);
    QCOMPARE(l->ColumnCaption(1), QStringLiteral("IDObject"));
}

// An object whose device is gone is left out; the next one with the same ids
// joins the group before it.
void TestObjectPages::missingDeviceJoinsThePreviousGroup()
{
    QVERIFY(f.openPage(QStringLiteral("Obiekty rzeczywiste")));
    QVector<TTObject> &o = DB->SerwerTablicaObiektow;
    // Object 103 now points to a device and configuration that do not exist. Its copy, renumbered
    // 150, goes right behind it, so two neighbours share the same unknown ids.
    o[2].IdDevice = 99;
    o[2].IdConfig = 999;
    o.insert(3, o.at(2));
    o[3].IdObject = 150;
    // Redraws straight from the edited array; a new fetch would bring the server's rows back.
    FormSerwerObiektyRzeczywiste->WyswietlObiektyRzeczywisteNaLiscie(true);
    TListViewEx *l = FormSerwerObiektyRzeczywiste->ListViewEx1;
    QCOMPARE(rowIds(l), (QList<int>{101, 102, 150, 104, 105, 106, 107}));
    QCOMPARE(l->Row(2).GroupId, l->Row(1).GroupId);
    // Object 150 is the third row but shows 4: it sits at index 3 of the array, and the left-out
    // 103 still takes up number 3.
    QCOMPARE(l->Row(2).Texts.at(0), QStringLiteral("4"));
}

void TestObjectPages::emptyPanels_data()
{
    QTest::addColumn<bool>("devices");
    QTest::addColumn<bool>("objects");
    QTest::addColumn<QString>("panel");
    // Each data row empties one of the two tables. The expected panel is the same on both pages,
    // which is why one column is enough.
    QTest::newRow("no devices, objects") << false << true << QStringLiteral("PanelBrak109");
    QTest::newRow("devices, no objects") << true << false << QStringLiteral("PanelBrakObiektow");
}

void TestObjectPages::emptyPanels()
{
    QFETCH(bool, devices);
    QFETCH(bool, objects);
    QFETCH(QString, panel);
    // Both pages are loaded before the tables are cleared, since a reply arriving later would fill
    // them again. The first call does not wait; the second one does, for both.
    QVERIFY(f.openPage(QStringLiteral("Obiekty rzeczywiste"), false));
    QVERIFY(f.openPage(QStringLiteral("Powiązania")));
    if (!devices)
        DB->SerwerTablicaUrzadzen.clear();
    if (!objects)
        DB->SerwerTablicaObiektow.clear();
    FormSerwerObiektyRzeczywiste->WyswietlObiektyRzeczywisteNaLiscie(true);
    FormSerwerOknoObiekty->WyswietlObiektyNaLiscie(true);
    QCOMPARE(FormSerwerObiektyRzeczywiste->PanelListy->currentWidget()->objectName(), panel);
    QCOMPARE(FormSerwerOknoObiekty->PanelRzeczywistych->currentWidget()->objectName(), panel);
}

// "Nr" counts the listed rows; OK sends the selected ids and both pages redraw.
void TestObjectPages::virtualObjectsNumberedAndDeleted()
{
    QVERIFY(f.openPage(QStringLiteral("Obiekty wirtualne")));
    TFormSerwerObiektyWirtualne *p = FormSerwerObiektyWirtualne;
    QVERIFY(p);
    TListViewEx *l = p->ListViewEx1;
    QCOMPARE(rowIds(l), (QList<int>{201, 202, 203}));
    QCOMPARE(l->Row(2).Texts.at(0), QStringLiteral("3"));
    // isVisibleTo(p) asks whether the panel would show if the page did, so the result does not
    // depend on the page being on screen.
    QVERIFY(!p->Panel13->isVisibleTo(p));
    selectIds(l, {201, 203});
    // Selecting rows from code is not a mouse click, so the click handler that updates the panel
    // is called directly.
    p->ListViewEx1Click();
    QVERIFY(p->Panel13->isVisibleTo(p));

    // Set before the click, because the question is raised and answered while the click is being
    // handled.
    f.boxes->answer(MessageBoxAnswer::Ok);
    p->RzToolButton4->click();
    const FakeMessageBoxes::Box box = f.boxes->last();
    QCOMPARE(box.title, QStringLiteral("Pytanie"));
    QCOMPARE(box.style, MB_OKCANCEL | MB_ICONINFORMATION);
    QVERIFY(FormSerwerOknoCzekania->isVisible());
    QVERIFY(f.waitIdle());
    // The ids to delete travel in the first of three arguments; the other two stay empty for a
    // pure deletion.
    QCOMPARE(Json::writeText(f.lastArgv(QStringLiteral("editVirtualObjects"))),
             QStringLiteral("[{\"objects\":[201,203]},[],[]]"));
    QCOMPARE(rowIds(l), QList<int>{202});
    // Object 201 was also assigned to group 1, so deleting it must take that assignment along.
    QVERIFY(!SimulatedObjects::objectsOfGroup(f.server(), 1).contains(201));
}

void TestObjectPages::virtualDeletionRefusedOrCancelled()
{
    QVERIFY(f.openPage(QStringLiteral("Obiekty wirtualne")));
    TFormSerwerObiektyWirtualne *p = FormSerwerObiektyWirtualne;
    selectIds(p->ListViewEx1, {202});
    f.boxes->answer(MessageBoxAnswer::Cancel);
    p->UsunWirtualneObiekty();
    // After Cancel neither the waiting window nor a request may appear. The waitIdle() that
    // follows gives a wrongly sent request time to show up.
    QVERIFY(!FormSerwerOknoCzekania->isVisible());
    QVERIFY(f.waitIdle());
    QVERIFY(f.server().requestsTo(QStringLiteral("editVirtualObjects")).isEmpty());

    // The server refuses: the message comes, the rows stay.
    f.server().setFunc(QStringLiteral("editVirtualObjects"), [](const Json::Value &, const RecordedRequest &) {
        return SimulatedReply::error(SimulatedReply::errorObject(QStringLiteral("ER_LOCKED"), QStringLiteral("x")));
    });
    // Two boxes come in a row: the first OK confirms the question, the second closes the error
    // message.
    f.boxes->answer({MessageBoxAnswer::Ok, MessageBoxAnswer::Ok});
    p->UsunWirtualneObiekty();
    QVERIFY(f.waitIdle());
    QCOMPARE(f.boxes->last().text, QStringLiteral("Nie udało się usunąć wirtualnych obiektów!"));
    QCOMPARE(rowIds(p->ListViewEx1), (QList<int>{201, 202, 203}));
    QVERIFY(!FormSerwerOknoCzekania->isVisible());
}

void TestObjectPages::virtualRefreshAsksAboutUnsavedAssignments()
{
    QVERIFY(f.openPage(QStringLiteral("Obiekty wirtualne")));
    FormSerwerObiektyWirtualne->RzToolButton2Click();
    QVERIFY(f.boxes->boxes().isEmpty()); // no "Powiązania" page
    QVERIFY(f.waitIdle());

    TFormSerwerOknoObiekty *links = openLinks();
    QVERIFY(links);
    // The flag is set by hand: the refresh asks because of it, so no real assignment is needed.
    links->WykonalemZmianyWGrupach = true;
    // Opening the pages has already sent requests. Clearing them makes the final isEmpty() speak
    // only about the cancelled refresh.
    f.server().clearRequests();
    f.boxes->answer(MessageBoxAnswer::Cancel);
    FormSerwerObiektyWirtualne->RzToolButton2Click();
    QCOMPARE(f.boxes->last().title, QStringLiteral("Uwaga!"));
    QVERIFY(!FormSerwerOknoCzekania->isVisible());
    QVERIFY(f.waitIdle());
    QVERIFY(f.server().requests().isEmpty());
}

void TestObjectPages::editorOpensThroughTheHook()
{
    QVERIFY(f.openPage(QStringLiteral("Obiekty wirtualne")));
    TFormSerwerObiektyWirtualne *p = FormSerwerObiektyWirtualne;
    // Two ways into the editor: the tool button asks for a new object, and a double click edits
    // the selected row. Both must go through the hook, in this order.
    p->RzToolButton7->click();
    selectIds(p->ListViewEx1, {202});
    p->ListViewEx1DblClick();
    QCOMPARE(editor.size(), 2);
    QCOMPARE(editor.at(0).mode, QStringLiteral("Nowy"));
    QCOMPARE(editor.at(0).index, -1);
    // The opener is the main window, not the page that was clicked.
    QCOMPARE(editor.at(0).opener, static_cast<QWidget *>(f.w));
    QCOMPARE(editor.at(1).mode, QStringLiteral("Edytuj"));
    QCOMPARE(editor.at(1).index, TServerFunctions::getIndexInArrayOfIdObject(202));
}

void TestObjectPages::groupTabsShowAssignments()
{
    TFormSerwerOknoObiekty *p = openLinks();
    QVERIFY(p);
    QCOMPARE(p->RzPageControl2->count(), 3);
    QCOMPARE(p->RzPageControl2->tabText(1), QStringLiteral("Dyspozytorzy SUW"));
    QCOMPARE(p->RzPageControl2->tabToolTip(1), QStringLiteral("Grupa Użytkowników - Dyspozytorzy SUW"));
    // StronaGrupy() takes the tab position. Group ids on the server start at 1 here, so tab 1 is
    // the group with id 2 in requests and in objectsOfGroup().
    TFormSerwerOknoObiektyGrupa *g = p->StronaGrupy(1);
    QVERIFY(g);
    QCOMPARE(g->objectName(), QStringLiteral("FormSerwerOknoObiektyGrupa_1"));
    QCOMPARE(rowIds(g->ListViewEx1), (QList<int>{101, 102, 103, 104, 201}));
    // The source column holds a fixed text for a virtual object, and for a real one a text that
    // starts with its module's name.
    QCOMPARE(g->ListViewEx1->Row(4).Texts.at(TFormSerwerOknoObiektyGrupa::KZrodlo), QStringLiteral("Obiekt wirtualny"));
    QVERIFY(g->ListViewEx1->Row(0).Texts.at(TFormSerwerOknoObiektyGrupa::KZrodlo).startsWith(
        QStringLiteral("Moduł pomp głębinowych - ")));
    // Image 0 stands for a row saved in the DB; a row not yet saved has image 1, as
    // assigningAndSaving() checks.
    QCOMPARE(g->ListViewEx1->Row(0).ImageIndex, 0);
    QCOMPARE(rowIds(p->ListViewEx2), (QList<int>{201, 202, 203}));

    // A click on a left row selects that object on every group page.
    selectIds(p->ListViewEx1, {101});
    p->ListViewEx1Click();
    QCOMPARE(p->StronaGrupy(0)->ListViewEx1->SelectedCount(), 1);
    QCOMPARE(g->ListViewEx1->SelectedCount(), 1);
    // The groups on tabs 0 and 1 contain object 101 and the third does not, so nothing gets
    // selected there.
    QCOMPARE(p->StronaGrupy(2)->ListViewEx1->SelectedCount(), 0);
}

// Additions stay on screen with a marker on every group page until the
// marker is clicked; then one request carries the new rows of every group.
void TestObjectPages::assigningAndSaving()
{
    TFormSerwerOknoObiekty *p = openLinks();
    QVERIFY(p);
    selectIds(p->ListViewEx1, {105, 106});
    // Opening the menu fills it with one action per group, in tab order, so at(1) assigns to the
    // group on tab 1. The handler is called directly because no menu is really shown.
    p->PopupMenu1Popup();
    QVERIFY(p->PrzypiszZaznaczoneDo1->menuAction()->isVisible());
    QCOMPARE(p->PrzypiszZaznaczoneDo1->actions().size(), 3);
    p->PrzypiszZaznaczoneDo1->actions().at(1)->trigger();
    TFormSerwerOknoObiektyGrupa *g1 = p->StronaGrupy(1);
    QCOMPARE(p->RzPageControl2->currentIndex(), 1);
    // New rows go behind the five saved ones and keep counting, so the last is number 7. Their
    // entry id is 0 because the DB has no entry for them yet.
    QCOMPARE(rowIds(g1->ListViewEx1), (QList<int>{101, 102, 103, 104, 201, 105, 106}));
    QCOMPARE(g1->ListViewEx1->Row(6).ImageIndex, 1);
    QCOMPARE(g1->ListViewEx1->Row(6).Texts.at(0), QStringLiteral("7"));
    QCOMPARE(g1->ListViewEx1->Row(6).Texts.at(TFormSerwerOknoObiektyGrupa::KIdWpisu), QStringLiteral("0"));
    QVERIFY(p->WykonalemZmianyWGrupach);
    for (int i = 0; i < 3; ++i)
        QVERIFY2(p->StronaGrupy(i)->SVG, qPrintable(QString::number(i)));

    // A second addition, on another group; no second marker.
    selectIds(p->ListViewEx2, {202});
    p->PopupMenu2Popup();
    p->PrzypiszZaznaczoneDo2->actions().at(1)->trigger();
    // The search by object name would find a second marker laid over the first, which the pointer
    // g1->SVG alone would not reveal.
    QCOMPARE(g1->findChildren<QSvgWidget *>(QStringLiteral("SVG")).size(), 1);
    selectIds(p->ListViewEx1, {105});
    p->PrzypiszZaznaczoneDo1->clear();
    p->PopupMenu1Popup();
    p->PrzypiszZaznaczoneDo1->actions().at(0)->trigger(); // already there in group 1 (DB)
    // This flag belongs to one group page, while WykonalemZmianyWGrupach covers all of them. The
    // second is true here because of group 2, yet the first stays false, since 105 was already
    // saved in group 1.
    QVERIFY(!p->StronaGrupy(0)->CzyCosZmienilemWGrupie);

    // The number of requests is taken before the click and then awaited to grow. Calling
    // waitIdle() right after the click could return before the save has been sent.
    const qsizetype saves = f.server().requestsTo(QStringLiteral("assign_objects_to_user_group__T")).size();
    QTest::mouseClick(g1->SVG, Qt::LeftButton);
    QVERIFY(waitFor([&] { return f.server().requestsTo(QStringLiteral("assign_objects_to_user_group__T")).size() > saves; }));
    QVERIFY(f.waitIdle());
    // Additions are the second argument, keyed by object id with a list of group ids: "105":[2]
    // puts object 105 into group 2. Removals would be in the first argument.
    QCOMPARE(Json::writeText(f.lastArgv(QStringLiteral("assign_objects_to_user_group__T"))),
             QStringLiteral("[{},{\"105\":[2],\"106\":[2],\"202\":[2]},[]]"));
    QCOMPARE(SimulatedObjects::objectsOfGroup(f.server(), 2), (QList<int>{101, 102, 103, 104, 201, 105, 106, 202}));
    // Redrawn from the refetched model: saved rows, no markers, no unsaved changes.
    QVERIFY(!p->WykonalemZmianyWGrupach);
    // The page is looked up again because the redraw after saving may have replaced it. Its eight
    // rows are the five saved before plus 105, 106 and 202.
    g1 = p->StronaGrupy(1);
    QCOMPARE(g1->ListViewEx1->RowCount(), 8);
    QCOMPARE(g1->ListViewEx1->Row(7).ImageIndex, 0);
    QVERIFY(!g1->SVG);
}

// Objects the group already has, in DB or on screen, add nothing.
void TestObjectPages::assignSkipsKnownObjects()
{
    TFormSerwerOknoObiekty *p = openLinks();
    QVERIFY(p);
    TFormSerwerOknoObiektyGrupa *g2 = p->StronaGrupy(2);
    selectIds(p->ListViewEx1, {105, 106});
    // Both objects are already saved in this group, so the drop leaves five rows, no marker and no
    // unsaved state.
    g2->DropObiektow(p->ListViewEx1);
    QCOMPARE(g2->ListViewEx1->RowCount(), 5);
    QVERIFY(!g2->SVG);
    QVERIFY(!p->WykonalemZmianyWGrupach);
    // Object 101 is new to this group. The first drop adds it as row six; the second finds it on
    // screen and adds nothing.
    selectIds(p->ListViewEx1, {101});
    g2->DropObiektow(p->ListViewEx1);
    g2->DropObiektow(p->ListViewEx1);
    QCOMPARE(g2->ListViewEx1->RowCount(), 6);
    // Refresh of the group page asks first, then drops the unsaved row.
    f.boxes->answer(MessageBoxAnswer::Ok);
    g2->RzToolButton1->click();
    QCOMPARE(f.boxes->last().title, QStringLiteral("Uwaga!"));
    QCOMPARE(g2->ListViewEx1->RowCount(), 5);
}

void TestObjectPages::removingAssignments()
{
    TFormSerwerOknoObiekty *p = openLinks();
    QVERIFY(p);
    TFormSerwerOknoObiektyGrupa *g0 = p->StronaGrupy(0);
    f.boxes->answer(MessageBoxAnswer::Cancel);
    // The selection mixes a real and a virtual object, and one request has to remove both.
    selectIds(g0->ListViewEx1, {103, 202});
    g0->UsunClick();
    QCOMPARE(f.boxes->last().title, QStringLiteral("Pytanie!"));
    QVERIFY(f.boxes->last().systemPlacement);
    QVERIFY(!FormSerwerOknoCzekania->isVisible());
    QVERIFY(f.waitIdle());
    QVERIFY(f.server().requestsTo(QStringLiteral("assign_objects_to_user_group__T")).isEmpty());

    f.boxes->answer(MessageBoxAnswer::Ok);
    selectIds(g0->ListViewEx1, {103, 202});
    g0->RzToolButton4->click();
    QVERIFY(FormSerwerOknoCzekania->isVisible());
    QVERIFY(f.waitIdle());
    // Removals are the first argument, in the same form as additions: "103":[1] takes object 103
    // out of group 1, the group on tab 0.
    QCOMPARE(Json::writeText(f.lastArgv(QStringLiteral("assign_objects_to_user_group__T"))),
             QStringLiteral("[{\"103\":[1],\"202\":[1]},{},[]]"));
    QCOMPARE(rowIds(p->StronaGrupy(0)->ListViewEx1), (QList<int>{101, 102, 104, 105, 106, 107, 201, 203}));
}

void TestObjectPages::removingOnlyUnsavedRowsSendsNothing()
{
    TFormSerwerOknoObiekty *p = openLinks();
    QVERIFY(p);
    TFormSerwerOknoObiektyGrupa *g2 = p->StronaGrupy(2);
    selectIds(p->ListViewEx1, {101});
    g2->DropObiektow(p->ListViewEx1);
    QCOMPARE(g2->ListViewEx1->RowCount(), 6);
    selectIds(g2->ListViewEx1, {101});
    f.boxes->answer(MessageBoxAnswer::Ok);
    // The question is still asked and confirmed, but an unsaved row has no entry in the DB, so it
    // is dropped on screen without a request.
    g2->UsunClick();
    QVERIFY(!FormSerwerOknoCzekania->isVisible());
    QVERIFY(f.waitIdle());
    QVERIFY(f.server().requestsTo(QStringLiteral("assign_objects_to_user_group__T")).isEmpty());
    QCOMPARE(g2->ListViewEx1->RowCount(), 5);
    // Nothing unsaved is left: no marker, no changes.
    QVERIFY(!p->WykonalemZmianyWGrupach);
    QVERIFY(!g2->CzyCosZmienilemWGrupie);
    QVERIFY(!g2->SVG);

    // With two unsaved rows, removing one keeps the other and the marker.
    selectIds(p->ListViewEx1, {101, 102});
    g2->DropObiektow(p->ListViewEx1);
    // NoweObiekty() holds the ids of the unsaved rows only. After 102 is removed, 101 alone is
    // enough to keep the flag and the marker.
    QCOMPARE(g2->NoweObiekty(), (QSet<int>{101, 102}));
    selectIds(g2->ListViewEx1, {102});
    f.boxes->answer(MessageBoxAnswer::Ok);
    g2->UsunClick();
    QCOMPARE(g2->NoweObiekty(), QSet<int>{101});
    QVERIFY(p->WykonalemZmianyWGrupach);
    QVERIFY(g2->SVG);
}

// The server refuses the save: the message is shown, and the additions, their
// marker and the unsaved state stay for another try.
void TestObjectPages::refusedSaveKeepsTheAdditions()
{
    TFormSerwerOknoObiekty *p = openLinks();
    QVERIFY(p);
    // Replaces the normal handler, so every save in this test comes back as an error.
    f.server().setFunc(QStringLiteral("assign_objects_to_user_group__T"), [](const Json::Value &, const RecordedRequest &) {
        return SimulatedReply::error(SimulatedReply::errorObject(QStringLiteral("ER_NO_REFERENCED_ROW"),
                                                                 QStringLiteral("no such group")));
    });
    TFormSerwerOknoObiektyGrupa *g2 = p->StronaGrupy(2);
    selectIds(p->ListViewEx1, {101});
    g2->DropObiektow(p->ListViewEx1);
    // A default answer serves however many boxes the failed save raises, so the test does not
    // depend on their number.
    f.boxes->setDefaultAnswer(MessageBoxAnswer::Ok);
    const qsizetype saves = f.server().requestsTo(QStringLiteral("assign_objects_to_user_group__T")).size();
    QTest::mouseClick(g2->SVG, Qt::LeftButton);
    QVERIFY(waitFor([&] { return f.server().requestsTo(QStringLiteral("assign_objects_to_user_group__T")).size() > saves; }));
    QVERIFY(f.waitIdle());
    QVERIFY(!f.boxes->boxes().isEmpty());
    QCOMPARE(f.boxes->last().text, QStringLiteral("Nie udało się przypisać wszystkich obiektów!"));
    // Looked up again in case the failed save redrew the group pages.
    g2 = p->StronaGrupy(2);
    QCOMPARE(g2->NoweObiekty(), QSet<int>{101});
    QVERIFY(p->WykonalemZmianyWGrupach);
    QVERIFY(g2->CzyCosZmienilemWGrupie);
    for (int i = 0; i < 3; ++i)
        QVERIFY2(p->StronaGrupy(i)->SVG, qPrintable(QString::number(i)));
}

// Removing an assignment of another group redraws every page: the unsaved
// additions come back by group and object; "Odśwież" drops them after asking.
void TestObjectPages::redrawsKeepTheAdditions()
{
    TFormSerwerOknoObiekty *p = openLinks();
    QVERIFY(p);
    selectIds(p->ListViewEx1, {101});
    // The unsaved row is on the third tab while the removal below happens on the first, so the row
    // can survive only if the redraw restores it.
    p->StronaGrupy(2)->DropObiektow(p->ListViewEx1);
    TFormSerwerOknoObiektyGrupa *g0 = p->StronaGrupy(0);
    f.boxes->answer(MessageBoxAnswer::Ok);
    selectIds(g0->ListViewEx1, {103});
    g0->UsunClick();
    QVERIFY(f.waitIdle());
    QVERIFY(!rowIds(p->StronaGrupy(0)->ListViewEx1).contains(103));
    QCOMPARE(p->StronaGrupy(2)->NoweObiekty(), QSet<int>{101});
    QVERIFY(p->WykonalemZmianyWGrupach);
    QVERIFY(p->StronaGrupy(0)->SVG);

    // A redraw from the completion step of any other task keeps them too.
    p->WyswietlObiektyNaLiscie(true);
    QCOMPARE(p->StronaGrupy(2)->NoweObiekty(), QSet<int>{101});

    f.boxes->answer(MessageBoxAnswer::Ok);
    // The page's own refresh is the one redraw here that discards additions, and it does so only
    // after the question is confirmed.
    p->RzToolButton1->click();
    QCOMPARE(f.boxes->last().title, QStringLiteral("Uwaga!"));
    QVERIFY(f.waitIdle());
    QVERIFY(p->StronaGrupy(2)->NoweObiekty().isEmpty());
    QVERIFY(!p->WykonalemZmianyWGrupach);
}

// "&" in a group name is shown, not taken as a shortcut.
void TestObjectPages::ampersandInAGroupName()
{
    TFormSerwerOknoObiekty *p = openLinks();
    QVERIFY(p);
    // Renames the group in the local array and rebuilds the tabs from it, with no request to the
    // server.
    DB->SerwerTablicaGrupUzytkownikow[0].Nazwa = QStringLiteral("A&B");
    p->DodajGrupyDoKartyWEdycjiObiektow();
    // Qt reads a single "&" in tab and action texts as a shortcut mark and shows "&&" as one "&",
    // so the doubled form is the right one in both places.
    QCOMPARE(p->RzPageControl2->tabText(0), QStringLiteral("A&&B"));
    selectIds(p->ListViewEx1, {105});
    p->PopupMenu1Popup();
    QCOMPARE(p->PrzypiszZaznaczoneDo1->actions().at(0)->text(), QStringLiteral("A&&B"));
}

// A large configuration fills the lists and takes a drop of all its rows without
// quadratic work (a select-all row by row took minutes).
void TestObjectPages::twentyThousandObjects()
{
    TFormSerwerOknoObiekty *p = openLinks();
    QVERIFY(p);
    QVERIFY(f.openPage(QStringLiteral("Obiekty rzeczywiste")));
    QVector<TTObject> &o = DB->SerwerTablicaObiektow;
    QVector<TDev> &d = DB->SerwerTablicaUrzadzen;
    o.clear();
    // The new devices are added to those already loaded; their ids from 1000 and 5000 upwards
    // match the objects built below.
    for (int i = 0; i < 2000; ++i) {
        TDev u;
        u.IdDevice = 1000 + i;
        u.IdConfig = 5000 + i;
        u.NazwaWyswietlana = QStringLiteral("Urządzenie %1").arg(i);
        d.append(u);
    }
    for (int i = 0; i < 20000; ++i) {
        TTObject t;
        t.IdObject = 100000 + i;
        // Ten objects per device: object 25 gets device 1002 and configuration 5002.
        t.IdDevice = 1000 + i / 10;
        t.IdConfig = 5000 + i / 10;
        // Every fourth object is virtual (i = 3, 7, 11 and so on), which makes 5000 virtual and
        // 15000 real ones.
        t.IsVirtual = i % 4 == 3 ? 1 : 0;
        t.Nazwa = QStringLiteral("Obiekt %1").arg(i);
        o.append(t);
    }
    QElapsedTimer t;
    t.start();
    FormSerwerObiektyRzeczywiste->WyswietlObiektyRzeczywisteNaLiscie(true);
    QCOMPARE(FormSerwerObiektyRzeczywiste->ListViewEx1->RowCount(), 15000);
    p->WyswietlObiektyNaLiscie(false);
    QCOMPARE(p->ListViewEx2->RowCount(), 5000);
    // The limit is loose on purpose: it has to tell linear from quadratic work, not measure speed.
    QVERIFY2(t.elapsed() < 15000, qPrintable(QString::number(t.elapsed())));
    t.restart();
    // Selects all rows in one call; selectIds() would do it row by row.
    ListaObiektow::ZaznaczWszystkie(p->ListViewEx1);
    p->StronaGrupy(0)->DropObiektow(p->ListViewEx1);
    // The 10 are the rows the group had before, 101 to 107 and 201 to 203. The new ids start at
    // 100000, so none of the 15000 dropped objects counts as known.
    QCOMPARE(p->StronaGrupy(0)->ListViewEx1->RowCount(), 15000 + 10 - 0 * 1);
    QVERIFY2(t.elapsed() < 15000, qPrintable(QString::number(t.elapsed())));
}

void TestObjectPages::screenshot()
{
    TFormSerwerOknoObiekty *p = openLinks();
    QVERIFY(p);
    selectIds(p->ListViewEx1, {105});
    // Object 105 is already saved in the first group, so this drop adds nothing; the unsaved row
    // and the marker in the picture come from the assignment to tab 1 below.
    p->StronaGrupy(0)->DropObiektow(p->ListViewEx1);
    selectIds(p->ListViewEx1, {105});
    p->PrzypiszZaznaoczneObiektyDoGrupy(p->ListViewEx1, 1);
    f.w->resize(1200, 650);
    // Lets the resize and the new layout take effect before the window is grabbed.
    QCoreApplication::processEvents();
    f.w->grab().save(Screenshots::path(QStringLiteral("kestrova_powiazania.png")));
    QVERIFY(f.openPage(QStringLiteral("Obiekty rzeczywiste")));
    f.w->grab().save(Screenshots::path(QStringLiteral("kestrova_obiekty_rzeczywiste.png")));
    QVERIFY(f.openPage(QStringLiteral("Obiekty wirtualne")));
    f.w->grab().save(Screenshots::path(QStringLiteral("kestrova_obiekty_wirtualne.png")));
}

// Supplies main() with the application object the widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestObjectPages)
#include "tst_objectpages.moc"
