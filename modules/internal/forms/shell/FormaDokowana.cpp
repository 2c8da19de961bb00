/*
 * Builds a pane widget whose header strip moves between the form's own layout and the title bar of
 * the dock that holds it. A change of parent reaches event(), which has PrzypnijDoOkna record the
 * new dock, subscribe to its topLevelChanged signal and apply the current state at once. Later
 * switches arrive through that signal. Both routes end in Docked() or UnDocked(), which keep the
 * strip, captions, top margin and Dock flag in step.
 */
#include "FormaDokowana.h"

#include "Centrowanie.h"
#include "Docking.h"

#include <QDockWidget>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Rodzic must not be null, because its style supplies the icon.
QToolButton *przyciskPaska(const QString &Nazwa, const QString &Podpowiedz, QStyle::StandardPixmap Ikona,
                           QWidget *Rodzic)
{
    auto *b = new QToolButton(Rodzic);
    b->setObjectName(Nazwa);
    b->setToolTip(Podpowiedz);
    b->setIcon(Rodzic->style()->standardIcon(Ikona));
    b->setAutoRaise(true);
    // Without focus, a click on the strip does not take the keyboard away from the pane's
    // controls.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

TFormaDokowana::TFormaDokowana(const QString &Nazwa, const QString &Tytul, const QString &TytulOkna)
    : QWidget(nullptr)
    , m_tytul(Tytul)
    , m_tytulOkna(TytulOkna)
{
    setObjectName(Nazwa);
    setWindowTitle(TytulOkna);
    // A form that floats on its own (outside a dock) is freed by its close.
    setAttribute(Qt::WA_DeleteOnClose);

    PanelDokowania = new QWidget(this);
    PanelDokowania->setObjectName(QStringLiteral("PanelDokowania"));
    // A plain child widget does not paint its palette's background by itself; without this the
    // blue set below would not show.
    PanelDokowania->setAutoFillBackground(true);
    QPalette niebieski = PanelDokowania->palette();
    niebieski.setColor(QPalette::Window, QColor(0, 147, 255));
    niebieski.setColor(QPalette::WindowText, Qt::white);
    PanelDokowania->setPalette(niebieski);

    LabelTytul = new QLabel(Tytul, PanelDokowania);
    LabelTytul->setObjectName(QStringLiteral("LabelTytul"));
    // Plain text keeps markup characters in a title literal.
    LabelTytul->setTextFormat(Qt::PlainText);
    QFont pogrubiona = LabelTytul->font();
    pogrubiona.setBold(true);
    LabelTytul->setFont(pogrubiona);

    RzToolButton1 = przyciskPaska(QStringLiteral("RzToolButton1"), QStringLiteral("Ukryj okno"),
                                  QStyle::SP_TitleBarCloseButton, PanelDokowania);
    RzToolButton2 = przyciskPaska(QStringLiteral("RzToolButton2"), QStringLiteral("Oddokuj"),
                                  QStyle::SP_TitleBarNormalButton, PanelDokowania);

    auto *pasek = new QHBoxLayout(PanelDokowania);
    pasek->setContentsMargins(6, 2, 2, 2);
    pasek->setSpacing(0);
    pasek->addWidget(LabelTytul);
    pasek->addStretch();
    pasek->addWidget(RzToolButton2);
    pasek->addWidget(RzToolButton1);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    ButtonTest = new QPushButton(QStringLiteral("TEST"), StatusBar1);
    ButtonTest->setObjectName(QStringLiteral("ButtonTest"));
    StatusBar1->addPermanentWidget(ButtonTest);
    ButtonTest->hide();

    m_uklad = new QVBoxLayout(this);
    m_uklad->setContentsMargins(0, 1, 0, 0);
    m_uklad->setSpacing(0);
    m_uklad->addWidget(PanelDokowania);
    m_uklad->addWidget(StatusBar1);
    // The form starts undocked, so the strip stays hidden, with one pixel of top margin in its
    // place, until Docked() shows it.
    PanelDokowania->hide();

    // The strip may be the dock's title bar, owned by the dock; it goes with the form.
    connect(this, &QObject::destroyed, PanelDokowania, &QObject::deleteLater);

    connect(RzToolButton1, &QToolButton::clicked, this, &TFormaDokowana::RzToolButton1Click);
    connect(RzToolButton2, &QToolButton::clicked, this, &TFormaDokowana::RzToolButton2Click);
}

void TFormaDokowana::UstawZawartosc(QWidget *Zawartosc)
{
    // The index is looked up because it depends on where the strip is: 1 while the strip is in
    // this layout, 0 once the dock has taken it. The stretch of 1 gives the content the spare
    // height.
    m_uklad->insertWidget(m_uklad->indexOf(StatusBar1), Zawartosc, 1);
}

QDockWidget *TFormaDokowana::OknoDokowania() const { return m_okno; }

void TFormaDokowana::Docked()
{
    Dock = true;
    setWindowTitle(QString());
    if (m_okno) {
        // The dock's title names the pane's tab when panes share a place.
        m_okno->setWindowTitle(m_tytul);
        // Handing the strip over reparents it to the dock and so takes it out of this layout; a
        // repeated call finds it already there and skips the step.
        if (m_okno->titleBarWidget() != PanelDokowania)
            m_okno->setTitleBarWidget(PanelDokowania);
    }
    PanelDokowania->show();
    m_uklad->setContentsMargins(0, 0, 0, 0);
}

void TFormaDokowana::UnDocked()
{
    Dock = false;
    setWindowTitle(m_tytulOkna);
    if (m_okno) {
        m_okno->setWindowTitle(m_tytulOkna);
        // A null title bar brings back the dock's own one. It removes the strip without deleting
        // it, so the strip can be put back into the layout below.
        if (m_okno->titleBarWidget() == PanelDokowania)
            m_okno->setTitleBarWidget(nullptr);
    }
    // The parent check keeps the strip from being inserted twice when it never left the form.
    if (PanelDokowania->parentWidget() != this)
        m_uklad->insertWidget(0, PanelDokowania);
    PanelDokowania->hide();
    m_uklad->setContentsMargins(0, 1, 0, 0);
}

void TFormaDokowana::FormEndDock() { Docked(); }

void TFormaDokowana::FormUnDock() { UnDocked(); }

void TFormaDokowana::FormShow() {}

// "Ukryj okno": closing a pane frees it.
void TFormaDokowana::RzToolButton1Click()
{
    // The dock is closed when there is one, and the form goes with it as its child. A refused
    // close frees nothing. Deletion is deferred because the clicked button lies inside the widget
    // being freed.
    QWidget *okno = m_okno ? static_cast<QWidget *>(m_okno.data()) : this;
    if (okno->close())
        okno->deleteLater();
}

// "Oddokuj": the pane floats, centred over the window it was docked in.
void TFormaDokowana::RzToolButton2Click()
{
    if (!m_okno || m_okno->isFloating())
        return;
    QWidget *wlasciciel = m_okno->parentWidget() ? m_okno->parentWidget()->window() : nullptr;
    // This emits topLevelChanged, so UnDocked() has already swapped the title bar when the size is
    // set. Centring comes last because it depends on the final size.
    m_okno->setFloating(true);
    if (const QSize rozmiar = TDocking::RozmiarNiezadokowany(m_okno); rozmiar.isValid())
        m_okno->resize(rozmiar);
    WycentrujNad(m_okno, wlasciciel);
}

// Follows the dock that the form has been put into.
void TFormaDokowana::PrzypnijDoOkna()
{
    // The cast gives null for a parent that is not a dock, so leaving a dock also clears m_okno.
    auto *okno = qobject_cast<QDockWidget *>(parentWidget());
    if (okno == m_okno)
        return;
    // Without this, a former dock that is still alive would go on switching the form's state.
    if (m_okno)
        disconnect(m_okno, nullptr, this, nullptr);
    m_okno = okno;
    if (!okno)
        return;
    connect(okno, &QDockWidget::topLevelChanged, this, [this](bool Plywa) {
        if (Plywa)
            FormUnDock();
        else
            FormEndDock();
    });
    // The signal reports only later changes, so the state at the moment of attachment is applied
    // by hand.
    if (okno->isFloating())
        UnDocked();
    else
        Docked();
}

bool TFormaDokowana::event(QEvent *event)
{
    const bool wynik = QWidget::event(event);
    // ParentChange arrives after the parent has been replaced, so parentWidget() already returns
    // the new one.
    if (event->type() == QEvent::ParentChange)
        PrzypnijDoOkna();
    return wynik;
}

void TFormaDokowana::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous shows come from the window system, for example on restoring a minimised window,
    // and do not count as an opening.
    if (!event->spontaneous())
        FormShow();
}

void TFormaDokowana::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    DockWidth = width();
}
