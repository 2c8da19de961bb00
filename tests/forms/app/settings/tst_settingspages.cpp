/*
 * Drives the general and communication settings pages of the main window against a simulated
 * server and checks what they show, what they send and which message boxes they raise. init()
 * builds the fixture, replaces the login window's Show and the main window's Hide with flags, and
 * clears the requests recorded so far; cleanup() tears all this down. In between, a test opens a
 * page, edits a field or sets the model in DB->SerwerNastawy, clicks the save icon and waits for
 * the traffic to end. It then compares request bodies, boxes, page and model. Answers for boxes
 * and file choosers must be set before the click that opens them.
 */
#include "app/settings/DyskietkaZapisu.h"
#include "KodyZapytan.h"
#include "app/settings/OknoKomunikacja.h"
#include "app/settings/SerwerOknoOgolne.h"

#include "KartyOknaGlownego.h"
#include "GuiFixture.h"
#include "SerwerDB.h"
#include "SimulatedSettings.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QSvgWidget>
#include <QToolButton>

// The resources live in a static library.
static void initResources() { Q_INIT_RESOURCE(resources); }

namespace {

// init() gives this value to both the simulated server and the client's configuration. The
// expected machine_settings bodies spell it out again, so a change here must be made there too.
const QString kPassword = QStringLiteral("serwis-test");

// The page's SVG pointer is null while no save icon is shown, so a caller has to make a change on
// the page before it passes the pointer here.
void clickIcon(TDyskietkaZapisu *icon)
{
    QTest::mouseClick(icon, Qt::LeftButton, {}, QPoint(40, 40));
}

// Encodes in memory. logoFiles_data() calls this twice for one image, once for the file and once
// for the expected numbers, so both calls have to yield the same bytes.
QByteArray pngOf(const QImage &image)
{
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    image.save(&b, "PNG");
    return png;
}

} // namespace

class TestSettingsPages : public QObject {
    Q_OBJECT
private slots:
    // Runs once, ahead of the first init(), so the resources are registered before a window is
    // built.
    void initTestCase() { initResources(); }
    void init();
    void cleanup();

    void generalShowsTheSettings();
    void generalSendsOneRequestPerChange();
    void theOldValueTypedBackSendsNothing();
    void refusedSettingIsSaid();
    // Qt Test calls the slot ending in _data first, then runs the slot of the same name once per
    // row, with init() and cleanup() around each run.
    void logoFiles_data();
    void logoFiles();
    void logoSavedWithItsExtension();
    void communicationShowsTheLan();
    void dhcpShowsTheIconEvenTickedBack();
    void savingRestartsAndReturnsToLogin();
    void refusedSaveRestartsNothing_data();
    void refusedSaveRestartsNothing();
    void logoThatDidNotComeLeavesTheChooser();
    void cancelSendsNothing();
    void badAddressesRefused_data();
    void badAddressesRefused();
    void noNetworkData();
    void screenshots();

private:
    // The global page pointer is read after openPage() has returned, so it is the page as opened
    // by that call. A failed opening gives nullptr, which the caller can check.
    TFormSerwerOknoOgolne *openGeneral()
    {
        return f.openPage(QStringLiteral("Ogólne")) ? FormSerwerOknoOgolne : nullptr;
    }
    TFormOknoKomunikacja *openCommunication()
    {
        return f.openPage(QStringLiteral("Komunikacja"), false) ? FormOknoKomunikacja : nullptr;
    }
    // Writes a file into the fixture's home directory for the chooser to return. The local QFile
    // closes on return, so the data is flushed before a page reads it. A failed open or short
    // write gives an empty path.
    QString file(const QString &name, const QByteArray &data)
    {
        const QString path = f.home->filePath(name);
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size())
            return QString();
        return path;
    }

    GuiFixture f;
    // Set by the hooks that init() installs, and reset there so that one test's result does not
    // reach the next.
    bool loginShown = false;
    bool mainHidden = false;
};

