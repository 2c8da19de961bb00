/*
 * Runs the dialog that changes one layer's line colour and width beside a picture of that layer.
 * PokazOkno takes the layer by its position in DB->SerwerTablicaWarstw, remembers its ID, fills
 * the settings and starts a preview fetch whose answer lands in PokazPodglad. Saving goes from
 * Button1Click through ZapiszZmiany, which finds the layer again by ID and queues the request. The
 * three free functions at the top hold the steps of a save that do not depend on this class.
 * CeleZakonczenia holds callbacks into the dialog from construction to destruction.
 */
#include "app/map/EditLayer.h"

#include "KodyZapytan.h"
#include "KursorOczekiwania.h"
#include "OknoDialogowe.h"
#include "StylWarstwy.h"
#include "WyborKoloru.h"

#include "Communication.h"
#include "Log.h"
#include "SerwerFunkcje.h"
#include "SerwerOknoCzekania.h"
#include "StanProgramu.h"
#include "ZakonczenieZadania.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

TFormEditLayer *FormEditLayer = nullptr;

Json::Value TrescEdycjiWarstwy(int IdWarstwy, TColor Kolor, int Grubosc)
{
    Json::Object style;
    style.emplace("color", Json::toJsonString(TServerFunctions::ColorToHtml(Kolor)));
    style.emplace("width", Grubosc);
    Json::Object tresc;
    tresc.emplace("id_layer", IdWarstwy);
    tresc.emplace("styles", std::move(style));
    return Json::Value(std::move(tresc));
}

// IndeksElementu is written only when a queue exists, so a null result leaves it as it was. The
// position is looked up again because a reload can move the layer: one opened at position 4 may
// now stand at 2, and the edit must go to position 2.
TSerwerWatekKolejkaZapytan *KolejkaZapisuStylu(QWidget *Dialog, int &IndeksElementu, int IdWarstwy)
{
    const int indeks = IndeksElementu < 0 ? -1 : TServerFunctions::getIndexInArrayOfIdLayer(IdWarstwy);
    if (indeks < 0) {
        Dialog->close();
        return nullptr;
    }
    if (SerwerWatekKolejkaZapytan)
        IndeksElementu = indeks;
    return SerwerWatekKolejkaZapytan;
}

// Indeks is used without a range check, so it must be a current position in a loaded DB;
// ZapiszZmiany passes the one KolejkaZapisuStylu has just refreshed. Colour and width are read
// from the controls at this moment, not from the layer.
void WyslijStylWarstwy(TSerwerWatekKolejkaZapytan &Kolejka, int Indeks, const TKontrolkiStyluWarstwy &Styl)
{
    const TLayer &w = DB->SerwerTablicaWarstw.at(Indeks);
    Kolejka.DodajDoKolejki(QStringLiteral("Edycja warstwy"), TSerwerWatekZapytanieDoBazyDanych::staticMetaObject,
                           QStringLiteral("gis_edit_layer"),
                           Kolejka.WygenerujZapytanie(TKodZapytania::EdytujWarstwe,
                                                      TrescEdycjiWarstwy(w.ID, Styl.RzColorEdit1->Kolor(),
                                                                         Styl.Edit6->text().toInt())));
}

// --- preview

EditLayer::TPobierzWarstweZSerwera::TPobierzWarstweZSerwera(const QString &Dane, int Id_layer, const QString &Format,
                                                            int Width, int Height, QObject *parent)
    : TZapytanieWarstwy(QStringLiteral("gis_get_layer"), Dane, QStringLiteral("POST pobierania warstwy z serwera!"),
                        parent),
      Id_layer(Id_layer), Format(Format), Width(Width), Height(Height)
{
}

// --- dialog

