/*
 * Builds the properties pane beside the virtual object editor and carries values both ways between
 * its boxes and that editor. The upper boxes belong to the object, the lower panel to one
 * variable, whose id is held in IdKliknietej (-1 for none). The editor pushes data in through the
 * callbacks made by UtworzOknoWlasciwosci; user input comes back through the signals connected in
 * UtworzKontrolki and ends in the editor's methods or its KopiaRobocza. IndeksWTablicy is only a
 * lookup result, found again from an id before the variable table is read. The editor is fetched
 * anew for each action, and without one the action is dropped.
 */
#include "SerwerWirtualnyObiektWlasciwosci.h"

#include "BlokadaRysowania.h"
#include "Communication.h"
#include "Log.h"
#include "MessageBoxService.h"
#include "SerwerFunkcje.h"
#include "SerwerNowyWirtualnyObiekt.h"
#include "SerwerWirtualnyObiektPrzypisaneZmienne.h"
#include "StanProgramu.h"
#include "SynoptykaAtrybuty.h"
#include "SynoptykaDokument.h"
#include "SynoptykaZmiennych.h"
#include "StrzalkiUpDown.h"
#include "WyborKoloru.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

// The pane in use: the constructor sets it when it is null and the destructor clears it, so it is
// null before the first pane and after that pane is freed.
TFormSerwerWirtualnyObiektWlasciwosci *FormSerwerWirtualnyObiektWlasciwosci = nullptr;

