/*
 * Builds the main window and runs it: menu, tool bar, a tab control for the configuration pages
 * and dock panes at the sides. Pages arrive through OtworzKarte, which looks a tab up by its
 * caption and otherwise wraps a newly made form in a sheet; dock panes are looked up by object
 * name. The first window constructed registers itself as the global one and lends its tab opener
 * to other code, and its destructor withdraws both. Showing the window restores the pane layout
 * and opens the first page, while closing saves the layout, asks, ends communication, writes the
 * settings and quits. Code that closes a tab activates it, deletes its form, then its sheet, and
 * lastly calls AnalizujIloscKart so that the hint replaces an empty tab control.
 */
#include "SerwerOknoGlowne.h"

#include "BlokadaRysowania.h"
#include "Communication.h"
#include "Docking.h"
#include "KodyZapytan.h"
#include "KursorOczekiwania.h"
#include "Log.h"
#include "OtwieraczKarty.h"
#include "PomocnikiStron.h"
#include "ProgramFolder.h"
#include "MessageBoxService.h"
#include "SerwerDB.h"
#include "SerwerDrzewoSystemu.h"
#include "SerwerFunkcje.h"
#include "SerwerOknoCzekania.h"
#include "SerwerOknoLogowanie.h"
#include "SerwerSamouczek.h"
#include "SerwerZawartoscDebug.h"
#include "ServiceConfig.h"
#include "TabelaKart.h"
#include "ZakonczenieZadania.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDockWidget>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>
#include <optional>
#include <utility>

// Set by the first window constructed and cleared by that same window's destructor; a further
// instance leaves it alone.
TFormSerwerOknoGlowne *FormSerwerOknoGlowne = nullptr;

namespace {


// Calls `Metoda` (a normalised signature such as "WyswietlDane()") on `Obiekt`
// when its class declares it; false when it does not.
bool wywolaj(QObject *Obiekt, const char *Metoda, std::optional<int> Argument = std::nullopt)
{
    // Null is accepted, so callers can pass the result of FormaKarty or a pane's widget() without
    // checking it.
    if (!Obiekt)
        return false;
    // The lookup sees signals, slots and Q_INVOKABLE methods, inherited ones included, and nothing
    // else. A page method that loses its slot or Q_INVOKABLE mark still compiles, but is silently
    // no longer called.
    const int indeks = Obiekt->metaObject()->indexOfMethod(Metoda);
    if (indeks < 0)
        return false;
    const QMetaMethod m = Obiekt->metaObject()->method(indeks);
    // The direct connection runs the method before this returns. The result says whether the call
    // was made, not what the method itself returned.
    return Argument ? m.invoke(Obiekt, Qt::DirectConnection, Q_ARG(int, *Argument))
                    : m.invoke(Obiekt, Qt::DirectConnection);
}

// An unset hook counts as "no". Without the first test, calling an empty std::function would throw
// std::bad_function_call.
bool zapytaj(const std::function<bool()> &Hak)
{
    return Hak && Hak();
}

// A pane that is freed when it is closed. Until then it keeps its name, so
// a closed pane is never found again.
class TPanelDokowany : public QDockWidget {
public:
    using QDockWidget::QDockWidget;

protected:
    // The base class handles the event first, because it may refuse the close; a pane that stays
    // open must keep its name and its life.
    void closeEvent(QCloseEvent *event) override
    {
        QDockWidget::closeEvent(event);
        if (!event->isAccepted())
            return;
        // deleteLater waits for the event loop, so the pane lives on for a while as a child of the
        // main window. With its name cleared, Panel() misses it and PokazPanel builds a new pane
        // instead of showing the dying one.
        setObjectName(QString());
        deleteLater();
    }
};

// Returns a copy in which just the window background differs, so the other colours of the base
// palette are kept.
QPalette zKolorem(const QPalette &Baza, const QColor &Kolor)
{
    QPalette p = Baza;
    p.setColor(QPalette::Window, Kolor);
    return p;
}

} // namespace

