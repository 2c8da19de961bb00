/*
 * Shows the server's layer table as a column of record panels and turns the user's choice of a
 * record into edit and delete actions. A rebuild drops the old records, adds one per entry of
 * DB->SerwerTablicaWarstw, fills it from that entry, and then shows either the list or the "no
 * layers" panel. A record is found again by its object name, which carries its position, so names
 * and IloscWarstw have to stay in step. Editing and deleting both resolve the stored ID to a
 * current table index through WybranaWarstwa. The table is only read here; refresh and delete just
 * queue requests.
 */
#include "app/map/MapLayersList.h"

#include "KodyZapytan.h"
#include "app/map/AddLayer.h"
#include "app/map/EditLayer.h"
#include "app/map/MapLayerRekord.h"

#include "BlokadaRysowania.h"
#include "Communication.h"
#include "KartyOknaGlownego.h"
#include "Log.h"
#include "OtwieraczKarty.h"
#include "PomocnikiStron.h"
#include "SerwerDB.h"
#include "SerwerFunkcje.h"
#include "StanProgramu.h"
#include "StronaListy.h"
#include "ZakonczenieZadania.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

TFormMapLayersList *FormMapLayersList = nullptr;

namespace {

const QString kCRLF = QStringLiteral("\r\n");
// Rekord finds a panel by this prefix plus its position, so the first record is named "Layer_0".
const QString kPrzedrostek = QStringLiteral("Layer_");

QString liczba(double v)
{
    return Json::formatNumberText(v);
}

} // namespace

TFormMapLayersList::TFormMapLayersList(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FormMapLayersList"));
    setWindowTitle(QStringLiteral("Warstwy"));
    FormMapLayersList = this;

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);

    QHBoxLayout *ukladPrzyciskow = nullptr;
    PanelPrzyciskow = StronaListy::PasekPrzyciskow(this, &ukladPrzyciskow);
    const auto przycisk = [this](const char *nazwa, const QString &podpowiedz, QStyle::StandardPixmap ikona) {
        return PrzyciskNarzedzia(PanelPrzyciskow, nazwa, podpowiedz, ikona);
    };
    RzToolButton1 = przycisk("RzToolButton1", QStringLiteral("Odśwież"), QStyle::SP_BrowserReload);
    RzToolButton2 = przycisk("RzToolButton2", QStringLiteral("Dodaj"), QStyle::SP_FileDialogNewFolder);
    RzToolButton3 = przycisk("RzToolButton3", QStringLiteral("Edytuj"), QStyle::SP_FileDialogDetailedView);
    RzToolButton4 = przycisk("RzToolButton4", QStringLiteral("Usuń"), QStyle::SP_TrashIcon);
    for (QToolButton *b : {RzToolButton1, RzToolButton2, RzToolButton3, RzToolButton4})
        ukladPrzyciskow->addWidget(b);
    ukladPrzyciskow->addStretch(1);
    // Both buttons need a selected layer, so they start hidden; DodajDoListyZaznaczonych shows
    // them when the first ID enters the selection.
    RzToolButton3->setVisible(false);
    RzToolButton4->setVisible(false);
    uklad->addWidget(PanelPrzyciskow);

    PanelListy = new QStackedWidget(this);
    PanelListy->setObjectName(QStringLiteral("PanelListy"));
    ListaWarstw = new QScrollArea(PanelListy);
    ListaWarstw->setObjectName(QStringLiteral("ListaWarstw"));
    ListaWarstw->setFrameShape(QFrame::NoFrame);
    ListaWarstw->setWidgetResizable(true);
    ListaWarstw->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListaWarstw->setContextMenuPolicy(Qt::CustomContextMenu);
    ZawartoscListy = new QWidget;
    ZawartoscListy->setObjectName(QStringLiteral("ZawartoscListy"));
    ZawartoscListy->setAutoFillBackground(true);
    QPalette biale = ZawartoscListy->palette();
    biale.setColor(QPalette::Window, Qt::white);
    ZawartoscListy->setPalette(biale);
    m_ukladListy = new QVBoxLayout(ZawartoscListy);
    m_ukladListy->setContentsMargins(0, 0, 0, 0);
    m_ukladListy->setSpacing(0);
    // This stretch has to stay the last item of the layout: DodajPanelZObrazkiem inserts at
    // count() - 1, and the stretch takes up the free height below a short list.
    m_ukladListy->addStretch(1);
    ListaWarstw->setWidget(ZawartoscListy);
    PanelListy->addWidget(ListaWarstw);

    PanelBrak69 = new QWidget(PanelListy);
    PanelBrak69->setObjectName(QStringLiteral("PanelBrak69"));
    PanelBrak69->setAutoFillBackground(true);
    PanelBrak69->setPalette(biale);
    auto *ukladBraku = new QVBoxLayout(PanelBrak69);
    LabelBrak = new QLabel(QStringLiteral("Brak warstw w systemie. Kliknij, aby dodać pierwszą warstwę"), PanelBrak69);
    LabelBrak->setObjectName(QStringLiteral("LabelBrak"));
    LabelBrak->setAlignment(Qt::AlignCenter);
    LabelBrak->setWordWrap(true);
    LabelBrak->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so the click is picked up in eventFilter.
    LabelBrak->installEventFilter(this);
    ukladBraku->addWidget(LabelBrak);
    PanelListy->addWidget(PanelBrak69);
    uklad->addWidget(PanelListy, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    DodajWarstwe1 = StronaListy::Pozycja(PopupMenu1, "DodajWarstwe1", QStringLiteral("Dodaj nową warstwę"));

    StatusBar1 = StronaListy::PasekStanu(this, &ButtonTest);
    ButtonTest->setVisible(TrybSerwisowyAktywny);
    uklad->addWidget(StatusBar1);

    connect(RzToolButton1, &QToolButton::clicked, this, &TFormMapLayersList::RzToolButton1Click);
    connect(RzToolButton2, &QToolButton::clicked, this, &TFormMapLayersList::RzToolButton2Click);
    connect(RzToolButton3, &QToolButton::clicked, this, &TFormMapLayersList::RzToolButton3Click);
    connect(RzToolButton4, &QToolButton::clicked, this, &TFormMapLayersList::RzToolButton4Click);
    connect(DodajWarstwe1, &QAction::triggered, this, &TFormMapLayersList::RzToolButton2Click);
    connect(ListaWarstw, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu1->popup(ListaWarstw->mapToGlobal(p)); });

    PanelListy->setCurrentWidget(PanelBrak69);

    // The stored callback captures this page, which is why the destructor has to reset it.
    CeleZakonczenia.FormMapLayersList = TCelMapLayersList{
        .WyswietlDostepneWarstwy = [this] { WyswietlDostepneWarstwy(); },
    };
}

