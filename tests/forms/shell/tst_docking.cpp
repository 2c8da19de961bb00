/*
 * Runs the docking code against a real QMainWindow with two panes and checks both the screen and
 * the saved dock.xml. A test puts a layout file into a temporary program folder, or leaves it out,
 * and shows a MainWindow, whose show() ends by loading that file through PrzywrocUklad. It then
 * moves, floats, hides or deletes panes, saves or shows again, and compares the result as a short
 * string such as "L R", as sizes and as logged errors. The program folder has to be redirected
 * before a window is shown, which init does, because the layout path is worked out from that root.
 */
#include "Docking.h"

#include "Log.h"
#include "ProgramFolder.h"

#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <stdexcept>

namespace {

// These strings are the panes' object names and also the keys of the callbacks handed to TDocking,
// so a pane, its callback and its entry in the layout file are matched by the same text.
const QString kTree = QString::fromLatin1(TDocking::DrzewoSystemu);
const QString kHelp = QString::fromLatin1(TDocking::Samouczek);

// A pane that adapts itself to being docked or floating, as the program's
// panes do.
class TestPane : public QDockWidget {
    Q_OBJECT
public:
    TestPane(const QString &name, const QString &caption, QWidget *parent)
        : QDockWidget(parent), m_caption(caption)
    {
        setObjectName(name);
        // lockAndUnlock dereferences the inner widget of each pane, so a pane must have one.
        setWidget(new QLabel(name));
    }
    // Tells whether the pane was last told that it is docked. roundTrip compares it with
    // isFloating() after a load, to prove that the notification arrived and not just the new
    // position.
    bool Dock = false;
    // Q_INVOKABLE lets this be called by name through the meta-object, by code that knows the pane
    // only as a QDockWidget.
    Q_INVOKABLE void Docked()
    {
        Dock = true;
        setWindowTitle(QString());
    }
    Q_INVOKABLE void UnDocked()
    {
        Dock = false;
        // Docked() blanks the title, so the caption is kept in a member and put back here;
        // roundTrip looks for it after reloading a floated pane.
        setWindowTitle(m_caption);
    }

private:
    QString m_caption;
};

// The main window with its two panes: each shown pane is created when
// missing and docked as a tab of its area, 350 pixels wide.
struct MainWindow {
    QMainWindow window;
    // The callbacks given to this object capture the MainWindow's address, so the struct has to
    // stay where it was built. Its QMainWindow member cannot be copied, which rules out copies.
    TDocking *dock;

    MainWindow()
    {
        window.setCentralWidget(new QLabel(QStringLiteral("Panel1")));
        // A fixed size gives the window that saves and the window that loads the same room, so
        // their pane sizes can be compared.
        window.resize(1347, 695);
        dock = new TDocking(&window,
                            {{kTree, [this] { pokaz(kTree, "Drzewo systemu", Qt::LeftDockWidgetArea); }},
                             {kHelp, [this] { pokaz(kHelp, "Pomoc", Qt::RightDockWidgetArea); }}},
                            &window);
    }

    void pokaz(const QString &name, const char *caption, Qt::DockWidgetArea area)
    {
        // A pane that exists is only shown again, hidden or not. Creating a second one with the
        // same object name would make lookups by name ambiguous.
        if (QDockWidget *d = pane(name)) {
            d->show();
            return;
        }
        // Finds a tab partner: a docked, not hidden pane in the same area, the last one if there
        // are several. The search comes before the new pane is created, since that pane is a child
        // of the window too.
        QDockWidget *other = nullptr;
        for (QDockWidget *d : window.findChildren<QDockWidget *>())
            if (!d->isFloating() && !d->isHidden() && window.dockWidgetArea(d) == area)
                other = d;
        auto *p = new TestPane(name, QString::fromUtf8(caption), &window);
        window.addDockWidget(area, p);
        if (other)
            window.tabifyDockWidget(other, p);
        // The pane is told that it is docked before it is shown, so it first appears with a blank
        // title.
        p->Docked();
        p->show();
        window.resizeDocks({p}, {350}, Qt::Horizontal);
    }

    TestPane *pane(const QString &name) const
    {
        // The cast is valid because panes with these names are made by pokaz() as TestPane. A
        // missing pane stays null through the cast, so callers test the result before using it.
        return static_cast<TestPane *>(TDocking::Panel(&window, name));
    }

