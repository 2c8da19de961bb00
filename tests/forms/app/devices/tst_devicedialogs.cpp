/*
 * Drives the dialogs for adding and editing a device through a simulated server and checks three
 * things: the exact JSON they send, the widgets they show and the client's device table
 * afterwards. For every test row, init() builds the server data, the main window and both dialogs,
 * and cleanup() destroys them again. A test opens a dialog with PokazOkno, types or clicks, then
 * waits for the request queue to empty before it compares recorded requests, message boxes and
 * DB->SerwerTablicaUrzadzen. The order matters: requests are queued, so their results can be read
 * only after such a wait.
 */
#include "app/devices/SerwerEdytujUrzadzenie.h"
#include "KodyZapytan.h"
#include "app/devices/SerwerListaUrzadzen.h"
#include "app/devices/SerwerNoweUrzadzenie.h"
#include "StrzalkiUpDown.h"

#include "ListViewEx.h"
#include "Log.h"
#include "GuiFixture.h"
#include "SerwerDB.h"
#include "SimulatedDevices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>

// The resources live in a static library.
static void initResources() { Q_INIT_RESOURCE(resources); }

namespace {

// Builds one device record as the simulated server reports it for a probed address. It holds no
// interval, alternative address or description, so whatever the dialog shows there after a probe
// is its own default.
Json::Value probeDevice(const char *ip, int port, const char *type, const char *mac, const char *name)
{
    Json::Object o;
    o.emplace("ip", ip);
    o.emplace("port", port);
    o.emplace("type", type);
    o.emplace("hardware", 3);
    o.emplace("software", "2.4.1");
    // The serial number is derived from the last two characters of the MAC, so "00:1E:C0:00:00:05"
    // gives "SN-05" and the records stay distinguishable.
    o.emplace("sn", QStringLiteral("SN-%1").arg(QLatin1String(mac).right(2)).toStdString());
    o.emplace("display_name", name);
    o.emplace("mac_address", mac);
    // Tests that expect an add to succeed type this same password; the refusal test types a
    // different one. The dialog does not fill it in from the probe.
    o.emplace("admin_password", "tajne");
    return o;
}

// Builds an entry for the waiting room. Unlike a probed device it has no ip or port, so the MAC is
// what identifies it when it is added.
Json::Value waitingDevice(const char *mac, const char *sn, const char *name)
{
    Json::Object o;
    o.emplace("mac_address", mac);
    o.emplace("sn", sn);
    o.emplace("display_name_device", name);
    o.emplace("hardware", 3);
    o.emplace("admin_password", "tajne");
    return o;
}

} // namespace

// Qt Test runs the private slots in order of declaration, and a slot with a matching _data()
// function once per row. init() and cleanup() surround every such run, so no row sees the dialogs
// or requests of another.
class TestDeviceDialogs : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before the first init(), so the resources are registered before any window is
    // created. Q_INIT_RESOURCE must not be used inside a namespace, which is why its wrapper
    // stands outside the anonymous one.
    void initTestCase() { initResources(); }
    void init();
    void cleanup();

    void addByAddress();
    void addRefusedByTheServer_data();
    void addRefusedByTheServer();
    void probeRefusals_data();
    void probeRefusals();
    void existingDeviceHidesEarlierDetails();
    void numbersClampedBeforeSending();
    void addFromWaitingRoomAfterSorting();
    void emptyWaitingRoomKeepsPolling();
    void pollLeavesAForegroundTaskAlone();
    void editSendsTheDevicesKeys_data();
    void editSendsTheDevicesKeys();
    void editShowsTheStoredMode_data();
    void editShowsTheStoredMode();
    void editRefusedKeepsTheDialog();
    void listOpensTheDialogs();
    void screenshots();

private:
    // Reads the global on each call instead of caching it, because init() creates a new dialog for
    // every run.
    TFormSerwerNoweUrzadzenie *add() const { return FormSerwerNoweUrzadzenie; }
    TFormSerwerEdytujUrzadzenie *edit() const { return FormSerwerEdytujUrzadzenie; }
    // Opens the add dialog and switches it from the waiting room, its initial mode, to entry by
    // address. The final wait lets a poll already under way finish, so that it cannot mix with the
    // requests the test makes next.
    void openAddressMode()
    {
        add()->PokazOkno(f.w, QStringLiteral("Nowy"), 0);
        // QTest clicks the centre of a widget by default, which can lie outside the part of a
        // radio button that reacts when the widget is wider than its text. A point near the left
        // edge hits it.
        QTest::mouseClick(add()->RzRadioButton1, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(add()->RzRadioButton1->isChecked());
        QVERIFY(f.waitIdle());
    }
    // Types an address and port and runs the connection check to its end. keyClicks adds to the
    // text already there, so both fields must be empty: call it once per opened dialog, and use
    // setText for further addresses.
    void probe(const QString &ip, const QString &port)
    {
        QTest::keyClicks(add()->EditAdresIP, ip);
        QTest::keyClicks(add()->EditPort, port);
        QVERIFY(add()->ButtonSprawdzPolaczenie->isEnabled());
        QTest::mouseClick(add()->ButtonSprawdzPolaczenie, Qt::LeftButton);
        QVERIFY(f.waitIdle());
    }
    // Turns a device id into its position in DB->SerwerTablicaUrzadzen, which is what the edit
    // dialog's PokazOkno takes. A negative result means the id was not found.
    int deviceIndex(int id) const { return TServerFunctions::getIndexInArrayOfIdDevice(id); }

    // Holds the main window, the simulated server and the recorded message boxes. It is set up and
    // torn down around every run.
    GuiFixture f;
};

