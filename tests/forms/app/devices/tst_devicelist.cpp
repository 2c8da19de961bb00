/*
 * Drives the device list page of the main window against a simulated server and checks the table,
 * sorting, deletion, row actions, empty state and buttons. init() starts a session before each
 * test and replaces the two dialog openers with lambdas that only record their arguments;
 * cleanup() takes the window and those hooks down again. A test acts through clicks or menu
 * actions, waits with f.waitIdle(), then compares the widgets with the recorded requests and the
 * server's own device rows. Much of the state is global (DB, FormSerwerListaUrzadzen,
 * OknaUrzadzen), so the page pointer is usable only while the main window lives.
 */
#include "app/devices/SerwerListaUrzadzen.h"

#include "FakeConfigurator.h"
#include "GuiFixture.h"
#include "ListViewEx.h"
#include "SimulatedDevices.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <memory>

// The resources live in a static library.
static void initResources() { Q_INIT_RESOURCE(resources); }

namespace {

using Page = TFormSerwerListaUrzadzen;

// One call of a dialog opener. The recording lambda fills `dialog` with "nowe" or "edycja" to tell
// which hook fired; the other three fields are the arguments as they arrived.
struct DialogCall {
    QString dialog;
    QWidget *opener;
    QString mode;
    int index;
};

// Gives the text a list cell is expected to show for one key of a fixture row.
QString text(const Json::Value &row, std::string_view key)
{
    // The guard needs a name: an unnamed temporary would be destroyed at the end of its own
    // statement, before the read below.
    Json::RelaxedNulls nulls;
    return Json::readText(row, key);
}

// Integer counterpart of text(), used for ids and for flags that are compared with exactly 1.
int number(const Json::Value &row, std::string_view key)
{
    Json::RelaxedNulls nulls;
    return Json::readInt(row, key);
}

} // namespace

// Qt Test runs the private slots in the order declared, each between init() and cleanup(). A slot
// ending in _data supplies the rows for the slot of the same name, which then runs once per row.
class TestDeviceList : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before the first init(), so the resources are registered before a window or icon
    // is created.
    void initTestCase() { initResources(); }
    void init();
    void cleanup();

    void showsTheServersDevices();
    void sorting_data();
    void sorting();
    void deleting_data();
    void deleting();
    void refusedDeletionKeepsTheRow();
    void cancelSendsNothing();
    void rowsActOnTheirOwnDevice_data();
    void rowsActOnTheirOwnDevice();
    void deviceGoneBeforeTheAction_data();
    void deviceGoneBeforeTheAction();
    void emptyList();
    void selectionShowsTheButtons();
    void testButtonLogsTheNames();
    void screenshot();

private:
    // The global page pointer is read only after the tab has opened. On failure the result is
    // null, so callers wrap the call in QVERIFY and stop before using the page.
    Page *openPage() { return f.openPage(QStringLiteral("Urządzenia")) ? FormSerwerListaUrzadzen : nullptr; }
    TListViewEx *list() const { return FormSerwerListaUrzadzen->ListViewEx1; }
    // Returns a click point in viewport coordinates. Scrolling comes first because visualRect() is
    // relative to the viewport, and a row out of view would give a point that no click can reach.
    // A later scroll makes the point stale.
    QPoint rowPoint(int row) const
    {
        const QModelIndex index = list()->IndexOf(row, Page::KolumnaNazwa);
        list()->scrollTo(index);
        return list()->visualRect(index).center();
    }
    // Clicks like a user: without a modifier the row replaces the selection, with Ctrl it joins
    // it. Pending events are processed so that the caller sees the buttons after their update.
    void clickRow(int row, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, modifiers, rowPoint(row));
        QCoreApplication::processEvents();
    }
    // Clicks the middle of a header section, away from the edges where a press would start
    // resizing. A section at x = 100 that is 60 wide is clicked at x = 130.
    void clickHeader(int column)
    {
        QHeaderView *h = list()->header();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(column) + h->sectionSize(column) / 2, h->height() / 2));
    }
    // Ids in the order displayed, which follows the sorting and so can differ from the server's
    // order.
    QList<int> listIds() const
    {
        QList<int> ids;
        for (int r = 0; r < list()->RowCount(); ++r)
            ids << int(list()->RecordId(r));
        return ids;
    }
    // Calls the popup's preparation directly instead of opening the menu, then returns the object
    // names of the items left visible, in menu order. Separators are skipped.
    QStringList visibleItems() const
    {
        Page *p = FormSerwerListaUrzadzen;
        p->PopupMenuListaUrzadzenPopup();
        QStringList items;
        for (QAction *a : p->PopupMenuListaUrzadzen->actions())
            if (!a->isSeparator() && a->isVisible())
                items << a->objectName();
        return items;
    }
    // "shown" or "hidden" when the edit and the delete button agree.
    QString editButtons() const
    {
        Page *p = FormSerwerListaUrzadzen;
        // isVisibleTo(p) asks about visibility within the page, so the answer does not depend on
        // whether the window itself is on screen.
        const bool edit = p->Panel7->isVisibleTo(p);
        // "mixed" equals neither word the tests expect, so a disagreement between the two panels
        // fails the comparison that called this.
        if (edit != p->Panel8->isVisibleTo(p))
            return QStringLiteral("mixed");
        return edit ? QStringLiteral("shown") : QStringLiteral("hidden");
    }
    // The lambda holds its own copy of the path, so it stays valid after the caller's string is
    // gone. cleanup() removes it with the rest of the interface.
    void setConfiguratorPath(const QString &path)
    {
        InterfejsKonfiguratora.SciezkaKonfiguratora = [path] { return path; };
    }

    // One fixture object serves all tests, so each setUp() needs its tearDown() before the next
    // test begins.
    GuiFixture f;
    // Filled by the hooks set in init(), in call order, and emptied there before each test.
    QList<DialogCall> dialogs;
};