    // The main window's show.
    void show()
    {
        // Hiding first makes a repeated call a real new show of a window that is already visible,
        // which missingFileAtLaterShows depends on.
        window.hide();
        window.show();
        // A failed QVERIFY leaves only this helper. The test is marked as failed, but its caller
        // carries on.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The layout is restored once the window is exposed, so sizes are applied to a window that
        // has its real geometry.
        dock->PrzywrocUklad(&window);
        settle();
    }

    void settle()
    {
        // Qt postpones layout work. Activating the layout and then handling the queued events
        // brings geometry() and visibleRegion() up to date before a test reads them.
        window.layout()->activate();
        QCoreApplication::processEvents();
    }

    bool save() { return dock->SaveToAppStorage(dock->FJvAppXmlStorage, &window); }
};

QString areaLetter(const QMainWindow &w, QDockWidget *d)
{
    if (!d)
        return QStringLiteral("-");
    // Floating is tested before the area, because a floating pane can still have a place in the
    // dock area it came from and would then be reported as "L" or "R".
    QString s = d->isFloating()                                         ? QStringLiteral("F")
                : w.dockWidgetArea(d) == Qt::LeftDockWidgetArea  ? QStringLiteral("L")
                : w.dockWidgetArea(d) == Qt::RightDockWidgetArea ? QStringLiteral("R")
                                                                   : QStringLiteral("?");
    if (d->isHidden())
        s += QLatin1Char('h');
    return s;
}

// Where the two panes are: each one's area ("L", "R", floating "F", missing
// "-", "h" when hidden), then how the two share an area.
QString arrangement(const MainWindow &m)
{
    QDockWidget *tree = m.pane(kTree), *help = m.pane(kHelp);
    QString s = areaLetter(m.window, tree) + QLatin1Char(' ') + areaLetter(m.window, help);
    // The panes can only be related when both are docked, shown and in one area. Otherwise the
    // letters are the whole answer, as in "F L" or "L Lh".
    if (!tree || !help || tree->isFloating() || help->isFloating() || tree->isHidden()
        || help->isHidden() || m.window.dockWidgetArea(tree) != m.window.dockWidgetArea(help))
        return s;
    // A pane behind another tab is not hidden in the sense of isHidden(), but nothing of it can be
    // seen. Its empty visible region therefore tells which tab is in front.
    if (m.window.tabifiedDockWidgets(tree).contains(help))
        return s + (tree->visibleRegion().isEmpty() ? QStringLiteral(" tabs:help")
                                                    : QStringLiteral(" tabs:tree"));
    return s + (tree->geometry().top() < help->geometry().top() ? QStringLiteral(" above")
                                                                : QStringLiteral(" below"));
}

// The sizes the user sees: a floating pane's window, a docked pane's size.
QList<QRect> sizes(const MainWindow &m)
{
    // The result has two entries, tree first. A pane that cannot be seen, being missing, hidden or
    // behind a tab, gives a null rectangle. A docked pane gets the origin as its position, so only
    // its size counts, while a floating pane is compared by position too.
    QList<QRect> out;
    for (const QString &n : {kTree, kHelp}) {
        QDockWidget *d = m.pane(n);
        if (!d || d->isHidden() || (!d->isFloating() && d->visibleRegion().isEmpty()))
            out.append(QRect());
        else if (d->isFloating())
            out.append(d->geometry());
        else
            out.append(QRect(QPoint(), d->size()));
    }
    return out;
}

// Compares the lists entry by entry with 2 pixels of tolerance on each value: widths of 320 and
// 322 match, 320 and 323 do not. A seen pane never matches an unseen one. The list b must be at
// least as long as a.
bool sameSizes(const QList<QRect> &a, const QList<QRect> &b)
{
    for (int i = 0; i < a.size(); ++i) {
        const QRect &x = a.at(i), &y = b.at(i);
        if (x.isNull() != y.isNull() || qAbs(x.left() - y.left()) > 2 || qAbs(x.top() - y.top()) > 2
            || qAbs(x.width() - y.width()) > 2 || qAbs(x.height() - y.height()) > 2)
            return false;
    }
    return true;
}

// A file that cannot be opened reads as empty, so the result alone does not tell a missing file
// from an empty one.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &data)
{
    // The temporary folder starts out empty, so the folders leading to the file have to be made
    // before it can be opened.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

QByteArray extraInfo(const QByteArray &items)
{
    // Wraps the items in the elements that the parser looks for. Style 2 is the one that IDToStyle
    // turns into Tabbed.
    return "<Configuration><ExtraInfo><ServerStyle>2</ServerStyle>" + items
           + "</ExtraInfo></Configuration>";
}

// The number becomes part of the element name: item(1, "FormObcy") makes an element called Item1.
// How many items count is decided by the separate Count element.
QByteArray item(int n, const char *name)
{
    return "<Item" + QByteArray::number(n) + "><Name>" + name + "</Name><StyleID>2</StyleID></Item"
           + QByteArray::number(n) + ">";
}

// The values travel through the test table as int, which spares registering this enum with Qt's
// meta-type system.
enum Change { NoChange, MovedAndResized, ResizedInArea, Floated, Tabbed, TabbedHelpInFront, HelpClosed, BothClosed, HelpHidden };

} // namespace

class TestDocking : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init and cleanup around each test function and, where there is a table, around
    // each of its rows, so a row starts with its own folder and an empty log.
    void init();
    void cleanup();
    void roundTrip_data();
    void roundTrip();
    void loadFile_data();
    void loadFile();
    void missingFileAtLaterShows();
    void undockedSizes();
    void lockAndUnlock_data();
    void lockAndUnlock();
    void failedSaveChangesNothing_data();
    void failedSaveChangesNothing();
    void styles();
    void freeRunTimeForms();

private:
    // The path is worked out on each call, so it follows the root that init has just set.
    QString layoutFile() const { return ProgramFolder::path(QStringLiteral("dat\\cfg\\dock.xml")); }
    QStringList errors() const
    {
        QStringList out;
        for (const TLogEntry &e : m_log)
            if (e.Kind == u"ERROR_APP")
                out << e.Message;
        return out;
    }

