/*
 * Stacks two small arrow buttons and turns their clicks into one Click signal that carries the
 * direction. It holds no number and no limits.
 */
#include "StrzalkiUpDown.h"

#include <QToolButton>
#include <QVBoxLayout>

TUpDown::TUpDown(QWidget *parent)
    : QWidget(parent)
{
    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    auto strzalka = [this](Qt::ArrowType kierunek, const char *nazwa) {
        auto *b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(nazwa));
        b->setArrowType(kierunek);
        b->setFixedSize(16, 11);
        // Holding an arrow down emits clicked repeatedly, so a listener gets one Click per repeat
        // and should step once for each.
        b->setAutoRepeat(true);
        return b;
    };
    Gora = strzalka(Qt::UpArrow, "Gora");
    Dol = strzalka(Qt::DownArrow, "Dol");
    uklad->addWidget(Gora);
    uklad->addWidget(Dol);
    connect(Gora, &QToolButton::clicked, this, [this] { emit Click(TPrzyciskStrzalki::Gora); });
    connect(Dol, &QToolButton::clicked, this, [this] { emit Click(TPrzyciskStrzalki::Dol); });
}
