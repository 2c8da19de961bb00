/*
 * Collects log entries through a sink registered for the object's lifetime, and offers filtered
 * copies of the list.
 */
#include "LogRecorder.h"

#include <algorithm>

// The sink holds this object's address, which is why copying is disabled. entries is declared
// before handle_, so the list exists before an entry can arrive.
LogRecorder::LogRecorder() : handle_(Log::addSink([this](const TLogEntry &e) { entries.append(e); })) {}

LogRecorder::~LogRecorder() { Log::removeSink(handle_); }

QStringList LogRecorder::lines() const
{
    QStringList out;
    for (const TLogEntry &e : entries)
        out << e.Kind + QLatin1Char('|') + e.Message;
    return out;
}

QStringList LogRecorder::messages() const
{
    QStringList out;
    for (const TLogEntry &e : entries)
        out << e.Message;
    return out;
}

QStringList LogRecorder::messages(const QString &kind) const
{
    QStringList out;
    for (const TLogEntry &e : entries)
        if (e.Kind == kind)
            out << e.Message;
    return out;
}

bool LogRecorder::allOfKind(const QString &kind) const
{
    return std::all_of(entries.cbegin(), entries.cend(), [&](const TLogEntry &e) { return e.Kind == kind; });
}
