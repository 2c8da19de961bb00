#pragma once
// The line style of a GIS layer as the layer dialogs edit it: the colour box
// and the line width (1 to 10 by the arrows), and the settings panel of the
// two style dialogs built from them.

#include <QWidget>

struct TLayer;
class QLabel;
class QLineEdit;
class QPushButton;
class TUpDown;
class TWyborKoloru;

// The colour and width boxes: RzColorEdit1, Edit6 (two digits) with UpDown1,
// each in a row widget of its own, left-aligned. The arrows step the width.
struct TPolaStyluWarstwy {
    explicit TPolaStyluWarstwy(QWidget *Rodzic);

    TWyborKoloru *RzColorEdit1 = nullptr;
    QLineEdit *Edit6 = nullptr;
    TUpDown *UpDown1 = nullptr;
    QWidget *WierszKoloru = nullptr;
    QWidget *WierszGrubosci = nullptr;

    // One arrow step of the width.
    static void KrokGrubosci(QLineEdit *Edit6, bool Gora);
};

// The boxes of a style dialog, as the dialog's callers reach them.
struct TKontrolkiStyluWarstwy {
    QLabel *Label4 = nullptr; // the layer's name
    TWyborKoloru *RzColorEdit1 = nullptr;
    QLineEdit *Edit6 = nullptr;
    TUpDown *UpDown1 = nullptr;
    QPushButton *Button1 = nullptr; // "Zapisz"
    QPushButton *Button2 = nullptr; // "Anuluj"

    // The name, colour and width of the layer W.
    void PokazStyl(const TLayer &W) const;
};

// The settings of a style dialog: the title "Edytuj warstwę" (Label1), the
// layer's name, its colour and width, and "Anuluj" and "Zapisz", which is
// enabled exactly while a width is typed.
class TPanelStyluWarstwy : public QWidget, public TKontrolkiStyluWarstwy {
    Q_OBJECT
public:
    explicit TPanelStyluWarstwy(QWidget *Rodzic);

    // The dialog's bold title, also for the dialog's other panels.
    static QLabel *Tytul(QWidget *Rodzic);

    QLabel *LabelTytul = nullptr;
    TPolaStyluWarstwy Pola;

public slots:
    void SprawdzGrubosc();
};
