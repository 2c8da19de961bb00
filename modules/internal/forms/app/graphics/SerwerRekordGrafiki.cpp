/*
 * Builds one tile of the graphics page and turns mouse input on it into calls to that page. The
 * constructor lays out a picture area, text labels and a format label, then installs the tile as
 * event filter on itself and its child widgets. eventFilter passes clicks and menu requests to
 * Strona_ and handles the pointer colour inside the tile. The background depends on Zaznaczony_,
 * which UstawKolor sets and the hover methods read.
 */
#include "app/graphics/SerwerRekordGrafiki.h"

#include "app/graphics/SerwerPlikiGrafiki.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QStyle>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QThread>
#include <QVBoxLayout>

namespace {

// Backgrounds for idle, pointed at and selected. Selected wins over pointed at, because the hover
// methods leave the colour alone while Zaznaczony_ is set.
const QColor kBialy(255, 255, 255);
const QColor kWskazany(229, 243, 255);
const QColor kZaznaczony(205, 232, 255);

// Plain text format makes a name or description containing markup appear literally instead of
// being rendered as rich text.
QLabel *etykieta(QWidget *rodzic, const char *nazwa, const QString &tekst = QString())
{
    auto *l = new QLabel(tekst, rodzic);
    l->setObjectName(QString::fromLatin1(nazwa));
    l->setTextFormat(Qt::PlainText);
    return l;
}

// Placeholder for a picture that is not there yet: a style icon of at most 40 x 40, centred, with
// the format name as its tooltip.
QLabel *zastepczy(QWidget *rodzic, const char *nazwa, QStyle::StandardPixmap ikona, const QString &napis)
{
    auto *l = new QLabel(rodzic);
    l->setObjectName(QString::fromLatin1(nazwa));
    l->setPixmap(rodzic->style()->standardIcon(ikona).pixmap(40, 40));
    l->setAlignment(Qt::AlignCenter);
    l->setToolTip(napis);
    return l;
}

} // namespace

TFormSerwerRekordGrafiki::TFormSerwerRekordGrafiki(TFormSerwerPlikiGrafiki *Strona, QWidget *parent)
    : QWidget(parent), Strona_(Strona)
{
    // Of the 90 pixels, 1 goes to the bottom margin below and 8 to Panel1's margins, leaving 81
    // for the 80-pixel picture box. Enlarging one of these means raising Wysokosc too.
    setFixedHeight(Wysokosc);
    auto *zewn = new QVBoxLayout(this);
    zewn->setContentsMargins(0, 0, 0, 1);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    // Lets this plain QWidget paint the style sheet background that UstawTlo gives it.
    Panel1->setAttribute(Qt::WA_StyledBackground, true);
    zewn->addWidget(Panel1);
    auto *uklad = new QHBoxLayout(Panel1);
    uklad->setContentsMargins(6, 4, 10, 4);
    uklad->setSpacing(10);

    auto *obraz = new QWidget(Panel1);
    obraz->setFixedSize(80, 80);
    auto *ukladObrazu = new QVBoxLayout(obraz);
    ukladObrazu->setContentsMargins(0, 0, 0, 0);
    SVG2Image1 = new QSvgWidget(obraz);
    SVG2Image1->setObjectName(QStringLiteral("SVG2Image1"));
    SVG2Image1->renderer()->setAspectRatioMode(Qt::KeepAspectRatio);
    SVG2Image2 = zastepczy(obraz, "SVG2Image2", QStyle::SP_FileIcon, QStringLiteral("SVG"));
    SVG2Image3 = zastepczy(obraz, "SVG2Image3", QStyle::SP_DesktopIcon, QStringLiteral("PNG"));
    Wskaznik = new QProgressBar(obraz);
    Wskaznik->setObjectName(QStringLiteral("Wskaznik"));
    // An empty range makes the bar show a busy animation instead of a percentage.
    Wskaznik->setRange(0, 0);
    Wskaznik->setTextVisible(false);
    Wskaznik->setFixedHeight(10);
    for (QWidget *w : {static_cast<QWidget *>(SVG2Image1), static_cast<QWidget *>(SVG2Image2),
                       static_cast<QWidget *>(SVG2Image3), static_cast<QWidget *>(Wskaznik)})
        ukladObrazu->addWidget(w);
    // The four widgets share one box and hidden ones take no room in it, so a new tile starts with
    // the SVG placeholder showing.
    SVG2Image1->hide();
    SVG2Image3->hide();
    Wskaznik->hide();
    uklad->addWidget(obraz);

    auto *teksty = new QVBoxLayout;
    teksty->setSpacing(2);
    LabelNazwa = etykieta(Panel1, "LabelNazwa", QStringLiteral("[Nazwa]"));
    QFont pogrubiona = LabelNazwa->font();
    pogrubiona.setBold(true);
    pogrubiona.setPointSizeF(pogrubiona.pointSizeF() * 1.15);
    LabelNazwa->setFont(pogrubiona);
    LabelGrafikaData = etykieta(Panel1, "LabelGrafikaData");
    LabelGrafikaOpis = etykieta(Panel1, "LabelGrafikaOpis");
    LabelGrafikaOpis->setToolTip(QStringLiteral("Zmień opis grafiki"));
    LabelGrafikaXY = etykieta(Panel1, "LabelGrafikaXY");
    LabelGrafikaRozmiar = etykieta(Panel1, "LabelGrafikaRozmiar");
    for (QLabel *l : {LabelGrafikaData, LabelGrafikaXY, LabelGrafikaRozmiar})
        l->setStyleSheet(QStringLiteral("color: rgb(100, 100, 100);"));
    teksty->addWidget(LabelNazwa);
    teksty->addWidget(LabelGrafikaOpis);
    teksty->addWidget(LabelGrafikaData);
    auto *rozmiary = new QHBoxLayout;
    rozmiary->setSpacing(16);
    rozmiary->addWidget(LabelGrafikaXY);
    rozmiary->addWidget(LabelGrafikaRozmiar);
    rozmiary->addStretch(1);
    teksty->addLayout(rozmiary);
    uklad->addLayout(teksty, 1);

    LabelRozszerzenie = etykieta(Panel1, "LabelRozszerzenie");
    QFont duza = LabelRozszerzenie->font();
    duza.setBold(true);
    duza.setPointSizeF(duza.pointSizeF() * 1.4);
    LabelRozszerzenie->setFont(duza);
    LabelRozszerzenie->setStyleSheet(QStringLiteral("color: rgb(0, 147, 255);"));
    uklad->addWidget(LabelRozszerzenie);

    UstawTlo(kBialy);
    // Every part of the tile takes clicks, double clicks and the pointer.
    setMouseTracking(true);
    // Must stay after the last child is created: findChildren returns just the widgets that exist
    // now, and one added later would not get the filter.
    installEventFilter(this);
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
}

