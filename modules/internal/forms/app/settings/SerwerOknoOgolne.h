#pragma once
// The tab page "Ogólne": the server's general settings from DB.SerwerNastawy
// (system name, default language, default geolocation, map server URL and the
// system logo). Changes are collected on the page and sent when the floating
// save icon is clicked; each changed value goes as its own
// "update_server_config" request.
//
// A logo file is read whole, at most MaksymalnyRozmiarLogo bytes, and taken
// only when it decodes as a PNG or SVG picture.

#include <QByteArray>
#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPushButton;
class QSvgWidget;
class QToolButton;
class TDyskietkaZapisu;

class TFormSerwerOknoOgolne : public QWidget {
    Q_OBJECT
public:
    static constexpr qint64 MaksymalnyRozmiarLogo = 1024 * 1024;

    explicit TFormSerwerOknoOgolne(QWidget *parent = nullptr);
    ~TFormSerwerOknoOgolne() override;

    // "EN" 0, "PL" 1, anything else 0; and back (any other index "EN").
    virtual int ZwrocIndexJezykaWComboBox(const QString &Jezyk) const;
    virtual QString ZwrocJezykZIndex(int Index) const;
    virtual void SVGClick();
    virtual void WyswietlOgolneNaStronie();
    virtual void WypelnijComboBoxJezyka();
    virtual void WczytajObrazekZDyskuIWyswietlWImage(const QString &Sciezka);
    void PokazDyskietkeDoZapisu();
    void UkryjDyskietke();

    QString Rozszerzenie;     // "png" or "svg": the kind of logo shown
    QString Obraz;            // SVG text of a chosen SVG logo
    QByteArray ObrazT;        // PNG data of a chosen PNG logo
    bool ZmienilemPlikGraficzny = false;
    TDyskietkaZapisu *SVG = nullptr;

    QToolButton *RzToolButton1 = nullptr; // "Odśwież"
    QLabel *Image2 = nullptr;             // placeholder
    QLabel *Image1 = nullptr;             // PNG logo
    QSvgWidget *SVG2Image1 = nullptr;     // SVG logo
    QPushButton *Button1 = nullptr;       // "Zapisz logo na dysku"
    QLineEdit *EditNazwa = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QLineEdit *EditGeolokalizacja = nullptr;
    QLineEdit *EditURLSerweraMap = nullptr;
    QWidget *Panel7 = nullptr;
    QSvgWidget *SVG2Image2 = nullptr; // the drawing of the save icon
    QMenu *PopupMenuSVG = nullptr;
    QAction *Zapiszlogonadysku1 = nullptr;
    QMenu *PopupMenuImage = nullptr;
    QAction *MenuItem1 = nullptr;

public slots:
    void RzToolButton1Click();
    void EditNazwaChange();
    void EditGeolokalizacjaChange();
    void EditURLSerweraMapChange();
    void ComboBox1Change();
    void Image1Click();
    void Button1Click();
    void Zapiszlogonadysku1Click();
    void MenuItem1Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The SVG text shown in SVG2Image1.
    QByteArray SVGLogo;
    bool Wypelniam = false;
    // Asks for a file name and writes Dane there, with Rozszerz appended when
    // the name does not end in it.
    void ZapiszLogo(const QByteArray &Dane, const QString &Rozszerz);
    QByteArray PNGZ(const QLabel *Obrazek) const;
    void PokazObrazek(QWidget *Obrazek);
    // The placeholder, which opens the chooser like the logo does.
    void PokazZastepczy();
};

extern TFormSerwerOknoOgolne *FormSerwerOknoOgolne;

// Opens the page as the tab "Ogólne" (KartyOknaGlownego.h): a new page fetches
// the settings first (task 14) with the wait window over the main window.
void PokazKarteOgolne();
