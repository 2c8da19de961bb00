#pragma once
// One card in the card column of the virtual object editor: a colour strip and
// an icon at the left, the card's name, a thin line at the bottom, and the
// card's menu. The card only reports what the user did; the editor decides.

#include <QFrame>
#include <QString>

class QAction;
class QLabel;
class QMenu;
class QSvgWidget;

class TCardPanel : public QFrame {
    Q_OBJECT
public:
    enum class TWyglad { Zwykly, Wskazany, Wybrany };

    // Owner: the column panel; Obrazek: the icon's SVG text; Tytul: the card's name.
    TCardPanel(QWidget *Wlasciciel, const QByteArray &Obrazek, const QString &Tytul, int IndeksKarty);

    int IndeksKarty = 0;
    // The entry of the editor's TablicaKart this card was made from (card n is
    // entry n - 1); -1 for "Synoptyka" and "Historia".
    int IndeksWTablicyKart = -1;
    QMenu *FPopupMenu = nullptr;
    QFrame *FPanelLine = nullptr;
    QLabel *FPanelTitle = nullptr;
    QFrame *FPanelImage = nullptr;
    QFrame *FPanelColor = nullptr;
    QSvgWidget *FSVG = nullptr;

    // The menu's items in order: "Dodaj nową kartę", "-", "Zmień nazwę karty", "-", "Usuń kartę".
    QAction *PozycjaDodaj = nullptr;
    QAction *Separator1 = nullptr;
    QAction *PozycjaZmienNazwe = nullptr;
    QAction *Separator2 = nullptr;
    QAction *PozycjaUsun = nullptr;

    QString Tytul() const;
    void UstawTytul(const QString &Tytul);
    void UstawWyglad(TWyglad Wyglad);
    bool Wybrana() const; // the title is bold

signals:
    void Klikniecie(TCardPanel *Karta);       // left button
    void PrawyPrzycisk(TCardPanel *Karta);    // right button pressed; the menu opens after it
    void FPopupMenuOnPopup(TCardPanel *Karta);
    void FPopupMenuDodajKarte(TCardPanel *Karta);
    void FPopupMenuZmienNazwe(TCardPanel *Karta);

protected:
    bool eventFilter(QObject *Obiekt, QEvent *Zdarzenie) override;
};
