/*
 * Follows the program from its command line and splash to the start menu, and checks what the menu
 * opens, shows and logs. The windows reach the rest of the program through replaceable function
 * members, which the tests fill with counters and recorders; this has to happen before show(),
 * since showing is what triggers most of the work. The program folder and the log sink last for
 * the whole run, while windows, service mode flags, test settings and the cursor are put back
 * after each row. The start menu must exist before the splash runs out, because the splash brings
 * it up through the global pointer.
 */
#include "Log.h"
#include "OknoWyboru.h"
#include "ProgramFolder.h"
#include "ProgramStart.h"
#include "SerwerFunkcje.h"
#include "SerwerZawartoscDebug.h"
#include "SerwerOknoCzekania.h"
#include "ServiceConfig.h"
#include "StanProgramu.h"
#include "Start.h"
#include "Statystyki.h"
#include "app/accounts/OknoDostepu.h"
#include "app/accounts/SerwerKonfiguratorKont.h"
#include "app/accounts/SerwerOknoGrupUzytkownikow.h"
#include "app/devices/SerwerListaUrzadzen.h"
#include "app/graphics/OknoPliki.h"
#include "app/graphics/SerwerPlikiGrafiki.h"
#include "app/map/InterfaceWWW.h"
#include "app/map/MapGeolocationObjectsList.h"
#include "app/map/MapLayersList.h"
#include "app/map/OknoMapy.h"
#include "app/objects/SerwerObiektyRzeczywiste.h"
#include "app/objects/SerwerObiektyWirtualne.h"
#include "app/objects/SerwerOknoObiekty.h"
#include "app/objects/virtual/SerwerWirtualnyObiektWlasciwosci.h"
#include "app/settings/OknoKomunikacja.h"
#include "app/settings/SerwerOknoOgolne.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <QtTest>
#include <QtTest/qtestspontaneevent.h>

#include <memory>

// Q_INIT_RESOURCE must not be used inside a namespace, so this wrapper stands outside the unnamed
// one below.
static void initResources() { Q_INIT_RESOURCE(resources); }

namespace {

// Mixes upper and lower case so that the rows with changed case differ from it.
const QString kCode = QStringLiteral("A1b2C3d4E5f6G7h");

// The title bar button or Alt+F4, as the window system delivers it.
void closeAsTheUserDoes(QWidget *window)
{
    QCloseEvent event;
    QSpontaneKeyEvent::setSpontaneous(&event);
    // Sent to the native window rather than the widget: Qt then passes a spontaneous close on to
    // the widget, which is what tells a user's close from a call of close(). The handle exists
    // only after the widget has been shown.
    QApplication::sendEvent(window->windowHandle(), &event);
}

} // namespace

class tst_ProgramStart : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> home;
    // Filled by the sink while a test runs and emptied by init() before each row.
    QList<TLogEntry> log;
    // The handle that removeSink() needs at the end.
    int sink = 0;

    // Picks the ERROR_APP messages in the order they were logged; missingSystemToolsAreLogged
    // relies on that order.
    QStringList errors() const
    {
        QStringList out;
        for (const TLogEntry &e : log)
            if (e.Kind == QLatin1String("ERROR_APP"))
                out << e.Message;
        return out;
    }

