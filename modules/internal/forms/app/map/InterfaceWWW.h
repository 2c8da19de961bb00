#pragma once
// The tab page "Interfejs WWW": how many object groups the web interface has,
// and the way into the object groups editor.

#include "StronaPodsumowania.h"

class QLineEdit;
class QPushButton;

class TFormInterfaceWWW : public TStronaPodsumowania {
    Q_OBJECT
public:
    explicit TFormInterfaceWWW(QWidget *parent = nullptr);
    ~TFormInterfaceWWW() override;

    // The count from DB.SerwerStatystyki.IloscSubGrup.
    void WyswietlDane();

    QLineEdit *Edit25 = nullptr;
    QPushButton *Button1 = nullptr;       // "Edytuj grupy"

public slots:
    void RzToolButton1Click();
    void Button1Click();
};

extern TFormInterfaceWWW *FormInterfaceWWW;

// Opens the page as the tab "Interfejs WWW" (KartyOknaGlownego.h).
void PokazKarteInterfejsWWW();
