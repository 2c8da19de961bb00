#pragma once
// The tool bar of a list window: "Dodaj" and "Odśwież" always shown, "Edytuj"
// and "Usuń" each on a panel of its own, so that the button shows and hides
// with the selection.

#include <QString>

class QToolButton;
class QWidget;

struct TBelkaListy {
    QWidget *Belka = nullptr;
    QToolButton *RzToolButton1 = nullptr; // "Odśwież"; none without refreshing
    QToolButton *RzToolButton2 = nullptr; // "Dodaj"
    QToolButton *RzToolButton3 = nullptr; // "Edytuj", on Panel7
    QToolButton *RzToolButton4 = nullptr; // "Usuń", on Panel8
    QWidget *Panel7 = nullptr;
    QWidget *Panel8 = nullptr;
};

// The bar named NazwaBelki, buttons in the order Dodaj, Odśwież, Edytuj, Usuń;
// both panels start hidden.
TBelkaListy ZbudujBelkeListy(QWidget *Rodzic, const QString &NazwaBelki, bool ZOdswiezaniem);
