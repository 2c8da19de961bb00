#pragma once
// A scripted file chooser: while it lives it is the installed chooser, answers
// with the next queued path (empty: the user cancelled) and records each call.

#include "WyborPliku.h"

#include <QList>
#include <QString>
#include <QStringList>

class FakeFileChooser : public IWyborPliku {
public:
    struct Call {
        QString title;
        QString filter;
    };

    FakeFileChooser() { WyborPliku::setService(this); }
    ~FakeFileChooser() override { WyborPliku::setService(nullptr); }
    FakeFileChooser(const FakeFileChooser &) = delete;
    FakeFileChooser &operator=(const FakeFileChooser &) = delete;

    void answer(const QString &path) { answers_ << path; }
    QList<Call> calls() const { return calls_; }

    QString WybierzPlikDoOtwarcia(QWidget *, const QString &Tytul, const QString &Filtr) override
    {
        calls_.append({Tytul, Filtr});
        return answers_.isEmpty() ? QString() : answers_.takeFirst();
    }

private:
    QStringList answers_;
    QList<Call> calls_;
};
