#include "MapEditGroup.h"

#include "Centrowanie.h"
#include "Communication.h"
#include "KodyZapytan.h"
#include "Log.h"
#include "OknoEdycjaMapy.h"
#include "SerwerFunkcje.h"
#include "SerwerOknoCzekania.h"
#include "StanProgramu.h"
#include "WyborKoloru.h"
#include "ZakonczenieZadania.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormMapEditGroup *FormMapEditGroup = nullptr;

namespace {

const TColor kNiebieski = TColor::fromRgb(0, 147, 255);

} // namespace

TFormMapEditGroup::TFormMapEditGroup() : QWidget(nullptr, Qt::Window)
{
    FormMapEditGroup = this;
    setObjectName(QStringLiteral("FormMapEditGroup"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(360, 170);
    auto *uklad = new QVBoxLayout(this);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setStyleSheet(QStringLiteral("background: rgb(0,147,255); color: white; padding: 4px;"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(30);
    Edit1->setPlaceholderText(QStringLiteral("Nazwa grupy"));
    RzColorEdit1 = new TWyborKoloru(this);
    RzColorEdit1->setMinimumWidth(160);
    RzColorEdit1->setObjectName(QStringLiteral("RzColorEdit1"));
    RzColorEdit1->setToolTip(QStringLiteral("Kolor"));
    Button1 = new QPushButton(QStringLiteral("Zapisz"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Anuluj"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    auto *przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(Button1);
    przyciski->addWidget(Button2);
    uklad->addWidget(Label2);
    uklad->addWidget(Edit1);
    uklad->addWidget(RzColorEdit1);
    uklad->addStretch(1);
    uklad->addLayout(przyciski);

    connect(Edit1, &QLineEdit::textChanged, this, [this](const QString &t) { Button1->setEnabled(!t.isEmpty()); });
    connect(Edit1, &QLineEdit::returnPressed, this, [this] {
        if (Button1->isEnabled())
            Button1Click();
    });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &QWidget::close);

    CeleZakonczenia.FormMapEditGroup = TCelMapEditGroup{
        .WynikOperacji = [this] { return WynikOperacji; },
        .UstawWynikOperacji = [this](int w) { WynikOperacji = w; },
        .Close = [this] { close(); },
        .KartaEdytowana = [this] { return KartaEdytowana; },
    };
}

TFormMapEditGroup::~TFormMapEditGroup()
{
    if (FormMapEditGroup == this) {
        FormMapEditGroup = nullptr;
        CeleZakonczenia.FormMapEditGroup.reset();
    }
}

void TFormMapEditGroup::Pokaz(const QString &Co, QWidget *Forma, int Indeks)
{
    show();
    if (Forma) {
        WycentrujNad(this, Forma);
        Forma->setEnabled(false);
    }
    FormaZKtorejPokazalem = Forma;
    CoRobie = Co;
    if (Co == QLatin1String("Edytuj")) {
        Button1->setText(QStringLiteral("Zapisz"));
        setWindowTitle(QStringLiteral("Kestrova - Edytuj grupę"));
        Label2->setText(QStringLiteral("Edytuj grupę"));
        if (Indeks >= 0) {
            IndexGrupy = Indeks;
            if (FormOknoEdycjaMapy) {
                Edit1->setText(FormOknoEdycjaMapy->RzPageControl1->tabText(Indeks));
                RzColorEdit1->UstawKolor(FormOknoEdycjaMapy->KolorKarty(Indeks));
            }
        }
    } else {
        Button1->setText(QStringLiteral("Dodaj"));
        setWindowTitle(QStringLiteral("Kestrova - Dodaj grupę"));
        Label2->setText(QStringLiteral("Dodaj grupę"));
        Edit1->setText(QStringLiteral("Nowa grupa ") + QString::number(DB ? DB->SerwerTablicaSubGrup.size() : 0));
        RzColorEdit1->UstawKolor(kNiebieski);
    }
    Button1->setEnabled(!Edit1->text().isEmpty());
    Edit1->selectAll();
    Edit1->setFocus();
    raise();
    activateWindow();
}

void TFormMapEditGroup::Button1Click()
{
    TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
    if (!kolejka || !DB || Edit1->text().isEmpty())
        return;
    Json::Object grupa;
    grupa.emplace("display_name_group", Json::toJsonString(Edit1->text()));
    grupa.emplace("color_group", Json::toJsonString(TServerFunctions::ColorToHtml(RzColorEdit1->Kolor())));
    Json::Array parametry;
    if (CoRobie == QLatin1String("Edytuj")) {
        const int g = IndexGrupy - 1;
        if (g < 0 || g >= DB->SerwerTablicaSubGrup.size()) {
            DodajBladDoLogu(QStringLiteral("TFormMapEditGroup - Button1Click"));
            return;
        }
        parametry.emplace_back(DB->SerwerTablicaSubGrup.at(g).ID);
        parametry.emplace_back(std::move(grupa));
    } else {
        parametry.emplace_back(std::move(grupa));
    }
    WynikOperacji = -1;
    if (FormSerwerOknoCzekania)
        FormSerwerOknoCzekania->PokazSerwerOknoCzekania(this);
    const bool edycja = CoRobie == QLatin1String("Edytuj");
    if (edycja)
        KartaEdytowana = IndexGrupy;
    AktualneZadanie = edycja ? TKodZadania::EdycjaGrupyMapy : TKodZadania::DodanieGrupyMapy;
    auto tresc = kolejka->WygenerujZapytanie(edycja ? TKodZapytania::EdytujGrupeDomyslna : TKodZapytania::DodajGrupeDomyslna, Json::Value(std::move(parametry)));
    kolejka->DodajDoKolejki(edycja ? QStringLiteral("Edycja grupy") : QStringLiteral("Dodawanie grupy"),
                            TSerwerWatekZapytanieDoBazyDanych::staticMetaObject, QStringLiteral("DBForwarding"),
                            std::move(tresc));
}

void TFormMapEditGroup::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TFormMapEditGroup::closeEvent(QCloseEvent *e)
{
    if (FormaZKtorejPokazalem)
        FormaZKtorejPokazalem->setEnabled(true);
    if (FormOknoEdycjaMapy)
        FormOknoEdycjaMapy->activateWindow();
    QWidget::closeEvent(e);
}
