/*
 * Runs the main window in which objects are sorted into groups: a tab row with one tab per group,
 * a scrolled area of tiles for the objects of the current tab, and a docked list from which
 * objects are dragged. Drag and mouse events of these widgets pass through eventFilter, which
 * changes the group index of the dragged object in the DB tables and in the docked list, shows the
 * save button and rebuilds the tiles. Nothing is sent until ZapiszZmiany queues the assignment.
 * Tab 0 shows all objects, so group index g belongs to tab g + 1, and -1 stands for tab 0.
 */
#include "app/map/DefaultSubGroupsEditor.h"

#include "KodyZapytan.h"
#include "app/map/DefaultSubGroupsEditGroup.h"
#include "app/map/DefaultSubGroupsEditorSave.h"
#include "app/map/DefaultSubGroupsObjects.h"
#include "app/map/KafelekObiektu.h"
#include "BlokadaRysowania.h"
#include "KartyGrup.h"
#include "OknoDialogowe.h"

#include "Communication.h"
#include "Docking.h"
#include "ListViewEx.h"
#include "Log.h"
#include "MessageBoxService.h"
#include "SerwerDB.h"
#include "SerwerFunkcje.h"
#include "SerwerOknoCzekania.h"
#include "SerwerOknoGlowne.h"
#include "StanProgramu.h"
#include "ZakonczenieZadania.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

TFormDefaultSubGroupsEditor *FormDefaultSubGroupsEditor = nullptr;

namespace {

const QString kKlasa = QStringLiteral("TFormDefaultSubGroupsEditor - ");
// Tiles are found again by object name, this prefix plus their number, as in "Kafel_3";
// DodajKafelObiektu and Kafel must build it alike.
const QString kKafel = QStringLiteral("Kafel_");
constexpr TColor kNiebieski = TColor::fromRgb(0, 147, 255);

QColor qKolor(TColor k)
{
    return QColor(k.red(), k.green(), k.blue());
}

// Draws a disc with four white squares in a 2 by 2 grid. For i = 3 both the column and the row are
// 1, so the square starts at 4 + 6 = 10 on each axis.
QIcon ikonaKarty(TColor Tlo)
{
    QPixmap p(18, 18);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(qKolor(Tlo));
    g.drawEllipse(QRectF(0, 0, 18, 18));
    g.setBrush(Qt::white);
    for (int i = 0; i < 4; ++i)
        g.drawRect(QRectF(4 + (i % 2) * 6, 4 + (i / 2) * 6, 4, 4));
    return QIcon(p);
}

// A question of this editor: placed by the system, not by the program's hook.
MessageBoxAnswer pytanie(const QString &Tekst, int Styl)
{
    IMessageBoxService *s = MessageBoxes::service();
    return s ? s->show(QStringLiteral("Pytanie"), Tekst, Styl, true) : MessageBoxAnswer::NotShown;
}

// The tab row: each tab on its group's colour (lighter while not active) with
// white text; tab 0 shows its icon.
class TZakladkiGrup : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter g(this);
        for (int i = 0; i < count(); ++i) {
            const QRect r = tabRect(i).adjusted(0, 0, -1, 0);
            // Tab data is a list of the tab's internal name and its colour value, in that order. A
            // tab without the second item falls back to blue.
            const QVariantList d = tabData(i).toList();
            QColor tlo = qKolor(d.size() > 1 ? TColor(d.at(1).toUInt()) : kNiebieski);
            if (i != currentIndex())
                tlo = tlo.lighter(125);
            g.fillRect(r, tlo);
            const QIcon ikona = tabIcon(i);
            if (!ikona.isNull()) {
                const QSize s = iconSize();
                ikona.paint(&g, QRect(r.center() - QPoint(s.width() / 2, s.height() / 2), s));
            }
            g.setPen(Qt::white);
            g.drawText(r, Qt::AlignCenter, tabText(i));
        }
    }
};

} // namespace

