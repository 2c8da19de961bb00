/*
 * Hands callers the chooser last set or, while none is set, one backed by QFileDialog.
 */
#include "FileChooser.h"

#include <QFileDialog>

namespace {

class QtFileChooser : public IFileChooser {
public:
    QString openFile(QWidget *parent, const QString &caption, const QString &filter) override
    {
        return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
    }
    QString saveFile(QWidget *parent, const QString &caption, const QString &filter) override
    {
        return QFileDialog::getSaveFileName(parent, caption, QString(), filter);
    }
};

QtFileChooser &qtChooser()
{
    static QtFileChooser chooser;
    return chooser;
}

// Not owned: nothing here deletes it, so a chooser must outlive its use or be replaced, with
// nullptr if need be, before it goes.
IFileChooser *current = nullptr;

} // namespace

namespace FileChoosers {

IFileChooser *service()
{
    return current ? current : &qtChooser();
}

void setService(IFileChooser *service)
{
    current = service;
}

} // namespace FileChoosers
