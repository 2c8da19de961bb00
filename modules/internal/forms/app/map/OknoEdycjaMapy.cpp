/*
 * Runs the map editor window, where objects dragged from a list get a place on the map, or a group
 * from the tab they are dropped on. The constructor builds the fixed parts and connects the
 * TMapaWeb signals; the first show event puts in the browser, docks the side panes and shows the
 * groups. Drops change DB->SerwerTablicaObiektow and the object list together and set the unsaved
 * flag, which closing the window checks. Saving turns both into queued requests. Code outside
 * reads and drives the window through the hooks in CeleZakonczenia.
 */
#include "OknoEdycjaMapy.h"

#include "Communication.h"
#include "Docking.h"
#include "Json.h"
#include "KodyZapytan.h"
#include "KursorOczekiwania.h"
#include "ListViewEx.h"
#include "Log.h"
#include "MapAPI.h"
#include "MapEditGroup.h"
#include "MapInfo.h"
#include "MapLayersMapEditor.h"
#include "MapLoading.h"
#include "MapObjects.h"
#include "MapSave.h"
#include "MapSearch.h"
#include "MessageBoxService.h"
#include "PobierzLokalizacjeObiektow.h"
#include "PomocnikiStron.h"
#include "SerwerFunkcje.h"
#include "SerwerObrazowWarstw.h"
#include "SerwerOknoCzekania.h"
#include "SerwerOknoGlowne.h"
#include "StanProgramu.h"
#include "WarstwyMapy.h"
#include "ZakonczenieZadania.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWebEngineView>

// Set by the constructor and cleared by the destructor, so null means that no editor is open.
TFormOknoEdycjaMapy *FormOknoEdycjaMapy = nullptr;

namespace {

// The source is null for a drag that began in another program, and the cast then gives null too,
// so only drags from a TListViewEx of this program pass.
bool obiektuZListy(QObject *Zrodlo) { return qobject_cast<TListViewEx *>(Zrodlo) != nullptr; }

} // namespace

// ---------------------------------------------------------------- editor

