#pragma once
// The help window: the program's version, the build date of its executable,
// the operating system, what is new, and the way to the update window.

#include "OknoDialogowe.h"

#include <QWidget>

class QLabel;
class QPushButton;

class TFormPomoc : public QWidget {
    Q_OBJECT
public:
    TFormPomoc();
    ~TFormPomoc() override;

    virtual void PokazOknoPomocy(QWidget *OknoZKtoregoPokazuje);

    // The build time of an executable in seconds since 1970-01-01 UTC: the
    // time its file was last written; 0 when it cannot be read.
    static qint64 ZwrocCzasKompilacji(const QString &FileName);

    QLabel *Label4 = nullptr;  // "Kestrova"
    QLabel *Label1 = nullptr;  // version
    QLabel *Label2 = nullptr;  // build date
    QLabel *Label8 = nullptr;  // operating system
    QLabel *Label12 = nullptr; // its version number
    QPushButton *Button1 = nullptr; // "Sprawdź aktualizacje"
    QPushButton *Button2 = nullptr; // hidden

public slots:
    void Button1Click();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    TOtwierajacy OknoZKtoregoPokazalem;
};

extern TFormPomoc *FormPomoc;
