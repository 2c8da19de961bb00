/*
 * Runs one dialog window in two modes, kept in Tryb: adding a new SVG file and editing a stored
 * one. PokazOkno resets the window for the mode and, when the edited file has no image yet, queues
 * its download, whose answer comes back through UstawObrazekWRekordziePlikiGrafiki. A file picked
 * from disk is checked, compressed into ObrazGrafikiT and previewed by
 * WczytajObrazekZDyskuIWyswietlWImage. Wyslij then sends the fields, with or without that file.
 * MamGrafike and ZmienilemPlik carry the state between these steps, so they must be set before the
 * save button is judged or pressed.
 */
#include "app/graphics/SerwerPlikiGraficzneNowaGrafika.h"

#include "PolaFormularza.h"
#include "OknoDialogowe.h"
#include "Centrowanie.h"
#include "Communication.h"
#include "FileChooser.h"
#include "FormatGrafiki.h"
#include "Gzip.h"
#include "KodyZapytan.h"
#include "KursorOczekiwania.h"
#include "Log.h"
#include "MessageBoxService.h"
#include "SerwerDB.h"
#include "SerwerFunkcje.h"
#include "SerwerOknoCzekania.h"
#include "StanProgramu.h"
#include "ZakonczenieZadania.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QVBoxLayout>

#include <exception>

TFormSerwerPlikiGraficzneNowaGrafika *FormSerwerPlikiGraficzneNowaGrafika = nullptr;

namespace {


void bladPliku(const QString &Tekst)
{
    TServerFunctions::Komunikat(QStringLiteral("Błąd pliku"), Tekst, MB_OK | MB_ICONWARNING);
}

QLabel *etykieta(QWidget *rodzic, const char *nazwa, const QString &tekst = QString())
{
    auto *l = new QLabel(tekst, rodzic);
    l->setObjectName(QString::fromLatin1(nazwa));
    // Server names and paths are shown in such labels, so text like "<b>x</b>" must appear as
    // typed and not be taken for markup.
    l->setTextFormat(Qt::PlainText);
    return l;
}

// What the preview draws for a stored file: SVG as it is, PNG through the wrapper.
QByteArray obrazPliku(const TFileGraphic &g)
{
    // The extension is compared in lower case, so "SVG" and "svg" take the same branch.
    const QString ext = g.Extension.toLower();
    if (ext == QLatin1String("svg"))
        return g.SVG.toLatin1();
    if (ext == QLatin1String("png"))
        return FormatGrafiki::OpakowaniePNG(g.Width, g.Height, g.SVG).toLatin1();
    // Any other extension gives an empty array, which PokazPodglad shows as an empty picture with
    // dashes for the sizes.
    return {};
}

} // namespace

