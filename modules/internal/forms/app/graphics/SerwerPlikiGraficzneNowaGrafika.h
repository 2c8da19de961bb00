#pragma once
// The graphic dialog: adds an SVG file to the server's graphics library
// ("Nowy") or changes the name, description or file of one ("Edytuj"). The
// chosen file goes to the server gzip-compressed, as a list of byte values
// (FormatGrafiki.h). Created once at start; a top-level window of its own.

#include "OknoDialogowe.h"

#include <QByteArray>
#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSvgWidget;

class TFormSerwerPlikiGraficzneNowaGrafika : public QWidget {
    Q_OBJECT
public:
    TFormSerwerPlikiGraficzneNowaGrafika();
    ~TFormSerwerPlikiGraficzneNowaGrafika() override;

    QString Tryb;
    int IndeksElementu = -1;
    TOtwierajacy FormaZKtorejPokazalem;
    QByteArray ObrazGrafikiT;
    qint64 ObrazGrafikaRozmiarPrzedKompresja = 0;
    QString ObrazGrafiki;
    bool MamGrafike = false;
    bool ZmienilemPlik = false;
    int PodgladObrazkaID = 0;
    int PodgladObrazkaIndex = -1;

    void PokazOkno(QWidget *FormaZKtorejPokazuje, const QString &Tryb, int IndeksElementu);
    void WczytajObrazekZDyskuIWyswietlWImage(const QString &Tryb, int Indeks, const QString &Sciezka);
    void UstawObrazekWRekordziePlikiGrafiki(const QString &SVG);
    void Spinner(bool Active);
    void DodajGrafike();
    void EdytujGrafike();

    // Controls.
    QLabel *Label2 = nullptr;
    QSvgWidget *SVG2Image1 = nullptr;
    QLabel *SVG2Image2 = nullptr;
    QProgressBar *Wskaznik = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *Edit5 = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QLabel *StaticText1 = nullptr;
    QLabel *LabelSzerokosc = nullptr;
    QLabel *StaticText3 = nullptr;
    QLabel *LabelWysokosc = nullptr;
    QLabel *StaticText4 = nullptr;
    QLabel *LabelRozmiar = nullptr;
    QLabel *StaticText6 = nullptr;
    QLabel *LabelSciezka = nullptr;
    QLabel *StaticText2 = nullptr;
    QLabel *LabelRozszerzenie = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;

public slots:
    void Button1Click();
    void Button2Click();
    void Edit5Change();
    void ObrazekClick();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Shows Obraz (an SVG text, one code unit per byte) in the preview and its sizes.
    void PokazPodglad(const QByteArray &Obraz);
    void UstawRozmiary(bool Widoczne);
    void PokazWierszSciezki(bool Widoczny);
    void Wyslij(int Kod, int Zadanie, const QString &Opis, bool ZPlikiem, qint32 IdPliku);
};

extern TFormSerwerPlikiGraficzneNowaGrafika *FormSerwerPlikiGraficzneNowaGrafika;
