/*
 * Runs the wait window: a spinning indicator, two progress bars and a seconds counter over a
 * disabled form. Showing it disables that form and sets the wait cursor; FormClose undoes both
 * once ZamknacCzyNie permits the close. The program closes it through UkryjSerwerOknoCzekania,
 * while a close by the user first pauses the queue, asks, and then emits either PrzerwijZadanie or
 * WznowKolejke. The program may hide the window while that question is open, and m_pytanieOtwarte
 * with m_ukrytoPodczasPytania settles this overlap.
 */
#include "SerwerFunkcje.h"
#include "SerwerOknoCzekania.h"

#include "Centrowanie.h"
#include "MessageBoxService.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>
#include <utility>

TFormSerwerOknoCzekania *FormSerwerOknoCzekania = nullptr;

namespace {

QLabel *etykieta(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    // Plain text keeps markup characters in a status or an address from being rendered as rich
    // text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QProgressBar *pasekPostepu(const QString &name, QWidget *parent)
{
    auto *bar = new QProgressBar(parent);
    bar->setObjectName(name);
    bar->setTextVisible(false);
    bar->setRange(0, 1);
    bar->setValue(0);
    return bar;
}

} // namespace

// --- TActivityIndicator -----------------------------------------------------

namespace {
// Dots in the circle. The highlight moves one dot per 80 ms tick, so a full turn takes 12 * 80 =
// 960 ms.
constexpr int kKropki = 12;
}

TActivityIndicator::TActivityIndicator(QWidget *parent)
    : QWidget(parent), m_timer(new QTimer(this))
{
    m_timer->setInterval(80);
    connect(m_timer, &QTimer::timeout, this, [this] {
        m_step = (m_step + 1) % kKropki;
        update();
    });
    // Inside the constructor the virtual call resolves to this class's own sizeHint, 64 by 64,
    // even if a subclass overrides it.
    setFixedSize(sizeHint());
}

// The timer itself is the state, so no separate flag can disagree with it.
bool TActivityIndicator::Animate() const { return m_timer->isActive(); }

void TActivityIndicator::setAnimate(bool on)
{
    // Starting a running QTimer would restart its interval, so a repeated request must change
    // nothing.
    if (on == m_timer->isActive())
        return;
    if (on)
        m_timer->start();
    else
        m_timer->stop();
    // After a stop no tick comes to repaint, so the change to the still look has to be requested
    // here.
    update();
}

QSize TActivityIndicator::sizeHint() const { return QSize(64, 64); }

void TActivityIndicator::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(width() / 2.0, height() / 2.0);
    const qreal radius = std::min(width(), height()) / 2.0;
    // At 64 by 64 the radius is 32 and a dot's radius 6.4; the centres lie on a circle of 25.6, so
    // the dots just touch the edge without being cut.
    const qreal dot = radius / 5.0;
    QColor colour = palette().color(QPalette::Highlight);
    for (int i = 0; i < kKropki; ++i) {
        // The leading dot is the darkest; the others fade behind it.
        const int age = (m_step - i + kKropki) % kKropki;
        // With m_step = 3, dot 3 has age 0 and alpha 1, dot 2 has age 1 and alpha 11/12, and dot 4
        // has age 11 and alpha 1/12. Adding kKropki keeps the left side of % from going negative.
        // A stopped indicator draws all dots equally faint.
        colour.setAlphaF(Animate() ? 1.0 - age / qreal(kKropki) : 0.25);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        // Measured clockwise from the top, as y grows downwards: i = 0 gives (0, -1), the top, and
        // i = 3 gives (1, 0), the right.
        const qreal angle = 2 * std::numbers::pi * i / kKropki;
        p.drawEllipse(QPointF(std::sin(angle), -std::cos(angle)) * (radius - dot), dot, dot);
    }
}

// --- TFormSerwerOknoCzekania ------------------------------------------------

