#pragma once
// The map editor's properties pane "Właściwości": name, description, position
// and group of the selected object.

#include "SerwerDB.h"

#include <QWidget>

class QLabel;
class QLineEdit;

class TFormMapInfo : public QWidget {
    Q_OBJECT
public:
    explicit TFormMapInfo(QWidget *parent = nullptr);
    ~TFormMapInfo() override;

    QWidget *Panel2; // the details, shown while an object is selected
    QLineEdit *EditNazwa;
    QLineEdit *EditOpis;
    QLineEdit *EditX;
    QLineEdit *EditY;
    QLabel *LabelGrupa;
    QLineEdit *EditGrupa;

    Q_INVOKABLE void Docked();
    Q_INVOKABLE void UnDocked();
    void UstawOpisObiektu(const QString &Opis);
    void UstawNazweObiektu(const QString &Nazwa);
    void StanInformacji(bool Stan);
    void UstawXObiektu(double X);
    void UstawYObiektu(double Y);
    // An empty name hides the group.
    void UstawGrupeObiektu(const QString &Nazwa, TColor Color);
};

extern TFormMapInfo *FormMapInfo;
