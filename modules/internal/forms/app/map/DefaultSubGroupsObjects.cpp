/*
 * Fills a list with the server's objects and lets the user drag one of them out. Showing the pane,
 * or the callback registered in CeleZakonczenia, rebuilds the whole list through WyswietlObiekty,
 * while ZmienIdSubGrupy and ZmienIkoneDyskietki patch a single row in place. Callers name an
 * object by its index in DB->SerwerTablicaObiektow, and WierszObiektu turns that into the current
 * row. During a drag the index is held both in the mime data and in IndexCiagnietegoObiektu.
 */
#include "app/map/DefaultSubGroupsObjects.h"

#include "BlokadaRysowania.h"
#include "ListViewEx.h"
#include "ListaObiektowUrzadzen.h"
#include "WstrzymanieListy.h"
#include "Log.h"
#include "SerwerDB.h"
#include "SerwerFunkcje.h"
#include "ZakonczenieZadania.h"

#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>

TFormDefaultSubGroupsObjects *FormDefaultSubGroupsObjects = nullptr;

namespace {

QIcon ikona(bool Zmieniony)
{
    QPixmap p(16, 16);
    // A new QPixmap starts with undefined pixels, so it has to be cleared before painting.
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(Zmieniony ? QColor(150, 150, 150) : QColor(0, 147, 255));
    g.drawRoundedRect(QRectF(2, 2, 12, 12), 2, 2);
    if (Zmieniony) {
        // A floppy disk: unsaved.
        g.setBrush(Qt::white);
        g.drawRect(QRectF(5, 3, 6, 4));
        g.drawRect(QRectF(4, 9, 8, 4));
    }
    return QIcon(p);
}

// Pozycja is a position in SerwerTablicaSubGrup. With three groups 0 to 2 are valid, while -1 or 3
// gives the dashes, as do a null DB and an empty name.
QString nazwaGrupy(int Pozycja)
{
    if (!DB || Pozycja < 0 || Pozycja >= DB->SerwerTablicaSubGrup.size())
        return QStringLiteral("---");
    const QString n = DB->SerwerTablicaSubGrup.at(Pozycja).Name;
    return n.isEmpty() ? QStringLiteral("---") : n;
}

} // namespace