void TestDeviceDialogs::init()
{
    // The callback fills the server during setUp, so the fixture's devices and the probe answers
    // exist before the client asks for anything. Message boxes are answered with Ok, so none of
    // them blocks a test.
    QVERIFY(f.setUp([](SimulatedOstrelServer &s) {
        QVERIFY(SimulatedDevices::loadFixture(s));
        SimulatedDevices::registerHandlers(s);
        Json::Array &probes = SimulatedDevices::probeDevices(s);
        probes.emplace_back(probeDevice("10.0.0.5", 502, "VW-200", "00:1E:C0:00:00:05", "Nowa pompownia"));
        // The type "-" stands for a device that answers but is not supported.
        probes.emplace_back(probeDevice("10.0.0.6", 502, "-", "00:1E:C0:00:00:06", "Obcy sterownik"));
        // Starts as a complete record and loses only its "type" key, so a failure to read the
        // answer can have no other cause.
        Json::Value bez = probeDevice("10.0.0.7", 502, "VW-200", "00:1E:C0:00:00:07", "Bez typu");
        bez.get_object().erase("type");
        probes.emplace_back(std::move(bez));
        // Already in the fixture's devices.
        probes.emplace_back(probeDevice("10.20.1.11", 502, "VW-200", "00:1E:C0:4A:77:10", "Pompownia Zachód"));
    }, MessageBoxAnswer::Ok));
    // The returned pointers are not stored here: the tests reach both dialogs through the globals
    // that add() and edit() return, and cleanup() deletes them through the same globals.
    new TFormSerwerNoweUrzadzenie;
    new TFormSerwerEdytujUrzadzenie;
    // Ties the polling of the waiting room to the request queue's own tick, so a test can express
    // its waiting time in ticks.
    add()->Timer1->setInterval(RequestRoad::kTick);
    f.w->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.w));
    QVERIFY(f.waitIdle());
    // Start-up may leave the waiting window open. Hiding it here means that a later isVisible()
    // check proves the tested action showed it.
    FormSerwerOknoCzekania->UkryjSerwerOknoCzekania();
    // Drops the requests made during start-up. The tests compare complete lists of bodies and
    // would otherwise count those too.
    f.server().clearRequests();
}

void TestDeviceDialogs::cleanup()
{
    // The dialogs go before the fixture they work with. The checks that follow require their
    // destructors to have cleared the hooks, since a hook left set would point to a deleted dialog
    // in the next run.
    delete FormSerwerNoweUrzadzenie;
    delete FormSerwerEdytujUrzadzenie;
    QVERIFY(!CeleZakonczenia.FormSerwerNoweUrzadzenie);
    QVERIFY(!OknaUrzadzen.NoweUrzadzenie && !OknaUrzadzen.EdytujUrzadzenie);
    f.tearDown();
}

