#pragma once
// The system tree: the program's navigation pane, one node per configuration
// page, built from the model's counts. A click on a node opens its page as a
// tab of the main window.

#include "FormaDokowana.h"
#include "SerwerFunkcjePliki.h"

#include <QIcon>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QTreeWidget;
class QTreeWidgetItem;

// What a node of the tree opens.
enum class TStronaDrzewa {
    Komunikacja,
    Ogolne,
    DostepDoSystemu,
    Pliki,
    Urzadzenia,
    Powiazania,
    InterfejsWWW,
    GIS,
    Statystyki,
    Grupy,
    Grafiki,
    ObiektyRzeczywiste,
    PodgladMapy, // a new map editor window
    LokalizacjaObiektow,
    Warstwy,
    Uzytkownicy,
};

class TFormSerwerDrzewoSystemu : public TFormaDokowana {
    Q_OBJECT
public:
    // The role of a node's image index in TreeView1.
    static constexpr int RolaObrazka = Qt::UserRole + 1;
    static const QString WezelStatystyk; // "Statystyki i diagnostyka"

    TFormSerwerDrzewoSystemu();
    ~TFormSerwerDrzewoSystemu() override;

    // Not used.
    bool JestWiecejNizJednoUrzadzenie = false;

    // The DXF file that "TEST" packs; E/imp/test.dxf unless set.
    QString PlikTestowyDXF;

    // Opens the page of a node; by default through the main window's
    // page-opening procedures. Tests may replace it.
    static std::function<void(TStronaDrzewa)> OtworzStrone;
    static void OtworzStroneDomyslnie(TStronaDrzewa Strona);

    // Rebuilds every node from DB's counts, then DodajStatystyki.
    virtual void GenerateTree();
    // Opens the page of the selected node.
    virtual void TreeViewClickSupport();
    void Docked() override;
    void UnDocked() override;
    // Adds the root "Statystyki i diagnostyka" once, in service mode only.
    Q_INVOKABLE virtual void DodajStatystyki();

    // Where the pane is, as "program.cfg" keeps it.
    TSystemTreePlacement Umiejscowienie() const;

    QTreeWidget *TreeView1 = nullptr;
    // The node images by index.
    QList<QIcon> ImageList1;

public slots:
    void TreeView1Click();
    void ButtonTestClick();

protected:
    void FormShow() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTreeWidgetItem *DodajWezel(QTreeWidgetItem *Rodzic, const QString &Nazwa, int Obrazek);
};

extern TFormSerwerDrzewoSystemu *FormSerwerDrzewoSystemu;

// Shows the system tree; creates it docked in the main window's left area
// first when it does not exist. Its nodes are expanded.
void PokazDrzewoSystemu();

// The tree's placement for "program.cfg"; empty while the pane does not exist.
std::optional<TSystemTreePlacement> UmiejscowienieDrzewaSystemu();
