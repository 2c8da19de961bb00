#pragma once
// The "Właściwości" window of the virtual object editor. The upper part edits
// the object (name, background graphic, description, base font size of the
// synoptic), the lower part the variable pressed on the synoptic, dropped onto
// it or selected in the assigned-variables pane. Every change goes straight
// into the editor's working data and is redrawn; the only request sent from
// here is the download of a background graphic. It also shows the pointer
// position over the synoptic.
//
// The editor creates it on demand and docks it at its right; closing frees it.

#include "FormaDokowana.h"
#include "SerwerDB.h"

#include <QColor>

#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QToolButton;
class TFormSerwerNowyWirtualnyObiekt;
class TUpDown;
class TWyborKoloru;
struct TWlasciwosciObiektu;
enum class TPrzyciskStrzalki;

class TFormSerwerWirtualnyObiektWlasciwosci : public TFormaDokowana {
    Q_OBJECT
public:
    TFormSerwerWirtualnyObiektWlasciwosci();
    ~TFormSerwerWirtualnyObiektWlasciwosci() override;

    // Id of the variable shown (-1 when none) and its index in the editor's table.
    qint32 IdKliknietej = -1;
    qint32 IndeksWTablicy = -1;

    void PokazWlasciwosciObiektu();
    void WyswietlDostepneGrafiki();
    void PokazWlasciwosciZmiennej(qint32 IdRecord);
    void UkryjWlasciwosciZmiennej();
    void ZmienStanSynoptyki(bool Checked);
    static void UstawIndexTypuZmiennej(QComboBox *Pole, quint8 Typ);
    // Nastawa: 1 display kind, 2 name, 3 bold, 4 italic, 5 underline, 6 colour.
    void ZmienUstawienieZminnej(qint32 IdRecord, quint8 Nastawa);
    void WyswietlRozmiarCzcionki();
    // The shown variable's font size again (after the default font step).
    void WyswietlRozmiarCzcionkiZmiennej();
    void BlokujRozmiarCzcionkiObiekt(bool Stan);
    void PokazOpcjeCzcionki(bool Tryb);
    // Selects item Pozycja of the graphic list ("Brak" is 0) without acting on it.
    void WybierzPozycjeGrafiki(int Pozycja);

    Q_INVOKABLE void Docked() override;
    Q_INVOKABLE void UnDocked() override;

    // The colour of the picker; Zmiana runs its change handler.
    QColor Kolor() const;
    void UstawKolor(const QColor &Kolor, bool Zmiana);

    // Handlers.
    void Edit3Exit();
    void Edit5Exit();
    void ComboBox1Change();
    void UpDown4Click(TPrzyciskStrzalki Button);
    void Edit2Exit();
    void CheckBox5MouseUp();
    void ComboBox6Change();
    void UpDown3Click(TPrzyciskStrzalki Button);
    void RzToolButton3Click();
    void RzToolButton4Click();
    void RzToolButton5Click();
    void RzColorEdit1Change();

    // Object part.
    QLabel *Label7 = nullptr; // "Obiekt:"
    QLabel *Label8 = nullptr;
    QLineEdit *Edit3 = nullptr;
    QLabel *Label9 = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QLabel *Label10 = nullptr;
    QLineEdit *Edit5 = nullptr;
    QLabel *LabelRozmiarCzcionki = nullptr;
    QLineEdit *Edit7 = nullptr;
    TUpDown *UpDown4 = nullptr;
    // Variable part.
    QFrame *PanelWlasciwosci = nullptr;
    QLabel *Label14 = nullptr; // "Zmienna:"
    QLabel *Label11 = nullptr;
    QLabel *LabelID = nullptr;
    QLabel *Label4 = nullptr;
    QLineEdit *Edit2 = nullptr;
    QLabel *Label5 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QLabel *Label6 = nullptr;
    QComboBox *ComboBox30 = nullptr;
    QLabel *Label32 = nullptr;
    QCheckBox *CheckBox5 = nullptr;
    QLabel *Label31 = nullptr;
    QComboBox *ComboBox6 = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *Edit6 = nullptr;
    TUpDown *UpDown1 = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *Edit1 = nullptr;
    TUpDown *UpDown2 = nullptr;
    QLabel *Label12 = nullptr;
    QLineEdit *Edit4 = nullptr;
    TUpDown *UpDown3 = nullptr;
    QLabel *Label13 = nullptr;
    QToolButton *RzToolButton3 = nullptr;
    QToolButton *RzToolButton4 = nullptr;
    QToolButton *RzToolButton5 = nullptr;
    TWyborKoloru *RzColorEdit1 = nullptr;
    // Readout.
    QLabel *LabelX = nullptr;
    QLabel *LabelY = nullptr;

protected:
    void FormShow() override;
    bool eventFilter(QObject *Obiekt, QEvent *Zdarzenie) override;

private:
    void UtworzKontrolki();
    // The font-size step shared by both up-downs: the difference stepped, or
    // nothing when the box holds no number.
    static std::optional<double> Krok(TPrzyciskStrzalki Button, QLineEdit *Edit);
    const TVariable *Zmienna();

    bool m_rozmiarOdblokowany = true;
};

extern TFormSerwerWirtualnyObiektWlasciwosci *FormSerwerWirtualnyObiektWlasciwosci;

// The editor's hook: creates the window (when it is missing) for `Edytor`.
TWlasciwosciObiektu UtworzOknoWlasciwosci(TFormSerwerNowyWirtualnyObiekt *Edytor);