TFormOknoEdycjaMapy::TFormOknoEdycjaMapy() : QMainWindow(nullptr)
{
    FormOknoEdycjaMapy = this;
    setObjectName(QStringLiteral("FormOknoEdycjaMapy"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Kestrova - GIS"));
    resize(1366, 768);
    setDockNestingEnabled(true);
    LayerImageStore.open();

    GMMap1 = new TMapaWeb(this);
    GMMap1->setObjectName(QStringLiteral("GMMap1"));

    auto *srodek = new QWidget(this);
    auto *uklad = new QVBoxLayout(srodek);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);

    auto *pasekNarzedzi = new QToolBar(srodek);
    pasekNarzedzi->setObjectName(QStringLiteral("RzToolbar1"));
    auto przycisk = [&](QToolButton *&b, const char *Nazwa, const QString &Podpowiedz, QStyle::StandardPixmap Ikona) {
        b = PrzyciskNarzedzia(pasekNarzedzi, Nazwa, Podpowiedz, Ikona);
        pasekNarzedzi->addWidget(b);
    };
    przycisk(RzToolButton1, "RzToolButton1", QStringLiteral("Pokaż wszystkie obiekty"), QStyle::SP_DesktopIcon);
    przycisk(RzToolButton2, "RzToolButton2", QStringLiteral("Automatyczne wyszukanie obiektów"),
             QStyle::SP_BrowserReload);
    przycisk(RzToolButton3, "RzToolButton3", QStringLiteral("Znajdź na mapie"), QStyle::SP_FileDialogContentsView);
    connect(RzToolButton1, &QToolButton::clicked, this, [this] { PrzblizMapeDoWszystkichMarkerow(); });
    connect(RzToolButton2, &QToolButton::clicked, this, [this] { RzToolButton2Click(); });
    connect(RzToolButton3, &QToolButton::clicked, this, [this] { WyszukajPokazOkno(); });

    RzPageControl1 = new TZakladkiMapy(this, srodek);
    RzPageControl1->setObjectName(QStringLiteral("RzPageControl1"));
    PanelBelkaDolnaKoloru = new QFrame(srodek);
    PanelBelkaDolnaKoloru->setObjectName(QStringLiteral("PanelBelkaDolnaKoloru"));
    PanelBelkaDolnaKoloru->setFixedHeight(4);
    PanelBelkaDolnaKoloru->setAutoFillBackground(true);

    PanelMapy = new QWidget(srodek);
    PanelMapy->setObjectName(QStringLiteral("PanelMapy"));
    auto *ukladMapy = new QVBoxLayout(PanelMapy);
    ukladMapy->setContentsMargins(0, 0, 0, 0);
    // The tile address has to be in place before showEvent builds the browser, since the page's
    // first commands carry the tiles.
    if (UzyjPrzegladarki && DB)
        GMMap1->Kafelki = TMapaWeb::AdresKafelkow(DB->SerwerNastawy.URLSerweraMap);
    WebBrowser1 = new QWidget(PanelMapy); // replaced by the browser when the editor shows
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setAcceptDrops(true);
    WebBrowser1->installEventFilter(this);
    ukladMapy->addWidget(WebBrowser1);

    uklad->addWidget(pasekNarzedzi);
    uklad->addWidget(RzPageControl1);
    uklad->addWidget(PanelBelkaDolnaKoloru);
    uklad->addWidget(PanelMapy, 1);
    setCentralWidget(srodek);

    RzStatusPane1 = new QLabel(this);
    RzStatusPane1->setObjectName(QStringLiteral("RzStatusPane1"));
    statusBar()->addWidget(RzStatusPane1);

    Widok1 = menuBar()->addMenu(QStringLiteral("Widok"));
    Widok1->setObjectName(QStringLiteral("Widok1"));
    Obiekty1 = Widok1->addAction(QStringLiteral("Obiekty"));
    Obiekty1->setObjectName(QStringLiteral("Obiekty1"));
    Info1 = Widok1->addAction(QStringLiteral("Właściwości"));
    Info1->setObjectName(QStringLiteral("Info1"));
    connect(Obiekty1, &QAction::triggered, this, [this] { PokazDostepneObiekty(); });
    connect(Info1, &QAction::triggered, this, [this] { PokazInfoIWarstwy(); });

    UtworzMenuKart(
        this, [this] { PopupMenuTabsPopup(); }, [this] { Dodajgrupe1Click(); }, [this] { EdytujGrupe1Click(); },
        [this] { UsunGrupe1Click(); });
    connect(RzPageControl1, &QTabBar::currentChanged, this, [this] { RzPageControl1PageChange(); });

    TimerPokazaniaMapy = new QTimer(this);
    TimerPokazaniaMapy->setObjectName(QStringLiteral("TimerPokazaniaMapy"));
    TimerPokazaniaMapy->setInterval(200);
    connect(TimerPokazaniaMapy, &QTimer::timeout, this, [this] { TimerPokazaniaMapyTimer(); });
    TimerOffsetPobraniaWarstw = new QTimer(this);
    TimerOffsetPobraniaWarstw->setObjectName(QStringLiteral("TimerOffsetPobraniaWarstw"));
    TimerOffsetPobraniaWarstw->setInterval(100);
    connect(TimerOffsetPobraniaWarstw, &QTimer::timeout, this, [this] { TimerOffsetPobraniaWarstwTimer(); });

    connect(GMMap1, &TMapaWeb::StronaZaladowana, this, [this] { GMMap1AfterPageLoaded(); });
    connect(GMMap1, &TMapaWeb::GraniceZmienione, this, [this] { GMMap1BoundsChanged(); });
    connect(GMMap1, &TMapaWeb::KlikMapy, this, [this] { GMMap1Click(); });
    connect(GMMap1, &TMapaWeb::RuchMyszy, this, [this](double la, double lo) { GMMap1MouseMove(la, lo); });
    connect(GMMap1, &TMapaWeb::KlikMarkera, this, [this](int m) { GMMarker1Click(m); });
    connect(GMMap1, &TMapaWeb::PoczatekPrzeciagania, this, [this](int m) { GMMarker1DragStart(m); });
    connect(GMMap1, &TMapaWeb::KoniecPrzeciagania, this,
            [this](int m, double la, double lo) { GMMarker1DragEnd(m, la, lo); });
    connect(GMMap1, &TMapaWeb::KlikNakladki, this, [this](int x, int y) { GMGroundOverlay1Click(x, y); });

    // Installed on the whole application so that the Ctrl shortcuts work whichever widget has the
    // focus. It comes after the widgets are built because eventFilter compares WebBrowser1 with
    // the receivers of other events too.
    qApp->installEventFilter(this);

    // The hooks capture this, so the destructor has to reset them. The designated initialisers
    // must keep the order in which TCelOknoEdycjaMapy declares its fields, or the code does not
    // compile.
    CeleZakonczenia.FormOknoEdycjaMapy = TCelOknoEdycjaMapy{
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
                // With signals blocked currentChanged does not fire and RzPageControl1PageChange
                // is not run, so the two colour updates are made by hand.
                const QSignalBlocker b(RzPageControl1);
                RzPageControl1->setCurrentIndex(i);
                ZmienKolorOczka();
                UstawKolorBelki();
            },
        .WyswietlMarkerySubGrupy = [this](int i) { WyswietlMarkerySubGrupy(i); },
        .PobierzWarstwyDoWyswietlenia = [this] { PobierzWarstwyDoWyswietlenia(); },
    };
}

