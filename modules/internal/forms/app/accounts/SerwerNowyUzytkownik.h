#pragma once
// The account dialog: adds an account to the server ("Nowy") or changes one
// ("Edytuj"). A top-level window created once; while it is open the window it
// was shown over and the accounts page are disabled.
//
// Editing sends only the fields that differ from the stored account, under the
// account's IdUser taken when the dialog opened; the stored record is looked up
// again by that id when "Zapisz zmiany" is clicked. The avatar box shows the
// stored avatar, fetching its thumbnail once per opening when it is not held.

#include "OknoDialogowe.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TAvatarBox;
class TPobieranieAvatara;

class TFormSerwerNowyUzytkownik : public QWidget {
    Q_OBJECT
public:
    // Registers the dialog with the completion step.
    TFormSerwerNowyUzytkownik();
    ~TFormSerwerNowyUzytkownik() override;

    QString IDEdytowanego;      // IdUser of the edited account, as decimal text
    int IndeksEdytowanego = -1; // its table index in DB->SerwerTablicaKont
    int WynikOperacji = 0;      // 100 the add was accepted, 43 refused

    // The avatar chosen in this opening (a data URI) and its prefix.
    QString Base64Obrazka() const;
    QString Base64Znacznik() const;

    // Shows the dialog over FormaZKtorejPokazuje: Tryb "Nowy" (KtoraGrupeWskazac
    // >= 0 preselects that group index) or "Edytuj" for the account at table
    // index IndeksElementu (0: the system's administrator).
    void PokazOknoNowyUzytkownik(QWidget *FormaZKtorejPokazuje, const QString &Tryb, int IndeksElementu,
                                 int KtoraGrupeWskazac);

    // The stored avatar of the account at that table index, or its fetch.
    void WczytajObrazekZListyIWyswietlWImage(int IndeksElementuZListy);
    // Queues the thumbnail of the account; no wait window.
    void PobierzAvatar(qint32 ID);

    QLabel *Label2 = nullptr;
    QLineEdit *Edit5 = nullptr;  // display name
    QLineEdit *Edit1 = nullptr;  // login
    QLineEdit *Edit12 = nullptr; // password
    QLineEdit *Edit2 = nullptr;  // password again
    QLineEdit *Edit3 = nullptr;  // e-mail
    QComboBox *ComboBox1 = nullptr;
    QLineEdit *Edit4 = nullptr;  // title
    QLineEdit *Edit6 = nullptr;  // office
    QLineEdit *Edit7 = nullptr;  // phone
    QPlainTextEdit *JvMemo1 = nullptr;
    QCheckBox *CheckBox1 = nullptr; // "Pokaż hasło"
    QPushButton *Button1 = nullptr; // "Dodaj" / "Zapisz zmiany"
    QPushButton *Button2 = nullptr; // "Anuluj"
    QPushButton *Button3 = nullptr; // "Edytuj hasło"
    TAvatarBox *PanelAvatara = nullptr;

public slots:
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void CheckBox1Click();
    void Edit5Change();
    // Chooses a picture file for the avatar.
    void Image1Click();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool TrybDodawania() const;
    void WypelnijComboBoxGrup();
    void Dodaj();
    void Zapisz();

    TOtwierajacy Otwierajacy_;
    TPobieranieAvatara *Avatar_ = nullptr;
};

extern TFormSerwerNowyUzytkownik *FormSerwerNowyUzytkownik;