// Probe, complete the entry, add: one "add_source" with the probed address, the
// dialog closes and the device is in the model.
void TestDeviceDialogs::addByAddress()
{
    openAddressMode();
    // isVisibleTo(add()) asks whether the label would show if the dialog did, so it tests the
    // label's own state and not that of the window.
    QVERIFY(!add()->StaticTyp->isVisibleTo(add()));
    probe(QStringLiteral("10.0.0.5"), QStringLiteral("502"));
    // Comparing with a list of one element checks two things at once: the exact body, key order
    // included, and that the probe was sent once.
    QCOMPARE(f.bodies(QStringLiteral("get_device_info")),
             QStringList{"{\"ip\":\"10.0.0.5\",\"port\":502,\"callback_without_auth\":true,\"sendProgress\":false,"
                         "\"timeout\":10000}"});
    QVERIFY(add()->StaticTyp->isVisibleTo(add()));
    QCOMPARE(add()->StaticTyp->text(), QStringLiteral("VW-200"));
    QCOMPARE(add()->EditNazwaUrzadzenia->text(), QStringLiteral("Nowa pompownia"));
    QCOMPARE(add()->StaticAdresMAC->text(), QStringLiteral("00:1E:C0:00:00:05"));
    // The probe answer carries no interval, so 60 is the dialog's default.
    QCOMPARE(add()->EditInterwal->text(), QStringLiteral("60"));
    // All probed details are filled in, yet adding stays blocked because no administrator password
    // has been typed.
    QVERIFY(!add()->Button1->isEnabled());

    // The choice of connection mode has no meaning without a second address, so it stays disabled
    // until both the alternative address and its port are filled in below.
    QVERIFY(!add()->ComboBox1->isEnabled());
    QVERIFY(!add()->UpDown2->isEnabled());
    QTest::keyClicks(add()->Edit1, QStringLiteral("pompownia.example"));
    QTest::keyClicks(add()->Edit2, QStringLiteral("8080"));
    QVERIFY(add()->ComboBox1->isEnabled());
    // Index 2 is sent as "alternative"; 0 is "auto" and 1 is "main".
    add()->ComboBox1->setCurrentIndex(2);
    QTest::keyClicks(add()->EditOpis, QStringLiteral("Pompy P4"));
    QTest::keyClicks(add()->EditHasloAdministratora, QStringLiteral("tajne"));
    QVERIFY(add()->Button1->isEnabled());
    QTest::mouseClick(add()->Button1, Qt::LeftButton);
    // Checked before waitIdle(), while the request is still under way. Afterwards the window may
    // already be hidden.
    QVERIFY(FormSerwerOknoCzekania->isVisible());
    QVERIFY(f.waitIdle());

    QCOMPARE(f.bodies(QStringLiteral("add_source")),
             QStringList{"[{\"display_name_device\":\"Nowa pompownia\",\"ip\":\"10.0.0.5\",\"port\":502,\"timer\":60,"
                         "\"login\":\"\",\"password\":\"tajne\",\"description\":\"Pompy P4\",\"ip_alternative\":"
                         "\"pompownia.example\",\"port_alternative\":8080,\"select_connect\":\"alternative\"}]"});
    QVERIFY(!add()->isVisible());
    QVERIFY(f.w->isEnabled());
    QVERIFY(f.boxes->boxes().isEmpty());
    // A newly added device is expected at the end of the table.
    QCOMPARE(DB->SerwerTablicaUrzadzen.last().NazwaWyswietlana, QStringLiteral("Nowa pompownia"));
    // WynikOperacji is 0 here and also after a refusal, so it cannot be used to tell the two
    // apart.
    QCOMPARE(add()->WynikOperacji, 0);
}

void TestDeviceDialogs::addRefusedByTheServer_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("message");
    // An empty name tells the test to keep the one that came from the probe, so the password is
    // the only wrong value in this row.
    QTest::newRow("wrong password") << QString() << QStringLiteral("zle")
                                    << QStringLiteral("Błędne hasło administratora! Nie możesz dodać tego urządzenia.");
    // The probed MAC is new to the system and the password is right; it is the name that collides
    // with device 101.
    QTest::newRow("name of another device")
        << QStringLiteral("Pompownia Zachód") << QStringLiteral("tajne")
        << QStringLiteral("Urządzenie o tym samym Adresie MAC nazwie już istnieje!");
}

// A refusal keeps the dialog with what was typed, the password too.
void TestDeviceDialogs::addRefusedByTheServer()
{
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(QString, message);
    const int before = DB->SerwerTablicaUrzadzen.size();
    openAddressMode();
    probe(QStringLiteral("10.0.0.5"), QStringLiteral("502"));
    if (!name.isEmpty())
        add()->EditNazwaUrzadzenia->setText(name);
    QTest::keyClicks(add()->EditHasloAdministratora, password);
    QTest::mouseClick(add()->Button1, Qt::LeftButton);
    QVERIFY(f.waitIdle());
    QCOMPARE(f.boxTexts(), QStringList{message});
    QCOMPARE(f.boxes->last().title, QStringLiteral("Błąd!"));
    QVERIFY(add()->isVisible());
    // The main window is disabled as long as the dialog is open, and closing the dialog enables it
    // again.
    QVERIFY(!f.w->isEnabled());
    QCOMPARE(add()->EditHasloAdministratora->text(), password);
    QCOMPARE(add()->WynikOperacji, 0);
    QCOMPARE(DB->SerwerTablicaUrzadzen.size(), before);
    QVERIFY(!FormSerwerOknoCzekania->isVisible());
    add()->close();
    QVERIFY(f.w->isEnabled());
    // The password survives a refusal, so the user can correct it, but not the closing of the
    // dialog.
    QVERIFY(add()->EditHasloAdministratora->text().isEmpty());
}

