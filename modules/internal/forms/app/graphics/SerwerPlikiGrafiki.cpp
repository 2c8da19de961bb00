/*
 * Shows the server's graphics files as a column of tiles and starts their download, editing and
 * deletion. WyswietlDostepneGrafiki rebuilds the tiles from DB->SerwerTablicaGrafik; images that
 * arrive later are put into existing tiles by UstawObrazekWRekordziePlikiGrafiki. Tiles and files
 * are matched by id, because the list may be refilled while older tiles are still on screen, so a
 * tile's position and a file's position are not interchangeable. Clicks on tiles fill two parallel
 * selection lists, and the toolbar and menu commands act on these or on RekordMenu_, the tile
 * whose menu was opened last.
 */
#include "app/graphics/SerwerPlikiGrafiki.h"

#include "KodyZapytan.h"
#include "app/graphics/SerwerPlikiGraficzneNowaGrafika.h"
#include "app/graphics/SerwerRekordGrafiki.h"

#include "BlokadaRysowania.h"
#include "Communication.h"
#include "FormatGrafiki.h"
#include "KartyOknaGlownego.h"
#include "Log.h"
#include "OtwieraczKarty.h"
#include "PanelBraku.h"
#include "PomocnikiStron.h"
#include "SerwerDB.h"
#include "SerwerFunkcje.h"
#include "SerwerFunkcjePobranePliki.h"
#include "StanProgramu.h"
#include "StronaListy.h"
#include "ZakonczenieZadania.h"

#include <QAction>
#include <QDateTime>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <utility>

TFormSerwerPlikiGrafiki *FormSerwerPlikiGrafiki = nullptr;

namespace {

const QString kCRLF = QStringLiteral("\r\n");

QString rozmiarPliku(const TFileGraphic &g)
{
    // Taken from the file's record, so it is known before the image has been downloaded.
    return FormatGrafiki::RozmiarKB(g.Size);
}

// What a tile draws for a file's stored text: SVG as it is, PNG through the
// wrapper; empty for any other extension.
QByteArray obrazDoNarysowania(const TFileGraphic &g, const QString &SVG)
{
    const QString ext = g.Extension.toLower();
    // A server's SVG is drawn without its links to files or addresses.
    if (ext == QLatin1String("svg"))
        return FormatGrafiki::BezOdnosnikowZewnetrznych(SVG.toLatin1()); // one code unit per byte
    if (ext == QLatin1String("png"))
        return FormatGrafiki::OpakowaniePNG(g.Width, g.Height, SVG).toLatin1();
    // An empty result tells UstawObrazekWRekordziePlikiGrafiki that there is nothing to load into
    // the tile.
    return {};
}

} // namespace

