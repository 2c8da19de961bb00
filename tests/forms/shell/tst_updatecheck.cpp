/*
 * Runs the update window, its silent background check and the configurator download against a
 * local fake server, from the version request to the signed installation. init() gives each test a
 * temporary home and program folder, points the forms at the server and replaces the internet
 * test, the program start and the quit by local functions. The forms work asynchronously, so tests
 * set the server's answer and any message box answer first, open the window, then wait for a
 * visible result. The server and the two signing keys outlive single tests, while folders, forms
 * and boxes are renewed.
 */
#include "CheckForUpdate.h"
#include "Screenshots.h"
#include "FileDownload.h"
#include "Ustawienia.h"

#include "FakeMessageBoxes.h"
#include "FakeVersionServer.h"
#include "LogRecorder.h"
#include "ProgramFolder.h"
#include "RequestRoadFixture.h"
#include "SerwerFunkcje.h"
#include "SerwerZaufanie.h"
#include "ServiceConfig.h"
#include "SprawdzanieWersji.h"
#include "TestArchive.h"
#include "TestSigning.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A file that cannot be opened and an empty one look the same here, so a missing file fails any
// comparison with real content.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &data)
{
    // Creates the missing parent folders first. A short write counts as failure.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// The literal is split because E is a hex digit and would otherwise be read as part of the \x7f
// escape. The 16 bytes are 0x7f and 15 characters; 200 repeats give 3200 bytes.
const QByteArray kNewProgram = QByteArray("\x7f" "ELF new program", 16).repeated(200);
const QByteArray kOldProgram = "old program";

} // namespace

// Covers three paths that share one fake server: the window, the check behind the menu and the
// configurator download.
class TestUpdateCheck : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void checkInTheWindow_data();
    void checkInTheWindow();
    void serverErrorInTheWindow();
    void failedDownload();
    void noInternet();
    void backgroundCheck_data();
    void backgroundCheck();
    void downloadAndInstall_data();
    void downloadAndInstall();
    void configurator_data();
    void configurator();
    void configuratorEndpointFails();
    void configuratorClosedDuringDownload();

private:
    // An archive of the program as the publisher ships it.
    QByteArray package(const QString &folder, const QString &name, const QByteArray &program, const QString &signer)
    {
        const QString prefix = folder.isEmpty() ? QString() : folder + QLatin1Char('/');
        QList<QPair<QString, QByteArray>> members{{prefix + name, program}};
        if (signer == QLatin1String("publisher"))
            members.append({prefix + name + QStringLiteral(".sig"), publisher.sign(program)});
        else if (signer == QLatin1String("other"))
            members.append({prefix + name + QStringLiteral(".sig"), other.sign(program)});
        // A member that is not part of the program, so that tests can see whether it is left
        // behind after the installation.
        members.append({prefix + QStringLiteral("readme.txt"), "extra"});
        return testZipBytes(members);
    }
    // The check has reported and freed itself.
    static bool checkDone() { return FormUpdate->findChildren<TSprawdzCzyJestNowaWersjaAplikacji *>().isEmpty(); }

    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<QTemporaryDir> programDir;
    std::unique_ptr<FakeMessageBoxes> boxes;
    FakeVersionServer server;
    // Its public half goes into the configuration in init(), so signatures made with it count as
    // the publisher's.
    TestSigningKey publisher;
    // Makes well-formed signatures that do not belong to the configured key.
    TestSigningKey other;
    // The widget the windows are opened from; it is disabled while they are open.
    QWidget *opener = nullptr;
    QStringList started;
    int quits = 0;
};

