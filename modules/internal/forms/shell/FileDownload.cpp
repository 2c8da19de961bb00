/*
 * Asks the version server for the current archive, downloads it into a chosen folder and, once the
 * user agrees, installs the configurator found inside. PokazOkno sends the query, PoOdpowiedzi
 * turns the reply into a download, OnProgress follows it and ProceduraInstlacji unpacks, checks
 * the signature and moves the file. The network steps report back through signals, tied by the
 * counter Otwarcie_ to the opening that started them. While the window is shown, the main window
 * and its panes stay disabled.
 */
#include "FileDownload.h"

#include "Archiwum.h"
#include "Docking.h"
#include "Jezyki.h"
#include "Log.h"
#include "MessageBoxService.h"
#include "OknoDialogowe.h"
#include "PanelPostepu.h"
#include "PodpisWydawcy.h"
#include "SerwerFunkcje.h"
#include "SerwerOknoGlowne.h"
#include "SprawdzanieWersji.h"
#include "Ustawienia.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <stdexcept>

TFormFileDownload *FormFileDownload = nullptr;

namespace {

constexpr char kUserAgent[] = "Mozilla/5.0 (Windows NT 6.1; WOW64; rv:12.0) Gecko/20100101 Firefox/12.0";

// Whole units of 1048576 bytes, rounded down: 5767168 bytes (5.5 of them) give "5".
QString megabajty(qint64 b) { return QString::number(b / (1 << 20)); }

} // namespace

TFormFileDownload::TFormFileDownload()
    : QWidget(nullptr, OknoDialogowe::FlagiDialogu | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FormFileDownload"));
    setWindowTitle(QStringLiteral("Kestrova - Pobieranie pliku"));
    // Closing this window must not count as closing the application's last window, which could end
    // the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    FormFileDownload = this;

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 10);
    uklad->addWidget(OknoDialogowe::Naglowek(this, QStringLiteral("Pobieram plik"), QStringLiteral("Label2"), &Label2));
    const TPanelPostepu postep = ZbudujPanelPostepu(this);
    PanelPostepu = postep.PanelPostepu;
    LabelStatus = postep.LabelStatus;
    ProgressBar1 = postep.ProgressBar1;
    LabelPostep = postep.LabelPostep;
    PanelPostepu->layout()->setContentsMargins(16, 10, 16, 6);
    uklad->addWidget(PanelPostepu);
    uklad->addStretch();
    auto *dol = new QHBoxLayout;
    dol->setContentsMargins(16, 0, 16, 0);
    dol->addStretch();
    Button2 = new QPushButton(QStringLiteral("Anuluj"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setEnabled(false);
    dol->addWidget(Button2);
    dol->addWidget(Button1);
    uklad->addLayout(dol);
    setFixedSize(400, 200);

    connect(Button2, &QPushButton::clicked, this, &TFormFileDownload::Button2Click);
}

TFormFileDownload::~TFormFileDownload()
{
    // A later instance may have taken over the global pointer in its constructor; only the current
    // holder clears it.
    if (FormFileDownload == this)
        FormFileDownload = nullptr;
}

QString TFormFileDownload::Tekst(int Id) const
{
    // Without a main window there is no chosen language, so language 1 is used.
    return ZwrocTekst(quint8(FormSerwerOknoGlowne ? FormSerwerOknoGlowne->Jezyk : 1), quint16(Id));
}

QString TFormFileDownload::NazwaArchiwum() const
{
    // Derived from the link kept by PoOdpowiedzi, so it matches the name the download was saved
    // under, and follows the link when that is cleared.
    return SprawdzanieWersji::NazwaArchiwum(InfoPobraneLinkDoPobrania);
}

void TFormFileDownload::PokazOkno(QWidget *OknoZKtoregoPokazalem, const QString &Sciezka)
{
    InfoPobraneWersja.clear();
    InfoPobraneLinkDoPobrania.clear();
    LabelStatus->setText(QStringLiteral("Łączę się do serwera..."));
    LabelPostep->clear();
    ProgressBar1->setValue(0);
    PanelPostepu->show();
    // Each opening takes a new number and closeEvent takes another. Open, close and open again
    // gives 1, 2, 3: a reply that captured 1 no longer matches and is dropped, instead of changing
    // the newer opening.
    const quint64 otwarcie = ++Otwarcie_;
    QUrl adres = AdresSerweraWersji;
    adres.setPath(QStringLiteral("/ver_control/getVersion.php"));
    auto *watek = new TSprawdzCzyJestNowaWersjaAplikacji(adres, QStringLiteral("tovask"), kUserAgent, this);
    connect(watek, &TSprawdzCzyJestNowaWersjaAplikacji::Zakonczone, this,
            [this, otwarcie](int s, const QByteArray &o) {
                if (otwarcie == Otwarcie_)
                    PoOdpowiedzi(s, o);
            });
    watek->Start();
    this->Sciezka = Sciezka;
    // PoOdpowiedzi appends the archive name directly, so "D:/pliki" must become "D:/pliki/". An
    // empty path stays empty and means the current folder; a slash added to it would point at the
    // root.
    if (!this->Sciezka.isEmpty() && !this->Sciezka.endsWith(QLatin1Char('/')))
        this->Sciezka += QLatin1Char('/');
    OknoDialogowe::PokazNaWierzchu(this);
    FormaZKtorejPokazalem.Przejmij(this, OknoZKtoregoPokazalem);
}

void TFormFileDownload::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, for example on restoring a minimised window;
    // the lock is needed only when the program itself shows the window.
    if (event->spontaneous())
        return;
    TDocking(FormSerwerOknoGlowne).OdblokujZablokujFormy(false);
    setCursor(Qt::WaitCursor);
}

