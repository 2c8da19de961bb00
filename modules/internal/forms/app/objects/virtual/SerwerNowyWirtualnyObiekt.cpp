/*
 * Edits one virtual object in a working copy, KopiaRobocza, and sends it to the server as one
 * request when the user saves. Opening fills the copy from the shared tables in DB, then builds
 * the card column, the side panes and the background. Cards are numbered from 0: the synoptic
 * first, then the object's own cards, then the history card, and that number ties panels, table
 * entries and mask bits together. Mouse and drag events of the drawing arrive through eventFilter,
 * move an element on the layer and are written to the working copy on release or drop.
 */
#include "SerwerNowyWirtualnyObiekt.h"

#include "BlokadaRysowania.h"
#include "OknoDialogowe.h"
#include "CardPanel.h"
#include "Centrowanie.h"
#include "GrupyZmiennych.h"
#include "Communication.h"
#include "FormatGrafiki.h"
#include "KodyZapytan.h"
#include "KursorOczekiwania.h"
#include "ListViewEx.h"
#include "app/objects/ListaObiektow.h"
#include "Log.h"
#include "MessageBoxService.h"
#include "RysunekSVG.h"
#include "SerwerFunkcje.h"
#include "SerwerNowaNazwa.h"
#include "SerwerOknoCzekania.h"
#include "SerwerWirtualnyObiektPrzypisaneZmienne.h"
#include "SerwerWirtualnyObiektPrzypisanieZmiennych.h"
#include "SerwerWirtualnyObiektWlasciwosci.h"
#include "StanProgramu.h"
#include "ZakonczenieZadania.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QBuffer>
#include <QImageReader>
#include <QCloseEvent>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QToolButton>
#include <QThread>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include <cmath>

TFormSerwerNowyWirtualnyObiekt *FormSerwerNowyWirtualnyObiekt = nullptr;
// Factory for the property sheet, replaceable from outside. UtworzWlasciwosciObiektu accepts an
// empty function here, and also a result without a window.
std::function<TWlasciwosciObiektu(TFormSerwerNowyWirtualnyObiekt *)> TFormSerwerNowyWirtualnyObiekt::UtworzWlasciwosci =
    UtworzOknoWlasciwosci;

namespace {

const QString kNowy = QStringLiteral("Nowy");
const QString kEdytuj = QStringLiteral("Edytuj");

// The request codes of "updateVirtualObject" and "editVirtualVariable".
constexpr int SzerokoscWasko = 43;
// SVG2Image2Click switches the card column between these two widths and tells its state from the
// current width alone.
constexpr int SzerokoscSzeroko = 200;

// The palette colour shows only when the widget fills its own background, hence the last call.
void pokoloruj(QWidget *w, const QColor &Kolor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Kolor);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// The global is read afresh on each call because the pane comes and goes: closeEvent deletes it
// and FormShow makes another. Do not keep the result across code that may close the pane.
TFormSerwerWirtualnyObiektPrzypisaneZmienne *panel() { return FormSerwerWirtualnyObiektPrzypisaneZmienne; }

// The pane's list; null while the pane does not exist.
TListViewEx *listaPanelu() { return panel() ? panel()->ListViewEx1 : nullptr; }

// Gives 0 both for an empty list and for a missing pane; the callers treat the two alike, as an
// object with no variables assigned.
int wierszePanelu() { return listaPanelu() ? listaPanelu()->RowCount() : 0; }

Json::Value liczba(double v) { return Json::Value(v); }

// What the background draws for a graphic: an SVG as it is, a PNG (its Base64
// text) in the SVG wrapper, at its size or, without one, the picture's own.
QString TekstPodkladu(const TFileGraphic &Grafika)
{
    // Whatever is not a PNG is taken to be SVG text already. The extension is compared without
    // regard to case, so "PNG" and "png" are the same.
    if (Grafika.Extension.compare(QLatin1String("png"), Qt::CaseInsensitive) != 0)
        return Grafika.SVG;
    QSize rozmiar(Grafika.Width, Grafika.Height);
    // One missing dimension is enough to discard both: a stored 640 by 0 is replaced by the size
    // read from the picture itself.
    if (rozmiar.width() <= 0 || rozmiar.height() <= 0) {
        // QBuffer works on this array through a pointer, so the array has to stay alive as long as
        // the reader is used.
        QByteArray dane = QByteArray::fromBase64(Grafika.SVG.toLatin1());
        QBuffer bufor(&dane);
        rozmiar = QImageReader(&bufor, "png").size();
    }
    // An unreadable picture yields an invalid size of -1 by -1, which is raised to 0 by 0 here.
    return FormatGrafiki::OpakowaniePNG(std::max(rozmiar.width(), 0), std::max(rozmiar.height(), 0), Grafika.SVG);
}

// Shared by closeEvent and by the command that lists the assigned variables again, since both
// discard unsaved work.
QString PytanieOZmianach()
{
    return QStringLiteral("Wykryto zmiany w tym projekcie. Po zamknięciu tego okna wszelkie zmiany zostaną "
                          "utracone. Czy na pewno chcesz kontynuować?");
}

} // namespace

// --- Pictures ---------------------------------------------------------------

QByteArray TFormSerwerNowyWirtualnyObiekt::SVGKarta()
{
    // The pictures are kept as SVG source in the code, so they can be loaded into a widget from
    // bytes without a file or resource.
    return QByteArrayLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\"><rect x=\"3\" y=\"4\" width=\"18\" "
        "height=\"16\" rx=\"2\" fill=\"none\" stroke=\"#0093ff\" stroke-width=\"2\"/><path d=\"M7 9h10M7 13h10M7 "
        "17h6\" stroke=\"#0093ff\" stroke-width=\"2\"/></svg>");
}

QByteArray TFormSerwerNowyWirtualnyObiekt::SVGHistoria()
{
    return QByteArrayLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\"><circle cx=\"12\" cy=\"12\" r=\"9\" "
        "fill=\"none\" stroke=\"#0093ff\" stroke-width=\"2\"/><path d=\"M12 7v5l4 2\" fill=\"none\" "
        "stroke=\"#0093ff\" stroke-width=\"2\"/></svg>");
}

QByteArray TFormSerwerNowyWirtualnyObiekt::SVGSynoptyka()
{
    return QByteArrayLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\"><rect x=\"2\" y=\"3\" width=\"20\" "
        "height=\"15\" rx=\"1\" fill=\"none\" stroke=\"#0093ff\" stroke-width=\"2\"/><path d=\"M5 14l4-5 3 3 3-4 "
        "4 6\" fill=\"none\" stroke=\"#0093ff\" stroke-width=\"2\"/><path d=\"M8 21h8\" stroke=\"#0093ff\" "
        "stroke-width=\"2\"/></svg>");
}

QByteArray TFormSerwerNowyWirtualnyObiekt::SVGDyskietka()
{
    // The view box of 80 units matches the 80 pixel size given in PokazDyskietkeDoZapisu, so one
    // unit is one pixel.
    return QByteArrayLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 80 80\"><circle cx=\"40\" cy=\"40\" r=\"30\" "
        "fill=\"#0093ff\"/><path d=\"M27 25h21l6 6v24H27z\" fill=\"#ffffff\"/><rect x=\"32\" y=\"25\" "
        "width=\"13\" height=\"9\" fill=\"#0093ff\"/><rect x=\"32\" y=\"42\" width=\"17\" height=\"10\" "
        "fill=\"#0093ff\"/></svg>");
}

QByteArray TFormSerwerNowyWirtualnyObiekt::SVGDodaj()
{
    // Drawn in the top-left 100 units: the icon sits 100 pixels from the panel's edges.
    return QByteArrayLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 120 120\"><circle cx=\"50\" cy=\"50\" r=\"36\" "
        "fill=\"#0093ff\"/><path d=\"M50 32v36M32 50h36\" stroke=\"#ffffff\" stroke-width=\"8\"/></svg>");
}

QByteArray TFormSerwerNowyWirtualnyObiekt::SVGMenu()
{
    // Drawn in white because it lies on the blue title bar.
    return QByteArrayLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\"><path d=\"M3 6h18M3 12h18M3 18h18\" "
        "stroke=\"#ffffff\" stroke-width=\"2\"/></svg>");
}

// --- Construction -----------------------------------------------------------

