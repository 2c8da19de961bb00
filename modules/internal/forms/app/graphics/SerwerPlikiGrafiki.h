#pragma once
// The tab page "Grafiki": one tile per file of the server's graphics library
// (DB.SerwerTablicaGrafik), with the picture once it has been downloaded. From
// here the user adds and edits files (the graphic dialog), downloads their
// pictures and deletes them.
//
// Tiles are named "Graphic_" + index inside the scroll box ListaGrafik. The
// selection keeps the clicked tiles' ids and indexes in click order. The model
// may be refilled without the tiles being rebuilt, so everything a tile does
// looks its file up again by its id.

#include <QList>
#include <QString>
#include <QVector>
#include <QWidget>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;
class TFormSerwerRekordGrafiki;
struct TFileGraphic;

class TFormSerwerPlikiGrafiki : public QWidget {
    Q_OBJECT
public:
    explicit TFormSerwerPlikiGrafiki(QWidget *parent = nullptr);
    ~TFormSerwerPlikiGrafiki() override;

    int IloscObrazkow = 0;
    int ZaznaczonyIndeksElementu = -1;
    int ZaznaczonyID = -1;
    QVector<int> ZaznaczoneID;
    QVector<int> ZaznaczoneIndeksElementow;
    int PodgladObrazkaIndex = -1;

    void WyswietlDostepneGrafiki();
    void DodajPanelZObrazkiem(int Id);
    // The tile of Graphic's file gets its texts (IdForm: its row, unused otherwise).
    void UstawDaneObrazkaWRekordziePlikiGrafiki(int IdForm, const TFileGraphic &Graphic);
    // The tile of the file in row IdForm of SerwerTablicaGrafik gets SVG.
    void UstawObrazekWRekordziePlikiGrafiki(int IdForm, const QString &SVG);
    // The tiles whose pictures were asked for since the last call get them.
    void PokazPobraneObrazy();
    void ZwolnijWszystkieRekordyPlikGrafiki();
    void UsunZaznaczenieWszystkichRekordowPlikGRafik();
    void DodajDoListyZaznaczonych(int Id, int IndeksElementu);
    void WyczyscListeZaznaczonych();
    void UsunGrafike(int IndeksElementu);
    void UsunGrafiki();

    // The tile of that index, or null.
    TFormSerwerRekordGrafiki *Rekord(int IdForm) const;
    // The tile of file Id, or null.
    TFormSerwerRekordGrafiki *RekordPliku(int Id) const;
    // Called by a tile.
    void KliknietoRekord(TFormSerwerRekordGrafiki *Rekord, Qt::KeyboardModifiers Klawisze);
    void PokazMenuRekordu(TFormSerwerRekordGrafiki *Rekord, const QPoint &Gdzie);
    // Opens the graphic dialog over the main window.
    void PokazOknoGrafiki(const QString &Tryb, int Indeks);
    // Opens the graphic dialog for file Id ("Edytuj"); a file gone from the model rebuilds the tiles.
    void EdytujPlik(int Id);

    // Controls.
    QToolButton *RzToolButton1 = nullptr; // "Odśwież"
    QToolButton *RzToolButton2 = nullptr; // "Dodaj"
    QToolButton *RzToolButton3 = nullptr; // "Edytuj"
    QToolButton *RzToolButton4 = nullptr; // "Usuń"
    QPushButton *ButtonTest1 = nullptr;
    QPushButton *ButtonTest2 = nullptr;
    QStackedWidget *PanelStrony = nullptr;
    QScrollArea *ListaGrafik = nullptr;
    QWidget *PanelBrak = nullptr;
    QLabel *LabelBrak = nullptr;
    QMenu *PopupMenuLista = nullptr;
    QAction *DodajGrafike1 = nullptr;
    QAction *PobierzWszystkieGrafiki1 = nullptr;
    QMenu *PopupMenuRekord = nullptr;
    QAction *DodajNowaGrafike1 = nullptr;
    QAction *PobierzPodgladGrafiki1 = nullptr;
    QAction *Edytuj1 = nullptr;
    QAction *UsunGrafike1 = nullptr;
    QAction *PobierzWszystkieGrafiki2 = nullptr;

public slots:
    void RzToolButton1Click();
    void DodajClick();
    void PobierzPodgladGrafikiClick();
    void PobierzWszystkieGrafikiClick();
    void UsunGrafikeClick();
    void RzToolButton3Click(); // "Edytuj": the selected tile
    void RzToolButton4Click(); // "Usuń": the selected tiles
    void ButtonTestClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void UsunPliki(const QList<int> &Ids, const QString &Pytanie);

    QWidget *Zawartosc_ = nullptr;        // inside ListaGrafik
    QVBoxLayout *UkladZawartosci_ = nullptr;
    QVector<TFormSerwerRekordGrafiki *> Rekordy_;
    TFormSerwerRekordGrafiki *RekordMenu_ = nullptr; // the tile whose popup opened
    QVector<int> PobieraneObrazy_;                  // file ids whose pictures were asked for
};

extern TFormSerwerPlikiGrafiki *FormSerwerPlikiGrafiki;

// Opens "Grafiki" (KartyOknaGlownego.h); a new page fetches the file list (task 24).
void PokazKarteGrafiki();
