#pragma once
// The program-wide log. Every module writes through DodajWpisDoLogu; sinks
// (the debug window, tests) receive each entry whole, on the interface thread.

#include <QString>

#include <functional>

struct TLogEntry {
    QString Kind;
    QString Message;
};

// Callable from any thread; an entry from another thread is handed to the
// interface thread so the rows of two entries never interleave.
void DodajWpisDoLogu(const QString &Kind, const QString &Message);

namespace Log {
using Sink = std::function<void(const TLogEntry &)>;
// Returns a handle for removeSink.
int addSink(Sink sink);
void removeSink(int handle);
} // namespace Log

// An error of the program itself, logged as "ERROR_APP".
inline void DodajBladDoLogu(const QString &Message)
{
    DodajWpisDoLogu(QStringLiteral("ERROR_APP"), Message);
}
