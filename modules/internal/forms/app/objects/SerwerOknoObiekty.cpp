/*
 * Builds a page with two object lists on the left and one tab per user group on the right;
 * selected objects are added to a group from a menu or by dragging. Additions stay in the group
 * pages, marked by their row icon, until they are collected into one request.
 * WykonalemZmianyWGrupach tells whether there are any. A redraw with true deletes and rebuilds the
 * group pages, carrying unsaved rows over by group id unless a refresh set PorzucNiezapisane_. A
 * group's index in DB, its tab and its page name have to agree.
 */
#include "app/objects/SerwerOknoObiekty.h"

#include "KodyZapytan.h"
#include "app/devices/SerwerListaUrzadzen.h"
#include "app/objects/ListaObiektow.h"
#include "app/objects/SerwerOknoObiektyGrupa.h"
#include "KursorOczekiwania.h"

#include "Communication.h"
#include "BlokadaRysowania.h"
#include "PanelBraku.h"
#include "PomocnikiStron.h"
#include "StronaListy.h"
#include "KartyOknaGlownego.h"
#include "ListViewEx.h"
#include "Log.h"
#include "MessageBoxService.h"
#include "OtwieraczKarty.h"
#include "SerwerDB.h"
#include "SerwerFunkcje.h"
#include "SerwerOknoCzekania.h"
#include "SerwerOknoGlowne.h"
#include "StanProgramu.h"
#include "ZakonczenieZadania.h"

#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QSvgWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

TFormSerwerOknoObiekty *FormSerwerOknoObiekty = nullptr;

namespace {

// The save marker: a floppy disk.
const char kDyskietka[] =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" viewBox=\"0 0 24 24\">"
    "<path d=\"M3 3h14l4 4v14H3z\" fill=\"#0093ff\" stroke=\"#005a9e\" stroke-width=\"1\"/>"
    "<rect x=\"6\" y=\"3.5\" width=\"10\" height=\"6\" fill=\"#ffffff\"/>"
    "<rect x=\"12.5\" y=\"4.5\" width=\"2\" height=\"4\" fill=\"#0093ff\"/>"
    "<rect x=\"6\" y=\"13\" width=\"12\" height=\"7\" rx=\"1\" fill=\"#e3f2fd\"/></svg>";

// Text colour of the group tabs. The style sheet of RzPageControl2 spells out the same three
// numbers for the selected tab, so a change has to be made in both places.
const QColor kKolorGrupy(33, 147, 243);

} // namespace

