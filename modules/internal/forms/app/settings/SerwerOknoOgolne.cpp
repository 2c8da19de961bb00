/*
 * Builds and runs a settings page for the system name, default language, default location, map
 * server address and logo. WyswietlOgolneNaStronie copies DB->SerwerNastawy into the controls
 * while Wypelniam is set, so that the change handlers can tell a fill from a user's edit. An edit
 * that differs from the model, or a logo read from disk, brings up the save icon; its click runs
 * SVGClick, which compares again and queues one request for each changed value. The model is only
 * read here. Outside code reaches the page through the callbacks in CeleZakonczenia, which live as
 * long as the page is the registered one.
 */
#include "app/settings/SerwerOknoOgolne.h"

#include "KodyZapytan.h"
#include "app/settings/DyskietkaZapisu.h"
#include "Communication.h"
#include "FileChooser.h"
#include "KartyOknaGlownego.h"
#include "KursorOczekiwania.h"
#include "Log.h"
#include "MessageBoxService.h"
#include "OtwieraczKarty.h"
#include "PomocnikiStron.h"
#include "SerwerDB.h"
#include "SerwerFunkcje.h"
#include "SerwerOknoCzekania.h"
#include "SerwerOknoGlowne.h"
#include "StanProgramu.h"
#include "StronaListy.h"
#include "ZakonczenieZadania.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QStyle>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

// Set by the constructor and cleared by the destructor, so it is null while no page exists.
TFormSerwerOknoOgolne *FormSerwerOknoOgolne = nullptr;

namespace {

const QString kBladPliku = QStringLiteral("Błąd pliku");
// "update_server_config" passes its body through; "changeServerAvatar" is a call.
constexpr int RozmiarLogo = 120;

// Drawn in code, 120 by 60 pixels. The frame is inset by 2 pixels on each side (116 by 56) so that
// the 2-pixel dashed pen is not cut at the edges.
QPixmap obrazekZastepczy()
{
    QPixmap p(RozmiarLogo, RozmiarLogo / 2);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(150, 160, 175), 2, Qt::DashLine));
    g.setBrush(QColor(240, 243, 247));
    g.drawRoundedRect(QRectF(2, 2, p.width() - 4, p.height() - 4), 6, 6);
    QFont f;
    f.setPixelSize(18);
    f.setBold(true);
    g.setFont(f);
    g.setPen(QColor(120, 130, 145));
    g.drawText(p.rect(), Qt::AlignCenter, QStringLiteral("LOGO"));
    return p;
}

