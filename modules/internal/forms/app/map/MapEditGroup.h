#pragma once
// The map editor's group dialog: adds an object group of the web interface or
// changes its name and colour.

#include "OknoGrupy.h"

class TFormMapEditGroup : public TOknoGrupy {
    Q_OBJECT
public:
    TFormMapEditGroup();
    ~TFormMapEditGroup() override;

protected:
    bool DaneKarty(int Index, QString &Nazwa, TColor &Kolor) const override;
    QWidget *OknoPoZamknieciu() const override;
};

extern TFormMapEditGroup *FormMapEditGroup;