TFormSerwerOknoGlowne::TFormSerwerOknoGlowne()
    : QMainWindow(nullptr)
{
    setObjectName(QStringLiteral("FormSerwerOknoGlowne"));
    setWindowTitle(QStringLiteral("FormSerwerOknoGlowne"));
    // Only the first window takes the global roles; the destructor makes the same comparison
    // before giving them back.
    if (!FormSerwerOknoGlowne) {
        FormSerwerOknoGlowne = this;
        UstawOknoGlowne(this);
        // Lets other code open tabs through OtwieraczKarty without knowing this class. The
        // function captures this window, so it must be withdrawn before the window goes, which the
        // destructor does.
        OtwieraczKarty::UstawOtwieranieKart(
            [this](const TOpisKarty &Opis, const std::function<QWidget *()> &Forma,
                   const std::function<void()> &Wyswietl) {
                TOtwieranaKarta karta;
                karta.Nazwa = Opis.Nazwa;
                karta.Forma = Forma;
                karta.Wyswietl = Wyswietl;
                karta.Samouczek = Opis.Samouczek;
                karta.Blad = Opis.Blad;
                OtworzKarte(karta);
            });
    }

    // A replaceable hook: FormClose and the "Zakończ" menu item test it and call whatever it holds
    // at that moment.
    ZakonczAplikacje = [] { QCoreApplication::quit(); };
    // Collects the settings in layers: first the values of "program.cfg", if the file exists, then
    // those of the login window, then the tree's placement. The order matters, since a later layer
    // replaces an earlier one, and values that no window supplies come through from the file when
    // FormClose saves the result.
    UstawieniaProgramu = [] {
        TProgramSettings s;
        if (QFileInfo::exists(ProgramFolder::path(QStringLiteral("dat/cfg/program.cfg"))))
            TServerFunctions::readSettings(s);
        if (FormSerwerOknoLogowanie)
            FormSerwerOknoLogowanie->PobierzUstawienia(s);
        s.systemTree = UmiejscowienieDrzewaSystemu();
        return s;
    };

    const QColor niebieski(KolorKartyR, KolorKartyG, KolorKartyB);

    // Tool bar.
    BelkaGorna = new QToolBar(this);
    BelkaGorna->setObjectName(QStringLiteral("BelkaGorna"));
    BelkaGorna->setMovable(false);
    BelkaGorna->setFloatable(false);
    // The toggle action is what the main window's context menu would list; hidden, it gives the
    // user no way to switch the bar off.
    BelkaGorna->toggleViewAction()->setVisible(false);
    addToolBar(Qt::TopToolBarArea, BelkaGorna);
    auto przycisk = [this](const char *nazwa, const QString &podpowiedz, QStyle::StandardPixmap ikona) {
        auto *b = new QToolButton(BelkaGorna);
        b->setObjectName(QString::fromLatin1(nazwa));
        b->setToolTip(podpowiedz);
        b->setIcon(style()->standardIcon(ikona));
        b->setAutoRaise(true);
        BelkaGorna->addWidget(b);
        return b;
    };
    RzToolButton6 = przycisk("RzToolButton6", QStringLiteral("Wyloguj"), QStyle::SP_DialogCloseButton);
    RzToolButtonRestart = przycisk("RzToolButtonRestart", QStringLiteral("Odśwież cały projekt"),
                                   QStyle::SP_BrowserReload);
    RzToolButton13 = przycisk("RzToolButton13", QStringLiteral("Pomoc"), QStyle::SP_DialogHelpButton);
    RzToolButton13->setEnabled(false); // enabled by the program start with the help window
    // The expanding empty widget takes up the spare width and so pushes Button1 to the right end
    // of the bar.
    auto *odstep = new QWidget(BelkaGorna);
    odstep->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    BelkaGorna->addWidget(odstep);
    Button1 = new QPushButton(QStringLiteral("TEST 1"), BelkaGorna);
    Button1->setObjectName(QStringLiteral("Button1"));
    // A widget inside a QToolBar is shown and hidden through its action, not by its own
    // setVisible, so the action is kept for FormShow.
    m_akcjaButton1 = BelkaGorna->addWidget(Button1);
    m_akcjaButton1->setVisible(false);
    connect(RzToolButton6, &QToolButton::clicked, this, &TFormSerwerOknoGlowne::Wyloguj);
    connect(RzToolButtonRestart, &QToolButton::clicked, this, &TFormSerwerOknoGlowne::OdswiezCalyProjekt);
    connect(Button1, &QPushButton::clicked, this, &TFormSerwerOknoGlowne::Button1Click);

    // Client area: the page control, or the hint while no tab is open, inside a
    // blue frame.
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *ukladPanel1 = new QVBoxLayout(Panel1);
    ukladPanel1->setContentsMargins(0, 0, 0, 0);
    Panel4 = new QStackedWidget(Panel1);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setAutoFillBackground(true);
    // Taken before the blue is set, because the two pages of Panel4 need the ordinary background
    // back; they would otherwise inherit the blue from their parent.
    const QPalette zwykla = Panel4->palette();
    Panel4->setPalette(zKolorem(zwykla, niebieski));
    ukladPanel1->addWidget(Panel4);

    PanelBrak = new QWidget(Panel4);
    PanelBrak->setObjectName(QStringLiteral("PanelBrak"));
    PanelBrak->setAutoFillBackground(true);
    PanelBrak->setPalette(zKolorem(zwykla, zwykla.color(QPalette::Window)));
    auto *ukladBrak = new QVBoxLayout(PanelBrak);
    LabelBrak = new QLabel(
        QStringLiteral("Wybierz kartę konfiguracji z \"Drzewa systemu\" lub z pola menu \"Karty\""), PanelBrak);
    LabelBrak->setObjectName(QStringLiteral("LabelBrak"));
    LabelBrak->setAlignment(Qt::AlignCenter);
    LabelBrak->setWordWrap(true);
    ukladBrak->addWidget(LabelBrak);
    Panel4->addWidget(PanelBrak);

    RzPageControl1 = new QTabWidget(Panel4);
    RzPageControl1->setObjectName(QStringLiteral("RzPageControl1"));
    RzPageControl1->setPalette(zKolorem(zwykla, zwykla.color(QPalette::Window)));
    RzPageControl1->setAutoFillBackground(true);
    RzPageControl1->setMovable(true);
    RzPageControl1->setTabsClosable(true);
    RzPageControl1->setDocumentMode(true);
    RzPageControl1->tabBar()->setStyleSheet(
        QStringLiteral("QTabBar::tab { background: rgb(%1, %2, %3); color: white; padding: 5px 12px;"
                       " margin-right: 2px; border-top-left-radius: 3px; border-top-right-radius: 3px; }"
                       "QTabBar::tab:selected { font-weight: bold; }"
                       "QTabBar::tab:!selected { margin-top: 2px; }")
            .arg(KolorKartyR)
            .arg(KolorKartyG)
            .arg(KolorKartyB));
    // Clicks on the tab bar pass through eventFilter first, which tells the left button from the
    // right one.
    RzPageControl1->tabBar()->installEventFilter(this);
    Panel4->addWidget(RzPageControl1);
    connect(RzPageControl1, &QTabWidget::tabCloseRequested, this, &TFormSerwerOknoGlowne::RzPageControl1Close);
    // This also fires when the first tab is added, since QTabWidget makes it current. That swaps
    // the hint for the tabs, so OtworzKarte needs no AnalizujIloscKart call of its own.
    connect(RzPageControl1, &QTabWidget::currentChanged, this, &TFormSerwerOknoGlowne::RzPageControl1PageChange);
    setCentralWidget(Panel1);

    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks | QMainWindow::AllowNestedDocks);
    // The bottom corners go to the side areas, so panes on the left and right reach down the full
    // height.
    setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);

    UtworzMenu();

    resize(1347, 695);
    if (const QScreen *ekran = QGuiApplication::primaryScreen()) {
        const QRect r = ekran->availableGeometry();
        // Centres the window in the area free of task bars. With 1920 x 1040 available from 0, 0,
        // the corner lands at (1920 - 1347) / 2 = 286 and (1040 - 695) / 2 = 172.
        move(r.left() + (r.width() - width()) / 2, r.top() + (r.height() - height()) / 2);
    }

    // Must follow UtworzMenu and the building of the widgets, and come before the first show,
    // because FormShow uses the Dokowanie object created here.
    FormCreate();
    // No tab exists yet, so this brings up the hint and its blue frame.
    AnalizujIloscKart();

    // Gives code elsewhere three actions on this window without its class. The functions capture
    // this, so the destructor resets the entry.
    CeleZakonczenia.FormSerwerOknoGlowne = TCelSerwerOknoGlowne{
        .Show = [this] { show(); },
        .Hide = [this] { hide(); },
        .EdytujMenuGlowne = [this] { EdytujMenuGlowne(); },
    };
}

