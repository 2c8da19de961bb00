#pragma once
// The password dialog: a new password for one account, typed twice and sent
// hashed. A top-level window created once; while it is open the window it was
// opened over is disabled.
//
// The account is the one shown when the dialog opened: its IdUser is taken
// then and sent, whatever the table holds by the time "Zapisz" is clicked. The
// completion step closes the dialog only when the server accepted the change,
// so a refusal leaves what was typed; closing clears both boxes.

#include "OknoDialogowe.h"

#include <QWidget>

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TFormSerwerUzytkownikZmianaHasla : public QWidget {
    Q_OBJECT
public:
    // Registers the dialog with the completion step.
    TFormSerwerUzytkownikZmianaHasla();
    ~TFormSerwerUzytkownikZmianaHasla() override;

    // The window it was opened over; enabled again when this one closes.
    TOtwierajacy FormaZKtorejPokazalem;
    // Table index in DB->SerwerTablicaKont of the account, as given to PokazOkno.
    int IndeksElementu = -1;
    // IdUser of that account when the dialog opened; none for an index without an account.
    std::optional<qint32> IdUzytkownika;
    // 0 nothing pending, 100 the server accepted the change, 43 it refused it.
    int WynikOperacji = 0;

    // Shows the dialog centred over FormaZKtorejPokazuje for the account at that
    // table index, with both boxes empty, and disables that window.
    void PokazOkno(QWidget *FormaZKtorejPokazuje, int IndeksElementu);

    QLabel *Label2 = nullptr;
    QLineEdit *Edit12 = nullptr;
    QLineEdit *Edit2 = nullptr;
    QCheckBox *CheckBox1 = nullptr; // "Pokaż hasło"
    QPushButton *Button1 = nullptr; // "Zapisz"
    QPushButton *Button2 = nullptr; // "Anuluj"

public slots:
    void Button1Click();
    void Button2Click();
    void CheckBox1Click();
    void Edit12Change();
    void Edit12KeyPressEnter();

protected:
    void closeEvent(QCloseEvent *event) override;
};

extern TFormSerwerUzytkownikZmianaHasla *FormSerwerUzytkownikZmianaHasla;
