#pragma once
// The tab page "Obiekty rzeczywiste": the real objects of DB, grouped by
// their device. A read-only view.

#include <QWidget>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QStackedWidget;
class QStatusBar;
class QToolButton;
class TListViewEx;

class TFormSerwerObiektyRzeczywiste : public QWidget {
    Q_OBJECT
public:
    explicit TFormSerwerObiektyRzeczywiste(QWidget *parent = nullptr);
    ~TFormSerwerObiektyRzeczywiste() override;

    bool CzySortowanieWlaczone = false;
    int ColumnToSort = 0;
    bool SortType = false;

    // The argument has no effect.
    void WyswietlObiektyRzeczywisteNaLiscie(bool CzyWyswietlicKarty);

    QToolButton *RzToolButton1 = nullptr; // "Odśwież", never shown
    QStackedWidget *PanelListy = nullptr;
    TListViewEx *ListViewEx1 = nullptr;
    QWidget *PanelBrak109 = nullptr;
    QLabel *LabelBrak109 = nullptr;
    QWidget *PanelBrakObiektow = nullptr;
    QLabel *LabelBrakObiektow = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    QPushButton *ButtonTest = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *ZaznaczWszystkie1 = nullptr;
    QAction *OdznaczWszystkie1 = nullptr;
    QAction *ZwinWszystkieGrupy1 = nullptr;
    QAction *RozwinWszystkieGrupy1 = nullptr;

public slots:
    void ListViewEx1ColumnClick(int Column);
    void LabelBrakObiektowClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};

extern TFormSerwerObiektyRzeczywiste *FormSerwerObiektyRzeczywiste;

// Opens "Obiekty rzeczywiste" (KartyOknaGlownego.h); a new page fetches the objects (task 16).
void PokazKarteObiektyRzeczywiste();
