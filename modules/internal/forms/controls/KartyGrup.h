#pragma once
// The group tabs the two group editors share (the map editor and the object
// groups editor): the tab row's right-click menu, the component names of the
// group tabs, and the deleting of a group.

#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class TListViewEx;
class TSerwerWatekKolejkaZapytan;
class QMenu;
class QWidget;

// The right-click menu of the tab row: PopupMenuTabs with "Dodaj nową grupę"
// (Dodajgrupe1), "Edytuj grupę" (EdytujGrupe1) and "Usuń grupę" (UsunGrupe1).
struct TMenuKartGrup {
    QMenu *PopupMenuTabs = nullptr;
    QAction *Dodajgrupe1 = nullptr;
    QAction *EdytujGrupe1 = nullptr;
    QAction *UsunGrupe1 = nullptr;

    // Makes the menu in Okno; PrzyPokazaniu runs each time it pops up.
    void UtworzMenuKart(QWidget *Okno, const std::function<void()> &PrzyPokazaniu, const std::function<void()> &Dodaj,
                        const std::function<void()> &Edytuj, const std::function<void()> &Usun);
    // The captions again; with KliknietaKarta below 0 only "Dodaj nową grupę" is offered.
    void PrzygotujMenuKart(int KliknietaKarta) const;
};

namespace KartyGrup {

// The component name of the next group tab, "TabSheetGroup_" + N: N starts at
// the number of tabs and steps past each name already taken, in tab order.
QString NazwaNowejKarty(const QStringList &NazwyKart);

// The question asked before the group of that tab caption is deleted.
QString PytanieOUsuniecie(const QString &PodpisKarty);

// Queues the delete of group IdGrupy (while it is still in the model) under
// the wait window over Okno, with task Zadanie; false when nothing was queued.
bool UsunGrupe(QWidget *Okno, int IdGrupy, int Zadanie);

// Queues the save of the group assignments from an objects pane whose rows
// carry the object ids and, in column KolumnaGrupy, the position of their
// group: [the objects' assignment records (none when the pane has no rows),
// {group id: [the ids of that group's rows]}, []].
void WyslijPrzypisanie(TSerwerWatekKolejkaZapytan &Kolejka, const TListViewEx &Lista, int KolumnaGrupy);

} // namespace KartyGrup
