/*
 * Checks for a newer program version, downloads its archive and puts the new executable in place
 * of the old one. WyslijRozkaz (from the window) and SprawdzWTle (in the background) both start
 * UruchomSprawdzanie; the answer passes through PoOdpowiedzi to Porownaj. Whether the window is
 * visible at that moment decides if the result goes to its labels or to a message box. Button3
 * then downloads the link kept in InfoPobraneLinkDoPobrania, and the last progress report reveals
 * Button4, which installs. Download and installation both derive the archive's file name from that
 * link, so it must stay unchanged between them.
 */
#include "CheckForUpdate.h"

#include "Archiwum.h"
#include "Jezyki.h"
#include "Log.h"
#include "MessageBoxService.h"
#include "OknoDialogowe.h"
#include "PanelPostepu.h"
#include "PodpisWydawcy.h"
#include "ProgramFolder.h"
#include "SerwerFunkcje.h"
#include "SerwerOknoGlowne.h"
#include "SprawdzanieWersji.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkInformation>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <stdexcept>

TFormUpdate *FormUpdate = nullptr;

namespace {

const QString kCRLF = QStringLiteral("\r\n");

// Falls back to language 1 while the main window does not exist.
int jezyk() { return FormSerwerOknoGlowne ? FormSerwerOknoGlowne->Jezyk : 1; }

bool internetDostepny()
{
    // Without a backend the state is unknown: the check is tried.
    if (!QNetworkInformation::instance() && !QNetworkInformation::loadDefaultBackend())
        return true;
    const auto *info = QNetworkInformation::instance();
    // Only a definite Disconnected counts as offline; an unknown or merely local state still lets
    // the check run.
    return !info || info->reachability() != QNetworkInformation::Reachability::Disconnected;
}

// Whole megabytes, rounded down: 5767168 bytes are 5.5 MB and show as 5.
QString megabajty(qint64 b) { return QString::number(b / (1 << 20)); }

} // namespace

void TCallbackObject::OnProgress(int Status, qint64 Odebrane, qint64 Razem)
{
    // The QPointer turns null when the window is destroyed, so a late report from a download ends
    // here.
    TFormUpdate *o = Okno_;
    if (!o)
        return;
    switch (Status) {
    case TPobieraniePliku::Szukanie:
    case TPobieraniePliku::Laczenie:
        o->LabelStatus->setText(o->Tekst(744));
        break;
    case TPobieraniePliku::Poczatek:
        o->ProgressBar1->setValue(0);
        break;
    case TPobieraniePliku::Odbieranie: {
        // The bar counts kilobytes so that files past 2 GB fit its range.
        o->ProgressBar1->setMaximum(int(qMax<qint64>(Razem, Odebrane) / 1024));
        o->ProgressBar1->setValue(int(Odebrane / 1024));
        o->LabelStatus->setText(o->Tekst(778));
        o->LabelPostep->setText(TServerFunctions::ZwrocProcent(qint32(Odebrane / 1024), qint32(Razem / 1024), 0)
                                + QStringLiteral(" (") + megabajty(Odebrane) + QStringLiteral("/") + megabajty(Razem)
                                + QStringLiteral("MB)"));
        break;
    }
    case TPobieraniePliku::Koniec:
        o->LabelStatus->setText(o->Tekst(779));
        // Button3Click disabled the button; it is enabled again while hidden so that it works when
        // Porownaj next shows it.
        o->Button3->setEnabled(true);
        o->Button3->hide();
        o->PanelPostepu->hide();
        o->PanelInstalacji->show();
        o->Button4->setEnabled(true);
        break;
    default:
        break;
    }
}