void TestDeviceDialogs::probeRefusals_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("message");
    // True where the probe itself succeeds and the refusal comes only after pressing the add
    // button; the test then has to go one step further.
    QTest::addColumn<bool>("addTried");
    QTest::newRow("device already in the system")
        << QStringLiteral("10.20.1.11")
        << QStringLiteral("To urządzenie istnieje już w systemie! Proszę wybrać inne urządzenie.") << false;
    QTest::newRow("nothing at the address")
        << QStringLiteral("10.9.9.9")
        << QStringLiteral("Nie udało się skomunikować z urządzeniem! Proszę spróbować ponownie.") << false;
    // The details do appear for this device. Its type is judged when the user tries to add it,
    // which is why addTried is true.
    QTest::newRow("unsupported device")
        << QStringLiteral("10.0.0.6")
        << QStringLiteral("Wykryte urządzenie nie jest obsługiwane przez system! Operacja nie będzie kontynuowana. "
                          "Prosze wybrać inne urządzenie.")
        << true;
    // An empty message means that no box is expected: the unreadable answer leaves a log entry and
    // no details on screen.
    QTest::newRow("answer without a type: logged") << QStringLiteral("10.0.0.7") << QString() << false;
}

// None of these reaches "add_source".
void TestDeviceDialogs::probeRefusals()
{
    QFETCH(QString, ip);
    QFETCH(QString, message);
    QFETCH(bool, addTried);
    QStringList logged;
    // Collects log messages while the probe runs, because for the answer without a type the log is
    // where the failure shows.
    const int sink = Log::addSink([&](const TLogEntry &e) { logged << e.Message; });
    openAddressMode();
    probe(ip, QStringLiteral("502"));
    if (addTried) {
        QVERIFY(add()->StaticTyp->isVisibleTo(add()));
        QTest::keyClicks(add()->EditHasloAdministratora, QStringLiteral("tajne"));
        QTest::mouseClick(add()->Button1, Qt::LeftButton);
        QVERIFY(f.waitIdle());
    } else {
        QVERIFY(!add()->StaticTyp->isVisibleTo(add()));
    }
    Log::removeSink(sink);
    // An empty list is compared for the logged case, so an unexpected box fails the test as well.
    QCOMPARE(f.boxTexts(), message.isEmpty() ? QStringList() : QStringList{message});
    if (message.isEmpty())
        QVERIFY(logged.contains(QStringLiteral("Nie udało się przeanalizować danych - Nowe urządzenie")));
    QVERIFY(f.server().requestsTo(QStringLiteral("add_source")).isEmpty());
    QVERIFY(add()->isVisible());
}

// The details of an earlier probe do not stay beside the address of a device
// that is already in the system, where "Dodaj" would mix the two.
void TestDeviceDialogs::existingDeviceHidesEarlierDetails()
{
    openAddressMode();
    probe(QStringLiteral("10.0.0.5"), QStringLiteral("502"));
    QVERIFY(add()->StaticTyp->isVisibleTo(add()));
    add()->EditAdresIP->setText(QStringLiteral("10.20.1.11"));
    QTest::mouseClick(add()->ButtonSprawdzPolaczenie, Qt::LeftButton);
    QVERIFY(f.waitIdle());
    QCOMPARE(f.boxes->last().title, QStringLiteral("Informacja!"));
    QVERIFY(!add()->StaticTyp->isVisibleTo(add()));
    QVERIFY(!add()->Button1->isEnabled());
    // A probe without an answer leaves the details as they are.
    add()->EditAdresIP->setText(QStringLiteral("10.0.0.5"));
    // Probing the first address again brings the details back, which gives the next step something
    // that could wrongly disappear.
    QTest::mouseClick(add()->ButtonSprawdzPolaczenie, Qt::LeftButton);
    QVERIFY(f.waitIdle());
    QVERIFY(add()->StaticTyp->isVisibleTo(add()));
    add()->EditAdresIP->setText(QStringLiteral("10.9.9.9"));
    // Return in the address field starts the probe, just as the button does.
    QTest::keyClick(add()->EditAdresIP, Qt::Key_Return);
    QVERIFY(f.waitIdle());
    QVERIFY(add()->StaticTyp->isVisibleTo(add()));
    QCOMPARE(add()->AdresIP, QStringLiteral("10.0.0.5"));
    // Escape closes the dialog, but only when no control has the focus.
    QTest::keyClick(add()->EditOpis, Qt::Key_Escape);
    QVERIFY(add()->isVisible());
    // Moves the focus from the edit field to the dialog itself, the state in which Escape is meant
    // to close it.
    add()->setFocus();
    QTest::keyClick(add(), Qt::Key_Escape);
    QVERIFY(!add()->isVisible());
    QVERIFY(f.w->isEnabled());
}

