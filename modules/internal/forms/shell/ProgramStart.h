#pragma once
// The program's main block: the application object, the windows of the window
// table (TabelaOkien.h) with their hooks, and the event loop.

namespace ProgramStart {
// Creates every window of the start into its global, in the fixed order, and
// connects the menus and hooks of the shell's windows; none is shown. Needs a
// QApplication.
void createWindows();
// Frees them.
void destroyWindows();
int run(int argc, char *argv[]);
}
