#include "FakeFileChooser.h"

FakeFileChooser::FakeFileChooser() : previous_(FileChoosers::service())
{
    FileChoosers::setService(this);
}

FakeFileChooser::~FakeFileChooser()
{
    if (FileChoosers::service() == this)
        FileChoosers::setService(previous_);
}

QString FakeFileChooser::next(bool save, const QString &caption, const QString &filter)
{
    calls_.append(Call{save, caption, filter});
    return paths_.isEmpty() ? QString() : paths_.takeFirst();
}

QString FakeFileChooser::openFileName(QWidget *, const QString &caption, const QString &filter)
{
    return next(false, caption, filter);
}

QString FakeFileChooser::saveFileName(QWidget *, const QString &caption, const QString &filter)
{
    return next(true, caption, filter);
}
