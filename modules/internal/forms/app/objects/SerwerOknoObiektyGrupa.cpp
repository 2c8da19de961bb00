/*
 * Shows the objects assigned to one user group and collects new assignments beside them as unsaved
 * rows. Saved rows are filled from the group's AssignedObjects in DB; unsaved ones come from a
 * drop or from a list of ids, and only the row image tells the two kinds apart. The save marker
 * hands over to Strona_, which sends the additions of all groups, while removals of saved rows are
 * queued from here. A list or one of two hint labels is visible at a time, so all three accept
 * drops. The group index is read once, at construction, and checked again before it is used on the
 * group array.
 */
#include "app/objects/SerwerOknoObiektyGrupa.h"

#include "KodyZapytan.h"
#include "app/objects/ListaObiektow.h"
#include "app/objects/SerwerOknoObiekty.h"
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
#include "SerwerDB.h"
#include "SerwerFunkcje.h"
#include "SerwerOknoCzekania.h"
#include "SerwerOknoGlowne.h"
#include "StanProgramu.h"

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QStyle>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <functional>

namespace {


// Row images: a blue disk for a saved assignment, an orange one for an unsaved row.
QList<QIcon> obrazyWierszy()
{
    // Painted on the first call and kept for all pages, so a QApplication must exist by then, as
    // QPixmap needs one. The order of the two colours is the image index carried by the rows and
    // has to agree with ObrazZapisany and ObrazNowy.
    static const QList<QIcon> obrazy = [] {
        QList<QIcon> l;
        for (const QColor &kolor : {QColor(0, 147, 255), QColor(255, 152, 0)}) {
            QPixmap p(16, 16);
            p.fill(Qt::transparent);
            QPainter g(&p);
            g.setRenderHint(QPainter::Antialiasing);
            g.setPen(kolor.darker(130));
            g.setBrush(kolor);
            g.drawRoundedRect(QRectF(2.5, 2.5, 11, 11), 2, 2);
            g.fillRect(QRectF(5, 3, 6, 4), Qt::white);
            l.append(QIcon(p));
        }
        return l;
    }();
    return obrazy;
}

// Index of every device by id, of the first with each id.
QHash<qint32, int> urzadzeniaPoId()
{
    QHash<qint32, int> h;
    if (!DB)
        return h;
    const QVector<TDev> &u = DB->SerwerTablicaUrzadzen;
    h.reserve(u.size());
    // Goes backwards because insert replaces an earlier value, which leaves the lowest index for a
    // repeated id. With ids 7, 9, 7 the entry for 7 is first 2 and ends as 0.
    for (int i = u.size() - 1; i >= 0; --i)
        h.insert(u.at(i).IdDevice, i);
    return h;
}

} // namespace

