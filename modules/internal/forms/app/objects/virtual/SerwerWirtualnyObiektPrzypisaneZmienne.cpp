/*
 * Keeps a grouped list of assigned variables in step with the virtual object editor. The list is
 * filled either from the model, which also refills the editor's table, or from that table alone;
 * both ways collect the groups first, then the rows, then choose between the list and the
 * empty-state panel. Each row carries its variable's ID, and later selections, cell updates and
 * drags find rows by that ID, so they still work after sorting. Clicks, arrow keys and drags go
 * the other way, into the editor through its global pointer, which may be null and is tested
 * before use.
 */
#include "SerwerWirtualnyObiektPrzypisaneZmienne.h"

#include "BlokadaRysowania.h"
#include "PomocnikiStron.h"
#include "KursorOczekiwania.h"
#include "ListViewEx.h"
#include "Log.h"
#include "SerwerFunkcje.h"
#include "SerwerNowyWirtualnyObiekt.h"
#include "SerwerWirtualnyObiektPrzypisanieZmiennych.h"
#include "StanProgramu.h"

#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

// Set by the constructor and cleared by the destructor, so other forms can test it for null to
// learn whether the pane exists.
TFormSerwerWirtualnyObiektPrzypisaneZmienne *FormSerwerWirtualnyObiektPrzypisaneZmienne = nullptr;

namespace {

// Relies on QStackedWidget taking over as parent of the pages added to it. The result is null when
// the parent is of another type, and w itself must not be null.
QStackedWidget *stos(QWidget *w) { return qobject_cast<QStackedWidget *>(w->parentWidget()); }

// The pane's row of an assigned variable: Lp, ID, IdVariable, Nr, name, unit, "S".
TListViewExRow wierszZmiennej(int Lp, const TVariable &v)
{
    TListViewExRow w;
    // The order has to match enum Kolumna and the AddColumn calls in the constructor, because
    // cells are later read and written by those positions.
    w.Texts = {QString::number(Lp),
               QString::number(v.ID),
               QString::number(v.IdVariable),
               QString::number(v.Noumber),
               TServerFunctions::getRealVariableName(v.DisplayName),
               TServerFunctions::getRealUnit(v.UnitName),
               QString(TServerFunctions::ZwrocYes(v.SynopsisVisibility))};
    // The key for FindById and RecordId. Row positions change with sorting, this value does not.
    w.Id = v.ID;
    // Ties the row to the entry of Grupy with the same IdObject, so that entry must be there
    // before the list is rebuilt.
    w.GroupId = v.IdObject;
    return w;
}

} // namespace

