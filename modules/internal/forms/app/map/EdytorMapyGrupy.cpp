// The editor's groups: the tabs made from the object groups, the tab menu, and
// adding, editing and deleting a group.

#include "OknoEdycjaMapy.h"

#include "BlokadaRysowania.h"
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

void TFormOknoEdycjaMapy::WyswietlZdefiniowaneSubGrupy()
{
    if (!DB)
        return;
    try {
        TBlokadaRysowania blokada(this);
        {
            const QSignalBlocker b(RzPageControl1);
            while (RzPageControl1->count() > 0)
                RzPageControl1->removeTab(RzPageControl1->count() - 1);
            Karty_.clear();
            RzPageControl1->addTab(QString());
            RzPageControl1->setTabToolTip(0, QString());
            Karty_.append({QStringLiteral("TabSheet1"), KolorDomyslny});
            for (const TSubGrupa &g : DB->SerwerTablicaSubGrup) {
                int n = RzPageControl1->count();
                for (const TKarta &k : Karty_)
                    if (k.Nazwa == QStringLiteral("TabSheetGroup_") + QString::number(n))
                        ++n;
                RzPageControl1->addTab(g.Name);
                Karty_.append({QStringLiteral("TabSheetGroup_") + QString::number(n), g.Color});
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
    Dodajgrupe1->setText(QStringLiteral("Dodaj nową grupę"));
    EdytujGrupe1->setText(QStringLiteral("Edytuj grupę"));
    UsunGrupe1->setText(QStringLiteral("Usuń grupę"));
    const bool grupa = KliknietaKarta >= 0;
    EdytujGrupe1->setVisible(grupa);
    UsunGrupe1->setVisible(grupa);
}

void TFormOknoEdycjaMapy::Dodajgrupe1Click()
{
    if (!FormMapEditGroup)
        new TFormMapEditGroup();
    FormMapEditGroup->Pokaz(QStringLiteral("Dodaj"), this, -1);
}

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
    TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
    if (KliknietaKarta < 0 || !DB || !kolejka || KliknietaKarta >= DB->SerwerTablicaSubGrup.size())
        return;
    // The table may be refilled while the question is open: the id is taken first.
    const qint32 id = DB->SerwerTablicaSubGrup.at(KliknietaKarta).ID;
    if (!TServerFunctions::Komunikat(QStringLiteral("Pytanie"),
                                     QStringLiteral("Czy na pewno chcesz usunąć tę grupę?\r\n\r\n")
                                         + RzPageControl1->tabText(KliknietaKarta + 1),
                                     MB_OKCANCEL | MB_ICONINFORMATION | MB_TOPMOST))
        return;
    kolejka = SerwerWatekKolejkaZapytan;
    if (!kolejka)
        return;
    if (FormSerwerOknoCzekania)
        FormSerwerOknoCzekania->PokazSerwerOknoCzekania(this);
    AktualneZadanie = TKodZadania::UsunietaGrupaMapy;
    Json::Array parametry;
    parametry.emplace_back(id);
    kolejka->DodajDoKolejki(QStringLiteral("Usuwanie grupy"), TSerwerWatekZapytanieDoBazyDanych::staticMetaObject,
                            QStringLiteral("DBForwarding"),
                            kolejka->WygenerujZapytanie(TKodZapytania::UsunGrupeDomyslna, Json::Value(std::move(parametry))));
}
