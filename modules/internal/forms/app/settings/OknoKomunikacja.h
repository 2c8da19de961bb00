#pragma once
// The tab page "Komunikacja": the LAN settings of the server machine
// (DB.SerwerNastawy.LAN). Saving new settings restarts the server machine,
// after which the program returns to the login window. Every request goes to
// "machine_settings" with the machine-settings password of service.cfg.
//
// With DHCP off, the address, mask and gateway must be IPv4 addresses before
// the question is asked: the machine would be out of reach with any other text.

#include <QString>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QStatusBar;
class QSvgWidget;
class QToolButton;
class TDyskietkaZapisu;

class TFormOknoKomunikacja : public QWidget {
    Q_OBJECT
public:
    explicit TFormOknoKomunikacja(QWidget *parent = nullptr);
    ~TFormOknoKomunikacja() override;

    virtual void ZmienStanKontrolek(bool Stan);
    virtual void WyswietlDane();
    virtual void PokazDyskietkeDoZapisu();
    virtual void SVGClick();
    virtual void UkryjDyskietke();
    virtual void WygenerujZapytanieDoNastaw(const QString &Password);
    virtual void ZrestartujSystem(const QString &Password);

    TDyskietkaZapisu *SVG = nullptr;

    QToolButton *RzToolButton1 = nullptr; // "Odśwież"
    QStackedWidget *PanelStron = nullptr; // the rows or PanelBrak in front
    QWidget *PanelWierszy = nullptr;
    QCheckBox *CheckBox1 = nullptr; // DHCP
    QLineEdit *Edit3 = nullptr;     // IP address
    QLineEdit *Edit1 = nullptr;     // subnet mask
    QLineEdit *Edit2 = nullptr;     // gateway
    QLineEdit *Edit4 = nullptr;     // MAC address
    QWidget *Panel7 = nullptr;
    QWidget *PanelBrak = nullptr;
    QSvgWidget *SVG2Image2 = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    QPushButton *ButtonTest = nullptr;

public slots:
    void RzToolButton1Click();
    void CheckBox1Click();
    void Edit3Change();
    void Edit1Change();
    void Edit2Change();
    void ButtonTestClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool Wypelniam = false;
};

extern TFormOknoKomunikacja *FormOknoKomunikacja;

// Opens the page as the tab "Komunikacja" (KartyOknaGlownego.h); it shows what
// the model holds and fetches nothing.
void PokazKarteKomunikacja();
