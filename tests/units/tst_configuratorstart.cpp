/*
 * Checks how the server functions start the external configurator for a device from the table, and
 * how they open its download. Before each test, init() builds a temporary program folder, two
 * devices, a logged-in session and a fake program that records how it was run. The code under test
 * reaches them through globals: DB, SerwerWatekKolejkaZapytan and the hooks in
 * InterfejsKonfiguratora. A test then changes one condition, makes the call and looks at the
 * fake's record, the boxes, the preferences hook and the log. cleanup() resets the globals, so
 * nothing carries over to the next test.
 */
#include "SerwerFunkcje.h"

#include "Communication.h"
#include "FakeConfigurator.h"
#include "FakeMessageBoxes.h"
#include "ProgramFolder.h"
#include "RequestRoadFixture.h"
#include "SerwerDB.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The resources live in a static library.
static void initResources() { Q_INIT_RESOURCE(resources); }

namespace {

// Takes only the fields that reach the configurator's command line; the display name is the same
// for both devices.
TDev device(qint32 id, const QString &mac, const QString &sn, const QString &md5)
{
    TDev d;
    d.IdDevice = id;
    d.AdresMAC = mac;
    d.NumerSeryjny = sn;
    d.MasterUserPasswordMD5 = md5;
    d.NazwaWyswietlana = QStringLiteral("Pompownia Zachód");
    return d;
}

} // namespace

class TestConfiguratorStart : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initResources(); }
    void init();
    void cleanup();

    void arguments_data();
    void arguments();
    void programPath_data();
    void programPath();
    void noPathAsksForIt();
    void pathInMemoryWhateverTheFileHolds_data();
    void pathInMemoryWhateverTheFileHolds();
    void nothingStarts_data();
    void nothingStarts();
    void failedStartIsLogged();
    void download_data();
    void download();

private:
    // The path as the preferences window holds it.
    void setPath(const QString &path)
    {
        // The lambda keeps its own copy of the path, because it is called long after the argument
        // has gone.
        InterfejsKonfiguratora.SciezkaKonfiguratora = [path] { return path; };
    }

    // The fake program lies inside this folder, so the folder is created before it and removed
    // after it.
    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<FakeMessageBoxes> boxes;
    std::unique_ptr<FakeConfigurator> fake;
    LogRecord log;
    // Card numbers passed to the preferences hook, in call order; an empty list means the window
    // was never asked for.
    QList<int> preferences;
};

void TestConfiguratorStart::init()
{
    home = std::make_unique<QTemporaryDir>();
    // The root has to point at the temporary folder before makeDirAndFiles(), which fills it. The
    // "no file" row later relies on dat/cfg/program.cfg being there.
    ProgramFolder::setRoot(home->path());
    QVERIFY(TServerFunctions::makeDirAndFiles());
    boxes = std::make_unique<FakeMessageBoxes>();
    preferences.clear();
    InterfejsKonfiguratora.PokazOknoPreferencji = [this](int card) { preferences << card; };

    DB = new TDB;
    // Tests pass the position in this table, while the program receives the ID: position 0 gives
    // "-3" and position 1 gives "-7". With two entries, 2 is the first position past the end.
    DB->SerwerTablicaUrzadzen = {
        device(3, QStringLiteral("00:1E:C0:4A:77:2B"), QStringLiteral("VW2-004587"), QStringLiteral("aa11")),
        device(7, QStringLiteral("00:1E:C0:4A:77:10"), QStringLiteral("VW2-004512"),
               QStringLiteral("5f2b8c0e9d41a7736c1e0b9a4f83d215")),
    };
    // A non-null queue pointer is what the tests use as "logged in"; its address, port and token
    // return as arguments.
    auto *q = new TSerwerWatekKolejkaZapytan;
    q->SerwerAdresIP = QStringLiteral("ostrel.wodociagi-brzeg.example");
    q->SerwerPort = QStringLiteral("443");
    q->Token = QStringLiteral("eyJhbGciOi.J9-x_Y");
    SerwerWatekKolejkaZapytan = q;

    fake = std::make_unique<FakeConfigurator>(home->filePath(QStringLiteral("Tovask")));
    QVERIFY(fake->written());
    setPath(fake->program());
    // What the test does from here on; the session's image server may have found its port taken.
    log.entries.clear();
    log.start();
}

void TestConfiguratorStart::cleanup()
{
    // The "logged out" row has already deleted the queue and set the pointer to null, and deleting
    // null does nothing.
    delete SerwerWatekKolejkaZapytan;
    SerwerWatekKolejkaZapytan = nullptr;
    delete DB;
    DB = nullptr;
    // Drops the hooks along with what they captured: this object, and in download() a local list
    // that no longer exists.
    InterfejsKonfiguratora = TInterfejsKonfiguratora();
    log.stop();
    fake.reset();
    boxes.reset();
    ProgramFolder::setRoot(QString());
    home.reset();
}

