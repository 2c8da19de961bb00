#pragma once
// One record of the "Warstwy" page: a 90-pixel panel showing one GIS layer
// (name, description, extent, colour, date). Clicking it selects it on the
// page; double-clicking opens the layer's style dialog.

#include <QWidget>

class QAction;
class QLabel;
class QMenu;
class TActivityIndicator;
class TFormMapLayersList;

class TFormMapLayerRekord : public QWidget {
    Q_OBJECT
public:
    // Colours of the main panel.
    static constexpr QRgb KolorNormalny = 0xFFFFFF;
    static constexpr QRgb KolorPodMysza = 0xE5F3FF;   // (229, 243, 255)
    static constexpr QRgb KolorZaznaczony = 0xCDE8FF; // (205, 232, 255)

    TFormMapLayerRekord(TFormMapLayersList *Strona, QWidget *parent);
    ~TFormMapLayerRekord() override;

    // The layer's index in DB.SerwerTablicaWarstw and its ID.
    int IndeksElementu = -1;
    int Id = -1;
    bool Zaznaczony = false;

    virtual void ZaznaczPanel();
    virtual void NajedzNaPanel();
    virtual void ZjedzZPanela();
    virtual void EdytujRekord() {}
    virtual void Spinner(bool Active);

    // The record's own colour: normal, or selected.
    void UstawZaznaczenie(bool Tak);
    QRgb KolorTla() const { return m_kolor; }

    QWidget *Panel1 = nullptr;
    QLabel *SVG2Image1 = nullptr;
    TActivityIndicator *ActivityIndicator1 = nullptr;
    QLabel *LabelNazwa = nullptr;
    QLabel *LabelWarstwaOpis = nullptr;
    QLabel *LabelWspolrzedne = nullptr;
    QWidget *PanelKolor = nullptr;
    QLabel *LabelWarstwaData = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *DodajWarstwe1 = nullptr;
    QAction *EdytujWarstwe1 = nullptr;
    QAction *UsunWarstwe1 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void UstawKolorTla(QRgb Kolor);

    TFormMapLayersList *m_strona;
    QRgb m_kolor = KolorNormalny;
};
