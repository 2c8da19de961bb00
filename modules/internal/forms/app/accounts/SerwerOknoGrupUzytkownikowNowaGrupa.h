#pragma once
// The group dialog: adds a user group ("Dodaj") or changes one ("Edytuj"):
// name, description, access level 1 to 5 and avatar. A top-level window
// created once; while it is open the window it was shown over is disabled.
//
// Editing sends all four values under the group's ID taken when the dialog
// opened; the group is looked up again by that id when "Zapisz" is clicked.

#include "OknoDialogowe.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TAvatarBox;
class TPobieranieAvatara;

class TFormSerwerOknoGrupUzytkownikowNowaGrupa : public QWidget {
    Q_OBJECT
public:
    // Registers the dialog with the completion step.
    TFormSerwerOknoGrupUzytkownikowNowaGrupa();
    ~TFormSerwerOknoGrupUzytkownikowNowaGrupa() override;

    int IndeksEdytowanego = -1; // table index of the edited group
    qint32 IDEdytowanego = -1;  // its ID when the dialog opened

    QString Base64Obrazka() const;
    QString Base64Znacznik() const;
    QString RozszerzenieGrafiki() const;

    // Shows the dialog over OknoZKtoregoPokazuje: Tryb "Dodaj", or "Edytuj" for
    // the group at table index IndeksElementu.
    void PokazOknoNowaGrupa(QWidget *OknoZKtoregoPokazuje, const QString &Tryb, int IndeksElementu);

    // The stored avatar of the group at that table index, or its fetch.
    void WczytajObrazekZListyIWyswietlWImage(int IndeksElementuZListy);
    // Queues the thumbnail of the group; no wait window.
    void PobierzAvatar(qint32 ID);

    QLabel *Label2 = nullptr;
    QLineEdit *Edit5 = nullptr; // name
    QComboBox *ComboBox1 = nullptr; // access level
    QLineEdit *Edit1 = nullptr; // description
    QPushButton *Button1 = nullptr; // "Dodaj" / "Zapisz"
    QPushButton *Button2 = nullptr; // "Anuluj"
    TAvatarBox *PanelAvatara = nullptr;

public slots:
    void Button1Click();
    void Button2Click();
    void Edit5Change();
    void Image1Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool TrybDodawania() const;

    TOtwierajacy Otwierajacy_;
    TPobieranieAvatara *Avatar_ = nullptr;
};

extern TFormSerwerOknoGrupUzytkownikowNowaGrupa *FormSerwerOknoGrupUzytkownikowNowaGrupa;
