#pragma once
// The tab page "Urządzenia": every device of the connected server, drawn from
// DB.SerwerTablicaUrzadzen. It starts adding, editing and deleting a device and
// the device configurator; every change goes to the server through the request
// queue and comes back through a reload of the device list.
//
// Each row carries its device's IdDevice (the hidden id column); an action
// looks the device up again by that id when it runs, so a reload between the
// drawing and the click never acts on another device. When the device is gone
// the list is redrawn and nothing else happens.

#include <QString>
#include <QWidget>

#include <functional>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QStackedWidget;
class QStatusBar;
class QToolButton;
class TListViewEx;

// The device dialogs, each PokazOkno(opener, mode, device index). Filled by the
// dialogs when they exist; an empty hook does nothing.
struct TOknaUrzadzen {
    std::function<void(QWidget *Opener, const QString &Tryb, int Indeks)> NoweUrzadzenie;
    std::function<void(QWidget *Opener, const QString &Tryb, int Indeks)> EdytujUrzadzenie;
};

extern TOknaUrzadzen OknaUrzadzen;

class TFormSerwerListaUrzadzen : public QWidget {
    Q_OBJECT
public:
    // Columns of ListViewEx1; KolumnaId is the hidden id column.
    enum Kolumna {
        KolumnaNr,
        KolumnaAktywnosc,
        KolumnaTyp,
        KolumnaNazwa,
        KolumnaOpis,
        KolumnaNumerSeryjny,
        KolumnaAdresMAC,
        KolumnaAdresIP,
        KolumnaPort,
        KolumnaMaster,
        KolumnaInterwal,
        KolumnaKonfiguracja,
        KolumnaDataDodania,
        KolumnaId,
    };
    // Images of the list's image list.
    enum Obraz { ObrazAktywne = 15, ObrazNieaktywne = 16, ObrazMaster = 17, ObrazSlave = 18 };

    explicit TFormSerwerListaUrzadzen(QWidget *parent = nullptr);
    ~TFormSerwerListaUrzadzen() override;

    // Deletes the devices of all selected rows after one question.
    virtual void UsunZaznaczoneUrzadzenia();
    // Deletes the device of list row IndeksElementu after a question.
    virtual void UsunUrzadzenie(int IndeksElementu);
    // Refills the list from the model, keeping the sort and the selected position.
    virtual void WyswietlNaLiscie();

    // The device of list row Row: its index in DB.SerwerTablicaUrzadzen, found
    // by the row's IdDevice; -1 when no such device is left.
    int IndeksUrzadzeniaWiersza(int Row) const;

    // Set once the user has sorted; until then a refill does not sort.
    bool CzySortowanieWlaczone = false;
    // 1 ascending, 0 descending; toggled at every header click.
    quint8 SortType = 0;
    int ColumnToSort = 0;

    // Controls.
    QWidget *PanelPrzyciskow = nullptr;
    QToolButton *RzToolButton1 = nullptr; // "Odśwież"
    QToolButton *RzToolButton2 = nullptr; // "Dodaj"
    QWidget *Panel7 = nullptr;
    QToolButton *RzToolButton3 = nullptr; // "Edytuj"
    QWidget *Panel8 = nullptr;
    QToolButton *RzToolButton4 = nullptr; // "Usuń"
    QStackedWidget *PanelListy = nullptr;  // ListViewEx1 or PanelBrak69 in front
    TListViewEx *ListViewEx1 = nullptr;
    QWidget *PanelBrak69 = nullptr;
    QLabel *LabelBrak = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    QPushButton *ButtonTest = nullptr;
    QMenu *PopupMenuListaUrzadzen = nullptr;
    QAction *DodajUrzadzenie1 = nullptr;
    QAction *EdytujUrzadzenie1 = nullptr;
    QAction *ZmienKonfiguracjeUrzadzenia1 = nullptr;
    QAction *UsunUrzadzenie1 = nullptr;

public slots:
    void RzToolButton1Click();
    void RzToolButton2Click();
    void RzToolButton3Click();
    void RzToolButton4Click();
    void LabelBrakClick();
    void ListViewEx1Click();
    void ListViewEx1DblClick();
    void ListViewEx1ColumnClick(int Column);
    void PopupMenuListaUrzadzenPopup();
    void ZmienKonfiguracjeUrzadzenia1Click();
    void ButtonTestClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
    void Posortuj();
    void PokazPrzyciskiEdycji(bool Widoczne);
    // The device of the one selected row; -1 when not exactly one row is
    // selected, or when its device is gone (the list is then redrawn).
    int WybraneUrzadzenie();
    void PokazOknoNowegoUrzadzenia();
    void UsunUrzadzenia(const QList<int> &Ids, const QString &Pytanie);
};

extern TFormSerwerListaUrzadzen *FormSerwerListaUrzadzen;

// Opens the page as the tab "Urządzenia" (KartyOknaGlownego.h): a new page
// fetches the device list first (task 13) with the wait window over the main
// window; then the page redraws itself.
void PokazKarteUrzadzenia();
