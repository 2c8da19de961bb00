#pragma once
// The start menu: log in, open the extras (preferences, service disk) or end
// the program. Each show reads the settings, starts the update check and
// examines the first command-line argument, which may switch service mode on.

#include "SerwerFunkcjePliki.h"

#include <QLabel>
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <functional>

class QAction;
class QMenu;
class QPushButton;
class QToolButton;

// A label that reacts to a click like a link.
class TEtykietaOdnosnika : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

class TFormOknoWyboru : public QWidget {
    Q_OBJECT
public:
    TFormOknoWyboru();
    ~TFormOknoWyboru() override;

    // Declared, not used.
    bool Zamknij = false;

    // The arguments of the process after the program's name; set at creation,
    // tests set their own.
    QStringList ParametryProgramu;

    // The maker's web page and e-mail address opened by the bottom labels:
    // "website_url" (an http or https address) and "contact_email" of
    // service.cfg, these when a value is unset or unusable. Read at creation and
    // at each show.
    static constexpr char DomyslnaStrona[] = "https://kestrova.example/";
    static constexpr char DomyslnyEmail[] = "kontakt@kestrova.example";
    QUrl AdresStrony;
    QString AdresEmail;
    void WczytajAdresy();

    // Hooks to the windows of other units; an empty hook does nothing.
    // Opens the login window with the calling window (PokazOknoLogowania).
    std::function<void(QWidget *OknoWywolujace)> PokazOknoLogowania;
    // Opens the preferences window on its last page (PokazOknoPreferencji).
    std::function<void(QWidget *OknoWywolujace)> PokazOknoPreferencji;
    // Opens the service-disk window (TFormNetworkSettings.PokazOkno).
    std::function<void(QWidget *OknoWywolujace)> PokazOknoNastawSieciowych;
    // Starts one background update check.
    std::function<void()> SprawdzAktualizacje;
    // Fills the settings with what the controls of the other windows hold now,
    // and takes back what readSettings left in them.
    std::function<void(TProgramSettings &)> PobierzUstawienia;
    std::function<void(const TProgramSettings &)> ZastosujUstawienia;
    // The service-mode switch in the main window (its TrybSerwisowy field and
    // service menus) and in the system tree pane (DodajStatystyki, only while
    // the pane exists).
    std::function<void()> WlaczTrybSerwisowyOknaGlownego;
    std::function<void()> DodajStatystyki;
    // Asks the desktop to open an address; QDesktopServices::openUrl unless a
    // test sets another.
    std::function<void(const QUrl &)> OtworzAdres;
    // Ends the program; QCoreApplication::quit unless a test sets another.
    std::function<void()> ZakonczAplikacje;

    // Examines the first argument of ParametryProgramu; never throws.
    void ObslugaParametrow();

    // The "mailto:" address of the mail label.
    QUrl AdresWiadomosci() const;

    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QToolButton *RzToolButton5 = nullptr;
    QToolButton *RzToolButton3 = nullptr;
    QToolButton *RzToolButton7 = nullptr;
    QToolButton *RzToolButton6 = nullptr;
    QPushButton *ButtonTest1 = nullptr;
    TEtykietaOdnosnika *LabelWWW = nullptr;
    TEtykietaOdnosnika *LabelMAIL = nullptr;
    QLabel *LabelWersja = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Ustawienia1 = nullptr;
    QAction *Przygotujnastawyserwisowe1 = nullptr;

public slots:
    void RzToolButton5Click();
    void RzToolButton3Click();
    void RzToolButton7Click();
    void Ustawienia1Click();
    void Przygotujnastawyserwisowe1Click();
    void LabelWWWClick();
    void LabelMAILClick();

protected:
    void showEvent(QShowEvent *event) override;
    // The close box and the window menu's close end the program; a close from
    // code only closes the window (a finished login hides it instead).
    void closeEvent(QCloseEvent *event) override;

private:
    void FormShow();
    void WlaczTrybSerwisowy();
};

extern TFormOknoWyboru *FormOknoWyboru;
