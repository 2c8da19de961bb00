/*
 * Shows a help window whose fixed texts and layout are built once, while the version, date and
 * system labels stay empty until the window is shown by the program. PokazOknoPomocy shows the
 * window and then takes over from the window that opened it; closeEvent gives that back, so the
 * two calls form a pair. The update button passes this window on to the update window as its
 * opener.
 */
#include "Pomoc.h"

#include "CheckForUpdate.h"
#include "OknoDialogowe.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSysInfo>
#include <QVBoxLayout>

TFormPomoc *FormPomoc = nullptr;

TFormPomoc::TFormPomoc()
    : QWidget(nullptr, OknoDialogowe::FlagiDialogu | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FormPomoc"));
    setWindowTitle(QStringLiteral("Kestrova - Pomoc"));
    // Closing the help does not count as closing the last window, so it cannot end the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    FormPomoc = this;

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 10);
    QLabel *naglowek = nullptr;
    uklad->addWidget(OknoDialogowe::Naglowek(this, QStringLiteral("Informacje"), QStringLiteral("Label3"), &naglowek));
    auto *dane = new QGridLayout;
    dane->setContentsMargins(16, 8, 16, 4);
    Label4 = new QLabel(QStringLiteral("Kestrova"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    QFont f = Label4->font();
    f.setBold(true);
    // pointSizeF gives -1 for a font sized in pixels, so the base is at least 9 points: such a
    // font becomes 9 * 1.4 = 12.6 points.
    f.setPointSizeF(qMax<qreal>(f.pointSizeF(), 9) * 1.4);
    Label4->setFont(f);
    dane->addWidget(Label4, 0, 0, 1, 2);
    // Adds one row, the caption in column 0 and an empty value label in column 1, and returns the
    // value label for showEvent to fill. Plain text keeps the system's own strings from being read
    // as markup.
    auto wiersz = [this, dane](int r, const QString &opis, const char *nazwa) {
        dane->addWidget(new QLabel(opis, this), r, 0);
        auto *l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(nazwa));
        l->setTextFormat(Qt::PlainText);
        dane->addWidget(l, r, 1);
        return l;
    };
    Label1 = wiersz(1, QStringLiteral("Wersja:"), "Label1");
    Label2 = wiersz(2, QStringLiteral("Data kompilacji:"), "Label2");
    Label8 = wiersz(3, QStringLiteral("Nazwa OS:"), "Label8");
    Label8->setWordWrap(true);
    Label12 = wiersz(4, QStringLiteral("Numer OS:"), "Label12");
    dane->setColumnStretch(1, 1);
    uklad->addLayout(dane);

    auto *nowosci = new QGroupBox(QStringLiteral("Co nowego?"), this);
    auto *un = new QVBoxLayout(nowosci);
    auto *memo = new QPlainTextEdit(QStringLiteral("0.0.1.8\n- add help"), nowosci);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setReadOnly(true);
    un->addWidget(memo);
    auto *kontakt = new QGroupBox(QStringLiteral("Kontakt"), this);
    auto *uk = new QVBoxLayout(kontakt);
    Button1 = new QPushButton(QStringLiteral("Sprawdź aktualizacje"), kontakt);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Formularz kontaktowy/Zgłoś problem"), kontakt);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->hide();
    uk->addWidget(Button1);
    uk->addWidget(Button2);
    auto *dol = new QVBoxLayout;
    dol->setContentsMargins(16, 0, 16, 0);
    dol->addWidget(nowosci);
    dol->addWidget(kontakt);
    uklad->addLayout(dol, 1);
    setFixedSize(420, 400);

    connect(Button1, &QPushButton::clicked, this, &TFormPomoc::Button1Click);
}

TFormPomoc::~TFormPomoc()
{
    // The global is cleared just when it still points here, so deleting an older instance does not
    // hide a newer one.
    if (FormPomoc == this)
        FormPomoc = nullptr;
}

qint64 TFormPomoc::ZwrocCzasKompilacji(const QString &FileName)
{
    const QFileInfo f(FileName);
    if (!f.isFile() || !f.isReadable())
        return 0;
    return f.lastModified().toSecsSinceEpoch();
}

void TFormPomoc::PokazOknoPomocy(QWidget *OknoZKtoregoPokazuje)
{
    // Not PokazNaWierzchu: while the update dialog it opened is up, it stays disabled.
    show();
    OknoZKtoregoPokazalem.Przejmij(this, OknoZKtoregoPokazuje);
    raise();
    activateWindow();
}

void TFormPomoc::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous shows come from the window system, such as a restore after minimising; the texts
    // set at the program's own show are still there.
    if (event->spontaneous())
        return;
    Label1->setText(QStringLiteral(KESTROVA_VERSION));
    // Read as UTC, so the day does not depend on the machine's time zone. When the time is 0 the
    // label shows 01.01.1970.
    const QDateTime czas =
        QDateTime::fromSecsSinceEpoch(ZwrocCzasKompilacji(QCoreApplication::applicationFilePath()), Qt::UTC);
    // The program speaks Polish: the Polish short date form, whatever the machine's locale.
    Label2->setText(czas.date().toString(QStringLiteral("dd.MM.yyyy")));
    Label8->setText(QSysInfo::prettyProductName() + QStringLiteral(" (") + QSysInfo::kernelType() + QLatin1Char(' ')
                    + QSysInfo::kernelVersion() + QLatin1Char(')'));
    // Keeps the first two parts of the kernel version: "10.0.19045" gives "10.0". value() returns
    // an empty string for a part that is not there, where at() would need a valid index.
    const QStringList numer = QSysInfo::kernelVersion().split(QLatin1Char('.'));
    Label12->setText(numer.value(0) + QLatin1Char('.') + numer.value(1));
}

void TFormPomoc::closeEvent(QCloseEvent *event)
{
    OknoZKtoregoPokazalem.Oddaj();
    event->accept();
}

void TFormPomoc::Button1Click()
{
    if (FormUpdate)
        FormUpdate->PokazOkno(this, true);
}
