#pragma once
// The map editor's objects pane "Dostępne obiekty": the server's real objects
// grouped by device, the source of the drags onto the map and the group tabs.

#include "FormaDokowana.h"
#include "ListaObiektowUrzadzen.h"

#include <QIcon>

class QLabel;
class QMenu;
class QAction;
class QStackedWidget;
class QToolButton;
class TListViewEx;

class TFormMapObjects : public TFormaDokowana, public TSortowanieListy {
    Q_OBJECT
public:
    // Columns of ListViewEx1.
    enum { KolumnaNr = 0, KolumnaIDObject = 1, KolumnaIDSubGrupy = 2, KolumnaNazwa = 3, KolumnaXY = 4,
           KolumnaGrupa = 5 };
    // Images of the pane's image list.
    enum { ObrazZwykly = 0, ObrazZmieniony = 1, ObrazLokalizacja = 2 };
    // The drag's data type; the data is the object's position as text.
    static constexpr const char *TypPrzeciagania = "application/x-kestrova-obiekt";

    TFormMapObjects();
    ~TFormMapObjects() override;

    int IndexCiagnietegoObiektu = -1;

    QStackedWidget *Stos;
    TListViewEx *ListViewEx1;
    QLabel *PanelBrakUrzadzen;
    QLabel *PanelBrakObiektow;
    QToolButton *RzToolButtonPokaz;
    QMenu *PopupMenu1;
    QAction *PokazObiektNaMapie1;

    Q_INVOKABLE void Docked() override;
    Q_INVOKABLE void UnDocked() override;
    void WyswietlObiekty(bool CzyWyswietlicKarty);
    void OdswiezXYWszystkichObiektow();
    void OdswiezXYObiektu(int Index);
    void ZaznaczObiektNaLiscie(int Index);
    void ZmienIkoneDyskietki(int Index, bool Szara);
    void ZmienIdSubGrupy(int Index);

    // The row of the object at that position of SerwerTablicaObiektow; -1 when it has none.
    int WierszObiektu(int Index) const;
    // Handlers.
    void ListViewEx1Wybor();
    void PokazObiektNaMapieClick();
    void ListViewEx1ColumnClick(int Column);

protected:
    bool eventFilter(QObject *Obiekt, QEvent *Zdarzenie) override;

private:
    void UstawXY(int Wiersz);
    void RozpocznijPrzeciaganie();
    bool ZmianaZProgramu_ = false;
    QPoint PoczatekPrzeciagania_;
    bool MozePrzeciagac_ = false;
};

extern TFormMapObjects *FormMapObjects;