void TestUpdateCheck::init()
{
    home = std::make_unique<QTemporaryDir>();
    programDir = std::make_unique<QTemporaryDir>();
    // The root is moved before the configuration is reloaded and the files are made, so that both
    // work in the temporary home.
    ProgramFolder::setRoot(home->path());
    ServiceConfig::reload();
    SerwerZaufanie::WyczyscPamiec();
    QVERIFY(TServerFunctions::makeDirAndFiles());
    // The server is started once for the whole run. The flag stays false after a failed start, so
    // the next test tries again.
    static bool started_ = false;
    if (!started_)
        QVERIFY(started_ = server.start());
    // Tests read the first request and count requests, so those of earlier tests have to go.
    server.requests.clear();
    ServiceConfig::setForTest(ServiceConfig::Key::CaFile, server.caPath());
    ServiceConfig::setForTest(ServiceConfig::Key::PublisherPublicKey, publisher.publicKeyPem());
    boxes = std::make_unique<FakeMessageBoxes>();
    started.clear();
    quits = 0;
    opener = new QWidget;
    opener->resize(400, 300);
    opener->show();
    // The pointer is not kept: the new form is reached through the global FormUpdate, as in the
    // next lines. The two forms below work the same way.
    new TFormUpdate();
    FormUpdate->AdresSerweraWersji = server.url();
    FormUpdate->FolderProgramu = programDir->path();
    FormUpdate->PolaczenieZInternetem = [] { return true; };
    // Records the path instead of starting a program, and reports success to the caller.
    FormUpdate->UruchomProgram = [this](const QString &p) {
        started << p;
        return true;
    };
    FormUpdate->ZakonczAplikacje = [this] { ++quits; };
    new TFormUstawienia();
    new TFormFileDownload();
    FormFileDownload->AdresSerweraWersji = server.url();
}

void TestUpdateCheck::cleanup()
{
    // The forms go while the fake boxes, the folders and the test configuration still exist, so
    // nothing they do on the way out meets the real ones.
    delete FormFileDownload;
    delete FormUstawienia;
    delete FormUpdate;
    delete opener;
    boxes.reset();
    ProgramFolder::setRoot(QString());
    ServiceConfig::reload();
    // Destroying a QTemporaryDir removes the folder with its contents, hence after everything that
    // uses it.
    programDir.reset();
    home.reset();
}

void TestUpdateCheck::checkInTheWindow_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("offersDownload");
    QTest::addColumn<bool>("logged");
    // Builds an answer in the server's format: null in err and one result with the version and a
    // link. The link is not followed in this test.
    const auto version = [](const char *v) {
        return QByteArray("{\"err\":null,\"results\":[{\"version\":\"") + v
               + "\",\"link_app\":\"https://h.example/files/x.zip\"}]}";
    };
    const QString failed = QStringLiteral("Operacja nieudana!");
    QTest::newRow("newer") << version("0.2.0.0")
                           << QStringLiteral("Dostępna jest nowa wersja programu!\n\nKestrova - 0.2.0.0") << true
                           << false;
    QTest::newRow("same") << version("0.1.0.3") << QStringLiteral("Używasz najnowszej wersji aplikacji!") << false
                          << false;
    QTest::newRow("older") << version("0.0.9.9") << QStringLiteral("Używasz najnowszej wersji aplikacji!") << false
                           << false;
    // An answer that cannot be used says that the check failed.
    QTest::newRow("8 characters") << version("0.1.0.10") << failed << false << true;
    QTest::newRow("5 characters") << version("0.1.1") << failed << false << true;
    QTest::newRow("not a digit") << version("0.1.x.3") << failed << false << true;
    QTest::newRow("err") << QByteArray("{\"err\":{\"code\":\"X\"},\"results\":[]}") << failed << false << true;
    QTest::newRow("empty") << QByteArray() << failed << false << true;
    QTest::newRow("not JSON") << QByteArray("<html>") << failed << false << true;
    QTest::newRow("no results") << QByteArray("{\"err\":null}") << failed << false << true;
}

