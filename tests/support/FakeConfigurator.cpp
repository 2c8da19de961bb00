/*
 * Writes an executable script and reads back the record each run of it leaves beside it.
 * waitForRun() only looks for that file, so clear() must come before waiting for a further start,
 * or the old record satisfies it at once.
 */
#include "FakeConfigurator.h"

#include "RequestRoadFixture.h"

#include <QDir>
#include <QFile>

FakeConfigurator::FakeConfigurator(const QString &Folder)
    : folder_(QDir(Folder).absolutePath())
    , program_(folder_ + QStringLiteral("/tovask.sh"))
    , record_(folder_ + QStringLiteral("/argv.rec"))
{
    // The record is NUL-separated: the folder, then one field per argument.
    // It is written aside and moved into place, so a reader never sees half of it.
    static const char script[] = "#!/bin/sh\n"
                                 "rec=\"$(dirname \"$0\")/argv.rec\"\n"
                                 "{ pwd -P; printf '\\000'; for a in \"$@\"; do printf '%s\\000' \"$a\"; done; }"
                                 " > \"$rec.part\" && mv \"$rec.part\" \"$rec\"\n";
    QDir().mkpath(folder_);
    QFile f(program_);
    // sizeof counts the closing NUL of the literal, which is not written; a short write leaves
    // written_ false.
    written_ = f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(script) == qint64(sizeof(script) - 1);
    f.close();
    written_ = written_
               && f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

bool FakeConfigurator::waitForRun(int ms) const
{
    return waitFor([this] { return QFile::exists(record_); }, ms);
}

QStringList FakeConfigurator::record() const
{
    QFile f(record_);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray all = f.readAll();
    // Every field ends in NUL, so splitting would add an empty one at the end. Only one NUL is
    // cut, which keeps an empty last argument.
    if (all.endsWith('\0'))
        all.chop(1);
    QStringList fields;
    for (const QByteArray &field : all.split('\0'))
        fields << QString::fromUtf8(field);
    return fields;
}

QStringList FakeConfigurator::arguments() const
{
    QStringList fields = record();
    if (!fields.isEmpty())
        fields.removeFirst();
    return fields;
}

QString FakeConfigurator::workingDirectory() const
{
    const QStringList fields = record();
    // pwd ends its output with a newline, which trimmed() removes.
    return fields.isEmpty() ? QString() : fields.first().trimmed();
}

void FakeConfigurator::clear() const
{
    QFile::remove(record_);
}