void TestSettingsPages::init()
{
    QVERIFY(f.setUp([](SimulatedOstrelServer &s) {
        SimulatedSettings::registerHandlers(s);
        s.state()["service_password"] = Json::toJsonString(kPassword);
    }, MessageBoxAnswer::Ok));
    // The client's copy of the password, which the communication page puts into its
    // machine_settings requests.
    ServiceConfig::setForTest(ServiceConfig::Key::ServicePassword, kPassword);
    loginShown = mainHidden = false;
    // With this hook a return to login merely sets a flag. It captures this test object, and
    // cleanup() removes it.
    CeleZakonczenia.FormSerwerOknoLogowanie = TCelSerwerOknoLogowanie{.Show = [this] { loginShown = true; }};
    // Copies the existing entry, changes Hide alone and puts it back, so its other members keep
    // their values. The entry is dereferenced, so this has to come after setUp().
    auto glowne = *CeleZakonczenia.FormSerwerOknoGlowne;
    glowne.Hide = [this] { mainHidden = true; };
    CeleZakonczenia.FormSerwerOknoGlowne = glowne;
    f.w->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.w));
    // Wait first, clear second: a set-up request still under way would otherwise be recorded after
    // the clearing and counted as the test's own.
    QVERIFY(f.waitIdle());
    f.server().clearRequests();
}

void TestSettingsPages::cleanup()
{
    CeleZakonczenia.FormSerwerOknoLogowanie.reset();
    f.tearDown();
    // Closing the window must also clear the global page pointers and the pages' entries in
    // CeleZakonczenia; anything left here would carry over into the next test.
    QVERIFY(!FormSerwerOknoOgolne && !FormOknoKomunikacja);
    QVERIFY(!CeleZakonczenia.FormSerwerOknoOgolne && !CeleZakonczenia.FormOknoKomunikacja);
}

// Shown first after login: the fields from the server, the PNG logo, no icon.
void TestSettingsPages::generalShowsTheSettings()
{
    TFormSerwerOknoOgolne *p = FormSerwerOknoOgolne;
    QVERIFY(p);
    QCOMPARE(p->EditNazwa->text(), QStringLiteral("Wodociągi i Ciepłownia Brzeg – system dyspozytorski"));
    QCOMPARE(p->ComboBox1->currentText(), QStringLiteral("Polski"));
    QCOMPARE(p->EditGeolokalizacja->text(), QStringLiteral("Brzeg, Polska"));
    QCOMPARE(p->EditURLSerweraMap->text(), QStringLiteral("https://mapy.wodociagi-brzeg.example/geoserver/wms"));
    // isVisibleTo(p) asks whether the widget would show if p did, so the answer does not depend on
    // whether p itself is on screen.
    QVERIFY(p->Image1->isVisibleTo(p));
    QVERIFY(!p->Image2->isVisibleTo(p));
    QVERIFY(p->Button1->isEnabled());
    QCOMPARE(p->Rozszerzenie, QStringLiteral("png"));
    QVERIFY(!p->SVG);
    // A stored code other than EN and PL shows English, and filling shows no icon.
    DB->SerwerNastawy.Jezyk = QStringLiteral("DE");
    // Fills the fields again from the model just changed. The combo box moves from Polski to
    // English in code, and that must not count as an edit by the user.
    p->WyswietlOgolneNaStronie();
    QCOMPARE(p->ComboBox1->currentText(), QStringLiteral("English"));
    QVERIFY(!p->SVG);
}

