#pragma once
// The platform's file chooser behind an interface: the interface thread shows
// the real dialogs, tests script the chosen names.

#include <QString>

class QWidget;

class IFileChooser {
public:
    virtual ~IFileChooser() = default;
    // An existing file to open; empty when the user cancelled.
    virtual QString openFile(QWidget *parent, const QString &caption, const QString &filter) = 0;
    // The name of a file to write; empty when the user cancelled.
    virtual QString saveFile(QWidget *parent, const QString &caption, const QString &filter) = 0;
};

namespace FileChoosers {
// The service in use: the one set, else the QFileDialog implementation.
IFileChooser *service();
// nullptr restores the QFileDialog implementation.
void setService(IFileChooser *service);
} // namespace FileChoosers