TFormSerwerWirtualnyObiektPrzypisaneZmienne::TFormSerwerWirtualnyObiektPrzypisaneZmienne()
    : TFormaDokowana(QStringLiteral("FormSerwerWirtualnyObiektPrzypisaneZmienne"),
                     QStringLiteral("Przypisane zmienne"), QStringLiteral("Przypisane zmienne"))
{
    FormSerwerWirtualnyObiektPrzypisaneZmienne = this;
    LabelTytul->setObjectName(QStringLiteral("Label1"));
    ButtonTest->setText(QStringLiteral("test"));

    auto *zawartosc = new QWidget(this);
    auto *uklad = new QVBoxLayout(zawartosc);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);

    Panel1 = new QFrame(zawartosc);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *narzedzia = new QHBoxLayout(Panel1);
    narzedzia->setContentsMargins(2, 2, 2, 2);
    narzedzia->setSpacing(0);
    RzToolButton3 = PrzyciskNarzedzia(Panel1, "RzToolButton3", QStringLiteral("Zaznacz wszystkie"), QStyle::SP_DialogYesButton);
    RzToolButton4 = PrzyciskNarzedzia(Panel1, "RzToolButton4", QStringLiteral("Odznacz wszystkie"), QStyle::SP_DialogNoButton);
    RzToolButton9 = PrzyciskNarzedzia(Panel1, "RzToolButton9", QStringLiteral("Rozwiń wszystkie grupy"), QStyle::SP_ArrowDown);
    RzToolButton10 = PrzyciskNarzedzia(Panel1, "RzToolButton10", QStringLiteral("Zwiń wszystkie grupy"), QStyle::SP_ArrowUp);
    RzToolButton5 = PrzyciskNarzedzia(Panel1, "RzToolButton5", QStringLiteral("Zaznacz wszystkie"),
                             QStyle::SP_FileDialogContentsView);
    for (QToolButton *b : {RzToolButton3, RzToolButton4, RzToolButton9, RzToolButton10})
        narzedzia->addWidget(b);
    narzedzia->addStretch(1);
    narzedzia->addWidget(RzToolButton5);
    uklad->addWidget(Panel1);

    auto *widoki = new QStackedWidget(zawartosc);
    ListViewEx1 = new TListViewEx(widoki);
    ListViewEx1->setObjectName(QStringLiteral("ListViewEx1"));
    ListViewEx1->AddColumn(QStringLiteral("Lp"));
    ListViewEx1->AddColumn(QStringLiteral("IdRecord"), 0, Qt::AlignLeft, true);
    ListViewEx1->AddColumn(QStringLiteral("IdVariable"), 0, Qt::AlignLeft, true);
    ListViewEx1->AddColumn(QStringLiteral("Nr"), 40);
    ListViewEx1->AddColumn(QStringLiteral("Nazwa zmiennej"), TListViewEx::AutoWidth);
    // Units are short: the name takes the room.
    ListViewEx1->AddColumn(QStringLiteral("Jednostka"), ListViewEx1->fontMetrics().horizontalAdvance(QStringLiteral("Jednostka")) + 28);
    ListViewEx1->AddColumn(QStringLiteral("S"), 30, Qt::AlignCenter);
    ListViewEx1->setColumnWidth(0, 72); // rows of a group are indented twice
    ListViewEx1->SetGroupView(true);
    ListViewEx1->SetMultiSelect(true);
    ListViewEx1->setDragEnabled(false); // drags start from the mouse-move below
    // Mouse events of a scroll area arrive at its viewport and key events at the list itself, so
    // both need the filter. From here on eventFilter can run while LabelBrak is still null, which
    // is why it tests both pointers first.
    ListViewEx1->viewport()->installEventFilter(this);
    ListViewEx1->installEventFilter(this);
    // The direction flips on each click whichever column is hit. SortType starts as false, so a
    // first click on column 3 sorts with soUp and a following click on column 4 with soDown.
    ListViewEx1->OnColumnClick = [this](int Kolumna) {
        CzySortowanieWlaczone = true;
        SortType = !SortType;
        ColumnToSort = Kolumna;
        ListViewEx1->Sort(Kolumna, SortType ? soUp : soDown);
    };
    widoki->addWidget(ListViewEx1);

    PanelBrak = new QFrame(widoki);
    PanelBrak->setObjectName(QStringLiteral("PanelBrak"));
    auto *brak = new QVBoxLayout(PanelBrak);
    LabelBrak = new QLabel(QStringLiteral("Brak przypisanych zmiennych. Kliknij aby przypisać nowe zmienne"), PanelBrak);
    LabelBrak->setObjectName(QStringLiteral("LabelBrak"));
    LabelBrak->setTextFormat(Qt::PlainText);
    LabelBrak->setAlignment(Qt::AlignCenter);
    LabelBrak->setWordWrap(true);
    LabelBrak->setCursor(Qt::PointingHandCursor);
    LabelBrak->installEventFilter(this);
    brak->addWidget(LabelBrak);
    widoki->addWidget(PanelBrak);
    // The list has no rows yet, so the hint is shown until one of the listing methods calls
    // PokazListeLubBrak.
    widoki->setCurrentWidget(PanelBrak);
    uklad->addWidget(widoki, 1);
    UstawZawartosc(zawartosc);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    EdytujListe1 = PopupMenu1->addAction(QStringLiteral("Edytuj listę"));
    EdytujListe1->setObjectName(QStringLiteral("EdytujListe1"));
    PopupMenu1->addSeparator();
    UsunZaznaczoneZmienne1 = PopupMenu1->addAction(QStringLiteral("Usuń zaznaczone zmienne"));
    UsunZaznaczoneZmienne1->setObjectName(QStringLiteral("UsunZaznaczoneZmienne1"));
    UsunZaznaczoneZmienne1->setVisible(false); // removing is done in the assignment dialog
    PopupMenu1->addSeparator();
    QAction *zaznacz = PopupMenu1->addAction(QStringLiteral("Zaznacz wszystkie"));
    QAction *odznacz = PopupMenu1->addAction(QStringLiteral("Odznacz wszystkie"));
    PopupMenu1->addSeparator();
    QAction *zwin = PopupMenu1->addAction(QStringLiteral("Zwiń wszystkie grupy"));
    QAction *rozwin = PopupMenu1->addAction(QStringLiteral("Rozwiń wszystkie grupy"));
    ListViewEx1->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area the requested position is in viewport coordinates, hence the mapping
    // through viewport() and not through the list.
    connect(ListViewEx1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu1->popup(ListViewEx1->viewport()->mapToGlobal(p)); });

    connect(EdytujListe1, &QAction::triggered, this, [this] { EdytujPrzypisaneZmienne(); });
    connect(RzToolButton5, &QToolButton::clicked, this, [this] { EdytujPrzypisaneZmienne(); });
    auto zaznaczWszystkie = [this] { ListViewEx1->selectAll(); };
    auto odznaczWszystkie = [this] { ListViewEx1->clearSelection(); };
    connect(zaznacz, &QAction::triggered, this, zaznaczWszystkie);
    connect(RzToolButton3, &QToolButton::clicked, this, zaznaczWszystkie);
    connect(odznacz, &QAction::triggered, this, odznaczWszystkie);
    connect(RzToolButton4, &QToolButton::clicked, this, odznaczWszystkie);
    connect(zwin, &QAction::triggered, this, [this] { ZwinWszystkieGrupy(); });
    connect(RzToolButton10, &QToolButton::clicked, this, [this] { ZwinWszystkieGrupy(); });
    connect(rozwin, &QAction::triggered, this, [this] { RozwinWszystkieGrupy(); });
    connect(RzToolButton9, &QToolButton::clicked, this, [this] { RozwinWszystkieGrupy(); });
    connect(ButtonTest, &QPushButton::clicked, this, [this] { ButtonTestClick(); });
    connect(ListViewEx1, &QAbstractItemView::clicked, this, [this] {
        ListViewEx1->setFocus();
        WybranaZmienna();
    });
}

