/*
 * Fills a list with one row per shown object of SerwerTablicaObiektow and keeps it in step with
 * the map editor. WyswietlObiekty rebuilds the rows, and the smaller refresh methods then patch
 * single rows, finding them by the number in the Nr column because sorting can move rows. A user's
 * selection runs through ListViewEx1Wybor to the editor's markers, while changes made by the
 * program set ZmianaZProgramu_ so that this handler stays quiet. The event filter on the viewport
 * turns a long enough press and move into a drag that carries the object's table position.
 */
#include "MapObjects.h"

#include "BlokadaRysowania.h"
#include "MapInfo.h"
#include "ListViewEx.h"
#include "ListaObiektowUrzadzen.h"
#include "Log.h"
#include "OknoEdycjaMapy.h"
#include "SerwerDB.h"
#include "SerwerFunkcje.h"
#include "StanProgramu.h"
#include "ZakonczenieZadania.h"

#include <QApplication>
#include <QDrag>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

TFormMapObjects *FormMapObjects = nullptr;

namespace {

const TColor kNiebieski = TColor::fromRgb(0, 147, 255);

// Draws the three list images in code, so no image files are needed. The order in which the
// constructor passes them to SetSmallImages must match the Obraz constants, as rows and cells
// refer to them by that number.
QIcon ikona(int Rodzaj)
{
    QPixmap p(16, 16);
    // A new QPixmap has undefined content, so it is cleared before the shapes are drawn.
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    switch (Rodzaj) {
    case TFormMapObjects::ObrazZwykly:
        g.setPen(QColor(0, 110, 200));
        g.setBrush(QColor(0, 147, 255));
        g.drawRoundedRect(3, 3, 10, 10, 2, 2);
        break;
    case TFormMapObjects::ObrazZmieniony: // a grey floppy disk
        g.setPen(QColor(90, 90, 90));
        g.setBrush(QColor(150, 150, 150));
        g.drawRect(2, 2, 12, 12);
        g.setBrush(Qt::white);
        g.drawRect(5, 2, 6, 4);
        break;
    default: // a location pin
        g.setPen(QColor(200, 40, 40));
        g.setBrush(QColor(255, 70, 70));
        g.drawEllipse(4, 1, 8, 8);
        g.drawLine(8, 9, 8, 15);
        break;
    }
    return QIcon(p);
}

// A zero in either coordinate counts as no position: (52, 21) is placed, (52, 0) is not.
bool polozony(const TTObject &o) { return o.geoX != 0 && o.geoY != 0; }

// The argument is a position in SerwerTablicaSubGrup, not an id searched for. A missing database,
// a position outside the table and an empty name all give "---", so the column is never blank.
QString nazwaGrupy(int Pozycja)
{
    if (!DB || Pozycja < 0 || Pozycja >= DB->SerwerTablicaSubGrup.size())
        return QStringLiteral("---");
    const QString n = DB->SerwerTablicaSubGrup.at(Pozycja).Name;
    return n.isEmpty() ? QStringLiteral("---") : n;
}

// Both ids must match. DB is not checked here, so the caller must have done it. The result points
// into the table and is good only until the table changes; nullptr means no such device.
const TDev *urzadzenie(qint32 IdDevice, qint32 IdConfig)
{
    for (const TDev &d : DB->SerwerTablicaUrzadzen)
        if (d.IdDevice == IdDevice && d.IdConfig == IdConfig)
            return &d;
    return nullptr;
}

} // namespace

