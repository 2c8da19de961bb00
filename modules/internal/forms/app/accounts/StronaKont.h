#pragma once
// What the accounts pages and their dialogs build and send alike: the frame of
// a list page, the labels shown in place of an empty list, the popup items, the
// refill of a list, the fetch of groups and accounts and the requests of the
// database forwarding.

#include "Json.h"

#include <QString>
#include <QWidget>
#include <functional>

class QAction;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;
class TAvatarBox;
class TListViewEx;
class TSerwerWatekKolejkaZapytan;

// The frame of a list page: the tool bar ("Dodaj", "Odśwież", "Edytuj" on
// Panel7, "Usuń" on Panel8), the list ListViewEx1 with PanelBrak in front of it
// while it is empty, and the header-click sorting. A click on LabelBrak adds
// the first record; a double click on the list or on PanelBrak is
// ListViewEx1DblClick.
class TStronaKont : public QWidget {
    Q_OBJECT
public:
    // Header-click sorting: the user has sorted, by which column, ascending.
    bool CzySortowanieWlaczone = false;
    int ColumnToSort = 0;
    bool SortType = false;

    QWidget *Panel7 = nullptr;
    QWidget *Panel8 = nullptr;
    QToolButton *RzToolButton1 = nullptr; // "Odśwież"
    QToolButton *RzToolButton2 = nullptr; // "Dodaj"
    QToolButton *RzToolButton3 = nullptr; // "Edytuj", on Panel7
    QToolButton *RzToolButton4 = nullptr; // "Usuń", on Panel8
    QStackedWidget *PanelListy = nullptr; // the list, or PanelBrak in front
    TListViewEx *ListViewEx1 = nullptr;
    QWidget *PanelBrak = nullptr;
    QLabel *LabelBrak = nullptr;

public slots:
    virtual void RzToolButton1Click() = 0;
    virtual void RzToolButton2Click() = 0;
    virtual void RzToolButton3Click() = 0;
    virtual void RzToolButton4Click() = 0;
    virtual void ListViewEx1Click() = 0;
    virtual void ListViewEx1DblClick() = 0;

protected:
    // The page's layout holds the tool bar; the page places PanelListy itself.
    TStronaKont(QWidget *parent, const QString &TekstBraku);
    bool eventFilter(QObject *watched, QEvent *event) override;
    // After a refill: false with PanelBrak in front of an empty list; else the
    // list in front, sorted as the user sorted it.
    bool PokazListe();
    // The row of a single selection, or -1.
    int JedynyWybrany() const;
    void PoKliknieciuNaglowka(TListViewEx *Lista, int Column);
    // The popup of ListViewEx1, named Nazwa.
    QMenu *MenuListy(const char *Nazwa);

    QVBoxLayout *Uklad = nullptr;
};

// The accounts pages' tool buttons: 24 x 24 icons, the button sized to fit.
void DuzaIkona(QToolButton *Przycisk);
// A centred, wrapped plain-text label named Nazwa.
QLabel *EtykietaBraku(QWidget *Rodzic, const char *Nazwa, const QString &Tekst);
// A panel named NazwaPanelu holding such a label (Etykieta), with the pointing hand:
// a click on it adds the first record.
QWidget *PanelBraku(QWidget *Rodzic, const char *NazwaPanelu, const char *NazwaEtykiety, const QString &Tekst,
                    QLabel *&Etykieta);

// Refills the list: Wiersze adds the rows of DB to the emptied list (without
// DB it stays empty); the list's update bracket closes also when it throws.
void WypelnijListe(TListViewEx *Lista, const std::function<void()> &Wiersze);

// Groups, accounts, their objects and browser subgroups under the wait window
// over the main window, with that task code; nothing without a queue.
void PobierzGrupyIKonta(QWidget *Strona, int Zadanie);
// A request of the database forwarding with its parameters.
void WyslijDoBazy(TSerwerWatekKolejkaZapytan *Kolejka, const QString &Opis, int KodZapytania, Json::Value Parametry);
// The wait window over Nad, the task code, then the request; nothing without a queue.
void WyslijDoBazyZCzekaniem(QWidget *Nad, int Zadanie, const QString &Opis, int KodZapytania, Json::Value Parametry);

// A password box masked or shown.
void MaskujHaslo(QLineEdit *Pole, bool Maskuj);
// A one-line box named Nazwa, with the hint as its tooltip and placeholder.
QLineEdit *PoleTekstowe(QWidget *Rodzic, const char *Nazwa, const QString &Podpowiedz, int Dlugosc);

// The frame of a dialog: a window that does not end the program, named Nazwa,
// its layout (margins 16 and 12, spacing Odstep) and in it the bold header
// Label2, Powiekszenie times the usual size.
QVBoxLayout *UkladDialogu(QWidget *Dialog, const char *Nazwa, int Odstep);
QLabel *NaglowekDialogu(QWidget *Dialog, const QString &Tekst, qreal Powiekszenie);
// The middle row of a dialog with the avatar box on its left.
QHBoxLayout *RzadZAvatarem(QWidget *Dialog, TAvatarBox *&Box);
// Chooses a picture file for the avatar box.
void WybierzAvatar(QWidget *Dialog, TAvatarBox *Box);
// Escape closes the dialog; true when it did.
bool ZamknijPoEscape(QWidget *Dialog, QKeyEvent *Klawisz);
