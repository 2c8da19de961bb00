/*
 * Runs the network settings window against a made-up list of volumes and checks the enciphered
 * settings/net.cfg it writes, together with the key, padding and line-break rules of
 * NastawySieciowe. Volumes are plain folders under a temporary directory, so a test can read the
 * written file back and decipher it with the key and vector that init configures. A typical test
 * adds a volume, queues the answer to the coming message box, clicks Button1 and then looks at the
 * boxes, the log and the disk. The answer must be queued before the click, because the click runs
 * through the question and the writing before it returns.
 */
#include "NetworkSettings.h"
#include "Screenshots.h"

#include "DiskInfo.h"
#include "FakeMessageBoxes.h"
#include "LogRecorder.h"
#include "NastawySieciowe.h"
#include "ProgramFolder.h"
#include "ServiceConfig.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <stdexcept>

namespace {

// 32 hex digits make the 16 bytes that AES-128 needs.
const QString kKeyHex = QStringLiteral("000102030405060708090a0b0c0d0e0f");
// Differs from the key, so a window that mixed up the two settings would write a file that
// decipher() cannot turn back into the expected text.
const QString kIvHex = QStringLiteral("f0e0d0c0b0a090807060504030201000");

// Stands in for the system's volume list; the window asks it at each click, so a test may change
// it while the window is open.
class FakeVolumes : public IWoluminy {
public:
    QList<TDiskInfo> volumes;
    bool broken = false;
    QList<TDiskInfo> PobierzListeDyskow() override
    {
        // Comes before the list is looked at, so even a matching disk does not hide the failure.
        if (broken)
            throw std::runtime_error("no medium");
        return volumes;
    }
};

// A window whose text or encipherment fails.
class FailingWindow : public TFormNetworkSettings {
public:
    // Chooses which step fails: true gives an empty settings text, false leaves the real text and
    // lets the encipherment fail.
    bool noText = false;
    QString WygenerujPlikNastaw() override { return noText ? QString() : TFormNetworkSettings::WygenerujPlikNastaw(); }
    std::optional<QString> ZaszyfrujTekst(const QString &, const QByteArray &, const QByteArray &) override
    {
        // No cipher text, whatever the input; the real encipherment is not reached from this
        // window.
        return std::nullopt;
    }
};

// A file that cannot be opened gives the same empty array as an empty file, so a caller that needs
// the file to exist must check for content.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestNetworkSettings : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void plaintextLength_data();
    void plaintextLength();
    void fileTextLines_data();
    void fileTextLines();
    void keyValues_data();
    void keyValues();
    void writesTheServiceDisk();
    void findingTheDisk_data();
    void findingTheDisk();
    void answerNoWritesNothing();
    void wifiPasswordsMustMatch();
    void missingKeyWritesNothing();
    void failedEnciphermentKeepsTheOldFile_data();
    void failedEnciphermentKeepsTheOldFile();

private:
    // Makes a real folder to act as the volume's root and lists it in the fake. The settings
    // subfolder is not made here; a test that wants an older file in it has to create it.
    QString addVolume(const QString &label, bool removable)
    {
        // Numbered by the list's size before the append: the first volume is v0, the second v1.
        // Clearing the list and adding again would reuse v0.
        const QString root = volumesDir->filePath(QStringLiteral("v%1").arg(fake.volumes.size()));
        QDir().mkpath(root);
        fake.volumes.append({root, label, QStringLiteral("vfat"), removable, 1000000, 500000});
        return root;
    }
    // Reads net.cfg back and deciphers it with the constants rather than the configured values, so
    // it also shows that the window took its key from the configuration. The result still carries
    // the zero bytes of the padding.
    std::optional<QByteArray> decipher(const QString &root) const
    {
        const QString text = QString::fromUtf8(readFile(root + QStringLiteral("/settings/net.cfg")));
        return NastawySieciowe::Odszyfruj(text, *NastawySieciowe::Bajty16(kKeyHex), *NastawySieciowe::Bajty16(kIvHex));
    }

    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<QTemporaryDir> volumesDir;
    std::unique_ptr<FakeMessageBoxes> boxes;
    FakeVolumes fake;
    // Owned by the fixture: cleanup deletes it, so a test that puts another window here must
    // delete the first one itself.
    TFormNetworkSettings *window = nullptr;
};