TFormMapObjects::TFormMapObjects()
    : TFormaDokowana(QStringLiteral("FormMapObjects"), QStringLiteral("Dostępne obiekty"), QStringLiteral("Obiekty"))
{
    FormMapObjects = this;
    PanelDokowania->setObjectName(QStringLiteral("PanelDokowania1"));
    // This pane stays where it is.
    RzToolButton1->hide();
    RzToolButton2->hide();

    auto *tresc = new QWidget(this);
    auto *uklad = new QVBoxLayout(tresc);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(2);

    RzToolButtonPokaz = new QToolButton(tresc);
    RzToolButtonPokaz->setObjectName(QStringLiteral("RzToolButtonPokaz"));
    RzToolButtonPokaz->setText(QStringLiteral("Pokaż obiekt na mapie"));
    RzToolButtonPokaz->setToolTip(QStringLiteral("Pokaż obiekt na mapie"));
    RzToolButtonPokaz->setVisible(false);
    uklad->addWidget(RzToolButtonPokaz);

    Stos = new QStackedWidget(tresc);
    Stos->setObjectName(QStringLiteral("Stos"));
    uklad->addWidget(Stos, 1);
    UstawZawartosc(tresc);

    ListViewEx1 = new TListViewEx(Stos);
    ListViewEx1->setObjectName(QStringLiteral("ListViewEx1"));
    ListViewEx1->AddColumn(QStringLiteral("Nr"), 44);
    ListViewEx1->AddColumn(QStringLiteral("IDObject"), 1, Qt::AlignLeft, true);
    ListViewEx1->AddColumn(QStringLiteral("IDSubGrupy"), 1, Qt::AlignLeft, true);
    ListViewEx1->AddColumn(QStringLiteral("Nazwa"), TListViewEx::AutoWidth);
    ListViewEx1->AddColumn(QString(), 20, Qt::AlignCenter, true);
    ListViewEx1->AddColumn(QStringLiteral("Grupa"), TListViewEx::AutoWidth);
    // Handlers go from a row to its object through this id, since a row number says nothing about
    // the table position once the list is sorted.
    ListViewEx1->SetIdColumn(KolumnaIDObject);
    ListViewEx1->SetSmallImages({ikona(ObrazZwykly), ikona(ObrazZmieniony), ikona(ObrazLokalizacja)});
    ListViewEx1->SetGroupView(true);
    ListViewEx1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewEx1->OnColumnClick = [this](int c) { ListViewEx1ColumnClick(c); };
    // Mouse events of an item view arrive at its viewport, so the filter that detects drags has to
    // sit there and not on the list itself.
    ListViewEx1->viewport()->installEventFilter(this);
    Stos->addWidget(ListViewEx1);

    PanelBrakUrzadzen = new QLabel(
        QStringLiteral("Brak urządzeń w systemie. Kliknij tutaj aby dodać pierwsze urządzenie"), Stos);
    PanelBrakUrzadzen->setObjectName(QStringLiteral("PanelBrakUrzadzen"));
    PanelBrakObiektow = new QLabel(
        QStringLiteral("Brak obiektów w systemie. Proszę sprawdzić konfigurację urządzeń lub dodać nowe urządzenie"),
        Stos);
    PanelBrakObiektow->setObjectName(QStringLiteral("PanelBrakObiektow"));
    for (QLabel *l : {PanelBrakUrzadzen, PanelBrakObiektow}) {
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignCenter);
        l->setTextFormat(Qt::PlainText);
        Stos->addWidget(l);
    }

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PokazObiektNaMapie1 = PopupMenu1->addAction(QStringLiteral("Pokaż obiekt na mapie"));
    PokazObiektNaMapie1->setObjectName(QStringLiteral("PokazObiektNaMapie1"));
    connect(PokazObiektNaMapie1, &QAction::triggered, this, [this] { PokazObiektNaMapieClick(); });
    connect(RzToolButtonPokaz, &QToolButton::clicked, this, [this] { PokazObiektNaMapieClick(); });
    ListViewEx1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ListViewEx1, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        // The menu acts on the selected row, so it stays closed when there is none.
        if (ListViewEx1->SelectedRow() >= 0)
            PopupMenu1->popup(ListViewEx1->viewport()->mapToGlobal(p));
    });
    connect(ListViewEx1, &QAbstractItemView::doubleClicked, this, [this] { PokazObiektNaMapieClick(); });
    // This is tied to the selection model in use now. Giving the view another model would replace
    // it, and the connection would have to be made again.
    connect(ListViewEx1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { ListViewEx1Wybor(); });

    // The callback captures this pane, which is why the destructor resets it along with the global
    // pointer.
    CeleZakonczenia.FormMapObjects = TCelMapObjects{.WyswietlObiekty = [this](bool k) { WyswietlObiekty(k); }};
    IndexCiagnietegoObiektu = -1;
}

TFormMapObjects::~TFormMapObjects()
{
    // The globals are cleared only while they still belong to this instance, so a newer pane that
    // has taken them over keeps its registration.
    if (FormMapObjects == this) {
        FormMapObjects = nullptr;
        CeleZakonczenia.FormMapObjects.reset();
    }
}

void TFormMapObjects::Docked()
{
    TFormaDokowana::Docked();
    // Set after the base class has docked the pane, so that these margins are the ones that
    // remain.
    layout()->setContentsMargins(1, 0, 1, 1);
}