    std::unique_ptr<QTemporaryDir> m_home;
    QList<TLogEntry> m_log;
    int m_sink = 0;
};

void TestDocking::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    ProgramFolder::setRoot(m_home->path());
    // One TestDocking object serves the whole run, so entries from the previous test have to be
    // dropped here.
    m_log.clear();
    m_sink = Log::addSink([this](const TLogEntry &e) { m_log.append(e); });
}

void TestDocking::cleanup()
{
    // The sink writes into m_log through the captured this, so it is taken out before the rest is
    // undone. The program folder then lets go of the temporary path before that folder is deleted.
    Log::removeSink(m_sink);
    ProgramFolder::setRoot(QString());
    m_home.reset();
}

void TestDocking::roundTrip_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<QString>("arrangement");
    QTest::addColumn<QStringList>("items");
    const QStringList both{kTree, kHelp};
    QTest::newRow("default layout") << int(NoChange) << "L L above" << both;
    QTest::newRow("help moved right, areas resized") << int(MovedAndResized) << "L R" << both;
    QTest::newRow("resized inside the area") << int(ResizedInArea) << "L L above" << both;
    QTest::newRow("tree floated") << int(Floated) << "F L" << both;
    QTest::newRow("tabbed, tree in front") << int(Tabbed) << "L L tabs:tree" << both;
    QTest::newRow("tabbed, help in front") << int(TabbedHelpInFront) << "L L tabs:help" << both;
    // A deleted pane drops out of the saved items, whereas the hidden one in the last row is still
    // listed and has to come back hidden.
    QTest::newRow("help closed") << int(HelpClosed) << "L -" << QStringList{kTree};
    QTest::newRow("both closed") << int(BothClosed) << "- -" << QStringList();
    QTest::newRow("help hidden") << int(HelpHidden) << "L Lh" << both;
}