TFormUpdate::TFormUpdate()
    : QWidget(nullptr, OknoDialogowe::FlagiDialogu | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FormUpdate"));
    // Closing this window must not count as closing the application's last window.
    setAttribute(Qt::WA_QuitOnClose, false);
    FormUpdate = this;
    FolderProgramu = QCoreApplication::applicationDirPath();
    // The three hooks get working defaults here; callers may replace them, and those who use them
    // first test that they are set.
    PolaczenieZInternetem = internetDostepny;
    UruchomProgram = [](const QString &Program) {
        return QProcess::startDetached(Program, {}, QFileInfo(Program).path());
    };
    ZakonczAplikacje = [] { QCoreApplication::quit(); };

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 10);
    uklad->addWidget(OknoDialogowe::Naglowek(this, QString(), QStringLiteral("Label2"), &Label2));
    auto *srodek = new QVBoxLayout;
    srodek->setContentsMargins(16, 10, 16, 6);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setWordWrap(true);
    Label1->setMinimumHeight(60);
    srodek->addWidget(Label1);
    Button3 = new QPushButton(this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->hide();
    srodek->addWidget(Button3, 0, Qt::AlignLeft);

    const TPanelPostepu postep = ZbudujPanelPostepu(this);
    PanelPostepu = postep.PanelPostepu;
    LabelStatus = postep.LabelStatus;
    ProgressBar1 = postep.ProgressBar1;
    LabelPostep = postep.LabelPostep;
    PanelPostepu->hide();
    srodek->addWidget(PanelPostepu);

    PanelInstalacji = new QWidget(this);
    PanelInstalacji->setObjectName(QStringLiteral("PanelInstalacji"));
    auto *ui = new QHBoxLayout(PanelInstalacji);
    ui->setContentsMargins(0, 0, 0, 0);
    Button4 = new QPushButton(PanelInstalacji);
    Button4->setObjectName(QStringLiteral("Button4"));
    ui->addWidget(Button4);
    ui->addStretch();
    PanelInstalacji->hide();
    srodek->addWidget(PanelInstalacji);
    srodek->addStretch();
    uklad->addLayout(srodek, 1);

    auto *dol = new QHBoxLayout;
    dol->setContentsMargins(16, 0, 16, 0);
    dol->addStretch();
    Button2 = new QPushButton(this);
    Button2->setObjectName(QStringLiteral("Button2"));
    // Both lower buttons start disabled and are enabled once a check has ended or could not begin.
    Button2->setEnabled(false);
    Button1 = new QPushButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setEnabled(false);
    dol->addWidget(Button2);
    dol->addWidget(Button1);
    uklad->addLayout(dol);
    setFixedSize(420, 270);

    connect(Button1, &QPushButton::clicked, this, &TFormUpdate::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFormUpdate::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFormUpdate::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TFormUpdate::Button4Click);
}

TFormUpdate::~TFormUpdate()
{
    // The global is cleared only if it still points to this window, so a newer instance keeps its
    // place.
    if (FormUpdate == this)
        FormUpdate = nullptr;
}

QString TFormUpdate::Tekst(int Id) const { return ZwrocTekst(quint8(jezyk()), quint16(Id)); }

// With a calling window the two are tied together through OknoZKtoregoPokazalem; without one the
// window is centred and BezOknaWywolujacego_ tells closeEvent to enable the main window again. The
// check starts last, when the window is already visible, so its outcome appears in the labels.
void TFormUpdate::PokazOkno(QWidget *OknoZKtoregoPokazuje, bool CzyWyslacRozkaz)
{
    if (OknoZKtoregoPokazuje && OknoZKtoregoPokazuje != this) {
        show();
        OknoZKtoregoPokazalem.Przejmij(this, OknoZKtoregoPokazuje);
        BezOknaWywolujacego_ = false;
    } else {
        OknoZKtoregoPokazalem.Oddaj();
        BezOknaWywolujacego_ = true;
        if (const QScreen *s = screen()) {
            const QRect obszar = s->availableGeometry();
            // Centres within the free screen area: a width of 1920 and a window of 420 give a left
            // edge 750 past the area's own.
            move(obszar.left() + (obszar.width() - width()) / 2, obszar.top() + (obszar.height() - height()) / 2);
        }
        show();
    }
    raise();
    activateWindow();
    if (CzyWyslacRozkaz)
        WyslijRozkaz();
}