TFormDefaultSubGroupsObjects::TFormDefaultSubGroupsObjects(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FormDefaultSubGroupsObjects"));
    setWindowTitle(QStringLiteral("Obiekty"));
    FormDefaultSubGroupsObjects = this;
    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(1, 0, 1, 1);
    uklad->setSpacing(0);
    LabelTytul = new QLabel(QStringLiteral("Dostępne obiekty"), this);
    LabelTytul->setObjectName(QStringLiteral("PanelDokowania1"));
    LabelTytul->setContentsMargins(6, 4, 6, 4);
    LabelTytul->setStyleSheet(QStringLiteral("background-color: #0093FF; color: white; font-weight: bold;"));
    uklad->addWidget(LabelTytul);

    PanelListy = new QStackedWidget(this);
    ListViewEx1 = new TListViewEx(PanelListy);
    ListViewEx1->setObjectName(QStringLiteral("ListViewEx1"));
    ListViewEx1->SetGroupView(true);
    // The order fixes the image numbers: 0 is the plain blue square, 1 the grey disk that
    // ZmienIkoneDyskietki selects for Szara.
    ListViewEx1->SetSmallImages({ikona(false), ikona(true)});
    // The order of the columns must match the order of the cells passed to AddRow in
    // WyswietlObiekty.
    ListViewEx1->AddColumn(QStringLiteral("Nr"));
    ListViewEx1->AddColumn(QStringLiteral("IDObject"), 1, Qt::AlignLeft, true);
    ListViewEx1->AddColumn(QStringLiteral("IDSubGrupy"), 1, Qt::AlignLeft, true);
    ListViewEx1->AddColumn(QStringLiteral("Nazwa"), TListViewEx::AutoWidth);
    ListViewEx1->AddColumn(QStringLiteral("Grupa"), TListViewEx::AutoWidth);
    ListViewEx1->SetIdColumn(KolumnaIdObject);
    ListViewEx1->setContextMenuPolicy(Qt::CustomContextMenu);
    ListViewEx1->OnColumnClick = [this](int c) { SortujPoKolumnie(ListViewEx1, c); };
    // Mouse events of a scroll area arrive at its viewport, so a filter on the list itself would
    // not see the drag gesture.
    ListViewEx1->viewport()->installEventFilter(this);
    PanelListy->addWidget(ListViewEx1);
    PanelBrakUrzadzen = ListaObiektowUrzadzen::PanelBraku(
        PanelListy, "PanelBrak109",
        QStringLiteral("Brak urządzeń w systemie. Kliknij tutaj aby dodać pierwsze urządzenie"));
    PanelListy->addWidget(PanelBrakUrzadzen);
    PanelBrakObiektow = ListaObiektowUrzadzen::PanelBraku(PanelListy, "PanelBrakObiektow",
                                   QStringLiteral("Brak obiektów w systemie. Proszę sprawdzić konfigurację urządzeń "
                                                  "lub dodać nowe urządzenie"));
    PanelListy->addWidget(PanelBrakObiektow);
    uklad->addWidget(PanelListy, 1);

    PopupMenu1 = new QMenu(this);
    PokazObiektNaMapie1 = PopupMenu1->addAction(QStringLiteral("Pokaż obiekt na mapie"));
    PokazObiektNaMapie1->setObjectName(QStringLiteral("PokazObiektNaMapie1"));
    connect(ListViewEx1, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        if (ListViewEx1->SelectedCount() > 0)
            PopupMenu1->popup(ListViewEx1->viewport()->mapToGlobal(p));
    });

    // The callback captures this, so the destructor has to reset it before the pane is gone.
    CeleZakonczenia.FormDefaultSubGroupsObjects = TCelDefaultSubGroupsObjects{
        .WyswietlObiekty = [this](bool k) { WyswietlObiekty(k); },
    };
}

TFormDefaultSubGroupsObjects::~TFormDefaultSubGroupsObjects()
{
    CeleZakonczenia.FormDefaultSubGroupsObjects.reset();
    // Each constructor overwrites the global pointer, so it is cleared only while it still refers
    // to this pane.
    if (FormDefaultSubGroupsObjects == this)
        FormDefaultSubGroupsObjects = nullptr;
}

// The inner label carries the caption while docked; UnDocked hides it and uses the window title
// instead.
void TFormDefaultSubGroupsObjects::Docked()
{
    Dock = true;
    setWindowTitle(QString());
    LabelTytul->show();
    layout()->setContentsMargins(1, 0, 1, 1);
}

void TFormDefaultSubGroupsObjects::UnDocked()
{
    Dock = false;
    setWindowTitle(QStringLiteral("Obiekty"));
    LabelTytul->hide();
    layout()->setContentsMargins(0, 1, 0, 0);
}

void TFormDefaultSubGroupsObjects::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window. They are skipped, so the list is rebuilt only when the program shows the pane.
    if (!event->spontaneous()) {
        IndexCiagnietegoObiektu = -1;
        WyswietlObiekty(true);
    }
}

