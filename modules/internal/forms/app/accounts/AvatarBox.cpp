/*
 * Shows one account's avatar in a fixed square by stacking four child widgets over the same area
 * and switching which of them is visible. A picture comes either from a file the user picked or
 * from stored text, and PNG, BMP and file SVG pictures end up in PokazWImage2, which keeps the
 * full pixmap in obraz_ and the source bytes in bajty_. Przeskaluj derives the visible size from
 * obraz_, and saving writes bajty_ back unchanged. Stored SVG avatars go to the SVG widget instead
 * and leave both fields alone. An empty stored text starts the spinner, which runs until a later
 * call stops it.
 */
#include "AvatarBox.h"

#include "AvatarText.h"
#include "FileChooser.h"
#include "KursorOczekiwania.h"
#include "Log.h"
#include "MessageBoxService.h"
#include "SerwerOknoCzekania.h"
#include "SerwerFunkcje.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QSaveFile>
#include <QStyle>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QTimer>
#include <QLabel>

#include <cmath>

namespace {

// The placeholder: a grey head and shoulders.
QPixmap sylwetka(int bok)
{
    QPixmap p(bok, bok);
    p.fill(Qt::transparent);
    QPainter m(&p);
    m.setRenderHint(QPainter::Antialiasing);
    m.setPen(Qt::NoPen);
    m.setBrush(QColor(0xB0, 0xB8, 0xC0));
    // The head is 36% of the side. With bok = 80 it is 28.8 across, starting at x 25.6 and y 9.6,
    // so it ends at y 38.4 and leaves a gap above the shoulders at 44.8.
    const qreal g = bok * 0.36;
    m.drawEllipse(QRectF((bok - g) / 2, bok * 0.12, g, g));
    // Angles are in sixteenths of a degree, so this draws the upper half of the ellipse. For bok =
    // 80 the rectangle runs to y 108.8, but the drawn half ends at 76.8 and stays inside the
    // pixmap.
    m.drawPie(QRectF(bok * 0.14, bok * 0.56, bok * 0.72, bok * 0.8), 0, 180 * 16);
    return p;
}

} // namespace

TAvatarBox::TAvatarBox(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PanelAvatara"));
    setFixedSize(112, 112);
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("Kliknij, aby wybrać avatar"));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setPixmap(sylwetka(80));
    Image1->setFrameShape(QFrame::StyledPanel);

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setAlignment(Qt::AlignCenter);
    Image2->setFrameShape(QFrame::StyledPanel);
    Image2->setContextMenuPolicy(Qt::DefaultContextMenu);
    Image2->hide();

    SVG2Image1 = new QSvgWidget(this);
    SVG2Image1->setObjectName(QStringLiteral("SVG2Image1"));
    SVG2Image1->hide();

    ActivityIndicator1 = new TActivityIndicator(this);
    ActivityIndicator1->setObjectName(QStringLiteral("ActivityIndicator1"));
    ActivityIndicator1->hide();

    for (QWidget *w : {static_cast<QWidget *>(Image1), static_cast<QWidget *>(Image2),
                       static_cast<QWidget *>(SVG2Image1), static_cast<QWidget *>(ActivityIndicator1)}) {
        // All four share the whole box, so the methods that show one must hide the others.
        w->setGeometry(rect());
        w->installEventFilter(this);
    }

    PopupMenuAvatar = new QMenu(this);
    PopupMenuAvatar->setObjectName(QStringLiteral("PopupMenuAvatar"));
    Usunavatar1 = PopupMenuAvatar->addAction(QStringLiteral("Usuń avatar"));
    Usunavatar1->setObjectName(QStringLiteral("Usunavatar1"));
    PopupMenuAvatar->addSeparator();
    Zapiszavatarnadysku1 = PopupMenuAvatar->addAction(QStringLiteral("Zapisz avatar na dysku"));
    Zapiszavatarnadysku1->setObjectName(QStringLiteral("Zapiszavatarnadysku1"));
    connect(Usunavatar1, &QAction::triggered, this, &TAvatarBox::UsunAvatar);
    connect(Zapiszavatarnadysku1, &QAction::triggered, this, &TAvatarBox::Zapisz);
}

