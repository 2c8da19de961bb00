/*
 * Builds one tile as a fixed-size frame with a header strip over a white body, and recolours all
 * of it through a single style sheet. The constructor creates the child widgets, gives them object
 * names and ends with UstawKolor, whose selectors find the parts by exactly those names, so
 * renaming a part means changing the style sheet too. The other setters only write label text and
 * can be called in any order.
 */
#include "app/map/KafelekObiektu.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

// Goes through QColor because its name() gives the "#rrggbb" form a style sheet takes: 0, 147, 255
// becomes "#0093ff".
QString kolorCSS(TColor k)
{
    return QColor(k.red(), k.green(), k.blue()).name();
}

// Only white strokes are drawn on a transparent ground, so the header's group colour shows through
// the icon.
QPixmap ikonaObiektu()
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::white, 1.5));
    g.drawRoundedRect(QRectF(2, 3, 12, 10), 2, 2);
    g.drawLine(QPointF(5, 7), QPointF(11, 7));
    g.drawLine(QPointF(5, 10), QPointF(9, 10));
    return p;
}

} // namespace

TFormKafelekObiektu::TFormKafelekObiektu(QWidget *parent)
    : QFrame(parent)
{
    setFixedSize(Szerokosc, Wysokosc);
    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(2, 2, 2, 2);
    uklad->setSpacing(0);
    PanelHeader = new QWidget(this);
    PanelHeader->setObjectName(QStringLiteral("PanelHeader"));
    PanelHeader->setFixedHeight(24);
    auto *ukladNaglowka = new QHBoxLayout(PanelHeader);
    ukladNaglowka->setContentsMargins(6, 0, 6, 0);
    LabelTypUrzadzenia = new QLabel(PanelHeader);
    LabelTypUrzadzenia->setObjectName(QStringLiteral("LabelTypUrzadzenia"));
    // Plain text keeps QLabel from detecting markup, so a type containing "<b>" is shown
    // literally.
    LabelTypUrzadzenia->setTextFormat(Qt::PlainText);
    Ikona = new QLabel(PanelHeader);
    Ikona->setObjectName(QStringLiteral("Ikona"));
    Ikona->setPixmap(ikonaObiektu());
    ukladNaglowka->addWidget(LabelTypUrzadzenia, 1);
    ukladNaglowka->addWidget(Ikona);
    uklad->addWidget(PanelHeader);
    PanelBody = new QWidget(this);
    PanelBody->setObjectName(QStringLiteral("PanelBody"));
    auto *ukladCiala = new QVBoxLayout(PanelBody);
    LabelNazwaObiektu = new QLabel(PanelBody);
    LabelNazwaObiektu->setObjectName(QStringLiteral("LabelNazwaObiektu"));
    LabelNazwaObiektu->setTextFormat(Qt::PlainText);
    LabelNazwaObiektu->setAlignment(Qt::AlignCenter);
    LabelNazwaObiektu->setWordWrap(true);
    QFont gruby = LabelNazwaObiektu->font();
    gruby.setBold(true);
    LabelNazwaObiektu->setFont(gruby);
    LabelAdresIP = new QLabel(PanelBody);
    LabelAdresIP->setObjectName(QStringLiteral("LabelAdresIP"));
    LabelAdresIP->setTextFormat(Qt::PlainText);
    LabelAdresIP->setAlignment(Qt::AlignCenter);
    ukladCiala->addStretch(1);
    ukladCiala->addWidget(LabelNazwaObiektu);
    ukladCiala->addWidget(LabelAdresIP);
    ukladCiala->addStretch(1);
    uklad->addWidget(PanelBody, 1);
    // Gives the tile a defined colour, and m_kolor a value, until the caller sets the group's own.
    UstawKolor(TColor::fromRgb(0, 147, 255));
}

// The tile itself comes first, then its children. The const_cast is needed because the list holds
// non-const pointers while the method is const.
QList<QWidget *> TFormKafelekObiektu::Czesci() const
{
    return {const_cast<TFormKafelekObiektu *>(this), PanelHeader, LabelTypUrzadzenia, Ikona, PanelBody,
            LabelNazwaObiektu, LabelAdresIP};
}

// One arg() call fills each %1 with the same colour. The body stays white, and the 2 pixel layout
// margins let the frame colour show around it as a border.
void TFormKafelekObiektu::UstawKolor(TColor Color)
{
    m_kolor = Color;
    const QString k = kolorCSS(Color);
    setStyleSheet(QStringLiteral("TFormKafelekObiektu { background-color: %1; }"
                                 "#PanelHeader { background-color: %1; }"
                                 "#PanelBody { background-color: white; }"
                                 "#LabelTypUrzadzenia { color: white; }"
                                 "#LabelNazwaObiektu, #LabelAdresIP { color: %1; }")
                      .arg(k));
}

void TFormKafelekObiektu::UstawNazweObiektu(const QString &NazwaObiektu)
{
    LabelNazwaObiektu->setText(NazwaObiektu);
}

// The port is shown only together with an address: "host" and 80 give "host:80", while an empty
// address clears the label instead of leaving ":80".
void TFormKafelekObiektu::UstawAdresIPPort(const QString &AdresIP, qint32 Port)
{
    LabelAdresIP->setText(AdresIP.isEmpty() ? QString() : AdresIP + QStringLiteral(":") + QString::number(Port));
}

void TFormKafelekObiektu::UstawTypUrzadzenia(const QString &TypUrzadzenia)
{
    LabelTypUrzadzenia->setText(TypUrzadzenia);
}
