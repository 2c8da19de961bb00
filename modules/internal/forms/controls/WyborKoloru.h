#pragma once
// A colour picker: a button showing the chosen colour; its menu offers the
// standard colours ("Standard") and the full colour dialog ("Więcej").

#include "SerwerDB.h"

#include <QToolButton>

class TWyborKoloru : public QToolButton {
    Q_OBJECT
public:
    explicit TWyborKoloru(QWidget *parent = nullptr);

    TColor Kolor() const { return m_kolor; }
    // Sets the colour; signals KolorZmieniony when it changed.
    void UstawKolor(TColor Kolor);

signals:
    void KolorZmieniony(TColor Kolor);

private:
    void Odswiez();
    void Wiecej();

    TColor m_kolor = TColor::fromRgb(0, 147, 255);
};

