// The editor's groups: the tabs made from the object groups, the tab menu, and
// adding, editing and deleting a group.

#include "OknoEdycjaMapy.h"

#include "BlokadaRysowania.h"
#include "KartyGrup.h"
#include "Communication.h"
#include "Json.h"
#include "KodyZapytan.h"
#include "MapEditGroup.h"
#include "MessageBoxService.h"
#include "SerwerFunkcje.h"
#include "SerwerOknoCzekania.h"
#include "StanProgramu.h"

#include <QAction>
#include <QMenu>

// Rebuilds the tabs so that tab 0 stands for all objects and the group at position i gets tab i +
// 1: with groups A and B the tabs are 0 (no text), 1 (A) and 2 (B). Karty_ is filled in the same
// order and must stay parallel to the tabs, because colours and component names are read from it
// by tab index.
void TFormOknoEdycjaMapy::WyswietlZdefiniowaneSubGrupy()
{
    if (!DB)
        return;
    try {
        TBlokadaRysowania blokada(this);
        {
            // Without the blocker, removing and adding tabs would run the page change and rebuild
            // the markers each time. That is also why the colours are refreshed by hand after the
            // block.
            const QSignalBlocker b(RzPageControl1);
            while (RzPageControl1->count() > 0)
                RzPageControl1->removeTab(RzPageControl1->count() - 1);
            Karty_.clear();
            RzPageControl1->addTab(QString());
            RzPageControl1->setTabToolTip(0, QString());
            Karty_.append({QStringLiteral("TabSheet1"), KolorDomyslny});
            for (const TSubGrupa &g : DB->SerwerTablicaSubGrup) {
                // Collected anew for each group, so the names given in earlier passes are
                // included.
                QStringList nazwy;
                for (const TKarta &k : Karty_)
                    nazwy.append(k.Nazwa);
                RzPageControl1->addTab(g.Name);
                Karty_.append({KartyGrup::NazwaNowejKarty(nazwy), g.Color});
            }
            RzPageControl1->setCurrentIndex(0);
        }
        ZmienKolorOczka();
        UstawKolorBelki();
    } catch (const std::exception &) {
        Loguj("WyswietlZdefiniowaneSubGrupy");
    }
}

void TFormOknoEdycjaMapy::PopupMenuTabsPopup()
{
    PrzygotujMenuKart(KliknietaKarta);
}

void TFormOknoEdycjaMapy::Dodajgrupe1Click()
{
    // The result of new is not kept: the constructor has to set FormMapEditGroup, which is used
    // right after.
    if (!FormMapEditGroup)
        new TFormMapEditGroup();
    FormMapEditGroup->Pokaz(QStringLiteral("Dodaj"), this, -1);
}

// KliknietaKarta is a group position, -1 for tab 0, which has no group to edit. The + 1 turns it
// back into a tab index, so group 2 is passed as 3.
void TFormOknoEdycjaMapy::EdytujGrupeMap()
{
    if (KliknietaKarta < 0)
        return;
    if (!FormMapEditGroup)
        new TFormMapEditGroup();
    FormMapEditGroup->Pokaz(QStringLiteral("Edytuj"), this, KliknietaKarta + 1);
}

void TFormOknoEdycjaMapy::EdytujGrupe1Click() { EdytujGrupeMap(); }
void TFormOknoEdycjaMapy::UsunGrupe1Click() { UsunGrupeKarte(); }

void TFormOknoEdycjaMapy::UsunGrupeKarte()
{
    if (KliknietaKarta < 0 || !DB || !SerwerWatekKolejkaZapytan || KliknietaKarta >= DB->SerwerTablicaSubGrup.size())
        return;
    // The table may be refilled while the question is open: the id is taken first.
    const qint32 id = DB->SerwerTablicaSubGrup.at(KliknietaKarta).ID;
    if (!TServerFunctions::Komunikat(QStringLiteral("Pytanie"),
                                     KartyGrup::PytanieOUsuniecie(RzPageControl1->tabText(KliknietaKarta + 1)),
                                     MB_OKCANCEL | MB_ICONINFORMATION | MB_TOPMOST))
        return;
    KartyGrup::UsunGrupe(this, id, TKodZadania::UsunietaGrupaMapy);
}