// Builds the toolbar, the two stacked pages (the tile list and the note for an empty list) and the
// two menus, then connects them. The callbacks registered at the end let download code reach this
// page without holding a pointer to it.
TFormSerwerPlikiGrafiki::TFormSerwerPlikiGrafiki(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FormSerwerPlikiGrafiki"));
    setWindowTitle(QStringLiteral("Grafiki"));
    FormSerwerPlikiGrafiki = this;

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);

    QHBoxLayout *ukladPaska = nullptr;
    auto *pasek = StronaListy::PasekPrzyciskow(this, &ukladPaska);
    const auto przycisk = [pasek](const char *nazwa, const QString &podpowiedz, QStyle::StandardPixmap ikona) {
        return PrzyciskNarzedzia(pasek, nazwa, podpowiedz, ikona);
    };
    RzToolButton1 = przycisk("RzToolButton1", QStringLiteral("Odśwież"), QStyle::SP_BrowserReload);
    RzToolButton2 = przycisk("RzToolButton2", QStringLiteral("Dodaj"), QStyle::SP_FileDialogNewFolder);
    RzToolButton3 = przycisk("RzToolButton3", QStringLiteral("Edytuj"), QStyle::SP_FileDialogDetailedView);
    RzToolButton4 = przycisk("RzToolButton4", QStringLiteral("Usuń"), QStyle::SP_TrashIcon);
    ButtonTest1 = new QPushButton(QStringLiteral("Test"), pasek);
    ButtonTest1->setObjectName(QStringLiteral("ButtonTest1"));
    ButtonTest2 = new QPushButton(QStringLiteral("Test"), pasek);
    ButtonTest2->setObjectName(QStringLiteral("ButtonTest2"));
    for (QWidget *w : {static_cast<QWidget *>(RzToolButton1), static_cast<QWidget *>(RzToolButton2),
                       static_cast<QWidget *>(RzToolButton3), static_cast<QWidget *>(RzToolButton4)})
        ukladPaska->addWidget(w);
    ukladPaska->addStretch(1);
    ukladPaska->addWidget(ButtonTest1);
    ukladPaska->addWidget(ButtonTest2);
    // Hidden until WyswietlDostepneGrafiki decides by TrybSerwisowyAktywny whether they are shown.
    ButtonTest1->setVisible(false);
    ButtonTest2->setVisible(false);
    uklad->addWidget(pasek);

    PanelStrony = new QStackedWidget(this);
    PanelStrony->setObjectName(QStringLiteral("PanelStrony"));
    ListaGrafik = new QScrollArea(PanelStrony);
    ListaGrafik->setObjectName(QStringLiteral("ListaGrafik"));
    // Lets the content widget follow the width of the scroll area, so the tiles use the whole
    // width.
    ListaGrafik->setWidgetResizable(true);
    ListaGrafik->setFrameShape(QFrame::NoFrame);
    ListaGrafik->setContextMenuPolicy(Qt::CustomContextMenu);
    Zawartosc_ = new QWidget;
    Zawartosc_->setObjectName(QStringLiteral("ZawartoscListyGrafik"));
    Zawartosc_->setAutoFillBackground(true);
    Zawartosc_->setBackgroundRole(QPalette::Base);
    UkladZawartosci_ = new QVBoxLayout(Zawartosc_);
    UkladZawartosci_->setContentsMargins(0, 0, 0, 0);
    UkladZawartosci_->setSpacing(0);
    // The stretch must remain the last item of the layout: it pushes the tiles to the top, and
    // DodajPanelZObrazkiem counts on it when it inserts.
    UkladZawartosci_->addStretch(1);
    ListaGrafik->setWidget(Zawartosc_);
    PanelStrony->addWidget(ListaGrafik);

    LabelBrak = PanelBraku(PanelStrony, "PanelBrak", "LabelBrak",
                           QStringLiteral("Brak plików graficznych w systemie. Kliknij, aby dodać pierwszą grafikę"),
                           true, &PanelBrak);
    // A label has no clicked signal, so eventFilter turns a click on the note into the add
    // command.
    LabelBrak->installEventFilter(this);
    uklad->addWidget(PanelStrony, 1);

    PopupMenuLista = new QMenu(this);
    PopupMenuLista->setObjectName(QStringLiteral("PopupMenuLista"));
    DodajGrafike1 = StronaListy::Pozycja(PopupMenuLista, "DodajGrafike1", QStringLiteral("Dodaj grafikę"));
    PopupMenuLista->addSeparator();
    PobierzWszystkieGrafiki1 =
        StronaListy::Pozycja(PopupMenuLista, "PobierzWszystkieGrafiki1", QStringLiteral("Pobierz wszystkie grafiki"));

    PopupMenuRekord = new QMenu(this);
    PopupMenuRekord->setObjectName(QStringLiteral("PopupMenuRekord"));
    const auto pozycja = [this](const char *nazwa, const QString &tekst) {
        return StronaListy::Pozycja(PopupMenuRekord, nazwa, tekst);
    };
    DodajNowaGrafike1 = pozycja("DodajNowaGrafike1", QStringLiteral("Dodaj nową grafikę"));
    PopupMenuRekord->addSeparator();
    PobierzPodgladGrafiki1 = pozycja("PobierzPodgladGrafiki1", QStringLiteral("Pobierz podgląd grafiki"));
    Edytuj1 = pozycja("Edytuj1", QStringLiteral("Edytuj"));
    PopupMenuRekord->addSeparator();
    UsunGrafike1 = pozycja("UsunGrafike1", QStringLiteral("Usuń grafikę"));
    PopupMenuRekord->addSeparator();
    PobierzWszystkieGrafiki2 = pozycja("PobierzWszystkieGrafiki2", QStringLiteral("Pobierz wszystkie grafiki"));

    connect(RzToolButton1, &QToolButton::clicked, this, &TFormSerwerPlikiGrafiki::RzToolButton1Click);
    connect(RzToolButton2, &QToolButton::clicked, this, &TFormSerwerPlikiGrafiki::DodajClick);
    connect(ButtonTest1, &QPushButton::clicked, this, &TFormSerwerPlikiGrafiki::ButtonTestClick);
    connect(ButtonTest2, &QPushButton::clicked, this, &TFormSerwerPlikiGrafiki::ButtonTestClick);
    connect(DodajGrafike1, &QAction::triggered, this, &TFormSerwerPlikiGrafiki::DodajClick);
    connect(DodajNowaGrafike1, &QAction::triggered, this, &TFormSerwerPlikiGrafiki::DodajClick);
    connect(PobierzWszystkieGrafiki1, &QAction::triggered, this, &TFormSerwerPlikiGrafiki::PobierzWszystkieGrafikiClick);
    connect(PobierzWszystkieGrafiki2, &QAction::triggered, this, &TFormSerwerPlikiGrafiki::PobierzWszystkieGrafikiClick);
    connect(PobierzPodgladGrafiki1, &QAction::triggered, this, &TFormSerwerPlikiGrafiki::PobierzPodgladGrafikiClick);
    connect(Edytuj1, &QAction::triggered, this, [this] {
        // The tile may have been deleted by a rebuild while the menu was open; the rebuild sets
        // RekordMenu_ to null, and the command then does nothing.
        if (RekordMenu_)
            RekordMenu_->EdytujRekord();
    });
    connect(UsunGrafike1, &QAction::triggered, this, &TFormSerwerPlikiGrafiki::UsunGrafikeClick);
    connect(RzToolButton3, &QToolButton::clicked, this, &TFormSerwerPlikiGrafiki::RzToolButton3Click);
    connect(RzToolButton4, &QToolButton::clicked, this, &TFormSerwerPlikiGrafiki::RzToolButton4Click);
    connect(ListaGrafik, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenuLista->popup(ListaGrafik->mapToGlobal(p)); });

    // The integer given to the image callback is a position in SerwerTablicaGrafik, not a file id
    // and not the number of a tile.
    CeleZakonczenia.FormSerwerPlikiGrafiki = TCelSerwerPlikiGrafiki{
        .WyswietlDostepneGrafiki = [this] { WyswietlDostepneGrafiki(); },
        .PokazPobraneObrazy = [this] { PokazPobraneObrazy(); },
        .UstawObrazekWRekordziePlikiGrafiki = [this](int i, const QString &s) { UstawObrazekWRekordziePlikiGrafiki(i, s); },
    };
    InterfejsPobranychPlikow.UstawObrazekWRekordziePlikiGrafiki = [this](int i, const QString &s) {
        UstawObrazekWRekordziePlikiGrafiki(i, s);
    };
    // Takes an id, unlike the callbacks above. It notes the download in PobieraneObrazy_ and
    // starts the tile's spinner; PokazPobraneObrazy later empties that list and stops the
    // spinners.
    InterfejsSerwera.PobieranieObrazuGrafiki = [this](qint32 Id) {
        PodgladObrazkaIndex = TServerFunctions::getIndexInArrayOfIdGraphic(Id);
        // A file asked for twice is noted once, so its image is put into the tile once.
        if (!PobieraneObrazy_.contains(Id))
            PobieraneObrazy_.append(Id);
        if (TFormSerwerRekordGrafiki *r = RekordPliku(Id))
            r->Spinner(true);
    };
}