void TestConfiguratorStart::arguments_data()
{
    QTest::addColumn<QString>("mac");
    QTest::addColumn<QString>("sn");
    QTest::addColumn<QStringList>("expected");

    // Each argument is one value with a hyphen in front. The order is connection name, server
    // address, port, device ID, MAC, serial number, password hash, token, so eight arguments in
    // all.
    const QStringList head = {QStringLiteral("-OstrelConnection"), QStringLiteral("-ostrel.wodociagi-brzeg.example"),
                              QStringLiteral("-443"), QStringLiteral("-7")};
    const QStringList tail = {QStringLiteral("-5f2b8c0e9d41a7736c1e0b9a4f83d215"), QStringLiteral("-eyJhbGciOi.J9-x_Y")};

    QTest::newRow("ordinary") << "00:1E:C0:4A:77:10"
                              << "VW2-004512"
                              << head + QStringList{"-00:1E:C0:4A:77:10", "-VW2-004512"} + tail;
    // Joined with spaces this gives " - -" between the MAC and the hash.
    QTest::newRow("no serial number") << "00:1E:C0:4A:77:10"
                                      << "" << head + QStringList{"-00:1E:C0:4A:77:10", "-"} + tail;
    // Server text with spaces, hyphens and shell syntax stays one argument, unexpanded.
    QTest::newRow("MAC and serial number with shell syntax")
        << "aa -x;rm" << "$(touch pwned) `id` *"
        << head + QStringList{"-aa -x;rm", "-$(touch pwned) `id` *"} + tail;
}

// The configurator gets the connection text word by word, in its own folder.
void TestConfiguratorStart::arguments()
{
    QFETCH(QString, mac);
    QFETCH(QString, sn);
    QFETCH(QStringList, expected);
    // Only the MAC and the serial number change; the other six arguments keep the values from
    // init().
    DB->SerwerTablicaUrzadzen[1].AdresMAC = mac;
    DB->SerwerTablicaUrzadzen[1].NumerSeryjny = sn;

    QVERIFY(TServerFunctions::EdytujKonfiguracjeUrzadzeniaTovask(1));
    // The program runs as a separate process, so its record can be read only after the run has
    // been waited for.
    QVERIFY(fake->waitForRun());
    QCOMPARE(fake->arguments(), expected);
    // canonicalPath() resolves links, so the comparison also holds where the temporary folder is
    // reached through one.
    QCOMPARE(fake->workingDirectory(), QDir(fake->folder()).canonicalPath());
    // Had a shell expanded the text, "touch pwned" would have left this file in the working
    // folder.
    QVERIFY(!QFile::exists(QDir(fake->folder()).filePath(QStringLiteral("pwned"))));
    QVERIFY(boxes->boxes().isEmpty());
    QVERIFY(!log.kinds().contains(QStringLiteral("ERROR_APP")));
}

void TestConfiguratorStart::programPath_data()
{
    QTest::addColumn<bool>("relative");
    QTest::newRow("full path") << false;
    QTest::newRow("relative to the program's folder") << true;
}

void TestConfiguratorStart::programPath()
{
    QFETCH(bool, relative);
    // The relative form resolves against the root set in init(), which is the folder that holds
    // "Tovask".
    setPath(relative ? QStringLiteral("Tovask/tovask.sh") : fake->program());
    QVERIFY(TServerFunctions::EdytujKonfiguracjeUrzadzeniaTovask(0));
    QVERIFY(fake->waitForRun());
    // Index 3 is the device ID. value() gives an empty string for a short list, so a missing
    // argument fails the comparison instead of stopping the run.
    QCOMPARE(fake->arguments().value(3), QStringLiteral("-3"));
    QCOMPARE(fake->workingDirectory(), QDir(fake->folder()).canonicalPath());
}

// Without a path the user is told where to set it, and the preferences open.
void TestConfiguratorStart::noPathAsksForIt()
{
    setPath(QString());
    QVERIFY(!TServerFunctions::EdytujKonfiguracjeUrzadzeniaTovask(1));
    QCOMPARE(boxes->boxes().size(), 1);
    const FakeMessageBoxes::Box box = boxes->last();
    // The space at the end belongs to the expected title.
    QCOMPARE(box.title, QStringLiteral("Informacja "));
    QCOMPARE(box.text, QStringLiteral("Nie wskazano ścieżki do aplikacji \"Tovask\"! Proszę wskazać ścieżkę "
                                      "aplikacji \"Tovask\", a następnie wywołać operację ponownie."));
    QCOMPARE(box.style, MB_OK | MB_ICONINFORMATION | MB_TOPMOST);
    QCOMPARE(preferences, QList<int>{1});
}

