/*
 * Builds and takes down the world a GUI test runs in, much of it held in program-wide globals: the
 * program folder, the service settings, the request queue, the current task and the window
 * pointers. setUp() and setUpWindows() both start from prepareHome(); setUpProgramHome() writes a
 * settings file instead and leaves the windows to the test. Waiting goes through idle(), which
 * reads q together with the queue and task globals. Since those globals outlive the fixture,
 * tearDown() has to run before the next set-up, and it copes with a set-up that stopped halfway.
 */
#include "GuiFixture.h"
#include "GuiNavigation.h"

#include "Communication.h"
#include "PolaczenieInterfejsuSerwera.h"
#include "ProgramFolder.h"
#include "ProgramStart.h"
#include "Screenshots.h"
#include "SerwerDB.h"
#include "SerwerFunkcje.h"
#include "SerwerOknoCzekania.h"
#include "SerwerOknoGlowne.h"
#include "SerwerObrazowWarstw.h"
#include "SerwerOknoLogowanie.h"
#include "SerwerTrybSerwisowyLogowanie.h"
#include "SerwerZaufanie.h"
#include "ServiceConfig.h"
#include "StanProgramu.h"
#include "ZakonczenieZadania.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

GuiFixture::GuiFixture() = default;

GuiFixture::~GuiFixture()
{
    // home is the first thing a set-up makes and the last thing tearDown() drops, so it tells
    // whether there is anything left to undo. A second tearDown() after the test's own is thereby
    // skipped.
    if (home)
        tearDown();
}

bool GuiFixture::prepareHome()
{
    home = std::make_unique<QTemporaryDir>();
    // The root moves first, because the settings and the folder tree made below belong to the new
    // folder. Cached settings and certificate decisions of an earlier test are dropped before
    // anything can use them.
    ProgramFolder::setRoot(home->path());
    ServiceConfig::reload();
    SerwerZaufanie::WyczyscPamiec();
    if (!TServerFunctions::makeDirAndFiles())
        return false;
    boxes = std::make_unique<FakeMessageBoxes>();
    files = std::make_unique<FakeFileChooser>();
    log = std::make_unique<LogRecorder>();
    TrybSerwisowyAktywny = false;
    FunkcjeSerwisoweWidoczne = false;
    AktualneZadanie = 0;
    SerwerTablicaKojekaZapytan.clear();
    return true;
}

bool GuiFixture::setUpWindows()
{
    if (!prepareHome())
        return false;
    FormSerwerOknoCzekania = new TFormSerwerOknoCzekania();
    w = new TFormSerwerOknoGlowne();
    // Replaced by an empty function so that closing a window cannot end the test program.
    w->ZakonczAplikacje = [] {};
    return DB != nullptr;
}

bool GuiFixture::setUp(const std::function<void(SimulatedOstrelServer &)> &prepare, MessageBoxAnswer unscripted)
{
    if (!prepareHome())
        return false;
    boxes->setDefaultAnswer(unscripted);
    TrybSerwisowyAktywny = true; // the simulated server listens on another port than 443
    server_ = std::make_unique<SimulatedOstrelServer>();
    // The CA has to be known before the first connection, which logIn() makes; the server's test
    // certificate is checked against it.
    ServiceConfig::setForTest(ServiceConfig::Key::CaFile, server_->caPath());
    if (!server_->loadSeed(SimulatedOstrelServer::defaultSeedPath()))
        return false;
    if (prepare)
        prepare(*server_);
    if (!server_->start())
        return false;
    // The program hashes the password with this suffix appended. With a suffix other than the
    // server's the two hashes would differ and the login below could not succeed.
    ServiceConfig::setForTest(ServiceConfig::Key::PasswordSuffix, server_->passwordSuffix());

    FormSerwerOknoLogowanie = login = new TFormSerwerOknoLogowanie();
    login->ZakonczAplikacje = [] {};
    FormSerwerOknoCzekania = new TFormSerwerOknoCzekania();
    w = new TFormSerwerOknoGlowne();
    w->ZakonczAplikacje = [] {};
    FunkcjeSerwisoweWidoczne = false; // the main window took it from the service-mode switch
    PodlaczInterfejsSerwera();

    // The session the login window takes, with short timers: the periodic
    // device check never comes round.
    q = new TSerwerWatekKolejkaZapytan;
    q->TimerKonfiguratorSerweraTimeOut->setInterval(RequestRoad::kTick);
    q->TimerSekunda->setInterval(RequestRoad::kTick);
    q->TikiSprawdzeniaUrzadzen = 1000000;
    q->CzasNaWylogowanie = 400;
    q->CzasNaPolaczenie = 2000;
    SerwerWatekKolejkaZapytan = q;
    if (!logIn(kLogin, kPassword) || !w->isVisible() || login->isVisible() || !DB)
        return false;
    // The login has left its own requests and boxes behind. Clearing them lets a test count from
    // zero, so the first entry of serverFuncs() is something the test caused.
    server_->clearRequests();
    boxes->clear();
    return true;
}

