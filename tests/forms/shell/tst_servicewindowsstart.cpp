/*
 * Checks that the windows made at program start can be reached from the controls and hooks meant
 * to open them. Each row creates the full set of windows, triggers one menu item, button or
 * function, and expects one particular window to become visible. cleanup() then destroys the set
 * and checks that the global pointers are null again, so every row starts afresh. The program
 * folder is a temporary directory shared by all rows.
 */
#include "CheckForUpdate.h"
#include "FileDownload.h"
#include "ListaSerwerow.h"
#include "ListaSerwerowAdd.h"
#include "NetworkSettings.h"
#include "OknoKonsola.h"
#include "OknoWyboru.h"
#include "Pomoc.h"
#include "ProgramStart.h"
#include "SerwerFunkcje.h"
#include "SerwerOknoGlowne.h"
#include "SerwerOknoLogowanie.h"
#include "SerwerTrybSerwisowyLogowanie.h"
#include "Ustawienia.h"

#include "FakeMessageBoxes.h"
#include "ProgramFolder.h"
#include "ServiceConfig.h"
#include "StanProgramu.h"

#include <QAction>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

static void initResources() { Q_INIT_RESOURCE(resources); }

// The program start creates the service windows, the preferences, the help
// and the update window, and every menu item and hook reaches its window.
class TestServiceWindowsStart : public QObject {
    Q_OBJECT
private slots:
    // The root must point at the temporary directory before the configuration is reloaded and the
    // program's files are made, or both would work on another folder.
    void initTestCase()
    {
        initResources();
        ProgramFolder::setRoot(home.path());
        ServiceConfig::reload();
        QVERIFY(TServerFunctions::makeDirAndFiles());
    }
    // Lets go of the temporary directory before home, a member of the test object, removes it.
    void cleanupTestCase() { ProgramFolder::setRoot(QString()); }
    // Runs after each row. The pointer checks guard the next createWindows(): a pointer that
    // outlived its window would look like a window still in place. The flag is reset because
    // startMenuAndLoginHooks() turns it on.
    void cleanup()
    {
        ProgramStart::destroyWindows();
        FunkcjeSerwisoweWidoczne = false;
        QVERIFY(!FormUpdate && !FormUstawienia && !FormPomoc && !FormListaSerwerow && !FormListaSerwerowAdd
                && !FormOknoKonsola && !FormSerwerTrybSerwisowyLogowanie && !FormNetworkSettings
                && !FormFileDownload);
        QVERIFY(!InterfejsKonfiguratora.PokazOknoPobierania);
    }

    void menuItemsOpenTheirWindows_data();
    void menuItemsOpenTheirWindows();
    void startMenuAndLoginHooks_data();
    void startMenuAndLoginHooks();

private:
    QTemporaryDir home;
    FakeMessageBoxes boxes;
};

// Controls and windows are given by object name, since no window exists yet when the rows are
// built and the global pointers would be of no use. Two rows lead to the help window, one by the
// menu and one by the button.
void TestServiceWindowsStart::menuItemsOpenTheirWindows_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::newRow("Tryb serwisowy") << "TrybSerwisowy1" << "FormSerwerTrybSerwisowyLogowanie";
    QTest::newRow("Ustawienia") << "Ustawienia1" << "FormUstawienia";
    QTest::newRow("Pomoc") << "Pomoc2" << "FormPomoc";
    QTest::newRow("help button") << "RzToolButton13" << "FormPomoc";
    QTest::newRow("update") << "CheckForUpdate1" << "FormUpdate";
    QTest::newRow("Konsola") << "Konsola3" << "FormOknoKonsola";
}

void TestServiceWindowsStart::menuItemsOpenTheirWindows()
{
    QFETCH(QString, item);
    QFETCH(QString, window);
    ProgramStart::createWindows();
    // Reports no connection, so the update row gives the same result with and without a network.
    FormUpdate->PolaczenieZInternetem = [] { return false; };
    TFormSerwerOknoGlowne *w = FormSerwerOknoGlowne;
    w->show();
    // An item may be a menu action or a tool button, so the action is looked up first.
    // "RzToolButton13" is no QAction and takes the other branch. The enabled check comes before
    // the click because a disabled button ignores click() and the failure would only show up later
    // as a missing window.
    if (auto *a = w->findChild<QAction *>(item)) {
        QVERIFY(a->isEnabled());
        a->trigger();
    } else {
        auto *b = w->findChild<QToolButton *>(item);
        QVERIFY(b && b->isEnabled());
        b->click();
    }
    // Stays null when no top-level window has the expected name, which fails the check below
    // before the pointer is used.
    QWidget *shown = nullptr;
    for (QWidget *t : QApplication::topLevelWidgets())
        if (t->objectName() == window)
            shown = t;
    QVERIFY(shown);
    QVERIFY(shown->isVisible());
    shown->close();
    // A window that disables the main one while it is open must enable it again on closing.
    QVERIFY(w->isEnabled());
}

void TestServiceWindowsStart::startMenuAndLoginHooks_data()
{
    QTest::addColumn<QString>("hook");
    QTest::newRow("preferences") << "preferences";
    QTest::newRow("service disk") << "disk";
    QTest::newRow("server list") << "list";
    QTest::newRow("configurator download") << "download";
}

// The row's name only selects a branch. Each branch opens its window its own way and leaves it in
// expected for the common check; "download" has no comparison of its own and falls into the last
// else.
void TestServiceWindowsStart::startMenuAndLoginHooks()
{
    QFETCH(QString, hook);
    ProgramStart::createWindows();
    FunkcjeSerwisoweWidoczne = true; // after the main window took it from the switch
    QWidget *expected = nullptr;
    if (hook == QLatin1String("preferences")) {
        FormOknoWyboru->show();
        FormOknoWyboru->Ustawienia1->trigger();
        expected = FormUstawienia;
    } else if (hook == QLatin1String("disk")) {
        FormOknoWyboru->show();
        FormOknoWyboru->Przygotujnastawyserwisowe1->trigger();
        expected = FormNetworkSettings;
    } else if (hook == QLatin1String("list")) {
        FormSerwerOknoLogowanie->PokazOknoLogowania(nullptr);
        // click() works on a hidden button too, so visibility has to be checked separately.
        QVERIFY(FormSerwerOknoLogowanie->Button2->isVisible());
        FormSerwerOknoLogowanie->Button2->click();
        expected = FormListaSerwerow;
    } else {
        FormUstawienia->PokazOknoPreferencji(nullptr, 1);
        FormFileDownload->AdresSerweraWersji = QUrl(QStringLiteral("http://127.0.0.1:1")); // not https: no request
        // This window is opened by a function call, not by a control, so the call must report
        // success as well as bring the window up.
        QVERIFY(TServerFunctions::DownloadTovask());
        expected = FormFileDownload;
    }
    QVERIFY(expected->isVisible());
    expected->close();
}

QTEST_MAIN(TestServiceWindowsStart)
#include "tst_servicewindowsstart.moc"
