#pragma once
// The computer's mounted volumes as the service disk search needs them: root
// path, volume label and whether the drive is removable. A platform interface:
// the Qt implementation reads QStorageInfo (and the kernel's "removable" flag of
// the block device); tests install a fake.

#include <QList>
#include <QString>

struct TDiskInfo {
    QString Disk;         // the volume's root path
    QString VolumeLabel;
    QString FileSystem;
    bool Removable = false;
    qint64 DiskSize = 0;
    qint64 DiskFree = 0;
};

class IWoluminy {
public:
    virtual ~IWoluminy() = default;
    // The mounted volumes in the system's order. Throws std::runtime_error when
    // the volume information cannot be read.
    virtual QList<TDiskInfo> PobierzListeDyskow() = 0;
};

namespace Woluminy {
// The implementation in use (the Qt one unless a test installed another).
IWoluminy &biezace();
// Installs an implementation; nullptr goes back to the Qt one.
void ustaw(IWoluminy *Woluminy);
} // namespace Woluminy
