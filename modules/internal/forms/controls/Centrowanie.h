#pragma once
// Placing a dialog over the window that opened it.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

// Where a window (its frame) or a widget inside a window stands on the screen.
inline QRect ProstokatNaEkranie(const QWidget *w)
{
    if (w->isWindow())
        return w->frameGeometry();
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

// Left := opener's left + opener's width / 2 - own width / 2 (integer halves),
// top likewise. Nothing without an opener.
inline void WycentrujNad(QWidget *Okno, const QWidget *Nad)
{
    if (!Nad)
        return;
    const QRect nad = ProstokatNaEkranie(Nad);
    const QSize wlasny = Okno->frameGeometry().size();
    Okno->move(nad.left() + nad.width() / 2 - wlasny.width() / 2, nad.top() + nad.height() / 2 - wlasny.height() / 2);
}
