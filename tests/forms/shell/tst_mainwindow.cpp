/*
 * Drives the main window with simulated clicks and menu actions and checks what the user gets from
 * it: tabs, docked panes, message boxes, the caption and the end of the program. Every data row
 * starts with windows set up in init and ends with the main window deleted in cleanup, so tabs and
 * docks do not carry over. Test and window meet in globals: SerwerWatekKolejkaZapytan holds the
 * session, CeleZakonczenia the callbacks of the completion step, DB the model. A test therefore
 * sets these globals and the prepared message box answer first, then shows the window, acts and
 * compares.
 */
#include "SerwerOknoGlowne.h"

#include "Communication.h"
#include "Docking.h"
#include "GuiFixture.h"
#include "GuiNavigation.h"
#include "KartyOknaGlownego.h"
#include "KodyZapytan.h"
#include "Log.h"
#include "PolaczenieInterfejsuSerwera.h"
#include "ProgramFolder.h"
#include "RequestRoadFixture.h"
#include "SerwerDB.h"
#include "SerwerFunkcje.h"
#include "SerwerOknoCzekania.h"
#include "SerwerOknoLogowanie.h"
#include "SerwerZawartoscDebug.h"
#include "ServiceConfig.h"
#include "StanProgramu.h"
#include "ZakonczenieZadania.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The resources live in a static library.
static void initResources() { Q_INIT_RESOURCE(resources); }

namespace {

// Every page of the page control: its procedure, the objectName of its page
// form, and the help cards chosen when it opens and when its tab is clicked
// (0: none).
struct Page {
    // UTF-8 text with Polish letters, so it is read with fromUtf8. It is also the key by which the
    // tab is found again and the name of the data row.
    const char *caption;
    void (*open)();
    const char *form;
    // Compared with the last card recorded, so cards shown on the way do not matter; 0 demands
    // that none was recorded. "Użytkownicy" has 4 and 0: card 4 when opened, nothing on a click.
    // "Powiązania" has 0 and 6, the reverse.
    int openCard;
    int clickCard;
};

// The data rows carry an index into this table, so a new page needs only a new line here to be
// tested for opening and for help cards. Captions must be unique, because tabs are looked up by
// them.
const Page kPages[] = {
    {"Ogólne", &PokazKarteOgolne, "FormSerwerOknoOgolne", 2, 2},
    {"Komunikacja", &PokazKarteKomunikacja, "FormOknoKomunikacja", 10, 10},
    {"Dostęp do systemu", &PokazKarteDostepDoSystemu, "FormOknoDostepu", 7, 7},
    {"Użytkownicy", &PokazKarteUzytkownicy, "FormSerwerKonfiguratorKont", 4, 0},
    {"Grupy", &PokazKarteGrupy, "FormSerwerOknoGrupUzytkownikow", 5, 0},
    {"Urządzenia", &PokazKarteUrzadzenia, "FormSerwerListaUrzadzen", 3, 3},
    {"Powiązania", &PokazKartePowiazania, "FormSerwerOknoObiekty", 0, 6},
    {"Obiekty rzeczywiste", &PokazKarteObiektyRzeczywiste, "FormSerwerObiektyRzeczywiste", 0, 0},
    {"Obiekty wirtualne", &PokazKarteObiektyWirtualne, "FormSerwerObiektyWirtualne", 0, 0},
    {"Pliki", &PokazKartePliki, "FormOknoPliki", 8, 8},
    {"Grafiki", &PokazKarteGrafiki, "FormSerwerPlikiGrafiki", 9, 9},
    {"GIS", &PokazKarteGIS, "FormOknoMapy", 11, 11},
    {"Lokalizacja obiektów", &PokazKarteLokalizacjaObiektow, "FormMapGeolocationObjectsList", 13, 13},
    {"Warstwy", &PokazKarteWarstwy, "FormMapLayersList", 12, 12},
    {"Interfejs WWW", &PokazKarteInterfejsWWW, "FormInterfaceWWW", 14, 0},
    {"Statystyki", &PokazKarteStatystyki, "FormStatystyki", 0, 0},
};

// Expected both at the edge of a tab and in the frame around the hint that shows when no tab is
// left.
const QColor kTabColour(0, 147, 255);

// A session that records the fetches and the requests queued on it.
class RecordingSession : public TSerwerWatekKolejkaZapytan {
public:
    // Kept in call order; wholeProjectRefresh compares the complete list, so a changed order fails
    // as much as a missing fetch.
    QStringList fetches;
    struct Queued {
        QString description;
        QString path;
        QString body;
    };
    // Requests in the order they were queued, with the body already turned into text.
    QList<Queued> queued;