void TestSettingsPages::generalSendsOneRequestPerChange()
{
    TFormSerwerOknoOgolne *p = openGeneral();
    QVERIFY(p);
    // The keys go in at the cursor, after the existing text, so the name sent later ends in
    // "dyspozytorski 2".
    QTest::keyClicks(p->EditNazwa, QStringLiteral(" 2"));
    QVERIFY(p->SVG);
    QCOMPARE(p->SVG->toolTip(), QStringLiteral("Zapisz zmiany"));
    QCOMPARE(p->SVG->geometry().bottomRight(), p->Panel7->rect().bottomRight());
    // Index 0 is English, so this is a second change beside the name.
    p->ComboBox1->setCurrentIndex(0);
    clickIcon(p->SVG);
    // Checked straight after the click, before the wait for the server: the waiting window has to
    // be up while the requests are running.
    QVERIFY(FormSerwerOknoCzekania->isVisible());
    QVERIFY(f.waitIdle());
    // Two changed fields give two bodies in a fixed order, name and then language. Each body is an
    // array holding a single name and value pair.
    QCOMPARE(f.bodies(QStringLiteral("update_server_config")),
             (QStringList{"[{\"name\":\"website_name\",\"value\":\"Wodociągi i Ciepłownia Brzeg – system "
                          "dyspozytorski 2\"}]",
                          "[{\"name\":\"language\",\"value\":\"EN\"}]"}));
    QVERIFY(!p->SVG);
    QVERIFY(!FormSerwerOknoCzekania->isVisible());
    // The new code has to arrive in three places: the server's store, the model and the page.
    QCOMPARE(SimulatedSettings::setting(f.server(), QStringLiteral("language")), QStringLiteral("EN"));
    QCOMPARE(DB->SerwerNastawy.Jezyk, QStringLiteral("EN"));
    QCOMPARE(p->ComboBox1->currentText(), QStringLiteral("English"));
    QVERIFY(f.boxes->boxes().isEmpty());
}

void TestSettingsPages::theOldValueTypedBackSendsNothing()
{
    TFormSerwerOknoOgolne *p = openGeneral();
    QVERIFY(p);
    // Typing x and deleting it leaves the text as it was, yet the icon appears, because it follows
    // the act of editing. The comparison with the stored value happens on saving.
    QTest::keyClicks(p->EditURLSerweraMap, QStringLiteral("x"));
    QTest::keyClick(p->EditURLSerweraMap, Qt::Key_Backspace);
    QVERIFY(p->SVG);
    clickIcon(p->SVG);
    QVERIFY(!FormSerwerOknoCzekania->isVisible());
    // No reply can be waited for when nothing is sent, so a short pause gives a stray request time
    // to show up.
    settle(50);
    QVERIFY(f.server().requestsTo(QStringLiteral("update_server_config")).isEmpty());
    QVERIFY(f.waitIdle());
    QVERIFY(p->SVG);
}

// The refusal is said; the page keeps what was typed and its save icon, while
// the model holds the server's value.
void TestSettingsPages::refusedSettingIsSaid()
{
    TFormSerwerOknoOgolne *p = openGeneral();
    QVERIFY(p);
    // Replaces the normal handler, so the save gets an error reply instead of being stored.
    f.server().setRoute("POST", QStringLiteral("update_server_config"), [](const RecordedRequest &) {
        return SimulatedReply::error(SimulatedReply::errorObject(QStringLiteral("ER_LOCKED"), QStringLiteral("no")));
    });
    // setText() counts as a change just as typing does; the next line relies on the icon being
    // there already.
    p->EditGeolokalizacja->setText(QStringLiteral("Opole, Polska"));
    clickIcon(p->SVG);
    QVERIFY(f.waitIdle());
    QCOMPARE(f.boxTexts(), QStringList{QStringLiteral("Nie udało się zmienić nastawy systemu!")});
    QCOMPARE(f.boxes->last().title, QStringLiteral("Błąd!"));
    QCOMPARE(p->EditGeolokalizacja->text(), QStringLiteral("Opole, Polska"));
    QVERIFY(p->SVG);
    QCOMPARE(DB->SerwerNastawy.Lokalizacja, QStringLiteral("Brzeg, Polska"));
    QVERIFY(!FormSerwerOknoCzekania->isVisible());
    QVERIFY(f.w->isEnabled());
}

