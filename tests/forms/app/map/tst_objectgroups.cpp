/*
 * Exercises the object groups' editor inside the whole main window, against a simulated server
 * whose recorded requests the tests read back. init builds that world afresh and cleanup waits
 * until the editor's companion windows are gone, because the forms are reached through global
 * pointers that must be null for the next test. A typical test calls openEditor, picks a tab,
 * names the dragged object with drag, calls the drop handler and then looks at tiles, the global
 * object table and the JSON sent. Server commands finish later: the waiting window shows at once,
 * and results may be checked only after f.waitIdle.
 */
#include "GuiFixture.h"
#include "SimulatedLayers.h"
#include "SimulatedObjectGroups.h"

#include "KodyZapytan.h"
#include "app/map/DefaultSubGroupsEditGroup.h"
#include "app/map/DefaultSubGroupsEditor.h"
#include "app/map/DefaultSubGroupsEditorSave.h"
#include "app/map/DefaultSubGroupsObjects.h"
#include "app/map/InterfaceWWW.h"
#include "app/map/KafelekObiektu.h"
#include "WyborKoloru.h"

#include "KartyOknaGlownego.h"
#include "ListViewEx.h"

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QImage>
#include <QTest>

// Stands outside the unnamed namespace because Q_INIT_RESOURCE declares an external function;
// declared inside a namespace, it would not be found when linking.
static void initResources() { Q_INIT_RESOURCE(resources); }

namespace {

// The test functions run outside the event loop: what they close is freed here.
bool freed(const std::function<bool()> &done)
{
    // The condition does work of its own: each poll first delivers the pending deletions for all
    // objects, then asks whether they have had the wanted effect. False means that the time ran
    // out.
    return waitFor([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return done();
    });
}

} // namespace

// init and cleanup run around each test function and each data row, so every row starts with fresh
// server data and no editor.
class TestObjectGroups : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initResources(); }
    void init();
    void cleanup();

    void pageOpensTheEditor();
    void tabsAndTiles();
    void dropsChangeTheGroup_data();
    void dropsChangeTheGroup();
    void dragSources();
    void savingTheAssignment();
    void addingAGroup();
    void editingAGroup();
    void refusedGroupRequestKeepsTheDialog();
    void deletingAGroup();
    void refusedDeletionIsSaid();
    void tabMenu();
    void closingWithChanges_data();
    void closingWithChanges();
    void tileListHeight_data();
    void tileListHeight();
    void screenshot();

private:
    // Goes the user's way, through the page and its button. The click is handled before mouseClick
    // returns, so the global pointer can be read at once. A null result means that the page or the
    // editor did not open, and callers check for it.
    TFormDefaultSubGroupsEditor *openEditor()
    {
        if (!f.openPage(QStringLiteral("Interfejs WWW")) || !FormInterfaceWWW)
            return nullptr;
        QTest::mouseClick(FormInterfaceWWW->Button1, Qt::LeftButton);
        return FormDefaultSubGroupsEditor;
    }
    // Tab texts from left to right. Tab 0 belongs to no group and has no text, which is why the
    // expected lists begin with an empty string.
    QStringList tabs() const
    {
        QStringList t;
        for (int i = 0; i < FormDefaultSubGroupsEditor->RzPageControl1->count(); ++i)
            t << FormDefaultSubGroupsEditor->RzPageControl1->tabText(i);
        return t;
    }
    // Object ids in tile order. It counts up to IloscKafli and leaves out missing tiles, so a gap
    // shows as a shorter list.
    QList<int> tileIds() const
    {
        QList<int> ids;
        for (int i = 0; i < FormDefaultSubGroupsEditor->IloscKafli; ++i)
            if (TFormKafelekObiektu *k = FormDefaultSubGroupsEditor->Kafel(i))
                ids << k->Id;
        return ids;
    }
    // Turns an object's id into its position in DB->SerwerTablicaObiektow, which is what the drag
    // and the table lookups work with.
    int objectIndex(int id) const { return TServerFunctions::getIndexInArrayOfIdObject(id); }
    // Sets the one value that the drop handlers take from a drag, without running a real one. The
    // objects pane must exist, so the editor has to be open first.
    void drag(int id) { FormDefaultSubGroupsObjects->IndexCiagnietegoObiektu = objectIndex(id); }
    // The arguments of each recorded call to func; the size tells how often it was called.
    QList<Json::Value> argvsOf(const QString &func) const
    {
        QList<Json::Value> a;
        for (const Json::Value &b : f.jsonBodies(func))
            a << b.at("argv");
        return a;
    }

    GuiFixture f;
};