// Builds all controls once; PokazOkno later refills them for each opening. The order matters at
// two points: the buttons exist only after PrzyciskiDialogu has run, and the callbacks are
// registered when the controls they touch are in place.
TFormSerwerPlikiGraficzneNowaGrafika::TFormSerwerPlikiGraficzneNowaGrafika()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormSerwerPlikiGraficzneNowaGrafika"));
    // This window must not count when Qt decides whether the last window has closed, as it is a
    // top-level window without a parent.
    setAttribute(Qt::WA_QuitOnClose, false);
    FormSerwerPlikiGraficzneNowaGrafika = this;
    resize(560, 330);

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(14, 10, 14, 12);
    uklad->setSpacing(10);
    Label2 = etykieta(this, "Label2", QStringLiteral("Nazwa_Serwera / Nowa grafika"));
    QFont naglowek = Label2->font();
    naglowek.setBold(true);
    naglowek.setPointSizeF(naglowek.pointSizeF() * 1.2);
    Label2->setFont(naglowek);
    uklad->addWidget(Label2);

    auto *srodek = new QHBoxLayout;
    srodek->setSpacing(14);
    auto *podglad = new QWidget(this);
    podglad->setObjectName(QStringLiteral("PanelPodgladu"));
    podglad->setFixedSize(180, 180);
    podglad->setAutoFillBackground(true);
    podglad->setBackgroundRole(QPalette::Base);
    auto *ukladPodgladu = new QVBoxLayout(podglad);
    ukladPodgladu->setContentsMargins(4, 4, 4, 4);
    SVG2Image1 = new QSvgWidget(podglad);
    SVG2Image1->setObjectName(QStringLiteral("SVG2Image1"));
    SVG2Image1->setToolTip(QStringLiteral("Zmień grafikę"));
    // By default the renderer stretches a drawing to the whole widget; this keeps its proportions.
    SVG2Image1->renderer()->setAspectRatioMode(Qt::KeepAspectRatio);
    SVG2Image1->setCursor(Qt::PointingHandCursor);
    SVG2Image2 = new QLabel(podglad);
    SVG2Image2->setObjectName(QStringLiteral("SVG2Image2"));
    SVG2Image2->setToolTip(QStringLiteral("Zmień grafikę"));
    SVG2Image2->setPixmap(style()->standardIcon(QStyle::SP_DialogOpenButton).pixmap(64, 64));
    SVG2Image2->setAlignment(Qt::AlignCenter);
    SVG2Image2->setCursor(Qt::PointingHandCursor);
    Wskaznik = new QProgressBar(podglad);
    Wskaznik->setObjectName(QStringLiteral("Wskaznik"));
    // A range from 0 to 0 turns the bar into a busy indicator, since no progress value is known
    // during a download.
    Wskaznik->setRange(0, 0);
    Wskaznik->setTextVisible(false);
    Wskaznik->setFixedHeight(10);
    ukladPodgladu->addWidget(SVG2Image1);
    ukladPodgladu->addWidget(SVG2Image2);
    ukladPodgladu->addWidget(Wskaznik);
    // The picture, the placeholder icon and the bar share one panel. Hidden widgets take no room
    // in the layout, so the icon alone is seen at the start.
    SVG2Image1->hide();
    Wskaznik->hide();
    // Neither of the two widgets has a clicked signal, so their mouse events are caught in
    // eventFilter.
    SVG2Image1->installEventFilter(this);
    SVG2Image2->installEventFilter(this);
    srodek->addWidget(podglad);

    auto *pola = new QGridLayout;
    pola->setHorizontalSpacing(8);
    pola->setVerticalSpacing(6);
    Label1 = etykieta(this, "Label1", QStringLiteral("Nazwa"));
    Edit5 = new QLineEdit(this);
    Edit5->setObjectName(QStringLiteral("Edit5"));
    Edit5->setPlaceholderText(QStringLiteral("Nazwa"));
    Label3 = etykieta(this, "Label3", QStringLiteral("Opis"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setPlaceholderText(QStringLiteral("Opis"));
    StaticText1 = etykieta(this, "StaticText1", QStringLiteral("Szerokość:"));
    LabelSzerokosc = etykieta(this, "LabelSzerokosc");
    StaticText3 = etykieta(this, "StaticText3", QStringLiteral("Wysokość:"));
    LabelWysokosc = etykieta(this, "LabelWysokosc");
    StaticText4 = etykieta(this, "StaticText4", QStringLiteral("Rozmiar:"));
    LabelRozmiar = etykieta(this, "LabelRozmiar");
    StaticText6 = etykieta(this, "StaticText6", QStringLiteral("Ścieżka:"));
    LabelSciezka = etykieta(this, "LabelSciezka");
    LabelSciezka->setWordWrap(true);
    StaticText2 = etykieta(this, "StaticText2", QStringLiteral("Format:"));
    LabelRozszerzenie = etykieta(this, "LabelRozszerzenie");
    // The row counter grows with the second widget of a row, so a label and its field get the same
    // number. The name takes row 0, the description row 1 and the five pairs rows 2 to 6.
    int w = 0;
    pola->addWidget(Label1, w, 0);
    pola->addWidget(Edit5, w++, 1);
    pola->addWidget(Label3, w, 0);
    pola->addWidget(Edit1, w++, 1);
    for (auto [s, l] : {std::pair{StaticText1, LabelSzerokosc}, std::pair{StaticText3, LabelWysokosc},
                        std::pair{StaticText4, LabelRozmiar}, std::pair{StaticText6, LabelSciezka},
                        std::pair{StaticText2, LabelRozszerzenie}}) {
        pola->addWidget(s, w, 0);
        pola->addWidget(l, w++, 1);
    }
    // Here w is 7, the first row without widgets; it takes the spare height and keeps the fields
    // together at the top.
    pola->setRowStretch(w, 1);
    pola->setColumnStretch(1, 1);
    srodek->addLayout(pola, 1);
    uklad->addLayout(srodek, 1);

    // Button1 and Button2 are null until this call fills them through their addresses, so the
    // connections below must come after it.
    uklad->addLayout(PolaFormularza::PrzyciskiDialogu(this, QStringLiteral("Dodaj"), &Button1, &Button2));

    connect(Button1, &QPushButton::clicked, this, &TFormSerwerPlikiGraficzneNowaGrafika::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFormSerwerPlikiGraficzneNowaGrafika::Button2Click);
    connect(Edit5, &QLineEdit::textChanged, this, &TFormSerwerPlikiGraficzneNowaGrafika::Edit5Change);
    // A change of the description runs the same check as a change of the name, though the
    // description has no part in the result.
    connect(Edit1, &QLineEdit::textChanged, this, &TFormSerwerPlikiGraficzneNowaGrafika::Edit5Change);

    // These lambdas hold a bare this and are withdrawn in the destructor. IdPliku hands out the
    // file's id, which still names the same file after the list has been refilled, while
    // IndeksElementu is a position that may have moved.
    CeleZakonczenia.FormSerwerPlikiGraficzneNowaGrafika = TCelSerwerPlikiGraficzneNowaGrafika{
        .Close = [this] { close(); },
        .Showing = [this] { return isVisible(); },
        .IndeksElementu = [this] { return IndeksElementu; },
        .UstawObrazekWRekordziePlikiGrafiki = [this](const QString &s) { UstawObrazekWRekordziePlikiGrafiki(s); },
        .IdPliku = [this] { return PodgladObrazkaID; },
    };
}

TFormSerwerPlikiGraficzneNowaGrafika::~TFormSerwerPlikiGraficzneNowaGrafika()
{
    // The global and the callbacks are cleared only if they still belong to this window.
    if (FormSerwerPlikiGraficzneNowaGrafika == this) {
        FormSerwerPlikiGraficzneNowaGrafika = nullptr;
        CeleZakonczenia.FormSerwerPlikiGraficzneNowaGrafika.reset();
    }
    // The opener is also given up here, for a window destroyed without passing through closeEvent.
    FormaZKtorejPokazalem.Oddaj();
}

void TFormSerwerPlikiGraficzneNowaGrafika::PokazWierszSciezki(bool Widoczny)
{
    // The caption and its value are switched together, so that no caption is left without a value.
    // The row is used for a new file, as a stored one has no path on this disk.
    StaticText6->setVisible(Widoczny);
    LabelSciezka->setVisible(Widoczny);
}

void TFormSerwerPlikiGraficzneNowaGrafika::UstawRozmiary(bool Widoczne)
{
    // Hides the values but not their captions; used when an awaited image turned out to be
    // missing.
    for (QLabel *l : {LabelSzerokosc, LabelWysokosc, LabelRozmiar})
        l->setVisible(Widoczne);
}

void TFormSerwerPlikiGraficzneNowaGrafika::PokazPodglad(const QByteArray &Obraz)
{
    // Both server files and files from disk pass through here, so external references are taken
    // out at this one place before the renderer sees the document.
    SVG2Image1->load(FormatGrafiki::BezOdnosnikowZewnetrznych(Obraz));
    // A new document forgets the mode of the one before.
    SVG2Image1->renderer()->setAspectRatioMode(Qt::KeepAspectRatio);
    // An empty image is a normal case, a file not downloaded yet, and is not logged as a failure.
    if (!Obraz.isEmpty() && !SVG2Image1->renderer()->isValid())
        DodajBladDoLogu(QStringLiteral("NIe udało mi się wyświetlić obrazka SVG!"));
    SVG2Image2->hide();
    SVG2Image1->show();
    SVG2Image1->raise();
    UstawRozmiary(true);
    // The labels must be written even without an image, or they would keep the sizes of the file
    // shown before.
    if (Obraz.isEmpty()) {
        LabelSzerokosc->setText(QStringLiteral("---"));
        LabelWysokosc->setText(QStringLiteral("---"));
        LabelRozmiar->setText(QStringLiteral("---"));
        return;
    }
    // The size stated by the document comes first; the renderer's default size is used when
    // RozmiarObrazu finds none.
    const QSizeF s = FormatGrafiki::RozmiarObrazu(Obraz).value_or(QSizeF(SVG2Image1->renderer()->defaultSize()));
    LabelSzerokosc->setText(FormatGrafiki::DwaMiejsca(s.width()));
    LabelWysokosc->setText(FormatGrafiki::DwaMiejsca(s.height()));
    // This is the length of the text being drawn. For a file picked from disk the caller replaces
    // it with the compressed size.
    LabelRozmiar->setText(FormatGrafiki::RozmiarKB(Obraz.size()));
}

void TFormSerwerPlikiGraficzneNowaGrafika::PokazOkno(QWidget *FormaZKtorejPokazuje, const QString &Tryb,
                                                     int IndeksElementu)
{
    KursorOczekiwania kursor;
    try {
        FormaZKtorejPokazalem.Przejmij(this, FormaZKtorejPokazuje);
        OknoDialogowe::PokazNaWierzchu(this);
        // The parameter hides the member of the same name. The member has to be set before the
        // fields change, because Edit5Change reads it as soon as the name field is altered.
        this->Tryb = Tryb;
        // Clears a busy indicator left from an earlier opening whose download had not finished.
        Spinner(false);
        const QString serwer = DB ? DB->SerwerNastawy.Nazwa : QString();

        if (Tryb == QLatin1String("Nowy")) {
            setWindowTitle(serwer + QStringLiteral(" - Nowa grafika"));
            Label2->setText(serwer + QStringLiteral(" / Nowa grafika"));
            this->IndeksElementu = IndeksElementu;
            // A new file needs a file chosen in this opening.
            MamGrafike = false;
            ZmienilemPlik = false;
            Edit5->clear();
            Edit1->clear();
            SVG2Image1->hide();
            SVG2Image2->show();
            for (QLabel *l : {LabelSzerokosc, LabelWysokosc, LabelRozmiar, LabelSciezka})
                l->clear();
            // The format is shown once a file has been chosen.
            LabelRozszerzenie->clear();
            UstawRozmiary(true);
            Button1->setText(QStringLiteral("Dodaj"));
            // Set outright, because clearing a name field that is already empty sends no change
            // signal and Edit5Change would not run.
            Button1->setEnabled(false);
            PokazWierszSciezki(true);
            return;
        }
        // Any other mode leaves the window open with the contents it had.
        if (Tryb != QLatin1String("Edytuj"))
            return;
        // A stored file already has its image on the server, so saving does not depend on picking
        // one. ZmienilemPlik stays false until another file is loaded from disk.
        MamGrafike = true;
        ZmienilemPlik = false;
        PokazWierszSciezki(false);
        setWindowTitle(serwer + QStringLiteral(" - Edytuj grafikę"));
        Label2->setText(serwer + QStringLiteral(" / Edytuj grafikę"));
        this->IndeksElementu = IndeksElementu;
        // With three files the positions 0 to 2 pass; -1 and 3 stop here, before at() is reached.
        if (!DB || IndeksElementu < 0 || IndeksElementu >= DB->SerwerTablicaGrafik.size()) {
            Button1->setEnabled(false);
            return;
        }
        const TFileGraphic &g = DB->SerwerTablicaGrafik.at(IndeksElementu);
        LabelRozszerzenie->setText(g.Extension.toUpper());
        // The id is what the download, the later search for the row and the saving go by; the
        // position is valid only until the list is refilled.
        PodgladObrazkaID = g.ID;
        PodgladObrazkaIndex = IndeksElementu;
        Edit5->setText(g.Name.trimmed());
        Edit1->setText(g.Description.trimmed());
        Button1->setText(QStringLiteral("Zapisz zmiany"));
        // Set outright, because setText sends no signal when the field already held the same name.
        Button1->setEnabled(!Edit5->text().isEmpty());
        // An empty text means that the image has not been downloaded yet. PokazPodglad makes the
        // picture widget visible, so the spinner, which hides it again, must be switched on after
        // it.
        if (g.SVG.isEmpty()) {
            PokazPodglad({});
            Spinner(true);
            if (TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan) {
                // The task code is stored before the request is queued, so that it is in place
                // when work on the request begins.
                AktualneZadanie = TKodZadania::ObrazEdytowanejGrafiki;
                // The id becomes part of the path, so the file with id 12 is asked for as
                // "files/12".
                kolejka->DodajDoKolejki(QStringLiteral("Pobieranie pliku"),
                                        TSerwerWatekZapytanieDoBazyDanych::staticMetaObject,
                                        QStringLiteral("files/") + QString::number(g.ID),
                                        kolejka->WygenerujZapytanie(TKodZapytania::TrescWprost, QString()));
            }
        } else {
            PokazPodglad(obrazPliku(g));
        }
    } catch (const std::exception &) {
        DodajBladDoLogu(QStringLiteral("Nie udało mi się pokazać okna grafiki!"));
    }
}

void TFormSerwerPlikiGraficzneNowaGrafika::Spinner(bool Active)
{
    // Switching on hides both pictures, but switching off hides just the bar. The caller must then
    // show the picture or the placeholder itself, or the panel stays as it was.
    if (Active) {
        Wskaznik->show();
        SVG2Image1->hide();
        SVG2Image2->hide();
    } else {
        Wskaznik->hide();
    }
}

void TFormSerwerPlikiGraficzneNowaGrafika::UstawObrazekWRekordziePlikiGrafiki(const QString &SVG)
{
    // The indicator goes off first, whatever the answer was, so that a failed download does not
    // leave it running.
    Spinner(false);
    // The file's row now: the model may have been refilled since the dialog opened.
    const int indeks = TServerFunctions::getIndexInArrayOfIdGraphic(PodgladObrazkaID);
    // With an empty answer, or a file that has gone from the list, the placeholder comes back and
    // the size values are hidden. The stored positions are left untouched.
    if (SVG.isEmpty() || indeks < 0) {
        SVG2Image1->hide();
        SVG2Image2->show();
        UstawRozmiary(false);
        return;
    }
    IndeksElementu = indeks;
    PodgladObrazkaIndex = indeks;
    // A copy is taken on purpose: the text goes into the copy for drawing, and the list itself is
    // not changed from here.
    TFileGraphic g = DB->SerwerTablicaGrafik.at(indeks);
    g.SVG = SVG;
    PokazPodglad(obrazPliku(g));
}

void TFormSerwerPlikiGraficzneNowaGrafika::Edit5Change()
{
    // A name is needed in both modes, a picked file only for a new one. In "Nowy" the name "Logo"
    // without a file keeps the button off; in "Edytuj" the name is enough.
    Button1->setEnabled(!Edit5->text().isEmpty() && (Tryb != QLatin1String("Nowy") || MamGrafike));
}

bool TFormSerwerPlikiGraficzneNowaGrafika::eventFilter(QObject *watched, QEvent *event)
{
    // The event type is tested before the cast, which is valid only for a mouse event. Returning
    // true ends the event here; other events go on to QWidget.
    if ((watched == SVG2Image1 || watched == SVG2Image2) && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        ObrazekClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TFormSerwerPlikiGraficzneNowaGrafika::ObrazekClick()
{
    // The filter also offers all files, so the choice may have any extension; the loading method
    // checks it. An empty path means that the user cancelled.
    const QString plik = FileChoosers::service()->openFile(
        this, QString(), QStringLiteral("Scalable Vector Graphics (*.svg);;All Files (*.*)"));
    if (!plik.isEmpty())
        WczytajObrazekZDyskuIWyswietlWImage(Tryb, IndeksElementu, plik);
}

// Loads, checks and previews a file from disk. The results are stored after the last check, so a
// refused file changes nothing that a later save would send.
void TFormSerwerPlikiGraficzneNowaGrafika::WczytajObrazekZDyskuIWyswietlWImage(const QString &Tryb, int Indeks,
                                                                            const QString &Sciezka)
{
    // Held through a pointer so that the wait cursor can be dropped before a message box opens and
    // waits for the user.
    auto kursor = std::make_unique<KursorOczekiwania>();
    const QFileInfo info(Sciezka);
    // Only the last suffix counts, in any letter case: "logo.Svg" gives ".SVG" and passes,
    // "logo.svg.gz" gives ".GZ" and is refused, and a name without a suffix gives just ".".
    if (QLatin1Char('.') + info.suffix().toUpper() != QLatin1String(".SVG")) {
        kursor.reset();
        bladPliku(QStringLiteral("Nie obsługiwany format plików graficznych"));
        return;
    }
    try {
        QFile f(Sciezka);
        // A file that cannot be opened and a file of zero length both end as an empty array and
        // are handled alike.
        const QByteArray bajty = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        if (bajty.isEmpty()) {
            // Nothing to send: the user hears of it, and what was loaded before stays.
            DodajBladDoLogu(QStringLiteral("Nie udalo mi sie wczytać grafiki!"));
            kursor.reset();
            bladPliku(QStringLiteral("Nie udało się wczytać wybranego pliku!"));
            return;
        }
        // One character per byte, as the file is stored.
        QString wstawiony;
        // The text with the view box serves the preview. The data to be sent are compressed below
        // from the file's own bytes, not from this text.
        const QString tekst = FormatGrafiki::DodajViewBox(QString::fromLatin1(bajty), &wstawiony);
        const QByteArray spakowany = Gzip::deflate(bajty);
        if (spakowany.isEmpty()) {
            DodajBladDoLogu(QStringLiteral("Nie udalo mi sie wczytać grafiki!"));
            return;
        }
        // The limit applies to the compressed size, so a larger drawing passes if it shrinks
        // enough. A result exactly at the limit is refused.
        if (spakowany.size() >= FormatGrafiki::MaksymalnyRozmiarPliku) {
            kursor.reset();
            bladPliku(QStringLiteral("Wybrany plik ma zbyt duży rozmiar! Maksymalny rozmiar pliku to 4MB. Proszę "
                                     "wybrać inny plik"));
            return;
        }
        ObrazGrafikiT = spakowany;
        if (Tryb == QLatin1String("Nowy") || (Tryb == QLatin1String("Edytuj") && Indeks >= 0)) {
            Spinner(false);
            PokazPodglad(tekst.toLatin1());
            // Must come after PokazPodglad, which has just written the uncompressed size into the
            // same label.
            LabelRozmiar->setText(FormatGrafiki::RozmiarKB(spakowany.size()));
            // Set before the name changes, as that change may run Edit5Change, which looks at the
            // flag.
            MamGrafike = true;
            ObrazGrafiki = tekst;
            ObrazGrafikaRozmiarPrzedKompresja = tekst.size();
            // Only the last suffix is cut off, so "mapa.v2.svg" gives "mapa.v2". The file's name
            // replaces the typed one in both modes.
            Edit5->setText(info.completeBaseName());
            LabelSciezka->setText(info.absoluteFilePath());
            LabelRozszerzenie->setText(QStringLiteral("SVG"));
            // EdytujGrafike passes this flag on, so the new contents go to the server only after a
            // file was really picked.
            if (Tryb == QLatin1String("Edytuj"))
                ZmienilemPlik = true;
            // Called directly, since a name equal to the one already in the field sends no signal,
            // yet the button may now be allowed.
            Edit5Change();
        }
    } catch (const std::exception &) {
        DodajBladDoLogu(QStringLiteral("Nie udalo mi sie wczytać grafiki!"));
    }
}

// Shared by adding and editing: packs the fields into one graphic object, wraps it in a
// one-element argument list and queues it. ZPlikiem tells whether the file is to go along, IdPliku
// which file is meant.
void TFormSerwerPlikiGraficzneNowaGrafika::Wyslij(int Kod, int Zadanie, const QString &Opis, bool ZPlikiem,
                                                 qint32 IdPliku)
{
    TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
    // Without a queue nothing is sent, and the dialog stays open with its contents.
    if (!kolejka)
        return;
    try {
        Json::Array argv;
        argv.emplace_back(FormatGrafiki::ObiektGrafiki(IdPliku, Edit5->text(), Edit1->text(), ZPlikiem,
                                                       ObrazGrafikaRozmiarPrzedKompresja, ObrazGrafikiT));
        // The body is built before the wait window opens, so an exception thrown while building it
        // leaves no wait window behind.
        auto tresc = kolejka->WygenerujZapytanie(Kod, Json::Value(std::move(argv)));
        if (FormSerwerOknoCzekania)
            FormSerwerOknoCzekania->PokazSerwerOknoCzekania(this);
        // As with the download, the task code has to be stored before the request enters the
        // queue.
        AktualneZadanie = Zadanie;
        kolejka->DodajDoKolejki(Opis, TSerwerWatekZapytanieDoBazyDanych::staticMetaObject,
                                QStringLiteral("DBForwarding"), std::move(tresc));
    } catch (const std::exception &) {
        DodajBladDoLogu(QStringLiteral("Nie udało mi się wysłać grafiki!"));
    }
}

void TFormSerwerPlikiGraficzneNowaGrafika::DodajGrafike()
{
    // A new file has no id yet, so -1 is passed, and its contents are sent along.
    Wyslij(TKodZapytania::ZapiszGrafikeSynoptyki, TKodZadania::DodanieGrafiki, QStringLiteral("Dodawanie pliku"), true, -1);
}

void TFormSerwerPlikiGraficzneNowaGrafika::EdytujGrafike()
{
    // The id and not the position names the file, so a list refilled while the dialog was open
    // does not redirect the change to another file.
    Wyslij(TKodZapytania::EdytujPlikStatyczny, TKodZadania::EdycjaGrafiki, QStringLiteral("Edycja pliku"), ZmienilemPlik, PodgladObrazkaID);
}

void TFormSerwerPlikiGraficzneNowaGrafika::Button1Click()
{
    if (Tryb == QLatin1String("Nowy")) {
        // Guards the sending itself, independently of the state of the button.
        if (MamGrafike)
            DodajGrafike();
    } else if (Tryb == QLatin1String("Edytuj")) {
        EdytujGrafike();
    }
}

void TFormSerwerPlikiGraficzneNowaGrafika::Button2Click()
{
    // Goes through closeEvent like the title bar's button and the Close callback, so the opener is
    // given back in one place.
    close();
}

void TFormSerwerPlikiGraficzneNowaGrafika::closeEvent(QCloseEvent *event)
{
    // The opener is read before Oddaj gives it up, because it is still needed for the activation
    // below.
    QWidget *forma = FormaZKtorejPokazalem.Okno();
    FormaZKtorejPokazalem.Oddaj();
    if (forma)
        forma->activateWindow();
    QWidget::closeEvent(event);
}
