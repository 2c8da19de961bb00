#pragma once
// The user groups page "Grupy": the groups of DB->SerwerTablicaGrupUzytkownikow
// with their access levels, the users of the selected group, and the deletion
// of groups. Adding and editing belong to the group dialog.
//
// Rows carry the record's id; an action on a row finds its record again by that
// id when it runs. The group in the first table position is never deleted from
// here.

#include <QWidget>

class QAction;
class QLabel;
class QMenu;
class QStackedWidget;
class QToolButton;
class TListViewEx;

class TFormSerwerOknoGrupUzytkownikow : public QWidget {
    Q_OBJECT
public:
    // Registers the page with the completion step.
    explicit TFormSerwerOknoGrupUzytkownikow(QWidget *parent = nullptr);
    ~TFormSerwerOknoGrupUzytkownikow() override;

    // Header-click sorting of both lists.
    bool CzySortowanieWlaczone = false;
    int ColumnToSort = 0;
    bool SortType = false;

    // The users of the group at that table index in the users list.
    void WyswietlUzytkownikowZTejGrupy(int IndeksGrupy);
    // Deletes the group with that id after the question (never the first group).
    void UsunGrupe(qint32 ID);

    QWidget *Panel7 = nullptr;
    QWidget *Panel8 = nullptr;
    QToolButton *RzToolButton1 = nullptr; // "Odśwież"
    QToolButton *RzToolButton2 = nullptr; // "Dodaj"
    QToolButton *RzToolButton3 = nullptr; // "Edytuj", on Panel7
    QToolButton *RzToolButton4 = nullptr; // "Usuń", on Panel8
    QStackedWidget *PanelListy = nullptr; // the groups list, or PanelBrak in front
    TListViewEx *ListViewEx1 = nullptr;   // groups
    QWidget *PanelBrak = nullptr;
    QLabel *LabelBrak = nullptr;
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
    void RzToolButton1Click();
    void RzToolButton2Click();
    void RzToolButton3Click();
    void RzToolButton4Click();
    void Dodajuzytkownika1Click();
    void ListViewEx1Click();
    void ListViewEx1DblClick();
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
    void PoKliknieciuNaglowka(TListViewEx *Lista, int Column);
};

extern TFormSerwerOknoGrupUzytkownikow *FormSerwerOknoGrupUzytkownikow;

// Opens the "Grupy" tab of the main window, or brings it to the front; a new
// page fetches the groups first. The page then redraws itself.
void PokazKarteGrupy();
