#pragma once
// A scripted file chooser: while it lives it is the installed chooser, answers
// from a queue of paths (an empty path is a cancel) and records every call.

#include "FileChooserService.h"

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

    // The paths of the next choosers, in order; once they run out a chooser is cancelled.
    void choose(const QString &path) { paths_.append(path); }
    QList<Call> calls() const { return calls_; }
    int pending() const { return int(paths_.size()); }

    QString openFileName(QWidget *parent, const QString &caption, const QString &filter) override;
    QString saveFileName(QWidget *parent, const QString &caption, const QString &filter) override;

private:
    QString next(bool save, const QString &caption, const QString &filter);

    QList<QString> paths_;
    QList<Call> calls_;
    IFileChooser *previous_;
};
