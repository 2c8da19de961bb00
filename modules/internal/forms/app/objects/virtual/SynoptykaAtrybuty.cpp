/*
 * Rebuilds the display-kind combo box for one variable from the synoptic catalogue and reports the
 * font flag of the kind selected.
 */
#include "SynoptykaAtrybuty.h"

#include "SynoptykaZmiennych.h"

#include <QComboBox>
#include <QSignalBlocker>

bool WypelnijListeAtrybutowIUstawAktualny(const TVariable &Variable, QComboBox *Pole)
{
    if (!Pole)
        return false;
    const QStringList list = TSynoptykaZmiennych::ListaAtrybutow(Variable.Typ);
    if (list.isEmpty()) {
        Pole->hide();
        return false;
    }
    const TElementSynoptyki e = TSynoptykaZmiennych::ElementZmiennej(Variable.Typ, Variable.Attribute);
    {
        // Filling the list is no choice of the user.
        const QSignalBlocker blocker(Pole);
        Pole->clear();
        Pole->addItems(list);
        // A negative position, say -1, becomes 0, since setCurrentIndex(-1) would leave nothing
        // selected.
        Pole->setCurrentIndex(qMax(e.Pozycja, 0));
    }
    Pole->show();
    Pole->update();
    return e.Czcionka;
}
