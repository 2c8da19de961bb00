#include "app/graphics/OknoPliki.h"

#include "KodyZapytan.h"
#include "app/graphics/SerwerPlikiGrafiki.h"

#include "Communication.h"
#include "KartyOknaGlownego.h"
#include "Log.h"
#include "OtwieraczKarty.h"
#include "SerwerDB.h"
#include "SerwerOknoCzekania.h"
#include "SerwerOknoGlowne.h"
#include "StanProgramu.h"
#include "ZakonczenieZadania.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

TFormOknoPliki *FormOknoPliki = nullptr;

namespace {

void pobierzListe()
{
    TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
    if (!kolejka)
        return;
    if (FormSerwerOknoCzekania)
        FormSerwerOknoCzekania->PokazSerwerOknoCzekania(FormSerwerOknoGlowne);
    AktualneZadanie = TKodZadania::PobraneGrafiki;
    kolejka->PobierzListePlikowGraficznych();
}

} // namespace

TFormOknoPliki::TFormOknoPliki(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FormOknoPliki"));
    setWindowTitle(QStringLiteral("Pliki"));
    FormOknoPliki = this;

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

    auto *tresc = new QGridLayout;
    tresc->setContentsMargins(16, 8, 16, 8);
    Label3 = new QLabel(QStringLiteral("Pliki graficzne"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    QFont naglowek = Label3->font();
    naglowek.setBold(true);
    naglowek.setPointSizeF(naglowek.pointSizeF() * 1.3);
    Label3->setFont(naglowek);
    StaticText3 = new QLabel(QStringLiteral("Ilość plików graficznych:"), this);
    StaticText3->setObjectName(QStringLiteral("StaticText3"));
    Edit25 = new QLineEdit(this);
    Edit25->setObjectName(QStringLiteral("Edit25"));
    Edit25->setReadOnly(true);
    Edit25->setMaximumWidth(120);
    Button1 = new QPushButton(QStringLiteral("Pokaż pliki graficzne"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    tresc->addWidget(Label3, 0, 0, 1, 3);
    tresc->addWidget(StaticText3, 1, 0);
    tresc->addWidget(Edit25, 1, 1);
    tresc->addWidget(Button1, 2, 0, 1, 2, Qt::AlignLeft);
    tresc->setColumnStretch(2, 1);
    uklad->addLayout(tresc);
    uklad->addStretch(1);

    connect(Button1, &QPushButton::clicked, this, &TFormOknoPliki::Button1Click);
    connect(RzToolButton1, &QToolButton::clicked, this, &TFormOknoPliki::RzToolButton1Click);
    CeleZakonczenia.FormOknoPliki = TCelOknoPliki{.WyswietlDane = [this] { WyswietlDane(); }};
}

TFormOknoPliki::~TFormOknoPliki()
{
    if (FormOknoPliki == this) {
        FormOknoPliki = nullptr;
        CeleZakonczenia.FormOknoPliki.reset();
    }
}

void TFormOknoPliki::WyswietlDane()
{
    Edit25->setText(QString::number(DB ? DB->SerwerStatystyki.IloscPlikowGraficznych : 0));
}

void TFormOknoPliki::Button1Click()
{
    PokazKarteGrafiki();
}

void TFormOknoPliki::RzToolButton1Click()
{
    pobierzListe();
}

void PokazKartePliki()
{
    OtworzKarteStrony<TFormOknoPliki>(
        FormOknoPliki, {QStringLiteral("Pliki"), QStringLiteral("Nie udało mi się dodać Listy Grafiki do karty!")},
        [](auto &) { pobierzListe(); }, [](auto &f) { f.WyswietlDane(); });
}