TFormDefaultSubGroupsEditor::TFormDefaultSubGroupsEditor()
    : QMainWindow(nullptr)
{
    setObjectName(QStringLiteral("FormDefaultSubGroupsEditor"));
    setWindowTitle(QStringLiteral("Kestrova - Grupy obiektów"));
    // Closing frees the editor, so other code must check the global pointer, which FormClose
    // clears, before each use.
    setAttribute(Qt::WA_DeleteOnClose, true);
    setAttribute(Qt::WA_QuitOnClose, false);
    FormDefaultSubGroupsEditor = this;

    auto *srodek = new QWidget(this);
    auto *uklad = new QVBoxLayout(srodek);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    auto *tytul = new QLabel(QStringLiteral("Grupy obiektów"), srodek);
    tytul->setObjectName(QStringLiteral("PanelTytulu"));
    tytul->setStyleSheet(QStringLiteral("background-color: #0093FF; color: white; font-weight: bold;"));
    tytul->setContentsMargins(8, 4, 8, 4);
    uklad->addWidget(tytul);
    RzPageControl1 = new TZakladkiGrup(srodek);
    RzPageControl1->setObjectName(QStringLiteral("RzPageControl1"));
    RzPageControl1->setExpanding(false);
    RzPageControl1->setDrawBase(false);
    RzPageControl1->setAcceptDrops(true);
    RzPageControl1->installEventFilter(this);
    uklad->addWidget(RzPageControl1);
    PanelBelkaDolnaKoloru = new QWidget(srodek);
    PanelBelkaDolnaKoloru->setObjectName(QStringLiteral("PanelBelkaDolnaKoloru"));
    PanelBelkaDolnaKoloru->setFixedHeight(4);
    PanelBelkaDolnaKoloru->setAutoFillBackground(true);
    uklad->addWidget(PanelBelkaDolnaKoloru);

    PanelKafli = new QWidget(srodek);
    PanelKafli->setObjectName(QStringLiteral("PanelKafli"));
    auto *ukladKafli = new QVBoxLayout(PanelKafli);
    ukladKafli->setContentsMargins(0, 0, 0, 0);
    ScrollBox1 = new QScrollArea(PanelKafli);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    // The list is sized by hand: its width follows the viewport and its height comes from
    // WysokoscListy.
    ScrollBox1->setWidgetResizable(false);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListaKafelkow = new QWidget;
    ListaKafelkow->setObjectName(QStringLiteral("ListaKafelkow"));
    ScrollBox1->setWidget(ListaKafelkow);
    ScrollBox1->viewport()->installEventFilter(this);
    UstawPrzyjmowanie(ScrollBox1->viewport());
    UstawPrzyjmowanie(ListaKafelkow);
    ukladKafli->addWidget(ScrollBox1);
    PanelKafli->installEventFilter(this);
    uklad->addWidget(PanelKafli, 1);
    setCentralWidget(srodek);

    RzPageControl1->addTab(ikonaKarty(kNiebieski), QString());
    RzPageControl1->setTabData(0, QVariantList{QStringLiteral("TabSheet1"), QVariant(kNiebieski.Value)});
    // Connected only after tab 0 exists, since adding the first tab emits currentChanged and would
    // start a rebuild of the tiles in the middle of construction.
    connect(RzPageControl1, &QTabBar::currentChanged, this, [this] { RzPageControl1PageChange(); });

    UtworzMenuKart(
        this, [this] { PopupMenuTabsPopup(); }, [this] { Dodajgrupe1Click(); }, [this] { EdytujGrupe1Click(); },
        [this] { UsunGrupe1Click(); });

    resize(1366, 769);

    // These callbacks are the completion step's way into the editor. They capture this, so both
    // FormClose and the destructor withdraw them.
    CeleZakonczenia.FormDefaultSubGroupsEditor = TCelDefaultSubGroupsEditor{
        .WynikOperacji = [this] { return WynikOperacji; },
        .UstawWynikOperacji = [this](int w) { WynikOperacji = w; },
        .ZamknijPrzyZapisie = [this] { return ZamknijPrzyZapisie; },
        .UstawZamknijPrzyZapisie = [this](bool z) { ZamknijPrzyZapisie = z; },
        .Close = [this] { close(); },
        .UkryjDyskietkeDoZapisu = [this] { UkryjDyskietkeDoZapisu(); },
        .WyswietlZdefiniowaneSubGrupy = [this] { WyswietlZdefiniowaneSubGrupy(); },
        .RzPageControl1PageCount = [this] { return RzPageControl1->count(); },
        .RzPageControl1ActivePageIndex = [this] { return RzPageControl1->currentIndex(); },
        .UstawRzPageControl1ActivePageIndex =
            [this](int i) {
                // An index that no longer fits the tabs, for example after a group was removed, is
                // ignored and the current tab stays.
                if (i >= 0 && i < RzPageControl1->count())
                    RzPageControl1->setCurrentIndex(i);
            },
        .WyswietlObiektySubGrupy = [this](int i) { WyswietlObiektySubGrupy(i); },
    };
}

