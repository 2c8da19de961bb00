/*
 * Draws one card of a column and turns mouse events into signals that carry the card itself. The
 * constructor builds the nested panels, routes their events through the card's own filter and
 * wires the menu. UstawWyglad repaints the card in one of three looks, and the bold title doubles
 * as the selection flag that Wybrana reads. Hovering is handled inside, but a click only emits
 * Klikniecie, so the receiver has to set Wybrany on the new card and Zwykly on the old one.
 */
#include "CardPanel.h"

#include "Log.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QVBoxLayout>

namespace {

const QColor kTloZwykle(249, 249, 249);
const QColor kTloWskazane(216, 238, 250);
const QColor kPasekZwykly(204, 204, 204);
const QColor kNiebieski(0, 147, 255);

// Sets the background through the palette. Auto fill is needed because a plain child widget does
// not paint its Window colour by itself.
void pokoloruj(QWidget *w, const QColor &Kolor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Kolor);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

TCardPanel::TCardPanel(QWidget *Wlasciciel, const QByteArray &Obrazek, const QString &Tytul, int IndeksKarty)
    : QFrame(Wlasciciel)
    , IndeksKarty(IndeksKarty)
{
    try {
        setFrameShape(QFrame::NoFrame);
        setFixedHeight(42);
        setCursor(Qt::PointingHandCursor);
        pokoloruj(this, kTloZwykle);

        const QString n = QString::number(IndeksKarty);
        FPanelLine = new QFrame(this);
        FPanelLine->setObjectName(QStringLiteral("PanelLine_") + n);
        FPanelLine->setFixedHeight(1);
        pokoloruj(FPanelLine, QColor(229, 229, 229));

        FPanelImage = new QFrame(this);
        FPanelImage->setObjectName(QStringLiteral("PanelImage_") + n);
        FPanelImage->setFixedWidth(42);
        pokoloruj(FPanelImage, kTloZwykle);

        FPanelColor = new QFrame(FPanelImage);
        FPanelColor->setObjectName(QStringLiteral("PanelColor_") + n);
        FPanelColor->setFixedWidth(5);
        pokoloruj(FPanelColor, kPasekZwykly);

        FSVG = new QSvgWidget(FPanelImage);
        FSVG->setObjectName(QStringLiteral("SVG_") + n);
        FSVG->load(Obrazek);
        FSVG->renderer()->setAspectRatioMode(Qt::KeepAspectRatio);

        auto *obraz = new QHBoxLayout(FPanelImage);
        obraz->setContentsMargins(0, 0, 0, 0);
        obraz->setSpacing(0);
        obraz->addWidget(FPanelColor);
        auto *ikona = new QVBoxLayout;
        // The 5-pixel strip plus 4 gives 9 on the left. In the 42-wide panel that leaves 42 - 5 -
        // 4 - 9 = 24 for the icon's width, and 42 - 1 - 9 - 9 = 23 for its height above the bottom
        // line, so KeepAspectRatio prevents stretching.
        ikona->setContentsMargins(9 - 5, 9, 9, 9); // 9 from the strip's outer edge
        ikona->addWidget(FSVG);
        obraz->addLayout(ikona, 1);

        FPanelTitle = new QLabel(Tytul, this);
        FPanelTitle->setObjectName(QStringLiteral("PanelTitle_") + n);
        FPanelTitle->setTextFormat(Qt::PlainText);
        FPanelTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        QFont f = FPanelTitle->font();
        f.setPointSize(10);
        FPanelTitle->setFont(f);
        pokoloruj(FPanelTitle, kTloZwykle);

        auto *wiersz = new QHBoxLayout;
        wiersz->setContentsMargins(0, 0, 0, 0);
        wiersz->setSpacing(0);
        wiersz->addWidget(FPanelImage);
        wiersz->addWidget(FPanelTitle, 1);
        auto *uklad = new QVBoxLayout(this);
        uklad->setContentsMargins(0, 0, 0, 0);
        uklad->setSpacing(0);
        uklad->addLayout(wiersz, 1);
        uklad->addWidget(FPanelLine);

        // The children cover nearly the whole card and receive the mouse events first, so they
        // share the card's filter; the card itself gets it after the loop.
        for (QWidget *w : {static_cast<QWidget *>(this), static_cast<QWidget *>(FPanelTitle),
                           static_cast<QWidget *>(FPanelImage), static_cast<QWidget *>(FPanelColor),
                           static_cast<QWidget *>(FSVG)}) {
            w->setCursor(Qt::PointingHandCursor);
            if (w != this)
                w->installEventFilter(this);
        }
        installEventFilter(this);

        FPopupMenu = new QMenu(this);
        FPopupMenu->setObjectName(QStringLiteral("FPopupMenu"));
        PozycjaDodaj = FPopupMenu->addAction(QStringLiteral("Dodaj nową kartę"));
        PozycjaDodaj->setObjectName(QStringLiteral("DodajNowaKarte"));
        Separator1 = FPopupMenu->addSeparator();
        PozycjaZmienNazwe = FPopupMenu->addAction(QStringLiteral("Zmień nazwę karty"));
        PozycjaZmienNazwe->setObjectName(QStringLiteral("ZmienNazweKarty"));
        Separator2 = FPopupMenu->addSeparator();
        PozycjaUsun = FPopupMenu->addAction(QStringLiteral("Usuń kartę"));
        PozycjaUsun->setObjectName(QStringLiteral("UsunKarte"));
        connect(FPopupMenu, &QMenu::aboutToShow, this, [this] { emit FPopupMenuOnPopup(this); });
        connect(PozycjaDodaj, &QAction::triggered, this, [this] { emit FPopupMenuDodajKarte(this); });
        connect(PozycjaZmienNazwe, &QAction::triggered, this, [this] { emit FPopupMenuZmienNazwe(this); });
        // "Usuń kartę" has no action: what removing a card does to the card masks is not defined.
    } catch (...) {
        // Members not reached before a throw stay null, which is why Tytul, UstawTytul and Wybrana
        // check FPanelTitle.
        DodajBladDoLogu(QStringLiteral("Tworzenie karty nie działa!"));
    }
}

QString TCardPanel::Tytul() const { return FPanelTitle ? FPanelTitle->text() : QString(); }

void TCardPanel::UstawTytul(const QString &Tytul)
{
    if (FPanelTitle)
        FPanelTitle->setText(Tytul);
}

bool TCardPanel::Wybrana() const { return FPanelTitle && FPanelTitle->font().bold(); }

void TCardPanel::UstawWyglad(TWyglad Wyglad)
{
    const QColor tlo = Wyglad == TWyglad::Zwykly ? kTloZwykle : kTloWskazane;
    pokoloruj(FPanelTitle, tlo);
    pokoloruj(FPanelImage, tlo);
    pokoloruj(FPanelColor, Wyglad == TWyglad::Zwykly ? kPasekZwykly : kNiebieski);
    // Hover leaves the font and text colour alone: clearing bold here would make Wybrana false,
    // and the card would lose its selected look once the pointer left.
    if (Wyglad == TWyglad::Wskazany)
        return; // the title keeps its font
    QFont f = FPanelTitle->font();
    f.setBold(Wyglad == TWyglad::Wybrany);
    FPanelTitle->setFont(f);
    QPalette p = FPanelTitle->palette();
    p.setColor(QPalette::WindowText, Wyglad == TWyglad::Wybrany ? kNiebieski : QColor(Qt::black));
    FPanelTitle->setPalette(p);
}

bool TCardPanel::eventFilter(QObject *Obiekt, QEvent *Zdarzenie)
{
    Q_UNUSED(Obiekt);
    switch (Zdarzenie->type()) {
    case QEvent::Enter:
        try {
            UstawWyglad(TWyglad::Wskazany);
        } catch (...) {
            DodajBladDoLogu(QStringLiteral("OnMouseEnter karty nie działa!"));
        }
        break;
    case QEvent::Leave:
        try {
            // A selected card needs no repaint: hover used the same background and strip colour as
            // Wybrany and kept the bold blue title. Moving between two child panels sends Leave
            // before Enter, so an unselected card ends up highlighted again.
            if (!Wybrana())
                UstawWyglad(TWyglad::Zwykly);
        } catch (...) {
            DodajBladDoLogu(QStringLiteral("OnMouseLeave karty nie działa!"));
        }
        break;
    case QEvent::MouseButtonPress: {
        auto *m = static_cast<QMouseEvent *>(Zdarzenie);
        if (m->button() == Qt::RightButton) {
            emit PrawyPrzycisk(this);
            // popup returns at once and aboutToShow fires inside it, so FPopupMenuOnPopup follows
            // PrawyPrzycisk and comes before the menu is drawn.
            FPopupMenu->popup(m->globalPosition().toPoint());
            // Consuming the press stops Qt from passing it on from a child to the card, where this
            // same filter would emit the signal and open the menu a second time.
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto *m = static_cast<QMouseEvent *>(Zdarzenie);
        if (m->button() == Qt::LeftButton) {
            emit Klikniecie(this);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return false;
}
