#include "app/map/InterfaceWWW.h"

#include "app/map/DefaultSubGroupsEditor.h"
#include "app/map/OknoMapy.h"

#include "KartyOknaGlownego.h"
#include "Log.h"
#include "OtwieraczKarty.h"
#include "SerwerDB.h"
#include "SerwerOknoGlowne.h"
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

TFormInterfaceWWW *FormInterfaceWWW = nullptr;

TFormInterfaceWWW::TFormInterfaceWWW(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FormInterfaceWWW"));
    setWindowTitle(QStringLiteral("Interfejs WWW"));
    FormInterfaceWWW = this;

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
    auto *naglowek = new QLabel(QStringLiteral("Domyślne grupy obiektów"), tresc);
    QFont gruby = naglowek->font();
    gruby.setBold(true);
    gruby.setPointSizeF(gruby.pointSizeF() * 1.3);
    naglowek->setFont(gruby);
    siatka->addWidget(naglowek, 0, 0, 1, 3);
    siatka->addWidget(new QLabel(QStringLiteral("Ilość grup obiektów:"), tresc), 1, 0);
    Edit25 = new QLineEdit(QStringLiteral("0"), tresc);
    Edit25->setObjectName(QStringLiteral("Edit25"));
    Edit25->setReadOnly(true);
    Edit25->setFrame(false);
    Edit25->setFixedWidth(80);
    siatka->addWidget(Edit25, 1, 1);
    Button1 = new QPushButton(QStringLiteral("Edytuj grupy"), tresc);
    Button1->setObjectName(QStringLiteral("Button1"));
    siatka->addWidget(Button1, 1, 2);
    siatka->setColumnStretch(3, 1);
    siatka->setRowStretch(2, 1);
    uklad->addWidget(tresc, 1);

    connect(RzToolButton1, &QToolButton::clicked, this, &TFormInterfaceWWW::RzToolButton1Click);
    connect(Button1, &QPushButton::clicked, this, &TFormInterfaceWWW::Button1Click);

    CeleZakonczenia.FormInterfaceWWW = TCelInterfaceWWW{.WyswietlDane = [this] { WyswietlDane(); }};
}

TFormInterfaceWWW::~TFormInterfaceWWW()
{
    CeleZakonczenia.FormInterfaceWWW.reset();
    if (FormInterfaceWWW == this)
        FormInterfaceWWW = nullptr;
}

void TFormInterfaceWWW::WyswietlDane()
{
    if (DB)
        Edit25->setText(QString::number(DB->SerwerStatystyki.IloscSubGrup));
}

void TFormInterfaceWWW::RzToolButton1Click()
{
    PobierzDaneGIS();
}

void TFormInterfaceWWW::Button1Click()
{
    // One editor at a time: an open one comes to the front.
    if (FormDefaultSubGroupsEditor) {
        FormDefaultSubGroupsEditor->raise();
        FormDefaultSubGroupsEditor->activateWindow();
        return;
    }
    auto *edytor = new TFormDefaultSubGroupsEditor;
    edytor->Pokaz(FormSerwerOknoGlowne ? static_cast<QWidget *>(FormSerwerOknoGlowne) : window(),
                  QStringLiteral("Edytuj"), -1);
}

void PokazKarteInterfejsWWW()
{
    OtworzKarteStrony<TFormInterfaceWWW>(
        FormInterfaceWWW, {QStringLiteral("Interfejs WWW"), QStringLiteral("Nie udało mi się dodać karty Interfejs WWW!")},
        [](auto &) { PobierzDaneGIS(); }, [](auto &f) { f.WyswietlDane(); });
}