TFormSerwerPlikiGrafiki::~TFormSerwerPlikiGrafiki()
{
    // The registered lambdas hold a bare this, so they go together with the page, but only if no
    // newer page has taken its place.
    if (FormSerwerPlikiGrafiki == this) {
        FormSerwerPlikiGrafiki = nullptr;
        CeleZakonczenia.FormSerwerPlikiGrafiki.reset();
        InterfejsPobranychPlikow.UstawObrazekWRekordziePlikiGrafiki = nullptr;
        InterfejsSerwera.PobieranieObrazuGrafiki = nullptr;
    }
}

bool TFormSerwerPlikiGrafiki::eventFilter(QObject *watched, QEvent *event)
{
    // Only the note is watched here; a left click on it opens the dialog for a first file.
    if (watched == LabelBrak && StronaListy::PuszczonoLewy(event)) {
        DodajClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

TFormSerwerRekordGrafiki *TFormSerwerPlikiGrafiki::Rekord(int IdForm) const
{
    // Looks up by tile position. Any number outside the list gives null, so -1, the value for no
    // selection, can be passed without a check.
    return IdForm >= 0 && IdForm < Rekordy_.size() ? Rekordy_.at(IdForm) : nullptr;
}

TFormSerwerRekordGrafiki *TFormSerwerPlikiGrafiki::RekordPliku(int Id) const
{
    // Looks up by file id, which holds after the file list has been refilled. The first match
    // wins, and null means that no tile shows the file.
    for (TFormSerwerRekordGrafiki *r : Rekordy_)
        if (r->Id == Id)
            return r;
    return nullptr;
}

void TFormSerwerPlikiGrafiki::PokazPobraneObrazy()
{
    // The list is emptied before the loop, so an id noted while the loop runs is kept for the next
    // call.
    const QVector<int> ids = std::exchange(PobieraneObrazy_, {});
    for (const int id : ids) {
        const int indeks = TServerFunctions::getIndexInArrayOfIdGraphic(id);
        // A file still in the list gets its image, or the note about a missing one if its text is
        // empty. If the file has gone but its tile remains, just the spinner is stopped.
        if (indeks >= 0)
            UstawObrazekWRekordziePlikiGrafiki(indeks, DB->SerwerTablicaGrafik.at(indeks).SVG);
        else if (TFormSerwerRekordGrafiki *r = RekordPliku(id))
            r->Spinner(false);
    }
}

void TFormSerwerPlikiGrafiki::ZwolnijWszystkieRekordyPlikGrafiki()
{
    // May point at one of the tiles deleted below, so it is cleared first.
    RekordMenu_ = nullptr;
    for (TFormSerwerRekordGrafiki *r : std::as_const(Rekordy_)) {
        r->Spinner(false);
        // Deleting a tile also takes it out of the layout; the closing stretch stays for the next
        // filling.
        delete r;
    }
    Rekordy_.clear();
    // Must return to 0 with the list, because the next tile takes its position from this counter.
    IloscObrazkow = 0;
}

void TFormSerwerPlikiGrafiki::WyswietlDostepneGrafiki()
{
    TBlokadaRysowania blokada(this);
    try {
        ZwolnijWszystkieRekordyPlikGrafiki();
        // Read before it is reset, so that the selection can be restored after the rebuild.
        const int zapamietany = ZaznaczonyIndeksElementu;
        ZaznaczonyIndeksElementu = -1;
        ZaznaczonyID = -1;
        if (DB) {
            const QVector<TFileGraphic> &grafiki = DB->SerwerTablicaGrafik;
            for (int i = 0; i < grafiki.size(); ++i) {
                const TFileGraphic &g = grafiki.at(i);
                // The tile has to exist before its texts are set, since they are placed by
                // searching for the id.
                DodajPanelZObrazkiem(g.ID);
                UstawDaneObrazkaWRekordziePlikiGrafiki(i, g);
                // An empty text here means an image not downloaded yet. Passing it on would mark
                // the tile as having no graphics file, so the tile keeps the icon of its format.
                if (!g.SVG.isEmpty())
                    UstawObrazekWRekordziePlikiGrafiki(i, g.SVG);
            }
        }
        if (IloscObrazkow == 0) {
            PanelStrony->setCurrentWidget(PanelBrak);
        } else {
            PanelStrony->setCurrentWidget(ListaGrafik);
            // The selection returns to the same position, not to the same file. With position 4
            // remembered and only three tiles left, Rekord gives null and nothing is selected.
            if (TFormSerwerRekordGrafiki *r = Rekord(zapamietany))
                r->ZaznaczPanel(Qt::NoModifier);
        }
    } catch (const std::exception &) {
        DodajBladDoLogu(QStringLiteral("Nie udało mi się wyświetlić grafik!"));
    }
    // Outside the try block, so the buttons follow the service mode even when the rebuild failed.
    ButtonTest1->setVisible(TrybSerwisowyAktywny);
    ButtonTest2->setVisible(TrybSerwisowyAktywny);
}

// Adds one tile at the end, without texts or image. The counter is used before it grows, so the
// first tile is "Graphic_0" at position 0 and IndeksElementu equals its place in Rekordy_.
void TFormSerwerPlikiGrafiki::DodajPanelZObrazkiem(int Id)
{
    auto *r = new TFormSerwerRekordGrafiki(this, Zawartosc_);
    r->setObjectName(QStringLiteral("Graphic_") + QString::number(IloscObrazkow));
    r->setWindowTitle(r->objectName());
    r->IndeksElementu = IloscObrazkow;
    r->Id = Id;
    // Below the tiles before it, above the closing stretch.
    UkladZawartosci_->insertWidget(UkladZawartosci_->count() - 1, r);
    r->show();
    Rekordy_.append(r);
    ++IloscObrazkow;
}

// The position is not used: the tile is found by the file's id. Called once with the bare record
// and again after an image has been loaded, as the two cases take the sizes from different places.
void TFormSerwerPlikiGrafiki::UstawDaneObrazkaWRekordziePlikiGrafiki(int, const TFileGraphic &Graphic)
{
    TFormSerwerRekordGrafiki *r = Graphic.ID > 0 ? RekordPliku(Graphic.ID) : nullptr;
    if (!r)
        return;
    // UstawObrazekWRekordziePlikiGrafiki hides the size label when a file has no contents, so it
    // has to be made visible again.
    r->LabelGrafikaXY->show();
    r->LabelGrafikaRozmiar->show();
    r->LabelNazwa->setText(Graphic.Name);
    r->LabelGrafikaData->setText(Graphic.Date);
    r->LabelGrafikaOpis->setText(Graphic.Description);
    // The property is set when an image is loaded. A new tile does not have it yet, which reads as
    // false.
    const bool obraz = r->SVG2Image1->property("MaObraz").toBool();
    const QString ext = Graphic.Extension.toLower();
    // Without an image the tile shows the icon of its format and the size from the record; the
    // dimensions stay blank.
    if (!obraz) {
        r->SVG2Image1->hide();
        r->SVG2Image2->setVisible(ext == QLatin1String("svg"));
        r->SVG2Image3->setVisible(ext == QLatin1String("png"));
        r->LabelGrafikaXY->clear();
        r->LabelGrafikaRozmiar->setText(rozmiarPliku(Graphic));
    } else {
        // With an image, the dimensions and the length come from what was drawn and stored as
        // properties, not from the record.
        const QSizeF s = r->SVG2Image1->property("RozmiarObrazu").toSizeF();
        r->LabelGrafikaXY->setText(FormatGrafiki::DwaMiejsca(s.width()) + QStringLiteral(" x ")
                                   + FormatGrafiki::DwaMiejsca(s.height()));
        r->LabelGrafikaRozmiar->setText(
            FormatGrafiki::RozmiarKB(r->SVG2Image1->property("DlugoscObrazu").toLongLong()));
    }
    r->LabelRozszerzenie->setText(Graphic.Extension.toUpper());
}

// Puts a downloaded text into the tile of the file at position IdForm. An empty text means that
// the server had no contents, and the tile says so; otherwise the image is loaded, measured and
// the texts are refreshed.
void TFormSerwerPlikiGrafiki::UstawObrazekWRekordziePlikiGrafiki(int IdForm, const QString &SVG)
{
    if (!DB || IdForm < 0 || IdForm >= DB->SerwerTablicaGrafik.size())
        return;
    const TFileGraphic &g = DB->SerwerTablicaGrafik.at(IdForm);
    // IdForm has served to find the file; the tile is searched for by id, as its own position may
    // differ.
    TFormSerwerRekordGrafiki *r = RekordPliku(g.ID);
    if (!r)
        return;
    // Stopped before the text is examined, so that an empty answer also ends the wait.
    r->Spinner(false);
    if (SVG.isEmpty()) {
        r->SVG2Image1->hide();
        // Forgets an image loaded earlier, so that later refreshes of the texts do not treat the
        // tile as filled.
        r->SVG2Image1->setProperty("MaObraz", false);
        const QString ext = g.Extension.toLower();
        r->SVG2Image2->setVisible(ext == QLatin1String("svg"));
        r->SVG2Image3->setVisible(ext == QLatin1String("png"));
        r->LabelGrafikaRozmiar->hide();
        r->LabelGrafikaData->setText(QDateTime::currentDateTime().toString(QStringLiteral("yyyy.MM.dd hh.mm.ss")));
        r->LabelGrafikaXY->setText(QStringLiteral("Brak pliku graficznego!"));
        r->LabelGrafikaOpis->clear();
        r->LabelRozszerzenie->setText(g.Extension.toUpper());
        return;
    }
    r->SVG2Image2->hide();
    r->SVG2Image3->hide();
    const QByteArray obraz = obrazDoNarysowania(g, SVG);
    // For an extension that cannot be drawn nothing is loaded and the properties keep their
    // values, so a tile that never had an image stays without one.
    if (!obraz.isEmpty()) {
        r->SVG2Image1->load(obraz);
        // A new document forgets the mode of the one before.
        r->SVG2Image1->renderer()->setAspectRatioMode(Qt::KeepAspectRatio);
        if (!r->SVG2Image1->renderer()->isValid())
            DodajBladDoLogu(QStringLiteral("NIe udało mi się wyświetlić obrazka SVG!"));
        // The sizes are kept on the widget as dynamic properties, where
        // UstawDaneObrazkaWRekordziePlikiGrafiki reads them; they must be set before it is called
        // below.
        r->SVG2Image1->setProperty(
            "RozmiarObrazu", FormatGrafiki::RozmiarObrazu(obraz).value_or(QSizeF(r->SVG2Image1->renderer()->defaultSize())));
        r->SVG2Image1->setProperty("MaObraz", true);
        r->SVG2Image1->setProperty("DlugoscObrazu", qint64(obraz.size()));
    }
    r->SVG2Image1->setVisible(r->SVG2Image1->property("MaObraz").toBool());
    // Called last, so that the labels change from the record's size to that of the loaded image.
    UstawDaneObrazkaWRekordziePlikiGrafiki(IdForm, g);
}

void TFormSerwerPlikiGrafiki::WyczyscListeZaznaczonych()
{
    // The two lists run in parallel: entry n of both belongs to one tile. They must be emptied and
    // extended together.
    ZaznaczoneID.clear();
    ZaznaczoneIndeksElementow.clear();
}

void TFormSerwerPlikiGrafiki::DodajDoListyZaznaczonych(int Id, int IndeksElementu)
{
    // A negative id is not taken, and a tile already listed is not added twice, so the number of
    // ids is the number of files chosen.
    if (Id < 0 || ZaznaczoneID.contains(Id))
        return;
    ZaznaczoneID.append(Id);
    ZaznaczoneIndeksElementow.append(IndeksElementu);
}

void TFormSerwerPlikiGrafiki::UsunZaznaczenieWszystkichRekordowPlikGRafik()
{
    WyczyscListeZaznaczonych();
    for (TFormSerwerRekordGrafiki *r : std::as_const(Rekordy_))
        r->UstawKolor(false);
    // The single selection is cleared along with the lists, so a caller that wants a new one must
    // set it afterwards.
    ZaznaczonyIndeksElementu = -1;
    ZaznaczonyID = -1;
}

void TFormSerwerPlikiGrafiki::KliknietoRekord(TFormSerwerRekordGrafiki *Rekord, Qt::KeyboardModifiers Klawisze)
{
    if (Klawisze.testFlag(Qt::ShiftModifier)) {
        DodajDoListyZaznaczonych(Rekord->Id, Rekord->IndeksElementu);
        Rekord->UstawKolor(true);
        if (!ZaznaczoneIndeksElementow.isEmpty()) {
            const auto [lo, hi] =
                std::minmax_element(ZaznaczoneIndeksElementow.cbegin(), ZaznaczoneIndeksElementow.cend());
            for (TFormSerwerRekordGrafiki *r : std::as_const(Rekordy_))
                if (r->IndeksElementu >= *lo && r->IndeksElementu <= *hi)
                    r->UstawKolor(true);
        }
    } else if (Klawisze.testFlag(Qt::ControlModifier)) {
        // Adds to the lists and leaves ZaznaczonyIndeksElementu alone, so the tile restored after
        // a rebuild is still the last one clicked without a modifier.
        DodajDoListyZaznaczonych(Rekord->Id, Rekord->IndeksElementu);
        Rekord->UstawKolor(true);
    } else {
        // Must come first: it resets the lists, the colours and the two single-selection fields,
        // which are then set for the clicked tile.
        UsunZaznaczenieWszystkichRekordowPlikGRafik();
        DodajDoListyZaznaczonych(Rekord->Id, Rekord->IndeksElementu);
        ZaznaczonyIndeksElementu = Rekord->IndeksElementu;
        ZaznaczonyID = Rekord->Id;
        Rekord->UstawKolor(true);
    }
}

void TFormSerwerPlikiGrafiki::PokazMenuRekordu(TFormSerwerRekordGrafiki *Rekord, const QPoint &Gdzie)
{
    // The menu's actions do not say which tile they were opened on, and popup returns before the
    // user has chosen, so the tile is remembered here.
    RekordMenu_ = Rekord;
    PopupMenuRekord->popup(Gdzie);
}

void TFormSerwerPlikiGrafiki::PokazOknoGrafiki(const QString &Tryb, int Indeks)
{
    // The dialog is one shared window; if it does not exist, the command does nothing.
    if (FormSerwerPlikiGraficzneNowaGrafika)
        FormSerwerPlikiGraficzneNowaGrafika->PokazOkno(OknoGlowne(this), Tryb, Indeks);
}

void TFormSerwerPlikiGrafiki::EdytujPlik(int Id)
{
    // The dialog expects a position in the current file list, so the id is translated at the
    // moment of opening.
    const int indeks = TServerFunctions::getIndexInArrayOfIdGraphic(Id);
    // The tile shows a file that is no longer in the list. The tiles are rebuilt instead of
    // opening another file's data.
    if (indeks < 0) {
        WyswietlDostepneGrafiki();
        return;
    }
    PokazOknoGrafiki(QStringLiteral("Edytuj"), indeks);
}

void TFormSerwerPlikiGrafiki::RzToolButton3Click()
{
    // Editing works on exactly one file; with none or several selected the button does nothing.
    if (ZaznaczoneID.size() == 1)
        EdytujPlik(ZaznaczoneID.first());
}

void TFormSerwerPlikiGrafiki::RzToolButton4Click()
{
    // UsunGrafikeClick prefers the tile of the last opened menu. The toolbar button is meant for
    // the selection, so that older tile is dropped first.
    RekordMenu_ = nullptr;
    UsunGrafikeClick();
}

void TFormSerwerPlikiGrafiki::DodajClick()
{
    // A new file has no position in the list, hence -1.
    PokazOknoGrafiki(QStringLiteral("Nowy"), -1);
}

void TFormSerwerPlikiGrafiki::RzToolButton1Click()
{
    OtwieraczKarty::PobierzZCzekaniem(TKodZadania::PobraneGrafiki, &TSerwerWatekKolejkaZapytan::PobierzListePlikowGraficznych, this);
}

void TFormSerwerPlikiGrafiki::PobierzPodgladGrafikiClick()
{
    TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
    // Without a tile remembered from the menu there is no id to ask for.
    if (!kolejka || !RekordMenu_)
        return;
    AktualneZadanie = TKodZadania::ObrazBiblioteki;
    kolejka->PobierzObrazPlikuGrafiki(RekordMenu_->Id);
}

void TFormSerwerPlikiGrafiki::PobierzWszystkieGrafikiClick()
{
    TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
    // The test for an empty list also guards first() below, which needs at least one element.
    if (!kolejka || !DB || DB->SerwerTablicaGrafik.isEmpty())
        return;
    AktualneZadanie = TKodZadania::WszystkieObrazy;
    // Only the first file is requested here; the task code stored above marks the request as part
    // of fetching all images.
    kolejka->PobierzObrazPlikuGrafiki(DB->SerwerTablicaGrafik.first().ID);
}

void TFormSerwerPlikiGrafiki::UsunGrafikeClick()
{
    if (ZaznaczoneID.size() == 1) {
        // With one file selected, the tile whose menu was opened takes precedence over the
        // selected one. If neither can be found, -1 makes UsunGrafike rebuild the list.
        const TFormSerwerRekordGrafiki *r = RekordMenu_ ? RekordMenu_ : RekordPliku(ZaznaczoneID.first());
        UsunGrafike(r ? r->IndeksElementu : -1);
    }
    else if (ZaznaczoneID.size() > 1)
        UsunGrafiki();
}

// Takes the position of a tile, not of a file.
void TFormSerwerPlikiGrafiki::UsunGrafike(int IndeksElementu)
{
    TFormSerwerRekordGrafiki *r = Rekord(IndeksElementu);
    // The tile's id leads to the file's present position. If tile 3 shows file 17 and a refill has
    // moved that file to position 2, the question names the record at 2.
    const int indeks = r ? TServerFunctions::getIndexInArrayOfIdGraphic(r->Id) : -1;
    if (indeks < 0) {
        WyswietlDostepneGrafiki();
        return;
    }
    const TFileGraphic &g = DB->SerwerTablicaGrafik.at(indeks);
    const QString pytanie = QStringLiteral("Czy na pewno chcesz usunąć tę grafikę?\r\n\r\nNazwa: ") + g.Name + kCRLF
                            + QStringLiteral("Opis: ") + g.Description + kCRLF + QStringLiteral("Rozmiar: ")
                            + rozmiarPliku(g);
    UsunPliki({g.ID}, pytanie);
}

void TFormSerwerPlikiGrafiki::UsunGrafiki()
{
    QString pytanie = QStringLiteral("Czy na pewno chcesz usunąć niniejsze grafiki?\r\n\r\n");
    QList<int> ids;
    for (const int id : std::as_const(ZaznaczoneID)) {
        const int indeks = TServerFunctions::getIndexInArrayOfIdGraphic(id);
        // Files that have gone from the list are left out of both the question and the ids, so
        // what the user confirms is what is sent.
        if (indeks < 0)
            continue;
        const TFileGraphic &g = DB->SerwerTablicaGrafik.at(indeks);
        pytanie += QStringLiteral("Nazwa: ") + g.Name + kCRLF + QStringLiteral("Opis: ") + g.Description + kCRLF
                   + QStringLiteral("Rozmiar: ") + rozmiarPliku(g);
        ids.append(id);
    }
    // All selected files have gone meanwhile, so there is nothing to ask about and the outdated
    // tiles are replaced.
    if (ids.isEmpty()) {
        WyswietlDostepneGrafiki();
        return;
    }
    UsunPliki(ids, pytanie);
}

// The ids are taken before the question: the model may be reloaded while it is open.
void TFormSerwerPlikiGrafiki::UsunPliki(const QList<int> &Ids, const QString &Pytanie)
{
    if (!StronaListy::Potwierdz(Pytanie))
        return;
    // Read after the question has been answered, as the queue may have changed or ended while the
    // box was open.
    TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
    if (!kolejka)
        return;
    try {
        Json::Array lista;
        // All ids go into one request: files 4 and 9 are sent as the list [4, 9], not as two
        // requests.
        for (const int id : Ids)
            lista.emplace_back(id);
        auto tresc = kolejka->WygenerujZapytanie(TKodZapytania::UsunPlikStatyczny, Json::Value(std::move(lista)));
        StronaListy::WyslijZCzekaniem(*kolejka, this, TKodZadania::UsunieteGrafiki, QStringLiteral("Usuwanie grafiki"),
                                      QStringLiteral("DBForwarding"), std::move(tresc));
    } catch (const std::exception &) {
        DodajBladDoLogu(QStringLiteral("Nie udało mi się usunąć grafiki!"));
    }
}

// Service staff only: ten empty tiles.
void TFormSerwerPlikiGrafiki::ButtonTestClick()
{
    for (int id = 50; id < 60; ++id)
        DodajPanelZObrazkiem(id);
    // The note for an empty list may be on top, and the new tiles would not be seen behind it.
    PanelStrony->setCurrentWidget(ListaGrafik);
}

void PokazKarteGrafiki()
{
    // The first function asks the server for the file list; the second draws the page from the
    // list already held in DB.
    OtworzKarteStrony<TFormSerwerPlikiGrafiki>(
        FormSerwerPlikiGrafiki, {QStringLiteral("Grafiki"), QStringLiteral("Nie udało mi się dodać Listy Grafiki do karty!")},
        [](auto &) { OtwieraczKarty::PobierzZCzekaniem(TKodZadania::PobraneGrafiki, &TSerwerWatekKolejkaZapytan::PobierzListePlikowGraficznych); },
        [](auto &f) { f.WyswietlDostepneGrafiki(); });
}