TFormSerwerOknoGlowne::~TFormSerwerOknoGlowne()
{
    // Goes first, so that nothing can call the captured pointer while the window is being taken
    // apart.
    CeleZakonczenia.FormSerwerOknoGlowne.reset();
    if (FormSerwerOknoGlowne == this) {
        FormSerwerOknoGlowne = nullptr;
        UstawOknoGlowne(nullptr);
        // An empty function replaces the opener that captured this window.
        OtwieraczKarty::UstawOtwieranieKart({});
    }
    // Only a DB created in FormCreate is deleted here; one that existed before belongs to its
    // creator. The child widgets are destroyed later, by the base class, so page destructors must
    // not rely on this DB.
    if (m_utworzylemDB) {
        delete DB;
        DB = nullptr;
    }
}

// Creates the menus and the tab bar's context menu, and connects their entries. It must run before
// the first show, as FormShow and EdytujMenuGlowne use the actions without a null check.
void TFormSerwerOknoGlowne::UtworzMenu()
{
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));

    // Adds a menu to the bar or to another menu. The parent has to be one of these two, because
    // anything that is not a QMenuBar is cast to QMenu unchecked.
    auto menu = [](QWidget *rodzic, const char *nazwa, const QString &podpis) {
        QMenu *m = nullptr;
        if (auto *pasek = qobject_cast<QMenuBar *>(rodzic))
            m = pasek->addMenu(podpis);
        else
            m = static_cast<QMenu *>(rodzic)->addMenu(podpis);
        m->setObjectName(QString::fromLatin1(nazwa));
        // The menu's entry gets its own name, for example "Plik1Akcja" beside "Plik1", so both can
        // be found by object name.
        m->menuAction()->setObjectName(QString::fromLatin1(nazwa) + QStringLiteral("Akcja"));
        return m;
    };
    auto pozycja = [](QMenu *m, const char *nazwa, const QString &podpis) {
        QAction *a = m->addAction(podpis);
        a->setObjectName(QString::fromLatin1(nazwa));
        return a;
    };

    Plik1 = menu(MainMenu1, "Plik1", QStringLiteral("Plik"));
    Wyloguj1 = pozycja(Plik1, "Wyloguj1", QStringLiteral("Wyloguj"));
    Plik1->addSeparator();
    TrybSerwisowy1 = pozycja(Plik1, "TrybSerwisowy1", QStringLiteral("Tryb serwisowy"));
    Plik1->addSeparator();
    Zakoncz1 = pozycja(Plik1, "Zakoncz1", QStringLiteral("Zakończ"));

    Edytuj1 = menu(MainMenu1, "Edytuj1", QStringLiteral("Edytuj"));
    Refresh1 = pozycja(Edytuj1, "Refresh1", QStringLiteral("Odśwież cały projekt"));

    Widok1 = menu(MainMenu1, "Widok1", QStringLiteral("Widok"));
    PaskiNarzedzi1 = menu(Widok1, "PaskiNarzedzi1", QStringLiteral("Paski Narzędzi"));
    DrzewoSystemu1 = pozycja(PaskiNarzedzi1, "DrzewoSystemu1", QStringLiteral("Drzewo Systemu"));
    Pomocnik1 = pozycja(PaskiNarzedzi1, "Pomocnik1", QStringLiteral("Pomocnik"));

    Narzedzia1 = menu(MainMenu1, "Narzedzia1", QStringLiteral("Narzędzia"));
    PrzywrocHasloAdministratora1 = pozycja(Narzedzia1, "PrzywrocHasloAdministratora1",
                                           QStringLiteral("Przywróć domyślne hasło administratora"));
    Narzedzia1->addSeparator();
    Ustawienia1 = pozycja(Narzedzia1, "Ustawienia1", QStringLiteral("Ustawienia"));

    Karty1 = menu(MainMenu1, "Karty1", QStringLiteral("Karty"));
    Ogolne1 = pozycja(Karty1, "Ogolne1", QStringLiteral("Ogólne"));
    Dostepdosystemu1 = menu(Karty1, "Dostepdosystemu1", QStringLiteral("Dostęp do systemu"));
    Grupyuzytkownikow1 = pozycja(Dostepdosystemu1, "Grupyuzytkownikow1", QStringLiteral("Grupy Użytkowników"));
    Uytkownicy1 = pozycja(Dostepdosystemu1, "Uytkownicy1", QStringLiteral("Użytkownicy"));
    Urzadzenia1 = menu(Karty1, "Urzadzenia1", QStringLiteral("Urządzenia"));
    Urzadzenia2 = pozycja(Urzadzenia1, "Urzadzenia2", QStringLiteral("Urządzenia"));
    ObiektyRzeczywiste1 = pozycja(Urzadzenia1, "ObiektyRzeczywiste1", QStringLiteral("Obiekty rzeczywiste"));
    ObiektyWirtualne1 = pozycja(Urzadzenia1, "ObiektyWirtualne1", QStringLiteral("Obiekty wirtualne"));
    Obiekty1 = pozycja(Karty1, "Obiekty1", QStringLiteral("Powiązania"));

    Pomoc1 = menu(MainMenu1, "Pomoc1", QStringLiteral("Pomoc"));
    Pomoc2 = pozycja(Pomoc1, "Pomoc2", QStringLiteral("Pomoc"));
    CheckForUpdate1 = pozycja(Pomoc1, "CheckForUpdate1", QStringLiteral("Sprawdź dostępność aktualizacji"));

    Funkcjeserwisowe1 = menu(MainMenu1, "Funkcjeserwisowe1", QStringLiteral("Funkcje serwisowe"));
    // A menu is hidden through its entry, not through the QMenu itself. FormShow or
    // WlaczTrybSerwisowy brings this one back.
    Funkcjeserwisowe1->menuAction()->setVisible(false);
    Serwer1 = menu(Funkcjeserwisowe1, "Serwer1", QStringLiteral("Serwer"));
    Konsola3 = pozycja(Serwer1, "Konsola3", QStringLiteral("Konsola"));
    Aplikacja1 = menu(Funkcjeserwisowe1, "Aplikacja1", QStringLiteral("Aplikacja"));
    Konsola1 = pozycja(Aplikacja1, "Konsola1", QStringLiteral("DEBUG"));

    // The program start enables these once their windows exist: the service
    // login, the preferences, the help, the update check and the console.
    for (QAction *a : {TrybSerwisowy1, Ustawienia1, Pomoc2, CheckForUpdate1, Konsola3})
        a->setEnabled(false);

    connect(Wyloguj1, &QAction::triggered, this, &TFormSerwerOknoGlowne::Wyloguj);
    // The hook is read when the entry is clicked, so a function assigned after this connection
    // still takes effect.
    connect(Zakoncz1, &QAction::triggered, this, [this] {
        if (ZakonczAplikacje)
            ZakonczAplikacje();
    });
    connect(Refresh1, &QAction::triggered, this, &TFormSerwerOknoGlowne::OdswiezCalyProjekt);
    connect(DrzewoSystemu1, &QAction::triggered, this, [] { PokazDrzewoSystemu(); });
    connect(Pomocnik1, &QAction::triggered, this, [] { PokazSamouczek(); });
    connect(PrzywrocHasloAdministratora1, &QAction::triggered, this,
            &TFormSerwerOknoGlowne::PrzywrocHasloAdministratora);
    // The menu's pages, by their names in the page table.
    const std::pair<QAction *, QStringView> strony[] = {
        {Ogolne1, u"Ogolne"},
        {Grupyuzytkownikow1, u"Grupy"},
        {Uytkownicy1, u"Uzytkownicy"},
        {Urzadzenia2, u"Urzadzenia"},
        {ObiektyRzeczywiste1, u"ObiektyRzeczywiste"},
        {ObiektyWirtualne1, u"ObiektyWirtualne"},
        {Obiekty1, u"Powiazania"},
    };
    // The lambda keeps a QStringView, which owns no text. This works because the names are string
    // literals that outlive the local array; a view of a temporary QString would dangle.
    for (const auto &[akcja, strona] : strony)
        connect(akcja, &QAction::triggered, this, [strona] { TabelaKart::Otworz(strona); });
    // The window pointer is read at each click, and the entry does nothing while that window does
    // not exist.
    connect(Konsola1, &QAction::triggered, this, [] {
        if (!FormSerwerZawartoscDebug)
            return;
        FormSerwerZawartoscDebug->show();
        FormSerwerZawartoscDebug->raise();
        FormSerwerZawartoscDebug->activateWindow();
    });

    PopupMenuZakladki = new QMenu(this);
    PopupMenuZakladki->setObjectName(QStringLiteral("PopupMenuZakladki"));
    Zamknijkart1 = pozycja(PopupMenuZakladki, "Zamknijkart1", QStringLiteral("Zamknij kartę"));
    Zamknijwszystkieoprcztejkarty1 = pozycja(PopupMenuZakladki, "Zamknijwszystkieoprcztejkarty1",
                                             QStringLiteral("Zamknij wszystkie oprócz tej karty"));
    Zamknijwszystkiekarty1 = pozycja(PopupMenuZakladki, "Zamknijwszystkiekarty1",
                                     QStringLiteral("Zamknij wszystkie karty"));
    // Runs each time the menu opens, so the entries match the number of tabs at that moment.
    connect(PopupMenuZakladki, &QMenu::aboutToShow, this, &TFormSerwerOknoGlowne::PopupMenuZakladkiPopup);
    // ZamknijKarte ignores the index passed here and works from KliknietaKarta, which the right
    // click has set.
    connect(Zamknijkart1, &QAction::triggered, this, [this] { ZamknijKarte(RzPageControl1->currentIndex()); });
    connect(Zamknijwszystkieoprcztejkarty1, &QAction::triggered, this,
            &TFormSerwerOknoGlowne::ZamknijWszystkieOproczWybranejKarty);
    connect(Zamknijwszystkiekarty1, &QAction::triggered, this, &TFormSerwerOknoGlowne::ZamknijWszystkieKarty);
}

