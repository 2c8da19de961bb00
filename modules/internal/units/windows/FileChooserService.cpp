/*
 * Routes requests for file names to the installed chooser, with Qt's dialogs as the fallback.
 */
#include "FileChooserService.h"

#include <QFileDialog>

namespace {

class QtFileChooser : public IFileChooser {
public:
    QString openFileName(QWidget *parent, const QString &caption, const QString &filter) override
    {
        return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
    }
    QString saveFileName(QWidget *parent, const QString &caption, const QString &filter) override
    {
        return QFileDialog::getSaveFileName(parent, caption, QString(), filter);
    }
};

// Borrowed, never deleted here; whoever installs a chooser keeps it alive until it is replaced.
IFileChooser *g_service = nullptr;

} // namespace

namespace FileChoosers {

IFileChooser *service()
{
    // Built on the first call, even when another chooser is installed.
    static QtFileChooser qt;
    return g_service ? g_service : &qt;
}

void setService(IFileChooser *s) { g_service = s; }

} // namespace FileChoosers