// When the editor is destroyed without a close event, the clean-up of FormClose still has to run,
// above all unlocking the main window's forms. m_zamkniety keeps it from running twice.
TFormDefaultSubGroupsEditor::~TFormDefaultSubGroupsEditor()
{
    CeleZakonczenia.FormDefaultSubGroupsEditor.reset();
    if (!m_zamkniety)
        FormClose();
    if (FormDefaultSubGroupsEditor == this)
        FormDefaultSubGroupsEditor = nullptr;
}

void TFormDefaultSubGroupsEditor::UstawPrzyjmowanie(QWidget *w)
{
    w->setAcceptDrops(true);
    w->installEventFilter(this);
}

void TFormDefaultSubGroupsEditor::Pokaz(QWidget *FormaZKtorejPokazuje, const QString &, int)
{
    KursorOczekiwania kursor;
    try {
        FormaZKtorejPokazalem.Przejmij(this, FormaZKtorejPokazuje);
        setEnabled(true);
        show();
    } catch (...) {
        DodajBladDoLogu(kKlasa + QStringLiteral("Pokaz"));
    }
}

void TFormDefaultSubGroupsEditor::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Spontaneous show events come from the window system, for instance on restoring a minimised
    // window. Loading again then would throw the user back to tab 0.
    if (!event->spontaneous())
        FormShow();
}

void TFormDefaultSubGroupsEditor::FormShow()
{
    try {
        // m_zablokowalem remembers that this editor took the lock, so a repeated show does not
        // lock again and FormClose releases only what was taken here.
        if (FormSerwerOknoGlowne && !m_zablokowalem) {
            TDocking(FormSerwerOknoGlowne).OdblokujZablokujFormy(false);
            m_zablokowalem = true;
        }
        WyswietlZdefiniowaneSubGrupy();
        // The call above leaves tab 0 current but with signals blocked, so the tiles must be
        // requested here; -1 matches that tab.
        WyswietlObiektySubGrupy(-1);
        PokazDostepneObiekty();
    } catch (...) {
        DodajBladDoLogu(kKlasa + QStringLiteral("OnShow"));
    }
}

void TFormDefaultSubGroupsEditor::PokazDostepneObiekty(int)
{
    try {
        // The panel is built once and docked on the left; later calls only show it. The empty
        // title bar widget replaces the dock's own title bar.
        if (!FormDefaultSubGroupsObjects) {
            LewyPanel = new QDockWidget(this);
            LewyPanel->setObjectName(QStringLiteral("LewyPanel"));
            LewyPanel->setWindowTitle(QStringLiteral("Dostępne obiekty"));
            LewyPanel->setTitleBarWidget(new QWidget(LewyPanel));
            LewyPanel->setFeatures(QDockWidget::NoDockWidgetFeatures);
            auto *panel = new TFormDefaultSubGroupsObjects(LewyPanel);
            LewyPanel->setWidget(panel);
            addDockWidget(Qt::LeftDockWidgetArea, LewyPanel);
            panel->Docked();
            resizeDocks({LewyPanel}, {275}, Qt::Horizontal);
        }
        LewyPanel->show();
    } catch (...) {
        DodajBladDoLogu(kKlasa + QStringLiteral("PokazDostepneObiekty"));
    }
}

QString TFormDefaultSubGroupsEditor::NazwaKarty(int Index) const
{
    return Index >= 0 && Index < RzPageControl1->count() ? RzPageControl1->tabText(Index) : QString();
}

TColor TFormDefaultSubGroupsEditor::KolorKarty(int Index) const
{
    if (Index < 0 || Index >= RzPageControl1->count())
        return kNiebieski;
    const QVariantList d = RzPageControl1->tabData(Index).toList();
    return d.size() > 1 ? TColor(d.at(1).toUInt()) : kNiebieski;
}

