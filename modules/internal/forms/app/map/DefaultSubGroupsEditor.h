#pragma once
// The object groups editor: the groups of the web interface as tabs, the
// objects of the active tab as tiles, a docked objects pane to drag objects
// from onto the tiles or a tab, and a floating save button that sends the
// group membership to the server. A top-level window, one at a time: created
// by "Edytuj grupy", freed when it closes. While it is open its opener, the
// main window, the system tree and the help pane are disabled.

#include "KartyGrup.h"
#include "OknoDialogowe.h"
#include "SerwerDB.h"

#include <QMainWindow>
#include <QPointer>

class QAction;
class QDockWidget;
class QMenu;
class QScrollArea;
class QTabBar;
class TFormDefaultSubGroupsEditorSave;
class TFormDefaultSubGroupsObjects;
class TFormKafelekObiektu;

class TFormDefaultSubGroupsEditor : public QMainWindow, public TMenuKartGrup {
    Q_OBJECT
public:
    TFormDefaultSubGroupsEditor();
    ~TFormDefaultSubGroupsEditor() override;

    TOtwierajacy FormaZKtorejPokazalem;
    int KliknietaKarta = -1;
    bool MakePopup = false;
    bool CzySaJakiesZmianyIMamZapytacOZapis = false;
    bool ZamknijPrzyZapisie = false;
    int WynikOperacji = 0;
    int IloscKafli = 0;

    virtual void PokazDostepneObiekty(int AStyle = 0);
    virtual void Pokaz(QWidget *FormaZKtorejPokazuje, const QString &Tryb, int IndexKafelkaKtoryMamPokazac);
    virtual void ZapiszZmiany();
    virtual void DodajKafelObiektu(int Id, int IndexObiektu, bool CzyMamZatrzymacInterfejs,
                                   const QString &NazwaObiektu);
    virtual void WyswietlObiektySubGrupy(int IndeksSubGrupy);
    virtual void ZwolnijWszystkieObiekty();
    virtual void WyswietlZdefiniowaneSubGrupy();
    virtual void ZmienKolorOczka();
    virtual void PokazDyskietkeDoZapisu();
    // Accepts a drag from the objects pane's list; anything else is refused.
    virtual bool DragOver(QObject *Source);
    // Puts the dragged object into the group of the active tab (tab 0: none).
    virtual void DragDrop();
    virtual void EdytujGrupeMap();
    virtual void UsunGrupeKarte();
    virtual void ZapiszPrzypisanie();
    virtual void UkryjDyskietkeDoZapisu();
    // Drop on the tab row: the object joins the active group tab.
    void DragDropNaKarty();

    // The caption and the colour of tab Index.
    QString NazwaKarty(int Index) const;
    TColor KolorKarty(int Index) const;
    // The tile named "Kafel_" + Numer, or null.
    TFormKafelekObiektu *Kafel(int Numer) const;
    // Height of the tile list for IloscKafli tiles at width Szerokosc.
    static int WysokoscListy(int Szerokosc, int IloscKafli);
    void UstawWysokoscListy();
    // Right-click menu of the tab row at a tab, as a right press there does.
    void OtworzMenuKart(int Karta, const QPoint &Globalnie);
    void PopupMenuTabsPopup();
    void Dodajgrupe1Click();
    void EdytujGrupe1Click();
    void UsunGrupe1Click();

    QTabBar *RzPageControl1 = nullptr;
    QWidget *PanelBelkaDolnaKoloru = nullptr;
    QScrollArea *ScrollBox1 = nullptr;
    QWidget *ListaKafelkow = nullptr;
    QWidget *PanelKafli = nullptr; // the tile area (the save button's place)
    QDockWidget *LewyPanel = nullptr;
    TFormDefaultSubGroupsEditorSave *Zapis = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
    void FormClose();
    void RzPageControl1PageChange();
    void UstawKolorBelki();
    void UlozKafle();
    void UstawPrzyjmowanie(QWidget *w);
    void UstawPozycjeZapisu();

    bool m_zamkniety = false;
    bool m_zablokowalem = false;
};

extern TFormDefaultSubGroupsEditor *FormDefaultSubGroupsEditor;