// The window's texts come from the text table; the answer decides the label,
// and the buttons work again whatever it was.
void TestUpdateCheck::checkInTheWindow()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, label);
    QFETCH(bool, offersDownload);
    QFETCH(bool, logged);
    // Has to precede PokazOkno(), which starts the check.
    server.setVersionAnswer(200, answer);
    LogRecorder log;
    FormUpdate->PokazOkno(opener, true);
    QVERIFY(!opener->isEnabled());
    QCOMPARE(FormUpdate->windowTitle(), QStringLiteral("Kestrova - Sprawdzanie aktualizacji"));
    QCOMPARE(FormUpdate->Button2->text(), QStringLiteral("Sprawdź ponownie"));
    // Checked before the event loop runs again, while the answer cannot have been handled yet.
    QCOMPARE(FormUpdate->Label1->text(), QStringLiteral("Sprawdzam dostępność aktualizacji.."));
    QVERIFY(!FormUpdate->Button1->isEnabled());
    // A finished check deletes itself from the form's children, but there is none before a check
    // starts either. Waiting for a request as well rules out that early moment.
    QVERIFY(waitFor([this] { return !server.requests.isEmpty() && checkDone(); }));
    QCOMPARE(FormUpdate->Label1->text(), label);
    QVERIFY(FormUpdate->Button1->isEnabled() && FormUpdate->Button2->isEnabled());
    // isVisibleTo() asks for the button's own state relative to the form, so it does not depend on
    // the form being on screen.
    QCOMPARE(FormUpdate->Button3->isVisibleTo(FormUpdate), offersDownload);
    QCOMPARE(log.messages(QStringLiteral("ERROR_BREVIK_PL")).size(), logged ? 1 : 0);
    QVERIFY(boxes->boxes().isEmpty());

    // The request is part of the contract with the server: path, JSON body, user agent and content
    // type are compared exactly.
    const FakeVersionServer::Request r = server.requests.first();
    QCOMPARE(r.path, QStringLiteral("/ver_control/get_version.php"));
    QCOMPARE(r.body, QByteArray("{\"software\":\"kestrova\"}"));
    QCOMPARE(r.userAgent, QByteArray("qXv"));
    QCOMPARE(r.contentType, QByteArray("application/json"));
    if (offersDownload)
        FormUpdate->grab().save(Screenshots::path(QStringLiteral("kestrova_update.png")));
    FormUpdate->close();
    QVERIFY(opener->isEnabled());
}

void TestUpdateCheck::serverErrorInTheWindow()
{
    // An HTTP error is treated differently from an unusable answer with status 200: it also raises
    // an error box.
    server.setVersionAnswer(500, "{}");
    FormUpdate->PokazOkno(opener, true);
    QVERIFY(waitFor([this] { return !boxes->boxes().isEmpty(); }));
    QCOMPARE(boxes->last().title, QStringLiteral("Kestrova - Błąd"));
    QCOMPARE(boxes->last().text, QStringLiteral("Nie udało mi połączyć się z serwerem!"));
    QVERIFY(boxes->last().style & MB_ICONERROR);
    QCOMPARE(FormUpdate->Label1->text(), QStringLiteral("Nie udało mi połączyć się z serwerem!"));
    QVERIFY(FormUpdate->Button1->isEnabled() && FormUpdate->Button2->isEnabled());
}

// A download that fails says so, ends the progress panel and may be tried again.
void TestUpdateCheck::failedDownload()
{
    // The link names a file for which no setFile() was made, so the version check succeeds and the
    // download fails.
    server.setVersion(QStringLiteral("0.1.0.4"), server.url(QStringLiteral("files/gone-0.1.0.4.zip")).toString());
    FormUpdate->PokazOkno(opener, true);
    QVERIFY(waitFor([] { return FormUpdate->Button3->isVisibleTo(FormUpdate); }));
    FormUpdate->Button3->click();
    QVERIFY(waitFor([this] { return !boxes->boxes().isEmpty(); }));
    QCOMPARE(boxes->last().title, QStringLiteral("Kestrova - Błąd"));
    QCOMPARE(boxes->last().text, QStringLiteral("Operacja nieudana!"));
    QVERIFY(!FormUpdate->PanelPostepu->isVisibleTo(FormUpdate));
    QVERIFY(!FormUpdate->PanelInstalacji->isVisibleTo(FormUpdate));
    QVERIFY(FormUpdate->Button3->isEnabled() && FormUpdate->Button3->isVisibleTo(FormUpdate));
    QVERIFY(FormUpdate->Button1->isEnabled());
    // A failed download must not leave an archive in the program folder.
    QVERIFY(!QFile::exists(QDir(programDir->path()).filePath(QStringLiteral("0.1.0.4.zip"))));
}

