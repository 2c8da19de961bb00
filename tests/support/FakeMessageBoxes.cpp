/*
 * Installs itself as the message box service and guards its queue and records with one mutex.
 * show() records the box, runs whileShown, and only then takes an answer.
 */
#include "FakeMessageBoxes.h"

#include <QMutexLocker>

FakeMessageBoxes::FakeMessageBoxes() : previous_(MessageBoxes::service())
{
    MessageBoxes::setService(this);
}

FakeMessageBoxes::~FakeMessageBoxes()
{
    // A service installed later is left alone.
    if (MessageBoxes::service() == this)
        MessageBoxes::setService(previous_);
}

void FakeMessageBoxes::answer(MessageBoxAnswer next)
{
    QMutexLocker lock(&mutex_);
    answers_.append(next);
}

void FakeMessageBoxes::answer(std::initializer_list<MessageBoxAnswer> next)
{
    QMutexLocker lock(&mutex_);
    for (MessageBoxAnswer a : next)
        answers_.append(a);
}

void FakeMessageBoxes::setDefaultAnswer(MessageBoxAnswer answer)
{
    QMutexLocker lock(&mutex_);
    default_ = answer;
}

QList<FakeMessageBoxes::Box> FakeMessageBoxes::boxes() const
{
    QMutexLocker lock(&mutex_);
    return boxes_;
}

FakeMessageBoxes::Box FakeMessageBoxes::last() const
{
    QMutexLocker lock(&mutex_);
    return boxes_.isEmpty() ? Box() : boxes_.last();
}

int FakeMessageBoxes::pendingAnswers() const
{
    QMutexLocker lock(&mutex_);
    return int(answers_.size());
}

void FakeMessageBoxes::clear()
{
    QMutexLocker lock(&mutex_);
    answers_.clear();
    boxes_.clear();
}

MessageBoxAnswer FakeMessageBoxes::show(const QString &title, const QString &text, int style,
                                        bool systemPlacement)
{
    // The callback is copied under the lock but called without it: the mutex is not recursive, so
    // a callback using boxes() or answer() would otherwise deadlock.
    std::function<void(const Box &)> shown;
    Box box{title, text, style, systemPlacement};
    {
        QMutexLocker lock(&mutex_);
        boxes_.append(box);
        shown = whileShown;
    }
    if (shown)
        shown(box);
    // Taken after the callback, so an answer queued while the box is open can serve this very box.
    QMutexLocker lock(&mutex_);
    return answers_.isEmpty() ? default_ : answers_.takeFirst();
}
