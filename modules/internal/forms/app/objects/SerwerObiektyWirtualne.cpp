/*
 * Shows the virtual objects in one list, or a clickable message when there are none, and passes
 * the commands on: adding and opening go to the editor hook, fetching and deleting to the
 * functions shared with the other object pages. Clicks and keys of the list come through the event
 * filter, which queues the handlers so that they see the selection after the list has updated it.
 * The delete button in Panel13 follows that selection. A refill applies the last sort again and
 * restores a single selected row.
 */
#include "app/objects/SerwerObiektyWirtualne.h"

#include "app/objects/ListaObiektow.h"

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
#include "SerwerFunkcje.h"
#include "SerwerOknoGlowne.h"
#include "StanProgramu.h"
#include "ZakonczenieZadania.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

TFormSerwerObiektyWirtualne *FormSerwerObiektyWirtualne = nullptr;

TFormSerwerObiektyWirtualne::TFormSerwerObiektyWirtualne(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FormSerwerObiektyWirtualne"));
    setWindowTitle(QStringLiteral("Obiekty wirtualne"));
    FormSerwerObiektyWirtualne = this;

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    QHBoxLayout *ukladPaska = nullptr;
    auto *pasek = StronaListy::PasekPrzyciskow(this, &ukladPaska);
    RzToolButton2 = PrzyciskNarzedzia(pasek, "RzToolButton2", QStringLiteral("Odśwież"), QStyle::SP_BrowserReload);
    RzToolButton7 = PrzyciskNarzedzia(pasek, "RzToolButton7", QStringLiteral("Dodaj"), QStyle::SP_FileDialogNewFolder);
    Panel13 = StronaListy::PanelPrzycisku(pasek, "Panel13", &RzToolButton4, "RzToolButton4",
                                          QStringLiteral("Usuń zaznaczone"), QStyle::SP_TrashIcon);
    Panel13->setVisible(false);
    ukladPaska->addWidget(RzToolButton2);
    ukladPaska->addWidget(RzToolButton7);
    ukladPaska->addWidget(Panel13);
    ukladPaska->addStretch(1);
    uklad->addWidget(pasek);

    PanelListy = StronaListy::StosListy(this, &ListViewEx1);
    ListaObiektow::UtworzKolumnyWirtualnych(ListViewEx1);
    ListViewEx1->OnColumnClick = [this](int c) { ListViewEx1ColumnClick(c); };
    LabelBrakWirtualnychObiektow =
        PanelBraku(PanelListy, "PanelBrakWirtualnychObiektow", "LabelBrakWirtualnychObiektow",
                   QStringLiteral("Brak wirtualnych obiektów. Kliknij aby dodać wirtualny obiekt"), true,
                   &PanelBrakWirtualnychObiektow);
    LabelBrakWirtualnychObiektow->installEventFilter(this);
    uklad->addWidget(PanelListy, 1);

    StatusBar1 = StronaListy::PasekStanu(this, &ButtonTest);
    uklad->addWidget(StatusBar1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    const auto pozycja = [this](const char *nazwa, const QString &tekst) {
        return StronaListy::Pozycja(PopupMenu1, nazwa, tekst);
    };
    DodajNowyWirtualnyObiekt1 = pozycja("DodajNowyWirtualnyObiekt1", QStringLiteral("Dodaj nowy wirtualny obiekt"));
    PopupMenu1->addSeparator();
    UsunZaznaczoneObiekty1 = pozycja("UsunZaznaczoneObiekty1", QStringLiteral("Usuń zaznaczone obiekty"));
    PopupMenu1->addSeparator();
    ZaznaczWszystkie1 = pozycja("ZaznaczWszystkie1", QStringLiteral("Zaznacz wszystkie"));
    OdznaczWszystkie1 = pozycja("OdznaczWszystkie1", QStringLiteral("Odznacz wszystkie"));

    connect(RzToolButton7, &QToolButton::clicked, this, &TFormSerwerObiektyWirtualne::DodajClick);
    connect(RzToolButton2, &QToolButton::clicked, this, &TFormSerwerObiektyWirtualne::RzToolButton2Click);
    connect(RzToolButton4, &QToolButton::clicked, this, &TFormSerwerObiektyWirtualne::UsunClick);
    connect(DodajNowyWirtualnyObiekt1, &QAction::triggered, this, &TFormSerwerObiektyWirtualne::DodajClick);
    connect(UsunZaznaczoneObiekty1, &QAction::triggered, this, &TFormSerwerObiektyWirtualne::UsunClick);
    // Selecting from the menu makes no mouse click in the list, so the click handler is passed
    // along to update the delete button.
    ListaObiektow::PodlaczZaznaczanie(this, ListViewEx1, ZaznaczWszystkie1, OdznaczWszystkie1,
                                      [this] { ListViewEx1Click(); });
    connect(ListViewEx1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu1->popup(ListViewEx1->viewport()->mapToGlobal(p)); });
    // Mouse events arrive at the viewport and key events at the list itself, so both need the
    // filter.
    ListViewEx1->viewport()->installEventFilter(this);
    ListViewEx1->installEventFilter(this);

    CeleZakonczenia.FormSerwerObiektyWirtualne = TCelSerwerObiektyWirtualne{
        .WyswietlObiektyWirtualneNaLiscie = [this] { WyswietlObiektyWirtualneNaLiscie(); },
    };
}