void TFormFileDownload::closeEvent(QCloseEvent *event)
{
    // A download still running ends without the question.
    ++Otwarcie_;
    // Undoes the lock set in showEvent. Every way out of this window therefore has to go through
    // close(); merely hiding it would leave the main window disabled.
    TDocking(FormSerwerOknoGlowne).OdblokujZablokujFormy(true);
    FormaZKtorejPokazalem.Oddaj();
    unsetCursor();
    event->accept();
}

void TFormFileDownload::Button2Click() { close(); }

void TFormFileDownload::PoOdpowiedzi(int Status, const QByteArray &Odpowiedz)
{
    SprawdzanieWersji::TOdpowiedz o;
    // The name stays empty unless the status is 200, the reply is judged correct and its link
    // yields an archive name. Ocen fills o first, as && and ?: evaluate in order, so o.Link is
    // read only after a good verdict.
    const QString z = Status == 200 && SprawdzanieWersji::Ocen(Odpowiedz, o) == SprawdzanieWersji::TOcenaOdpowiedzi::Poprawna
                          ? SprawdzanieWersji::NazwaArchiwum(o.Link)
                          : QString();
    TPobieraniePliku *pobieranie = nullptr;
    if (!z.isEmpty()) {
        InfoPobraneWersja = o.Wersja;
        InfoPobraneLinkDoPobrania = o.Link;
        LabelStatus->setText(QStringLiteral("Pobieram plik..."));
        pobieranie = new TPobieraniePliku(QUrl(o.Link), Sciezka + z, kUserAgent, this);
        const quint64 otwarcie = Otwarcie_;
        connect(pobieranie, &TPobieraniePliku::Postep, this, [this, otwarcie](int s, qint64 a, qint64 b) {
            if (otwarcie == Otwarcie_)
                OnProgress(s, a, b);
        });
        // A download that can't start is deleted and the pointer reset, which leads to the same
        // message as a bad reply.
        if (!pobieranie->Start()) {
            delete pobieranie;
            pobieranie = nullptr;
        }
    }
    if (pobieranie)
        return;
    // A window that is already hidden gets no message.
    if (isVisible()) {
        TServerFunctions::Komunikat(QStringLiteral("Bląd"), QStringLiteral("Nie udało się połączyć z serwerem!"),
                                    MB_ICONERROR | MB_TOPMOST);
        close();
    }
}

