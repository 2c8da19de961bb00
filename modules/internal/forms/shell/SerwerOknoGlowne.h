#pragma once
// The main window: the hub of the program while the user is logged in. It owns
// the model DB, carries the main menu and the tool bar, hosts every
// configuration page as a tab of RzPageControl1 and is the dock site of the
// system tree and the help pane.
//
// A page form put into a tab (OtworzKarte) is freed when its tab closes; its
// global instance must empty itself then (a QPointer, or a reset in the form's
// destructor, which also frees what the form holds). A page form may declare
// these invokable methods, which the main window calls when they exist:
//   WyswietlDane()                      "Dostęp do systemu", "Pliki": tab click
//   WyswietlKontaNaLiscie()             "Użytkownicy": RefreshPageContent
//   WyswietlGrupyNaLiscie()             "Grupy": RefreshPageContent
//   DodajGrupyDoKartyWEdycjiObiektow()  "Powiązania": tab click; the page's
//                                       property IndeksOstatnioOgladanejGrupy
//                                       then selects a tab of its RzPageControl2
// The help pane (the dock widget "FormSerwerSamouczek") may declare
// PokazPomocNaTematKarty(int), which Samouczek calls with the card to show.

#include "StanProgramu.h"
#include "SerwerFunkcjePliki.h"

#include <QMainWindow>
#include <QString>

#include <functional>

class QAction;
class QDockWidget;
class TDocking;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QToolBar;
class QToolButton;

class TFormSerwerOknoGlowne : public QMainWindow {
    Q_OBJECT
public:
    // What CheckTabIsCreatedInPageControl gives when there is no such tab.
    static constexpr int BrakKarty = 2147483647;
    // The colour of every tab.
    static constexpr int KolorKartyR = 0, KolorKartyG = 147, KolorKartyB = 255;
    // The objectNames of the two docked panes.
    static constexpr char DrzewoSystemu[] = "FormSerwerDrzewoSystemu";
    static constexpr char SamouczekPanel[] = "FormSerwerSamouczek";

    TFormSerwerOknoGlowne();
    ~TFormSerwerOknoGlowne() override;

    // The program-wide code of the awaited task (StanProgramu.h).
    int &AktualneZadanie = ::AktualneZadanie;
    // The window is in service mode (the service-mode switch and the service login).
    bool TrybSerwisowy = false;
    bool PokazalemJuzToOkno = false;
    // Language of the UI text table; always 1.
    int Jezyk = 1;

    // Ends the program; QCoreApplication::quit unless replaced.
    std::function<void()> ZakonczAplikacje;
    // What "program.cfg" receives when the window closes: unless replaced, what
    // the file holds with the login window's part taken from that window.
    std::function<TProgramSettings()> UstawieniaProgramu;

    // One page to open as a tab.
    struct TOtwieranaKarta {
        QString Nazwa;                    // the tab's caption
        // The page form's global instance, created first (with its fetches) when
        // it is empty. The form moves into the new tab.
        std::function<QWidget *()> Forma;
        std::function<void()> Wyswietl;   // redraws the page from DB
        bool Samouczek = true;            // the help card follows
        QString Blad;                     // logged as "ERROR_APP" when the opening fails
    };
    // The page-opening pattern: activates the tab `Nazwa` when it is open;
    // otherwise adds it and puts the page form into it. Then the page redraws
    // itself. Gives the tab's page form (null when it has none).
    QWidget *OtworzKarte(const TOtwieranaKarta &Karta);
    // The page form in tab Index, or null.
    QWidget *FormaKarty(int Index) const;

    // Shows the pane (a dock widget named DrzewoSystemu or SamouczekPanel);
    // creates and docks it first when it does not exist: the system tree into
    // the left area, the help pane into the right one, tabbed with a pane that
    // is already there, 350 pixels wide.
    QDockWidget *PokazPanel(const QString &Nazwa);
    // The pane of that name, or null.
    QDockWidget *Panel(const QString &Nazwa) const;