TFormMapLayersList::~TFormMapLayersList()
{
    CeleZakonczenia.FormMapLayersList.reset();
    if (FormMapLayersList == this)
        FormMapLayersList = nullptr;
}

void TFormMapLayersList::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    FormShow();
}

void TFormMapLayersList::FormShow()
{
    // The flag is read again at each show, since the constructor saw only its value at creation
    // time.
    ButtonTest->setVisible(TrybSerwisowyAktywny);
}

bool TFormMapLayersList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == LabelBrak && StronaListy::PuszczonoLewy(event)) {
        LabelBrakClick();
        // Returning true stops the event here, so the label does not handle it as well.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Searches only the direct children of ZawartoscListy, by object name. A position without a
// record, such as -1 or IloscWarstw, matches no name and gives null, so callers test the result.
TFormMapLayerRekord *TFormMapLayersList::Rekord(int Pozycja) const
{
    return ZawartoscListy->findChild<TFormMapLayerRekord *>(kPrzedrostek + QString::number(Pozycja),
                                                           Qt::FindDirectChildrenOnly);
}

// Ignores a negative ID and one that is already listed. The two lists are appended together, so
// the same place in both describes the same record.
void TFormMapLayersList::DodajDoListyZaznaczonych(int Id, int IndeksElementu)
{
    try {
        if (Id < 0 || ZaznaczoneID.contains(Id))
            return;
        ZaznaczoneID.append(Id);
        ZaznaczoneIndeksElementow.append(IndeksElementu);
        if (ZaznaczoneID.size() == 1) {
            RzToolButton3->setVisible(true);
            RzToolButton4->setVisible(true);
        }
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Nie Udało mi się dodać numeru =\"") + QString::number(Id));
    }
}

// Gives the first place of Wartosc in the list, or -1 when it is absent.
int TFormMapLayersList::ZwrocIndeks(const QList<int> &Lista, int Wartosc) const
{
    return int(Lista.indexOf(Wartosc));
}

// Empties only the two lists; ZaznaczonyID and ZaznaczonyIndeksElementu are reset by the callers.
void TFormMapLayersList::WyczyscListeZaznaczonych()
{
    ZaznaczoneID.clear();
    ZaznaczoneIndeksElementow.clear();
}

