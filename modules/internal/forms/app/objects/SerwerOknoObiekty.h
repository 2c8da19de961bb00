#pragma once
// The tab page "Powiązania": which objects each user group may see. The left
// half lists the real and the virtual objects of DB; the right half holds one
// group page per user group. Objects dragged (or assigned through the popup)
// onto a group stay on screen as unsaved rows until the save marker sends the
// additions of every group in one request.

#include <QHash>
#include <QList>
#include <QWidget>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QStackedWidget;
class QStatusBar;
class QSvgWidget;
class QTabWidget;
class QToolButton;
class TFormSerwerOknoObiektyGrupa;
class TListViewEx;

class TFormSerwerOknoObiekty : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int IndeksOstatnioOgladanejGrupy MEMBER IndeksOstatnioOgladanejGrupy)
public:
    explicit TFormSerwerOknoObiekty(QWidget *parent = nullptr);
    ~TFormSerwerOknoObiekty() override;

    bool CzySortowanieWlaczone = false;
    int ColumnToSort = 0;
    bool SortType = false;
    int IndeksFormyGrupy = 0;
    int IndeksOstatnioOgladanejGrupy = 0;
    bool WykonalemZmianyWGrupach = false;
    quint8 IndeksOstatnioOgladanychObiektow = 0;

    void WyswietlObiektyNaLiscie(bool CzyWyswietlicKarty);
    void WyswietlObiektyWirtualneNaLiscie();
    Q_INVOKABLE void DodajGrupyDoKartyWEdycjiObiektow();
    void ClearPages(QTabWidget *PageControl);
    // Assigns the selected rows of Lista to the group of tab IndeksGrupy.
    void PrzypiszZaznaoczneObiektyDoGrupy(TListViewEx *Lista, int IndeksGrupy);
    void WyswietlSymbolZapisuNaWsyzstkichGrupach();
    void UkryjSymbolZapisuNaWszystkichGrupach();
    void GenerujZapytaniaDlaPrzypisaniaWszystkichObiektowDoWszystkichGrup();
    void UsunWirtualneObiekty();
    void UkryjSymbolZapisuNaJednejGrupie(int Indeks, const QString &FormName);
    int ZwrocIloscWygenerowanychWpisow(int Indeks, const QString &FormName);

    // WykonalemZmianyWGrupach and the save markers from the unsaved rows left.
    void PoliczZmianyWGrupach();
    // The unsaved rows of every group page: object ids by group id.
    QHash<qint32, QList<int>> NiezapisanePrzypisania() const;

    // The group page of tab Indeks, found by its name; null when there is none.
    TFormSerwerOknoObiektyGrupa *StronaGrupy(int Indeks) const;
    // On both left lists, selects only the rows of these objects.
    void ZaznaczObiektyNaListach(const QList<int> &Ids);
    // A list of this page that a group page accepts objects from.
    bool JestListaObiektow(const QObject *Lista) const;

    QToolButton *RzToolButton1 = nullptr; // "Odśwież"
    QTabWidget *RzPageControl1 = nullptr;
    QStackedWidget *PanelRzeczywistych = nullptr;
    TListViewEx *ListViewEx1 = nullptr;
    QWidget *PanelBrak109 = nullptr;
    QLabel *LabelBrak109 = nullptr;
    QWidget *PanelBrakObiektow = nullptr;
    QLabel *LabelBrakObiektow = nullptr;
    QStackedWidget *PanelWirtualnych = nullptr;
    TListViewEx *ListViewEx2 = nullptr;
    QWidget *PanelBrakWirtualnychObiektow = nullptr;
    QLabel *LabelBrakWirtualnychObiektow = nullptr;
    QTabWidget *RzPageControl2 = nullptr;
    QSvgWidget *SVG2Image1 = nullptr; // the save marker's picture, hidden
    QStatusBar *StatusBar1 = nullptr;
    QPushButton *ButtonTest = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QMenu *PrzypiszZaznaczoneDo1 = nullptr;
    QAction *ZaznaczWszystkie1 = nullptr;
    QAction *OdznaczWszystkie1 = nullptr;
    QAction *ZwinWszystkieGrupy1 = nullptr;
    QAction *RozwinWszystkieGrupy1 = nullptr;
    QMenu *PopupMenu2 = nullptr;
    QAction *DodajNowyWirtualnyObiekt1 = nullptr;
    QMenu *PrzypiszZaznaczoneDo2 = nullptr;
    QAction *UsunZaznaczoneObiekty1 = nullptr;
    QAction *ZaznaczWszystkie2 = nullptr;
    QAction *OdznaczWszystkie2 = nullptr;

public slots:
    void RzToolButton1Click();
    void RzPageControl1Click(int Index);
    void PopupMenu1Popup();
    void PopupMenu2Popup();
    void ListViewEx1Click();
    void ListViewEx2Click();
    void ListViewEx2DblClick();
    void ButtonTestClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void WypelnijMenuGrup(QMenu *Menu, TListViewEx *Lista, QAction *Pozycja);
    void ZaznaczNaGrupach(TListViewEx *Lista);
    void ZacznijPrzeciaganie(TListViewEx *Lista);
    void PokazKarteUrzadzenDodaj();
    void Sortuj(TListViewEx *Lista, int Kolumna);

    QPoint PunktNacisniecia_;
    // Set by "Odśwież" after the user agreed to drop the unsaved rows.
    bool PorzucNiezapisane_ = false;
};

extern TFormSerwerOknoObiekty *FormSerwerOknoObiekty;

// Opens "Powiązania" (KartyOknaGlownego.h); a new page fetches the objects (task 16).
void PokazKartePowiazania();