void TestObjectGroups::init()
{
    // The handlers are registered through the callback so that the server can answer from the
    // start. If setUp fails here, QtTest doesn't run the test function.
    QVERIFY(f.setUp([](SimulatedOstrelServer &s) {
        SimulatedLayers::registerHandlers(s);
        SimulatedObjectGroups::registerHandlers(s);
    }));
}

void TestObjectGroups::cleanup()
{
    if (FormDefaultSubGroupsEditor) {
        // A test may leave the editor open with unsaved changes, as the Cancel row of
        // closingWithChanges does. With the flag cleared, close() asks nothing, so no unexpected
        // question holds up the cleanup.
        FormDefaultSubGroupsEditor->CzySaJakiesZmianyIMamZapytacOZapis = false;
        FormDefaultSubGroupsEditor->close();
    }
    // The windows must really be deleted, not just closed, before tearDown takes away what lies
    // beneath them.
    QVERIFY(freed([] { return !FormDefaultSubGroupsObjects && !FormDefaultSubGroupsEditGroup; }));
    QVERIFY(!CeleZakonczenia.FormDefaultSubGroupsEditor);
    f.tearDown();
}

// The page shows the group count; "Edytuj grupy" opens the editor over a
// disabled main window with the objects pane docked.
void TestObjectGroups::pageOpensTheEditor()
{
    // With false, openPage returns while the data is still being fetched, so the waiting window
    // can be seen before waitIdle.
    QVERIFY(f.openPage(QStringLiteral("Interfejs WWW"), false));
    QVERIFY(FormSerwerOknoCzekania->isVisible());
    QVERIFY(f.waitIdle());
    QVERIFY(FormInterfaceWWW);
    QCOMPARE(FormInterfaceWWW->Edit25->text(), QStringLiteral("3"));
    QCOMPARE(f.w->RzPageControl1->tabText(f.w->RzPageControl1->currentIndex()), QStringLiteral("Interfejs WWW"));

    QTest::mouseClick(FormInterfaceWWW->Button1, Qt::LeftButton);
    // The QPointer turns null when the editor is deleted, which is checked apart from the global
    // pointer being reset.
    QPointer<TFormDefaultSubGroupsEditor> e = FormDefaultSubGroupsEditor;
    QVERIFY(e && e->isVisible());
    QCOMPARE(e->windowTitle(), QStringLiteral("Kestrova - Grupy obiektów"));
    QVERIFY(!f.w->isEnabled());
    // A pane that isn't there is passed over; one that is must be locked together with the main
    // window.
    for (const char *pane : {TFormSerwerOknoGlowne::DrzewoSystemu, TFormSerwerOknoGlowne::SamouczekPanel})
        if (QDockWidget *d = f.w->Panel(QString::fromLatin1(pane)))
            QVERIFY(!d->isEnabled());
    QVERIFY(FormDefaultSubGroupsObjects && FormDefaultSubGroupsObjects->isVisible());
    // The list has seven rows, while tab 0 shows ten tiles: the virtual objects get tiles but no
    // rows here.
    QCOMPARE(FormDefaultSubGroupsObjects->ListViewEx1->RowCount(), 7);

    e->close();
    QVERIFY(freed([&] { return !e; }));
    QVERIFY(!FormDefaultSubGroupsEditor);
    QVERIFY(f.w->isEnabled());
    for (const char *pane : {TFormSerwerOknoGlowne::DrzewoSystemu, TFormSerwerOknoGlowne::SamouczekPanel})
        if (QDockWidget *d = f.w->Panel(QString::fromLatin1(pane)))
            QVERIFY(d->isEnabled());
}

