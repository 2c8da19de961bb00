/*
 * Chooses what an object list page shows, fills the list with one group per device, and repeats
 * the user's sort after a refill. The choice of panel comes first: filling reads the first object
 * at once, so it needs the non-empty tables that a true result confirms. Rows are handed to a
 * callback with their table index and group number, and sorting is left to the list.
 */
#include "ListaObiektowUrzadzen.h"

#include "ListViewEx.h"
#include "SerwerDB.h"
#include "SerwerFunkcje.h"

#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace ListaObiektowUrzadzen {

QWidget *PanelBraku(QWidget *Rodzic, const char *Nazwa, const QString &Tekst, bool Reka)
{
    auto *p = new QWidget(Rodzic);
    p->setObjectName(QString::fromLatin1(Nazwa));
    auto *u = new QVBoxLayout(p);
    auto *l = new QLabel(Tekst, p);
    l->setObjectName(QStringLiteral("Label") + QString::fromLatin1(Nazwa));
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    if (Reka)
        l->setCursor(Qt::PointingHandCursor);
    u->addWidget(l);
    return p;
}

bool PokazListeLubBrak(QStackedWidget *Panele, QWidget *Lista, QWidget *BrakUrzadzen, QWidget *BrakObiektow)
{
    if (!DB || DB->SerwerTablicaUrzadzen.isEmpty()) {
        Panele->setCurrentWidget(BrakUrzadzen);
        return false;
    }
    if (DB->SerwerTablicaObiektow.isEmpty()) {
        Panele->setCurrentWidget(BrakObiektow);
        return false;
    }
    Panele->setCurrentWidget(Lista);
    return true;
}

void OtworzGrupeUrzadzenia(TListViewEx *Lista, int Numer, const TDev &U)
{
    Lista->AddGroup(Numer, U.NazwaWyswietlana + QStringLiteral(" - ") + U.Opis,
                    U.Typ + QStringLiteral(" - ") + U.NumerSeryjny + QStringLiteral(" - ") + U.AdresMAC, true);
}

void WypelnijWedlugUrzadzen(TListViewEx *Lista, bool IdKonfiguracji, const std::function<void(int Indeks, int Grupa)> &Dodaj)
{
    const auto &obiekty = DB->SerwerTablicaObiektow;
    const auto znaleziony = [IdKonfiguracji](const TDev &u) { return u.IdDevice != 0 && (!IdKonfiguracji || u.IdConfig != 0); };
    int grupa = 1;
    qint32 kluczDevice = obiekty.first().IdDevice;
    qint32 kluczConfig = obiekty.first().IdConfig;
    const TDev pierwsze = TServerFunctions::getDeviceInfo(kluczDevice, kluczConfig);
    OtworzGrupeUrzadzenia(Lista, grupa, pierwsze);
    // Group 1 is already open here, but rows join it only if its device was found.
    bool kluczZnany = znaleziony(pierwsze);
    for (int i = 0; i < obiekty.size(); ++i) {
        const TTObject &o = obiekty.at(i);
        if (o.IsVirtual != 0)
            continue;
        // The rows of a device not found never join the group before it.
        if (kluczZnany && (o.IdDevice == kluczDevice || o.IdConfig == kluczConfig)) {
            Dodaj(i, grupa);
            continue;
        }
        const TDev u = TServerFunctions::getDeviceInfo(o.IdDevice, o.IdConfig);
        kluczZnany = znaleziony(u);
        if (kluczZnany) {
            OtworzGrupeUrzadzenia(Lista, ++grupa, u);
            Dodaj(i, grupa);
        }
        // The keys move on even when the lookup fails, and the cleared flag then forces a lookup
        // for the next real object. With devices 5, 7 (not found), 5, the first object joins group
        // 1, the second is left out and the third opens group 2.
        kluczDevice = o.IdDevice;
        kluczConfig = o.IdConfig;
    }
}

} // namespace ListaObiektowUrzadzen

void TSortowanieListy::SortujPoKolumnie(TListViewEx *Lista, int Kolumna)
{
    CzySortowanieWlaczone = true;
    // The direction is shared by all columns: from 0 the first click sorts up, and the next sorts
    // down even on another column.
    SortType = SortType == 1 ? 0 : 1;
    ColumnToSort = Kolumna;
    Lista->Sort(Kolumna, SortType == 1 ? soUp : soDown);
}

void TSortowanieListy::SortujPonownie(TListViewEx *Lista) const
{
    if (Lista->RowCount() > 0 && CzySortowanieWlaczone)
        Lista->Sort(ColumnToSort, SortType == 1 ? soUp : soDown);
}
