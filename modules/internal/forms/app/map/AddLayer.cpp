/*
 * Imports a DXF drawing as a new map layer on the server. The dialog checks the chosen file and
 * the settings, then DodajWarstwe starts a TKonwertujWarstwe, which runs ogr2ogr and ogrinfo one
 * after the other without blocking the interface. Its last step has the dialog read the summary,
 * packs the shapefile into a zip and calls WyslijWarstwe, which queues the request. That order
 * matters: the request takes its count, extent and size from the summary fields and the archive.
 * Konwersja marks a running import and blocks both closing and a second start.
 */
#include "app/map/AddLayer.h"

#include "KodyZapytan.h"
#include "app/map/OknaEdytoraMapy.h"
#include "OknoDialogowe.h"
#include "StylWarstwy.h"
#include "KursorOczekiwania.h"
#include "WyborKoloru.h"

#include "Communication.h"
#include "Log.h"
#include "MessageBoxService.h"
#include "ProgramFolder.h"
#include "SerwerDB.h"
#include "SerwerFunkcje.h"
#include "SerwerOknoCzekania.h"
#include "StanProgramu.h"
#include "FileChooser.h"
#include "ZakonczenieZadania.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <zip.h>

TFormAddLayer *FormAddLayer = nullptr;

// Replaceable lookup for the external tools. The default searches the PATH and returns an empty
// string for a missing program, which Execute reports to the user.
std::function<QString(const QString &)> TFormAddLayer::ZnajdzProgram = [](const QString &Nazwa) {
    return QStandardPaths::findExecutable(Nazwa);
};

namespace {

const QString kBlad = QStringLiteral("Błąd!");
// One fixed archive shared by packing and by the size in the request, so two imports must not run
// at once.
const QString kArchiwum = QStringLiteral("dat/tmp/file.zip");

void ostrzezenie(const QString &Tekst)
{
    TServerFunctions::Komunikat(kBlad, Tekst, MB_OK | MB_ICONWARNING | MB_TOPMOST);
}

// True for an empty string as well, so callers have to test for emptiness themselves.
bool tylkoASCII(const QString &s)
{
    for (const QChar c : s)
        if (c.unicode() > 127)
            return false;
    return true;
}

// The text from Od to the end of its line, trimmed.
QString doKoncaLinii(const QString &Tekst, qsizetype Od)
{
    // Callers add a label's length to its position, which can point past the end of a cut-off
    // text. Od equal to the size is fine and gives an empty string.
    if (Od > Tekst.size())
        return QString();
    qsizetype koniec = Tekst.indexOf(QLatin1Char('\n'), Od);
    if (koniec < 0)
        koniec = Tekst.size();
    return Tekst.mid(Od, koniec - Od).trimmed();
}

} // namespace

// --- conversion

TKonwertujWarstwe::TKonwertujWarstwe(TFormAddLayer *Okno, const QString &PlikDXF, qint64 RozmiarPliku)
    : QObject(Okno), PlikDXF(PlikDXF), RozmiarPliku(RozmiarPliku), m_okno(Okno)
{
    // One single-shot timer serves both tools; Uruchom starts it anew for each run.
    m_limit = new QTimer(this);
    m_limit->setSingleShot(true);
    // The progress maximum is the size of the DXF in KiB, so a 2 MiB file gives 2048.
    if (OknaEdytoraMapy.PostepUstawMaksimum)
        OknaEdytoraMapy.PostepUstawMaksimum(int(RozmiarPliku / 1024));
}

// Does something only if a tool is still running, because Uruchom clears m_proces when a run ends.
// Signals are cut before the kill, so that the dying process cannot call back into an object under
// destruction, and the wait is limited to one second. The temporary folder goes after that, with
// the members.
TKonwertujWarstwe::~TKonwertujWarstwe()
{
    if (m_proces) {
        m_proces->disconnect(this);
        m_proces->kill();
        m_proces->waitForFinished(1000);
    }
}

void TKonwertujWarstwe::Postep(int Ile)
{
    if (OknaEdytoraMapy.PostepDodaj)
        OknaEdytoraMapy.PostepDodaj(Ile);
}

void TKonwertujWarstwe::Napis(const QString &Tekst)
{
    if (OknaEdytoraMapy.PostepNapis)
        OknaEdytoraMapy.PostepNapis(Tekst);
}