// An empty interval becomes 30 and an emptied alternative port 0; with only an
// alternative address the mode stays "auto".
void TestDeviceDialogs::numbersClampedBeforeSending()
{
    openAddressMode();
    probe(QStringLiteral("10.0.0.5"), QStringLiteral("502"));
    add()->EditInterwal->clear();
    // An address without a port is not enough to enable the mode box.
    QTest::keyClicks(add()->Edit1, QStringLiteral("10.0.0.50"));
    QVERIFY(!add()->ComboBox1->isEnabled());
    // Gives the pair a port for a moment so that mode 1, "main", can be chosen. Clearing the port
    // must then put the mode back to 0, "auto", or a stale choice would be sent.
    QTest::keyClicks(add()->Edit2, QStringLiteral("1"));
    add()->ComboBox1->setCurrentIndex(1);
    add()->Edit2->clear();
    QCOMPARE(add()->ComboBox1->currentIndex(), 0);
    QTest::keyClicks(add()->EditHasloAdministratora, QStringLiteral("tajne"));
    QTest::keyClick(add()->EditHasloAdministratora, Qt::Key_Return);
    QVERIFY(f.waitIdle());
    const QStringList sent = f.bodies(QStringLiteral("add_source"));
    QCOMPARE(sent.size(), 1);
    // The comma belongs to the searched text: without it, a value such as 300 would match too.
    QVERIFY2(sent.first().contains(QStringLiteral("\"timer\":30,")), qPrintable(sent.first()));
    QVERIFY(sent.first().contains(QStringLiteral("\"port_alternative\":0,\"select_connect\":\"auto\"")));
    // The corrected interval is also written back to the field, so the dialog shows what was sent.
    QCOMPARE(add()->EditInterwal->text(), QStringLiteral("30"));
}

// The MAC sent is that of the device in the chosen row, also after sorting and
// after the poll has refilled the list.
void TestDeviceDialogs::addFromWaitingRoomAfterSorting()
{
    // A reference to the server's own list: entries added here appear in the answer to the next
    // poll.
    Json::Array &room = SimulatedDevices::waitingRoom(f.server());
    room.emplace_back(waitingDevice("AA:00:00:00:00:01", "SN-Z", "Zbiornik"));
    room.emplace_back(waitingDevice("AA:00:00:00:00:02", "SN-A", "Akwedukt"));
    add()->PokazOkno(f.w, QStringLiteral("Nowy"), 0);
    QVERIFY(add()->RzRadioButton2->isChecked());
    TListViewEx *list = add()->ListViewEx1;
    // The list is filled by a poll and not by PokazOkno itself, so the rows have to be waited for.
    QVERIFY(waitFor([&] { return list->RowCount() == 2; }));
    QVERIFY(!add()->GroupBoxWybrane->isVisibleTo(add()));

    // The server sends "Zbiornik" first and "Akwedukt" second; sorting by name swaps them. Row 1
    // is then "Zbiornik" with the MAC ending in 01, whereas position 1 of the unsorted data would
    // give the one ending in 02.
    add()->ListViewEx1ColumnClick(TFormSerwerNoweUrzadzenie::KolumnaNazwa);
    QCOMPARE(list->Text(0, TFormSerwerNoweUrzadzenie::KolumnaNazwa), QStringLiteral("Akwedukt"));
    const int row = 1; // "Zbiornik"
    // Item views receive mouse events on their viewport, so the click goes there, at the centre of
    // the cell.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->IndexOf(row, TFormSerwerNoweUrzadzenie::KolumnaNazwa)).center());
    QVERIFY(waitFor([&] { return add()->GroupBoxWybrane->isVisibleTo(add()); }));
    QCOMPARE(add()->StaticText14->text(), QStringLiteral("AA:00:00:00:00:01"));
    add()->Edit5->setText(QStringLiteral("Zbiornik górny"));
    // A few polls later the row and what was typed are still there.
    const int polls = f.server().requestsTo(QStringLiteral("get_waiting_sources")).size();
    // Requests are counted relative to the number already made, because how many polls have run by
    // now depends on the speed of the machine.
    QVERIFY(waitFor([&] { return f.server().requestsTo(QStringLiteral("get_waiting_sources")).size() >= polls + 3; }));
    QCOMPARE(list->SelectedRow(), row);
    QCOMPARE(add()->StaticText14->text(), QStringLiteral("AA:00:00:00:00:01"));
    QCOMPARE(add()->Edit5->text(), QStringLiteral("Zbiornik górny"));

    QVERIFY(!add()->Button1->isEnabled());
    QTest::keyClicks(add()->Edit4, QStringLiteral("tajne"));
    QVERIFY(add()->Button1->isEnabled());
    QTest::mouseClick(add()->Button1, Qt::LeftButton);
    // The timer has to stop with the click itself, before the answer arrives, so that no poll
    // refills the list while the device is being added. Checking after waitIdle() would not show
    // this.
    QVERIFY(!add()->Timer1->isActive());
    QVERIFY(f.waitIdle());
    // The body names the device by its MAC in "id_key" and has no address, port or mode keys,
    // unlike an add by address. The interval is again the default 60.
    QCOMPARE(f.bodies(QStringLiteral("add_source")),
             QStringList{"[{\"id_key\":\"AA:00:00:00:00:01\",\"display_name_device\":\"Zbiornik górny\",\"timer\":60,"
                         "\"login\":\"\",\"password\":\"tajne\",\"description\":\"\"}]"});
    QVERIFY(!add()->isVisible());
    QCOMPARE(DB->SerwerTablicaUrzadzen.last().AdresMAC, QStringLiteral("AA:00:00:00:00:01"));
    // Closed: no more polls.
    const int after = f.server().requestsTo(QStringLiteral("get_waiting_sources")).size();
    // Five ticks would bring several polls if the timer were still running, so an unchanged count
    // shows that it has stopped.
    settle(5 * RequestRoad::kTick);
    QCOMPARE(f.server().requestsTo(QStringLiteral("get_waiting_sources")).size(), after);
}