// The openers are replaced before setUp(), so nothing the session starts can open a device dialog.
void TestDeviceList::init()
{
    dialogs.clear();
    OknaUrzadzen.NoweUrzadzenie = [this](QWidget *o, const QString &m, int i) {
        dialogs.append({QStringLiteral("nowe"), o, m, i});
    };
    OknaUrzadzen.EdytujUrzadzenie = [this](QWidget *o, const QString &m, int i) {
        dialogs.append({QStringLiteral("edycja"), o, m, i});
    };
    // The fixture has devices without a configuration id, which switch the
    // periodic device check on; the fixture's session never runs it.
    QVERIFY(f.setUp([](SimulatedOstrelServer &s) {
        // A QVERIFY inside the lambda leaves only the lambda, not init(): a failed load skips the
        // handlers below while setUp() carries on.
        QVERIFY(SimulatedDevices::loadFixture(s));
        SimulatedDevices::registerHandlers(s);
    }));
    // Confirms that the client's model really holds the fixture, since the tests take their
    // expected counts and positions from it.
    QCOMPARE(DB->SerwerTablicaUrzadzen.size(), int(SimulatedDevices::fixture().size()));
}

// The window goes first, while the session still exists, and must take the page with it: both
// global pointers to the page have to be null afterwards. f.w is set to null so that tearDown()
// does not meet a dangling pointer.
void TestDeviceList::cleanup()
{
    delete f.w;
    f.w = nullptr;
    QVERIFY(!FormSerwerListaUrzadzen);
    QVERIFY(!CeleZakonczenia.FormSerwerListaUrzadzen);
    f.tearDown();
    // Assigning fresh objects drops the lambdas, which capture this test object and the
    // configurator path, so the next test starts from the defaults.
    OknaUrzadzen = TOknaUrzadzen();
    InterfejsKonfiguratora = TInterfejsKonfiguratora();
}