// The #Panel1 selector keeps the colour off the child labels, so it depends on the object name set
// in the constructor. kWskazany, for example, is written as #e5f3ff.
void TFormSerwerRekordGrafiki::UstawTlo(const QColor &Kolor)
{
    // A style sheet, as the program's style sheets would override a palette.
    Panel1->setStyleSheet(QStringLiteral("#Panel1 { background-color: %1; }").arg(Kolor.name()));
}

// Stores the state before painting, as the hover methods read it. A tile deselected under the
// pointer turns white until the pointer enters it again.
void TFormSerwerRekordGrafiki::UstawKolor(bool Zaznaczony)
{
    Zaznaczony_ = Zaznaczony;
    UstawTlo(Zaznaczony ? kZaznaczony : kBialy);
}

// Switching off hides just the bar. The picture and both placeholders stay hidden, so the caller
// has to show the right one afterwards.
void TFormSerwerRekordGrafiki::Spinner(bool Active)
{
    // The request road runs on the interface thread; a call from elsewhere is queued.
    if (thread() != QThread::currentThread()) {
        // The tile is the context object, so a queued call is dropped if the tile is destroyed
        // before it runs.
        QMetaObject::invokeMethod(this, [this, Active] { Spinner(Active); }, Qt::QueuedConnection);
        return;
    }
    if (Active) {
        Wskaznik->show();
        SVG2Image1->hide();
        SVG2Image2->hide();
        SVG2Image3->hide();
    } else {
        Wskaznik->hide();
    }
}

void TFormSerwerRekordGrafiki::ZaznaczPanel(Qt::KeyboardModifiers Klawisze)
{
    if (Strona_)
        Strona_->KliknietoRekord(this, Klawisze);
}

void TFormSerwerRekordGrafiki::NajedzNaPanel()
{
    if (!Zaznaczony_)
        UstawTlo(kWskazany);
}

void TFormSerwerRekordGrafiki::ZjedzZPanela()
{
    if (!Zaznaczony_)
        UstawTlo(kBialy);
}

void TFormSerwerRekordGrafiki::EdytujRekord()
{
    if (Strona_)
        Strona_->EdytujPlik(Id);
}

// Sees events of the tile and of its children, since both have this filter. A double click arrives
// after an ordinary press, so the tile has already been reported to the page when the dialog
// opens.
bool TFormSerwerRekordGrafiki::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *m = static_cast<QMouseEvent *>(event);
        if (m->button() == Qt::LeftButton)
            ZaznaczPanel(m->modifiers());
        break;
    }
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            EdytujRekord();
            // Stops the event here. Otherwise it could climb to the parent widgets, which share
            // this filter, and ask for the dialog again.
            return true;
        }
        break;
    case QEvent::ContextMenu: {
        auto *c = static_cast<QContextMenuEvent *>(event);
        // The page is told about the tile before the menu is opened, so the selection is settled
        // by the time a menu action runs.
        ZaznaczPanel(c->modifiers());
        if (Strona_)
            Strona_->PokazMenuRekordu(this, c->globalPos());
        return true;
    }
    case QEvent::Enter:
        // Children send their own Enter and Leave through this filter; reacting to those would
        // change the colour while the pointer is still inside the tile.
        if (watched == this)
            NajedzNaPanel();
        break;
    case QEvent::Leave:
        if (watched == this)
            ZjedzZPanela();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