void TestDeviceDialogs::emptyWaitingRoomKeepsPolling()
{
    add()->PokazOkno(f.w, QStringLiteral("Nowy"), 0);
    // Three requests show that an empty answer does not end the polling.
    QVERIFY(waitFor([&] { return f.server().requestsTo(QStringLiteral("get_waiting_sources")).size() >= 3; }));
    // QCOMPARE needs both sides to have the same type, hence the cast to QWidget *.
    QCOMPARE(add()->PanelListy->currentWidget(), static_cast<QWidget *>(add()->LabelBrak));
    QCOMPARE(add()->LabelBrak->text(), QStringLiteral("Nie znalazłem dostępnych urządzeń ;("));
    // An empty object is posted as an empty body.
    QVERIFY(f.bodies(QStringLiteral("get_waiting_sources")).first().isEmpty());
    // Address mode stops it.
    QTest::mouseClick(add()->RzRadioButton1, Qt::LeftButton, {}, QPoint(5, 5));
    // Lets a poll that was already sent finish before the count is taken; otherwise it could
    // arrive later and look like a new one.
    QVERIFY(f.waitIdle());
    const int n = f.server().requestsTo(QStringLiteral("get_waiting_sources")).size();
    settle(5 * RequestRoad::kTick);
    QCOMPARE(f.server().requestsTo(QStringLiteral("get_waiting_sources")).size(), n);
}

// A tick while another task waits for its answer sends nothing and leaves that
// task's redraw alone; the poll comes once the queue is free and goes on.
void TestDeviceDialogs::pollLeavesAForegroundTaskAlone()
{
    QVERIFY(f.openPage(QStringLiteral("Urządzenia")));
    Json::Value added = SimulatedDevices::fixture().front();
    // The copy gets an id and a name of its own and is put on the server only. The client can
    // learn of device 112 solely by fetching the list again, so its appearance in the view proves
    // that the page was redrawn.
    added.as_object()["id_device"] = 112;
    added.as_object()["display_name_device"] = "Agregat prądotwórczy SUW";
    SimulatedDevices::devices(f.server()).push_back(added);
    f.server().clearRequests();
    // Holds back the answer to the list's fetch, so that the dialog opens and its timer fires
    // while that task is still waiting.
    f.server().delayNext(QStringLiteral("get_all_sources"), 200);
    QTest::mouseClick(FormSerwerListaUrzadzen->RzToolButton1, Qt::LeftButton);
    QVERIFY(FormSerwerOknoCzekania->isVisible());
    add()->PokazOkno(f.w, QStringLiteral("Nowy"), 0);
    // Calls the timer handler directly, so that one tick certainly falls within the wait instead
    // of depending on timing.
    add()->Timer1Timer();
    QVERIFY(waitFor([&] { return !f.server().requestsTo(QStringLiteral("get_waiting_sources")).isEmpty(); }));
    // Only the list's fetch went before the first poll (the queue may repeat it
    // on a slow machine); its answer redrew the page.
    const QStringList funcs = f.serverFuncs();
    const qsizetype poll = funcs.indexOf(QStringLiteral("get_waiting_sources"));
    // The poll must not be first: at least one fetch of the list has to precede it. The loop then
    // checks that nothing else came before it.
    QVERIFY(poll > 0);
    for (qsizetype i = 0; i < poll; ++i)
        QCOMPARE(funcs.at(i), QStringLiteral("get_all_sources"));
    QVERIFY(FormSerwerListaUrzadzen->ListViewEx1->FindById(112) >= 0);
    // Polling goes on.
    QVERIFY(waitFor([&] { return f.server().requestsTo(QStringLiteral("get_waiting_sources")).size() >= 2; }));
}