// Shrunk to the logo's place when larger, never enlarged.
QPixmap logoNaStronie(const QImage &Obraz)
{
    // The place is 240 by 120. A 480 by 120 image becomes 240 by 60 and a 300 by 300 one becomes
    // 120 by 120, as the aspect ratio is kept.
    if (Obraz.width() <= RozmiarLogo * 2 && Obraz.height() <= RozmiarLogo)
        return QPixmap::fromImage(Obraz);
    return QPixmap::fromImage(Obraz.scaled(RozmiarLogo * 2, RozmiarLogo, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

QLineEdit *pole(QWidget *rodzic, const char *nazwa)
{
    auto *e = new QLineEdit(rodzic);
    e->setObjectName(QString::fromLatin1(nazwa));
    e->setMaxLength(500);
    return e;
}

// The loader calls this after it has put the placeholder back, so the page is already in a settled
// state while the message is open.
void bladPliku(const QString &Tekst)
{
    TServerFunctions::Komunikat(kBladPliku, Tekst, MB_OK | MB_ICONWARNING);
}

} // namespace

// Signals are connected before the language list is filled, which works only because
// WypelnijComboBoxJezyka sets Wypelniam around its changes. The fields stay empty until
// WyswietlOgolneNaStronie is called.
TFormSerwerOknoOgolne::TFormSerwerOknoOgolne(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FormSerwerOknoOgolne"));
    setWindowTitle(QStringLiteral("Ogólne"));
    FormSerwerOknoOgolne = this;

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    RzToolButton1 = StronaListy::PasekOdswiezania(this, uklad);

    auto *srodek = new QHBoxLayout;
    srodek->setContentsMargins(16, 8, 0, 0);
    auto *siatka = new QGridLayout;
    siatka->setColumnStretch(1, 1);
    siatka->setVerticalSpacing(10);
    siatka->setHorizontalSpacing(12);

    auto *logo = new QWidget(this);
    logo->setObjectName(QStringLiteral("PanelLogo"));
    auto *ukladLogo = new QHBoxLayout(logo);
    ukladLogo->setContentsMargins(0, 0, 0, 0);
    auto *obrazy = new QWidget(logo);
    obrazy->setFixedHeight(RozmiarLogo);
    obrazy->setMinimumWidth(RozmiarLogo);
    auto *ukladObrazow = new QHBoxLayout(obrazy);
    ukladObrazow->setContentsMargins(0, 0, 0, 0);
    Image2 = new QLabel(obrazy);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setPixmap(obrazekZastepczy());
    Image1 = new QLabel(obrazy);
    Image1->setObjectName(QStringLiteral("Image1"));
    SVG2Image1 = new QSvgWidget(obrazy);
    SVG2Image1->setObjectName(QStringLiteral("SVG2Image1"));
    SVG2Image1->setFixedSize(RozmiarLogo * 2, RozmiarLogo);
    // The three widgets share one place and PokazObrazek keeps at most one of them visible. QLabel
    // and QSvgWidget have no clicked signal, so clicks and context menus are caught in
    // eventFilter.
    for (QWidget *w : {static_cast<QWidget *>(Image2), static_cast<QWidget *>(Image1), static_cast<QWidget *>(SVG2Image1)}) {
        w->setToolTip(QStringLiteral("Logo systemu"));
        w->setCursor(Qt::PointingHandCursor);
        w->installEventFilter(this);
        ukladObrazow->addWidget(w);
    }
    Image1->setVisible(false);
    SVG2Image1->setVisible(false);
    ukladLogo->addWidget(obrazy);
    Button1 = new QPushButton(logo);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setToolTip(QStringLiteral("Zapisz logo na dysku"));
    Button1->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    // Stays off until a real logo, from the model or from disk, is shown; Button1Click has nothing
    // to save while only the placeholder is there.
    Button1->setEnabled(false);
    ukladLogo->addWidget(Button1, 0, Qt::AlignBottom);
    ukladLogo->addStretch(1);

    EditNazwa = pole(this, "EditNazwa");
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    EditGeolokalizacja = pole(this, "EditGeolokalizacja");
    EditGeolokalizacja->setPlaceholderText(QStringLiteral("np. Gdańsk, Polska"));
    EditURLSerweraMap = pole(this, "EditURLSerweraMap");

    int wiersz = 0;
    // The row counter is captured by reference, so the order of the calls below is the order of
    // the rows.
    auto dodaj = [&](const QString &Etykieta, QWidget *Kontrolka, const QString &Podpowiedz = QString()) {
        auto *l = new QLabel(Etykieta, this);
        l->setTextFormat(Qt::PlainText);
        l->setToolTip(Podpowiedz);
        // A label stands level with the text of its field; the logo's at its top.
        siatka->addWidget(l, wiersz, 0, Kontrolka == logo ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignLeft | Qt::AlignVCenter);
        siatka->addWidget(Kontrolka, wiersz, 1);
        ++wiersz;
    };
    dodaj(QStringLiteral("Logo systemu:"), logo);
    dodaj(QStringLiteral("Nazwa systemu:"), EditNazwa);
    dodaj(QStringLiteral("Język domyślny:"), ComboBox1);
    dodaj(QStringLiteral("Domyślna geolokalizacja:"), EditGeolokalizacja, QStringLiteral("Kraj, miasto, ulica"));
    dodaj(QStringLiteral("URL serwera map:"), EditURLSerweraMap);
    // After five calls the counter is 5. The empty row 5 takes all the spare height, which keeps
    // rows 0 to 4 together at the top.
    siatka->setRowStretch(wiersz, 1);
    srodek->addLayout(siatka, 1);

    // The strip for the save icon keeps its width whether or not the icon is shown, so the fields
    // do not move when it appears.
    Panel7 = new QWidget(this);
    Panel7->setObjectName(QStringLiteral("Panel7"));
    Panel7->setFixedWidth(TDyskietkaZapisu::Rozmiar + 16);
    srodek->addWidget(Panel7);
    uklad->addLayout(srodek, 1);

    SVG2Image2 = new QSvgWidget(this);
    SVG2Image2->setObjectName(QStringLiteral("SVG2Image2"));
    SVG2Image2->load(TDyskietkaZapisu::RysunekDyskietki());
    SVG2Image2->setVisible(false);

    // There are two menus because the bytes come from different places: SVGLogo for the vector
    // logo, the label's pixmap for the placeholder.
    PopupMenuSVG = new QMenu(this);
    PopupMenuSVG->setObjectName(QStringLiteral("PopupMenuSVG"));
    Zapiszlogonadysku1 = PopupMenuSVG->addAction(QStringLiteral("Zapisz logo na dysku"));
    Zapiszlogonadysku1->setObjectName(QStringLiteral("Zapiszlogonadysku1"));
    PopupMenuImage = new QMenu(this);
    PopupMenuImage->setObjectName(QStringLiteral("PopupMenuImage"));
    MenuItem1 = PopupMenuImage->addAction(QStringLiteral("Zapisz logo na dysku"));
    MenuItem1->setObjectName(QStringLiteral("MenuItem1"));

    connect(RzToolButton1, &QToolButton::clicked, this, &TFormSerwerOknoOgolne::RzToolButton1Click);
    // textChanged is also emitted for setText, unlike textEdited, so each handler has to check
    // Wypelniam itself.
    connect(EditNazwa, &QLineEdit::textChanged, this, &TFormSerwerOknoOgolne::EditNazwaChange);
    connect(EditGeolokalizacja, &QLineEdit::textChanged, this, &TFormSerwerOknoOgolne::EditGeolokalizacjaChange);
    connect(EditURLSerweraMap, &QLineEdit::textChanged, this, &TFormSerwerOknoOgolne::EditURLSerweraMapChange);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TFormSerwerOknoOgolne::ComboBox1Change);
    connect(Button1, &QPushButton::clicked, this, &TFormSerwerOknoOgolne::Button1Click);
    connect(Zapiszlogonadysku1, &QAction::triggered, this, &TFormSerwerOknoOgolne::Zapiszlogonadysku1Click);
    connect(MenuItem1, &QAction::triggered, this, &TFormSerwerOknoOgolne::MenuItem1Click);

    WypelnijComboBoxJezyka();

    // Both callbacks capture this, so they must not outlive the page; the destructor resets them.
    CeleZakonczenia.FormSerwerOknoOgolne = TCelSerwerOknoOgolne{
        .WyswietlOgolneNaStronie = [this] { WyswietlOgolneNaStronie(); },
        .UkryjDyskietke = [this] { UkryjDyskietke(); },
    };
}

TFormSerwerOknoOgolne::~TFormSerwerOknoOgolne()
{
    // If a newer page has already registered itself, the pointer no longer equals this, and its
    // pointer and callbacks must be left alone.
    if (FormSerwerOknoOgolne == this) {
        FormSerwerOknoOgolne = nullptr;
        CeleZakonczenia.FormSerwerOknoOgolne.reset();
    }
}

// The index follows the order of the items in WypelnijComboBoxJezyka: 0 is English, 1 is Polski.
// The match is exact, so any text other than "PL", an empty one included, selects English.
int TFormSerwerOknoOgolne::ZwrocIndexJezykaWComboBox(const QString &Jezyk) const
{
    return Jezyk == QLatin1String("PL") ? 1 : 0;
}

// The inverse of ZwrocIndexJezykaWComboBox. Index -1, which an empty combo box has, gives "EN". A
// new language needs a change in both methods and in the item list.
QString TFormSerwerOknoOgolne::ZwrocJezykZIndex(int Index) const
{
    return Index == 1 ? QStringLiteral("PL") : QStringLiteral("EN");
}

void TFormSerwerOknoOgolne::WypelnijComboBoxJezyka()
{
    // The old value is put back rather than false, because WyswietlOgolneNaStronie calls this in
    // the middle of its own fill. Clearing the flag here would let its later setCurrentIndex count
    // as a user's edit.
    const bool byl = Wypelniam;
    Wypelniam = true;
    try {
        // Clearing moves the current index to -1 and adding the first item moves it to 0. Both can
        // emit currentIndexChanged, which ComboBox1Change must ignore.
        ComboBox1->clear();
        ComboBox1->addItems({QStringLiteral("English"), QStringLiteral("Polski")});
        Wypelniam = byl;
    } catch (const std::exception &) {
        Wypelniam = byl;
        DodajBladDoLogu(QStringLiteral("Nie udało mi się wyświetlić jezyków na combobox!"));
    }
}

void TFormSerwerOknoOgolne::PokazZastepczy()
{
    PokazObrazek(Image2);
}

// Passing nullptr hides all three, since no widget equals it. The loaders do this first and then
// show the one that succeeded.
void TFormSerwerOknoOgolne::PokazObrazek(QWidget *Obrazek)
{
    for (QWidget *w : {static_cast<QWidget *>(Image2), static_cast<QWidget *>(Image1), static_cast<QWidget *>(SVG2Image1)})
        w->setVisible(w == Obrazek);
}

// Overwrites whatever is typed in the fields with the model's values. Without DB it leaves the
// page as it is.
void TFormSerwerOknoOgolne::WyswietlOgolneNaStronie()
{
    if (!DB)
        return;
    KursorOczekiwania kursor;
    const TSerwerNastawy &n = DB->SerwerNastawy;
    // Must be set before the first setText. The model's fields are written one after another, and
    // each write fires a change handler.
    Wypelniam = true;
    EditNazwa->setText(n.Nazwa);
    EditGeolokalizacja->setText(n.Lokalizacja);
    EditURLSerweraMap->setText(n.URLSerweraMap);
    WypelnijComboBoxJezyka();
    ComboBox1->setCurrentIndex(ZwrocIndexJezykaWComboBox(n.Jezyk));
    Wypelniam = false;

    try {
        const TLogo &logo = n.Logo;
        // An empty path means that no logo is set, so the placeholder is shown and there is
        // nothing for Button1 to save.
        if (logo.Sciezka.isEmpty()) {
            PokazObrazek(Image2);
            Button1->setEnabled(false);
            return;
        }
        // Everything is hidden so that the check at the end can see whether a logo was shown. That
        // check uses isVisibleTo, which also answers correctly while the page itself is not on
        // screen.
        PokazObrazek(nullptr);
        // The model's extension has a leading dot and is compared in upper case, so ".svg" matches
        // ".SVG". The member Rozszerzenie holds the form without a dot, "svg" or "png", which
        // SVGClick sends and Button1Click tests.
        const QString rozszerzenie = logo.Rozszerzenie.toUpper();
        if (rozszerzenie == QLatin1String(".SVG")) {
            if (!logo.ObrazStream.isEmpty()) {
                SVGLogo = logo.ObrazStream;
                SVG2Image1->load(SVGLogo);
                PokazObrazek(SVG2Image1);
                Button1->setEnabled(true);
                Rozszerzenie = QStringLiteral("svg");
            }
        } else if (rozszerzenie == QLatin1String(".PNG")) {
            if (!logo.ObrazStream.isEmpty()) {
                QImage obraz;
                // Undecodable data goes to the catch below, which restores the placeholder, turns
                // Button1 off and writes to the log.
                if (!obraz.loadFromData(logo.ObrazStream, "PNG"))
                    throw std::runtime_error("no PNG");
                Image1->setPixmap(logoNaStronie(obraz));
                // The label may hold a shrunken pixmap, so the file's own bytes are kept beside it
                // for PNGZ.
                Image1->setProperty("png", logo.ObrazStream);
                PokazObrazek(Image1);
                Button1->setEnabled(true);
                Rozszerzenie = QStringLiteral("png");
            }
        } else {
            PokazObrazek(Image2);
            Button1->setEnabled(false);
        }
        // A logo whose file did not come leaves the placeholder to click.
        if (!Image1->isVisibleTo(this) && !SVG2Image1->isVisibleTo(this))
            PokazZastepczy();
    } catch (const std::exception &) {
        Button1->setEnabled(false);
        PokazObrazek(Image2);
        DodajBladDoLogu(QStringLiteral("Nie udało mi się wyświetlić logo systemu!"));
    }
}

void TFormSerwerOknoOgolne::PokazDyskietkeDoZapisu()
{
    TDyskietkaZapisu::Pokaz(SVG, Panel7, [this] { SVGClick(); });
}

void TFormSerwerOknoOgolne::UkryjDyskietke()
{
    TDyskietkaZapisu::Ukryj(SVG);
}

// The comparison with the model runs on each change of the text. Typing the old name back does not
// hide the icon again, but SVGClick compares once more and sends nothing for a field that equals
// the model.
void TFormSerwerOknoOgolne::EditNazwaChange()
{
    if (!Wypelniam && DB && EditNazwa->text() != DB->SerwerNastawy.Nazwa)
        PokazDyskietkeDoZapisu();
}

void TFormSerwerOknoOgolne::EditGeolokalizacjaChange()
{
    if (!Wypelniam && DB && EditGeolokalizacja->text() != DB->SerwerNastawy.Lokalizacja)
        PokazDyskietkeDoZapisu();
}

void TFormSerwerOknoOgolne::EditURLSerweraMapChange()
{
    if (!Wypelniam && DB && EditURLSerweraMap->text() != DB->SerwerNastawy.URLSerweraMap)
        PokazDyskietkeDoZapisu();
}

// Compares language codes, not indexes: choosing Polski gives "PL", which differs from a model
// value of "EN" and brings up the icon.
void TFormSerwerOknoOgolne::ComboBox1Change()
{
    if (!Wypelniam && DB && ZwrocJezykZIndex(ComboBox1->currentIndex()) != DB->SerwerNastawy.Jezyk)
        PokazDyskietkeDoZapisu();
}

// Starts the same fetch that PokazKarteOgolne uses when it opens the tab.
void TFormSerwerOknoOgolne::RzToolButton1Click()
{
    OtwieraczKarty::PobierzZCzekaniem(TKodZadania::PobraneOgolne, &TSerwerWatekKolejkaZapytan::PobierzOgolne, this);
}

// A left-button release on any of the three images opens the file dialog. Returning true ends the
// handling there; other events and other widgets go on to QWidget.
bool TFormSerwerOknoOgolne::eventFilter(QObject *watched, QEvent *event)
{
    const bool obrazek = watched == Image1 || watched == Image2 || watched == SVG2Image1;
    if (obrazek && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        Image1Click();
        return true;
    }
    if (obrazek && event->type() == QEvent::ContextMenu) {
        // popup needs screen coordinates, hence globalPos. Image1 has no menu, yet its event is
        // consumed too; a PNG logo is saved with Button1.
        const QPoint gdzie = static_cast<QContextMenuEvent *>(event)->globalPos();
        if (watched == SVG2Image1)
            PopupMenuSVG->popup(gdzie);
        else if (watched == Image2)
            PopupMenuImage->popup(gdzie);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TFormSerwerOknoOgolne::Image1Click()
{
    // The "All Files" filter lets any file be picked, so the loader checks the extension itself.
    // An empty path means the dialog was cancelled and nothing changes.
    const QString plik = FileChoosers::service()->openFile(
        this, QStringLiteral("Logo systemu"),
        QStringLiteral("Graphics (*.png *.svg);;Portable Network Graphics (*.png);;Scalable Vector Graphics "
                       "(*.svg);;All Files (*)"));
    if (!plik.isEmpty())
        WczytajObrazekZDyskuIWyswietlWImage(plik);
}

// Each failure path turns Button1 off and shows the placeholder, because all images are hidden at
// the start. Only the success path at the end marks the logo as changed.
void TFormSerwerOknoOgolne::WczytajObrazekZDyskuIWyswietlWImage(const QString &Sciezka)
{
    KursorOczekiwania kursor;
    PokazObrazek(nullptr);
    const QString rozszerzenie = QFileInfo(Sciezka).suffix().toUpper();
    if (rozszerzenie != QLatin1String("PNG") && rozszerzenie != QLatin1String("SVG")) {
        Button1->setEnabled(false);
        PokazZastepczy();
        bladPliku(QStringLiteral("Nie obsługiwany format plików graficznych"));
        return;
    }
    // From here the previous choice is dropped. If reading or decoding fails, the flag stays false
    // and SVGClick sends no logo.
    Obraz.clear();
    ObrazT.clear();
    ZmienilemPlikGraficzny = false;
    try {
        QFile plik(Sciezka);
        if (!plik.open(QIODevice::ReadOnly)) {
            Button1->setEnabled(false);
            PokazZastepczy();
            bladPliku(QStringLiteral("Nie udało się odczytać pliku ") + QFileInfo(Sciezka).fileName());
            return;
        }
        // A file of exactly MaksymalnyRozmiarLogo bytes still passes. The size is checked before
        // reading so that a huge file is never loaded.
        if (plik.size() > MaksymalnyRozmiarLogo) {
            Button1->setEnabled(false);
            PokazZastepczy();
            bladPliku(QStringLiteral("Plik logo jest za duży! Maksymalny rozmiar to 1 MB."));
            return;
        }
        // The read has its own bound, so memory use stays limited even if the file grows after the
        // size check.
        const QByteArray dane = plik.read(MaksymalnyRozmiarLogo + 1);
        if (rozszerzenie == QLatin1String("PNG")) {
            QImage obraz;
            QByteArray png;
            // The image is decoded and encoded again, so the bytes sent are those written by Qt
            // and not the ones on disk.
            if (obraz.loadFromData(dane, "PNG")) {
                QBuffer bufor(&png);
                bufor.open(QIODevice::WriteOnly);
                obraz.save(&bufor, "PNG");
            }
            // The buffer is empty when decoding or encoding failed. The size is tested again
            // because the new encoding can be larger than the source file.
            if (png.isEmpty() || png.size() > MaksymalnyRozmiarLogo) {
                Button1->setEnabled(false);
            PokazZastepczy();
                bladPliku(QStringLiteral("Plik nie jest poprawnym obrazem PNG!"));
                return;
            }
            Obraz.clear();
            // ObrazT carries a PNG as bytes and Obraz an SVG as text. Only one of them is filled,
            // and Rozszerzenie tells SVGClick which one to read.
            ObrazT = png;
            Image1->setPixmap(logoNaStronie(obraz));
            Image1->setProperty("png", png);
            PokazObrazek(Image1);
            Rozszerzenie = QStringLiteral("png");
        } else {
            // A throwaway renderer checks the data first, so SVG2Image1 and SVGLogo are touched
            // only by a drawing that parses.
            QSvgRenderer sprawdz(dane);
            if (!sprawdz.isValid()) {
                Button1->setEnabled(false);
            PokazZastepczy();
                bladPliku(QStringLiteral("Plik nie jest poprawnym obrazem SVG!"));
                return;
            }
            ObrazT.clear();
            // The text form is for sending; the untouched bytes go to SVGLogo for display and for
            // saving to disk.
            Obraz = QString::fromUtf8(dane);
            SVGLogo = dane;
            SVG2Image1->load(SVGLogo);
            PokazObrazek(SVG2Image1);
            Rozszerzenie = QStringLiteral("svg");
        }
        ZmienilemPlikGraficzny = true;
        PokazDyskietkeDoZapisu();
        Button1->setEnabled(true);
    } catch (const std::exception &) {
        Button1->setEnabled(false);
        PokazZastepczy();
        DodajBladDoLogu(QStringLiteral("Nie udało mi się wczytać logo systemu!"));
    }
}

// Queues the changed values and returns without waiting for answers. It neither updates the model
// nor hides the icon; UkryjDyskietke is offered to outside code for that.
void TFormSerwerOknoOgolne::SVGClick()
{
    TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
    if (!kolejka || !DB)
        return;
    try {
        bool pierwszy = true;
        // Runs its body once, just before the first request. If nothing differs from the model,
        // the current task is not changed and the waiting window is not opened, as no request
        // would follow it.
        const auto przedPierwszym = [&] {
            if (!pierwszy)
                return;
            pierwszy = false;
            AktualneZadanie = TKodZadania::ZapisOgolnych;
            if (FormSerwerOknoCzekania)
                FormSerwerOknoCzekania->PokazSerwerOknoCzekania(OknoGlowne(this));
        };
        // Sends one setting as a list with a single object, such as
        // [{"name":"language","value":"PL"}]. Changing both name and language therefore queues two
        // requests, while the waiting window is opened once.
        const auto nastawa = [&](const char *Klucz, const QString &Wartosc) {
            przedPierwszym();
            Json::Object o;
            o.emplace("name", Klucz);
            o.emplace("value", Json::toJsonString(Wartosc));
            Json::Array lista;
            lista.emplace_back(std::move(o));
            kolejka->DodajDoKolejki(QStringLiteral("Edycja ogólnych"), TSerwerWatekZapytanieDoBazyDanych::staticMetaObject,
                                    QStringLiteral("update_server_config"),
                                    kolejka->WygenerujZapytanie(TKodZapytania::ZapiszKonfiguracjeSerwera, Json::Value(std::move(lista))));
        };
        const TSerwerNastawy &n = DB->SerwerNastawy;
        if (EditGeolokalizacja->text() != n.Lokalizacja)
            nastawa("location", EditGeolokalizacja->text());
        if (EditNazwa->text() != n.Nazwa)
            nastawa("website_name", EditNazwa->text());
        if (EditURLSerweraMap->text() != n.URLSerweraMap)
            nastawa("url_geoserver", EditURLSerweraMap->text());
        const QString jezyk = ZwrocJezykZIndex(ComboBox1->currentIndex());
        if (jezyk != n.Jezyk)
            nastawa("language", jezyk);

        // The file travels as a JSON array of numbers. An SVG goes as UTF-16 units, so "ż" is the
        // single number 380. A PNG goes as bytes, and the cast to quint8 matters: its first byte
        // 0x89 would be -119 where char is signed, but is sent as 137.
        if (ZmienilemPlikGraficzny) {
            Json::Array plik;
            if (Rozszerzenie == QLatin1String("svg")) {
                plik.reserve(size_t(Obraz.size()));
                for (const QChar c : std::as_const(Obraz))
                    plik.emplace_back(int(c.unicode()));
            } else {
                plik.reserve(size_t(ObrazT.size()));
                for (const char b : std::as_const(ObrazT))
                    plik.emplace_back(int(quint8(b)));
            }
            if (!plik.empty()) {
                przedPierwszym();
                Json::Object o;
                o.emplace("file", std::move(plik));
                o.emplace("ext", Json::toJsonString(Rozszerzenie));
                Json::Array argv;
                argv.emplace_back(std::move(o));
                kolejka->DodajDoKolejki(QStringLiteral("Edycja ogólnych"), TSerwerWatekZapytanieDoBazyDanych::staticMetaObject,
                                        QStringLiteral("update_server_config"),
                                        kolejka->WygenerujZapytanie(TKodZapytania::ZmienAvatarSerwera, Json::Value(std::move(argv))));
            }
        }
    } catch (const std::exception &) {
        // Requests queued before the exception stay in the queue; only the remaining ones are not
        // sent.
        DodajBladDoLogu(QStringLiteral("Nie udało mi się zapisać ustawień ogólnych!"));
    }
}

// Prefers the stored bytes, since the pixmap of a large logo was shrunk for display. Image2 never
// gets the "png" property, so the placeholder is encoded from its pixmap.
QByteArray TFormSerwerOknoOgolne::PNGZ(const QLabel *Obrazek) const
{
    const QByteArray zapisany = Obrazek->property("png").toByteArray();
    if (!zapisany.isEmpty())
        return zapisany;
    QByteArray png;
    QBuffer bufor(&png);
    bufor.open(QIODevice::WriteOnly);
    Obrazek->pixmap().save(&bufor, "PNG");
    return png;
}

// Rozszerz must be lower case with its leading dot, as it is compared with the lower-cased path
// and also picks the dialog's filter. Empty data or a cancelled dialog ends the method quietly.
void TFormSerwerOknoOgolne::ZapiszLogo(const QByteArray &Dane, const QString &Rozszerz)
{
    if (Dane.isEmpty())
        return;
    QString plik = FileChoosers::service()->saveFile(this, QStringLiteral("Zapisz logo na dysku"),
                                                     Rozszerz == QLatin1String(".svg")
                                                         ? QStringLiteral("Scalable Vector Graphics (*.svg)")
                                                         : QStringLiteral("Portable Network Graphics (*.png)"));
    if (plik.isEmpty())
        return;
    // "logo" becomes "logo.svg" and "LOGO.SVG" is kept, while "logo.png" chosen for an SVG becomes
    // "logo.png.svg".
    if (!plik.toLower().endsWith(Rozszerz))
        plik += Rozszerz;
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a failed or
    // short write leaves an existing file as it was.
    QSaveFile f(plik);
    if (!f.open(QIODevice::WriteOnly) || f.write(Dane) != Dane.size() || !f.commit())
        DodajBladDoLogu(QStringLiteral("Nie udało mi się zapisać logo na dysku!"));
}

// Rozszerzenie names the kind of logo shown last, from the model or from disk. While it is neither
// "svg" nor "png", the click does nothing.
void TFormSerwerOknoOgolne::Button1Click()
{
    if (Rozszerzenie == QLatin1String("svg"))
        ZapiszLogo(SVGLogo, QStringLiteral(".svg"));
    else if (Rozszerzenie == QLatin1String("png"))
        ZapiszLogo(PNGZ(Image1), QStringLiteral(".png"));
}

void TFormSerwerOknoOgolne::Zapiszlogonadysku1Click()
{
    ZapiszLogo(SVGLogo, QStringLiteral(".svg"));
}

void TFormSerwerOknoOgolne::MenuItem1Click()
{
    ZapiszLogo(PNGZ(Image2), QStringLiteral(".png"));
}

// Hands over two steps for the tab: one fetches the settings from the server, the other fills the
// page from the model already held.
void PokazKarteOgolne()
{
    OtworzKarteStrony<TFormSerwerOknoOgolne>(
        FormSerwerOknoOgolne, {QStringLiteral("Ogólne"), QStringLiteral("Nie udało mi się dodać Ogolne do karty!")},
        [](auto &) { OtwieraczKarty::PobierzZCzekaniem(TKodZadania::PobraneOgolne, &TSerwerWatekKolejkaZapytan::PobierzOgolne); },
        [](auto &f) { f.WyswietlOgolneNaStronie(); });
}
