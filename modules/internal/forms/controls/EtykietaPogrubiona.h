#pragma once
// A bold label, for the headers of sections and dialogs.

#include <QFont>
#include <QLabel>
#include <QString>

// Powiekszenie times the usual size.
inline QLabel *EtykietaPogrubiona(const QString &Tekst, QWidget *Rodzic, qreal Powiekszenie = 1)
{
    auto *l = new QLabel(Tekst, Rodzic);
    QFont f = l->font();
    f.setBold(true);
    if (Powiekszenie != 1)
        f.setPointSizeF(f.pointSizeF() * Powiekszenie);
    l->setFont(f);
    return l;
}