// Runs before each test function and each of its data rows, so no row sees the files, boxes or
// volumes of another.
void TestNetworkSettings::init()
{
    home = std::make_unique<QTemporaryDir>();
    volumesDir = std::make_unique<QTemporaryDir>();
    ProgramFolder::setRoot(home->path());
    ServiceConfig::reload();
    // Must follow reload(), which drops values set for a test.
    ServiceConfig::setForTest(ServiceConfig::Key::ServiceDiskKey, kKeyHex);
    ServiceConfig::setForTest(ServiceConfig::Key::ServiceDiskIv, kIvHex);
    boxes = std::make_unique<FakeMessageBoxes>();
    fake.volumes.clear();
    fake.broken = false;
    // The fake is a member and outlives the window; cleanup takes its address out again.
    Woluminy::ustaw(&fake);
    window = new TFormNetworkSettings();
    window->PokazOkno(nullptr);
}

// The window goes first, while the boxes and the volume list it works with still exist; the
// temporary folders go last, after the program root has been turned away from them.
void TestNetworkSettings::cleanup()
{
    delete window;
    Woluminy::ustaw(nullptr);
    boxes.reset();
    ProgramFolder::setRoot(QString());
    ServiceConfig::reload();
    volumesDir.reset();
    home.reset();
}

// Up to 16 characters give one block; above that the size is (length / 16 + 1) * 16. So 17 gives
// 32, 47 gives 48, and 32, though already whole blocks, gives 48 as well, while 16 stays 16.
void TestNetworkSettings::plaintextLength_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("bytes");
    QTest::newRow("1") << 1 << 16;
    QTest::newRow("16") << 16 << 16;
    QTest::newRow("17") << 17 << 32;
    QTest::newRow("32") << 32 << 48;
    QTest::newRow("47") << 47 << 48;
}

// Zero bytes fill up to whole blocks; a text of a multiple of 16 past the
// first block gets one block of zeros more.
void TestNetworkSettings::plaintextLength()
{
    QFETCH(int, length);
    QFETCH(int, bytes);
    const QByteArray p = NastawySieciowe::TekstJawny(QString(length, QLatin1Char('a')));
    QCOMPARE(p.size(), bytes);
    QCOMPARE(p.left(length), QByteArray(length, 'a'));
    // For length 16 both sides are empty: a text of exactly one block gets no padding.
    QCOMPARE(p.mid(length), QByteArray(bytes - length, '\0'));
}

// 40 characters are padded to 48 bytes, which is 64 characters of Base64 and fits one line. 50
// characters are padded to 64 bytes, 88 characters of Base64, broken after 76 with 12 left over.
void TestNetworkSettings::fileTextLines_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QList<int>>("lines");
    QTest::newRow("48 cipher bytes") << 40 << QList<int>{64};
    QTest::newRow("64 cipher bytes") << 50 << QList<int>{76, 12};
}

void TestNetworkSettings::fileTextLines()
{
    QFETCH(int, length);
    QFETCH(QList<int>, lines);
    const QString text = *NastawySieciowe::ZaszyfrujTekst(QString(length, QLatin1Char('x')),
                                                         *NastawySieciowe::Bajty16(kKeyHex),
                                                         *NastawySieciowe::Bajty16(kIvHex));
    QList<int> sizes;
    // A line break at the end would add a size of 0 to the list and fail the comparison.
    for (const QString &l : text.split(QStringLiteral("\r\n")))
        sizes << int(l.size());
    QCOMPARE(sizes, lines);
    QVERIFY(!text.endsWith(QLatin1Char('\n')));
}

// A key is given either as 32 hex digits or as 16 characters taken as bytes. The last row has the
// length of the hex form but not its digits, so length alone must not decide.
void TestNetworkSettings::keyValues_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("hex") << kKeyHex << QByteArray::fromHex(kKeyHex.toLatin1());
    QTest::newRow("16 characters") << "ABCDEFGHIJKLMNOP" << QByteArray("ABCDEFGHIJKLMNOP");
    QTest::newRow("too short") << "ABC" << QByteArray();
    QTest::newRow("32 non-hex") << QString(32, QLatin1Char('z')) << QByteArray();
}

