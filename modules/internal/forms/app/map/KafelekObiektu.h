#pragma once
// One tile of the object groups editor: an object's name and device address
// under a header strip with its device type, all in the colour of the
// object's group.

#include "SerwerDB.h"

#include <QFrame>

class QLabel;

class TFormKafelekObiektu : public QFrame {
    Q_OBJECT
public:
    static constexpr int Szerokosc = 300, Wysokosc = 115;
    static constexpr int SkokPoziomy = 306, SkokPionowy = 121;

    explicit TFormKafelekObiektu(QWidget *parent = nullptr);

    int IndeksElementu = -1;
    int Id = -1;

    virtual void UstawKolor(TColor Color);
    virtual void UstawNazweObiektu(const QString &NazwaObiektu);
    virtual void UstawAdresIPPort(const QString &AdresIP, qint32 Port);
    virtual void UstawTypUrzadzenia(const QString &TypUrzadzenia);

    TColor Kolor() const { return m_kolor; }

    QWidget *PanelHeader = nullptr;
    QLabel *LabelTypUrzadzenia = nullptr;
    QLabel *Ikona = nullptr;
    QWidget *PanelBody = nullptr;
    QLabel *LabelNazwaObiektu = nullptr;
    QLabel *LabelAdresIP = nullptr;

    // Every part of the tile, for the drop handling of the editor.
    QList<QWidget *> Czesci() const;

private:
    TColor m_kolor;
};