TFormSerwerNowyWirtualnyObiekt::TFormSerwerNowyWirtualnyObiekt()
    : QMainWindow(nullptr)
{
    setObjectName(QStringLiteral("FormSerwerNowyWirtualnyObiekt"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setDockOptions(QMainWindow::AnimatedDocks);
    resize(1200, 760);
    // The first instance claims the global before its controls are built; a later one leaves it
    // alone, and the destructor clears it only for the instance that holds it.
    if (!FormSerwerNowyWirtualnyObiekt)
        FormSerwerNowyWirtualnyObiekt = this;
    UtworzKontrolki();
    UtworzMenu();

    // Code that finishes server tasks reaches the editor through these callbacks instead of the
    // class itself. They capture this, so they must be withdrawn before the window is gone.
    CeleZakonczenia.FormSerwerNowyWirtualnyObiekt = TCelSerwerNowyWirtualnyObiekt{
        .WynikOperacji = [this] { return WynikOperacji; },
        .Close = [this] { close(); },
        .IdWybranejGrafiki = [this] { return int(IdWybranejGrafiki); },
        .WyswietlWybranyPodklad = [this](int Id) { WyswietlWybranyPodklad(Id); },
        .UstawWynikOperacji = [this](const QString &Wynik) { WynikOperacji = Wynik; },
    };
    // The object pages open the editor through this hook.
    OknoWirtualnegoObiektu.PokazOknoWirtualnegoObiektu = [this](QWidget *Opener, const QString &Tryb, int Indeks) {
        PokazOknoWirtualnegoObiektu(Opener, Tryb, Indeks);
    };
}

TFormSerwerNowyWirtualnyObiekt::~TFormSerwerNowyWirtualnyObiekt()
{
    // Both hook sets hold lambdas that capture this window. Emptying them here keeps a late answer
    // or an object page from calling into a destroyed editor.
    CeleZakonczenia.FormSerwerNowyWirtualnyObiekt.reset();
    OknoWirtualnegoObiektu = TOknoWirtualnegoObiektu();
    if (FormSerwerNowyWirtualnyObiekt == this)
        FormSerwerNowyWirtualnyObiekt = nullptr;
}

// Creates the whole window in code, from the title bar down to the status bar. Widgets that have
// no click signal of their own, such as labels and pictures, get this window as event filter, and
// eventFilter turns a left release on them into the matching click method.
void TFormSerwerNowyWirtualnyObiekt::UtworzKontrolki()
{
    auto *srodek = new QWidget(this);
    srodek->setObjectName(QStringLiteral("Panel1"));
    setCentralWidget(srodek);
    auto *uklad = new QVBoxLayout(srodek);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);

    // Title bar.
    BelkaNiebieska = new QWidget(srodek);
    BelkaNiebieska->setObjectName(QStringLiteral("BelkaNiebieska"));
    BelkaNiebieska->setFixedHeight(43);
    pokoloruj(BelkaNiebieska, QColor(0, 147, 255));
    auto *belka = new QHBoxLayout(BelkaNiebieska);
    belka->setContentsMargins(0, 0, 12, 0);
    belka->setSpacing(10);
    SVG2Image2 = new QSvgWidget(BelkaNiebieska);
    SVG2Image2->setObjectName(QStringLiteral("SVG2Image2"));
    SVG2Image2->load(SVGMenu());
    SVG2Image2->setFixedSize(43, 43);
    SVG2Image2->setContentsMargins(8, 8, 8, 8);
    SVG2Image2->setCursor(Qt::PointingHandCursor);
    SVG2Image2->installEventFilter(this);
    belka->addWidget(SVG2Image2);
    LabelNazwaUrzadzenia = new QLabel(QStringLiteral("Wirtualne urządzenie"), BelkaNiebieska);
    LabelNazwaUrzadzenia->setObjectName(QStringLiteral("LabelNazwaUrzadzenia"));
    LabelNazwaObiektu = new QLabel(QStringLiteral("Wirtualny obiekt"), BelkaNiebieska);
    LabelNazwaObiektu->setObjectName(QStringLiteral("LabelNazwaObiektu"));
    LabelNazwaObiektu->setToolTip(QStringLiteral("Kliknij, aby zmienić nazwę obiektu"));
    LabelNazwaObiektu->setCursor(Qt::PointingHandCursor);
    LabelNazwaObiektu->installEventFilter(this);
    for (QLabel *l : {LabelNazwaUrzadzenia, LabelNazwaObiektu}) {
        // Names come from data, and plain text keeps QLabel from reading something like "<b>" in a
        // name as formatting.
        l->setTextFormat(Qt::PlainText);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(p);
    }
    QFont duza = LabelNazwaObiektu->font();
    duza.setPointSize(duza.pointSize() + 3);
    duza.setBold(true);
    LabelNazwaObiektu->setFont(duza);
    belka->addWidget(LabelNazwaObiektu);
    belka->addWidget(LabelNazwaUrzadzenia);
    belka->addStretch(1);
    uklad->addWidget(BelkaNiebieska);

    auto *dol = new QHBoxLayout;
    dol->setContentsMargins(0, 0, 0, 0);
    dol->setSpacing(0);
    uklad->addLayout(dol, 1);

    // The card column.
    MenuBoczne = new QFrame(srodek);
    MenuBoczne->setObjectName(QStringLiteral("MenuBoczne"));
    MenuBoczne->setFixedWidth(SzerokoscWasko);
    pokoloruj(MenuBoczne, QColor(249, 249, 249));
    auto *kolumna = new QVBoxLayout(MenuBoczne);
    kolumna->setContentsMargins(0, 0, 0, 0);
    kolumna->setSpacing(0);
    Panel14 = new QFrame(MenuBoczne);
    Panel14->setObjectName(QStringLiteral("Panel14"));
    Panel14->setFixedHeight(8);
    Panel14->setContextMenuPolicy(Qt::CustomContextMenu);
    kolumna->addWidget(Panel14);
    PopupMenuKart = new QMenu(this);
    PopupMenuKart->setObjectName(QStringLiteral("PopupMenuKart"));
    DodajNowaKarte1 = PopupMenuKart->addAction(QStringLiteral("Dodaj nową kartę"));
    DodajNowaKarte1->setObjectName(QStringLiteral("DodajNowaKarte1"));
    // Checked each time the menu opens, because the number of own cards changes while the window
    // is up.
    connect(PopupMenuKart, &QMenu::aboutToShow, this,
            [this] { DodajNowaKarte1->setVisible(IloscKartWlasnych < MaksymalnaIloscKart); });
    connect(DodajNowaKarte1, &QAction::triggered, this, [this] { DodajNowaKarte(); });
    connect(Panel14, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenuKart->popup(Panel14->mapToGlobal(p)); });
    ScrollBoxKart = new QScrollArea(MenuBoczne);
    ScrollBoxKart->setObjectName(QStringLiteral("ScrollBoxKart"));
    ScrollBoxKart->setFrameShape(QFrame::NoFrame);
    // The panel follows the width of the scroll area, while its minimum height, set by
    // UstawZasiegKart, decides when a scroll bar appears.
    ScrollBoxKart->setWidgetResizable(true);
    ScrollBoxKart->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PanelKart = new QWidget;
    PanelKart->setObjectName(QStringLiteral("PanelKart"));
    pokoloruj(PanelKart, QColor(249, 249, 249));
    UkladKart = new QVBoxLayout(PanelKart);
    UkladKart->setContentsMargins(0, 0, 0, 0);
    UkladKart->setSpacing(0);
    // The stretch stays the last item and pushes the cards to the top; UtworzPanelKarty relies on
    // it when it inserts at count() - 1.
    UkladKart->addStretch(1);
    ScrollBoxKart->setWidget(PanelKart);
    kolumna->addWidget(ScrollBoxKart, 1);
    dol->addWidget(MenuBoczne);

    auto *prawa = new QVBoxLayout;
    prawa->setContentsMargins(0, 0, 0, 0);
    prawa->setSpacing(0);
    dol->addLayout(prawa, 1);

    // The ladder.
    BelkaDrabina = new QWidget(srodek);
    BelkaDrabina->setObjectName(QStringLiteral("BelkaDrabina"));
    BelkaDrabina->setFixedHeight(40);
    pokoloruj(BelkaDrabina, QColor(255, 255, 255));
    auto *drabina = new QHBoxLayout(BelkaDrabina);
    drabina->setContentsMargins(10, 4, 10, 4);
    drabina->setSpacing(8);
    SVGObrazekNaDrabinie = new QSvgWidget(BelkaDrabina);
    SVGObrazekNaDrabinie->setObjectName(QStringLiteral("SVGObrazekNaDrabinie"));
    SVGObrazekNaDrabinie->setFixedSize(24, 24);
    drabina->addWidget(SVGObrazekNaDrabinie);
    PanelTytulNaDrabinie1 = new QLabel(QStringLiteral("Menedżer obiektów"), BelkaDrabina);
    PanelTytulNaDrabinie1->setObjectName(QStringLiteral("PanelTytulNaDrabinie1"));
    PanelTytulNaDrabinie1->setTextFormat(Qt::PlainText);
    QFont tytul = PanelTytulNaDrabinie1->font();
    tytul.setPointSize(tytul.pointSize() + 2);
    tytul.setBold(true);
    PanelTytulNaDrabinie1->setFont(tytul);
    PanelTytulNaDrabinie1->installEventFilter(this);
    drabina->addWidget(PanelTytulNaDrabinie1);
    Panel5 = new QWidget(BelkaDrabina);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    auto *sciezka = new QHBoxLayout(Panel5);
    sciezka->setContentsMargins(0, 0, 0, 0);
    LabelInformacjeDrabiny = new QLabel(Panel5);
    LabelInformacjeDrabiny->setObjectName(QStringLiteral("LabelInformacjeDrabiny"));
    LabelInformacjeDrabiny->setTextFormat(Qt::PlainText);
    // Long names give way to the side panes instead of squeezing them.
    for (QLabel *l : {LabelNazwaObiektu, PanelTytulNaDrabinie1, LabelInformacjeDrabiny})
        l->setMinimumWidth(1);
    sciezka->addWidget(LabelInformacjeDrabiny);
    drabina->addWidget(Panel5);
    drabina->addStretch(1);
    prawa->addWidget(BelkaDrabina);

    // Tool strip (both buttons hidden).
    Panel7 = new QWidget(srodek);
    Panel7->setObjectName(QStringLiteral("Panel7"));
    auto *narzedzia = new QHBoxLayout(Panel7);
    narzedzia->setContentsMargins(0, 0, 0, 0);
    RzToolButton7 = new QToolButton(Panel7);
    RzToolButton7->setObjectName(QStringLiteral("RzToolButton7"));
    RzToolButton7->setToolTip(QStringLiteral("Dodaj"));
    RzToolButton8 = new QToolButton(Panel7);
    RzToolButton8->setObjectName(QStringLiteral("RzToolButton8"));
    RzToolButton8->setToolTip(QStringLiteral("Odśwież"));
    narzedzia->addWidget(RzToolButton7);
    narzedzia->addWidget(RzToolButton8);
    RzToolButton7->hide();
    RzToolButton8->hide();
    Panel7->hide();
    connect(RzToolButton7, &QToolButton::clicked, this, [this] {
        if (FormSerwerWirtualnyObiektPrzypisanieZmiennych)
            FormSerwerWirtualnyObiektPrzypisanieZmiennych->PokazOknoPrzypisaniaZmiennych(this, kEdytuj, -1);
    });
    prawa->addWidget(Panel7);

    Widoki = new QStackedWidget(srodek);
    Widoki->setObjectName(QStringLiteral("Widoki"));
    prawa->addWidget(Widoki, 1);

    // The card view.
    ScrollBoxKarta = new QWidget(Widoki);
    ScrollBoxKarta->setObjectName(QStringLiteral("ScrollBoxKarta"));
    auto *karta = new QVBoxLayout(ScrollBoxKarta);
    karta->setContentsMargins(0, 0, 0, 0);
    Panel20 = new QWidget(ScrollBoxKarta);
    Panel20->setObjectName(QStringLiteral("Panel20"));
    Panel20->installEventFilter(this);
    karta->addWidget(Panel20);
    auto *panel20 = new QVBoxLayout(Panel20);
    panel20->setContentsMargins(0, 0, 0, 0);
    StosKarty = new QStackedWidget(Panel20);
    StosKarty->setObjectName(QStringLiteral("StosKarty"));
    panel20->addWidget(StosKarty);
    ListViewEx1 = new TListViewEx(StosKarty);
    ListViewEx1->setObjectName(QStringLiteral("ListViewEx1"));
    // The order of the columns is a contract with the AddRow calls further down: number, two
    // hidden ids, name, value, unit. PonumerujWpisyNaLiscie writes to column 0.
    ListViewEx1->AddColumn(QStringLiteral("L.p."), 50);
    ListViewEx1->AddColumn(QStringLiteral("IdRecord"), 0, Qt::AlignLeft, true);
    ListViewEx1->AddColumn(QStringLiteral("ID"), 0, Qt::AlignLeft, true);
    ListViewEx1->AddColumn(QStringLiteral("Nazwa zmiennej"), TListViewEx::AutoWidth);
    ListViewEx1->AddColumn(QStringLiteral("Wartość"), 120, Qt::AlignRight);
    ListViewEx1->AddColumn(QStringLiteral("Jednostka"), 120);
    ListViewEx1->SetMultiSelect(true);
    ListViewEx1->OnColumnClick = [this](int Kolumna) { KolumnaKliknieta(Kolumna); };
    ListViewEx1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ListViewEx1, &QWidget::customContextMenuRequested, this,
            &TFormSerwerNowyWirtualnyObiekt::ListViewEx1ContextMenu);
    // In a scrolling view the viewport receives the drag events, so both the drop permission and
    // the filter go there and not on the list.
    ListViewEx1->viewport()->setAcceptDrops(true);
    ListViewEx1->viewport()->installEventFilter(this);
    StosKarty->addWidget(ListViewEx1);
    PanelBrak = new QFrame(StosKarty);
    PanelBrak->setObjectName(QStringLiteral("PanelBrak"));
    auto *brak = new QVBoxLayout(PanelBrak);
    LabelBrak = new QLabel(PanelBrak);
    LabelBrak->setObjectName(QStringLiteral("LabelBrak"));
    LabelBrak->setTextFormat(Qt::PlainText);
    LabelBrak->setAlignment(Qt::AlignCenter);
    LabelBrak->setWordWrap(true);
    // The empty page takes drops as well, otherwise the first variable could not be dragged onto a
    // card that has none.
    LabelBrak->setAcceptDrops(true);
    LabelBrak->installEventFilter(this);
    brak->addWidget(LabelBrak);
    StosKarty->addWidget(PanelBrak);
    Widoki->addWidget(ScrollBoxKarta);

    PopupMenuZmiennaNaKarcie = new QMenu(this);
    PopupMenuZmiennaNaKarcie->setObjectName(QStringLiteral("PopupMenuZmiennaNaKarcie"));
    PokazInformacje1 = PopupMenuZmiennaNaKarcie->addAction(QStringLiteral("Pokaż informacje"));
    PokazInformacje1->setObjectName(QStringLiteral("PokazInformacje1"));

    // The synoptic view: the background below, the layer of variables above.
    ScrollBoxSynoptyka = new QWidget(Widoki);
    ScrollBoxSynoptyka->setObjectName(QStringLiteral("ScrollBoxSynoptyka"));
    auto *synoptyka = new QVBoxLayout(ScrollBoxSynoptyka);
    synoptyka->setContentsMargins(0, 0, 0, 0);
    Panel21 = new QWidget(ScrollBoxSynoptyka);
    Panel21->setObjectName(QStringLiteral("Panel21"));
    pokoloruj(Panel21, QColor(255, 255, 255));
    Panel21->installEventFilter(this);
    synoptyka->addWidget(Panel21);
    // Both drawings are siblings in Panel21 and a later sibling lies on top, so the background has
    // to be created before the layer.
    SVGPodklad = new TRysunekSVG(Panel21);
    SVGPodklad->setObjectName(QStringLiteral("SVGPodklad"));
    SVGZmienne = new TRysunekSVG(Panel21);
    SVGZmienne->setObjectName(QStringLiteral("SVGZmienne"));
    RysunekZmiennych = SVGZmienne;
    // Without tracking, move events would arrive only while a button is held, and the coordinate
    // readout and tooltips would stay silent while hovering.
    SVGZmienne->setMouseTracking(true);
    SVGZmienne->setAcceptDrops(true);
    SVGZmienne->installEventFilter(this);
    LabelBrakGrafiki = new QLabel(
        QStringLiteral("Nie wybrano grafiki. Proszę wybrać plik graficzny z przybornika \"Właściwości\""), Panel21);
    LabelBrakGrafiki->setObjectName(QStringLiteral("LabelBrakGrafiki"));
    LabelBrakGrafiki->setTextFormat(Qt::PlainText);
    LabelBrakGrafiki->setAlignment(Qt::AlignCenter);
    LabelBrakGrafiki->setWordWrap(true);
    ActivityIndicator1 = new QProgressBar(Panel21);
    ActivityIndicator1->setObjectName(QStringLiteral("ActivityIndicator1"));
    // A range from 0 to 0 makes QProgressBar a busy indicator with no end value.
    ActivityIndicator1->setRange(0, 0);
    ActivityIndicator1->setTextVisible(false);
    ActivityIndicator1->setFixedSize(160, 12);
    ActivityIndicator1->hide();
    Widoki->addWidget(ScrollBoxSynoptyka);
    Widoki->setCurrentWidget(ScrollBoxSynoptyka);

    // Status bar.
    ButtonTest = new QPushButton(QStringLiteral("Test"), this);
    ButtonTest->setObjectName(QStringLiteral("ButtonTest"));
    statusBar()->addPermanentWidget(ButtonTest);
    ButtonTest->hide();
    connect(ButtonTest, &QPushButton::clicked, this, &TFormSerwerNowyWirtualnyObiekt::ButtonTestClick);
}