// Rebuilds the group tabs from the DB table and goes back to tab 0. The tiles are not touched: the
// caller follows with WyswietlObiektySubGrupy.
void TFormDefaultSubGroupsEditor::WyswietlZdefiniowaneSubGrupy()
{
    try {
        TBlokadaRysowania blokada(this);
        // Without the blocker, selecting and removing tabs would emit currentChanged and rebuild
        // the tiles against a half-built tab row. The icon and the bar colour are therefore
        // refreshed by hand at the end.
        const QSignalBlocker cisza(RzPageControl1);
        RzPageControl1->setCurrentIndex(0);
        while (RzPageControl1->count() > 1)
            RzPageControl1->removeTab(RzPageControl1->count() - 1);
        if (DB) {
            for (const TSubGrupa &g : DB->SerwerTablicaSubGrup) {
                // The internal names are collected anew for each group, so the new name is worked
                // out with the tabs added in earlier passes included.
                QStringList nazwy;
                for (int i = 0; i < RzPageControl1->count(); ++i)
                    nazwy.append(RzPageControl1->tabData(i).toList().value(0).toString());
                const int k = RzPageControl1->addTab(g.Name);
                RzPageControl1->setTabData(k, QVariantList{KartyGrup::NazwaNowejKarty(nazwy), QVariant(g.Color.Value)});
            }
        }
        ZmienKolorOczka();
        UstawKolorBelki();
    } catch (...) {
        DodajBladDoLogu(kKlasa + QStringLiteral("WyswietlZdefiniowaneSubGrupy"));
    }
}

void TFormDefaultSubGroupsEditor::ZmienKolorOczka()
{
    RzPageControl1->setTabIcon(0, ikonaKarty(RzPageControl1->currentIndex() == 0 ? kNiebieski
                                                                                 : TColor::fromRgb(43, 163, 255)));
}

// Tab 3 gives group index 2, and tab 0 gives -1, which WyswietlObiektySubGrupy takes as all
// objects.
void TFormDefaultSubGroupsEditor::RzPageControl1PageChange()
{
    WyswietlObiektySubGrupy(RzPageControl1->currentIndex() - 1);
    ZmienKolorOczka();
    UstawKolorBelki();
}

void TFormDefaultSubGroupsEditor::UstawKolorBelki()
{
    QPalette p = PanelBelkaDolnaKoloru->palette();
    p.setColor(QPalette::Window, qKolor(KolorKarty(RzPageControl1->currentIndex())));
    PanelBelkaDolnaKoloru->setPalette(p);
}

// Returns null when no tile has that number. Only direct children of the list are searched, not
// the parts inside the tiles.
TFormKafelekObiektu *TFormDefaultSubGroupsEditor::Kafel(int Numer) const
{
    return ListaKafelkow->findChild<TFormKafelekObiektu *>(kKafel + QString::number(Numer),
                                                          Qt::FindDirectChildrenOnly);
}

// Old tiles stay children of the list until the event loop deletes them. Their names are cleared
// so that Kafel finds the new tile of the same number and not one about to go.
void TFormDefaultSubGroupsEditor::ZwolnijWszystkieObiekty()
{
    for (int i = 0; i < IloscKafli; ++i) {
        if (TFormKafelekObiektu *k = Kafel(i)) {
            // A tile may be the target of the drop being handled: it goes at the next turn.
            k->setObjectName(QString());
            k->hide();
            k->deleteLater();
        }
    }
    IloscKafli = 0;
}