void TestSettingsPages::logoFiles_data()
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    // The letter Ż tells the two ways of counting apart: it is one UTF-16 unit, 379, but two bytes
    // in UTF-8, 197 and 187.
    const QByteArray svg = QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                                          "<text>Ż</text></svg>")
                               .toUtf8();
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("message"); // empty: taken and sent
    QTest::addColumn<QString>("sent");    // "file" as sent
    QString units;
    // Decodes the file's bytes first, then lists the units, so the text starts as
    // "60,115,118,103," for "<svg". The last comma is cut off afterwards.
    for (const QChar c : QString::fromUtf8(svg))
        units += QString::number(c.unicode()) + u',';
    units.chop(1);
    QString bytes;
    // The cast keeps bytes above 127 positive. A PNG starts with 0x89, which must be written as
    // 137, while a signed char would give -119.
    for (const char b : pngOf(image))
        bytes += QString::number(quint8(b)) + u',';
    bytes.chop(1);
    QTest::newRow("PNG: one number per byte") << "logo.png" << pngOf(image) << QString() << bytes;
    // The capital extension also checks that the type is recognised whatever its case and sent as
    // "svg".
    QTest::newRow("SVG: one number per UTF-16 unit") << "logo.SVG" << svg << QString() << units;
    QTest::newRow("GIF") << "logo.gif" << QByteArray("GIF89a") << "Nie obsługiwany format plików graficznych"
                         << QString();
    QTest::newRow("text named .png") << "logo.png" << QByteArray("not a picture")
                                     << "Plik nie jest poprawnym obrazem PNG!" << QString();
    QTest::newRow("broken SVG") << "logo.svg" << QByteArray("<svg") << "Plik nie jest poprawnym obrazem SVG!"
                                << QString();
    // One byte over the limit. The content is no PNG either, so getting the size message shows
    // that the size is checked before the picture.
    QTest::newRow("too big") << "logo.png" << QByteArray(TFormSerwerOknoOgolne::MaksymalnyRozmiarLogo + 1, 'x')
                             << "Plik logo jest za duży! Maksymalny rozmiar to 1 MB." << QString();
}

void TestSettingsPages::logoFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, data);
    QFETCH(QString, message);
    QFETCH(QString, sent);
    TFormSerwerOknoOgolne *p = openGeneral();
    QVERIFY(p);
    // Set before the click, because the click opens the chooser and takes this answer.
    f.files->choose(file(name, data));
    QTest::mouseClick(p->Image1, Qt::LeftButton);
    QCOMPARE(f.files->calls.size(), 1);
    // Rows with a message expect a refusal: no logo is left to save to disk, no change is pending,
    // and the test ends in this branch.
    if (!message.isEmpty()) {
        QCOMPARE(f.boxTexts(), QStringList{message});
        QCOMPARE(f.boxes->last().title, QStringLiteral("Błąd pliku"));
        QVERIFY(!p->Button1->isEnabled());
        QVERIFY(!p->SVG);
        QVERIFY(!p->ZmienilemPlikGraficzny);
        // The placeholder stays to choose another file.
        QVERIFY(p->Image2->isVisibleTo(p));
        QTest::mouseClick(p->Image2, Qt::LeftButton);
        QCOMPARE(f.files->calls.size(), 2);
        return;
    }
    QVERIFY(p->SVG);
    QVERIFY(p->Button1->isEnabled());
    clickIcon(p->SVG);
    QVERIFY(f.waitIdle());
    const QString ext = QFileInfo(name).suffix().toLower();
    // A logo goes out as a function call with arguments, unlike the name and value arrays used for
    // the text settings. The numbers stand in the body as a JSON array.
    QCOMPARE(f.bodies(QStringLiteral("update_server_config")),
             QStringList{"{\"func\":\"changeServerAvatar\",\"argv\":[{\"file\":[" + sent + "],\"ext\":\"" + ext
                         + "\"}]}"});
    QCOMPARE(SimulatedSettings::setting(f.server(), QStringLiteral("logo")), "../files/logo." + ext);
    QVERIFY(!p->SVG);
}

void TestSettingsPages::logoSavedWithItsExtension()
{
    TFormSerwerOknoOgolne *p = openGeneral();
    QVERIFY(p);
    // The chosen name has no extension; the page has to add ".png" from the type of the logo it
    // holds, so the file is looked for under "kopia.png".
    const QString target = f.home->filePath(QStringLiteral("kopia"));
    f.files->choose(target);
    QTest::mouseClick(p->Button1, Qt::LeftButton);
    QFile saved(target + QStringLiteral(".png"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), DB->SerwerNastawy.Logo.ObrazStream);
}

