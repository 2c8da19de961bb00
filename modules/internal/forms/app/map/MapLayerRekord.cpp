/*
 * Draws one layer record of the layers list and turns mouse events on any of its main parts into
 * calls on the owning page. An event filter on the record and its children selects the record,
 * opens the menu or starts editing; the work itself is done by TFormMapLayersList through
 * m_strona. The background colour shows the state: normal, under the mouse or selected, with
 * selection taking priority.
 */
#include "app/map/MapLayerRekord.h"

#include "app/map/MapLayersList.h"

#include "SerwerOknoCzekania.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

// The fixed layer drawing of a record: a few polylines in the layer blue.
QPixmap rysunekWarstwy()
{
    QPixmap p(64, 64);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0, 147, 255), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath a;
    a.moveTo(6, 50);
    a.lineTo(20, 34);
    a.lineTo(34, 40);
    a.lineTo(58, 12);
    g.drawPath(a);
    QPainterPath b;
    b.moveTo(8, 16);
    b.lineTo(26, 22);
    b.lineTo(40, 56);
    g.drawPath(b);
    g.setBrush(QColor(0, 147, 255));
    // The dots mark the inner corners of the two lines: two on the first and one on the second.
    for (const QPointF pt : {QPointF(20, 34), QPointF(34, 40), QPointF(26, 22)})
        g.drawEllipse(pt, 3, 3);
    return p;
}

} // namespace

TFormMapLayerRekord::TFormMapLayerRekord(TFormMapLayersList *Strona, QWidget *parent)
    : QWidget(parent), m_strona(Strona)
{
    setFixedHeight(90);
    // A plain QWidget subclass does not paint a style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground, true);
    auto *zewn = new QVBoxLayout(this);
    zewn->setContentsMargins(0, 0, 0, 0);
    zewn->setSpacing(0);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    // UstawKolorTla only changes the palette, which becomes visible because the panel fills its
    // own background.
    Panel1->setAutoFillBackground(true);
    auto *uklad = new QHBoxLayout(Panel1);
    uklad->setContentsMargins(10, 6, 10, 6);
    uklad->setSpacing(12);

    auto *ramka = new QFrame(Panel1);
    ramka->setFrameShape(QFrame::Box);
    // Leaves exactly the drawing's size: 72 minus a 1 pixel border and a 3 pixel margin on each
    // side is 64.
    ramka->setFixedSize(72, 72);
    auto *ukladRamki = new QVBoxLayout(ramka);
    ukladRamki->setContentsMargins(3, 3, 3, 3);
    SVG2Image1 = new QLabel(ramka);
    SVG2Image1->setObjectName(QStringLiteral("SVG2Image1"));
    SVG2Image1->setPixmap(rysunekWarstwy());
    SVG2Image1->setAlignment(Qt::AlignCenter);
    ukladRamki->addWidget(SVG2Image1);
    ActivityIndicator1 = new TActivityIndicator(ramka);
    ActivityIndicator1->setObjectName(QStringLiteral("ActivityIndicator1"));
    // Placed by hand instead of through the layout, so it lies over the drawing. An offset of 8 on
    // each side of the 72 pixel frame leaves 56, which centres it.
    ActivityIndicator1->setGeometry(8, 8, 56, 56);
    ActivityIndicator1->hide();
    uklad->addWidget(ramka);

    auto *opis = new QVBoxLayout;
    opis->setSpacing(2);
    // The labels get Panel1 as parent, so the panel must exist before the first call.
    auto etykieta = [this](const char *nazwa, const QString &tekst) {
        auto *l = new QLabel(tekst, Panel1);
        l->setObjectName(QString::fromLatin1(nazwa));
        l->setTextFormat(Qt::PlainText);
        return l;
    };
    LabelNazwa = etykieta("LabelNazwa", QStringLiteral("[Nazwa]"));
    QFont gruby = LabelNazwa->font();
    gruby.setBold(true);
    // Scales the inherited size, so the name stays larger than the other labels whatever the
    // application font: 10 points becomes 11.5.
    gruby.setPointSizeF(gruby.pointSizeF() * 1.15);
    LabelNazwa->setFont(gruby);
    QPalette pn = LabelNazwa->palette();
    pn.setColor(QPalette::WindowText, QColor(0, 147, 255));
    LabelNazwa->setPalette(pn);
    LabelWarstwaOpis = etykieta("LabelWarstwaOpis", QString());
    LabelWarstwaOpis->setToolTip(QStringLiteral("Zmień opis grafiki"));
    LabelWspolrzedne = etykieta("LabelWspolrzedne", QString());
    LabelWspolrzedne->setToolTip(QStringLiteral("Zmień opis grafiki"));
    auto *wiersz = new QHBoxLayout;
    wiersz->setSpacing(6);
    PanelKolor = new QWidget(Panel1);
    PanelKolor->setObjectName(QStringLiteral("PanelKolor"));
    PanelKolor->setFixedSize(15, 15);
    // Needed for the small square to show its palette's window colour.
    PanelKolor->setAutoFillBackground(true);
    LabelWarstwaData = etykieta("LabelWarstwaData", QString());
    wiersz->addWidget(PanelKolor);
    wiersz->addWidget(LabelWarstwaData);
    wiersz->addStretch(1);
    opis->addWidget(LabelNazwa);
    opis->addWidget(LabelWarstwaOpis);
    opis->addWidget(LabelWspolrzedne);
    opis->addLayout(wiersz);
    opis->addStretch(1);
    uklad->addLayout(opis, 1);
    zewn->addWidget(Panel1, 1);

    auto *linia = new QWidget(this);
    linia->setFixedHeight(1);
    linia->setAutoFillBackground(true);
    QPalette pl = linia->palette();
    pl.setColor(QPalette::Window, QColor(215, 215, 215));
    linia->setPalette(pl);
    zewn->addWidget(linia);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    DodajWarstwe1 = PopupMenu1->addAction(QStringLiteral("Dodaj nową warstwę"));
    DodajWarstwe1->setObjectName(QStringLiteral("DodajWarstwe1"));
    PopupMenu1->addSeparator();
    EdytujWarstwe1 = PopupMenu1->addAction(QStringLiteral("Edytuj warstwe"));
    EdytujWarstwe1->setObjectName(QStringLiteral("EdytujWarstwe1"));
    PopupMenu1->addSeparator();
    UsunWarstwe1 = PopupMenu1->addAction(QStringLiteral("Usuń warstwę"));
    UsunWarstwe1->setObjectName(QStringLiteral("UsunWarstwe1"));
    // The menu handlers do nothing when the record has no page. Editing and deleting name no
    // record, so they rely on the selection made just before the menu opened.
    connect(DodajWarstwe1, &QAction::triggered, this, [this] {
        if (m_strona)
            m_strona->RzToolButton2Click();
    });
    connect(EdytujWarstwe1, &QAction::triggered, this, [this] {
        if (m_strona)
            m_strona->EdytujWarstwe();
    });
    connect(UsunWarstwe1, &QAction::triggered, this, [this] {
        if (m_strona)
            m_strona->UsunWarstwe();
    });

    // Every part of the record reacts to the mouse.
    for (QWidget *w : QList<QWidget *>{this, Panel1, ramka, SVG2Image1, LabelNazwa, LabelWarstwaOpis,
                                       LabelWspolrzedne, PanelKolor, LabelWarstwaData}) {
        // The filter goes on each child as well, because an event is first delivered to the
        // innermost widget under the mouse.
        w->installEventFilter(this);
        w->setMouseTracking(true);
    }
    UstawKolorTla(KolorNormalny);
}

