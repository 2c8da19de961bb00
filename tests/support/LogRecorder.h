#pragma once
// Records every log entry made while it lives.

#include "Log.h"

#include <QList>
#include <QString>
#include <QStringList>

class LogRecorder {
public:
    LogRecorder();
    ~LogRecorder();
    LogRecorder(const LogRecorder &) = delete;
    LogRecorder &operator=(const LogRecorder &) = delete;

    QList<TLogEntry> entries;

    // Each entry as "kind|message", in order.
    QStringList lines() const;
    // The messages alone, in order; with a kind, only the entries of that kind.
    QStringList messages() const;
    QStringList messages(const QString &kind) const;
    // True when every entry has that kind (also when there is none).
    bool allOfKind(const QString &kind) const;
    void clear() { entries.clear(); }

private:
    int handle_;
};
