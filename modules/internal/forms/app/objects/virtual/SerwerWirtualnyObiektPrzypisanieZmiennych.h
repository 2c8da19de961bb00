#pragma once
// The assignment dialog: which server variables make up the virtual object
// being edited. The left list holds the active variables of all real objects,
// the right list the chosen ones; rows move between them by buttons, menus,
// keys, double clicks and drag and drop. "Zapisz" writes the right list into
// the assigned-variables pane and rebuilds the editor's TablicaZmiennych;
// nothing is sent to the server here. Created once and refilled at every opening.

#include "GrupyZmiennych.h"

#include "OknoDialogowe.h"

#include <QVector>
#include <QWidget>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QStackedWidget;
class QToolButton;
class TFormSerwerWirtualnyObiektPrzypisaneZmienne;
class TListViewEx;

class TFormSerwerWirtualnyObiektPrzypisanieZmiennych : public QWidget {
    Q_OBJECT
public:
    TFormSerwerWirtualnyObiektPrzypisanieZmiennych();
    ~TFormSerwerWirtualnyObiektPrzypisanieZmiennych() override;

    enum Kolumna { KolumnaLp, KolumnaIdZmiennej, KolumnaPusty, KolumnaNr, KolumnaNazwa, KolumnaJednostka,
                   KolumnaS };

    TOtwierajacy FormaZKtorejPokazalem;
    bool Dodalem = false;
    bool Usunalem = false;
    bool CzySortowanieWlaczone = false;
    int ColumnToSort = 0;
    bool SortType = false;
    // The groups of both lists (one per real object with variables), in order.
    QVector<TGrupaZmiennych> Grupy;

    void PokazOknoPrzypisaniaZmiennych(QWidget *FormaZKtorejPokazuje, const QString &Tryb, int IndeksElementu);
    // ZmiennePrzypisane: the pane's list; none when the pane does not exist.
    void WyswietlDostepneZmienne(const TListViewEx *ZmiennePrzypisane);
    void PrzypiszZaznaczoneZmienne();
    void OdpiszZaznaczoneZmienne();
    void PonumerujWpisyNaLiscie(TListViewEx *ListView);
    void PrzypiszZmienneDoNowegoWirtualnegoObiektu(TFormSerwerWirtualnyObiektPrzypisaneZmienne *GdziePyszpisac);

    void Button1Click(); // "Zapisz"
    void Button2Click(); // "Anuluj"

    QLabel *Label1 = nullptr;
    QToolButton *RzToolButton3 = nullptr;
    QToolButton *RzToolButton4 = nullptr;
    QToolButton *RzToolButton5 = nullptr;
    QToolButton *RzToolButton6 = nullptr;
    QToolButton *RzToolButton9 = nullptr;
    QToolButton *RzToolButton10 = nullptr;
    QStackedWidget *StosLewy = nullptr;
    TListViewEx *ListViewEx1 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label2 = nullptr;
    QToolButton *RzToolButton1 = nullptr;
    QToolButton *RzToolButton2 = nullptr;
    QToolButton *RzToolButton7 = nullptr;
    QToolButton *RzToolButton8 = nullptr;
    QToolButton *RzToolButton11 = nullptr;
    QToolButton *RzToolButton12 = nullptr;
    QStackedWidget *StosPrawy = nullptr;
    TListViewEx *ListViewEx2 = nullptr;
    QLabel *LabelBrak = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *PrzypiszZaznaczone1 = nullptr;
    QMenu *PopupMenu2 = nullptr;
    QAction *UsunPrzypisanie1 = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *Obiekt, QEvent *Zdarzenie) override;

private:
    TListViewEx *UtworzListe(const char *Nazwa);
    void Przenies(TListViewEx *Z, TListViewEx *Do);
    void PokazStrony();
    bool Przyjmij(QObject *Cel, QEvent *Zdarzenie);

    QPoint m_poczatekPrzeciagania;
};

extern TFormSerwerWirtualnyObiektPrzypisanieZmiennych *FormSerwerWirtualnyObiektPrzypisanieZmiennych;