void TFormSerwerNowyWirtualnyObiekt::UtworzMenu()
{
    QMenuBar *pasek = menuBar();
    pasek->setObjectName(QStringLiteral("MainMenu1"));
    auto akcja = [this](QMenu *Menu, const QString &Tekst, const char *Nazwa) {
        QAction *a = Menu->addAction(Tekst);
        a->setObjectName(QString::fromLatin1(Nazwa));
        return a;
    };
    Plik1 = pasek->addMenu(QStringLiteral("Plik"));
    Plik1->setObjectName(QStringLiteral("Plik1"));
    Zamknij1 = akcja(Plik1, QStringLiteral("Zamknij"), "Zamknij1");
    Edytuj1 = pasek->addMenu(QStringLiteral("Edytuj"));
    Edytuj1->setObjectName(QStringLiteral("Edytuj1"));
    Opcja1 = akcja(Edytuj1, QStringLiteral("Dodaj ten obiekt"), "Opcja1");
    Opcja1->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    PrzypisaneZmienne1 = akcja(Edytuj1, QStringLiteral("Przypisane zmienne"), "PrzypisaneZmienne1");
    Widok1 = pasek->addMenu(QStringLiteral("Widok"));
    Widok1->setObjectName(QStringLiteral("Widok1"));
    PaskiNarzedzi1 = Widok1->addMenu(QStringLiteral("Paski narzędzi"));
    PaskiNarzedzi1->setObjectName(QStringLiteral("PaskiNarzedzi1"));
    ListaPrzypisanychZmiennych1 =
        akcja(PaskiNarzedzi1, QStringLiteral("Lista przypisanych zmiennych"), "ListaPrzypisanychZmiennych1");
    Wlasciwosci1 = akcja(PaskiNarzedzi1, QStringLiteral("Właściwości"), "Wlasciwosci1");
    WyswietlajZmienneWTrybie1 = Widok1->addMenu(QStringLiteral("Wyświetlaj zmienne w trybie"));
    WyswietlajZmienneWTrybie1->setObjectName(QStringLiteral("WyswietlajZmienneWTrybie1"));
    Rzeczywiste1 = akcja(WyswietlajZmienneWTrybie1, QStringLiteral("Wartości rzeczywiste"), "Rzeczywiste1");
    Symulowane1 = akcja(WyswietlajZmienneWTrybie1, QStringLiteral("Wartości symulowane"), "Symulowane1");
    Wspolrzedne1 = akcja(WyswietlajZmienneWTrybie1, QStringLiteral("Współrzędne"), "Wspolrzedne1");
    NumeryZmiennych1 = akcja(WyswietlajZmienneWTrybie1, QStringLiteral("Numery zmiennych"), "NumeryZmiennych1");
    Nazwy1 = akcja(WyswietlajZmienneWTrybie1, QStringLiteral("Nazwy zmiennych"), "Nazwy1");
    Jednostki1 = akcja(WyswietlajZmienneWTrybie1, QStringLiteral("Jednostki"), "Jednostki1");
    // The position in this list is the mode number passed on, for example 4 for Nazwy1.
    // ZmienTrybWyswietlaniaZmiennych has the same list, and the two must keep the same order.
    const QList<QAction *> tryby{Rzeczywiste1, Symulowane1, Wspolrzedne1, NumeryZmiennych1, Nazwy1, Jednostki1};
    for (int t = 0; t < tryby.size(); ++t) {
        tryby.at(t)->setCheckable(true);
        connect(tryby.at(t), &QAction::triggered, this, [this, t] { ZmienTrybWyswietlaniaZmiennych(t); });
    }
    Rzeczywiste1->setChecked(true);

    connect(Zamknij1, &QAction::triggered, this, &TFormSerwerNowyWirtualnyObiekt::Zamknij1Click);
    connect(Opcja1, &QAction::triggered, this, &TFormSerwerNowyWirtualnyObiekt::Opcja1Click);
    connect(PrzypisaneZmienne1, &QAction::triggered, this, &TFormSerwerNowyWirtualnyObiekt::PrzypisaneZmienne1Click);
    connect(ListaPrzypisanychZmiennych1, &QAction::triggered, this,
            &TFormSerwerNowyWirtualnyObiekt::ListaPrzypisanychZmiennych1Click);
    connect(Wlasciwosci1, &QAction::triggered, this, &TFormSerwerNowyWirtualnyObiekt::Wlasciwosci1Click);
}

QDockWidget *TFormSerwerNowyWirtualnyObiekt::DokPrzypisaneZmienne() const { return m_dokPrzypisane; }

QDockWidget *TFormSerwerNowyWirtualnyObiekt::DokWlasciwosci() const { return m_dokWlasciwosci; }

// --- Working tables ---------------------------------------------------------

bool TFormSerwerNowyWirtualnyObiekt::DodajZmienna(
    qint32 ID, qint32 IdDevice, qint32 IdObject, qint32 NoObject, qint32 IdConfig, qint32 Noumber,
    const QString &DisplayName, const QString &UnitName, quint8 IsActive, qint32 IdSourceVariable,
    const QString &Value, qint32 HistoryIndex, quint32 VisibleInCards, quint8 Typ, quint8 Attribute,
    bool SynopsisVisibility, double Min, double Max, qint32 IdVariable, double SynopsisX, double SynopsisY,
    double FontSize, bool FontBold, bool FontItalic, bool FontUnderline, const QString &FontColor)
{
    // RekordZmiennej takes the fields up to IdVariable; the position on the synoptic and the font
    // settings are filled in separately before the record is handed to the other overload.
    TVariable v = RekordZmiennej(ID, IdDevice, IdObject, NoObject, IdConfig, Noumber, DisplayName, UnitName, IsActive,
                                 IdSourceVariable, Value, HistoryIndex, VisibleInCards, Typ, Attribute,
                                 SynopsisVisibility, Min, Max, IdVariable);
    v.SynopsisX = SynopsisX;
    v.SynopsisY = SynopsisY;
    v.FontSize = FontSize;
    v.FontBold = FontBold;
    v.FontItalic = FontItalic;
    v.FontUnderline = FontUnderline;
    v.FontColor = FontColor;
    return DodajZmienna(v);
}

bool TFormSerwerNowyWirtualnyObiekt::DodajZmienna(const TVariable &Zmienna)
{
    // Failures end here as a log entry and a false result, so a caller has to look at the result
    // to notice them.
    try {
        KopiaRobocza.DodajZmienna(Zmienna);
        return true;
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Nie udało mi się dodać elementu do TablicyZmiennych!"));
        return false;
    }
}

bool TFormSerwerNowyWirtualnyObiekt::UsunZmienna(int Index)
{
    // An empty table is an ordinary case and gives false without a log entry, unlike an index
    // outside a filled table.
    if (TablicaZmiennych.isEmpty())
        return false;
    if (Index < 0 || Index >= TablicaZmiennych.size()) {
        DodajBladDoLogu(QStringLiteral("Nie udało mi się usunąć elementu z TablicyZmiennych Wirtualnego obiektu!"));
        return false;
    }
    // The entry is removed from a copy, which then replaces the variables through KopiaRobocza, so
    // the change goes through the working copy like the others.
    QVector<TVariable> zmienne = TablicaZmiennych;
    zmienne.removeAt(Index);
    KopiaRobocza.UstawZmienne(zmienne);
    return true;
}

bool TFormSerwerNowyWirtualnyObiekt::WyczyscZmienne()
{
    try {
        KopiaRobocza.WyczyscZmienne();
        return true;
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Nie udało mi się wyczyścić zmiennych z obiektu!"));
        return false;
    }
}

bool TFormSerwerNowyWirtualnyObiekt::DodajKarteDoObiektu(qint32 Noumber, quint8 Activity, const QString &DisplayName)
{
    try {
        KopiaRobocza.DodajKarte(TCards{Noumber, Activity, DisplayName});
        // The count is taken from the table and not stepped up, so it stays right whatever
        // DodajKarte did.
        IloscKartWlasnych = int(TablicaKart.size());
        return true;
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Nie udało mi się dodać nowej karty"));
        return false;
    }
}

void TFormSerwerNowyWirtualnyObiekt::ZmienNazweObiektu(const QString &Nazwa)
{
    KopiaRobocza.UstawNazwe(Nazwa);
    // The label has to be set before the ladder is refreshed, because ZmienOpisNaDrabinie builds
    // its path from this label's text.
    LabelNazwaObiektu->setText(Nazwa);
    ZmienOpisNaDrabinie(AktualnieWybranaKarta);
}

void TFormSerwerNowyWirtualnyObiekt::ZmienOpisObiektu(const QString &Opis) { KopiaRobocza.UstawOpis(Opis); }

void TFormSerwerNowyWirtualnyObiekt::ZmienNazweKarty(int IndeksKarty, const QString &Nazwa)
{
    // Every own card has a panel: card n is entry n - 1.
    KopiaRobocza.ZmienNazweKarty(IndeksKarty - 1, Nazwa);
    // The panel gets its title first, since the ladder reads an own card's name back from the
    // panel.
    if (TCardPanel *karta = PanelKarty(IndeksKarty))
        karta->UstawTytul(Nazwa);
    ZmienOpisNaDrabinie(IndeksKarty);
}

bool TFormSerwerNowyWirtualnyObiekt::WyczyscKartyObiektu()
{
    try {
        KopiaRobocza.WyczyscKarty();
        // Must follow the table, because the limit checks in the menus and in DodajNowaKarte read
        // this count.
        IloscKartWlasnych = 0;
        return true;
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Nie udało mi się wyczyścić Kart Obiektu!"));
        return false;
    }
}

// --- Opening and closing ----------------------------------------------------

void TFormSerwerNowyWirtualnyObiekt::PokazOknoWirtualnegoObiektu(QWidget *FormaZKtorejPokazuje, const QString &Tryb,
                                                                 int IndeksElementu)
{
    // Objects such as kursor here and blokada below work through their lifetime. They must stay
    // named locals: an unnamed temporary would end within the same statement.
    KursorOczekiwania kursor;
    try {
        FormaZKtorejPokazalem.Przejmij(this, FormaZKtorejPokazuje);
        // Showing the window comes early on purpose: showEvent runs FormShow, which creates the
        // side panes, and the code below fills them.
        OknoDialogowe::PokazNaWierzchu(this);

        KopiaRobocza.ZapomnijZmiany();
        IndeksEdytowanego = IndeksElementu;
        this->Tryb = Tryb;
        // The card numbers of the previous object no longer apply. Both stay -1 until
        // WygenerujKarty assigns real ones.
        IndeksKartyHistoria = IndeksKartySynoptyka = -1;
        WyczyscKartyObiektu();
        GenerujPodstaweSVGZmiennych();
        // Applies the mode already in force once more, so that the ticked menu entry and the fresh
        // layer agree.
        ZmienTrybWyswietlaniaZmiennych(TrybWyswietlaniaZmiennych);

        {
            TBlokadaRysowania blokada(this);
            const QString serwer = DB ? DB->SerwerNastawy.Nazwa : QString();
            // The index comes from outside and is checked against the table. In edit mode with a
            // bad index neither branch below runs, so no object data is loaded.
            const bool obiektIstnieje =
                DB && IndeksElementu >= 0 && IndeksElementu < DB->SerwerTablicaObiektow.size();
            if (Tryb == kNowy) {
                setWindowTitle(serwer + QStringLiteral(" - Nowy wirtualny obiekt"));
                LabelNazwaObiektu->setText(QStringLiteral("Nowy wirtualny obiekt"));
                Opcja1->setText(QStringLiteral("Dodaj ten obiekt"));
                Opcja1->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
                // A new object starts without the previous one's variables and background.
                KopiaRobocza.Zacznij(LabelNazwaObiektu->text(), QString(), 0);
                IndeksWybranejGrafiki = -1;
                WyczyscPodklad();
                SVGZmienne->Wyczysc();
            } else if (Tryb == kEdytuj && obiektIstnieje) {
                const TTObject &obiekt = DB->SerwerTablicaObiektow.at(IndeksElementu);
                SVGZmienne->Wyczysc();
                setWindowTitle(serwer + QStringLiteral(" - Edytuj wirtualny obiekt - ") + obiekt.Nazwa);
                Opcja1->setText(QStringLiteral("Zapisz zmiany w obiekcie"));
                Opcja1->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
                LabelNazwaObiektu->setText(obiekt.Nazwa);
                // A graphic id that no graphic has is no background.
                KopiaRobocza.Zacznij(obiekt.Nazwa, obiekt.Opis,
                                     TServerFunctions::getIndexInArrayOfIdGraphic(obiekt.NumerGrafiki) >= 0
                                         ? obiekt.NumerGrafiki
                                         : 0);
                // Cards are added in their stored order, which fixes their panel numbers: entry 0
                // becomes card 1, entry 1 becomes card 2.
                for (int i = 0; i < obiekt.AssignedCards.size(); ++i)
                    DodajKarteDoObiektu(i, obiekt.AssignedCards.at(i).Activity, obiekt.AssignedCards.at(i).DisplayName);
            }
            if (WlasciwosciIstnieja() && Wlasciwosci.PokazWlasciwosciObiektu)
                Wlasciwosci.PokazWlasciwosciObiektu();
            // Position 0 of the graphic choice means no graphic; real graphics start at position
            // 1, as UstawIndexGrafikiWComboWyboruGrafiki shows with its a + 1.
            if (Tryb == kNowy && WlasciwosciIstnieja() && Wlasciwosci.WybierzPozycjeGrafiki)
                Wlasciwosci.WybierzPozycjeGrafiki(0);
            // Both the argument and the member are still -1 here, so they compare equal and the
            // synoptic view is brought up before any card panel exists.
            PokazWybranaKarte(IndeksKartySynoptyka);
            // Has to follow the loading of the cards, because it makes one panel per entry of
            // TablicaKart and sets the numbers of the synoptic and history cards used from here
            // on.
            WygenerujKarty();
            UsunWyborResztyKart();
            if (TCardPanel *s = PanelKarty(IndeksKartySynoptyka))
                s->UstawWyglad(TCardPanel::TWyglad::Wybrany);
            AktualnieWybranaKarta = IndeksKartySynoptyka;
            ZmienOpisNaDrabinie(AktualnieWybranaKarta);
            // The pane is filled after the cards are built and the synoptic is the chosen card, so
            // anything it triggers finds a settled card column.
            if (panel())
                panel()->WyswietlPrzypisaneZmienne(Tryb, IndeksElementu);
            if (Tryb == kEdytuj && obiektIstnieje) {
                UstawStanPoczatkowyCzcionki();
                // The background comes last. If its text is already held it is drawn at once;
                // otherwise a download is queued and the drawing follows when the answer arrives.
                UstawIndexGrafikiWComboWyboruGrafiki(DB->SerwerTablicaObiektow.at(IndeksElementu).NumerGrafiki);
            }
        }
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Błąd w pokazywaniu okna obiektu wirtualnego!"));
    }
}