TFormEditLayer::TFormEditLayer()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormEditLayer"));
    setWindowTitle(QStringLiteral("Kestrova - Edytuj warstwę"));
    // Closing this window must not count as closing the application's last window.
    setAttribute(Qt::WA_QuitOnClose, false);

    auto *uklad = new QHBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    auto *podzial = new QSplitter(this);
    podzial->setObjectName(QStringLiteral("Splitter1"));
    uklad->addWidget(podzial);

    auto *lewy = new QFrame(podzial);
    lewy->setObjectName(QStringLiteral("PanelPodgladu"));
    lewy->setAutoFillBackground(true);
    QPalette biale = lewy->palette();
    biale.setColor(QPalette::Window, Qt::white);
    lewy->setPalette(biale);
    auto *ukladLewy = new QGridLayout(lewy);
    ukladLewy->setContentsMargins(4, 4, 4, 4);
    Image1 = new QLabel(lewy);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(368, 454);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->hide();
    ActivityIndicator1 = new TActivityIndicator(lewy);
    ActivityIndicator1->setObjectName(QStringLiteral("ActivityIndicator1"));
    ActivityIndicator1->hide();
    // The picture and the activity indicator share one grid cell, so the indicator turns where the
    // picture will appear. PobierzWarstwe and PokazPodglad switch between them.
    ukladLewy->addWidget(Image1, 0, 0, Qt::AlignCenter);
    ukladLewy->addWidget(ActivityIndicator1, 0, 0, Qt::AlignCenter);
    // Room for the fixed picture size plus the 4-pixel margins: 368 + 4 + 4 = 376 and 454 + 4 + 4
    // = 462.
    lewy->setMinimumSize(376, 462);

    Panel = new TPanelStyluWarstwy(podzial);
    LabelTytul = Panel->LabelTytul;
    // Copies the panel's control pointers into this dialog's own inherited members, so Button1,
    // Edit6 and the others name the panel's widgets. It has to come before the connects below,
    // which use those members.
    TKontrolkiStyluWarstwy::operator=(*Panel);
    podzial->setStretchFactor(1, 1);
    resize(760, 480);

    connect(Button1, &QPushButton::clicked, this, &TFormEditLayer::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFormEditLayer::Button2Click);

    // These callbacks capture this, so they must not outlive the dialog; the destructor resets
    // them.
    CeleZakonczenia.FormEditLayer = TCelEditLayer{
        .WynikOperacji = [this] { return WynikOperacji; },
        .UstawWynikOperacji = [this](int Wynik) { WynikOperacji = Wynik; },
        .Close = [this] { close(); },
    };
}

TFormEditLayer::~TFormEditLayer()
{
    CeleZakonczenia.FormEditLayer.reset();
    if (FormEditLayer == this)
        FormEditLayer = nullptr;
}

// A show made by the program starts with no layer chosen. Spontaneous shows, such as restoring a
// minimised window, keep the index, otherwise the layer being edited would be lost.
void TFormEditLayer::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        IndeksElementu = -1;
}

// The window is shown before the layer is set, because showEvent puts IndeksElementu back to -1;
// the other order would lose the layer. With another Tryb, no DB or an index out of range the
// dialog stays open without a layer, and a save then just closes it.
void TFormEditLayer::PokazOkno(QWidget *FormaZKtorejPokazuje, const QString &Tryb, int Indeks)
{
    KursorOczekiwania kursor;
    try {
        FormaZKtorejPokazalem.Przejmij(this, FormaZKtorejPokazuje);
        WynikOperacji = 0;
        OknoDialogowe::PokazNaWierzchu(this);
        // The window is reused, so the previous layer's picture and a still running indicator are
        // cleared first.
        ActivityIndicator1->setAnimate(false);
        ActivityIndicator1->hide();
        Image1->hide();
        Image1->clear();
        if (Tryb == QLatin1String("Edytuj") && DB && Indeks >= 0 && Indeks < DB->SerwerTablicaWarstw.size()) {
            IndeksElementu = Indeks;
            PobierzWarstwe(Indeks);
            const TLayer &w = DB->SerwerTablicaWarstw.at(Indeks);
            IdWarstwy = w.ID;
            PokazStyl(w);
        }
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Bład w pokazywaniu okna edycji warstwy"));
    }
}

