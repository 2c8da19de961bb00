// The editor's tab row: the tabs in their groups' colours, the colour strip
// under them, the page change and the right press that asks for the group menu.

#include "OknoEdycjaMapy.h"

#include <QFrame>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

namespace {

QColor qkolor(TColor c) { return QColor(c.red(), c.green(), c.blue()); }

} // namespace

TZakladkiMapy::TZakladkiMapy(TFormOknoEdycjaMapy *Edytor, QWidget *parent) : QTabBar(parent), Edytor_(Edytor)
{
    setAcceptDrops(true);
    setDrawBase(false);
    setExpanding(false);
    setIconSize(QSize(16, 16));
}

// A right press selects the tab under the cursor before RzPageControl1TabClick, which takes the
// group from the current index. Pressed beside the tabs, it opens the menu for the current one. A
// left press goes through the base class first, and the TabClick after it only clears
// KliknietaKarta, as no menu was requested.
void TZakladkiMapy::mousePressEvent(QMouseEvent *e)
{
    const int t = tabAt(e->position().toPoint());
    if (e->button() == Qt::RightButton) {
        Edytor_->RzPageControl1MouseDown();
        if (t >= 0)
            setCurrentIndex(t);
        Edytor_->RzPageControl1TabClick(e->globalPosition().toPoint());
        return;
    }
    QTabBar::mousePressEvent(e);
    if (t >= 0 && e->button() == Qt::LeftButton)
        Edytor_->RzPageControl1TabClick(e->globalPosition().toPoint());
}

void TZakladkiMapy::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    for (int i = 0; i < count(); ++i) {
        // One pixel less in width leaves a gap between neighbouring tabs.
        const QRect r = tabRect(i).adjusted(0, 0, -1, 0);
        QColor tlo = qkolor(Edytor_->KolorKarty(i));
        if (i != currentIndex())
            tlo = tlo.lighter(125);
        g.fillRect(r, tlo);
        if (i == 0) {
            // Tab 0 has no text and gets a drawn globe: a 14-pixel circle, a horizontal line
            // through its centre and an inner ellipse 14 - 4 - 4 = 6 pixels wide.
            const QRect ik(r.center().x() - 7, r.center().y() - 7, 14, 14);
            g.setRenderHint(QPainter::Antialiasing);
            g.setPen(QPen(Qt::white, 1.5));
            g.setBrush(KolorTlaIkon);
            g.drawEllipse(ik);
            g.drawLine(ik.left(), ik.center().y(), ik.right(), ik.center().y());
            g.drawEllipse(ik.adjusted(4, 0, -4, 0));
            g.setRenderHint(QPainter::Antialiasing, false);
        } else {
            g.setPen(Qt::white);
            g.drawText(r, Qt::AlignCenter, tabText(i));
        }
    }
}

void TZakladkiMapy::dragEnterEvent(QDragEnterEvent *e)
{
    if (Edytor_->RzPageControl1DragOver(e->source(), e->position().toPoint()))
        e->acceptProposedAction();
    else
        e->ignore();
}

void TZakladkiMapy::dragMoveEvent(QDragMoveEvent *e)
{
    if (Edytor_->RzPageControl1DragOver(e->source(), e->position().toPoint()))
        e->acceptProposedAction();
    else
        e->ignore();
}

// RzPageControl1DragDrop receives neither source nor position from the event; those are passed
// only to RzPageControl1DragOver during the drag.
void TZakladkiMapy::dropEvent(QDropEvent *e)
{
    Edytor_->RzPageControl1DragDrop();
    e->acceptProposedAction();
}

// Tab 0 and any index outside Karty_, including the -1 of an empty tab row, get the default
// colour.
TColor TFormOknoEdycjaMapy::KolorKarty(int Index) const
{
    return Index > 0 && Index < Karty_.size() ? Karty_.at(Index).Kolor : KolorDomyslny;
}

QString TFormOknoEdycjaMapy::NazwaKomponentuKarty(int Index) const
{
    return Index >= 0 && Index < Karty_.size() ? Karty_.at(Index).Nazwa : QString();
}

void TFormOknoEdycjaMapy::UstawKolorBelki()
{
    QPalette p = PanelBelkaDolnaKoloru->palette();
    p.setColor(QPalette::Window, qkolor(KolorKarty(RzPageControl1->currentIndex())));
    PanelBelkaDolnaKoloru->setPalette(p);
}

// An index outside the row falls back to tab 0. Setting the index that is already current emits no
// signal, so the page change is called directly; the markers would otherwise not be rebuilt.
void TFormOknoEdycjaMapy::AktywujKarte(int Index)
{
    if (Index < 0 || Index >= RzPageControl1->count())
        Index = 0;
    if (RzPageControl1->currentIndex() == Index)
        RzPageControl1PageChange();
    else
        RzPageControl1->setCurrentIndex(Index); // runs the page change
}

// Tab index minus one is the group position: tab 3 shows group 2, and tab 0 gives -1, which shows
// all objects.
void TFormOknoEdycjaMapy::RzPageControl1PageChange()
{
    WyswietlMarkerySubGrupy(RzPageControl1->currentIndex() - 1);
    ZmienKolorOczka();
    UstawKolorBelki();
}

void TFormOknoEdycjaMapy::ZmienKolorOczka()
{
    RzPageControl1->KolorTlaIkon = RzPageControl1->currentIndex() <= 0 ? QColor(0, 147, 255) : QColor(43, 163, 255);
    // KolorTlaIkon is a plain field, so the repaint has to be asked for.
    RzPageControl1->update();
}

void TFormOknoEdycjaMapy::RzPageControl1MouseDown() { MakePopup = true; }

// MakePopup is used up by one click, so a menu needs a new right press. KliknietaKarta is set
// before popup, which returns at once; the menu's actions read it later, and the -1 left by tab 0
// makes editing and deleting do nothing.
void TFormOknoEdycjaMapy::RzPageControl1TabClick(const QPoint &Globalna)
{
    KliknietaKarta = -1;
    if (!MakePopup)
        return;
    MakePopup = false;
    if (RzPageControl1->currentIndex() > 0)
        KliknietaKarta = RzPageControl1->currentIndex() - 1;
    PopupMenuTabs->popup(Globalna);
}
