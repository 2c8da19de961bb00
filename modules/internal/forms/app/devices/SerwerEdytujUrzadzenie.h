#pragma once
// The edit-device dialog: activity, name, description and refresh interval of
// one device, and for a master also its main and alternative address and port
// and the address-selection mode. One "edit_source" request; a top-level window
// created once.
//
// The device is the one shown when the dialog opened: its IdDevice and master
// flag are taken then, whatever the table holds when "Zapisz" is clicked.

#include "OknoDialogowe.h"

#include <QString>
#include <QWidget>

#include <optional>

class QCheckBox;
class QCloseEvent;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TUpDown;

class TFormSerwerEdytujUrzadzenie : public QWidget {
    Q_OBJECT
public:
    TFormSerwerEdytujUrzadzenie();
    ~TFormSerwerEdytujUrzadzenie() override;

    virtual void PokazOkno(QWidget *OknoZKtoregoPokazuje, const QString &Tryb, int IndeksElementu);
    virtual void EdytujUrzadzenie();
    // Combo index to "select_connect" text and back.
    virtual QString ZwrocTrybPracy(int Index) const;
    virtual int ZwrocIndexTrybuPracy(const QString &Tryb) const;

    int IndeksEdytowanego = -1;
    TOtwierajacy FormaZKtorejPokazalem;
    // 0 none, 43 failed, 100 accepted (written by the answer analyser).
    int WynikOperacji = 0;

    QLabel *Label2 = nullptr;
    QCheckBox *CheckBox1 = nullptr; // "Aktywność"
    QLabel *LabelTyp = nullptr;
    QLineEdit *EditNazwa = nullptr;
    QLineEdit *EditOpis = nullptr;
    QLabel *LabelAdresMAC = nullptr;
    QLabel *LabelNumerSeryjny = nullptr;
    QLineEdit *EditAdresIP = nullptr;
    QLineEdit *EditPort = nullptr;
    TUpDown *UpDown1 = nullptr;
    QLineEdit *Edit1 = nullptr; // alternative address
    QLineEdit *Edit2 = nullptr; // alternative port
    TUpDown *UpDown2 = nullptr;
    QLabel *LabelTrybWyboru = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QLineEdit *EditInterwal = nullptr;
    TUpDown *UpDownInterwal = nullptr;
    QPushButton *Button1 = nullptr; // "Zapisz"
    QPushButton *Button2 = nullptr; // "Anuluj"

public slots:
    void Button1Click();
    void Button2Click();
    void Edit1Change();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The rows shown for a master only (labels and controls).
    QList<QWidget *> WierszeAdresow;
    // The device as it was when the dialog opened.
    std::optional<qint32> IdUrzadzenia;
    bool Master = false;
};

extern TFormSerwerEdytujUrzadzenie *FormSerwerEdytujUrzadzenie;
