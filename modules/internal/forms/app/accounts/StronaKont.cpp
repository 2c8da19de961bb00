/*
 * Builds the frame of a list page and holds free functions for building dialogs, filling lists and
 * sending requests. The constructor ties the tool buttons, the selection and an event filter to
 * pure virtual slots, so a click or double click ends in the derived page. After WypelnijListe has
 * refilled the list, PokazListe chooses between the list and the empty-list panel and applies the
 * user's last sort again. The functions that show the wait window check the global queue first,
 * then set AktualneZadanie, then queue their requests.
 */
#include "StronaKont.h"

#include "AvatarBox.h"
#include "BelkaListy.h"
#include "Communication.h"
#include "EtykietaPogrubiona.h"
#include "FileChooser.h"
#include "ListViewEx.h"
#include "PomocnikiStron.h"
#include "SerwerDB.h"
#include "SerwerOknoCzekania.h"
#include "StanProgramu.h"
#include "WstrzymanieListy.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

TStronaKont::TStronaKont(QWidget *parent, const QString &TekstBraku) : QWidget(parent)
{
    Uklad = new QVBoxLayout(this);
    Uklad->setContentsMargins(0, 0, 0, 0);
    Uklad->setSpacing(0);
    // The call fills these six pointers through their addresses, so it has to come before the icon
    // loop and the connections below, which use them.
    Uklad->addWidget(ZbudujBelkeListy(this, QStringLiteral("Panel1"),
                                      {&RzToolButton1, &RzToolButton2, &RzToolButton3, &RzToolButton4, &Panel7, &Panel8}));
    for (QToolButton *b : {RzToolButton1, RzToolButton2, RzToolButton3, RzToolButton4})
        DuzaIkona(b);

    PanelListy = new QStackedWidget(this);
    PanelListy->setObjectName(QStringLiteral("PanelListy"));
    ListViewEx1 = new TListViewEx(PanelListy);
    ListViewEx1->setObjectName(QStringLiteral("ListViewEx1"));
    ListViewEx1->OnColumnClick = [this](int Column) { PoKliknieciuNaglowka(ListViewEx1, Column); };
    ListViewEx1->setContextMenuPolicy(Qt::CustomContextMenu);
    // An item view receives its mouse events on the viewport, so a filter on ListViewEx1 itself
    // would miss the double clicks.
    ListViewEx1->viewport()->installEventFilter(this);
    PanelListy->addWidget(ListViewEx1);
    PanelBrak = PanelBraku(PanelListy, "PanelBrak", "LabelBrak", TekstBraku, LabelBrak);
    LabelBrak->installEventFilter(this);
    PanelBrak->installEventFilter(this);
    PanelListy->addWidget(PanelBrak);
    PanelListy->setCurrentWidget(ListViewEx1);

    connect(RzToolButton1, &QToolButton::clicked, this, &TStronaKont::RzToolButton1Click);
    connect(RzToolButton2, &QToolButton::clicked, this, &TStronaKont::RzToolButton2Click);
    connect(RzToolButton3, &QToolButton::clicked, this, &TStronaKont::RzToolButton3Click);
    connect(RzToolButton4, &QToolButton::clicked, this, &TStronaKont::RzToolButton4Click);
    // This connects to the selection model the list has now. Giving the list another model would
    // replace it, and ListViewEx1Click would no longer be called.
    connect(ListViewEx1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TStronaKont::ListViewEx1Click);
}

