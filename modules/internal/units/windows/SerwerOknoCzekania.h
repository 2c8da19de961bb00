#pragma once
// The wait window: stands over the window whose requests run, shows what is
// being done, for how long and how far the queue and the transfer have got,
// and is the user's only way to abort the requests.

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QCloseEvent;
class QLabel;
class QProgressBar;
class QShowEvent;
class QTimer;

// A large spinning indicator.
class TActivityIndicator : public QWidget {
    Q_OBJECT
public:
    explicit TActivityIndicator(QWidget *parent = nullptr);

    bool Animate() const;
    void setAnimate(bool on);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QTimer *m_timer;
    int m_step = 0;
};

class TFormSerwerOknoCzekania : public QWidget {
    Q_OBJECT
public:
    // Bar numbers of the bar operations.
    enum { PasekKolejki = 1, PasekBajtow = 2 };

    TFormSerwerOknoCzekania();
    ~TFormSerwerOknoCzekania() override;

    // The window may close; set by UkryjSerwerOknoCzekania and a confirmed abort.
    bool ZamknacCzyNie = false;
    // Seconds shown.
    int Licznik = 1;
    // The form the window was last shown over.
    QPointer<QWidget> NaCzymPokazalem;

    // Gives the server address of the running queue; unset or empty when there
    // is no queue.
    std::function<QString()> AdresSerwera;

    // Position and maximum of a bar as set, before the control scales them.
    qint64 WartoscPaskaPostepu(int PasekPostepu) const;
    qint64 MaksimumPaskaPostepu(int PasekPostepu) const;

    QLabel *Label2;
    QWidget *Panel1;
    TActivityIndicator *ActivityIndicator1;
    QLabel *LabelStatus;
    QProgressBar *ProgressBar1; // bytes (bar 2)
    QProgressBar *ProgressBar2; // queue (bar 1)
    QLabel *RzStatusPane1;
    QLabel *RzFieldStatus1;
    QLabel *Label1;
    QLabel *Status;
    QTimer *TimerLicznik;

public slots:
    void PokazSerwerOknoCzekania(QWidget *FormaZKtorejPokazuj);
    void UkryjSerwerOknoCzekania(QWidget *FormaZKtorejPokazuj = nullptr);
    void EdytujNapis(const QString &Napis);
    void ZmienNapisStatus(const QString &Napis);
    void UstawWartoscMaksymalnaPaskaPostepu(int PasekPostepu, qint64 Wartosc);
    void WyzerujPasekPostepu(int PasekPostepu);
    void DodajDoWartosciPaskaPostepu(int PasekPostepu, qint64 Wartosc);
    void UstawDoWartosciPaskaPostepu(int PasekPostepu, qint64 Wartosc);
    void TimerLicznikTimer();

signals:
    // The user closed the window: the queue takes no further step until
    // PrzerwijZadanie or WznowKolejke.
    void WstrzymajKolejke();
    // The user confirmed the abort: stop the running request, drop the
    // connection, clear the queue and resume it (during a login: also tear the
    // queue down). The window closes right after.
    void PrzerwijZadanie();
    // The user declined the abort: the requests go on.
    void WznowKolejke();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    struct Pasek {
        QProgressBar *Kontrolka = nullptr;
        qint64 Maksimum = 0;
        qint64 Pozycja = 0;
    };

    void FormShow();
    void FormClose(QCloseEvent *event);
    bool WMSysCommandZamknij();
    void PokazOknaUrzadzenNaWierzchu();

    Pasek *pasek(int PasekPostepu);
    const Pasek *pasek(int PasekPostepu) const;
    static void ustawPasek(Pasek &p, qint64 maksimum, qint64 pozycja);

    Pasek m_pasekKolejki;
    Pasek m_pasekBajtow;
    QList<QPointer<QWidget>> m_zablokowane;
    bool m_kursorUstawiony = false;
    bool m_pytanieOtwarte = false;
    bool m_ukrytoPodczasPytania = false;
};

extern TFormSerwerOknoCzekania *FormSerwerOknoCzekania;
