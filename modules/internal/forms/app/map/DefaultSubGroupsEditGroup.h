#pragma once
// The group dialog of the object groups editor: adds a group of the web
// interface, or gives one a new name or colour. It exists from its opening to
// its closing; the completion step closes it after an accepted request.

#include "OknoGrupy.h"

class TFormDefaultSubGroupsEditGroup : public TOknoGrupy {
    Q_OBJECT
public:
    explicit TFormDefaultSubGroupsEditGroup(QWidget *Wlasciciel);
    ~TFormDefaultSubGroupsEditGroup() override;

protected:
    bool DaneKarty(int Index, QString &Nazwa, TColor &Kolor) const override;
    QWidget *OknoPoZamknieciu() const override;
};

extern TFormDefaultSubGroupsEditGroup *FormDefaultSubGroupsEditGroup;
