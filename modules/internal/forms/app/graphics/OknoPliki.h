#pragma once
// The tab page "Pliki": the number of graphics files on the server, and the
// way to the graphics page.

#include "StronaPodsumowania.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TFormOknoPliki : public TStronaPodsumowania {
    Q_OBJECT
public:
    explicit TFormOknoPliki(QWidget *parent = nullptr);
    ~TFormOknoPliki() override;

    // Shows SerwerStatystyki.IloscPlikowGraficznych.
    Q_INVOKABLE void WyswietlDane();

    QLabel *Label3 = nullptr;
    QLabel *StaticText3 = nullptr;
    QLineEdit *Edit25 = nullptr;
    QPushButton *Button1 = nullptr;

public slots:
    void Button1Click();
    void RzToolButton1Click();
};

extern TFormOknoPliki *FormOknoPliki;

// Opens "Pliki" (KartyOknaGlownego.h); a new page fetches the file list (task 24).
void PokazKartePliki();
