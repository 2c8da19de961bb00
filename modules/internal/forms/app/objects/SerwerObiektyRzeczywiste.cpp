/*
 * Builds a page that shows one grouped list or, in its place, one of two messages for an empty
 * system, all held in a stacked widget. WypelnijObiektyRzeczywiste fills the list from DB, and its
 * result decides what the stack shows. The last column click is kept in the sort fields and
 * applied again after a refill. While the page exists it can be reached through the global pointer
 * and through a callback in CeleZakonczenia, and the destructor takes both back.
 */
#include "app/objects/SerwerObiektyRzeczywiste.h"

#include "app/devices/SerwerListaUrzadzen.h"
#include "app/objects/ListaObiektow.h"

#include "BlokadaRysowania.h"
#include "PanelBraku.h"
#include "PomocnikiStron.h"
#include "StronaListy.h"
#include "KartyOknaGlownego.h"
#include "ListViewEx.h"
#include "Log.h"
#include "OtwieraczKarty.h"
#include "SerwerOknoGlowne.h"
#include "StanProgramu.h"
#include "ZakonczenieZadania.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

TFormSerwerObiektyRzeczywiste *FormSerwerObiektyRzeczywiste = nullptr;

TFormSerwerObiektyRzeczywiste::TFormSerwerObiektyRzeczywiste(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FormSerwerObiektyRzeczywiste"));
    setWindowTitle(QStringLiteral("Obiekty rzeczywiste"));
    FormSerwerObiektyRzeczywiste = this;

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    RzToolButton1 = PrzyciskNarzedzia(this, "RzToolButton1", QStringLiteral("Odśwież"), QStyle::SP_BrowserReload);
    RzToolButton1->setVisible(false);

    PanelListy = StronaListy::StosListy(this, &ListViewEx1);
    ListaObiektow::UtworzKolumnyRzeczywistych(ListViewEx1);
    ListViewEx1->OnColumnClick = [this](int c) { ListViewEx1ColumnClick(c); };
    LabelBrak109 = PanelBraku(PanelListy, "PanelBrak109", "LabelBrak109",
                              QStringLiteral("Brak urządzeń w systemie. Kliknij tutaj aby dodać pierwsze urządzenie"),
                              false, &PanelBrak109);
    LabelBrakObiektow = PanelBraku(
        PanelListy, "PanelBrakObiektow", "LabelBrakObiektow",
        QStringLiteral("Brak obiektów w systemie. Proszę sprawdzić konfigurację urządzeń lub dodać nowe urządzenie"),
        true, &PanelBrakObiektow);
    LabelBrakObiektow->installEventFilter(this);
    uklad->addWidget(PanelListy, 1);

    StatusBar1 = StronaListy::PasekStanu(this, &ButtonTest);
    uklad->addWidget(StatusBar1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    const auto pozycja = [this](const char *nazwa, const QString &tekst) {
        return StronaListy::Pozycja(PopupMenu1, nazwa, tekst);
    };
    ZaznaczWszystkie1 = pozycja("ZaznaczWszystkie1", QStringLiteral("Zaznacz wszystkie"));
    OdznaczWszystkie1 = pozycja("OdznaczWszystkie1", QStringLiteral("Odznacz wszystkie"));
    PopupMenu1->addSeparator();
    ZwinWszystkieGrupy1 = pozycja("ZwinWszystkieGrupy1", QStringLiteral("Zwiń wszystkie grupy"));
    RozwinWszystkieGrupy1 = pozycja("RozwinWszystkieGrupy1", QStringLiteral("Rozwiń wszystkie grupy"));
    connect(ZaznaczWszystkie1, &QAction::triggered, this, [this] { ListaObiektow::ZaznaczWszystkie(ListViewEx1); });
    connect(OdznaczWszystkie1, &QAction::triggered, ListViewEx1, &QTreeView::clearSelection);
    connect(ZwinWszystkieGrupy1, &QAction::triggered, ListViewEx1, &QTreeView::collapseAll);
    connect(RozwinWszystkieGrupy1, &QAction::triggered, ListViewEx1, &QTreeView::expandAll);
    connect(ListViewEx1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu1->popup(ListViewEx1->viewport()->mapToGlobal(p)); });

    // The callback holds this, so it must not outlive the page; the destructor resets it.
    CeleZakonczenia.FormSerwerObiektyRzeczywiste = TCelSerwerObiektyRzeczywiste{
        .WyswietlObiektyRzeczywisteNaLiscie = [this](bool k) { WyswietlObiektyRzeczywisteNaLiscie(k); },
    };
}