void TFormSerwerOknoGlowne::FormCreate()
{
    Jezyk = 1;
    const QString drzewo = QString::fromLatin1(DrzewoSystemu);
    const QString pomoc = QString::fromLatin1(SamouczekPanel);
    // Pairs each pane's name with the function that shows it. Both names must stay equal to those
    // PokazPanel accepts, as it returns null for others.
    Dokowanie = new TDocking(this,
                             {TDockPane{drzewo, [] { PokazDrzewoSystemu(); }},
                              TDockPane{pomoc, [] { PokazSamouczek(); }}},
                             this);
    PokazalemJuzToOkno = false;
    // A DB made earlier is used as it is. The flag records ownership for the destructor.
    if (!DB) {
        DB = new TDB;
        m_utworzylemDB = true;
    }
    // Numbers are written with "." everywhere (QLocale::c() and QString::number),
    // and Qt never re-reads the regional settings while the program runs.
    FunkcjeSerwisoweWidoczne = TrybSerwisowyAktywny;
}

// Spontaneous events come from the window system, for example on restoring a minimised window. A
// show() made by the program is not spontaneous, so FormShow also runs when the window returns
// after Wyloguj has hidden it.
void TFormSerwerOknoGlowne::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // A window restored from the task bar is not shown anew.
    if (!event->spontaneous())
        FormShow();
}

// Runs at every show made by the program, not once, so each step here must bear repeating.
void TFormSerwerOknoGlowne::FormShow()
{
    PrzywrocUkladPaneli();
    PokazalemJuzToOkno = true;
    // Both parts stay empty without a DB; the title then holds just the program name, the version
    // and the separators.
    QString url, nazwa;
    if (DB) {
        url = DB->SerwerStrefaZalogowania.URL;
        nazwa = DB->SerwerNastawy.Nazwa;
    }
    setWindowTitle(QStringLiteral("Kestrova - " KESTROVA_VERSION " - ") + url + QStringLiteral(" - ") + nazwa);
    TabelaKart::Otworz(u"Ogolne");
    // This only ever reveals the menu; the hidden state comes from UtworzMenu.
    if (FunkcjeSerwisoweWidoczne)
        Funkcjeserwisowe1->menuAction()->setVisible(true);
    // Applies the object counts DB holds now, which may have changed while the window was hidden.
    EdytujMenuGlowne();
    m_akcjaButton1->setVisible(TrybSerwisowyAktywny);
}

