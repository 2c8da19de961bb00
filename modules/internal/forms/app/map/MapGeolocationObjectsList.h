#pragma once
// The tab page "Lokalizacja obiektów": every real object with its geographic
// position, grouped by device; the map editor opens from here on one object.
// Each row carries its object's IdObject; the action looks the object up again
// by that id.

#include "ListaObiektowUrzadzen.h"

#include <QWidget>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QStackedWidget;
class QStatusBar;
class QToolButton;
class TListViewEx;

class TFormMapGeolocationObjectsList : public QWidget, public TSortowanieListy {
    Q_OBJECT
public:
    enum Kolumna { KolumnaNr, KolumnaIdObject, KolumnaNrObiektu, KolumnaNazwa, KolumnaSzerokosc, KolumnaDlugosc };

    explicit TFormMapGeolocationObjectsList(QWidget *parent = nullptr);
    ~TFormMapGeolocationObjectsList() override;

    // Refills the list from DB (the argument is not used).
    virtual void WyswietlObiekty(bool CzyWyswietlicKarty);
    // Opens the map editor, on the selected row's object when there is one.
    virtual void PokazObiektNaMapie();


    QToolButton *RzToolButton1 = nullptr; // "Odśwież"
    QToolButton *RzToolButton3 = nullptr; // "Pokaż obiekt na mapie"
    QStackedWidget *PanelListy = nullptr;
    TListViewEx *ListViewEx1 = nullptr;
    QWidget *PanelBrak109 = nullptr;
    QWidget *PanelBrakObiektow = nullptr;
    QMenu *PopupMenuListaObiektow = nullptr;
    QAction *PokazObiektNaMapie1 = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    QPushButton *ButtonTest = nullptr;

public slots:
    void RzToolButton1Click();
    void PopupMenuListaObiektowPopup();
    void ListViewEx1ColumnClick(int Column);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
};

extern TFormMapGeolocationObjectsList *FormMapGeolocationObjectsList;

// Opens the page as the tab "Lokalizacja obiektów" (KartyOknaGlownego.h): a new
// page fetches the object positions first (task 48).
void PokazKarteLokalizacjaObiektow();
