#pragma once
// The page table: every page of the main window with its name, its tab's
// caption, its opener, the making and freeing of its form and its help
// cards. The main window, the system tree and the program's start reach the
// pages through it.

#include <QStringView>

#include <span>

struct TKartaTabeli {
    QStringView Nazwa;  // the page's name: its opener is PokazKarte<Nazwa>
    QStringView Podpis; // the tab's caption
    void (*Otworz)();
    void (*Utworz)(); // makes the page's global form
    void (*Usun)();   // deletes it
    // The help cards chosen when the page shows and when its tab is clicked (0: none).
    int KartaSamouczka;
    int KartaKlikniecia;
};

namespace TabelaKart {
std::span<const TKartaTabeli> Karty();
// The page of that name, or null.
const TKartaTabeli *Znajdz(QStringView Nazwa);
// The page whose tab has that caption, or null.
const TKartaTabeli *ZnajdzPodpis(QStringView Podpis);
// Opens the page of that name; false when the table has none.
bool Otworz(QStringView Nazwa);
// Makes, or deletes, the form of the page of that name.
void Utworz(QStringView Nazwa);
void Usun(QStringView Nazwa);
} // namespace TabelaKart
