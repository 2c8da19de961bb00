#pragma once
// Small pieces the pages and dialogs build alike.

#include <QString>
#include <QStyle>

class QToolButton;
class QWidget;

// The main window registers itself here, so that pages and dialogs can show
// their boxes and wait window over it without naming it.
void UstawOknoGlowne(QWidget *Okno);
// The main window, or Zapasowe's own window when there is none yet.
QWidget *OknoGlowne(QWidget *Zapasowe);

// A flat 22 x 22 tool button with a standard icon and a tooltip.
QToolButton *PrzyciskNarzedzia(QWidget *Rodzic, const char *Nazwa, const QString &Podpowiedz,
                               QStyle::StandardPixmap Ikona);