void TFormFileDownload::OnProgress(int Status, qint64 Odebrane, qint64 Razem)
{
    switch (Status) {
    case TPobieraniePliku::Szukanie:
    case TPobieraniePliku::Laczenie:
        LabelStatus->setText(Tekst(744));
        break;
    case TPobieraniePliku::Poczatek:
        ProgressBar1->setValue(0);
        break;
    case TPobieraniePliku::Odbieranie:
        // Counted in units of 1024 bytes to fit the bar's int range. When the total is unknown or
        // too small, the maximum follows the bytes received: with Odebrane 3145728 and Razem 0,
        // both maximum and value are 3072 and the bar looks full.
        ProgressBar1->setMaximum(int(qMax<qint64>(Razem, Odebrane) / 1024));
        ProgressBar1->setValue(int(Odebrane / 1024));
        LabelStatus->setText(Tekst(778));
        LabelPostep->setText(TServerFunctions::ZwrocProcent(qint32(Odebrane / 1024), qint32(Razem / 1024), 0)
                             + QStringLiteral(" (") + megabajty(Odebrane) + QStringLiteral("/") + megabajty(Razem)
                             + QStringLiteral("MB)"));
        break;
    case TPobieraniePliku::Koniec:
        LabelStatus->setText(Tekst(779));
        PanelPostepu->hide();
        if (!isVisible())
            break;
        // Declining only closes the window; the downloaded archive stays in the folder.
        if (TServerFunctions::Komunikat(QStringLiteral("Pytanie"),
                                        QStringLiteral("Pobieranie ukończone. Czy mam zainstalować aplikację \"Tovask\"?"),
                                        MB_OKCANCEL | MB_ICONINFORMATION | MB_TOPMOST))
            ProceduraInstlacji();
        else
            close();
        break;
    default:
        break;
    }
}

// Each failed step throws, so all failures skip the remaining steps and meet at the single message
// below. The inner block ends the wait cursor before that message appears.
void TFormFileDownload::ProceduraInstlacji()
{
    const QDir e(Sciezka);
    const QString z = NazwaArchiwum();
    const QString nazwa = QString::fromLatin1(NazwaKonfiguratora);
    const QString cel = e.filePath(QStringLiteral("Tovask/") + nazwa);
    bool udane = false;
    {
        KursorOczekiwania kursor;
        try {
            if (z.isEmpty())
                throw std::runtime_error("archive name");
            // Unpacked apart: only the signed configurator leaves the folder.
            QTemporaryDir rozpakowane(e.filePath(QStringLiteral(".tovask-XXXXXX")));
            QString powod;
            if (!rozpakowane.isValid() || !Archiwum::Rozpakuj(e.filePath(z), rozpakowane.path(), &powod))
                throw std::runtime_error("unpack");
            const QDir r(rozpakowane.path());
            // The configurator may sit in a folder named after the archive or at the top level:
            // for "abc-1.2.zip" it is sought in "abc-1.2/" first, then directly in the unpacked
            // folder.
            QString nowy = r.filePath(z.left(z.lastIndexOf(QLatin1Char('.'))) + QLatin1Char('/') + nazwa);
            if (!QFileInfo(nowy).isFile())
                nowy = r.filePath(nazwa);
            // Must come before anything touches the installed copy, so a rejected archive leaves
            // the previous configurator in place. The archive itself is deleted, and the reason is
            // logged here because the catch below drops it.
            if (!PodpisWydawcy::SprawdzKluczemWydawcy(nowy, &powod)) {
                QFile::remove(e.filePath(z));
                DodajBladDoLogu(QStringLiteral("Aplikacja \"Tovask\" odrzucona: ") + powod);
                throw std::runtime_error("signature");
            }
            if (!e.mkpath(QStringLiteral("Tovask")))
                throw std::runtime_error("folder");
            // QFile::rename refuses to overwrite, so the old copy has to go first. On a first
            // installation there is nothing to remove and the result doesn't matter.
            QFile::remove(cel);
            if (!QFile::rename(nowy, cel))
                throw std::runtime_error("move");
            // Adds the execute bits to the permissions the unpacked file already has.
            QFile::setPermissions(cel, QFile::permissions(cel) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
            QFile::remove(e.filePath(z));
            if (FormUstawienia)
                FormUstawienia->Memo1->setPlainText(cel);
            // Set only after every step has passed; any throw leaves it false.
            udane = true;
        } catch (const std::exception &) {
        }
    }
    if (!udane)
        TServerFunctions::Komunikat(Tekst(600), Tekst(775), MB_ICONERROR | MB_TOPMOST);
    close();
}