TFormSerwerWirtualnyObiektPrzypisaneZmienne::~TFormSerwerWirtualnyObiektPrzypisaneZmienne()
{
    // Cleared only while it still points here: if a newer pane has already registered itself, its
    // pointer must survive the end of this one.
    if (FormSerwerWirtualnyObiektPrzypisaneZmienne == this)
        FormSerwerWirtualnyObiektPrzypisaneZmienne = nullptr;
}

void TFormSerwerWirtualnyObiektPrzypisaneZmienne::FormShow()
{
    // The flag is read when this runs, so a later change of it does not reach a pane already on
    // screen.
    ButtonTest->setVisible(FunkcjeSerwisoweWidoczne);
}

void TFormSerwerWirtualnyObiektPrzypisaneZmienne::Docked()
{
    TFormaDokowana::Docked();
    // A docked pane is sized by its host, so the corner grip is of use only while it floats;
    // UnDocked turns it back on. The status bar may be absent.
    if (StatusBar1)
        StatusBar1->setSizeGripEnabled(false);
}

void TFormSerwerWirtualnyObiektPrzypisaneZmienne::UnDocked()
{
    TFormaDokowana::UnDocked();
    if (StatusBar1)
        StatusBar1->setSizeGripEnabled(true);
}

void TFormSerwerWirtualnyObiektPrzypisaneZmienne::PokazListeLubBrak()
{
    if (QStackedWidget *s = stos(ListViewEx1))
        s->setCurrentWidget(ListViewEx1->RowCount() > 0 ? static_cast<QWidget *>(ListViewEx1) : PanelBrak);
}

