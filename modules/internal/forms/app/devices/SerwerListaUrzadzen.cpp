/*
 * Shows the devices of DB->SerwerTablicaUrzadzen as a sortable list and starts actions on them
 * from the tool strip, the context menu and mouse clicks. A refill copies the model into rows that
 * carry IdDevice; an action turns the selected row back into a model index through that id before
 * it opens a dialog, starts the configurator or asks about deletion. Deleting queues a request and
 * leaves the rows as they are until WyswietlNaLiscie runs again, which other code can trigger
 * through the CeleZakonczenia hook. The constructor registers that hook and the global page
 * pointer; the destructor withdraws them.
 */
#include "app/devices/SerwerListaUrzadzen.h"

#include "BlokadaRysowania.h"
#include "Communication.h"
#include "KartyOknaGlownego.h"
#include "KodyZapytan.h"
#include "ListViewEx.h"
#include "Log.h"
#include "OtwieraczKarty.h"
#include "PanelBraku.h"
#include "PomocnikiStron.h"
#include "SerwerDB.h"
#include "SerwerFunkcje.h"
#include "StanProgramu.h"
#include "StronaListy.h"
#include "ZakonczenieZadania.h"

#include <QAction>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <limits>

TFormSerwerListaUrzadzen *FormSerwerListaUrzadzen = nullptr;
// Both hooks start empty, so the add and edit actions do nothing until a dialog has stored its
// function here.
TOknaUrzadzen OknaUrzadzen;

namespace {

const QString kCRLF = QStringLiteral("\r\n");

// One image of the list: a round badge with a mark, or a square with a letter.
QPixmap narysujObraz(int Rozmiar, int Obraz)
{
    QPixmap p(Rozmiar, Rozmiar);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // The shapes are laid out on a 16 by 16 grid and scaled to the wanted size, pen widths and the
    // letter included. For Rozmiar 32 the factor is 2, so pole runs from pixel 3 to pixel 29 and
    // the outline of width 1 becomes 2 pixels wide.
    const qreal s = Rozmiar / 16.0;
    g.scale(s, s);
    const QRectF pole(1.5, 1.5, 13, 13);
    switch (Obraz) {
    case TFormSerwerListaUrzadzen::ObrazAktywne: {
        g.setPen(QPen(QColor(30, 120, 50), 1));
        g.setBrush(QColor(60, 170, 80));
        g.drawEllipse(pole);
        QPainterPath znak;
        znak.moveTo(4.6, 8.2);
        znak.lineTo(7.0, 10.6);
        znak.lineTo(11.4, 5.6);
        g.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        g.setBrush(Qt::NoBrush);
        g.drawPath(znak);
        break;
    }
    case TFormSerwerListaUrzadzen::ObrazNieaktywne:
        g.setPen(QPen(QColor(120, 120, 120), 1));
        g.setBrush(QColor(175, 175, 175));
        g.drawEllipse(pole);
        g.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap));
        g.drawLine(QPointF(5, 8), QPointF(11, 8));
        break;
    case TFormSerwerListaUrzadzen::ObrazMaster:
    case TFormSerwerListaUrzadzen::ObrazSlave: {
        const bool master = Obraz == TFormSerwerListaUrzadzen::ObrazMaster;
        g.setPen(QPen(master ? QColor(0, 90, 170) : QColor(90, 120, 150), 1));
        g.setBrush(master ? QColor(0, 147, 255) : QColor(160, 185, 210));
        g.drawRoundedRect(pole, 2.5, 2.5);
        QFont f;
        f.setPixelSize(10);
        f.setBold(true);
        g.setFont(f);
        g.setPen(Qt::white);
        g.drawText(pole, Qt::AlignCenter, master ? QStringLiteral("M") : QStringLiteral("S"));
        break;
    }
    default:
        break;
    }
    return p;
}

// The list's image list: the device images at their indices, nothing before them.
QList<QIcon> obrazyListy()
{
    // Built once, on the first call, and shared afterwards. It must not run before the application
    // object exists, because QPixmap depends on it; the call from the page's constructor meets
    // that condition.
    static const QList<QIcon> obrazy = [] {
        QList<QIcon> l;
        // The enum value is used as the position in this list, so positions 0 to 14 get empty
        // icons and 15 to 18 get drawn ones, 19 entries together. Without the empty ones each
        // image would sit 15 places too early.
        for (int i = 0; i <= TFormSerwerListaUrzadzen::ObrazSlave; ++i) {
            QIcon ikona;
            if (i >= TFormSerwerListaUrzadzen::ObrazAktywne) {
                ikona.addPixmap(narysujObraz(16, i));
                ikona.addPixmap(narysujObraz(32, i));
            }
            l.append(ikona);
        }
        return l;
    }();
    return obrazy;
}

} // namespace