    // The overrides note their name and send nothing. No answer comes by itself, so a test has to
    // call answerAll to end the pending task.
    void PobierzOgolne() override { fetches << QStringLiteral("PobierzOgolne"); }
    void PobierzNastawyKartSieciowych() override { fetches << QStringLiteral("PobierzNastawyKartSieciowych"); }
    void PobierzListeGrup() override { fetches << QStringLiteral("PobierzListeGrup"); }
    void PobierzListeKont() override { fetches << QStringLiteral("PobierzListeKont"); }
    void PobierzListeUrzadzen() override { fetches << QStringLiteral("PobierzListeUrzadzen"); }
    void PobierzObiekty() override { fetches << QStringLiteral("PobierzObiekty"); }
    void PobierzGeolokalizacjeObiektow() override { fetches << QStringLiteral("PobierzGeolokalizacjeObiektow"); }
    void PobierzPrzypisanieObiektow() override { fetches << QStringLiteral("PobierzPrzypisanieObiektow"); }
    void PobierzSubGrupyObiektow() override { fetches << QStringLiteral("PobierzSubGrupyObiektow"); }
    void PobierzPrzypisaniaSubGrupyObiektow() override
    {
        fetches << QStringLiteral("PobierzPrzypisaniaSubGrupyObiektow");
    }
    void PobierzWszystkieZmienne() override { fetches << QStringLiteral("PobierzWszystkieZmienne"); }
    void PobierzListePlikowGraficznych() override { fetches << QStringLiteral("PobierzListePlikowGraficznych"); }
    void PobierzListeWarstw() override { fetches << QStringLiteral("PobierzListeWarstw"); }
    void DodajDoKolejki(const QString &Opis, const QMetaObject &, const QString &URL,
                        const QString &Zapytanie) override
    {
        queued.append({Opis, URL, Zapytanie});
    }
    // The JSON is written out as text so that both overloads leave the same kind of record. A null
    // pointer gives an empty body.
    void DodajDoKolejki(const QString &Opis, const QMetaObject &, const QString &URL,
                        std::shared_ptr<const Json::Value> Zapytanie) override
    {
        queued.append({Opis, URL, Zapytanie ? Json::writeText(*Zapytanie) : QString()});
    }
    // What the queue does once the last answer has come: the pending task ends.
    void answerAll() { ZwolnijDostepDoInterfejsuPoTymZadaniu(AktualneZadanie); }
};

} // namespace

// A help pane that records the cards it is asked to show.
class RecordingHelpPane : public QDockWidget {
    Q_OBJECT
public:
    QList<int> cards;
    // Q_INVOKABLE makes the method callable by name through the meta-object, so a caller needs no
    // knowledge of this class.
    Q_INVOKABLE void PokazPomocNaTematKarty(int Karta) { cards << Karta; }
};

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before init sets up the first windows. The call goes through a function at global
    // scope because Q_INIT_RESOURCE cannot be used inside a namespace.
    void initTestCase() { initResources(); }
    void init();
    void cleanup();

    // Qt Test takes the rows for a test from the slot with the same name plus "_data" and runs
    // init and cleanup around each row.
    void captionAfterLogin_data();
    void captionAfterLogin();
    void pageOpening_data();
    void pageOpening();
    void helpCards_data();
    void helpCards();
    void closingTabs_data();
    void closingTabs();
    void tabMenuOffersMoreWithSeveralTabs();
    void objectItemsFollowTheModel_data();
    void objectItemsFollowTheModel();
    void closing_data();
    void closing();
    void zakonczEndsAtOnce();
    void wylogujEndsSessionAndShowsLogin_data();
    void wylogujEndsSessionAndShowsLogin();
    void wholeProjectRefresh_data();
    void wholeProjectRefresh();
    void restoreAdministratorPassword_data();
    void restoreAdministratorPassword();
    void debugItemShowsDebugWindow();
    void screenshot();

