#pragma once
// The user groups page "Grupy": the groups of DB->SerwerTablicaGrupUzytkownikow
// with their access levels, the users of the selected group, and the deletion
// of groups. Adding and editing belong to the group dialog.
//
// Rows carry the record's id; an action on a row finds its record again by that
// id when it runs. The group in the first table position is never deleted from
// here.

#include "StronaKont.h"

class TFormSerwerOknoGrupUzytkownikow : public TStronaKont {
    Q_OBJECT
public:
    // Registers the page with the completion step.
    explicit TFormSerwerOknoGrupUzytkownikow(QWidget *parent = nullptr);
    ~TFormSerwerOknoGrupUzytkownikow() override;

    // The users of the group at that table index in the users list.
    void WyswietlUzytkownikowZTejGrupy(int IndeksGrupy);
    // Deletes the group with that id after the question (never the first group).
    void UsunGrupe(qint32 ID);

    // ListViewEx1 holds the groups; sorting serves both lists.
    QStackedWidget *PanelPrawy = nullptr; // Panel9, or PanelBrakUzytkownikow in front
    QWidget *Panel9 = nullptr;
    QLabel *LabelWybierzGrupe = nullptr;
    TListViewEx *ListViewEx2 = nullptr;   // users of the selected group
    QWidget *PanelBrakUzytkownikow = nullptr;
    QLabel *LabelBrakUzytkownikow = nullptr;
    QMenu *PopupMenuGrupy = nullptr;
    QAction *Dodajgrupe1 = nullptr;
    QAction *Edytujgrupe1 = nullptr;
    QAction *Usungrupe1 = nullptr;
    QAction *Dodajuzytkownika1 = nullptr;

public slots:
    // Redraws the groups list from DB.
    void WyswietlGrupyNaLiscie();
    // Wait window, task 9 and the fetches of the groups with what they show.
    void RzToolButton1Click() override;
    void RzToolButton2Click() override;
    void RzToolButton3Click() override;
    void RzToolButton4Click() override;
    void Dodajuzytkownika1Click();
    void ListViewEx1Click() override;
    void ListViewEx1DblClick() override;
    void ListViewEx2DblClick();
    void PopupMenuGrupyPopup();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The table index of the selected group, found by its id; -1 (and a redraw
    // when it is gone) otherwise.
    int IndeksWybranejGrupy();
    void PokazListeUzytkownikow(bool Pokaz);
};

extern TFormSerwerOknoGrupUzytkownikow *FormSerwerOknoGrupUzytkownikow;

// Opens the "Grupy" tab of the main window, or brings it to the front; a new
// page fetches the groups first. The page then redraws itself.
void PokazKarteGrupy();