// Tab 0 shows every object, virtual ones too; a group tab its members, in the
// group's colour, with the device's address and type.
void TestObjectGroups::tabsAndTiles()
{
    TFormDefaultSubGroupsEditor *e = openEditor();
    QVERIFY(e);
    // Tab n stands for the group at index n - 1 and tab 0 for no group; the tests below rely on
    // this shift.
    QCOMPARE(tabs(), (QStringList{"", "Ujęcia wody", "Sieć wodociągowa", "Ciepłownictwo"}));
    QCOMPARE(tileIds(), (QList<int>{101, 102, 103, 104, 105, 106, 107, 201, 202, 203}));
    e->RzPageControl1->setCurrentIndex(1);
    QCOMPARE(tileIds(), (QList<int>{101, 102}));
    // The active tab stands on its group's colour; the text is white.
    const QImage row = e->RzPageControl1->grab().toImage();
    // Two pixels in from the corner the tab shows its plain background, clear of the text.
    const QRect r = e->RzPageControl1->tabRect(1);
    QCOMPARE(QColor(row.pixel(r.left() + 2, r.top() + 2)), QColor(0x15, 0x65, 0xC0));
    // Smoothed letters are mostly blended with the background, so one pure white pixel on the
    // middle line is enough to prove the text colour.
    bool white = false;
    for (int x = r.left(); x < r.right() && !white; ++x)
        white = QColor(row.pixel(x, r.center().y())) == QColor(Qt::white);
    QVERIFY(white);
    TFormKafelekObiektu *k = e->Kafel(0);
    QCOMPARE(k->objectName(), QStringLiteral("Kafel_0"));
    QCOMPARE(k->Kolor(), TColor::fromRgb(0x15, 0x65, 0xC0));
    QCOMPARE(k->LabelNazwaObiektu->text(), QStringLiteral("Studnia głębinowa S-1"));
    // The expected texts are read from the device table, not written out here, so they follow the
    // simulated data. Device 12 is the one behind object 101.
    const TDev &d = DB->SerwerTablicaUrzadzen.at(TServerFunctions::getIndexInArrayOfIdDevice(12));
    QCOMPARE(k->LabelAdresIP->text(), d.AdresIP + QStringLiteral(":") + QString::number(d.Port));
    QCOMPARE(k->LabelTypUrzadzenia->text(), d.Typ);
    e->RzPageControl1->setCurrentIndex(0);
    // A virtual object has no device: no address, no type, the default colour.
    TFormKafelekObiektu *v = e->Kafel(7);
    QCOMPARE(v->Id, 201);
    QVERIFY(v->LabelAdresIP->text().isEmpty() && v->LabelTypUrzadzenia->text().isEmpty());
    QCOMPARE(v->Kolor(), TColor::fromRgb(0, 147, 255));
}

// Object 101 starts in the group at index 0. A drop on the tiles gives it the current tab's group,
// so tab 3 makes it 2 and tab 0 makes it -1, no group. A drop on the tab row does the same for a
// group tab, but at tab 0 it leaves the 0 untouched.
void TestObjectGroups::dropsChangeTheGroup_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("onTabRow");
    QTest::addColumn<int>("group");   // the object's IdSubGrupyRejonu afterwards
    QTest::addColumn<bool>("changed");
    QTest::newRow("on a tile of tab 0: out of its group") << 0 << false << -1 << true;
    QTest::newRow("on the tiles of a group tab") << 3 << false << 2 << true;
    QTest::newRow("on the tab row at a group tab") << 2 << true << 1 << true;
    QTest::newRow("on the tab row at tab 0: nothing") << 0 << true << 0 << false;
}

