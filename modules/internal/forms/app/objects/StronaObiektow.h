#pragma once
// Small pieces the object pages build alike.

#include <QString>

class QLabel;
class QStackedWidget;
class QToolButton;
class QWidget;

namespace StronaObiektow {

// The drawing of a widget locked while the guard lives.
struct BlokadaRysowania {
    explicit BlokadaRysowania(QWidget *w);
    ~BlokadaRysowania();
    BlokadaRysowania(const BlokadaRysowania &) = delete;
    BlokadaRysowania &operator=(const BlokadaRysowania &) = delete;
    QWidget *okno;
    bool bylo;
};

// A white panel in the stack with a large centred label (clickable when
// Klikalny); the label is returned, the panel through *Panel.
QLabel *PanelBraku(QStackedWidget *Stos, const char *NazwaPanelu, const char *NazwaEtykiety, const QString &Tekst,
                   bool Klikalny, QWidget **Panel);

QToolButton *Przycisk(QWidget *Rodzic, const char *Nazwa, const QString &Podpowiedz, int Ikona);

// The main window, or the widget's own window when there is none.
QWidget *OknoGlowne(QWidget *Zapasowe);

} // namespace StronaObiektow