// Starts the chain and returns while ogr2ogr is still running; PoKonwersji and PoPodsumowaniu
// continue it. Both tools are looked up first, so a missing ogrinfo is reported before any
// conversion work is done.
void TKonwertujWarstwe::Execute()
{
    const auto &znajdz = TFormAddLayer::ZnajdzProgram;
    m_ogr2ogr = znajdz ? znajdz(QStringLiteral("ogr2ogr")) : QString();
    m_ogrinfo = znajdz ? znajdz(QStringLiteral("ogrinfo")) : QString();
    for (const auto &[nazwa, sciezka] : {std::pair{QStringLiteral("ogr2ogr"), m_ogr2ogr},
                                         std::pair{QStringLiteral("ogrinfo"), m_ogrinfo}}) {
        if (sciezka.isEmpty()) {
            Przerwij(QStringLiteral("Brakuje plików wykonywalnych! Nie znaleziono programu %1 (pakiet gdal-bin).")
                         .arg(nazwa));
            return;
        }
    }
    DodajWpisDoLogu(QString(), QStringLiteral(" uruchamiam procedure"));
    Napis(QStringLiteral("Przygotowuję plik"));
    Postep(100);

    // A private folder per import, removed with its contents when m_folder is reset. ogr2ogr puts
    // companion files next to file.shp, and they disappear with it. Creation fails if dat/tmp does
    // not exist, which isValid catches.
    m_folder = std::make_unique<QTemporaryDir>(ProgramFolder::path(QStringLiteral("dat/tmp/warstwa-XXXXXX")));
    if (!m_folder->isValid()) {
        Przerwij(QStringLiteral("Nie udana operacja przygotowywania pliku! Proszę spróbować ponownie."));
        return;
    }
    PlikDocelowy = QDir(m_folder->path()).absoluteFilePath(QStringLiteral("file.shp"));
    PlikPodsumowujacy = QDir(m_folder->path()).absoluteFilePath(QStringLiteral("file.sum"));
    Postep(100);
    Napis(QStringLiteral("Konwertuję plik"));
    // Read from the dialog now, which DodajWarstwe has disabled, so the user cannot change them
    // during the run. An empty type means that no geometry filter is passed to ogr2ogr.
    const QString typ = m_okno ? m_okno->ZwrocTypElementow() : QString();
    const QString uklad = m_okno ? m_okno->ZwrocTypProjekcji() : QString();
    Uruchom(m_ogr2ogr, TFormAddLayer::ArgumentyOgr2ogr(typ, uklad, PlikDXF, PlikDocelowy), QString(),
            &TKonwertujWarstwe::PoKonwersji);
}

// Starts Program and returns at once; Dalej is called later, if it exits normally with code 0.
// Standard output goes to PlikWyjscia, or is thrown away if that is empty, and standard error goes
// to the log. On failure the import ends through Przerwij and Dalej is not called.
void TKonwertujWarstwe::Uruchom(const QString &Program, const QStringList &Argumenty, const QString &PlikWyjscia,
                                void (TKonwertujWarstwe::*Dalej)())
{
    m_proces = new QProcess(this);
    m_proces->setProgram(Program);
    m_proces->setArguments(Argumenty);
    m_proces->setWorkingDirectory(m_folder->path());
    if (PlikWyjscia.isEmpty())
        m_proces->setStandardOutputFile(QProcess::nullDevice());
    else
        m_proces->setStandardOutputFile(PlikWyjscia);
    QProcess *p = m_proces;
    auto koniec = [this, p, Dalej](bool Udane) {
        // The first outcome wins. A later signal of the same process finds m_proces changed and is
        // ignored, so neither the next step nor the error handling runs twice.
        if (m_proces != p)
            return;
        m_limit->stop();
        // The timer is reused, so this run's timeout handler has to go. Left connected, it would
        // fire for the next tool too, with a pointer to a deleted process.
        m_limit->disconnect(this);
        const QByteArray bledy = p->readAllStandardError().trimmed();
        if (!bledy.isEmpty())
            DodajWpisDoLogu(QString(), QString::fromLocal8Bit(bledy));
        // Cleared before Dalej, which may call Uruchom and store the next process here. The old
        // one is deleted later because this code can be running inside one of its own signals.
        m_proces = nullptr;
        p->deleteLater();
        if (!Udane) {
            Przerwij(QStringLiteral("Nie udana operacja konwersji pliku! Proszę spróbować ponownie."));
            return;
        }
        (this->*Dalej)();
    };
    connect(p, &QProcess::finished, this, [p, koniec](int Kod, QProcess::ExitStatus Stan) {
        // A crash is not a normal exit and counts as failure even if the code reads 0.
        koniec(Stan == QProcess::NormalExit && Kod == 0);
        Q_UNUSED(p);
    });
    connect(p, &QProcess::errorOccurred, this, [p, koniec](QProcess::ProcessError Blad) {
        // A program that did not start sends no finished signal, so this is the one error that
        // must end the run here. A crash is also followed by finished and is handled there.
        if (Blad == QProcess::FailedToStart) {
            DodajBladDoLogu(QStringLiteral("Nie udało się uruchomić programu ") + p->program());
            koniec(false);
        }
    });
    connect(m_limit, &QTimer::timeout, this, [p, koniec] {
        DodajBladDoLogu(QStringLiteral("Przekroczony czas pracy programu ") + p->program());
        // Disconnected first, so that the kill does not report a second outcome; koniec is then
        // called directly with failure.
        p->disconnect();
        p->kill();
        koniec(false);
    });
    // Started before the process, since start may report a failure at once and koniec must then
    // find the timer running to stop it. The limit applies to each tool separately, not to the
    // whole import.
    m_limit->start(CzasNaNarzedzie);
    p->start();
}