// Works in two phases: it lists the object's variables, then copies them into the editor's table.
// A Tryb other than "Edytuj", a missing DB or an index out of range leaves the list empty and the
// editor's table untouched.
void TFormSerwerWirtualnyObiektPrzypisaneZmienne::WyswietlPrzypisaneZmienne(const QString &Tryb, int IndeksElementu)
{
    KursorOczekiwania kursor;
    TBlokadaRysowania blokada(this);
    try {
        ListViewEx1->Clear();
        Grupy.clear();
        if (Tryb == QLatin1String("Edytuj") && DB && IndeksElementu >= 0
            && IndeksElementu < DB->SerwerTablicaObiektow.size()) {
            const TTObject &obiekt = DB->SerwerTablicaObiektow.at(IndeksElementu);
            if (obiekt.IsVirtual == 1 && !obiekt.AssignedVariables.isEmpty()) {
                QVector<TListViewExRow> wiersze;
                wiersze.reserve(obiekt.AssignedVariables.size());
                for (int i = 0; i < obiekt.AssignedVariables.size(); ++i) {
                    const TVariable &v = obiekt.AssignedVariables.at(i);
                    // A group is made when its object first turns up, so groups follow the order
                    // of first appearance. Variables of objects 7, 3, 7 give the groups 7, 3, and
                    // the third variable joins the first group.
                    if (!MaGrupe(Grupy, v.IdObject)) {
                        // The device is reached through the source variable, not through the
                        // device fields of the assigned copy.
                        const TVariable zrodlo = TServerFunctions::getVariableInfo(v.IdSourceVariable);
                        const TDev urzadzenie = TServerFunctions::getDeviceInfo(zrodlo.IdDevice, zrodlo.IdConfig);
                        TGrupaZmiennych g = GrupaObiektu(TServerFunctions::getObjectInfo(v.IdObject), urzadzenie);
                        // Overwrites whatever getObjectInfo gave, so that MaGrupe recognises the
                        // group for the next variable and the rows' GroupId matches it.
                        g.IdObject = v.IdObject;
                        Grupy.append(g);
                    }
                    wiersze.append(wierszZmiennej(i + 1, v));
                }
                PrzebudujListe(ListViewEx1, Grupy, wiersze);
            }
        }
        PokazListeLubBrak();

        // An existing object's variables become the editor's working table.
        TFormSerwerNowyWirtualnyObiekt *edytor = FormSerwerNowyWirtualnyObiekt;
        // The list was cleared at the start, so rows here mean the checks above passed. That is
        // what makes the unchecked at(IndeksElementu) below valid; keep the two conditions
        // together.
        if (ListViewEx1->RowCount() > 0 && edytor && DB) {
            const TTObject &obiekt = DB->SerwerTablicaObiektow.at(IndeksElementu);
            edytor->WyczyscZmienne();
            const TIndeksZmiennych indeks(ListViewEx1->RowCount());
            // A row's settings are its variable's, found by id (a sorted list has other positions).
            QHash<qint32, int> przypisana;
            // Walks backwards because insert replaces an earlier entry: for a repeated ID the
            // first occurrence wins. IDs 5, 8, 5 store 5 at 2, then 8 at 1, then 5 again at 0.
            for (int i = int(obiekt.AssignedVariables.size()) - 1; i >= 0; --i)
                przypisana.insert(obiekt.AssignedVariables.at(i).ID, i);
            for (int r = 0; r < ListViewEx1->RowCount(); ++r) {
                const qint32 id = qint32(ListViewEx1->RecordId(r));
                const int s = indeks(id);
                const auto a = przypisana.constFind(id);
                // A variable unknown to the server table or to the object is skipped, so the
                // editor's table can end up shorter than the list.
                if (s < 0 || a == przypisana.constEnd())
                    continue;
                const TVariable &z = DB->SerwerTablicaZmiennych.at(s);
                const TVariable &p = obiekt.AssignedVariables.at(*a);
                // Identity, names, value and limits come from the server's record z; card
                // visibility, attribute, synoptic position and font are this object's own settings
                // and come from p. IdVariable is read back from the list cell, where text that is
                // not a number would give 0.
                edytor->DodajZmienna(z.ID, z.IdDevice, z.IdObject, z.NoObject, z.IdConfig, z.Noumber, z.DisplayName,
                                     z.UnitName, z.IsActive, z.IdSourceVariable, z.Value, z.HistoryIndex,
                                     p.VisibleInCards, z.Typ, p.Attribute, p.SynopsisVisibility, z.Min, z.Max,
                                     ListViewEx1->Text(r, KolumnaIdVariable).toInt(), p.SynopsisX, p.SynopsisY,
                                     p.FontSize, p.FontBold, p.FontItalic, p.FontUnderline, p.FontColor);
            }
        }
    } catch (...) {
        // Nothing is rethrown, so callers are not told of a failure, and whatever had been listed
        // by then stays in place.
        DodajBladDoLogu(QStringLiteral("Błąd w pokazywaniu okna obiektu wirtualnego!"));
    }
}