void TFormUpdate::WyslijRozkaz()
{
    if (PolaczenieZInternetem && PolaczenieZInternetem()) {
        // The buttons stay off while the check runs, so Button2 cannot start a second one; each
        // outcome handled in PoOdpowiedzi and Porownaj turns them on again for a visible window.
        Button1->setEnabled(false);
        Button2->setEnabled(false);
        Label1->setText(Tekst(662));
        UruchomSprawdzanie();
    } else {
        Button1->setEnabled(true);
        Button2->setEnabled(true);
        Label1->setText(Tekst(663));
    }
}

void TFormUpdate::SprawdzWTle()
{
    if (PolaczenieZInternetem && !PolaczenieZInternetem())
        return;
    UruchomSprawdzanie();
}

void TFormUpdate::UruchomSprawdzanie()
{
    QUrl adres = AdresSerweraWersji;
    adres.setPath(QStringLiteral("/ver_control/get_version.php"));
    auto *watek = new TSprawdzCzyJestNowaWersjaAplikacji(adres, QStringLiteral("kestrova"), "qXv", this);
    // Connected before Start, so that no answer can come before someone listens.
    connect(watek, &TSprawdzCzyJestNowaWersjaAplikacji::Zakonczone, this, &TFormUpdate::PoOdpowiedzi);
    watek->Start();
}

void TFormUpdate::PoOdpowiedzi(int Status, const QByteArray &Odpowiedz)
{
    // A status other than 200 is reported only in a visible window; a background check ends
    // silently.
    if (Status != 200) {
        if (isVisible()) {
            Label1->setText(Tekst(810));
            Button1->setEnabled(true);
            Button2->setEnabled(true);
            TServerFunctions::Komunikat(Tekst(600), Tekst(810), MB_ICONERROR | MB_TOPMOST);
        }
        return;
    }
    SprawdzanieWersji::TOdpowiedz o;
    switch (SprawdzanieWersji::Ocen(Odpowiedz, o)) {
    case SprawdzanieWersji::TOcenaOdpowiedzi::PustaLubBlad:
    case SprawdzanieWersji::TOcenaOdpowiedzi::Nieczytelna:
        DodajWpisDoLogu(QStringLiteral("ERROR_BREVIK_PL"), QStringLiteral("Odebrałem błędne dane z serwera wersji"));
        SprawdzenieNieudane();
        return;
    case SprawdzanieWersji::TOcenaOdpowiedzi::Poprawna:
        break;
    }
    DodajWpisDoLogu(QStringLiteral("ANS ="), QString::fromUtf8(Odpowiedz));
    // The version and link are stored only after the answer was judged correct, then compared at
    // once.
    InfoPobraneWersja = o.Wersja;
    InfoPobraneLinkDoPobrania = o.Link;
    CzasSprawdzeniaUpdate = 0;
    Porownaj();
}

void TFormUpdate::SprawdzenieNieudane()
{
    // The window says that the check failed, never that the newest version is in use.
    if (!isVisible())
        return;
    Label1->setText(Tekst(775));
    Button1->setEnabled(true);
    Button2->setEnabled(true);
}

void TFormUpdate::Porownaj()
{
    const auto wartosc = SprawdzanieWersji::WartoscWersji(InfoPobraneWersja);
    // The version text is turned into a number for comparing; text that gives none counts as a
    // failed check, and at most 64 characters of it reach the log.
    if (!wartosc) {
        DodajWpisDoLogu(QStringLiteral("ERROR_BREVIK_PL"),
                        QStringLiteral("Nieprawidłowa wersja z serwera wersji: ") + InfoPobraneWersja.left(64));
        SprawdzenieNieudane();
        return;
    }
    WersjaAktualna = WartoscWersjiProgramu;
    InfoObrobioneWersja = *wartosc;
    // The comparison is strict: with the program at 103, an offered 104 is newer, while 103 or 102
    // is not.
    const bool nowsza = WersjaAktualna < InfoObrobioneWersja;
    if (isVisible()) {
        if (nowsza) {
            Label1->setText(Tekst(657) + QStringLiteral("\n\nKestrova - ") + InfoPobraneWersja);
            Button3->show();
        } else {
            Label1->setText(Tekst(664));
        }
        Button1->setEnabled(true);
        Button2->setEnabled(true);
        return;
    }
    if (nowsza
        && TServerFunctions::Komunikat(Tekst(656),
                                       Tekst(657) + kCRLF + kCRLF + QStringLiteral("Kestrova - ") + InfoPobraneWersja
                                           + kCRLF + kCRLF + Tekst(780),
                                       MB_OKCANCEL | MB_ICONINFORMATION | MB_TOPMOST))
        PokazOkno(nullptr, true);
}

