/*
 * Keeps a clickable save icon in the corner of a panel. Pokaz and Ukryj work on the page's own
 * pointer, whose null value means that no icon exists; while one does, an event filter on the
 * panel moves it at each resize.
 */
#include "app/settings/DyskietkaZapisu.h"

#include <QEvent>
#include <QMouseEvent>

TDyskietkaZapisu::TDyskietkaZapisu(QWidget *Panel, const QByteArray &Rysunek)
    : QSvgWidget(Panel)
{
    setObjectName(QStringLiteral("SVG"));
    load(Rysunek);
    setFixedSize(Rozmiar, Rozmiar);
    setToolTip(QStringLiteral("Zapisz zmiany"));
    setCursor(Qt::PointingHandCursor);
    Umiesc();
    Panel->installEventFilter(this);
    raise();
    show();
}

QByteArray TDyskietkaZapisu::RysunekDyskietki()
{
    return QByteArrayLiteral(
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 64 64'>"
        "<path d='M8 6h40l10 10v40a2 2 0 0 1-2 2H8a2 2 0 0 1-2-2V8a2 2 0 0 1 2-2z' fill='#1f5fa8' stroke='#143f70' "
        "stroke-width='2'/>"
        "<rect x='16' y='8' width='28' height='18' rx='1' fill='#e8eef6'/>"
        "<rect x='34' y='11' width='6' height='12' fill='#1f5fa8'/>"
        "<rect x='13' y='34' width='38' height='22' rx='2' fill='#ffffff'/>"
        "<path d='M18 41h28M18 47h28' stroke='#9fb3cc' stroke-width='2'/>"
        "</svg>");
}

void TDyskietkaZapisu::Pokaz(TDyskietkaZapisu *&SVG, QWidget *Panel, const std::function<void()> &Klik)
{
    // While an icon exists the call ends here, so its first Klik handler stays connected.
    if (SVG)
        return;
    SVG = new TDyskietkaZapisu(Panel, RysunekDyskietki());
    connect(SVG, &TDyskietkaZapisu::Klik, Panel, Klik);
}

void TDyskietkaZapisu::Ukryj(TDyskietkaZapisu *&SVG)
{
    delete SVG;
    // Null again, so that the next Pokaz builds a new icon.
    SVG = nullptr;
}

void TDyskietkaZapisu::Umiesc()
{
    // In a 300 x 200 panel the icon goes to (220, 120).
    if (QWidget *panel = parentWidget())
        move(panel->width() - Rozmiar, panel->height() - Rozmiar);
}

bool TDyskietkaZapisu::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        Umiesc();
    return QSvgWidget::eventFilter(watched, event);
}

void TDyskietkaZapisu::mouseReleaseEvent(QMouseEvent *event)
{
    QSvgWidget::mouseReleaseEvent(event);
    // Qt sends the release to the widget that was pressed, so dragging off the icon before letting
    // go cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Klik();
}
