#pragma once
// The entry dialog of the server list: name, URL, login and password of one
// server, added as a new row ("Dodaj") or replacing a row ("Edytuj").

#include "OknoDialogowe.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TFormListaSerwerowAdd : public QWidget {
    Q_OBJECT
public:
    TFormListaSerwerowAdd();
    ~TFormListaSerwerowAdd() override;

    int IndeksElementuEdytowanego = -1;
    TOtwierajacy OknoZKtoregoPokazywalem;

    // Tryb "Dodaj" (IndeksElementu -1) or "Edytuj" (the row's index).
    void PokazOkno(QWidget *OknoZKtoregoPokazuje, const QString &Tryb, int IndeksElementu);

    QLabel *Label1 = nullptr;
    QLineEdit *Edit1 = nullptr; // "Nazwa"
    QLineEdit *Edit3 = nullptr; // "URL"
    QLineEdit *Edit4 = nullptr; // "Login"
    QLineEdit *Edit2 = nullptr; // "Hasło"
    QCheckBox *CheckBox1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;

public slots:
    void Button1Click();
    void Button2Click();
    void CheckBox1Click();
    void EditChange();

protected:
    void closeEvent(QCloseEvent *event) override;
};

extern TFormListaSerwerowAdd *FormListaSerwerowAdd;