void TFormMapLayersList::UsunZaznaczenieWszystkichRekordowPlikGRafik()
{
    for (int i = 0; i < IloscWarstw; ++i)
        if (TFormMapLayerRekord *r = Rekord(i))
            r->UstawZaznaczenie(false);
}

// Clears the old selection before adding the new one, so the lists hold at most one entry
// afterwards. A null R, or one with a negative Id, adds nothing to them; null also leaves both
// single-selection fields at -1.
void TFormMapLayersList::ZaznaczRekord(TFormMapLayerRekord *R)
{
    WyczyscListeZaznaczonych();
    UsunZaznaczenieWszystkichRekordowPlikGRafik();
    ZaznaczonyIndeksElementu = -1;
    ZaznaczonyID = -1;
    if (!R)
        return;
    DodajDoListyZaznaczonych(R->Id, R->IndeksElementu);
    ZaznaczonyIndeksElementu = R->IndeksElementu;
    ZaznaczonyID = R->Id;
    R->UstawZaznaczenie(true);
}

// Detaches the records at once but deletes them later. IloscWarstw has to keep the old count until
// the loop ends, because it bounds the positions looked up.
void TFormMapLayersList::ZwolnijWszystkieRekordyPlikGrafiki()
{
    for (int i = 0; i < IloscWarstw; ++i) {
        if (TFormMapLayerRekord *r = Rekord(i)) {
            // A record may be in one of its own handlers now: it goes at the next turn.
            r->Spinner(false);
            // Until the deferred delete runs, the old panel is still a child of ZawartoscListy.
            // With its name kept, Rekord(0) could return the old "Layer_0" instead of the one
            // built right after.
            r->setObjectName(QString());
            r->hide();
            m_ukladListy->removeWidget(r);
            r->deleteLater();
        }
    }
    IloscWarstw = 0;
}

// Appends a record whose position is the count before the increment: with two records present, the
// new one becomes "Layer_2" with IndeksElementu 2, and IloscWarstw grows to 3. The texts are
// filled separately by UstawDaneWarstwyWRekordziePlikiWarstw.
TFormMapLayerRekord *TFormMapLayersList::DodajPanelZObrazkiem(int Id)
{
    auto *r = new TFormMapLayerRekord(this, ZawartoscListy);
    const QString nazwa = kPrzedrostek + QString::number(IloscWarstw);
    r->setObjectName(nazwa);
    r->setWindowTitle(nazwa);
    r->Spinner(false);
    r->IndeksElementu = IloscWarstw;
    r->Id = Id;
    // Before the closing stretch: the records stack from the top in table order.
    m_ukladListy->insertWidget(m_ukladListy->count() - 1, r);
    // A child widget added to a parent that is already visible stays hidden until it is shown
    // explicitly.
    r->show();
    ++IloscWarstw;
    return r;
}

// IdForm is a record position and IndeksWarstwy a table index; the rebuild passes equal values for
// both. A missing record, an index outside the table or an entry whose ID is not positive leaves
// the panel's contents as they were. With three layers, the indexes 0 to 2 pass.
void TFormMapLayersList::UstawDaneWarstwyWRekordziePlikiWarstw(int IdForm, int IndeksWarstwy)
{
    TFormMapLayerRekord *r = Rekord(IdForm);
    if (!r || !DB || IndeksWarstwy < 0 || IndeksWarstwy >= DB->SerwerTablicaWarstw.size())
        return;
    const TLayer &w = DB->SerwerTablicaWarstw.at(IndeksWarstwy);
    if (w.ID <= 0)
        return;
    r->LabelNazwa->setText(w.FileName);
    r->LabelWarstwaData->setText(w.Date);
    r->LabelWarstwaOpis->setText(w.Description);
    r->LabelWspolrzedne->setText(liczba(w.X1) + QStringLiteral(" , ") + liczba(w.Y1) + QStringLiteral(" - ")
                                 + liczba(w.X2) + QStringLiteral(" , ") + liczba(w.Y2));
    QPalette p = r->PanelKolor->palette();
    p.setColor(QPalette::Window, QColor(w.Color.red(), w.Color.green(), w.Color.blue()));
    r->PanelKolor->setPalette(p);
}