void TestUpdateCheck::noInternet()
{
    FormUpdate->PolaczenieZInternetem = [] { return false; };
    FormUpdate->PokazOkno(opener, true);
    QCOMPARE(FormUpdate->Label1->text(), QStringLiteral("Brak dostępu do Internetu!"));
    QVERIFY(FormUpdate->Button1->isEnabled() && FormUpdate->Button2->isEnabled());
    // Gives a request sent by mistake 50 ms to arrive before the list is checked.
    settle(50);
    QVERIFY(server.requests.isEmpty());
}

void TestUpdateCheck::backgroundCheck_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("answer"); // of the question, when one comes
    QTest::addColumn<bool>("asks");
    QTest::addColumn<bool>("opens");
    QTest::newRow("newer, cancelled") << 200 << "0.1.0.4" << int(MessageBoxAnswer::Cancel) << true << false;
    QTest::newRow("newer, accepted") << 200 << "0.1.0.4" << int(MessageBoxAnswer::Ok) << true << true;
    QTest::newRow("same") << 200 << "0.1.0.3" << int(MessageBoxAnswer::Ok) << false << false;
    // Even with a newer version named in the row, a failed background check shows nothing.
    QTest::newRow("server error") << 503 << "0.1.0.4" << int(MessageBoxAnswer::Ok) << false << false;
}

// The start menu's check stays silent unless a newer version is found; then
// it asks, and OK opens the window, which checks again.
void TestUpdateCheck::backgroundCheck()
{
    QFETCH(int, status);
    QFETCH(QString, version);
    QFETCH(int, answer);
    QFETCH(bool, asks);
    QFETCH(bool, opens);
    // For a status other than 200 the next lines replace this answer.
    server.setVersion(version, QStringLiteral("https://h.example/files/0.1.0.4.zip"));
    if (status != 200)
        server.setVersionAnswer(status, "{}");
    // Set in advance, because the question appears while the test waits below. Rows without a
    // question leave it unused.
    boxes->answer(MessageBoxAnswer(answer));
    FormUpdate->SprawdzWTle();
    QVERIFY(waitFor([this] { return !server.requests.isEmpty() && checkDone(); }));
    QCOMPARE(boxes->boxes().size(), asks ? 1 : 0);
    if (asks) {
        QCOMPARE(boxes->last().title, QStringLiteral("Kestrova - Aktualizacja programu"));
        // The box text separates its lines with \r\n, while the label in the window uses \n.
        QCOMPARE(boxes->last().text, QStringLiteral("Dostępna jest nowa wersja programu!\r\n\r\nKestrova - 0.1.0.4\r\n\r\n"
                                                    "Czy chcesz pobrać nową wersję programu?"));
    }
    QCOMPARE(FormUpdate->isVisible(), opens);
    if (opens) {
        // The window runs a check of its own, so two requests have to arrive: one from the
        // background and one from the window.
        QVERIFY(waitFor([this] { return server.requests.size() == 2 && FormUpdate->Button1->isEnabled(); }));
        QVERIFY(FormUpdate->Button3->isVisibleTo(FormUpdate));
    }
}

void TestUpdateCheck::downloadAndInstall_data()
{
    QTest::addColumn<QString>("signer");
    QTest::addColumn<int>("restart");
    QTest::addColumn<bool>("installed");
    QTest::newRow("signed, restart refused") << "publisher" << int(MessageBoxAnswer::Cancel) << true;
    QTest::newRow("signed, restart") << "publisher" << int(MessageBoxAnswer::Ok) << true;
    // The restart value is unused in the two rejected rows, since no question about restarting
    // comes.
    QTest::newRow("signed by another key") << "other" << 0 << false;
    QTest::newRow("unsigned") << "none" << 0 << false;
}

