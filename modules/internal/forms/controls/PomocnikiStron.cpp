/*
 * Remembers the main window for the pages and builds their small tool buttons.
 */
#include "PomocnikiStron.h"

#include <QPointer>
#include <QToolButton>
#include <QWidget>

namespace {
// QPointer turns null when the window is destroyed, so OknoGlowne then falls back without anyone
// having to unregister.
QPointer<QWidget> &zarejestrowane()
{
    static QPointer<QWidget> okno;
    return okno;
}
} // namespace

void UstawOknoGlowne(QWidget *Okno)
{
    zarejestrowane() = Okno;
}

QWidget *OknoGlowne(QWidget *Zapasowe)
{
    if (QWidget *okno = zarejestrowane())
        return okno;
    return Zapasowe ? Zapasowe->window() : nullptr;
}

QToolButton *PrzyciskNarzedzia(QWidget *Rodzic, const char *Nazwa, const QString &Podpowiedz,
                               QStyle::StandardPixmap Ikona)
{
    auto *b = new QToolButton(Rodzic);
    b->setObjectName(QString::fromLatin1(Nazwa));
    b->setToolTip(Podpowiedz);
    // The icon comes from the parent's style, so Rodzic must not be null.
    b->setIcon(Rodzic->style()->standardIcon(Ikona));
    b->setIconSize(QSize(16, 16));
    b->setFixedSize(22, 22);
    b->setAutoRaise(true);
    return b;
}