TFormSerwerOknoObiekty::TFormSerwerOknoObiekty(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FormSerwerOknoObiekty"));
    setWindowTitle(QStringLiteral("Powiązania"));
    FormSerwerOknoObiekty = this;

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    auto *pasek = new QWidget(this);
    auto *ukladPaska = new QHBoxLayout(pasek);
    ukladPaska->setContentsMargins(4, 2, 4, 2);
    RzToolButton1 = PrzyciskNarzedzia(pasek, "RzToolButton1", QStringLiteral("Odśwież"), QStyle::SP_BrowserReload);
    ukladPaska->addWidget(RzToolButton1);
    ukladPaska->addStretch(1);
    SVG2Image1 = new QSvgWidget(pasek);
    SVG2Image1->setObjectName(QStringLiteral("SVG2Image1"));
    // The SVG source is also kept as a property, since QSvgWidget has no way to give back what it
    // loaded.
    SVG2Image1->setProperty("Obraz", QByteArray(kDyskietka));
    SVG2Image1->load(QByteArray(kDyskietka));
    SVG2Image1->setFixedSize(24, 24);
    SVG2Image1->hide();
    uklad->addWidget(pasek);

    auto *podzial = new QSplitter(Qt::Horizontal, this);
    podzial->setObjectName(QStringLiteral("Splitter1"));
    RzPageControl1 = new QTabWidget(podzial);
    RzPageControl1->setObjectName(QStringLiteral("RzPageControl1"));

    PanelRzeczywistych = new QStackedWidget;
    PanelRzeczywistych->setObjectName(QStringLiteral("PanelRzeczywistych"));
    ListViewEx1 = new TListViewEx(PanelRzeczywistych);
    ListViewEx1->setObjectName(QStringLiteral("ListViewEx1"));
    ListViewEx1->setContextMenuPolicy(Qt::CustomContextMenu);
    ListaObiektow::UtworzKolumnyRzeczywistych(ListViewEx1);
    ListViewEx1->OnColumnClick = [this](int c) { Sortuj(ListViewEx1, c); };
    PanelRzeczywistych->addWidget(ListViewEx1);
    LabelBrak109 = PanelBraku(PanelRzeczywistych, "PanelBrak109", "LabelBrak109",
                              QStringLiteral("Brak urządzeń w systemie. Kliknij tutaj aby dodać pierwsze urządzenie"),
                              true, &PanelBrak109);
    LabelBrakObiektow = PanelBraku(
        PanelRzeczywistych, "PanelBrakObiektow", "LabelBrakObiektow",
        QStringLiteral("Brak obiektów w systemie. Proszę sprawdzić konfigurację urządzeń lub dodać nowe urządzenie"),
        true, &PanelBrakObiektow);
    RzPageControl1->addTab(PanelRzeczywistych, QStringLiteral("Obiekty rzeczywiste"));

    PanelWirtualnych = new QStackedWidget;
    PanelWirtualnych->setObjectName(QStringLiteral("PanelWirtualnych"));
    ListViewEx2 = new TListViewEx(PanelWirtualnych);
    ListViewEx2->setObjectName(QStringLiteral("ListViewEx2"));
    ListViewEx2->setContextMenuPolicy(Qt::CustomContextMenu);
    ListaObiektow::UtworzKolumnyWirtualnych(ListViewEx2);
    ListViewEx2->OnColumnClick = [this](int c) { Sortuj(ListViewEx2, c); };
    PanelWirtualnych->addWidget(ListViewEx2);
    LabelBrakWirtualnychObiektow =
        PanelBraku(PanelWirtualnych, "PanelBrakWirtualnychObiektow", "LabelBrakWirtualnychObiektow",
                   QStringLiteral("Brak wirtualnych obiektów. Kliknij aby dodać wirtualny obiekt"), true,
                   &PanelBrakWirtualnychObiektow);
    RzPageControl1->addTab(PanelWirtualnych, QStringLiteral("Obiekty wirtualne"));

    RzPageControl2 = new QTabWidget(podzial);
    RzPageControl2->setObjectName(QStringLiteral("RzPageControl2"));
    RzPageControl2->setStyleSheet(QStringLiteral("QTabBar::tab:selected { color: rgb(33, 147, 243); }"));
    podzial->addWidget(RzPageControl1);
    podzial->addWidget(RzPageControl2);
    podzial->setStretchFactor(0, 1);
    podzial->setStretchFactor(1, 1);
    podzial->setSizes({600, 600}); // the two halves share the width
    uklad->addWidget(podzial, 1);

    StatusBar1 = StronaListy::PasekStanu(this, &ButtonTest);
    uklad->addWidget(StatusBar1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PrzypiszZaznaczoneDo1 = PopupMenu1->addMenu(QStringLiteral("Przypisz zaznaczone do"));
    PrzypiszZaznaczoneDo1->setObjectName(QStringLiteral("PrzypiszZaznaczoneDo1"));
    PopupMenu1->addSeparator();
    ZaznaczWszystkie1 = PopupMenu1->addAction(QStringLiteral("Zaznacz wszystkie"));
    OdznaczWszystkie1 = PopupMenu1->addAction(QStringLiteral("Odznacz wszystkie"));
    PopupMenu1->addSeparator();
    ZwinWszystkieGrupy1 = PopupMenu1->addAction(QStringLiteral("Zwiń wszystkie grupy"));
    RozwinWszystkieGrupy1 = PopupMenu1->addAction(QStringLiteral("Rozwiń wszystkie grupy"));

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    DodajNowyWirtualnyObiekt1 = PopupMenu2->addAction(QStringLiteral("Dodaj nowy wirtualny obiekt"));
    PopupMenu2->addSeparator();
    PrzypiszZaznaczoneDo2 = PopupMenu2->addMenu(QStringLiteral("Przypisz zaznaczone do"));
    PrzypiszZaznaczoneDo2->setObjectName(QStringLiteral("PrzypiszZaznaczoneDo2"));
    PopupMenu2->addSeparator();
    UsunZaznaczoneObiekty1 = PopupMenu2->addAction(QStringLiteral("Usuń zaznaczone obiekty"));
    PopupMenu2->addSeparator();
    ZaznaczWszystkie2 = PopupMenu2->addAction(QStringLiteral("Zaznacz wszystkie"));
    OdznaczWszystkie2 = PopupMenu2->addAction(QStringLiteral("Odznacz wszystkie"));
    for (auto [a, n] : {std::pair{ZaznaczWszystkie1, "ZaznaczWszystkie1"}, {OdznaczWszystkie1, "OdznaczWszystkie1"},
                        {ZwinWszystkieGrupy1, "ZwinWszystkieGrupy1"}, {RozwinWszystkieGrupy1, "RozwinWszystkieGrupy1"},
                        {DodajNowyWirtualnyObiekt1, "DodajNowyWirtualnyObiekt1"},
                        {UsunZaznaczoneObiekty1, "UsunZaznaczoneObiekty1"}, {ZaznaczWszystkie2, "ZaznaczWszystkie2"},
                        {OdznaczWszystkie2, "OdznaczWszystkie2"}})
        a->setObjectName(QString::fromLatin1(n));

    connect(RzToolButton1, &QToolButton::clicked, this, &TFormSerwerOknoObiekty::RzToolButton1Click);
    // tabBarClicked comes from the user's mouse, not from setCurrentIndex. The handler ends up
    // calling setCurrentIndex through WyswietlObiektyNaLiscie, so a signal for every tab change
    // could start it again.
    connect(RzPageControl1->tabBar(), &QTabBar::tabBarClicked, this, &TFormSerwerOknoObiekty::RzPageControl1Click);
    connect(RzPageControl2->tabBar(), &QTabBar::tabBarClicked, this,
            [this](int i) { IndeksOstatnioOgladanejGrupy = i; });
    connect(ButtonTest, &QPushButton::clicked, this, &TFormSerwerOknoObiekty::ButtonTestClick);
    connect(PopupMenu1, &QMenu::aboutToShow, this, &TFormSerwerOknoObiekty::PopupMenu1Popup);
    connect(PopupMenu2, &QMenu::aboutToShow, this, &TFormSerwerOknoObiekty::PopupMenu2Popup);
    // A menu command makes no click in the list, so the click handler is called by hand to carry
    // the new selection over to the group pages.
    connect(ZaznaczWszystkie1, &QAction::triggered, this, [this] {
        ListaObiektow::ZaznaczWszystkie(ListViewEx1);
        ListViewEx1Click();
    });
    connect(OdznaczWszystkie1, &QAction::triggered, ListViewEx1, &QTreeView::clearSelection);
    connect(ZwinWszystkieGrupy1, &QAction::triggered, ListViewEx1, &QTreeView::collapseAll);
    connect(RozwinWszystkieGrupy1, &QAction::triggered, ListViewEx1, &QTreeView::expandAll);
    connect(ZaznaczWszystkie2, &QAction::triggered, this, [this] {
        ListaObiektow::ZaznaczWszystkie(ListViewEx2);
        ListViewEx2Click();
    });
    connect(OdznaczWszystkie2, &QAction::triggered, ListViewEx2, &QTreeView::clearSelection);
    connect(DodajNowyWirtualnyObiekt1, &QAction::triggered, this, [this] {
        if (const auto pokaz = OknoWirtualnegoObiektu.PokazOknoWirtualnegoObiektu)
            pokaz(OknoGlowne(this), QStringLiteral("Nowy"), -1);
    });
    connect(UsunZaznaczoneObiekty1, &QAction::triggered, this, &TFormSerwerOknoObiekty::UsunWirtualneObiekty);
    connect(ListViewEx1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu1->popup(ListViewEx1->viewport()->mapToGlobal(p)); });
    connect(ListViewEx2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu2->popup(ListViewEx2->viewport()->mapToGlobal(p)); });
    // The viewports deliver mouse events, the lists deliver keys, and the labels deliver the
    // clicks on the empty-state messages; eventFilter tells them apart by the watched object.
    for (QObject *o : {static_cast<QObject *>(ListViewEx1->viewport()), static_cast<QObject *>(ListViewEx2->viewport()),
                       static_cast<QObject *>(ListViewEx1), static_cast<QObject *>(ListViewEx2),
                       static_cast<QObject *>(LabelBrak109), static_cast<QObject *>(LabelBrakObiektow),
                       static_cast<QObject *>(LabelBrakWirtualnychObiektow)})
        o->installEventFilter(this);

    // These callbacks hold this and must be reset before the page is gone. The last two find a
    // group page by its index and its object name together.
    CeleZakonczenia.FormSerwerOknoObiekty = TCelSerwerOknoObiekty{
        .WyswietlObiektyNaLiscie = [this](bool k) { WyswietlObiektyNaLiscie(k); },
        .ZwrocIloscWygenerowanychWpisow = [this](int i, const QString &n) { return ZwrocIloscWygenerowanychWpisow(i, n); },
        .UkryjSymbolZapisuNaJednejGrupie = [this](int i, const QString &n) { UkryjSymbolZapisuNaJednejGrupie(i, n); },
    };
    // Lets other pages ask about unsaved assignments before they fetch; the page of virtual
    // objects puts its question on the strength of this answer.
    InterfejsSerwera.NiezapisaneZmianyWGrupach = [this] { return WykonalemZmianyWGrupach; };
}