// Appends one tile, numbered by the current IloscKafli. IndexObiektu is the object's place in the
// DB table, while Id is its identifier; an index outside the table still gives a tile, blue and
// without device data.
void TFormDefaultSubGroupsEditor::DodajKafelObiektu(int Id, int IndexObiektu, bool CzyMamZatrzymacInterfejs,
                                                    const QString &NazwaObiektu)
{
    // The drawing lock is taken only on request and lasts to the end of the method.
    // WyswietlObiektySubGrupy holds one lock around its whole loop and passes false.
    std::optional<TBlokadaRysowania> blokada;
    if (CzyMamZatrzymacInterfejs)
        blokada.emplace(this);
    auto *k = new TFormKafelekObiektu(ListaKafelkow);
    const QString nazwa = kKafel + QString::number(IloscKafli);
    k->setObjectName(nazwa);
    k->setWindowTitle(nazwa);
    TColor kolor = kNiebieski;
    if (DB && IndexObiektu >= 0 && IndexObiektu < DB->SerwerTablicaObiektow.size()) {
        const TTObject &o = DB->SerwerTablicaObiektow.at(IndexObiektu);
        // IdSubGrupyRejonu is used as an index into the group table, so -1 or a group no longer in
        // it keeps the default blue.
        if (o.IdSubGrupyRejonu >= 0 && o.IdSubGrupyRejonu < DB->SerwerTablicaSubGrup.size())
            kolor = DB->SerwerTablicaSubGrup.at(o.IdSubGrupyRejonu).Color;
        const int u = TServerFunctions::getIndexInArrayOfIdDevice(o.IdDevice);
        if (u >= 0) {
            const TDev &d = DB->SerwerTablicaUrzadzen.at(u);
            k->UstawAdresIPPort(d.AdresIP, d.Port);
            k->UstawTypUrzadzenia(d.Typ);
        }
    }
    k->UstawKolor(kolor);
    k->UstawNazweObiektu(NazwaObiektu);
    k->IndeksElementu = IloscKafli;
    k->Id = Id;
    // Each part of the tile is watched by eventFilter, so a drop on a tile is handled like one on
    // the bare list.
    for (QWidget *w : k->Czesci())
        UstawPrzyjmowanie(w);
    // At least one tile per row, otherwise a list narrower than one tile would cause a division by
    // zero. With 3 per row, tile 7 lands in column 1 of row 2, both counted from 0.
    const int naWiersz = std::max(1, ListaKafelkow->width() / TFormKafelekObiektu::SkokPoziomy);
    k->move((IloscKafli % naWiersz) * TFormKafelekObiektu::SkokPoziomy,
            (IloscKafli / naWiersz) * TFormKafelekObiektu::SkokPionowy);
    k->show();
    ++IloscKafli;
}

// Shows the objects of one group, or of all groups for -1; objects without a group appear only in
// the latter case.
void TFormDefaultSubGroupsEditor::WyswietlObiektySubGrupy(int IndeksSubGrupy)
{
    KursorOczekiwania kursor;
    {
        TBlokadaRysowania blokada(this);
        ZwolnijWszystkieObiekty();
        // The width is set before the tiles are added because DodajKafelObiektu derives its column
        // count from it. The height has to wait until the number of tiles is known.
        ListaKafelkow->resize(ScrollBox1->viewport()->width(), ListaKafelkow->height());
        if (DB) {
            const auto &obiekty = DB->SerwerTablicaObiektow;
            for (int i = 0; i < obiekty.size(); ++i)
                if (IndeksSubGrupy == -1 || obiekty.at(i).IdSubGrupyRejonu == IndeksSubGrupy)
                    DodajKafelObiektu(obiekty.at(i).IdObject, i, false, obiekty.at(i).Nazwa);
        }
    }
    UstawWysokoscListy();
}

// Rounds the number of rows up: 5 tiles at 2 per row give (5 + 1) / 2 = 3 rows. No tiles give a
// height of 0.
int TFormDefaultSubGroupsEditor::WysokoscListy(int Szerokosc, int IloscKafli)
{
    const int naWiersz = std::max(1, Szerokosc / TFormKafelekObiektu::SkokPoziomy);
    const int wiersze = (IloscKafli + naWiersz - 1) / naWiersz;
    return wiersze * TFormKafelekObiektu::SkokPionowy;
}

// Runs after each rebuild and on each resize of the viewport, since a new width can change the
// number of tiles per row and with it the height. The tiles are placed only after the list has its
// new width.
void TFormDefaultSubGroupsEditor::UstawWysokoscListy()
{
    ListaKafelkow->resize(ScrollBox1->viewport()->width(), WysokoscListy(ScrollBox1->viewport()->width(), IloscKafli));
    UlozKafle();
}

// The tiles flow left to right and wrap at the list's width.
void TFormDefaultSubGroupsEditor::UlozKafle()
{
    const int naWiersz = std::max(1, ListaKafelkow->width() / TFormKafelekObiektu::SkokPoziomy);
    for (int i = 0; i < IloscKafli; ++i)
        if (TFormKafelekObiektu *k = Kafel(i))
            k->move((i % naWiersz) * TFormKafelekObiektu::SkokPoziomy, (i / naWiersz) * TFormKafelekObiektu::SkokPionowy);
}