void TFormUpdate::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for instance on restoring a minimised
    // window; they must not reset the panels of a download in progress.
    if (!event->spontaneous())
        FormShow();
}

void TFormUpdate::FormShow()
{
    // The main window is blocked while this one is shown. PokazOkno without a caller relies on
    // closeEvent to release it.
    if (FormSerwerOknoGlowne)
        FormSerwerOknoGlowne->setEnabled(false);
    setWindowTitle(Tekst(660));
    Label2->setText(Tekst(661));
    Button1->setText(Tekst(127));
    Button2->setText(Tekst(665));
    Button3->setText(Tekst(808));
    Button4->setText(Tekst(809));
    PanelPostepu->hide();
    PanelInstalacji->hide();
}

void TFormUpdate::closeEvent(QCloseEvent *event)
{
    OknoZKtoregoPokazalem.Oddaj();
    if (BezOknaWywolujacego_ && FormSerwerOknoGlowne)
        FormSerwerOknoGlowne->setEnabled(true);
    event->accept();
}

void TFormUpdate::Button1Click() { close(); }

void TFormUpdate::Button2Click()
{
    // The last result is dropped before asking again, so a failed repeat leaves no old link or
    // version behind.
    InfoPobraneWersja.clear();
    InfoPobraneDataUploadu.clear();
    InfoPobraneLinkDoPobrania.clear();
    InfoPobraneIkonaDoPobrania.clear();
    WyslijRozkaz();
}

QString TFormUpdate::NazwaArchiwum() const { return SprawdzanieWersji::NazwaArchiwum(InfoPobraneLinkDoPobrania); }

// Starts the download into the program's folder under the name NazwaArchiwum gives. The button
// stays disabled until the download fails or its final report arrives, which prevents two
// downloads writing the same file.
void TFormUpdate::Button3Click()
{
    Button3->setEnabled(false);
    PanelPostepu->show();
    PanelInstalacji->hide();
    const QString z = NazwaArchiwum();
    auto *pobieranie = new TPobieraniePliku(QUrl(InfoPobraneLinkDoPobrania), QDir(FolderProgramu).filePath(z), "qXv", this);
    // The lambda below holds the shared pointer, so the callback object lives as long as the
    // connection does.
    auto callback = std::make_shared<TCallbackObject>(this);
    connect(pobieranie, &TPobieraniePliku::Postep, this,
            [callback](int s, qint64 o, qint64 r) { callback->OnProgress(s, o, r); });
    connect(pobieranie, &TPobieraniePliku::Zakonczone, this, [this](bool Ok) {
        // Success needs nothing here, because OnProgress switches the panels on its Koniec report.
        if (Ok)
            return;
        DodajBladDoLogu(QStringLiteral("Nie udało się pobrać nowej wersji programu"));
        PanelPostepu->hide();
        Button3->setEnabled(true);
        TServerFunctions::Komunikat(Tekst(600), Tekst(775), MB_ICONERROR | MB_TOPMOST);
    });
    // An empty archive name skips Start altogether; in both cases the downloader is deleted and
    // the button is given back for another try.
    if (z.isEmpty() || !pobieranie->Start()) {
        delete pobieranie;
        DodajBladDoLogu(QStringLiteral("Nieprawidłowy odnośnik do nowej wersji programu"));
        Button3->setEnabled(true);
        PanelPostepu->hide();
    }
}

