#include "app/map/OknoMapy.h"

#include "KodyZapytan.h"
#include "app/map/MapGeolocationObjectsList.h"
#include "app/map/MapLayersList.h"
#include "app/map/OknaEdytoraMapy.h"

#include "Communication.h"
#include "KartyOknaGlownego.h"
#include "Log.h"
#include "OtwieraczKarty.h"
#include "SerwerDB.h"
#include "SerwerOknoCzekania.h"
#include "SerwerOknoGlowne.h"
#include "StanProgramu.h"
#include "ZakonczenieZadania.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

TFormOknoMapy *FormOknoMapy = nullptr;

namespace {

QLineEdit *licznik(QWidget *rodzic, const char *nazwa)
{
    auto *e = new QLineEdit(QStringLiteral("0"), rodzic);
    e->setObjectName(QString::fromLatin1(nazwa));
    e->setReadOnly(true);
    e->setFrame(false);
    e->setFixedWidth(80);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, Qt::transparent);
    e->setPalette(p);
    return e;
}

} // namespace

void PobierzDaneGIS()
{
    TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
    if (!kolejka)
        return;
    if (FormSerwerOknoCzekania && FormSerwerOknoGlowne)
        FormSerwerOknoCzekania->PokazSerwerOknoCzekania(FormSerwerOknoGlowne);
    AktualneZadanie = TKodZadania::PobraneStronyGisIWww;
    kolejka->PobierzListeWarstw();
    kolejka->PobierzSubGrupyObiektow();
    kolejka->PobierzPrzypisaniaSubGrupyObiektow();
    kolejka->PobierzGeolokalizacjeObiektow();
}

TFormOknoMapy::TFormOknoMapy(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FormOknoMapy"));
    setWindowTitle(QStringLiteral("GIS"));
    FormOknoMapy = this;

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    auto *pasek = new QHBoxLayout;
    pasek->setContentsMargins(4, 2, 4, 2);
    RzToolButton1 = new QToolButton(this);
    RzToolButton1->setObjectName(QStringLiteral("RzToolButton1"));
    RzToolButton1->setToolTip(QStringLiteral("Odśwież"));
    RzToolButton1->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    RzToolButton1->setAutoRaise(true);
    pasek->addWidget(RzToolButton1);
    pasek->addStretch(1);
    uklad->addLayout(pasek);

    auto *tresc = new QWidget(this);
    auto *siatka = new QGridLayout(tresc);
    siatka->setContentsMargins(24, 12, 24, 12);
    siatka->setHorizontalSpacing(12);
    siatka->setVerticalSpacing(12);
    auto *naglowek = new QLabel(QStringLiteral("Mapa"), tresc);
    QFont gruby = naglowek->font();
    gruby.setBold(true);
    gruby.setPointSizeF(gruby.pointSizeF() * 1.3);
    naglowek->setFont(gruby);
    siatka->addWidget(naglowek, 0, 0, 1, 2);
    Button3 = new QPushButton(QStringLiteral("Podgląd mapy"), tresc);
    Button3->setObjectName(QStringLiteral("Button3"));
    siatka->addWidget(Button3, 0, 2);
    siatka->addWidget(new QLabel(QStringLiteral("Ilość obiektów na mapie:"), tresc), 1, 0);
    Edit25 = licznik(tresc, "Edit25");
    siatka->addWidget(Edit25, 1, 1);
    Button1 = new QPushButton(QStringLiteral("Pokaż obiekty"), tresc);
    Button1->setObjectName(QStringLiteral("Button1"));
    siatka->addWidget(Button1, 1, 2);
    siatka->addWidget(new QLabel(QStringLiteral("Ilość dostępnych warstw:"), tresc), 2, 0);
    Edit1 = licznik(tresc, "Edit1");
    siatka->addWidget(Edit1, 2, 1);
    Button2 = new QPushButton(QStringLiteral("Pokaż warstwy"), tresc);
    Button2->setObjectName(QStringLiteral("Button2"));
    siatka->addWidget(Button2, 2, 2);
    siatka->setColumnStretch(3, 1);
    siatka->setRowStretch(3, 1);
    uklad->addWidget(tresc, 1);

    connect(RzToolButton1, &QToolButton::clicked, this, &TFormOknoMapy::RzToolButton1Click);
    connect(Button1, &QPushButton::clicked, this, &TFormOknoMapy::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFormOknoMapy::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFormOknoMapy::Button3Click);

    CeleZakonczenia.FormOknoMapy = TCelOknoMapy{.WyswietlDane = [this] { WyswietlDane(); }};
}

TFormOknoMapy::~TFormOknoMapy()
{
    CeleZakonczenia.FormOknoMapy.reset();
    if (FormOknoMapy == this)
        FormOknoMapy = nullptr;
}

void TFormOknoMapy::WyswietlDane()
{
    if (!DB)
        return;
    Edit25->setText(QString::number(DB->SerwerStatystyki.IloscObiektowNaMapie));
    Edit1->setText(QString::number(DB->SerwerStatystyki.IloscWarstw));
}

void TFormOknoMapy::RzToolButton1Click()
{
    PobierzDaneGIS();
}

void TFormOknoMapy::Button1Click()
{
    PokazKarteLokalizacjaObiektow();
}

void TFormOknoMapy::Button2Click()
{
    PokazKarteWarstwy();
}

void TFormOknoMapy::Button3Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (OknaEdytoraMapy.PokazEdytorMapy)
        OknaEdytoraMapy.PokazEdytorMapy(FormSerwerOknoGlowne ? static_cast<QWidget *>(FormSerwerOknoGlowne) : window(),
                                        -1);
    QApplication::restoreOverrideCursor();
}

void PokazKarteGIS()
{
    OtworzKarteStrony<TFormOknoMapy>(FormOknoMapy,
                                     {QStringLiteral("GIS"), QStringLiteral("Nie udało mi się dodać karty GIS!")},
                                     [](auto &) { PobierzDaneGIS(); }, [](auto &f) { f.WyswietlDane(); });
}
