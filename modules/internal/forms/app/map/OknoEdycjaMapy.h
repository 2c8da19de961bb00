#pragma once
// The map editor "Kestrova - GIS": the server's objects as coloured markers on
// the map, grouped into the object groups of the web interface (the tabs above
// the map). Positions and group membership change in DB and go to the server
// only when the user saves.

#include "EdytorMapyZakladki.h"
#include "KartyGrup.h"
#include "MapaWeb.h"
#include "OknoDialogowe.h"
#include "SerwerDB.h"

#include <QByteArray>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QVector>

class QAction;
class QDockWidget;
class QFrame;
class QLabel;
class QMenu;
class QTimer;
class QToolButton;
class TFormOknoEdycjaMapy;
class TPobierzLokalizacjeObiektow;

class TFormOknoEdycjaMapy : public QMainWindow, public TMenuKartGrup {
    Q_OBJECT
public:
    static inline const TColor KolorDomyslny = TColor::fromRgb(0, 147, 255);
    static inline const TColor KolorZaznaczenia = TColor::fromRgb(255, 70, 70);
    // Tests run the editor without a browser: the page's events are then
    // played through GMMap1's slots.
    static inline bool UzyjPrzegladarki = true;

    TFormOknoEdycjaMapy();
    ~TFormOknoEdycjaMapy() override;

    // Fields.
    TOtwierajacy FormaZKtorejPokazalem;
    int KliknietaKarta = -1;
    bool MakePopup = false;
    bool PokazObiektPoUruchomieniu = false;
    int IndexObiektuDoPokazania = -1;
    int WybranyMarker = -1;
    bool CzySaJakiesZmianyIMamZapytacOZapis = false;
    bool ZamknijPrzyZapisie = false;
    int WynikOperacji = 0;
    bool WykonujeZapytanieOWarstwy = false;
    int CzasPokazaniaWarstwy = 0;
    int LastPNGIndex = 0;
    QString LastPNGFileName;
    QPointer<TPobierzLokalizacjeObiektow> WatekPobieranieLokalizacjiObiektow;
    bool NieUdaloMiSieZnalezcGeoLokalizacjiFlaga = false;

    // Controls.
    TMapaWeb *GMMap1;
    TZakladkiMapy *RzPageControl1;
    QFrame *PanelBelkaDolnaKoloru;
    QToolButton *RzToolButton1; // "Pokaż wszystkie obiekty"
    QToolButton *RzToolButton2; // "Automatyczne wyszukanie obiektów"
    QToolButton *RzToolButton3; // "Znajdź na mapie"
    QWidget *PanelMapy;         // the map area
    QWidget *WebBrowser1;       // the browser (a plain widget without one)
    QLabel *RzStatusPane1;
    QMenu *Widok1;
    QAction *Obiekty1;
    QAction *Info1;
    QTimer *TimerPokazaniaMapy;
    QTimer *TimerOffsetPobraniaWarstw;
    QPointer<QDockWidget> DokObiekty;
    QPointer<QDockWidget> DokInfo;
    QPointer<QDockWidget> DokWarstwy;

    // Operations.
    void PokazDyskietkeDoZapisu();
    void Pokaz(QWidget *FormaZKtorejPokazuje, const QString &Tryb, int IndexMarkeraKtoryMamPokaza);
    void PokazInfoIWarstwy();
    void PokazDostepneObiekty();
    void DodajNowyMarker(int Index, const QString &Name, double Lat, double Lon);
    void NaniesWszystkieMarkeryObiektowNaMape();
    void PrzblizMapeDoWszystkichMarkerow();
    void UstawCenterMapy();
    void PokazNaMapieMarkerObiektu(int IndexObiektu);
    void KolorZaznaczonyMarkera(int IndexMarkera, bool Zaznaczony);
    void WyszukajPokazOkno();
    void PrzyblizDoBounds(double SwLat, double SwLon, double NeLat, double NeLon);
    void ZapiszZmiany();
    void PokazWarstwy();
    void UkryjDyskietkeDoZapisu();
    void EdytujGrupeMap();
    void WyswietlMarkerySubGrupy(int Index);
    void UsunGrupeKarte();
    void ZmienKolorOczka();
    void WyswietlZdefiniowaneSubGrupy();
    void WyczyscMarkery();
    // Each returns whether it queued a request.
    bool ZapiszGeolokalizacjeObiektow();
    bool ZapiszPrzypisanie();
    void PobierzWarstwyDoWyswietlenia();
    void PobierzKlikniecieNaWarstwie(int X, int Y);

    // Event handlers (the page's through GMMap1).
    void GMMap1AfterPageLoaded();
    void GMMap1BoundsChanged();
    void GMMap1Click();
    void GMMap1MouseMove(double Lat, double Lon);
    void GMMarker1Click(int Marker);
    void GMMarker1DragStart(int Marker);
    void GMMarker1DragEnd(int Marker, double Lat, double Lon);
    void GMGroundOverlay1Click(int X, int Y);
    bool WebBrowser1DragOver(QObject *Zrodlo);
    void WebBrowser1DragDrop(int X, int Y);
    bool RzPageControl1DragOver(QObject *Zrodlo, const QPoint &Pozycja);
    void RzPageControl1DragDrop();
    void RzPageControl1MouseDown();
    void RzPageControl1PageChange();
    void RzPageControl1TabClick(const QPoint &Globalna);
    void PopupMenuTabsPopup();
    void Dodajgrupe1Click();
    void EdytujGrupe1Click();
    void UsunGrupe1Click();
    void RzToolButton2Click();
    void TimerPokazaniaMapyTimer();
    void TimerOffsetPobraniaWarstwTimer();
    // A tick in the layers pane changed.
    void ZmianaZaznaczeniaWarstwy();

    // Helpers.
    // Shows object Index in the properties pane (when it exists).
    void PokazObiektWeWlasciwosciach(int Index);
    // The object at Index in the properties pane and selected in the objects
    // pane; below 0: the properties pane empty and no row selected.
    void PokazObiektWPanelach(int Index);
    // The colour of tab Index (tab 0: the default colour).
    TColor KolorKarty(int Index) const;
    QString NazwaKomponentuKarty(int Index) const;
    // Activates tab Index and runs the page change for it, also when it is active.
    void AktywujKarte(int Index);
    // Places the search dialog and the save button over the map area.
    void UstawPlywajaceOkna();
    // "http://localhost:<port>/" + LastPNGFileName.
    QString AdresObrazuWarstw() const;
    // The location search over the editor.
    void UruchomWyszukiwanieLokalizacji();

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void moveEvent(QMoveEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *Obiekt, QEvent *Zdarzenie) override;

private:
    QDockWidget *NowyDok(QWidget *Panel, const QString &Tytul, bool Przyciski);
    void UstawKolorBelki();
    TColor KolorObiektu(const TTObject &o) const;
    void Loguj(const char *Procedura);

    struct TKarta {
        QString Nazwa; // the component name: "TabSheet1", "TabSheetGroup_<n>"
        TColor Kolor;
    };
    QVector<TKarta> Karty_;
    bool Pokazany_ = false;
    bool StronaZaladowana_ = false;
    bool Zamykanie_ = false;
};

extern TFormOknoEdycjaMapy *FormOknoEdycjaMapy;

// The openers (system tree, GIS pages): a new editor over the main window,
// showing the object at that position of SerwerTablicaObiektow (-1: none).
void PokazEdytorMapy(int IndeksObiektu = -1);
