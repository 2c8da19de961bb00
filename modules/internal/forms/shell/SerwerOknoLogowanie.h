#pragma once
// The login window: the server as host or host:port, a user name and a
// password. "Zaloguj" saves the settings, creates the session queue when there
// is none, fills it and queues the login; the answer and the completion of
// task 1 decide whether the main window follows.

#include "PlikListySerwerow.h"
#include "SerwerFunkcjePliki.h"

#include "OknoDialogowe.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TFormSerwerOknoCzekania;


class TFormSerwerOknoLogowanie : public QWidget {
    Q_OBJECT
public:
    // Makes the working folders and the initial files (makeDirAndFiles).
    TFormSerwerOknoLogowanie();
    ~TFormSerwerOknoLogowanie() override;

    // The window that opened this one; disabled while this window is open.
    TOtwierajacy OknoZKtoregoPokazalem;
    // 0 when a login is sent, 100 when the server accepted it, 43 while the
    // user aborts it in the wait window.
    quint8 WynikOperacji = 0;

    // Hooks to other units; an empty hook does nothing or answers nothing.
    // True while the start menu is showing: closing this window then does not
    // end the program.
    std::function<bool()> OknoWyboruWidoczne;
    // Puts into the settings what the other windows hold (the configurator
    // path, the system tree pane) before this window saves them. Without it
    // they keep what the file holds.
    std::function<void(TProgramSettings &)> PobierzUstawieniaInnychOkien;
    // The server list in file order; without it the list stays hidden.
    std::function<QList<TWpisListySerwerow>()> WczytajListeSerwerow;
    // Opens the server list window over this one.
    std::function<void(QWidget *OknoWywolujace)> PokazListeSerwerow;
    // Ends the program; QCoreApplication::quit unless a test sets another.
    std::function<void()> ZakonczAplikacje;

    // Shows the window centred over FormaZKtorejPokazuj and disables that window.
    void PokazOknoLogowania(QWidget *FormaZKtorejPokazuj);
    // Refills ComboBox1 with the trimmed names of the server list.
    void WczytajPlikZListaSerwerow();
    // Fills URL, login and password from the first entry named as ComboBox1.
    void WczytajURLLoginPasswordZCombo();

    // This window's part of "program.cfg": saveURL, URL, login, indexOfConnection.
    void PobierzUstawienia(TProgramSettings &Ustawienia) const;
    void ZastosujUstawienia(const TProgramSettings &Ustawienia);

    // Host and port of a typed server address: host:port, or the host alone on
    // port "443". The port is not validated.
    static QPair<QString, QString> RozdzielAdresSerwera(const QString &Adres);

    QLabel *Label1 = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *Edit3 = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QLabel *Label4 = nullptr;
    QLineEdit *Edit2 = nullptr;
    QCheckBox *CheckBox2 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button1 = nullptr;

public slots:
    void Button1Click();
    void Button2Click();
    void CheckBox2Click();
    void ComboBox1Change();
    void Edit1Change();
    void Edit2Change();
    void Edit3Change();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void FormShow();
    void FormClose();
    // Key presses of Edit1 and Edit3, and of Edit2; true when the key was swallowed.
    bool Edit1KeyPress(QKeyEvent *event);
    bool Edit2KeyPress(QKeyEvent *event);
    bool KlawiszEdycji(QKeyEvent *event);
    void WlaczZaloguj();
    void ZapiszUstawienia();
    void PolaczZOknemCzekania();
    void PrzerwanieWOknieCzekania();
    void WznowienieWOknieCzekania();

    QPointer<TFormSerwerOknoCzekania> PolaczoneOknoCzekania_;
};

extern TFormSerwerOknoLogowanie *FormSerwerOknoLogowanie;
