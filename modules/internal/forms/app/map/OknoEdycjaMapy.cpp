#include "OknoEdycjaMapy.h"

#include "Centrowanie.h"
#include "Communication.h"
#include "Docking.h"
#include "Json.h"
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
#include <QPainter>
#include <QStatusBar>
#include <QStyleOptionTab>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWebEngineView>

TFormOknoEdycjaMapy *FormOknoEdycjaMapy = nullptr;

namespace {

const TColor kCzarny = TColor::fromRgb(0, 0, 0);

QColor qkolor(TColor c) { return QColor(c.red(), c.green(), c.blue()); }

bool obiektuZListy(QObject *Zrodlo) { return qobject_cast<TListViewEx *>(Zrodlo) != nullptr; }

} // namespace

// ---------------------------------------------------------------- tab row

TZakladkiMapy::TZakladkiMapy(TFormOknoEdycjaMapy *Edytor, QWidget *parent) : QTabBar(parent), Edytor_(Edytor)
{
    setAcceptDrops(true);
    setDrawBase(false);
    setExpanding(false);
    setIconSize(QSize(16, 16));
}

void TZakladkiMapy::mousePressEvent(QMouseEvent *e)
{
    const int t = tabAt(e->position().toPoint());
    if (e->button() == Qt::RightButton) {
        Edytor_->RzPageControl1MouseDown();
        if (t >= 0)
            setCurrentIndex(t);
        Edytor_->RzPageControl1TabClick(e->globalPosition().toPoint());
        return;
    }
    QTabBar::mousePressEvent(e);
    if (t >= 0 && e->button() == Qt::LeftButton)
        Edytor_->RzPageControl1TabClick(e->globalPosition().toPoint());
}

void TZakladkiMapy::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    for (int i = 0; i < count(); ++i) {
        const QRect r = tabRect(i).adjusted(0, 0, -1, 0);
        QColor tlo = qkolor(Edytor_->KolorKarty(i));
        if (i != currentIndex())
            tlo = tlo.lighter(125);
        g.fillRect(r, tlo);
        if (i == 0) {
            const QRect ik(r.center().x() - 7, r.center().y() - 7, 14, 14);
            g.setRenderHint(QPainter::Antialiasing);
            g.setPen(QPen(Qt::white, 1.5));
            g.setBrush(KolorTlaIkon);
            g.drawEllipse(ik);
            g.drawLine(ik.left(), ik.center().y(), ik.right(), ik.center().y());
            g.drawEllipse(ik.adjusted(4, 0, -4, 0));
            g.setRenderHint(QPainter::Antialiasing, false);
        } else {
            g.setPen(Qt::white);
            g.drawText(r, Qt::AlignCenter, tabText(i));
        }
    }
}

void TZakladkiMapy::dragEnterEvent(QDragEnterEvent *e)
{
    if (Edytor_->RzPageControl1DragOver(e->source(), e->position().toPoint()))
        e->acceptProposedAction();
    else
        e->ignore();
}

void TZakladkiMapy::dragMoveEvent(QDragMoveEvent *e)
{
    if (Edytor_->RzPageControl1DragOver(e->source(), e->position().toPoint()))
        e->acceptProposedAction();
    else
        e->ignore();
}