TFormSerwerOknoObiekty::~TFormSerwerOknoObiekty()
{
    // Only the page that is still registered clears the hooks, so destroying an older page leaves
    // the hooks of a newer one in place.
    if (FormSerwerOknoObiekty == this) {
        FormSerwerOknoObiekty = nullptr;
        CeleZakonczenia.FormSerwerOknoObiekty.reset();
        InterfejsSerwera.NiezapisaneZmianyWGrupach = nullptr;
    }
}

void TFormSerwerOknoObiekty::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Read at each show, so a switch of TrybSerwisowyAktywny is picked up the next time the page
    // appears.
    ButtonTest->setVisible(TrybSerwisowyAktywny);
}

bool TFormSerwerOknoObiekty::JestListaObiektow(const QObject *Lista) const
{
    // Null is ruled out first, so it can never match a list pointer that is itself still null.
    return Lista && (Lista == ListViewEx1 || Lista == ListViewEx2);
}

bool TFormSerwerOknoObiekty::eventFilter(QObject *watched, QEvent *event)
{
    // The cast does not check the event type. Each use below tests for a mouse event first and
    // relies on && to stop before the cast for other events.
    const auto lewy = [event] {
        return static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
    };
    if (event->type() == QEvent::MouseButtonRelease && lewy()) {
        if (watched == LabelBrak109 || watched == LabelBrakObiektow) {
            PokazKarteUrzadzenDodaj();
            return true;
        }
        if (watched == LabelBrakWirtualnychObiektow) {
            if (const auto pokaz = OknoWirtualnegoObiektu.PokazOknoWirtualnegoObiektu)
                pokaz(OknoGlowne(this), QStringLiteral("Nowy"), -1);
            return true;
        }
        // Queued, because the list has not seen this event yet: the handler must read the
        // selection as it stands after the list has processed the click.
        if (watched == ListViewEx1->viewport())
            QMetaObject::invokeMethod(this, &TFormSerwerOknoObiekty::ListViewEx1Click, Qt::QueuedConnection);
        if (watched == ListViewEx2->viewport())
            QMetaObject::invokeMethod(this, &TFormSerwerOknoObiekty::ListViewEx2Click, Qt::QueuedConnection);
    }
    if (event->type() == QEvent::MouseButtonDblClick && lewy() && watched == ListViewEx2->viewport())
        QMetaObject::invokeMethod(this, &TFormSerwerOknoObiekty::ListViewEx2DblClick, Qt::QueuedConnection);
    // Remembers where the press fell as the origin for the drag distance below. The event goes on,
    // so the list still selects as usual.
    if (event->type() == QEvent::MouseButtonPress && lewy()
        && (watched == ListViewEx1->viewport() || watched == ListViewEx2->viewport()))
        PunktNacisniecia_ = static_cast<QMouseEvent *>(event)->position().toPoint();
    if (event->type() == QEvent::MouseMove && (watched == ListViewEx1->viewport() || watched == ListViewEx2->viewport())) {
        auto *m = static_cast<QMouseEvent *>(event);
        // A drag starts once the left button is held and the pointer has gone far enough, counted
        // as horizontal plus vertical distance. With a limit of 10, going from (50, 50) to (56,
        // 54) gives 6 + 4 = 10 and starts it; shorter moves go on to the list.
        if (m->buttons().testFlag(Qt::LeftButton)
            && (m->position().toPoint() - PunktNacisniecia_).manhattanLength() >= QApplication::startDragDistance()) {
            ZacznijPrzeciaganie(watched == ListViewEx1->viewport() ? ListViewEx1 : ListViewEx2);
            // The move is consumed, so the list does not also treat it as a selection made by
            // dragging.
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress && (watched == ListViewEx1 || watched == ListViewEx2)) {
        auto *k = static_cast<QKeyEvent *>(event);
        auto *lista = static_cast<TListViewEx *>(watched);
        const bool wszystkie = k->key() == Qt::Key_A && k->modifiers().testFlag(Qt::ControlModifier);
        if (wszystkie)
            ListaObiektow::ZaznaczWszystkie(lista);
        // Runs after the list has handled the key, so arrows and Shift are already reflected in
        // the selection. With this as context, the call is dropped if the page is destroyed first.
        QMetaObject::invokeMethod(this, [this, lista] { ZaznaczNaGrupach(lista); }, Qt::QueuedConnection);
        if (wszystkie)
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TFormSerwerOknoObiekty::ZacznijPrzeciaganie(TListViewEx *Lista)
{
    // Without a selection there is nothing to assign, so no drag begins.
    if (Lista->SelectedCount() == 0)
        return;
    auto *przeciaganie = new QDrag(Lista);
    auto *dane = new QMimeData;
    // The data is empty on purpose: the format name alone marks the drag, and no object ids travel
    // with it.
    dane->setData(QStringLiteral("application/x-kestrova-obiekty"), QByteArray());
    przeciaganie->setMimeData(dane);
    // Blocks until the drop or the cancel, with events still being processed meanwhile. The drag
    // owns the mime data and Qt disposes of the drag itself, so nothing is deleted here.
    przeciaganie->exec(Qt::CopyAction);
}

void TFormSerwerOknoObiekty::PokazKarteUrzadzenDodaj()
{
    // Opening the tab can create the devices page, so it comes before the test of the pointer.
    PokazKarteUrzadzenia();
    if (FormSerwerListaUrzadzen)
        FormSerwerListaUrzadzen->RzToolButton2Click();
}

// Both lists share one column number and one direction. A click sorts only the clicked list; the
// other one takes the values over at its next refill.
void TFormSerwerOknoObiekty::Sortuj(TListViewEx *Lista, int Kolumna)
{
    CzySortowanieWlaczone = true;
    SortType = !SortType;
    ColumnToSort = Kolumna;
    Lista->Sort(Kolumna, SortType ? soUp : soDown);
}

void TFormSerwerOknoObiekty::WyswietlObiektyNaLiscie(bool CzyWyswietlicKarty)
{
    TBlokadaRysowania blokada(this);
    // The position of a single selected row, or -1. It is a row number and not an object id, and
    // it is used again after the refill and the sort.
    const int zapamietany = ListViewEx1->SelectedCount() == 1 ? ListViewEx1->SelectedRow() : -1;
    try {
        switch (ListaObiektow::WypelnijObiektyRzeczywiste(ListViewEx1)) {
        // The cases break and do not return: even with no devices or no real objects, the group
        // tabs and the virtual list still have to be refreshed.
        case ListaObiektow::Wynik::BrakUrzadzen:
            PanelRzeczywistych->setCurrentWidget(PanelBrak109);
            break;
        case ListaObiektow::Wynik::BrakObiektow:
            PanelRzeczywistych->setCurrentWidget(PanelBrakObiektow);
            break;
        case ListaObiektow::Wynik::Wiersze:
            PanelRzeczywistych->setCurrentWidget(ListViewEx1);
            break;
        }
        // Sorting comes before the restored selection, so the number is applied to the rows in
        // their final order; a number past the end is ignored.
        if (ListViewEx1->RowCount() > 0) {
            if (CzySortowanieWlaczone)
                ListViewEx1->Sort(ColumnToSort, SortType ? soUp : soDown);
            if (zapamietany >= 0 && zapamietany < ListViewEx1->RowCount())
                ListViewEx1->SelectRow(zapamietany);
        }
    } catch (const std::exception &) {
        DodajBladDoLogu(QStringLiteral("Nie udało mi się wyświetlić obiektów na liście!"));
    }
    if (CzyWyswietlicKarty) {
        // Cleared before the rebuild, not after it: DodajGrupyDoKartyWEdycjiObiektow sets the flag
        // again when it puts unsaved rows back. With false the group pages and the flag stay
        // untouched.
        WykonalemZmianyWGrupach = false;
        DodajGrupyDoKartyWEdycjiObiektow();
        // Rebuilding lost the current tab. If groups have disappeared and the remembered index is
        // past the end, the tab control keeps its own choice.
        if (IndeksOstatnioOgladanejGrupy < RzPageControl2->count())
            RzPageControl2->setCurrentIndex(IndeksOstatnioOgladanejGrupy);
    }
    WyswietlObiektyWirtualneNaLiscie();
    // Returns to the list the user last clicked, whichever of the two was refilled last.
    RzPageControl1->setCurrentIndex(IndeksOstatnioOgladanychObiektow);
}

void TFormSerwerOknoObiekty::WyswietlObiektyWirtualneNaLiscie()
{
    const int zapamietany = ListViewEx2->SelectedCount() == 1 ? ListViewEx2->SelectedRow() : -1;
    try {
        if (!ListaObiektow::WypelnijObiektyWirtualne(ListViewEx2)) {
            // The empty case leaves at once with the message showing, as there is nothing to sort
            // or select.
            PanelWirtualnych->setCurrentWidget(PanelBrakWirtualnychObiektow);
            return;
        }
        if (CzySortowanieWlaczone)
            ListViewEx2->Sort(ColumnToSort, SortType ? soUp : soDown);
        if (zapamietany >= 0 && zapamietany < ListViewEx2->RowCount())
            ListViewEx2->SelectRow(zapamietany);
        PanelWirtualnych->setCurrentWidget(ListViewEx2);
    } catch (const std::exception &) {
        DodajBladDoLogu(QStringLiteral("Nie udało mi się wyświetlić obiektow wirtualnych na liście!"));
    }
}

// removeTab only detaches a page and does not delete it, so the widget is fetched first, detached
// and then deleted. The deletion is immediate, so no code of such a page may still be running.
void TFormSerwerOknoObiekty::ClearPages(QTabWidget *PageControl)
{
    while (PageControl->count() > 0) {
        QWidget *karta = PageControl->widget(0);
        PageControl->removeTab(0);
        delete karta;
    }
}

// Gathers the ids of rows that carry the ObrazNowy icon. The key is the group id and not the tab
// index, as groups can change places between two fetches. A group without new rows gets no entry,
// so an empty result means nothing is unsaved.
QHash<qint32, QList<int>> TFormSerwerOknoObiekty::NiezapisanePrzypisania() const
{
    QHash<qint32, QList<int>> wynik;
    for (int i = 0; i < RzPageControl2->count(); ++i) {
        const TFormSerwerOknoObiektyGrupa *s = StronaGrupy(i);
        if (!s)
            continue;
        for (int r = 0; r < s->ListViewEx1->RowCount(); ++r)
            if (s->ListViewEx1->Row(r).ImageIndex == TFormSerwerOknoObiektyGrupa::ObrazNowy)
                wynik[s->IdGrupy].append(int(s->ListViewEx1->RecordId(r)));
    }
    return wynik;
}

// Works out the unsaved state from the rows themselves. With three groups and new rows only in the
// second, the page flags become false, true, false and the common flag true, and the save symbol
// then appears on all three pages.
void TFormSerwerOknoObiekty::PoliczZmianyWGrupach()
{
    bool zmiany = false;
    for (int i = 0; i < RzPageControl2->count(); ++i)
        if (TFormSerwerOknoObiektyGrupa *s = StronaGrupy(i)) {
            // The page flag is set before it is combined with the others, so each page gets its
            // own value even when an earlier one has already made the result true.
            s->CzyCosZmienilemWGrupie = !s->NoweObiekty().isEmpty();
            zmiany = zmiany || s->CzyCosZmienilemWGrupie;
        }
    WykonalemZmianyWGrupach = zmiany;
    if (zmiany) {
        WyswietlSymbolZapisuNaWsyzstkichGrupach();
        return;
    }
    // With no new rows in any group, the symbol is removed from each page.
    for (int i = 0; i < RzPageControl2->count(); ++i)
        if (TFormSerwerOknoObiektyGrupa *s = StronaGrupy(i))
            s->UkryjDyskietkeDoZapisu();
}

void TFormSerwerOknoObiekty::DodajGrupyDoKartyWEdycjiObiektow()
{
    TBlokadaRysowania blokada(this);
    // A redraw (after a save, a removal, a fetch) keeps the additions not saved
    // yet, by group and object id; "Odśwież" drops them after its question.
    const QHash<qint32, QList<int>> niezapisane =
        PorzucNiezapisane_ ? QHash<qint32, QList<int>>() : NiezapisanePrzypisania();
    // The request to drop the rows counts for one rebuild only; later redraws keep additions
    // again.
    PorzucNiezapisane_ = false;
    // Must follow the collection above, as the unsaved rows exist only in the pages being deleted
    // here.
    ClearPages(RzPageControl2);
    if (!DB)
        return;
    const QVector<TGroup> &grupy = DB->SerwerTablicaGrupUzytkownikow;
    for (int i = 0; i < grupy.size(); ++i) {
        auto *karta = new QWidget;
        karta->setObjectName(QStringLiteral("Karta") + QString::number(i));
        auto *u = new QVBoxLayout(karta);
        u->setContentsMargins(0, 0, 0, 0);
        // Set before the page is made, so that the page can take its index from this form while it
        // is being built. StronaGrupy later looks for a name ending in the same index.
        IndeksFormyGrupy = i;
        auto *strona = new TFormSerwerOknoObiektyGrupa(this, karta);
        u->addWidget(strona);
        // "&" in a name is a character, not a shortcut.
        const int indeks = RzPageControl2->addTab(karta, QString(grupy.at(i).Nazwa).replace(u'&', QLatin1String("&&")));
        // A tooltip knows no shortcuts, so the name goes in without doubled "&".
        RzPageControl2->setTabToolTip(indeks, QStringLiteral("Grupa Użytkowników - ") + grupy.at(i).Nazwa);
        RzPageControl2->tabBar()->setTabTextColor(indeks, kKolorGrupy);
        strona->WyswietlPrzypisaneObiektyDoGrupy(i, strona->ListViewEx1);
    }
    if (niezapisane.isEmpty())
        return;
    // Puts the saved additions back by group id. Those of a group that is no longer in DB find no
    // page and are dropped.
    for (int i = 0; i < RzPageControl2->count(); ++i)
        if (TFormSerwerOknoObiektyGrupa *s = StronaGrupy(i); s && niezapisane.contains(s->IdGrupy))
            s->DodajNiezapisane(niezapisane.value(s->IdGrupy));
    // The new pages start without flags and symbols, so both are worked out again from the
    // restored rows.
    PoliczZmianyWGrupach();
}

// Returns the page inside a tab, or null for an index out of range, -1 included; callers rely on
// that instead of checking the range.
TFormSerwerOknoObiektyGrupa *TFormSerwerOknoObiekty::StronaGrupy(int Indeks) const
{
    QWidget *karta = Indeks >= 0 && Indeks < RzPageControl2->count() ? RzPageControl2->widget(Indeks) : nullptr;
    if (!karta)
        return nullptr;
    // The name holds the index given at creation, for example FormSerwerOknoObiektyGrupa_2 for tab
    // 2. Tabs must therefore stay in the order in which they were added, or the lookup returns
    // null.
    return karta->findChild<TFormSerwerOknoObiektyGrupa *>(QStringLiteral("FormSerwerOknoObiektyGrupa_")
                                                           + QString::number(Indeks), Qt::FindDirectChildrenOnly);
}

// IndeksGrupy is both the index in the array of groups and the tab index. The tab is brought
// forward and remembered first, so the user sees the rows arrive and a later redraw comes back to
// this group.
void TFormSerwerOknoObiekty::PrzypiszZaznaoczneObiektyDoGrupy(TListViewEx *Lista, int IndeksGrupy)
{
    TFormSerwerOknoObiektyGrupa *strona = StronaGrupy(IndeksGrupy);
    if (!strona)
        return;
    TBlokadaRysowania blokada(OknoGlowne(this));
    RzPageControl2->setCurrentIndex(IndeksGrupy);
    IndeksOstatnioOgladanejGrupy = IndeksGrupy;
    strona->DropObiektow(Lista);
}

void TFormSerwerOknoObiekty::WyswietlSymbolZapisuNaWsyzstkichGrupach()
{
    // Pages whose SVG is already set are skipped, so calling this after every change does not ask
    // for the symbol twice.
    for (int i = 0; i < RzPageControl2->count(); ++i)
        if (TFormSerwerOknoObiektyGrupa *s = StronaGrupy(i); s && !s->SVG)
            s->PokazDyskietkeDoZapisu();
}

void TFormSerwerOknoObiekty::UkryjSymbolZapisuNaWszystkichGrupach()
{
    // Pages that still have changes of their own keep their symbol and icons, so
    // CzyCosZmienilemWGrupie has to be up to date before this is called.
    for (int i = 0; i < RzPageControl2->count(); ++i)
        if (TFormSerwerOknoObiektyGrupa *s = StronaGrupy(i); s && !s->CzyCosZmienilemWGrupie) {
            s->ZmienIkonyItemowNaNiebieskieDyskietki(i, s->ListViewEx1);
            s->UkryjDyskietkeDoZapisu();
        }
}

void TFormSerwerOknoObiekty::UkryjSymbolZapisuNaJednejGrupie(int Indeks, const QString &FormName)
{
    TFormSerwerOknoObiektyGrupa *s = StronaGrupy(Indeks);
    // Index and name must both fit; if the tab is gone or FormName belongs to a different page,
    // nothing is changed.
    if (!s || s->objectName() != FormName)
        return;
    s->UkryjDyskietkeDoZapisu();
    s->ZmienIkonyItemowNaNiebieskieDyskietki(Indeks, s->ListViewEx1);
}

int TFormSerwerOknoObiekty::ZwrocIloscWygenerowanychWpisow(int Indeks, const QString &FormName)
{
    TFormSerwerOknoObiektyGrupa *s = StronaGrupy(Indeks);
    // Zero also stands for a page that was not found or has another name.
    return s && s->objectName() == FormName ? s->IloscWygenerowanyWpisow : 0;
}

// Sends the unsaved rows of all group pages as one request. The pages hold objects per group while
// the request wants groups per object, so the relation is turned round. The method itself leaves
// the unsaved marks as they are.
void TFormSerwerOknoObiekty::GenerujZapytaniaDlaPrzypisaniaWszystkichObiektowDoWszystkichGrup()
{
    if (!DB || RzPageControl2->count() == 0 || DB->SerwerTablicaObiektow.isEmpty())
        return;
    // The unsaved rows of each group page, in tab order.
    QList<QPair<qint32, QSet<int>>> nowe;
    for (int i = 0; i < RzPageControl2->count(); ++i) {
        TFormSerwerOknoObiektyGrupa *s = StronaGrupy(i);
        // The group list in DB may have become shorter since the page was built, so its index is
        // checked before the group id is read.
        if (!s || s->IndeksGrupy < 0 || s->IndeksGrupy >= DB->SerwerTablicaGrupUzytkownikow.size())
            continue;
        QSet<int> ids = s->NoweObiekty();
        if (!ids.isEmpty())
            nowe.append({DB->SerwerTablicaGrupUzytkownikow.at(s->IndeksGrupy).ID, std::move(ids)});
    }
    // With new ids {10, 11} in group 5 and {11} in group 7, this becomes {"10": [5], "11": [5,
    // 7]}. The loop goes over the objects of DB, so an id that is no longer there is left out.
    Json::Object dodane;
    for (const TTObject &o : DB->SerwerTablicaObiektow) {
        Json::Array grupy;
        for (const auto &[idGrupy, ids] : std::as_const(nowe))
            if (ids.contains(o.IdObject))
                grupy.emplace_back(idGrupy);
        if (!grupy.empty())
            dodane.insert_or_assign(std::to_string(o.IdObject), std::move(grupy));
    }
    TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
    // With nothing to add, or with no queue to take the request, no wait window is opened.
    if (dodane.empty() || !kolejka)
        return;
    try {
        Json::Array argv;
        // The arguments go by position: the additions are the second, between an empty object and
        // an empty array.
        argv.emplace_back(Json::Object());
        argv.emplace_back(std::move(dodane));
        argv.emplace_back(Json::Array());
        auto tresc = kolejka->WygenerujZapytanie(TKodZapytania::PrzypiszObiektyDoGrupyUzytkownikow, Json::Value(std::move(argv)));
        StronaListy::WyslijZCzekaniem(*kolejka, this, TKodZadania::PrzypisanieObiektow,
                                      QStringLiteral("Przypisanie nowych obiektów"), QStringLiteral("DBForwarding"),
                                      std::move(tresc));
    } catch (const std::exception &) {
        // A failure while building or queuing the request is only logged, and the rows stay marked
        // as unsaved.
        DodajBladDoLogu(QStringLiteral("Nie udało mi się przypisać obiektów do grup!"));
    }
}

void TFormSerwerOknoObiekty::UsunWirtualneObiekty()
{
    if (ListViewEx2->SelectedCount() == 0)
        return;
    QList<int> ids;
    // Rows without an id give -1 and are skipped; only positive ids are handed on for deletion.
    for (const int wiersz : ListViewEx2->SelectedRows())
        if (const int id = ListaObiektow::IdObiektuWiersza(ListViewEx2, wiersz); id > 0)
            ids.append(id);
    ListaObiektow::UsunWirtualneObiekty(ids, true);
}

void TFormSerwerOknoObiekty::RzToolButton1Click()
{
    // The question is asked only when there are unsaved rows; refusing it leaves both the rows and
    // the flag below untouched.
    if (WykonalemZmianyWGrupach
        && !TServerFunctions::Komunikat(QStringLiteral("Uwaga!"),
                                        QStringLiteral("Po tej operacji dotychczasowe zmiany dotyczące przypisania "
                                                       "obiektów zostaną utracone. Czy mimo to chcesz kontynuować?"),
                                        MB_OKCANCEL | MB_ICONQUESTION))
        return;
    // Set only after consent and used at the next rebuild of the group pages, when the fetched
    // data is drawn.
    PorzucNiezapisane_ = true;
    ListaObiektow::PobierzDaneObiektow(false);
}

void TFormSerwerOknoObiekty::RzPageControl1Click(int Index)
{
    KursorOczekiwania kursor;
    // The choice is stored before the redraw, because WyswietlObiektyNaLiscie switches to the
    // stored tab at its end. The false keeps the group pages as they are. An index other than 0 or
    // 1 does nothing.
    if (Index == 0) {
        IndeksOstatnioOgladanychObiektow = 0;
        WyswietlObiektyNaLiscie(false);
    } else if (Index == 1) {
        IndeksOstatnioOgladanychObiektow = 1;
        WyswietlObiektyWirtualneNaLiscie();
    }
}

void TFormSerwerOknoObiekty::WypelnijMenuGrup(QMenu *Menu, TListViewEx *Lista, QAction *Pozycja)
{
    // The menu is rebuilt at each opening, so its entries match the current groups. The submenu
    // entry is hidden first and shown again only at the end, so every early return leaves it
    // hidden.
    Menu->clear();
    Pozycja->setVisible(false);
    if (Lista->SelectedCount() == 0 || !DB || DB->SerwerTablicaGrupUzytkownikow.isEmpty())
        return;
    const QIcon ikona = style()->standardIcon(QStyle::SP_ArrowRight);
    const QVector<TGroup> &grupy = DB->SerwerTablicaGrupUzytkownikow;
    for (int i = 0; i < grupy.size(); ++i) {
        QAction *a = Menu->addAction(ikona, QString(grupy.at(i).Nazwa).replace(u'&', QLatin1String("&&")));
        a->setObjectName(QStringLiteral("Grupa_") + QString::number(i));
        a->setData(i);
        // The entry captures the index of the group, not its name, so groups with equal names
        // remain distinct.
        connect(a, &QAction::triggered, this, [this, Lista, i] { PrzypiszZaznaoczneObiektyDoGrupy(Lista, i); });
    }
    Pozycja->setVisible(true);
}

void TFormSerwerOknoObiekty::PopupMenu1Popup()
{
    WypelnijMenuGrup(PrzypiszZaznaczoneDo1, ListViewEx1, PrzypiszZaznaczoneDo1->menuAction());
}

void TFormSerwerOknoObiekty::PopupMenu2Popup()
{
    // Evaluated as the menu opens, so the delete entry appears only while something is selected.
    UsunZaznaczoneObiekty1->setVisible(ListViewEx2->SelectedCount() > 0);
    WypelnijMenuGrup(PrzypiszZaznaczoneDo2, ListViewEx2, PrzypiszZaznaczoneDo2->menuAction());
}

// Marks in each group page the objects selected in Lista. An empty selection returns early, so the
// pages keep what they had selected.
void TFormSerwerOknoObiekty::ZaznaczNaGrupach(TListViewEx *Lista)
{
    if (Lista->SelectedCount() == 0)
        return;
    QSet<int> ids;
    for (const int wiersz : Lista->SelectedRows())
        ids.insert(ListaObiektow::IdObiektuWiersza(Lista, wiersz));
    for (int i = 0; i < RzPageControl2->count(); ++i)
        if (TFormSerwerOknoObiektyGrupa *s = StronaGrupy(i))
            s->ZaznaczObiekty(ids);
}

// The opposite direction: selects the rows with the given ids in both lists. ZaznaczNaGrupach is
// started by clicks, keys and menu commands and not by a change of selection, so the two
// directions do not call each other in a loop.
void TFormSerwerOknoObiekty::ZaznaczObiektyNaListach(const QList<int> &Ids)
{
    const QSet<int> ids(Ids.cbegin(), Ids.cend());
    for (TListViewEx *lista : {ListViewEx1, ListViewEx2}) {
        // Cleared first, so objects selected earlier but absent from Ids do not stay selected.
        lista->clearSelection();
        for (int r = 0; r < lista->RowCount(); ++r)
            if (ids.contains(int(lista->RecordId(r))))
                lista->SelectRow(r, true);
    }
}

void TFormSerwerOknoObiekty::ListViewEx1Click()
{
    ZaznaczNaGrupach(ListViewEx1);
}

void TFormSerwerOknoObiekty::ListViewEx2Click()
{
    ZaznaczNaGrupach(ListViewEx2);
}

void TFormSerwerOknoObiekty::ListViewEx2DblClick()
{
    if (ListViewEx2->SelectedCount() == 0)
        return;
    const int indeks = TServerFunctions::getIndexInArrayOfIdObject(
        ListaObiektow::IdObiektuWiersza(ListViewEx2, ListViewEx2->SelectedRow()));
    // A negative index means the object was not found in DB, so the list is stale and is redrawn
    // instead of opening the editor.
    if (indeks < 0) {
        WyswietlObiektyWirtualneNaLiscie();
        return;
    }
    if (const auto pokaz = OknoWirtualnegoObiektu.PokazOknoWirtualnegoObiektu)
        pokaz(OknoGlowne(this), QStringLiteral("Edytuj"), indeks);
}

void TFormSerwerOknoObiekty::ButtonTestClick()
{
    // DB can be null, and then there are no groups whose ids could be written to the log.
    if (!DB)
        return;
    for (const TGroup &g : DB->SerwerTablicaGrupUzytkownikow)
        DodajWpisDoLogu(QStringLiteral(" I = "), QString::number(g.ID));
}

void PokazKartePowiazania()
{
    // The drawing function passes true so that the group tabs are built along with the lists.
    OtworzKarteStrony<TFormSerwerOknoObiekty>(
        FormSerwerOknoObiekty, {QStringLiteral("Powiązania"), QStringLiteral("Nie udało mi się dodać ListyObiektów do karty!")},
        [](auto &) { ListaObiektow::PobierzDaneObiektow(true); }, [](auto &f) { f.WyswietlObiektyNaLiscie(true); });
}