// Opening the tab fetches the list behind the wait window and shows every
// device of the server with the columns and images of its row.
void TestDeviceList::showsTheServersDevices()
{
    // With false the call returns while the list is still being fetched, which is the only moment
    // the wait window and the locked main window can be observed.
    QVERIFY(f.openPage(QStringLiteral("Urządzenia"), false));
    QVERIFY(FormSerwerOknoCzekania->isVisible());
    QVERIFY(!f.w->isEnabled());
    // A QPointer turns null if the page is destroyed during the load, where a plain pointer would
    // dangle.
    QPointer<Page> p = FormSerwerListaUrzadzen;
    QVERIFY(p);
    // QCOMPARE needs the same type on both sides, hence the cast to QWidget.
    QCOMPARE(f.w->FormaKarty(f.w->RzPageControl1->currentIndex()), static_cast<QWidget *>(p.data()));
    QCOMPARE(f.w->RzPageControl1->tabText(f.w->RzPageControl1->currentIndex()), QStringLiteral("Urządzenia"));
    QVERIFY(f.waitIdle());
    QVERIFY(!FormSerwerOknoCzekania->isVisible());
    QVERIFY(f.w->isEnabled());
    // Opening the tab must ask for the list once, not once for the tab and again for the refill.
    QCOMPARE(f.server().requestsTo(QStringLiteral("get_all_sources")).size(), 1);

    QStringList captions;
    for (int c = 0; c < list()->ColumnCount(); ++c)
        captions << list()->ColumnCaption(c);
    // The empty captions at positions 1, 9 and 11 head the cells for activity, Master/Slave and
    // Pobrana/Brak, which carry images. The extra parentheses keep the commas of the list from
    // splitting the macro's arguments.
    QCOMPARE(captions, (QStringList{"Nr", "", "Typ", "Nazwa", "Opis", "Numer seryjny", "Adres MAC", "Adres IP/URL",
                                    "Port", "", "Interwał", "", "Data dodania", "Id"}));
    // The id column is hidden but still filled, and its text is compared with the rest of the row
    // below.
    QVERIFY(list()->isColumnHidden(Page::KolumnaId));
    for (const int c : {Page::KolumnaAktywnosc, Page::KolumnaMaster, Page::KolumnaKonfiguracja})
        QCOMPARE(list()->header()->sectionResizeMode(c), QHeaderView::Fixed);

    const Json::Array rows = SimulatedDevices::fixture();
    QCOMPARE(list()->RowCount(), int(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i) {
        const Json::Value &r = rows[i];
        // Anything but 1 counts as a slave. The configuration is judged differently: a null
        // id_config means that there is none, and any other value that there is one.
        const bool master = number(r, "is_master") == 1;
        const bool configured = !Json::member(r, "id_config").is_null();
        // The list is still unsorted here, so row i must be fixture row i and its number i + 1:
        // the first device shows "1".
        const QStringList expected = {QString::number(i + 1), QString(), text(r, "type"),
                                      text(r, "display_name_device"), text(r, "description"), text(r, "sn"),
                                      text(r, "mac_address"), text(r, "ip"), text(r, "port"),
                                      master ? QStringLiteral("Master") : QStringLiteral("Slave"), text(r, "timer"),
                                      configured ? QStringLiteral("Pobrana") : QStringLiteral("Brak"),
                                      text(r, "add_date"), text(r, "id_device")};
        QCOMPARE(list()->Row(i).Texts, expected);
        QCOMPARE(list()->RecordId(i), qint64(number(r, "id_device")));
        QCOMPARE(list()->Row(i).CellImage(Page::KolumnaAktywnosc),
                 int(number(r, "activity") == 1 ? Page::ObrazAktywne : Page::ObrazNieaktywne));
        QCOMPARE(list()->Row(i).CellImage(Page::KolumnaMaster), int(master ? Page::ObrazMaster : Page::ObrazSlave));
        QCOMPARE(list()->Row(i).CellImage(Page::KolumnaKonfiguracja),
                 int(configured ? Page::ObrazAktywne : Page::ObrazNieaktywne));
        // A matching image number does not prove that a picture exists for it, so the icon is also
        // read through the model as the view would do.
        QVERIFY(!list()->model()->index(i, Page::KolumnaMaster).data(Qt::DecorationRole).value<QIcon>().isNull());
    }
    // The page stacks the list and the hint for an empty system; with devices present the list
    // must be in front.
    QCOMPARE(p->PanelListy->currentWidget(), list());
    QCOMPARE(editButtons(), QStringLiteral("hidden"));
    QVERIFY(!p->ButtonTest->isVisibleTo(p));
    // The refill inside the opening leaves nothing locked.
    QVERIFY(p->updatesEnabled());
}

// The first header click sorts ascending and each further click turns the direction round,
// whichever column it hits. Clicking Nazwa and then the address therefore gives addresses in
// descending order.
void TestDeviceList::sorting_data()
{
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("ascending");

    QTest::newRow("Nazwa: ascending") << QList<int>{Page::KolumnaNazwa} << int(Page::KolumnaNazwa) << true;
    QTest::newRow("Nazwa twice: descending")
        << QList<int>{Page::KolumnaNazwa, Page::KolumnaNazwa} << int(Page::KolumnaNazwa) << false;
    QTest::newRow("Nr twice: numbers by value, descending")
        << QList<int>{Page::KolumnaNr, Page::KolumnaNr} << int(Page::KolumnaNr) << false;
    QTest::newRow("another column reverses the direction too")
        << QList<int>{Page::KolumnaNazwa, Page::KolumnaAdresIP} << int(Page::KolumnaAdresIP) << false;
}

// Header clicks sort; a refill after a reload keeps the column and direction.
void TestDeviceList::sorting()
{
    QFETCH(QList<int>, clicks);
    QFETCH(int, column);
    QFETCH(bool, ascending);
    QVERIFY(openPage());
    for (const int c : std::as_const(clicks))
        clickHeader(c);

    // Compares the shown order with the same texts sorted here, so it needs no list of expected
    // names and works again after the reload. The header's arrow must agree with the order.
    auto check = [&] {
        QStringList texts;
        for (int r = 0; r < list()->RowCount(); ++r)
            texts << list()->Text(r, column);
        auto less = [&](const QString &a, const QString &b) {
            if (column == Page::KolumnaNr)
                return a.toInt() < b.toInt();
            return a.compare(b, Qt::CaseInsensitive) < 0;
        };
        QStringList sorted = texts;
        // Descending swaps the arguments instead of negating the result, because a negated "less"
        // would call equal texts smaller than each other. The stable sort leaves texts that differ
        // only in case in the list's own order, so such ties cannot fail the test.
        std::stable_sort(sorted.begin(), sorted.end(), [&](const QString &a, const QString &b) {
            return ascending ? less(a, b) : less(b, a);
        });
        QCOMPARE(texts, sorted);
        QCOMPARE(list()->header()->sortIndicatorSection(), column);
        QCOMPARE(list()->header()->sortIndicatorOrder(), ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    };
    check();
    // QCOMPARE inside the lambda returns from the lambda only, so the test has to ask whether it
    // failed.
    if (QTest::currentTestFailed())
        return;
    // By value 11 is the highest number and comes first; compared as text, "9" would stand above
    // "11".
    if (column == Page::KolumnaNr)
        QCOMPARE(list()->Text(0, Page::KolumnaNr), QStringLiteral("11"));

    // A device added meanwhile on the server comes with the reload, in its place.
    Json::Value added = SimulatedDevices::fixture().front();
    // The new device is a copy of the first one with a free id and its own values in the name and
    // address columns, two of those sorted here.
    added.as_object()["id_device"] = 112;
    added.as_object()["display_name_device"] = "Agregat prądotwórczy SUW";
    added.as_object()["ip"] = "10.20.6.9";
    // Changes the server's rows behind the client's back, so the list can learn of the device only
    // through the reload.
    SimulatedDevices::devices(f.server()).push_back(added);
    QTest::mouseClick(FormSerwerListaUrzadzen->RzToolButton1, Qt::LeftButton);
    QVERIFY(FormSerwerOknoCzekania->isVisible());
    QVERIFY(f.waitIdle());
    QCOMPARE(list()->RowCount(), int(SimulatedDevices::fixture().size()) + 1);
    // FindById() gives -1 for an id that is not listed.
    QVERIFY(list()->FindById(112) >= 0);
    check();
}

// `selected` holds the ids in the order they are clicked and `sent` the ids in the order the
// request must carry them. The question is compared in full, line breaks included.
void TestDeviceList::deleting_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<bool>("sortedByNameDown");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QList<int>>("sent");

    const QString one = QStringLiteral("Czy na pewno chcesz usunąć to urządzenie?\r\n\r\n");
    QTest::newRow("one device") << QList<int>{105} << false
                                << one + "Nazwa: Hydrofornia Osiedle Słoneczne\r\nAdres MAC: 00:1E:C0:51:0A:E4\r\n"
                                         "URL/Adres IP: 10.20.3.7\r\nPort: 502"
                                << QList<int>{105};
    // 106 and 107 share this MAC address. Asking about and sending 107 shows that the id picks the
    // device, not the address.
    QTest::newRow("the second of two with one MAC")
        << QList<int>{107} << false
        << one + "Nazwa: Komora zasuw Kępa\r\nAdres MAC: 00:1E:C0:51:0B:01\r\nURL/Adres IP: 10.20.4.22\r\nPort: 502"
        << QList<int>{107};
    // A device without a MAC address keeps its line in the question, with nothing after the colon.
    QTest::newRow("the second of two without MAC")
        << QList<int>{104} << false
        << one + "Nazwa: Studnia głębinowa S-4\r\nAdres MAC: \r\nURL/Adres IP: 10.20.1.11\r\nPort: 502"
        << QList<int>{104};
    // The clicks go 108, 102, 110, but question and request follow the list sorted by name
    // downwards, ignoring case: "Zbiornik w…" (102), "zbiornik r…" (110), "Przepompownia…" (108).
    // With case counted, the lower-case name would come first. For several devices the question
    // leaves out address and port.
    QTest::newRow("three rows, in list order")
        << QList<int>{108, 102, 110} << true
        << QStringLiteral("Czy na pewno chcesz usunąć te urządzenia?\r\n\r\n"
                          "Nazwa: Zbiornik wieżowy Rataje   Adres MAC: 00:1E:C0:4A:77:2B\r\n"
                          "Nazwa: zbiornik retencyjny Żurawia   Adres MAC: \r\n"
                          "Nazwa: Przepompownia ścieków P-7   Adres MAC: 00:1E:C0:4A:78:03\r\n")
        << QList<int>{102, 110, 108};
}

// "Usuń" asks, sends one request with the ids, and after the reload the rows
// are gone, as they are on the server; the other devices stay.
void TestDeviceList::deleting()
{
    QFETCH(QList<int>, selected);
    QFETCH(bool, sortedByNameDown);
    QFETCH(QString, question);
    QFETCH(QList<int>, sent);
    QVERIFY(openPage());
    // Two clicks on the same header give the descending order.
    if (sortedByNameDown) {
        clickHeader(Page::KolumnaNazwa);
        clickHeader(Page::KolumnaNazwa);
    }
    // The first click starts a new selection and the others add to it with Ctrl. Rows are looked
    // up by id because their positions depend on the sorting.
    for (int i = 0; i < selected.size(); ++i)
        clickRow(list()->FindById(selected[i]), i == 0 ? Qt::NoModifier : Qt::ControlModifier);
    QCOMPARE(list()->SelectedCount(), selected.size());
    QCOMPARE(editButtons(), QStringLiteral("shown"));
    // Forgets the fetch made by opening the page, so the single get_all_sources counted below can
    // only be the reload after the deletion.
    f.server().clearRequests();

    // The answer must be waiting before the click, because the question is asked and answered
    // inside the click's handler.
    f.boxes->answer(MessageBoxAnswer::Ok);
    QTest::mouseClick(FormSerwerListaUrzadzen->RzToolButton4, Qt::LeftButton);
    QCOMPARE(f.boxes->boxes().size(), 1);
    QCOMPARE(f.boxes->last().title, QStringLiteral("Pytanie"));
    QCOMPARE(f.boxes->last().text, question);
    QCOMPARE(f.boxes->last().style, MB_OKCANCEL | MB_ICONINFORMATION | MB_TOPMOST);
    QVERIFY(FormSerwerOknoCzekania->isVisible());
    QVERIFY(f.waitIdle());

    const QList<RecordedRequest> deletions = f.server().requestsTo(QStringLiteral("delete_source"));
    QCOMPARE(deletions.size(), 1);
    QStringList ids;
    for (const int id : std::as_const(sent))
        ids << QString::number(id);
    // The body is compared byte by byte; for the three-row case it is {"to_delete":[102,110,108]}.
    QCOMPARE(deletions.first().body, QStringLiteral("{\"to_delete\":[%1]}").arg(ids.join(',')).toUtf8());
    QCOMPARE(f.server().requestsTo(QStringLiteral("get_all_sources")).size(), 1);

    // The simulated server carries out the deletion itself, so its remaining ids are the measure
    // for the list.
    QList<int> expected = SimulatedDevices::ids(f.server());
    QCOMPARE(expected.size(), int(SimulatedDevices::fixture().size()) - sent.size());
    for (const int id : std::as_const(sent))
        QVERIFY(!expected.contains(id));
    QList<int> shown = listIds();
    // Both sides are sorted because the list may be in name order while the server keeps its own.
    std::sort(expected.begin(), expected.end());
    std::sort(shown.begin(), shown.end());
    QCOMPARE(shown, expected);
    // Still only the question: a successful deletion brings no further message.
    QCOMPARE(f.boxes->boxes().size(), 1);
    QVERIFY(!FormSerwerOknoCzekania->isVisible());
    QVERIFY(f.w->isEnabled());
}

// A refusal is shown; nothing is reloaded and the row stays, as on the server.
void TestDeviceList::refusedDeletionKeepsTheRow()
{
    // Replaces the normal handler for this request with one that answers with an error and leaves
    // the server's devices alone.
    f.server().setRoute("POST", QStringLiteral("delete_source"), [](const RecordedRequest &) {
        return SimulatedReply::error(SimulatedReply::errorObject(QStringLiteral("ER_ROW_IS_REFERENCED_2"),
                                                                 QStringLiteral("source has objects")));
    });
    QVERIFY(openPage());
    clickRow(list()->FindById(101));
    f.server().clearRequests();
    f.boxes->answer(MessageBoxAnswer::Ok);
    QTest::mouseClick(FormSerwerListaUrzadzen->RzToolButton4, Qt::LeftButton);
    QVERIFY(f.waitIdle());

    // The first box is the question, the second the error message.
    QCOMPARE(f.boxes->boxes().size(), 2);
    QCOMPARE(f.boxes->last().title, QStringLiteral("Błąd!"));
    QCOMPARE(f.boxes->last().text, QStringLiteral("Nie udało się usunąć tego urządzenia!"));
    QCOMPARE(f.boxes->last().style, MB_ICONERROR | MB_TOPMOST);
    QCOMPARE(f.server().requestsTo(QStringLiteral("delete_source")).size(), 1);
    QCOMPARE(f.server().requestsTo(QStringLiteral("get_all_sources")).size(), 0);
    QVERIFY(list()->FindById(101) >= 0);
    QCOMPARE(list()->RowCount(), int(SimulatedDevices::fixture().size()));
    QVERIFY(SimulatedDevices::ids(f.server()).contains(101));
    QVERIFY(!FormSerwerOknoCzekania->isVisible());
    QVERIFY(f.w->isEnabled());
}

void TestDeviceList::cancelSendsNothing()
{
    QVERIFY(openPage());
    clickRow(list()->FindById(101));
    clickRow(list()->FindById(102), Qt::ControlModifier);
    f.boxes->answer(MessageBoxAnswer::Cancel);
    QTest::mouseClick(FormSerwerListaUrzadzen->RzToolButton4, Qt::LeftButton);
    QCOMPARE(f.boxes->boxes().size(), 1);
    QVERIFY(!FormSerwerOknoCzekania->isVisible());
    // Waiting gives a wrongly sent request the time to arrive; without it the empty request list
    // would prove little.
    QVERIFY(f.waitIdle());
    QVERIFY(f.server().requestsTo(QStringLiteral("delete_source")).isEmpty());
    QCOMPARE(list()->RowCount(), int(SimulatedDevices::fixture().size()));
}

// 106 and 107 share a MAC address, 103 and 104 have none, and only the first of each pair may be
// configured. A lookup by address would find the first device for the second row too, and the
// configurator item would then wrongly appear for 107 or 104.
void TestDeviceList::rowsActOnTheirOwnDevice_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("configurable");
    QTest::newRow("one MAC, first") << 106 << true;
    QTest::newRow("one MAC, second") << 107 << false;
    QTest::newRow("no MAC, first") << 103 << true;
    QTest::newRow("no MAC, second") << 104 << false;
}

