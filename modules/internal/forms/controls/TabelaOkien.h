#pragma once
// The window table: every window the program makes at its start, in the
// fixed order of creation, and their freeing at the end. The program's start
// reaches the pages and dialogs only through it.

namespace TabelaOkien {
// Creates every window of the start into its global, in the fixed order (the
// first is the application's main form); none is shown. Needs a QApplication.
void Utworz();
// Frees them, in the fixed order of freeing; the globals end null.
void Usun();
// Opens a new map editor over no object (the system tree's map node).
void OtworzEdytorMapy();
} // namespace TabelaOkien
