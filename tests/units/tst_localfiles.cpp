/*
 * Checks the folder setup, the settings file and the small file helpers against real files. Each
 * test row gets its own temporary folder, which init() makes the program's root and E() resolves
 * paths against. Most tests prepare files there, call TServerFunctions and then read the disk and
 * the recorded ERROR_APP messages. The root is cleared before the temporary folder goes away, so
 * it never points to a deleted folder.
 */
#include "Json.h"
#include "LogRecorder.h"
#include "ProgramFolder.h"
#include "SerwerFunkcje.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <memory>

// Q_INIT_RESOURCE declares an external function and so must be used outside any namespace, which
// is why this wrapper stands above the unnamed one.
static void initResources() { Q_INIT_RESOURCE(resources); }

namespace {

// A file that can't be opened gives the same empty result as an empty file, so tests check
// existence separately where it matters.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failed check here marks the test as failed but returns only from this helper; the calling test
// goes on.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

QString E(const QString &relative) { return ProgramFolder::path(relative); }

} // namespace

class tst_LocalFiles : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> home;
    // One recorder serves the whole class, so init() clears it; otherwise the error counts would
    // include messages from earlier rows.
    LogRecorder log;

    QStringList errors() const { return log.messages(QStringLiteral("ERROR_APP")); }

    // Settings as the windows hold them before a read.
    static TProgramSettings before()
    {
        // These values differ from those the tests put in files (u0 against u1, index 5 against 1
        // to 3), so a field left alone can be told from one that was read.
        TProgramSettings s;
        s.saveURL = false;
        s.URL = QStringLiteral("u0");
        s.login = QStringLiteral("l0");
        s.TovaskPath = QStringLiteral("t0");
        s.indexOfConnection = 5;
        return s;
    }

