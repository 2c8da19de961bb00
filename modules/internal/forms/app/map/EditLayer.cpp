#include "app/map/EditLayer.h"

#include "Centrowanie.h"
#include "KodyZapytan.h"
#include "KursorOczekiwania.h"
#include "StrzalkiUpDown.h"
#include "WyborKoloru.h"

#include "Communication.h"
#include "Log.h"
#include "NumberEdits.h"
#include "SerwerFunkcje.h"
#include "SerwerOknoCzekania.h"
#include "StanProgramu.h"
#include "ZakonczenieZadania.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

TFormEditLayer *FormEditLayer = nullptr;

namespace {


} // namespace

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
    ukladLewy->addWidget(Image1, 0, 0, Qt::AlignCenter);
    ukladLewy->addWidget(ActivityIndicator1, 0, 0, Qt::AlignCenter);
    lewy->setMinimumSize(376, 462);

    auto *prawy = new QWidget(podzial);
    auto *ukladPrawy = new QVBoxLayout(prawy);
    ukladPrawy->setContentsMargins(16, 12, 16, 12);
    LabelTytul = new QLabel(QStringLiteral("Edytuj warstwę"), prawy);
    LabelTytul->setObjectName(QStringLiteral("Label1"));
    QFont gruby = LabelTytul->font();
    gruby.setBold(true);
    gruby.setPointSizeF(gruby.pointSizeF() * 1.3);
    LabelTytul->setFont(gruby);
    ukladPrawy->addWidget(LabelTytul);
    auto *siatka = new QGridLayout;
    siatka->setVerticalSpacing(10);
    siatka->addWidget(new QLabel(QStringLiteral("Nazwa warstwy:"), prawy), 0, 0);
    Label4 = new QLabel(prawy);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setTextFormat(Qt::PlainText);
    siatka->addWidget(Label4, 0, 1);
    siatka->addWidget(new QLabel(QStringLiteral("Kolor warstwy:"), prawy), 1, 0);
    RzColorEdit1 = new TWyborKoloru(prawy);
    RzColorEdit1->setObjectName(QStringLiteral("RzColorEdit1"));
    siatka->addWidget(RzColorEdit1, 1, 1, Qt::AlignLeft);
    siatka->addWidget(new QLabel(QStringLiteral("Grubość linii:"), prawy), 2, 0);
    auto *grubosc = new QHBoxLayout;
    grubosc->setSpacing(0);
    Edit6 = new QLineEdit(prawy);
    Edit6->setObjectName(QStringLiteral("Edit6"));
    Edit6->setMaxLength(2);
    Edit6->setValidator(new QIntValidator(0, 99, Edit6));
    Edit6->setFixedWidth(40);
    UpDown1 = new TUpDown(prawy);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    grubosc->addWidget(Edit6);
    grubosc->addWidget(UpDown1);
    grubosc->addStretch(1);
    siatka->addLayout(grubosc, 2, 1);
    siatka->setColumnStretch(1, 1);
    ukladPrawy->addLayout(siatka);
    ukladPrawy->addStretch(1);
    auto *przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    Button2 = new QPushButton(QStringLiteral("Anuluj"), prawy);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button1 = new QPushButton(QStringLiteral("Zapisz"), prawy);
    Button1->setObjectName(QStringLiteral("Button1"));
    przyciski->addWidget(Button2);
    przyciski->addWidget(Button1);
    ukladPrawy->addLayout(przyciski);
    podzial->setStretchFactor(1, 1);
    resize(760, 480);

    // An empty width would go out as 0: saving needs one.
    Button1->setEnabled(false);
    connect(Edit6, &QLineEdit::textChanged, this, &TFormEditLayer::Edit6Change);
    connect(Button1, &QPushButton::clicked, this, &TFormEditLayer::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFormEditLayer::Button2Click);
    connect(UpDown1, &TUpDown::Click, this,
            [this](TPrzyciskStrzalki b) { UpDown1Click(b == TPrzyciskStrzalki::Gora); });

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

void TFormEditLayer::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        IndeksElementu = -1;
}

void TFormEditLayer::PokazOkno(QWidget *FormaZKtorejPokazuje, const QString &Tryb, int Indeks)
{
    KursorOczekiwania kursor;
    try {
        QWidget *forma = FormaZKtorejPokazuje == this ? nullptr : FormaZKtorejPokazuje;
        if (forma) {
            WycentrujNad(this, forma);
            forma->setEnabled(false);
        }
        FormaZKtorejPokazalem = forma;
        setEnabled(true);
        WynikOperacji = 0;
        show();
        raise();
        activateWindow();
        ActivityIndicator1->setAnimate(false);
        ActivityIndicator1->hide();
        Image1->hide();
        Image1->clear();
        if (Tryb == QLatin1String("Edytuj") && DB && Indeks >= 0 && Indeks < DB->SerwerTablicaWarstw.size()) {
            IndeksElementu = Indeks;
            PobierzWarstwe(Indeks);
            const TLayer &w = DB->SerwerTablicaWarstw.at(Indeks);
            IdWarstwy = w.ID;
            Label4->setText(w.FileName);
            RzColorEdit1->UstawKolor(w.Color);
            Edit6->setText(QString::number(w.StrokeWidth));
        }
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Bład w pokazywaniu okna edycji warstwy"));
    }
}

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
    Podglad = p;
    connect(p, &EditLayer::TPobierzWarstweZSerwera::Zakonczone, this, &TFormEditLayer::PokazPodglad);
    p->Execute();
}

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

void TFormEditLayer::ZapiszZmiany()
{
    // The layer shown when the dialog opened, wherever a reload has put it since.
    const int indeks = IndeksElementu < 0 ? -1 : TServerFunctions::getIndexInArrayOfIdLayer(IdWarstwy);
    if (indeks < 0) {
        close();
        return;
    }
    TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
    if (!kolejka)
        return;
    IndeksElementu = indeks;
    const TLayer &w = DB->SerwerTablicaWarstw.at(indeks);
    AktualneZadanie = TKodZadania::ZapisStyluWarstwy;
    if (FormSerwerOknoCzekania)
        FormSerwerOknoCzekania->PokazSerwerOknoCzekania(this);
    kolejka->DodajDoKolejki(QStringLiteral("Edycja warstwy"), TSerwerWatekZapytanieDoBazyDanych::staticMetaObject,
                            QStringLiteral("gis_edit_layer"),
                            kolejka->WygenerujZapytanie(TKodZapytania::EdytujWarstwe, TrescEdycjiWarstwy(w.ID, RzColorEdit1->Kolor(),
                                                                                            Edit6->text().toInt())));
}

void TFormEditLayer::Button1Click()
{
    WynikOperacji = 43;
    ZapiszZmiany();
}

void TFormEditLayer::Edit6Change()
{
    Button1->setEnabled(!Edit6->text().isEmpty());
}

void TFormEditLayer::Button2Click()
{
    close();
}

void TFormEditLayer::UpDown1Click(bool Gora)
{
    ZmienLiczbeStrzalka(Gora ? TPrzyciskStrzalki::Gora : TPrzyciskStrzalki::Dol, Edit6, 1, 10);
}

void TFormEditLayer::closeEvent(QCloseEvent *event)
{
    Label4->clear();
    if (FormaZKtorejPokazalem)
        FormaZKtorejPokazalem->setEnabled(true);
    FormaZKtorejPokazalem = nullptr;
    event->accept();
}
