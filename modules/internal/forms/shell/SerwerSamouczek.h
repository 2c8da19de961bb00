#pragma once
// The help pane: a short help text ("card") for the tab in front of the main
// window. The main window chooses the card.

#include "FormaDokowana.h"

#include <QMap>

class QPlainTextEdit;
class QStackedWidget;

class TFormSerwerSamouczek : public TFormaDokowana {
    Q_OBJECT
public:
    TFormSerwerSamouczek();
    ~TFormSerwerSamouczek() override;

    // Brings the text of card Karta to the front; a number without a card
    // leaves the text in front as it is.
    Q_INVOKABLE virtual void PokazPomocNaTematKarty(int Karta);

    QStackedWidget *Panel2 = nullptr;
    QPlainTextEdit *MemoStart = nullptr;       // card 1
    QPlainTextEdit *MemoOgolne = nullptr;      // card 2
    QPlainTextEdit *MemoUrzadzenia = nullptr;  // card 3
    QPlainTextEdit *MemoUzytkownicy = nullptr; // card 4
    QPlainTextEdit *MemoGrupy = nullptr;       // card 5
    QPlainTextEdit *MemoDostep = nullptr;      // card 7
    QPlainTextEdit *MemoPliki = nullptr;       // card 8
    QPlainTextEdit *MemoGrafiki = nullptr;     // card 9
    QPlainTextEdit *MemoKomunikacja = nullptr; // card 10
    QPlainTextEdit *MemoGIS = nullptr;         // card 11

protected:
    void FormShow() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void MemoOgolneClick(QPlainTextEdit *Memo);

    QMap<int, QPlainTextEdit *> m_karty;
};

extern TFormSerwerSamouczek *FormSerwerSamouczek;

// Shows the help pane; creates it docked in the main window's right area first
// when it does not exist.
void PokazSamouczek();
