/*
 * Lays the widgets inherited from TOknoGrupy out as a small dialog and connects it to the
 * completion step through the callbacks in CeleZakonczenia. The base class receives one task code
 * for adding a group and one for editing it, and DaneKarty supplies the name and colour of a card
 * from the open editor. The global pointer and the callbacks are set in the constructor and
 * withdrawn in the destructor, so neither outlives the dialog.
 */
#include "app/map/DefaultSubGroupsEditGroup.h"

#include "KodyZapytan.h"
#include "app/map/DefaultSubGroupsEditor.h"

#include "WyborKoloru.h"
#include "ZakonczenieZadania.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormDefaultSubGroupsEditGroup *FormDefaultSubGroupsEditGroup = nullptr;

TFormDefaultSubGroupsEditGroup::TFormDefaultSubGroupsEditGroup(QWidget *Wlasciciel)
    : TOknoGrupy(QStringLiteral("FormDefaultSubGroupsEditGroup"),
                 Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint,
                 TKodZadania::DodanieGrupyObiektow, TKodZadania::EdycjaGrupyObiektow)
{
    // The editor creates the dialog with a bare new and then works through this pointer, so the
    // constructor has to set it.
    FormDefaultSubGroupsEditGroup = this;
    // This dialog's own arrangement: a bold heading, the name and the colour on
    // one row, then "Anuluj" and "Zapisz" in that order.
    delete layout();
    Label2->setStyleSheet(QString());
    QFont gruby = Label2->font();
    gruby.setBold(true);
    gruby.setPointSizeF(gruby.pointSizeF() * 1.2);
    Label2->setFont(gruby);
    RzColorEdit1->setMinimumWidth(120);
    // A widget takes a new layout only once the old one is deleted. Deleting it leaves the widgets
    // themselves alive as children of the dialog.
    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(16, 12, 16, 12);
    uklad->addWidget(Label2);
    auto *siatka = new QGridLayout;
    siatka->addWidget(Edit1, 0, 0);
    siatka->addWidget(RzColorEdit1, 0, 1);
    siatka->setColumnStretch(0, 1);
    uklad->addLayout(siatka);
    auto *przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(Button2);
    przyciski->addWidget(Button1);
    uklad->addLayout(przyciski);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(380, 140);
    setTabOrder(Edit1, RzColorEdit1);
    setTabOrder(RzColorEdit1, Button2);
    setTabOrder(Button2, Button1);
    // Freed with its owner, the editor.
    if (Wlasciciel)
        connect(Wlasciciel, &QObject::destroyed, this, &QObject::deleteLater);

    // The callbacks capture this, so the destructor resets them first.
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

// Index counts tabs, not groups: the second group is tab 2, because tab 0 holds all objects.
// Without an editor it returns false and leaves Nazwa and Kolor untouched.
bool TFormDefaultSubGroupsEditGroup::DaneKarty(int Index, QString &Nazwa, TColor &Kolor) const
{
    if (!FormDefaultSubGroupsEditor)
        return false;
    Nazwa = FormDefaultSubGroupsEditor->NazwaKarty(Index);
    Kolor = FormDefaultSubGroupsEditor->KolorKarty(Index);
    return true;
}

QWidget *TFormDefaultSubGroupsEditGroup::OknoPoZamknieciu() const
{
    return FormaZKtorejPokazalem.Okno();
}