    void EdytujMenuGlowne();
    void ClearFormVariables();
    void RefreshPageContent();
    void PrzywrocHasloAdministratora();
    void ZamknijKarte(int Index);
    void ZamknijWszystkieKarty();
    void AnalizujIloscKart();
    void ZamknijWszystkieOproczWybranejKarty();
    static int CheckTabIsCreatedInPageControl(const QTabWidget *PageControl, const QString &Name);
    static bool CheckIsSelectedTabInPageControl(const QTabWidget *PageControl, const QString &Name);
    void Samouczek();
    void OdswiezCalyProjekt();
    void Wyloguj();
    // The service-mode switch: TrybSerwisowy, the "Funkcje serwisowe" menu
    // shown and "Tryb serwisowy" hidden.
    void WlaczTrybSerwisowy();

    // Controls.
    QMenuBar *MainMenu1 = nullptr;
    QToolBar *BelkaGorna = nullptr;
    QToolButton *RzToolButton6 = nullptr;       // "Wyloguj"
    QToolButton *RzToolButtonRestart = nullptr; // "Odśwież cały projekt"
    QToolButton *RzToolButton13 = nullptr;      // "Pomoc"
    QPushButton *Button1 = nullptr;             // "TEST 1"
    QWidget *Panel1 = nullptr;
    QStackedWidget *Panel4 = nullptr;           // PanelBrak or RzPageControl1 in front
    QWidget *PanelBrak = nullptr;
    QLabel *LabelBrak = nullptr;
    QTabWidget *RzPageControl1 = nullptr;
    QMenu *PopupMenuZakladki = nullptr;

    QMenu *Plik1 = nullptr;
    QAction *Wyloguj1 = nullptr;
    QAction *TrybSerwisowy1 = nullptr;
    QAction *Zakoncz1 = nullptr;
    QMenu *Edytuj1 = nullptr;
    QAction *Refresh1 = nullptr;
    QMenu *Widok1 = nullptr;
    QMenu *PaskiNarzedzi1 = nullptr;
    QAction *DrzewoSystemu1 = nullptr;
    QAction *Pomocnik1 = nullptr;
    QMenu *Narzedzia1 = nullptr;
    QAction *PrzywrocHasloAdministratora1 = nullptr;
    QAction *Ustawienia1 = nullptr;
    QMenu *Karty1 = nullptr;
    QAction *Ogolne1 = nullptr;
    QMenu *Dostepdosystemu1 = nullptr;
    QAction *Grupyuzytkownikow1 = nullptr;
    QAction *Uytkownicy1 = nullptr;
    QMenu *Urzadzenia1 = nullptr;
    QAction *Urzadzenia2 = nullptr;
    QAction *ObiektyRzeczywiste1 = nullptr;
    QAction *ObiektyWirtualne1 = nullptr;
    QAction *Obiekty1 = nullptr;
    QMenu *Pomoc1 = nullptr;
    QAction *Pomoc2 = nullptr;
    QAction *CheckForUpdate1 = nullptr;
    QMenu *Funkcjeserwisowe1 = nullptr;
    QMenu *Serwer1 = nullptr;
    QAction *Konsola3 = nullptr;
    QMenu *Aplikacja1 = nullptr;
    QAction *Konsola1 = nullptr;                // "DEBUG"
    QAction *Zamknijkart1 = nullptr;
    QAction *Zamknijwszystkieoprcztejkarty1 = nullptr;
    QAction *Zamknijwszystkiekarty1 = nullptr;

public slots:
    void RzPageControl1Close(int Index);
    void RzPageControl1PageChange();
    // A click on the active tab; `Prawy` for the right mouse button.
    void RzPageControl1TabClick(bool Prawy);
    void Button1Click();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void FormShow();
    bool FormCloseQuery();
    void FormClose();
    void UtworzMenu();
    void PopupMenuZakladkiPopup();
    void UsunKarte(int Index);
    QDockWidget *UtworzPanel(const QString &Nazwa);

    void PrzywrocUkladPaneli();
    void ZapiszUkladPaneli();

    // The layout storage it holds belongs to the window and writes only when
    // saved, so nothing is written while the window is destroyed.
    TDocking *Dokowanie = nullptr;
    QAction *m_akcjaButton1 = nullptr;
    int KliknietaKarta = 0;
    bool m_utworzylemDB = false;
};

extern TFormSerwerOknoGlowne *FormSerwerOknoGlowne;