void TFormSerwerNowyWirtualnyObiekt::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // A spontaneous show comes from the window system, for example on restoring a minimised
    // window, and must not set up the panes again.
    if (!event->spontaneous())
        FormShow();
}

void TFormSerwerNowyWirtualnyObiekt::FormShow()
{
    // Both panes are created on demand: the one for assigned variables is deleted in closeEvent,
    // so reopening the window has to build it anew.
    if (!panel())
        UtworzPanelPrzypisanychZmiennych(true);
    if (!WlasciwosciIstnieja())
        UtworzWlasciwosciObiektu();
    UstawSzerokosciPaneli();
    // Once more when the window has its size: before that the docks share what is left.
    QTimer::singleShot(0, this, [this] { UstawSzerokosciPaneli(); });
    ButtonTest->setVisible(FunkcjeSerwisoweWidoczne);
}

void TFormSerwerNowyWirtualnyObiekt::UstawSzerokosciPaneli()
{
    // Both panes at once, at the widths they had, never below what their boxes need.
    QList<QDockWidget *> doki;
    QList<int> szerokosci;
    auto dodaj = [&](QDockWidget *Dok, int Szerokosc) {
        // A floating dock has its own window size and takes no part in sharing the main window's
        // width.
        if (!Dok || Dok->isFloating() || !Dok->widget())
            return;
        Dok->setMinimumWidth(Dok->widget()->minimumSizeHint().width());
        doki << Dok;
        // The larger value wins: a remembered width of 150 with a content minimum of 220 gives
        // 220.
        szerokosci << std::max(Szerokosc, Dok->minimumWidth());
    };
    dodaj(m_dokPrzypisane, m_szerokoscPrzypisanych);
    dodaj(m_dokWlasciwosci, m_szerokoscWlasciwosci);
    if (!doki.isEmpty())
        resizeDocks(doki, szerokosci, Qt::Horizontal);
}

void TFormSerwerNowyWirtualnyObiekt::ZapamietajSzerokosciPaneli()
{
    // A hidden or floating dock has no meaningful docked width, so in that case the value
    // remembered earlier is kept.
    if (m_dokPrzypisane && m_dokPrzypisane->isVisible() && !m_dokPrzypisane->isFloating())
        m_szerokoscPrzypisanych = m_dokPrzypisane->width();
    if (m_dokWlasciwosci && m_dokWlasciwosci->isVisible() && !m_dokWlasciwosci->isFloating())
        m_szerokoscWlasciwosci = m_dokWlasciwosci->width();
}

void TFormSerwerNowyWirtualnyObiekt::UtworzPanelPrzypisanychZmiennych(bool Zadokuj)
{
    if (!panel()) {
        // The dock of an earlier pane may still be waiting for its deleteLater, so it is removed
        // before a new one takes its place.
        delete m_dokPrzypisane;
        m_dokPrzypisane = new QDockWidget(QStringLiteral("Przypisane zmienne"), this);
        m_dokPrzypisane->setObjectName(QStringLiteral("DokPrzypisaneZmienne"));
        m_dokPrzypisane->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
        // The closable feature is left out, so the dock shows no close button of its own.
        m_dokPrzypisane->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
        // The new pane must have made itself the global one by the time its constructor returns,
        // because panel() is used straight afterwards.
        m_dokPrzypisane->setWidget(new TFormSerwerWirtualnyObiektPrzypisaneZmienne());
        // A pane closed by its own button takes its dock with it.
        QDockWidget *dok = m_dokPrzypisane;
        // The signal is sent while the pane, which sits inside the dock, is still being destroyed.
        // Deleting the dock directly at that point would pull it away under running code, so it is
        // left to the event loop.
        connect(panel(), &QObject::destroyed, dok, [dok] { dok->deleteLater(); });
        addDockWidget(Qt::LeftDockWidgetArea, m_dokPrzypisane);
        m_dokPrzypisane->hide();
    }
    // With Zadokuj false the pane exists but stays hidden, which is enough for callers that need
    // its list and not its view.
    if (Zadokuj && m_dokPrzypisane) {
        m_dokPrzypisane->setFloating(false);
        m_dokPrzypisane->show();
        UstawSzerokosciPaneli();
    }
}

void TFormSerwerNowyWirtualnyObiekt::UtworzWlasciwosciObiektu()
{
    if (!UtworzWlasciwosci)
        return;
    if (!WlasciwosciIstnieja()) {
        Wlasciwosci = UtworzWlasciwosci(this);
        // A factory may decline by returning no window; then no dock is made either.
        if (!Wlasciwosci.Okno)
            return;
        delete m_dokWlasciwosci;
        m_dokWlasciwosci = new QDockWidget(QStringLiteral("Właściwości"), this);
        m_dokWlasciwosci->setObjectName(QStringLiteral("DokWlasciwosci"));
        m_dokWlasciwosci->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
        m_dokWlasciwosci->setWidget(Wlasciwosci.Okno);
        addDockWidget(Qt::RightDockWidgetArea, m_dokWlasciwosci);
    }
    // Also reached when the sheet exists but its dock was closed or floated: it is put back into
    // the window and shown.
    m_dokWlasciwosci->setFloating(false);
    m_dokWlasciwosci->show();
    UstawSzerokosciPaneli();
}

void TFormSerwerNowyWirtualnyObiekt::closeEvent(QCloseEvent *event)
{
    // Only this editor's own save closes it without the question; other tasks
    // (a background download, the device check) do not drop the user's work.
    if (AktualneZadanie != TKodZadania::ZapisWirtualnegoObiektu && CosZrobilem
        && !TServerFunctions::Komunikat(QStringLiteral("Pytanie"), PytanieOZmianach(), MB_OKCANCEL | MB_ICONQUESTION)) {
        // A refused close leaves everything as it is; the clean-up below must not have begun by
        // then.
        event->ignore();
        return;
    }
    // Widths are read from the live docks, so this has to come before the pane and its dock are
    // removed.
    ZapamietajSzerokosciPaneli();
    delete panel(); // its dock follows
    FormaZKtorejPokazalem.Oddaj();
    // The window object is kept for the next opening, so its contents are emptied here: variables,
    // card panels and the floating icon.
    KopiaRobocza.WyczyscZmienne();
    ZwolnijWszystkieKarty();
    UkryjDyskietkeDoZapisu();
    UkryjPlusDoZapisu();
    event->accept();
}

void TFormSerwerNowyWirtualnyObiekt::Zamknij1Click() { close(); }

// --- Title bar, ladder, icons -----------------------------------------------

void TFormSerwerNowyWirtualnyObiekt::LabelNazwaObiektuClick()
{
    // The object's name belongs to no card, hence index -1.
    if (FormSerwerNowaNazwa)
        FormSerwerNowaNazwa->PokazOkno(this, QStringLiteral("Obiekt"), -1);
}

void TFormSerwerNowyWirtualnyObiekt::PanelTytulNaDrabinie1Click()
{
    // The synoptic and history cards have fixed titles, so a click on them does nothing.
    if (AktualnieWybranaKarta == IndeksKartySynoptyka || AktualnieWybranaKarta == IndeksKartyHistoria)
        return;
    if (FormSerwerNowaNazwa)
        FormSerwerNowaNazwa->PokazOkno(this, QStringLiteral("Karta"), AktualnieWybranaKarta);
}

void TFormSerwerNowyWirtualnyObiekt::SVG2Image2Click()
{
    MenuBoczne->setFixedWidth(MenuBoczne->width() == SzerokoscWasko ? SzerokoscSzeroko : SzerokoscWasko);
}

void TFormSerwerNowyWirtualnyObiekt::ZmienOpisNaDrabinie(int IndeksKarty)
{
    TBlokadaRysowania blokada(this);
    try {
        QString tytul;
        // A card is an own one when its number matches neither fixed card; just those get the hand
        // cursor and the rename hint.
        const bool wlasna = IndeksKarty != IndeksKartySynoptyka && IndeksKarty != IndeksKartyHistoria;
        if (IndeksKarty == IndeksKartySynoptyka) {
            tytul = QStringLiteral("Synoptyka");
            SVGObrazekNaDrabinie->load(SVGSynoptyka());
        } else if (IndeksKarty == IndeksKartyHistoria) {
            tytul = QStringLiteral("Historia");
            SVGObrazekNaDrabinie->load(SVGHistoria());
        } else {
            // An own card without a panel gives an empty title instead of failing.
            if (TCardPanel *karta = PanelKarty(IndeksKarty))
                tytul = karta->Tytul();
            SVGObrazekNaDrabinie->load(SVGKarta());
        }
        PanelTytulNaDrabinie1->setText(tytul);
        PanelTytulNaDrabinie1->setCursor(wlasna ? Qt::PointingHandCursor : Qt::ArrowCursor);
        PanelTytulNaDrabinie1->setToolTip(wlasna ? QStringLiteral("Kliknij, aby zmienić nazwę tej karty") : QString());
        // For an object "Pompa" with the card "Widok" chosen, the path reads "/ Pompa / Widok".
        const QString sciezka = QStringLiteral("/ ") + LabelNazwaObiektu->text() + QStringLiteral(" / ") + tytul;
        LabelInformacjeDrabiny->setText(sciezka);
        // The panel may grow to the width of the path plus five letters to spare; the remaining
        // space goes to the stretch beside it.
        Panel5->setMaximumWidth(LabelInformacjeDrabiny->fontMetrics().horizontalAdvance(sciezka + QStringLiteral("aaaaa")));
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("ERROR! Nie udało się zmienic opisu na drabinie!"));
    }
}

void TFormSerwerNowyWirtualnyObiekt::PolozIkone(QWidget *Ikona, QWidget *Panel, int OdPrawej, int OdDolu)
{
    // Offsets run from the right and bottom edges to the icon's top-left corner. In an 800 by 600
    // panel, 95 and 95 give (705, 505), so an 80 pixel icon ends 15 pixels short of both edges.
    Ikona->move(Panel->contentsRect().width() - OdPrawej, Panel->contentsRect().height() - OdDolu);
    Ikona->raise();
}

void TFormSerwerNowyWirtualnyObiekt::UlozIkony()
{
    if (SVGZapiszV) {
        // On the synoptic the save icon keeps a 15 pixel gap; on a card the offset of 80 equals
        // its size and puts it right in the corner.
        const bool synoptyka = SVGZapiszV->parentWidget() == Panel21;
        PolozIkone(SVGZapiszV, SVGZapiszV->parentWidget(), synoptyka ? 95 : 80, synoptyka ? 95 : 80);
    }
    if (SVGDodajV)
        PolozIkone(SVGDodajV, SVGDodajV->parentWidget(), 100, 100);
}

// Builds an icon inside the view it belongs to: 1 means the synoptic, any other value the card
// view. Its clicks arrive through eventFilter, which recognises the icon by its pointer.
QSvgWidget *TFormSerwerNowyWirtualnyObiekt::NowaIkona(quint8 GdziePokazac, const char *Nazwa,
                                                      const QByteArray &Rysunek, int Rozmiar,
                                                      const QString &Podpowiedz)
{
    auto *ikona = new QSvgWidget(GdziePokazac == 1 ? Panel21 : Panel20);
    ikona->setObjectName(QString::fromLatin1(Nazwa));
    ikona->load(Rysunek);
    ikona->setFixedSize(Rozmiar, Rozmiar);
    ikona->setToolTip(Podpowiedz);
    ikona->setCursor(Qt::PointingHandCursor);
    ikona->installEventFilter(this);
    return ikona;
}

void TFormSerwerNowyWirtualnyObiekt::PokazDyskietkeDoZapisu(quint8 GdziePokazac)
{
    try {
        // The icon is made afresh and not moved, since its parent depends on the view. It is
        // placed before it is shown, so it does not appear in the top-left corner first.
        delete SVGZapiszV;
        SVGZapiszV = NowaIkona(GdziePokazac, "SVGZapiszV", SVGDyskietka(), 80, QStringLiteral("Zapisz zmiany"));
        UlozIkony();
        SVGZapiszV->show();
        SVGZapiszV->raise();
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Nie udało się pokazać dyskietki do zapisu!"));
    }
}

void TFormSerwerNowyWirtualnyObiekt::PokazPlusDoZapisu(quint8 GdziePokazac)
{
    try {
        delete SVGDodajV;
        SVGDodajV = NowaIkona(GdziePokazac, "SVGDodajV", SVGDodaj(), 120, QStringLiteral("Dodaj obiekt"));
        UlozIkony();
        SVGDodajV->show();
        SVGDodajV->raise();
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Nie udało się pokazać plusa do zapisu!"));
    }
}

void TFormSerwerNowyWirtualnyObiekt::UkryjDyskietkeDoZapisu()
{
    try {
        // The member is not reset by hand, yet UlozIkony and eventFilter test it for null. It
        // therefore has to be a pointer that clears itself when its widget is deleted.
        delete SVGZapiszV;
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Nie udało się uukryć dyskietk do zapisu!"));
    }
}