void TestDocking::roundTrip()
{
    QFETCH(int, change);
    QFETCH(QString, arrangement);
    QFETCH(QStringList, items);

    writeFile(layoutFile(), TDockLayout::DefaultText());
    QList<QRect> before;
    {
        // The inner block destroys this window before the second one is built, so the file is the
        // only thing that carries the layout over.
        MainWindow m;
        m.show();
        // The leading colons are needed because the fetched variable of the same name hides the
        // function.
        QCOMPARE(::arrangement(m), QStringLiteral("L L above"));
        QDockWidget *tree = m.pane(kTree), *help = m.pane(kHelp);
        // pokaz() asks for 350 pixels, so a width of 240 proves that the sizes from the file were
        // applied after the pane was created.
        QCOMPARE(tree->width(), 240);
        switch (change) {
        case MovedAndResized:
            // Adding a pane that the window already holds moves it to the other area.
            m.window.addDockWidget(Qt::RightDockWidgetArea, help);
            m.window.resizeDocks({tree, help}, {300, 260}, Qt::Horizontal);
            break;
        case ResizedInArea:
            m.window.resizeDocks({tree}, {320}, Qt::Horizontal);
            m.window.resizeDocks({tree, help}, {150, 500}, Qt::Vertical);
            break;
        case Floated:
            tree->setFloating(true);
            tree->setGeometry(200, 150, 320, 480);
            break;
        case Tabbed:
        case TabbedHelpInFront:
            m.window.tabifyDockWidget(tree, help);
            // The new tab group is laid out first, so that raise() has a tab to bring to the
            // front.
            m.settle();
            (change == Tabbed ? tree : help)->raise();
            break;
        case HelpClosed: delete help; break;
        case BothClosed:
            delete tree;
            delete help;
            break;
        case HelpHidden: help->hide(); break;
        }
        m.settle();
        QCOMPARE(::arrangement(m), arrangement);
        before = sizes(m);
        QVERIFY(m.save());
    }

    // The file is parsed by itself before it is loaded into a window, so a fault in saving is told
    // apart from a fault in loading.
    TDockLayout saved;
    QString blad;
    QVERIFY2(TDockLayout::Parse(readFile(layoutFile()), &saved, &blad), qPrintable(blad));
    QCOMPARE(saved.ServerStyle, 2);
    QCOMPARE(saved.Count, items.size());
    QStringList names;
    for (const auto &[n, name] : saved.Items)
        names << name;
    QCOMPARE(names, items);

    MainWindow m;
    m.show();
    QCOMPARE(::arrangement(m), arrangement);
    QVERIFY2(sameSizes(sizes(m), before), qPrintable(QDebug::toString(sizes(m)) + " / " + QDebug::toString(before)));
    for (const QString &n : {kTree, kHelp})
        if (TestPane *p = m.pane(n))
            QCOMPARE(p->Dock, !p->isFloating());
    if (change == Floated)
        QCOMPARE(m.pane(kTree)->windowTitle(), QStringLiteral("Drzewo systemu"));
    QVERIFY(errors().isEmpty());
}

void TestDocking::loadFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("arrangement");
    QTest::addColumn<bool>("broken");

    QTest::newRow("help pane only") << extraInfo(item(0, "FormSerwerSamouczek") + "<Count>1</Count>")
                                    << "- R" << false;
    QTest::newRow("count beyond the items")
        << extraInfo(item(0, "FormSerwerDrzewoSystemu") + "<Count>5</Count>") << "L -" << false;
    // This is the largest 32-bit signed integer. Reading must end with the items that exist:
    // counting up to this number would take very long, and adding one to it would overflow.
    QTest::newRow("largest count") << extraInfo(item(0, "FormSerwerDrzewoSystemu") + "<Count>2147483647</Count>")
                                   << "L -" << false;
    // Count wins over the elements present: with a count of 1 only Item0 is read, so the tree in
    // Item1 does not appear.
    QTest::newRow("item past the count")
        << extraInfo(item(0, "FormSerwerSamouczek") + item(1, "FormSerwerDrzewoSystemu") + "<Count>1</Count>")
        << "- R" << false;
    QTest::newRow("unknown name")
        << extraInfo(item(0, "FormObcy") + item(1, "FormSerwerDrzewoSystemu") + "<Count>2</Count>")
        << "L -" << false;
    QTest::newRow("no count") << extraInfo(item(0, "FormSerwerDrzewoSystemu")) << "- -" << false;
    // With 20000 nested elements a parser that recurses per level could run out of stack. The file
    // is well formed and merely holds no items, so it gives no panes and no error.
    QByteArray deep = "<Configuration>";
    for (int i = 0; i < 20000; ++i)
        deep += "<a>";
    for (int i = 0; i < 20000; ++i)
        deep += "</a>";
    deep += "</Configuration>";
    QTest::newRow("deeply nested") << deep << "- -" << false;

    // From here on the files are broken: each has to log an error and bring up the default layout,
    // unlike the readable files above, which may leave the window without panes.
    QTest::newRow("not XML") << QByteArray("to nie jest układ") << "L L above" << true;
    QTest::newRow("empty file") << QByteArray() << "L L above" << true;
    QTest::newRow("other root") << QByteArray("<Layout><Count>0</Count></Layout>") << "L L above" << true;
    QTest::newRow("cut short") << TDockLayout::DefaultText().left(300) << "L L above" << true;
    QTest::newRow("two roots") << QByteArray("<Configuration/><Configuration/>") << "L L above" << true;
}

