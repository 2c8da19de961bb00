/*
 * Keeps one table of the application's pages, in which each row ties a name and a caption to the
 * functions that show, create and free the page's global form. Callers find a row by name or
 * caption, or act on a page by its name without knowing its form class. Two function templates
 * take the address of a form's global pointer as a compile-time argument, so one body serves every
 * form type and the table needs only plain function pointers.
 */
#include "TabelaKart.h"

#include "app/accounts/OknoDostepu.h"
#include "app/accounts/SerwerKonfiguratorKont.h"
#include "app/accounts/SerwerOknoGrupUzytkownikow.h"
#include "app/devices/SerwerListaUrzadzen.h"
#include "app/graphics/OknoPliki.h"
#include "app/graphics/SerwerPlikiGrafiki.h"
#include "app/map/InterfaceWWW.h"
#include "app/map/MapGeolocationObjectsList.h"
#include "app/map/MapLayersList.h"
#include "app/map/OknoMapy.h"
#include "app/objects/SerwerObiektyRzeczywiste.h"
#include "app/objects/SerwerObiektyWirtualne.h"
#include "app/objects/SerwerOknoObiekty.h"
#include "app/settings/OknoKomunikacja.h"
#include "app/settings/SerwerOknoOgolne.h"
#include "KartyOknaGlownego.h"
#include "Statystyki.h"

#include <type_traits>

namespace TabelaKart {

namespace {
// Instancja: the address of the page's global form.
template <auto Instancja>
void utworz()
{
    *Instancja = new std::remove_pointer_t<std::remove_pointer_t<decltype(Instancja)>>();
}

// Deleting a null pointer does nothing, so a page that was never created may be freed too. The
// pointer itself is not reset here.
template <auto Instancja>
void usun()
{
    delete *Instancja;
}

// Rows are filled by position, so a new row must keep the order of the fields. The first text is
// the plain key that code uses, the second the caption with Polish letters. Names and captions
// must each be unique, because the searches stop at the first match.
const TKartaTabeli kKarty[] = {
    {u"Ogolne", u"Ogólne", PokazKarteOgolne, utworz<&FormSerwerOknoOgolne>, usun<&FormSerwerOknoOgolne>, 2, 2},
    {u"Komunikacja", u"Komunikacja", PokazKarteKomunikacja, utworz<&FormOknoKomunikacja>, usun<&FormOknoKomunikacja>, 10, 10},
    {u"DostepDoSystemu", u"Dostęp do systemu", PokazKarteDostepDoSystemu, utworz<&FormOknoDostepu>, usun<&FormOknoDostepu>, 7, 7},
    {u"Uzytkownicy", u"Użytkownicy", PokazKarteUzytkownicy, utworz<&FormSerwerKonfiguratorKont>, usun<&FormSerwerKonfiguratorKont>, 4, 0},
    {u"Grupy", u"Grupy", PokazKarteGrupy, utworz<&FormSerwerOknoGrupUzytkownikow>, usun<&FormSerwerOknoGrupUzytkownikow>, 5, 0},
    {u"Urzadzenia", u"Urządzenia", PokazKarteUrzadzenia, utworz<&FormSerwerListaUrzadzen>, usun<&FormSerwerListaUrzadzen>, 3, 3},
    {u"Powiazania", u"Powiązania", PokazKartePowiazania, utworz<&FormSerwerOknoObiekty>, usun<&FormSerwerOknoObiekty>, 0, 6},
    {u"ObiektyRzeczywiste", u"Obiekty rzeczywiste", PokazKarteObiektyRzeczywiste, utworz<&FormSerwerObiektyRzeczywiste>, usun<&FormSerwerObiektyRzeczywiste>, 0, 0},
    {u"ObiektyWirtualne", u"Obiekty wirtualne", PokazKarteObiektyWirtualne, utworz<&FormSerwerObiektyWirtualne>, usun<&FormSerwerObiektyWirtualne>, 0, 0},
    {u"Pliki", u"Pliki", PokazKartePliki, utworz<&FormOknoPliki>, usun<&FormOknoPliki>, 8, 8},
    {u"Grafiki", u"Grafiki", PokazKarteGrafiki, utworz<&FormSerwerPlikiGrafiki>, usun<&FormSerwerPlikiGrafiki>, 9, 9},
    {u"GIS", u"GIS", PokazKarteGIS, utworz<&FormOknoMapy>, usun<&FormOknoMapy>, 11, 11},
    {u"LokalizacjaObiektow", u"Lokalizacja obiektów", PokazKarteLokalizacjaObiektow, utworz<&FormMapGeolocationObjectsList>, usun<&FormMapGeolocationObjectsList>, 13, 13},
    {u"Warstwy", u"Warstwy", PokazKarteWarstwy, utworz<&FormMapLayersList>, usun<&FormMapLayersList>, 12, 12},
    {u"InterfejsWWW", u"Interfejs WWW", PokazKarteInterfejsWWW, utworz<&FormInterfaceWWW>, usun<&FormInterfaceWWW>, 14, 0},
    {u"Statystyki", u"Statystyki", PokazKarteStatystyki, utworz<&FormStatystyki>, usun<&FormStatystyki>, 0, 0},
};
} // namespace

// The view refers to the constant table itself and stays valid while the program runs.
std::span<const TKartaTabeli> Karty() { return kKarty; }

// The match is exact, including case; an unknown name gives null.
const TKartaTabeli *Znajdz(QStringView Nazwa)
{
    for (const TKartaTabeli &karta : kKarty)
        if (karta.Nazwa == Nazwa)
            return &karta;
    return nullptr;
}

// Needs the caption as written: u"Użytkownicy" is found, while the key u"Uzytkownicy" gives null.
const TKartaTabeli *ZnajdzPodpis(QStringView Podpis)
{
    for (const TKartaTabeli &karta : kKarty)
        if (karta.Podpis == Podpis)
            return &karta;
    return nullptr;
}

// True means only that the name was found and its show function was called.
bool Otworz(QStringView Nazwa)
{
    const TKartaTabeli *karta = Znajdz(Nazwa);
    if (!karta)
        return false;
    karta->Otworz();
    return true;
}

// Each call makes a new form and overwrites the global pointer, so a page should be created once
// before it is freed. An unknown name is ignored without notice, so a misspelt one leaves its page
// uncreated.
void Utworz(QStringView Nazwa)
{
    if (const TKartaTabeli *karta = Znajdz(Nazwa))
        karta->Utworz();
}

void Usun(QStringView Nazwa)
{
    if (const TKartaTabeli *karta = Znajdz(Nazwa))
        karta->Usun();
}

} // namespace TabelaKart
