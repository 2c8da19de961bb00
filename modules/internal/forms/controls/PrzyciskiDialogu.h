#pragma once
// The bottom row of a dialog: on the right its action button (Button1,
// disabled until the form is filled in) and "Anuluj" (Button2).

#include <QHBoxLayout>
#include <QPushButton>
#include <QString>
#include <QWidget>

inline QHBoxLayout *RzadPrzyciskow(QWidget *Dialog, const QString &TekstAkcji, QPushButton *&Akcja,
                                   QPushButton *&Anuluj)
{
    auto *rzad = new QHBoxLayout;
    rzad->addStretch(1);
    Akcja = new QPushButton(TekstAkcji, Dialog);
    Akcja->setObjectName(QStringLiteral("Button1"));
    Akcja->setEnabled(false);
    Anuluj = new QPushButton(QStringLiteral("Anuluj"), Dialog);
    Anuluj->setObjectName(QStringLiteral("Button2"));
    rzad->addWidget(Akcja);
    rzad->addWidget(Anuluj);
    return rzad;
}
