#pragma once
// The tool bar of a list window: "Dodaj" and "Odśwież" always shown, "Edytuj"
// and "Usuń" each on a panel of its own, so that the button shows and hides
// with the selection.

#include <QString>

class QToolButton;
class QWidget;

// Where the bar puts its buttons and panels.
struct TPrzyciskiListy {
    QToolButton **RzToolButton1; // "Odśwież"; none for a list without refreshing
    QToolButton **RzToolButton2; // "Dodaj"
    QToolButton **RzToolButton3; // "Edytuj", on Panel7
    QToolButton **RzToolButton4; // "Usuń", on Panel8
    QWidget **Panel7;
    QWidget **Panel8;
};

// The bar named NazwaBelki, buttons in the order Dodaj, Odśwież, Edytuj, Usuń;
// both panels start hidden.
QWidget *ZbudujBelkeListy(QWidget *Rodzic, const QString &NazwaBelki, const TPrzyciskiListy &Przyciski);