bool TStronaKont::eventFilter(QObject *watched, QEvent *event)
{
    // Only the left button counts as a click on the label; releasing another button goes on to the
    // default handling.
    if (watched == LabelBrak && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        RzToolButton2Click();
        return true;
    }
    if (ListViewEx1 && (watched == ListViewEx1->viewport() || watched == PanelBrak)
        && event->type() == QEvent::MouseButtonDblClick) {
        ListViewEx1DblClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool TStronaKont::PokazListe()
{
    // Reads the row count as it is now, so it has to run after the rows were added, not before.
    if (ListViewEx1->RowCount() == 0) {
        PanelListy->setCurrentWidget(PanelBrak);
        return false;
    }
    PanelListy->setCurrentWidget(ListViewEx1);
    // Refilled rows stand in the order they were added, so the last header sort is repeated. Until
    // a header has been clicked, that order is left alone.
    if (CzySortowanieWlaczone)
        ListViewEx1->Sort(ColumnToSort, SortType ? soUp : soDown);
    return true;
}

int TStronaKont::JedynyWybrany() const
{
    // SelectedRow is asked only when exactly one row is selected; none or two selected rows both
    // give -1.
    return ListViewEx1->SelectedCount() == 1 ? ListViewEx1->SelectedRow() : -1;
}

void TStronaKont::PoKliknieciuNaglowka(TListViewEx *Lista, int Column)
{
    CzySortowanieWlaczone = true;
    // The direction flips on every header click, whichever column it is. SortType starts false, so
    // a first click on column 0 sorts with soUp and a following click on column 2 sorts with
    // soDown.
    SortType = !SortType;
    ColumnToSort = Column;
    Lista->Sort(Column, SortType ? soUp : soDown);
}

QMenu *TStronaKont::MenuListy(const char *Nazwa)
{
    auto *menu = new QMenu(this);
    menu->setObjectName(QString::fromLatin1(Nazwa));
    // The signal comes only because the constructor set CustomContextMenu, and its point is in
    // viewport coordinates, hence the mapping. Each call adds one more connection, so a second
    // call for the same page would pop up two menus.
    connect(ListViewEx1, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint &p) { menu->popup(ListViewEx1->viewport()->mapToGlobal(p)); });
    return menu;
}

void DuzaIkona(QToolButton *Przycisk)
{
    Przycisk->setIconSize(QSize(24, 24));
    // Lifts size limits set on the button earlier, so that they cannot clip the larger icon.
    Przycisk->setMinimumSize(0, 0);
    Przycisk->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

QLabel *EtykietaBraku(QWidget *Rodzic, const char *Nazwa, const QString &Tekst)
{
    auto *l = new QLabel(Tekst, Rodzic);
    l->setObjectName(QString::fromLatin1(Nazwa));
    // Keeps characters such as "<" in the text from being read as markup.
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    return l;
}

QWidget *PanelBraku(QWidget *Rodzic, const char *NazwaPanelu, const char *NazwaEtykiety, const QString &Tekst,
                    QLabel *&Etykieta)
{
    auto *p = new QWidget(Rodzic);
    p->setObjectName(QString::fromLatin1(NazwaPanelu));
    auto *u = new QVBoxLayout(p);
    Etykieta = EtykietaBraku(p, NazwaEtykiety, Tekst);
    // The cursor only hints at a click. TStronaKont handles it in its event filter; another user
    // of this panel has to install its own.
    Etykieta->setCursor(Qt::PointingHandCursor);
    u->addWidget(Etykieta);
    return p;
}

void WypelnijListe(TListViewEx *Lista, const std::function<void()> &Wiersze)
{
    // Stands before Clear so that the emptying and the added rows fall into one bracket, which
    // ends when the function returns.
    TWstrzymanieListy wstrzymanie(Lista);
    Lista->Clear();
    if (DB)
        Wiersze();
}

void PobierzGrupyIKonta(QWidget *Strona, int Zadanie)
{
    TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
    if (!kolejka)
        return;
    if (FormSerwerOknoCzekania)
        FormSerwerOknoCzekania->PokazSerwerOknoCzekania(OknoGlowne(Strona));
    // Set before the first request is queued, so the code is in place when work on the requests
    // can begin. All four requests share it.
    AktualneZadanie = Zadanie;
    kolejka->PobierzListeGrup();
    kolejka->PobierzListeKont();
    kolejka->PobierzPrzypisanieObiektow();
    kolejka->PobierzSubGrupyPrzegladarkoweObiektowUzytkownika();
}

void WyslijDoBazy(TSerwerWatekKolejkaZapytan *Kolejka, const QString &Opis, int KodZapytania, Json::Value Parametry)
{
    // Kolejka is used without a null check, so the caller has to check it, as
    // WyslijDoBazyZCzekaniem does.
    Kolejka->DodajDoKolejki(Opis, TSerwerWatekZapytanieDoBazyDanych::staticMetaObject, QStringLiteral("DBForwarding"),
                            Kolejka->WygenerujZapytanie(KodZapytania, std::move(Parametry)));
}

void WyslijDoBazyZCzekaniem(QWidget *Nad, int Zadanie, const QString &Opis, int KodZapytania, Json::Value Parametry)
{
    TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
    // Leaves before the wait window and the task code are touched, so no window waits for a
    // request that was never queued.
    if (!kolejka)
        return;
    if (FormSerwerOknoCzekania)
        FormSerwerOknoCzekania->PokazSerwerOknoCzekania(Nad);
    AktualneZadanie = Zadanie;
    WyslijDoBazy(kolejka, Opis, KodZapytania, std::move(Parametry));
}

void MaskujHaslo(QLineEdit *Pole, bool Maskuj)
{
    Pole->setEchoMode(Maskuj ? QLineEdit::Password : QLineEdit::Normal);
}

QLineEdit *PoleTekstowe(QWidget *Rodzic, const char *Nazwa, const QString &Podpowiedz, int Dlugosc)
{
    auto *e = new QLineEdit(Rodzic);
    e->setObjectName(QString::fromLatin1(Nazwa));
    e->setToolTip(Podpowiedz);
    e->setPlaceholderText(Podpowiedz);
    // The limit also cuts text set by code, not only typed text.
    e->setMaxLength(Dlugosc);
    return e;
}

QVBoxLayout *UkladDialogu(QWidget *Dialog, const char *Nazwa, int Odstep)
{
    Dialog->setObjectName(QString::fromLatin1(Nazwa));
    Dialog->setAttribute(Qt::WA_QuitOnClose, false);
    auto *uklad = new QVBoxLayout(Dialog);
    uklad->setContentsMargins(16, 12, 16, 12);
    uklad->setSpacing(Odstep);
    return uklad;
}

QLabel *NaglowekDialogu(QWidget *Dialog, const QString &Tekst, qreal Powiekszenie)
{
    // The label is only a child of the dialog; the caller still has to add it to the layout.
    QLabel *l = EtykietaPogrubiona(Tekst, Dialog, Powiekszenie);
    l->setObjectName(QStringLiteral("Label2"));
    l->setTextFormat(Qt::PlainText);
    return l;
}

QHBoxLayout *RzadZAvatarem(QWidget *Dialog, TAvatarBox *&Box)
{
    auto *rzad = new QHBoxLayout;
    rzad->setSpacing(16);
    Box = new TAvatarBox(Dialog);
    auto *lewa = new QVBoxLayout;
    lewa->addWidget(Box);
    // The stretch keeps the avatar box at the top when the rest of the row is taller.
    lewa->addStretch(1);
    rzad->addLayout(lewa);
    // The row has no owner until the caller adds it to a layout.
    return rzad;
}

void WybierzAvatar(QWidget *Dialog, TAvatarBox *Box)
{
    const QString plik = FileChoosers::service()->openFile(
        Dialog, QStringLiteral("Wybierz avatar"),
        QStringLiteral("Graphics (*.png *.gif *.svg *.bmp);;Portable Network Graphics (*.png);;Bitmap (*.bmp);;"
                       "Graphics Interchange Format (*.gif);;All Files (*)"));
    // An empty name means no file was chosen, and the box keeps its picture.
    if (!plik.isEmpty())
        Box->WczytajObrazekZDyskuIWyswietlWImage(plik);
}

bool ZamknijPoEscape(QWidget *Dialog, QKeyEvent *Klawisz)
{
    // For other keys the event is left untouched, so the caller can go on with its own handling.
    if (Klawisz->key() != Qt::Key_Escape)
        return false;
    Klawisz->accept();
    Dialog->close();
    return true;
}
