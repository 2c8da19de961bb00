/*
 * Builds the small widgets that object pages share, a message panel and an icon button, each owned
 * by the Qt parent passed in, and holds a scope guard that stops a widget repainting.
 */
#include "app/objects/StronaObiektow.h"

#include "SerwerOknoGlowne.h"

#include <QLabel>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace StronaObiektow {

// Reads the widget's own lock, not one inherited from a parent, so under a locked parent the
// destructor still gives updates back. With nested guards the inner one stores false and leaves
// unlocking to the outer.
BlokadaRysowania::BlokadaRysowania(QWidget *w) : okno(w), bylo(!w->testAttribute(Qt::WA_ForceUpdatesDisabled))
{
    w->setUpdatesEnabled(false);
}

BlokadaRysowania::~BlokadaRysowania()
{
    okno->setUpdatesEnabled(bylo);
}

QLabel *PanelBraku(QStackedWidget *Stos, const char *NazwaPanelu, const char *NazwaEtykiety, const QString &Tekst,
                   bool Klikalny, QWidget **Panel)
{
    auto *p = new QWidget(Stos);
    p->setObjectName(QString::fromLatin1(NazwaPanelu));
    p->setAutoFillBackground(true);
    p->setBackgroundRole(QPalette::Base);
    auto *u = new QVBoxLayout(p);
    auto *l = new QLabel(Tekst, p);
    l->setObjectName(QString::fromLatin1(NazwaEtykiety));
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    // Only the cursor changes here; the caller has to handle clicks on the returned label.
    if (Klikalny)
        l->setCursor(Qt::PointingHandCursor);
    QFont duza = l->font();
    duza.setPointSizeF(duza.pointSizeF() * 1.6);
    l->setFont(duza);
    u->addWidget(l);
    Stos->addWidget(p);
    if (Panel)
        *Panel = p;
    return l;
}

QToolButton *Przycisk(QWidget *Rodzic, const char *Nazwa, const QString &Podpowiedz, int Ikona)
{
    auto *b = new QToolButton(Rodzic);
    b->setObjectName(QString::fromLatin1(Nazwa));
    b->setToolTip(Podpowiedz);
    b->setIcon(Rodzic->style()->standardIcon(QStyle::StandardPixmap(Ikona)));
    b->setIconSize(QSize(16, 16));
    b->setFixedSize(22, 22);
    b->setAutoRaise(true);
    return b;
}

QWidget *OknoGlowne(QWidget *Zapasowe)
{
    return FormSerwerOknoGlowne ? static_cast<QWidget *>(FormSerwerOknoGlowne) : Zapasowe->window();
}

} // namespace StronaObiektow