void TFormSerwerNowyWirtualnyObiekt::UkryjPlusDoZapisu()
{
    try {
        delete SVGDodajV;
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Nie udało się ukryć plusa do zapisu!"));
    }
}

// Both icons end in the same command; the mode, not the icon, decides whether the object is added
// or saved.
void TFormSerwerNowyWirtualnyObiekt::SVGClick() { Opcja1Click(); }

void TFormSerwerNowyWirtualnyObiekt::Opcja1Click()
{
    // Any other mode, such as one not set yet, sends nothing.
    if (Tryb == kNowy)
        DodajWirtualnyObiekt();
    else if (Tryb == kEdytuj)
        ZapiszZmianyWAktualnymObiekcie();
}

void TFormSerwerNowyWirtualnyObiekt::Spinner(bool Active)
{
    // Callers off the interface thread are handed over to it.
    if (QThread::currentThread() != thread()) {
        // The call is repeated in this window's own thread, because widgets may be touched from
        // the interface thread alone. It is queued, so the caller goes on before the change is
        // visible.
        QMetaObject::invokeMethod(this, [this, Active] { Spinner(Active); }, Qt::QueuedConnection);
        return;
    }
    if (Active) {
        // Switching the indicator off does not bring this hint back; WyczyscPodklad shows it again
        // when there is no background.
        LabelBrakGrafiki->hide();
        ActivityIndicator1->move((Panel21->width() - ActivityIndicator1->width()) / 2,
                                 (Panel21->height() - ActivityIndicator1->height()) / 2);
        ActivityIndicator1->show();
        ActivityIndicator1->raise();
        // Both drawings are hidden while waiting, so whoever starts the indicator depends on the
        // answer to show them again.
        SVGPodklad->hide();
        SVGZmienne->hide();
    } else {
        ActivityIndicator1->hide();
        SVGPodklad->show();
        SVGZmienne->show();
    }
}

// --- Background -------------------------------------------------------------

void TFormSerwerNowyWirtualnyObiekt::UstawIndexGrafikiWComboWyboruGrafiki(qint32 IdGrafiki)
{
    // The result is -1 for an unknown id, which a + 1 turns into position 0, no graphic. A graphic
    // at index 4 selects position 5.
    const int a = TServerFunctions::getIndexInArrayOfIdGraphic(IdGrafiki);
    if (WlasciwosciIstnieja() && Wlasciwosci.WybierzPozycjeGrafiki)
        Wlasciwosci.WybierzPozycjeGrafiki(a + 1);
    if (a < 0) {
        // No graphic chosen: none is sent either.
        KopiaRobocza.UstawGrafike(0);
        IndeksWybranejGrafiki = -1;
        WyczyscPodklad();
        return;
    }
    const TFileGraphic &g = DB->SerwerTablicaGrafik.at(a);
    // The choice is recorded before the picture is available, so a save made during a download
    // already carries the new graphic.
    KopiaRobocza.UstawGrafike(g.ID);
    IndeksWybranejGrafiki = a;
    // A graphic's text is fetched once and then kept in the shared table, so choosing it again
    // needs no request.
    if (!g.SVG.isEmpty()) {
        WyswietlWybranyPodklad(g.ID);
        return;
    }
    TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
    if (!kolejka)
        return;
    // The task code is set before the request is queued, so that it is already in place when the
    // answer comes in. The picture then reaches WyswietlWybranyPodklad through the callbacks set
    // in the constructor.
    AktualneZadanie = TKodZadania::TloWirtualnegoObiektu;
    Spinner(true);
    kolejka->PobierzObrazPlikuGrafiki(g.ID);
}

void TFormSerwerNowyWirtualnyObiekt::WybierzGrafike(qint32 IdGrafiki)
{
    UstawIndexGrafikiWComboWyboruGrafiki(IdGrafiki);
}

void TFormSerwerNowyWirtualnyObiekt::WyczyscPodklad()
{
    m_tekstPodkladu.clear();
    SVGPodklad->Wyczysc();
    LabelBrakGrafiki->show();
    LabelBrakGrafiki->raise();
    // Counterpart of the call with true in WyswietlWybranyPodklad; the two must stay paired.
    if (WlasciwosciIstnieja() && Wlasciwosci.BlokujRozmiarCzcionkiObiekt)
        Wlasciwosci.BlokujRozmiarCzcionkiObiekt(false);
}

void TFormSerwerNowyWirtualnyObiekt::WyswietlWybranyPodklad(qint32 ID)
{
    const int indeks = TServerFunctions::getIndexInArrayOfIdGraphic(ID);
    // Comes before the check on purpose: even if the graphic is missing or empty, the indicator
    // goes away and the drawings are visible again.
    Spinner(false);
    if (indeks < 0 || DB->SerwerTablicaGrafik.at(indeks).SVG.isEmpty())
        return;
    LabelBrakGrafiki->hide();
    // Raising the background puts it above everything in the panel for a moment; the layer is
    // raised again below, and the icon after that.
    SVGPodklad->raise();
    // The server's SVG text is held as Latin-1 code units; a PNG is drawn
    // through the SVG wrapper. What is drawn reads no file and fetches nothing.
    m_tekstPodkladu = TekstPodkladu(DB->SerwerTablicaGrafik.at(indeks));
    SVGPodklad->UstawSVGTekst(FormatGrafiki::BezOdnosnikowZewnetrznych(m_tekstPodkladu.toLatin1()));
    SVGZmienne->raise();
    // The scale is worked out before the variables are drawn, since it also sets
    // PowiekszenieCzcionki.
    ObliczSkalowanie();
    GenerujPodstaweSVGZmiennych();
    UstawStanPoczatkowyCzcionki();
    WyswietlZmienneSVG();
    if (FormSerwerWirtualnyObiektWlasciwosci)
        FormSerwerWirtualnyObiektWlasciwosci->WyswietlRozmiarCzcionkiZmiennej();
    if (WlasciwosciIstnieja() && Wlasciwosci.BlokujRozmiarCzcionkiObiekt)
        Wlasciwosci.BlokujRozmiarCzcionkiObiekt(true);
    SVGZmienne->update();
    // The icon is rebuilt last so that it lies above both drawings, which have just been raised
    // over it.
    if (Tryb == kNowy) {
        UkryjPlusDoZapisu();
        PokazPlusDoZapisu(1);
    } else if (Tryb == kEdytuj) {
        UkryjDyskietkeDoZapisu();
        PokazDyskietkeDoZapisu(1);
    }
}

// --- The synoptic layer -----------------------------------------------------

QString TFormSerwerNowyWirtualnyObiekt::SVGPodkladu() const { return m_tekstPodkladu; }

void TFormSerwerNowyWirtualnyObiekt::ZmienTrybWyswietlaniaZmiennych(qint32 Tryb)
{
    const QList<QAction *> tryby{Rzeczywiste1, Symulowane1, Wspolrzedne1, NumeryZmiennych1, Nazwy1, Jednostki1};
    // A number outside the list changes nothing, neither the tick nor the layer.
    if (Tryb < 0 || Tryb >= tryby.size())
        return;
    // The entries are independent checkable actions in no exclusive group, so the old tick has to
    // be removed by hand. The display itself is changed by the inherited method called at the end.
    for (QAction *a : tryby)
        a->setChecked(false);
    tryby.at(Tryb)->setChecked(true);
    TSynoptykaZmiennych::ZmienTrybWyswietlaniaZmiennych(Tryb);
}

// --- Cards --------------------------------------------------------------------

TCardPanel *TFormSerwerNowyWirtualnyObiekt::PanelKarty(int IndeksKarty) const
{
    // A panel is found by its object name, built from the card number, so numbers must be unique
    // among the direct children. Null means no such card.
    return PanelKart->findChild<TCardPanel *>(QStringLiteral("CardPanel_") + QString::number(IndeksKarty),
                                              Qt::FindDirectChildrenOnly);
}

TCardPanel *TFormSerwerNowyWirtualnyObiekt::UtworzPanelKarty(const QByteArray &Obrazek, const QString &Tytul, int Numer)
{
    auto *karta = new TCardPanel(PanelKart, Obrazek, Tytul, Numer);
    karta->setObjectName(QStringLiteral("CardPanel_") + QString::number(Numer));
    UkladKart->insertWidget(UkladKart->count() - 1, karta); // above the stretch
    // A left click chooses the card and shows its view. The right button only chooses it, so that
    // the menu acts on a marked card while the view stays.
    connect(karta, &TCardPanel::Klikniecie, this, [this](TCardPanel *k) {
        try {
            WybierzKarte(k, true);
        } catch (...) {
            DodajBladDoLogu(QStringLiteral("Kliknięcie na kartę nie działa!"));
        }
    });
    connect(karta, &TCardPanel::PrawyPrzycisk, this, [this](TCardPanel *k) {
        try {
            WybierzKarte(k, false);
        } catch (...) {
            DodajBladDoLogu(QStringLiteral("OnMouseDown karty nie działa!"));
        }
    });
    connect(karta, &TCardPanel::FPopupMenuOnPopup, this, &TFormSerwerNowyWirtualnyObiekt::KartaPopup);
    // Adding frees the "Historia" panel, which may be the one whose menu is still running.
    connect(karta, &TCardPanel::FPopupMenuDodajKarte, this, [this] { DodajNowaKarte(); }, Qt::QueuedConnection);
    connect(karta, &TCardPanel::FPopupMenuZmienNazwe, this, [this](TCardPanel *k) {
        if (FormSerwerNowaNazwa)
            FormSerwerNowaNazwa->PokazOkno(this, QStringLiteral("Karta"), k->IndeksKarty);
    });
    return karta;
}

void TFormSerwerNowyWirtualnyObiekt::UstawZasiegKart(int Mnoznik)
{
    // 42 pixels are reserved per row. With three own cards the history card is number 4, the
    // callers pass 6, and the column asks for 252 pixels: five cards and one row to spare.
    PanelKart->setMinimumHeight(42 * Mnoznik);
}

void TFormSerwerNowyWirtualnyObiekt::WygenerujKarty()
{
    KursorOczekiwania kursor;
    try {
        ZwolnijWszystkieKarty();
        // From here the member holds the next free card number. With two own cards the synoptic
        // gets 0, the cards 1 and 2, history 3, and the member ends at 4, which is also the number
        // of panels.
        IndeksKarty = 0;
        UtworzPanelKarty(SVGSynoptyka(), QStringLiteral("Synoptyka"), IndeksKarty);
        IndeksKartySynoptyka = IndeksKarty;
        UstawZasiegKart(IndeksKarty + 2);
        ++IndeksKarty;
        // Every card of the object gets a panel (the server sends its cards with
        // Activity 0), so that card n is entry n - 1 and bit n - 1 of the masks.
        for (int i = 0; i < TablicaKart.size(); ++i) {
            TCardPanel *k = UtworzPanelKarty(SVGKarta(), TablicaKart.at(i).DisplayName, IndeksKarty);
            k->IndeksWTablicyKart = i;
            UstawZasiegKart(IndeksKarty + 2);
            ++IndeksKarty;
        }
        UtworzPanelKarty(SVGHistoria(), QStringLiteral("Historia"), IndeksKarty);
        IndeksKartyHistoria = IndeksKarty;
        UstawZasiegKart(IndeksKarty + 2);
        ++IndeksKarty;
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Nie udało mi się wygenerować kart!"));
    }
}

void TFormSerwerNowyWirtualnyObiekt::WybierzKarte(TCardPanel *Karta, bool PokazWidok)
{
    KursorOczekiwania kursor;
    // The old mark is taken off before the new one is set, because this call resets the chosen
    // card as well.
    UsunWyborResztyKart();
    Karta->UstawWyglad(TCardPanel::TWyglad::Wybrany);
    AktualnieWybranaKarta = Karta->IndeksKarty;
    ZmienOpisNaDrabinie(AktualnieWybranaKarta);
    if (PokazWidok)
        PokazWybranaKarte(AktualnieWybranaKarta);
}

void TFormSerwerNowyWirtualnyObiekt::KartaPopup(TCardPanel *Karta)
{
    try {
        const QString nazwa = Karta->objectName();
        const bool stala = nazwa == QStringLiteral("CardPanel_") + QString::number(IndeksKartySynoptyka)
                           || nazwa == QStringLiteral("CardPanel_") + QString::number(IndeksKartyHistoria);
        // Starts from nothing visible and then adds what applies: new card while there is room,
        // and the rename and delete entries with their separators for own cards only.
        for (QAction *a : Karta->FPopupMenu->actions())
            a->setVisible(false);
        Karta->PozycjaDodaj->setVisible(IloscKartWlasnych < MaksymalnaIloscKart);
        if (!stala)
            for (QAction *a : {Karta->Separator1, Karta->PozycjaZmienNazwe, Karta->Separator2, Karta->PozycjaUsun})
                a->setVisible(true);
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("OnPopup kart nie działa!"));
    }
}

