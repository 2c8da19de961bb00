#include "app/objects/SerwerObiektyWirtualne.h"

#include "app/objects/ListaObiektow.h"
#include "app/objects/StronaObiektow.h"

#include "Communication.h"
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

using namespace StronaObiektow;

TFormSerwerObiektyWirtualne::TFormSerwerObiektyWirtualne(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FormSerwerObiektyWirtualne"));
    setWindowTitle(QStringLiteral("Obiekty wirtualne"));
    FormSerwerObiektyWirtualne = this;

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    auto *pasek = new QWidget(this);
    pasek->setObjectName(QStringLiteral("PanelPrzyciskow"));
    auto *ukladPaska = new QHBoxLayout(pasek);
    ukladPaska->setContentsMargins(4, 2, 4, 2);
    ukladPaska->setSpacing(2);
    RzToolButton2 = Przycisk(pasek, "RzToolButton2", QStringLiteral("Odśwież"), QStyle::SP_BrowserReload);
    RzToolButton7 = Przycisk(pasek, "RzToolButton7", QStringLiteral("Dodaj"), QStyle::SP_FileDialogNewFolder);
    Panel13 = new QWidget(pasek);
    Panel13->setObjectName(QStringLiteral("Panel13"));
    auto *ukladPanelu = new QHBoxLayout(Panel13);
    ukladPanelu->setContentsMargins(0, 0, 0, 0);
    RzToolButton4 = Przycisk(Panel13, "RzToolButton4", QStringLiteral("Usuń zaznaczone"), QStyle::SP_TrashIcon);
    ukladPanelu->addWidget(RzToolButton4);
    Panel13->setVisible(false);
    ukladPaska->addWidget(RzToolButton2);
    ukladPaska->addWidget(RzToolButton7);
    ukladPaska->addWidget(Panel13);
    ukladPaska->addStretch(1);
    uklad->addWidget(pasek);

    PanelListy = new QStackedWidget(this);
    PanelListy->setObjectName(QStringLiteral("PanelListy"));
    ListViewEx1 = new TListViewEx(PanelListy);
    ListViewEx1->setObjectName(QStringLiteral("ListViewEx1"));
    ListViewEx1->setContextMenuPolicy(Qt::CustomContextMenu);
    ListaObiektow::UtworzKolumnyWirtualnych(ListViewEx1);
    ListViewEx1->OnColumnClick = [this](int c) { ListViewEx1ColumnClick(c); };
    PanelListy->addWidget(ListViewEx1);
    LabelBrakWirtualnychObiektow =
        PanelBraku(PanelListy, "PanelBrakWirtualnychObiektow", "LabelBrakWirtualnychObiektow",
                   QStringLiteral("Brak wirtualnych obiektów. Kliknij aby dodać wirtualny obiekt"), true,
                   &PanelBrakWirtualnychObiektow);
    LabelBrakWirtualnychObiektow->installEventFilter(this);
    uklad->addWidget(PanelListy, 1);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    ButtonTest = new QPushButton(QStringLiteral("Test"), StatusBar1);
    ButtonTest->setObjectName(QStringLiteral("ButtonTest"));
    StatusBar1->addPermanentWidget(ButtonTest);
    ButtonTest->setVisible(false);
    uklad->addWidget(StatusBar1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    DodajNowyWirtualnyObiekt1 = PopupMenu1->addAction(QStringLiteral("Dodaj nowy wirtualny obiekt"));
    DodajNowyWirtualnyObiekt1->setObjectName(QStringLiteral("DodajNowyWirtualnyObiekt1"));
    PopupMenu1->addSeparator();
    UsunZaznaczoneObiekty1 = PopupMenu1->addAction(QStringLiteral("Usuń zaznaczone obiekty"));
    UsunZaznaczoneObiekty1->setObjectName(QStringLiteral("UsunZaznaczoneObiekty1"));
    PopupMenu1->addSeparator();
    ZaznaczWszystkie1 = PopupMenu1->addAction(QStringLiteral("Zaznacz wszystkie"));
    ZaznaczWszystkie1->setObjectName(QStringLiteral("ZaznaczWszystkie1"));
    OdznaczWszystkie1 = PopupMenu1->addAction(QStringLiteral("Odznacz wszystkie"));
    OdznaczWszystkie1->setObjectName(QStringLiteral("OdznaczWszystkie1"));

    connect(RzToolButton7, &QToolButton::clicked, this, &TFormSerwerObiektyWirtualne::DodajClick);
    connect(RzToolButton2, &QToolButton::clicked, this, &TFormSerwerObiektyWirtualne::RzToolButton2Click);
    connect(RzToolButton4, &QToolButton::clicked, this, &TFormSerwerObiektyWirtualne::UsunClick);
    connect(DodajNowyWirtualnyObiekt1, &QAction::triggered, this, &TFormSerwerObiektyWirtualne::DodajClick);
    connect(UsunZaznaczoneObiekty1, &QAction::triggered, this, &TFormSerwerObiektyWirtualne::UsunClick);
    connect(ZaznaczWszystkie1, &QAction::triggered, this, [this] {
        ListaObiektow::ZaznaczWszystkie(ListViewEx1);
        ListViewEx1Click();
    });
    connect(OdznaczWszystkie1, &QAction::triggered, this, [this] {
        ListViewEx1->clearSelection();
        ListViewEx1Click();
    });
    connect(ListViewEx1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu1->popup(ListViewEx1->viewport()->mapToGlobal(p)); });
    ListViewEx1->viewport()->installEventFilter(this);
    ListViewEx1->installEventFilter(this);

    CeleZakonczenia.FormSerwerObiektyWirtualne = TCelSerwerObiektyWirtualne{
        .WyswietlObiektyWirtualneNaLiscie = [this] { WyswietlObiektyWirtualneNaLiscie(); },
    };
}