TFormSerwerListaUrzadzen::TFormSerwerListaUrzadzen(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FormSerwerListaUrzadzen"));
    setWindowTitle(QStringLiteral("Urządzenia"));
    // The page created last becomes the global one. The destructor compares itself with this
    // pointer before it withdraws anything.
    FormSerwerListaUrzadzen = this;

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);

    // Tool strip.
    QHBoxLayout *ukladPrzyciskow = nullptr;
    PanelPrzyciskow = StronaListy::PasekPrzyciskow(this, &ukladPrzyciskow);
    RzToolButton1 = PrzyciskNarzedzia(PanelPrzyciskow, "RzToolButton1", QStringLiteral("Odśwież"),
                                      QStyle::SP_BrowserReload);
    RzToolButton2 = PrzyciskNarzedzia(PanelPrzyciskow, "RzToolButton2", QStringLiteral("Dodaj"),
                                      QStyle::SP_FileDialogNewFolder);
    Panel7 = StronaListy::PanelPrzycisku(PanelPrzyciskow, "Panel7", &RzToolButton3, "RzToolButton3",
                                         QStringLiteral("Edytuj"), QStyle::SP_FileDialogDetailedView);
    Panel8 = StronaListy::PanelPrzycisku(PanelPrzyciskow, "Panel8", &RzToolButton4, "RzToolButton4",
                                         QStringLiteral("Usuń"), QStyle::SP_TrashIcon);
    ukladPrzyciskow->addWidget(RzToolButton1);
    ukladPrzyciskow->addWidget(RzToolButton2);
    ukladPrzyciskow->addWidget(Panel7);
    ukladPrzyciskow->addWidget(Panel8);
    ukladPrzyciskow->addStretch(1);
    // Edit and delete need a selected row, so they start hidden. ListViewEx1Click and
    // WyswietlNaLiscie switch both panels together through PokazPrzyciskiEdycji.
    Panel7->setVisible(false);
    Panel8->setVisible(false);
    uklad->addWidget(PanelPrzyciskow);

    // The list, or the empty-state label in front of it.
    PanelListy = StronaListy::StosListy(this, &ListViewEx1);
    ListViewEx1->SetMultiSelect(true);
    ListViewEx1->SetSmallImages(obrazyListy());
    const Qt::Alignment srodek = Qt::AlignHCenter;
    const Qt::Alignment prawo = Qt::AlignRight;
    // The design widths, widened where this font needs more room for the
    // caption (with the sort arrow) or for the column's fixed-form texts. The
    // image columns fit one 16-pixel image with the list's margins.
    const QFontMetrics miara = ListViewEx1->fontMetrics();
    const auto szerokosc = [&miara](int Projekt, const QString &Podpis, const QString &Wzor = QString()) {
        // The widest of three needs wins. With a design width of 85 and a caption measuring 80
        // pixels the result is 104, because 24 pixels are added for the sort arrow; without a
        // pattern the last term is just 12.
        return std::max({Projekt, miara.horizontalAdvance(Podpis) + 24, miara.horizontalAdvance(Wzor) + 12});
    };
    const int obraz = 22;
    // The order of these calls must follow enum Kolumna, from KolumnaNr as 0 to KolumnaId as 13.
    // Cell images, padding and the id column are addressed by those numbers, and AddRow passes its
    // texts in the same order, so a column added here has to be added in all three places.
    ListViewEx1->AddColumn(QStringLiteral("Nr"), 50);
    ListViewEx1->AddColumn(QString(), obraz, srodek, true);
    ListViewEx1->AddColumn(QStringLiteral("Typ"), szerokosc(80, QStringLiteral("Typ")), srodek);
    ListViewEx1->AddColumn(QStringLiteral("Nazwa"), TListViewEx::AutoWidth);
    ListViewEx1->AddColumn(QStringLiteral("Opis"), TListViewEx::AutoWidth);
    ListViewEx1->AddColumn(QStringLiteral("Numer seryjny"), szerokosc(85, QStringLiteral("Numer seryjny")), prawo);
    ListViewEx1->AddColumn(QStringLiteral("Adres MAC"),
                           szerokosc(120, QStringLiteral("Adres MAC"), QStringLiteral("00:00:00:00:00:00")));
    ListViewEx1->AddColumn(QStringLiteral("Adres IP/URL"), TListViewEx::AutoWidth, prawo);
    ListViewEx1->AddColumn(QStringLiteral("Port"), 50);
    ListViewEx1->AddColumn(QString(), obraz, Qt::AlignLeft, true);
    ListViewEx1->AddColumn(QStringLiteral("Interwał"), szerokosc(70, QStringLiteral("Interwał")), srodek);
    ListViewEx1->AddColumn(QString(), obraz, Qt::AlignLeft, true);
    ListViewEx1->AddColumn(QStringLiteral("Data dodania"),
                           szerokosc(120, QStringLiteral("Data dodania"), QStringLiteral("0000-00-00 00:00:00")),
                           srodek);
    ListViewEx1->AddColumn(QStringLiteral("Id"));
    ListViewEx1->SetIdColumn(KolumnaId);
    // The running numbers sort by value; every other column as text, ignoring case.
    ListViewEx1->SetColumnPadWidth(KolumnaNr, 10);
    ListViewEx1->OnColumnClick = [this](int Column) { ListViewEx1ColumnClick(Column); };

    LabelBrak = PanelBraku(PanelListy, "PanelBrak69", "LabelBrak",
                           QStringLiteral("Brak urządzeń w systemie. Kliknij tutaj aby dodać pierwsze urządzenie"),
                           true, &PanelBrak69);
    // A QLabel has no clicked signal, so the text that invites a click is served by eventFilter.
    LabelBrak->installEventFilter(this);
    PanelListy->setCurrentWidget(ListViewEx1);
    uklad->addWidget(PanelListy, 1);

    StatusBar1 = StronaListy::PasekStanu(this, &ButtonTest);
    uklad->addWidget(StatusBar1);

    PopupMenuListaUrzadzen = new QMenu(this);
    PopupMenuListaUrzadzen->setObjectName(QStringLiteral("PopupMenuListaUrzadzen"));
    const auto pozycja = [this](const char *nazwa, const QString &tekst) {
        return StronaListy::Pozycja(PopupMenuListaUrzadzen, nazwa, tekst);
    };
    DodajUrzadzenie1 = pozycja("DodajUrzadzenie1", QStringLiteral("Dodaj nowe urządzenie"));
    PopupMenuListaUrzadzen->addSeparator();
    EdytujUrzadzenie1 = pozycja("EdytujUrzadzenie1", QStringLiteral("Edytuj wpis urządzenia"));
    ZmienKonfiguracjeUrzadzenia1 =
        pozycja("ZmienKonfiguracjeUrzadzenia1", QStringLiteral("Zmień konfigurację urządzenia"));
    PopupMenuListaUrzadzen->addSeparator();
    UsunUrzadzenie1 = pozycja("UsunUrzadzenie1", QStringLiteral("Usuń urządzenie"));

    connect(RzToolButton1, &QToolButton::clicked, this, &TFormSerwerListaUrzadzen::RzToolButton1Click);
    connect(RzToolButton2, &QToolButton::clicked, this, &TFormSerwerListaUrzadzen::RzToolButton2Click);
    connect(RzToolButton3, &QToolButton::clicked, this, &TFormSerwerListaUrzadzen::RzToolButton3Click);
    connect(RzToolButton4, &QToolButton::clicked, this, &TFormSerwerListaUrzadzen::RzToolButton4Click);
    connect(ButtonTest, &QPushButton::clicked, this, &TFormSerwerListaUrzadzen::ButtonTestClick);
    connect(PopupMenuListaUrzadzen, &QMenu::aboutToShow, this,
            &TFormSerwerListaUrzadzen::PopupMenuListaUrzadzenPopup);
    connect(DodajUrzadzenie1, &QAction::triggered, this, &TFormSerwerListaUrzadzen::RzToolButton2Click);
    connect(EdytujUrzadzenie1, &QAction::triggered, this, &TFormSerwerListaUrzadzen::RzToolButton3Click);
    connect(ZmienKonfiguracjeUrzadzenia1, &QAction::triggered, this,
            &TFormSerwerListaUrzadzen::ZmienKonfiguracjeUrzadzenia1Click);
    connect(UsunUrzadzenie1, &QAction::triggered, this, &TFormSerwerListaUrzadzen::RzToolButton4Click);
    // For a scroll area the requested position is in viewport coordinates, so it is the viewport
    // that maps it to the screen. Mapping through the list itself would shift the menu by the
    // height of the header.
    connect(ListViewEx1, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        PopupMenuListaUrzadzen->popup(ListViewEx1->viewport()->mapToGlobal(p));
    });
    // The mouse events of a scroll area arrive at its viewport, so a filter on the list object
    // would not see the clicks on rows.
    ListViewEx1->viewport()->installEventFilter(this);

    // Lets the code that finishes a request redraw this page without knowing its class. The
    // function captures this, so it must be withdrawn before the page is gone.
    CeleZakonczenia.FormSerwerListaUrzadzen = TCelSerwerListaUrzadzen{
        .WyswietlNaLiscie = [this] { WyswietlNaLiscie(); },
    };
}

