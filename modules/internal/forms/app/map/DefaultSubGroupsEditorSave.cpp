/*
 * Paints a floppy disk from plain QPainter shapes and emits Klik when the left button is released
 * over it. Saving itself is left to whatever is connected to Klik.
 */
#include "app/map/DefaultSubGroupsEditorSave.h"

#include <QMouseEvent>
#include <QPainter>

TFormDefaultSubGroupsEditorSave::TFormDefaultSubGroupsEditorSave(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FormDefaultSubGroupsEditorSave"));
    setFixedSize(Szerokosc, Wysokosc);
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("Zapisz zmiany"));
    setAttribute(Qt::WA_TranslucentBackground, true);
}

void TFormDefaultSubGroupsEditorSave::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    const QRectF dysk(12, 8, 57, 57);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0, 147, 255));
    g.drawRoundedRect(dysk, 6, 6);
    // Later shapes cover earlier ones, so the blue slot must follow this white shutter.
    g.setBrush(Qt::white);
    g.drawRect(QRectF(24, 8, 33, 18));
    g.setBrush(QColor(0, 147, 255));
    g.drawRect(QRectF(46, 11, 7, 12));
    g.setBrush(Qt::white);
    g.drawRoundedRect(QRectF(20, 36, 41, 24), 3, 3);
}

void TFormDefaultSubGroupsEditorSave::mouseReleaseEvent(QMouseEvent *event)
{
    // Qt sends the release to the pressed widget even outside its area, so dragging off cancels
    // the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Klik();
}
