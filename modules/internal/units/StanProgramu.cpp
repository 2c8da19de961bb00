#include "StanProgramu.h"

int AktualneZadanie = 0;
bool TrybSerwisowyAktywny = false;
bool FunkcjeSerwisoweWidoczne = false;