bool GuiFixture::setUpProgramHome()
{
    // Set before the first step that can fail, so that tearDown() takes the whole-program path
    // even after a partial set-up.
    wholeProgram_ = true;
    home = std::make_unique<QTemporaryDir>();
    if (!home->isValid())
        return false;
    ProgramFolder::setRoot(home->path());
    server_ = std::make_unique<SimulatedOstrelServer>();
    if (!server_->loadSeed(SimulatedOstrelServer::defaultSeedPath()) || !server_->start())
        return false;
    if (!QDir().mkpath(ProgramFolder::path(QStringLiteral("dat/cfg"))))
        return false;
    Json::Object secrets;
    secrets.emplace("password_suffix", Json::toJsonString(server_->passwordSuffix()));
    secrets.emplace("service_mode_code", Json::toJsonString(kServiceCode));
    secrets.emplace("ca_file", Json::toJsonString(server_->caPath()));
    QFile cfg(ProgramFolder::path(QStringLiteral("dat/cfg/service.cfg")));
    if (!cfg.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    cfg.write(Json::writeUtf8(secrets));
    cfg.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Closing writes out what is still buffered; reload() on the next line would otherwise read an
    // incomplete file.
    cfg.close();
    ServiceConfig::reload();
    SerwerZaufanie::WyczyscPamiec();
    boxes = std::make_unique<FakeMessageBoxes>();
    log = std::make_unique<LogRecorder>();
    // Other tests log in at the same time: the layer-image server takes any free port.
    TSerwerObrazowWarstw::PortNowego = 0;
    TrybSerwisowyAktywny = false;
    FunkcjeSerwisoweWidoczne = false;
    AktualneZadanie = 0;
    return true;
}

void GuiFixture::tearDown()
{
    if (wholeProgram_) {
        delete SerwerWatekKolejkaZapytan;
        SerwerWatekKolejkaZapytan = nullptr;
        SerwerTablicaKojekaZapytan.clear();
        // Objects handed to deleteLater() are normally freed by the event loop, which need not run
        // again here. Sending the deferred deletes by hand frees them while the windows still
        // exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ProgramStart::destroyWindows();
        TSerwerObrazowWarstw::PortNowego = TSerwerObrazowWarstw::DomyslnyPort;
        wholeProgram_ = false;
    }
    // From here on the steps serve each kind of set-up: pointers that were never filled are null,
    // and deleting null does nothing. Windows go before the session, and both go before the log,
    // the boxes and the server, which they may still use while being destroyed.
    delete serviceLogin;
    serviceLogin = nullptr;
    delete w;
    w = nullptr;
    delete login;
    login = nullptr;
    delete FormSerwerOknoCzekania;
    FormSerwerOknoCzekania = nullptr;
    CeleZakonczenia.FormSerwerOknoCzekania.reset();
    delete SerwerWatekKolejkaZapytan;
    SerwerWatekKolejkaZapytan = nullptr;
    q = nullptr;
    SerwerTablicaKojekaZapytan.clear();
    InterfejsSerwera = TInterfejsSerwera();
    CeleZakonczenia.FormSerwerOknoLogowanie.reset();
    log.reset();
    files.reset();
    boxes.reset();
    server_.reset();
    TrybSerwisowyAktywny = false;
    FunkcjeSerwisoweWidoczne = false;
    AktualneZadanie = 0;
    // The root is reset before the temporary folder is deleted, so the program never points at a
    // folder that is gone.
    ProgramFolder::setRoot(QString());
    home.reset();
}

bool GuiFixture::logIn(const QString &user, const QString &password)
{
    if (!login || !SerwerWatekKolejkaZapytan)
        return false;
    // A second login starts with a ticket already present, so a non-empty Token alone would prove
    // nothing. With "A" before, only a different value such as "B" counts as success.
    const QString before = SerwerWatekKolejkaZapytan->Token;
    login->PokazOknoLogowania(nullptr);
    if (!QTest::qWaitForWindowExposed(login))
        return false;
    login->Edit3->setText(server_->address());
    login->Edit1->setText(user);
    login->Edit2->setText(password);
    if (!login->Button1->isEnabled())
        return false;
    QTest::mouseClick(login->Button1, Qt::LeftButton);
    // The session is read from the global again after the click, so that q and idle() follow
    // whichever session is current by then.
    q = SerwerWatekKolejkaZapytan;
    return waitIdle(10000) && q && !q->Token.isEmpty() && q->Token != before;
}

bool GuiFixture::enterServiceMode()
{
    if (!w)
        return false;
    ServiceConfig::setForTest(ServiceConfig::Key::ServiceModeCode, kServiceCode);
    // The dialog is made once and reused by later calls; tearDown() deletes it.
    if (!serviceLogin)
        serviceLogin = new TFormSerwerTrybSerwisowyLogowanie();
    serviceLogin->PokazOkno(w);
    QTest::keyClicks(serviceLogin->Edit3, kServiceCode);
    QTest::keyClick(serviceLogin->Edit3, Qt::Key_Return);
    // Checked at once, without running the event loop for a while: the Enter key must have
    // switched the mode by the time keyClick() returns.
    return w->TrybSerwisowy && !serviceLogin->isVisible();
}

bool GuiFixture::idle() const
{
    // Without a session this is false, so waitIdle() after setUpWindows() runs its full time and
    // then fails. The task code is checked as well, because the queue can be empty while a task
    // still waits for its completion step.
    return q && AktualneZadanie == 0 && SerwerTablicaKojekaZapytan.isEmpty()
           && q->Stan() == TSerwerWatekKolejkaZapytan::TStan::Bezczynna;
}

bool GuiFixture::waitIdle(int ms) const
{
    return waitFor([this] { return idle(); }, ms);
}

QString GuiFixture::currentTab() const { return GuiNavigation::currentTab(w); }

bool GuiFixture::openPage(const QString &caption, bool wait)
{
    return GuiNavigation::openPage(w, caption) && (!wait || waitIdle());
}

QAction *GuiFixture::action(const QString &name, QWidget *in) const
{
    return GuiNavigation::action(in ? in : static_cast<QWidget *>(w), name);
}

bool GuiFixture::triggerAction(const QString &name, QWidget *in)
{
    return GuiNavigation::triggerAction(in ? in : static_cast<QWidget *>(w), name);
}

QStringList GuiFixture::bodies(const QString &target) const
{
    QStringList list;
    for (const RecordedRequest &r : server_->requestsTo(target))
        list << QString::fromUtf8(r.body);
    return list;
}

QList<Json::Value> GuiFixture::jsonBodies(const QString &target) const
{
    QList<Json::Value> list;
    for (const RecordedRequest &r : server_->requestsTo(target))
        list << r.json();
    return list;
}

Json::Value GuiFixture::lastArgv(const QString &func) const
{
    const QList<RecordedRequest> r = server_->requestsTo(func);
    if (r.isEmpty())
        return {};
    // The parsed body stays in a local because argv points into it; the value is copied out on
    // return. A request without "argv" gives a null value, the same as no request at all.
    const Json::Value body = r.last().json();
    const Json::Value *argv = Json::findMember(body, "argv");
    return argv ? *argv : Json::Value();
}

QStringList GuiFixture::serverFuncs() const
{
    QStringList f;
    for (const RecordedRequest &r : server_->requests())
        f << (r.path == QLatin1String("DBForwarding") ? r.func() : r.path);
    return f;
}

QStringList GuiFixture::boxTexts() const
{
    QStringList t;
    for (const auto &b : boxes->boxes())
        t << b.text;
    return t;
}

QString GuiFixture::hashOf(const QString &password) const
{
    // The suffix goes after the password, and the UTF-8 bytes of both are hashed. "abc" with
    // suffix "X" hashes "abcX" and gives 32 lower-case hex digits.
    return QString::fromLatin1(
        QCryptographicHash::hash((password + server_->passwordSuffix()).toUtf8(), QCryptographicHash::Md5).toHex());
}

Json::Array GuiFixture::accounts() const { return server_->state().at("accounts").as_array(); }

bool GuiFixture::serverHasAccount(qint64 id) const
{
    for (const Json::Value &a : accounts())
        if (Json::toInt(Json::member(a, "id_user")) == id)
            return true;
    return false;
}

void GuiFixture::screenshot(QWidget *w, const QString &name)
{
    w->grab().save(Screenshots::path(QStringLiteral("kestrova-") + name + QStringLiteral(".png")));
}