// Two devices with the same or no MAC address: each row edits, offers the
// configurator for and starts it on its own device.
void TestDeviceList::rowsActOnTheirOwnDevice()
{
    QFETCH(int, id);
    QFETCH(bool, configurable);
    // Provides a program under the test's home folder that records how it was started, in place of
    // the configurator.
    FakeConfigurator fake(f.home->filePath(QStringLiteral("Tovask")));
    QVERIFY(fake.written());
    setConfiguratorPath(fake.program());
    QVERIFY(openPage());
    // The position in the client's model, which is what the edit dialog receives. It is unrelated
    // to the row in the list.
    const int index = TServerFunctions::getIndexInArrayOfIdDevice(id);
    QVERIFY(index >= 0);

    const int row = list()->FindById(id);
    clickRow(row);
    // The expected names follow the menu order: the configurator item stands between editing and
    // deleting, and only for a configurable device.
    QStringList items = {QStringLiteral("DodajUrzadzenie1"), QStringLiteral("EdytujUrzadzenie1")};
    if (configurable)
        items << QStringLiteral("ZmienKonfiguracjeUrzadzenia1");
    items << QStringLiteral("UsunUrzadzenie1");
    QCOMPARE(visibleItems(), items);

    // The menu action and the double click are two ways to the same dialog, so both calls must
    // carry identical arguments.
    FormSerwerListaUrzadzen->EdytujUrzadzenie1->trigger();
    QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, rowPoint(row));
    QCoreApplication::processEvents();
    QCOMPARE(dialogs.size(), 2);
    for (const DialogCall &d : std::as_const(dialogs)) {
        QCOMPARE(d.dialog, QStringLiteral("edycja"));
        QCOMPARE(d.opener, static_cast<QWidget *>(f.w));
        QCOMPARE(d.mode, QStringLiteral("Edytuj"));
        QCOMPARE(d.index, index);
    }

    if (configurable) {
        FormSerwerListaUrzadzen->ZmienKonfiguracjeUrzadzenia1->trigger();
        // The configurator is a separate process, so its arguments can be read only after it has
        // run.
        QVERIFY(fake.waitForRun());
        const TDev &d = DB->SerwerTablicaUrzadzen.at(index);
        // Arguments 3 to 5 are id, MAC address and serial number, each with a leading "-". A
        // device without an address still fills its place, so the later positions do not shift.
        QCOMPARE(fake.arguments().mid(3, 3),
                 (QStringList{"-" + QString::number(id), "-" + d.AdresMAC, "-" + d.NumerSeryjny}));
        // value() returns an empty string when the list is too short, so a missing argument shows
        // up as a failed comparison and not as a crash.
        QCOMPARE(fake.arguments().value(7), "-" + f.q->Token);
    }
}