void TestDocking::loadFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, arrangement);
    QFETCH(bool, broken);

    writeFile(layoutFile(), file);
    MainWindow m;
    m.show();
    QCOMPARE(::arrangement(m), arrangement);
    const QStringList logged = errors();
    QCOMPARE(!logged.isEmpty(), broken);
    if (broken) {
        QVERIFY(logged.first().contains(QStringLiteral("dock.xml")));
        QCOMPARE(m.pane(kTree)->width(), 240);
        QCOMPARE(readFile(layoutFile()), file); // kept until the next save
    }
}

void TestDocking::missingFileAtLaterShows()
{
    MainWindow m;
    m.show(); // no file: the default layout is written, no pane is made
    QCOMPARE(readFile(layoutFile()), TDockLayout::DefaultText());
    QCOMPARE(arrangement(m), QStringLiteral("- -"));

    m.show(); // the next show loads it
    QCOMPARE(arrangement(m), QStringLiteral("L L above"));
    // QPointer turns null if a pane is deleted, so the comparisons at the end prove that the same
    // two panes were reused.
    QPointer<QDockWidget> tree = m.pane(kTree), help = m.pane(kHelp);
    tree->setFloating(true);

    QVERIFY(QFile::remove(layoutFile())); // the preferences reset
    m.show();
    QCOMPARE(readFile(layoutFile()), TDockLayout::DefaultText());
    // With the file gone, this show writes the default file but leaves the panes alone, so the
    // tree still floats. Only the next show reads the file and docks it again.
    QCOMPARE(arrangement(m), QStringLiteral("F L"));
    for (const QString &n : {kTree, kHelp})
        QCOMPARE(m.window.findChildren<QDockWidget *>(n).size(), 1);

    m.show();
    QCOMPARE(arrangement(m), QStringLiteral("L L above"));
    QCOMPARE(m.pane(kTree), tree.data());
    QCOMPARE(m.pane(kHelp), help.data());
    QVERIFY(errors().isEmpty());
}

// The default layout gives the undocked sizes 327 x 591 (tree) and 351 x 675
// (help); a pane that floats records its own, and the next load keeps it.
void TestDocking::undockedSizes()
{
    TDockLayout defaults;
    QString blad;
    QVERIFY2(TDockLayout::Parse(TDockLayout::DefaultText(), &defaults, &blad), qPrintable(blad));
    QCOMPARE(defaults.Forms.size(), 2);
    // The entries follow the order tree, then help, and the checks below rely on these positions.
    QCOMPARE(defaults.Forms.at(0).Niezadokowany, QSize(327, 591));
    QCOMPARE(defaults.Forms.at(1).Niezadokowany, QSize(351, 675));

    writeFile(layoutFile(), TDockLayout::DefaultText());
    {
        MainWindow m;
        m.show();
        QCOMPARE(TDocking::RozmiarNiezadokowany(m.pane(kTree)), QSize(327, 591));
        QCOMPARE(TDocking::RozmiarNiezadokowany(m.pane(kHelp)), QSize(351, 675));
        m.pane(kHelp)->setFloating(true);
        m.pane(kHelp)->resize(400, 500);
        m.settle();
        QVERIFY(m.save());
    }
    TDockLayout saved;
    QVERIFY(TDockLayout::Parse(readFile(layoutFile()), &saved, &blad));
    QCOMPARE(saved.Forms.size(), 2);
    // The tree never floated in this session, so the size it was loaded with has to be written
    // back unchanged.
    QCOMPARE(saved.Forms.at(0).Niezadokowany, QSize(327, 591));
    QCOMPARE(saved.Forms.at(1).Niezadokowany, QSize(400, 500));
    MainWindow m;
    m.show();
    QCOMPARE(TDocking::RozmiarNiezadokowany(m.pane(kHelp)), QSize(400, 500));
    // A pane made without a layout takes the default one.
    QDockWidget loose;
    loose.setObjectName(kTree);
    QCOMPARE(TDocking::RozmiarNiezadokowany(&loose), QSize(327, 591));
}