void TFormSerwerNowyWirtualnyObiekt::DodajNowaKarte()
{
    if (IloscKartWlasnych >= MaksymalnaIloscKart)
        return; // a card mask holds 32 cards
    KursorOczekiwania kursor;
    TBlokadaRysowania blokada(this);
    // The working copy goes first and may refuse with a negative result, in which case no panel
    // has been touched yet.
    const int wpis =
        KopiaRobocza.DodajNowaKarte(IndeksKarty, QStringLiteral("Nowa karta ") + QString::number(IloscKartWlasnych + 1));
    if (wpis < 0)
        return;
    IloscKartWlasnych = int(TablicaKart.size());
    // The new card takes over the number of the history card, which moves one up. With two own
    // cards history is 3: it is removed, the new card becomes 3, history becomes 4, and the next
    // free number goes from 4 to 5.
    delete PanelKarty(IndeksKartyHistoria);
    TCardPanel *nowa = UtworzPanelKarty(SVGKarta(), TablicaKart.last().DisplayName, IndeksKarty - 1);
    nowa->IndeksWTablicyKart = int(TablicaKart.size()) - 1;
    UstawZasiegKart(IndeksKarty + 1);
    UtworzPanelKarty(SVGHistoria(), QStringLiteral("Historia"), IndeksKarty);
    IndeksKartyHistoria = IndeksKarty;
    UstawZasiegKart(IndeksKarty + 1);
    // Chosen before the counter is raised. The loop that clears the marks thus stops short of the
    // new history panel, which was just created and has not been chosen.
    WybierzKarte(nowa, true);
    ++IndeksKarty;
}

void TFormSerwerNowyWirtualnyObiekt::PokazWybranaKarte(int IndeksKarty)
{
    KursorOczekiwania kursor;
    TBlokadaRysowania blokada(this);
    try {
        // Both icons are removed whatever the mode, since the one now shown may sit in the view
        // being left.
        UkryjDyskietkeDoZapisu();
        UkryjPlusDoZapisu();
        // Here IndeksKarty is the parameter, a card number, and hides the member of that name,
        // which holds the next free number.
        const quint8 gdzie = IndeksKarty == IndeksKartySynoptyka ? 1 : 2;
        if (gdzie == 1) {
            Widoki->setCurrentWidget(ScrollBoxSynoptyka);
        } else {
            Widoki->setCurrentWidget(ScrollBoxKarta);
            WyswietlZmiennePrzypisaneDoKartyObiektu(IndeksKarty);
        }
        if (Tryb == kNowy)
            PokazPlusDoZapisu(gdzie);
        else if (Tryb == kEdytuj)
            PokazDyskietkeDoZapisu(gdzie);
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Nie udało mi się wyświetlić wybranej karty!"));
    }
}

void TFormSerwerNowyWirtualnyObiekt::WyswietlZmiennePrzypisaneDoKartyObiektu(int IndeksKarty)
{
    KursorOczekiwania kursor;
    TBlokadaRysowania blokada(this);
    try {
        // The rows have two sources. The history card goes through the pane's list and judges by
        // the records in DB; an own card goes through the working copy and judges by the card
        // mask.
        ListViewEx1->BeginUpdate();
        ListViewEx1->Clear();
        int c = 0;
        auto dodaj = [&](const TVariable &v, qint32 IdVariable) {
            ListViewEx1->AddRow({QString::number(c + 1), QString::number(v.ID), QString::number(IdVariable),
                                 TServerFunctions::getRealVariableName(v.DisplayName), v.Value,
                                 TServerFunctions::getRealUnit(v.UnitName)},
                                v.ID);
            ++c;
        };
        if (IndeksKarty == IndeksKartyHistoria) {
            if (TListViewEx *lista = listaPanelu()) {
                // The number of rows tells the index whether building a table pays off for this
                // loop.
                const TIndeksZmiennych indeks(lista->RowCount());
                for (int r = 0; r < lista->RowCount(); ++r) {
                    const TVariable *z = indeks.Zmienna(qint32(lista->RecordId(r)));
                    if (!z || z->ID == 0)
                        continue;
                    const TVariable &v = *z;
                    // A variable is listed when it is active and has a history index above 0;
                    // those numbered 1 to 3 are listed regardless of both.
                    if ((v.HistoryIndex > 0 && v.IsActive == 1) || (v.Noumber >= 1 && v.Noumber <= 3)) {
                        // The record in DB is not used for IdVariable; it is taken from the
                        // working copy, and 0 stands for a variable the copy does not hold.
                        const int e = getIndexVariable(v.ID);
                        dodaj(v, e < 0 ? 0 : TablicaZmiennych.at(e).IdVariable);
                    }
                }
            }
        } else if (IndeksKarty >= 1 && IndeksKarty <= MaksymalnaIloscKart) {
            for (const TVariable &v : std::as_const(TablicaZmiennych))
                if (TServerFunctions::GetBit(v.VisibleInCards, quint8(IndeksKarty - 1)))
                    dodaj(v, v.IdVariable);
        }
        ListViewEx1->EndUpdate();
        // An empty card shows a message page, and the pane's row count decides which one. The
        // cursor set here is more than decoration: LabelBrakClick reads it to see whether a click
        // should open the assignment.
        if (ListViewEx1->RowCount() == 0) {
            if (wierszePanelu() == 0) {
                LabelBrak->setText(QStringLiteral(
                    "Brak przypisanych zmiennych do tego obiektu. Kliknij, aby przypisać zmienne"));
                LabelBrak->setCursor(Qt::PointingHandCursor);
            } else {
                LabelBrak->setText(IndeksKarty == IndeksKartyHistoria
                                       ? QStringLiteral("Żadna ze zmiennych przypisanych do obiektu nie jest "
                                                        "rejestrowana!")
                                       : QStringLiteral("Brak przypisanych zmiennych do tej karty. Przeciągnij i "
                                                        "upuść tutaj zmienne, aby je przypisać"));
                LabelBrak->setCursor(Qt::ArrowCursor);
            }
            StosKarty->setCurrentWidget(PanelBrak);
        } else {
            StosKarty->setCurrentWidget(ListViewEx1);
        }
    } catch (...) {
        DodajBladDoLogu(QStringLiteral(" Nie udało się wyświetlić zmiennych przypisanych do obiektu!"));
    }
}

void TFormSerwerNowyWirtualnyObiekt::LabelBrakClick()
{
    // The row count is checked again as well, because variables may have been assigned since the
    // message was written.
    if (wierszePanelu() == 0 && LabelBrak->cursor().shape() == Qt::PointingHandCursor && panel())
        panel()->EdytujPrzypisaneZmienne();
}

void TFormSerwerNowyWirtualnyObiekt::PrzypiszZaznaczoneZmienneDoKarty(int IndeksKarty)
{
    KursorOczekiwania kursor;
    TListViewEx *lista = listaPanelu();
    // The pane and the working copy must list the same number of variables; if they differ, they
    // are out of step and nothing is assigned.
    if (!lista || lista->RowCount() == 0 || TablicaZmiennych.isEmpty() || lista->RowCount() != TablicaZmiennych.size())
        return;
    // Only own cards have a bit in the card mask.
    if (IndeksKarty < 1 || IndeksKarty > MaksymalnaIloscKart || IndeksKarty == IndeksKartySynoptyka
        || IndeksKarty == IndeksKartyHistoria)
        return;
    try {
        TBlokadaRysowania blokada(this);
        ListViewEx1->BeginUpdate();
        int c = 0;
        // Taken once before the loop, so the set of rows stays fixed while the other list is being
        // filled.
        const QList<int> wybrane = lista->SelectedRows();
        const TIndeksZmiennych indeks(wybrane.size());
        for (int r : wybrane) {
            const qint32 id = qint32(lista->RecordId(r));
            // A variable already on the card is passed over, so dropping it twice adds no second
            // row.
            if (ListViewEx1->FindById(id) >= 0)
                continue;
            const TVariable *v = indeks.Zmienna(id);
            if (!v || v->ID == 0)
                continue;
            // Pane columns 4 and 5 supply the name and unit of the new row. The number written
            // here starts again at 1 even if the card has rows; it is provisional until the
            // renumbering below.
            ListViewEx1->AddRow({QString::number(c + 1), lista->Text(r, 1), lista->Text(r, 2), lista->Text(r, 4),
                                 v->Value, lista->Text(r, 5)},
                                id);
            // This is what gets saved; the row above is only its picture on screen.
            KopiaRobocza.PrzypiszDoKarty(id, IndeksKarty);
            ++c;
        }
        ListViewEx1->EndUpdate();
        // After a drop on the message page the list now has rows and has to take its place.
        StosKarty->setCurrentWidget(ListViewEx1->RowCount() > 0 ? static_cast<QWidget *>(ListViewEx1) : PanelBrak);
        PonumerujWpisyNaLiscie(ListViewEx1);
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("ERROR! Nie udało się przypisać zaznaczonych zmiennych do kartyd!"));
    }
}

void TFormSerwerNowyWirtualnyObiekt::UsunWyborResztyKart()
{
    try {
        for (int n = 0; n < IndeksKarty; ++n)
            if (TCardPanel *k = PanelKarty(n))
                k->UstawWyglad(TCardPanel::TWyglad::Zwykly);
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Nie udało mi się wyczyścić wyboru innych kart"));
    }
}

void TFormSerwerNowyWirtualnyObiekt::ZwolnijWszystkieKarty()
{
    try {
        // Every card panel, also one numbered past IndeksKarty.
        for (TCardPanel *k : PanelKart->findChildren<TCardPanel *>(QString(), Qt::FindDirectChildrenOnly))
            delete k;
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Nie udało mi się zwolnić kart!"));
    }
}

void TFormSerwerNowyWirtualnyObiekt::PonumerujWpisyNaLiscie(TListViewEx *ListView)
{
    try {
        const bool odRazu = ListView->SortImmediately();
        // A list that sorts at once could move a row as soon as its number changes, and the loop
        // would then miss some rows and number others twice. The former setting is put back
        // afterwards.
        ListView->SetSortImmediately(false);
        ListView->BeginUpdate();
        for (int r = 0; r < ListView->RowCount(); ++r)
            ListView->SetText(r, 0, QString::number(r + 1));
        ListView->EndUpdate();
        ListView->SetSortImmediately(odRazu);
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("ERROR! Nie udało się ponumerować wpisów na liście!"));
    }
}

void TFormSerwerNowyWirtualnyObiekt::KolumnaKliknieta(int Kolumna)
{
    CzySortowanieWlaczone = true;
    // The direction flips with every click, also when another column is clicked, so a newly chosen
    // column does not start from a fixed direction.
    SortType = !SortType;
    ColumnToSort = Kolumna;
    ListViewEx1->Sort(Kolumna, SortType ? soUp : soDown);
}

void TFormSerwerNowyWirtualnyObiekt::ListViewEx1ContextMenu(const QPoint &Punkt)
{
    // The menu concerns one variable, so with none or several selected it does not open.
    if (ListViewEx1->SelectedCount() == 1)
        PopupMenuZmiennaNaKarcie->popup(ListViewEx1->viewport()->mapToGlobal(Punkt));
}

// --- Menus ------------------------------------------------------------------

void TFormSerwerNowyWirtualnyObiekt::PrzypisaneZmienne1Click()
{
    try {
        // The row count below comes from the pane, so the pane is created first, hidden, and
        // filled with what the editor holds.
        if (!panel()) {
            UtworzPanelPrzypisanychZmiennych(false);
            if (panel())
                panel()->WyswietlZmienneEdytora();
        }
        if (FormSerwerWirtualnyObiektPrzypisanieZmiennych)
            FormSerwerWirtualnyObiektPrzypisanieZmiennych->PokazOknoPrzypisaniaZmiennych(
                this, wierszePanelu() == 0 ? kNowy : kEdytuj, -1);
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Przypisane zmienn click!"));
    }
}

void TFormSerwerNowyWirtualnyObiekt::ListaPrzypisanychZmiennych1Click()
{
    // Noted before the pane may be created: a pane made just now is empty and must be filled even
    // if the user declines the reload further down.
    const bool bylPanel = panel() != nullptr;
    if (!panel() || !m_dokPrzypisane || !m_dokPrzypisane->isVisible())
        UtworzPanelPrzypisanychZmiennych(true);
    if (!panel())
        return;
    // A new object has nothing held in the model: the pane shows what the editor holds.
    if (Tryb != kEdytuj) {
        panel()->WyswietlZmienneEdytora();
        return;
    }
    // Listing an existing object again drops the unsaved variable settings: ask first.
    if (CosZrobilem
        && !TServerFunctions::Komunikat(QStringLiteral("Pytanie"), PytanieOZmianach(), MB_OKCANCEL | MB_ICONQUESTION)) {
        if (!bylPanel)
            panel()->WyswietlZmienneEdytora();
        return;
    }
    // Lists the variables from the stored object again. The layer and the card on show are built
    // from the variables, so they are redone afterwards, the layer from its base upwards.
    panel()->WyswietlPrzypisaneZmienne(Tryb, IndeksEdytowanego);
    GenerujPodstaweSVGZmiennych();
    UstawStanPoczatkowyCzcionki();
    WyswietlZmienneSVG();
    WyswietlZmiennePrzypisaneDoKartyObiektu(AktualnieWybranaKarta);
}

void TFormSerwerNowyWirtualnyObiekt::Wlasciwosci1Click()
{
    // A sheet that exists but is hidden also goes this way, as UtworzWlasciwosciObiektu docks and
    // shows it again.
    if (!WlasciwosciIstnieja() || !m_dokWlasciwosci || !m_dokWlasciwosci->isVisible())
        UtworzWlasciwosciObiektu();
    if (!WlasciwosciIstnieja())
        return;
    if (Wlasciwosci.PokazWlasciwosciObiektu)
        Wlasciwosci.PokazWlasciwosciObiektu();
    // For an existing object the graphic stored in the table is chosen; in every other case 0
    // stays, which means no background.
    qint32 grafika = 0;
    if (Tryb == kEdytuj && DB && IndeksEdytowanego >= 0 && IndeksEdytowanego < DB->SerwerTablicaObiektow.size())
        grafika = DB->SerwerTablicaObiektow.at(IndeksEdytowanego).NumerGrafiki;
    UstawIndexGrafikiWComboWyboruGrafiki(grafika);
    if (Wlasciwosci.UkryjWlasciwosciZmiennej)
        Wlasciwosci.UkryjWlasciwosciZmiennej();
}