// The column holds object names. The first two belong to tool buttons and the last to a menu
// action, which the test tells apart by searching for an action first.
void TestDeviceList::deviceGoneBeforeTheAction_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("Usuń") << "RzToolButton4";
    QTest::newRow("Edytuj") << "RzToolButton3";
    QTest::newRow("Zmień konfigurację urządzenia") << "ZmienKonfiguracjeUrzadzenia1";
}

// The model was reloaded without the row's device: the action redraws the
// list and does nothing else.
void TestDeviceList::deviceGoneBeforeTheAction()
{
    QFETCH(QString, action);
    setConfiguratorPath(f.home->filePath(QStringLiteral("Tovask/tovask.sh")));
    QVERIFY(openPage());
    clickRow(list()->FindById(106));
    // Removes the device from the client's model only. The list keeps its row, as the next check
    // confirms, which is exactly the stale state under test.
    QVERIFY(DB->UsunElementZSerwerTablicaUrzadzen(TServerFunctions::getIndexInArrayOfIdDevice(106)));
    QCOMPARE(list()->RowCount(), int(SimulatedDevices::fixture().size()));
    f.server().clearRequests();
    LogRecord log;
    log.start();

    // The search by type and name gives null for the two buttons, which are then clicked instead.
    if (auto *a = FormSerwerListaUrzadzen->findChild<QAction *>(action))
        a->trigger();
    else
        QTest::mouseClick(FormSerwerListaUrzadzen->findChild<QToolButton *>(action), Qt::LeftButton);
    log.stop();

    QVERIFY(f.boxes->boxes().isEmpty());
    QVERIFY(dialogs.isEmpty());
    QVERIFY(!FormSerwerOknoCzekania->isVisible());
    QVERIFY(f.waitIdle());
    QVERIFY(f.server().requests().isEmpty());
    QVERIFY(log.entries.isEmpty());
    // The row disappears without any request, so the list was redrawn from the model already in
    // memory.
    QCOMPARE(list()->FindById(106), -1);
    QCOMPARE(list()->RowCount(), int(SimulatedDevices::fixture().size()) - 1);
}