// Asks for a picture in exactly the size of Image1, cut to the layer's own bounding box. The
// colour and width sent here are fixed preview values, so the picture does not follow what is
// typed in the settings.
void TFormEditLayer::PobierzWarstwe(int Index)
{
    if (Index < 0 || !DB || Index >= DB->SerwerTablicaWarstw.size())
        return;
    const TLayer &w = DB->SerwerTablicaWarstw.at(Index);
    Json::Array bbox{w.X1, w.Y1, w.X2, w.Y2};
    Json::Object style;
    style.emplace("color", "#444444");
    style.emplace("width", 5);
    Json::Object tresc;
    tresc.emplace("id_layer", w.ID);
    tresc.emplace("format", "png");
    tresc.emplace("width", Image1->width());
    tresc.emplace("height", Image1->height());
    tresc.emplace("bbox", std::move(bbox));
    tresc.emplace("styles", std::move(style));
    ActivityIndicator1->show();
    ActivityIndicator1->setAnimate(true);
    if (Podglad)
        Podglad->deleteLater(); // its late answer would show another layer
    auto *p = new EditLayer::TPobierzWarstweZSerwera(Json::writeText(Json::Value(std::move(tresc))), w.ID,
                                          QStringLiteral("png"), Image1->width(), Image1->height(), this);
    // Podglad is set and the signal connected before Execute, because Zakonczone can come at once
    // when nothing may be sent. PokazPodglad would otherwise miss that answer or reject it, and
    // the indicator would keep turning.
    Podglad = p;
    connect(p, &EditLayer::TPobierzWarstweZSerwera::Zakonczone, this, &TFormEditLayer::PokazPodglad);
    p->Execute();
}

// Only the fetch held in Podglad may change the picture; a replaced one can still answer before
// its deferred deletion. An empty answer leaves the label as it is, and bytes that are no readable
// image clear it. The indicator stops in each of these cases.
void TFormEditLayer::PokazPodglad(const QByteArray &Obraz)
{
    if (sender() != Podglad.data())
        return;
    if (!Obraz.isEmpty()) {
        QPixmap p;
        if (p.loadFromData(Obraz))
            Image1->setPixmap(p.scaled(Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        else
            Image1->clear();
    }
    ActivityIndicator1->setAnimate(false);
    ActivityIndicator1->hide();
    Image1->show();
}

// KolejkaZapisuStylu may close the dialog and return null, in which case no task is set and no
// waiting window appears. AktualneZadanie is set before the request is queued, so the task is
// already known when the answer arrives.
void TFormEditLayer::ZapiszZmiany()
{
    // The layer shown when the dialog opened, wherever a reload has put it since.
    TSerwerWatekKolejkaZapytan *kolejka = KolejkaZapisuStylu(this, IndeksElementu, IdWarstwy);
    if (!kolejka)
        return;
    AktualneZadanie = TKodZadania::ZapisStyluWarstwy;
    if (FormSerwerOknoCzekania)
        FormSerwerOknoCzekania->PokazSerwerOknoCzekania(this);
    WyslijStylWarstwy(*kolejka, IndeksElementu, *this);
}

// WynikOperacji is set before the save starts, since the callbacks in CeleZakonczenia can read and
// replace it once the request is under way. PokazOkno puts it back to 0.
void TFormEditLayer::Button1Click()
{
    WynikOperacji = 43;
    ZapiszZmiany();
}

void TFormEditLayer::Edit6Change()
{
    Panel->SprawdzGrubosc();
}

void TFormEditLayer::Button2Click()
{
    close();
}

void TFormEditLayer::UpDown1Click(bool Gora)
{
    TPolaStyluWarstwy::KrokGrubosci(Edit6, Gora);
}

// Oddaj is the counterpart of Przejmij in PokazOkno; without it the window this dialog was opened
// over would stay disabled.
void TFormEditLayer::closeEvent(QCloseEvent *event)
{
    Label4->clear();
    FormaZKtorejPokazalem.Oddaj();
    event->accept();
}
