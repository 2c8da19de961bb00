#pragma once
// The "Atrybut:" list of the properties window, filled from the synoptic catalogue.

#include "SerwerDB.h"

class QComboBox;

// Fills `Pole` with the display kinds of the variable's `Typ` and selects its
// `Attribute` ("Brak" when it has no position); hides `Pole` for a `Typ` without
// a list. True when the font options are to be shown for the selection.
bool WypelnijListeAtrybutowIUstawAktualny(const TVariable &Variable, QComboBox *Pole);
