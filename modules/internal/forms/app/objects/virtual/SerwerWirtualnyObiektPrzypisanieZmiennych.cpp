/*
 * Lets the user move variables between a list of available ones and a list of assigned ones, and
 * writes the result to the editor on saving. Opening it clears both lists and sorts the variables
 * of real objects to one side or the other by what the pane already holds. Buttons, menus, double
 * clicks, Enter and drops all end in one move routine, which works on the source list's selection.
 * Until saving, changes live only in the two lists, so closing without it leaves the pane and the
 * editor's table as they were. Both lists share one set of groups and one sort state.
 */
#include "SerwerWirtualnyObiektPrzypisanieZmiennych.h"

#include "PolaFormularza.h"
#include "BlokadaRysowania.h"
#include "PomocnikiStron.h"
#include "OknoDialogowe.h"
#include "Centrowanie.h"
#include "KursorOczekiwania.h"
#include "ListViewEx.h"
#include "Log.h"
#include "SerwerFunkcje.h"
#include "SerwerNowyWirtualnyObiekt.h"
#include "SerwerWirtualnyObiektPrzypisaneZmienne.h"
#include "SerwerWirtualnyObiektWlasciwosci.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

// The constructor does not set this pointer; the destructor clears it if it still refers to the
// form being destroyed.
TFormSerwerWirtualnyObiektPrzypisanieZmiennych *FormSerwerWirtualnyObiektPrzypisanieZmiennych = nullptr;

namespace {

// Differs from the format used by the pane's drags, so rows dragged from the pane are not taken
// for moves between these two lists.
const QString kMime = QStringLiteral("application/x-kestrova-przypisanie");

QLabel *etykietaPusta(const char *Nazwa, const QString &Tekst, QWidget *Rodzic)
{
    auto *l = new QLabel(Tekst, Rodzic);
    l->setObjectName(QString::fromLatin1(Nazwa));
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    // The label stands in for an empty list, so it must be a drop target too; otherwise nothing
    // could be dropped on a side that has no rows.
    l->setAcceptDrops(true);
    return l;
}

} // namespace

// Builds both lists alike. The columns stand in the same positions as the pane's, "pusty" being
// the place of its IdVariable, so whole rows can pass between the pane and this window without
// conversion.
TListViewEx *TFormSerwerWirtualnyObiektPrzypisanieZmiennych::UtworzListe(const char *Nazwa)
{
    auto *l = new TListViewEx(this);
    l->setObjectName(QString::fromLatin1(Nazwa));
    l->AddColumn(QStringLiteral("L.p."));
    l->AddColumn(QStringLiteral("IdZmiennej"), 0, Qt::AlignLeft, true);
    l->AddColumn(QStringLiteral("pusty"), 0, Qt::AlignLeft, true);
    l->AddColumn(QStringLiteral("Nr"), 40);
    l->AddColumn(QStringLiteral("Nazwa zmiennej"), TListViewEx::AutoWidth);
    // Units are short: the name takes the room.
    l->AddColumn(QStringLiteral("Jednostka"), l->fontMetrics().horizontalAdvance(QStringLiteral("Jednostka")) + 28);
    // Kept with no width so that the text of a row taken from the pane survives until the row is
    // written back.
    l->AddColumn(QStringLiteral("S"), 0, Qt::AlignLeft, true);
    l->setColumnWidth(0, 72); // rows of a group are indented twice
    l->SetGroupView(true);
    l->SetMultiSelect(true);
    // Drag and drop events of a scroll area go to its viewport, so both the permission and the
    // event filter belong there.
    l->viewport()->setAcceptDrops(true);
    l->viewport()->installEventFilter(this);
    l->installEventFilter(this);
    // The sort state is the window's, not the list's: a click in the left list followed by one in
    // the right list flips the direction in between.
    l->OnColumnClick = [this, l](int Kolumna) {
        CzySortowanieWlaczone = true;
        SortType = !SortType;
        ColumnToSort = Kolumna;
        l->Sort(Kolumna, SortType ? soUp : soDown);
    };
    // ListViewEx1 is compared when the click comes, not now: while this method runs, the member
    // has not yet been assigned the list being made.
    connect(l, &QAbstractItemView::doubleClicked, this, [this, l] {
        if (l == ListViewEx1)
            PrzypiszZaznaczoneZmienne();
        else
            OdpiszZaznaczoneZmienne();
    });
    return l;
}