void TestNetworkSettings::keyValues()
{
    QFETCH(QString, value);
    QFETCH(QByteArray, bytes);
    // A refused value becomes an empty array here, which is what the last two rows expect.
    QCOMPARE(NastawySieciowe::Bajty16(value).value_or(QByteArray()), bytes);
}

// The file on the disk deciphers (AES-128-CBC, configured key and vector) to
// the JSON of the controls; with DHCP ticked the LAN edits are disabled but
// their texts are still written.
void TestNetworkSettings::writesTheServiceDisk()
{
    // A removable disk with another label comes first, so the window has to search past the start
    // of the list.
    addVolume(QStringLiteral("DATA"), true);
    const QString disk = addVolume(QStringLiteral("ostrelsv"), true);
    window->CheckBox1->click();
    QVERIFY(!window->Edit3->isEnabled());
    // Turns up as the LAN's dns_alt in the expected JSON; the other LAN values are those the
    // window starts with.
    window->Edit5->setText(QStringLiteral("1.1.1.1"));
    boxes->answer(MessageBoxAnswer::Yes);
    window->Button1->click();
    // The question is the only box: a successful write is not announced by a second one.
    QCOMPARE(boxes->boxes().size(), 1);
    QCOMPARE(boxes->last().title, QStringLiteral("Pytanie!"));
    QVERIFY(window->Button1->isEnabled());
    const QByteArray text = readFile(disk + QStringLiteral("/settings/net.cfg"));
    QVERIFY(!text.isEmpty());
    // The LAN address is part of the settings, so finding it here would mean that the text was
    // written unenciphered.
    QVERIFY(!text.contains("192.168"));
    const auto plain = decipher(disk);
    QVERIFY(plain);
    // Compared byte for byte, so the order of the keys and the absence of spaces count too.
    const QByteArray json = "{\"LAN\":{\"dhcp\":true,\"ip\":\"192.168.1.100\",\"netmask\":\"255.255.255.0\","
                            "\"gateway\":\"192.168.1.1\",\"dns\":\"8.8.8.8\",\"dns_alt\":\"1.1.1.1\"},"
                            "\"WiFi\":{\"ssid\":\"\",\"psk\":\"\",\"dhcp\":false,\"ip\":\"\",\"netmask\":\"\","
                            "\"gateway\":\"\",\"dns\":\"\",\"dns_alt\":\"\"}}";
    // The expected text gets the same zero padding, because deciphering does not strip it.
    QCOMPARE(*plain, NastawySieciowe::TekstJawny(QString::fromLatin1(json)));
}

// A disk must be removable and carry the label, in upper or lower case; the first two rows each
// break one of these conditions. The third row's disk meets both, so its message can come only
// from the exception.
void TestNetworkSettings::findingTheDisk_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("removable");
    QTest::addColumn<bool>("broken");
    QTest::addColumn<QString>("message"); // first box's text; empty: the question
    QTest::newRow("fixed disk with the label") << "OSTRELSV" << false << false
                                               << "Nie znalazłem dysku do stworzenia nastaw sieciowych! Podłącz "
                                                  "prawidłowy dysk serwisowy systemu Ostrel";
    QTest::newRow("other label") << "OSTREL" << true << false
                                 << "Nie znalazłem dysku do stworzenia nastaw sieciowych! Podłącz prawidłowy dysk "
                                    "serwisowy systemu Ostrel";
    QTest::newRow("unreadable volumes") << "OSTRELSV" << true << true
                                        << "Błąd nośnika! Nie udało się wygenerować ustawień sieciowych dla Ostrel. "
                                           "Odłącz i podłącz dysk ponownie";
    QTest::newRow("mixed case label") << "OstrelSv" << true << false << "";
}

void TestNetworkSettings::findingTheDisk()
{
    QFETCH(QString, label);
    QFETCH(bool, removable);
    QFETCH(bool, broken);
    QFETCH(QString, message);
    addVolume(label, removable);
    fake.broken = broken;
    LogRecorder log;
    // Ends the last row at the question; nothing needs to be written to show that the disk was
    // found.
    boxes->answer(MessageBoxAnswer::No);
    window->Button1->click();
    QVERIFY(!boxes->boxes().isEmpty());
    if (message.isEmpty())
        QCOMPARE(boxes->last().text, QStringLiteral("Czy na pewno chcesz utworzyć na dysku nastawy serwisowe?"));
    else
        QCOMPARE(boxes->last().text, message);
    QCOMPARE(boxes->boxes().size(), 1);
    // A disk that is merely absent is told to the user but not logged with this message; a failing
    // volume list is both.
    QCOMPARE(log.messages(QStringLiteral("ERROR_APP")).contains(QStringLiteral("Błąd w znalezieniu dysku serwisowego!")),
             broken);
}