// The archive named by the answer is downloaded into the program's folder;
// only a program with the publisher's signature replaces the running one.
void TestUpdateCheck::downloadAndInstall()
{
    QFETCH(QString, signer);
    QFETCH(int, restart);
    QFETCH(bool, installed);
    const QDir dir(programDir->path());
    // An old program has to be in place, so that the test can tell a replacement from a file left
    // alone.
    QVERIFY(writeFile(dir.filePath(QStringLiteral("Kestrova")), kOldProgram));
    server.setFile(QStringLiteral("0.1.0.4.zip"), package(QStringLiteral("0.1.0.4"), QStringLiteral("Kestrova"),
                                                            kNewProgram, signer));
    server.setVersion(QStringLiteral("0.1.0.4"), server.url(QStringLiteral("files/0.1.0.4.zip")).toString());
    FormUpdate->PokazOkno(opener, true);
    QVERIFY(waitFor([] { return FormUpdate->Button3->isVisibleTo(FormUpdate); }));
    FormUpdate->Button3->click();
    QVERIFY(FormUpdate->PanelPostepu->isVisibleTo(FormUpdate));
    QVERIFY(waitFor([] { return FormUpdate->PanelInstalacji->isVisibleTo(FormUpdate); }));
    QCOMPARE(FormUpdate->LabelStatus->text(), QStringLiteral("Pobieranie zakończone"));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("0.1.0.4.zip"))));
    // Only an accepted program leads to the restart question, so only then is an answer prepared.
    if (installed)
        boxes->answer(MessageBoxAnswer(restart));
    FormUpdate->Button4->click();

    // One box in both cases: the restart question or the error.
    QCOMPARE(boxes->boxes().size(), 1);
    // The archive, the extra member and the unpacked folder must be gone whether the installation
    // succeeded or not.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("0.1.0.4.zip"))));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("readme.txt"))));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("0.1.0.4"))));
    if (!installed) {
        QCOMPARE(boxes->last().text, QStringLiteral("Operacja nieudana!"));
        // A rejected archive leaves the old program untouched, without a backup beside it, and
        // closes the window.
        QCOMPARE(readFile(dir.filePath(QStringLiteral("Kestrova"))), kOldProgram);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("Kestrova.old"))));
        QVERIFY(!FormUpdate->isVisible());
        return;
    }
    QCOMPARE(boxes->last().title, QStringLiteral("Kestrova - Pytanie"));
    QCOMPARE(readFile(dir.filePath(QStringLiteral("Kestrova"))), kNewProgram);
    // The replaced program is kept under the name Kestrova.old.
    QCOMPARE(readFile(dir.filePath(QStringLiteral("Kestrova.old"))), kOldProgram);
    // The old file was written without setting execute permission, so the installation itself has
    // to make the new one executable.
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("Kestrova"))).isExecutable());
    QCOMPARE(readFile(ProgramFolder::path(QStringLiteral("dat/cfg/program_js.cfg"))), QByteArray("new"));
    if (restart == int(MessageBoxAnswer::Ok)) {
        QCOMPARE(started, QStringList{dir.filePath(QStringLiteral("Kestrova"))});
        // Restarting takes two steps, starting the new program and quitting this one; each is
        // counted once.
        QCOMPARE(quits, 1);
    } else {
        QVERIFY(started.isEmpty());
        QCOMPARE(quits, 0);
        QVERIFY(!FormUpdate->PanelInstalacji->isVisibleTo(FormUpdate));
    }
}

void TestUpdateCheck::configurator_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("signer");
    QTest::newRow("in a folder named like the archive") << "T-1.2.0" << "publisher";
    QTest::newRow("at the top level") << "" << "publisher";
    QTest::newRow("unsigned") << "T-1.2.0" << "none";
}

