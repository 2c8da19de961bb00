#pragma once
// A scripted file chooser: while it lives it is the installed service, answers
// from a queue of names (empty: cancelled) and records every call.

#include "FileChooser.h"

#include <QList>
#include <QString>

class FakeFileChooser : public IFileChooser {
public:
    struct Call {
        bool save = false;
        QString caption;
        QString filter;
    };

    FakeFileChooser();
    ~FakeFileChooser() override;
    FakeFileChooser(const FakeFileChooser &) = delete;
    FakeFileChooser &operator=(const FakeFileChooser &) = delete;

    // The next chosen names, in order; once they run out, the user cancels.
    void choose(const QString &path) { answers.append(path); }

    QList<Call> calls;
    QList<QString> answers;

    QString openFile(QWidget *parent, const QString &caption, const QString &filter) override;
    QString saveFile(QWidget *parent, const QString &caption, const QString &filter) override;

private:
    QString next(bool save, const QString &caption, const QString &filter);
    IFileChooser *previous_;
};
