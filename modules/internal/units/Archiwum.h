#pragma once
// Zip archives from outside the program, unpacked safely: into a folder of
// their own, refusing members that would leave it (absolute paths, "..",
// links) and bounding the unpacked size.

#include <QString>

namespace Archiwum {

inline constexpr qint64 MaksymalnyRozmiarRozpakowany = 1024LL * 1024 * 1024;

// Unpacks every member of Zip under Folder (created when missing; existing
// files are replaced). False, with the reason in Blad, for an archive that
// cannot be read or holds a member it refuses; what was unpacked before stays.
bool Rozpakuj(const QString &Zip, const QString &Folder, QString *Blad = nullptr,
              qint64 Limit = MaksymalnyRozmiarRozpakowany);

} // namespace Archiwum