TFormMapLayerRekord::~TFormMapLayerRekord()
{
    // The indicator is a child and still exists here, since QWidget deletes its children only
    // after this body has run.
    Spinner(false);
}

// Presses, enter and leave are passed on after handling, while double clicks and menu requests are
// consumed.
bool TFormMapLayerRekord::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        ZaznaczPanel();
        break;
    case QEvent::MouseButtonDblClick:
        ZaznaczPanel();
        // A double click on the date or the colour square selects the record but does not start
        // editing.
        if (watched != LabelWarstwaData && watched != PanelKolor && m_strona)
            m_strona->EdytujWarstwe();
        // Consuming the event stops it from climbing to the parent. Otherwise a double click on
        // the date would arrive again with Panel1 as the watched widget, pass the test above and
        // start editing.
        return true;
    case QEvent::ContextMenu: {
        // Selects first, so that the menu actions apply to the record under the mouse.
        ZaznaczPanel();
        PopupMenu1->popup(static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    }
    case QEvent::Enter:
        NajedzNaPanel();
        break;
    case QEvent::Leave:
        ZjedzZPanela();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// Only reports the click to the page; Zaznaczony itself changes in UstawZaznaczenie.
void TFormMapLayerRekord::ZaznaczPanel()
{
    if (m_strona)
        m_strona->ZaznaczRekord(this);
}

void TFormMapLayerRekord::NajedzNaPanel()
{
    // Hovering must not paint over the selection colour; the same test guards the way out.
    if (!Zaznaczony)
        UstawKolorTla(KolorPodMysza);
}

void TFormMapLayerRekord::ZjedzZPanela()
{
    if (!Zaznaczony)
        UstawKolorTla(KolorNormalny);
}

void TFormMapLayerRekord::UstawZaznaczenie(bool Tak)
{
    Zaznaczony = Tak;
    // A deselected record goes back to the normal colour even if the mouse is still over it; the
    // hover colour returns with the next enter event.
    UstawKolorTla(Tak ? KolorZaznaczony : KolorNormalny);
}

void TFormMapLayerRekord::Spinner(bool Active)
{
    if (!ActivityIndicator1)
        return;
    ActivityIndicator1->setAnimate(Active);
    ActivityIndicator1->setVisible(Active);
    // The drawing's label shares the same frame, so the indicator is lifted above it.
    if (Active)
        ActivityIndicator1->raise();
}

void TFormMapLayerRekord::UstawKolorTla(QRgb Kolor)
{
    m_kolor = Kolor;
    // Starts from the panel's current palette so that only the window colour changes and its other
    // roles are kept.
    QPalette p = Panel1->palette();
    p.setColor(QPalette::Window, QColor(Kolor));
    Panel1->setPalette(p);
}
