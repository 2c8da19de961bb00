#pragma once
// The virtual object editor: name, description, background graphic, assigned
// variables, own cards and the synoptic view of one virtual object. A
// top-level window created once and reused; it opens over the page that asked
// for it ("Nowy" or "Edytuj" an object of SerwerTablicaObiektow) and disables
// that page until it closes. Everything here changes only the working tables;
// saving sends them to the server in one "updateVirtualObject" request.
//
// The synoptic layer (its document, the display mode and the element drawing)
// is TSynoptykaZmiennych, drawn into SVGZmienne; it holds the working copy of
// the object (KopiaRobocza), which the editor and its dialogs change only
// through its methods.
//
// Docked inside it: the assigned-variables pane at the left and the properties
// window at the right. The properties window is built elsewhere and reaches
// the editor through UtworzWlasciwosci; without it there is none.

#include "Json.h"
#include "SerwerDB.h"
#include "SkalowanieSynoptyki.h"
#include "SynoptykaZmiennych.h"

#include "OknoDialogowe.h"

#include <QByteArray>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QVector>

#include <functional>

class QAction;
class QDockWidget;
class QDragMoveEvent;
class QDropEvent;
class QFrame;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QSvgWidget;
class QToolButton;
class TRysunekSVG;
class QVBoxLayout;
class TCardPanel;
class TListViewEx;

class TFormSerwerNowyWirtualnyObiekt;

// What the editor asks of its properties window. Okno is the docked form.
struct TWlasciwosciObiektu {
    QPointer<QWidget> Okno;
    std::function<void()> PokazWlasciwosciObiektu;
    std::function<void()> UkryjWlasciwosciZmiennej;
    std::function<void(bool)> BlokujRozmiarCzcionkiObiekt;
    // Selects item Pozycja of its graphic list ("Brak" is item 0) and redraws the list.
    std::function<void(int Pozycja)> WybierzPozycjeGrafiki;
    std::function<void(qint32 IdRecord)> PokazWlasciwosciZmiennej;
};

class TFormSerwerNowyWirtualnyObiekt : public QMainWindow, public TSynoptykaZmiennych {
    Q_OBJECT
public:
    TFormSerwerNowyWirtualnyObiekt();
    ~TFormSerwerNowyWirtualnyObiekt() override;

    // Creates the properties window of an editor; empty while there is none.
    static std::function<TWlasciwosciObiektu(TFormSerwerNowyWirtualnyObiekt *)> UtworzWlasciwosci;
    TWlasciwosciObiektu Wlasciwosci;
    bool WlasciwosciIstnieja() const { return !Wlasciwosci.Okno.isNull(); }

    // State of one opening.
    QString Tryb;                 // "Nowy" or "Edytuj"
    int IndeksEdytowanego = -1;   // in SerwerTablicaObiektow; -1 for a new object
    TOtwierajacy FormaZKtorejPokazalem;
    // The working copy (KopiaRobocza, inherited with the layer) read under the
    // names the dialogs use; it is changed only through its own methods.
    const QVector<TCards> &TablicaKart = KopiaRobocza.Karty();
    const QString &Opis = KopiaRobocza.Opis();
    const qint32 &IdWybranejGrafiki = KopiaRobocza.IdGrafiki();
    const bool &CosZrobilem = KopiaRobocza.Zmieniony();
    const bool &CosDodalem = KopiaRobocza.Dodano();
    const bool &CosUsunalem = KopiaRobocza.Usunieto();
    int IloscKartWlasnych = 0;    // kept equal to the length of TablicaKart
    int IndeksKarty = 0;          // one above the highest card number
    int IndeksKartySynoptyka = -1;
    int IndeksKartyHistoria = -1;
    int AktualnieWybranaKarta = 0;
    int IndeksWybranejGrafiki = -1;
    QPointer<QSvgWidget> SVGZapiszV; // the save icon while shown
    QPointer<QSvgWidget> SVGDodajV;  // the add icon while shown
    QString WynikOperacji;           // "OK" or "ERROR", set by the answer analyser
    bool CzySortowanieWlaczone = false;
    int ColumnToSort = 0;
    bool SortType = false;

