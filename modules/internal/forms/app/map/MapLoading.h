#pragma once
// The progress window of the object location search ("Operacja w toku").

#include "KursorOczekiwania.h"
#include "OknoDialogowe.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QProgressBar;
class QTimer;

class TFormMapLoading : public QWidget {
    Q_OBJECT
public:
    TFormMapLoading();
    ~TFormMapLoading() override;

    bool ZamknacCzyNie = false;
    int Licznik = 1;
    TOtwierajacy NaCzymPokazalem;

    QLabel *LabelTytul;
    QLabel *LabelStatus;
    QProgressBar *ProgressBar1;
    QLabel *LabelLicznik;
    QTimer *TimerLicznik;

    // The running work: paused while the abort question is open, stopped on OK.
    std::function<void(bool Otwarte)> PytanieOPrzerwanie;
    std::function<void()> Przerwij;

    void Pokaz(QWidget *FormaZKtorejPokazuj);
    void ZmienNapisStatus(const QString &Napis);
    void DodajDoWartosciPaskaPostepu(int PasekPostepu, qint64 Wartosc);
    void WyzerujPasekPostepu(int PasekPostepu);
    void UstawWartoscMaksymalnaPaskaPostepu(int PasekPostepu, qint64 Wartosc);
    void UstawDoWartosciPaskaPostepu(int PasekPostepu, qint64 Wartosc);
    void EdytujNapis(const QString &Napis);
    void UkryjSerwerOknoCzekania(QWidget *FormaZKtorejPokazuj = nullptr);

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    qint64 Maksimum_ = 0;
    qint64 Pozycja_ = 0;
    void UstawPasek();
    // Held from the showing to the allowed close; a restore from the taskbar
    // shows the window again without taking a second one.
    std::optional<KursorOczekiwania> Kursor_;
};

extern TFormMapLoading *FormMapLoading;
