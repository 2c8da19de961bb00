#pragma once
// The service login: the service-mode access code switches the main window
// into service mode (the service menu and the statistics node). It does not
// change the program's service flags: the port rule and the test buttons stay.

#include "OknoDialogowe.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

class TFormSerwerTrybSerwisowyLogowanie : public QWidget {
    Q_OBJECT
public:
    TFormSerwerTrybSerwisowyLogowanie();
    ~TFormSerwerTrybSerwisowyLogowanie() override;

    virtual void PokazOkno(QWidget *FormaZKtorejPokazuje);
    virtual void OperacjePoZalogowaniu();

    QLabel *Label2 = nullptr;
    QLineEdit *Edit3 = nullptr;
    QPushButton *Button1 = nullptr; // "Zaloguj"
    QPushButton *Button2 = nullptr; // "Anuluj"

public slots:
    void Button1Click();
    void Button2Click();
    void Edit3Change();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TOtwierajacy FormaZKtorejPokazalem;
};

extern TFormSerwerTrybSerwisowyLogowanie *FormSerwerTrybSerwisowyLogowanie;
