#pragma once
// The tab page "Warstwy": the server's GIS layers (DB.SerwerTablicaWarstw) as
// a vertical list of record panels, one per layer, in table order. From here a
// layer is imported, restyled or deleted; every change goes to the server
// through the request queue and comes back through a reload of the layer list.
//
// The selection is kept as the layer's ID; an action looks the layer up again
// by that ID when it runs, so a reload in between never acts on another layer.

#include <QList>
#include <QWidget>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QStatusBar;
class QToolButton;
class QVBoxLayout;
class TFormMapLayerRekord;

class TFormMapLayersList : public QWidget {
    Q_OBJECT
public:
    explicit TFormMapLayersList(QWidget *parent = nullptr);
    ~TFormMapLayersList() override;

    int IloscWarstw = 0;
    int ZaznaczonyIndeksElementu = -1;
    int ZaznaczonyID = -1;
    QList<int> ZaznaczoneID;
    QList<int> ZaznaczoneIndeksElementow;

    virtual void DodajDoListyZaznaczonych(int Id, int IndeksElementu);
    virtual int ZwrocIndeks(const QList<int> &Lista, int Wartosc) const;
    virtual void WyczyscListeZaznaczonych();
    // Rebuilds the records from DB, selecting again the record at the position
    // that was selected.
    virtual void WyswietlDostepneWarstwy();
    virtual void ZwolnijWszystkieRekordyPlikGrafiki();
    virtual TFormMapLayerRekord *DodajPanelZObrazkiem(int Id);
    virtual void UstawDaneWarstwyWRekordziePlikiWarstw(int IdForm, int IndeksWarstwy);
    virtual void UsunZaznaczenieWszystkichRekordowPlikGRafik();
    // Deletes the selected layer after a question.
    virtual void UsunWarstwe();
    // Opens the style dialog for the selected layer.
    virtual void EdytujWarstwe();

    // Selects the record (ZaznaczPanel of a record).
    void ZaznaczRekord(TFormMapLayerRekord *Rekord);
    // The record at position Pozycja ("Layer_" + Pozycja), or null.
    TFormMapLayerRekord *Rekord(int Pozycja) const;

    QWidget *PanelPrzyciskow = nullptr;
    QToolButton *RzToolButton1 = nullptr; // "Odśwież"
    QToolButton *RzToolButton2 = nullptr; // "Dodaj"
    QToolButton *RzToolButton3 = nullptr; // "Edytuj"
    QToolButton *RzToolButton4 = nullptr; // "Usuń"
    QStackedWidget *PanelListy = nullptr;
    QScrollArea *ListaWarstw = nullptr;
    QWidget *ZawartoscListy = nullptr;
    QWidget *PanelBrak69 = nullptr;
    QLabel *LabelBrak = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *DodajWarstwe1 = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    QPushButton *ButtonTest = nullptr;

public slots:
    void RzToolButton1Click();
    void RzToolButton2Click();
    void RzToolButton3Click();
    void RzToolButton4Click();
    void LabelBrakClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
    // The selected layer's index in DB; -1 when none is selected, or when it
    // is gone (the records are then rebuilt).
    int WybranaWarstwa();
    QVBoxLayout *m_ukladListy = nullptr;
};

extern TFormMapLayersList *FormMapLayersList;

// Opens the page as the tab "Warstwy" (KartyOknaGlownego.h): a new page fetches
// the layer list first (task 56) behind the wait window.
void PokazKarteWarstwy();
