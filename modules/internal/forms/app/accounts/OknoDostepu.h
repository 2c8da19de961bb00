#pragma once
// The access summary page "Dostęp do systemu": how many user groups and
// accounts the server has, with the ways to the pages "Grupy" and "Użytkownicy".

#include <QWidget>

class QLineEdit;
class QPushButton;
class QToolButton;

class TFormOknoDostepu : public QWidget {
    Q_OBJECT
public:
    // Registers the page with the completion step.
    explicit TFormOknoDostepu(QWidget *parent = nullptr);
    ~TFormOknoDostepu() override;

    QToolButton *RzToolButton1 = nullptr; // "Odśwież"
    QLineEdit *Edit25 = nullptr;          // groups
    QLineEdit *Edit1 = nullptr;           // accounts
    QPushButton *Button1 = nullptr;       // "Pokaż grupy"
    QPushButton *Button2 = nullptr;       // "Pokaż użytkowników"

public slots:
    // The counts of DB->SerwerStatystyki.
    void WyswietlDane();
    // Wait window, task 5 and the fetches of the groups and accounts.
    void RzToolButton1Click();
    void Button1Click();
    void Button2Click();
};

extern TFormOknoDostepu *FormOknoDostepu;

// Opens the "Dostęp do systemu" tab, or brings it to the front; a new page
// fetches the groups and accounts first.
void PokazKarteDostepDoSystemu();
