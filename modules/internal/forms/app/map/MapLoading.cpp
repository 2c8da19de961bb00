/*
 * Shows a small wait window with a status text, a progress bar and a counter of seconds while an
 * operation runs. Pokaz opens it, showEvent resets the display for a new run, and the progress
 * methods change Pozycja_ or Maksimum_ and redraw through UstawPasek. UkryjSerwerOknoCzekania
 * closes it without a question, whereas a close by the user first asks whether to interrupt the
 * work. ZamknacCzyNie tells these two closes apart, and Kursor_ also marks that a run is in
 * progress.
 */
#include "MapLoading.h"

#include "Log.h"
#include "MessageBoxService.h"
#include "SerwerFunkcje.h"

#include <QApplication>
#include <QCloseEvent>
#include <QShowEvent>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

TFormMapLoading *FormMapLoading = nullptr;

TFormMapLoading::TFormMapLoading() : QWidget(nullptr, Qt::Window)
{
    FormMapLoading = this;
    setObjectName(QStringLiteral("FormMapLoading"));
    setWindowTitle(QStringLiteral("Kestrova - Operacja w toku"));
    setFixedSize(420, 150);
    auto *uklad = new QVBoxLayout(this);
    LabelTytul = new QLabel(QStringLiteral("Operacja w toku"), this);
    LabelTytul->setObjectName(QStringLiteral("LabelTytul"));
    LabelTytul->setStyleSheet(QStringLiteral("background: rgb(0,147,255); color: white; padding: 4px;"));
    LabelStatus = new QLabel(this);
    LabelStatus->setObjectName(QStringLiteral("LabelStatus"));
    LabelStatus->setTextFormat(Qt::PlainText);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    LabelLicznik = new QLabel(QStringLiteral("1"), this);
    LabelLicznik->setObjectName(QStringLiteral("LabelLicznik"));
    auto *pasek = new QStatusBar(this);
    pasek->setSizeGripEnabled(false);
    pasek->addPermanentWidget(LabelLicznik);
    uklad->addWidget(LabelTytul);
    uklad->addWidget(LabelStatus);
    uklad->addWidget(ProgressBar1);
    uklad->addStretch(1);
    uklad->addWidget(pasek);
    TimerLicznik = new QTimer(this);
    TimerLicznik->setObjectName(QStringLiteral("TimerLicznik"));
    TimerLicznik->setInterval(1000);
    connect(TimerLicznik, &QTimer::timeout, this, [this] {
        ++Licznik;
        LabelLicznik->setText(QString::number(Licznik));
    });
}

TFormMapLoading::~TFormMapLoading()
{
    if (FormMapLoading == this)
        FormMapLoading = nullptr;
}

void TFormMapLoading::Pokaz(QWidget *FormaZKtorejPokazuj)
{
    // From here on a close counts as the user's and brings up the question.
    ZamknacCzyNie = false;
    show();
    // Centred once shown, when its frame is known.
    NaCzymPokazalem.Przejmij(this, FormaZKtorejPokazuj);
    raise();
}

void TFormMapLoading::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // Un-minimising shows the window again: the running work goes on as it was.
    if (e->spontaneous() || Kursor_)
        return;
    Kursor_.emplace();
    LabelStatus->setText(QStringLiteral("Operacja w toku..."));
    Licznik = 1;
    LabelLicznik->setText(QStringLiteral("1"));
    TimerLicznik->start();
    // A starting maximum that holds until UstawWartoscMaksymalnaPaskaPostepu sets another.
    Maksimum_ = 20000;
    Pozycja_ = 0;
    UstawPasek();
}

void TFormMapLoading::UstawPasek()
{
    // The bar counts in ints; large maxima are scaled down alike.
    qint64 dzielnik = 1;
    // For a maximum of 5,000,000,000 the divisor goes 1, 2, 4 and the bar gets 1,250,000,000; a
    // position of 2,500,000,000 then shows as 625,000,000, still half.
    while (Maksimum_ / dzielnik > std::numeric_limits<int>::max())
        dzielnik *= 2;
    ProgressBar1->setMaximum(int(Maksimum_ / dzielnik));
    // Pozycja_ itself may run past the maximum; only the value shown is clamped. std::clamp needs
    // Maksimum_ to be zero or more.
    ProgressBar1->setValue(int(std::clamp<qint64>(Pozycja_, 0, Maksimum_) / dzielnik));
}

void TFormMapLoading::ZmienNapisStatus(const QString &Napis)
{
    // Text sent while the window is hidden is dropped.
    if (isVisible())
        LabelStatus->setText(Napis);
}

void TFormMapLoading::EdytujNapis(const QString &Napis) { ZmienNapisStatus(Napis); }

void TFormMapLoading::DodajDoWartosciPaskaPostepu(int, qint64 Wartosc)
{
    Pozycja_ += Wartosc;
    UstawPasek();
}

void TFormMapLoading::WyzerujPasekPostepu(int)
{
    Pozycja_ = 0;
    UstawPasek();
}

void TFormMapLoading::UstawWartoscMaksymalnaPaskaPostepu(int, qint64 Wartosc)
{
    Maksimum_ = Wartosc;
    UstawPasek();
}

void TFormMapLoading::UstawDoWartosciPaskaPostepu(int, qint64 Wartosc)
{
    Pozycja_ = Wartosc;
    UstawPasek();
}

void TFormMapLoading::UkryjSerwerOknoCzekania(QWidget *)
{
    if (!isVisible())
        return;
    // Has to be set before close(), because closeEvent runs inside that call.
    ZamknacCzyNie = true;
    close();
}

void TFormMapLoading::closeEvent(QCloseEvent *e)
{
    if (!ZamknacCzyNie) {
        // Stays false when an exception comes before the answer, so the window then remains open.
        bool przerwij = false;
        try {
            // The hook gets true before the question and false after it; an exception in between
            // skips the second call.
            if (PytanieOPrzerwanie)
                PytanieOPrzerwanie(true);
            przerwij = TServerFunctions::Komunikat(QStringLiteral("Pytanie"),
                                                   QStringLiteral("Czy chcesz przerwać operacje?"),
                                                   MB_OKCANCEL | MB_DEFBUTTON2 | MB_ICONWARNING | MB_TOPMOST);
            if (PytanieOPrzerwanie)
                PytanieOPrzerwanie(false);
            if (przerwij && Przerwij)
                Przerwij();
        } catch (const std::exception &) {
            DodajBladDoLogu(QStringLiteral("ERROR! Błąd w zamykaniu okna czekania!"));
        }
        if (!przerwij) {
            e->ignore();
            return;
        }
    }
    // An allowed close (a close cannot be started again from inside this one).
    ZamknacCzyNie = false;
    // Ends the run: with Kursor_ empty, the next showEvent starts again from fresh values.
    Kursor_.reset();
    Maksimum_ = 0;
    Pozycja_ = 0;
    UstawPasek();
    NaCzymPokazalem.Oddaj();
    TimerLicznik->stop();
    Licznik = 1;
    QWidget::closeEvent(e);
}