void TFormMapObjects::UnDocked() { TFormaDokowana::UnDocked(); }

// Rebuilds the whole list from the tables in DB, or shows one of the two message labels in its
// place. Without DB the old content stays. Selection is lost, because the rows are cleared.
void TFormMapObjects::WyswietlObiekty(bool)
{
    if (!DB)
        return;
    try {
        TBlokadaRysowania blokada(this);
        // Clearing and filling change the selection. The flag keeps ListViewEx1Wybor from passing
        // those changes to the editor, and both the normal path and the catch block must lower it
        // again, or user clicks would be ignored from then on.
        ZmianaZProgramu_ = true;
        ListViewEx1->BeginUpdate();
        ListViewEx1->Clear();
        // Devices are tested before objects, so with both tables empty the user is told to add a
        // device first.
        if (DB->SerwerTablicaUrzadzen.isEmpty()) {
            Stos->setCurrentWidget(PanelBrakUrzadzen);
        } else if (DB->SerwerTablicaObiektow.isEmpty()) {
            Stos->setCurrentWidget(PanelBrakObiektow);
        } else {
            Stos->setCurrentWidget(ListViewEx1);
            bool otwarta = false;
            qint32 dev = 0, cfg = 0;
            int grupa = -1;
            const auto &obiekty = DB->SerwerTablicaObiektow;
            for (int i = 0; i < obiekty.size(); ++i) {
                const TTObject &o = obiekty.at(i);
                // Virtual objects get no row but still use up a number: with a virtual object at
                // position 1, positions 0 and 2 show as Nr 1 and 3. WierszObiektu relies on these
                // gaps.
                if (o.IsVirtual != 0)
                    continue;
                if (!otwarta || !(o.IdDevice == dev || o.IdConfig == cfg)) {
                    const TDev *d = urzadzenie(o.IdDevice, o.IdConfig);
                    if (!d)
                        continue;
                    // The counter starts at -1, so the first group opened gets number 0. It rises
                    // only after the device was found, which keeps group numbers free of gaps.
                    ListaObiektowUrzadzen::OtworzGrupeUrzadzenia(ListViewEx1, ++grupa, *d);
                    otwarta = true;
                    dev = o.IdDevice;
                    cfg = o.IdConfig;
                }
                // Nr holds the table position plus one and is the key by which later refreshes
                // find the row, so its format must stay a plain number.
                const int w = ListViewEx1->AddRow({QString::number(i + 1), QString::number(o.IdObject),
                                                   QString::number(o.IdSubGrupyRejonu), o.Nazwa, QString(),
                                                   nazwaGrupy(o.IdSubGrupyRejonu)},
                                                  o.IdObject, ObrazZwykly, grupa);
                UstawXY(w);
            }
        }
        ListViewEx1->EndUpdate();
        if (ListViewEx1->RowCount() > 0) {
            // Widening the list by one pixel changes its geometry. setFixedWidth also pins the
            // minimum and maximum, so the next two lines release them; otherwise the list could no
            // longer follow the pane's width.
            ListViewEx1->setFixedWidth(ListViewEx1->width() + 1);
            ListViewEx1->setMinimumWidth(0);
            ListViewEx1->setMaximumWidth(QWIDGETSIZE_MAX);
            // Rows were added in table order, so sorting has to wait until all of them are
            // present.
            SortujPonownie(ListViewEx1);
        }
        ZmianaZProgramu_ = false;
        // The cleared list has no selection and the muted handler could not hide the button, so it
        // is done here.
        RzToolButtonPokaz->setVisible(false);
    } catch (const std::exception &) {
        ZmianaZProgramu_ = false;
        DodajBladDoLogu(QStringLiteral("Nie udało mi się wyświetlić obiektów rzeczywistych na liście!"));
    }
}

// Compares the text of the Nr column row by row, so it works in any sort order: Index 4 looks for
// "5". Virtual objects and positions outside the table give -1.
int TFormMapObjects::WierszObiektu(int Index) const
{
    const QString nr = QString::number(Index + 1);
    for (int r = 0; r < ListViewEx1->RowCount(); ++r)
        if (ListViewEx1->Text(r, KolumnaNr) == nr)
            return r;
    return -1;
}