void TestNetworkSettings::answerNoWritesNothing()
{
    const QString disk = addVolume(QStringLiteral("OSTRELSV"), true);
    boxes->answer(MessageBoxAnswer::No);
    window->Button1->click();
    QVERIFY(!QFile::exists(disk + QStringLiteral("/settings/net.cfg")));
    // No volumes at all: nothing is asked.
    fake.volumes.clear();
    // Forgets the first click's question, so an empty list below speaks for the second click
    // alone.
    boxes->clear();
    window->Button1->click();
    QVERIFY(boxes->boxes().isEmpty());
}

void TestNetworkSettings::wifiPasswordsMustMatch()
{
    const QString disk = addVolume(QStringLiteral("OSTRELSV"), true);
    window->Edit12->setText(QStringLiteral("haslo1"));
    window->Edit13->setText(QStringLiteral("haslo2"));
    // No answer is queued: the passwords are compared before the question, and the one box is the
    // complaint.
    window->Button1->click();
    QCOMPARE(boxes->boxes().size(), 1);
    QCOMPARE(boxes->last().text,
             QStringLiteral("Podane hasła do sieci WiFi nie są takie same! Popraw je i spróbuj ponownie"));
    QVERIFY(!QFile::exists(disk + QStringLiteral("/settings/net.cfg")));
}

void TestNetworkSettings::missingKeyWritesNothing()
{
    // The window is already open at this point, so the failure below also shows that the key is
    // read at the click and not kept from the opening.
    ServiceConfig::reload(); // the test values are gone
    const QString disk = addVolume(QStringLiteral("OSTRELSV"), true);
    LogRecorder log;
    boxes->answer(MessageBoxAnswer::Yes);
    window->Button1->click();
    QVERIFY(!QFile::exists(disk + QStringLiteral("/settings/net.cfg")));
    // The question comes first and is answered Yes; the second box reports the failure.
    QCOMPARE(boxes->boxes().size(), 2);
    QVERIFY(!log.messages(QStringLiteral("ERROR_APP")).isEmpty());
    window->grab().save(Screenshots::path(QStringLiteral("kestrova_networksettings.png")));
}

void TestNetworkSettings::failedEnciphermentKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("noText");
    QTest::newRow("encipherment fails") << false;
    QTest::newRow("no text to encipher") << true;
}

// The file of an earlier disk stays as it was, and the user is told.
void TestNetworkSettings::failedEnciphermentKeepsTheOldFile()
{
    QFETCH(bool, noText);
    // cleanup deletes just the window it finds in the member, so the one from init must go here.
    delete window;
    auto *failing = new FailingWindow();
    failing->noText = noText;
    window = failing;
    window->PokazOkno(nullptr);
    const QString disk = addVolume(QStringLiteral("OSTRELSV"), true);
    // QFile does not create missing folders, so the open below would fail without this.
    QVERIFY(QDir(disk).mkpath(QStringLiteral("settings")));
    const QString file = disk + QStringLiteral("/settings/net.cfg");
    QFile old(file);
    // "earlier disk" is 12 bytes long; a short write would spoil the comparison at the end.
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("earlier disk") == 12);
    old.close();
    boxes->answer(MessageBoxAnswer::Yes);
    window->Button1->click();
    // Fails if the window opens the file for writing, and so empties it, before it has the cipher
    // text.
    QCOMPARE(readFile(file), QByteArray("earlier disk"));
    QCOMPARE(boxes->boxes().size(), 2);
    QCOMPARE(boxes->last().text, QStringLiteral("Nie udało się zaszyfrować nastaw sieciowych! Dotychczasowy plik "
                                                "net.cfg na dysku serwisowym nie został zmieniony"));
    QVERIFY(boxes->last().style & MB_ICONERROR);
    // The button must come back after a failure too, or the user could not try again.
    QVERIFY(window->Button1->isEnabled());
}

QTEST_MAIN(TestNetworkSettings)
#include "tst_networksettings.moc"
