/*
 * Lists the objects from DB with their coordinates and opens the map editor on the selected one.
 * Showing the page and the callback in CeleZakonczenia both end in WyswietlObiekty, which rebuilds
 * the whole list from DB. The refresh button does not touch the list itself: it only sets the task
 * code and queues a request. Rows are tied to objects by IdObject, so sorting the list does not
 * affect which object is opened.
 */
#include "app/map/MapGeolocationObjectsList.h"

#include "KodyZapytan.h"
#include "app/map/OknaEdytoraMapy.h"

#include "Communication.h"
#include "KartyOknaGlownego.h"
#include "BlokadaRysowania.h"
#include "ListViewEx.h"
#include "ListaObiektowUrzadzen.h"
#include "Log.h"
#include "OtwieraczKarty.h"
#include "PomocnikiStron.h"
#include "SerwerDB.h"
#include "SerwerFunkcje.h"
#include "SerwerOknoCzekania.h"
#include "WstrzymanieListy.h"
#include "SerwerOknoGlowne.h"
#include "StanProgramu.h"
#include "ZakonczenieZadania.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

TFormMapGeolocationObjectsList *FormMapGeolocationObjectsList = nullptr;

namespace {

using Strona = TFormMapGeolocationObjectsList;

} // namespace

TFormMapGeolocationObjectsList::TFormMapGeolocationObjectsList(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FormMapGeolocationObjectsList"));
    setWindowTitle(QStringLiteral("Lokalizacja obiektów"));
    FormMapGeolocationObjectsList = this;

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    auto *pasek = new QHBoxLayout;
    pasek->setContentsMargins(4, 2, 4, 2);
    pasek->setSpacing(2);
    RzToolButton1 = PrzyciskNarzedzia(this, "RzToolButton1", QStringLiteral("Odśwież"), QStyle::SP_BrowserReload);
    RzToolButton3 =
        PrzyciskNarzedzia(this, "RzToolButton3", QStringLiteral("Pokaż obiekt na mapie"), QStyle::SP_DirHomeIcon);
    pasek->addWidget(RzToolButton1);
    pasek->addWidget(RzToolButton3);
    pasek->addStretch(1);
    uklad->addLayout(pasek);

    PanelListy = new QStackedWidget(this);
    PanelListy->setObjectName(QStringLiteral("PanelListy"));
    ListViewEx1 = new TListViewEx(PanelListy);
    ListViewEx1->setObjectName(QStringLiteral("ListViewEx1"));
    ListViewEx1->setContextMenuPolicy(Qt::CustomContextMenu);
    ListViewEx1->SetGroupView(true);
    // The columns must be added in the order of the Kolumna enum, because its values are used as
    // column indexes; the cells in WyswietlObiekty follow the same order.
    ListViewEx1->AddColumn(QStringLiteral("Nr"));
    ListViewEx1->AddColumn(QStringLiteral("IDObject"), 1, Qt::AlignLeft, true);
    ListViewEx1->AddColumn(QStringLiteral("Nr obiektu"), 70, Qt::AlignRight);
    ListViewEx1->AddColumn(QStringLiteral("Nazwa"), TListViewEx::AutoWidth);
    ListViewEx1->AddColumn(QStringLiteral("Szerokość"), 120);
    ListViewEx1->AddColumn(QStringLiteral("Długość"), 120);
    // RecordId later returns the IdObject of a row, which PokazObiektNaMapie depends on.
    ListViewEx1->SetIdColumn(KolumnaIdObject);
    ListViewEx1->OnColumnClick = [this](int c) { ListViewEx1ColumnClick(c); };
    PanelListy->addWidget(ListViewEx1);
    PanelBrak109 = ListaObiektowUrzadzen::PanelBraku(PanelListy, "PanelBrak109",
                              QStringLiteral("Brak urządzeń w systemie. Kliknij tutaj aby dodać pierwsze urządzenie"),
                              true);
    PanelListy->addWidget(PanelBrak109);
    PanelBrakObiektow = ListaObiektowUrzadzen::PanelBraku(PanelListy, "PanelBrakObiektow",
                                   QStringLiteral("Brak obiektów w systemie. Proszę sprawdzić konfigurację urządzeń lub "
                                                  "dodać nowe urządzenie"),
                                   false);
    PanelListy->addWidget(PanelBrakObiektow);
    uklad->addWidget(PanelListy, 1);

    PopupMenuListaObiektow = new QMenu(this);
    PopupMenuListaObiektow->setObjectName(QStringLiteral("PopupMenuListaObiektow"));
    PokazObiektNaMapie1 = PopupMenuListaObiektow->addAction(QStringLiteral("Pokaż obiekt na mapie"));
    PokazObiektNaMapie1->setObjectName(QStringLiteral("PokazObiektNaMapie1"));

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);
    ButtonTest = new QPushButton(QStringLiteral("Test"), StatusBar1);
    ButtonTest->setObjectName(QStringLiteral("ButtonTest"));
    StatusBar1->addPermanentWidget(ButtonTest);
    ButtonTest->setVisible(FunkcjeSerwisoweWidoczne);
    uklad->addWidget(StatusBar1);

    connect(RzToolButton1, &QToolButton::clicked, this, &Strona::RzToolButton1Click);
    // The toolbar button, the menu action and a double click share one slot, so all three treat
    // the selection alike.
    connect(RzToolButton3, &QToolButton::clicked, this, &Strona::PokazObiektNaMapie);
    connect(PokazObiektNaMapie1, &QAction::triggered, this, &Strona::PokazObiektNaMapie);
    connect(ListViewEx1, &QAbstractItemView::doubleClicked, this, &Strona::PokazObiektNaMapie);
    // The menu text depends on the selection, so it is updated before the menu opens. For a scroll
    // area the reported point is in viewport coordinates, which is why the viewport does the
    // mapping.
    connect(ListViewEx1, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        PopupMenuListaObiektowPopup();
        PopupMenuListaObiektow->popup(ListViewEx1->viewport()->mapToGlobal(p));
    });

    // Lets completion code redraw the page without knowing its class. The lambda captures this, so
    // the destructor has to withdraw it.
    CeleZakonczenia.FormMapGeolocationObjectsList = TCelMapGeolocationObjectsList{
        .WyswietlObiekty = [this](bool k) { WyswietlObiekty(k); },
    };
}