// A refused query ignores the event, which keeps the window open, and FormClose is not reached.
void TFormSerwerOknoGlowne::closeEvent(QCloseEvent *event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
    FormClose();
}

// Asks whether the window may close and does the work that has to come before. The layout is saved
// ahead of the question, so it is stored even if the user then answers no.
bool TFormSerwerOknoGlowne::FormCloseQuery()
{
    ZapiszUkladPaneli();
    // The tests run left to right: with the service functions visible the question is skipped
    // altogether. MB_DEFBUTTON2 makes "no" the answer to a bare Enter.
    if (!FunkcjeSerwisoweWidoczne
        && !TServerFunctions::Komunikat(QStringLiteral("Pytanie"),
                                        QStringLiteral("Czy na pewno chcesz zamknąć program?"),
                                        MB_YESNO | MB_ICONINFORMATION | MB_DEFBUTTON2 | MB_TOPMOST))
        return false;
    // Reached only when the close is certain, since a refused close must leave the program
    // connected.
    ZakonczKomunikacje();
    return true;
}

// The settings are collected and written before the quit, while the windows they are read from
// still exist.
void TFormSerwerOknoGlowne::FormClose()
{
    if (UstawieniaProgramu)
        TServerFunctions::saveSettings(UstawieniaProgramu());
    if (ZakonczAplikacje)
        ZakonczAplikacje();
}

// The docking layout in "dat/cfg/dock.xml": restored at every show, saved
// before the window closes.
void TFormSerwerOknoGlowne::PrzywrocUkladPaneli()
{
    Dokowanie->PrzywrocUklad(this);
}

void TFormSerwerOknoGlowne::ZapiszUkladPaneli()
{
    // Without a storage object the layout is simply not written.
    if (Dokowanie->FJvAppXmlStorage)
        Dokowanie->SaveToAppStorage(Dokowanie->FJvAppXmlStorage, this);
}

QDockWidget *TFormSerwerOknoGlowne::Panel(const QString &Nazwa) const
{
    // findChild with a null name matches any dock, and closed panes awaiting deletion have an
    // empty one, so an empty name is refused.
    if (Nazwa.isEmpty())
        return nullptr;
    // The search stays at direct children; a floating pane is still a child of this window and is
    // found too.
    return findChild<QDockWidget *>(Nazwa, Qt::FindDirectChildrenOnly);
}

// The dock of the system tree or the help pane, holding the pane's global
// instance when that is not docked anywhere yet, otherwise a new pane.
QDockWidget *TFormSerwerOknoGlowne::UtworzPanel(const QString &Nazwa)
{
    // Any name other than the tree's gives the help pane, so the caller must check the name first,
    // as PokazPanel does.
    const bool drzewo = Nazwa == QLatin1String(DrzewoSystemu);
    auto *p = new TPanelDokowany(drzewo ? QStringLiteral("Drzewo systemu") : QStringLiteral("Pomocnik"), this);
    p->setObjectName(Nazwa);
    p->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    TFormaDokowana *forma = drzewo ? static_cast<TFormaDokowana *>(FormSerwerDrzewoSystemu) : FormSerwerSamouczek;
    // A widget can have only one parent. If the global form already sits in a dock, taking it
    // would pull it out of there, so a new form is made instead.
    if (!forma || forma->OknoDokowania())
        forma = drzewo ? static_cast<TFormaDokowana *>(new TFormSerwerDrzewoSystemu()) : new TFormSerwerSamouczek();
    // The dock becomes the form's parent, so the form is freed together with the closed pane.
    p->setWidget(forma);
    return p;
}

