#pragma once
// The empty-state panel of a page: what stands in the stack when there is nothing to list.

#include <QString>

class QLabel;
class QStackedWidget;
class QWidget;

// A white panel in the stack with a large centred label (clickable when
// Klikalny); the label is returned, the panel through *Panel.
QLabel *PanelBraku(QStackedWidget *Stos, const char *NazwaPanelu, const char *NazwaEtykiety, const QString &Tekst,
                   bool Klikalny, QWidget **Panel);