void TZakladkiMapy::dropEvent(QDropEvent *e)
{
    Edytor_->RzPageControl1DragDrop();
    e->acceptProposedAction();
}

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
        b = new QToolButton(pasekNarzedzi);
        b->setObjectName(QString::fromLatin1(Nazwa));
        b->setToolTip(Podpowiedz);
        b->setIcon(style()->standardIcon(Ikona));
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

    PopupMenuTabs = new QMenu(this);
    PopupMenuTabs->setObjectName(QStringLiteral("PopupMenuTabs"));
    Dodajgrupe1 = PopupMenuTabs->addAction(QString());
    Dodajgrupe1->setObjectName(QStringLiteral("Dodajgrupe1"));
    EdytujGrupe1 = PopupMenuTabs->addAction(QString());
    EdytujGrupe1->setObjectName(QStringLiteral("EdytujGrupe1"));
    UsunGrupe1 = PopupMenuTabs->addAction(QString());
    UsunGrupe1->setObjectName(QStringLiteral("UsunGrupe1"));
    connect(PopupMenuTabs, &QMenu::aboutToShow, this, [this] { PopupMenuTabsPopup(); });
    connect(Dodajgrupe1, &QAction::triggered, this, [this] { Dodajgrupe1Click(); });
    connect(EdytujGrupe1, &QAction::triggered, this, [this] { EdytujGrupe1Click(); });
    connect(UsunGrupe1, &QAction::triggered, this, [this] { UsunGrupe1Click(); });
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

    qApp->installEventFilter(this);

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
    if (FormaZKtorejPokazalem)
        FormaZKtorejPokazalem->setEnabled(true);
    // The panes live in the editor's docks and go with them.
}

void TFormOknoEdycjaMapy::Loguj(const char *Procedura)
{
    DodajWpisDoLogu(QStringLiteral("ERROR_APP"),
                    QStringLiteral("TFormOknoEdycjaMapy - ") + QString::fromLatin1(Procedura));
}

TColor TFormOknoEdycjaMapy::KolorKarty(int Index) const
{
    return Index > 0 && Index < Karty_.size() ? Karty_.at(Index).Kolor : KolorDomyslny;
}

QString TFormOknoEdycjaMapy::NazwaKomponentuKarty(int Index) const
{
    return Index >= 0 && Index < Karty_.size() ? Karty_.at(Index).Nazwa : QString();
}

TColor TFormOknoEdycjaMapy::KolorObiektu(const TTObject &o) const
{
    if (DB && o.IdSubGrupyRejonu >= 0 && o.IdSubGrupyRejonu < DB->SerwerTablicaSubGrup.size())
        return DB->SerwerTablicaSubGrup.at(o.IdSubGrupyRejonu).Color;
    return KolorDomyslny;
}

void TFormOknoEdycjaMapy::UstawKolorBelki()
{
    QPalette p = PanelBelkaDolnaKoloru->palette();
    p.setColor(QPalette::Window, qkolor(KolorKarty(RzPageControl1->currentIndex())));
    PanelBelkaDolnaKoloru->setPalette(p);
}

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
    if (FormOknoEdycjaMapy) {
        FormOknoEdycjaMapy->raise();
        FormOknoEdycjaMapy->activateWindow();
        return;
    }
    auto *e = new TFormOknoEdycjaMapy();
    e->UstawCenterMapy();
    e->Pokaz(FormSerwerOknoGlowne, QStringLiteral("Edytuj"), IndeksObiektu);
}

void TFormOknoEdycjaMapy::UstawCenterMapy()
{
    if (!DB)
        return;
    QPointer<TFormOknoEdycjaMapy> ja(this);
    const QString wynik = TMapAPI().getGeoCodeFromText(QString(), DB->SerwerNastawy.Miasto, DB->SerwerNastawy.Kraj);
    if (!ja || wynik.isEmpty())
        return;
    double lat = 0, lon = 0;
    if (LiczbaZWyniku(wynik, "lat", &lat) && LiczbaZWyniku(wynik, "lon", &lon)) {
        GMMap1->SrodekLat = lat;
        GMMap1->SrodekLon = lon;
    }
}

