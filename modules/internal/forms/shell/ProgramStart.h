#pragma once
// The program's main block: the application object, the windows in their
// fixed order of creation, and the event loop.

namespace ProgramStart {
// Creates every window of the start into its global, in the fixed order; none is
// shown. Needs a QApplication.
void createWindows();
// Frees them, in the reverse order.
void destroyWindows();
int run(int argc, char *argv[]);
}
