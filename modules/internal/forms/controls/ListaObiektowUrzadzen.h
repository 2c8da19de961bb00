#pragma once
// What the object lists grouped by device share: the panels shown instead of
// an empty list, the list group of a device and the user's sort.

#include <QString>

#include <functional>

struct TDev;
class QStackedWidget;
class QWidget;
class TListViewEx;

namespace ListaObiektowUrzadzen {

// A panel with a centred, wrapped text (its label named "Label" + Nazwa); a
// hand cursor over it when it can be clicked.
QWidget *PanelBraku(QWidget *Rodzic, const char *Nazwa, const QString &Tekst, bool Reka = false);

// Brings the no-devices panel, the no-objects panel or the list to the front
// of Panele by what DB holds; true for the list.
bool PokazListeLubBrak(QStackedWidget *Panele, QWidget *Lista, QWidget *BrakUrzadzen, QWidget *BrakObiektow);

// Opens list group Numer for device U: the header NazwaWyswietlana " - " Opis,
// the subtitle Typ " - " NumerSeryjny " - " AdresMAC, collapsible.
void OtworzGrupeUrzadzenia(TListViewEx *Lista, int Numer, const TDev &U);

// Lists the real objects of DB (there is at least one) in table order, one
// list group per device: the first group is the first object's device; an
// object with the IdDevice or the IdConfig of the last found device joins its
// group; any other object opens the group of its own device, or is left out
// when that device is not found (IdDevice 0; with IdKonfiguracji also
// IdConfig 0). Dodaj(Indeks, Grupa) adds the row of object Indeks.
void WypelnijWedlugUrzadzen(TListViewEx *Lista, bool IdKonfiguracji, const std::function<void(int Indeks, int Grupa)> &Dodaj);

} // namespace ListaObiektowUrzadzen

// The user's sort of a list: a click on a column sorts by it, each click
// turning the order round; a refilled list is sorted the same way again.
struct TSortowanieListy {
    bool CzySortowanieWlaczone = false;
    quint8 SortType = 0;
    int ColumnToSort = 0;

    void SortujPoKolumnie(TListViewEx *Lista, int Kolumna);
    void SortujPonownie(TListViewEx *Lista) const;
};