void TFormUpdate::Button4Click()
{
    Button4->setEnabled(false);
    ProceduraInstlacjiNowejWersji();
}

// Unpacks the archive to a temporary folder, checks the program's signature, then swaps it in by
// two renames with the old file kept as ".old". Each failing step throws to the one catch below,
// which leaves udane false; the messages follow only after that block.
void TFormUpdate::ProceduraInstlacjiNowejWersji()
{
    const QDir e(FolderProgramu);
    const QString z = NazwaArchiwum();
    const QString nazwa = QString::fromLatin1(NazwaPlikuProgramu);
    const QString program = e.filePath(nazwa);
    const QString stary = program + QStringLiteral(".old");
    bool udane = false;
    {
        // The wait cursor lives in this inner block, so it is gone before a message box opens.
        KursorOczekiwania kursor;
        try {
            if (z.isEmpty())
                throw std::runtime_error("archive name");
            // Unpacked apart from the program's folder: nothing of it lands there
            // before its signature was checked, and only the program is taken.
            QTemporaryDir rozpakowane(e.filePath(QStringLiteral(".update-XXXXXX")));
            QString powod;
            if (!rozpakowane.isValid() || !Archiwum::Rozpakuj(e.filePath(z), rozpakowane.path(), &powod))
                throw std::runtime_error(powod.toStdString());
            // The program is expected in a folder named like the archive without its last
            // extension: "abc-1.2.zip" leads to "abc-1.2/Kestrova".
            const QString nowy = QDir(rozpakowane.path()).filePath(z.left(z.lastIndexOf(QLatin1Char('.'))) + QLatin1Char('/') + nazwa);
            // The check comes before the first rename, so a rejected program leaves the installed
            // one untouched. The archive is deleted as well.
            if (!PodpisWydawcy::SprawdzKluczemWydawcy(nowy, &powod)) {
                QFile::remove(e.filePath(z));
                DodajBladDoLogu(QStringLiteral("Nowa wersja programu odrzucona: ") + powod);
                throw std::runtime_error("signature");
            }
            // QFile::rename does not overwrite an existing file, so a leftover from an earlier
            // update has to go first.
            QFile::remove(stary);
            const bool bylStary = QFile::exists(program);
            if (bylStary && !QFile::rename(program, stary))
                throw std::runtime_error("rename old");
            if (!QFile::rename(nowy, program)) {
                // If the new program cannot be moved in, the old one gets its name back, so the
                // folder is not left without an executable.
                if (bylStary)
                    QFile::rename(stary, program);
                throw std::runtime_error("move new");
            }
            // Adds the execute bits to the permissions the file already has, since it is launched
            // directly from here.
            QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner | QFileDevice::ExeUser
                                               | QFileDevice::ExeGroup | QFileDevice::ExeOther);
            QFile::remove(e.filePath(z));
            TServerFunctions::saveStringToFile(ProgramFolder::path(QStringLiteral("dat/cfg/program_js.cfg")),
                                               QStringLiteral("new"));
            // Set as the last step, so an exception anywhere above counts as failure.
            udane = true;
        } catch (const std::exception &) {
        }
    }
    if (!udane) {
        TServerFunctions::Komunikat(Tekst(600), Tekst(775), MB_ICONERROR | MB_TOPMOST);
        close();
        return;
    }
    if (TServerFunctions::Komunikat(Tekst(602), Tekst(774), MB_OKCANCEL | MB_ICONQUESTION | MB_TOPMOST)) {
        // The new program is started before this one quits. If the user declines, the replaced
        // file simply waits for the next start.
        if (UruchomProgram)
            UruchomProgram(program);
        if (ZakonczAplikacje)
            ZakonczAplikacje();
        return;
    }
    PanelPostepu->hide();
    PanelInstalacji->hide();
}