void TestDocking::lockAndUnlock_data()
{
    QTest::addColumn<bool>("tree");
    QTest::addColumn<bool>("help");
    QTest::newRow("tree docked, help floating") << true << true;
    QTest::newRow("tree only") << true << false;
    QTest::newRow("no panes") << false << false;
}

void TestDocking::lockAndUnlock()
{
    QFETCH(bool, tree);
    QFETCH(bool, help);
    writeFile(layoutFile(), TDockLayout::DefaultText());
    MainWindow m;
    m.show();
    if (!tree)
        delete m.pane(kTree);
    if (help)
        m.pane(kHelp)->setFloating(true);
    else
        delete m.pane(kHelp);

    // The list is gathered after the deletions above, so it holds no pointer to a deleted pane.
    QList<QWidget *> all{&m.window, m.window.centralWidget()};
    for (const QString &n : {kTree, kHelp})
        if (QDockWidget *d = m.pane(n))
            all << d << d->widget();

    // As an editor does: through a TDocking of its own for that call.
    TDocking(&m.window).OdblokujZablokujFormy(false);
    for (QWidget *w : all)
        QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
    // Unlocking goes through a new TDocking, so the lock must not depend on anything remembered by
    // the object that set it.
    TDocking(&m.window).OdblokujZablokujFormy(true);
    for (QWidget *w : all)
        QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
}

void TestDocking::failedSaveChangesNothing_data()
{
    QTest::addColumn<bool>("unknownStyle");
    QTest::addColumn<QString>("logged");
    QTest::newRow("style other than tabbed") << true << "Unknown style";
    QTest::newRow("file cannot be written") << false << "dock.xml";
}

void TestDocking::failedSaveChangesNothing()
{
    QFETCH(bool, unknownStyle);
    QFETCH(QString, logged);
    writeFile(layoutFile(), TDockLayout::DefaultText());
    MainWindow m;
    m.show();
    // This makes the layout differ from the default one, so a save that went through by mistake
    // would change the file's text.
    m.pane(kHelp)->setFloating(true);

    if (unknownStyle) {
        TDocking::UstawStylSerwera(&m.window, TDockStyle::None);
        QVERIFY(!m.save());
    } else {
        // "plik" is made as a plain file and then used as a folder in the storage path, so
        // dock.xml cannot be created beneath it.
        writeFile(m_home->filePath(QStringLiteral("plik")), "x");
        TLayoutStorage storage(m_home->filePath(QStringLiteral("plik/dock.xml")));
        QVERIFY(!m.dock->SaveToAppStorage(&storage, &m.window));
    }
    QCOMPARE(readFile(layoutFile()), TDockLayout::DefaultText());
    QCOMPARE(errors().size(), 1);
    QVERIFY2(errors().first().contains(logged), qPrintable(errors().first()));
}

void TestDocking::styles()
{
    TDocking d(nullptr);
    // Of the numbers from -1 to 5 only 2 may give Tabbed, which covers a negative number and both
    // neighbours of 2.
    for (int id = -1; id <= 5; ++id)
        QCOMPARE(d.IDToStyle(id) == TDockStyle::Tabbed, id == 2);
    QCOMPARE(d.StyleToID(TDockStyle::Tabbed), 2);
    QVERIFY(!d.StyleToStr(TDockStyle::Tabbed).isEmpty());
    try {
        d.StyleToID(TDockStyle::None);
        QFAIL("no failure");
    } catch (const std::invalid_argument &e) {
        QCOMPARE(QByteArray(e.what()), QByteArray("Unknown style"));
    }
}

void TestDocking::freeRunTimeForms()
{
    writeFile(layoutFile(), TDockLayout::DefaultText());
    MainWindow m;
    m.show();
    QPointer<QDockWidget> tree = m.pane(kTree), help = m.pane(kHelp);
    help->setFloating(true);
    m.dock->FreeRunTimeForms();
    // No events are handled between the call and this check, so the panes have to be deleted
    // directly. deleteLater() would leave both pointers set here.
    QVERIFY(!tree && !help);
    QVERIFY(m.window.findChildren<QDockWidget *>().isEmpty());
}

QTEST_MAIN(TestDocking)
#include "tst_docking.moc"
