/*
 * Installs itself as the file chooser service and answers both open and save requests from a
 * single shared queue.
 */
#include "FakeFileChooser.h"

FakeFileChooser::FakeFileChooser() : previous_(FileChoosers::service())
{
    FileChoosers::setService(this);
}

FakeFileChooser::~FakeFileChooser()
{
    // Puts the old service back only if this one is still installed, so a chooser set later stays
    // in place.
    if (FileChoosers::service() == this)
        FileChoosers::setService(previous_);
}

QString FakeFileChooser::next(bool save, const QString &caption, const QString &filter)
{
    calls.append({save, caption, filter});
    return answers.isEmpty() ? QString() : answers.takeFirst();
}

QString FakeFileChooser::openFile(QWidget *, const QString &caption, const QString &filter)
{
    return next(false, caption, filter);
}

QString FakeFileChooser::saveFile(QWidget *, const QString &caption, const QString &filter)
{
    return next(true, caption, filter);
}