TFormOknoEdycjaMapy::~TFormOknoEdycjaMapy()
{
    // Done first, so that no event reaches eventFilter while the members are being torn down.
    qApp->removeEventFilter(this);
    if (FormOknoEdycjaMapy == this) {
        FormOknoEdycjaMapy = nullptr;
        CeleZakonczenia.FormOknoEdycjaMapy.reset();
    }
    LayerImageStore.close();
    if (FormSerwerOknoGlowne) {
        TDocking d(FormSerwerOknoGlowne);
        d.OdblokujZablokujFormy(true);
    }
    delete FormMapSearch;
    delete FormMapEditGroup;
    FormaZKtorejPokazalem.Oddaj();
    // The panes live in the editor's docks and go with them.
}

void TFormOknoEdycjaMapy::Loguj(const char *Procedura)
{
    DodajBladDoLogu(QStringLiteral("TFormOknoEdycjaMapy - ") + QString::fromLatin1(Procedura));
}

// Asks the running image server for its real port, which may differ from DomyslnyPort; the default
// serves when there is no queue or the server is not listening. A server on port 8123 gives a
// localhost address with that port, followed by LastPNGFileName.
QString TFormOknoEdycjaMapy::AdresObrazuWarstw() const
{
    quint16 port = TSerwerObrazowWarstw::DomyslnyPort;
    if (SerwerWatekKolejkaZapytan && SerwerWatekKolejkaZapytan->HTTPServer.isListening())
        port = SerwerWatekKolejkaZapytan->HTTPServer.serverPort();
    return QStringLiteral("http://localhost:%1/").arg(port) + LastPNGFileName;
}

// ---------------------------------------------------------------- opening

void PokazEdytorMapy(int IndeksObiektu)
{
    // One editor at a time: a second call brings the open window forward and leaves its map as it
    // is, so IndeksObiektu counts only for a new editor.
    if (FormOknoEdycjaMapy) {
        FormOknoEdycjaMapy->raise();
        FormOknoEdycjaMapy->activateWindow();
        return;
    }
    auto *e = new TFormOknoEdycjaMapy();
    // The centre is looked up before Pokaz because showing the window builds the browser, and the
    // page's first commands carry the view held in the fields.
    e->UstawCenterMapy();
    e->Pokaz(FormSerwerOknoGlowne, QStringLiteral("Edytuj"), IndeksObiektu);
}

void TFormOknoEdycjaMapy::UstawCenterMapy()
{
    if (!DB)
        return;
    // ja turns null if the editor is destroyed while the geocoding call runs; after that no field
    // may be touched.
    QPointer<TFormOknoEdycjaMapy> ja(this);
    const QString wynik = TMapAPI().getGeoCodeFromText(QString(), DB->SerwerNastawy.Miasto, DB->SerwerNastawy.Kraj);
    if (!ja || wynik.isEmpty())
        return;
    double lat = 0, lon = 0;
    // Both numbers must parse, otherwise the default centre stays whole. The fields are set
    // directly, without UstawSrodek, as there is no page yet to receive a command.
    if (LiczbaZWyniku(wynik, "lat", &lat) && LiczbaZWyniku(wynik, "lon", &lon)) {
        GMMap1->SrodekLat = lat;
        GMMap1->SrodekLon = lon;
    }
}

// The text argument is ignored. A negative index means that no particular object is to be shown;
// any other is only stored here, before show() starts the set-up in showEvent.
void TFormOknoEdycjaMapy::Pokaz(QWidget *FormaZKtorejPokazuje, const QString &, int IndexMarkeraKtoryMamPokaza)
{
    try {
        KursorOczekiwania k;
        FormaZKtorejPokazalem.Przejmij(this, FormaZKtorejPokazuje);
        setEnabled(true);
        if (IndexMarkeraKtoryMamPokaza >= 0) {
            PokazObiektPoUruchomieniu = true;
            IndexObiektuDoPokazania = IndexMarkeraKtoryMamPokaza;
        }
        show();
    } catch (const std::exception &) {
        Loguj("Pokaz");
    }
}