// The path comes from the settings in memory: "program.cfg" is not read again,
// so a file that a read would stop in, or that names no path, changes nothing.
void TestConfiguratorStart::pathInMemoryWhateverTheFileHolds_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("read stops before the path")
        << QByteArray("[{\"saveURL\":\"True\",\"TovaskPath\":\"\",\"indexOfConnection\":-1}]");
    QTest::newRow("another path") << QByteArray("[{\"saveURL\":\"False\",\"TovaskPath\":\"/nowhere/tovask\"}]");
    QTest::newRow("not a list") << QByteArray("{\"TovaskPath\":\"\"}");
    // An empty array tells the test to delete the file, not to write an empty one.
    QTest::newRow("no file") << QByteArray();
}

void TestConfiguratorStart::pathInMemoryWhateverTheFileHolds()
{
    QFETCH(QByteArray, file);
    const QString cfg = home->filePath(QStringLiteral("dat/cfg/program.cfg"));
    if (file.isEmpty()) {
        // remove() fails for a file that is not there, so this also proves that init() created it.
        QVERIFY(QFile::remove(cfg));
    } else {
        // The file is closed at the end of this block, so its content is on disk before the
        // configurator is started.
        QFile f(cfg);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(file);
    }
    QVERIFY(TServerFunctions::EdytujKonfiguracjeUrzadzeniaTovask(1));
    QVERIFY(fake->waitForRun());
    QCOMPARE(fake->arguments().value(3), QStringLiteral("-7"));
    QVERIFY(boxes->boxes().isEmpty());
    QVERIFY(preferences.isEmpty());
}

void TestConfiguratorStart::nothingStarts_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("loggedIn");
    QTest::newRow("logged out") << 1 << false;
    QTest::newRow("negative index") << -1 << true;
    QTest::newRow("index past the table") << 2 << true;
}

void TestConfiguratorStart::nothingStarts()
{
    QFETCH(int, index);
    QFETCH(bool, loggedIn);
    if (!loggedIn) {
        delete SerwerWatekKolejkaZapytan;
        // Without the null, cleanup() would delete the same object a second time.
        SerwerWatekKolejkaZapytan = nullptr;
    }
    QVERIFY(!TServerFunctions::EdytujKonfiguracjeUrzadzeniaTovask(index));
    // These refusals are silent: no box, no preferences window and no log entry.
    QVERIFY(boxes->boxes().isEmpty());
    QVERIFY(preferences.isEmpty());
    QVERIFY(log.entries.isEmpty());
}

// A path that names no runnable program is logged, without the secrets.
void TestConfiguratorStart::failedStartIsLogged()
{
    // The name lies beside the fake program, but no such file was written.
    const QString missing = home->filePath(QStringLiteral("Tovask/Tovask.exe"));
    setPath(missing);
    QVERIFY(!TServerFunctions::EdytujKonfiguracjeUrzadzeniaTovask(1));
    QVERIFY(log.has(QStringLiteral("ERROR_APP"),
                    QStringLiteral("Nie udało mi się uruchomić aplikacji \"Tovask\": ") + missing));
    // Only the beginnings of the token and the hash are searched for, so a shortened copy in a
    // message would be found too.
    for (const TLogEntry &e : std::as_const(log.entries)) {
        QVERIFY(!e.Message.contains(QStringLiteral("eyJhbGciOi")));
        QVERIFY(!e.Message.contains(QStringLiteral("5f2b8c0e")));
    }
    QVERIFY(boxes->boxes().isEmpty());
}

void TestConfiguratorStart::download_data()
{
    QTest::addColumn<bool>("blocked");
    QTest::newRow("folder made") << false;
    QTest::newRow("a file stands where the folder goes") << true;
}

// The download folder is made first; the download window targets the program's folder.
void TestConfiguratorStart::download()
{
    QFETCH(bool, blocked);
    // Removes the folder the fake was written to, so DownloadTovask() has to create it again.
    QVERIFY(QDir(fake->folder()).removeRecursively());
    if (blocked) {
        // An empty file with the folder's name makes creating the folder fail.
        QFile f(fake->folder());
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QStringList shown;
    InterfejsKonfiguratora.PokazOknoPobierania = [&](const QString &folder) { shown << folder; };

    QCOMPARE(TServerFunctions::DownloadTovask(), !blocked);
    QCOMPARE(QFileInfo(fake->folder()).isDir(), !blocked);
    // When the folder can't be made, the download window is not opened at all and the failure goes
    // to the log.
    QCOMPARE(shown, blocked ? QStringList() : QStringList{TServerFunctions::getApplicationPath()});
    QCOMPARE(log.kinds().contains(QStringLiteral("ERROR_APP")), blocked);
}

QTEST_MAIN(TestConfiguratorStart)
#include "tst_configuratorstart.moc"