TFormSerwerWirtualnyObiektPrzypisanieZmiennych::TFormSerwerWirtualnyObiektPrzypisanieZmiennych()
    : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("FormSerwerWirtualnyObiektPrzypisanieZmiennych"));
    // This is a top-level window without a parent; closing it as the last visible one must not end
    // the application.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(900, 560);

    auto *uklad = new QVBoxLayout(this);
    auto *listy = new QHBoxLayout;
    uklad->addLayout(listy, 1);

    // Left: the variables that can be assigned.
    auto *lewa = new QVBoxLayout;
    Label1 = new QLabel(QStringLiteral("Dostępne zmienne"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont gruba = Label1->font();
    gruba.setBold(true);
    Label1->setFont(gruba);
    lewa->addWidget(Label1);
    auto *narzedziaLewe = new QHBoxLayout;
    RzToolButton3 = PrzyciskNarzedzia(this, "RzToolButton3", QStringLiteral("Zaznacz wszystkie"), QStyle::SP_DialogYesButton);
    RzToolButton4 = PrzyciskNarzedzia(this, "RzToolButton4", QStringLiteral("Odznacz wszystkie"), QStyle::SP_DialogNoButton);
    RzToolButton5 = PrzyciskNarzedzia(this, "RzToolButton5", QStringLiteral("Przypisz zaznaczone"), QStyle::SP_ArrowRight);
    RzToolButton6 = PrzyciskNarzedzia(this, "RzToolButton6", QStringLiteral("Przypisz wszystkie"), QStyle::SP_MediaSeekForward);
    RzToolButton9 = PrzyciskNarzedzia(this, "RzToolButton9", QStringLiteral("Rozwiń wszystkie grupy"), QStyle::SP_ArrowDown);
    RzToolButton10 = PrzyciskNarzedzia(this, "RzToolButton10", QStringLiteral("Zwiń wszystkie grupy"), QStyle::SP_ArrowUp);
    for (QToolButton *b : {RzToolButton3, RzToolButton4, RzToolButton5, RzToolButton6, RzToolButton9, RzToolButton10})
        narzedziaLewe->addWidget(b);
    narzedziaLewe->addStretch(1);
    lewa->addLayout(narzedziaLewe);
    StosLewy = new QStackedWidget(this);
    // The filter is already active on this list while the later widgets are still null, hence the
    // pointer tests at the top of eventFilter.
    ListViewEx1 = UtworzListe("ListViewEx1");
    Label3 = etykietaPusta("Label3", QStringLiteral("Przypisałeś już wszystkie zmienne"), this);
    Label3->installEventFilter(this);
    StosLewy->addWidget(ListViewEx1);
    StosLewy->addWidget(Label3);
    lewa->addWidget(StosLewy, 1);
    listy->addLayout(lewa, 1);

    // Right: the variables assigned.
    auto *prawa = new QVBoxLayout;
    Label2 = new QLabel(QStringLiteral("Przypisane zmienne"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(gruba);
    prawa->addWidget(Label2);
    auto *narzedziaPrawe = new QHBoxLayout;
    RzToolButton1 = PrzyciskNarzedzia(this, "RzToolButton1", QStringLiteral("Zaznacz wszystkie"), QStyle::SP_DialogYesButton);
    RzToolButton2 = PrzyciskNarzedzia(this, "RzToolButton2", QStringLiteral("Odznacz wszystkie"), QStyle::SP_DialogNoButton);
    RzToolButton7 = PrzyciskNarzedzia(this, "RzToolButton7", QStringLiteral("Usuń przypisanie zaznaczonych"), QStyle::SP_ArrowLeft);
    RzToolButton8 = PrzyciskNarzedzia(this, "RzToolButton8", QStringLiteral("Usuń wszystkie przypisane"), QStyle::SP_MediaSeekBackward);
    RzToolButton11 = PrzyciskNarzedzia(this, "RzToolButton11", QStringLiteral("Rozwiń wszystkie grupy"), QStyle::SP_ArrowDown);
    RzToolButton12 = PrzyciskNarzedzia(this, "RzToolButton12", QStringLiteral("Zwiń wszystkie grupy"), QStyle::SP_ArrowUp);
    for (QToolButton *b : {RzToolButton1, RzToolButton2, RzToolButton7, RzToolButton8, RzToolButton11, RzToolButton12})
        narzedziaPrawe->addWidget(b);
    narzedziaPrawe->addStretch(1);
    prawa->addLayout(narzedziaPrawe);
    StosPrawy = new QStackedWidget(this);
    ListViewEx2 = UtworzListe("ListViewEx2");
    LabelBrak = etykietaPusta("LabelBrak", QStringLiteral("Nie przypisałeś jeszcze żadnej zmiennej"), this);
    LabelBrak->installEventFilter(this);
    StosPrawy->addWidget(ListViewEx2);
    StosPrawy->addWidget(LabelBrak);
    prawa->addWidget(StosPrawy, 1);
    listy->addLayout(prawa, 1);

    // Button1 and Button2 are filled in by this call, so it has to come before the connections
    // made to them below.
    uklad->addLayout(PolaFormularza::PrzyciskiDialogu(this, QStringLiteral("Zapisz"), &Button1, &Button2));

    // Makes one menu per list. The first action is handed back through a reference to the member,
    // so the caller can connect the move that suits its side.
    auto menu = [this](TListViewEx *Lista, const QString &Pierwsza, QAction *&Pozycja, const char *Nazwa) {
        auto *m = new QMenu(this);
        Pozycja = m->addAction(Pierwsza);
        Pozycja->setObjectName(QString::fromLatin1(Nazwa));
        m->addSeparator();
        connect(m->addAction(QStringLiteral("Zaznacz wszystkie")), &QAction::triggered, Lista, &QAbstractItemView::selectAll);
        connect(m->addAction(QStringLiteral("Odznacz wszystkie")), &QAction::triggered, Lista, &QAbstractItemView::clearSelection);
        m->addSeparator();
        connect(m->addAction(QStringLiteral("Zwiń wszystkie grupy")), &QAction::triggered, Lista, &QTreeView::collapseAll);
        connect(m->addAction(QStringLiteral("Rozwiń wszystkie grupy")), &QAction::triggered, Lista, &QTreeView::expandAll);
        // The action pointer is captured by value, which works only because Pozycja was assigned
        // above. The first entry is hidden whenever nothing is selected.
        connect(m, &QMenu::aboutToShow, this, [Lista, Pozycja] { Pozycja->setVisible(Lista->SelectedCount() > 0); });
        Lista->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(Lista, &QWidget::customContextMenuRequested, this,
                [Lista, m](const QPoint &p) { m->popup(Lista->viewport()->mapToGlobal(p)); });
        return m;
    };
    PopupMenu1 = menu(ListViewEx1, QStringLiteral("Przypisz zaznaczone"), PrzypiszZaznaczone1, "PrzypiszZaznaczone1");
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu2 = menu(ListViewEx2, QStringLiteral("Usuń przypisanie"), UsunPrzypisanie1, "UsunPrzypisanie1");
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    connect(PrzypiszZaznaczone1, &QAction::triggered, this, [this] { PrzypiszZaznaczoneZmienne(); });
    connect(UsunPrzypisanie1, &QAction::triggered, this, [this] { OdpiszZaznaczoneZmienne(); });

    // Wraps a move so that it runs only with a selection. Without it an empty click would still
    // show the wait cursor and renumber both lists.
    auto zWyborem = [](TListViewEx *Lista, auto Dzialanie) {
        return [Lista, Dzialanie] {
            if (Lista->SelectedCount() > 0)
                Dzialanie();
        };
    };
    connect(RzToolButton3, &QToolButton::clicked, ListViewEx1, &QAbstractItemView::selectAll);
    connect(RzToolButton4, &QToolButton::clicked, ListViewEx1, &QAbstractItemView::clearSelection);
    connect(RzToolButton5, &QToolButton::clicked, this, zWyborem(ListViewEx1, [this] { PrzypiszZaznaczoneZmienne(); }));
    // Moving everything is the ordinary move after selecting all rows, so it shares the flags and
    // numbering of a partial one.
    connect(RzToolButton6, &QToolButton::clicked, this, [this] {
        ListViewEx1->selectAll();
        PrzypiszZaznaczoneZmienne();
    });
    connect(RzToolButton9, &QToolButton::clicked, this, [this] {
        KursorOczekiwania kursor;
        ListViewEx1->expandAll();
    });
    connect(RzToolButton10, &QToolButton::clicked, this, [this] {
        KursorOczekiwania kursor;
        ListViewEx1->collapseAll();
    });
    connect(RzToolButton1, &QToolButton::clicked, ListViewEx2, &QAbstractItemView::selectAll);
    connect(RzToolButton2, &QToolButton::clicked, ListViewEx2, &QAbstractItemView::clearSelection);
    connect(RzToolButton7, &QToolButton::clicked, this, zWyborem(ListViewEx2, [this] { OdpiszZaznaczoneZmienne(); }));
    connect(RzToolButton8, &QToolButton::clicked, this, [this] {
        ListViewEx2->selectAll();
        OdpiszZaznaczoneZmienne();
    });
    connect(RzToolButton11, &QToolButton::clicked, this, [this] {
        KursorOczekiwania kursor;
        ListViewEx2->expandAll();
    });
    connect(RzToolButton12, &QToolButton::clicked, this, [this] {
        KursorOczekiwania kursor;
        ListViewEx2->collapseAll();
    });
    connect(Button1, &QPushButton::clicked, this, &TFormSerwerWirtualnyObiektPrzypisanieZmiennych::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFormSerwerWirtualnyObiektPrzypisanieZmiennych::Button2Click);
}

TFormSerwerWirtualnyObiektPrzypisanieZmiennych::~TFormSerwerWirtualnyObiektPrzypisanieZmiennych()
{
    if (FormSerwerWirtualnyObiektPrzypisanieZmiennych == this)
        FormSerwerWirtualnyObiektPrzypisanieZmiennych = nullptr;
}

void TFormSerwerWirtualnyObiektPrzypisanieZmiennych::PokazOknoPrzypisaniaZmiennych(QWidget *FormaZKtorejPokazuje,
                                                                                  const QString &Tryb, int)
{
    KursorOczekiwania kursor;
    try {
        // Takes over from the calling form; the counterpart is Oddaj in closeEvent, which runs
        // however the window is closed.
        FormaZKtorejPokazalem.Przejmij(this, FormaZKtorejPokazuje);
        setEnabled(true);
        ListViewEx1->Clear();
        // The right list must be empty before WyswietlDostepneZmienne, which keeps the rows it
        // finds there and appends to them. Leftovers of an earlier showing would appear twice.
        ListViewEx2->Clear();
        Grupy.clear();
        TFormSerwerWirtualnyObiektPrzypisaneZmienne *panel = FormSerwerWirtualnyObiektPrzypisaneZmienne;
        // Without a pane a null list is passed, and then no variable counts as assigned.
        WyswietlDostepneZmienne(panel ? panel->ListViewEx1 : nullptr);
        OknoDialogowe::PokazNaWierzchu(this);
        // The flags describe one showing of the window; old values would otherwise be reported to
        // the editor at the next save.
        Dodalem = Usunalem = false;
        const QString serwer = DB ? DB->SerwerNastawy.Nazwa : QString();
        if (Tryb == QLatin1String("Nowy"))
            setWindowTitle(serwer + QStringLiteral(" - Przypisanie zmiennych"));
        else if (Tryb == QLatin1String("Edytuj"))
            setWindowTitle(serwer + QStringLiteral(" - Edytuj przypisane zmienne"));
        PokazStrony();
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Błąd w pokazywaniu okna przypisania zmiennych do obiektu wirtualnego!"));
    }
}

void TFormSerwerWirtualnyObiektPrzypisanieZmiennych::PokazStrony()
{
    // The cast gives both branches one pointer type, as the list and the label do not convert to
    // each other.
    StosLewy->setCurrentWidget(ListViewEx1->RowCount() > 0 ? static_cast<QWidget *>(ListViewEx1) : Label3);
    StosPrawy->setCurrentWidget(ListViewEx2->RowCount() > 0 ? static_cast<QWidget *>(ListViewEx2) : LabelBrak);
}

// Goes through the variables of real objects. One found in the pane goes to the right, an active
// one not found there goes to the left, and an inactive unassigned one is not listed.
void TFormSerwerWirtualnyObiektPrzypisanieZmiennych::WyswietlDostepneZmienne(const TListViewEx *ZmiennePrzypisane)
{
    TBlokadaRysowania blokada(this);
    try {
        // Remembers a position, not an ID, and only for a single selected row. After the rebuild
        // it is used if it is still in range, whichever variable stands there by then.
        const int zapamietany = ListViewEx1->SelectedCount() == 1 ? ListViewEx1->SelectedRow() : -1;
        // The pane's rows by their "IdRecord".
        QHash<qint64, int> przypisane;
        // With a null list the hash stays empty, so the lookup below never succeeds and the
        // pointer is not dereferenced.
        if (ZmiennePrzypisane)
            for (int r = 0; r < ZmiennePrzypisane->RowCount(); ++r)
                przypisane.insert(ZmiennePrzypisane->RecordId(r), r);

        QVector<TListViewExRow> lewe;
        QVector<TListViewExRow> prawe = WierszeListy(ListViewEx2);
        Grupy.clear();
        if (DB) {
            for (const TTObject &obiekt : std::as_const(DB->SerwerTablicaObiektow)) {
                // Virtual objects are not offered as sources, and an object without variables gets
                // no group.
                if (obiekt.IsVirtual != 0 || obiekt.AssignedVariables.isEmpty())
                    continue;
                // The group is added before it is known on which side the object's variables fall,
                // since both lists are built from the same groups.
                Grupy.append(GrupaObiektu(obiekt, TServerFunctions::getDeviceInfo(obiekt.IdDevice, obiekt.IdConfig)));
                for (int p = 0; p < obiekt.AssignedVariables.size(); ++p) {
                    const TVariable &v = obiekt.AssignedVariables.at(p);
                    const auto z = przypisane.constFind(v.ID);
                    // Tested before IsActive, so an assigned variable stays listed even when it is
                    // no longer active. The pane's row is copied whole, keeping its IdVariable and
                    // "S" texts; only the group is set anew to match the groups built here.
                    if (z != przypisane.constEnd()) {
                        TListViewExRow w = ZmiennePrzypisane->Row(*z);
                        w.GroupId = obiekt.IdObject;
                        prawe.append(w);
                    } else if (v.IsActive == 1) {
                        TListViewExRow w;
                        // The first number runs through the left list, the "Nr" is the position
                        // within the object. If the second of an object's three variables is
                        // assigned, the left list starts with 1 and 2 while their "Nr" are 1 and
                        // 3.
                        w.Texts = {QString::number(lewe.size() + 1),
                                   QString::number(v.ID),
                                   QString(),
                                   QString::number(p + 1),
                                   TServerFunctions::getRealVariableName(v.DisplayName),
                                   TServerFunctions::getRealUnit(v.UnitName),
                                   QString()};
                        w.Id = v.ID;
                        w.GroupId = obiekt.IdObject;
                        lewe.append(w);
                    }
                }
            }
        }
        PrzebudujListe(ListViewEx1, Grupy, lewe);
        PrzebudujListe(ListViewEx2, Grupy, prawe);
        if (ListViewEx1->RowCount() > 0) {
            if (CzySortowanieWlaczone) {
                // Two clicks leave the direction as it was.
                ListViewEx1->ColumnClick(ColumnToSort);
                ListViewEx1->ColumnClick(ColumnToSort);
            }
            // Done after the sorting, because sorting would carry the selected row to another
            // position.
            if (zapamietany >= 0 && zapamietany < ListViewEx1->RowCount())
                ListViewEx1->SelectRow(zapamietany);
        }
        PokazStrony();
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Nie udało mi się wyświetlić dostępnych zmiennych na liście!"));
    }
}

// Moves the selected rows from Z to the end of Do, keeping their order. Both new row sets are
// complete before either list is rebuilt, since a rebuild would make the collected row numbers
// meaningless.
void TFormSerwerWirtualnyObiektPrzypisanieZmiennych::Przenies(TListViewEx *Z, TListViewEx *Do)
{
    if (Z->RowCount() == 0)
        return;
    KursorOczekiwania kursor;
    TBlokadaRysowania blokada(this);
    QList<int> wybrane = Z->SelectedRows();
    // The loop below compares rows with a single advancing cursor, so the numbers must ascend.
    // With rows A B C D and a selection reported as 3, 1, the sorted 1, 3 sends B and D across and
    // leaves A and C.
    std::sort(wybrane.begin(), wybrane.end());
    if (!wybrane.isEmpty()) {
        QVector<TListViewExRow> zostaja, cel = WierszeListy(Do);
        int w = 0;
        for (int r = 0; r < Z->RowCount(); ++r) {
            if (w < wybrane.size() && wybrane.at(w) == r) {
                cel.append(Z->Row(r));
                ++w;
            } else {
                zostaja.append(Z->Row(r));
            }
        }
        // The flags record that a direction was used, not the net result: moving a variable over
        // and back leaves both set.
        if (Z == ListViewEx1)
            Dodalem = true;
        else
            Usunalem = true;
        PrzebudujListe(Z, Grupy, zostaja);
        PrzebudujListe(Do, Grupy, cel);
    }
    PokazStrony();
    // Both lists have gained or lost rows, so the numbers in each have gaps or repeats until they
    // are numbered again.
    PonumerujWpisyNaLiscie(ListViewEx1);
    PonumerujWpisyNaLiscie(ListViewEx2);
}

void TFormSerwerWirtualnyObiektPrzypisanieZmiennych::PrzypiszZaznaczoneZmienne() { Przenies(ListViewEx1, ListViewEx2); }

void TFormSerwerWirtualnyObiektPrzypisanieZmiennych::OdpiszZaznaczoneZmienne() { Przenies(ListViewEx2, ListViewEx1); }

void TFormSerwerWirtualnyObiektPrzypisanieZmiennych::PonumerujWpisyNaLiscie(TListViewEx *ListView)
{
    PonumerujGrupami(ListView, Grupy);
}

// Carries the right list over to the editor and the pane. The order matters: groups first, then
// the working table, then the column that is read from that table, and the pane's list last.
void TFormSerwerWirtualnyObiektPrzypisanieZmiennych::PrzypiszZmienneDoNowegoWirtualnegoObiektu(
    TFormSerwerWirtualnyObiektPrzypisaneZmienne *GdziePyszpisac)
{
    TFormSerwerNowyWirtualnyObiekt *edytor = FormSerwerNowyWirtualnyObiekt;
    if (!GdziePyszpisac || !edytor || !DB)
        return;
    KursorOczekiwania kursor;
    TBlokadaRysowania blokada(GdziePyszpisac);
    TListViewEx *cel = GdziePyszpisac->ListViewEx1;
    // With no groups of its own the window leaves the pane's in place; the rebuild below uses the
    // pane's copy either way.
    if (!Grupy.isEmpty())
        GdziePyszpisac->Grupy = Grupy;
    QVector<TListViewExRow> wiersze = WierszeListy(ListViewEx2);
    if (!wiersze.isEmpty()) {
        const TIndeksZmiennych indeks(wiersze.size());
        QVector<TVariable> wybrane;
        wybrane.reserve(wiersze.size());
        // The lookup gives null for an ID that is not in the server table, and such a row adds
        // nothing to the selection. Records are copied, so wybrane does not depend on that table
        // afterwards.
        for (const TListViewExRow &w : std::as_const(wiersze))
            if (const TVariable *z = indeks.Zmienna(qint32(w.Id)))
                wybrane.append(*z);
        // Variables assigned before keep their settings (by ID); a new one starts
        // from the defaults of the editor's mode.
        const bool nowy = edytor->Tryb == QLatin1String("Nowy");
        // Has to be read before the pane's list is rebuilt further down, after which it would no
        // longer tell whether the pane was empty.
        const bool pustyCel = cel->RowCount() == 0;
        // Supplies the settings of a newly assigned variable. The server's data is copied first,
        // so the assignments after it prevail. In mode "Nowy" the attribute is the server's and
        // IdVariable is 0; in another mode with an empty pane both are the server's; with, say, 4
        // rows already in the pane the attribute is 255.
        edytor->KopiaRobocza.Przypisz(wybrane, [nowy, pustyCel](const TVariable &z) {
            TVariable v;
            TKopiaRoboczaObiektu::PrzepiszDaneSerwera(v, z);
            v.FontColor = QStringLiteral("#000000");
            if (nowy || pustyCel) {
                v.Attribute = z.Attribute;
                v.IdVariable = nowy ? 0 : z.IdVariable;
            } else {
                v.Attribute = 255;
            }
            return v;
        });
        // The pane's "IdVariable" column follows the table.
        for (TListViewExRow &w : wiersze) {
            // Texts may be shorter than the column's position, and writing by index needs the
            // element to exist.
            while (w.Texts.size() <= KolumnaPusty)
                w.Texts.append(QString());
            // Asked only after the table has been rewritten, as positions in it may have changed.
            // A variable missing from the table shows 0.
            const qint32 e = edytor->getIndexVariable(qint32(w.Id));
            w.Texts[KolumnaPusty] = QString::number(e < 0 ? 0 : edytor->TablicaZmiennych.at(e).IdVariable);
        }
        PrzebudujListe(cel, GdziePyszpisac->Grupy, wiersze);
    }
    GdziePyszpisac->PokazListeLubBrak();
}

void TFormSerwerWirtualnyObiektPrzypisanieZmiennych::Button1Click()
{
    // The assignment goes first, so that the font state and the properties window that follow work
    // with the new table. The call does nothing when the pane, the editor or DB is missing.
    PrzypiszZmienneDoNowegoWirtualnegoObiektu(FormSerwerWirtualnyObiektPrzypisaneZmienne);
    if (TFormSerwerNowyWirtualnyObiekt *edytor = FormSerwerNowyWirtualnyObiekt) {
        edytor->UstawStanPoczatkowyCzcionki();
        // Passes on which kinds of move happened since the window was opened, including moves that
        // cancelled each other out.
        edytor->KopiaRobocza.OznaczPrzypisanie(Dodalem, Usunalem);
        if (FormSerwerWirtualnyObiektWlasciwosci)
            FormSerwerWirtualnyObiektWlasciwosci->WyswietlRozmiarCzcionkiZmiennej();
    }
    close();
}

// Leaves without writing anything: the moves made so far exist only in this window's lists, which
// are cleared at the next showing.
void TFormSerwerWirtualnyObiektPrzypisanieZmiennych::Button2Click() { close(); }

void TFormSerwerWirtualnyObiektPrzypisanieZmiennych::closeEvent(QCloseEvent *event)
{
    // Reached after saving, cancelling and closing from the title bar alike, so giving control
    // back to the calling form belongs here and not in the button handlers. The current card is
    // drawn again in each of these cases.
    FormaZKtorejPokazalem.Oddaj();
    if (TFormSerwerNowyWirtualnyObiekt *edytor = FormSerwerNowyWirtualnyObiekt)
        edytor->WyswietlZmiennePrzypisaneDoKartyObiektu(edytor->AktualnieWybranaKarta);
    event->accept();
}

// Serves drag enter, drag move and drop together; all three event classes derive from QDropEvent,
// which makes the single cast valid.
bool TFormSerwerWirtualnyObiektPrzypisanieZmiennych::Przyjmij(QObject *Cel, QEvent *Zdarzenie)
{
    // A side accepts rows only from the other side's list.
    const bool prawa = Cel == ListViewEx2->viewport() || Cel == LabelBrak;
    TListViewEx *zrodlo = prawa ? ListViewEx1 : ListViewEx2;
    auto *z = static_cast<QDropEvent *>(Zdarzenie);
    // A drag from another application has no source widget and fails the first test. The refused
    // event is still reported as handled, so the list's own drop code does not get it.
    if (z->source() != zrodlo || !z->mimeData()->hasFormat(kMime)) {
        z->ignore();
        return true;
    }
    // Needed on entering and moving too, since without acceptance there the drop would not be
    // delivered.
    z->acceptProposedAction();
    // The drag carries no rows, so the drop moves whatever is selected in the source list at that
    // moment.
    if (Zdarzenie->type() == QEvent::Drop) {
        if (prawa)
            PrzypiszZaznaczoneZmienne();
        else
            OdpiszZaznaczoneZmienne();
    }
    return true;
}

bool TFormSerwerWirtualnyObiektPrzypisanieZmiennych::eventFilter(QObject *Obiekt, QEvent *Zdarzenie)
{
    if (!ListViewEx1 || !ListViewEx2 || !Label3 || !LabelBrak) // still being built
        return QWidget::eventFilter(Obiekt, Zdarzenie);
    // The labels count as targets because they cover their side while its list is empty.
    const bool celUpuszczenia = Obiekt == ListViewEx1->viewport() || Obiekt == ListViewEx2->viewport()
                                || Obiekt == Label3 || Obiekt == LabelBrak;
    switch (Zdarzenie->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        if (celUpuszczenia)
            return Przyjmij(Obiekt, Zdarzenie);
        break;
    case QEvent::KeyPress:
        if (Obiekt == ListViewEx1 || Obiekt == ListViewEx2) {
            auto *lista = static_cast<TListViewEx *>(Obiekt);
            auto *k = static_cast<QKeyEvent *>(Zdarzenie);
            if (k->key() == Qt::Key_A && k->modifiers() == Qt::ControlModifier) {
                lista->selectAll();
                return true;
            }
            // Enter acts like a double click, but on the whole selection. It is consumed even when
            // nothing is selected, so it goes no further than the list.
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                if (lista->SelectedCount() > 0) {
                    if (lista == ListViewEx1)
                        PrzypiszZaznaczoneZmienne();
                    else
                        OdpiszZaznaczoneZmienne();
                }
                return true;
            }
        }
        break;
    case QEvent::MouseButtonPress:
        // One start point serves both lists, as only one of them can be pressed at a time. The
        // press itself is passed on for the list to select with.
        if (Obiekt == ListViewEx1->viewport() || Obiekt == ListViewEx2->viewport())
            m_poczatekPrzeciagania = static_cast<QMouseEvent *>(Zdarzenie)->position().toPoint();
        break;
    case QEvent::MouseMove:
        if (Obiekt == ListViewEx1->viewport() || Obiekt == ListViewEx2->viewport()) {
            auto *m = static_cast<QMouseEvent *>(Zdarzenie);
            // Shorter moves with the button held stay with the list as ordinary selecting; only
            // past the system's start distance does a drag begin.
            if ((m->buttons() & Qt::LeftButton)
                && (m->position().toPoint() - m_poczatekPrzeciagania).manhattanLength()
                       >= QApplication::startDragDistance()) {
                TListViewEx *lista = Obiekt == ListViewEx1->viewport() ? ListViewEx1 : ListViewEx2;
                auto *przeciaganie = new QDrag(lista);
                auto *dane = new QMimeData;
                dane->setData(kMime, QByteArray());
                przeciaganie->setMimeData(dane);
                // Blocks until the drop, and the rows are moved by Przyjmij during this call. The
                // result is not needed, and nothing is removed from the source afterwards.
                przeciaganie->exec(Qt::MoveAction);
                return true;
            }
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(Obiekt, Zdarzenie);
}
