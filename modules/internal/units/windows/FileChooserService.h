#pragma once
// The platform's file choosers behind an interface: the program shows Qt's
// dialogs, tests script the chosen paths.
//
// Filters are in Qt's form: "Opis (*.png *.bmp);;Wszystkie (*)".

#include <QString>

class QWidget;

class IFileChooser {
public:
    virtual ~IFileChooser() = default;
    // The file chosen to open, or an empty text when the user cancelled.
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &filter) = 0;
    // The path chosen to save to, or an empty text when the user cancelled.
    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &filter) = 0;
};

namespace FileChoosers {
// The installed chooser; Qt's dialogs when none was installed.
IFileChooser *service();
// Installs a chooser (nullptr goes back to Qt's dialogs).
void setService(IFileChooser *service);
} // namespace FileChoosers
