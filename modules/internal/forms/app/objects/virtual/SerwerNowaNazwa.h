#pragma once
// A small dialog that asks for one line of text and writes it where it was
// opened for: the name of the virtual object being edited ("Obiekt"), the
// name of one of its own cards ("Karta"), or the description on a tile of the
// graphics library ("OpisGrafiki"). The change is local; names reach the
// server when the object is saved. Created once and reused.

#include "OknoDialogowe.h"

#include <QWidget>

#include <functional>

class QCloseEvent;
class QLabel;
class QLineEdit;
class QPushButton;

class TFormSerwerNowaNazwa : public QWidget {
    Q_OBJECT
public:
    TFormSerwerNowaNazwa();
    ~TFormSerwerNowaNazwa() override;

    // The description label of tile IndeksElementu of the graphics page, or null.
    static std::function<QLabel *(int IndeksElementu)> OpisKafelkaGrafiki;

    QString CoEdytuje;         // "Obiekt", "Karta" or "OpisGrafiki"
    int IndeksElementu = -1;   // card number or tile index
    TOtwierajacy FormaZKtorejPokazalem;

    void PokazOkno(QWidget *FormaZKtorejPokazuje, const QString &CoEdytuje, int IndeksElementu);
    void ZmienNazwe(); // "Zapisz"

    QLabel *Label2 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QPushButton *Button1 = nullptr; // "Zapisz"
    QPushButton *Button2 = nullptr; // "Anuluj"

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void UstawNaglowek();
};

extern TFormSerwerNowaNazwa *FormSerwerNowaNazwa;
