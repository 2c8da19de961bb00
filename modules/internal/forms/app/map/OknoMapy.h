#pragma once
// The tab page "GIS": how many objects are placed on the map and how many
// layers the server has, with the ways into the object location page, the
// layer page and the map editor.

#include "StronaPodsumowania.h"

class QLineEdit;
class QPushButton;

class TFormOknoMapy : public TStronaPodsumowania {
    Q_OBJECT
public:
    explicit TFormOknoMapy(QWidget *parent = nullptr);
    ~TFormOknoMapy() override;

    // The two counts from DB.SerwerStatystyki.
    void WyswietlDane();

    QPushButton *Button3 = nullptr;       // "Podgląd mapy"
    QLineEdit *Edit25 = nullptr;
    QPushButton *Button1 = nullptr;       // "Pokaż obiekty"
    QLineEdit *Edit1 = nullptr;
    QPushButton *Button2 = nullptr;       // "Pokaż warstwy"

public slots:
    void RzToolButton1Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();
};

extern TFormOknoMapy *FormOknoMapy;

// The four fetches of the GIS pages (task 60) behind the wait window over the
// main window: layers, groups, group assignments, object positions.
void PobierzDaneGIS();

// Opens the page as the tab "GIS" (KartyOknaGlownego.h).
void PokazKarteGIS();