    // Dragging from the assigned-variables pane.
    bool LewyPrzyciskWDole = false;
    bool CiagneZListy = false;
    qint32 CiagneZListyJedenID = -1;

    // Scaling of the synoptic drawing and moving its elements.
    TSkalowanieSynoptyki Skalowanie; // fit factors and offsets
    qint32 IDKliknietejZmiennej = -1;
    TVariable KliknietaVariable;     // the pressed or dropped variable, drawn while it moves
    QString SynoptykaStringDoWyswietleniaNaSynoptyce;
    QString Prefix;
    QString RealUnit;
    double KlikDeltaX = 0;
    double KlikDeltaY = 0;

    // Element events of the drawing.
    enum class TZdarzenieSVG { Brak, Klik, MouseDown, MouseUp, MouseOut, MouseMove, MouseOver };

    void ObliczSkalowanie() override;
    // Pointer pixels of the drawing to layer units; false without a layer size.
    bool NaJednostkiWarstwy(const QPointF &Piksel, double &X, double &Y) const;
    // The id of the topmost element under the pointer pixel; empty when none.
    QString ElementPodKursorem(const QPointF &Piksel) const;
    void ObslugaPrzesuwaniaZmiennychNaSynoptyce(double X, double Y);
    void ZmienRozmiarCzcionkiObiektu(double DeltaFontSize);
    void ZmienRozmiarCzcionkiZmiennej(qint32 ID, double DeltaFontSize);
    bool SVGZmienneDragOver(QDragMoveEvent *Zdarzenie);
    void SVGZmienneDragDrop(QDropEvent *Zdarzenie);
    void SVGZmienneSVGEvent(TZdarzenieSVG Rodzaj, const QString &IdElementu, const QPointF &Piksel);
    void SVGZmienneMouseMove(const QPointF &Piksel);
    void SVGZmienneMouseUp(const QPointF &Piksel);
    void SVGZmienneMouseEnter();
    void SVGZmienneMouseLeave();
    void Panel20Resize();
    void Panel21Resize();

    // Opening and the working tables.
    void PokazOknoWirtualnegoObiektu(QWidget *FormaZKtorejPokazuje, const QString &Tryb, int IndeksElementu);
    bool DodajZmienna(qint32 ID, qint32 IdDevice, qint32 IdObject, qint32 NoObject, qint32 IdConfig, qint32 Noumber,
                      const QString &DisplayName, const QString &UnitName, quint8 IsActive, qint32 IdSourceVariable,
                      const QString &Value, qint32 HistoryIndex, quint32 VisibleInCards, quint8 Typ,
                      quint8 Attribute, bool SynopsisVisibility, double Min, double Max, qint32 IdVariable,
                      double SynopsisX, double SynopsisY, double FontSize, bool FontBold, bool FontItalic,
                      bool FontUnderline, const QString &FontColor);
    bool DodajZmienna(const TVariable &Zmienna);
    bool UsunZmienna(int Index);
    bool WyczyscZmienne();
    bool DodajKarteDoObiektu(qint32 Noumber, quint8 Activity, const QString &DisplayName);
    bool WyczyscKartyObiektu();
    // The user's changes of the object's texts: the copy, then what shows them.
    void ZmienNazweObiektu(const QString &Nazwa);
    void ZmienOpisObiektu(const QString &Opis);
    // Own card `IndeksKarty` (its panel and entry IndeksKarty - 1) gets a new name.
    void ZmienNazweKarty(int IndeksKarty, const QString &Nazwa);
    // The background the user chose in the properties window; 0 is none.
    void WybierzGrafike(qint32 IdGrafiki);