private slots:
    void initTestCase() { initResources(); }
    void init()
    {
        home = std::make_unique<QTemporaryDir>();
        QVERIFY(home->isValid());
        ProgramFolder::setRoot(home->path());
        log.clear();
    }
    void cleanup()
    {
        ProgramFolder::setRoot(QString());
        home.reset();
    }

    void firstAndSecondStart()
    {
        QVERIFY(TServerFunctions::makeDirAndFiles());
        for (const char *folder : {"imp", "dat", "dat/cfg", "dat/log", "dat/tmp"})
            QVERIFY2(QFileInfo(E(folder)).isDir(), folder);
        QVERIFY(QDir(E("dat/log")).isEmpty());

        Json::Value cfg;
        // The backslashes are deliberate: the path must lead to the same file as
        // dat/cfg/program.cfg.
        QVERIFY(Json::parse(readAll(E("dat\\cfg\\program.cfg")), cfg));
        QVERIFY(cfg.is_array() && cfg.get_array().size() == 1);
        const Json::Object &o = cfg.get_array().front().as_object();
        QCOMPARE(o.size(), size_t(3));
        // Walking the iterator checks the order of the keys as well as their presence: name, date,
        // type. Each ++key moves on before the key is read.
        auto key = o.begin();
        QCOMPARE(std::string(key->key()), std::string("name"));
        QCOMPARE(Json::readText(o, "name"), QStringLiteral("program.cfg"));
        QCOMPARE(std::string((++key)->key()), std::string("date"));
        QVERIFY(!Json::readText(o, "date").isEmpty());
        QCOMPARE(std::string((++key)->key()), std::string("type"));
        QCOMPARE(Json::readText(o, "type"), QStringLiteral("Kestrova"));

        QFile resource(QStringLiteral(":/dock.xml"));
        QVERIFY(resource.open(QIODevice::ReadOnly));
        const QByteArray dock = resource.readAll();
        QVERIFY(dock.contains("<ExtraInfo>"));
        // The first start must write the built-in dock.xml byte for byte.
        QCOMPARE(readAll(E("dat/cfg/dock.xml")), dock);

        // A second start keeps both files and empties dat/tmp.
        writeAll(E("dat/cfg/program.cfg"), "[{\"kept\":1}]");
        writeAll(E("dat/cfg/dock.xml"), "<kept/>");
        // A nested folder and a dot file make sure the emptying goes down into subfolders and also
        // takes hidden entries.
        QVERIFY(QDir().mkpath(E("dat/tmp/sub/deeper")));
        writeAll(E("dat/tmp/sub/deeper/file.zip"), "zip");
        writeAll(E("dat/tmp/.hidden"), "x");
        QVERIFY(TServerFunctions::makeDirAndFiles());
        QCOMPARE(readAll(E("dat/cfg/program.cfg")), QByteArray("[{\"kept\":1}]"));
        QCOMPARE(readAll(E("dat/cfg/dock.xml")), QByteArray("<kept/>"));
        QVERIFY(QFileInfo(E("dat/tmp")).isDir());
        // Hidden and System are named because the default filter of isEmpty() passes over dot
        // files and would miss a leftover .hidden.
        QVERIFY(QDir(E("dat/tmp")).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    }

    void folderInTheWayFailsTheStart()
    {
        // A plain file named dat makes it impossible to create the folder of that name, and the
        // start has to report this.
        writeAll(E("dat"), "not a folder");
        QVERIFY(!TServerFunctions::makeDirAndFiles());
    }

    // Which folder is E. An installed program's bin folder falls back to the
    // per-user data folder also when it is writable (for root).
    void programFolderRule_data()
    {
        QTest::addColumn<bool>("withHome");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<QString>("expected"); // home, exe or user
        QTest::newRow("KESTROVA_HOME first") << true << true << true << "home";
        QTest::newRow("writable build folder") << false << false << true << "exe";
        QTest::newRow("installed, writable") << false << true << true << "user";
        QTest::newRow("installed, not writable") << false << true << false << "user";
        QTest::newRow("not writable") << false << false << false << "user";
    }
    void programFolderRule()
    {
        QFETCH(bool, withHome);
        QFETCH(bool, installed);
        QFETCH(bool, writable);
        QFETCH(QString, expected);
        // Root ignores permission bits, so the folder would count as writable. The installed row
        // still runs, because there the answer is the user folder either way.
        if (!writable && geteuid() == 0 && !installed)
            QSKIP("root may write into any folder");
        QTemporaryDir top;
        const QString exe = top.filePath("bin");
        QVERIFY(QDir().mkpath(exe));
        if (installed) {
            // An installation is recognised by this desktop file in the share folder beside bin.
            QVERIFY(QDir().mkpath(top.filePath("share/applications")));
            writeAll(top.filePath("share/applications/kestrova.desktop"), "[Desktop Entry]\n");
        }
        if (!writable)
            QVERIFY(QFile::setPermissions(exe, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        // The home folder is never created, so the first row also shows that a given home is taken
        // as it is, even over an installed and writable bin.
        const QString home = withHome ? top.filePath("home") : QString();
        const QString folder = ProgramFolder::choose(home, exe);
        // Write permission is given back before the comparison, which may leave the test early.
        QFile::setPermissions(exe, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        const QString user = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QCOMPARE(folder, expected == "home" ? home : expected == "exe" ? exe : user);
    }

    void emptyingTmpDoesNotFollowLinks_data()
    {
        QTest::addColumn<bool>("tmpIsLink");
        QTest::newRow("link inside dat/tmp") << false;
        QTest::newRow("dat/tmp is a link") << true;
    }
    void emptyingTmpDoesNotFollowLinks()
    {
        QFETCH(bool, tmpIsLink);
        QTemporaryDir outside;
        writeAll(outside.filePath("precious.txt"), "keep me");
        QVERIFY(QDir().mkpath(outside.filePath("sub")));
        writeAll(outside.filePath("sub/also.txt"), "keep me too");

        // The folders are made by hand so that the link is already in place when makeDirAndFiles()
        // empties dat/tmp.
        QVERIFY(QDir().mkpath(E("dat")));
        if (tmpIsLink) {
            QVERIFY(QFile::link(outside.path(), E("dat/tmp")));
        } else {
            QVERIFY(QDir().mkpath(E("dat/tmp")));
            QVERIFY(QFile::link(outside.path(), E("dat/tmp/link")));
        }

        QVERIFY(TServerFunctions::makeDirAndFiles());
        QCOMPARE(readAll(outside.filePath("precious.txt")), QByteArray("keep me"));
        QCOMPARE(readAll(outside.filePath("sub/also.txt")), QByteArray("keep me too"));
        const QFileInfo tmp(E("dat/tmp"));
        // When dat/tmp itself was a link, it must have been replaced by a real folder, while the
        // files it pointed to remain.
        QVERIFY(tmp.isDir() && !tmp.isSymLink());
        QVERIFY(QDir(tmp.filePath()).isEmpty());
    }

    void relativeFolderIsNotDeleted()
    {
        QVERIFY(QDir().mkpath(E("victim")));
        const QString previous = QDir::currentPath();
        // With the temporary folder as current folder, the name victim would resolve to the
        // existing folder. Its survival thus shows that a relative path is refused, not merely not
        // found.
        QVERIFY(QDir::setCurrent(home->path()));
        UsunKatalog(QStringLiteral("victim"));
        // The current folder belongs to the whole process, so it is put back before the check and
        // before the temporary folder is removed.
        QVERIFY(QDir::setCurrent(previous));
        QVERIFY(QFileInfo(E("victim")).isDir());
    }

    void settingsWrittenAndReadBack_data()
    {
        QTest::addColumn<bool>("saveURL");
        QTest::addColumn<bool>("withTree");
        QTest::addColumn<QByteArray>("tail");

        // The tail is the exact file text after the date, so key order and spacing are fixed too.
        // saveURL is written as the text True or False, the index as a number and the tree's flags
        // as JSON booleans.
        QTest::newRow("remembered, tree shown")
            << true << true
            << QByteArray("\"type\":\"Kestrova\",\"saveURL\":\"True\",\"TovaskPath\":\"/opt/Tovask/Tovask.exe\","
                          "\"URL\":\"ostrel.local:8443\",\"login\":\"Łukasz Żółć\",\"indexOfConnection\":2,"
                          "\"systemTree\":{\"visible\":true,\"dock\":false,\"width\":350,\"height\":600,"
                          "\"top\":-10,\"left\":20}}]");
        // URL and login are written even when they are not to be remembered; it is the reading
        // that passes over them. A placement that was never set becomes an empty object.
        QTest::newRow("not remembered, no tree")
            << false << false
            << QByteArray("\"type\":\"Kestrova\",\"saveURL\":\"False\",\"TovaskPath\":\"/opt/Tovask/Tovask.exe\","
                          "\"URL\":\"ostrel.local:8443\",\"login\":\"Łukasz Żółć\",\"indexOfConnection\":2,"
                          "\"systemTree\":{}}]");
    }
    void settingsWrittenAndReadBack()
    {
        QFETCH(bool, saveURL);
        QFETCH(bool, withTree);
        QFETCH(QByteArray, tail);
        QVERIFY(TServerFunctions::makeDirAndFiles());

        TProgramSettings s;
        s.saveURL = saveURL;
        s.TovaskPath = QStringLiteral("/opt/Tovask/Tovask.exe");
        s.URL = QStringLiteral("ostrel.local:8443");
        s.login = QStringLiteral("Łukasz Żółć");
        s.indexOfConnection = 2;
        if (withTree)
            s.systemTree = TSystemTreePlacement{true, false, 350, 600, -10, 20};
        const QDateTime when(QDate(2024, 3, 9), QTime(17, 5, 42));
        QVERIFY(TServerFunctions::saveSettings(s, when));

        const QByteArray text = readAll(E("dat/cfg/program.cfg"));
        Json::Value parsed;
        QVERIFY(Json::parse(text, parsed));
        // The date is taken from the file and put back into the expected text, so only its time
        // part, 17:05:42, is fixed here and not its layout.
        const QString date = Json::readText(parsed.at(0), "date");
        QVERIFY(date.contains(QLatin1String("17:05:42")));
        QCOMPARE(text, "[{\"name\":\"program.cfg\",\"date\":\"" + date.toUtf8() + "\"," + tail);

        // Reading starts from other values, so with saveURL false the URL must still be u0 and the
        // login l0.
        TProgramSettings read = before();
        TServerFunctions::readSettings(read);
        QCOMPARE(read.saveURL, saveURL);
        QCOMPARE(read.TovaskPath, s.TovaskPath);
        QCOMPARE(read.indexOfConnection, 2);
        QCOMPARE(read.URL, saveURL ? s.URL : before().URL);
        QCOMPARE(read.login, saveURL ? s.login : before().login);
        QVERIFY(errors().isEmpty());
    }

    void savingNeedsTheFile()
    {
        QVERIFY(TServerFunctions::makeDirAndFiles());
        // Saving only rewrites an existing settings file: without it the call fails, logs one
        // error and creates nothing.
        QVERIFY(QFile::remove(E("dat/cfg/program.cfg")));
        QVERIFY(!TServerFunctions::saveSettings(before()));
        QVERIFY(!QFileInfo::exists(E("dat/cfg/program.cfg")));
        QCOMPARE(errors().size(), 1);
    }

    // The rows together fix the order of reading: saveURL first, then URL if it is true, then the
    // other fields. In the row "True without URL", saveURL is already taken over, but TovaskPath
    // stays t0 and the index 5 although the file holds both.
    void readingStopsAtTheFirstFault_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("held");
        QTest::addColumn<bool>("logged");
        QTest::addColumn<bool>("saveURL");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("tovask");
        QTest::addColumn<int>("index");

        const QByteArray good = "{\"saveURL\":\"True\",\"TovaskPath\":\"t1\",\"URL\":\"u1\",\"login\":\"l1\",\"indexOfConnection\":1}";
        // Rows that change nothing.
        QTest::newRow("object at the top") << good << false << true << false << "u0" << "t0" << 5;
        QTest::newRow("two objects") << "[" + good + "," + good + "]" << false << true << false << "u0" << "t0" << 5;
        QTest::newRow("list of a number") << QByteArray("[1]") << false << true << false << "u0" << "t0" << 5;
        QTest::newRow("empty") << QByteArray() << false << true << false << "u0" << "t0" << 5;
        // The first 40 characters end inside the key URL, after a complete saveURL and TovaskPath.
        // Both must stay unchanged, so nothing is applied from text that does not parse as a
        // whole.
        QTest::newRow("cut short") << "[" + good.left(40) << false << true << false << "u0" << "t0" << 5;
        QTest::newRow("not UTF-8") << QByteArray("[{\"saveURL\":\"True\",\"URL\":\"\xff\"}]") << false << true
                                   << false << "u0" << "t0" << 5;
        QTest::newRow("held by another process") << "[" + good + "]" << true << true << false << "u0" << "t0" << 5;
        // The file a first start writes has no saveURL, so reading stops there, and that is not
        // logged as an error.
        QTest::newRow("first start file")
            << QByteArray("[{\"name\":\"program.cfg\",\"date\":\"x\",\"type\":\"Kestrova\"}]") << false << false
            << false << "u0" << "t0" << 5;
        // An unreadable saveURL stops the reading without a log entry, so even the valid
        // TovaskPath is not taken over.
        QTest::newRow("saveURL not a Boolean")
            << QByteArray("[{\"saveURL\":\"maybe\",\"TovaskPath\":\"t1\",\"URL\":\"u1\",\"login\":\"l1\"}]") << false
            << false << false << "u0" << "t0" << 5;
        // Rows that stop part-way or skip a field.
        QTest::newRow("True without URL")
            << QByteArray("[{\"saveURL\":\"True\",\"TovaskPath\":\"t1\",\"indexOfConnection\":1}]") << false << false
            << true << "u0" << "t0" << 5;
        QTest::newRow("whole") << "[" + good + "]" << false << false << true << "u1" << "t1" << 1;
        // The missing TovaskPath is skipped without ending the read, and the index is accepted as
        // text: "3" gives 3.
        QTest::newRow("lower case, index as text")
            << QByteArray("[{\"saveURL\":\"true\",\"URL\":\"u1\",\"login\":\"l1\",\"indexOfConnection\":\"3\"}]")
            << false << false << true << "u1" << "t0" << 3;
        // With False the URL is passed over and u0 stays, yet TovaskPath is still read. An index
        // that is no number becomes -1 instead of keeping 5.
        QTest::newRow("False keeps the edits, bad index")
            << QByteArray("[{\"saveURL\":\"False\",\"TovaskPath\":\"t1\",\"URL\":\"u1\",\"indexOfConnection\":\"x\"}]")
            << false << false << false << "u0" << "t1" << -1;
    }
    void readingStopsAtTheFirstFault()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, held);
        QFETCH(bool, logged);
        QFETCH(bool, saveURL);
        QFETCH(QString, url);
        QFETCH(QString, tovask);
        QFETCH(int, index);

        QVERIFY(QDir().mkpath(E("dat/cfg")));
        const QString file = E("dat/cfg/program.cfg");
        writeAll(file, content);
        int fd = -1;
        if (held) {
            // A flock lock belongs to the opened file, not to the process, so this second
            // descriptor blocks readSettings() just as another program would.
            fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
            QVERIFY(fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0);
        }

        TProgramSettings s = before();
        TServerFunctions::readSettings(s);
        if (fd >= 0)
            ::close(fd);

        QCOMPARE(s.saveURL, saveURL);
        QCOMPARE(s.URL, url);
        // URL and login are taken over together in these rows, so the expected login follows from
        // the expected URL.
        QCOMPARE(s.login, url == QLatin1String("u1") ? QStringLiteral("l1") : QStringLiteral("l0"));
        QCOMPARE(s.TovaskPath, tovask);
        QCOMPARE(s.indexOfConnection, index);
        QCOMPARE(!errors().isEmpty(), logged);
    }

    void missingFileIsLoggedAndChangesNothing()
    {
        // Unlike a missing key, a missing file counts as an error and is logged exactly once.
        TProgramSettings s = before();
        TServerFunctions::readSettings(s);
        QCOMPARE(s.URL, before().URL);
        QCOMPARE(s.indexOfConnection, before().indexOfConnection);
        QCOMPARE(errors().size(), 1);
    }

    void saveStringReplacesWholeFile()
    {
        const QString file = E("server.cfg");
        QVERIFY(TServerFunctions::saveStringToFile(file, QStringLiteral("stara treść, dłuższa niż nowa")));

        // A reader of the old file keeps seeing all of it: the new text goes in beside
        // it and replaces it whole.
        QFile reader(file);
        // The file is opened before the second save but read only after it, so the old text can
        // come only from the old file, still held open.
        QVERIFY(reader.open(QIODevice::ReadOnly));
        QVERIFY(TServerFunctions::saveStringToFile(file, QStringLiteral("[\"ź\"]")));
        QCOMPARE(QString::fromUtf8(reader.readAll()), QStringLiteral("stara treść, dłuższa niż nowa"));
        // The new text is shorter than the old one, so any remains of the old content would show
        // here.
        QCOMPARE(readAll(file), QByteArray("[\"\xc5\xba\"]"));

        // Missing parent folders make the save fail and are not created on the way.
        QVERIFY(!TServerFunctions::saveStringToFile(E("no/such/folder/x.cfg"), QStringLiteral("x")));
        QVERIFY(!QFileInfo::exists(E("no")));
    }

    void smallFileHelpers()
    {
        QVERIFY(QDir().mkpath(E("svg")));
        writeAll(E("svg/b.svg"), "12345");
        // Seven bytes: one, then the five of <svg>, then one more. The outer two are not valid
        // UTF-8, which matters for the loading check below.
        writeAll(E("svg/a.svg"), "\xe9<svg>\x80");
        QCOMPARE(TServerFunctions::FileSize(E("svg/b.svg")), qint64(5));
        // A pattern gives the size of a single file, not a sum: 7 is a.svg, first by name although
        // written second, where the sum would be 12.
        QCOMPARE(TServerFunctions::FileSize(E("svg/*.svg")), qint64(7));
        QCOMPARE(TServerFunctions::FileSize(E("svg/none.svg")), qint64(0));
        QCOMPARE(TServerFunctions::FileSize(E("svg")), qint64(0));

        bool ok = false;
        const QString text = TServerFunctions::LoadFileToStr(E("svg/a.svg"), &ok);
        QVERIFY(ok);
        // Seven characters from seven bytes show that each byte becomes one character, as in
        // Latin-1. Decoding as UTF-8 would not keep the two outer bytes.
        QCOMPARE(text.size(), 7);
        QCOMPARE(text, QString::fromLatin1("\xe9<svg>\x80"));
        QCOMPARE(TServerFunctions::LoadFileToStr(E("svg/none.svg"), &ok), QString());
        // The flag still held true from the successful load, so the failed one must have set it to
        // false.
        QVERIFY(!ok);

        // A missing file and a folder both count as not in use; only a lock held on an existing
        // file, as taken below, gives true.
        QVERIFY(!TServerFunctions::IsFileInUse(E("svg/none.svg")));
        QVERIFY(!TServerFunctions::IsFileInUse(E("svg")));
        QVERIFY(!TServerFunctions::IsFileInUse(E("svg/b.svg")));
        const int fd = ::open(QFile::encodeName(E("svg/b.svg")).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0);
        QVERIFY(TServerFunctions::IsFileInUse(E("svg/b.svg")));
        ::close(fd);
        QVERIFY(!TServerFunctions::IsFileInUse(E("svg/b.svg")));

        // The path ends with a slash, so callers can append a file name directly.
        QCOMPARE(TServerFunctions::getApplicationPath(), QDir(home->path()).absolutePath() + "/");
    }
};

QTEST_MAIN(tst_LocalFiles)
#include "tst_localfiles.moc"