// No device: the hint stands in front of the list and opens the add dialog;
// a reload that brings devices puts the list back in front.
void TestDeviceList::emptyList()
{
    // The device check is off, as after a login to a server whose devices are
    // all configured: the empty answer then empties the table.
    f.q->TimerSekunda->stop();
    // Emptied before the page opens, so that the opening fetch brings the empty answer even though
    // the login loaded the devices.
    SimulatedDevices::devices(f.server()).clear();
    Page *p = openPage();
    QVERIFY(p);
    QCOMPARE(list()->RowCount(), 0);
    QCOMPARE(p->PanelListy->currentWidget(), p->PanelBrak69);
    QCOMPARE(p->LabelBrak->text(),
             QStringLiteral("Brak urządzeń w systemie. Kliknij tutaj aby dodać pierwsze urządzenie"));
    // Without a device only adding remains; the items that need a selected row are hidden.
    QCOMPARE(visibleItems(), QStringList{QStringLiteral("DodajUrzadzenie1")});

    // The hint, the tool button and the menu action must all open the same dialog for a new
    // device, with index 0.
    QTest::mouseClick(p->LabelBrak, Qt::LeftButton);
    QTest::mouseClick(p->RzToolButton2, Qt::LeftButton);
    p->DodajUrzadzenie1->trigger();
    QCOMPARE(dialogs.size(), 3);
    for (const DialogCall &d : std::as_const(dialogs)) {
        QCOMPARE(d.dialog, QStringLiteral("nowe"));
        QCOMPARE(d.opener, static_cast<QWidget *>(f.w));
        QCOMPARE(d.mode, QStringLiteral("Nowy"));
        QCOMPARE(d.index, 0);
    }

    // Refills the server only; the page has to press its own reload button to see the devices.
    QVERIFY(SimulatedDevices::loadFixture(f.server()));
    QTest::mouseClick(p->RzToolButton1, Qt::LeftButton);
    QVERIFY(f.waitIdle());
    QCOMPARE(list()->RowCount(), int(SimulatedDevices::fixture().size()));
    QCOMPARE(p->PanelListy->currentWidget(), list());
}