void TFormOknoEdycjaMapy::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    // Show events also come when a minimised window is restored. A second pass would build another
    // browser and clear the markers, so the set-up runs once.
    if (Pokazany_)
        return;
    Pokazany_ = true;
    try {
        if (FormSerwerOknoGlowne) {
            TDocking d(FormSerwerOknoGlowne);
            d.OdblokujZablokujFormy(false);
        }
        // The browser takes over the placeholder's slot in the layout and its pointer WebBrowser1,
        // so the other methods need not know which of the two they have. replaceWidget must come
        // before the delete, as it finds the slot by the old widget.
        if (UzyjPrzegladarki) {
            QWidget *stary = WebBrowser1;
            QWebEngineView *widok = GMMap1->UtworzPrzegladarke(PanelMapy);
            widok->setObjectName(QStringLiteral("WebBrowser1"));
            PanelMapy->layout()->replaceWidget(stary, widok);
            delete stary;
            WebBrowser1 = widok;
            widok->installEventFilter(this);
            // QWebEngineView hands input to an inner widget, its focus proxy, so a filter on the
            // view alone would miss the drags. Installing the same filter again after a load is
            // harmless: Qt keeps one entry for it.
            if (QWidget *f = widok->focusProxy())
                f->installEventFilter(this);
            // The page's own widget appears after the first load.
            connect(widok, &QWebEngineView::loadFinished, this, [this, widok] {
                if (QWidget *f = widok->focusProxy())
                    f->installEventFilter(this);
            });
        }
        GMMap1->Szerokosc = WebBrowser1->width();
        GMMap1->Wysokosc = WebBrowser1->height();
        WyczyscMarkery();
        WybranyMarker = -1;
        NieUdaloMiSieZnalezcGeoLokalizacjiFlaga = false;
        PokazDostepneObiekty();
        // Goes before PokazWarstwy, which splits DokInfo to place the layer pane below it.
        PokazInfoIWarstwy();
        PokazWarstwy();
        WyswietlZdefiniowaneSubGrupy();
    } catch (const std::exception &) {
        Loguj("OnShow");
    }
}

// The dock takes Panel as its child and deletes itself on closing, so a closed pane is gone and
// has to be built anew. Panel needs its object name beforehand, because the dock's name is made
// from it: without one, several docks would all be called "Dok".
QDockWidget *TFormOknoEdycjaMapy::NowyDok(QWidget *Panel, const QString &Tytul, bool Przyciski)
{
    auto *d = new QDockWidget(Tytul, this);
    d->setObjectName(QStringLiteral("Dok") + Panel->objectName());
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setFeatures(Przyciski ? QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetFloatable
                                   | QDockWidget::DockWidgetMovable
                             : QDockWidget::NoDockWidgetFeatures);
    // The pane's own strip ("Ukryj okno", "Oddokuj") becomes the dock's title
    // bar, and the pane follows the dock's docked and floating state.
    Panel->setParent(d);
    d->setWidget(Panel);
    return d;
}

void TFormOknoEdycjaMapy::PokazDostepneObiekty()
{
    try {
        // p goes only to NowyDok, while the calls further down use FormMapObjects, so they rely on
        // the pane's constructor setting that global. PokazInfoIWarstwy and PokazWarstwy follow
        // the same pattern.
        if (!FormMapObjects) {
            auto *p = new TFormMapObjects();
            DokObiekty = NowyDok(p, QStringLiteral("Dostępne obiekty"), false);
            addDockWidget(Qt::LeftDockWidgetArea, DokObiekty);
            resizeDocks({DokObiekty}, {275}, Qt::Horizontal);
        }
        FormMapObjects->Docked();
        FormMapObjects->IndexCiagnietegoObiektu = -1;
        FormMapObjects->WyswietlObiekty(true);
    } catch (const std::exception &) {
        Loguj("PokazDostepneObiekty");
    }
}

void TFormOknoEdycjaMapy::PokazInfoIWarstwy()
{
    try {
        if (!FormMapInfo) {
            auto *p = new TFormMapInfo();
            DokInfo = NowyDok(p, QStringLiteral("Właściwości"), true);
            addDockWidget(Qt::RightDockWidgetArea, DokInfo);
            resizeDocks({DokInfo}, {275}, Qt::Horizontal);
        }
        FormMapInfo->Docked();
        FormMapInfo->StanInformacji(false);
    } catch (const std::exception &) {
        Loguj("PokazInfoIWarstwy");
    }
}

void TFormOknoEdycjaMapy::PokazWarstwy()
{
    if (!FormMapLayersMapEditor) {
        auto *p = new TFormMapLayersMapEditor();
        DokWarstwy = NowyDok(p, QStringLiteral("Dostępne warstwy"), true);
        if (DokInfo)
            splitDockWidget(DokInfo, DokWarstwy, Qt::Vertical);
        else
            addDockWidget(Qt::RightDockWidgetArea, DokWarstwy);
        resizeDocks({DokWarstwy}, {150}, Qt::Vertical);
    }
    FormMapLayersMapEditor->Docked();
    FormMapLayersMapEditor->WyswietlWarstwy();
}

