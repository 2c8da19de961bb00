#pragma once
// The grouped variable lists of the assigned-variables pane and of the
// assignment dialog: one group per real object, headed by its device. A list
// keeps its groups in a vector of its own, so that a group can be copied from
// one list to another, and shows only the groups that have rows.

#include "SerwerDB.h"

#include <QHash>
#include <QString>
#include <QVector>

class TListViewEx;
struct TListViewExRow;

struct TGrupaZmiennych {
    qint32 IdObject = 0;
    QString Naglowek;  // device name - description - type - MAC address
    QString Podtytul;  // object number. object name
};

// The group of a real object as the lists head it.
TGrupaZmiennych GrupaObiektu(const TTObject &Obiekt, const TDev &Urzadzenie);

// Refills Lista with Wiersze under the groups of Grupy that have rows (in the
// order of Grupy); rows keep their order. The selection is lost.
void PrzebudujListe(TListViewEx *Lista, const QVector<TGrupaZmiennych> &Grupy,
                    const QVector<TListViewExRow> &Wiersze);

// Every row of Lista, in row order.
QVector<TListViewExRow> WierszeListy(const TListViewEx *Lista);

// Numbers column 0 from 1 group by group, in the order of Grupy and within a
// group in row order; rows outside the groups get no number.
void PonumerujGrupami(TListViewEx *Lista, const QVector<TGrupaZmiennych> &Grupy);

// True when Grupy holds a group of that object.
bool MaGrupe(const QVector<TGrupaZmiennych> &Grupy, qint32 IdObject);

// Positions in SerwerTablicaZmiennych by ID (the first row of each id), for
// loops that look many rows up: with more than a few look-ups coming the table
// is indexed once instead of scanned per row.
class TIndeksZmiennych {
public:
    explicit TIndeksZmiennych(qsizetype IloscZapytan);
    // -1 when no variable has that ID.
    int operator()(qint32 ID) const;
    // The variable of that ID, or null.
    const TVariable *Zmienna(qint32 ID) const;

private:
    bool m_zbudowany = false;
    QHash<qint32, int> m_pozycje;
};
