#pragma once
// The server list window of service mode: the entries of
// "dat\cfg\serverlist.cfg" as rows, added and changed through the entry dialog
// and deleted here. The file is rewritten whenever the window closes, and the
// login window's combo is refilled then.

#include "PlikListySerwerow.h"

#include "OknoDialogowe.h"

#include <QList>
#include <QWidget>

class QLabel;
class QToolButton;
class TListViewEx;

class TFormListaSerwerow : public QWidget {
    Q_OBJECT
public:
    TFormListaSerwerow();
    ~TFormListaSerwerow() override;

    TOtwierajacy OknoZKtoregoPokazywalem;

    // Shows the window centred over OknoZKtoregoPokazuje and disables it; Tryb
    // and IndeksElementu are not used.
    void PokazOkno(QWidget *OknoZKtoregoPokazuje, const QString &Tryb = QString(), int IndeksElementu = -1);
    void WczytajPlikZListaSerwerow();
    void ZapiszPlikZListaSerwerow();

    // The rows (the working copy); the entry dialog changes them.
    const QList<TWpisListySerwerow> &Wpisy() const { return Wpisy_; }
    void DodajWpis(const TWpisListySerwerow &Wpis);
    void ZmienWpis(int Indeks, const TWpisListySerwerow &Wpis);

    QLabel *Label1 = nullptr;
    QToolButton *RzToolButton2 = nullptr; // "Dodaj"
    QWidget *Panel7 = nullptr;
    QToolButton *RzToolButton3 = nullptr; // "Edytuj"
    QWidget *Panel8 = nullptr;
    QToolButton *RzToolButton4 = nullptr; // "Usuń"
    TListViewEx *ListViewEx1 = nullptr;

public slots:
    void ListViewEx1Click();
    void RzToolButton2Click();
    void RzToolButton3Click();
    void RzToolButton4Click();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormShow();
    void FormClose();
    void Wyswietl();

    QList<TWpisListySerwerow> Wpisy_;
    QList<TWpisListySerwerow> Wczytane_; // as the file held them
    bool PlikCaly_ = true;                // the file was read whole
};

extern TFormListaSerwerow *FormListaSerwerow;