// Gives up the global pointer and the callback only while the pointer still names this page, so a
// late destruction cannot unhook a page created after it.
TFormSerwerObiektyRzeczywiste::~TFormSerwerObiektyRzeczywiste()
{
    if (FormSerwerObiektyRzeczywiste == this) {
        FormSerwerObiektyRzeczywiste = nullptr;
        CeleZakonczenia.FormSerwerObiektyRzeczywiste.reset();
    }
}

// The test button is set here and not in the constructor, so a change of FunkcjeSerwisoweWidoczne
// takes effect the next time the page is shown.
void TFormSerwerObiektyRzeczywiste::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    ButtonTest->setVisible(FunkcjeSerwisoweWidoczne);
}

bool TFormSerwerObiektyRzeczywiste::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == LabelBrakObiektow && StronaListy::PuszczonoLewy(event)) {
        LabelBrakObiektowClick();
        // True ends the event here: the click has been dealt with and the label has nothing more
        // to do with it.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TFormSerwerObiektyRzeczywiste::LabelBrakObiektowClick()
{
    // The devices tab is opened first because that can create FormSerwerListaUrzadzen; the pointer
    // is still tested in case there is no such page.
    PokazKarteUrzadzenia();
    if (FormSerwerListaUrzadzen)
        FormSerwerListaUrzadzen->RzToolButton2Click();
}

void TFormSerwerObiektyRzeczywiste::WyswietlObiektyRzeczywisteNaLiscie(bool)
{
    TBlokadaRysowania blokada(this);
    try {
        // Both empty results return at once, so the switch to the list and the sort below happen
        // only when there are rows.
        switch (ListaObiektow::WypelnijObiektyRzeczywiste(ListViewEx1)) {
        case ListaObiektow::Wynik::BrakUrzadzen:
            PanelListy->setCurrentWidget(PanelBrak109);
            return;
        case ListaObiektow::Wynik::BrakObiektow:
            PanelListy->setCurrentWidget(PanelBrakObiektow);
            return;
        case ListaObiektow::Wynik::Wiersze:
            break;
        }
        PanelListy->setCurrentWidget(ListViewEx1);
        // The rows were just built anew, so the order chosen earlier has to be applied to them
        // again.
        if (ListViewEx1->RowCount() > 0 && CzySortowanieWlaczone)
            ListViewEx1->Sort(ColumnToSort, SortType ? soUp : soDown);
    } catch (const std::exception &) {
        DodajBladDoLogu(QStringLiteral("Nie udało mi się wyświetlić obiektów rzeczywistych na liście!"));
    }
}

void TFormSerwerObiektyRzeczywiste::ListViewEx1ColumnClick(int Column)
{
    CzySortowanieWlaczone = true;
    // The direction flips on each click, whichever column it falls on: SortType starts false, so
    // the first click sorts with soUp and the second, even on another column, with soDown.
    SortType = !SortType;
    ColumnToSort = Column;
    ListViewEx1->Sort(ColumnToSort, SortType ? soUp : soDown);
}

void PokazKarteObiektyRzeczywiste()
{
    // The first function fetches the data, with PobierzOgolne included because of the true; the
    // second draws the page from what DB holds.
    OtworzKarteStrony<TFormSerwerObiektyRzeczywiste>(
        FormSerwerObiektyRzeczywiste,
        {QStringLiteral("Obiekty rzeczywiste"), QStringLiteral("Nie udało mi się dodać ListyObiektów do karty!")},
        [](auto &) { ListaObiektow::PobierzDaneObiektow(true); },
        [](auto &f) { f.WyswietlObiektyRzeczywisteNaLiscie(true); });
}
