#pragma once
// The map editor's properties pane "Właściwości": name, description, position
// and group of the selected object.

#include "FormaDokowana.h"
#include "SerwerDB.h"

class QLabel;
class QLineEdit;

class TFormMapInfo : public TFormaDokowana {
    Q_OBJECT
public:
    TFormMapInfo();
    ~TFormMapInfo() override;

    QWidget *Panel2; // the details, shown while an object is selected
    QLineEdit *EditNazwa;
    QLineEdit *EditOpis;
    QLineEdit *EditX;
    QLineEdit *EditY;
    QLabel *LabelGrupa;
    QLineEdit *EditGrupa;

    Q_INVOKABLE void Docked() override;
    Q_INVOKABLE void UnDocked() override;
    void UstawOpisObiektu(const QString &Opis);
    void UstawNazweObiektu(const QString &Nazwa);
    void StanInformacji(bool Stan);
    void UstawXObiektu(double X);
    void UstawYObiektu(double Y);
    // An empty name hides the group.
    void UstawGrupeObiektu(const QString &Nazwa, TColor Color);
};

extern TFormMapInfo *FormMapInfo;
