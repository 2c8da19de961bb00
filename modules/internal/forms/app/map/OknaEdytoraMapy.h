#pragma once
// What the GIS pages and the layer import ask of the map editor and its
// progress window. The map editor's units fill these when they exist; an empty
// hook does nothing.

#include <QString>

#include <functional>

class QWidget;

struct TOknaEdytoraMapy {
    // Creates a new map editor (FormOknoEdycjaMapy), centres its map
    // (UstawCenterMapy) and shows it over Opener with "Edytuj" and the object's
    // position in DB.SerwerTablicaObiektow (-1: no object).
    std::function<void(QWidget *Opener, int IndeksObiektu)> PokazEdytorMapy;

    // The progress window FormMapLoading.
    std::function<void(QWidget *NadOknem)> PostepPokaz;
    std::function<void(int Wartosc)> PostepUstawMaksimum;
    std::function<void(int Wartosc)> PostepDodaj;
    std::function<void(const QString &Napis)> PostepNapis;
    std::function<void()> PostepUkryj;
};

extern TOknaEdytoraMapy OknaEdytoraMapy;
