/*
 * Builds a centred message panel and adds it to a stack without making it the current page.
 */
#include "PanelBraku.h"

#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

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
    // Only the cursor changes here: a QLabel has no click signal, so the caller has to catch the
    // mouse event itself.
    if (Klikalny)
        l->setCursor(Qt::PointingHandCursor);
    QFont duza = l->font();
    // A 10 point font becomes 16 points.
    duza.setPointSizeF(duza.pointSizeF() * 1.6);
    l->setFont(duza);
    u->addWidget(l);
    Stos->addWidget(p);
    if (Panel)
        *Panel = p;
    return l;
}
