#pragma once
// The server console of service mode: one command line at a time goes to the
// server's "console" path; the sent commands and the answers show as coloured,
// time-stamped lines. No wait window: further commands may go before an answer.

#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QWidget>

class TSerwerWatekKolejkaZapytan;

class QLabel;
class QPushButton;
class QTextEdit;
class QTimer;
class QToolButton;

class TFormOknoKonsola : public QWidget {
    Q_OBJECT
public:
    // Line kinds.
    enum TKierunek : quint8 { Odpowiedz = 0, Wyslane = 1, Blad = 2 };

    TFormOknoKonsola();
    ~TFormOknoKonsola() override;

    virtual void Pokaz(QWidget *Wlasciciel = nullptr);
    virtual void DodajLinijkeDoMemo(quint8 Kierunek, const QString &Text);
    virtual void WyslijRamke(const QString &Password, const QString &Komenda);

    // The colour of a line kind.
    static QColor KolorLinii(quint8 Kierunek);

    QToolButton *RzToolButton4 = nullptr; // "Wyczyść listę"
    QToolButton *RzToolButton9 = nullptr; // "Screenshot do schowka"
    QTextEdit *RichEdit1 = nullptr;
    QLabel *LabelZegar = nullptr;
    QPushButton *Button1 = nullptr; // "TEST"

public slots:
    void RzToolButton4Click();
    void RzToolButton9Click();
    void Button1Click();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
    // Sends the last line with the console password from service.cfg.
    void WyslijOstatniaLinie();
    QTimer *Zegar_ = nullptr;
    // Frames typed while another task was pending, in order; they go when the
    // queue is idle.
    QList<QPair<QString, QString>> CzekajaceRamki_;
    QPointer<TSerwerWatekKolejkaZapytan> KolejkaRamek_; // the session they wait for
    void WyslijCzekajaceRamki();
};

extern TFormOknoKonsola *FormOknoKonsola;
