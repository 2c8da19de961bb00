#pragma once
// The program's folder E, under which every file of the program lives.

#include <QString>

namespace ProgramFolder {
// KESTROVA_HOME when set; else the executable's folder when writable and not
// an installed program's (beside share/applications/kestrova.desktop); else
// the per-user data folder.
QString root();
// That rule for a KESTROVA_HOME value and an executable's folder.
QString choose(const QString &home, const QString &exeDir);
// Overrides the folder (tests); an empty text goes back to the rule above.
void setRoot(const QString &folder);
// E joined with a relative path written with "\" or "/" ("dat\cfg\program.cfg").
QString path(const QString &relative);
} // namespace ProgramFolder
