/*
 * Shows a splash window while it checks for TLS support and two GIS command-line programs, then
 * gives way to the start menu. Showing the window runs FormShow, which centres it, sets the wait
 * cursor, starts the timer and makes both checks; a missing item is only logged and does not stop
 * the start. The timer handler counts ticks and on the last one stops the animation, shows
 * FormOknoWyboru and hides the splash. The flag m_kursorUstawiony is shared by FormShow, the
 * handler and the destructor, so that the override cursor is removed exactly once.
 */
#include "Start.h"

#include "Log.h"
#include "OknoWyboru.h"
#include "SerwerOknoCzekania.h"

#include <QApplication>
#include <QDate>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

TFormStart *FormStart = nullptr;

namespace {

QLabel *etykieta(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    // Plain text keeps Qt from guessing that a label holds rich text and interpreting markup in
    // it.
    label->setTextFormat(Qt::PlainText);
    return label;
}

void logBlad(const QString &message) { DodajBladDoLogu(message); }

} // namespace

TFormStart::TFormStart()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FormStart"));
    setFixedSize(400, 497);

    // Both checks go through replaceable functions. They are called in FormShow, not here, so a
    // replacement set between construction and the first show takes effect.
    ObslugaTLS = [] { return QSslSocket::supportsSsl(); };
    ZnajdzProgram = [](const QString &name) { return QStandardPaths::findExecutable(name); };

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    // Without a window frame, a thin edge sets the splash off from the desktop.
    Panel1->setStyleSheet(QStringLiteral("#Panel1 { background: white; border: 1px solid rgb(0, 147, 255); }"));

    LabelRok = etykieta(QStringLiteral("LabelRok"),
                        QStringLiteral("© %1").arg(QDate::currentDate().year()), Panel1);
    Label1 = etykieta(QStringLiteral("Label1"), QString(), Panel1);
    Label1->hide();
    Label2 = etykieta(QStringLiteral("Label2"), QString(), Panel1);
    Label2->hide();

    PanelInstalacji = new QFrame(Panel1);
    PanelInstalacji->setObjectName(QStringLiteral("PanelInstalacji"));

    LabelNazwa = etykieta(QStringLiteral("LabelNazwa"),
                          QStringLiteral("Kestrova\nKonfigurator Ostrel"), PanelInstalacji);
    LabelNazwa->setAlignment(Qt::AlignCenter);
    QFont big = LabelNazwa->font();
    big.setBold(true);
    // pointSizeF() is -1 for a font sized in pixels, so 9 is the lower bound: that case gives 9 *
    // 2.2 = 19.8 points, and a 10-point font gives 22.
    big.setPointSizeF(qMax<qreal>(big.pointSizeF(), 9) * 2.2);
    LabelNazwa->setFont(big);

    lbl6 = etykieta(QStringLiteral("lbl6"), QStringLiteral("Checking files..."), PanelInstalacji);
    lbl6->setAlignment(Qt::AlignCenter);

    ActivityIndicator1 = new TActivityIndicator(PanelInstalacji);
    ActivityIndicator1->setObjectName(QStringLiteral("ActivityIndicator1"));

    LabelWersja = etykieta(QStringLiteral("LabelWersja"), QStringLiteral("Wersja"), PanelInstalacji);
    LabelWersja->setAlignment(Qt::AlignCenter);

    auto *install = new QVBoxLayout(PanelInstalacji);
    install->addStretch(2);
    install->addWidget(LabelNazwa);
    install->addStretch(1);
    install->addWidget(ActivityIndicator1, 0, Qt::AlignHCenter);
    install->addSpacing(12);
    install->addWidget(lbl6);
    install->addStretch(2);
    install->addWidget(LabelWersja);

    auto *top = new QHBoxLayout;
    top->addWidget(LabelRok);
    top->addStretch();
    top->addWidget(Label1);
    top->addWidget(Label2);

    auto *panel = new QVBoxLayout(Panel1);
    panel->addLayout(top);
    panel->addWidget(PanelInstalacji, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Panel1);

    TimerRozpakowywania = new QTimer(this);
    TimerRozpakowywania->setObjectName(QStringLiteral("TimerRozpakowywania"));
    TimerRozpakowywania->setInterval(InterwalTimeraMs);
    connect(TimerRozpakowywania, &QTimer::timeout, this, &TFormStart::TimerRozpakowywaniaTimer);
}

TFormStart::~TFormStart()
{
    if (m_kursorUstawiony)
        QApplication::restoreOverrideCursor();
}

void TFormStart::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, for instance on restoring a minimised
    // window; they must not restart the countdown and the checks.
    if (!event->spontaneous())
        FormShow();
}

void TFormStart::FormShow()
{
    if (const QScreen *s = screen()) {
        const QRect area = s->availableGeometry();
        // Centres within the area left free by taskbars. With an area of 1920 x 1040 at the
        // origin, the 400 x 497 window goes to x = 760 and y = 271.
        move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
    }
    // Override cursors form a stack, so a second push on a repeated show would need a second
    // restore; the flag allows one at a time.
    if (!m_kursorUstawiony) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_kursorUstawiony = true;
    }
    CzasUruchamiania = 0;
    // Started before the checks, so an exception in them cannot keep the start menu from
    // appearing.
    TimerRozpakowywania->start();
    LabelWersja->setText(QStringLiteral(KESTROVA_VERSION));
    PanelInstalacji->raise();
    ActivityIndicator1->setAnimate(true);
    // A failed check skips the rest; the running timer still brings the start menu.
    try {
        RozpakujBibliotekiSSL();
        RozpakujGDAL();
    } catch (...) {
    }
}

void TFormStart::RozpakujBibliotekiSSL()
{
    // An unset function counts as no TLS support.
    if (ObslugaTLS && ObslugaTLS())
        return;
    logBlad(QStringLiteral("Brak obsługi TLS w systemie (biblioteka OpenSSL 3)! "
                           "Połączenia HTTPS nie będą możliwe."));
}

void TFormStart::RozpakujGDAL()
{
    // Each program is looked up and logged on its own, so one missing does not hide the other.
    // With ZnajdzProgram unset, both are reported.
    for (const QString &tool : {QStringLiteral("ogr2ogr"), QStringLiteral("ogrinfo")}) {
        if (ZnajdzProgram && !ZnajdzProgram(tool).isEmpty())
            continue;
        logBlad(QStringLiteral("Nie znaleziono programu %1 (pakiet gdal-bin)! "
                               "Import warstw GIS nie będzie możliwy.")
                    .arg(tool));
    }
}

void TFormStart::TimerRozpakowywaniaTimer()
{
    // Counted before the test: ticks 1 to 19 return and the 20th goes on, about 2 seconds at 100
    // ms each.
    ++CzasUruchamiania;
    if (CzasUruchamiania < LiczbaTykniec)
        return;
    if (m_kursorUstawiony) {
        QApplication::restoreOverrideCursor();
        m_kursorUstawiony = false;
    }
    CzasUruchamiania = 0;
    TimerRozpakowywania->stop();
    ActivityIndicator1->setAnimate(false);
    // The menu is shown before the splash hides, so the screen is not left without a window in
    // between. If there is no menu object, the splash just hides.
    if (FormOknoWyboru)
        FormOknoWyboru->show();
    hide();
}
