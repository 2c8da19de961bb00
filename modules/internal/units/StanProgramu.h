#pragma once
// Program-wide state shared by the server link and the windows.

// Code of the task whose answer is awaited (TKodZadania in KodyZapytan.h;
// TKodZadania::Brak for none). The main
// window exposes it as its field of the same name.
extern int AktualneZadanie;

// Requests may go to ports other than 443, and test buttons are shown.
extern bool TrybSerwisowyAktywny;

// The service menu and the login window's server list are shown, and the main
// window closes without the question.
extern bool FunkcjeSerwisoweWidoczne;