void TFormOknoEdycjaMapy::GMMap1MouseMove(double Lat, double Lon)
{
    RzStatusPane1->setText(QString::number(Lat, 'f', 6) + QStringLiteral(" | ") + QString::number(Lon, 'f', 6));
}

// ---------------------------------------------------------------- moving

bool TFormOknoEdycjaMapy::WebBrowser1DragOver(QObject *Zrodlo)
{
    if (obiektuZListy(Zrodlo))
        return FormMapObjects && FormMapObjects->IndexCiagnietegoObiektu >= 0;
    // A drag from elsewhere also cancels the remembered object, so that its drop cannot place one
    // left over from an earlier drag.
    if (FormMapObjects)
        FormMapObjects->IndexCiagnietegoObiektu = -1;
    return false;
}

void TFormOknoEdycjaMapy::WebBrowser1DragDrop(int X, int Y)
{
    if (!DB || !FormMapObjects || FormMapObjects->IndexCiagnietegoObiektu < 0)
        return;
    const int i = FormMapObjects->IndexCiagnietegoObiektu;
    if (i >= DB->SerwerTablicaObiektow.size())
        return;
    GMMap1->Szerokosc = WebBrowser1->width();
    GMMap1->Wysokosc = WebBrowser1->height();
    // The offset is counted from the middle of the browser, because PrzesunOPiksele makes the
    // given point the new centre. In an 800 by 600 browser a drop at (500, 200) pans by (100,
    // -100), and SrodekLat and SrodekLon then hold the position of the drop. The sizes are
    // refreshed first so that the panning works with the current ones.
    GMMap1->PrzesunOPiksele(X - WebBrowser1->width() / 2, Y - WebBrowser1->height() / 2);
    TTObject &o = DB->SerwerTablicaObiektow[i];
    // geoX is the longitude and geoY the latitude, whereas the marker calls below take the
    // latitude first.
    o.geoX = GMMap1->SrodekLon;
    o.geoY = GMMap1->SrodekLat;
    // Tabs run one ahead of the groups: tab 0 gives -1, no group, and tab 3 gives group index 2.
    o.IdSubGrupyRejonu = RzPageControl1->currentIndex() - 1;
    // An index outside the marker collection counts as no marker yet. Moving an existing marker
    // keeps the object from getting a second one.
    const int m = TServerFunctions::getMarkerIdOfObject(i);
    if (m < 0 || m >= GMMap1->Markery().size())
        DodajNowyMarker(i, o.Nazwa, o.geoY, o.geoX);
    else
        GMMap1->PrzesunMarker(m, o.geoY, o.geoX);
    FormMapObjects->ZmienIdSubGrupy(i);
    FormMapObjects->ZmienIkoneDyskietki(i, true);
    FormMapObjects->OdswiezXYObiektu(i);
    PokazDyskietkeDoZapisu();
    KolorZaznaczonyMarkera(WybranyMarker, false);
    // Read from the table after the marker step, since a marker added just now has its index only
    // there. The old selection loses its colour first, while WybranyMarker still points to it.
    WybranyMarker = DB->SerwerTablicaObiektow.at(i).IdMarkera;
    KolorZaznaczonyMarkera(WybranyMarker, true);
    PokazObiektWeWlasciwosciach(i);
}

bool TFormOknoEdycjaMapy::RzPageControl1DragOver(QObject *Zrodlo, const QPoint &Pozycja)
{
    if (!obiektuZListy(Zrodlo))
        return false;
    // tabAt gives -1 beside the tabs, and the current tab then stays. Hovering switches the tab,
    // which is how the user picks the target group: the drop itself looks only at currentIndex().
    const int t = RzPageControl1->tabAt(Pozycja);
    if (t >= 0 && t != RzPageControl1->currentIndex())
        RzPageControl1->setCurrentIndex(t);
    return true;
}

void TFormOknoEdycjaMapy::RzPageControl1DragDrop()
{
    const int karta = RzPageControl1->currentIndex();
    // Tab 0 has no group behind it, so a drop there is ignored. Unlike a drop on the map, this one
    // leaves the object's position alone.
    if (karta <= 0 || !DB || !FormMapObjects || FormMapObjects->IndexCiagnietegoObiektu < 0
        || DB->SerwerTablicaObiektow.isEmpty())
        return;
    const int i = FormMapObjects->IndexCiagnietegoObiektu;
    if (i >= DB->SerwerTablicaObiektow.size())
        return;
    DB->SerwerTablicaObiektow[i].IdSubGrupyRejonu = karta - 1;
    FormMapObjects->ZmienIdSubGrupy(i);
    FormMapObjects->ZmienIkoneDyskietki(i, true);
    WyswietlMarkerySubGrupy(karta - 1);
    PokazDyskietkeDoZapisu();
    ZmienKolorOczka();
}

