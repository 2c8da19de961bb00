#pragma once
// The service disk: the first LAN settings of a server written, enciphered, to
// "settings/net.cfg" on the removable volume labelled "OSTRELSV".

#include "NastawySieciowe.h"

#include "OknoDialogowe.h"

#include <QString>
#include <QWidget>

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

class TFormNetworkSettings : public QWidget {
    Q_OBJECT
public:
    TFormNetworkSettings();
    ~TFormNetworkSettings() override;

    // The root path of the service disk among the volumes, or empty.
    virtual QString ZnajdzDyskSerwisowy();
    virtual void UtworzDyskSerwisowy();
    // The JSON text of the controls; empty (and logged) on a failure.
    virtual QString WygenerujPlikNastaw();
    // The file text of the JSON text; nothing (and logged) when it cannot be
    // enciphered.
    virtual std::optional<QString> ZaszyfrujTekst(const QString &Tekst, const QByteArray &Klucz, const QByteArray &IV);
    virtual void PokazOkno(QWidget *FormaZKtorejPokazuje);

    QLabel *Label2 = nullptr;
    QScrollArea *ScrollBox1 = nullptr;
    QCheckBox *CheckBox1 = nullptr; // LAN "DHCP:"
    QLineEdit *Edit3 = nullptr;     // "Adres IP:"
    QLineEdit *Edit1 = nullptr;     // "Maska podsieci:"
    QLineEdit *Edit2 = nullptr;     // "Brama domyślna:"
    QLineEdit *Edit4 = nullptr;     // "Preferowany serwer DNS:"
    QLineEdit *Edit5 = nullptr;     // "Alternatywny serwer DNS:"
    QPushButton *Button1 = nullptr; // "Stwórz dysk"
    QWidget *PanelWiFi = nullptr;   // hidden
    QCheckBox *CheckBox2 = nullptr;
    QLineEdit *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr,
              *Edit11 = nullptr, *Edit12 = nullptr, *Edit13 = nullptr;
    QCheckBox *CheckBox3 = nullptr; // "Pokaż hasło"

public slots:
    void Button1Click();
    void CheckBox1Click();
    void CheckBox3Click();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    TOtwierajacy FormaZKtorejPokazalem;
};

extern TFormNetworkSettings *FormNetworkSettings;
