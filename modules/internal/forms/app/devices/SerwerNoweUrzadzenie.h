#pragma once
// The add-device dialog. A device is added in one of two ways:
// - address mode: the server probes the address and port the user gives
//   ("get_device_info") and the dialog shows what the device reported;
// - waiting-room mode (the default): the dialog polls the server's waiting room
//   once a second and the user picks one of the devices that announced
//   themselves.
// Both end in one "add_source" request. A top-level window created once.
//
// The waiting-room poll is a background fetch: it is queued only while no
// foreground task is pending and the queue is idle, else it tries again on the
// next tick. A row of the waiting-room list carries the index of its entry, and
// a refill keeps the selection on the same device (by its MAC address), also
// after the list was sorted.

#include "Json.h"

#include "OknoDialogowe.h"

#include <QList>
#include <QString>
#include <QWidget>

class QCloseEvent;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTimer;
class TListViewEx;
class TUpDown;

class TFormSerwerNoweUrzadzenie : public QWidget {
    Q_OBJECT
public:
    // Columns of ListViewEx1; KolumnaId (hidden) holds the waiting-room index.
    enum Kolumna { KolumnaTyp, KolumnaNazwa, KolumnaNumerSeryjny, KolumnaId };

    TFormSerwerNoweUrzadzenie();
    ~TFormSerwerNoweUrzadzenie() override;

    virtual void WyswietlInformacjeUradzenia(int ItemIndex);
    // The probe answer's "results" (called by the answer parser).
    virtual void PrzeanalizujDane(const Json::Value &Dane);
    virtual void PobierzOpisUrzadzenia();
    virtual void PokazOkno(QWidget *OknoZKtoregoPokazuje, const QString &Tryb, int IndeksElementu);
    virtual void PokazUkryjKontrolki(bool Stan);
    virtual void WyswietlOdebranieInformacje();
    virtual void DodajUrzadzenieDoBazy();
    virtual void WyswietlDostepneUrzadzeniaNaLiscie();
    virtual QString ZwrocTrybPracy(int Index) const;
    virtual void PobierzListeUrzadzen();

    // Last probe answer.
    QString Typ;
    int Hardware = 0;
    QString Firmware;
    QString NumerSeryjny;
    QString NazwaWyswietlana;
    QString AdresMAC;
    QString AdresIP;
    int Port = 0;
    int Interwal = 60;
    bool OdebralemInformacje = false;
    bool SourceExists = false;
    // The last probe was answered with the device's data.
    bool OdpowiedzSondy = false;
    // Position of the selected waiting-room row, -1 for none; Wyswietlany the
    // position whose details are shown.
    int SelectedItem = -1;
    int Wyswietlany = -1;
    // 0 none, 43 failed, 100 accepted (written by the answer analyser).
    int WynikOperacji = 0;
    bool CzySortowanieWlaczone = false;
    quint8 SortType = 0;
    int ColumnToSort = 0;

    TOtwierajacy FormaZKtorejPokazalem;

    // Controls.
    QRadioButton *RzRadioButton2 = nullptr; // "Znam numer seryjny urządzenia"
    QRadioButton *RzRadioButton1 = nullptr; // "Znam Adres IP urządzenia"
    QLabel *Label2 = nullptr;
    QPushButton *Button1 = nullptr; // "Dodaj"
    QPushButton *Button2 = nullptr; // "Anuluj"

    QWidget *PanelAdresIPPort = nullptr;
    QLineEdit *EditAdresIP = nullptr;
    QLineEdit *EditPort = nullptr;
    TUpDown *UpDown1 = nullptr;
    QPushButton *ButtonSprawdzPolaczenie = nullptr;
    QLabel *StaticTyp = nullptr;
    QLineEdit *EditNazwaUrzadzenia = nullptr;
    QLabel *StaticNumerSeryjny = nullptr;
    QLabel *StaticAdresMAC = nullptr;
    QLineEdit *Edit1 = nullptr; // alternative address
    QLineEdit *Edit2 = nullptr; // alternative port
    TUpDown *UpDown2 = nullptr;
    QLabel *LabelTrybWyboru = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QLineEdit *EditInterwal = nullptr;
    TUpDown *UpDownInterwal = nullptr;
    QLineEdit *EditOpis = nullptr;
    QLineEdit *EditHasloAdministratora = nullptr;
    QLabel *LabelInfo = nullptr;

    QWidget *PanelAdresMACNrSeryjny = nullptr;
    QStackedWidget *PanelListy = nullptr;
    QLabel *LabelBrak = nullptr; // "Nie znalazłem dostępnych urządzeń ;("
    TListViewEx *ListViewEx1 = nullptr;
    QGroupBox *GroupBoxWybrane = nullptr; // "Wybrane urządzenie"
    QLabel *StaticText15 = nullptr;       // type
    QLineEdit *Edit5 = nullptr;           // name
    QLabel *StaticText14 = nullptr;       // MAC address
    QLabel *StaticText16 = nullptr;       // serial number
    QLineEdit *Edit3 = nullptr;           // description
    QLineEdit *Edit4 = nullptr;           // administrator password

    QTimer *Timer1 = nullptr;

public slots:
    void RzRadioButton1Click();
    void RzRadioButton2Click();
    void ButtonSprawdzPolaczenieClick();
    void EditAdresIPChange();
    void Edit1Change();
    void EditHasloAdministratoraChange();
    void Edit4Change();
    void Button1Click();
    void Button2Click();
    void Timer1Timer();
    void ListViewEx1Click();
    void ListViewEx1ColumnClick(int Column);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
    void Posortuj();
    // The waiting-room entry of list row Row; -1 when there is none.
    int WpisWiersza(int Row) const;
    bool WierszZaznaczony() const;
    QString WyswietlanyMAC;
    // Every label and control of both detail groups.
    QList<QWidget *> Szczegoly;
};

extern TFormSerwerNoweUrzadzenie *FormSerwerNoweUrzadzenie;
