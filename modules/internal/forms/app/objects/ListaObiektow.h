#pragma once
// What the object pages share: the columns and the filling of the real-object
// list (grouped by device) and of the virtual-object list, and the hook that
// opens the virtual object editor.

#include <QList>
#include <QString>

#include <functional>

class QAction;
class QWidget;
class TListViewEx;

// The virtual object editor, PokazOknoWirtualnegoObiektu(opener, mode, object
// index). Filled by the editor when it exists; an empty hook does nothing.
struct TOknoWirtualnegoObiektu {
    std::function<void(QWidget *Opener, const QString &Tryb, int Indeks)> PokazOknoWirtualnegoObiektu;
};

extern TOknoWirtualnegoObiektu OknoWirtualnegoObiektu;

// The account dialog, PokazOknoNowyUzytkownik(opener, mode, account index, index
// of the group to preselect). Filled by the dialog when it exists.
struct TOknoNowegoUzytkownika {
    std::function<void(QWidget *Opener, const QString &Tryb, int Indeks, int KtoraGrupeWskazac)>
        PokazOknoNowyUzytkownik;
};

extern TOknoNowegoUzytkownika OknoNowegoUzytkownika;

namespace ListaObiektow {

// Columns of the real-object list: "Nr", "IDObject", "Nr obiektu", "Nazwa", "Opis".
enum KolumnaRzeczywistych { RNr, RIdObject, RNrObiektu, RNazwa, ROpis };
// Columns of the virtual-object list: "Nr", "IdObject", "Nazwa obiektu", "Opis".
enum KolumnaWirtualnych { WNr, WIdObject, WNazwa, WOpis };

void UtworzKolumnyRzeczywistych(TListViewEx *Lista);
void UtworzKolumnyWirtualnych(TListViewEx *Lista);

enum class Wynik { BrakUrzadzen, BrakObiektow, Wiersze };

// Clears the list and its groups and fills it with the real objects of DB, one
// list group per device run: an object joins the current group when its
// IdDevice or its IdConfig equals the previous object's; otherwise it opens a
// group for its device (by both ids), or is left out when there is none.
Wynik WypelnijObiektyRzeczywiste(TListViewEx *Lista);
// Clears the list and fills it with the virtual objects of DB, numbered from 1.
// False when there is none.
bool WypelnijObiektyWirtualne(TListViewEx *Lista);

// Selects every row: one range per list group, as a tree view's own
// selectAll goes row by row through thousands of groups.
void ZaznaczWszystkie(TListViewEx *Lista);
// The menu entries "Zaznacz wszystkie" and "Odznacz wszystkie" of Lista on
// Strona; PoZmianie follows either.
void PodlaczZaznaczanie(QWidget *Strona, TListViewEx *Lista, QAction *Zaznacz, QAction *Odznacz,
                        const std::function<void()> &PoZmianie);

// The object id of a row (its id column), or -1.
int IdObiektuWiersza(const TListViewEx *Lista, int Wiersz);

// The source text of a device: display name, description, type, serial number
// and MAC address joined by " - ".
QString TekstZrodla(int IndeksUrzadzenia);

// The fetches of the object pages (PobierzOgolne first when ZOgolnymi), with
// the wait window over the main window and task 16.
void PobierzDaneObiektow(bool ZOgolnymi);

// Asks and deletes the virtual objects Ids (task 23, "editVirtualObjects").
// The question is top-most when NaWierzchu.
void UsunWirtualneObiekty(const QList<int> &Ids, bool NaWierzchu);

} // namespace ListaObiektow