private slots:
    void initTestCase()
    {
        // Comes before the first window is made, since the icon that service mode sets has to be
        // found in the resources.
        initResources();
        home = std::make_unique<QTemporaryDir>();
        QVERIFY(home->isValid());
        // The root must be set before the files are made, or they would land outside the temporary
        // folder. The folder is shared by all tests here, so a program.cfg written by one remains
        // for the next.
        ProgramFolder::setRoot(home->path());
        ServiceConfig::reload();
        QVERIFY(TServerFunctions::makeDirAndFiles());
        // Added after the files are made, so their creation leaves nothing in the list. The lambda
        // keeps this object's address, hence the removal in cleanupTestCase.
        sink = Log::addSink([this](const TLogEntry &e) { log << e; });
    }

    void cleanupTestCase() { Log::removeSink(sink); }

    void init() { log.clear(); }

    void cleanup()
    {
        // Deletes the windows through their globals. Most tests make only one or two of them, and
        // one test has already destroyed them all, so this call has to cope with null pointers.
        ProgramStart::destroyWindows();
        // Both flags are global; left on, they would make a later row look like service mode.
        TrybSerwisowyAktywny = false;
        FunkcjeSerwisoweWidoczne = false;
        QApplication::setWindowIcon(QIcon());
        ServiceConfig::setForTest(ServiceConfig::Key::ServiceModeCode, QString());
        ServiceConfig::setForTest(ServiceConfig::Key::WebsiteUrl, QString());
        ServiceConfig::setForTest(ServiceConfig::Key::ContactEmail, QString());
        // Override cursors form a stack, and the splash puts a wait cursor on it. A test that
        // stops half-way leaves it there, so the stack is emptied to the bottom.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }

    // Service mode needs "-mode" and the code joined in the first argument, compared whole and
    // with regard to case. One character more or less, a code in an argument of its own or a code
    // in second place does not count.
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("serviceMode");
        QTest::addColumn<bool>("missingCodeLogged");

        const QString right = QStringLiteral("-mode") + kCode;
        QTest::newRow("no arguments") << QStringList() << kCode << false << false;
        QTest::newRow("-login") << QStringList{"-login"} << kCode << false << false;
        QTest::newRow("-new") << QStringList{"-new"} << kCode << false << false;
        QTest::newRow("-read") << QStringList{"-read"} << kCode << false << false;
        // Begins with "-mode" but is a switch of its own: with no code configured it is not
        // reported as a missing code, as the last row shows.
        QTest::newRow("-modeExpert") << QStringList{"-modeExpert"} << kCode << false << false;
        QTest::newRow("unknown") << QStringList{"--help"} << kCode << false << false;
        QTest::newRow("right code") << QStringList{right} << kCode << true << false;
        // Arguments after the first neither help nor harm.
        QTest::newRow("right code, later arguments ignored")
            << QStringList{right, "-login"} << kCode << true << false;
        QTest::newRow("right code in the second argument")
            << QStringList{"-login", right} << kCode << false << false;
        QTest::newRow("code as an argument of its own") << QStringList{"-mode", kCode} << kCode << false << false;
        QTest::newRow("-mode alone") << QStringList{"-mode"} << kCode << false << false;
        QTest::newRow("wrong code") << QStringList{"-modeA1b2C3d4E5f6G7x"} << kCode << false << false;
        QTest::newRow("code in other case") << QStringList{"-mode" + kCode.toLower()} << kCode << false << false;
        QTest::newRow("switch in other case") << QStringList{"-MODE" + kCode} << kCode << false << false;
        // The right code followed by "1": a comparison of the beginning alone would accept it.
        QTest::newRow("code and more") << QStringList{right + "1"} << kCode << false << false;
        // chopped(1) drops the last character of the code.
        QTest::newRow("part of the code") << QStringList{right.chopped(1)} << kCode << false << false;
        // With nothing configured no argument can switch the mode on, and the attempt is logged.
        QTest::newRow("no code configured") << QStringList{right} << QString() << false << true;
        QTest::newRow("no code configured, -mode alone") << QStringList{"-mode"} << QString() << false << true;
        // Without an attempt at service mode the missing code is not mentioned.
        QTest::newRow("no code configured, -login") << QStringList{"-login"} << QString() << false << false;
        QTest::newRow("no code configured, -modeExpert")
            << QStringList{"-modeExpert"} << QString() << false << false;
    }

    // The first argument is examined each time the start menu shows.
    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, code);
        QFETCH(bool, serviceMode);
        QFETCH(bool, missingCodeLogged);

        // The setting and the arguments must be in place before show(), which examines them.
        ServiceConfig::setForTest(ServiceConfig::Key::ServiceModeCode, code);
        FormOknoWyboru = new TFormOknoWyboru();
        // Takes the place of the real command line, which here belongs to the test runner.
        FormOknoWyboru->ParametryProgramu = arguments;
        int mainWindow = 0, tree = 0;
        // Stand in for the main window and the statistics tree, which are not created in this
        // test.
        FormOknoWyboru->WlaczTrybSerwisowyOknaGlownego = [&] { ++mainWindow; };
        FormOknoWyboru->DodajStatystyki = [&] { ++tree; };

        FormOknoWyboru->show();

        QCOMPARE(TrybSerwisowyAktywny, serviceMode);
        QCOMPARE(FunkcjeSerwisoweWidoczne, serviceMode);
        // Exactly one call: a single show must not switch the other windows over twice.
        QCOMPARE(mainWindow, serviceMode ? 1 : 0);
        QCOMPARE(tree, serviceMode ? 1 : 0);
        // Service mode changes the icon of the whole application, so cleanup has to take it away
        // again.
        QCOMPARE(!QApplication::windowIcon().isNull(), serviceMode);
        QCOMPARE(FormOknoWyboru->ButtonTest1->isVisible(), serviceMode);
        // The menu appears in every row; a wrong code gives no other sign than the missing service
        // functions.
        QVERIFY(FormOknoWyboru->isVisible());

        const QStringList logged = errors();
        // The message names the setting, not its value. Since "service_mode_code" has an
        // underscore before "mode", it does not collide with the search for the argument "-mode"
        // below.
        QCOMPARE(logged.filter("service_mode_code").size(), missingCodeLogged ? 1 : 0);
        // Neither the arguments nor the code reach the log.
        for (const TLogEntry &e : log) {
            for (const QString &a : arguments)
                QVERIFY2(!e.Message.contains(a), qPrintable(e.Message));
            // Checked apart from the arguments, because in rows such as "-login" the code is
            // configured but not typed.
            QVERIFY2(!e.Message.contains(kCode), qPrintable(e.Message));
        }
    }

    // Twenty ticks after the show, the splash gives way to the start menu.
    void splashShowsTheStartMenuOnTheTwentiethTick()
    {
        // Made first: the last tick shows it through its global.
        FormOknoWyboru = new TFormOknoWyboru();
        FormStart = new TFormStart();
        // An hour between ticks keeps the real timer from adding to the ones called below.
        FormStart->TimerRozpakowywania->setInterval(60 * 60 * 1000); // ticks driven by hand
        FormStart->show();
        // Showing the splash starts the timer; nothing else in this test does.
        QVERIFY(FormStart->TimerRozpakowywania->isActive());
        QCOMPARE(FormStart->LabelWersja->text(), QStringLiteral("0.1.0.3"));
        // Null when no override cursor is set, so it is checked before the shape is read.
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);

        // Counts from 1 to LiczbaTykniec - 1, which makes 19 calls and stops one short of the
        // change.
        for (int tick = 1; tick < TFormStart::LiczbaTykniec; ++tick)
            FormStart->TimerRozpakowywaniaTimer();
        QCOMPARE(FormStart->CzasUruchamiania, quint16(19));
        QVERIFY(FormStart->isVisible());
        QVERIFY(!FormOknoWyboru->isVisible());

        // The twentieth tick shows the menu, hides the splash and stops the timer.
        FormStart->TimerRozpakowywaniaTimer();
        QVERIFY(FormOknoWyboru->isVisible());
        QVERIFY(!FormStart->isVisible());
        QVERIFY(!FormStart->TimerRozpakowywania->isActive());
        // Back to zero, so that another showing would count its twenty ticks from the start.
        QCOMPARE(FormStart->CzasUruchamiania, quint16(0));
        QVERIFY(!QApplication::overrideCursor());
    }

    // The start as the main block makes it: windows created in order, only the
    // splash shown, its own timer bringing the start menu.
    void programStartShowsSplashThenStartMenu()
    {
        ProgramStart::createWindows();
        QVERIFY(FormStart && FormOknoWyboru && FormSerwerZawartoscDebug && FormSerwerOknoCzekania);
        QCOMPARE(FormStart->windowTitle(), QStringLiteral("Kestrova - 0.1.0.3"));
        // The page forms wait too, hidden, so a page's first opening after a login does not fetch.
        const auto strony = [] {
            // Builds the list from the globals at each call. A list stored once would still hold
            // the old addresses after destroyWindows() and could not show that the globals were
            // set to null.
            return QList<QWidget *>{FormSerwerKonfiguratorKont, FormSerwerListaUrzadzen, FormSerwerOknoGrupUzytkownikow,
                                    FormSerwerOknoObiekty, FormSerwerOknoOgolne, FormSerwerObiektyRzeczywiste,
                                    FormSerwerObiektyWirtualne, FormSerwerWirtualnyObiektWlasciwosci,
                                    FormSerwerPlikiGrafiki, FormOknoDostepu, FormOknoPliki, FormOknoKomunikacja,
                                    FormOknoMapy, FormMapLayersList, FormMapGeolocationObjectsList, FormInterfaceWWW,
                                    FormStatystyki};
        };
        for (QWidget *strona : strony()) {
            // Existence is checked before visibility, which would otherwise be asked of a null
            // pointer.
            QVERIFY(strona);
            QVERIFY2(!strona->isVisible(), qPrintable(strona->objectName()));
        }
        for (const char *folder : {"imp", "dat", "dat/cfg", "dat/log", "dat/tmp"})
            QVERIFY2(QDir(ProgramFolder::path(folder)).exists(), folder);

        // One millisecond per tick lets the real timer reach twenty almost at once.
        FormStart->TimerRozpakowywania->setInterval(1);
        FormStart->show();
        QVERIFY(!FormSerwerZawartoscDebug->isVisible());
        QVERIFY(!FormSerwerOknoCzekania->isVisible());
        QVERIFY(!FormOknoWyboru->isVisible());

        // Runs the event loop while it waits, which the timer needs in order to tick.
        QTRY_VERIFY(FormOknoWyboru->isVisible());
        QVERIFY(!FormStart->isVisible());
        QVERIFY(!FormSerwerZawartoscDebug->isVisible());

        // Checked again, since the change from splash to menu must not bring up a page.
        for (QWidget *strona : strony())
            QVERIFY2(!strona->isVisible(), qPrintable(strona->objectName()));

        // Called here, ahead of cleanup, to check that each global is null afterwards.
        ProgramStart::destroyWindows();
        QVERIFY(!FormStart && !FormOknoWyboru && !FormSerwerZawartoscDebug && !FormSerwerOknoCzekania);
        for (QWidget *strona : strony())
            QVERIFY(!strona);
    }

    // The expected names stand in the order of the checks: TLS, ogr2ogr, ogrinfo. The test
    // compares position by position, so a changed order fails the last row.
    void missingSystemToolsAreLogged_data()
    {
        QTest::addColumn<bool>("tls");
        QTest::addColumn<QStringList>("tools");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("all present") << true << QStringList{"ogr2ogr", "ogrinfo"} << QStringList();
        QTest::newRow("no TLS") << false << QStringList{"ogr2ogr", "ogrinfo"} << QStringList{"TLS"};
        QTest::newRow("no ogrinfo") << true << QStringList{"ogr2ogr"} << QStringList{"ogrinfo"};
        QTest::newRow("nothing") << false << QStringList() << QStringList{"TLS", "ogr2ogr", "ogrinfo"};
    }

    // What the system must provide is checked at the splash's show; what is
    // missing is logged and the start goes on.
    void missingSystemToolsAreLogged()
    {
        QFETCH(bool, tls);
        QFETCH(QStringList, tools);
        QFETCH(QStringList, expected);

        FormOknoWyboru = new TFormOknoWyboru();
        FormStart = new TFormStart();
        // Replaces the real TLS query, so the result does not depend on the machine running the
        // test.
        FormStart->ObslugaTLS = [tls] { return tls; };
        // Answers like a search of the PATH: a full path for a program that is there, an empty
        // string for one that is not.
        FormStart->ZnajdzProgram = [tools](const QString &name) {
            return tools.contains(name) ? QStringLiteral("/usr/bin/") + name : QString();
        };
        FormStart->TimerRozpakowywania->setInterval(1);
        FormStart->show();

        // Read straight after show(), before the event loop has run a tick, so the checks must
        // take place in the showing itself.
        const QStringList logged = errors();
        // Equal sizes also rule out any further error, which matters for the row with everything
        // present.
        QCOMPARE(logged.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(logged.at(i).contains(expected.at(i)), qPrintable(logged.at(i)));
        // Missing tools do not stop the start: the menu still comes.
        QTRY_VERIFY(FormOknoWyboru->isVisible());
    }

    // Ending the application is left to the user's own actions. The program also closes or hides
    // the menu, for instance when a login takes over, and must go on running then.
    void startMenuEnds_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("ends");
        QTest::newRow("Zamknij aplikację") << "button" << true;
        QTest::newRow("close box") << "user close" << true;
        QTest::newRow("close from code") << "close" << false;
        QTest::newRow("hidden by a login") << "hide" << false;
    }

    void startMenuEnds()
    {
        QFETCH(QString, how);
        QFETCH(bool, ends);

        FormOknoWyboru = new TFormOknoWyboru();
        int ended = 0;
        // Counts instead of quitting, which would end the test run.
        FormOknoWyboru->ZakonczAplikacje = [&] { ++ended; };
        FormOknoWyboru->show();
        // The "user close" row sends its event to the native window, which must be there by then.
        QVERIFY(QTest::qWaitForWindowExposed(FormOknoWyboru));

        if (how == "button")
            FormOknoWyboru->RzToolButton7->click();
        else if (how == "user close")
            closeAsTheUserDoes(FormOknoWyboru);
        else if (how == "close")
            FormOknoWyboru->close();
        else
            FormOknoWyboru->hide();
        // One call at most: the button must not end the application a second time through a close
        // it causes.
        QCOMPARE(ended, ends ? 1 : 0);
    }

    // The first control is a tool button, the other two are menu actions; the test tells them
    // apart by looking for a button first.
    void startMenuOpensWindows_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("opened");
        QTest::newRow("Zaloguj") << "RzToolButton5" << "login";
        QTest::newRow("Dodatki / Ustawienia") << "Ustawienia1" << "preferences";
        QTest::newRow("Dodatki / Przygotuj dysk") << "Przygotujnastawyserwisowe1" << "service disk";
    }

    // Each button opens its window with the start menu as the calling window.
    void startMenuOpensWindows()
    {
        QFETCH(QString, control);
        QFETCH(QString, opened);

        FormOknoWyboru = new TFormOknoWyboru();
        QStringList calls;
        QWidget *caller = nullptr;
        // Makes one recorder per window. The name is captured by value because the parameter is
        // gone once record() returns; calls and caller belong to the test and may be captured by
        // reference.
        auto record = [&](const QString &what) {
            return [&, what](QWidget *w) { calls << what; caller = w; };
        };
        FormOknoWyboru->PokazOknoLogowania = record("login");
        FormOknoWyboru->PokazOknoPreferencji = record("preferences");
        FormOknoWyboru->PokazOknoNastawSieciowych = record("service disk");
        FormOknoWyboru->show();

        // findChild() gives null for the names of the menu actions, which leads to the other
        // branch.
        if (auto *button = FormOknoWyboru->findChild<QToolButton *>(control))
            button->click();
        else
            FormOknoWyboru->findChild<QAction *>(control)->trigger();
        // Comparing the whole list shows that one window was asked for, and that it was the right
        // one.
        QCOMPARE(calls, QStringList{opened});
        QCOMPARE(caller, static_cast<QWidget *>(FormOknoWyboru));
    }

    void dodatkiPopsUpItsMenu()
    {
        FormOknoWyboru = new TFormOknoWyboru();
        FormOknoWyboru->show();
        // Returns while the menu is still open; a menu that blocked until a choice was made would
        // hang the test here.
        FormOknoWyboru->RzToolButton3->click();
        QVERIFY(FormOknoWyboru->PopupMenu1->isVisible());
        QCOMPARE(FormOknoWyboru->PopupMenu1->actions().at(0)->text(), QStringLiteral("Ustawienia"));
        QCOMPARE(FormOknoWyboru->PopupMenu1->actions().at(2)->text(),
                 QStringLiteral("Przygotuj dysk z nastawami sieciowymi"));
        // An open popup would hold on to mouse and keyboard, so it is closed before the window is
        // destroyed.
        FormOknoWyboru->PopupMenu1->hide();
    }

    void labelsOpenTheMakersAddresses_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("address");
        QTest::newRow("web page") << "LabelWWW" << "https://kestrova.example/";
        // The subject carries the program's name and version, with its spaces encoded as %20, so
        // this row changes with the version.
        QTest::newRow("mail") << "LabelMAIL"
                              << "mailto:kontakt@kestrova.example?subject=Question%20-%20Kestrova%20-%200.1.0.3";
    }

    // The two addresses are settings of service.cfg; an unset or unusable value
    // leaves the maker's defaults.
    void makersAddressesAreSettings_data()
    {
        // The label shows just the host of the web address, while a click opens the whole of it,
        // so the two have separate columns.
        QTest::addColumn<QString>("website");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("shownHost");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("shownEmail");
        QTest::newRow("unset") << QString() << QString() << "kestrova.example" << "https://kestrova.example/"
                               << "kontakt@kestrova.example";
        // The spaces around the address are trimmed, and the path /kontakt is opened but not
        // shown.
        QTest::newRow("set") << " https://serwis.przyklad.pl/kontakt " << "biuro@przyklad.pl" << "serwis.przyklad.pl"
                             << "https://serwis.przyklad.pl/kontakt" << "biuro@przyklad.pl";
        // A scheme other than the web's and a mail address with a space and a query part are both
        // refused, and each falls back to its default.
        QTest::newRow("not a web address") << "javascript:alert(1)" << "a b@c?cc=x" << "kestrova.example"
                                           << "https://kestrova.example/" << "kontakt@kestrova.example";
        // Right in form at first sight, but with no host and no names around the "@", so the
        // defaults stay.
        QTest::newRow("no host") << "https://" << "@" << "kestrova.example" << "https://kestrova.example/"
                                 << "kontakt@kestrova.example";
    }

    void makersAddressesAreSettings()
    {
        QFETCH(QString, website);
        QFETCH(QString, email);
        QFETCH(QString, shownHost);
        QFETCH(QString, opened);
        QFETCH(QString, shownEmail);
        // Set before the window is made, so they are in place whether it reads them when
        // constructed or when shown.
        ServiceConfig::setForTest(ServiceConfig::Key::WebsiteUrl, website);
        ServiceConfig::setForTest(ServiceConfig::Key::ContactEmail, email);
        FormOknoWyboru = new TFormOknoWyboru();
        QList<QUrl> urls;
        // Collects the addresses instead of handing them to the desktop's browser or mail program.
        FormOknoWyboru->OtworzAdres = [&](const QUrl &url) { urls << url; };
        FormOknoWyboru->show();
        QCOMPARE(FormOknoWyboru->LabelWWW->text(), shownHost);
        QCOMPARE(FormOknoWyboru->LabelMAIL->text(), shownEmail);
        QTest::mouseClick(FormOknoWyboru->LabelWWW, Qt::LeftButton);
        QTest::mouseClick(FormOknoWyboru->LabelMAIL, Qt::LeftButton);
        QCOMPARE(urls.size(), 2);
        QCOMPARE(urls.at(0).toString(), opened);
        // For a mailto address path() is the mail address alone, without the subject.
        QCOMPARE(urls.at(1).path(), shownEmail);
    }

    void labelsOpenTheMakersAddresses()
    {
        QFETCH(QString, label);
        QFETCH(QString, address);

        FormOknoWyboru = new TFormOknoWyboru();
        QList<QUrl> opened;
        FormOknoWyboru->OtworzAdres = [&](const QUrl &url) { opened << url; };
        FormOknoWyboru->show();
        QTest::mouseClick(FormOknoWyboru->findChild<QLabel *>(label), Qt::LeftButton);
        QCOMPARE(opened.size(), 1);
        // FullyEncoded keeps the %20 of the subject; the default form would turn it into spaces
        // and not match the row.
        QCOMPARE(opened.at(0).toString(QUrl::FullyEncoded), address);
    }

    // The file holds the same address and login in both rows; saveURL decides whether they replace
    // the "shown" of the windows.
    void eachShowReadsSettingsAndChecksForUpdates_data()
    {
        QTest::addColumn<QString>("saveURL");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("login");
        QTest::newRow("remembered") << "True" << "10.0.0.5:8443" << QString::fromUtf8("Żaneta");
        QTest::newRow("not remembered: the windows keep theirs") << "False" << "shown" << "shown";
    }

    // Every show reads "program.cfg" over what the other windows hold and starts an
    // update check.
    void eachShowReadsSettingsAndChecksForUpdates()
    {
        QFETCH(QString, saveURL);
        QFETCH(QString, url);
        QFETCH(QString, login);

        // Truncates the program.cfg that initTestCase or an earlier row left in the shared folder.
        QFile cfg(ProgramFolder::path("dat/cfg/program.cfg"));
        QVERIFY(cfg.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Read as UTF-8 because of the "Ż" in the login; %1 takes the row's saveURL as text,
        // "True" or "False".
        cfg.write(QString::fromUtf8("[{\"name\":\"program.cfg\",\"date\":\"d\",\"type\":\"Kestrova\","
                                    "\"saveURL\":\"%1\",\"TovaskPath\":\"/opt/konf\",\"URL\":\"10.0.0.5:8443\","
                                    "\"login\":\"Żaneta\",\"indexOfConnection\":2,\"systemTree\":{}}]")
                      .arg(saveURL)
                      .toUtf8());
        cfg.close();

        FormOknoWyboru = new TFormOknoWyboru();
        int checks = 0;
        QList<TProgramSettings> applied;
        FormOknoWyboru->SprawdzAktualizacje = [&] { ++checks; };
        // Stands for what the other windows hold at the moment. The file is read over these
        // values, so whatever it does not supply remains "shown".
        FormOknoWyboru->PobierzUstawienia = [](TProgramSettings &s) { s.URL = s.login = "shown"; };
        FormOknoWyboru->ZastosujUstawienia = [&](const TProgramSettings &s) { applied << s; };

        FormOknoWyboru->show();
        // Hidden and shown again, so that a menu which did its work only at the first show would
        // give counts of 1.
        FormOknoWyboru->hide();
        FormOknoWyboru->show();

        QCOMPARE(checks, 2);
        QCOMPARE(applied.size(), 2);
        // The settings of the second show, read after the window had already been up once.
        const TProgramSettings &s = applied.last();
        QCOMPARE(s.saveURL, saveURL == "True");
        QCOMPARE(s.URL, url);
        QCOMPARE(s.login, login);
        // Taken from the file in both rows, as is indexOfConnection: saveURL concerns just the
        // address and the login.
        QCOMPARE(s.TovaskPath, QStringLiteral("/opt/konf"));
        QCOMPARE(s.indexOfConnection, 2);
        QCOMPARE(FormOknoWyboru->LabelWersja->text(), QStringLiteral("0.1.0.3"));
        QCOMPARE(FormOknoWyboru->windowTitle(), QStringLiteral("Kestrova - Co chcesz zrobić?"));
    }
};

// Supplies main() with a QApplication, which the windows need; the .moc is included below because
// the Q_OBJECT class is defined in a source file.
QTEST_MAIN(tst_ProgramStart)
#include "tst_programstart.moc"