// Shows the pin when the row's object has a position and passes -1 as the image otherwise. The
// bounds test covers a row that no longer matches an entry of the table.
void TFormMapObjects::UstawXY(int Wiersz)
{
    const int i = ListViewEx1->TableIndex(Wiersz);
    const bool jest = DB && i >= 0 && i < DB->SerwerTablicaObiektow.size() && polozony(DB->SerwerTablicaObiektow.at(i));
    ListViewEx1->SetCellImage(Wiersz, KolumnaXY, jest ? ObrazLokalizacja : -1);
}

void TFormMapObjects::OdswiezXYWszystkichObiektow()
{
    if (!DB || DB->SerwerTablicaUrzadzen.isEmpty() || ListViewEx1->RowCount() == 0)
        return;
    TBlokadaRysowania blokada(this);
    for (int r = 0; r < ListViewEx1->RowCount(); ++r)
        UstawXY(r);
}

// Updates one row after its object was placed or moved. An object without a row is passed over
// silently.
void TFormMapObjects::OdswiezXYObiektu(int Index)
{
    if (!DB || DB->SerwerTablicaUrzadzen.isEmpty() || ListViewEx1->RowCount() == 0)
        return;
    const int w = WierszObiektu(Index);
    if (w >= 0) {
        TBlokadaRysowania blokada(this);
        UstawXY(w);
    }
}

// Szara picks the grey floppy disk of a changed object, false brings back the ordinary image. Only
// the row's image changes, the object's data is untouched.
void TFormMapObjects::ZmienIkoneDyskietki(int Index, bool Szara)
{
    if (!DB || DB->SerwerTablicaUrzadzen.isEmpty() || ListViewEx1->RowCount() == 0)
        return;
    const int w = WierszObiektu(Index);
    if (w >= 0)
        ListViewEx1->SetRowImage(w, Szara ? ObrazZmieniony : ObrazZwykly);
}

// Reads the new group from SerwerTablicaObiektow, so the table must be updated before this call.
// The number and the name columns are written together to keep them in agreement.
void TFormMapObjects::ZmienIdSubGrupy(int Index)
{
    if (!DB || DB->SerwerTablicaUrzadzen.isEmpty() || ListViewEx1->RowCount() == 0)
        return;
    if (Index < 0 || Index >= DB->SerwerTablicaObiektow.size())
        return;
    const int w = WierszObiektu(Index);
    if (w < 0)
        return;
    TBlokadaRysowania blokada(this);
    const int g = DB->SerwerTablicaObiektow.at(Index).IdSubGrupyRejonu;
    ListViewEx1->SetText(w, KolumnaIDSubGrupy, QString::number(g));
    ListViewEx1->SetText(w, KolumnaGrupa, nazwaGrupy(g));
}

// Selects a row on behalf of the program, with -1 meaning no object. The handler is muted, so the
// editor is not told about a choice it may have made itself, and the button's visibility has to be
// set by hand here.
void TFormMapObjects::ZaznaczObiektNaLiscie(int Index)
{
    ZmianaZProgramu_ = true;
    if (Index == -1) {
        ListViewEx1->clearSelection();
        RzToolButtonPokaz->setVisible(false);
    } else if (ListViewEx1->RowCount() > 0 && DB && !DB->SerwerTablicaObiektow.isEmpty()) {
        // The old selection goes before the search, so an object without a row leaves nothing
        // selected and the button hidden.
        ListViewEx1->clearSelection();
        RzToolButtonPokaz->setVisible(false);
        const int w = WierszObiektu(Index);
        if (w >= 0) {
            ListViewEx1->SelectRow(w);
            RzToolButtonPokaz->setVisible(true);
        }
    }
    ZmianaZProgramu_ = false;
}