void TKonwertujWarstwe::PoKonwersji()
{
    Postep(100);
    // Exit code 0 alone is not trusted: the shapefile must really exist before ogrinfo is run on
    // it.
    if (!QFileInfo(PlikDocelowy).isFile()) {
        Przerwij(QStringLiteral("Nie udana operacja konwersji pliku! Proszę spróbować ponownie."));
        return;
    }
    Uruchom(m_ogrinfo, TFormAddLayer::ArgumentyOgrinfo(PlikDocelowy), PlikPodsumowujacy,
            &TKonwertujWarstwe::PoPodsumowaniu);
}

// Last step of the chain, run when ogrinfo has succeeded. The summary is read before packing and
// both come before WyslijWarstwe, which needs the fields and the archive they produce. A failure
// on the way leaves through Przerwij, so no request is queued.
void TKonwertujWarstwe::PoPodsumowaniu()
{
    if (!QFileInfo(PlikDocelowy).isFile() || !QFileInfo(PlikPodsumowujacy).isFile()) {
        Przerwij(QStringLiteral("Nie udana operacja konwersji pliku! Proszę spróbować ponownie."));
        return;
    }
    DodajWpisDoLogu(QString(), QStringLiteral(" wygenerowałem shp i sum"));
    Postep(100);
    Napis(QStringLiteral("Generuję podsumowanie"));
    if (!m_okno)
        return Przerwij(QString());
    // Without the count and the extent the server would get a layer it cannot place.
    if (!m_okno->WczytajPlikPodsumowania(PlikPodsumowujacy)) {
        Przerwij(QStringLiteral("Nie udana operacja konwersji pliku! Proszę spróbować ponownie."));
        return;
    }
    Napis(QStringLiteral("Pakuję plik"));
    const QString archiwum = ProgramFolder::path(kArchiwum);
    if (!TFormAddLayer::SpakujPlik(PlikDocelowy, archiwum)) {
        Przerwij(QStringLiteral("Nie udało się spakować pliku! Proszę spróbować ponownie."));
        return;
    }
    DodajWpisDoLogu(QString(), QStringLiteral(" spakowałem shp do zip"));
    Postep(1000);
    // The shapefile may go now: SpakujPlik has closed the archive, and that is when its contents
    // were read.
    m_folder.reset();
    // From here a late Przerwij has no effect, so success and failure cannot both be signalled.
    m_koniec = true;
    if (OknaEdytoraMapy.PostepUkryj)
        OknaEdytoraMapy.PostepUkryj();
    m_okno->setEnabled(true);
    m_okno->WyslijWarstwe();
    emit Zakonczony(true);
    deleteLater();
}

// Common end of a failed import. It can be called at any stage, even from Execute before a folder
// or process exists, and a repeated call does nothing. Empty text ends the import without a
// message box. The dialog is enabled again so that the user can correct the settings and retry,
// and the object deletes itself once control is back in the event loop.
void TKonwertujWarstwe::Przerwij(const QString &Komunikat)
{
    if (m_koniec)
        return;
    m_koniec = true;
    m_folder.reset();
    if (!Komunikat.isEmpty())
        TServerFunctions::Komunikat(kBlad, Komunikat, MB_OK | MB_ICONERROR | MB_TOPMOST);
    if (OknaEdytoraMapy.PostepUkryj)
        OknaEdytoraMapy.PostepUkryj();
    if (m_okno)
        m_okno->setEnabled(true);
    emit Zakonczony(false);
    deleteLater();
}