// The edit and delete buttons follow the clicks, and a refill selects the
// remembered position again.
void TestDeviceList::selectionShowsTheButtons()
{
    QVERIFY(openPage());
    clickRow(2);
    QCOMPARE(editButtons(), QStringLiteral("shown"));
    clickRow(4, Qt::ControlModifier);
    QCOMPARE(list()->SelectedCount(), 2);
    QCOMPARE(editButtons(), QStringLiteral("shown"));
    // A click three pixels above the bottom edge lands below the last row, where there is no item,
    // and so clears the selection and the remembered position.
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, QPoint(5, list()->viewport()->height() - 3));
    QCoreApplication::processEvents();
    QCOMPARE(list()->SelectedCount(), 0);
    QCOMPARE(editButtons(), QStringLiteral("hidden"));

    clickRow(2);
    // Refills the list from the model without asking the server. The selection has to come back
    // from the remembered position.
    FormSerwerListaUrzadzen->WyswietlNaLiscie();
    QCOMPARE(list()->SelectedRows(), QList<int>{2});
    QCOMPARE(editButtons(), QStringLiteral("shown"));

    // Nothing remembered: the buttons keep their state.
    list()->clearSelection();
    // Clearing the selection in code is not a click, so the buttons stay shown here, unlike after
    // the click on the empty area above.
    FormSerwerListaUrzadzen->WyswietlNaLiscie();
    QCOMPARE(list()->SelectedCount(), 0);
    QCOMPARE(editButtons(), QStringLiteral("shown"));

    // The remembered position is past the refilled list: both are hidden.
    clickRow(list()->RowCount() - 1);
    // With 11 devices the clicked position is 10. After the removal the positions end at 9, so
    // there is nothing to select again.
    DB->SerwerTablicaUrzadzen.removeLast();
    FormSerwerListaUrzadzen->WyswietlNaLiscie();
    QCOMPARE(list()->SelectedCount(), 0);
    QCOMPARE(editButtons(), QStringLiteral("hidden"));
}

