#pragma once
// The map editor's layers pane "Dostępne warstwy": the GIS layers with a colour
// swatch each; ticked layers are drawn over the map.

#include "FormaDokowana.h"

#include <QList>
#include <QPoint>

#include <functional>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QAction;
class QStackedWidget;
class QToolButton;

class TFormMapLayersMapEditor : public TFormaDokowana {
    Q_OBJECT
public:
    TFormMapLayersMapEditor();
    ~TFormMapLayersMapEditor() override;

    int WybranyIndeks = -1;

    QStackedWidget *Stos;
    QListWidget *RzCheckList1;
    QLabel *PanelBrakWarstw;
    QToolButton *ButtonEdytuj;
    QMenu *PopupMenu1;
    QAction *EdytujWarstwe1;

    Q_INVOKABLE void Docked() override;
    Q_INVOKABLE void UnDocked() override;
    void WyswietlWarstwy();
    void EdytujWarstwe();
    void ZmienKolorWSVG(int Index);

    // The layer position an item stands for: the number before its first "."
    // minus 1; -1 when there is none.
    static int PozycjaWarstwy(const QString &TekstPozycji);
    // The item text of layer Index: "1. name (description)".
    static QString TekstWarstwy(int Index);
    // The swatch SVG of a colour.
    static QString SVGProbki(const QString &KolorHtml);
    // Ids of the ticked layers, in list order.
    QList<int> IdZaznaczonychWarstw() const;
    bool JestZaznaczona() const;

    void RzCheckList1Wybor();
    void PopupMenu1Popup();

    // Opens the layer style dialog (another window's unit connects it):
    // opener, mode, layer position, mouse position.
    static inline std::function<void(QWidget *, const QString &, int, QPoint)> PokazOknoStyluWarstwy;

private:
    bool Wypelnianie_ = false;
};

extern TFormMapLayersMapEditor *FormMapLayersMapEditor;
