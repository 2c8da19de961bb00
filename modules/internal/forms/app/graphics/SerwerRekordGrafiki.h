#pragma once
// One tile of the graphics page: the picture of one file of the server's
// library (once downloaded), its name, date, description, size and format.
// The tile reports clicks to its page; the page keeps the selection.

#include <QString>
#include <QWidget>

class QLabel;
class QProgressBar;
class QSvgWidget;
class TFormSerwerPlikiGrafiki;

class TFormSerwerRekordGrafiki : public QWidget {
    Q_OBJECT
public:
    static constexpr int Wysokosc = 90;

    TFormSerwerRekordGrafiki(TFormSerwerPlikiGrafiki *Strona, QWidget *parent);

    int IndeksElementu = -1; // the file's index in SerwerTablicaGrafik when the page was built
    int Id = 0;              // the file id

    // The activity indicator; asked for from the request road, run here.
    void Spinner(bool Active);
    // Selects the tile (Shift or Ctrl add to the page's selection).
    void ZaznaczPanel(Qt::KeyboardModifiers Klawisze);
    void NajedzNaPanel();
    void ZjedzZPanela();
    // Opens the graphic dialog over the main window for this tile.
    void EdytujRekord();
    // Background: white, pointed at, or selected.
    void UstawKolor(bool Zaznaczony);
    bool Zaznaczony() const { return Zaznaczony_; }

    // Controls.
    QWidget *Panel1 = nullptr;
    QSvgWidget *SVG2Image1 = nullptr; // the picture
    QLabel *SVG2Image2 = nullptr;     // placeholder: SVG not downloaded
    QLabel *SVG2Image3 = nullptr;     // placeholder: PNG not downloaded
    QProgressBar *Wskaznik = nullptr; // activity indicator
    QLabel *LabelNazwa = nullptr;
    QLabel *LabelGrafikaData = nullptr;
    QLabel *LabelGrafikaOpis = nullptr;
    QLabel *LabelGrafikaXY = nullptr;
    QLabel *LabelGrafikaRozmiar = nullptr;
    QLabel *LabelRozszerzenie = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void UstawTlo(const QColor &Kolor);

    TFormSerwerPlikiGrafiki *Strona_;
    bool Zaznaczony_ = false;
};
