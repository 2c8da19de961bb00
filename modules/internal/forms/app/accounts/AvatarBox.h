#pragma once
// The avatar box of the account dialog and of the group dialog: a placeholder
// picture (Image1, no avatar), the avatar picture (Image2, PNG and BMP and
// pictures from a file), an SVG picture (SVG2Image1, SVG avatars of the server)
// and a spinner (ActivityIndicator1) while a thumbnail is awaited.
//
// It holds the avatar chosen in the current opening (Base64Obrazka, a data URI,
// and Base64Znacznik, its prefix). A click on a picture asks its dialog to
// choose a file (Klikniety); the popup of Image2 forgets the chosen avatar or
// saves the shown picture.

#include <QByteArray>
#include <QWidget>

class QAction;
class QLabel;
class QMenu;
class QStackedWidget;
class QSvgWidget;
class TActivityIndicator;

class TAvatarBox : public QWidget {
    Q_OBJECT
public:
    explicit TAvatarBox(QWidget *parent = nullptr);

    // Texts and styles of the dialog that owns the box.
    QString TekstNieobslugiwanegoFormatu;
    int StylNieobslugiwanegoFormatu = 0;
    QString FiltrZapisu; // the save chooser's filter

    QString Base64Obrazka;
    QString Base64Znacznik;
    QString RozszerzenieGrafiki; // ".PNG" or ".BMP" of the last accepted file

    QLabel *Image1 = nullptr;
    QLabel *Image2 = nullptr;
    QSvgWidget *SVG2Image1 = nullptr;
    TActivityIndicator *ActivityIndicator1 = nullptr;
    QMenu *PopupMenuAvatar = nullptr;
    QAction *Usunavatar1 = nullptr;
    QAction *Zapiszavatarnadysku1 = nullptr;

    // Takes a picture file as the chosen avatar and shows it; a file that is not
    // a PNG, BMP or SVG picture (or too large) is refused with a message and
    // changes nothing. True when it was taken.
    bool WczytajObrazekZDyskuIWyswietlWImage(const QString &Sciezka);

    // What a stored avatar asks for.
    enum class TZapisany { Pobierz, Brak, Pokazany };
    // Shows a stored avatar: an empty text shows the spinner and asks for a fetch;
    // "empty" or a text without "," shows the placeholder; a data URI its
    // picture (nothing for a type it does not know or data that does not load).
    TZapisany PokazZapisany(const QByteArray &Avatar);

    // The placeholder, nothing else; the spinner stops.
    void PokazZastepczy();
    // Forgets the chosen avatar and shows the placeholder.
    void UsunAvatar();
    // Writes the picture of Image2 to the path in its own format; nothing for an
    // empty path or no picture. False when the file could not be written.
    bool ZapiszGrafikeNaDysku(const QString &SciezkaDoPliku);
    // Forgets the chosen avatar and what Image2 shows.
    void Wyczysc();

    // The bytes of the picture that Image2 holds.
    QByteArray BajtyObrazu() const { return bajty_; }

signals:
    // A picture was clicked: the dialog chooses a file.
    void Klikniety();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void PokazWImage2(const QPixmap &Obraz, const QByteArray &Bajty);
    void Zatrzymaj();
    void Zapisz();
    void Przeskaluj();

    QPixmap obraz_;
    QByteArray bajty_;
};