void TestObjectGroups::dropsChangeTheGroup()
{
    QFETCH(int, tab);
    QFETCH(bool, onTabRow);
    QFETCH(int, group);
    QFETCH(bool, changed);
    TFormDefaultSubGroupsEditor *e = openEditor();
    QVERIFY(e);
    // The current tab is all that tells the handlers below where the object is dropped; no mouse
    // position is involved.
    e->RzPageControl1->setCurrentIndex(tab);
    drag(101);
    if (onTabRow)
        e->DragDropNaKarty();
    else
        e->DragDrop();
    const int i = objectIndex(101);
    QCOMPARE(DB->SerwerTablicaObiektow.at(i).IdSubGrupyRejonu, group);
    QCOMPARE(e->CzySaJakiesZmianyIMamZapytacOZapis, changed);
    // The save button exists only while there are changes to save, so its pointer is checked
    // together with the flag.
    QCOMPARE(e->Zapis != nullptr, changed);
    TListViewEx *l = FormDefaultSubGroupsObjects->ListViewEx1;
    const int row = FormDefaultSubGroupsObjects->WierszObiektu(i);
    // Picture 1 in the objects list marks a row whose object was moved, picture 0 an unchanged
    // one.
    QCOMPARE(l->Row(row).ImageIndex, changed ? 1 : 0);
    QCOMPARE(l->Text(row, TFormDefaultSubGroupsObjects::KolumnaIdSubGrupy), QString::number(group));
    if (changed) {
        // Tab 0 shows every object, so the tile stays there even without a group; on a group tab
        // it must show up once the index fits.
        QCOMPARE(tileIds().contains(101), tab == 0 || group == tab - 1);
        const QRect a = e->PanelKafli->rect();
        // The button keeps 10 pixels from the right and bottom edges of the tile panel.
        QCOMPARE(e->Zapis->geometry().bottomRight(), a.bottomRight() - QPoint(10, 10));
    }
}

void TestObjectGroups::dragSources()
{
    TFormDefaultSubGroupsEditor *e = openEditor();
    QVERIFY(e);
    // Only the objects list may be a source. A refused source also clears the dragged index to -1,
    // so the list itself is refused afterwards, there being nothing left to drag.
    drag(103);
    QVERIFY(e->DragOver(FormDefaultSubGroupsObjects->ListViewEx1));
    QVERIFY(!e->DragOver(e->ScrollBox1));
    QCOMPARE(FormDefaultSubGroupsObjects->IndexCiagnietegoObiektu, -1);
    QVERIFY(!e->DragOver(FormDefaultSubGroupsObjects->ListViewEx1));
}

// The save sends the assignment records, the group-to-objects map and an empty
// list; the accepted save re-fetches and clears the changes.
void TestObjectGroups::savingTheAssignment()
{
    TFormDefaultSubGroupsEditor *e = openEditor();
    QVERIFY(e);
    // Object 104 moves from the second group to the third.
    e->RzPageControl1->setCurrentIndex(3);
    drag(104);
    e->DragDrop();
    // The click is sent as the button's own signal, with no mouse event.
    emit e->Zapis->Klik();
    QVERIFY(FormSerwerOknoCzekania->isVisible());
    QVERIFY(f.waitIdle());
    const QList<Json::Value> argv = argvsOf(QStringLiteral("edit_default_manage_objects__T"));
    QCOMPARE(argv.size(), 1);
    // 104 has left "2" and joined "3". The keys are the server's group ids, counted from 1 in this
    // data, while the object table holds indexes from 0; the same group is therefore 3 here and 2
    // in the last check.
    QCOMPARE(Json::writeText(argv.first()),
             QStringLiteral("[[1,2,3,4,5,6,7],{\"1\":[101,102],\"2\":[103],\"3\":[104,105,106,107]},[]]"));
    QVERIFY(f.server().requestsTo(QStringLiteral("get_default_manage_groups_and_objects")).size() >= 1);
    QVERIFY(!e->CzySaJakiesZmianyIMamZapytacOZapis);
    // With nothing left to save, the button is gone again, yet the editor stays open: only a save
    // started by closing ends it.
    QVERIFY(!e->Zapis);
    QCOMPARE(e->WynikOperacji, 0);
    QVERIFY(e->isVisible());
    TListViewEx *l = FormDefaultSubGroupsObjects->ListViewEx1;
    QCOMPARE(l->Row(FormDefaultSubGroupsObjects->WierszObiektu(objectIndex(104))).ImageIndex, 0);
    // The table was fetched again in the meantime, so the position is looked up afresh; the value
    // shows that the server kept the new group.
    QCOMPARE(DB->SerwerTablicaObiektow.at(objectIndex(104)).IdSubGrupyRejonu, 2);
}