TFormSerwerListaUrzadzen::~TFormSerwerListaUrzadzen()
{
    // If a newer page has already replaced this one, the pointer and the hook belong to it and
    // must survive the destruction of the older page.
    if (FormSerwerListaUrzadzen == this) {
        FormSerwerListaUrzadzen = nullptr;
        CeleZakonczenia.FormSerwerListaUrzadzen.reset();
    }
}

void TFormSerwerListaUrzadzen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    FormShow();
}

void TFormSerwerListaUrzadzen::FormShow()
{
    // Evaluated at each show, so a changed FunkcjeSerwisoweWidoczne takes effect the next time the
    // page appears.
    ButtonTest->setVisible(FunkcjeSerwisoweWidoczne);
}

bool TFormSerwerListaUrzadzen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == LabelBrak && StronaListy::PuszczonoLewy(event)) {
        LabelBrakClick();
        return true;
    }
    // Left clicks, handled after the list has taken them into its selection.
    if (watched == ListViewEx1->viewport()) {
        // A filter runs before the viewport handles the event, so the selection is still the old
        // one here. The queued call runs after control is back in the event loop, and the event
        // itself is passed on below so that the list can update the selection first.
        const StronaListy::Klik klik = StronaListy::LewyKlik(event);
        if (klik == StronaListy::Klik::Pojedynczy)
            QMetaObject::invokeMethod(this, &TFormSerwerListaUrzadzen::ListViewEx1Click, Qt::QueuedConnection);
        else if (klik == StronaListy::Klik::Podwojny)
            QMetaObject::invokeMethod(this, &TFormSerwerListaUrzadzen::ListViewEx1DblClick, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

int TFormSerwerListaUrzadzen::IndeksUrzadzeniaWiersza(int Row) const
{
    if (Row < 0 || Row >= ListViewEx1->RowCount())
        return -1;
    const qint64 id = ListViewEx1->RecordId(Row);
    // Record ids are 64-bit and device ids 32-bit. Without this check the id 4294967301 would be
    // cut down to 5 and the action would hit the device with that number.
    if (id < std::numeric_limits<qint32>::min() || id > std::numeric_limits<qint32>::max())
        return -1;
    return TServerFunctions::getIndexInArrayOfIdDevice(qint32(id));
}

int TFormSerwerListaUrzadzen::WybraneUrzadzenie()
{
    if (ListViewEx1->SelectedCount() != 1)
        return -1;
    const int indeks = IndeksUrzadzeniaWiersza(ListViewEx1->SelectedRow());
    // The row no longer matches a device of the model, so the stale list is redrawn. The caller
    // still receives -1 and stops, which means the user has to choose again.
    if (indeks < 0)
        WyswietlNaLiscie();
    return indeks;
}

void TFormSerwerListaUrzadzen::PokazPrzyciskiEdycji(bool Widoczne)
{
    Panel7->setVisible(Widoczne);
    Panel8->setVisible(Widoczne);
}

void TFormSerwerListaUrzadzen::WyswietlNaLiscie()
{
    TBlokadaRysowania blokada(this);
    // Read before Clear, which removes the rows and their selection. A selection of several rows
    // is not remembered; it counts as none.
    const int zapamietany = ListViewEx1->SelectedCount() == 1 ? ListViewEx1->SelectedRow() : -1;
    try {
        ListViewEx1->Clear();
        if (DB && !DB->SerwerTablicaUrzadzen.isEmpty()) {
            ListViewEx1->BeginUpdate();
            // Pairs EndUpdate with BeginUpdate through a destructor, so the list leaves its update
            // state even when filling a row throws. The scope ends before the sorting and
            // selecting further down.
            struct KoniecZmian {
                TListViewEx *l;
                ~KoniecZmian() { l->EndUpdate(); }
            } koniec{ListViewEx1};
            const QVector<TDev> &urzadzenia = DB->SerwerTablicaUrzadzen;
            for (int i = 0; i < urzadzenia.size(); ++i) {
                const TDev &u = urzadzenia.at(i);
                // The texts stand in the order of enum Kolumna, and IdDevice goes in separately as
                // the record id that IndeksUrzadzeniaWiersza reads back. The shown number is the
                // model index plus one, so the first device gets 1. An IsMaster value other than 1
                // counts as slave.
                const int wiersz = ListViewEx1->AddRow(
                    {QString::number(i + 1), QString(), u.Typ, u.NazwaWyswietlana, u.Opis, u.NumerSeryjny,
                     u.AdresMAC, u.AdresIP, QString::number(u.Port),
                     u.IsMaster == 1 ? QStringLiteral("Master") : QStringLiteral("Slave"),
                     QString::number(u.Interwal), TServerFunctions::getIsConfigString(u.IdConfig), u.DataDodania},
                    u.IdDevice);
                ListViewEx1->SetCellImage(wiersz, KolumnaAktywnosc, u.Aktywnosc == 1 ? ObrazAktywne : ObrazNieaktywne);
                ListViewEx1->SetCellImage(wiersz, KolumnaMaster, u.IsMaster == 1 ? ObrazMaster : ObrazSlave);
                ListViewEx1->SetCellImage(wiersz, KolumnaKonfiguracja,
                                          u.IdConfig != 0 ? ObrazAktywne : ObrazNieaktywne);
            }
        }
    } catch (const std::exception &) {
        DodajBladDoLogu(QStringLiteral("Nie udało mi się wyświetlić urzadzen na liście!"));
    }

    // Reached with no devices, with no DB, and also when filling failed before the first row. The
    // label that offers to add a device then comes to the front, and there is nothing to sort or
    // select.
    if (ListViewEx1->RowCount() == 0) {
        PanelListy->setCurrentWidget(PanelBrak69);
        return;
    }
    if (CzySortowanieWlaczone)
        Posortuj();
    // What is restored is the position after sorting, not the device. With the last of five rows
    // selected and four rows left, position 4 fails the test and the edit buttons are hidden;
    // position 2 would be selected again, whichever device is there now. Actions remain correct
    // because they take the id from the row.
    if (zapamietany >= 0) {
        if (zapamietany < ListViewEx1->RowCount()) {
            ListViewEx1->SelectRow(zapamietany);
            PokazPrzyciskiEdycji(true);
        } else {
            PokazPrzyciskiEdycji(false);
        }
    }
    PanelListy->setCurrentWidget(ListViewEx1);
}

void TFormSerwerListaUrzadzen::Posortuj()
{
    ListViewEx1->Sort(ColumnToSort, SortType == 1 ? soUp : soDown);
}

void TFormSerwerListaUrzadzen::ListViewEx1ColumnClick(int Column)
{
    CzySortowanieWlaczone = true;
    // Toggled before sorting and regardless of the column. The first click turns 0 into 1 and
    // sorts ascending; a click on a different column after that turns it back to 0 and sorts
    // descending.
    SortType = SortType == 1 ? 0 : 1;
    ColumnToSort = Column;
    Posortuj();
}

void TFormSerwerListaUrzadzen::ListViewEx1Click()
{
    // With several rows selected the buttons keep the state they had. Delete handles such a
    // selection, while edit then does nothing, because WybraneUrzadzenie returns -1 unless exactly
    // one row is selected.
    const int zaznaczone = ListViewEx1->SelectedCount();
    if (zaznaczone == 0)
        PokazPrzyciskiEdycji(false);
    else if (zaznaczone == 1)
        PokazPrzyciskiEdycji(true);
}

void TFormSerwerListaUrzadzen::ListViewEx1DblClick()
{
    // A double click beside the rows adds a device, one on a single selected row edits it, and
    // with several rows selected nothing happens.
    const int zaznaczone = ListViewEx1->SelectedCount();
    if (ListViewEx1->RowCount() == 0 || zaznaczone == 0)
        PokazOknoNowegoUrzadzenia();
    else if (zaznaczone == 1)
        RzToolButton3Click();
}

void TFormSerwerListaUrzadzen::PokazOknoNowegoUrzadzenia()
{
    // The hook is copied before the call, so the function object stays alive even if the dialog
    // clears OknaUrzadzen while it runs. No existing device is meant, so the index is just 0.
    if (const auto pokaz = OknaUrzadzen.NoweUrzadzenie)
        pokaz(OknoGlowne(this), QStringLiteral("Nowy"), 0);
}

void TFormSerwerListaUrzadzen::RzToolButton1Click()
{
    if (!OtwieraczKarty::PobierzZCzekaniem(TKodZadania::PobraneUrzadzenia, &TSerwerWatekKolejkaZapytan::PobierzListeUrzadzen, this))
        DodajBladDoLogu(QStringLiteral("Nie udało mi się pobrać listy urządzeń - brak połączenia z serwerem!"));
}

void TFormSerwerListaUrzadzen::RzToolButton2Click()
{
    PokazOknoNowegoUrzadzenia();
}

void TFormSerwerListaUrzadzen::LabelBrakClick()
{
    PokazOknoNowegoUrzadzenia();
}

void TFormSerwerListaUrzadzen::RzToolButton3Click()
{
    const int indeks = WybraneUrzadzenie();
    if (indeks < 0)
        return;
    // The dialog receives a model index, which holds for the model as it is now. It was looked up
    // immediately before for that reason and must not be stored for later use.
    if (const auto pokaz = OknaUrzadzen.EdytujUrzadzenie)
        pokaz(OknoGlowne(this), QStringLiteral("Edytuj"), indeks);
}

void TFormSerwerListaUrzadzen::RzToolButton4Click()
{
    const int zaznaczone = ListViewEx1->SelectedCount();
    // One row gets a question with its address and port; several rows share one question with a
    // line for each device.
    if (zaznaczone == 1)
        UsunUrzadzenie(ListViewEx1->SelectedRow());
    else if (zaznaczone > 1)
        UsunZaznaczoneUrzadzenia();
}

void TFormSerwerListaUrzadzen::ZmienKonfiguracjeUrzadzenia1Click()
{
    const int indeks = WybraneUrzadzenie();
    if (indeks < 0)
        return;
    TServerFunctions::EdytujKonfiguracjeUrzadzeniaTovask(indeks);
}

void TFormSerwerListaUrzadzen::PopupMenuListaUrzadzenPopup()
{
    // Runs while the menu is about to appear. Hiding all entries first means that each case below
    // names just what it offers, and nothing remains from the previous opening.
    for (QAction *a : {DodajUrzadzenie1, EdytujUrzadzenie1, ZmienKonfiguracjeUrzadzenia1, UsunUrzadzenie1})
        a->setVisible(false);
    const int zaznaczone = ListViewEx1->SelectedCount();
    DodajUrzadzenie1->setVisible(true);
    if (ListViewEx1->RowCount() == 0 || zaznaczone == 0)
        return;
    if (zaznaczone == 1) {
        EdytujUrzadzenie1->setVisible(true);
        UsunUrzadzenie1->setVisible(true);
        const int indeks = IndeksUrzadzeniaWiersza(ListViewEx1->SelectedRow());
        // An index of 0 or more was found in the model, so DB can be used without a further test.
        // The configurator is offered for an active device with a non-zero IdConfig; for a device
        // that is gone the entry stays hidden, while edit and delete remain and redraw the list
        // when used.
        if (indeks >= 0) {
            const TDev &u = DB->SerwerTablicaUrzadzen.at(indeks);
            ZmienKonfiguracjeUrzadzenia1->setVisible(u.Aktywnosc == 1 && u.IdConfig != 0);
        }
    } else {
        UsunUrzadzenie1->setVisible(true);
    }
}

void TFormSerwerListaUrzadzen::UsunUrzadzenie(int IndeksElementu)
{
    const int indeks = IndeksUrzadzeniaWiersza(IndeksElementu);
    if (indeks < 0) {
        WyswietlNaLiscie();
        return;
    }
    // This reference points into the model and is used up before the question opens. The id is
    // copied into the list and the text is finished by then, so a reload during the question
    // cannot leave it dangling.
    const TDev &u = DB->SerwerTablicaUrzadzen.at(indeks);
    const QString pytanie = QStringLiteral("Czy na pewno chcesz usunąć to urządzenie?") + kCRLF + kCRLF
                            + QStringLiteral("Nazwa: ") + u.NazwaWyswietlana + kCRLF + QStringLiteral("Adres MAC")
                            + QStringLiteral(": ") + u.AdresMAC + kCRLF + QStringLiteral("URL/Adres IP")
                            + QStringLiteral(": ") + u.AdresIP + kCRLF + QStringLiteral("Port")
                            + QStringLiteral(": ") + QString::number(u.Port);
    UsunUrzadzenia({u.IdDevice}, pytanie);
}

void TFormSerwerListaUrzadzen::UsunZaznaczoneUrzadzenia()
{
    if (ListViewEx1->RowCount() == 0)
        return;
    QString pytanie = QStringLiteral("Czy na pewno chcesz usunąć te urządzenia?") + kCRLF + kCRLF;
    QList<int> ids;
    for (const int wiersz : ListViewEx1->SelectedRows()) {
        const int indeks = IndeksUrzadzeniaWiersza(wiersz);
        // Rows whose device has disappeared are left out of both the question and the request. Of
        // three selected rows with one device gone, two lines are shown and two ids are sent.
        if (indeks < 0)
            continue;
        const TDev &u = DB->SerwerTablicaUrzadzen.at(indeks);
        pytanie += QStringLiteral("Nazwa") + QStringLiteral(": ") + u.NazwaWyswietlana + QStringLiteral("   Adres MAC")
                   + QStringLiteral(": ") + u.AdresMAC + kCRLF;
        ids.append(u.IdDevice);
    }
    // Nothing that was selected exists any more, so the user sees a fresh list instead of a
    // question without devices.
    if (ids.isEmpty()) {
        WyswietlNaLiscie();
        return;
    }
    UsunUrzadzenia(ids, pytanie);
}

// The ids are taken before the question: the model may be reloaded while it is open.
void TFormSerwerListaUrzadzen::UsunUrzadzenia(const QList<int> &Ids, const QString &Pytanie)
{
    if (!StronaListy::Potwierdz(Pytanie))
        return;
    // Taken after the question, because the connection may end while the user is deciding. A
    // pointer read earlier could be out of date by now.
    TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
    if (!kolejka) {
        DodajBladDoLogu(QStringLiteral("Nie udało mi się usunąć urządzenia - brak połączenia z serwerem!"));
        return;
    }
    try {
        // All ids travel in one request. For devices 4 and 7 the body is {"to_delete":[4,7]}.
        Json::Array lista;
        lista.reserve(size_t(Ids.size()));
        for (const int id : Ids)
            lista.emplace_back(id);
        Json::Object parametry;
        parametry.emplace("to_delete", std::move(lista));
        auto tresc = kolejka->WygenerujZapytanie(TKodZapytania::UsunUrzadzenie, Json::Value(std::move(parametry)));
        StronaListy::WyslijZCzekaniem(*kolejka, this, TKodZadania::UsunieteUrzadzenia,
                                      QStringLiteral("Usuwanie urządzenia"), QStringLiteral("delete_source"),
                                      std::move(tresc));
    } catch (const std::exception &) {
        DodajBladDoLogu(QStringLiteral("Nie udało mi się usunąć urządzenia!"));
    }
}

void TFormSerwerListaUrzadzen::ButtonTestClick()
{
    // Without a DB there is no device table to walk through. Otherwise one log entry is written
    // for each device, in model order and not in the sorted order of the list.
    if (!DB)
        return;
    for (const TDev &u : DB->SerwerTablicaUrzadzen)
        DodajWpisDoLogu(QStringLiteral(" "), u.NazwaWyswietlana);
}

void PokazKarteUrzadzenia()
{
    OtworzKarteStrony<TFormSerwerListaUrzadzen>(
        FormSerwerListaUrzadzen, {QStringLiteral("Urządzenia"), QStringLiteral("Nie udało mi się dodać ListyUrządzeń do karty!")},
        [](auto &) { OtwieraczKarty::PobierzZCzekaniem(TKodZadania::PobraneUrzadzenia, &TSerwerWatekKolejkaZapytan::PobierzListeUrzadzen); },
        [](auto &f) { f.WyswietlNaLiscie(); });
}
