#pragma once
// A stand-in for the device configurator: a small script, run directly (not
// through a shell command line), that records the folder it was started in and
// every argument it received, each exactly as it arrived.

#include <QString>
#include <QStringList>

class FakeConfigurator {
public:
    // Writes the program into Folder (created when missing).
    explicit FakeConfigurator(const QString &Folder);

    QString program() const { return program_; }
    QString folder() const { return folder_; }
    bool written() const { return written_; }

    // Runs the event loop until a start has been recorded, for at most ms.
    bool waitForRun(int ms = 5000) const;
    // What the last start recorded.
    QStringList arguments() const;
    QString workingDirectory() const;
    // Forgets the last start.
    void clear() const;

private:
    QStringList record() const;

    QString folder_;
    QString program_;
    QString record_;
    bool written_ = false;
};