void TestObjectGroups::addingAGroup()
{
    TFormDefaultSubGroupsEditor *e = openEditor();
    QVERIFY(e);
    e->Dodajgrupe1Click();
    TFormDefaultSubGroupsEditGroup *d = FormDefaultSubGroupsEditGroup;
    QVERIFY(d && d->isVisible());
    QVERIFY(!e->isEnabled());
    QCOMPARE(d->windowTitle(), QStringLiteral("Kestrova - Dodaj grupę"));
    QCOMPARE(d->Button1->text(), QStringLiteral("Dodaj"));
    // The suggested name with three groups present.
    QCOMPARE(d->Edit1->text(), QStringLiteral("Nowa grupa 3"));
    d->Edit1->setText(QStringLiteral("Pompownie"));
    d->RzColorEdit1->UstawKolor(TColor::fromRgb(0x80, 0, 0x80));
    QTest::mouseClick(d->Button1, Qt::LeftButton);
    QVERIFY(FormSerwerOknoCzekania->isVisible());
    // The result stays at -1 while the answer is outstanding.
    QCOMPARE(d->WynikOperacji, -1);
    QVERIFY(f.waitIdle());
    // The colour travels as upper-case hex with two digits per channel: 0x80, 0, 0x80 becomes
    // #800080.
    QCOMPARE(Json::writeText(argvsOf(QStringLiteral("add_default_manage_group")).first()),
             QStringLiteral("[{\"display_name_group\":\"Pompownie\",\"color_group\":\"#800080\"}]"));
    QVERIFY(freed([] { return !FormDefaultSubGroupsEditGroup; }));
    QVERIFY(e->isEnabled());
    QCOMPARE(tabs().last(), QStringLiteral("Pompownie"));
    // Four groups make tabs 1 to 4, and the editor moves to the new one, which has no members and
    // so no tiles.
    QCOMPARE(e->RzPageControl1->currentIndex(), 4);
    QVERIFY(tileIds().isEmpty());
}

void TestObjectGroups::editingAGroup()
{
    TFormDefaultSubGroupsEditor *e = openEditor();
    QVERIFY(e);
    // Set by hand to what the tab menu would leave here: a group index, so 1 means tab 2, and in
    // this data the server's id 2.
    e->KliknietaKarta = 1;
    e->EdytujGrupe1Click();
    TFormDefaultSubGroupsEditGroup *d = FormDefaultSubGroupsEditGroup;
    QVERIFY(d);
    QCOMPARE(d->windowTitle(), QStringLiteral("Kestrova - Edytuj grupę"));
    QCOMPARE(d->Edit1->text(), QStringLiteral("Sieć wodociągowa"));
    QCOMPARE(d->RzColorEdit1->Kolor(), TColor::fromRgb(0x2E, 0x7D, 0x32));
    d->Edit1->clear();
    // A group can't be saved without a name.
    QVERIFY(!d->Button1->isEnabled());
    d->Edit1->setText(QStringLiteral("Sieć"));
    // Return in the name field does the same as the button.
    QTest::keyClick(d->Edit1, Qt::Key_Return);
    QVERIFY(FormSerwerOknoCzekania->isVisible());
    QVERIFY(f.waitIdle());
    // The id comes first, then the whole record: the colour is sent even though only the name
    // changed.
    QCOMPARE(Json::writeText(argvsOf(QStringLiteral("update_default_manage_group")).first()),
             QStringLiteral("[2,{\"display_name_group\":\"Sieć\",\"color_group\":\"#2E7D32\"}]"));
    QVERIFY(freed([] { return !FormDefaultSubGroupsEditGroup; }));
    QCOMPARE(tabs().at(2), QStringLiteral("Sieć"));
    // The edited group's tab becomes the current one.
    QCOMPARE(e->RzPageControl1->currentIndex(), 2);
    QCOMPARE(tileIds(), (QList<int>{103, 104}));
}

