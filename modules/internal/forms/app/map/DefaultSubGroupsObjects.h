#pragma once
// The objects pane of the object groups editor ("Dostępne obiekty"): the
// server's real objects grouped by device, with their group, the source of the
// drags onto the editor's tiles and tabs. A row's "Nr" is the object's
// position in DB.SerwerTablicaObiektow + 1; a changed row shows the changed
// icon until the list is filled again.

#include "ListaObiektowUrzadzen.h"

#include <QWidget>

class QAction;
class QLabel;
class QMenu;
class QStackedWidget;
class TListViewEx;

class TFormDefaultSubGroupsObjects : public QWidget, public TSortowanieListy {
    Q_OBJECT
public:
    enum Kolumna { KolumnaNr, KolumnaIdObject, KolumnaIdSubGrupy, KolumnaNazwa, KolumnaGrupa };
    // MIME type of a drag from the list.
    static constexpr char TypPrzeciagania[] = "application/x-kestrova-obiekt";

    explicit TFormDefaultSubGroupsObjects(QWidget *parent = nullptr);
    ~TFormDefaultSubGroupsObjects() override;

    // Position in DB.SerwerTablicaObiektow of the object being dragged; -1 for none.
    int IndexCiagnietegoObiektu = -1;
    bool Dock = false;

    virtual void Docked();
    virtual void UnDocked();
    virtual void WyswietlObiekty(bool CzyWyswietlicKarty);
    virtual void ZmienIdSubGrupy(int Index);
    virtual void ZmienIkoneDyskietki(int Index, bool Szara);

    // The row of the object at position Index, or -1.
    int WierszObiektu(int Index) const;

    QLabel *LabelTytul = nullptr;
    QStackedWidget *PanelListy = nullptr;
    TListViewEx *ListViewEx1 = nullptr;
    QWidget *PanelBrakUrzadzen = nullptr;
    QWidget *PanelBrakObiektow = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *PokazObiektNaMapie1 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QPoint m_poczatek;
};

extern TFormDefaultSubGroupsObjects *FormDefaultSubGroupsObjects;