void TestDeviceDialogs::editSendsTheDevicesKeys_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("expected");
    QTest::newRow("master")
        << 101
        << QStringLiteral("{\"id_key\":101,\"edit_values\":{\"activity\":0,\"ip\":\"10.20.1.12\",\"ip_alternative\":\"\","
                          "\"port\":502,\"port_alternative\":0,\"select_connect\":\"auto\",\"display_name_device\":"
                          "\"Pompownia Zachodnia\",\"timer\":30,\"description\":\"Pompy P1–P3, falownik\"}}");
    // A slave has no address of its own to edit, so those keys are left out. The %1 is replaced by
    // the device's stored description, which the test leaves untouched.
    QTest::newRow("slave: no address keys")
        << 103
        << QStringLiteral("{\"id_key\":103,\"edit_values\":{\"activity\":0,\"display_name_device\":"
                          "\"Pompownia Zachodnia\",\"timer\":30,\"description\":\"%1\"}}");
}

// Every key of the device's kind is sent, changed or not; the interval typed as
// 5 is clamped to 30.
void TestDeviceDialogs::editSendsTheDevicesKeys()
{
    QFETCH(int, id);
    QFETCH(QString, expected);
    const int index = deviceIndex(id);
    QVERIFY(index >= 0);
    // A copy, not a reference: the edit changes this entry, and the values from before are still
    // needed.
    const TDev before = DB->SerwerTablicaUrzadzen.at(index);
    // The text for the master has no placeholder and stays as it is.
    expected = expected.arg(before.Opis);
    edit()->PokazOkno(f.w, QStringLiteral("Edytuj"), index);
    QVERIFY(!f.w->isEnabled());
    // The address fields and the mode box are shown for a master only, matching the keys that are
    // sent for each kind.
    QCOMPARE(edit()->EditAdresIP->isVisibleTo(edit()), before.IsMaster == 1);
    QCOMPARE(edit()->ComboBox1->isVisibleTo(edit()), before.IsMaster == 1);
    QCOMPARE(edit()->CheckBox1->isChecked(), before.Aktywnosc == 1);
    QCOMPARE(edit()->LabelAdresMAC->text(), before.AdresMAC);
    QCOMPARE(edit()->windowTitle(), DB->SerwerNastawy.Nazwa + QStringLiteral(" - Urządzenie - Edytuj"));
    // The heading on one line, not cut.
    QVERIFY(!edit()->Label2->wordWrap());
    QVERIFY(edit()->Label2->width() >= edit()->Label2->fontMetrics().horizontalAdvance(edit()->Label2->text()));
    edit()->CheckBox1->setChecked(false);
    edit()->EditNazwa->setText(QStringLiteral("Pompownia Zachodnia"));
    if (before.IsMaster == 1)
        edit()->EditAdresIP->setText(QStringLiteral("10.20.1.12"));
    edit()->EditInterwal->setFocus();
    edit()->EditInterwal->clear();
    QTest::keyClicks(edit()->EditInterwal, QStringLiteral("5"));
    QTest::mouseClick(edit()->Button1, Qt::LeftButton);
    QVERIFY(FormSerwerOknoCzekania->isVisible());
    QVERIFY(f.waitIdle());
    QCOMPARE(f.bodies(QStringLiteral("edit_source")), QStringList{expected});
    QVERIFY(!edit()->isVisible());
    QVERIFY(f.w->isEnabled());
    // The position is looked up again by id, so the check does not rely on the table having kept
    // its order after the edit.
    const TDev &after = DB->SerwerTablicaUrzadzen.at(deviceIndex(id));
    QCOMPARE(after.NazwaWyswietlana, QStringLiteral("Pompownia Zachodnia"));
    QCOMPARE(after.Aktywnosc, 0);
    QCOMPARE(after.Interwal, 30);
}

void TestDeviceDialogs::editShowsTheStoredMode_data()
{
    QTest::addColumn<QString>("alternative");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("alternative") << QStringLiteral("zapas.example") << QStringLiteral("alternative") << 2 << true;
    QTest::newRow("main") << QStringLiteral("zapas.example") << QStringLiteral("main") << 1 << true;
    // A stored text that is not one of the known modes falls back to index 0, "auto".
    QTest::newRow("unknown text") << QStringLiteral("zapas.example") << QStringLiteral("both") << 0 << true;
    // Without an alternative address the stored "alternative" is not shown: the box goes to 0 and
    // is disabled, although a port of 8080 is still stored and displayed.
    QTest::newRow("no alternative address") << QString() << QStringLiteral("alternative") << 0 << false;
}