bool TFormOknoEdycjaMapy::eventFilter(QObject *Obiekt, QEvent *Zdarzenie)
{
    const QEvent::Type t = Zdarzenie->type();
    if (t == QEvent::KeyPress && isVisible()) {
        auto *k = static_cast<QKeyEvent *>(Zdarzenie);
        // Ctrl+N and Ctrl+P are swallowed so that neither the browser nor another widget acts on
        // them. The modifier is tested as a bit, so Ctrl+Shift+F opens the search too.
        if (k->modifiers() & Qt::ControlModifier) {
            if (k->key() == Qt::Key_N || k->key() == Qt::Key_P)
                return true;
            if (k->key() == Qt::Key_F) {
                WyszukajPokazOkno();
                return true;
            }
        }
    }
    const bool mapa = Obiekt == WebBrowser1
                      || (WebBrowser1 && Obiekt == WebBrowser1->focusProxy() && Obiekt != nullptr);
    if (mapa) {
        // These events pass the application filter first and would then come again through the
        // filter on the widget itself. Returning true ends the delivery, so a drop is carried out
        // once.
        if (t == QEvent::DragEnter || t == QEvent::DragMove) {
            auto *d = static_cast<QDragMoveEvent *>(Zdarzenie);
            if (WebBrowser1DragOver(d->source()))
                d->acceptProposedAction();
            else
                d->ignore();
            return true;
        }
        if (t == QEvent::Drop) {
            auto *d = static_cast<QDropEvent *>(Zdarzenie);
            if (WebBrowser1DragOver(d->source())) {
                // An event of the focus proxy has its position in that widget's coordinates;
                // WebBrowser1DragDrop expects those of WebBrowser1.
                const QPoint p = static_cast<QWidget *>(Obiekt)->mapTo(WebBrowser1, d->position().toPoint());
                WebBrowser1DragDrop(p.x(), p.y());
                d->acceptProposedAction();
            }
            return true;
        }
        if (t == QEvent::Resize && Obiekt == WebBrowser1) {
            GMMap1->Szerokosc = WebBrowser1->width();
            GMMap1->Wysokosc = WebBrowser1->height();
            UstawPlywajaceOkna();
        }
    }
    return QMainWindow::eventFilter(Obiekt, Zdarzenie);
}

// ---------------------------------------------------------------- unsaved changes

void TFormOknoEdycjaMapy::PokazDyskietkeDoZapisu()
{
    CzySaJakiesZmianyIMamZapytacOZapis = true;
    if (!FormMapSave) {
        auto *s = new TFormMapSave(PanelMapy);
        s->Pokaz();
    }
}

void TFormOknoEdycjaMapy::UkryjDyskietkeDoZapisu()
{
    CzySaJakiesZmianyIMamZapytacOZapis = false;
    delete FormMapSave;
}

void TFormOknoEdycjaMapy::UstawPlywajaceOkna()
{
    // The search window is placed in screen coordinates. With the panel at (100, 200) and 900
    // wide, a search window 300 wide goes to (690, 210), ten pixels in from the top right corner.
    const QPoint lewyGorny = PanelMapy->mapToGlobal(QPoint(0, 0));
    if (FormMapSearch)
        FormMapSearch->move(lewyGorny.x() + PanelMapy->width() - FormMapSearch->frameGeometry().width() - 10,
                            lewyGorny.y() + 10);
    if (FormMapSave)
        FormMapSave->Pokaz();
}

void TFormOknoEdycjaMapy::moveEvent(QMoveEvent *e)
{
    QMainWindow::moveEvent(e);
    UstawPlywajaceOkna();
}

void TFormOknoEdycjaMapy::resizeEvent(QResizeEvent *e)
{
    QMainWindow::resizeEvent(e);
    if (!isMinimized())
        UstawPlywajaceOkna();
}

// ---------------------------------------------------------------- closing

