#pragma once
// The preferences window: the program's version, the device configurator's
// path with its download, and the reset of the local settings.

#include "OknoDialogowe.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
struct TProgramSettings;

class TFormUstawienia : public QWidget {
    Q_OBJECT
public:
    TFormUstawienia();
    ~TFormUstawienia() override;

    // The page last asked for: 0 the root page, 1 the general page.
    quint8 OstatniaKarta = 0;
    virtual void WygenerujDrzewoUstawien();
    virtual void PrzygotujOkno();
    virtual void PokazStroneUstawien();
    virtual void ResetujUstawienia();
    virtual void PokazOknoPreferencji(QWidget *OknoZKtoregoPokazalem, quint8 Karta);

    // The configurator path into the settings, and back.
    void PobierzUstawienia(TProgramSettings &Ustawienia) const;
    void ZastosujUstawienia(const TProgramSettings &Ustawienia);

    QLabel *Label1 = nullptr;
    QTreeWidget *TreeView1 = nullptr;
    QStackedWidget *Strony = nullptr;
    QWidget *GridPanelKorzen = nullptr;
    QLabel *LabelWersja = nullptr;
    QWidget *GridPanelOgolne = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QPushButton *Button2 = nullptr; // "Resetuj ustawienia"
    QCheckBox *CheckBox2 = nullptr;
    QCheckBox *CheckBox3 = nullptr;
    QPushButton *Button1 = nullptr; // "Edytuj"
    QPlainTextEdit *Memo1 = nullptr;
    QPushButton *Button3 = nullptr; // download the configurator

public slots:
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void TreeView1Click();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    TOtwierajacy FormaZKtorejPokazalem;
};

extern TFormUstawienia *FormUstawienia;