// The argument is ignored: either value gives a full rebuild. Exceptions end here as a log entry
// and do not reach showEvent or the callback's caller.
void TFormDefaultSubGroupsObjects::WyswietlObiekty(bool)
{
    try {
        // Both guards live until the try block is left, so they are also released on the early
        // return and when an exception is thrown.
        TBlokadaRysowania blokada(this);
        TWstrzymanieListy wstrzymanie(ListViewEx1);
        ListViewEx1->Clear();
        if (!ListaObiektowUrzadzen::PokazListeLubBrak(PanelListy, ListViewEx1, PanelBrakUrzadzen, PanelBrakObiektow))
            return;
        // Objects whose device is not in the table are not listed.
        ListaObiektowUrzadzen::WypelnijWedlugUrzadzen(ListViewEx1, false, [this](int i, int grupa) {
            // The first column is the table index plus one: the object at index 0 is shown as 1.
            const TTObject &o = DB->SerwerTablicaObiektow.at(i);
            ListViewEx1->AddRow({QString::number(i + 1), QString::number(o.IdObject),
                                 QString::number(o.IdSubGrupyRejonu), o.Nazwa, nazwaGrupy(o.IdSubGrupyRejonu)},
                                o.IdObject, 0, grupa);
        });
        SortujPonownie(ListViewEx1);
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Nie udało mi się wyświetlić obiektów rzeczywistych na liście!"));
    }
}

// Sorting moves rows, so a row number cannot be derived from the index and the list is searched.
// Returns -1 for an object that is not listed, such as one whose device is missing.
int TFormDefaultSubGroupsObjects::WierszObiektu(int Index) const
{
    for (int r = 0; r < ListViewEx1->RowCount(); ++r)
        if (ListViewEx1->TableIndex(r) == Index)
            return r;
    return -1;
}

// Reads the group back from the table, so the caller must store the new IdSubGrupyRejonu first.
// Both the id cell and the name cell are rewritten to keep them in step.
void TFormDefaultSubGroupsObjects::ZmienIdSubGrupy(int Index)
{
    if (!DB || DB->SerwerTablicaUrzadzen.isEmpty() || Index < 0 || Index >= DB->SerwerTablicaObiektow.size())
        return;
    const int r = WierszObiektu(Index);
    if (r < 0)
        return;
    const int g = DB->SerwerTablicaObiektow.at(Index).IdSubGrupyRejonu;
    ListViewEx1->SetText(r, KolumnaIdSubGrupy, QString::number(g));
    ListViewEx1->SetText(r, KolumnaGrupa, nazwaGrupy(g));
}

void TFormDefaultSubGroupsObjects::ZmienIkoneDyskietki(int Index, bool Szara)
{
    if (!DB || DB->SerwerTablicaUrzadzen.isEmpty())
        return;
    const int r = WierszObiektu(Index);
    if (r >= 0)
        ListViewEx1->SetRowImage(r, Szara ? 1 : 0);
}

// A press only records its position; the drag starts once the pointer has moved far enough with
// the left button held. The distance is horizontal plus vertical: with a threshold of 10, moving 6
// right and 4 down is enough.
bool TFormDefaultSubGroupsObjects::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ListViewEx1->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            m_poczatek = static_cast<QMouseEvent *>(event)->position().toPoint();
        } else if (event->type() == QEvent::MouseMove) {
            auto *m = static_cast<QMouseEvent *>(event);
            if ((m->buttons() & Qt::LeftButton)
                && (m->position().toPoint() - m_poczatek).manhattanLength() >= QApplication::startDragDistance()) {
                // The selected row is dragged, not the one under the pointer. Without a selection
                // the move goes on to the list.
                const int wiersz = ListViewEx1->SelectedRow();
                if (wiersz < 0)
                    return false;
                IndexCiagnietegoObiektu = ListViewEx1->TableIndex(wiersz);
                auto *dane = new QMimeData;
                // The index travels as decimal text, so index 12 is sent as "12".
                dane->setData(QString::fromLatin1(TypPrzeciagania), QByteArray::number(IndexCiagnietegoObiektu));
                auto *drag = new QDrag(this);
                drag->setMimeData(dane);
                // exec returns only after the drop or a cancel, so a drop handler in this program
                // can still read IndexCiagnietegoObiektu; resetting it earlier would lose the
                // object.
                drag->exec(Qt::MoveAction);
                IndexCiagnietegoObiektu = -1;
                // Consuming the move keeps the list from handling the same gesture as well.
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