TFormSerwerOknoCzekania::TFormSerwerOknoCzekania()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormSerwerOknoCzekania"));
    // Closing this window must not end the application, even if it is the last one showing.
    setAttribute(Qt::WA_QuitOnClose, false);

    Label2 = etykieta(QStringLiteral("Label2"), this);
    Label2->setText(QStringLiteral("Operacja w toku"));
    QFont header = Label2->font();
    header.setBold(true);
    // A font sized in pixels reports a point size of -1; it is left unscaled and the heading is
    // only bold.
    if (header.pointSizeF() > 0)
        header.setPointSizeF(header.pointSizeF() * 1.3);
    Label2->setFont(header);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    ActivityIndicator1 = new TActivityIndicator(Panel1);
    ActivityIndicator1->setObjectName(QStringLiteral("ActivityIndicator1"));
    auto *panelLayout = new QHBoxLayout(Panel1);
    panelLayout->addWidget(ActivityIndicator1, 0, Qt::AlignCenter);

    LabelStatus = etykieta(QStringLiteral("LabelStatus"), this);
    LabelStatus->setAlignment(Qt::AlignCenter);
    LabelStatus->setWordWrap(true);

    ProgressBar1 = pasekPostepu(QStringLiteral("ProgressBar1"), this);
    ProgressBar2 = pasekPostepu(QStringLiteral("ProgressBar2"), this);
    // ustawPasek uses Kontrolka without testing it, so both bars must be linked before any bar
    // operation.
    m_pasekBajtow.Kontrolka = ProgressBar1;
    m_pasekKolejki.Kontrolka = ProgressBar2;

    auto *statusBar = new QFrame(this);
    statusBar->setFrameShape(QFrame::StyledPanel);
    RzStatusPane1 = etykieta(QStringLiteral("RzStatusPane1"), statusBar);
    RzStatusPane1->setText(QStringLiteral("TLS"));
    RzFieldStatus1 = etykieta(QStringLiteral("RzFieldStatus1"), statusBar);
    Label1 = etykieta(QStringLiteral("Label1"), statusBar);
    Label1->setText(QStringLiteral("1"));
    Status = etykieta(QStringLiteral("Status"), statusBar);
    Status->setText(QStringLiteral("1"));
    for (QLabel *field : {RzStatusPane1, RzFieldStatus1, Label1, Status})
        field->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto *statusLayout = new QHBoxLayout(statusBar);
    statusLayout->setContentsMargins(2, 2, 2, 2);
    statusLayout->addWidget(RzStatusPane1);
    statusLayout->addWidget(RzFieldStatus1, 1);
    statusLayout->addWidget(Label1);
    statusLayout->addWidget(Status);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label2, 0, Qt::AlignHCenter);
    layout->addWidget(Panel1, 1);
    layout->addWidget(LabelStatus);
    layout->addWidget(ProgressBar1);
    layout->addWidget(ProgressBar2);
    layout->addWidget(statusBar);

    TimerLicznik = new QTimer(this);
    TimerLicznik->setObjectName(QStringLiteral("TimerLicznik"));
    TimerLicznik->setInterval(1000);
    connect(TimerLicznik, &QTimer::timeout, this, &TFormSerwerOknoCzekania::TimerLicznikTimer);

    setFixedSize(440, 260);
}

TFormSerwerOknoCzekania::~TFormSerwerOknoCzekania()
{
    // A window destroyed while showing has not been through FormClose, and the wait cursor would
    // otherwise stay on the whole application.
    if (m_kursorUstawiony)
        QGuiApplication::restoreOverrideCursor();
    // Destroying another instance must not clear a pointer that refers to a different window.
    if (FormSerwerOknoCzekania == this)
        FormSerwerOknoCzekania = nullptr;
}

// Disables the given form, then shows or raises the window. A repeated call while it is visible
// causes no new FormShow, so the counter, bars and texts carry on. With null no form is disabled.
void TFormSerwerOknoCzekania::PokazSerwerOknoCzekania(QWidget *FormaZKtorejPokazuj)
{
    // Shown over itself, the window would be disabled together with its own way to abort, so that
    // case counts as no form.
    QWidget *forma = FormaZKtorejPokazuj == this ? nullptr : FormaZKtorejPokazuj;
    if (forma) {
        forma->setEnabled(false);
        // Every covered form is remembered: showing over a second one must not
        // leave the first disabled for good.
        if (!m_zablokowane.contains(forma))
            m_zablokowane.append(forma);
    }
    // Shown again while showing, it comes to the front.
    if (isVisible())
        raise();
    else
        show();
    NaCzymPokazalem = forma;
    WycentrujNad(this, forma);
}

// The argument is ignored: FormClose enables every remembered form again, whichever one is named
// here.
void TFormSerwerOknoCzekania::UkryjSerwerOknoCzekania(QWidget *)
{
    if (!isVisible())
        return;
    ZamknacCzyNie = true;
    // While the abort question is open this window is already inside its own
    // close, which Qt does not re-enter: the close is completed after the answer.
    if (m_pytanieOtwarte) {
        m_ukrytoPodczasPytania = true;
        return;
    }
    close();
}

void TFormSerwerOknoCzekania::EdytujNapis(const QString &Napis)
{
    // Text that arrives while the window is hidden is dropped, not kept for the next show.
    if (isVisible())
        LabelStatus->setText(Napis);
}

