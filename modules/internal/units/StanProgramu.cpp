/*
 * Starts the shared state idle: no task awaited, both flags off.
 */
#include "StanProgramu.h"

#include "KodyZapytan.h"

int AktualneZadanie = TKodZadania::Brak;
bool TrybSerwisowyAktywny = false;
bool FunkcjeSerwisoweWidoczne = false;
