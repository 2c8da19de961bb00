#pragma once
// One group page of "Powiązania": the objects assigned to one user group.
// Rows with image 0 are saved assignments, rows with image 1 were added on
// screen and wait for the save marker. Removing assignments goes to the
// server at once.

#include <QHash>
#include <QList>
#include <QSet>
#include <QWidget>

class QLabel;
class QMenu;
class QAction;
class QStackedWidget;
class QSvgWidget;
class QToolButton;
class TFormSerwerOknoObiekty;
class TListViewEx;
struct TTObject;

class TFormSerwerOknoObiektyGrupa : public QWidget {
    Q_OBJECT
public:
    enum Kolumna { KNr, KIdObject, KIdWpisu, KNazwa, KZrodlo };
    enum Obraz { ObrazZapisany = 0, ObrazNowy = 1 };

    // Takes IndeksGrupy from the main page's IndeksFormyGrupy.
    TFormSerwerOknoObiektyGrupa(TFormSerwerOknoObiekty *Strona, QWidget *parent);
    ~TFormSerwerOknoObiektyGrupa() override;

    bool CzySortowanieWlaczone = false;
    int ColumnToSort = 0;
    bool SortType = false;
    int IndeksGrupy = -1;
    qint32 IdGrupy = 0; // the group's ID when the page was made
    QSvgWidget *SVG = nullptr; // the save marker while shown
    int IloscWygenerowanyWpisow = 0;
    bool CzyCosZmienilemWGrupie = false;

    void WyswietlPrzypisaneObiektyDoGrupy(int IndeksGrupy, TListViewEx *ListView);
    // Adds the selected rows of a list of the main page (a drop or the popup).
    void DropObiektow(TListViewEx *Zrodlo);
    void UsunPrzypisaneObiekty(int IndeksGrupy, TListViewEx *ListView);
    void PokazDyskietkeDoZapisu();
    void UkryjDyskietkeDoZapisu();
    int ZmienIkonyItemowNaNiebieskieDyskietki(int IndeksGrupy, TListViewEx *ListView);
    void SVGClick();
    // The object ids of the rows not saved yet.
    QSet<int> NoweObiekty() const;
    // Adds unsaved rows for these objects (kept across a redraw of the page):
    // only objects that still exist and are not assigned already. Returns how many.
    int DodajNiezapisane(const QList<int> &IdObiektow);
    // Selects the rows of these objects only.
    void ZaznaczObiekty(const QSet<int> &Ids);

    QToolButton *RzToolButton1 = nullptr; // "Odśwież"
    QWidget *Panel8 = nullptr;
    QToolButton *RzToolButton4 = nullptr; // "Usuń"
    QStackedWidget *PanelListy = nullptr;
    TListViewEx *ListViewEx1 = nullptr;
    QWidget *PanelBrak10 = nullptr;
    QLabel *LabelBrak10 = nullptr;
    QWidget *PanelBrakUzytkownikow = nullptr;
    QLabel *LabelBrakUzytkownikow = nullptr;
    QMenu *PopupMenuObiektyGrupa = nullptr;
    QAction *Usun1 = nullptr;
    QAction *ZaznaczWszystkie1 = nullptr;
    QAction *OdznaczWszystkie1 = nullptr;

public slots:
    void RzToolButton1Click();
    void UsunClick();
    void ListViewEx1Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The list, or the panel of an empty group.
    void PokazListeLubPanel();
    // One unsaved row of an object; false when it has no source to show.
    bool DodajNowyWiersz(const TTObject &Obiekt, bool ZWirtualnych, const QHash<qint32, int> &Urzadzenia);
    void UstawDyskietke();

    TFormSerwerOknoObiekty *Strona_;
};
