/*
 * Ties the shared group dialog to the map editor: the base class receives the task codes for
 * adding and editing, and the overrides supply the tab data and the editor window. While the
 * dialog lives, CeleZakonczenia holds callbacks that capture it.
 */
#include "MapEditGroup.h"

#include "KodyZapytan.h"
#include "OknoEdycjaMapy.h"
#include "ZakonczenieZadania.h"

TFormMapEditGroup *FormMapEditGroup = nullptr;

TFormMapEditGroup::TFormMapEditGroup()
    : TOknoGrupy(QStringLiteral("FormMapEditGroup"), Qt::Window, TKodZadania::DodanieGrupyMapy,
                 TKodZadania::EdycjaGrupyMapy)
{
    FormMapEditGroup = this;
    KartaEdytowana = 0;
    CeleZakonczenia.FormMapEditGroup = TCelMapEditGroup{
        .WynikOperacji = [this] { return WynikOperacji; },
        .UstawWynikOperacji = [this](int w) { WynikOperacji = w; },
        .Close = [this] { close(); },
        .KartaEdytowana = [this] { return KartaEdytowana; },
    };
}

TFormMapEditGroup::~TFormMapEditGroup()
{
    // Keeps an older instance from wiping the pointer and callbacks of a newer one.
    if (FormMapEditGroup == this) {
        FormMapEditGroup = nullptr;
        CeleZakonczenia.FormMapEditGroup.reset();
    }
}

bool TFormMapEditGroup::DaneKarty(int Index, QString &Nazwa, TColor &Kolor) const
{
    // Without the editor window, Nazwa and Kolor are left untouched.
    if (!FormOknoEdycjaMapy)
        return false;
    Nazwa = FormOknoEdycjaMapy->RzPageControl1->tabText(Index);
    Kolor = FormOknoEdycjaMapy->KolorKarty(Index);
    return true;
}

QWidget *TFormMapEditGroup::OknoPoZamknieciu() const
{
    return FormOknoEdycjaMapy;
}