void TestDeviceDialogs::editShowsTheStoredMode()
{
    QFETCH(QString, alternative);
    QFETCH(QString, mode);
    QFETCH(int, index);
    QFETCH(bool, enabled);
    const int i = deviceIndex(105);
    // The values are written straight into the client's table, from which PokazOkno fills the
    // fields; no request to the server is needed.
    DB->SerwerTablicaUrzadzen[i].AlternatywnyAdresIP = alternative;
    DB->SerwerTablicaUrzadzen[i].AlternatywnyPort = 8080;
    DB->SerwerTablicaUrzadzen[i].TrybPracyWyboruAdresuIP = mode;
    edit()->PokazOkno(f.w, QStringLiteral("Edytuj"), i);
    QCOMPARE(edit()->ComboBox1->currentIndex(), index);
    QCOMPARE(edit()->ComboBox1->isEnabled(), enabled);
    QCOMPARE(edit()->LabelTrybWyboru->isEnabled(), enabled);
    QCOMPARE(edit()->Edit2->text(), QStringLiteral("8080"));
    edit()->close();
    QVERIFY(f.w->isEnabled());
}

void TestDeviceDialogs::editRefusedKeepsTheDialog()
{
    const int index = deviceIndex(101);
    edit()->PokazOkno(f.w, QStringLiteral("Edytuj"), index);
    edit()->EditNazwa->setText(QStringLiteral("Zbiornik wieżowy Rataje")); // device 102's name
    // Return in the name field submits the form, just as the save button does.
    QTest::keyClick(edit()->EditNazwa, Qt::Key_Return);
    QVERIFY(f.waitIdle());
    QCOMPARE(f.boxTexts(), QStringList{QStringLiteral("Nie udało się edytować tego urządzenia!")});
    QVERIFY(edit()->isVisible());
    QCOMPARE(edit()->EditNazwa->text(), QStringLiteral("Zbiornik wieżowy Rataje"));
    QCOMPARE(edit()->WynikOperacji, 0);
    // The client's table keeps the old name: a refused edit must not leave its text in the model.
    QCOMPARE(DB->SerwerTablicaUrzadzen.at(index).NazwaWyswietlana, QStringLiteral("Pompownia Zachód"));
}

// The device list reaches both dialogs through its hooks.
void TestDeviceDialogs::listOpensTheDialogs()
{
    QVERIFY(f.openPage(QStringLiteral("Urządzenia")));
    FormSerwerListaUrzadzen->RzToolButton2Click();
    QVERIFY(add()->isVisible());
    QCOMPARE(add()->Label2->text(), DB->SerwerNastawy.Nazwa + QStringLiteral(" / Nowe urządzenie"));
    add()->close();
    // Lets a poll started by the add dialog finish before the list is used again.
    QVERIFY(f.waitIdle());
    TListViewEx *list = FormSerwerListaUrzadzen->ListViewEx1;
    // The edit dialog opens for the selected row, so the row of device 103 is found by id and
    // selected first.
    list->SelectRow(list->FindById(103));
    FormSerwerListaUrzadzen->RzToolButton3Click();
    QVERIFY(edit()->isVisible());
    QCOMPARE(edit()->LabelAdresMAC->text(), DB->SerwerTablicaUrzadzen.at(deviceIndex(103)).AdresMAC);
    edit()->close();
}

// KESTROVA_SCREENSHOT_DIR=<dir> saves pictures of both dialogs.
void TestDeviceDialogs::screenshots()
{
    const QString dir = qEnvironmentVariable("KESTROVA_SCREENSHOT_DIR");
    if (dir.isEmpty())
        QSKIP("KESTROVA_SCREENSHOT_DIR not set");
    SimulatedDevices::waitingRoom(f.server()).emplace_back(waitingDevice("AA:00:00:00:00:01", "SN-Z", "Zbiornik"));
    add()->PokazOkno(f.w, QStringLiteral("Nowy"), 0);
    QVERIFY(waitFor([&] { return add()->ListViewEx1->RowCount() == 1; }));
    TListViewEx *list = add()->ListViewEx1;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->IndexOf(0, 1)).center());
    // Gives the event loop time to handle the selection and repaint before the picture is taken.
    QTest::qWait(50);
    QVERIFY(add()->grab().save(dir + QStringLiteral("/add_waiting.png")));
    QTest::mouseClick(add()->RzRadioButton1, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(f.waitIdle());
    probe(QStringLiteral("10.0.0.5"), QStringLiteral("502"));
    QVERIFY(add()->grab().save(dir + QStringLiteral("/add_address.png")));
    add()->close();
    edit()->PokazOkno(f.w, QStringLiteral("Edytuj"), deviceIndex(109));
    QTest::qWait(50);
    QVERIFY(edit()->grab().save(dir + QStringLiteral("/edit.png")));
    edit()->close();
}

// Supplies main() with a QApplication, which widgets require. The .moc include after it is needed
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestDeviceDialogs)
#include "tst_devicedialogs.moc"