void TestObjectGroups::refusedGroupRequestKeepsTheDialog()
{
    TFormDefaultSubGroupsEditor *e = openEditor();
    QVERIFY(e);
    e->Dodajgrupe1Click();
    TFormDefaultSubGroupsEditGroup *d = FormDefaultSubGroupsEditGroup;
    d->Edit1->setText(QStringLiteral("x"));
    // The handler is replaced before the click, so the very first request to add a group gets the
    // error.
    f.server().setFunc(QStringLiteral("add_default_manage_group"), [](const Json::Value &, const RecordedRequest &) {
        return SimulatedReply::error(SimulatedReply::errorObject(QStringLiteral("ER"), QStringLiteral("no")));
    });
    QTest::mouseClick(d->Button1, Qt::LeftButton);
    QVERIFY(f.waitIdle());
    // A refusal must not cost the user what was typed: the same dialog stays open, its result is
    // still -1 and no tab was added.
    QCOMPARE(FormDefaultSubGroupsEditGroup, d);
    QVERIFY(d->isVisible());
    QCOMPARE(d->WynikOperacji, -1);
    QCOMPARE(tabs().size(), 4);
    QVERIFY(!FormSerwerOknoCzekania->isVisible());
}

// The question takes the system's placement; OK deletes and returns to tab 0.
void TestObjectGroups::deletingAGroup()
{
    TFormDefaultSubGroupsEditor *e = openEditor();
    QVERIFY(e);
    e->RzPageControl1->setCurrentIndex(2);
    // The clicked tab differs from the current one on purpose: the question and the request must
    // go by index 0, the first group, and not by tab 2, which is showing.
    e->KliknietaKarta = 0;
    // The answer is laid in beforehand because the question is asked and answered within
    // UsunGrupe1Click.
    f.boxes->answer(MessageBoxAnswer::Cancel);
    e->UsunGrupe1Click();
    QCOMPARE(f.boxes->last().text, QStringLiteral("Czy na pewno chcesz usunąć tę grupę?\r\n\r\nUjęcia wody"));
    QCOMPARE(f.boxes->last().style, MB_OKCANCEL | MB_ICONINFORMATION | MB_TOPMOST);
    QVERIFY(f.boxes->last().systemPlacement);
    QVERIFY(f.idle());
    QCOMPARE(f.server().requestsTo(QStringLiteral("delete_default_manage_group")).size(), 0);

    f.boxes->answer(MessageBoxAnswer::Ok);
    e->UsunGrupe1Click();
    QVERIFY(FormSerwerOknoCzekania->isVisible());
    QVERIFY(f.waitIdle());
    // Index 0 is sent as the server's id 1.
    QCOMPARE(Json::writeText(argvsOf(QStringLiteral("delete_default_manage_group")).first()), QStringLiteral("[1]"));
    QCOMPARE(tabs(), (QStringList{"", "Sieć wodociągowa", "Ciepłownictwo"}));
    QCOMPARE(e->RzPageControl1->currentIndex(), 0);
    // Still ten: deleting a group leaves its objects 101 and 102 in place, without a group.
    QCOMPARE(tileIds().size(), 10);
}

void TestObjectGroups::refusedDeletionIsSaid()
{
    TFormDefaultSubGroupsEditor *e = openEditor();
    QVERIFY(e);
    e->RzPageControl1->setCurrentIndex(2);
    e->KliknietaKarta = 0;
    f.server().refuseNext(QStringLiteral("delete_default_manage_group"));
    // Two answers, one for the question and one for the error message that follows when the
    // refusal arrives.
    f.boxes->answer({MessageBoxAnswer::Ok, MessageBoxAnswer::Ok});
    e->UsunGrupe1Click();
    QVERIFY(f.waitIdle());
    QCOMPARE(f.boxes->last().title, QStringLiteral("Błąd!"));
    QCOMPARE(f.boxes->last().text, QStringLiteral("Nie udało się usunąć tej grupy!"));
    QCOMPARE(tabs().size(), 4);
    QVERIFY(!FormSerwerOknoCzekania->isVisible());
}