// Passes the user's choice on to the editor. It also runs directly from the event filter, so it
// must cope with being called when the selection has not changed.
void TFormMapObjects::ListViewEx1Wybor()
{
    if (ZmianaZProgramu_ || !DB)
        return;
    TFormOknoEdycjaMapy *edytor = FormOknoEdycjaMapy;
    const int w = ListViewEx1->SelectedRow();
    if (w < 0) {
        RzToolButtonPokaz->setVisible(false);
        // WybranyMarker keeps its value here; only its highlight is taken off.
        if (edytor)
            edytor->KolorZaznaczonyMarkera(edytor->WybranyMarker, false);
        if (FormMapInfo)
            FormMapInfo->StanInformacji(false);
        return;
    }
    RzToolButtonPokaz->setVisible(true);
    // The lookup goes by object id, and a negative result means the id is not in the table.
    const int i = TServerFunctions::getIndexInArrayOfIdObject(qint32(ListViewEx1->RecordId(w)));
    if (i < 0 || !edytor)
        return;
    // The order matters: the old marker must lose its highlight before WybranyMarker is
    // overwritten, or its index would be lost and it would stay highlighted.
    edytor->KolorZaznaczonyMarkera(edytor->WybranyMarker, false);
    edytor->WybranyMarker = DB->SerwerTablicaObiektow.at(i).IdMarkera;
    edytor->KolorZaznaczonyMarkera(edytor->WybranyMarker, true);
    edytor->PokazObiektWeWlasciwosciach(i);
}

// Shared by the button, the menu entry and the double click. It takes the selected row and does
// nothing without a selection, an open editor or a known object.
void TFormMapObjects::PokazObiektNaMapieClick()
{
    const int w = ListViewEx1->SelectedRow();
    if (w < 0 || !FormOknoEdycjaMapy)
        return;
    const int i = TServerFunctions::getIndexInArrayOfIdObject(qint32(ListViewEx1->RecordId(w)));
    if (i >= 0)
        FormOknoEdycjaMapy->PokazNaMapieMarkerObiektu(i);
}

void TFormMapObjects::ListViewEx1ColumnClick(int Column)
{
    SortujPoKolumnie(ListViewEx1, Column);
}

// Watches the viewport for drags. Presses and releases are only noted and passed on, so the list
// still does its own selecting.
bool TFormMapObjects::eventFilter(QObject *Obiekt, QEvent *Zdarzenie)
{
    if (Obiekt == ListViewEx1->viewport()) {
        if (Zdarzenie->type() == QEvent::MouseButtonPress) {
            auto *m = static_cast<QMouseEvent *>(Zdarzenie);
            MozePrzeciagac_ = m->button() == Qt::LeftButton;
            PoczatekPrzeciagania_ = m->position().toPoint();
            if (!ListViewEx1->indexAt(PoczatekPrzeciagania_).isValid()) {
                // A press on empty space: nothing is selected any more.
                ListViewEx1->clearSelection();
                // Called by hand because clearSelection emits no selectionChanged when nothing was
                // selected, and a marker chosen on the map could otherwise stay highlighted.
                ListViewEx1Wybor();
            }
        } else if (Zdarzenie->type() == QEvent::MouseMove) {
            auto *m = static_cast<QMouseEvent *>(Zdarzenie);
            // Small hand movements must not become drags. With a start distance of 10, a move by
            // (6, 3) adds up to 9 and is ignored, while (6, 4) starts one.
            if (MozePrzeciagac_ && (m->buttons() & Qt::LeftButton)
                && (m->position().toPoint() - PoczatekPrzeciagania_).manhattanLength()
                       >= QApplication::startDragDistance()) {
                // Lowered before the drag begins, because exec runs until the drop and further
                // moves must not start a second drag.
                MozePrzeciagac_ = false;
                RozpocznijPrzeciaganie();
                return true;
            }
        } else if (Zdarzenie->type() == QEvent::MouseButtonRelease) {
            MozePrzeciagac_ = false;
        }
    }
    return QWidget::eventFilter(Obiekt, Zdarzenie);
}

// Carries the selected object's table position in two ways: as text in the mime data, so position
// 12 travels as "12", and in IndexCiagnietegoObiektu, which is set only while the drag runs.
void TFormMapObjects::RozpocznijPrzeciaganie()
{
    const int w = ListViewEx1->SelectedRow();
    const int i = w < 0 ? -1 : TServerFunctions::getIndexInArrayOfIdObject(qint32(ListViewEx1->RecordId(w)));
    if (i < 0)
        return;
    IndexCiagnietegoObiektu = i;
    auto *drag = new QDrag(ListViewEx1);
    auto *dane = new QMimeData;
    dane->setData(QString::fromLatin1(TypPrzeciagania), QByteArray::number(i));
    drag->setMimeData(dane);
    // exec handles events until the drop, and the pane may be destroyed in that time. The guarded
    // pointer prevents a write to a deleted object.
    QPointer<TFormMapObjects> ja(this);
    drag->exec(Qt::MoveAction);
    if (ja)
        IndexCiagnietegoObiektu = -1;
}
