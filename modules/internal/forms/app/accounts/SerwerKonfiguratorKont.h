#pragma once
// The accounts page "Użytkownicy": the user accounts of the server, one row per
// account of DB->SerwerTablicaKont, and the deletion of accounts. Adding and
// editing belong to the account dialog.
//
// Each row carries the account's IdUser; an action on a row finds the account
// again by that id when it runs, so a refill of the table between the click and
// the action never touches another account. The account in the first table
// position is never deleted from here.

#include "StronaKont.h"

class TFormSerwerKonfiguratorKont : public TStronaKont {
    Q_OBJECT
public:
    // Registers the page with the completion step.
    explicit TFormSerwerKonfiguratorKont(QWidget *parent = nullptr);
    ~TFormSerwerKonfiguratorKont() override;

    // Deletes the account at that table index after the question (not the first one).
    void UsunKonto(int IndeksElementu);
    // Deletes the accounts of the selected rows after one question (never the first one).
    void UsunKilkaKont(TListViewEx *SortListView);

    QMenu *PopupMenuListaUzytkownikow = nullptr;
    QAction *Dodajkonto1 = nullptr;
    QAction *Edytujkonto1 = nullptr;
    QAction *Usunkonto1 = nullptr;
    QAction *Usunwybranekonta1 = nullptr;

public slots:
    // Redraws the list from DB.
    void WyswietlKontaNaLiscie();
    // Wait window, task 5 and the fetches of the accounts with what they show.
    void RzToolButton1Click() override;
    void RzToolButton2Click() override;
    void RzToolButton3Click() override;
    void RzToolButton4Click() override;
    void Usunkonto1Click();
    void Usunwybranekonta1Click();
    void ListViewEx1DblClick() override;
    // Shows Panel7 and Panel8 as the selection allows.
    void ListViewEx1Click() override;
    // Shows the popup items that the selection allows.
    void PopupMenuListaUzytkownikowPopup();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The table index of the account of a row, looked up by its IdUser; -1 when
    // the account is gone.
    int IndeksKontaWiersza(int Row) const;
    // The selected row's account, or -1 (then the list is redrawn) when it is gone.
    int IndeksWybranegoKonta();
    // The account dialog over the main window.
    void PokazOknoKonta(const QString &Tryb, int IndeksElementu);

    bool m_pokazana = false;
};

extern TFormSerwerKonfiguratorKont *FormSerwerKonfiguratorKont;

// Opens the "Użytkownicy" tab of the main window, or brings it to the front;
// a new page fetches the accounts first. The page then redraws itself.
void PokazKarteUzytkownicy();
