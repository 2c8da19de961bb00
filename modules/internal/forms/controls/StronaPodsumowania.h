#pragma once
// The skeleton of a summary page: a bar (Panel1) with the refresh button
// RzToolButton1 ("Odśwież") on top, and below it a grid of bold headings,
// read-only counters and buttons.

#include <QWidget>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class TStronaPodsumowania : public QWidget {
    Q_OBJECT
public:
    // Nazwa: the page's object name; Tytul: its window title.
    TStronaPodsumowania(const QString &Nazwa, const QString &Tytul, QWidget *parent = nullptr);

    QToolButton *RzToolButton1 = nullptr; // "Odśwież"

protected:
    // The pieces of the grid, placed at row Wiersz, column Kolumna.
    QLabel *Naglowek(const QString &Tekst, int Wiersz, int Kolumny);
    QLabel *Etykieta(const QString &Tekst, int Wiersz, int Kolumna = 0);
    // Shows "0" until the page's data come.
    QLineEdit *Licznik(const char *Nazwa, int Wiersz, int Kolumna = 1);
    QPushButton *Przycisk(const QString &Tekst, const char *Nazwa, int Wiersz, int Kolumna,
                          Qt::Alignment Wyrownanie = {});
    // The grid's columns from Kolumna on and rows from Wiersz on take the spare room.
    void ZakonczSiatke(int Kolumna, int Wiersz);

    QWidget *Tresc = nullptr;
    QGridLayout *Siatka = nullptr;
};