void TFormSerwerOknoCzekania::ZmienNapisStatus(const QString &Napis)
{
    if (isVisible())
        Status->setText(Napis);
}

// Maps a bar number to its record. An unknown number gives null, which the readers turn into 0 and
// the setters into no action.
TFormSerwerOknoCzekania::Pasek *TFormSerwerOknoCzekania::pasek(int PasekPostepu)
{
    switch (PasekPostepu) {
    case PasekKolejki:
        return &m_pasekKolejki;
    case PasekBajtow:
        return &m_pasekBajtow;
    default:
        return nullptr;
    }
}

const TFormSerwerOknoCzekania::Pasek *TFormSerwerOknoCzekania::pasek(int PasekPostepu) const
{
    // The cast only reuses the switch above; nothing is written, and the result goes out as const
    // again.
    return const_cast<TFormSerwerOknoCzekania *>(this)->pasek(PasekPostepu);
}

// Values are kept in 64 bits and the position stays within 0..maximum, as a
// progress bar keeps it; the control gets them scaled into its int range.
void TFormSerwerOknoCzekania::ustawPasek(Pasek &p, qint64 maksimum, qint64 pozycja)
{
    p.Maksimum = std::max<qint64>(0, maksimum);
    // The maximum is settled first, since std::clamp needs its upper bound not below the lower.
    // Lowering the maximum pulls the position along: position 80 with a new maximum of 50 becomes
    // 50.
    p.Pozycja = std::clamp<qint64>(pozycja, 0, p.Maksimum);
    qint64 m = p.Maksimum;
    qint64 v = p.Pozycja;
    // Halving both keeps their ratio. A maximum of 4294967296 is halved twice to 1073741824, and a
    // position of 2147483648 becomes 536870912, still half way.
    while (m > INT_MAX) {
        m >>= 1;
        v >>= 1;
    }
    // A range of 0..0 would turn the control into a busy indicator.
    if (m == 0) {
        p.Kontrolka->setRange(0, 1);
        p.Kontrolka->setValue(0);
    } else {
        p.Kontrolka->setRange(0, int(m));
        p.Kontrolka->setValue(int(v));
    }
}

qint64 TFormSerwerOknoCzekania::WartoscPaskaPostepu(int PasekPostepu) const
{
    const Pasek *p = pasek(PasekPostepu);
    return p ? p->Pozycja : 0;
}

qint64 TFormSerwerOknoCzekania::MaksimumPaskaPostepu(int PasekPostepu) const
{
    const Pasek *p = pasek(PasekPostepu);
    return p ? p->Maksimum : 0;
}

void TFormSerwerOknoCzekania::UstawWartoscMaksymalnaPaskaPostepu(int PasekPostepu, qint64 Wartosc)
{
    if (Pasek *p = pasek(PasekPostepu))
        ustawPasek(*p, Wartosc, p->Pozycja);
}

void TFormSerwerOknoCzekania::WyzerujPasekPostepu(int PasekPostepu)
{
    // Only the position returns to 0; the maximum stays.
    if (Pasek *p = pasek(PasekPostepu))
        ustawPasek(*p, p->Maksimum, 0);
}

void TFormSerwerOknoCzekania::DodajDoWartosciPaskaPostepu(int PasekPostepu, qint64 Wartosc)
{
    Pasek *p = pasek(PasekPostepu);
    if (!p)
        return;
    qint64 suma;
    // The stored position is never negative, so the sum can only overflow upwards, and the bar
    // then goes to its maximum. An ordinary excess is cut by ustawPasek: 90 plus 20 with a maximum
    // of 100 gives 100.
    if (__builtin_add_overflow(p->Pozycja, Wartosc, &suma))
        suma = Wartosc > 0 ? p->Maksimum : 0;
    ustawPasek(*p, p->Maksimum, suma);
}

void TFormSerwerOknoCzekania::UstawDoWartosciPaskaPostepu(int PasekPostepu, qint64 Wartosc)
{
    if (Pasek *p = pasek(PasekPostepu))
        ustawPasek(*p, p->Maksimum, Wartosc);
}

void TFormSerwerOknoCzekania::TimerLicznikTimer()
{
    // FormShow starts at 1, so the first tick, one second later, shows 2.
    ++Licznik;
    Label1->setText(QString::number(Licznik));
}

void TFormSerwerOknoCzekania::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A window restored by the system is not a new show.
    if (!event->spontaneous())
        FormShow();
}