TFormSerwerObiektyWirtualne::~TFormSerwerObiektyWirtualne()
{
    if (FormSerwerObiektyWirtualne == this) {
        FormSerwerObiektyWirtualne = nullptr;
        CeleZakonczenia.FormSerwerObiektyWirtualne.reset();
    }
}

void TFormSerwerObiektyWirtualne::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    ButtonTest->setVisible(FunkcjeSerwisoweWidoczne);
}

bool TFormSerwerObiektyWirtualne::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == LabelBrakWirtualnychObiektow && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        DodajClick();
        return true;
    }
    if (watched == ListViewEx1->viewport()
        && (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonDblClick)
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (event->type() == QEvent::MouseButtonRelease)
            QMetaObject::invokeMethod(this, &TFormSerwerObiektyWirtualne::ListViewEx1Click, Qt::QueuedConnection);
        else
            QMetaObject::invokeMethod(this, &TFormSerwerObiektyWirtualne::ListViewEx1DblClick, Qt::QueuedConnection);
    }
    if (watched == ListViewEx1 && event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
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
    BlokadaRysowania blokada(this);
    const int zapamietany = ListViewEx1->SelectedCount() == 1 ? ListViewEx1->SelectedRow() : -1;
    try {
        if (!ListaObiektow::WypelnijObiektyWirtualne(ListViewEx1)) {
            PanelListy->setCurrentWidget(PanelBrakWirtualnychObiektow);
            Panel13->setVisible(false);
            return;
        }
        if (CzySortowanieWlaczone)
            ListViewEx1->Sort(ColumnToSort, SortType ? soUp : soDown);
        if (zapamietany >= 0 && zapamietany < ListViewEx1->RowCount())
            ListViewEx1->SelectRow(zapamietany);
        PanelListy->setCurrentWidget(ListViewEx1);
    } catch (const std::exception &) {
        DodajBladDoLogu(QStringLiteral("Nie udało mi się wyświetlić obiektow wirtualnych na liście!"));
    }
    Panel13->setVisible(ListViewEx1->SelectedCount() > 0);
}

void TFormSerwerObiektyWirtualne::DodajClick()
{
    if (const auto pokaz = OknoWirtualnegoObiektu.PokazOknoWirtualnegoObiektu)
        pokaz(OknoGlowne(this), QStringLiteral("Nowy"), -1);
}

void TFormSerwerObiektyWirtualne::RzToolButton2Click()
{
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
    if (ListViewEx1->SelectedCount() > 0)
        UsunWirtualneObiekty();
}

void TFormSerwerObiektyWirtualne::UsunWirtualneObiekty()
{
    QList<int> ids;
    for (const int wiersz : ListViewEx1->SelectedRows()) {
        const int id = ListaObiektow::IdObiektuWiersza(ListViewEx1, wiersz);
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