bool TAvatarBox::eventFilter(QObject *watched, QEvent *event)
{
    // The menu opens over Image2 alone; the placeholder and the SVG widget have none.
    if (watched == Image2 && event->type() == QEvent::ContextMenu) {
        PopupMenuAvatar->popup(static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    }
    // The spinner also has the filter installed but is not listed here, so a click on it does not
    // emit Klikniety.
    if ((watched == Image1 || watched == Image2 || watched == SVG2Image1) && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        emit Klikniety();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TAvatarBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    for (QWidget *w : {static_cast<QWidget *>(Image1), static_cast<QWidget *>(Image2),
                       static_cast<QWidget *>(SVG2Image1), static_cast<QWidget *>(ActivityIndicator1)})
        w->setGeometry(rect());
    // The children need their new geometry first, because the scaling measures Image2.
    Przeskaluj();
}

void TAvatarBox::Przeskaluj()
{
    if (obraz_.isNull()) {
        Image2->clear();
        return;
    }
    // contentsRect leaves out the frame. The picture is shrunk but never enlarged: with 110 by 110
    // available, 200 by 100 becomes 110 by 55, while 32 by 32 stays as it is. Scaling starts from
    // obraz_ each time, so repeated resizing loses no quality.
    const QSize miejsce = Image2->contentsRect().size();
    Image2->setPixmap(obraz_.size().width() > miejsce.width() || obraz_.size().height() > miejsce.height()
                          ? obraz_.scaled(miejsce, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                          : obraz_);
}

void TAvatarBox::PokazWImage2(const QPixmap &Obraz, const QByteArray &Bajty)
{
    obraz_ = Obraz;
    bajty_ = Bajty;
    Przeskaluj();
    Image1->hide();
    SVG2Image1->hide();
    Image2->show();
}

void TAvatarBox::Zatrzymaj()
{
    ActivityIndicator1->setAnimate(false);
    ActivityIndicator1->hide();
}

void TAvatarBox::PokazZastepczy()
{
    Zatrzymaj();
    Image2->hide();
    SVG2Image1->hide();
    Image1->show();
}

void TAvatarBox::UsunAvatar()
{
    PokazZastepczy();
    Base64Obrazka.clear();
    Base64Znacznik.clear();
}

void TAvatarBox::Wyczysc()
{
    Base64Obrazka.clear();
    Base64Znacznik.clear();
    obraz_ = QPixmap();
    bajty_.clear();
    Image2->clear();
}

bool TAvatarBox::WczytajObrazekZDyskuIWyswietlWImage(const QString &Sciezka)
{
    // Held in an optional so that the error branch can end it before the message opens, not at the
    // end of the function.
    std::optional<KursorOczekiwania> kursor(std::in_place);
    const AvatarText::FileAvatar plik = AvatarText::readFile(Sciezka);
    if (plik.error != AvatarText::FileError::None) {
        kursor.reset();
        // The owner's text stays in place for an error without a case of its own below.
        QString tekst = TekstNieobslugiwanegoFormatu;
        switch (plik.error) {
        case AvatarText::FileError::TooLarge:
            tekst = QStringLiteral("Plik graficzny jest za duży. Avatar może mieć najwyżej %1 MB.")
                        .arg(AvatarText::kMaxFileBytes / (1024 * 1024));
            break;
        case AvatarText::FileError::Unreadable:
            tekst = QStringLiteral("Nie udało się odczytać pliku graficznego.");
            break;
        case AvatarText::FileError::NotAPicture:
            tekst = QStringLiteral("Wybrany plik nie jest poprawnym plikiem graficznym.");
            break;
        default:
            break;
        }
        TServerFunctions::Komunikat(QStringLiteral("Błąd pliku"), tekst, StylNieobslugiwanegoFormatu);
        return false;
    }

    QPixmap obraz;
    // A file SVG is drawn into a pixmap and shown in Image2, so it gets the popup menu, and saving
    // writes the original SVG bytes.
    if (plik.extension == QLatin1String(".SVG")) {
        QSvgRenderer svg(plik.bytes);
        // An SVG without a usable size of its own takes the size of the box. Otherwise it is
        // fitted with its proportions kept: 300 by 150 becomes 112 by 56, and a small one is
        // enlarged.
        QSize rozmiar = svg.defaultSize();
        if (!rozmiar.isValid() || rozmiar.isEmpty())
            rozmiar = size();
        rozmiar.scale(size(), Qt::KeepAspectRatio);
        obraz = QPixmap(rozmiar);
        // A new pixmap has undefined content, so it must be filled before the SVG is painted on
        // it.
        obraz.fill(Qt::transparent);
        QPainter p(&obraz);
        svg.render(&p);
    } else {
        obraz.loadFromData(plik.bytes, plik.extension == QLatin1String(".PNG") ? "PNG" : "BMP");
        RozszerzenieGrafiki = plik.extension;
    }
    Zatrzymaj();
    PokazWImage2(obraz, plik.bytes);
    // Set after the checks above, so a refused file leaves the earlier choice in place.
    Base64Znacznik = plik.prefix;
    Base64Obrazka = plik.dataUri;
    return true;
}

TAvatarBox::TZapisany TAvatarBox::PokazZapisany(const QByteArray &Avatar)
{
    KursorOczekiwania kursor;
    Zatrzymaj();
    try {
        // Returns before the Zatrzymaj at the end, which would stop the spinner just started.
        if (Avatar.isEmpty()) {
            Image1->hide();
            Image2->hide();
            SVG2Image1->hide();
            ActivityIndicator1->show();
            ActivityIndicator1->raise();
            ActivityIndicator1->setAnimate(true);
            return TZapisany::Pobierz;
        }
        // A data URI has a comma between its prefix and its data, so text without one has no
        // picture to decode.
        if (Avatar == "empty" || !Avatar.contains(',')) {
            PokazZastepczy();
            return TZapisany::Brak;
        }
        const QString typ = AvatarText::typeOf(Avatar);
        const QByteArray bajty = AvatarText::decodePayload(Avatar);
        bool pokazany = false;
        if (typ == QLatin1String("PNG") || typ == QLatin1String("BMP")) {
            QPixmap obraz;
            if (!bajty.isEmpty() && obraz.loadFromData(bajty, typ == QLatin1String("PNG") ? "PNG" : "BMP")) {
                PokazWImage2(obraz, bajty);
                pokazany = true;
            }
        } else if (typ == QLatin1String("XML")) {
            // QSvgWidget::load reports no result, so the data is checked before the widget is
            // shown.
            if (AvatarText::isPicture(bajty, typ)) {
                SVG2Image1->load(bajty);
                Image1->hide();
                Image2->hide();
                SVG2Image1->show();
                pokazany = true;
            }
        }
        // Data that shows nothing leaves the placeholder, which still takes a click.
        if (!pokazany)
            PokazZastepczy();
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Bład w wyświetlaniu obrazka wczytanego z bazy danych!"));
    }
    Zatrzymaj();
    // Also returned when the placeholder replaced unusable data or an exception was logged: the
    // caller has nothing to fetch.
    return TZapisany::Pokazany;
}

bool TAvatarBox::ZapiszGrafikeNaDysku(const QString &SciezkaDoPliku)
{
    // Nothing to write counts as success, so Zapisz shows no error when the chooser returns an
    // empty path.
    if (SciezkaDoPliku.isEmpty() || bajty_.isEmpty())
        return true;
    QSaveFile plik(SciezkaDoPliku);
    // The order matters: commit runs only after all bytes were written. QSaveFile replaces the
    // target at commit, so a failure before that leaves an existing file as it was.
    if (!plik.open(QIODevice::WriteOnly) || plik.write(bajty_) != bajty_.size() || !plik.commit()) {
        DodajBladDoLogu(QStringLiteral("Nie udało się zapisać avatara w pliku ") + SciezkaDoPliku);
        return false;
    }
    return true;
}

void TAvatarBox::Zapisz()
{
    const QString sciezka =
        FileChoosers::service()->saveFile(window(), QStringLiteral("Zapisz avatar na dysku"), FiltrZapisu);
    if (!ZapiszGrafikeNaDysku(sciezka))
        TServerFunctions::Komunikat(QStringLiteral("Błąd pliku"), QStringLiteral("Nie udało się zapisać pliku!"),
                                    MB_OK | MB_ICONWARNING | MB_TOPMOST);
}