// Marks the editor as changed, which makes closeEvent ask about saving. The save button is created
// on the first change and raised above the scroll area that shares its panel.
void TFormDefaultSubGroupsEditor::PokazDyskietkeDoZapisu()
{
    CzySaJakiesZmianyIMamZapytacOZapis = true;
    if (!Zapis) {
        Zapis = new TFormDefaultSubGroupsEditorSave(PanelKafli);
        connect(Zapis, &TFormDefaultSubGroupsEditorSave::Klik, this, &TFormDefaultSubGroupsEditor::ZapiszZmiany);
    }
    UstawPozycjeZapisu();
    Zapis->show();
    Zapis->raise();
}

// Clears the mark as well as the button, so a close that follows asks nothing. The pointer is
// nulled at once because deletion is deferred, and the next change must create a new button.
void TFormDefaultSubGroupsEditor::UkryjDyskietkeDoZapisu()
{
    CzySaJakiesZmianyIMamZapytacOZapis = false;
    if (Zapis) {
        Zapis->hide();
        Zapis->deleteLater();
        Zapis = nullptr;
    }
}

// Keeps the button 10 pixels from the bottom right corner: in a panel 800 wide, a button 50 wide
// gets x = 740. Called again when the panel is resized.
void TFormDefaultSubGroupsEditor::UstawPozycjeZapisu()
{
    if (Zapis)
        Zapis->move(PanelKafli->width() - Zapis->width() - 10, PanelKafli->height() - Zapis->height() - 10);
}

// Accepts a drag only from a list view and only while the panel holds the index of a dragged
// object. Any other source resets that index to -1, so a foreign drag cannot move the object of an
// earlier one. The source is null for drags from another application.
bool TFormDefaultSubGroupsEditor::DragOver(QObject *Source)
{
    const bool zListy = Source && qobject_cast<TListViewEx *>(Source) && FormDefaultSubGroupsObjects
                        && FormDefaultSubGroupsObjects->IndexCiagnietegoObiektu >= 0;
    if (!zListy && FormDefaultSubGroupsObjects)
        FormDefaultSubGroupsObjects->IndexCiagnietegoObiektu = -1;
    return zListy;
}

// Handles a drop on the tile area: the object joins the group of the current tab. On tab 0 the
// index becomes -1, which takes the object out of its group.
void TFormDefaultSubGroupsEditor::DragDrop()
{
    TFormDefaultSubGroupsObjects *panel = FormDefaultSubGroupsObjects;
    if (!panel || !DB)
        return;
    const int i = panel->IndexCiagnietegoObiektu;
    if (i < 0 || i >= DB->SerwerTablicaObiektow.size())
        return;
    DB->SerwerTablicaObiektow[i].IdSubGrupyRejonu = RzPageControl1->currentIndex() - 1;
    // The panel's list must change together with the DB table, because ZapiszPrzypisanie hands
    // over that list and not the table.
    panel->ZmienIdSubGrupy(i);
    panel->ZmienIkoneDyskietki(i, true);
    PokazDyskietkeDoZapisu();
    WyswietlObiektySubGrupy(RzPageControl1->currentIndex() - 1);
}

// Handles a drop on the tab row. The target is the current tab, because the drag moves in
// eventFilter have already switched to the tab under the cursor. Unlike a drop on the tiles, tab 0
// is refused here, so this way never takes an object out of its group.
void TFormDefaultSubGroupsEditor::DragDropNaKarty()
{
    TFormDefaultSubGroupsObjects *panel = FormDefaultSubGroupsObjects;
    const int karta = RzPageControl1->currentIndex();
    if (karta <= 0 || !panel || !DB || DB->SerwerTablicaObiektow.isEmpty())
        return;
    const int i = panel->IndexCiagnietegoObiektu;
    if (i < 0 || i >= DB->SerwerTablicaObiektow.size())
        return;
    DB->SerwerTablicaObiektow[i].IdSubGrupyRejonu = karta - 1;
    panel->ZmienIdSubGrupy(i);
    panel->ZmienIkoneDyskietki(i, true);
    WyswietlObiektySubGrupy(karta - 1);
    PokazDyskietkeDoZapisu();
    ZmienKolorOczka();
}