// The configurator's archive is downloaded, asked about and installed into
// "Tovask"; the preferences window shows the new path at once.
void TestUpdateCheck::configurator()
{
    QFETCH(QString, folder);
    QFETCH(QString, signer);
    const QDir dir(programDir->path());
    server.setFile(QStringLiteral("T-1.2.0.zip"), package(folder, QStringLiteral("Tovask"), kNewProgram, signer));
    server.setVersion(QStringLiteral("1.2.0.0"), server.url(QStringLiteral("files/T-1.2.0.zip")).toString());
    // Answers the question whether to install, which appears when the download is complete.
    boxes->answer(MessageBoxAnswer::Ok);
    // The preferences window comes first, because it is the opener of the download window and has
    // to show the installed path.
    FormUstawienia->PokazOknoPreferencji(opener, 1);
    FormFileDownload->PokazOkno(FormUstawienia, dir.path() + QLatin1Char('/'));
    QVERIFY(!FormUstawienia->isEnabled());
    QCOMPARE(FormFileDownload->LabelStatus->text(), QStringLiteral("Łączę się do serwera..."));
    QVERIFY(waitFor([] { return !FormFileDownload->isVisible(); }));
    QVERIFY(FormUstawienia->isEnabled());

    // The configurator uses another endpoint and another user agent than the program's own check.
    const FakeVersionServer::Request r = server.requests.first();
    QCOMPARE(r.path, QStringLiteral("/ver_control/getVersion.php"));
    QCOMPARE(r.body, QByteArray("{\"software\":\"tovask\"}"));
    QVERIFY(r.userAgent.startsWith("Mozilla/5.0"));
    QCOMPARE(boxes->boxes().first().text, QStringLiteral("Pobieranie ukończone. Czy mam zainstalować aplikację \"Tovask\"?"));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("T-1.2.0.zip"))));
    // The target is the same for both archive layouts: a folder Tovask with the program of that
    // name inside.
    const QString installed = dir.filePath(QStringLiteral("Tovask/Tovask"));
    if (signer == QLatin1String("publisher")) {
        QCOMPARE(boxes->boxes().size(), 1);
        QCOMPARE(readFile(installed), kNewProgram);
        QCOMPARE(FormUstawienia->Memo1->toPlainText(), installed);
        // Closing the preferences stores the path, so the settings are read back only afterwards.
        FormUstawienia->close();
        TProgramSettings s;
        TServerFunctions::readSettings(s);
        QCOMPARE(s.TovaskPath, installed);
    } else {
        // The signature is checked after the question, so a second box with the error follows it
        // and the path stays empty.
        QCOMPARE(boxes->last().text, QStringLiteral("Operacja nieudana!"));
        QVERIFY(!QFile::exists(installed));
        QVERIFY(FormUstawienia->Memo1->toPlainText().isEmpty());
    }
}

void TestUpdateCheck::configuratorEndpointFails()
{
    // The status is 200 but err is set, so the failure comes from the content of the answer.
    server.setVersionAnswer(200, "{\"err\":{\"code\":\"X\"},\"results\":[]}");
    FormFileDownload->PokazOkno(opener, programDir->path());
    QVERIFY(waitFor([] { return !FormFileDownload->isVisible(); }));
    QCOMPARE(boxes->boxes().size(), 1);
    QCOMPARE(boxes->last().text, QStringLiteral("Nie udało się połączyć z serwerem!"));
    QCOMPARE(boxes->last().title, QStringLiteral("Bląd"));
    QVERIFY(opener->isEnabled());
}

// Closing the window while the download runs: no question, no installation.
void TestUpdateCheck::configuratorClosedDuringDownload()
{
    server.setFile(QStringLiteral("T-1.2.0.zip"), package(QString(), QStringLiteral("Tovask"), kNewProgram,
                                                          QStringLiteral("publisher")));
    server.setVersion(QStringLiteral("1.2.0.0"), server.url(QStringLiteral("files/T-1.2.0.zip")).toString());
    FormFileDownload->PokazOkno(opener, programDir->path());
    // The first request shows that the work is under way; the window is then closed in the middle
    // of it.
    QVERIFY(waitFor([this] { return !server.requests.isEmpty(); }));
    FormFileDownload->Button2->click();
    QVERIFY(!FormFileDownload->isVisible());
    // Runs the event loop for 300 ms, enough for a late answer to show up as a question or an
    // installed file if closing had not stopped the work.
    settle(300);
    QVERIFY(boxes->boxes().isEmpty());
    QVERIFY(!QFile::exists(QDir(programDir->path()).filePath(QStringLiteral("Tovask/Tovask"))));
}

QTEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