void TFormOknoEdycjaMapy::Pokaz(QWidget *FormaZKtorejPokazuje, const QString &, int IndexMarkeraKtoryMamPokaza)
{
    try {
        KursorOczekiwania k;
        FormaZKtorejPokazalem = FormaZKtorejPokazuje;
        if (FormaZKtorejPokazuje) {
            WycentrujNad(this, FormaZKtorejPokazuje);
            FormaZKtorejPokazuje->setEnabled(false);
        }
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
    if (Pokazany_)
        return;
    Pokazany_ = true;
    try {
        if (FormSerwerOknoGlowne) {
            TDocking d(FormSerwerOknoGlowne);
            d.OdblokujZablokujFormy(false);
        }
        if (UzyjPrzegladarki) {
            QWidget *stary = WebBrowser1;
            QWebEngineView *widok = GMMap1->UtworzPrzegladarke(PanelMapy);
            widok->setObjectName(QStringLiteral("WebBrowser1"));
            PanelMapy->layout()->replaceWidget(stary, widok);
            delete stary;
            WebBrowser1 = widok;
            widok->installEventFilter(this);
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
        PokazInfoIWarstwy();
        PokazWarstwy();
        WyswietlZdefiniowaneSubGrupy();
    } catch (const std::exception &) {
        Loguj("OnShow");
    }
}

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

// ---------------------------------------------------------------- markers

void TFormOknoEdycjaMapy::GMMap1AfterPageLoaded()
{
    if (StronaZaladowana_)
        return;
    StronaZaladowana_ = true;
    TimerPokazaniaMapy->start();
}

void TFormOknoEdycjaMapy::TimerPokazaniaMapyTimer()
{
    TimerPokazaniaMapy->stop();
    NaniesWszystkieMarkeryObiektowNaMape();
    if (PokazObiektPoUruchomieniu) {
        PokazObiektPoUruchomieniu = false;
        PokazNaMapieMarkerObiektu(IndexObiektuDoPokazania);
    }
}

void TFormOknoEdycjaMapy::DodajNowyMarker(int Index, const QString &, double Lat, double Lon)
{
    if (!DB || Index < 0 || Index >= DB->SerwerTablicaObiektow.size())
        return;
    TTObject &o = DB->SerwerTablicaObiektow[Index];
    const TColor c = KolorObiektu(o);
    o.IdMarkera = GMMap1->DodajMarker({Lat, Lon, QStringLiteral("Obiekt ") + QString::number(Index), c, c, c});
}

void TFormOknoEdycjaMapy::WyczyscMarkery()
{
    try {
        GMMap1->UsunMarkery();
        if (DB)
            for (TTObject &o : DB->SerwerTablicaObiektow)
                o.IdMarkera = -1;
    } catch (const std::exception &) {
        Loguj("WyczyscMarkery");
    }
}

void TFormOknoEdycjaMapy::NaniesWszystkieMarkeryObiektowNaMape()
{
    if (!DB || DB->SerwerTablicaObiektow.isEmpty())
        return;
    GMMap1->UstawAutoAktualizacjeMarkerow(false);
    WyczyscMarkery();
    int narysowane = 0, bezPolozenia = 0;
    for (int i = 0; i < DB->SerwerTablicaObiektow.size(); ++i) {
        const TTObject &o = DB->SerwerTablicaObiektow.at(i);
        if (o.geoX != 0 || o.geoY != 0) {
            DodajNowyMarker(i, o.Nazwa, o.geoY, o.geoX);
            ++narysowane;
        } else {
            ++bezPolozenia;
        }
    }
    GMMap1->UstawAutoAktualizacjeMarkerow(true);
    if (bezPolozenia > 0) {
        if (TServerFunctions::Komunikat(
                QStringLiteral("Pytanie"),
                QStringLiteral("Wykryto, że niektóre obiekty nie posiadają przypisanej geolokalizacji. Czy chcesz by "
                               "system spróbował automatycznie wyszukać geolokalizacje obiektów?"),
                MB_OKCANCEL | MB_ICONINFORMATION | MB_TOPMOST)) {
            UruchomWyszukiwanieLokalizacji();
            return;
        }
    }
    if (narysowane > 0)
        PrzblizMapeDoWszystkichMarkerow();
}

void TFormOknoEdycjaMapy::WyswietlMarkerySubGrupy(int Index)
{
    if (!DB)
        return;
    GMMap1->UstawAutoAktualizacjeMarkerow(false);
    WyczyscMarkery();
    for (int i = 0; i < DB->SerwerTablicaObiektow.size(); ++i) {
        const TTObject &o = DB->SerwerTablicaObiektow.at(i);
        if (o.geoX != 0 && o.geoY != 0 && (Index < 0 || o.IdSubGrupyRejonu == Index))
            DodajNowyMarker(i, o.Nazwa, o.geoY, o.geoX);
    }
    GMMap1->UstawAutoAktualizacjeMarkerow(true);
    PrzblizMapeDoWszystkichMarkerow();
}

void TFormOknoEdycjaMapy::PrzblizMapeDoWszystkichMarkerow() { GMMap1->PokazWszystkieMarkery(); }

void TFormOknoEdycjaMapy::PrzyblizDoBounds(double SwLat, double SwLon, double NeLat, double NeLon)
{
    GMMap1->DopasujGranice({SwLat, SwLon, NeLat, NeLon});
}

void TFormOknoEdycjaMapy::KolorZaznaczonyMarkera(int IndexMarkera, bool Zaznaczony)
{
    if (IndexMarkera < 0 || !DB)
        return;
    try {
        if (!Zaznaczony) {
            const int karta = RzPageControl1->currentIndex();
            for (int m = 0; m < GMMap1->Markery().size(); ++m) {
                if (karta > 0) {
                    const TColor c = KolorKarty(karta);
                    GMMap1->UstawKoloryMarkera(m, c, c, c);
                } else {
                    const int i = TServerFunctions::getIndexOfObjectByMarkerId(m);
                    if (i < 0)
                        continue;
                    const TColor c = KolorObiektu(DB->SerwerTablicaObiektow.at(i));
                    GMMap1->UstawKoloryMarkera(m, c, c, c);
                }
            }
        } else if (IndexMarkera < GMMap1->Markery().size()) {
            GMMap1->UstawKoloryMarkera(IndexMarkera, kCzarny, KolorZaznaczenia, KolorZaznaczenia);
        }
    } catch (const std::exception &) {
    }
}

void TFormOknoEdycjaMapy::PokazObiektWeWlasciwosciach(int Index)
{
    if (!FormMapInfo || !DB || Index < 0 || Index >= DB->SerwerTablicaObiektow.size())
        return;
    const TTObject &o = DB->SerwerTablicaObiektow.at(Index);
    FormMapInfo->StanInformacji(true);
    FormMapInfo->UstawNazweObiektu(o.Nazwa);
    FormMapInfo->UstawOpisObiektu(o.Opis);
    FormMapInfo->UstawXObiektu(o.geoX);
    FormMapInfo->UstawYObiektu(o.geoY);
    if (o.IdSubGrupyRejonu >= 0 && o.IdSubGrupyRejonu < DB->SerwerTablicaSubGrup.size()) {
        const TSubGrupa &g = DB->SerwerTablicaSubGrup.at(o.IdSubGrupyRejonu);
        FormMapInfo->UstawGrupeObiektu(g.Name, g.Color);
    } else {
        FormMapInfo->UstawGrupeObiektu(QString(), KolorDomyslny);
    }
}

void TFormOknoEdycjaMapy::GMMarker1Click(int m)
{
    KolorZaznaczonyMarkera(WybranyMarker, false);
    const int i = m < 0 ? -1 : TServerFunctions::getIndexOfObjectByMarkerId(m);
    if (m >= 0) {
        WybranyMarker = m;
        KolorZaznaczonyMarkera(m, true);
    }
    if (i < 0) {
        if (m >= 0)
            KolorZaznaczonyMarkera(m, false);
        WybranyMarker = -1;
        if (FormMapInfo)
            FormMapInfo->StanInformacji(false);
        if (FormMapObjects)
            FormMapObjects->ZaznaczObiektNaLiscie(-1);
        return;
    }
    PokazObiektWeWlasciwosciach(i);
    if (FormMapObjects)
        FormMapObjects->ZaznaczObiektNaLiscie(i);
}

void TFormOknoEdycjaMapy::GMMarker1DragStart(int m)
{
    if (m < 0)
        return;
    KolorZaznaczonyMarkera(WybranyMarker, false);
    WybranyMarker = m;
    KolorZaznaczonyMarkera(m, true);
    const int i = TServerFunctions::getIndexOfObjectByMarkerId(m);
    if (i < 0) {
        if (FormMapInfo)
            FormMapInfo->StanInformacji(false);
        if (FormMapObjects)
            FormMapObjects->ZaznaczObiektNaLiscie(-1);
        return;
    }
    PokazObiektWeWlasciwosciach(i);
    if (FormMapObjects)
        FormMapObjects->ZaznaczObiektNaLiscie(i);
}

void TFormOknoEdycjaMapy::GMMarker1DragEnd(int m, double Lat, double Lon)
{
    if (m < 0 || !DB)
        return;
    KolorZaznaczonyMarkera(WybranyMarker, false);
    WybranyMarker = m;
    KolorZaznaczonyMarkera(m, true);
    const int i = TServerFunctions::getIndexOfObjectByMarkerId(m);
    if (i < 0) {
        if (FormMapInfo)
            FormMapInfo->StanInformacji(false);
        return;
    }
    TTObject &o = DB->SerwerTablicaObiektow[i];
    o.geoX = Lon;
    o.geoY = Lat;
    PokazObiektWeWlasciwosciach(i);
    if (FormMapObjects) {
        FormMapObjects->OdswiezXYObiektu(i);
        FormMapObjects->ZmienIkoneDyskietki(i, true);
    }
    PokazDyskietkeDoZapisu();
}

void TFormOknoEdycjaMapy::GMMap1Click()
{
    KolorZaznaczonyMarkera(WybranyMarker, false);
    if (FormMapInfo)
        FormMapInfo->StanInformacji(false);
    if (FormMapObjects)
        FormMapObjects->ZaznaczObiektNaLiscie(-1);
}

void TFormOknoEdycjaMapy::GMMap1MouseMove(double Lat, double Lon)
{
    RzStatusPane1->setText(QString::number(Lat, 'f', 6) + QStringLiteral(" | ") + QString::number(Lon, 'f', 6));
}

void TFormOknoEdycjaMapy::AktywujKarte(int Index)
{
    if (Index < 0 || Index >= RzPageControl1->count())
        Index = 0;
    if (RzPageControl1->currentIndex() == Index)
        RzPageControl1PageChange();
    else
        RzPageControl1->setCurrentIndex(Index); // runs the page change
}

void TFormOknoEdycjaMapy::PokazNaMapieMarkerObiektu(int IndexObiektu)
{
    if (!DB || IndexObiektu < 0 || IndexObiektu >= DB->SerwerTablicaObiektow.size())
        return;
    const int g = DB->SerwerTablicaObiektow.at(IndexObiektu).IdSubGrupyRejonu;
    AktywujKarte(g < 0 ? 0 : g + 1);
    const TTObject &o = DB->SerwerTablicaObiektow.at(IndexObiektu);
    if (o.IdMarkera < 0)
        return;
    KolorZaznaczonyMarkera(WybranyMarker, false);
    WybranyMarker = o.IdMarkera;
    KolorZaznaczonyMarkera(WybranyMarker, true);
    GMMap1->UstawSrodek(o.geoY, o.geoX);
    if (FormMapObjects && FormMapObjects->ListViewEx1->SelectedRow() < 0)
        FormMapObjects->ZaznaczObiektNaLiscie(IndexObiektu);
    PokazObiektWeWlasciwosciach(IndexObiektu);
}

// ---------------------------------------------------------------- moving

bool TFormOknoEdycjaMapy::WebBrowser1DragOver(QObject *Zrodlo)
{
    if (obiektuZListy(Zrodlo))
        return FormMapObjects && FormMapObjects->IndexCiagnietegoObiektu >= 0;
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
    GMMap1->PrzesunOPiksele(X - WebBrowser1->width() / 2, Y - WebBrowser1->height() / 2);
    TTObject &o = DB->SerwerTablicaObiektow[i];
    o.geoX = GMMap1->SrodekLon;
    o.geoY = GMMap1->SrodekLat;
    o.IdSubGrupyRejonu = RzPageControl1->currentIndex() - 1;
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
    WybranyMarker = DB->SerwerTablicaObiektow.at(i).IdMarkera;
    KolorZaznaczonyMarkera(WybranyMarker, true);
    PokazObiektWeWlasciwosciach(i);
}

bool TFormOknoEdycjaMapy::RzPageControl1DragOver(QObject *Zrodlo, const QPoint &Pozycja)
{
    if (!obiektuZListy(Zrodlo))
        return false;
    const int t = RzPageControl1->tabAt(Pozycja);
    if (t >= 0 && t != RzPageControl1->currentIndex())
        RzPageControl1->setCurrentIndex(t);
    return true;
}

void TFormOknoEdycjaMapy::RzPageControl1DragDrop()
{
    const int karta = RzPageControl1->currentIndex();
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
            e->ignore();
            ZamknijPrzyZapisie = true;
            ZapiszZmiany();
            return;
        }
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

// ---------------------------------------------------------------- tabs and groups

void TFormOknoEdycjaMapy::WyswietlZdefiniowaneSubGrupy()
{
    if (!DB)
        return;
    try {
        setUpdatesEnabled(false);
        {
            const QSignalBlocker b(RzPageControl1);
            while (RzPageControl1->count() > 0)
                RzPageControl1->removeTab(RzPageControl1->count() - 1);
            Karty_.clear();
            RzPageControl1->addTab(QString());
            RzPageControl1->setTabToolTip(0, QString());
            Karty_.append({QStringLiteral("TabSheet1"), KolorDomyslny});
            for (const TSubGrupa &g : DB->SerwerTablicaSubGrup) {
                int n = RzPageControl1->count();
                for (const TKarta &k : Karty_)
                    if (k.Nazwa == QStringLiteral("TabSheetGroup_") + QString::number(n))
                        ++n;
                RzPageControl1->addTab(g.Name);
                Karty_.append({QStringLiteral("TabSheetGroup_") + QString::number(n), g.Color});
            }
            RzPageControl1->setCurrentIndex(0);
        }
        ZmienKolorOczka();
        UstawKolorBelki();
        setUpdatesEnabled(true);
    } catch (const std::exception &) {
        setUpdatesEnabled(true);
        Loguj("WyswietlZdefiniowaneSubGrupy");
    }
}

void TFormOknoEdycjaMapy::RzPageControl1PageChange()
{
    WyswietlMarkerySubGrupy(RzPageControl1->currentIndex() - 1);
    ZmienKolorOczka();
    UstawKolorBelki();
}

void TFormOknoEdycjaMapy::ZmienKolorOczka()
{
    RzPageControl1->KolorTlaIkon = RzPageControl1->currentIndex() <= 0 ? QColor(0, 147, 255) : QColor(43, 163, 255);
    RzPageControl1->update();
}

void TFormOknoEdycjaMapy::RzPageControl1MouseDown() { MakePopup = true; }

void TFormOknoEdycjaMapy::RzPageControl1TabClick(const QPoint &Globalna)
{
    KliknietaKarta = -1;
    if (!MakePopup)
        return;
    MakePopup = false;
    if (RzPageControl1->currentIndex() > 0)
        KliknietaKarta = RzPageControl1->currentIndex() - 1;
    PopupMenuTabs->popup(Globalna);
}

void TFormOknoEdycjaMapy::PopupMenuTabsPopup()
{
    Dodajgrupe1->setText(QStringLiteral("Dodaj nową grupę"));
    EdytujGrupe1->setText(QStringLiteral("Edytuj grupę"));
    UsunGrupe1->setText(QStringLiteral("Usuń grupę"));
    const bool grupa = KliknietaKarta >= 0;
    EdytujGrupe1->setVisible(grupa);
    UsunGrupe1->setVisible(grupa);
}

void TFormOknoEdycjaMapy::Dodajgrupe1Click()
{
    if (!FormMapEditGroup)
        new TFormMapEditGroup();
    FormMapEditGroup->Pokaz(QStringLiteral("Dodaj"), this, -1);
}

void TFormOknoEdycjaMapy::EdytujGrupeMap()
{
    if (KliknietaKarta < 0)
        return;
    if (!FormMapEditGroup)
        new TFormMapEditGroup();
    FormMapEditGroup->Pokaz(QStringLiteral("Edytuj"), this, KliknietaKarta + 1);
}

void TFormOknoEdycjaMapy::EdytujGrupe1Click() { EdytujGrupeMap(); }
void TFormOknoEdycjaMapy::UsunGrupe1Click() { UsunGrupeKarte(); }

void TFormOknoEdycjaMapy::UsunGrupeKarte()
{
    TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
    if (KliknietaKarta < 0 || !DB || !kolejka || KliknietaKarta >= DB->SerwerTablicaSubGrup.size())
        return;
    // The table may be refilled while the question is open: the id is taken first.
    const qint32 id = DB->SerwerTablicaSubGrup.at(KliknietaKarta).ID;
    if (!TServerFunctions::Komunikat(QStringLiteral("Pytanie"),
                                     QStringLiteral("Czy na pewno chcesz usunąć tę grupę?\r\n\r\n")
                                         + RzPageControl1->tabText(KliknietaKarta + 1),
                                     MB_OKCANCEL | MB_ICONINFORMATION | MB_TOPMOST))
        return;
    kolejka = SerwerWatekKolejkaZapytan;
    if (!kolejka)
        return;
    if (FormSerwerOknoCzekania)
        FormSerwerOknoCzekania->PokazSerwerOknoCzekania(this);
    AktualneZadanie = 46;
    Json::Array parametry;
    parametry.emplace_back(id);
    kolejka->DodajDoKolejki(QStringLiteral("Usuwanie grupy"), TSerwerWatekZapytanieDoBazyDanych::staticMetaObject,
                            QStringLiteral("DBForwarding"),
                            kolejka->WygenerujZapytanie(49, Json::Value(std::move(parametry))));
}

// ---------------------------------------------------------------- saving

void TFormOknoEdycjaMapy::ZapiszZmiany()
{
    AktualneZadanie = 47;
    if (FormSerwerOknoCzekania)
        FormSerwerOknoCzekania->PokazSerwerOknoCzekania(this);
    const bool pozycje = ZapiszGeolokalizacjeObiektow();
    const bool grupy = ZapiszPrzypisanie();
    // With nothing queued the queue never runs empty: the task ends here.
    if (!pozycje && !grupy)
        ZakonczZadanie(47);
}

bool TFormOknoEdycjaMapy::ZapiszGeolokalizacjeObiektow()
{
    TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
    if (!kolejka || !DB)
        return false;
    Json::Array lista;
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
                            kolejka->WygenerujZapytanie(42, Json::Value(std::move(lista))));
    return true;
}

bool TFormOknoEdycjaMapy::ZapiszPrzypisanie()
{
    TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
    if (!kolejka || !DB || !FormMapObjects)
        return false;
    TListViewEx *lista = FormMapObjects->ListViewEx1;
    Json::Array przypisania;
    if (lista->RowCount() > 0)
        for (const TTObject &o : DB->SerwerTablicaObiektow)
            if (o.IdPrzypisaniaSubGrupy >= 0)
                przypisania.emplace_back(o.IdPrzypisaniaSubGrupy);
    Json::Object grupy;
    for (int g = 0; g < DB->SerwerTablicaSubGrup.size(); ++g) {
        Json::Array obiekty;
        const QString pozycja = QString::number(g);
        for (int r = 0; r < lista->RowCount(); ++r)
            if (lista->Text(r, TFormMapObjects::KolumnaIDSubGrupy) == pozycja)
                obiekty.emplace_back(lista->Text(r, TFormMapObjects::KolumnaIDObject).toInt());
        grupy[std::to_string(DB->SerwerTablicaSubGrup.at(g).ID)] = std::move(obiekty);
    }
    Json::Array argv;
    argv.emplace_back(std::move(przypisania));
    argv.emplace_back(std::move(grupy));
    argv.emplace_back(Json::Array());
    kolejka->DodajDoKolejki(QStringLiteral("Edycja przypisania obiektów do grup"),
                            TSerwerWatekZapytanieDoBazyDanych::staticMetaObject, QStringLiteral("DBForwarding"),
                            kolejka->WygenerujZapytanie(50, Json::Value(std::move(argv))));
    return true;
}

// ---------------------------------------------------------------- layers

void TFormOknoEdycjaMapy::GMMap1BoundsChanged()
{
    if (!FormMapLayersMapEditor || FormMapLayersMapEditor->IdZaznaczonychWarstw().isEmpty())
        return;
    CzasPokazaniaWarstwy = 0;
    if (!TimerOffsetPobraniaWarstw->isActive())
        TimerOffsetPobraniaWarstw->start();
}

void TFormOknoEdycjaMapy::TimerOffsetPobraniaWarstwTimer()
{
    if (++CzasPokazaniaWarstwy < 6)
        return;
    TimerOffsetPobraniaWarstw->stop();
    CzasPokazaniaWarstwy = 0;
    PobierzWarstwyDoWyswietlenia();
}

void TFormOknoEdycjaMapy::ZmianaZaznaczeniaWarstwy()
{
    if (FormMapLayersMapEditor && !FormMapLayersMapEditor->JestZaznaczona())
        GMMap1->UsunNakladki();
    PobierzWarstwyDoWyswietlenia();
}

void TFormOknoEdycjaMapy::PobierzWarstwyDoWyswietlenia()
{
    try {
        if (!FormMapLayersMapEditor || WykonujeZapytanieOWarstwy)
            return;
        const QList<int> id = FormMapLayersMapEditor->IdZaznaczonychWarstw();
        if (id.isEmpty())
            return;
        GMMap1->UstawAutoAktualizacjeNakladek(false);
        GMMap1->Szerokosc = WebBrowser1->width();
        GMMap1->Wysokosc = WebBrowser1->height();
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
        DodajWpisDoLogu(QStringLiteral("ERROR_APP"),
                        QStringLiteral("Nie udalo mi sie wygenerowac zapytania o pobranie warstwy"));
    }
}

void TFormOknoEdycjaMapy::GMGroundOverlay1Click(int X, int Y)
{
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
        o.emplace("x", X);
        o.emplace("y", Y);
        o.emplace("width", WebBrowser1->width());
        o.emplace("height", WebBrowser1->height());
        o.emplace("bbox", Json::Array{g.PdZachLon, g.PdZachLat, g.PnWschLon, g.PnWschLat});
        new TPobierzInfoKliknieciaNaWarstwie(Json::writeText(Json::Value(std::move(o))));
    } catch (const std::exception &) {
        DodajWpisDoLogu(QStringLiteral("ERROR_APP"),
                        QStringLiteral("Nie udalo mi sie wygenerowac zapytania o pobranie klikniecia na warstwie"));
    }
}

// ---------------------------------------------------------------- searches

void TFormOknoEdycjaMapy::WyszukajPokazOkno()
{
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
    if (WatekPobieranieLokalizacjiObiektow || !DB)
        return;
    WatekPobieranieLokalizacjiObiektow = TPobierzLokalizacjeObiektow::Uruchom(this);
}