private:
    // Position i in the list is tab index i, which tabIndex and the index comparisons in
    // closingTabs rely on.
    QStringList captions() const
    {
        QStringList c;
        for (int i = 0; i < w->RzPageControl1->count(); ++i)
            c << w->RzPageControl1->tabText(i);
        return c;
    }
    // With no tab open currentIndex is -1, which is reported as an empty string.
    QString current() const
    {
        const int i = w->RzPageControl1->currentIndex();
        return i < 0 ? QString() : w->RzPageControl1->tabText(i);
    }
    // Gives -1 when no tab has exactly this caption.
    int tabIndex(const QString &caption) const { return captions().indexOf(caption); }
    // Clicks the middle of the tab. The index must belong to an existing tab, since tabRect gives
    // an empty rectangle for any other.
    void clickTab(int index, Qt::MouseButton button)
    {
        QTabBar *bar = w->RzPageControl1->tabBar();
        QTest::mouseClick(bar, button, {}, bar->tabRect(index).center());
    }
    // The login as its completion step runs it.
    void logIn(const QString &url)
    {
        // Stands in for the login window: the completion step reads the server address through
        // Edit3Text. The url is captured by value because this target stays in the global after
        // logIn has returned.
        CeleZakonczenia.FormSerwerOknoLogowanie = TCelSerwerOknoLogowanie{
            .WynikOperacji = [] { return 100; },
            .UstawWynikOperacji = [](int) {},
            .Edit3Text = [url] { return url; },
            .Show = [] {},
            .Hide = [] {},
        };
        // The task is made the current one before it is completed, so the completion meets the
        // state of a login in progress.
        AktualneZadanie = TKodZadania::Logowanie;
        ZakonczZadanie(TKodZadania::Logowanie);
    }
    // A file that cannot be opened gives an empty array, the same as an empty file, so callers can
    // compare or search the result without a check of their own.
    QByteArray settingsFile() const
    {
        QFile f(ProgramFolder::path(QStringLiteral("dat/cfg/program.cfg")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    GuiFixture f;
    // A second pointer to the same window; cleanup has to null both together.
    TFormSerwerOknoGlowne *w = nullptr; // f.w
    // How often the window asked for the program to end in the current row.
    int ended = 0;
};

void TestMainWindow::init()
{
    ended = 0;
    // A failed check in init makes Qt Test skip the test body, so the tests can use w without
    // testing it.
    QVERIFY(f.setUpWindows());
    w = f.w;
    QCOMPARE(FormSerwerOknoGlowne, w);
    // Replaces the real end of the application with a counter, so the test process goes on after a
    // close that is allowed.
    w->ZakonczAplikacje = [this] { ++ended; };
}

void TestMainWindow::cleanup()
{
    // The window goes first and both pointers are cleared at once, so tearDown does not find a
    // pointer to a deleted window. The two checks require the window's destruction to have cleared
    // the global pointer and its completion target; a stale one would reach into the next row.
    delete f.w;
    f.w = w = nullptr;
    QVERIFY(!FormSerwerOknoGlowne);
    QVERIFY(!CeleZakonczenia.FormSerwerOknoGlowne);
    f.tearDown();
}

void TestMainWindow::captionAfterLogin_data()
{
    QTest::addColumn<bool>("serviceMode");
    QTest::newRow("ordinary") << false;
    QTest::newRow("service mode") << true;
}

// The login's completion shows the window: caption, panes, "Ogólne"; a second
// login after a log-out shows it again without duplicating anything.
void TestMainWindow::captionAfterLogin()
{
    QFETCH(bool, serviceMode);
    // Both flags are set before the login, since the service menu and the button are checked in
    // the state the login leaves them in.
    TrybSerwisowyAktywny = FunkcjeSerwisoweWidoczne = serviceMode;
    DB->SerwerNastawy.Nazwa = QStringLiteral("Kotłownia Północ");

    logIn(QStringLiteral("10.0.0.5:8443"));
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // The caption joins the program name, its version, the address given by the login window and
    // the name from the server settings in DB.
    QCOMPARE(w->windowTitle(), QStringLiteral("Kestrova - 0.1.0.3 - 10.0.0.5:8443 - Kotłownia Północ"));
    QCOMPARE(captions(), QStringList{QStringLiteral("Ogólne")});
    QCOMPARE(w->Panel4->currentWidget(), w->RzPageControl1);
    QVERIFY(!FormSerwerOknoCzekania->isVisible());
    QVERIFY(w->isEnabled());
    // The menu's action is asked because a QMenu itself counts as visible only while it is popped
    // up.
    QCOMPARE(w->Funkcjeserwisowe1->menuAction()->isVisible(), serviceMode);
    QCOMPARE(w->Button1->isVisibleTo(w), serviceMode);
    for (const char *pane : {TFormSerwerOknoGlowne::DrzewoSystemu, TFormSerwerOknoGlowne::SamouczekPanel}) {
        // Searching by object name and expecting exactly one finds a pane that was created twice,
        // which looking up a single pane would hide.
        QCOMPARE(w->findChildren<QDockWidget *>(QString::fromLatin1(pane)).size(), 1);
        QVERIFY(w->Panel(QString::fromLatin1(pane))->isVisible());
    }

    // A second tab is opened before the log-out. The next login must keep it, as the two captions
    // show, yet bring "Ogólne" to the front.
    QVERIFY(GuiNavigation::openPage(w, QStringLiteral("Grupy użytkowników")));
    QVERIFY(GuiNavigation::triggerAction(w, QStringLiteral("Wyloguj")));
    QVERIFY(!w->isVisible());
    logIn(QStringLiteral("serwer.example:443"));
    QVERIFY(w->isVisible());
    QCOMPARE(w->windowTitle(), QStringLiteral("Kestrova - 0.1.0.3 - serwer.example:443 - Kotłownia Północ"));
    QCOMPARE(captions(), (QStringList{QStringLiteral("Ogólne"), QStringLiteral("Grupy")}));
    QCOMPARE(current(), QStringLiteral("Ogólne"));
    // The tree and the help pane, still one of each after the second login.
    QCOMPARE(w->findChildren<QDockWidget *>().size(), 2);

    if (serviceMode) {
        // "TEST 1" logs the ASCII characters of its text.
        LogRecord log;
        // Recording starts just before the click, so the line found must come from the button and
        // not from the logins above.
        log.start();
        QTest::mouseClick(w->Button1, Qt::LeftButton);
        log.stop();
        QVERIFY(log.has(QStringLiteral(" = "), QStringLiteral("Za gl ja - TEST 1")));
    }
}

void TestMainWindow::pageOpening_data()
{
    QTest::addColumn<int>("page");
    for (int i = 0; i < int(std::size(kPages)); ++i)
        QTest::newRow(kPages[i].caption) << i;
}

// Each procedure opens its tab (caption, colour, page form), activates it when
// it is open, and after the tab was closed opens a new page.
void TestMainWindow::pageOpening()
{
    QFETCH(int, page);
    const Page &p = kPages[page];
    const QString caption = QString::fromUtf8(p.caption);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // Showing the window has already opened "Ogólne". Opening "Grupy" therefore raises the count
    // from 1 to 2, while opening "Ogólne" leaves it at 1.
    const int before = w->RzPageControl1->count();

    p.open();
    const int index = tabIndex(caption);
    QVERIFY(index >= 0);
    QCOMPARE(w->RzPageControl1->count(), caption == QStringLiteral("Ogólne") ? before : before + 1);
    QCOMPARE(current(), caption);
    // The QPointer turns null when the page is destroyed, which is how the check after the close
    // button sees that the page was freed and not just hidden.
    QPointer<QWidget> form = w->FormaKarty(index);
    QVERIFY(form);
    QCOMPARE(form->objectName(), QString::fromLatin1(p.form));
    QVERIFY(form->isVisible());

    QTabBar *bar = w->RzPageControl1->tabBar();
    // The colour is read from the painted bar, 3 pixels inside the left edge of the tab, so the
    // check covers what is drawn and not a stored property. Tab coordinates equal image pixels at
    // a device pixel ratio of 1.
    const QImage shown = bar->grab().toImage();
    const QRect tab = bar->tabRect(index);
    QCOMPARE(shown.pixelColor(tab.left() + 3, tab.center().y()), kTabColour);

    // Opened again while another tab is in front: the same tab and page come back.
    PokazKarteStatystyki();
    PokazKarteOgolne();
    // Counted once both helper tabs exist, so opening the page again must add nothing. For "Grupy"
    // the tabs are "Ogólne", "Grupy" and "Statystyki": 3 before and 3 after.
    const int count = w->RzPageControl1->count();
    p.open();
    QCOMPARE(w->RzPageControl1->count(), count);
    QCOMPARE(current(), caption);
    QCOMPARE(w->FormaKarty(tabIndex(caption)), form.data());

    // Its close button frees the page; the next opening makes a new one.
    QWidget *closeButton = bar->tabButton(tabIndex(caption), QTabBar::RightSide);
    QVERIFY(closeButton);
    QTest::mouseClick(closeButton, Qt::LeftButton);
    // Checked with no wait in between: the page has to be gone by the time the click returns.
    QVERIFY(!form);
    QCOMPARE(tabIndex(caption), -1);
    p.open();
    QVERIFY(w->FormaKarty(tabIndex(caption)));
    QCOMPARE(current(), caption);
}

void TestMainWindow::helpCards_data()
{
    pageOpening_data();
}

void TestMainWindow::helpCards()
{
    QFETCH(int, page);
    const Page &p = kPages[page];
    // Added under the help pane's object name before the window is shown, so the window uses this
    // pane instead of making its own; the count of 1 below confirms it. The window becomes its
    // parent and deletes it in cleanup.
    auto *help = new RecordingHelpPane;
    help->setObjectName(QString::fromLatin1(TFormSerwerOknoGlowne::SamouczekPanel));
    w->addDockWidget(Qt::RightDockWidgetArea, help);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->findChildren<QDockWidget *>(QString::fromLatin1(TFormSerwerOknoGlowne::SamouczekPanel)).size(), 1);
    // Brings a page without a help card to the front. The clear that follows drops what was
    // recorded while the window was being shown.
    PokazKarteStatystyki();

    help->cards.clear();
    p.open();
    // An empty list counts as 0 here, but so would a recorded card 0; the extra check for rows
    // with 0 tells the two apart.
    QCOMPARE(help->cards.isEmpty() ? 0 : help->cards.last(), p.openCard);
    if (p.openCard == 0)
        QVERIFY(help->cards.isEmpty());

    help->cards.clear();
    // The tab is already in front after the opening, so this click switches nothing and a recorded
    // card comes from the click itself.
    clickTab(tabIndex(QString::fromUtf8(p.caption)), Qt::LeftButton);
    QCOMPARE(help->cards.isEmpty() ? 0 : help->cards.last(), p.clickCard);
    if (p.clickCard == 0)
        QVERIFY(help->cards.isEmpty());
}

void TestMainWindow::closingTabs_data()
{
    // "how" is the name of a menu item or "button" for the tab's close button, "tab" the index
    // acted on, "left" the captions that remain and "inFront" the current one.
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QString>("inFront");

    const QString o = QStringLiteral("Ogólne"), g = QStringLiteral("Grupy"), u = QStringLiteral("Urządzenia");
    // The tabs start as "Ogólne" 0, "Grupy" 1 and "Urządzenia" 2. Closing 2 brings its left
    // neighbour to the front, while closing 1 or 0 brings the tab that moves into its place.
    QTest::newRow("last of three") << "Zamknijkart1" << 2 << QStringList{o, g} << g;
    QTest::newRow("middle one") << "Zamknijkart1" << 1 << QStringList{o, u} << u;
    QTest::newRow("first one") << "Zamknijkart1" << 0 << QStringList{g, u} << g;
    QTest::newRow("all but this") << "Zamknijwszystkieoprcztejkarty1" << 1 << QStringList{g} << g;
    QTest::newRow("all") << "Zamknijwszystkiekarty1" << 1 << QStringList{} << QString();
    // An empty last column means that the test does not check which tab is in front.
    QTest::newRow("close button of a tab behind") << "button" << 1 << QStringList{o, u} << QString();
}

// Tabs closed from the tab menu or by a close button free their pages and
// leave the right tab in front; with none left the hint shows in a blue frame.
void TestMainWindow::closingTabs()
{
    QFETCH(QString, how);
    QFETCH(int, tab);
    QFETCH(QStringList, left);
    QFETCH(QString, inFront);

    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QVERIFY(GuiNavigation::openPage(w, QStringLiteral("Grupy użytkowników")));
    QVERIFY(GuiNavigation::openPage(w, QStringLiteral("Urządzenia")));
    // Taken before anything is closed, so freed pages can be told from kept ones afterwards.
    QList<QPointer<QWidget>> forms;
    for (int i = 0; i < 3; ++i)
        forms << QPointer<QWidget>(w->FormaKarty(i));
    const QStringList all = captions();

    if (how == QLatin1String("button")) {
        QTest::mouseClick(w->RzPageControl1->tabBar()->tabButton(tab, QTabBar::RightSide), Qt::LeftButton);
    } else {
        // The right click must also bring the tab to the front, not just open the menu over it.
        clickTab(tab, Qt::RightButton);
        QVERIFY(w->PopupMenuZakladki->isVisible());
        QCOMPARE(current(), all.at(tab));
        QVERIFY(GuiNavigation::triggerAction(w, how));
        // Triggering the action from code does not depend on the popup, so the menu is hidden here
        // before the window is examined.
        w->PopupMenuZakladki->hide();
    }

    QCOMPARE(captions(), left);
    if (!inFront.isEmpty())
        QCOMPARE(current(), inFront);
    // A page must be alive exactly when its caption is among those left. With "middle one", pages
    // 0 and 2 live and page 1 is null.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(bool(forms.at(i)), left.contains(all.at(i)));
    // A remaining tab may have a new index but must hold its old page: after "first one", tab 0
    // holds the page that was at index 1.
    for (int i = 0; i < w->RzPageControl1->count(); ++i)
        QCOMPARE(w->FormaKarty(i), forms.at(all.indexOf(captions().at(i))).data());

    const bool none = left.isEmpty();
    QCOMPARE(w->Panel4->currentWidget(), none ? w->PanelBrak : static_cast<QWidget *>(w->RzPageControl1));
    // The margin of 1 pixel leaves room for the frame around the hint; with tabs open there is
    // none.
    QCOMPARE(w->Panel4->contentsMargins(), none ? QMargins(1, 1, 1, 1) : QMargins());
    if (none) {
        QVERIFY(w->LabelBrak->isVisible());
        QCOMPARE(w->LabelBrak->text(),
                 QStringLiteral("Wybierz kartę konfiguracji z \"Drzewa systemu\" lub z pola menu \"Karty\""));
        const QImage shown = w->Panel4->grab().toImage();
        // At half height, pixel 0 lies in the frame and pixel 3 already inside it, so the colour
        // must appear at the first and be gone at the second.
        QCOMPARE(shown.pixelColor(0, shown.height() / 2), kTabColour);
        QVERIFY(shown.pixelColor(3, shown.height() / 2) != kTabColour);
    }
}

void TestMainWindow::tabMenuOffersMoreWithSeveralTabs()
{
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // Both passes use the same window: first with "Ogólne" alone, where only the item that closes
    // one tab shows, then with a second tab, where the other two items must appear.
    for (int tabs = 1; tabs <= 2; ++tabs) {
        if (tabs == 2)
            QVERIFY(GuiNavigation::openPage(w, QStringLiteral("Grupy użytkowników")));
        clickTab(0, Qt::RightButton);
        QVERIFY(w->PopupMenuZakladki->isVisible());
        QVERIFY(w->Zamknijkart1->isVisible());
        QCOMPARE(w->Zamknijwszystkieoprcztejkarty1->isVisible(), tabs > 1);
        QCOMPARE(w->Zamknijwszystkiekarty1->isVisible(), tabs > 1);
        w->PopupMenuZakladki->hide();
    }
}

void TestMainWindow::objectItemsFollowTheModel_data()
{
    QTest::addColumn<int>("objects");
    QTest::addColumn<int>("realObjects");
    QTest::addColumn<bool>("shown");
    QTest::newRow("no objects") << 0 << 0 << false;
    // The number of real objects decides: 4 objects of which 0 are real still hide all three
    // items.
    QTest::newRow("only virtual objects") << 4 << 0 << false;
    QTest::newRow("real objects") << 4 << 1 << true;
}

// The completion step rebuilds the menu through the window's target.
void TestMainWindow::objectItemsFollowTheModel()
{
    QFETCH(int, objects);
    QFETCH(int, realObjects);
    QFETCH(bool, shown);
    // The first pass builds the menu with 5 real objects, the second with the numbers of the row.
    // Rows that expect hidden items thus prove that a rebuild can hide what was shown before.
    for (bool before : {true, false}) {
        DB->SerwerStatystyki.IloscObiektow = before ? 5 : objects;
        DB->SerwerStatystyki.IloscObiektowRzeczywistych = before ? 5 : realObjects;
        QVERIFY(CeleZakonczenia.FormSerwerOknoGlowne);
        CeleZakonczenia.FormSerwerOknoGlowne->EdytujMenuGlowne();
    }
    // The visible flag of an action does not depend on the window being on screen, so the window
    // is not shown in this test.
    for (QAction *a : {w->ObiektyRzeczywiste1, w->ObiektyWirtualne1, w->Obiekty1})
        QCOMPARE(a->isVisible(), shown);
    QVERIFY(w->Ogolne1->isVisible());
}

void TestMainWindow::closing_data()
{
    QTest::addColumn<bool>("serviceFunctions");
    QTest::addColumn<MessageBoxAnswer>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("closes");
    QTest::newRow("No keeps the program") << false << MessageBoxAnswer::No << true << false;
    QTest::newRow("box closed keeps the program") << false << MessageBoxAnswer::Closed << true << false;
    QTest::newRow("Yes ends it") << false << MessageBoxAnswer::Yes << true << true;
    // The prepared answer is No, which would keep the window open. That it closes shows that no
    // answer was used.
    QTest::newRow("service functions: no question") << true << MessageBoxAnswer::No << false << true;
}

// Closing asks outside service mode; an allowed close ends the session, writes
// "program.cfg" and ends the program.
void TestMainWindow::closing()
{
    QFETCH(bool, serviceFunctions);
    QFETCH(MessageBoxAnswer, answer);
    QFETCH(bool, asked);
    QFETCH(bool, closes);
    FunkcjeSerwisoweWidoczne = serviceFunctions;
    QPointer<TSerwerWatekKolejkaZapytan> session = new TSerwerWatekKolejkaZapytan;
    SerwerWatekKolejkaZapytan = session;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QString cfg = ProgramFolder::path(QStringLiteral("dat/cfg/program.cfg"));
    // Known contents without the "saveURL" key, so finding the key afterwards proves that the
    // close wrote the file.
    QVERIFY(TServerFunctions::saveStringToFile(cfg, QStringLiteral("[{\"name\":\"przed\"}]")));
    QDockWidget *help = w->Panel(QString::fromLatin1(TFormSerwerOknoGlowne::SamouczekPanel));
    QVERIFY(help);
    // With the help pane closed, the saved layout has to differ from the usual two panes.
    help->close();
    // The answer must be ready before the close, because the question is asked and answered inside
    // that call.
    f.boxes->answer(answer);

    w->close();

    // The layout is saved before the question: only the tree is left.
    TLayoutStorage layout(ProgramFolder::path(QStringLiteral("dat/cfg/dock.xml")));
    QCOMPARE(layout.Layout.Count, 1);
    QCOMPARE(layout.Layout.Items.at(0), QString::fromLatin1(TFormSerwerOknoGlowne::DrzewoSystemu));

    QCOMPARE(f.boxes->boxes().size(), asked ? 1 : 0);
    if (asked) {
        QCOMPARE(f.boxes->last().title, QStringLiteral("Pytanie"));
        QCOMPARE(f.boxes->last().text, QStringLiteral("Czy na pewno chcesz zamknąć program?"));
        // The second button is the default, so pressing Enter means No and keeps the program
        // running.
        QCOMPARE(f.boxes->last().style, MB_YESNO | MB_ICONINFORMATION | MB_DEFBUTTON2 | MB_TOPMOST);
    }
    QCOMPARE(w->isVisible(), !closes);
    QCOMPARE(ended, closes ? 1 : 0);
    // A refused close must leave the session in place, because the user goes on working with it.
    QCOMPARE(SerwerWatekKolejkaZapytan == nullptr, closes);
    QCOMPARE(settingsFile().contains("\"saveURL\""), closes);
}

void TestMainWindow::zakonczEndsAtOnce()
{
    SerwerWatekKolejkaZapytan = new TSerwerWatekKolejkaZapytan;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // Read before the action for comparison; it works without a settings file too, as both
    // readings are then empty.
    const QByteArray cfg = settingsFile();

    QVERIFY(GuiNavigation::triggerAction(w, QStringLiteral("Zakoncz1")));

    QCOMPARE(ended, 1);
    QVERIFY(f.boxes->boxes().isEmpty());
    // Unlike closing the window, this item asks nothing, leaves the session in the global and does
    // not write the settings.
    QVERIFY(SerwerWatekKolejkaZapytan);
    QCOMPARE(settingsFile(), cfg);
}

void TestMainWindow::wylogujEndsSessionAndShowsLogin_data()
{
    QTest::addColumn<bool>("toolButton");
    QTest::newRow("menu") << false;
    QTest::newRow("tool bar") << true;
}

// Against the simulated server: "logout" goes out, the session is freed, the
// login window shows and the main window hides with its tabs kept.
void TestMainWindow::wylogujEndsSessionAndShowsLogin()
{
    QFETCH(bool, toolButton);
    RequestRoad road;
    QVERIFY(road.setUp());
    RecordingQueue *session = road.loggedIn();
    QVERIFY(session);
    // Watches the object itself, since the global pointer can be cleared while the session still
    // exists.
    QPointer<TSerwerWatekKolejkaZapytan> alive(session);
    TFormSerwerOknoLogowanie login;
    QVERIFY(CeleZakonczenia.FormSerwerOknoGlowne);
    CeleZakonczenia.FormSerwerOknoGlowne->Show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QVERIFY(GuiNavigation::openPage(w, QStringLiteral("Urządzenia")));
    // The page's own fetch ends with the wait window closed, as its completion closes it.
    QVERIFY(waitFor([&] { return RequestRoad::idle(session); }));
    FormSerwerOknoCzekania->UkryjSerwerOknoCzekania();
    // Remembered to show that logging out hides the window without closing tabs.
    const QStringList open = captions();

    if (toolButton)
        QTest::mouseClick(w->RzToolButton6, Qt::LeftButton);
    else
        QVERIFY(GuiNavigation::triggerAction(w, QStringLiteral("Wyloguj1")));

    // The request must have reached the server when the action returns, and the global must be
    // empty. The session object may go a little later, so its end is awaited for up to 2000 ms.
    QVERIFY(road.serverFuncs().contains(QStringLiteral("logout")));
    QVERIFY(!SerwerWatekKolejkaZapytan);
    QVERIFY(QTest::qWaitFor([&] { return !alive; }, 2000));
    QVERIFY(login.isVisible());
    QVERIFY(!w->isVisible());
    QCOMPARE(captions(), open);
    road.tearDown();
}

void TestMainWindow::wholeProjectRefresh_data()
{
    QTest::addColumn<bool>("unsavedGroups");
    QTest::addColumn<MessageBoxAnswer>("answer");
    QTest::addColumn<bool>("refreshes");
    // Cancel is prepared although no question is expected: if one were asked, it would stop the
    // refresh and the row would fail.
    QTest::newRow("nothing unsaved") << false << MessageBoxAnswer::Cancel << true;
    QTest::newRow("unsaved, OK") << true << MessageBoxAnswer::Ok << true;
    QTest::newRow("unsaved, Cancel") << true << MessageBoxAnswer::Cancel << false;
}

void TestMainWindow::wholeProjectRefresh()
{
    QFETCH(bool, unsavedGroups);
    QFETCH(MessageBoxAnswer, answer);
    QFETCH(bool, refreshes);
    PodlaczInterfejsSerwera(); // the completion step reaches the windows, as in a session
    auto *session = new RecordingSession;
    SerwerWatekKolejkaZapytan = session;
    // Set after PodlaczInterfejsSerwera, so the value of the row is the one in place when the
    // refresh asks for unsaved groups.
    InterfejsSerwera.NiezapisaneZmianyWGrupach = [unsavedGroups] { return unsavedGroups; };
    f.boxes->answer(answer);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // Showing opens "Ogólne", whose new page fetches the settings first.
    QCOMPARE(session->fetches, QStringList{QStringLiteral("PobierzOgolne")});
    // The fetch started by showing the window is ended first, so the refresh begins with the
    // window enabled and the wait window hidden.
    session->answerAll();
    QVERIFY(!FormSerwerOknoCzekania->isVisible());
    QVERIFY(w->isEnabled());
    // Drops the "PobierzOgolne" made by showing the window, which would otherwise stand twice in
    // the list.
    session->fetches.clear();

    QVERIFY(GuiNavigation::triggerAction(w, QStringLiteral("Refresh1")));

    QCOMPARE(f.boxes->boxes().size(), unsavedGroups ? 1 : 0);
    if (unsavedGroups) {
        QCOMPARE(f.boxes->last().title, QStringLiteral("Uwaga!"));
        QCOMPARE(f.boxes->last().text, QStringLiteral("Po tej operacji dotychczasowe zmiany dotyczące przypisania "
                                                    "obiektów zostaną utracone. Czy mimo to chcesz kontynuować?"));
        QCOMPARE(f.boxes->last().style, MB_OKCANCEL | MB_ICONQUESTION | MB_TOPMOST);
    }
    const QStringList all{
        "PobierzOgolne", "PobierzNastawyKartSieciowych", "PobierzListeGrup", "PobierzListeKont",
        "PobierzListeUrzadzen", "PobierzObiekty", "PobierzGeolokalizacjeObiektow", "PobierzPrzypisanieObiektow",
        "PobierzSubGrupyObiektow", "PobierzPrzypisaniaSubGrupyObiektow", "PobierzWszystkieZmienne",
        "PobierzListePlikowGraficznych", "PobierzListeWarstw"};
    // The whole list in this exact order, or nothing at all after Cancel; a partial refresh fails.
    QCOMPARE(session->fetches, refreshes ? all : QStringList());
    // While the fetches are pending the wait window shows and the main window is disabled; after
    // Cancel neither may happen.
    QCOMPARE(FormSerwerOknoCzekania->isVisible(), refreshes);
    QCOMPARE(w->isEnabled(), !refreshes);
    // The answers end the refresh: the wait window goes and the window is usable again.
    if (refreshes)
        session->answerAll();
    QVERIFY(!FormSerwerOknoCzekania->isVisible());
    QVERIFY(w->isEnabled());
}

void TestMainWindow::restoreAdministratorPassword_data()
{
    QTest::addColumn<MessageBoxAnswer>("answer");
    // Without a configured password even OK queues nothing, and a second box reports the error.
    QTest::addColumn<bool>("configured");
    QTest::addColumn<bool>("queued");
    QTest::newRow("OK") << MessageBoxAnswer::Ok << true << true;
    QTest::newRow("Cancel") << MessageBoxAnswer::Cancel << true << false;
    QTest::newRow("OK without a configured password") << MessageBoxAnswer::Ok << false << false;
}

void TestMainWindow::restoreAdministratorPassword()
{
    QFETCH(MessageBoxAnswer, answer);
    QFETCH(bool, configured);
    QFETCH(bool, queued);
    const QString password = QStringLiteral("Domyślne.Hasło1");
    ServiceConfig::setForTest(ServiceConfig::Key::PasswordSuffix, QStringLiteral("4821"));
    // In the row without a password the key is simply not set, which is the state under test.
    if (configured)
        ServiceConfig::setForTest(ServiceConfig::Key::DefaultAdminPassword, password);
    PodlaczInterfejsSerwera(); // the completion step reaches the windows, as in a session
    auto *session = new RecordingSession;
    SerwerWatekKolejkaZapytan = session;
    bool loginShown = false;
    // The Show callback refers to a local variable, so the target is reset at the end of the test,
    // before that variable goes out of scope.
    CeleZakonczenia.FormSerwerOknoLogowanie = TCelSerwerOknoLogowanie{
        .WynikOperacji = [] { return 0; },
        .UstawWynikOperacji = [](int) {},
        .Edit3Text = [] { return QString(); },
        .Show = [&loginShown] { loginShown = true; },
        .Hide = [] {},
    };
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    session->answerAll(); // the settings of "Ogólne"
    f.boxes->answer(answer);

    QVERIFY(GuiNavigation::triggerAction(w, QStringLiteral("PrzywrocHasloAdministratora1")));

    // value(0) gives an empty box when none was shown, so a missing question fails in the
    // comparison below instead of reading past the end of the list.
    const FakeMessageBoxes::Box question = f.boxes->boxes().value(0);
    QCOMPARE(question.title, QStringLiteral("Pytanie"));
    QCOMPARE(question.text, QStringLiteral("Po tej operacji nastąpi wylogowanie z systemu w celu ponownego "
                                           "logowania z nowym hasłem. Czy na pewno chcesz przywrócić hasło "
                                           "administratora?"));
    // The second button, Cancel, is the default, so Enter alone does not change the password.
    QCOMPARE(question.style, MB_OKCANCEL | MB_DEFBUTTON2 | MB_ICONINFORMATION | MB_TOPMOST);
    QCOMPARE(session->queued.size(), queued ? 1 : 0);
    if (!configured && answer == MessageBoxAnswer::Ok) {
        QCOMPARE(f.boxes->boxes().size(), 2);
        QCOMPARE(f.boxes->last().title, QStringLiteral("Błąd!"));
    }
    if (queued) {
        // The hash covers the password followed directly by the configured suffix, as UTF-8, which
        // matters because the password has Polish letters. The result is 32 lower-case hex digits,
        // and only this hash goes into the request.
        const QByteArray hash =
            QCryptographicHash::hash((password + QStringLiteral("4821")).toUtf8(), QCryptographicHash::Md5).toHex();
        QCOMPARE(session->queued.first().description, QStringLiteral("Edycja konta administratora"));
        QCOMPARE(session->queued.first().path, QStringLiteral("DBForwarding"));
        // Compared as plain text, so the order of the keys, the user number written as a string
        // and the absence of spaces all count.
        QCOMPARE(session->queued.first().body,
                 QStringLiteral("{\"func\":\"master_update_user\",\"argv\":[\"2\",{\"password\":\"")
                     + QString::fromLatin1(hash) + QStringLiteral("\"}]}"));
        QVERIFY(FormSerwerOknoCzekania->isVisible());
        // The answer logs out: back to the login window.
        session->answerAll();
    }
    QVERIFY(!FormSerwerOknoCzekania->isVisible());
    // A queued change ends with the main window hidden and the login shown; in the other rows the
    // window stays and the login is not called.
    QCOMPARE(w->isVisible(), !queued);
    QCOMPARE(loginShown, queued);
    CeleZakonczenia.FormSerwerOknoLogowanie.reset();
}

void TestMainWindow::debugItemShowsDebugWindow()
{
    // The test creates the debug window itself and clears the global after deleting it, so no
    // later test finds a dangling pointer.
    FormSerwerZawartoscDebug = new TFormSerwerZawartoscDebug();
    QVERIFY(GuiNavigation::triggerAction(w, QStringLiteral("Konsola1")));
    QVERIFY(FormSerwerZawartoscDebug->isVisible());
    delete FormSerwerZawartoscDebug;
    FormSerwerZawartoscDebug = nullptr;
}

// KESTROVA_SCREENSHOT=<file.png> saves a picture of the window after a login.
void TestMainWindow::screenshot()
{
    const QString file = qEnvironmentVariable("KESTROVA_SCREENSHOT");
    // A variable that is unset and one that is empty read the same; either skips the test, so a
    // normal run needs no file.
    if (file.isEmpty())
        QSKIP("KESTROVA_SCREENSHOT not set");
    DB->SerwerNastawy.Nazwa = QStringLiteral("Kotłownia Północ");
    logIn(QStringLiteral("ostrel.example:443"));
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QVERIFY(GuiNavigation::openPage(w, QStringLiteral("Urządzenia")));
    QVERIFY(GuiNavigation::openPage(w, QStringLiteral("Grupy użytkowników")));
    // Opened last so that "Ogólne" is in front in the picture, with the other two tabs behind it.
    QVERIFY(GuiNavigation::openPage(w, QStringLiteral("Ogólne")));
    // Lets the event loop run so that pending layout and paint work is done before the picture is
    // taken.
    QTest::qWait(50);
    // The image format follows from the file's extension; an unknown one or a path that cannot be
    // written makes save return false and fails the test.
    QVERIFY(w->grab().save(file));
}

// Creates the application object and runs the slots. The moc file is included after it because the
// classes with Q_OBJECT are defined in this source and not in a header.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
