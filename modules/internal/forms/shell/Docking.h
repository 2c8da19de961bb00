#pragma once
// The arrangement of a main window's dockable panes, kept between runs in
// E/dat/cfg/dock.xml, and the switch that locks the main window and its panes
// while a top-level editor is open.

#include <QByteArray>
#include <QList>
#include <QMainWindow>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <functional>
#include <map>

class QDockWidget;

// The docking styles a layout file names by id (0 to 4). The program docks
// with the tabbed style only (id 2); every other id gives no style.
enum class TDockStyle { None, Tabbed };

// One pane as the "Forms" section records it.
struct TDockPaneRecord {
    QString Name;       // the pane's objectName
    bool Visible = true;
    bool Docked = true; // false: floating
    // Where it docks; a floating pane goes back there when docked again.
    Qt::DockWidgetArea Area = Qt::LeftDockWidgetArea;
    int Order = 0;      // slot in its area, from the top (left, right) or the left (top, bottom)
    int Tab = 0;        // place among the panes tabbed together in that slot
    bool Current = true; // the tab in front of its slot
    // Floating: the window on the screen. Docked: the pane inside the main
    // window; its width (left, right) or height (top, bottom) sizes the area
    // and the other extent sizes its slot.
    QRect Geometry;
    // The size the pane takes when it is undocked.
    QSize Niezadokowany;
};

// The contents of a layout file.
struct TDockLayout {
    QList<TDockPaneRecord> Forms;
    // "ExtraInfo": the dock style id of the main window and the panes to create.
    int ServerStyle = 0;
    int Count = 0;
    std::map<int, QString> Items; // "Item%d"/"Name" by item number

    // Reads a layout file's text; false, with the reason, when it is not one.
    static bool Parse(const QByteArray &Text, TDockLayout *Layout, QString *Blad);
    QByteArray toXml() const;
    // The layout the program ships with (both panes in the left area, the
    // system tree above the help pane).
    static QByteArray DefaultText();
};

// The layout file and its contents in memory. It reads the file when created
// and writes it only when asked, atomically.
class TLayoutStorage : public QObject {
    Q_OBJECT
public:
    explicit TLayoutStorage(const QString &FileName, QObject *parent = nullptr);

    QString FileName() const { return m_fileName; }
    // Reads the file again. False when it is missing, unreadable or not a
    // layout: Blad() says why and Layout is then empty.
    bool Reload();
    QString Blad() const { return m_blad; }
    // Replaces the contents with the layout the program ships with.
    void LoadDefault();
    // Writes the contents to the file; a failure is logged and gives false.
    bool Write();

    TDockLayout Layout;

private:
    QString m_fileName;
    QString m_blad;
};

// A pane whose arrangement is saved: the QDockWidget child of the main window
// with that objectName. The dock widget, or the form inside it, may declare
// the invokable methods Docked() and UnDocked(); the layout loading calls the
// one that fits the pane's state.
struct TDockPane {
    QString Name;
    // Shows the pane; creates and docks it first when it does not exist.
    std::function<void()> Pokaz;
};

class TDocking : public QObject {
    Q_OBJECT
public:
    // The objectNames of the program's two panes.
    static constexpr char DrzewoSystemu[] = "FormSerwerDrzewoSystemu";
    static constexpr char Samouczek[] = "FormSerwerSamouczek";
    // The program's two panes, without their show procedures (enough for
    // OdblokujZablokujFormy and FreeRunTimeForms).
    static QList<TDockPane> PaneleProgramu();

    explicit TDocking(QMainWindow *OknoGlowne, QList<TDockPane> Panele = PaneleProgramu(),
                      QObject *parent = nullptr);

    // The storage of the main window's layout; set by PrzywrocUklad, owned
    // by the dock server, null before.
    QPointer<TLayoutStorage> FJvAppXmlStorage;
    // Indexed by dock style id.
    std::array<int, 5> FFormCount{};

    // GetFormCount, SetFormCount and StyleToID throw std::invalid_argument
    // ("Unknown style") for a style without an id.
    int GetFormCount(TDockStyle AStyle) const;
    TDockStyle IDToStyle(int ID) const;
    QString StyleToStr(TDockStyle AStyle) const;
    int StyleToID(TDockStyle AStyle) const;
    // Writes the layout of DockServer's panes into the storage and its file.
    // False (logged "ERROR_APP") when nothing was written.
    bool SaveToAppStorage(TLayoutStorage *AppStorage, QMainWindow *DockServer);
    void SaveFormsToAppStorage(TLayoutStorage *AppStorage, QMainWindow *DockServer);
    // Creates and shows the panes the storage names, then puts them where it
    // records them. A storage whose file could not be read is given the
    // default layout first (logged "ERROR_APP").
    void LoadFromAppStorage(TLayoutStorage *AppStorage, QMainWindow *DockServer);
    void LoadFormsFromAppStorage(TLayoutStorage *AppStorage, QMainWindow *DockServer);
    void SetFormCount(TDockStyle AStyle, int Value);
    // Takes every pane out of the main window and frees it, the last first.
    void FreeRunTimeForms();
    // Enables (true) or disables (false) the main window and each pane that
    // exists.
    void OdblokujZablokujFormy(bool Tryb);

    // The main window's show: loads E/dat/cfg/dock.xml into a new storage;
    // when the file is missing, writes the default layout there and leaves
    // the panes as they are.
    void PrzywrocUklad(QMainWindow *DockServer);

    // The pane of that name in DockServer, or null.
    static QDockWidget *Panel(const QMainWindow *DockServer, const QString &Name);
    // The size a pane takes when undocked: the one of its layout, else the
    // default layout's for its name; invalid when neither gives one.
    static QSize RozmiarNiezadokowany(const QDockWidget *Pane);
    static void UstawRozmiarNiezadokowany(QDockWidget *Pane, const QSize &Rozmiar);
    // The style DockServer docks with, and giving it one.
    static TDockStyle StylSerwera(const QMainWindow *DockServer);
    static void UstawStylSerwera(QMainWindow *DockServer, TDockStyle Styl);

    QList<TDockPane> Panele;

private:
    void PrzywrocPanele(const TDockLayout &Layout, QMainWindow *DockServer);

    QPointer<QMainWindow> m_oknoGlowne;
};
