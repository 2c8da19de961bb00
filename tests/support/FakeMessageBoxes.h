#pragma once
// A scripted message-box service: while it lives it is the installed service,
// answers boxes from a queue and records every box it was asked to show.

#include "MessageBoxService.h"

#include <QList>
#include <QMutex>
#include <QString>

#include <functional>

class FakeMessageBoxes : public IMessageBoxService {
public:
    struct Box {
        QString title;
        QString text;
        int style = 0;
        bool systemPlacement = false;
    };

    FakeMessageBoxes();
    ~FakeMessageBoxes() override;
    FakeMessageBoxes(const FakeMessageBoxes &) = delete;
    FakeMessageBoxes &operator=(const FakeMessageBoxes &) = delete;

    // Queues the answers of the next boxes, in order.
    void answer(MessageBoxAnswer next);
    void answer(std::initializer_list<MessageBoxAnswer> next);
    // The answer of a box once the queue is empty; Closed unless set.
    void setDefaultAnswer(MessageBoxAnswer answer);

    QList<Box> boxes() const;
    Box last() const; // an empty Box when none was shown
    int pendingAnswers() const;
    void clear(); // forgets the boxes and the queued answers

    // Runs while a box is "open", before it is answered (what may happen meanwhile).
    std::function<void(const Box &)> whileShown;

    MessageBoxAnswer show(const QString &title, const QString &text, int style,
                          bool systemPlacement = false) override;

private:
    mutable QMutex mutex_; // boxes may come from any thread
    QList<MessageBoxAnswer> answers_;
    QList<Box> boxes_;
    MessageBoxAnswer default_ = MessageBoxAnswer::Closed;
    IMessageBoxService *previous_;
};