bool TFormDefaultSubGroupsEditor::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type t = event->type();
    if (watched == PanelKafli && t == QEvent::Resize) {
        UstawPozycjeZapisu();
    } else if (watched == ScrollBox1->viewport() && t == QEvent::Resize) {
        UstawWysokoscListy();
    } else if (watched == RzPageControl1) {
        if (t == QEvent::MouseButtonPress) {
            auto *m = static_cast<QMouseEvent *>(event);
            const int karta = RzPageControl1->tabAt(m->position().toPoint());
            if (m->button() == Qt::RightButton) {
                MakePopup = true;
                if (karta >= 0)
                    OtworzMenuKart(karta, m->globalPosition().toPoint());
                // The right press is consumed, so the tab bar does not handle it; OtworzMenuKart
                // selects the tab itself.
                return true;
            }
            KliknietaKarta = -1;
        } else if (t == QEvent::DragEnter || t == QEvent::DragMove) {
            // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both event types.
            auto *d = static_cast<QDragMoveEvent *>(event);
            if (!DragOver(d->source())) {
                d->ignore();
                return true;
            }
            const int karta = RzPageControl1->tabAt(d->position().toPoint());
            // Hovering over a tab during a drag opens it, which rebuilds the tiles through
            // currentChanged. The comparison leaves the current tab alone on the many move events
            // that follow.
            if (karta >= 0 && karta != RzPageControl1->currentIndex())
                RzPageControl1->setCurrentIndex(karta);
            d->acceptProposedAction();
            return true;
        } else if (t == QEvent::Drop) {
            auto *d = static_cast<QDropEvent *>(event);
            if (DragOver(d->source()))
                DragDropNaKarty();
            d->acceptProposedAction();
            return true;
        }
    } else if (t == QEvent::DragEnter || t == QEvent::DragMove) {
        // Reached for the viewport, the list and the parts of the tiles, all registered by
        // UstawPrzyjmowanie.
        auto *d = static_cast<QDragMoveEvent *>(event);
        if (DragOver(d->source()))
            d->acceptProposedAction();
        else
            d->ignore();
        return true;
    } else if (t == QEvent::Drop) {
        auto *d = static_cast<QDropEvent *>(event);
        if (DragOver(d->source()))
            DragDrop();
        d->acceptProposedAction();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// Selects the tab first, then works out KliknietaKarta from it as a group index: tab 3 gives 2. On
// tab 0 it stays -1, and editing and deleting then do nothing. MakePopup lets one right press open
// one menu.
void TFormDefaultSubGroupsEditor::OtworzMenuKart(int Karta, const QPoint &Globalnie)
{
    if (Karta >= 0 && Karta < RzPageControl1->count())
        RzPageControl1->setCurrentIndex(Karta);
    KliknietaKarta = -1;
    if (MakePopup) {
        MakePopup = false;
        if (RzPageControl1->currentIndex() > 0)
            KliknietaKarta = RzPageControl1->currentIndex() - 1;
        PopupMenuTabs->popup(Globalnie);
    }
}

void TFormDefaultSubGroupsEditor::PopupMenuTabsPopup()
{
    PrzygotujMenuKart(KliknietaKarta);
}

void TFormDefaultSubGroupsEditor::Dodajgrupe1Click()
{
    if (!FormDefaultSubGroupsEditGroup)
        new TFormDefaultSubGroupsEditGroup(this);
    // The dialog's constructor has set the global pointer, so it is valid here even when the
    // dialog was only just created. No card is being edited, hence -1.
    FormDefaultSubGroupsEditGroup->Pokaz(QStringLiteral("Dodaj"), this, -1);
}

void TFormDefaultSubGroupsEditor::EdytujGrupe1Click()
{
    EdytujGrupeMap();
}

void TFormDefaultSubGroupsEditor::EdytujGrupeMap()
{
    if (KliknietaKarta < 0)
        return;
    if (!FormDefaultSubGroupsEditGroup)
        new TFormDefaultSubGroupsEditGroup(this);
    // The dialog expects a tab index, so the group index is moved back by one: group 2 is tab 3.
    FormDefaultSubGroupsEditGroup->Pokaz(QStringLiteral("Edytuj"), this, KliknietaKarta + 1);
}

void TFormDefaultSubGroupsEditor::UsunGrupe1Click()
{
    UsunGrupeKarte();
}

void TFormDefaultSubGroupsEditor::UsunGrupeKarte()
{
    if (KliknietaKarta < 0 || !DB || KliknietaKarta >= DB->SerwerTablicaSubGrup.size())
        return;
    // The id is read before the question, so the request still names the clicked group if the
    // table changes while the question is open.
    const int id = DB->SerwerTablicaSubGrup.at(KliknietaKarta).ID;
    if (pytanie(KartyGrup::PytanieOUsuniecie(NazwaKarty(KliknietaKarta + 1)), MB_OKCANCEL | MB_ICONINFORMATION | MB_TOPMOST)
        != MessageBoxAnswer::Ok)
        return;
    KartyGrup::UsunGrupe(this, id, TKodZadania::UsunietaGrupaObiektow);
}

// Without the request queue nothing happens: the changes stay marked and the save button stays
// visible. The task code is set before the assignment is queued.
void TFormDefaultSubGroupsEditor::ZapiszZmiany()
{
    if (!SerwerWatekKolejkaZapytan)
        return;
    AktualneZadanie = TKodZadania::ZapisGrupObiektow;
    if (FormSerwerOknoCzekania)
        FormSerwerOknoCzekania->PokazSerwerOknoCzekania(this);
    ZapiszPrzypisanie();
}

void TFormDefaultSubGroupsEditor::ZapiszPrzypisanie()
{
    TFormDefaultSubGroupsObjects *panel = FormDefaultSubGroupsObjects;
    TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
    if (!panel || !kolejka || !DB)
        return;
    KartyGrup::WyslijPrzypisanie(*kolejka, *panel->ListViewEx1, TFormDefaultSubGroupsObjects::KolumnaIdSubGrupy);
}

// Yes does not close the window yet: the request has only been queued, so the close is refused and
// ZamknijPrzyZapisie is left for the completion step to read. No closes and leaves the changes
// unsent. Cancel, or a question that could not be shown, keeps the editor open.
void TFormDefaultSubGroupsEditor::closeEvent(QCloseEvent *event)
{
    if (CzySaJakiesZmianyIMamZapytacOZapis) {
        const MessageBoxAnswer a = pytanie(
            QStringLiteral("Wykryto, że dokonałeś zmian w edytorze grup obiektów i nie wykonałeś ich zapisu do systemu "
                           "Ostrel. Czy chcesz zapisać zmiany przed wyjściem z edytora grup?"),
            MB_YESNOCANCEL | MB_ICONQUESTION | MB_TOPMOST);
        if (a == MessageBoxAnswer::Yes) {
            event->ignore();
            ZamknijPrzyZapisie = true;
            ZapiszZmiany();
            return;
        }
        if (a != MessageBoxAnswer::No) {
            event->ignore();
            return;
        }
    }
    FormClose();
    event->accept();
}

// Releases everything tied to the open editor, called from closeEvent or, failing that, from the
// destructor. The window object itself still exists afterwards and is freed by WA_DeleteOnClose.
void TFormDefaultSubGroupsEditor::FormClose()
{
    m_zamkniety = true;
    // A closed editor is gone for the completion step.
    CeleZakonczenia.FormDefaultSubGroupsEditor.reset();
    ZwolnijWszystkieObiekty();
    if (m_zablokowalem && FormSerwerOknoGlowne) {
        TDocking(FormSerwerOknoGlowne).OdblokujZablokujFormy(true);
        m_zablokowalem = false;
    }
    FormaZKtorejPokazalem.Oddaj();
    // The group dialog reads its cards from this editor, so it may not stay open after it.
    if (FormDefaultSubGroupsEditGroup)
        FormDefaultSubGroupsEditGroup->close();
    UkryjDyskietkeDoZapisu();
    if (FormDefaultSubGroupsObjects)
        FormDefaultSubGroupsObjects->deleteLater();
    // Cleared now and not only on destruction, so that code running before the deferred deletion
    // no longer finds a closed editor.
    if (FormDefaultSubGroupsEditor == this)
        FormDefaultSubGroupsEditor = nullptr;
}