    // Activity indicator over the synoptic view.
    void Spinner(bool Active);
    // GdziePokazac: 1 the synoptic panel, 2 the card panel.
    void PokazDyskietkeDoZapisu(quint8 GdziePokazac);
    void PokazPlusDoZapisu(quint8 GdziePokazac);
    void UkryjDyskietkeDoZapisu();
    void UkryjPlusDoZapisu();
    void SVGClick();
    void UstawIndexGrafikiWComboWyboruGrafiki(qint32 IdGrafiki);
    void WyczyscPodklad();
    void ZmienOpisNaDrabinie(int IndeksKarty);
    void PonumerujWpisyNaLiscie(TListViewEx *ListView);

    // Cards.
    void WygenerujKarty();
    void DodajNowaKarte();
    void PokazWybranaKarte(int IndeksKarty);
    void WyswietlZmiennePrzypisaneDoKartyObiektu(int IndeksKarty);
    void PrzypiszZaznaczoneZmienneDoKarty(int IndeksKarty);
    void UsunWyborResztyKart();
    void ZwolnijWszystkieKarty();
    // The panel "CardPanel_" + number, or null.
    TCardPanel *PanelKarty(int IndeksKarty) const;
    // The "Dodaj nową kartę" items are offered below this many own cards.
    static constexpr int MaksymalnaIloscKart = 32;

    // Saving.
    void DodajWirtualnyObiekt();
    void ZapiszZmianyWAktualnymObiekcie();
    void EdytujWlasciwosciZmiennych();
    // The object as "updateVirtualObject" sends it; with IdObject first when given.
    Json::Object ObiektDoZapisu(const qint32 *IdObject) const;

    // The synoptic view: the mode's menu item is ticked, then the layer redrawn.
    void ZmienTrybWyswietlaniaZmiennych(qint32 Tryb);
    void WyswietlWybranyPodklad(qint32 ID);
    QString SVGPodkladu() const override;

    // Docked windows.
    void UtworzPanelPrzypisanychZmiennych(bool Zadokuj);
    void UtworzWlasciwosciObiektu();

    // Menu handlers.
    void Zamknij1Click();
    void Opcja1Click();
    void PrzypisaneZmienne1Click();
    void ListaPrzypisanychZmiennych1Click();
    void Wlasciwosci1Click();
    void LabelNazwaObiektuClick();
    void PanelTytulNaDrabinie1Click();
    void SVG2Image2Click();
    void ButtonTestClick();
    void LabelBrakClick();

    // Controls, named as their objectName.
    QWidget *BelkaNiebieska = nullptr;
    QLabel *LabelNazwaUrzadzenia = nullptr;
    QLabel *LabelNazwaObiektu = nullptr;
    QSvgWidget *SVG2Image2 = nullptr;
    QFrame *MenuBoczne = nullptr;
    QFrame *Panel14 = nullptr;
    QMenu *PopupMenuKart = nullptr;      // the column's own menu
    QAction *DodajNowaKarte1 = nullptr;  // its one item
    QScrollArea *ScrollBoxKart = nullptr;
    QWidget *PanelKart = nullptr;
    QVBoxLayout *UkladKart = nullptr;
    QWidget *BelkaDrabina = nullptr;
    QSvgWidget *SVGObrazekNaDrabinie = nullptr;
    QLabel *PanelTytulNaDrabinie1 = nullptr;
    QWidget *Panel5 = nullptr;
    QLabel *LabelInformacjeDrabiny = nullptr;
    QStackedWidget *Widoki = nullptr;    // the card view or the synoptic view in front
    QWidget *ScrollBoxKarta = nullptr;
    QWidget *Panel20 = nullptr;
    QStackedWidget *StosKarty = nullptr; // the list or PanelBrak in front
    TListViewEx *ListViewEx1 = nullptr;
    QFrame *PanelBrak = nullptr;
    QLabel *LabelBrak = nullptr;
    QWidget *ScrollBoxSynoptyka = nullptr;
    QWidget *Panel21 = nullptr;
    TRysunekSVG *SVGPodklad = nullptr;
    TRysunekSVG *SVGZmienne = nullptr;
    QLabel *LabelBrakGrafiki = nullptr;
    QProgressBar *ActivityIndicator1 = nullptr;
    QWidget *Panel7 = nullptr;
    QToolButton *RzToolButton7 = nullptr; // "Dodaj", hidden
    QToolButton *RzToolButton8 = nullptr; // "Odśwież", hidden
    QPushButton *ButtonTest = nullptr;
    QMenu *PopupMenuZmiennaNaKarcie = nullptr;
    QAction *PokazInformacje1 = nullptr;

