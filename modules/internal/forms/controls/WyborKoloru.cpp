/*
 * Draws a tool button that shows the current colour as an icon and as its hex name, with a menu
 * for choosing another. The constructor fills the menu with a grid of fixed swatches and an entry
 * for the full colour dialog. Both ways of choosing end in UstawKolor, which stores the colour,
 * redraws the button and emits the signal.
 */
#include "WyborKoloru.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace {

QColor qKolor(TColor k)
{
    return QColor(k.red(), k.green(), k.blue());
}

const TColor kStandardowe[] = {
    TColor::fromRgb(0, 0, 0),       TColor::fromRgb(128, 128, 128), TColor::fromRgb(192, 192, 192),
    TColor::fromRgb(255, 255, 255), TColor::fromRgb(128, 0, 0),     TColor::fromRgb(255, 0, 0),
    TColor::fromRgb(128, 128, 0),   TColor::fromRgb(255, 255, 0),   TColor::fromRgb(0, 128, 0),
    TColor::fromRgb(0, 255, 0),     TColor::fromRgb(0, 128, 128),   TColor::fromRgb(0, 255, 255),
    TColor::fromRgb(0, 0, 128),     TColor::fromRgb(0, 0, 255),     TColor::fromRgb(128, 0, 128),
    TColor::fromRgb(255, 0, 255),   TColor::fromRgb(0, 147, 255),   TColor::fromRgb(255, 128, 0),
};

} // namespace

TWyborKoloru::TWyborKoloru(QWidget *parent)
    : QToolButton(parent)
{
    // InstantPopup opens the menu on a plain press, so the button has no click action of its own.
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setMinimumWidth(120);

    auto *menu = new QMenu(this);
    menu->addSection(QStringLiteral("Standard"));
    auto *panel = new QWidget(menu);
    auto *siatka = new QGridLayout(panel);
    siatka->setContentsMargins(6, 4, 6, 4);
    siatka->setSpacing(3);
    int i = 0;
    for (const TColor k : kStandardowe) {
        auto *b = new QPushButton(panel);
        b->setFixedSize(18, 18);
        b->setFlat(true);
        b->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid #808080;").arg(qKolor(k).name()));
        connect(b, &QPushButton::clicked, this, [this, menu, k] {
            // A button inside a QWidgetAction does not close the menu by itself, so it is closed
            // here before the colour changes.
            menu->close();
            UstawKolor(k);
        });
        // Six swatches to a row: i = 7 lands in row 1, column 1, and the 18 colours fill three
        // rows.
        siatka->addWidget(b, i / 6, i % 6);
        ++i;
    }
    auto *akcja = new QWidgetAction(menu);
    akcja->setDefaultWidget(panel);
    menu->addAction(akcja);
    menu->addSeparator();
    menu->addAction(QStringLiteral("Więcej"), this, &TWyborKoloru::Wiecej);
    setMenu(menu);
    Odswiez();
}

void TWyborKoloru::UstawKolor(TColor Kolor)
{
    // Setting the same colour again stops here, so listeners hear about real changes only.
    if (Kolor == m_kolor)
        return;
    m_kolor = Kolor;
    Odswiez();
    emit KolorZmieniony(m_kolor);
}

void TWyborKoloru::Odswiez()
{
    QPixmap p(16, 16);
    p.fill(qKolor(m_kolor));
    QPainter g(&p);
    g.setPen(QColor(128, 128, 128));
    g.drawRect(0, 0, 15, 15);
    g.end();
    setIcon(QIcon(p));
    setText(qKolor(m_kolor).name().toUpper());
}

void TWyborKoloru::Wiecej()
{
    const QColor k = QColorDialog::getColor(qKolor(m_kolor), window());
    // A cancelled dialog returns an invalid colour, and the current one then stays.
    if (k.isValid())
        UstawKolor(TColor::fromRgb(quint8(k.red()), quint8(k.green()), quint8(k.blue())));
}

