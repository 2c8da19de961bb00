/*
 * Copies each ready volume that Qt reports into a plain record and adds a removable flag looked up
 * in sysfs. Callers go through one process-wide access point, where an installed pointer takes
 * precedence over the built-in implementation.
 */
#include "DiskInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace {

// "/dev/sdb1" -> the "removable" flag of "sdb" in sysfs.
bool urzadzenieWymienne(const QByteArray &Urzadzenie)
{
    // Links are resolved first; a device name that is no existing path gives an empty string and
    // counts as not removable.
    const QString nazwa = QFileInfo(QFile::decodeName(Urzadzenie)).canonicalFilePath();
    if (!nazwa.startsWith(QLatin1String("/dev/")))
        return false;
    // The partition's folder in /sys/class/block links into its disk's folder.
    QString blok = QFileInfo(QStringLiteral("/sys/class/block/") + QFileInfo(nazwa).fileName()).canonicalFilePath();
    // For sdb1 the first pass finds no flag in its own folder and the second reads the one of sdb;
    // a whole disk succeeds at once.
    for (int i = 0; i < 2 && !blok.isEmpty(); ++i) {
        QFile flaga(blok + QStringLiteral("/removable"));
        if (flaga.open(QIODevice::ReadOnly))
            return flaga.readAll().trimmed() == "1";
        blok = QFileInfo(blok).path();
    }
    return false;
}

class TWoluminyQt : public IWoluminy {
public:
    QList<TDiskInfo> PobierzListeDyskow() override
    {
        QList<TDiskInfo> lista;
        for (const QStorageInfo &s : QStorageInfo::mountedVolumes()) {
            if (!s.isValid() || !s.isReady())
                continue;
            TDiskInfo d;
            d.Disk = s.rootPath();
            d.VolumeLabel = s.name();
            d.FileSystem = QString::fromLatin1(s.fileSystemType());
            d.Removable = urzadzenieWymienne(s.device());
            d.DiskSize = s.bytesTotal();
            d.DiskFree = s.bytesFree();
            lista.append(d);
        }
        return lista;
    }
};

// Not owned: an installed object must live until it is replaced or no longer used.
IWoluminy *ustawione = nullptr;

} // namespace

namespace Woluminy {

IWoluminy &biezace()
{
    static TWoluminyQt qt;
    return ustawione ? *ustawione : qt;
}

void ustaw(IWoluminy *Woluminy) { ustawione = Woluminy; }

} // namespace Woluminy