void TFormSerwerOknoCzekania::FormShow()
{
    // Override cursors form a stack, so each set needs exactly one restore; the flag keeps the two
    // paired.
    if (!m_kursorUstawiony) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        m_kursorUstawiony = true;
    }
    setWindowTitle(QStringLiteral("Kestrova - Operacja w toku"));
    Licznik = 1;
    TimerLicznik->start();
    ActivityIndicator1->setAnimate(true);
    ustawPasek(m_pasekBajtow, 20000, 0);
    ustawPasek(m_pasekKolejki, 0, 0);
    Label1->setText(QStringLiteral("1"));
    Status->setText(QStringLiteral("1"));
    // Calling an unset std::function would throw, so without a source the address field is left
    // empty.
    RzFieldStatus1->setText(AdresSerwera ? AdresSerwera() : QString());
}

// The question has to come before FormClose, which decides by the ZamknacCzyNie that the answer
// sets. The device dialogs are raised last, after FormClose has enabled the covered forms again.
void TFormSerwerOknoCzekania::closeEvent(QCloseEvent *event)
{
    // The title bar button, Alt+F4 and the window manager's close come in as
    // spontaneous closes; only the program's own closes skip the question.
    const bool przerwano = event->spontaneous() && WMSysCommandZamknij();
    FormClose(event);
    if (przerwano)
        PokazOknaUrzadzenNaWierzchu();
}

// Asks whether to abort and returns true only for a confirmed abort. If the program hides the
// window during the question, the window closes even after a refusal, but the result stays false
// and the device dialogs are not raised.
bool TFormSerwerOknoCzekania::WMSysCommandZamknij()
{
    bool przerwac = false;
    m_pytanieOtwarte = true;
    // Cleared for each question, so a hide noted during an earlier one cannot close the window
    // now.
    m_ukrytoPodczasPytania = false;
    try {
        emit WstrzymajKolejke();
        przerwac = TServerFunctions::Komunikat(QStringLiteral("Pytanie"),
                             QStringLiteral("Czy chcesz przerwać operacje?"),
                             MB_OKCANCEL | MB_ICONWARNING | MB_DEFBUTTON2 | MB_TOPMOST);
        if (przerwac) {
            ZamknacCzyNie = true;
            // m_pytanieOtwarte is still true here, so a slot that hides the window in response
            // only sets m_ukrytoPodczasPytania and does not start a second close inside this one.
            emit PrzerwijZadanie();
        } else {
            ZamknacCzyNie = false;
            emit WznowKolejke();
        }
    } catch (...) {
    }
    m_pytanieOtwarte = false;
    // The requests ended while the question was open: their close stands.
    if (m_ukrytoPodczasPytania)
        ZamknacCzyNie = true;
    return przerwac;
}

// Either refuses the close and leaves cursor, bars and disabled forms untouched, or undoes what
// FormShow and PokazSerwerOknoCzekania set up.
void TFormSerwerOknoCzekania::FormClose(QCloseEvent *event)
{
    if (!ZamknacCzyNie) {
        event->ignore();
        return;
    }
    ActivityIndicator1->setAnimate(false);
    if (m_kursorUstawiony) {
        QGuiApplication::restoreOverrideCursor();
        m_kursorUstawiony = false;
    }
    ustawPasek(m_pasekBajtow, 0, 0);
    ustawPasek(m_pasekKolejki, 0, 0);
    Licznik = 0;
    // Emptying the member first leaves it ready for the next show, while the loop works on its own
    // list. A form deleted in the meantime has become a null QPointer and is skipped.
    const QList<QPointer<QWidget>> zablokowane = std::exchange(m_zablokowane, {});
    for (const QPointer<QWidget> &forma : zablokowane) {
        if (forma)
            forma->setEnabled(true);
    }
    TimerLicznik->stop();
    Licznik = 1;
    event->accept();
}

// The device dialogs that were showing come back to the front after an abort.
void TFormSerwerOknoCzekania::PokazOknaUrzadzenNaWierzchu()
{
    const QWidgetList okna = QApplication::topLevelWidgets();
    // Matching by class name spares this code the dialogs' headers, and inherits accepts
    // subclasses too. If both kinds are visible, TFormSerwerNoweUrzadzenie is raised last and so
    // ends up in front.
    for (const char *klasa : {"TFormSerwerEdytujUrzadzenie", "TFormSerwerNoweUrzadzenie"}) {
        for (QWidget *okno : okna) {
            if (okno->isVisible() && okno->inherits(klasa)) {
                okno->raise();
                okno->activateWindow();
            }
        }
    }
}