void TestDeviceList::testButtonLogsTheNames()
{
    // Set before the page opens. Without the flag the button is hidden, as
    // showsTheServersDevices() checks.
    FunkcjeSerwisoweWidoczne = true;
    QVERIFY(openPage());
    Page *p = FormSerwerListaUrzadzen;
    QVERIFY(p->ButtonTest->isVisible());
    LogRecord log;
    // Recording starts after the page has loaded, so only entries caused by the button are
    // compared.
    log.start();
    QTest::mouseClick(p->ButtonTest, Qt::LeftButton);
    log.stop();
    QStringList names;
    for (const Json::Value &r : SimulatedDevices::fixture())
        names << text(r, "display_name_device");
    QStringList logged;
    for (const TLogEntry &e : std::as_const(log.entries)) {
        // Each name is logged with a single space as its kind.
        QCOMPARE(e.Kind, QStringLiteral(" "));
        logged << e.Message;
    }
    QCOMPARE(logged, names);
}

void TestDeviceList::screenshot()
{
    // Writes a picture only on request: the variable names the target file, and without it the
    // test counts as skipped.
    const QString file = qEnvironmentVariable("KESTROVA_SCREENSHOT");
    if (file.isEmpty())
        QSKIP("KESTROVA_SCREENSHOT not set");
    f.w->resize(1347, 695);
    QVERIFY(openPage());
    clickRow(list()->FindById(109));
    // Lets the event loop run so that outstanding repaints are done before the page is grabbed.
    QTest::qWait(50);
    QVERIFY(FormSerwerListaUrzadzen->grab().save(file));
}

// The class is declared in a .cpp file, so the meta-object code generated for it has to be
// included below, after the class.
QTEST_MAIN(TestDeviceList)
#include "tst_devicelist.moc"
