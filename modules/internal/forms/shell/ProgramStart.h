#pragma once
// The program's main block: the application object, the windows in their
// fixed order of creation, and the event loop.

namespace ProgramStart {
int run(int argc, char *argv[]);
}