// The callback in CeleZakonczenia holds this and has to go with the page. The identity test keeps
// a page destroyed late from unhooking its successor.
TFormSerwerObiektyWirtualne::~TFormSerwerObiektyWirtualne()
{
    if (FormSerwerObiektyWirtualne == this) {
        FormSerwerObiektyWirtualne = nullptr;
        CeleZakonczenia.FormSerwerObiektyWirtualne.reset();
    }
}

// Reads FunkcjeSerwisoweWidoczne at each show, as the flag may have changed while the page was
// hidden.
void TFormSerwerObiektyWirtualne::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    ButtonTest->setVisible(FunkcjeSerwisoweWidoczne);
}

bool TFormSerwerObiektyWirtualne::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == LabelBrakWirtualnychObiektow && StronaListy::PuszczonoLewy(event)) {
        DodajClick();
        return true;
    }
    if (watched == ListViewEx1->viewport()) {
        const StronaListy::Klik klik = StronaListy::LewyKlik(event);
        // The filter runs before the list has handled the event, so a direct call would read the
        // old selection. The event is let through and the queued handler runs once the list is
        // done with it.
        if (klik == StronaListy::Klik::Pojedynczy)
            QMetaObject::invokeMethod(this, &TFormSerwerObiektyWirtualne::ListViewEx1Click, Qt::QueuedConnection);
        else if (klik == StronaListy::Klik::Podwojny)
            QMetaObject::invokeMethod(this, &TFormSerwerObiektyWirtualne::ListViewEx1DblClick, Qt::QueuedConnection);
    }
    if (watched == ListViewEx1 && event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        // Ctrl+A selects here and is consumed below, so the view's own selectAll does not run.
        // Other keys, such as the arrows, go on to the list, and the queued handler reads the
        // selection they leave.
        if (k->key() == Qt::Key_A && k->modifiers().testFlag(Qt::ControlModifier))
            ListaObiektow::ZaznaczWszystkie(ListViewEx1);
        QMetaObject::invokeMethod(this, &TFormSerwerObiektyWirtualne::ListViewEx1Click, Qt::QueuedConnection);
        if (k->key() == Qt::Key_A && k->modifiers().testFlag(Qt::ControlModifier))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TFormSerwerObiektyWirtualne::WyswietlObiektyWirtualneNaLiscie()
{
    TBlokadaRysowania blokada(this);
    // The row number is kept, not the object id, and only when exactly one row is selected; -1
    // means there is nothing to restore.
    const int zapamietany = ListViewEx1->SelectedCount() == 1 ? ListViewEx1->SelectedRow() : -1;
    try {
        if (!ListaObiektow::WypelnijObiektyWirtualne(ListViewEx1)) {
            PanelListy->setCurrentWidget(PanelBrakWirtualnychObiektow);
            // This return skips the last line of the method, so the delete button has to be hidden
            // here.
            Panel13->setVisible(false);
            return;
        }
        if (CzySortowanieWlaczone)
            ListViewEx1->Sort(ColumnToSort, SortType ? soUp : soDown);
        // Comes after the sort, so the number refers to the sorted rows. With row 7 remembered and
        // 5 rows left, no row is selected.
        if (zapamietany >= 0 && zapamietany < ListViewEx1->RowCount())
            ListViewEx1->SelectRow(zapamietany);
        PanelListy->setCurrentWidget(ListViewEx1);
    } catch (const std::exception &) {
        DodajBladDoLogu(QStringLiteral("Nie udało mi się wyświetlić obiektow wirtualnych na liście!"));
    }
    // Reached after a caught exception too, so the button matches whatever selection is left.
    Panel13->setVisible(ListViewEx1->SelectedCount() > 0);
}

void TFormSerwerObiektyWirtualne::DodajClick()
{
    // The hook is copied and the copy tested, so the click does nothing while no editor is
    // connected. Index -1 goes with a new object, which has no place in the array yet.
    if (const auto pokaz = OknoWirtualnegoObiektu.PokazOknoWirtualnegoObiektu)
        pokaz(OknoGlowne(this), QStringLiteral("Nowy"), -1);
}

void TFormSerwerObiektyWirtualne::RzToolButton2Click()
{
    // The hook is set by the page with the group tabs and tells whether it has unsaved
    // assignments. With no hook or no changes there is no question, and only a refused question
    // stops the fetch.
    if (InterfejsSerwera.NiezapisaneZmianyWGrupach && InterfejsSerwera.NiezapisaneZmianyWGrupach()
        && !TServerFunctions::Komunikat(QStringLiteral("Uwaga!"),
                                        QStringLiteral("Po tej operacji dotychczasowe zmiany dotyczące przypisania "
                                                       "obiektów zostaną utracone. Czy mimo to chcesz kontynuować?"),
                                        MB_OKCANCEL | MB_ICONQUESTION))
        return;
    ListaObiektow::PobierzDaneObiektow(true);
}

void TFormSerwerObiektyWirtualne::UsunClick()
{
    // The menu entry stays visible with nothing selected, so hiding the button is not enough and
    // the test is needed here.
    if (ListViewEx1->SelectedCount() > 0)
        UsunWirtualneObiekty();
}

void TFormSerwerObiektyWirtualne::UsunWirtualneObiekty()
{
    QList<int> ids;
    for (const int wiersz : ListViewEx1->SelectedRows()) {
        const int id = ListaObiektow::IdObiektuWiersza(ListViewEx1, wiersz);
        // IdObiektuWiersza gives -1 for a row without an id. Such rows are left out: ids 12, -1,
        // 15 become 12, 15.
        if (id > 0)
            ids.append(id);
    }
    ListaObiektow::UsunWirtualneObiekty(ids, false);
}

void TFormSerwerObiektyWirtualne::ListViewEx1Click()
{
    Panel13->setVisible(ListViewEx1->SelectedCount() > 0);
}

void TFormSerwerObiektyWirtualne::ListViewEx1DblClick()
{
    if (ListViewEx1->SelectedCount() == 0)
        return;
    const int id = ListaObiektow::IdObiektuWiersza(ListViewEx1, ListViewEx1->SelectedRow());
    const int indeks = TServerFunctions::getIndexInArrayOfIdObject(id);
    // The rows can be older than DB. A negative index means the object was not found there, so the
    // list is redrawn and no editor opens.
    if (indeks < 0) {
        WyswietlObiektyWirtualneNaLiscie();
        return;
    }
    if (const auto pokaz = OknoWirtualnegoObiektu.PokazOknoWirtualnegoObiektu)
        pokaz(OknoGlowne(this), QStringLiteral("Edytuj"), indeks);
}

void TFormSerwerObiektyWirtualne::ListViewEx1ColumnClick(int Column)
{
    CzySortowanieWlaczone = true;
    // One flag holds the direction for all columns and is flipped before the sort; a refill reads
    // the same fields to repeat it.
    SortType = !SortType;
    ColumnToSort = Column;
    ListViewEx1->Sort(ColumnToSort, SortType ? soUp : soDown);
}

void PokazKarteObiektyWirtualne()
{
    OtworzKarteStrony<TFormSerwerObiektyWirtualne>(
        FormSerwerObiektyWirtualne,
        {QStringLiteral("Obiekty wirtualne"), QStringLiteral("Nie udało mi się dodać ListyObiektów do karty!")},
        [](auto &) { ListaObiektow::PobierzDaneObiektow(true); },
        [](auto &f) { f.WyswietlObiektyWirtualneNaLiscie(); });
}
