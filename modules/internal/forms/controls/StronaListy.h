#pragma once
// What the list pages build and do alike: the tool strip, the service
// status bar, the menu entries, the left click on a label or a list, and the
// requests sent under the wait window.

#include "Json.h"

#include <QString>

#include <memory>

class QAction;
class QBoxLayout;
class QEvent;
class QHBoxLayout;
class QMenu;
class QPushButton;
class QStackedWidget;
class QStatusBar;
class QToolButton;
class QWidget;
class TListViewEx;
class TSerwerWatekKolejkaZapytan;

namespace StronaListy {

// The tool strip "PanelPrzyciskow" at the top of the page; its row through *Uklad.
QWidget *PasekPrzyciskow(QWidget *Strona, QHBoxLayout **Uklad);
// A strip holding only the refresh button "RzToolButton1" ("Odśwież"), added to Uklad.
QToolButton *PasekOdswiezania(QWidget *Strona, QBoxLayout *Uklad);
// A panel named Nazwa in the strip holding only Przycisk, shown and hidden with the selection.
QWidget *PanelPrzycisku(QWidget *Pasek, const char *Nazwa, QToolButton **Przycisk, const char *NazwaPrzycisku,
                        const QString &Podpowiedz, int Ikona);
// The stack "PanelListy" with the list "ListViewEx1" in front; the list asks for its menu.
QStackedWidget *StosListy(QWidget *Strona, TListViewEx **Lista);
// The status bar "StatusBar1" with the hidden service button "ButtonTest".
QStatusBar *PasekStanu(QWidget *Strona, QPushButton **Test);
// A menu entry with its object name.
QAction *Pozycja(QMenu *Menu, const char *Nazwa, const QString &Tekst);

// A left button let go (MouseButtonRelease) or a left double click.
enum class Klik { Brak, Pojedynczy, Podwojny };
Klik LewyKlik(const QEvent *Zdarzenie);
// True when Zdarzenie is a left button let go.
inline bool PuszczonoLewy(const QEvent *Zdarzenie) { return LewyKlik(Zdarzenie) == Klik::Pojedynczy; }

// The question "Pytanie" with OK and Cancel; true on OK.
bool Potwierdz(const QString &Pytanie);
// Queues the request Tresc for URL with its task code under the wait window.
void WyslijZCzekaniem(TSerwerWatekKolejkaZapytan &Kolejka, QWidget *Strona, int Zadanie, const QString &Opis,
                      const QString &URL, std::shared_ptr<const Json::Value> Tresc);

} // namespace StronaListy