// Rebuilds the page from the table as it is now, without asking the server.
void TFormMapLayersList::WyswietlDostepneWarstwy()
{
    TBlokadaRysowania blokada(this);
    ZwolnijWszystkieRekordyPlikGrafiki();
    // Taken before the reset below. If position 2 was selected and only two rows come back,
    // Rekord(2) is null and nothing is selected again.
    const int zapamietany = ZaznaczonyIndeksElementu;
    ZaznaczonyIndeksElementu = -1;
    ZaznaczonyID = -1;
    WyczyscListeZaznaczonych();
    if (DB) {
        for (int i = 0; i < DB->SerwerTablicaWarstw.size(); ++i) {
            DodajPanelZObrazkiem(DB->SerwerTablicaWarstw.at(i).ID);
            // DodajPanelZObrazkiem has just raised IloscWarstw, so the new record sits at
            // IloscWarstw - 1.
            UstawDaneWarstwyWRekordziePlikiWarstw(IloscWarstw - 1, i);
        }
    }
    if (IloscWarstw == 0) {
        PanelListy->setCurrentWidget(PanelBrak69);
    } else {
        PanelListy->setCurrentWidget(ListaWarstw);
        if (zapamietany >= 0)
            if (TFormMapLayerRekord *r = Rekord(zapamietany))
                r->ZaznaczPanel();
    }
    ButtonTest->setVisible(TrybSerwisowyAktywny);
}

// Only starts the fetch; the rows on screen stay until WyswietlDostepneWarstwy runs with the new
// table.
void TFormMapLayersList::RzToolButton1Click()
{
    OtwieraczKarty::PobierzZCzekaniem(TKodZadania::PobraneWarstwy, &TSerwerWatekKolejkaZapytan::PobierzListeWarstw, this);
}

void TFormMapLayersList::RzToolButton2Click()
{
    if (FormAddLayer)
        FormAddLayer->PokazOkno(OknoGlowne(this), QStringLiteral("Dodaj"), -1);
}

void TFormMapLayersList::LabelBrakClick()
{
    RzToolButton2Click();
}

void TFormMapLayersList::RzToolButton3Click()
{
    EdytujWarstwe();
}

void TFormMapLayersList::RzToolButton4Click()
{
    UsunWarstwe();
}

// Looks the ID up at the moment of the action, since table positions can shift after a reload.
// When the ID is gone, the page is rebuilt and -1 is still returned, even if the rebuild selected
// another record, so the caller stops instead of acting on that one.
int TFormMapLayersList::WybranaWarstwa()
{
    if (ZaznaczonyID < 0 || !DB)
        return -1;
    const int indeks = TServerFunctions::getIndexInArrayOfIdLayer(ZaznaczonyID);
    if (indeks < 0)
        WyswietlDostepneWarstwy();
    return indeks;
}

void TFormMapLayersList::EdytujWarstwe()
{
    const int indeks = WybranaWarstwa();
    if (indeks < 0)
        return;
    if (FormEditLayer)
        FormEditLayer->PokazOkno(OknoGlowne(this), QStringLiteral("Edytuj"), indeks);
}

void TFormMapLayersList::UsunWarstwe()
{
    const int indeks = WybranaWarstwa();
    if (indeks < 0)
        return;
    const TLayer &w = DB->SerwerTablicaWarstw.at(indeks);
    // The ID is copied, and w is not used after the question: a reload of the table while it is
    // open could leave the reference dangling.
    const int id = w.ID;
    const QString pytanie = QStringLiteral("Czy na pewno chcesz usunąć wybraną warstwę?") + kCRLF + kCRLF
                            + w.FileName + kCRLF + w.Description;
    if (!StronaListy::Potwierdz(pytanie))
        return;
    TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
    if (!kolejka)
        return;
    Json::Object tresc;
    tresc.emplace("id_layer", id);
    // Queues the delete request and leaves the record on the page; nothing is removed locally.
    StronaListy::WyslijZCzekaniem(*kolejka, this, TKodZadania::UsunietaWarstwa,
                                  QStringLiteral("Usuwanie warstwy z systemu"), QStringLiteral("gis_delete_layer"),
                                  std::make_shared<const Json::Value>(std::move(tresc)));
}

void PokazKarteWarstwy()
{
    // The first callback starts a fetch, the second redraws the page from the table already in
    // memory.
    OtworzKarteStrony<TFormMapLayersList>(
        FormMapLayersList, {QStringLiteral("Warstwy"), QStringLiteral("Nie udało mi się dodać Listy Warstw do karty!")},
        [](auto &) { OtwieraczKarty::PobierzZCzekaniem(TKodZadania::PobraneWarstwy, &TSerwerWatekKolejkaZapytan::PobierzListeWarstw); },
        [](auto &f) { f.WyswietlDostepneWarstwy(); });
}
