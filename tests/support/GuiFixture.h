#pragma once
// The fixture of the GUI tests: a temporary program folder, a running simulated
// server, scripted message boxes and file choosers, the real main, wait and login
// windows, and a session the user opened through the login window, its first
// fetches done. Pages open through the main window's menu or the system tree,
// actions through their menu entries. A test owns one and calls setUp() from
// init() and tearDown() from cleanup().

#include "Communication.h"
#include "FakeFileChooser.h"
#include "FakeMessageBoxes.h"
#include "Json.h"
#include "KodyZapytan.h"
#include "LogRecorder.h"
#include "RequestRoadFixture.h"
#include "SerwerDB.h"
#include "SerwerFunkcje.h"
#include "SerwerOknoCzekania.h"
#include "SerwerOknoGlowne.h"
#include "SimulatedOstrelServer.h"
#include "StanProgramu.h"
#include "ZakonczenieZadania.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class QAction;
class QWidget;
class TFormSerwerOknoLogowanie;
class TFormSerwerTrybSerwisowyLogowanie;

class GuiFixture {
public:
    static inline const QString kLogin = QStringLiteral("admin");
    static inline const QString kPassword = QStringLiteral("Admin.Test1");
    static inline const QString kServiceCode = QStringLiteral("Zx8Qw2Lm5Rt7Vb3");

    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<FakeMessageBoxes> boxes;
    std::unique_ptr<FakeFileChooser> files;
    std::unique_ptr<LogRecorder> log; // every log entry since setUp()
    TFormSerwerOknoGlowne *w = nullptr;
    TFormSerwerOknoLogowanie *login = nullptr;
    TSerwerWatekKolejkaZapytan *q = nullptr;
    TFormSerwerTrybSerwisowyLogowanie *serviceLogin = nullptr; // made by enterServiceMode()

    GuiFixture();
    ~GuiFixture();
    GuiFixture(const GuiFixture &) = delete;
    GuiFixture &operator=(const GuiFixture &) = delete;

    // `prepare` fills the server's state and handlers before it starts.
    // Message boxes that no test scripted get `unscripted`.
    bool setUp(const std::function<void(SimulatedOstrelServer &)> &prepare = {},
               MessageBoxAnswer unscripted = MessageBoxAnswer::Closed);
    // For the tests of the main window and its panes without a server: the
    // folder, the scripted boxes, the wait and the main window (not shown), no
    // session.
    bool setUpWindows();
    // For the tests that start the whole program themselves
    // (ProgramStart::createWindows()): a fresh folder whose dat/cfg/service.cfg
    // holds the secrets as the installer leaves them (the password suffix,
    // kServiceCode, the server's CA) and the running server; no window, no
    // session. tearDown() then destroys the program's windows.
    bool setUpProgramHome();
    void tearDown();

    SimulatedOstrelServer &server() { return *server_; }
    const SimulatedOstrelServer &server() const { return *server_; }

    // A login as the user makes it: the login window shown, the fields typed,
    // "Zaloguj" clicked; true once the fetches are done and the session holds
    // a new ticket.
    bool logIn(const QString &user, const QString &password);

    // The service mode as the user enters it: the service login dialog over
    // the main window, kServiceCode typed, Enter. True once the main window is
    // in the service mode (the tree then has "Statystyki i diagnostyka").
    bool enterServiceMode();

    // Nothing queued, nothing running, no task pending.
    bool idle() const;
    bool waitIdle(int ms = 8000) const;

    // Opens a page as the user does: the entry of that caption in the menu
    // "Karty", else the node of that caption in the system tree (shown first
    // through "Widok" when it is not). True when the entry was there and a tab
    // named by it is in front; with `wait` its fetches are done too.
    bool openPage(const QString &caption, bool wait = true);
    // The caption of the tab in front, empty without one.
    QString currentTab() const;

    // Triggers the enabled action with that objectName or text ("&" left out)
    // among the actions of `in` (the main window when null), its menus and
    // their submenus. False when there is none or it is disabled.
    bool triggerAction(const QString &name, QWidget *in = nullptr);
    // The action with that objectName or text, or null.
    QAction *action(const QString &name, QWidget *in = nullptr) const;

    // What the server received: the bodies on a path or DBForwarding func,
    // compact or parsed; the "argv" of the last request with that func; the
    // func or path of every request, in order.
    QStringList bodies(const QString &target) const;
    QList<Json::Value> jsonBodies(const QString &target) const;
    Json::Value lastArgv(const QString &func) const;
    QStringList serverFuncs() const;

    // The texts of the message boxes shown, in order.
    QStringList boxTexts() const;

    // What the program sends for a password.
    QString hashOf(const QString &password) const;
    // The accounts of the server's state.
    Json::Array accounts() const;
    bool serverHasAccount(qint64 id) const;

    static void screenshot(QWidget *w, const QString &name);

private:
    bool prepareHome();

    std::unique_ptr<SimulatedOstrelServer> server_;
    bool wholeProgram_ = false;
};