void TFormSerwerNowyWirtualnyObiekt::ButtonTestClick()
{
    for (const TVariable &v : std::as_const(TablicaZmiennych))
        DodajWpisDoLogu(QStringLiteral("atrybut = "), QString::number(v.Attribute));
}

// --- Saving -------------------------------------------------------------------

Json::Object TFormSerwerNowyWirtualnyObiekt::ObiektDoZapisu(const qint32 *IdObject) const
{
    // A null pointer marks an object that has no id yet; an existing one passes the address of its
    // id.
    return KopiaRobocza.DoZapisu(IdObject);
}

void TFormSerwerNowyWirtualnyObiekt::Wyslij(Json::Object Obiekt)
{
    TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
    // Checked before anything is changed, so without a queue neither the result nor the task code
    // is touched.
    if (!kolejka)
        return;
    // Only an accepting answer turns this into "OK"; a request that never gets
    // one leaves the editor open with its work.
    WynikOperacji = QStringLiteral("ERROR");
    // The request expects an argument list, so the single object is wrapped in an array.
    Json::Array argv;
    argv.push_back(std::move(Obiekt));
    if (FormSerwerOknoCzekania)
        FormSerwerOknoCzekania->PokazSerwerOknoCzekania(this);
    // Set before queueing, for two readers: the handling of the answer, and closeEvent, which
    // skips its question for this task.
    AktualneZadanie = TKodZadania::ZapisWirtualnegoObiektu;
    kolejka->DodajDoKolejki(QStringLiteral("Edycja wirtualnego obiektu"),
                            TSerwerWatekZapytanieDoBazyDanych::staticMetaObject, QStringLiteral("DBForwarding"),
                            kolejka->WygenerujZapytanie(TKodZapytania::ZapiszWirtualnyObiekt, Json::Value(std::move(argv))));
}

void TFormSerwerNowyWirtualnyObiekt::DodajWirtualnyObiekt()
{
    if (Tryb != kNowy)
        return;
    try {
        Wyslij(ObiektDoZapisu(nullptr));
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Nie udało się dodać obiektu!"));
    }
}

void TFormSerwerNowyWirtualnyObiekt::ZapiszZmianyWAktualnymObiekcie()
{
    // The index was taken when the window opened, and the table may have changed since, so it is
    // checked again before use.
    if (Tryb != kEdytuj || !DB || IndeksEdytowanego < 0 || IndeksEdytowanego >= DB->SerwerTablicaObiektow.size())
        return;
    try {
        // A local copy, so that the address handed over stays good during the call.
        const qint32 id = DB->SerwerTablicaObiektow.at(IndeksEdytowanego).IdObject;
        Wyslij(ObiektDoZapisu(&id));
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Nie udało się dodać obiektu!"));
    }
}

// Sends the synoptic settings of the variables in a request of its own, separate from the object.
// The result is one JSON object keyed by IdVariable. A variable with id 17 shown at (10, 20) gives
// the key "17" with onSynopsis 1, onCharts 1 and its coordinates.
void TFormSerwerNowyWirtualnyObiekt::EdytujWlasciwosciZmiennych()
{
    TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
    if (!kolejka)
        return;
    Json::Object v;
    for (const TVariable &z : std::as_const(TablicaZmiennych)) {
        // A variable without a positive IdVariable has no key to be sent under and is left out.
        if (z.IdVariable <= 0)
            continue;
        Json::Object w;
        w.emplace("onSynopsis", z.SynopsisVisibility ? 1 : 0);
        w.emplace("onCharts", 1);
        // Coordinates and attribute are sent only for a variable that is on the synoptic; a hidden
        // one sends just its two flags.
        if (z.SynopsisVisibility) {
            Json::Object s;
            s.emplace("CoordX", liczba(z.SynopsisX));
            s.emplace("CoordY", liczba(z.SynopsisY));
            s.emplace("Attribute", int(z.Attribute));
            w.emplace("synopsis_settings", std::move(s));
        }
        v[std::to_string(z.IdVariable)] = std::move(w);
    }
    // With nothing to report no request is sent at all.
    if (v.empty())
        return;
    Json::Array argv;
    argv.push_back(std::move(v));
    kolejka->DodajDoKolejki(QStringLiteral("Edycja zmiennej wirtualnej"),
                            TSerwerWatekZapytanieDoBazyDanych::staticMetaObject, QStringLiteral("DBForwarding"),
                            kolejka->WygenerujZapytanie(TKodZapytania::EdytujZmiennaWirtualna, Json::Value(std::move(argv))));
}

// --- Events -------------------------------------------------------------------

bool TFormSerwerNowyWirtualnyObiekt::PrzyjmijPrzeciaganie(QEvent *Zdarzenie)
{
    // The caller passes drag enter, drag move and drop events only. In Qt the first two derive
    // from QDropEvent, so the cast holds for all three.
    auto *z = static_cast<QDropEvent *>(Zdarzenie);
    TListViewEx *zrodlo = listaPanelu();
    // Only rows dragged from the pane are taken, and not onto the history card, whose contents
    // follow from the variables themselves and cannot be assigned.
    if (!zrodlo || z->source() != zrodlo || AktualnieWybranaKarta == IndeksKartyHistoria) {
        z->ignore();
        return true;
    }
    z->acceptProposedAction();
    if (Zdarzenie->type() == QEvent::Drop)
        PrzypiszZaznaczoneZmienneDoKarty(AktualnieWybranaKarta);
    // True in either case: the event is settled here, and the list's own drag handling must not
    // see it.
    return true;
}

bool TFormSerwerNowyWirtualnyObiekt::eventFilter(QObject *Obiekt, QEvent *Zdarzenie)
{
    // Filters are installed while the controls are still being created, so events can arrive
    // before the members used below are set.
    if (!ListViewEx1 || !Panel21) // still being built
        return QMainWindow::eventFilter(Obiekt, Zdarzenie);
    const QEvent::Type t = Zdarzenie->type();
    // Clicks act on release, not on press. Returning true ends the event here, which matters for
    // the icons because their command may close or change the view.
    if (t == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(Zdarzenie)->button() == Qt::LeftButton) {
        if (Obiekt == LabelNazwaObiektu) {
            LabelNazwaObiektuClick();
            return true;
        }
        if (Obiekt == PanelTytulNaDrabinie1) {
            PanelTytulNaDrabinie1Click();
            return true;
        }
        if (Obiekt == SVG2Image2) {
            SVG2Image2Click();
            return true;
        }
        if (Obiekt == LabelBrak) {
            LabelBrakClick();
            return true;
        }
        if ((SVGZapiszV && Obiekt == SVGZapiszV) || (SVGDodajV && Obiekt == SVGDodajV)) {
            SVGClick();
            return true;
        }
    }
    if (Obiekt == SVG2Image2 && (t == QEvent::Enter || t == QEvent::Leave)) {
        // One pixel less margin on each side makes the picture 2 pixels larger while the pointer
        // is over it.
        const int m = t == QEvent::Enter ? 7 : 8;
        SVG2Image2->setContentsMargins(m, m, m, m);
    }
    if (Obiekt == Panel20 && t == QEvent::Resize)
        Panel20Resize();
    if (Obiekt == Panel21 && t == QEvent::Resize)
        Panel21Resize();
    // Events that ZdarzenieRysunku does not claim go on to the ordinary handling at the end.
    if (Obiekt == SVGZmienne && ZdarzenieRysunku(Zdarzenie))
        return true;
    if ((Obiekt == ListViewEx1->viewport() || Obiekt == LabelBrak)
        && (t == QEvent::DragEnter || t == QEvent::DragMove || t == QEvent::Drop))
        return PrzyjmijPrzeciaganie(Zdarzenie);
    return QMainWindow::eventFilter(Obiekt, Zdarzenie);
}

// --- Scaling, dropping and moving on the synoptic ---------------------------

void TFormSerwerNowyWirtualnyObiekt::ObliczSkalowanie()
{
    if (!SVGPodklad)
        return;
    // Reads the control's present size, so it has to run after each resize. If no scale can be
    // worked out the earlier values stay.
    if (!Skalowanie.ObliczSkalowanie(SVGPodklad->width(), SVGPodklad->height(), viewBoxMaxX, viewBoxMaxY))
        return;
    PowiekszenieCzcionki = Skalowanie.PowiekszenieCzcionki;
    if (FormSerwerWirtualnyObiektWlasciwosci)
        FormSerwerWirtualnyObiektWlasciwosci->WyswietlRozmiarCzcionki();
}

// Turns a pixel position in the drawing into layer units. X and Y may be used only after a true
// result; the callers set them to 0 and stop on false.
bool TFormSerwerNowyWirtualnyObiekt::NaJednostkiWarstwy(const QPointF &Piksel, double &X, double &Y) const
{
    return SVGPodklad
           && Skalowanie.NaJednostki(SVGPodklad->width(), SVGPodklad->height(), viewBoxMaxX, viewBoxMaxY,
                                     Piksel.x(), Piksel.y(), X, Y);
}

QString TFormSerwerNowyWirtualnyObiekt::ElementPodKursorem(const QPointF &Piksel) const
{
    double x = 0, y = 0;
    if (!NaJednostkiWarstwy(Piksel, x, y))
        return {};
    // The prefix limits the search to elements of variables, so other parts of the layer are not
    // picked up.
    return SVGZmienne->ElementW(QPointF(x, y), QStringLiteral("var_"));
}

void TFormSerwerNowyWirtualnyObiekt::PokazOdczyt(double X, double Y)
{
    if (TFormSerwerWirtualnyObiektWlasciwosci *w = FormSerwerWirtualnyObiektWlasciwosci) {
        w->LabelX->setText(QStringLiteral("X: ") + TSkalowanieSynoptyki::Odczyt(X));
        w->LabelY->setText(QStringLiteral("Y: ") + TSkalowanieSynoptyki::Odczyt(Y));
    }
}

// Prepares the texts of the grabbed variable once, at the press or drop, so that moving it does
// not look them up again for each mouse event. KliknietaVariable must be set before.
void TFormSerwerNowyWirtualnyObiekt::UstawTekstyKliknietej()
{
    SynoptykaStringDoWyswietleniaNaSynoptyce = TServerFunctions::getStringToShowAtSynopsis(
        TrybWyswietlaniaZmiennych, TServerFunctions::getVariableInfo(KliknietaVariable.ID));
    Prefix = TServerFunctions::getPrefixOfVariableName(KliknietaVariable.DisplayName);
    RealUnit = TServerFunctions::getRealUnit(KliknietaVariable.UnitName);
}

// Redraws the grabbed element at the given place in the layer. The working copy is left alone
// until the button is released or the drag is dropped, so a drag that is broken off changes no
// stored position.
void TFormSerwerNowyWirtualnyObiekt::ObslugaPrzesuwaniaZmiennychNaSynoptyce(double X, double Y)
{
    if (!LewyPrzyciskWDole)
        return;
    try {
        // The two kinds of drag have different conditions: one from the list needs exactly one
        // selected row and a valid id, one on the layer needs a grabbed element.
        if (CiagneZListy) {
            TListViewEx *lista = listaPanelu();
            if (!lista || lista->SelectedCount() != 1 || CiagneZListyJedenID <= 0 || KliknietaVariable.ID <= 0)
                return;
        } else if (IDKliknietejZmiennej < 0 || KliknietaVariable.ID <= 0) {
            return;
        }
        RysujElementZmiennej(KliknietaVariable, getIndexVariable(KliknietaVariable.ID), X, Y,
                             SynoptykaStringDoWyswietleniaNaSynoptyce, RealUnit, Prefix, false);
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Nie udało się przesunąć zmiennej na synoptyce!"));
    }
}

void TFormSerwerNowyWirtualnyObiekt::ZmienRozmiarCzcionkiObiektu(double DeltaFontSize)
{
    KopiaRobocza.ZmienRozmiarCzcionkiWszystkich(DeltaFontSize);
}

void TFormSerwerNowyWirtualnyObiekt::ZmienRozmiarCzcionkiZmiennej(qint32 ID, double DeltaFontSize)
{
    // A delta of 0 does not reach the working copy at all.
    if (DeltaFontSize != 0)
        KopiaRobocza.Zmien(ID, [DeltaFontSize](TVariable &v) { v.FontSize += DeltaFontSize; });
}

bool TFormSerwerNowyWirtualnyObiekt::SVGZmienneDragOver(QDragMoveEvent *Zdarzenie)
{
    if (!qobject_cast<TListViewEx *>(Zdarzenie->source())) {
        Zdarzenie->ignore();
        return false;
    }
    Zdarzenie->acceptProposedAction();
    double x = 0, y = 0;
    // The position is shown only once the drag is marked as running and the point can be
    // converted.
    if (LewyPrzyciskWDole && NaJednostkiWarstwy(Zdarzenie->position(), x, y))
        PokazOdczyt(x, y);
    return true;
}

