#pragma once
// The pane "Przypisane zmienne" of the virtual object editor: the variables
// assigned to the edited object, grouped by the real object they come from.
// It is the source of drags onto the synoptic view and the cards, and the list
// the assignment dialog rewrites. Listing an existing object here also
// rebuilds the editor's TablicaZmiennych from the model.
//
// The editor creates it on demand and docks it at its left; closing frees it.

#include "FormaDokowana.h"
#include "GrupyZmiennych.h"

#include <QVector>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QToolButton;
class TListViewEx;

class TFormSerwerWirtualnyObiektPrzypisaneZmienne : public TFormaDokowana {
    Q_OBJECT
public:
    TFormSerwerWirtualnyObiektPrzypisaneZmienne();
    ~TFormSerwerWirtualnyObiektPrzypisaneZmienne() override;

    enum Kolumna { KolumnaLp, KolumnaIdRecord, KolumnaIdVariable, KolumnaNr, KolumnaNazwa, KolumnaJednostka,
                   KolumnaS };

    // The groups of the list, in order.
    QVector<TGrupaZmiennych> Grupy;
    bool CzySortowanieWlaczone = false;
    int ColumnToSort = 0;
    bool SortType = false;

    void WyswietlPrzypisaneZmienne(const QString &Tryb, int IndeksElementu);
    // Lists the editor's working table as it is (a pane made again while the
    // editor is open starts with the object's variables, not empty).
    void WyswietlZmienneEdytora();
    void EdytujPrzypisaneZmienne();
    void ZaznaczZmiennaNaLiscie(qint32 IdRecord);
    void UstawStanSynoptykiNaLiscie(qint32 IdRecord, bool Wartosc);
    void ZmienNazweZmiennejNaLiscie(qint32 IdRecord, const QString &Nazwa);
    void RozwinWszystkieGrupy();
    void ZwinWszystkieGrupy();
    // The list, or PanelBrak when the list is empty, comes to the front.
    void PokazListeLubBrak();

    Q_INVOKABLE void Docked() override;
    Q_INVOKABLE void UnDocked() override;

    QFrame *Panel1 = nullptr;
    QToolButton *RzToolButton3 = nullptr;  // "Zaznacz wszystkie"
    QToolButton *RzToolButton4 = nullptr;  // "Odznacz wszystkie"
    QToolButton *RzToolButton9 = nullptr;  // "Rozwiń wszystkie grupy"
    QToolButton *RzToolButton10 = nullptr; // "Zwiń wszystkie grupy"
    QToolButton *RzToolButton5 = nullptr;  // opens the assignment dialog
    TListViewEx *ListViewEx1 = nullptr;
    QFrame *PanelBrak = nullptr;
    QLabel *LabelBrak = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *EdytujListe1 = nullptr;
    QAction *UsunZaznaczoneZmienne1 = nullptr;

protected:
    bool eventFilter(QObject *Obiekt, QEvent *Zdarzenie) override;
    void FormShow() override;

private:
    void WybranaZmienna();
    void ButtonTestClick();

    QPoint m_poczatekPrzeciagania;
};

extern TFormSerwerWirtualnyObiektPrzypisaneZmienne *FormSerwerWirtualnyObiektPrzypisaneZmienne;