// Whoever creates the page must set Strona->IndeksFormyGrupy beforehand, as the index is copied
// from there and not passed in. Without Strona it is -1, which fails every range check below, so
// the page stays empty instead of reading outside the array.
TFormSerwerOknoObiektyGrupa::TFormSerwerOknoObiektyGrupa(TFormSerwerOknoObiekty *Strona, QWidget *parent)
    : QWidget(parent), Strona_(Strona)
{
    IndeksGrupy = Strona ? Strona->IndeksFormyGrupy : -1;
    if (DB && IndeksGrupy >= 0 && IndeksGrupy < DB->SerwerTablicaGrupUzytkownikow.size())
        IdGrupy = DB->SerwerTablicaGrupUzytkownikow.at(IndeksGrupy).ID;
    // Strona_ finds the page of a tab by this name, so the prefix and the index in it can't be
    // changed on one side only.
    setObjectName(QStringLiteral("FormSerwerOknoObiektyGrupa_") + QString::number(IndeksGrupy));

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    QHBoxLayout *ukladPaska = nullptr;
    auto *pasek = StronaListy::PasekPrzyciskow(this, &ukladPaska);
    RzToolButton1 = PrzyciskNarzedzia(pasek, "RzToolButton1", QStringLiteral("Odśwież"), QStyle::SP_BrowserReload);
    Panel8 = StronaListy::PanelPrzycisku(pasek, "Panel8", &RzToolButton4, "RzToolButton4", QStringLiteral("Usuń"),
                                         QStyle::SP_TrashIcon);
    // The delete button is shown only while something is selected; each method that changes the
    // selection or the rows has to refresh this itself.
    Panel8->setVisible(false);
    ukladPaska->addWidget(RzToolButton1);
    ukladPaska->addWidget(Panel8);
    ukladPaska->addStretch(1);
    uklad->addWidget(pasek);

    PanelListy = StronaListy::StosListy(this, &ListViewEx1);
    ListViewEx1->SetMultiSelect(true);
    ListViewEx1->SetSmallImages(obrazyWierszy());
    // The column order is a contract with the cell lists given to AddRow in
    // WyswietlPrzypisaneObiektyDoGrupy and DodajNowyWiersz: number, object id, entry id, name,
    // source. Both leave the IdObject cell empty and pass the id as a separate argument.
    ListViewEx1->AddColumn(QStringLiteral("Nr"), 60);
    ListViewEx1->AddColumn(QStringLiteral("IdObject"), 0, Qt::AlignLeft, true);
    ListViewEx1->AddColumn(QStringLiteral("IdWpisu"), 1, Qt::AlignLeft, true);
    ListViewEx1->AddColumn(QStringLiteral("Nazwa obiektu"), TListViewEx::AutoWidth);
    ListViewEx1->AddColumn(QStringLiteral("Źródło"), TListViewEx::AutoWidth);
    ListViewEx1->SetIdColumn(KIdObject);
    ListViewEx1->SetColumnPadWidth(KNr, 10);
    // The direction flips on each header click, even when the click moves to another column.
    // Column and direction are kept in fields so that a refill can apply the same sort again.
    ListViewEx1->OnColumnClick = [this](int c) {
        CzySortowanieWlaczone = true;
        SortType = !SortType;
        ColumnToSort = c;
        ListViewEx1->Sort(c, SortType ? soUp : soDown);
    };
    LabelBrak10 = PanelBraku(
        PanelListy, "PanelBrak10", "LabelBrak10",
        QStringLiteral("Brak przypisanych obiektów. Przeciągnij i upuść tutaj obiekt, aby go przypisać do grupy"),
        false, &PanelBrak10);
    LabelBrakUzytkownikow =
        PanelBraku(PanelListy, "PanelBrakUzytkownikow", "LabelBrakUzytkownikow",
                   QStringLiteral("Brak użytkowników w tej grupie. Aby przypisać obiekt do grupy musisz najpierw "
                                  "dodać użytkownika do tej grupy. Kliknij aby dodać użytkownika"),
                   true, &PanelBrakUzytkownikow);
    uklad->addWidget(PanelListy, 1);

    PopupMenuObiektyGrupa = new QMenu(this);
    PopupMenuObiektyGrupa->setObjectName(QStringLiteral("PopupMenuObiektyGrupa"));
    Usun1 = StronaListy::Pozycja(PopupMenuObiektyGrupa, "Usun1", QStringLiteral("Usuń"));
    PopupMenuObiektyGrupa->addSeparator();
    ZaznaczWszystkie1 =
        StronaListy::Pozycja(PopupMenuObiektyGrupa, "ZaznaczWszystkie1", QStringLiteral("Zaznacz wszystkie"));
    OdznaczWszystkie1 =
        StronaListy::Pozycja(PopupMenuObiektyGrupa, "OdznaczWszystkie1", QStringLiteral("Odznacz wszystkie"));
    // Decided each time the menu opens, since the selection may have changed since the last time.
    connect(PopupMenuObiektyGrupa, &QMenu::aboutToShow, this,
            [this] { Usun1->setVisible(ListViewEx1->SelectedCount() > 0); });
    connect(Usun1, &QAction::triggered, this, &TFormSerwerOknoObiektyGrupa::UsunClick);
    ListaObiektow::PodlaczZaznaczanie(this, ListViewEx1, ZaznaczWszystkie1, OdznaczWszystkie1,
                                      [this] { ListViewEx1Click(); });
    connect(ListViewEx1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenuObiektyGrupa->popup(ListViewEx1->viewport()->mapToGlobal(p)); });
    connect(RzToolButton1, &QToolButton::clicked, this, &TFormSerwerOknoObiektyGrupa::RzToolButton1Click);
    connect(RzToolButton4, &QToolButton::clicked, this, &TFormSerwerOknoObiektyGrupa::UsunClick);

    // An empty group shows a label in place of the list, so the labels must take drops too, or the
    // first object could never be dragged in. For the list it is the viewport that receives mouse
    // and drop events.
    for (QWidget *w : std::initializer_list<QWidget *>{ListViewEx1->viewport(), LabelBrak10, LabelBrakUzytkownikow}) {
        w->setAcceptDrops(true);
        w->installEventFilter(this);
    }
    // Key presses and the resize are caught on the list itself, not on its viewport, hence the
    // second filter.
    ListViewEx1->installEventFilter(this);
}