void TFormSerwerNowyWirtualnyObiekt::SVGZmienneDragDrop(QDropEvent *Zdarzenie)
{
    try {
        double x = 0, y = 0;
        if (CiagneZListy && CiagneZListyJedenID >= 0 && NaJednostkiWarstwy(Zdarzenie->position(), x, y)) {
            const qint32 i = getIndexVariable(CiagneZListyJedenID);
            if (i >= 0) {
                // A copy of the record, used for drawing; the working copy is changed separately
                // through Zmien once the element is really on the layer.
                KliknietaVariable = TablicaZmiennych.at(i);
                UstawTekstyKliknietej();
                const QString id = IdElementu(KliknietaVariable.ID);
                const bool narysowany = RysujElementZmiennej(KliknietaVariable, i, x, y,
                                                             SynoptykaStringDoWyswietleniaNaSynoptyce, RealUnit,
                                                             Prefix, false);
                // The layer has to be handed over before the box is asked for, because
                // ObszarElementu measures what the drawing currently holds.
                WyslijSVGDoRysunku();
                // Nothing is stored unless the element was drawn and is present in the document,
                // so a failed drawing does not mark the variable as visible.
                if (narysowany && SVGDoc.Znajdz(id) > 0) {
                    const std::optional<QRectF> box = SVGZmienne->ObszarElementu(id);
                    KopiaRobocza.Zmien(KliknietaVariable.ID, [x, y, &box](TVariable &v) {
                        v.SynopsisX = v.SynopsisX1 = x;
                        v.SynopsisY = v.SynopsisY1 = y;
                        v.SynopsisVisibility = true;
                        // SynopsisX2 and SynopsisY2 hold a width and height, not a second corner.
                        // If the element could not be measured they keep their values.
                        if (box) {
                            v.SynopsisX2 = box->width();
                            v.SynopsisY2 = box->height();
                        }
                    });
                    if (panel())
                        panel()->UstawStanSynoptykiNaLiscie(KliknietaVariable.ID, true);
                }
            }
        }
        Zdarzenie->acceptProposedAction();
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Nie udało się upuścić zmiennej na synoptykę!"));
    }
    // Placed after the catch so that a failure cannot leave the drag running.
    CiagneZListy = false;
    LewyPrzyciskWDole = false;
    if (FormSerwerWirtualnyObiektWlasciwosci)
        FormSerwerWirtualnyObiektWlasciwosci->PokazWlasciwosciZmiennej(CiagneZListyJedenID);
    // Cleared only now, because the property sheet above still needs the id.
    CiagneZListyJedenID = -1;
    IDKliknietejZmiennej = -1;
}

void TFormSerwerNowyWirtualnyObiekt::SVGZmienneSVGEvent(TZdarzenieSVG Rodzaj, const QString &IdElementu,
                                                        const QPointF &Piksel)
{
    try {
        switch (Rodzaj) {
        case TZdarzenieSVG::MouseDown: {
            IDKliknietejZmiennej = TServerFunctions::getVariableIDAtSynopsis(IdElementu);
            // A negative id means the element belongs to no variable, so no drag is prepared.
            if (IDKliknietejZmiennej < 0)
                break;
            const qint32 i = getIndexVariable(IDKliknietejZmiennej);
            if (i < 0) {
                // An element whose variable is not in the working copy is let go again; otherwise
                // the following moves would treat it as grabbed.
                IDKliknietejZmiennej = -1;
                break;
            }
            KliknietaVariable = TablicaZmiennych.at(i);
            UstawTekstyKliknietej();
            if (FormSerwerWirtualnyObiektWlasciwosci)
                FormSerwerWirtualnyObiektWlasciwosci->PokazWlasciwosciZmiennej(IDKliknietejZmiennej);
            if (panel())
                panel()->ZaznaczZmiennaNaLiscie(IDKliknietejZmiennej);
            double x = 0, y = 0;
            if (NaJednostkiWarstwy(Piksel, x, y)) {
                // Remembers where inside the element it was grabbed. A press at 120 on a variable
                // at 100 gives 20, so moving the pointer to 150 puts the variable at 130 and it
                // does not jump to the pointer.
                KlikDeltaX = x - KliknietaVariable.SynopsisX;
                KlikDeltaY = y - KliknietaVariable.SynopsisY;
            }
            break;
        }
        case TZdarzenieSVG::MouseMove:
            // The drag begins with the first move and not with the press, so a plain click chooses
            // a variable without moving it.
            if (IDKliknietejZmiennej >= 0)
                LewyPrzyciskWDole = true;
            break;
        case TZdarzenieSVG::MouseUp:
            IDKliknietejZmiennej = -1;
            break;
        case TZdarzenieSVG::MouseOut:
            SVGZmienne->unsetCursor();
            QToolTip::hideText();
            break;
        case TZdarzenieSVG::MouseOver: {
            SVGZmienne->setCursor(Qt::SizeAllCursor);
            const qint32 i = getIndexVariable(TServerFunctions::getVariableIDAtSynopsis(IdElementu));
            if (i >= 0)
                QToolTip::showText(SVGZmienne->mapToGlobal(Piksel.toPoint()) + QPoint(12, 12),
                                   TablicaZmiennych.at(i).DisplayName, SVGZmienne);
            break;
        }
        case TZdarzenieSVG::Klik:
            break;
        case TZdarzenieSVG::Brak:
            DodajBladDoLogu(QStringLiteral("Nieznany event!"));
            break;
        }
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Nie udało się odebrać eventu!"));
    }
}

// Follows the pointer with the readout and, during a drag, with the element. One dragged from the
// list is placed right at the pointer; one already on the layer is shifted by the offset noted at
// the press.
void TFormSerwerNowyWirtualnyObiekt::SVGZmienneMouseMove(const QPointF &Piksel)
{
    double x = 0, y = 0;
    if (!NaJednostkiWarstwy(Piksel, x, y))
        return;
    PokazOdczyt(x, y);
    // An unchanged layer is not handed to the drawing again.
    if (CiagneZListy && LewyPrzyciskWDole) {
        ObslugaPrzesuwaniaZmiennychNaSynoptyce(x, y);
        WyslijSVGDoRysunku();
    } else if (!CiagneZListy && IDKliknietejZmiennej >= 0 && LewyPrzyciskWDole) {
        ObslugaPrzesuwaniaZmiennychNaSynoptyce(x - KlikDeltaX, y - KlikDeltaY);
        WyslijSVGDoRysunku();
    }
}

void TFormSerwerNowyWirtualnyObiekt::SVGZmienneMouseUp(const QPointF &Piksel)
{
    try {
        double x = 0, y = 0;
        // Only a press followed by a move counts as a shift. A click on an element without a move
        // meets neither branch: the press has already shown its properties.
        if (LewyPrzyciskWDole && IDKliknietejZmiennej >= 0 && NaJednostkiWarstwy(Piksel, x, y)) {
            // Measured on the layer as last drawn during the drag, so the size belongs to the
            // element in its present form.
            const std::optional<QRectF> box = SVGZmienne->ObszarElementu(IdElementu(IDKliknietejZmiennej));
            const double nowyX = x - KlikDeltaX, nowyY = y - KlikDeltaY;
            KopiaRobocza.Zmien(IDKliknietejZmiennej, [nowyX, nowyY, &box](TVariable &v) {
                v.SynopsisX = v.SynopsisX1 = nowyX;
                v.SynopsisY = v.SynopsisY1 = nowyY;
                if (box) {
                    v.SynopsisX2 = box->width();
                    v.SynopsisY2 = box->height();
                }
            });
            if (FormSerwerWirtualnyObiektWlasciwosci)
                FormSerwerWirtualnyObiektWlasciwosci->PokazWlasciwosciZmiennej(IDKliknietejZmiennej);
        } else if (!LewyPrzyciskWDole && IDKliknietejZmiennej == -1) {
            // A click on empty space.
            if (FormSerwerWirtualnyObiektWlasciwosci)
                FormSerwerWirtualnyObiektWlasciwosci->UkryjWlasciwosciZmiennej();
        }
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Nie udało się zapisać położenia zmiennej!"));
    }
    // Cleared on every path, also after an error or a release outside the scale, so that the next
    // press starts from rest.
    LewyPrzyciskWDole = false;
    CiagneZListy = false;
    IDKliknietejZmiennej = -1;
    CiagneZListyJedenID = -1;
}

void TFormSerwerNowyWirtualnyObiekt::SVGZmienneMouseEnter() {}

void TFormSerwerNowyWirtualnyObiekt::SVGZmienneMouseLeave()
{
    if (TFormSerwerWirtualnyObiektWlasciwosci *w = FormSerwerWirtualnyObiektWlasciwosci) {
        w->LabelX->clear();
        w->LabelY->clear();
    }
    SVGZmienne->unsetCursor();
}

// The drawing's own events turned into element events and the layer's handlers.
bool TFormSerwerNowyWirtualnyObiekt::ZdarzenieRysunku(QEvent *Zdarzenie)
{
    switch (Zdarzenie->type()) {
    case QEvent::MouseButtonPress: {
        auto *m = static_cast<QMouseEvent *>(Zdarzenie);
        // Other buttons are left to the widget's own handling.
        if (m->button() != Qt::LeftButton)
            return false;
        const QString id = ElementPodKursorem(m->position());
        if (!id.isEmpty())
            SVGZmienneSVGEvent(TZdarzenieSVG::MouseDown, id, m->position());
        // A press on empty space is consumed too; the release then finds no grabbed id and hides
        // the variable's properties.
        return true;
    }
    case QEvent::MouseMove: {
        auto *m = static_cast<QMouseEvent *>(Zdarzenie);
        // A drag from the pane that ended somewhere else leaves nothing to follow the pointer.
        if (CiagneZListy && !(m->buttons() & Qt::LeftButton)) {
            CiagneZListy = false;
            LewyPrzyciskWDole = false;
            CiagneZListyJedenID = -1;
        }
        // A moving element stays under the pointer; the boxes are not measured again.
        const bool przesuwam = LewyPrzyciskWDole && IDKliknietejZmiennej >= 0 && !CiagneZListy;
        const QString id = przesuwam ? IdElementu(IDKliknietejZmiennej) : ElementPodKursorem(m->position());
        // The drawing knows no events per element, so entering and leaving are worked out by
        // comparing the id with the last one. Leaving is reported first: it resets the cursor and
        // tooltip, which entering then sets.
        if (id != m_elementPodKursorem) {
            if (!m_elementPodKursorem.isEmpty())
                SVGZmienneSVGEvent(TZdarzenieSVG::MouseOut, m_elementPodKursorem, m->position());
            m_elementPodKursorem = id;
            if (!id.isEmpty())
                SVGZmienneSVGEvent(TZdarzenieSVG::MouseOver, id, m->position());
        }
        // Must precede the call below, since this event sets LewyPrzyciskWDole and
        // SVGZmienneMouseMove reads it to decide whether to move the element.
        if (!id.isEmpty() && (m->buttons() & Qt::LeftButton))
            SVGZmienneSVGEvent(TZdarzenieSVG::MouseMove, id, m->position());
        SVGZmienneMouseMove(m->position());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto *m = static_cast<QMouseEvent *>(Zdarzenie);
        if (m->button() != Qt::LeftButton)
            return false;
        SVGZmienneMouseUp(m->position());
        return true;
    }
    case QEvent::Enter:
        SVGZmienneMouseEnter();
        return false;
    case QEvent::Leave:
        // When the pointer leaves the control no further move arrives, so the element under it is
        // told here that it was left.
        if (!m_elementPodKursorem.isEmpty())
            SVGZmienneSVGEvent(TZdarzenieSVG::MouseOut, m_elementPodKursorem, QPointF());
        m_elementPodKursorem.clear();
        SVGZmienneMouseLeave();
        return false;
    // QDragEnterEvent derives from QDragMoveEvent, so one handler and one cast serve both.
    case QEvent::DragEnter:
    case QEvent::DragMove:
        SVGZmienneDragOver(static_cast<QDragMoveEvent *>(Zdarzenie));
        return true;
    case QEvent::Drop:
        SVGZmienneDragDrop(static_cast<QDropEvent *>(Zdarzenie));
        return true;
    default:
        return false;
    }
}

void TFormSerwerNowyWirtualnyObiekt::Panel21Resize()
{
    const QRect r = Panel21->rect();
    // Both drawings get the same rectangle. The scale is worked out from the background's size
    // alone and used for the layer too, so they must not differ.
    SVGPodklad->setGeometry(r);
    SVGZmienne->setGeometry(r);
    LabelBrakGrafiki->setGeometry(r.adjusted(20, 20, -20, -20));
    ActivityIndicator1->move((r.width() - ActivityIndicator1->width()) / 2,
                             (r.height() - ActivityIndicator1->height()) / 2);
    if (AktualnieWybranaKarta == IndeksKartySynoptyka) {
        // The icon may belong to the card view, whose size has nothing to do with this panel, so
        // its parent is checked first.
        if (SVGZapiszV && SVGZapiszV->parentWidget() == Panel21)
            PolozIkone(SVGZapiszV, Panel21, 95, 95);
        if (SVGDodajV && SVGDodajV->parentWidget() == Panel21)
            PolozIkone(SVGDodajV, Panel21, 100, 100);
    }
    // Has to follow the new geometry, because it reads the background's width and height; the
    // layer is then handed over for the new scale.
    ObliczSkalowanie();
    WyslijSVGDoRysunku();
}

void TFormSerwerNowyWirtualnyObiekt::Panel20Resize()
{
    // While the synoptic is chosen the icon sits in the other panel and Panel21Resize places it.
    if (AktualnieWybranaKarta == IndeksKartySynoptyka)
        return;
    if (SVGZapiszV && SVGZapiszV->parentWidget() == Panel20)
        PolozIkone(SVGZapiszV, Panel20, 80, 80);
    if (SVGDodajV && SVGDodajV->parentWidget() == Panel20)
        PolozIkone(SVGDodajV, Panel20, 100, 100);
}