    QMenu *Plik1 = nullptr;
    QAction *Zamknij1 = nullptr;
    QMenu *Edytuj1 = nullptr;
    QAction *Opcja1 = nullptr;
    QAction *PrzypisaneZmienne1 = nullptr;
    QMenu *Widok1 = nullptr;
    QMenu *PaskiNarzedzi1 = nullptr;
    QAction *ListaPrzypisanychZmiennych1 = nullptr;
    QAction *Wlasciwosci1 = nullptr;
    QMenu *WyswietlajZmienneWTrybie1 = nullptr;
    QAction *Rzeczywiste1 = nullptr;
    QAction *Symulowane1 = nullptr;
    QAction *Wspolrzedne1 = nullptr;
    QAction *NumeryZmiennych1 = nullptr;
    QAction *Nazwy1 = nullptr;
    QAction *Jednostki1 = nullptr;

    QDockWidget *DokPrzypisaneZmienne() const;
    QDockWidget *DokWlasciwosci() const;

    // The SVG pictures of the hidden picture holders.
    static QByteArray SVGKarta();
    static QByteArray SVGHistoria();
    static QByteArray SVGSynoptyka();
    static QByteArray SVGDyskietka();
    static QByteArray SVGDodaj();
    static QByteArray SVGMenu();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *Obiekt, QEvent *Zdarzenie) override;

private:
    void FormShow();
    void UtworzKontrolki();
    void UtworzMenu();
    TCardPanel *UtworzPanelKarty(const QByteArray &Obrazek, const QString &Tytul, int Numer);
    void WybierzKarte(TCardPanel *Karta, bool PokazWidok);
    void KartaPopup(TCardPanel *Karta);
    void UstawZasiegKart(int Mnoznik);
    void PolozIkone(QWidget *Ikona, QWidget *Panel, int OdPrawej, int OdDolu);
    void UlozIkony();
    // A clickable mark (Rysunek, Rozmiar square) in Panel21 (GdziePokazac 1) or Panel20.
    QSvgWidget *NowaIkona(quint8 GdziePokazac, const char *Nazwa, const QByteArray &Rysunek, int Rozmiar,
                          const QString &Podpowiedz);
    bool PrzyjmijPrzeciaganie(QEvent *Zdarzenie);
    void KolumnaKliknieta(int Kolumna);
    void ListViewEx1ContextMenu(const QPoint &Punkt);
    void Wyslij(Json::Object Obiekt);

    QString m_tekstPodkladu; // the SVG text of the background shown
    void PokazOdczyt(double X, double Y);
    void UstawTekstyKliknietej();
    bool ZdarzenieRysunku(QEvent *Zdarzenie);
    QString m_elementPodKursorem; // the element the pointer is over
    void UstawSzerokosciPaneli();
    void ZapamietajSzerokosciPaneli();
    int m_szerokoscPrzypisanych = 350; // the side panes' widths, kept between openings
    int m_szerokoscWlasciwosci = 350;
    QPointer<QDockWidget> m_dokPrzypisane;
    QPointer<QDockWidget> m_dokWlasciwosci;
};

extern TFormSerwerNowyWirtualnyObiekt *FormSerwerNowyWirtualnyObiekt;
