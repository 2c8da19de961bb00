#pragma once
// The tab page "Obiekty wirtualne": the virtual objects of DB, with commands
// to add, open, refresh and delete them.

#include <QWidget>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QStackedWidget;
class QStatusBar;
class QToolButton;
class TListViewEx;

class TFormSerwerObiektyWirtualne : public QWidget {
    Q_OBJECT
public:
    explicit TFormSerwerObiektyWirtualne(QWidget *parent = nullptr);
    ~TFormSerwerObiektyWirtualne() override;

    bool CzySortowanieWlaczone = false;
    int ColumnToSort = 0;
    bool SortType = false;

    void WyswietlObiektyWirtualneNaLiscie();
    // Deletes the objects of the selected rows after a question (task 23).
    void UsunWirtualneObiekty();

    QToolButton *RzToolButton7 = nullptr; // "Dodaj"
    QToolButton *RzToolButton2 = nullptr; // "Odśwież"
    QWidget *Panel13 = nullptr;
    QToolButton *RzToolButton4 = nullptr; // "Usuń zaznaczone"
    QStackedWidget *PanelListy = nullptr;
    TListViewEx *ListViewEx1 = nullptr;
    QWidget *PanelBrakWirtualnychObiektow = nullptr;
    QLabel *LabelBrakWirtualnychObiektow = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    QPushButton *ButtonTest = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *DodajNowyWirtualnyObiekt1 = nullptr;
    QAction *UsunZaznaczoneObiekty1 = nullptr;
    QAction *ZaznaczWszystkie1 = nullptr;
    QAction *OdznaczWszystkie1 = nullptr;

public slots:
    void DodajClick();
    void RzToolButton2Click();
    void UsunClick();
    void ListViewEx1Click();
    void ListViewEx1DblClick();
    void ListViewEx1ColumnClick(int Column);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};

extern TFormSerwerObiektyWirtualne *FormSerwerObiektyWirtualne;

// Opens "Obiekty wirtualne" (KartyOknaGlownego.h); a new page fetches the objects (task 16).
void PokazKarteObiektyWirtualne();