// Only reads the editor's table and numbers the rows in its order. Without an editor the list
// stays empty and the hint is shown.
void TFormSerwerWirtualnyObiektPrzypisaneZmienne::WyswietlZmienneEdytora()
{
    KursorOczekiwania kursor;
    TBlokadaRysowania blokada(this);
    try {
        ListViewEx1->Clear();
        Grupy.clear();
        if (const TFormSerwerNowyWirtualnyObiekt *edytor = FormSerwerNowyWirtualnyObiekt) {
            const QVector<TVariable> &zmienne = edytor->TablicaZmiennych;
            QVector<TListViewExRow> wiersze;
            wiersze.reserve(zmienne.size());
            for (int i = 0; i < zmienne.size(); ++i) {
                const TVariable &v = zmienne.at(i);
                if (!MaGrupe(Grupy, v.IdObject)) {
                    // The table's entries hold the device and configuration of the server's
                    // record, so no detour through the source variable is needed here.
                    TGrupaZmiennych g = GrupaObiektu(TServerFunctions::getObjectInfo(v.IdObject),
                                                     TServerFunctions::getDeviceInfo(v.IdDevice, v.IdConfig));
                    g.IdObject = v.IdObject;
                    Grupy.append(g);
                }
                wiersze.append(wierszZmiennej(i + 1, v));
            }
            PrzebudujListe(ListViewEx1, Grupy, wiersze);
        }
        PokazListeLubBrak();
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Błąd w pokazywaniu okna obiektu wirtualnego!"));
    }
}

void TFormSerwerWirtualnyObiektPrzypisaneZmienne::EdytujPrzypisaneZmienne()
{
    if (!FormSerwerWirtualnyObiektPrzypisanieZmiennych || !FormSerwerNowyWirtualnyObiekt)
        return;
    // The mode follows from the list itself: no rows means "Nowy". The dialog uses it for its
    // title only, and it ignores the last argument.
    FormSerwerWirtualnyObiektPrzypisanieZmiennych->PokazOknoPrzypisaniaZmiennych(
        FormSerwerNowyWirtualnyObiekt,
        ListViewEx1->RowCount() == 0 ? QStringLiteral("Nowy") : QStringLiteral("Edytuj"), -1);
}

void TFormSerwerWirtualnyObiektPrzypisaneZmienne::ZaznaczZmiennaNaLiscie(qint32 IdRecord)
{
    // An unknown ID leaves the current selection as it was. Otherwise the old selection is dropped
    // first, since the list allows several rows and exactly one should remain.
    const int r = ListViewEx1->FindById(IdRecord);
    if (r < 0)
        return;
    ListViewEx1->clearSelection();
    ListViewEx1->SelectRow(r);
}

void TFormSerwerWirtualnyObiektPrzypisaneZmienne::UstawStanSynoptykiNaLiscie(qint32 IdRecord, bool Wartosc)
{
    // Changes the cell only; the editor's table is not written here. An ID that is not listed is
    // ignored.
    const int r = ListViewEx1->FindById(IdRecord);
    if (r >= 0)
        ListViewEx1->SetText(r, KolumnaS, QString(TServerFunctions::ZwrocYes(Wartosc)));
}

void TFormSerwerWirtualnyObiektPrzypisaneZmienne::ZmienNazweZmiennejNaLiscie(qint32 IdRecord, const QString &Nazwa)
{
    // The name is shown as passed, without the getRealVariableName step that rows get when they
    // are built.
    const int r = ListViewEx1->FindById(IdRecord);
    if (r >= 0)
        ListViewEx1->SetText(r, KolumnaNazwa, Nazwa);
}

void TFormSerwerWirtualnyObiektPrzypisaneZmienne::RozwinWszystkieGrupy()
{
    KursorOczekiwania kursor;
    ListViewEx1->expandAll();
}

void TFormSerwerWirtualnyObiektPrzypisaneZmienne::ZwinWszystkieGrupy()
{
    KursorOczekiwania kursor;
    ListViewEx1->collapseAll();
}

void TFormSerwerWirtualnyObiektPrzypisaneZmienne::WybranaZmienna()
{
    TFormSerwerNowyWirtualnyObiekt *edytor = FormSerwerNowyWirtualnyObiekt;
    // Properties are shown for exactly one selected row. The order of the tests matters:
    // Wlasciwosci is touched only after the editor and WlasciwosciIstnieja have been checked, and
    // the callback is tested before it is called.
    if (ListViewEx1->SelectedCount() != 1 || !edytor || !edytor->WlasciwosciIstnieja()
        || !edytor->Wlasciwosci.PokazWlasciwosciZmiennej)
        return;
    edytor->Wlasciwosci.PokazWlasciwosciZmiennej(qint32(ListViewEx1->RecordId(ListViewEx1->SelectedRow())));
}

