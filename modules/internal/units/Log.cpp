/*
 * Keeps the registered sinks behind a mutex and passes each log entry to them in order of handle,
 * on the application's thread; while no application object exists, the calling thread delivers the
 * entry itself.
 */
#include "Log.h"

#include <QCoreApplication>
#include <QMutex>
#include <QThread>

#include <map>
#include <vector>

namespace {

struct Sinks {
    QMutex mutex;
    std::map<int, Log::Sink> sinks;
    int next = 1;
};

Sinks &registry()
{
    static Sinks s;
    return s;
}

void deliver(const TLogEntry &e)
{
    // The sinks run from a copy, after the lock is released: the mutex is not recursive, so a sink
    // calling addSink or removeSink would otherwise deadlock.
    std::vector<Log::Sink> copy;
    {
        QMutexLocker lock(&registry().mutex);
        for (const auto &[id, s] : registry().sinks)
            copy.push_back(s);
    }
    for (const auto &s : copy)
        s(e);
}

} // namespace

void DodajWpisDoLogu(const QString &Kind, const QString &Message)
{
    TLogEntry e{Kind, Message};
    QCoreApplication *app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread()) {
        QMetaObject::invokeMethod(app, [e] { deliver(e); }, Qt::QueuedConnection);
        return;
    }
    deliver(e);
}

namespace Log {

int addSink(Sink sink)
{
    QMutexLocker lock(&registry().mutex);
    const int id = registry().next++;
    registry().sinks.emplace(id, std::move(sink));
    return id;
}

void removeSink(int handle)
{
    QMutexLocker lock(&registry().mutex);
    registry().sinks.erase(handle);
}

} // namespace Log