// Shows an existing pane where it is, or creates it on its own side: the tree on the left, the
// help on the right. Any other name returns null unless such a pane already exists.
QDockWidget *TFormSerwerOknoGlowne::PokazPanel(const QString &Nazwa)
{
    if (QDockWidget *p = Panel(Nazwa)) {
        p->show();
        return p;
    }
    if (Nazwa != QLatin1String(DrzewoSystemu) && Nazwa != QLatin1String(SamouczekPanel))
        return nullptr;
    const Qt::DockWidgetArea obszar =
        Nazwa == QLatin1String(DrzewoSystemu) ? Qt::LeftDockWidgetArea : Qt::RightDockWidgetArea;
    QDockWidget *obok = nullptr;
    // Looks for a visible, docked pane on the same side to share the space with. isHidden asks
    // about the pane itself, so it gives the right answer even while the main window is not shown.
    for (QDockWidget *d : findChildren<QDockWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (!d->isHidden() && !d->isFloating() && dockWidgetArea(d) == obszar) {
            obok = d;
            break;
        }
    QDockWidget *p = UtworzPanel(Nazwa);
    addDockWidget(obszar, p);
    // The two panes become tabs of one area instead of splitting it; raise() below then brings the
    // new one to the front.
    if (obok)
        tabifyDockWidget(obok, p);
    p->show();
    p->raise();
    // Sets the starting width to 350 pixels; this has to follow addDockWidget, because only docks
    // in the layout can be resized.
    resizeDocks({p}, {350}, Qt::Horizontal);
    return p;
}

// Returns the first tab whose caption equals the name exactly, or BrakKarty when there is none or
// no control. Captions are the identity of tabs here, so two pages must not share one.
int TFormSerwerOknoGlowne::CheckTabIsCreatedInPageControl(const QTabWidget *PageControl, const QString &Name)
{
    if (!PageControl)
        return BrakKarty;
    for (int i = 0; i < PageControl->count(); ++i)
        if (PageControl->tabText(i) == Name)
            return i;
    return BrakKarty;
}

// False without a control, without tabs or without a current tab; otherwise compares the exact
// caption.
bool TFormSerwerOknoGlowne::CheckIsSelectedTabInPageControl(const QTabWidget *PageControl, const QString &Name)
{
    if (!PageControl || PageControl->count() == 0 || PageControl->currentIndex() < 0)
        return false;
    return PageControl->tabText(PageControl->currentIndex()) == Name;
}

// The form is the sheet's one direct child widget, as OtworzKarte builds it. An index out of
// range, a sheet without a form and a form already deleted give null, so callers must expect it.
QWidget *TFormSerwerOknoGlowne::FormaKarty(int Index) const
{
    QWidget *arkusz = RzPageControl1->widget(Index);
    if (!arkusz)
        return nullptr;
    return arkusz->findChild<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

// Opens the page or brings its existing tab forward. The form is created just the first time,
// while Wyswietl runs at every call, so reopening a page also refreshes it.
QWidget *TFormSerwerOknoGlowne::OtworzKarte(const TOtwieranaKarta &Karta)
{
    // Both objects last until the method returns, so their destructors undo them on every way out,
    // the caught exception included.
    KursorOczekiwania kursor;
    TBlokadaRysowania blokada(this);
    try {
        const int znaleziona = CheckTabIsCreatedInPageControl(RzPageControl1, Karta.Nazwa);
        if (znaleziona == BrakKarty) {
            auto *arkusz = new QWidget;
            auto *uklad = new QVBoxLayout(arkusz);
            uklad->setContentsMargins(0, 0, 0, 0);
            if (QWidget *forma = Karta.Forma ? Karta.Forma() : nullptr) {
                // Passing Qt::Widget clears the window flags, so a form designed as a separate
                // window embeds in the sheet.
                forma->setParent(arkusz, Qt::Widget); // a child without a border
                uklad->addWidget(forma);
                // Changing the parent hides a widget, so it has to be shown again explicitly.
                forma->show();
            }
            RzPageControl1->addTab(arkusz, Karta.Nazwa);
            RzPageControl1->setCurrentIndex(RzPageControl1->count() - 1);
        } else {
            RzPageControl1->setCurrentIndex(znaleziona);
        }
        // Runs after the tab has become current, with the form already in its layout.
        if (Karta.Wyswietl)
            Karta.Wyswietl();
        if (Karta.Samouczek)
            Samouczek();
    } catch (const std::exception &) {
        // The failure goes to the log and does not reach the caller. If it was Wyswietl that
        // threw, the tab has already been added and remains.
        DodajBladDoLogu(Karta.Blad.isEmpty()
                                       ? QStringLiteral("Nie udało mi się dodać karty %1!").arg(Karta.Nazwa)
                                       : Karta.Blad);
    }
    // Looked up again by caption, as after an exception the tab may or may not exist; null means
    // there is no form.
    return FormaKarty(CheckTabIsCreatedInPageControl(RzPageControl1, Karta.Nazwa));
}

void TFormSerwerOknoGlowne::EdytujMenuGlowne()
{
    // All three entries need a DB, objects, and real objects among them. With 5 objects of which 0
    // are real, they stay hidden.
    const bool obiekty =
        DB && DB->SerwerStatystyki.IloscObiektow > 0 && DB->SerwerStatystyki.IloscObiektowRzeczywistych > 0;
    ObiektyRzeczywiste1->setVisible(obiekty);
    ObiektyWirtualne1->setVisible(obiekty);
    Obiekty1->setVisible(obiekty);
}

void TFormSerwerOknoGlowne::ClearFormVariables()
{
    // Deletes the form of the active tab, whichever that is, and leaves its sheet empty. Callers
    // therefore activate the right tab first and follow with UsunKarte. Deleting null does
    // nothing, so a sheet without a form is fine.
    delete FormaKarty(RzPageControl1->currentIndex());
}

void TFormSerwerOknoGlowne::RefreshPageContent()
{
    // Only the active page is refreshed, and only under these two captions; wywolaj skips a form
    // that lacks the method.
    QWidget *forma = FormaKarty(RzPageControl1->currentIndex());
    if (CheckIsSelectedTabInPageControl(RzPageControl1, QStringLiteral("Użytkownicy")))
        wywolaj(forma, "WyswietlKontaNaLiscie()");
    if (CheckIsSelectedTabInPageControl(RzPageControl1, QStringLiteral("Grupy")))
        wywolaj(forma, "WyswietlGrupyNaLiscie()");
}

void TFormSerwerOknoGlowne::AnalizujIloscKart()
{
    // Must follow every change in the number of tabs. The one-pixel margin around the hint lets
    // the blue of Panel4 show as a frame; the tabs fill the whole area.
    if (RzPageControl1->count() == 0) {
        Panel4->setContentsMargins(1, 1, 1, 1);
        Panel4->setCurrentWidget(PanelBrak);
    } else {
        Panel4->setContentsMargins(0, 0, 0, 0);
        Panel4->setCurrentWidget(RzPageControl1);
    }
}

// removeTab does not delete the page, so the pointer is fetched first and the sheet deleted by
// hand. Later tabs move down by one index, and a change of the current tab runs
// RzPageControl1PageChange before the sheet is gone.
void TFormSerwerOknoGlowne::UsunKarte(int Index)
{
    QWidget *arkusz = RzPageControl1->widget(Index);
    RzPageControl1->removeTab(Index);
    delete arkusz;
}

void TFormSerwerOknoGlowne::RzPageControl1Close(int Index)
{
    if (Index < 0 || Index >= RzPageControl1->count())
        return;
    // The close button of a tab closes that tab: it becomes the active one first.
    RzPageControl1->setCurrentIndex(Index);
    // Acts on the active tab, hence the switch above; without it, closing a background tab would
    // delete the form of another page.
    ClearFormVariables();
    UsunKarte(Index);
    AnalizujIloscKart();
}

// Closes the right-clicked tab, and only if it is still the active one; the argument plays no
// part.
void TFormSerwerOknoGlowne::ZamknijKarte(int)
{
    TBlokadaRysowania blokada(this);
    const int aktywna = RzPageControl1->currentIndex();
    if (KliknietaKarta >= 0 && KliknietaKarta == aktywna) {
        ClearFormVariables();
        UsunKarte(aktywna);
        const int ile = RzPageControl1->count();
        // Chooses the next active tab. Closing index 1 of 4 leaves 3, and 1 < 3 selects the tab
        // that moved into its place; closing index 3 of 4 leaves 3, so the last one, index 2, is
        // taken.
        if (ile == 1)
            RzPageControl1->setCurrentIndex(0);
        else if (ile > 1)
            RzPageControl1->setCurrentIndex(KliknietaKarta < ile ? KliknietaKarta : ile - 1);
    }
    AnalizujIloscKart();
}

void TFormSerwerOknoGlowne::ZamknijWszystkieKarty()
{
    TBlokadaRysowania blokada(this);
    // Tab 0 is closed each time, since the rest move down. It is made current first because
    // ClearFormVariables works on the active tab.
    for (int n = RzPageControl1->count(); n > 0; --n) {
        RzPageControl1->setCurrentIndex(0);
        ClearFormVariables();
        UsunKarte(0);
    }
    AnalizujIloscKart();
}

void TFormSerwerOknoGlowne::ZamknijWszystkieOproczWybranejKarty()
{
    TBlokadaRysowania blokada(this);
    const int aktywna = RzPageControl1->currentIndex();
    // With the kept tab at the front, the others can be closed from index 1. With 4 tabs and index
    // 2 active, it moves to 0, and n runs 3, 2, 1, leaving one. QTabWidget moves the page along
    // with its tab.
    if (aktywna > 0)
        RzPageControl1->tabBar()->moveTab(aktywna, 0);
    for (int n = RzPageControl1->count() - 1; n > 0; --n) {
        RzPageControl1->setCurrentIndex(1);
        ClearFormVariables();
        UsunKarte(1);
    }
    AnalizujIloscKart();
    RzPageControl1->setCurrentIndex(0);
}

// Matches the help pane to the active tab. Errors are swallowed whole, so a failure in the help
// cannot disturb opening or switching tabs.
void TFormSerwerOknoGlowne::Samouczek()
{
    try {
        QDockWidget *pomoc = Panel(QString::fromLatin1(SamouczekPanel));
        const int aktywna = RzPageControl1->currentIndex();
        if (!pomoc || aktywna < 0)
            return;
        const QString nazwa = RzPageControl1->tabText(aktywna);
        // The page table is searched by caption here, not by page name; a tab without an entry
        // gets no help.
        const TKartaTabeli *opis = TabelaKart::ZnajdzPodpis(nazwa);
        if (!opis)
            return;
        if (nazwa == QLatin1String("Pliki"))
            wywolaj(FormaKarty(aktywna), "WyswietlDane()");
        // A number of 0 or less means no help page. The dock itself is tried first; the panes made
        // by UtworzPanel do not declare the method, so the call then goes to the form inside.
        if (opis->KartaSamouczka > 0)
            wywolaj(pomoc, "PokazPomocNaTematKarty(int)", opis->KartaSamouczka)
                || wywolaj(pomoc->widget(), "PokazPomocNaTematKarty(int)", opis->KartaSamouczka);
    } catch (...) {
    }
}

void TFormSerwerOknoGlowne::RzPageControl1PageChange()
{
    AnalizujIloscKart();
    Samouczek();
}

// Handles a click on the tab that is already current. The right button also opens the menu;
// popup() returns at once, so the steps below run while it is still open.
void TFormSerwerOknoGlowne::RzPageControl1TabClick(bool Prawy)
{
    if (Prawy) {
        KliknietaKarta = RzPageControl1->currentIndex();
        PopupMenuZakladki->popup(QCursor::pos());
    }
    const int aktywna = RzPageControl1->currentIndex();
    if (aktywna >= 0) {
        const QString nazwa = RzPageControl1->tabText(aktywna);
        QWidget *forma = FormaKarty(aktywna);
        // The conditions run in order, so with unsaved group changes the page's method is not
        // called and the edits stay. The last one holds only if the form declares the method and
        // it ran.
        if (nazwa == QStringLiteral("Powiązania") && forma
            && !zapytaj(InterfejsSerwera.NiezapisaneZmianyWGrupach)
            && wywolaj(forma, "DodajGrupyDoKartyWEdycjiObiektow()")) {
            // Reselects the group tab the page remembers. A form without that property gives an
            // invalid value, and the selection is left alone.
            const QVariant grupa = forma->property("IndeksOstatnioOgladanejGrupy");
            if (auto *grupy = forma->findChild<QTabWidget *>(QStringLiteral("RzPageControl2")); grupy && grupa.isValid())
                grupy->setCurrentIndex(grupa.toInt());
        }
        if (const TKartaTabeli *opis = TabelaKart::ZnajdzPodpis(nazwa)) {
            // A click uses its own page number, KartaKlikniecia, which can differ from the one
            // Samouczek uses on a tab change.
            if (QDockWidget *pomoc = Panel(QString::fromLatin1(SamouczekPanel)); pomoc && opis->KartaKlikniecia > 0)
                wywolaj(pomoc, "PokazPomocNaTematKarty(int)", opis->KartaKlikniecia)
                    || wywolaj(pomoc->widget(), "PokazPomocNaTematKarty(int)", opis->KartaKlikniecia);
            if (nazwa == QStringLiteral("Dostęp do systemu") || nazwa == QLatin1String("Pliki"))
                wywolaj(forma, "WyswietlDane()");
        }
    }
    AnalizujIloscKart();
}

bool TFormSerwerOknoGlowne::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == RzPageControl1->tabBar()) {
        QTabBar *pasek = RzPageControl1->tabBar();
        if (event->type() == QEvent::MouseButtonPress) {
            auto *m = static_cast<QMouseEvent *>(event);
            // The position is relative to the tab bar, and tabAt gives -1 beside the tabs, so
            // clicks on the empty part open no menu.
            const int karta = pasek->tabAt(m->position().toPoint());
            if (m->button() == Qt::RightButton && karta >= 0) {
                // The clicked tab comes to the front, so the menu acts on it.
                RzPageControl1->setCurrentIndex(karta);
                // Comes after the switch above because it stores the current index as the clicked
                // tab, which ZamknijKarte later compares.
                RzPageControl1TabClick(true);
                // Stops the press here; QTabBar does not get to handle it.
                return true;
            }
        } else if (event->type() == QEvent::MouseButtonRelease) {
            // The left button is handled on release, when QTabBar has normally switched tabs
            // already, so the current index is the clicked tab. The event still goes on to the
            // base class and the bar.
            auto *m = static_cast<QMouseEvent *>(event);
            if (m->button() == Qt::LeftButton && pasek->tabAt(m->position().toPoint()) >= 0)
                RzPageControl1TabClick(false);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TFormSerwerOknoGlowne::PopupMenuZakladkiPopup()
{
    // With one tab, closing the others or all of them would add nothing to the plain close.
    const bool wiele = RzPageControl1->count() > 1;
    Zamknijkart1->setVisible(true);
    Zamknijwszystkieoprcztejkarty1->setVisible(wiele);
    Zamknijwszystkiekarty1->setVisible(wiele);
}

void TFormSerwerOknoGlowne::OdswiezCalyProjekt()
{
    // The question appears only when the hook reports unsaved assignments, as the data fetched
    // below would replace them. Cancelling ends here, before anything is queued.
    if (zapytaj(InterfejsSerwera.NiezapisaneZmianyWGrupach)
        && !TServerFunctions::Komunikat(QStringLiteral("Uwaga!"),
                                        QStringLiteral("Po tej operacji dotychczasowe zmiany dotyczące przypisania "
                                                       "obiektów zostaną utracone. Czy mimo to chcesz kontynuować?"),
                                        MB_OKCANCEL | MB_ICONQUESTION | MB_TOPMOST))
        return;
    // The global is copied once, so the null test and all the requests use the same pointer.
    TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
    if (!kolejka) {
        DodajBladDoLogu(QStringLiteral("Nie udało mi się odświeżyć projektu - brak połączenia z serwerem!"));
        return;
    }
    if (FormSerwerOknoCzekania)
        FormSerwerOknoCzekania->PokazSerwerOknoCzekania(this);
    // Set before the first request is queued, so the work is already marked as this task when the
    // requests start.
    AktualneZadanie = TKodZadania::PobraneObiekty;
    kolejka->PobierzOgolne();
    kolejka->PobierzNastawyKartSieciowych();
    kolejka->PobierzListeGrup();
    kolejka->PobierzListeKont();
    kolejka->PobierzListeUrzadzen();
    kolejka->PobierzObiekty();
    kolejka->PobierzGeolokalizacjeObiektow();
    kolejka->PobierzPrzypisanieObiektow();
    kolejka->PobierzSubGrupyObiektow();
    kolejka->PobierzPrzypisaniaSubGrupyObiektow();
    kolejka->PobierzWszystkieZmienne();
    kolejka->PobierzListePlikowGraficznych();
    kolejka->PobierzListeWarstw();
}

void TFormSerwerOknoGlowne::PrzywrocHasloAdministratora()
{
    // The second button, Cancel, is the default, so a bare Enter does not reset the password.
    if (!TServerFunctions::Komunikat(
            QStringLiteral("Pytanie"),
            QStringLiteral("Po tej operacji nastąpi wylogowanie z systemu w celu ponownego logowania z nowym "
                           "hasłem. Czy na pewno chcesz przywrócić hasło administratora?"),
            MB_OKCANCEL | MB_DEFBUTTON2 | MB_ICONINFORMATION | MB_TOPMOST))
        return;
    TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
    if (!kolejka) {
        DodajBladDoLogu(QStringLiteral("Nie udało mi się przywrócić hasła administratora - brak połączenia z serwerem!"));
        return;
    }
    const std::optional<QString> haslo = ServiceConfig::require(ServiceConfig::Key::DefaultAdminPassword);
    // A missing password and a hash that could not be made both end as an empty text, so the one
    // test below stops either before an empty password could be sent.
    const QString wartosc = haslo ? TServerFunctions::PasswordHash(*haslo) : QString();
    if (wartosc.isEmpty()) {
        TServerFunctions::Komunikat(QStringLiteral("Błąd!"),
                                    QStringLiteral("Brak domyślnego hasła administratora lub sufiksu hasła w "
                                                   "ustawieniach serwisowych. Hasło nie zostało przywrócone."),
                                    MB_OK | MB_ICONERROR | MB_TOPMOST);
        return;
    }
    try {
        // The parameters form an array in fixed order: "2", then an object holding only the
        // changed field, as in ["2", {"password": hash}].
        Json::Object zmiana;
        zmiana.emplace("password", Json::toJsonString(wartosc));
        Json::Array parametry;
        parametry.emplace_back("2");
        parametry.emplace_back(std::move(zmiana));
        // Opened only after the checks above, so an early return never leaves the waiting window
        // on screen.
        if (FormSerwerOknoCzekania)
            FormSerwerOknoCzekania->PokazSerwerOknoCzekania(this);
        AktualneZadanie = TKodZadania::PrzywrocenieHaslaAdministratora;
        kolejka->DodajDoKolejki(QStringLiteral("Edycja konta administratora"),
                                TSerwerWatekZapytanieDoBazyDanych::staticMetaObject, QStringLiteral("DBForwarding"),
                                kolejka->WygenerujZapytanie(TKodZapytania::EdytujUzytkownika, Json::Value(std::move(parametry))));
    } catch (const std::exception &) {
        DodajBladDoLogu(QStringLiteral("Nie udało mi się przywrócić hasła administratora!"));
    }
}

void TFormSerwerOknoGlowne::Wyloguj()
{
    // Communication ends before the login window appears, so a new login does not start over the
    // old session.
    ZakonczKomunikacje();
    if (FormSerwerOknoCzekania)
        FormSerwerOknoCzekania->UkryjSerwerOknoCzekania(this);
    if (const auto &logowanie = CeleZakonczenia.FormSerwerOknoLogowanie; logowanie && logowanie->Show) {
        // The function is copied before the call: showing the login may change or reset this
        // entry, and running it in place could destroy it in mid-call.
        const auto pokaz = logowanie->Show;
        pokaz();
    }
    // Hidden, not closed, so there is no question and no quit; the next show() runs FormShow
    // again.
    hide();
}

// Reveals the service menu at once, without waiting for the next show, and removes the entry that
// leads here.
void TFormSerwerOknoGlowne::WlaczTrybSerwisowy()
{
    TrybSerwisowy = true;
    Funkcjeserwisowe1->menuAction()->setVisible(true);
    TrybSerwisowy1->setVisible(false);
}

void TFormSerwerOknoGlowne::Button1Click()
{
    const QString tekst = QStringLiteral("Zażółć gęślą jaźń - TEST 1\r\n");
    QString wynik;
    // Keeps codes 32 to 127 only, so Polish letters and the line end drop out: the text becomes
    // "Za gl ja - TEST 1".
    for (const QChar c : tekst)
        if (c.unicode() >= 32 && c.unicode() <= 127)
            wynik += c;
    DodajWpisDoLogu(QStringLiteral(" = "), wynik);
}