// --- dialog

TFormAddLayer::TFormAddLayer()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormAddLayer"));
    setWindowTitle(QStringLiteral("Kestrova - Dodaj nową warstwę"));
    // Closing this window does not end the program, even if it is the last one visible.
    setAttribute(Qt::WA_QuitOnClose, false);

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(16, 12, 16, 12);
    uklad->setSpacing(8);
    auto *tytul = new QLabel(QStringLiteral("Dodaj nową warstwę"), this);
    tytul->setObjectName(QStringLiteral("LabelTytul"));
    QFont gruby = tytul->font();
    gruby.setBold(true);
    gruby.setPointSizeF(gruby.pointSizeF() * 1.3);
    tytul->setFont(gruby);
    uklad->addWidget(tytul);

    auto *wybor = new QGroupBox(QStringLiteral("Wybór pliku"), this);
    auto *ukladWyboru = new QHBoxLayout(wybor);
    Edit1 = new QLineEdit(wybor);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    Button4 = new QPushButton(QStringLiteral("..."), wybor);
    Button4->setObjectName(QStringLiteral("Button4"));
    Button4->setToolTip(QStringLiteral("Wybierz plik"));
    Button4->setFixedWidth(40);
    ukladWyboru->addWidget(Edit1, 1);
    ukladWyboru->addWidget(Button4);
    uklad->addWidget(wybor);

    auto *ustawienia = new QGroupBox(QStringLiteral("Ustawienia warstwy"), this);
    GridPanel2 = ustawienia;
    GridPanel2->setObjectName(QStringLiteral("GridPanel2"));
    auto *siatka = new QGridLayout(ustawienia);
    siatka->setVerticalSpacing(8);
    int w = 0;
    // Adds one label and control as the next grid row. The label is handed back through Etykieta
    // when the caller needs it later, as for Label5, which is disabled until a file is chosen.
    auto wiersz = [&](const QString &Tekst, QWidget *Kontrolka, QLabel **Etykieta = nullptr) {
        auto *l = new QLabel(Tekst, ustawienia);
        siatka->addWidget(l, w, 0, Qt::AlignTop);
        siatka->addWidget(Kontrolka, w, 1);
        if (Etykieta)
            *Etykieta = l;
        ++w;
    };
    Label4 = new QLabel(ustawienia);
    Label4->setObjectName(QStringLiteral("Label4"));
    wiersz(QStringLiteral("Typ pliku:"), Label4);
    ComboBox1 = new QComboBox(ustawienia);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItem(QStringLiteral("Linie"));
    wiersz(QStringLiteral("Typ elementów w warstwie:"), ComboBox1, &Label5);
    ComboBox3 = new QComboBox(ustawienia);
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    ComboBox3->addItem(QStringLiteral("EPSG:2179"));
    wiersz(QStringLiteral("Typ układu współrzędnych:"), ComboBox3);
    Edit2 = new QLineEdit(ustawienia);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    // The limit also cuts text set by code: a file name of 60 characters is taken over as its
    // first 50.
    Edit2->setMaxLength(50);
    wiersz(QStringLiteral("Nazwa warstwy:"), Edit2);
    Edit3 = new QLineEdit(ustawienia);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Edit3->setMaxLength(250);
    wiersz(QStringLiteral("Opis warstwy:"), Edit3);
    const TPolaStyluWarstwy styl(ustawienia);
    RzColorEdit1 = styl.RzColorEdit1;
    Edit6 = styl.Edit6;
    UpDown1 = styl.UpDown1;
    wiersz(QStringLiteral("Kolor warstwy:"), styl.WierszKoloru);
    wiersz(QStringLiteral("Grubość linii:"), styl.WierszGrubosci);
    RzCheckList1 = new QListWidget(ustawienia);
    RzCheckList1->setObjectName(QStringLiteral("RzCheckList1"));
    RzCheckList1->setMinimumHeight(90);
    wiersz(QStringLiteral("Dostępność dla grupy:"), RzCheckList1);
    siatka->setColumnStretch(1, 1);
    uklad->addWidget(GridPanel2, 1);
    // The settings stay hidden until WczytajPlikWarstwy accepts a file.
    GridPanel2->hide();

    auto *przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    Button2 = new QPushButton(QStringLiteral("Anuluj"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button1 = new QPushButton(QStringLiteral("Dodaj"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setEnabled(false);
    przyciski->addWidget(Button2);
    przyciski->addWidget(Button1);
    uklad->addLayout(przyciski);
    resize(520, 560);

    connect(Button1, &QPushButton::clicked, this, &TFormAddLayer::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFormAddLayer::Button2Click);
    connect(Button4, &QPushButton::clicked, this, &TFormAddLayer::Button4Click);
    // Every field that the condition for Button1 reads through a signal leads to the same check.
    // RozmiarPliku has no signal, so code that changes it must call the check itself.
    for (QLineEdit *e : {Edit1, Edit2, Edit3, Edit6})
        connect(e, &QLineEdit::textChanged, this, &TFormAddLayer::SprawdzCzyOdblokowacButton);
    for (QComboBox *c : {ComboBox1, ComboBox3})
        connect(c, &QComboBox::currentIndexChanged, this, &TFormAddLayer::SprawdzCzyOdblokowacButton);
    connect(RzCheckList1, &QListWidget::itemChanged, this, &TFormAddLayer::SprawdzCzyOdblokowacButton);
    connect(RzColorEdit1, &TWyborKoloru::KolorZmieniony, this, &TFormAddLayer::SprawdzCzyOdblokowacButton);

    // These callbacks hold a pointer to this dialog, so the destructor has to remove them.
    CeleZakonczenia.FormAddLayer = TCelAddLayer{
        .WynikOperacji = [this] { return WynikOperacji; },
        .UstawWynikOperacji = [this](int Wynik) { WynikOperacji = Wynik; },
        .Close = [this] { close(); },
        .UstawId = [this](int Nowe) { Id = Nowe; },
    };
    // Goes through the global pointer rather than this, and gives no id while the dialog is
    // closed.
    InterfejsSerwera.IdWarstwyDoWyslania = []() -> std::optional<int> {
        if (FormAddLayer && FormAddLayer->isVisible())
            return FormAddLayer->Id;
        return std::nullopt;
    };
}

TFormAddLayer::~TFormAddLayer()
{
    // Removes the callbacks registered by the constructor; one called afterwards would reach a
    // destroyed dialog.
    CeleZakonczenia.FormAddLayer.reset();
    InterfejsSerwera.IdWarstwyDoWyslania = nullptr;
    if (FormAddLayer == this)
        FormAddLayer = nullptr;
}

// Puts the dialog back to its starting state on each opening. The file size of -1 and the unset
// coordinate system both keep Button1 disabled until the user has made a choice.
void TFormAddLayer::PokazOkno(QWidget *FormaZKtorejPokazuje, const QString &, int)
{
    KursorOczekiwania kursor;
    try {
        FormaZKtorejPokazalem.Przejmij(this, FormaZKtorejPokazuje);
        WynikOperacji = 0;
        OknoDialogowe::PokazNaWierzchu(this);
        Label5->setEnabled(false);
        ComboBox1->setEnabled(false);
        RozmiarPliku = -1;
        Edit1->clear();
        Label4->clear();
        // No preselection, so the user has to pick the coordinate system deliberately; a wrong one
        // would put the layer in the wrong place.
        ComboBox3->setCurrentIndex(-1);
        GridPanel2->hide();
        WyswietlGrupySystemu();
        RzColorEdit1->UstawKolor(TColor::fromRgb(0, 147, 255));
        Edit6->setText(QStringLiteral("1"));
        Id = -1;
        SprawdzCzyOdblokowacButton();
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Bład w pokazywaniu okna nowej warstwy"));
    }
}

void TFormAddLayer::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored, and must not wipe the summary of a running import.
    if (!event->spontaneous()) {
        SummaryCount.clear();
        SummaryBBOX.clear();
    }
}

void TFormAddLayer::closeEvent(QCloseEvent *event)
{
    // The import runs until it has queued its request or failed.
    if (Konwersja) {
        event->ignore();
        return;
    }
    Edit1->clear();
    Label4->clear();
    ComboBox3->setCurrentIndex(-1);
    ComboBox1->setCurrentIndex(-1);
    Edit2->clear();
    Edit3->clear();
    GridPanel2->hide();
    RozmiarPliku = -1;
    FormaZKtorejPokazalem.Oddaj();
    event->accept();
}

// Fills the list with unticked rows such as "1. Name". ZaznaczoneGrupy parses the number in front
// of the dot to find the group again, so the two must change together. Signals are blocked to
// avoid a check of the button for every row. Without DB the list stays empty and Button1 cannot be
// enabled.
void TFormAddLayer::WyswietlGrupySystemu()
{
    RzCheckList1->blockSignals(true);
    RzCheckList1->clear();
    if (DB) {
        int nr = 1;
        for (const TGroup &g : DB->SerwerTablicaGrupUzytkownikow) {
            auto *p = new QListWidgetItem(QString::number(nr++) + QStringLiteral(". ") + g.Nazwa, RzCheckList1);
            p->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
            p->setCheckState(Qt::Unchecked);
        }
    }
    RzCheckList1->blockSignals(false);
}

void TFormAddLayer::Button4Click()
{
    const QString plik = FileChoosers::service()->openFile(
        this, QStringLiteral("Wybierz plik"),
        QStringLiteral("Data Exchange Format (.dxf) (*.dxf);;Wszystkie pliki (*)"));
    if (plik.isEmpty())
        return;
    WczytajPlikWarstwy(plik);
}

// Takes over a file after three checks: ASCII name, existing file, DXF suffix. A rejected file
// leaves the earlier choice as it was, because the fields are changed after the last check. The
// ASCII rule covers the file name without its suffix, not the folders above it.
void TFormAddLayer::WczytajPlikWarstwy(const QString &Plik)
{
    const QFileInfo info(Plik);
    if (!tylkoASCII(info.completeBaseName())) {
        ostrzezenie(QStringLiteral("Nazwa pliku zawiera niedozwolone znaki! Proszę poprawić nazwę pliku, a następnie "
                                   "spróbować ponownie."));
        return;
    }
    if (Plik.isEmpty() || !info.isFile()) {
        ostrzezenie(QStringLiteral("Plik jest uszkodzony!"));
        return;
    }
    // Upper-casing the suffix accepts .dxf and .Dxf alike.
    if (QStringLiteral(".") + info.suffix().toUpper() != QLatin1String(".DXF")) {
        ostrzezenie(QStringLiteral("Ten rodzaj pliku jest nieobsługiwany!"));
        return;
    }
    GridPanel2->show();
    Edit1->setText(info.absoluteFilePath());
    Label4->setText(QStringLiteral(".DXF"));
    Edit2->setText(info.completeBaseName());
    RozmiarPliku = info.size();
    Label5->setEnabled(true);
    ComboBox1->setEnabled(true);
    // Needed in spite of the signals sent by the fields above: they fired before the size and the
    // enabled state of ComboBox1 were set.
    SprawdzCzyOdblokowacButton();
}

// Enables Button1 when the file, name, coordinate system and line width are present and at least
// one group is ticked. An empty file passes, as size 0 is not below 0. The element type counts
// just while its box is enabled, that is, once a file has been accepted.
void TFormAddLayer::SprawdzCzyOdblokowacButton()
{
    bool zaznaczona = false;
    for (int i = 0; i < RzCheckList1->count() && !zaznaczona; ++i)
        zaznaczona = RzCheckList1->item(i)->checkState() == Qt::Checked;
    const bool ok = !Edit1->text().isEmpty() && !Label4->text().isEmpty() && !Edit2->text().isEmpty()
                    && ComboBox3->currentIndex() >= 0 && RozmiarPliku >= 0 && !Edit6->text().isEmpty() && zaznaczona
                    && (!ComboBox1->isEnabled() || ComboBox1->currentIndex() >= 0);
    Button1->setEnabled(ok);
}

QString TFormAddLayer::ZwrocTypProjekcji() const
{
    return ComboBox3->currentText();
}

QString TFormAddLayer::ZwrocTypElementow() const
{
    return ComboBox1->currentIndex() >= 0 ? ComboBox1->currentText() : QString();
}

// Builds the conversion call, with the target before the source as ogr2ogr expects. For "Linie"
// and EPSG:2179 it keeps line strings, reads the input as EPSG:2179 and writes EPSG:4326.
QStringList TFormAddLayer::ArgumentyOgr2ogr(const QString &TypElementow, const QString &Uklad, const QString &PlikDXF,
                                            const QString &PlikSHP)
{
    QStringList a;
    if (TypElementow == QLatin1String("Linie"))
        a << QStringLiteral("-where") << QStringLiteral("OGR_GEOMETRY='LINESTRING'");
    // Absolute paths: a file name can never read as an option.
    a << QStringLiteral("-f") << QStringLiteral("ESRI Shapefile") << QFileInfo(PlikSHP).absoluteFilePath()
      << QFileInfo(PlikDXF).absoluteFilePath() << QStringLiteral("-lco") << QStringLiteral("ENCODING=UTF-8");
    // Input already in EPSG:4326 needs no reprojection, so both options are left out.
    if (Uklad != QLatin1String("EPSG:4326"))
        a << QStringLiteral("-s_srs") << Uklad << QStringLiteral("-t_srs") << QStringLiteral("EPSG:4326");
    return a;
}

QStringList TFormAddLayer::ArgumentyOgrinfo(const QString &PlikSHP)
{
    // -so limits the output to a summary and -al covers the layers without naming them. That
    // summary has the "Feature Count" and "Extent" lines that WczytajPlikPodsumowania looks for.
    return {QStringLiteral("-so"), QStringLiteral("-al"), QFileInfo(PlikSHP).absoluteFilePath()};
}

void TFormAddLayer::Button1Click()
{
    DodajWarstwe();
}

void TFormAddLayer::Button2Click()
{
    close();
}

void TFormAddLayer::UpDown1Click(bool Gora)
{
    TPolaStyluWarstwy::KrokGrubosci(Edit6, Gora);
}

// Starts the import and returns while it is still running; the converter enables the dialog again
// at its end, whether it succeeds or fails.
void TFormAddLayer::DodajWarstwe()
{
    if (Konwersja)
        return;
    try {
        // Clears the archive of an earlier import, so that an old one cannot be taken for the
        // result of this run.
        QFile::remove(ProgramFolder::path(kArchiwum));
        KursorOczekiwania kursor;
        setEnabled(false);
        if (OknaEdytoraMapy.PostepPokaz)
            OknaEdytoraMapy.PostepPokaz(this);
        auto *k = new TKonwertujWarstwe(this, Edit1->text(), RozmiarPliku);
        // Set before Execute, which can already fail and show a message during the call;
        // closeEvent must see the import by then.
        Konwersja = k;
        k->Execute();
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Blad dodawania warstwy"));
        DodajBladDoLogu(QStringLiteral("ERROR! Nie udalo sie uruchomic watku konwerotwania warstwy"));
        setEnabled(true);
    }
}

// Reads the feature count and the extent from the ogrinfo summary. "Extent: (14.1, 49.0) - (24.1,
// 54.8)" becomes "14.1,49.0,24.1,54.8". The two fields are set at the very end, so a summary that
// fails a check leaves them untouched.
bool TFormAddLayer::WczytajPlikPodsumowania(const QString &FileName)
{
    QFile f(FileName);
    if (!f.open(QIODevice::ReadOnly)) {
        DodajBladDoLogu(QStringLiteral("Błąd odczytania pliku"));
        return false;
    }
    // A summary is a few lines; a larger file is no summary.
    const QString tekst = QString::fromUtf8(f.read(1 << 20)).replace(QLatin1Char('\r'), QString());
    const qsizetype pLiczba = tekst.indexOf(QLatin1String("Feature Count"));
    const qsizetype pZasieg = tekst.indexOf(QLatin1String("Extent"));
    if (pLiczba < 0 || pZasieg < 0)
        return false;
    // 15 is the length of "Feature Count" (13) plus the colon and space; for "Extent" it is 6 + 2
    // = 8.
    const QString liczba = doKoncaLinii(tekst, pLiczba + 15);
    const QString zasieg = doKoncaLinii(tekst, pZasieg + 8);
    bool ok = false;
    liczba.toLongLong(&ok);
    if (!ok || zasieg.isEmpty())
        return false;
    // The spaces around the dash matter: they keep the minus sign of a negative coordinate from
    // splitting the text.
    const QStringList pary = zasieg.split(QStringLiteral(" - "));
    if (pary.size() != 2)
        return false;
    QStringList liczby;
    for (QString para : pary) {
        para.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
        const QStringList xy = para.split(QLatin1Char(','));
        if (xy.size() != 2)
            return false;
        for (const QString &v : xy) {
            bool d = false;
            v.trimmed().toDouble(&d);
            if (!d)
                return false;
            liczby << v.trimmed();
        }
    }
    SummaryCount = liczba;
    SummaryBBOX = liczby.join(QLatin1Char(','));
    return true;
}

// Packs one file into a new archive under the fixed entry name file.shp. On failure the partial
// archive is deleted, so a file left at Archiwum means a complete one.
bool TFormAddLayer::SpakujPlik(const QString &FileName, const QString &Archiwum)
{
    const auto blad = [&] {
        DodajBladDoLogu(QStringLiteral("Błąd pakowania pliku"));
        QFile::remove(Archiwum);
        return false;
    };
    if (!QFileInfo(FileName).isFile())
        return blad();
    int kod = 0;
    // An existing archive is emptied, not extended.
    zip_t *z = zip_open(QFile::encodeName(Archiwum).constData(), ZIP_CREATE | ZIP_TRUNCATE, &kod);
    if (!z)
        return blad();
    // Covers the whole file, from offset 0 to its end. libzip reads the contents in zip_close, so
    // the file must exist until then.
    zip_source_t *zrodlo = zip_source_file(z, QFile::encodeName(FileName).constData(), 0, -1);
    if (!zrodlo) {
        zip_discard(z);
        return blad();
    }
    const zip_int64_t indeks = zip_file_add(z, "file.shp", zrodlo, ZIP_FL_OVERWRITE);
    if (indeks < 0) {
        // After a successful add the archive owns the source; since this add failed, it still has
        // to be freed here.
        zip_source_free(zrodlo);
        zip_discard(z);
        return blad();
    }
    // A failed zip_close leaves the handle open, so zip_discard is right for both failures.
    if (zip_set_file_compression(z, zip_uint64_t(indeks), ZIP_CM_DEFLATE, 0) != 0 || zip_close(z) != 0) {
        zip_discard(z);
        return blad();
    }
    return QFileInfo(Archiwum).isFile() || blad();
}

// Turns ticked rows back into group ids through the number in their text: "3. Name" gives 3, and 3
// - 1 = 2 is the index in the table. A dot inside the name does no harm, as the first one is used.
// The table must keep its order from WyswietlGrupySystemu until this call.
QList<int> TFormAddLayer::ZaznaczoneGrupy() const
{
    QList<int> ids;
    if (!DB)
        return ids;
    for (int i = 0; i < RzCheckList1->count(); ++i) {
        const QListWidgetItem *p = RzCheckList1->item(i);
        if (p->checkState() != Qt::Checked)
            continue;
        const QString tekst = p->text().trimmed();
        bool ok = false;
        const int indeks = tekst.left(tekst.indexOf(QLatin1Char('.'))).toInt(&ok) - 1;
        // Skips a row whose number does not parse or no longer fits the table.
        if (ok && indeks >= 0 && indeks < DB->SerwerTablicaGrupUzytkownikow.size())
            ids << DB->SerwerTablicaGrupUzytkownikow.at(indeks).ID;
    }
    return ids;
}

// Queues the request that describes the new layer. It relies on SummaryCount and SummaryBBOX from
// WczytajPlikPodsumowania and on the archive from SpakujPlik, so it must run after both. Without a
// queue it returns and sends nothing.
void TFormAddLayer::WyslijWarstwe()
{
    TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
    if (!kolejka)
        return;
    Json::Object style;
    style.emplace("color", Json::toJsonString(TServerFunctions::ColorToHtml(RzColorEdit1->Kolor())));
    style.emplace("width", Edit6->text().toInt());
    Json::Array dostep;
    for (const int id : ZaznaczoneGrupy())
        dostep.emplace_back(id);
    Json::Array bbox;
    // Four numbers, smallest x and y first, then the largest, in the order of the ogrinfo extent.
    for (const QString &v : SummaryBBOX.split(QLatin1Char(','), Qt::SkipEmptyParts))
        bbox.emplace_back(v.toDouble());
    Json::Object o;
    o.emplace("styles", std::move(style));
    o.emplace("type", "static");
    o.emplace("filename", Json::toJsonString(Edit2->text()));
    o.emplace("description", Json::toJsonString(Edit3->text()));
    o.emplace("access", std::move(dostep));
    // Fixed, matching "Linie", the one element type that ComboBox1 offers.
    o.emplace("geometry", "line");
    o.emplace("feature_count", SummaryCount.toLongLong());
    o.emplace("bbox", std::move(bbox));
    // The size of the packed archive, not of the DXF that the user chose.
    o.emplace("source_size", QFileInfo(ProgramFolder::path(kArchiwum)).size());
    if (FormSerwerOknoCzekania)
        FormSerwerOknoCzekania->PokazSerwerOknoCzekania(this);
    AktualneZadanie = TKodZadania::ImportWarstwy;
    kolejka->DodajDoKolejki(QStringLiteral("Dodawanie nowej warstwy"),
                            TSerwerWatekZapytanieDoBazyDanych::staticMetaObject, QStringLiteral("DBForwarding"),
                            kolejka->WygenerujZapytanie(TKodZapytania::DodajWarstwe, Json::Value(std::move(o))));
}