void TestSettingsPages::communicationShowsTheLan()
{
    TFormOknoKomunikacja *p = openCommunication();
    QVERIFY(p);
    QVERIFY(f.idle()); // nothing fetched
    QCOMPARE(p->PanelStron->currentWidget(), p->PanelWierszy);
    QVERIFY(!p->CheckBox1->isChecked());
    QCOMPARE(p->Edit3->text(), QStringLiteral("192.168.10.20"));
    QCOMPARE(p->Edit1->text(), QStringLiteral("255.255.255.0"));
    QCOMPARE(p->Edit2->text(), QStringLiteral("192.168.10.1"));
    QCOMPARE(p->Edit4->text(), QStringLiteral("B8:27:EB:4A:10:2C"));
    QVERIFY(p->Edit3->isEnabled());
    QVERIFY(!p->SVG);
    // A server on DHCP: ticked, edits disabled, still no icon.
    DB->SerwerNastawy.LAN.DHCP = true;
    // Ticks the box from the model. As on the general page, filling must not look like an edit,
    // though it does have to disable the address fields.
    p->WyswietlDane();
    QVERIFY(p->CheckBox1->isChecked());
    QVERIFY(!p->Edit3->isEnabled() && !p->Edit1->isEnabled() && !p->Edit2->isEnabled());
    QVERIFY(!p->SVG);
}