void TFormSerwerWirtualnyObiektPrzypisaneZmienne::ButtonTestClick()
{
    // Only looks the variables up; nothing changes.
    for (int r = 0; r < ListViewEx1->RowCount(); ++r)
        (void)TServerFunctions::getVariableInfo(qint32(ListViewEx1->RecordId(r)));
}

bool TFormSerwerWirtualnyObiektPrzypisaneZmienne::eventFilter(QObject *Obiekt, QEvent *Zdarzenie)
{
    if (!ListViewEx1 || !LabelBrak) // still being built
        return TFormaDokowana::eventFilter(Obiekt, Zdarzenie);
    TFormSerwerNowyWirtualnyObiekt *edytor = FormSerwerNowyWirtualnyObiekt;
    // The hint acts as a button: releasing the mouse on it opens the assignment dialog, and the
    // event ends here.
    if (Obiekt == LabelBrak && Zdarzenie->type() == QEvent::MouseButtonRelease) {
        EdytujPrzypisaneZmienne();
        return true;
    }
    if (Obiekt == ListViewEx1 && Zdarzenie->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(Zdarzenie);
        if (k->key() == Qt::Key_A && k->modifiers() == Qt::ControlModifier) {
            ListViewEx1->selectAll();
            return true;
        }
    }
    // Waits for the release because the list moves its selection on the press. The event is passed
    // on.
    if (Obiekt == ListViewEx1 && Zdarzenie->type() == QEvent::KeyRelease) {
        auto *k = static_cast<QKeyEvent *>(Zdarzenie);
        if (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down)
            WybranaZmienna();
    }
    if (Obiekt == ListViewEx1->viewport()) {
        switch (Zdarzenie->type()) {
        case QEvent::MouseButtonPress: {
            auto *m = static_cast<QMouseEvent *>(Zdarzenie);
            // Only the start point is noted; the press still reaches the list, which makes its own
            // selection from it.
            if (m->button() == Qt::LeftButton)
                m_poczatekPrzeciagania = m->position().toPoint();
            break;
        }
        case QEvent::MouseMove: {
            auto *m = static_cast<QMouseEvent *>(Zdarzenie);
            // A drag starts once the left button is held and the pointer has gone far enough. With
            // a start distance of 10, a move by 4 and 3 adds up to 7 and is ignored, while 6 and 5
            // add up to 11 and start it.
            if (!(m->buttons() & Qt::LeftButton)
                || (m->position().toPoint() - m_poczatekPrzeciagania).manhattanLength()
                       < QApplication::startDragDistance())
                break;
            const int zaznaczone = ListViewEx1->SelectedCount();
            // Set before exec, which returns only when the drag is over, so the editor has these
            // values during the whole drag. The single ID is given only for one selected row; none
            // or several give -1.
            if (edytor) {
                edytor->LewyPrzyciskWDole = true;
                edytor->CiagneZListy = zaznaczone > 0;
                edytor->CiagneZListyJedenID =
                    zaznaczone == 1 ? qint32(ListViewEx1->RecordId(ListViewEx1->SelectedRow())) : -1;
            }
            auto *przeciaganie = new QDrag(ListViewEx1);
            auto *dane = new QMimeData;
            // The data is empty: the format name only marks the kind of drag, and what is being
            // dragged is told through the editor's fields above. The drag object takes ownership
            // of the mime data.
            dane->setData(QStringLiteral("application/x-kestrova-zmienne"), QByteArray());
            przeciaganie->setMimeData(dane);
            przeciaganie->exec(Qt::CopyAction);
            return true;
        }
        // Ends a press that did not become a drag. The event goes on to the list, so its clicked
        // signal still leads to WybranaZmienna.
        case QEvent::MouseButtonRelease:
            if (edytor) {
                edytor->LewyPrzyciskWDole = false;
                edytor->CiagneZListyJedenID = -1;
            }
            break;
        default:
            break;
        }
    }
    return TFormaDokowana::eventFilter(Obiekt, Zdarzenie);
}
