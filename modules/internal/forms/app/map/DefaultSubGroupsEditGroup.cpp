#include "app/map/DefaultSubGroupsEditGroup.h"

#include "KodyZapytan.h"
#include "app/map/DefaultSubGroupsEditor.h"

#include "ZakonczenieZadania.h"

TFormDefaultSubGroupsEditGroup *FormDefaultSubGroupsEditGroup = nullptr;

TFormDefaultSubGroupsEditGroup::TFormDefaultSubGroupsEditGroup(QWidget *Wlasciciel)
    : TOknoGrupy(QStringLiteral("FormDefaultSubGroupsEditGroup"),
                 Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint,
                 TKodZadania::DodanieGrupyObiektow, TKodZadania::EdycjaGrupyObiektow)
{
    FormDefaultSubGroupsEditGroup = this;
    // Freed with its owner, the editor.
    if (Wlasciciel)
        connect(Wlasciciel, &QObject::destroyed, this, &QObject::deleteLater);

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