void TFormOknoEdycjaMapy::closeEvent(QCloseEvent *e)
{
    if (CzySaJakiesZmianyIMamZapytacOZapis && MessageBoxes::service()) {
        const MessageBoxAnswer a = MessageBoxes::service()->show(
            QStringLiteral("Pytanie"),
            QStringLiteral("Wykryto, że dokonałeś zmian w projekcie map i nie wykonałeś ich zapisu do systemu Ostrel. "
                           "Czy chcesz zapisać zmiany przed wyjściem z edytora map?"),
            MB_YESNOCANCEL | MB_ICONQUESTION | MB_TOPMOST);
        if (a == MessageBoxAnswer::Yes) {
            // The close is refused for now, because the save requests have yet to run.
            // ZamknijPrzyZapisie must be set before ZapiszZmiany, which ends the task at once when
            // nothing is queued; the hooks give the flag and close() to code outside.
            e->ignore();
            ZamknijPrzyZapisie = true;
            ZapiszZmiany();
            return;
        }
        // Any answer other than Yes or No, such as Cancel, keeps the editor open with its changes.
        if (a != MessageBoxAnswer::No) {
            e->ignore();
            return;
        }
    }
    if (FormMapSearch)
        FormMapSearch->close();
    UkryjDyskietkeDoZapisu();
    QMainWindow::closeEvent(e);
}

// ---------------------------------------------------------------- saving

void TFormOknoEdycjaMapy::ZapiszZmiany()
{
    AktualneZadanie = TKodZadania::ZapisMapy;
    if (FormSerwerOknoCzekania)
        FormSerwerOknoCzekania->PokazSerwerOknoCzekania(this);
    // Both results are taken before the test. Calls placed inside the condition would
    // short-circuit: once the positions were queued, the groups would not be sent.
    const bool pozycje = ZapiszGeolokalizacjeObiektow();
    const bool grupy = ZapiszPrzypisanie();
    // With nothing queued the queue never runs empty: the task ends here.
    if (!pozycje && !grupy)
        ZakonczZadanie(TKodZadania::ZapisMapy);
}

bool TFormOknoEdycjaMapy::ZapiszGeolokalizacjeObiektow()
{
    TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
    if (!kolejka || !DB)
        return false;
    Json::Array lista;
    // Sends each object that has a location, not just the moved ones. A zero in either coordinate
    // counts as no location. If the list stays empty no request is queued, and the false result
    // tells ZapiszZmiany so.
    for (const TTObject &o : DB->SerwerTablicaObiektow) {
        if (o.geoX == 0 || o.geoY == 0)
            continue;
        Json::Object p;
        p.emplace("id_object", o.IdObject);
        p.emplace("geo_x", o.geoX);
        p.emplace("geo_y", o.geoY);
        lista.emplace_back(std::move(p));
    }
    if (lista.empty())
        return false;
    kolejka->DodajDoKolejki(QStringLiteral("Edycja geolokalizacji obiektów"),
                            TSerwerWatekZapytanieDoBazyDanych::staticMetaObject, QStringLiteral("DBForwarding"),
                            kolejka->WygenerujZapytanie(TKodZapytania::ZapiszLokalizacjeObiektow, Json::Value(std::move(lista))));
    return true;
}

bool TFormOknoEdycjaMapy::ZapiszPrzypisanie()
{
    TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
    if (!kolejka || !DB || !FormMapObjects)
        return false;
    // The groups are taken from the column of the object list, not from SerwerTablicaObiektow.
    // That is why the drop handlers call ZmienIdSubGrupy after changing the table.
    KartyGrup::WyslijPrzypisanie(*kolejka, *FormMapObjects->ListViewEx1, TFormMapObjects::KolumnaIDSubGrupy);
    return true;
}

// ---------------------------------------------------------------- layers

void TFormOknoEdycjaMapy::GMMap1BoundsChanged()
{
    if (!FormMapLayersMapEditor || FormMapLayersMapEditor->IdZaznaczonychWarstw().isEmpty())
        return;
    // Each change of view sets the count back, so steady panning or zooming keeps putting the
    // request off. A timer already running is left alone, as only the count matters.
    CzasPokazaniaWarstwy = 0;
    if (!TimerOffsetPobraniaWarstw->isActive())
        TimerOffsetPobraniaWarstw->start();
}

void TFormOknoEdycjaMapy::TimerOffsetPobraniaWarstwTimer()
{
    // The sixth tick of 100 ms goes on. The first may follow the last change of view almost at
    // once, so the request leaves roughly 500 to 600 ms after that change.
    if (++CzasPokazaniaWarstwy < 6)
        return;
    TimerOffsetPobraniaWarstw->stop();
    CzasPokazaniaWarstwy = 0;
    PobierzWarstwyDoWyswietlenia();
}

void TFormOknoEdycjaMapy::ZmianaZaznaczeniaWarstwy()
{
    // With no layer selected PobierzWarstwyDoWyswietlenia returns early and would leave the last
    // image on the map, so the overlays are removed here.
    if (FormMapLayersMapEditor && !FormMapLayersMapEditor->JestZaznaczona())
        GMMap1->UsunNakladki();
    PobierzWarstwyDoWyswietlenia();
}