namespace {

const QString kTytul = QStringLiteral("Właściwości");

// Reads the global at every call instead of keeping a copy, so a closed or replaced editor is
// noticed. The result can be null and callers test it.
TFormSerwerNowyWirtualnyObiekt *edytor() { return FormSerwerNowyWirtualnyObiekt; }

// The positions of the "Typ:" list, by Typ.
int pozycjaTypu(quint8 Typ)
{
    // The rows follow the order in which UtworzKontrolki fills ComboBox30 (0, 1, 2, 7, 3, 4, 5,
    // 13, 14, 6), so the two must change together. Typ 7 is the fourth name added and gives row 3;
    // Typ 6 is the last and gives row 9. An unlisted Typ gives -1.
    switch (Typ) {
    case 0: return 0;
    case 1: return 1;
    case 2: return 2;
    case 7: return 3;
    case 3: return 4;
    case 4: return 5;
    case 5: return 6;
    case 13: return 7;
    case 14: return 8;
    case 6: return 9;
    default: return -1;
    }
}

// Rounds halves away from zero (10.5 gives "11", -2.5 gives "-3") and prints through an integer,
// so no decimals or exponent reach the box.
QString liczbaCalkowita(double v) { return QString::number(qint64(std::round(v))); }


// The font is copied, changed and set back, which keeps the label's own family and size and alters
// only the weight.
QLabel *naglowek(const QString &Tekst, QWidget *Rodzic)
{
    auto *l = new QLabel(Tekst, Rodzic);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

// A second pane would not take over the global pointer. The controls are built here because the
// other methods use them without null checks.
TFormSerwerWirtualnyObiektWlasciwosci::TFormSerwerWirtualnyObiektWlasciwosci()
    : TFormaDokowana(QStringLiteral("FormSerwerWirtualnyObiektWlasciwosci"), kTytul, kTytul)
{
    if (!FormSerwerWirtualnyObiektWlasciwosci)
        FormSerwerWirtualnyObiektWlasciwosci = this;
    ButtonTest->setText(QStringLiteral("test"));
    UtworzKontrolki();
}

// Clears the pointer only when it names this pane, so freeing another instance leaves the
// registered one reachable.
TFormSerwerWirtualnyObiektWlasciwosci::~TFormSerwerWirtualnyObiektWlasciwosci()
{
    if (FormSerwerWirtualnyObiektWlasciwosci == this)
        FormSerwerWirtualnyObiektWlasciwosci = nullptr;
}

// Builds the controls from the top down: object, variable, readout. Most signals are connected at
// the very end and the colour signal after its first colour is set, so filling the controls here
// starts no handler.
void TFormSerwerWirtualnyObiektWlasciwosci::UtworzKontrolki()
{
    auto *przewijanie = new QScrollArea(this);
    przewijanie->setObjectName(QStringLiteral("ScrollBox1"));
    przewijanie->setFrameShape(QFrame::NoFrame);
    // The content follows the width of the scroll box. As the horizontal bar is switched off
    // below, nothing could scroll sideways, which is why a minimum width is set once all the boxes
    // exist.
    przewijanie->setWidgetResizable(true);
    przewijanie->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *tresc = new QWidget;
    tresc->setObjectName(QStringLiteral("Panel1"));
    auto *uklad = new QVBoxLayout(tresc);
    uklad->setContentsMargins(8, 8, 8, 8);
    uklad->setSpacing(6);
    przewijanie->setWidget(tresc);
    UstawZawartosc(przewijanie);

    // Returns the widget it was given, but only as a QWidget, so callers that need the real type
    // keep their own pointer.
    auto nazwij = [](QWidget *w, const char *Nazwa) {
        w->setObjectName(QString::fromLatin1(Nazwa));
        return w;
    };
    auto etykieta = [&](const QString &Tekst, const char *Nazwa, QWidget *Rodzic) {
        auto *l = new QLabel(Tekst, Rodzic);
        nazwij(l, Nazwa);
        return l;
    };
    auto pole = [&](const QString &Podpowiedz, const char *Nazwa, QWidget *Rodzic) {
        auto *e = new QLineEdit(Rodzic);
        nazwij(e, Nazwa);
        e->setToolTip(Podpowiedz);
        return e;
    };
    // Puts a number box and its arrows in one row and returns the row, which goes into the grid in
    // place of the box. The box is re-parented into the row. Strzalki is a reference to the member
    // pointer, so the member itself receives the new arrows. The arrows are not tied to the box
    // here: the Click handler decides which box they change.
    auto liczbaZeStrzalkami = [&](QLineEdit *Edit, TUpDown *&Strzalki, const char *Nazwa, QWidget *Rodzic) {
        auto *w = new QWidget(Rodzic);
        auto *h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(1);
        Edit->setParent(w);
        Edit->setFixedWidth(70);
        h->addWidget(Edit);
        Strzalki = new TUpDown(w);
        nazwij(Strzalki, Nazwa);
        h->addWidget(Strzalki);
        h->addStretch(1);
        return w;
    };

    // The object.
    Label7 = naglowek(QStringLiteral("Obiekt:"), tresc);
    nazwij(Label7, "Label7");
    uklad->addWidget(Label7);
    auto *siatkaObiektu = new QGridLayout;
    siatkaObiektu->setColumnStretch(1, 1);
    Label8 = etykieta(QStringLiteral("Nazwa:"), "Label8", tresc);
    Edit3 = pole(QStringLiteral("Nazwa obiektu"), "Edit3", tresc);
    Label9 = etykieta(QStringLiteral("Grafika:"), "Label9", tresc);
    ComboBox1 = new QComboBox(tresc);
    nazwij(ComboBox1, "ComboBox1");
    // The width comes from a minimum number of characters and not from the longest entry, so a
    // long graphic name cannot widen the pane.
    ComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ComboBox1->setMinimumContentsLength(10);
    Label10 = etykieta(QStringLiteral("Opis:"), "Label10", tresc);
    Edit5 = pole(QStringLiteral("Opis"), "Edit5", tresc);
    LabelRozmiarCzcionki = etykieta(QStringLiteral("Rozmiar bazowy czcionki:"), "LabelRozmiarCzcionki", tresc);
    Edit7 = pole(QStringLiteral("Czcionka"), "Edit7", tresc);
    QWidget *rozmiarObiektu = liczbaZeStrzalkami(Edit7, UpDown4, "UpDown4", tresc);
    siatkaObiektu->addWidget(Label8, 0, 0);
    siatkaObiektu->addWidget(Edit3, 0, 1);
    siatkaObiektu->addWidget(Label9, 1, 0);
    siatkaObiektu->addWidget(ComboBox1, 1, 1);
    siatkaObiektu->addWidget(Label10, 2, 0);
    siatkaObiektu->addWidget(Edit5, 2, 1);
    siatkaObiektu->addWidget(LabelRozmiarCzcionki, 3, 0);
    siatkaObiektu->addWidget(rozmiarObiektu, 3, 1);
    uklad->addLayout(siatkaObiektu);

    // The variable.
    PanelWlasciwosci = new QFrame(tresc);
    nazwij(PanelWlasciwosci, "PanelWlasciwosci");
    auto *zmienna = new QVBoxLayout(PanelWlasciwosci);
    zmienna->setContentsMargins(0, 8, 0, 0);
    Label14 = naglowek(QStringLiteral("Zmienna:"), PanelWlasciwosci);
    nazwij(Label14, "Label14");
    zmienna->addWidget(Label14);
    auto *siatka = new QGridLayout;
    siatka->setColumnStretch(1, 1);
    QWidget *p = PanelWlasciwosci;
    Label11 = etykieta(QStringLiteral("ID:"), "Label11", p);
    LabelID = etykieta(QString(), "LabelID", p);
    LabelID->setTextFormat(Qt::PlainText);
    Label4 = etykieta(QStringLiteral("Nazwa:"), "Label4", p);
    Edit2 = pole(QStringLiteral("Nazwa zmiennej"), "Edit2", p);
    Label5 = etykieta(QStringLiteral("Aktywność:"), "Label5", p);
    CheckBox1 = new QCheckBox(p);
    nazwij(CheckBox1, "CheckBox1");
    Label6 = etykieta(QStringLiteral("Typ:"), "Label6", p);
    ComboBox30 = new QComboBox(p);
    nazwij(ComboBox30, "ComboBox30");
    // The order of this list is what pozycjaTypu encodes; a type added or moved here needs the
    // same change there.
    for (quint8 t : {0, 1, 2, 7, 3, 4, 5, 13, 14, 6})
        ComboBox30->addItem(TSynoptykaZmiennych::NazwaTypu(t));
    Label32 = etykieta(QStringLiteral("Synoptyka:"), "Label32", p);
    CheckBox5 = new QCheckBox(p);
    nazwij(CheckBox5, "CheckBox5");
    Label31 = etykieta(QStringLiteral("Atrybut:"), "Label31", p);
    ComboBox6 = new QComboBox(p);
    nazwij(ComboBox6, "ComboBox6");
    Label2 = etykieta(QStringLiteral("X:"), "Label2", p);
    Edit6 = pole(QStringLiteral("X"), "Edit6", p);
    QWidget *x = liczbaZeStrzalkami(Edit6, UpDown1, "UpDown1", p);
    Label3 = etykieta(QStringLiteral("Y:"), "Label3", p);
    Edit1 = pole(QStringLiteral("Y"), "Edit1", p);
    QWidget *y = liczbaZeStrzalkami(Edit1, UpDown2, "UpDown2", p);
    // A position in the general format has up to 15 digits: the boxes show it whole.
    const int szerokoscPolozenia =
        Edit6->fontMetrics().horizontalAdvance(QStringLiteral("-000.000000000000")) + 12;
    // Replaces the fixed width of 70 given by liczbaZeStrzalkami, so it has to come after both
    // rows are made.
    Edit6->setFixedWidth(szerokoscPolozenia);
    Edit1->setFixedWidth(szerokoscPolozenia);
    Label12 = etykieta(QStringLiteral("Rozmiar czcionki:"), "Label12", p);
    Edit4 = pole(QStringLiteral("Rozmiar czcionki"), "Edit4", p);
    QWidget *rozmiar = liczbaZeStrzalkami(Edit4, UpDown3, "UpDown3", p);
    Label13 = etykieta(QStringLiteral("Opcje czcionki:"), "Label13", p);
    auto *opcje = new QWidget(p);
    auto *h = new QHBoxLayout(opcje);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(2);
    // The buttons are checkable, so Qt switches their state before it sends clicked and the click
    // handlers can read the new state from isChecked().
    auto przycisk = [&](const QString &Tekst, const QString &Podpowiedz, const char *Nazwa) {
        auto *b = new QToolButton(opcje);
        nazwij(b, Nazwa);
        b->setText(Tekst);
        b->setToolTip(Podpowiedz);
        b->setCheckable(true);
        b->setFixedSize(24, 24);
        h->addWidget(b);
        return b;
    };
    RzToolButton3 = przycisk(QStringLiteral("B"), QStringLiteral("Pogrubienie"), "RzToolButton3");
    RzToolButton4 = przycisk(QStringLiteral("I"), QStringLiteral("Kursywa"), "RzToolButton4");
    RzToolButton5 = przycisk(QStringLiteral("U"), QStringLiteral("Podkreślenie"), "RzToolButton5");
    // The variable is reused but reloaded from each button in turn; otherwise the bold of the
    // first would carry over to the italic and underlined ones.
    QFont f = RzToolButton3->font();
    f.setBold(true);
    RzToolButton3->setFont(f);
    f = RzToolButton4->font();
    f.setItalic(true);
    RzToolButton4->setFont(f);
    f = RzToolButton5->font();
    f.setUnderline(true);
    RzToolButton5->setFont(f);
    RzColorEdit1 = new TWyborKoloru(opcje);
    nazwij(RzColorEdit1, "RzColorEdit1");
    RzColorEdit1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    RzColorEdit1->setMinimumWidth(0);
    RzColorEdit1->setFixedSize(40, 24);
    // Set before the connection below, so the starting black is not taken for a change by the
    // user.
    RzColorEdit1->UstawKolor(TColor::fromRgb(0, 0, 0));
    connect(RzColorEdit1, &TWyborKoloru::KolorZmieniony, this, [this] { RzColorEdit1Change(); });
    h->addSpacing(6);
    h->addWidget(RzColorEdit1);
    h->addStretch(1);

    for (QComboBox *c : {ComboBox30, ComboBox6}) {
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(10);
    }
    // One pair per grid row, label first. Where the second item is x, y, rozmiar or opcje it is
    // the container row, because the boxes and buttons themselves sit inside it.
    const QList<QPair<QWidget *, QWidget *>> wiersze{
        {Label11, LabelID}, {Label4, Edit2},   {Label5, CheckBox1}, {Label6, ComboBox30}, {Label32, CheckBox5},
        {Label31, ComboBox6}, {Label2, x},     {Label3, y},         {Label12, rozmiar},   {Label13, opcje}};
    for (int r = 0; r < wiersze.size(); ++r) {
        siatka->addWidget(wiersze.at(r).first, r, 0);
        siatka->addWidget(wiersze.at(r).second, r, 1);
    }
    zmienna->addLayout(siatka);
    uklad->addWidget(PanelWlasciwosci);
    // Takes up the spare height, which keeps the readout at the bottom even while the variable
    // panel is hidden.
    uklad->addStretch(1);

    // The readout.
    auto *odczyt = new QHBoxLayout;
    LabelX = etykieta(QString(), "LabelX", tresc);
    LabelY = etykieta(QString(), "LabelY", tresc);
    odczyt->addWidget(LabelX, 1);
    odczyt->addWidget(LabelY, 1);
    uklad->addLayout(odczyt);
    // The pane is never narrower than its boxes (the scroll box would cut them off).
    przewijanie->setMinimumWidth(tresc->minimumSizeHint().width()
                                 + przewijanie->style()->pixelMetric(QStyle::PM_ScrollBarExtent));

    // editingFinished comes on Enter and again when the box loses focus, so one edit can be
    // reported twice, and a visit without any edit is reported too. The handlers therefore compare
    // the text with the stored value before they change it.
    connect(Edit3, &QLineEdit::editingFinished, this, &TFormSerwerWirtualnyObiektWlasciwosci::Edit3Exit);
    connect(Edit5, &QLineEdit::editingFinished, this, &TFormSerwerWirtualnyObiektWlasciwosci::Edit5Exit);
    connect(Edit2, &QLineEdit::editingFinished, this, &TFormSerwerWirtualnyObiektWlasciwosci::Edit2Exit);
    // This signal also fires when the program changes the selection, so the code that fills
    // ComboBox1 or selects a row in it has to block its signals first.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TFormSerwerWirtualnyObiektWlasciwosci::ComboBox1Change);
    connect(ComboBox6, &QComboBox::currentIndexChanged, this, &TFormSerwerWirtualnyObiektWlasciwosci::ComboBox6Change);
    connect(UpDown4, &TUpDown::Click, this, &TFormSerwerWirtualnyObiektWlasciwosci::UpDown4Click);
    connect(UpDown3, &TUpDown::Click, this, &TFormSerwerWirtualnyObiektWlasciwosci::UpDown3Click);
    // clicked is used and not toggled, so setChecked() in PokazWlasciwosciZmiennej shows a
    // variable's font style without writing it back.
    connect(RzToolButton3, &QToolButton::clicked, this, &TFormSerwerWirtualnyObiektWlasciwosci::RzToolButton3Click);
    connect(RzToolButton4, &QToolButton::clicked, this, &TFormSerwerWirtualnyObiektWlasciwosci::RzToolButton4Click);
    connect(RzToolButton5, &QToolButton::clicked, this, &TFormSerwerWirtualnyObiektWlasciwosci::RzToolButton5Click);
    // A tick by the user (mouse or space bar), not one set by the program.
    connect(CheckBox5, &QCheckBox::clicked, this, &TFormSerwerWirtualnyObiektWlasciwosci::CheckBox5MouseUp);
    connect(ButtonTest, &QPushButton::clicked, this, [] {});
    // Stays hidden until PokazWlasciwosciZmiennej finds a variable to show.
    PanelWlasciwosci->hide();
}

// Shows a colour and, only when Zmiana is set, also writes it to the variable. The picker's own
// signal is blocked in an inner scope and the handler is called directly afterwards, so it runs
// once with Zmiana and not at all without it. Alpha is not carried over.
void TFormSerwerWirtualnyObiektWlasciwosci::UstawKolor(const QColor &Kolor, bool Zmiana)
{
    {
        const QSignalBlocker cicho(RzColorEdit1);
        RzColorEdit1->UstawKolor(TColor::fromRgb(quint8(Kolor.red()), quint8(Kolor.green()), quint8(Kolor.blue())));
    }
    if (Zmiana)
        RzColorEdit1Change();
}

// The result is built from red, green and blue alone, so it is opaque.
QColor TFormSerwerWirtualnyObiektWlasciwosci::Kolor() const
{
    const TColor k = RzColorEdit1->Kolor();
    return QColor(k.red(), k.green(), k.blue());
}

// Each showing starts with no variable selected. Running this more than once is harmless for the
// filter: Qt keeps a single entry for the same filter object on the same target.
void TFormSerwerWirtualnyObiektWlasciwosci::FormShow()
{
    UkryjWlasciwosciZmiennej();
    ButtonTest->setVisible(FunkcjeSerwisoweWidoczne);
    // Closing the floating window frees it, as "Ukryj okno" does.
    if (QDockWidget *d = OknoDokowania())
        d->installEventFilter(this);
}

bool TFormSerwerWirtualnyObiektWlasciwosci::eventFilter(QObject *Obiekt, QEvent *Zdarzenie)
{
    // The base class goes first so that it can refuse the close; the window is freed only if the
    // event is still accepted after that. deleteLater() is needed because the window is still in
    // the middle of receiving this event, and deleting it at once would leave Qt working on a dead
    // object.
    const bool wynik = TFormaDokowana::eventFilter(Obiekt, Zdarzenie);
    if (Zdarzenie->type() == QEvent::Close && Obiekt == OknoDokowania() && Zdarzenie->isAccepted())
        Obiekt->deleteLater();
    return wynik;
}

void TFormSerwerWirtualnyObiektWlasciwosci::Docked()
{
    // The base class handles the docking first. The size grip is of use only on a floating window,
    // so it goes off here and comes back in UnDocked.
    TFormaDokowana::Docked();
    StatusBar1->setSizeGripEnabled(false);
}

void TFormSerwerWirtualnyObiektWlasciwosci::UnDocked()
{
    TFormaDokowana::UnDocked();
    StatusBar1->setSizeGripEnabled(true);
}

// --- Object part ------------------------------------------------------------

void TFormSerwerWirtualnyObiektWlasciwosci::PokazWlasciwosciObiektu()
{
    // Rebuilding the list leaves "Brak" selected; the object's own graphic is selected separately
    // through WybierzPozycjeGrafiki. Setting the texts below does not emit editingFinished, so
    // nothing is written back to the editor. The cursor is moved to 0 so that a long text shows
    // its beginning.
    WyswietlDostepneGrafiki();
    if (TFormSerwerNowyWirtualnyObiekt *e = edytor()) {
        Edit3->setText(e->LabelNazwaObiektu->text());
        Edit5->setText(e->Opis);
        Edit3->setCursorPosition(0);
        Edit5->setCursorPosition(0);
    }
}

// Row 0 is "Brak" and row n stands for table entry n - 1, so the number printed in front of a name
// equals its row: entry 0 is shown as "1. " in row 1. Without DB the list holds "Brak" alone.
void TFormSerwerWirtualnyObiektWlasciwosci::WyswietlDostepneGrafiki()
{
    // Clearing the list and adding the first row both change the current index. Unblocked, each
    // would reach ComboBox1Change and drop the object's background.
    const QSignalBlocker blokada(ComboBox1);
    ComboBox1->clear();
    ComboBox1->addItem(QStringLiteral("Brak"));
    if (DB) {
        const QVector<TFileGraphic> &g = DB->SerwerTablicaGrafik;
        for (qsizetype i = 0; i < g.size(); ++i)
            ComboBox1->addItem(QString::number(i + 1) + QStringLiteral(". ") + g.at(i).Name + QStringLiteral(" - ")
                               + g.at(i).Description);
    }
    ComboBox1->setCurrentIndex(0);
}

void TFormSerwerWirtualnyObiektWlasciwosci::WybierzPozycjeGrafiki(int Pozycja)
{
    // The list must have one row more than the table, for "Brak": with 5 graphics, 6 rows. Any
    // other count means that the table has grown or shrunk since the list was filled, and it is
    // filled again before the row is chosen.
    if (ComboBox1->count() != (DB ? DB->SerwerTablicaGrafik.size() : 0) + 1)
        WyswietlDostepneGrafiki();
    const QSignalBlocker blokada(ComboBox1);
    // With 5 graphics the positions 0 to 5 are valid; -1 or 6 falls back to "Brak". The signal is
    // blocked because the choice comes from the program and must not be sent back to the editor as
    // a new one.
    ComboBox1->setCurrentIndex(Pozycja >= 0 && Pozycja < ComboBox1->count() ? Pozycja : 0);
}

// An unchanged name is not passed on, so merely leaving the box does not count as a rename.
// Edit5Exit treats the description in the same way.
void TFormSerwerWirtualnyObiektWlasciwosci::Edit3Exit()
{
    TFormSerwerNowyWirtualnyObiekt *e = edytor();
    if (!e || e->LabelNazwaObiektu->text() == Edit3->text())
        return;
    e->ZmienNazweObiektu(Edit3->text());
}

void TFormSerwerWirtualnyObiektWlasciwosci::Edit5Exit()
{
    TFormSerwerNowyWirtualnyObiekt *e = edytor();
    if (!e || e->Opis == Edit5->text())
        return;
    e->ZmienOpisObiektu(Edit5->text());
}

void TFormSerwerWirtualnyObiektWlasciwosci::ComboBox1Change()
{
    TFormSerwerNowyWirtualnyObiekt *e = edytor();
    if (!e || !DB)
        return;
    try {
        // Row 3 takes the ID of entry 2. An empty selection (-1) gives ID 0, the same as "Brak".
        const int pozycja = ComboBox1->currentIndex();
        const QVector<TFileGraphic> &grafiki = DB->SerwerTablicaGrafik;
        // "Brak" (or a position past the table) is no background.
        e->WybierzGrafike(pozycja > 0 && pozycja <= grafiki.size() ? grafiki.at(pozycja - 1).ID : 0);
    } catch (...) {
        // Exceptions are stopped here because this runs as a slot, and Qt does not support
        // exceptions passing through its signal delivery.
        DodajBladDoLogu(QStringLiteral("Nie udało się wybrać grafiki obiektu!"));
    }
}

// Moves the number in the box by one arrow click and returns the difference, not the new value,
// because both callers apply a difference. A box going from 12 to 13 gives 1, and one left as it
// was gives 0. Text that is no number brings a message and no result, and the callers then change
// nothing.
std::optional<double> TFormSerwerWirtualnyObiektWlasciwosci::Krok(TPrzyciskStrzalki Button, QLineEdit *Edit)
{
    const std::optional<double> przed = OdczytajLiczbe(Edit->text().trimmed());
    if (!przed) {
        TServerFunctions::Komunikat(QStringLiteral("Błąd"),
                                    QStringLiteral("'") + Edit->text()
                                        + QStringLiteral("' nie jest poprawną wartością liczbową"),
                                    MB_OK | MB_ICONERROR);
        return std::nullopt;
    }
    ZmienLiczbeStrzalka(Button, Edit, 1, 100);
    // Read back from the box, so the difference matches what was really written there and not an
    // assumed step.
    const std::optional<double> po = OdczytajLiczbe(Edit->text().trimmed());
    if (!po)
        return std::nullopt;
    return *po - *przed;
}

void TFormSerwerWirtualnyObiektWlasciwosci::UpDown4Click(TPrzyciskStrzalki Button)
{
    // The arrows are off while the change is applied and redrawn, so further clicks cannot pile
    // up. There is no return between here and the last line, which switches them on again; keep it
    // that way when adding checks.
    UpDown4->setEnabled(false);
    if (TFormSerwerNowyWirtualnyObiekt *e = edytor()) {
        if (const std::optional<double> roznica = Krok(Button, Edit7)) {
            // The editor gets the difference first, then redraws, and only then is the new base
            // size stored from the box. The fallback keeps the old size if the box cannot be read.
            // The variable's own size is shown again last, since the object's change can alter it.
            e->ZmienRozmiarCzcionkiObiektu(*roznica);
            e->OdswiezNiektoreZmienne();
            e->PowiekszenieCzcionki = OdczytajLiczbe(Edit7->text().trimmed()).value_or(e->PowiekszenieCzcionki);
            WyswietlRozmiarCzcionkiZmiennej();
        }
    }
    UpDown4->setEnabled(true);
}

void TFormSerwerWirtualnyObiektWlasciwosci::WyswietlRozmiarCzcionkiZmiennej()
{
    TFormSerwerNowyWirtualnyObiekt *e = edytor();
    // isHidden() tells whether the panel itself was hidden, so the box is also refreshed while the
    // whole pane is out of sight, for instance behind another tab.
    if (!e || PanelWlasciwosci->isHidden() || IdKliknietej <= 0)
        return;
    // The index is looked up again because the table may have changed since the variable was
    // clicked.
    IndeksWTablicy = e->getIndexVariable(IdKliknietej);
    if (IndeksWTablicy >= 0)
        Edit4->setText(liczbaCalkowita(e->TablicaZmiennych.at(IndeksWTablicy).FontSize));
}

void TFormSerwerWirtualnyObiektWlasciwosci::WyswietlRozmiarCzcionki()
{
    // A locked box (no background) stays empty.
    if (!m_rozmiarOdblokowany)
        return;
    if (TFormSerwerNowyWirtualnyObiekt *e = edytor())
        Edit7->setText(liczbaCalkowita(e->PowiekszenieCzcionki));
}

void TFormSerwerWirtualnyObiektWlasciwosci::BlokujRozmiarCzcionkiObiekt(bool Stan)
{
    // Stan true unlocks the box and false locks it, whatever the method's name suggests. The flag
    // has to be set first because WyswietlRozmiarCzcionki does nothing while it is false.
    // Unlocking fills only an empty box, so repeated calls leave a size already shown alone.
    m_rozmiarOdblokowany = Stan;
    if (!Stan)
        Edit7->clear();
    else if (Edit7->text().isEmpty())
        WyswietlRozmiarCzcionki();
    for (QWidget *w : std::initializer_list<QWidget *>{LabelRozmiarCzcionki, Edit7, UpDown4})
        w->setEnabled(Stan);
}

// --- Variable part ----------------------------------------------------------

const TVariable *TFormSerwerWirtualnyObiektWlasciwosci::Zmienna()
{
    // Finds the shown variable and, as a side effect, refreshes IndeksWTablicy. The pointer leads
    // into the editor's own table and holds only until that table changes, so take what you need
    // from it before calling anything that edits the table.
    TFormSerwerNowyWirtualnyObiekt *e = edytor();
    if (!e || IdKliknietej < 0)
        return nullptr;
    IndeksWTablicy = e->getIndexVariable(IdKliknietej);
    return IndeksWTablicy < 0 ? nullptr : &e->TablicaZmiennych.at(IndeksWTablicy);
}

void TFormSerwerWirtualnyObiektWlasciwosci::UstawIndexTypuZmiennej(QComboBox *Pole, quint8 Typ)
{
    // A Typ without a row leaves the selection as it is. ComboBox30 has no change handler in this
    // class, so setting it writes nothing.
    const int p = pozycjaTypu(Typ);
    if (Pole && p >= 0)
        Pole->setCurrentIndex(p);
}

// Controls visibility only. Whether the controls can be used is a separate matter, set from the
// variable's SynopsisVisibility.
void TFormSerwerWirtualnyObiektWlasciwosci::PokazOpcjeCzcionki(bool Tryb)
{
    for (QWidget *w : std::initializer_list<QWidget *>{Label13, RzToolButton3, RzToolButton4, RzToolButton5,
                                                        RzColorEdit1, Label12, Edit4, UpDown3})
        w->setVisible(Tryb);
}

// Fills the lower panel from the editor's table. An unknown id changes nothing in the panel: the
// previous variable stays shown and selected, although IndeksWTablicy is then negative.
void TFormSerwerWirtualnyObiektWlasciwosci::PokazWlasciwosciZmiennej(qint32 IdRecord)
{
    TFormSerwerNowyWirtualnyObiekt *e = edytor();
    if (!e)
        return;
    TBlokadaRysowania blokada(this);
    try {
        IndeksWTablicy = e->getIndexVariable(IdRecord);
        if (IndeksWTablicy >= 0) {
            // A copy on purpose: filling the controls can start handlers that write to the table,
            // and a reference might then point to moved data.
            const TVariable v = e->TablicaZmiennych.at(IndeksWTablicy);
            // Set before the controls are filled, so a handler started by the filling acts on this
            // variable and not on the previous one.
            IdKliknietej = IdRecord;
            PanelWlasciwosci->show();
            LabelID->setText(QString::number(v.ID));
            CheckBox1->setChecked(v.IsActive != 0);
            UstawIndexTypuZmiennej(ComboBox30, v.Typ);
            Edit2->setText(v.DisplayName);
            Edit2->setCursorPosition(0);
            CheckBox5->setChecked(v.SynopsisVisibility);
            Edit6->setText(SvgLiczba(v.SynopsisX));
            Edit1->setText(SvgLiczba(v.SynopsisY));
            // A long general number reads from its start.
            Edit6->setCursorPosition(0);
            Edit1->setCursorPosition(0);
            // The list's own hidden state decides whether its label is shown. isHidden() is asked
            // because isVisible() would also be false when only the surrounding window is not on
            // screen.
            const bool czcionka = WypelnijListeAtrybutowIUstawAktualny(v, ComboBox6);
            Label31->setVisible(!ComboBox6->isHidden());
            PokazOpcjeCzcionki(czcionka);
            Edit4->setText(liczbaCalkowita(v.FontSize));
            RzToolButton3->setChecked(v.FontBold);
            RzToolButton4->setChecked(v.FontItalic);
            RzToolButton5->setChecked(v.FontUnderline);
            // An unreadable colour is logged and shown as black. The inner try keeps such an error
            // from ending the method, so the remaining controls still get their state.
            TColor kolor = TColor::fromRgb(0, 0, 0);
            try {
                kolor = TServerConversions::HtmlToColor(v.FontColor, kolor);
            } catch (const std::exception &) {
                DodajBladDoLogu(QStringLiteral("Niepoprawny kolor czcionki: ") + v.FontColor);
            }
            // false means show only: the colour has just been read from the variable and must not
            // be written back, least of all the black that replaces an unreadable one.
            UstawKolor(QColor(kolor.red(), kolor.green(), kolor.blue()), false);
            // The drawn-or-not state enables its controls.
            for (QWidget *w : std::initializer_list<QWidget *>{Label31, ComboBox6, Label2, Label3, Edit6, Edit1,
                                                               UpDown1, UpDown2, Label12, Edit4, UpDown3, Label13,
                                                               RzToolButton3, RzToolButton4, RzToolButton5})
                w->setEnabled(v.SynopsisVisibility);
        }
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Nie udało się pokazać właściwości zmiennej!"));
    }
}

void TFormSerwerWirtualnyObiektWlasciwosci::UkryjWlasciwosciZmiennej()
{
    // The id goes first. Hiding the panel can take the focus from Edit2, which emits
    // editingFinished; with the id at -1 Edit2Exit finds no variable and writes nothing.
    IdKliknietej = -1;
    PanelWlasciwosci->hide();
}

void TFormSerwerWirtualnyObiektWlasciwosci::CheckBox5MouseUp()
{
    // By the time clicked arrives the box already holds its new state, so it is passed on as it
    // stands.
    if (IdKliknietej >= 0)
        ZmienStanSynoptyki(CheckBox5->isChecked());
}

// Puts the shown variable on the drawing or takes it off. The working copy changes first, then the
// controls, the drawing and the row in the assigned-variables pane, so the drawing is updated from
// data that already holds the new state.
void TFormSerwerWirtualnyObiektWlasciwosci::ZmienStanSynoptyki(bool Checked)
{
    const TVariable *v = Zmienna();
    TFormSerwerNowyWirtualnyObiekt *e = edytor();
    if (!v || !e)
        return;
    // Copied now because the change on the next line may move the table's data and leave v
    // dangling.
    const qint32 id = v->ID;
    e->KopiaRobocza.UstawNaSynoptyce(id, Checked);
    for (QWidget *w : std::initializer_list<QWidget *>{Label31, ComboBox6, Label2, Label3, Edit6, Edit1, UpDown1,
                                                       UpDown2, Label12, Edit4, UpDown3, Label13, RzToolButton3,
                                                       RzToolButton4, RzToolButton5})
        w->setEnabled(Checked);
    // Switching on redraws the variables as a whole, while switching off removes just this one.
    if (Checked)
        e->WyswietlZmienneSVG();
    else
        e->UsunZmiennaZSynoptyki(IdKliknietej);
    // The assigned-variables pane may not exist, and then there is no row to update.
    if (FormSerwerWirtualnyObiektPrzypisaneZmienne)
        FormSerwerWirtualnyObiektPrzypisaneZmienne->UstawStanSynoptykiNaLiscie(id, Checked);
}

void TFormSerwerWirtualnyObiektWlasciwosci::ComboBox6Change()
{
    // This handler and the next five differ only in the Nastawa number they pass on. With no
    // variable shown they do nothing.
    if (IdKliknietej >= 0)
        ZmienUstawienieZminnej(IdKliknietej, 1);
}

void TFormSerwerWirtualnyObiektWlasciwosci::Edit2Exit()
{
    if (IdKliknietej >= 0)
        ZmienUstawienieZminnej(IdKliknietej, 2);
}

void TFormSerwerWirtualnyObiektWlasciwosci::RzToolButton3Click()
{
    if (IdKliknietej >= 0)
        ZmienUstawienieZminnej(IdKliknietej, 3);
}

void TFormSerwerWirtualnyObiektWlasciwosci::RzToolButton4Click()
{
    if (IdKliknietej >= 0)
        ZmienUstawienieZminnej(IdKliknietej, 4);
}

void TFormSerwerWirtualnyObiektWlasciwosci::RzToolButton5Click()
{
    if (IdKliknietej >= 0)
        ZmienUstawienieZminnej(IdKliknietej, 5);
}

void TFormSerwerWirtualnyObiektWlasciwosci::RzColorEdit1Change()
{
    // Reached from the picker's signal and also from UstawKolor when that is called with Zmiana
    // set.
    if (IdKliknietej >= 0)
        ZmienUstawienieZminnej(IdKliknietej, 6);
}

// Writes one control's value to the variable. Nastawa selects which: 1 attribute, 2 displayed
// name, 3 bold, 4 italic, 5 underline, 6 colour; other numbers are ignored. Values go through
// KopiaRobocza.Zmien and not straight into the table, and the redraw follows the write so that it
// shows the new value. An id missing from the table ends the call before anything is touched.
void TFormSerwerWirtualnyObiektWlasciwosci::ZmienUstawienieZminnej(qint32 IdRecord, quint8 Nastawa)
{
    TFormSerwerNowyWirtualnyObiekt *e = edytor();
    if (!e)
        return;
    try {
        IndeksWTablicy = e->getIndexVariable(IdRecord);
        if (IndeksWTablicy < 0)
            return;
        TKopiaRoboczaObiektu &kopia = e->KopiaRobocza;
        switch (Nastawa) {
        case 1: {
            PokazOpcjeCzcionki(false);
            const int pozycja = ComboBox6->currentIndex();
            const TVariable &v = e->TablicaZmiennych.at(IndeksWTablicy);
            if (!TSynoptykaZmiennych::ListaAtrybutow(v.Typ).isEmpty()) {
                // Row 0 always means attribute 0; other rows are translated by type, and that may
                // give no result. With no result, or with the attribute the variable already has,
                // no change is made to the working copy.
                std::optional<quint8> a;
                if (pozycja == 0)
                    a = 0;
                else
                    a = TSynoptykaZmiennych::AtrybutNaPozycji(v.Typ, pozycja);
                if (a && *a != v.Attribute)
                    kopia.Zmien(IdRecord, [a](TVariable &z) { z.Attribute = *a; });
            }
            // Fetched again and not taken from v, because the change above may have moved the
            // table's data. The font controls hidden at the start of this case return only if the
            // element for the resulting attribute uses a font.
            const TVariable &po = e->TablicaZmiennych.at(IndeksWTablicy);
            PokazOpcjeCzcionki(TSynoptykaZmiennych::ElementZmiennej(po.Typ, po.Attribute).Czcionka);
            e->OdswiezJednaZmienna(IdRecord);
            break;
        }
        case 2: {
            // An unchanged name is not written to the working copy, though the row in the
            // assigned-variables pane is set in either case. This case asks for no redraw.
            const QString nazwa = Edit2->text();
            if (nazwa != e->TablicaZmiennych.at(IndeksWTablicy).DisplayName)
                kopia.Zmien(IdRecord, [&nazwa](TVariable &z) { z.DisplayName = nazwa; });
            if (FormSerwerWirtualnyObiektPrzypisaneZmienne)
                FormSerwerWirtualnyObiektPrzypisaneZmienne->ZmienNazweZmiennejNaLiscie(IdRecord, nazwa);
            break;
        }
        case 3: {
            // The button has already switched when the click arrives, so this is the new state and
            // not the one to be inverted. The cases for italic and underline work the same way.
            const bool b = RzToolButton3->isChecked();
            kopia.Zmien(IdRecord, [b](TVariable &z) { z.FontBold = b; });
            e->OdswiezJednaZmienna(IdRecord);
            break;
        }
        case 4: {
            const bool b = RzToolButton4->isChecked();
            kopia.Zmien(IdRecord, [b](TVariable &z) { z.FontItalic = b; });
            e->OdswiezJednaZmienna(IdRecord);
            break;
        }
        case 5: {
            const bool b = RzToolButton5->isChecked();
            kopia.Zmien(IdRecord, [b](TVariable &z) { z.FontUnderline = b; });
            e->OdswiezJednaZmienna(IdRecord);
            break;
        }
        case 6: {
            // The colour is kept in the variable as HTML text, the form that
            // PokazWlasciwosciZmiennej turns back with HtmlToColor.
            const QString kolor = TServerConversions::ColorToHtml(RzColorEdit1->Kolor());
            kopia.Zmien(IdRecord, [&kolor](TVariable &z) { z.FontColor = kolor; });
            e->OdswiezJednaZmienna(IdRecord);
            break;
        }
        default:
            break;
        }
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Nie udało się zmienić ustawienia zmiennej!"));
    }
}

void TFormSerwerWirtualnyObiektWlasciwosci::UpDown3Click(TPrzyciskStrzalki Button)
{
    UpDown3->setEnabled(false);
    TFormSerwerNowyWirtualnyObiekt *e = edytor();
    // The checks come before Krok so that the number in the box does not move when there is no
    // variable to take it. IndeksWTablicy serves here only as a sign that the last lookup
    // succeeded; the change itself goes by id.
    if (e && IdKliknietej > 0 && IndeksWTablicy >= 0) {
        if (const std::optional<double> roznica = Krok(Button, Edit4)) {
            e->ZmienRozmiarCzcionkiZmiennej(IdKliknietej, *roznica);
            e->OdswiezJednaZmienna(IdKliknietej);
        }
    }
    UpDown3->setEnabled(true);
}

// --- The editor's hook ------------------------------------------------------

TWlasciwosciObiektu UtworzOknoWlasciwosci(TFormSerwerNowyWirtualnyObiekt *)
{
    // The new pane is not stored here because its constructor registers it in the global pointer.
    // Later calls reuse that pane until it is freed. The editor passed in is not needed: the pane
    // finds its editor through edytor().
    if (!FormSerwerWirtualnyObiektWlasciwosci)
        new TFormSerwerWirtualnyObiektWlasciwosci();
    // Closing the floating window can free the pane while the editor still holds these callbacks.
    // Each of them keeps its own copy of this QPointer, which turns null at that moment, so a late
    // call does nothing. Callbacks made for a freed pane do not pick up its successor; that takes
    // a new call of this function.
    QPointer<TFormSerwerWirtualnyObiektWlasciwosci> o(FormSerwerWirtualnyObiektWlasciwosci);
    TWlasciwosciObiektu w;
    w.Okno = o.data();
    w.PokazWlasciwosciObiektu = [o] {
        if (o)
            o->PokazWlasciwosciObiektu();
    };
    w.UkryjWlasciwosciZmiennej = [o] {
        if (o)
            o->UkryjWlasciwosciZmiennej();
    };
    w.BlokujRozmiarCzcionkiObiekt = [o](bool Stan) {
        if (o)
            o->BlokujRozmiarCzcionkiObiekt(Stan);
    };
    w.WybierzPozycjeGrafiki = [o](int Pozycja) {
        if (o)
            o->WybierzPozycjeGrafiki(Pozycja);
    };
    w.PokazWlasciwosciZmiennej = [o](qint32 IdRecord) {
        if (o)
            o->PokazWlasciwosciZmiennej(IdRecord);
    };
    return w;
}
