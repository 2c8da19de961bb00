#include "app/map/DefaultSubGroupsEditGroup.h"

#include "KodyZapytan.h"
#include "app/map/DefaultSubGroupsEditor.h"
#include "Centrowanie.h"
#include "WyborKoloru.h"

#include "Communication.h"
#include "SerwerDB.h"
#include "SerwerFunkcje.h"
#include "SerwerOknoCzekania.h"
#include "StanProgramu.h"
#include "ZakonczenieZadania.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormDefaultSubGroupsEditGroup *FormDefaultSubGroupsEditGroup = nullptr;

TFormDefaultSubGroupsEditGroup::TFormDefaultSubGroupsEditGroup(QWidget *Wlasciciel)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormDefaultSubGroupsEditGroup"));
    setAttribute(Qt::WA_DeleteOnClose, true);
    setAttribute(Qt::WA_QuitOnClose, false);
    FormDefaultSubGroupsEditGroup = this;
    // Freed with its owner, the editor.
    if (Wlasciciel)
        connect(Wlasciciel, &QObject::destroyed, this, &QObject::deleteLater);

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(16, 12, 16, 12);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont gruby = Label2->font();
    gruby.setBold(true);
    gruby.setPointSizeF(gruby.pointSizeF() * 1.2);
    Label2->setFont(gruby);
    uklad->addWidget(Label2);
    auto *siatka = new QGridLayout;
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(30);
    Edit1->setPlaceholderText(QStringLiteral("Nazwa grupy"));
    RzColorEdit1 = new TWyborKoloru(this);
    RzColorEdit1->setObjectName(QStringLiteral("RzColorEdit1"));
    RzColorEdit1->setToolTip(QStringLiteral("Kolor"));
    siatka->addWidget(Edit1, 0, 0);
    siatka->addWidget(RzColorEdit1, 0, 1);
    siatka->setColumnStretch(0, 1);
    uklad->addLayout(siatka);
    auto *przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    Button2 = new QPushButton(QStringLiteral("Anuluj"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button1 = new QPushButton(QStringLiteral("Zapisz"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    przyciski->addWidget(Button2);
    przyciski->addWidget(Button1);
    uklad->addLayout(przyciski);
    resize(380, 140);

    connect(Button1, &QPushButton::clicked, this, &TFormDefaultSubGroupsEditGroup::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QWidget::close);
    connect(Edit1, &QLineEdit::textChanged, this, &TFormDefaultSubGroupsEditGroup::Edit1Change);
    connect(Edit1, &QLineEdit::returnPressed, this, [this] {
        if (Button1->isEnabled())
            Button1Click();
    });

    CeleZakonczenia.FormDefaultSubGroupsEditGroup = TCelDefaultSubGroupsEditGroup{
        .WynikOperacji = [this] { return WynikOperacji; },
        .UstawWynikOperacji = [this](int w) { WynikOperacji = w; },
        .Close = [this] { close(); },
        .KartaEdytowana = [this] { return KartaEdytowana; },
    };
}

TFormDefaultSubGroupsEditGroup::~TFormDefaultSubGroupsEditGroup()
{
    CeleZakonczenia.FormDefaultSubGroupsEditGroup.reset();
    if (FormDefaultSubGroupsEditGroup == this)
        FormDefaultSubGroupsEditGroup = nullptr;
}

void TFormDefaultSubGroupsEditGroup::Pokaz(const QString &Co, QWidget *Forma, int Index)
{
    show();
    if (Forma) {
        WycentrujNad(this, Forma);
        Forma->setEnabled(false);
    }
    FormaZKtorejPokazalem = Forma;
    CoRobie = Co;
    m_idGrupy = -1;
    if (Co == QLatin1String("Edytuj")) {
        Button1->setText(QStringLiteral("Zapisz"));
        setWindowTitle(QStringLiteral("Kestrova - Edytuj grupę"));
        Label2->setText(QStringLiteral("Edytuj grupę"));
        if (Index >= 0) {
            IndexGrupy = Index;
            if (DB && Index - 1 >= 0 && Index - 1 < DB->SerwerTablicaSubGrup.size()) {
                const TSubGrupa &g = DB->SerwerTablicaSubGrup.at(Index - 1);
                m_idGrupy = g.ID;
            }
            if (FormDefaultSubGroupsEditor) {
                Edit1->setText(FormDefaultSubGroupsEditor->NazwaKarty(Index));
                RzColorEdit1->UstawKolor(FormDefaultSubGroupsEditor->KolorKarty(Index));
            }
        }
    } else {
        Button1->setText(QStringLiteral("Dodaj"));
        setWindowTitle(QStringLiteral("Kestrova - Dodaj grupę"));
        Label2->setText(QStringLiteral("Dodaj grupę"));
        Edit1->setText(QStringLiteral("Nowa grupa ") + QString::number(DB ? DB->SerwerTablicaSubGrup.size() : 0));
        RzColorEdit1->UstawKolor(TColor::fromRgb(0, 147, 255));
    }
    Edit1Change();
    Edit1->selectAll();
    Edit1->setFocus();
    raise();
    activateWindow();
}

void TFormDefaultSubGroupsEditGroup::Edit1Change()
{
    Button1->setEnabled(!Edit1->text().isEmpty());
}

void TFormDefaultSubGroupsEditGroup::Button1Click()
{
    TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
    if (!kolejka)
        return;
    Json::Object grupa;
    grupa.emplace("display_name_group", Json::toJsonString(Edit1->text()));
    grupa.emplace("color_group", Json::toJsonString(TServerFunctions::ColorToHtml(RzColorEdit1->Kolor())));
    Json::Array argv;
    if (CoRobie == QLatin1String("Edytuj")) {
        // The group shown when the dialog opened; gone since: nothing to send.
        if (m_idGrupy < 0 || TServerFunctions::getIndexInArrayOfIdSubGroup(m_idGrupy) < 0)
            return;
        argv.emplace_back(m_idGrupy);
    }
    argv.emplace_back(std::move(grupa));
    WynikOperacji = -1;
    if (FormSerwerOknoCzekania)
        FormSerwerOknoCzekania->PokazSerwerOknoCzekania(this);
    if (CoRobie == QLatin1String("Edytuj")) {
        KartaEdytowana = IndexGrupy;
        AktualneZadanie = TKodZadania::EdycjaGrupyObiektow;
        kolejka->DodajDoKolejki(QStringLiteral("Edycja grupy"), TSerwerWatekZapytanieDoBazyDanych::staticMetaObject,
                                QStringLiteral("DBForwarding"),
                                kolejka->WygenerujZapytanie(TKodZapytania::EdytujGrupeDomyslna, Json::Value(std::move(argv))));
    } else {
        AktualneZadanie = TKodZadania::DodanieGrupyObiektow;
        kolejka->DodajDoKolejki(QStringLiteral("Dodawanie grupy"), TSerwerWatekZapytanieDoBazyDanych::staticMetaObject,
                                QStringLiteral("DBForwarding"),
                                kolejka->WygenerujZapytanie(TKodZapytania::DodajGrupeDomyslna, Json::Value(std::move(argv))));
    }
}

void TFormDefaultSubGroupsEditGroup::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TFormDefaultSubGroupsEditGroup::closeEvent(QCloseEvent *event)
{
    if (FormaZKtorejPokazalem) {
        FormaZKtorejPokazalem->setEnabled(true);
        FormaZKtorejPokazalem->activateWindow();
        FormaZKtorejPokazalem->setFocus();
    }
    FormaZKtorejPokazalem = nullptr;
    event->accept();
}