void TFormOknoEdycjaMapy::PobierzWarstwyDoWyswietlenia()
{
    try {
        // While WykonujeZapytanieOWarstwy is set a call is dropped, not queued.
        if (!FormMapLayersMapEditor || WykonujeZapytanieOWarstwy)
            return;
        const QList<int> id = FormMapLayersMapEditor->IdZaznaczonychWarstw();
        if (id.isEmpty())
            return;
        // Holds the overlay commands back, so that later overlay changes can reach the page as one
        // batch when updates are switched on again.
        GMMap1->UstawAutoAktualizacjeNakladek(false);
        GMMap1->Szerokosc = WebBrowser1->width();
        GMMap1->Wysokosc = WebBrowser1->height();
        // These bounds go into bbox and also along with the request object: the picture belongs to
        // them even if the view moves before the answer comes. The order in bbox is west, south,
        // east, north, longitude before latitude.
        const TGraniceMapy g = GMMap1->Granice();
        Json::Array ids;
        for (int i : id)
            ids.emplace_back(i);
        Json::Object o;
        o.emplace("id_layer", std::move(ids));
        o.emplace("format", "png");
        o.emplace("width", WebBrowser1->width());
        o.emplace("height", WebBrowser1->height());
        o.emplace("bbox", Json::Array{g.PdZachLon, g.PdZachLat, g.PnWschLon, g.PnWschLat});
        new TPobierzWarstweZSerwera(this, Json::writeText(Json::Value(std::move(o))), g, WebBrowser1->width(),
                                    WebBrowser1->height());
    } catch (const std::exception &) {
        DodajBladDoLogu(QStringLiteral("Nie udalo mi sie wygenerowac zapytania o pobranie warstwy"));
    }
}

void TFormOknoEdycjaMapy::GMGroundOverlay1Click(int X, int Y)
{
    // A click with -1 in either coordinate is ignored, as the query needs a pixel.
    if (X != -1 && Y != -1)
        PobierzKlikniecieNaWarstwie(X, Y);
}

void TFormOknoEdycjaMapy::PobierzKlikniecieNaWarstwie(int X, int Y)
{
    try {
        if (!FormMapLayersMapEditor)
            return;
        const QList<int> id = FormMapLayersMapEditor->IdZaznaczonychWarstw();
        if (id.isEmpty())
            return;
        const TGraniceMapy g = GMMap1->Granice();
        Json::Array ids;
        for (int i : id)
            ids.emplace_back(i);
        Json::Object o;
        o.emplace("layers", std::move(ids));
        // The pixel has a meaning only together with width, height and bbox: x 400 in a browser
        // 800 wide lies midway between the west and east edges.
        o.emplace("x", X);
        o.emplace("y", Y);
        o.emplace("width", WebBrowser1->width());
        o.emplace("height", WebBrowser1->height());
        o.emplace("bbox", Json::Array{g.PdZachLon, g.PdZachLat, g.PnWschLon, g.PnWschLat});
        new TPobierzInfoKliknieciaNaWarstwie(Json::writeText(Json::Value(std::move(o))));
    } catch (const std::exception &) {
        DodajBladDoLogu(QStringLiteral("Nie udalo mi sie wygenerowac zapytania o pobranie klikniecia na warstwie"));
    }
}

// ---------------------------------------------------------------- searches

void TFormOknoEdycjaMapy::WyszukajPokazOkno()
{
    // Each call starts with a fresh search window. Deleting null does nothing, so the first call
    // needs no test.
    delete FormMapSearch;
    auto *s = new TFormMapSearch();
    s->Pokaz();
}

void TFormOknoEdycjaMapy::RzToolButton2Click()
{
    if (TServerFunctions::Komunikat(
            QStringLiteral("Pytanie"),
            QStringLiteral("Czy chcesz aby program spróbował wyszukać geolokalizację, które jeszcze jej nie posiadają?"),
            MB_OKCANCEL | MB_ICONINFORMATION | MB_TOPMOST))
        UruchomWyszukiwanieLokalizacji();
}

void TFormOknoEdycjaMapy::UruchomWyszukiwanieLokalizacji()
{
    // One search at a time: while WatekPobieranieLokalizacjiObiektow is set, another start is
    // ignored.
    if (WatekPobieranieLokalizacjiObiektow || !DB)
        return;
    WatekPobieranieLokalizacjiObiektow = TPobierzLokalizacjeObiektow::Uruchom(this);
}