TFormSerwerOknoObiektyGrupa::~TFormSerwerOknoObiektyGrupa() = default;

// Runs before the watched widget handles the event. Returning true ends the event here; the cases
// that break fall through to the base class, so the list still does its own selecting.
bool TFormSerwerOknoObiektyGrupa::eventFilter(QObject *watched, QEvent *event)
{
    const bool celUpuszczenia =
        watched == ListViewEx1->viewport() || watched == LabelBrak10 || watched == LabelBrakUzytkownikow;
    if (SVG && watched == SVG && StronaListy::PuszczonoLewy(event)) {
        // Queued because UkryjDyskietkeDoZapisu deletes the marker with a plain delete, which must
        // not happen while the marker is still inside the delivery of its own click.
        QMetaObject::invokeMethod(this, &TFormSerwerOknoObiektyGrupa::SVGClick, Qt::QueuedConnection);
        return true;
    }
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        if (celUpuszczenia) {
            // Drag enter and drag move events both derive from QDropEvent, so one cast serves
            // both. Each move is answered again, which keeps the cursor right while the drag
            // crosses the page.
            auto *d = static_cast<QDropEvent *>(event);
            if (Strona_ && Strona_->JestListaObiektow(d->source()))
                d->acceptProposedAction();
            else
                d->ignore();
            return true;
        }
        break;
    case QEvent::Drop:
        if (celUpuszczenia) {
            auto *d = static_cast<QDropEvent *>(event);
            if (Strona_ && Strona_->JestListaObiektow(d->source())) {
                d->acceptProposedAction();
                // The cast relies on JestListaObiektow having just recognised the source as one of
                // the object lists of Strona_.
                DropObiektow(static_cast<TListViewEx *>(d->source()));
            }
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (watched == LabelBrakUzytkownikow && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            PokazKarteUzytkownicy();
            // The hook may be unset; then only the users' tab is opened. The index of this group
            // goes along with the call.
            if (const auto pokaz = OknoNowegoUzytkownika.PokazOknoNowyUzytkownik)
                pokaz(OknoGlowne(this), QStringLiteral("Nowy"), 0, IndeksGrupy);
            return true;
        }
        // The filter sees the release before the list does, so the handler is queued to read the
        // selection as it is after the click.
        if (watched == ListViewEx1->viewport() && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            QMetaObject::invokeMethod(this, &TFormSerwerOknoObiektyGrupa::ListViewEx1Click, Qt::QueuedConnection);
        break;
    case QEvent::KeyPress:
        if (watched == ListViewEx1) {
            auto *k = static_cast<QKeyEvent *>(event);
            const bool wszystkie = k->key() == Qt::Key_A && k->modifiers().testFlag(Qt::ControlModifier);
            if (wszystkie)
                ListaObiektow::ZaznaczWszystkie(ListViewEx1);
            // Arrow keys and the like change the selection only after this filter returns, hence
            // the queued call. Ctrl+A has been carried out above and is consumed, so the list
            // doesn't process it a second time.
            QMetaObject::invokeMethod(this, &TFormSerwerOknoObiektyGrupa::ListViewEx1Click, Qt::QueuedConnection);
            if (wszystkie)
                return true;
        }
        break;
    case QEvent::Resize:
        if (watched == ListViewEx1)
            UstawDyskietke();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// Any row, saved or unsaved, brings up the list. With no rows, a group with fewer than one user
// gets the hint to add a user; any other case, including an index out of range, gets the hint to
// drag objects here.
void TFormSerwerOknoObiektyGrupa::PokazListeLubPanel()
{
    if (ListViewEx1->RowCount() > 0) {
        PanelListy->setCurrentWidget(ListViewEx1);
        return;
    }
    const bool bezUzytkownikow = DB && IndeksGrupy >= 0 && IndeksGrupy < DB->SerwerTablicaGrupUzytkownikow.size()
                                 && DB->SerwerTablicaGrupUzytkownikow.at(IndeksGrupy).AmmountUsers < 1;
    PanelListy->setCurrentWidget(bezUzytkownikow ? PanelBrakUzytkownikow : PanelBrak10);
}

// Rebuilds the list from DB, which drops unsaved rows; callers that care must ask the user first,
// as RzToolButton1Click does. The parameter hides the field of the same name, while
// PokazListeLubPanel still goes by the field.
void TFormSerwerOknoObiektyGrupa::WyswietlPrzypisaneObiektyDoGrupy(int IndeksGrupy, TListViewEx *ListView)
{
    KursorOczekiwania kursor;
    TBlokadaRysowania blokada(this);
    CzyCosZmienilemWGrupie = false;
    if (Strona_)
        Strona_->UkryjSymbolZapisuNaWszystkichGrupach();
    // Only a single selected row is remembered, and by its position, so it is restored after the
    // sort and only if the new list is long enough.
    const int zapamietany = ListView->SelectedCount() == 1 ? ListView->SelectedRow() : -1;
    try {
        ListView->Clear();
        if (DB && IndeksGrupy >= 0 && IndeksGrupy < DB->SerwerTablicaGrupUzytkownikow.size()) {
            const QHash<qint32, int> urzadzenia = urzadzeniaPoId();
            const QVector<TAssignedObjects> &przypisane = DB->SerwerTablicaGrupUzytkownikow.at(IndeksGrupy).AssignedObjects;
            ListView->BeginUpdate();
            for (int i = 0; i < przypisane.size(); ++i) {
                const TAssignedObjects &a = przypisane.at(i);
                QString zrodlo;
                // A known device wins over the virtual flag. An assignment with neither is left
                // out, but numbering follows the array: if the second of three entries is skipped,
                // the rows read 1 and 3.
                if (const auto it = urzadzenia.constFind(a.IdDevice); it != urzadzenia.cend())
                    zrodlo = ListaObiektow::TekstZrodla(*it);
                else if (a.IsVirtual == 1)
                    zrodlo = QStringLiteral("Obiekt wirtualny");
                else
                    continue;
                ListView->AddRow({QString::number(i + 1), QString(), QString::number(a.ID), a.DisplayName, zrodlo},
                                 a.IdObject, ObrazZapisany);
            }
            ListView->EndUpdate();
        }
    } catch (const std::exception &) {
        DodajBladDoLogu(QStringLiteral("Nie udało mi się wyświetlić urzadzen na liście!"));
    }
    PokazListeLubPanel();
    // Comes after the fill, as the rows are added in array order, and before the selection is
    // restored, as sorting moves rows.
    if (CzySortowanieWlaczone)
        ListView->Sort(ColumnToSort, SortType ? soUp : soDown);
    if (zapamietany >= 0 && zapamietany < ListView->RowCount())
        ListView->SelectRow(zapamietany);
    Panel8->setVisible(ListView->SelectedCount() > 0);
}

// Adds the selected rows of a left list as unsaved rows. Nothing is sent here. Objects already in
// the group, already on the page or no longer in DB are passed over silently.
void TFormSerwerOknoObiektyGrupa::DropObiektow(TListViewEx *Zrodlo)
{
    if (!DB || !Strona_ || !Zrodlo || IndeksGrupy < 0 || IndeksGrupy >= DB->SerwerTablicaGrupUzytkownikow.size())
        return;
    KursorOczekiwania kursor;
    // The list the rows come from, not the object, decides whether they are treated as virtual;
    // DodajNowyWiersz then refuses an object that doesn't fit.
    const bool wirtualne = Zrodlo == Strona_->ListViewEx2;
    const TGroup &grupa = DB->SerwerTablicaGrupUzytkownikow.at(IndeksGrupy);
    // Look-ups built once: the group's objects, the page's rows, objects and devices by id.
    QSet<int> wGrupie;
    for (const TAssignedObjects &a : grupa.AssignedObjects)
        wGrupie.insert(a.IdObject);
    QSet<QString> naStronie;
    for (int r = 0; r < ListViewEx1->RowCount(); ++r)
        naStronie.insert(ListViewEx1->Text(r, KIdObject).trimmed());
    QHash<qint32, int> obiekty;
    const QVector<TTObject> &tablica = DB->SerwerTablicaObiektow;
    obiekty.reserve(tablica.size());
    // Backwards for the same reason as in urzadzeniaPoId: the first object with an id wins.
    for (int i = tablica.size() - 1; i >= 0; --i)
        obiekty.insert(tablica.at(i).IdObject, i);
    const QHash<qint32, int> urzadzenia = urzadzeniaPoId();

    int dodane = 0;
    ListViewEx1->BeginUpdate();
    for (const int wiersz : Zrodlo->SelectedRows()) {
        const int id = ListaObiektow::IdObiektuWiersza(Zrodlo, wiersz);
        if (id < 0 || wGrupie.contains(id))
            continue;
        const QString tekstId = QString::number(id);
        if (naStronie.contains(tekstId))
            continue;
        const auto o = obiekty.constFind(id);
        if (o == obiekty.cend())
            continue;
        if (!DodajNowyWiersz(tablica.at(*o), wirtualne, urzadzenia))
            continue;
        // Recorded at once so that an id selected twice is added once. If the group holds 5, the
        // page has an unsaved 8 and the selection is 5, 8, 12, 12, only one row for 12 is added
        // and dodane is 1.
        naStronie.insert(tekstId);
        ++dodane;
    }
    ListViewEx1->EndUpdate();
    if (dodane > 0) {
        CzyCosZmienilemWGrupie = true;
        Strona_->WykonalemZmianyWGrupach = true;
    }
    // The stack is switched before the marker appears, because the marker is a child of the list's
    // viewport and can't be seen while a hint label is current.
    PokazListeLubPanel();
    // A marker already on this page means there is nothing to show; otherwise Strona_ puts it on
    // all groups, since one save covers them together.
    if (dodane > 0 && !SVG)
        Strona_->WyswietlSymbolZapisuNaWsyzstkichGrupach();
}

// Appends one unsaved row, or returns false and adds nothing when the object isn't virtual as
// asked or its device is unknown. It doesn't look for duplicates; both callers do that first.
bool TFormSerwerOknoObiektyGrupa::DodajNowyWiersz(const TTObject &Obiekt, bool ZWirtualnych,
                                                  const QHash<qint32, int> &Urzadzenia)
{
    QString zrodlo;
    if (ZWirtualnych) {
        if (Obiekt.IsVirtual != 1)
            return false;
        zrodlo = QStringLiteral("Obiekt wirtualny");
    } else {
        const auto u = Urzadzenia.constFind(Obiekt.IdDevice);
        if (u == Urzadzenia.cend())
            return false;
        zrodlo = ListaObiektow::TekstZrodla(*u);
    }
    // The entry id is "0" because the assignment has no entry in DB yet. ObrazNowy is what later
    // makes NoweObiekty count the row and UsunPrzypisaneObiekty drop it without a request.
    ListViewEx1->AddRow({QString::number(ListViewEx1->RowCount() + 1), QString(), QStringLiteral("0"), Obiekt.Nazwa,
                         zrodlo},
                        Obiekt.IdObject, ObrazNowy);
    return true;
}

// Puts unsaved rows on the page by object id and returns how many were added. Unlike a drop, it
// takes the virtual flag from the object itself and leaves the change flag and markers of Strona_
// alone, so the caller has to bring those up to date. For ids 4, 4, 9 with 9 already assigned and
// 4 showable, it returns 1.
int TFormSerwerOknoObiektyGrupa::DodajNiezapisane(const QList<int> &IdObiektow)
{
    if (!DB || IdObiektow.isEmpty() || IndeksGrupy < 0 || IndeksGrupy >= DB->SerwerTablicaGrupUzytkownikow.size())
        return 0;
    QSet<int> jest;
    for (const TAssignedObjects &a : DB->SerwerTablicaGrupUzytkownikow.at(IndeksGrupy).AssignedObjects)
        jest.insert(a.IdObject);
    // Rows on the page count as present too, so calling this twice with the same ids adds nothing
    // the second time.
    for (int r = 0; r < ListViewEx1->RowCount(); ++r)
        jest.insert(int(ListViewEx1->RecordId(r)));
    const QHash<qint32, int> urzadzenia = urzadzeniaPoId();
    int dodane = 0;
    ListViewEx1->BeginUpdate();
    for (const int id : IdObiektow) {
        if (jest.contains(id))
            continue;
        const int o = TServerFunctions::getIndexInArrayOfIdObject(id);
        // An id without an object in DB is skipped, as there would be no name or source to show.
        if (o < 0)
            continue;
        const TTObject &obiekt = DB->SerwerTablicaObiektow.at(o);
        if (DodajNowyWiersz(obiekt, obiekt.IsVirtual == 1, urzadzenia)) {
            jest.insert(id);
            ++dodane;
        }
    }
    ListViewEx1->EndUpdate();
    if (dodane > 0)
        CzyCosZmienilemWGrupie = true;
    PokazListeLubPanel();
    return dodane;
}

// Derived from the row images on each call; there is no separate list of unsaved ids that could
// drift from what is on screen.
QSet<int> TFormSerwerOknoObiektyGrupa::NoweObiekty() const
{
    QSet<int> ids;
    for (int r = 0; r < ListViewEx1->RowCount(); ++r)
        if (ListViewEx1->Row(r).ImageIndex == ObrazNowy)
            ids.insert(int(ListViewEx1->RecordId(r)));
    return ids;
}

// Replaces the selection with the rows of these objects; an empty set just clears it. Panel8 is
// refreshed directly, because going through ListViewEx1Click would send the selection on to the
// left lists.
void TFormSerwerOknoObiektyGrupa::ZaznaczObiekty(const QSet<int> &Ids)
{
    ListViewEx1->clearSelection();
    for (int r = 0; r < ListViewEx1->RowCount(); ++r)
        if (Ids.contains(int(ListViewEx1->RecordId(r))))
            ListViewEx1->SelectRow(r, true);
    Panel8->setVisible(ListViewEx1->SelectedCount() > 0);
}

void TFormSerwerOknoObiektyGrupa::UstawDyskietke()
{
    if (!SVG)
        return;
    const QSize s = ListViewEx1->viewport()->size();
    // The marker is 80 by 80, so an offset of 100 leaves a margin of 20 to the right and below. In
    // a viewport of 600 by 400 it sits at 500, 300 and ends at 580, 380. If the size set in
    // PokazDyskietkeDoZapisu changes, this offset must follow.
    SVG->move(s.width() - 100, s.height() - 100);
}

// Repeated calls do nothing while the marker exists, so it can be called for every group without
// stacking widgets.
void TFormSerwerOknoObiektyGrupa::PokazDyskietkeDoZapisu()
{
    if (SVG)
        return;
    SVG = new QSvgWidget(ListViewEx1->viewport());
    SVG->setObjectName(QStringLiteral("SVG"));
    // The picture is read as bytes from the "Obraz" property of the hidden widget on Strona_, so
    // that property has to be set before the first marker is shown.
    if (Strona_)
        SVG->load(Strona_->SVG2Image1->property("Obraz").toByteArray());
    SVG->setFixedSize(80, 80);
    SVG->setToolTip(QStringLiteral("Zapisz zmiany"));
    SVG->setCursor(Qt::PointingHandCursor);
    SVG->installEventFilter(this);
    UstawDyskietke();
    SVG->show();
    // Raised last so that it lies above anything else placed in the viewport.
    SVG->raise();
}

void TFormSerwerOknoObiektyGrupa::UkryjDyskietkeDoZapisu()
{
    // Deleting a null pointer is harmless, so no check is needed. Setting null afterwards is
    // essential: the other methods take a non-null SVG as a marker on screen.
    delete SVG;
    SVG = nullptr;
}

// Turns unsaved rows into saved ones in place and returns how many changed; the first argument is
// ignored. Only the image is altered: the entry id stays "0" until the list is refilled, and
// CzyCosZmienilemWGrupie keeps its value.
int TFormSerwerOknoObiektyGrupa::ZmienIkonyItemowNaNiebieskieDyskietki(int, TListViewEx *ListView)
{
    int ile = 0;
    for (int r = 0; r < ListView->RowCount(); ++r)
        if (ListView->Row(r).ImageIndex == ObrazNowy) {
            ListView->SetRowImage(r, ObrazZapisany);
            ++ile;
        }
    return ile;
}

// Saves the unsaved rows of all groups, not just those of the page that was clicked.
void TFormSerwerOknoObiektyGrupa::SVGClick()
{
    if (Strona_)
        Strona_->GenerujZapytaniaDlaPrzypisaniaWszystkichObiektowDoWszystkichGrup();
}

void TFormSerwerOknoObiektyGrupa::RzToolButton1Click()
{
    // The question is asked only when unsaved rows would be lost; a refusal leaves the list as it
    // is.
    if (CzyCosZmienilemWGrupie
        && !TServerFunctions::Komunikat(QStringLiteral("Uwaga!"),
                                        QStringLiteral("Po tej operacji dotychczasowe zmiany dotyczące przypisania "
                                                       "obiektów do tej grupy zostaną utracone. Czy chcesz "
                                                       "kontynuować?"),
                                        MB_OKCANCEL | MB_ICONQUESTION | MB_TOPMOST))
        return;
    WyswietlPrzypisaneObiektyDoGrupy(IndeksGrupy, ListViewEx1);
}

// Shared by the button and the menu item; the check avoids asking for confirmation with nothing
// selected.
void TFormSerwerOknoObiektyGrupa::UsunClick()
{
    if (ListViewEx1->SelectedCount() > 0)
        UsunPrzypisaneObiekty(IndeksGrupy, ListViewEx1);
}

// Removes the selected rows in two ways: unsaved ones leave the screen at once, saved ones are
// gathered into a request and stay listed until a refill. Without a message box service no consent
// can be given, so nothing is removed.
void TFormSerwerOknoObiektyGrupa::UsunPrzypisaneObiekty(int IndeksGrupy, TListViewEx *ListView)
{
    IMessageBoxService *okna = MessageBoxes::service();
    // Shown where the system puts it: no placement hook for this box.
    if (!okna
        || okna->show(QStringLiteral("Pytanie!"),
                      QStringLiteral("Czy na pewno chcesz usunąć przypisanie zaznaczonych obiektów w tej grupie?"),
                      MB_OKCANCEL | MB_ICONINFORMATION | MB_TOPMOST, true)
               != MessageBoxAnswer::Ok)
        return;
    if (!DB || IndeksGrupy < 0 || IndeksGrupy >= DB->SerwerTablicaGrupUzytkownikow.size())
        return;
    KursorOczekiwania kursor;
    // The request identifies the group by its ID, not by its index, which is only a position in
    // the local array.
    const qint32 idGrupy = DB->SerwerTablicaGrupUzytkownikow.at(IndeksGrupy).ID;
    Json::Object usuniete;
    QList<int> niezapisane;
    for (const int wiersz : ListView->SelectedRows()) {
        const int id = ListaObiektow::IdObiektuWiersza(ListView, wiersz);
        if (ListView->Row(wiersz).ImageIndex != ObrazZapisany) {
            // Only noted here, as removing a row inside the loop would shift the row numbers still
            // to be visited.
            niezapisane.append(wiersz);
            continue;
        }
        if (id < 0)
            continue;
        Json::Array grupy;
        grupy.emplace_back(idGrupy);
        // Each object id becomes a key holding a list with this one group: objects 12 and 15 in
        // group 3 give {"12":[3],"15":[3]}. A repeated id overwrites its key, so it is sent once.
        usuniete.insert_or_assign(std::to_string(id), std::move(grupy));
    }
    // Unsaved rows go from the screen only; the others keep theirs.
    std::sort(niezapisane.begin(), niezapisane.end(), std::greater<int>());
    // Highest row first: with rows 2 and 5, removing 2 first would move row 5 to 4 and the next
    // removal would hit the wrong row.
    for (const int wiersz : std::as_const(niezapisane))
        ListView->RemoveRow(wiersz);
    if (!niezapisane.isEmpty()) {
        // Recomputed rather than cleared, since unsaved rows that weren't selected may remain.
        // Strona_ then recounts across all groups.
        CzyCosZmienilemWGrupie = !NoweObiekty().isEmpty();
        PokazListeLubPanel();
        if (Strona_)
            Strona_->PoliczZmianyWGrupach();
    }
    TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
    // Ends here when only unsaved rows were selected or there is no queue. The emptiness test has
    // to precede the std::move below, which gives the contents away.
    if (usuniete.empty() || !kolejka) {
        Panel8->setVisible(ListView->SelectedCount() > 0);
        return;
    }
    Json::Array argv;
    // The removals must be the first of the three arguments; the other two are sent empty but keep
    // their places.
    argv.emplace_back(std::move(usuniete));
    argv.emplace_back(Json::Object());
    argv.emplace_back(Json::Array());
    auto tresc = kolejka->WygenerujZapytanie(TKodZapytania::PrzypiszObiektyDoGrupyUzytkownikow, Json::Value(std::move(argv)));
    StronaListy::WyslijZCzekaniem(*kolejka, this, TKodZadania::UsunieciePrzypisan,
                                  QStringLiteral("Usuwanie przypisanych obiektów"), QStringLiteral("DBForwarding"),
                                  std::move(tresc));
}

// Passes the selection on so that the left lists highlight the same objects. An empty selection is
// passed as well, so that a former highlight doesn't linger.
void TFormSerwerOknoObiektyGrupa::ListViewEx1Click()
{
    Panel8->setVisible(ListViewEx1->SelectedCount() > 0);
    if (!Strona_)
        return;
    QList<int> ids;
    for (const int wiersz : ListViewEx1->SelectedRows())
        ids.append(ListaObiektow::IdObiektuWiersza(ListViewEx1, wiersz));
    Strona_->ZaznaczObiektyNaListach(ids);
}