void TestSettingsPages::dhcpShowsTheIconEvenTickedBack()
{
    TFormOknoKomunikacja *p = openCommunication();
    // mouseClick() aims at the widget's centre by default, which in a wide check box can lie
    // outside the part that reacts. The point (5, 5) is near the box itself.
    QTest::mouseClick(p->CheckBox1, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(p->CheckBox1->isChecked());
    QVERIFY(!p->Edit3->isEnabled());
    QVERIFY(p->SVG);
    // The second click restores the original value but leaves the icon, so the page does not
    // compare with the stored settings at this point.
    QTest::mouseClick(p->CheckBox1, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(p->Edit3->isEnabled());
    QVERIFY(p->SVG);
    // A refresh shows the server's settings again and removes the icon.
    p->Edit3->setText(QStringLiteral("10.1.1.1"));
    QTest::mouseClick(p->RzToolButton1, Qt::LeftButton);
    QVERIFY(f.waitIdle());
    QVERIFY(!p->SVG);
    QCOMPARE(p->Edit3->text(), QStringLiteral("192.168.10.20"));
}

// The new settings with the password, the restart after the server's box, and
// back to the login window.
void TestSettingsPages::savingRestartsAndReturnsToLogin()
{
    TFormOknoKomunikacja *p = openCommunication();
    p->Edit3->setText(QStringLiteral("192.168.10.30"));
    QVERIFY(p->SVG);
    // Two answers in order: the first confirms the question, the second closes the message about
    // the restart.
    f.boxes->answer({MessageBoxAnswer::Ok, MessageBoxAnswer::Ok});
    clickIcon(p->SVG);
    // The Show hook from init() ends this wait, so it covers the save, the second box and the
    // return to login.
    QVERIFY(waitFor([&] { return loginShown; }));
    QVERIFY(f.waitIdle());
    QStringList texts = f.boxTexts();
    QCOMPARE(texts.size(), 2);
    // MB_DEFBUTTON2 makes Cancel the default of the OK and Cancel pair, so pressing Enter by habit
    // does not change the network.
    QCOMPARE(f.boxes->boxes().at(0).style, MB_OKCANCEL | MB_DEFBUTTON2 | MB_ICONINFORMATION | MB_TOPMOST);
    QCOMPARE(texts.at(1), QStringLiteral("W tej chwili nastąpi ponowne uruchomienie systemu."));
    // The order matters: the new addresses are sent first and the reboot second, and both carry
    // the password.
    QCOMPARE(f.bodies(QStringLiteral("machine_settings")),
             (QStringList{"{\"password\":\"serwis-test\",\"command\":\"network_edit\",\"argv\":{\"LAN\":{\"dhcp\":false,"
                          "\"ip\":\"192.168.10.30\",\"netmask\":\"255.255.255.0\",\"gateway\":\"192.168.10.1\"}}}",
                          "{\"password\":\"serwis-test\",\"command\":\"reboot\"}"}));
    QCOMPARE(SimulatedSettings::reboots(f.server()), 1);
    QVERIFY(mainHidden);
    QVERIFY(!FormSerwerOknoCzekania->isVisible());
}

void TestSettingsPages::refusedSaveRestartsNothing_data()
{
    QTest::addColumn<bool>("lost"); // the answer is dropped, not refused
    QTest::addColumn<QString>("message");
    QTest::newRow("refused") << false << QStringLiteral("Nie udało się zmienić nastaw komunikacyjnych!");
    QTest::newRow("answer lost") << true
                                 << QStringLiteral("Aplikacja nie może wykonać tego zadania! Proszę spróbować ponownie.");
}

// A save the server did not confirm restarts nothing; the page keeps what was typed.
void TestSettingsPages::refusedSaveRestartsNothing()
{
    QFETCH(bool, lost);
    QFETCH(QString, message);
    TFormOknoKomunikacja *p = openCommunication();
    p->Edit3->setText(QStringLiteral("192.168.10.30"));
    // Two ways to fail: no answer arrives at all, or the server answers with an error. The page
    // gives a different message for each but must end in the same state.
    if (lost)
        f.server().dropNext(QStringLiteral("machine_settings"));
    else
        f.server().refuseNext(QStringLiteral("machine_settings"), SimulatedReply::errorObject(QStringLiteral("ER_DENIED"), QStringLiteral("no")));
    // The first answer accepts the question, the second closes the error box.
    f.boxes->answer({MessageBoxAnswer::Ok, MessageBoxAnswer::Ok});
    clickIcon(p->SVG);
    QVERIFY(f.waitIdle());
    const QStringList texts = f.boxTexts();
    QCOMPARE(texts.size(), 2);
    QCOMPARE(texts.at(1), message);
    QCOMPARE(f.boxes->last().title, QStringLiteral("Błąd!"));
    // One request means that network_edit was sent and no reboot followed it.
    QCOMPARE(f.server().requestsTo(QStringLiteral("machine_settings")).size(), 1);
    QCOMPARE(SimulatedSettings::reboots(f.server()), 0);
    QVERIFY(!loginShown);
    QVERIFY(!mainHidden);
    QVERIFY(!FormSerwerOknoCzekania->isVisible());
    QCOMPARE(p->Edit3->text(), QStringLiteral("192.168.10.30"));
    QVERIFY(p->SVG);
    QCOMPARE(DB->SerwerNastawy.LAN.IP, QStringLiteral("192.168.10.20"));
}

// A logo whose file did not come leaves the placeholder, which opens the chooser.
void TestSettingsPages::logoThatDidNotComeLeavesTheChooser()
{
    TFormSerwerOknoOgolne *p = openGeneral();
    QVERIFY(p);
    // PNG and SVG logos are drawn by different widgets, Image1 and SVG2Image1, so both types are
    // tried and both widgets must stay hidden.
    for (const char *ext : {".png", ".svg"}) {
        DB->SerwerNastawy.Logo.Sciezka = QStringLiteral("logo") + QLatin1String(ext);
        DB->SerwerNastawy.Logo.Rozszerzenie = QLatin1String(ext);
        // The path and extension are set but the stream is empty: the model knows of a logo
        // without having its content.
        DB->SerwerNastawy.Logo.ObrazStream.clear();
        p->WyswietlOgolneNaStronie();
        QVERIFY(p->Image2->isVisibleTo(p));
        QVERIFY(!p->Image1->isVisibleTo(p));
        QVERIFY(!p->SVG2Image1->isVisibleTo(p));
    }
    QTest::mouseClick(p->Image2, Qt::LeftButton);
    QCOMPARE(f.files->calls.size(), 1);
}

void TestSettingsPages::cancelSendsNothing()
{
    TFormOknoKomunikacja *p = openCommunication();
    p->Edit1->setText(QStringLiteral("255.255.0.0"));
    // Cancel on the question has to stop the save before a request leaves, and the edit stays
    // pending with its icon.
    f.boxes->answer(MessageBoxAnswer::Cancel);
    clickIcon(p->SVG);
    settle(50);
    QVERIFY(f.server().requestsTo(QStringLiteral("machine_settings")).isEmpty());
    QVERIFY(p->SVG);
    QVERIFY(!FormSerwerOknoCzekania->isVisible());
    QVERIFY(f.waitIdle());
}

// Each row has one bad address and one good one. The "three parts" row puts the bad one in the
// gateway, so a check of the IP alone would not pass.
void TestSettingsPages::badAddressesRefused_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("gateway");
    QTest::newRow("number above 255") << "192.168.10.300" << "192.168.10.1";
    QTest::newRow("three parts") << "192.168.10.30" << "192.168.10";
    QTest::newRow("empty") << "" << "192.168.10.1";
    QTest::newRow("name") << "serwer" << "192.168.10.1";
}

// With DHCP off a bad address is refused before the question; nothing is sent.
void TestSettingsPages::badAddressesRefused()
{
    QFETCH(QString, ip);
    QFETCH(QString, gateway);
    TFormOknoKomunikacja *p = openCommunication();
    p->Edit3->setText(ip);
    p->Edit2->setText(gateway);
    QVERIFY(p->SVG);
    clickIcon(p->SVG);
    // A single box, raised during the click itself: the complaint about the field comes instead of
    // the question, not after it.
    QCOMPARE(f.boxes->boxes().size(), 1);
    QVERIFY(f.boxes->last().text.startsWith(QStringLiteral("Niepoprawna wartość w polu")));
    settle(30);
    QVERIFY(f.server().requestsTo(QStringLiteral("machine_settings")).isEmpty());
    // With DHCP on the fields are not the machine's addresses and are not checked.
    f.boxes->clear();
    QTest::mouseClick(p->CheckBox1, Qt::LeftButton, {}, QPoint(5, 5));
    f.boxes->answer(MessageBoxAnswer::Cancel);
    clickIcon(p->SVG);
    QCOMPARE(f.boxes->boxes().size(), 1);
    // The question's title shows that the check was passed over; Cancel then keeps the save from
    // being sent.
    QCOMPARE(f.boxes->last().title, QStringLiteral("Pytanie"));
}

// Only the "not supported" label; the refresh still fetches, with the password.
void TestSettingsPages::noNetworkData()
{
    // Set before the page opens, because the page chooses its panel from this flag when it is
    // shown.
    DB->SerwerNastawy.DaneSiecioweSaDostepne = false;
    TFormOknoKomunikacja *p = openCommunication();
    QCOMPARE(p->PanelStron->currentWidget(), p->PanelBrak);
    QTest::mouseClick(p->RzToolButton1, Qt::LeftButton);
    QVERIFY(FormSerwerOknoCzekania->isVisible());
    QVERIFY(f.waitIdle());
    QCOMPARE(f.bodies(QStringLiteral("machine_settings")),
             QStringList{"{\"password\":\"serwis-test\",\"command\":\"network_get\"}"});
    // The reply contains network data, so the page changes from the label to the address rows
    // without being opened again.
    QCOMPARE(p->PanelStron->currentWidget(), p->PanelWierszy);
}

// KESTROVA_SCREENSHOT_DIR=<dir> saves pictures of both pages.
void TestSettingsPages::screenshots()
{
    const QString dir = qEnvironmentVariable("KESTROVA_SCREENSHOT_DIR");
    if (dir.isEmpty())
        QSKIP("KESTROVA_SCREENSHOT_DIR not set");
    // A fixed size keeps the pictures comparable between runs.
    f.w->resize(1200, 650);
    TFormSerwerOknoOgolne *g = openGeneral();
    QTest::keyClicks(g->EditNazwa, QStringLiteral(" 2"));
    // Lets the event loop run so that pending layout and paint events are handled before the page
    // is grabbed.
    QTest::qWait(50);
    QVERIFY(g->grab().save(dir + QStringLiteral("/general.png")));
    TFormOknoKomunikacja *c = openCommunication();
    QTest::mouseClick(c->CheckBox1, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::qWait(50);
    QVERIFY(c->grab().save(dir + QStringLiteral("/communication.png")));
}

// Generates main() with the application object the widgets need. The .moc include has to follow
// the class, since Q_OBJECT is used here in a .cpp file.
QTEST_MAIN(TestSettingsPages)
#include "tst_settingspages.moc"