void TestObjectGroups::tabMenu()
{
    TFormDefaultSubGroupsEditor *e = openEditor();
    QVERIFY(e);
    const auto visible = [e] {
        QStringList v;
        for (QAction *a : {e->Dodajgrupe1, e->EdytujGrupe1, e->UsunGrupe1})
            if (a->isVisible())
                v << a->text();
        return v;
    };
    e->MakePopup = true;
    e->OtworzMenuKart(0, QPoint(10, 10));
    // Tab 0 has no group behind it, so the index becomes -1 and only adding is offered. Tab 3
    // gives index 2 and all three actions.
    QCOMPARE(e->KliknietaKarta, -1);
    QCOMPARE(visible(), QStringList{"Dodaj nową grupę"});
    e->PopupMenuTabs->close();
    e->MakePopup = true;
    e->OtworzMenuKart(3, QPoint(10, 10));
    QCOMPARE(e->KliknietaKarta, 2);
    QCOMPARE(visible(), (QStringList{"Dodaj nową grupę", "Edytuj grupę", "Usuń grupę"}));
    e->PopupMenuTabs->close();
}

// After Yes the editor has to stay until the save is done, so that row expects both one request
// and a closed window.
void TestObjectGroups::closingWithChanges_data()
{
    QTest::addColumn<MessageBoxAnswer>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("saves");
    QTest::newRow("Cancel stays") << MessageBoxAnswer::Cancel << false << 0;
    QTest::newRow("No closes without saving") << MessageBoxAnswer::No << true << 0;
    QTest::newRow("Yes saves, then closes") << MessageBoxAnswer::Yes << true << 1;
}

void TestObjectGroups::closingWithChanges()
{
    QFETCH(MessageBoxAnswer, answer);
    QFETCH(bool, closed);
    QFETCH(int, saves);
    QPointer<TFormDefaultSubGroupsEditor> e = openEditor();
    QVERIFY(e);
    // The editor opens on tab 0, so this drop takes 105 out of its group, enough to count as a
    // change.
    drag(105);
    e->DragDrop();
    f.boxes->answer(answer);
    e->close();
    QCOMPARE(f.boxes->last().style, MB_YESNOCANCEL | MB_ICONQUESTION | MB_TOPMOST);
    QVERIFY(f.boxes->last().systemPlacement);
    QVERIFY(f.boxes->last().text.startsWith(QStringLiteral("Wykryto, że dokonałeś zmian w edytorze grup obiektów")));
    QVERIFY(f.waitIdle());
    // Reads as (!e) == closed. For Cancel this holds at once, since the editor is still there; for
    // the other rows it waits until the deletion has happened.
    QVERIFY(freed([&] { return !e == closed; }));
    QCOMPARE(!e, closed);
    QCOMPARE(f.server().requestsTo(QStringLiteral("edit_default_manage_objects__T")).size(), saves);
    // The main window is usable again exactly when the editor has gone; after Cancel it stays
    // locked.
    QCOMPARE(f.w->isEnabled(), closed);
}

// A row of tiles takes 121 pixels, and a row begun counts in full: 7 tiles at two per row need 4
// rows, 484 pixels, and at one per row 847. Without tiles the height is 0, not one empty row.
void TestObjectGroups::tileListHeight_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("tiles");
    QTest::addColumn<int>("height");
    QTest::newRow("250 wide: one per row") << 250 << 7 << 7 * 121;
    QTest::newRow("700 wide: two per row") << 700 << 7 << 4 * 121;
    QTest::newRow("no tiles") << 700 << 0 << 0;
}

void TestObjectGroups::tileListHeight()
{
    QFETCH(int, width);
    QFETCH(int, tiles);
    QFETCH(int, height);
    // A static calculation from width and count, so no editor has to be open.
    QCOMPARE(TFormDefaultSubGroupsEditor::WysokoscListy(width, tiles), height);
}

void TestObjectGroups::screenshot()
{
    TFormDefaultSubGroupsEditor *e = openEditor();
    QVERIFY(e);
    e->resize(1200, 700);
    // The drop puts a changed row and the save button into the picture.
    drag(101);
    e->DragDrop();
    settle(50);
    GuiFixture::screenshot(e, QStringLiteral("objectgroups"));
    e->Dodajgrupe1Click();
    GuiFixture::screenshot(FormDefaultSubGroupsEditGroup, QStringLiteral("objectgroupdialog"));
    // Closed here so that cleanup finds only the editor left to close.
    FormDefaultSubGroupsEditGroup->close();
}

QTEST_MAIN(TestObjectGroups)
#include "tst_objectgroups.moc"