TFormMapGeolocationObjectsList::~TFormMapGeolocationObjectsList()
{
    CeleZakonczenia.FormMapGeolocationObjectsList.reset();
    if (FormMapGeolocationObjectsList == this)
        FormMapGeolocationObjectsList = nullptr;
}

// The list is rebuilt each time the page is shown, so it picks up changes made to DB while the
// page was hidden.
void TFormMapGeolocationObjectsList::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    FormShow();
}

void TFormMapGeolocationObjectsList::FormShow()
{
    // Read again here because the flag may have changed since the constructor ran.
    ButtonTest->setVisible(FunkcjeSerwisoweWidoczne);
    WyswietlObiekty(true);
}

// Both guards are local objects, so painting and list updates resume on the early return and on an
// exception as well.
void TFormMapGeolocationObjectsList::WyswietlObiekty(bool)
{
    try {
        TBlokadaRysowania blokada(this);
        TWstrzymanieListy wstrzymanie(ListViewEx1);
        // Clearing comes before the check for an empty system, so old rows do not stay behind a
        // placeholder panel.
        ListViewEx1->Clear();
        // False means there is nothing to list, so no rows are added.
        if (!ListaObiektowUrzadzen::PokazListeLubBrak(PanelListy, ListViewEx1, PanelBrak109, PanelBrakObiektow))
            return;
        // A device counts as found when both its ids are non-zero.
        ListaObiektowUrzadzen::WypelnijWedlugUrzadzen(ListViewEx1, true, [this](int i, int grupa) {
            const TTObject &o = DB->SerwerTablicaObiektow.at(i);
            // The first cell is the position in the DB table counted from 1, so index 0 shows as
            // 1, and it stays with its object after sorting. The coordinates go in as geoY then
            // geoX, because the "Szerokość" column precedes "Długość".
            ListViewEx1->AddRow({QString::number(i + 1), QString::number(o.IdObject), QString::number(o.NrObiektu),
                                 o.Nazwa, Json::formatNumberText(o.geoY), Json::formatNumberText(o.geoX)},
                                o.IdObject, -1, grupa);
        });
        // The rows were just added in device order, so the sort has to be applied again once they
        // are all in.
        SortujPonownie(ListViewEx1);
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Nie udało mi się wyświetlić obiektów na liście!"));
    }
}

void TFormMapGeolocationObjectsList::ListViewEx1ColumnClick(int Column)
{
    SortujPoKolumnie(ListViewEx1, Column);
}

void TFormMapGeolocationObjectsList::PopupMenuListaObiektowPopup()
{
    PokazObiektNaMapie1->setText(ListViewEx1->SelectedCount() > 0 ? QStringLiteral("Pokaż obiekt w edytorze mapy")
                                                                   : QStringLiteral("Pokaż edytor map"));
}

// There are three outcomes. With no row selected the editor opens with index -1, meaning no
// particular object. With a row selected its id is turned into a table index: an object with id 57
// stored at position 3 passes 3. If the id is no longer in the table, nothing opens.
void TFormMapGeolocationObjectsList::PokazObiektNaMapie()
{
    try {
        int indeks = -1;
        const int wiersz = ListViewEx1->SelectedRow();
        if (wiersz >= 0) {
            indeks = TServerFunctions::getIndexInArrayOfIdObject(qint32(ListViewEx1->RecordId(wiersz)));
            if (indeks < 0)
                return;
        }
        // The opener is a replaceable hook and may be unset, so it is tested before the call.
        if (OknaEdytoraMapy.PokazEdytorMapy)
            OknaEdytoraMapy.PokazEdytorMapy(OknoGlowne(this), indeks);
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Nie moge pokazac edytora mapy!"));
    }
}

// Without a queue it returns before the wait window appears, since no request would follow. The
// task code is set before the request is queued, and the list keeps its old rows until
// WyswietlObiekty runs.
void TFormMapGeolocationObjectsList::RzToolButton1Click()
{
    TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
    if (!kolejka)
        return;
    if (FormSerwerOknoCzekania)
        FormSerwerOknoCzekania->PokazSerwerOknoCzekania(OknoGlowne(this));
    AktualneZadanie = TKodZadania::PobraneLokalizacjeObiektow;
    kolejka->PobierzGeolokalizacjeObiektow();
}

// The first lambda fetches the positions under the same task code as the refresh button; the
// second sends no request and only redraws from what DB already holds.
void PokazKarteLokalizacjaObiektow()
{
    OtworzKarteStrony<TFormMapGeolocationObjectsList>(
        FormMapGeolocationObjectsList,
        {QStringLiteral("Lokalizacja obiektów"), QStringLiteral("Nie udało mi się dodać karty Lokalizacja obiektów!")},
        [](auto &) { OtwieraczKarty::PobierzZCzekaniem(TKodZadania::PobraneLokalizacjeObiektow, &TSerwerWatekKolejkaZapytan::PobierzGeolokalizacjeObiektow); },
        [](auto &f) { f.WyswietlObiekty(true); });
}
