/*
 * Saves and restores the arrangement of a main window's dock panes as an XML file. TDockLayout
 * converts between text and records, TLayoutStorage ties one layout to a file and remembers why
 * reading failed, and TDocking moves the records to and from live QDockWidgets. Restoring runs
 * from PrzywrocUklad through LoadFromAppStorage: the panes' openers run first, then the panes are
 * placed, then told whether they are docked. Saving goes the other way through SaveToAppStorage.
 * Panes are matched by object name throughout, and Panele decides which names count.
 */
#include "Docking.h"

#include "Log.h"
#include "ProgramFolder.h"

#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QSaveFile>
#include <QSet>
#include <QTabBar>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

// Q_INIT_RESOURCE must be used outside any namespace, which is why this small function stands
// before the anonymous one.
static void initDockResources() { Q_INIT_RESOURCE(resources); }

namespace {

const char *const kPlikUkladu = "dat\\cfg\\dock.xml";
// The id doubles as an index: it selects "Karty" in StyleToStr and the matching slot of
// FFormCount.
constexpr int kTabbedId = 2;
// Deeper elements than any layout has are skipped, so a hostile file cannot
// drive the reader's recursion.
constexpr int kMaxDepth = 8;

// --- reading -----------------------------------------------------------------

struct Node {
    QString name;
    QString text;
    std::vector<Node> children;

    // Gives the first child of that name, so a repeated element is ignored by readers that look up
    // by name.
    const Node *child(QStringView n) const
    {
        for (const Node &c : children)
            if (c.name == n)
                return &c;
        return nullptr;
    }
    // A missing element and an empty one both read as an empty string, which the number and flag
    // readers below turn into "keep the default".
    QString value(QStringView n) const
    {
        const Node *c = child(n);
        return c ? c->text.trimmed() : QString();
    }
};

// Called with the reader on a start element and returns on its matching end element, having
// gathered text and children on the way. A broken document ends the loop through atEnd, and the
// caller has to look at hasError.
void readElement(QXmlStreamReader &r, Node &node, int depth)
{
    node.name = r.name().toString();
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            // The root has depth 1, so elements down to depth 8 are kept and whatever lies inside
            // those is skipped.
            if (depth >= kMaxDepth) {
                r.skipCurrentElement();
                continue;
            }
            node.children.emplace_back();
            // The reference to the last child stays valid during the recursion, because this
            // node's own vector grows again only after the call returns.
            readElement(r, node.children.back(), depth + 1);
        } else if (r.isCharacters()) {
            node.text += r.text();
        } else if (r.isEndElement()) {
            return;
        }
    }
}

// Writes to out only on success, so a caller's default survives missing or unreadable text.
bool toInt(const QString &text, int *out)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    if (ok)
        *out = v;
    return ok;
}

// Accepts 1, 0, true and false, the words in either case; other text leaves the flag as it was.
void readBool(const Node &n, QStringView name, bool *out)
{
    const QString v = n.value(name);
    if (v == u"1" || v.compare(u"true", Qt::CaseInsensitive) == 0)
        *out = true;
    else if (v == u"0" || v.compare(u"false", Qt::CaseInsensitive) == 0)
        *out = false;
}

const std::pair<Qt::DockWidgetArea, const char *> kAreas[] = {
    {Qt::LeftDockWidgetArea, "left"},
    {Qt::RightDockWidgetArea, "right"},
    {Qt::TopDockWidgetArea, "top"},
    {Qt::BottomDockWidgetArea, "bottom"},
};

QString areaText(Qt::DockWidgetArea area)
{
    for (const auto &[a, text] : kAreas)
        if (a == area)
            return QString::fromLatin1(text);
    // An area outside the table is written as left, the same fallback zapiszPanele uses.
    return QStringLiteral("left");
}

bool readArea(const QString &text, Qt::DockWidgetArea *out)
{
    for (const auto &[a, name] : kAreas)
        if (text.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
            *out = a;
            return true;
        }
    return false;
}

TDockPaneRecord readPane(const Node &n, int index)
{
    TDockPaneRecord rec;
    rec.Name = n.value(u"Name");
    // The pane's position in the file stands in for Order when that element is absent; toInt below
    // replaces it if it can be read.
    rec.Order = index;
    readBool(n, u"Visible", &rec.Visible);
    readBool(n, u"Docked", &rec.Docked);
    readBool(n, u"Current", &rec.Current);
    readArea(n.value(u"Area"), &rec.Area);
    toInt(n.value(u"Order"), &rec.Order);
    toInt(n.value(u"Tab"), &rec.Tab);
    int left = 0, top = 0, width = 0, height = 0;
    // The rectangle is taken whole or not at all: one missing number, or a size of 0, leaves
    // Geometry invalid and placement then skips it. Left and Top may be negative, as on a screen
    // to the left of the first.
    if (toInt(n.value(u"Left"), &left) && toInt(n.value(u"Top"), &top)
        && toInt(n.value(u"Width"), &width) && toInt(n.value(u"Height"), &height) && width > 0
        && height > 0 && width <= QWIDGETSIZE_MAX && height <= QWIDGETSIZE_MAX)
        rec.Geometry = QRect(left, top, width, height);
    int undockWidth = 0, undockHeight = 0;
    if (toInt(n.value(u"UndockWidth"), &undockWidth) && toInt(n.value(u"UndockHeight"), &undockHeight)
        && undockWidth > 0 && undockHeight > 0 && undockWidth <= QWIDGETSIZE_MAX && undockHeight <= QWIDGETSIZE_MAX)
        rec.Niezadokowany = QSize(undockWidth, undockHeight);
    return rec;
}

// "Item%d" with the number written plainly.
bool itemNumber(const QString &name, int *out)
{
    if (!name.startsWith(u"Item"))
        return false;
    const QString digits = name.mid(4);
    int n = 0;
    // Turning the number back into text refuses other spellings: "Item7" gives 7, but "Item07"
    // becomes "7", differs from "07" and is not an item.
    if (!toInt(digits, &n) || n < 0 || QString::number(n) != digits)
        return false;
    *out = n;
    return true;
}

// --- writing -----------------------------------------------------------------

bool zapiszPlik(const QString &fileName, const QByteArray &data)
{
    QString blad;
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // save leaves the previous layout readable.
    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly))
        blad = f.errorString();
    else if (f.write(data) != data.size())
        blad = f.errorString();
    else if (!f.commit())
        blad = f.errorString();
    if (blad.isEmpty())
        return true;
    f.cancelWriting();
    DodajBladDoLogu(QStringLiteral("Nie udało mi się zapisać układu okien do pliku %1: %2")
                               .arg(fileName, blad));
    return false;
}

// --- the main window's panes -------------------------------------------------

Qt::Orientation stackOrientation(Qt::DockWidgetArea area)
{
    // Docks in the left and right areas stack from top to bottom, those in the top and bottom
    // areas from left to right.
    return area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea ? Qt::Vertical
                                                                            : Qt::Horizontal;
}

Qt::Orientation across(Qt::Orientation o)
{
    return o == Qt::Vertical ? Qt::Horizontal : Qt::Vertical;
}

int extent(const QRect &r, Qt::Orientation o)
{
    return o == Qt::Vertical ? r.height() : r.width();
}

// The members of a tab group in the order of their tabs, and the one in
// front. Qt's dock tab bars carry each tab's dock widget as the tab's data.
QList<QDockWidget *> tabOrder(const QMainWindow *w, const QList<QDockWidget *> &group,
                              QDockWidget **front)
{
    for (QTabBar *bar : w->findChildren<QTabBar *>(Qt::FindDirectChildrenOnly)) {
        if (bar->isHidden())
            continue;
        QList<QDockWidget *> order;
        QDockWidget *current = nullptr;
        for (int i = 0; i < bar->count(); ++i) {
            // The tab's data is compared as a plain number and never used as a pointer, so a
            // foreign value simply matches nothing.
            const quintptr id = bar->tabData(i).value<quintptr>();
            for (QDockWidget *d : group)
                if (quintptr(d) == id) {
                    order.append(d);
                    if (i == bar->currentIndex())
                        current = d;
                }
        }
        // Fewer than two matches mean that this bar belongs to another group, so the next one is
        // tried.
        if (order.size() < 2)
            continue;
        // Members the bar does not list go to the end, so the result holds the whole group and no
        // pane loses its record.
        for (QDockWidget *d : group)
            if (!order.contains(d))
                order.append(d);
        *front = current ? current : order.first();
        return order;
    }
    *front = group.first();
    // Without a fitting tab bar the group keeps its given order, and its first pane that is not
    // hidden counts as the front.
    for (QDockWidget *d : group)
        if (!d->isHidden()) {
            *front = d;
            break;
        }
    return group;
}

// What the "Forms" section records of DockServer's panes. A pane that was
// never placed in the window (neither docked nor floating) has no record.
QList<TDockPaneRecord> zapiszPanele(const QMainWindow *DockServer, const QList<TDockPane> &Panele)
{
    QList<QDockWidget *> panes;
    for (const TDockPane &p : Panele)
        if (QDockWidget *d = TDocking::Panel(DockServer, p.Name); d && !panes.contains(d))
            panes.append(d);

    QList<TDockPaneRecord> records;
    auto record = [&](QDockWidget *d) {
        TDockPaneRecord rec;
        rec.Name = d->objectName();
        rec.Visible = !d->isHidden();
        rec.Docked = !d->isFloating();
        const Qt::DockWidgetArea area = DockServer->dockWidgetArea(d);
        // A pane without an area is recorded as left, so that every record names a place to dock.
        rec.Area = area == Qt::NoDockWidgetArea ? Qt::LeftDockWidgetArea : area;
        rec.Geometry = d->geometry();
        // A floating pane gives its present size; a docked one passes on the size remembered for
        // it, as its current size belongs to the dock area.
        rec.Niezadokowany = d->isFloating() ? d->size() : TDocking::RozmiarNiezadokowany(d);
        return rec;
    };

    // Floating panes are recorded without a group, so Order, Tab and Current keep the record's
    // defaults.
    for (QDockWidget *d : panes)
        if (d->isFloating())
            records.append(record(d));

    for (const auto &entry : kAreas) {
        const Qt::DockWidgetArea area = entry.first;
        const Qt::Orientation o = stackOrientation(area);
        QList<QDockWidget *> inArea;
        for (QDockWidget *d : panes)
            if (!d->isFloating() && DockServer->dockWidgetArea(d) == area)
                inArea.append(d);

        struct Group {
            QList<QDockWidget *> members;
            QDockWidget *front;
        };
        std::vector<Group> groups;
        QSet<QDockWidget *> grouped;
        for (QDockWidget *d : inArea) {
            // A pane already taken into a group is skipped: if A and B share tabs, the pass for A
            // records both and the pass for B does nothing.
            if (grouped.contains(d))
                continue;
            QList<QDockWidget *> members{d};
            for (QDockWidget *t : DockServer->tabifiedDockWidgets(d))
                if (inArea.contains(t) && !grouped.contains(t) && !members.contains(t))
                    members.append(t);
            for (QDockWidget *m : members)
                grouped.insert(m);
            Group g;
            g.members = tabOrder(DockServer, members, &g.front);
            groups.push_back(g);
        }
        // A tab that is not in front lies outside the window; its slot is
        // where the front tab is.
        std::stable_sort(groups.begin(), groups.end(), [o](const Group &a, const Group &b) {
            // Slots are compared by their top edge in the left and right areas and by their left
            // edge in the other two.
            const QPoint pa = a.front->geometry().topLeft(), pb = b.front->geometry().topLeft();
            return o == Qt::Vertical ? pa.y() < pb.y() : pa.x() < pb.x();
        });
        // Order numbers the slots of an area and Tab the panes within one. With A and B tabbed
        // above C, A gets 0/0, B gets 0/1 and C gets 1/0.
        for (int order = 0; order < int(groups.size()); ++order) {
            const Group &g = groups[size_t(order)];
            for (int tab = 0; tab < g.members.size(); ++tab) {
                TDockPaneRecord rec = record(g.members.at(tab));
                rec.Order = order;
                rec.Tab = tab;
                rec.Current = g.members.at(tab) == g.front;
                rec.Geometry = g.front->geometry();
                records.append(rec);
            }
        }
    }
    // Records in the order of the panes, so the file reads like the list.
    std::stable_sort(records.begin(), records.end(),
                     [&](const TDockPaneRecord &a, const TDockPaneRecord &b) {
                         // Position of a name in the pane list; an unlisted one would sort behind
                         // the rest.
                         auto at = [&](const QString &n) {
                             for (int i = 0; i < panes.size(); ++i)
                                 if (panes.at(i)->objectName() == n)
                                     return i;
                             return int(panes.size());
                         };
                         return at(a.Name) < at(b.Name);
                     });
    return records;
}

// On the dock widget when it declares the method, else on the form inside it.
void wywolaj(QDockWidget *d, const char *method)
{
    const QByteArray signature = QByteArray(method) + "()";
    for (QObject *o : {static_cast<QObject *>(d), static_cast<QObject *>(d->widget())})
        if (o && o->metaObject()->indexOfMethod(signature) >= 0) {
            // A direct call, so the handler has finished before the next pane is told. Only the
            // first object that has the method is called.
            QMetaObject::invokeMethod(o, method, Qt::DirectConnection);
            return;
        }
}

} // namespace

// --- TDockLayout -------------------------------------------------------------

bool TDockLayout::Parse(const QByteArray &Text, TDockLayout *Layout, QString *Blad)
{
    QXmlStreamReader r(Text);
    Node root;
    if (r.readNextStartElement())
        readElement(r, root, 1);
    // Reads on past the root element, so that an error in the rest of the text also fails the
    // parse.
    while (!r.atEnd() && !r.hasError())
        r.readNext();
    if (r.hasError()) {
        *Blad = QStringLiteral("błąd XML w wierszu %1: %2").arg(r.lineNumber()).arg(r.errorString());
        return false;
    }
    if (root.name != u"Configuration") {
        *Blad = QStringLiteral("brak elementu Configuration");
        return false;
    }

    // The layout is built aside and moved out at the very end, so a failed parse leaves the
    // caller's Layout as it was.
    TDockLayout L;
    if (const Node *forms = root.child(u"Forms")) {
        int index = 0;
        // The index counts Pane elements only; other elements do not shift the default Order.
        for (const Node &n : forms->children)
            if (n.name == u"Pane")
                L.Forms.append(readPane(n, index++));
    }
    if (const Node *extra = root.child(u"ExtraInfo")) {
        toInt(extra->value(u"ServerStyle"), &L.ServerStyle);
        toInt(extra->value(u"Count"), &L.Count);
        for (const Node &n : extra->children) {
            int number = 0;
            // Names such as ServerStyle and Count fail the number test and are passed over. Of two
            // items with one number, the first is kept.
            if (itemNumber(n.name, &number))
                L.Items.emplace(number, n.value(u"Name"));
        }
    }
    *Layout = std::move(L);
    return true;
}

QByteArray TDockLayout::toXml() const
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(2);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("Configuration"));

    w.writeStartElement(QStringLiteral("Forms"));
    for (const TDockPaneRecord &rec : Forms) {
        auto num = [&](const char *name, int v) {
            w.writeTextElement(QLatin1String(name), QString::number(v));
        };
        w.writeStartElement(QStringLiteral("Pane"));
        w.writeTextElement(QStringLiteral("Name"), rec.Name);
        // Flags are written as 1 or 0, both of which readBool understands.
        num("Visible", rec.Visible);
        num("Docked", rec.Docked);
        w.writeTextElement(QStringLiteral("Area"), areaText(rec.Area));
        num("Order", rec.Order);
        num("Tab", rec.Tab);
        num("Current", rec.Current);
        // An invalid rectangle is left out instead of being written as numbers, and reading it
        // back gives an invalid one again.
        if (rec.Geometry.isValid()) {
            num("Left", rec.Geometry.left());
            num("Top", rec.Geometry.top());
            num("Width", rec.Geometry.width());
            num("Height", rec.Geometry.height());
        }
        if (rec.Niezadokowany.isValid()) {
            num("UndockWidth", rec.Niezadokowany.width());
            num("UndockHeight", rec.Niezadokowany.height());
        }
        w.writeEndElement();
    }
    w.writeEndElement();

    w.writeStartElement(QStringLiteral("ExtraInfo"));
    w.writeTextElement(QStringLiteral("ServerStyle"), QString::number(ServerStyle));
    for (const auto &[n, name] : Items) {
        w.writeStartElement(QStringLiteral("Item%1").arg(n));
        w.writeTextElement(QStringLiteral("Name"), name);
        w.writeTextElement(QStringLiteral("StyleID"), QString::number(kTabbedId));
        w.writeEndElement();
    }
    w.writeTextElement(QStringLiteral("Count"), QString::number(Count));
    w.writeEndElement();

    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

QByteArray TDockLayout::DefaultText()
{
    initDockResources();
    QFile f(QStringLiteral(":/dock.xml"));
    // If the resource cannot be opened the result is empty, which Parse rejects because there is
    // no Configuration element.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// --- TLayoutStorage ----------------------------------------------------------

TLayoutStorage::TLayoutStorage(const QString &FileName, QObject *parent)
    : QObject(parent), m_fileName(FileName)
{
    Reload();
}

bool TLayoutStorage::Reload()
{
    // The old layout and error are cleared first, so after a failure Layout holds the plain
    // defaults. A non-empty m_blad is the sign of failure that LoadFromAppStorage looks for.
    Layout = TDockLayout();
    m_blad.clear();
    QFile f(m_fileName);
    if (!QFileInfo(m_fileName).isFile())
        m_blad = QStringLiteral("brak pliku");
    else if (!f.open(QIODevice::ReadOnly))
        m_blad = f.errorString();
    else
        TDockLayout::Parse(f.readAll(), &Layout, &m_blad);
    return m_blad.isEmpty();
}

void TLayoutStorage::LoadDefault()
{
    m_blad.clear();
    // If even the built-in text cannot be parsed, an empty layout takes its place and the reason
    // stays in m_blad.
    if (!TDockLayout::Parse(TDockLayout::DefaultText(), &Layout, &m_blad))
        Layout = TDockLayout();
}

bool TLayoutStorage::Write()
{
    return zapiszPlik(m_fileName, Layout.toXml());
}

// --- TDocking ----------------------------------------------------------------

QList<TDockPane> TDocking::PaneleProgramu()
{
    return {{QString::fromLatin1(DrzewoSystemu), {}}, {QString::fromLatin1(Samouczek), {}}};
}

TDocking::TDocking(QMainWindow *OknoGlowne, QList<TDockPane> Panele, QObject *parent)
    : QObject(parent), Panele(std::move(Panele)), m_oknoGlowne(OknoGlowne)
{
}

int TDocking::GetFormCount(TDockStyle AStyle) const
{
    // Asking for a style without an id throws from StyleToID before the array is reached.
    return FFormCount.at(size_t(StyleToID(AStyle)));
}

TDockStyle TDocking::IDToStyle(int ID) const
{
    // Unknown ids read from a file become None instead of raising an error.
    return ID == kTabbedId ? TDockStyle::Tabbed : TDockStyle::None;
}

QString TDocking::StyleToStr(TDockStyle AStyle) const
{
    static const char *const names[] = {"Podstawowy", "Klasyczny", "Karty", "Płaski", "Ramowy"};
    return QString::fromUtf8(names[StyleToID(AStyle)]);
}

int TDocking::StyleToID(TDockStyle AStyle) const
{
    if (AStyle == TDockStyle::Tabbed)
        return kTabbedId;
    // None has no id. Saving a window whose tabbed docks are switched off therefore ends in the
    // catch of SaveToAppStorage, and the file is not written.
    throw std::invalid_argument("Unknown style");
}

bool TDocking::SaveToAppStorage(TLayoutStorage *AppStorage, QMainWindow *DockServer)
{
    if (!AppStorage || !DockServer)
        return false;
    // A copy of the layout is kept because the steps below change it piece by piece; an exception
    // puts it back whole, so memory never holds half of a new layout.
    const TDockLayout before = AppStorage->Layout;
    try {
        AppStorage->Layout.Forms = zapiszPanele(DockServer, Panele);
        SaveFormsToAppStorage(AppStorage, DockServer);
    } catch (const std::exception &e) {
        AppStorage->Layout = before;
        DodajBladDoLogu(QStringLiteral("Nie udało mi się zapisać układu okien: %1")
                                   .arg(QString::fromUtf8(e.what())));
        return false;
    }
    return AppStorage->Write();
}

void TDocking::SaveFormsToAppStorage(TLayoutStorage *AppStorage, QMainWindow *DockServer)
{
    TDockLayout &L = AppStorage->Layout;
    L.ServerStyle = StyleToID(StylSerwera(DockServer));
    L.Items.clear();
    // Items are numbered without gaps, counting existing panes only: if the first of two panes is
    // absent, the second becomes Item0 and Count is 1.
    int n = 0;
    for (const TDockPane &p : Panele)
        if (Panel(DockServer, p.Name))
            L.Items[n++] = p.Name;
    L.Count = n;
}

void TDocking::LoadFromAppStorage(TLayoutStorage *AppStorage, QMainWindow *DockServer)
{
    if (!AppStorage || !DockServer)
        return;
    if (!AppStorage->Blad().isEmpty()) {
        DodajBladDoLogu(QStringLiteral("Nie udało mi się wczytać układu okien z pliku %1 "
                                              "(%2); przywracam układ domyślny")
                                   .arg(AppStorage->FileName(), AppStorage->Blad()));
        // A file that could not be read is replaced by the default layout in memory; the file
        // itself is not touched here.
        AppStorage->LoadDefault();
    }
    const bool updates = DockServer->updatesEnabled();
    // Painting is held back while panes move, which avoids showing the steps between. The earlier
    // setting is restored at the end, also after an exception, as the catch lies before it.
    DockServer->setUpdatesEnabled(false);
    try {
        // The openers run first, because PrzywrocPanele can place only panes that already exist.
        // The Docked and UnDocked calls come last, when each pane has its final state.
        LoadFormsFromAppStorage(AppStorage, DockServer);
        PrzywrocPanele(AppStorage->Layout, DockServer);
        for (const TDockPane &p : Panele)
            if (QDockWidget *d = Panel(DockServer, p.Name))
                wywolaj(d, d->isFloating() ? "UnDocked" : "Docked");
    } catch (const std::exception &e) {
        DodajBladDoLogu(QStringLiteral("Nie udało mi się przywrócić układu okien: %1")
                                   .arg(QString::fromUtf8(e.what())));
    }
    DockServer->setUpdatesEnabled(updates);
}

void TDocking::LoadFormsFromAppStorage(TLayoutStorage *AppStorage, QMainWindow *DockServer)
{
    const TDockLayout &L = AppStorage->Layout;
    UstawStylSerwera(DockServer, IDToStyle(L.ServerStyle));
    // Items past Count are not read; missing ones read as empty names.
    for (const auto &[n, name] : L.Items) {
        // Stopping at the first number not below Count relies on Items running in ascending order.
        if (n >= L.Count)
            break;
        for (const TDockPane &p : Panele)
            if (p.Name == name && p.Pokaz) {
                // Only a pane with an opener gets this far; those from PaneleProgramu carry none
                // and must be made elsewhere beforehand.
                p.Pokaz();
                break;
            }
    }
}

void TDocking::SetFormCount(TDockStyle AStyle, int Value)
{
    FFormCount.at(size_t(StyleToID(AStyle))) = Value;
}

void TDocking::FreeRunTimeForms()
{
    if (!m_oknoGlowne)
        return;
    // Panes are freed in the reverse of the list's order. Deleting one removes it from the
    // window's children, so the while loop goes on to the next of that name and ends when none is
    // left.
    for (auto it = Panele.crbegin(); it != Panele.crend(); ++it)
        while (QDockWidget *d = Panel(m_oknoGlowne, it->Name)) {
            m_oknoGlowne->removeDockWidget(d);
            delete d;
        }
}

void TDocking::OdblokujZablokujFormy(bool Tryb)
{
    if (!m_oknoGlowne)
        return;
    m_oknoGlowne->setEnabled(Tryb);
    // Looks up every pane of the name, not just the first as Panel does, so duplicates are
    // switched too.
    for (const TDockPane &p : Panele)
        for (QDockWidget *d :
             m_oknoGlowne->findChildren<QDockWidget *>(p.Name, Qt::FindDirectChildrenOnly))
            d->setEnabled(Tryb);
}

void TDocking::PrzywrocUklad(QMainWindow *DockServer)
{
    if (!DockServer)
        return;
    const QString file = ProgramFolder::path(QString::fromLatin1(kPlikUkladu));
    delete FJvAppXmlStorage; // the storage of an earlier show
    // A missing file (after a reset of the preferences) only gets the default
    // layout; the panes that exist stay as they are, and no second set is made.
    const bool missing = !QFileInfo::exists(file);
    if (missing)
        zapiszPlik(file, TDockLayout::DefaultText());
    // The storage reads the file in its constructor, so after a reset it already holds the default
    // text just written, although no pane is moved.
    FJvAppXmlStorage = new TLayoutStorage(file, DockServer);
    if (!missing)
        LoadFromAppStorage(FJvAppXmlStorage, DockServer);
}

namespace {
constexpr char kRozmiarNiezadokowany[] = "RozmiarNiezadokowany";
}

QSize TDocking::RozmiarNiezadokowany(const QDockWidget *Pane)
{
    if (!Pane)
        return {};
    // The size lives as a dynamic property on the pane. An unset one reads as an invalid QSize,
    // and the default layout then supplies the answer.
    const QSize s = Pane->property(kRozmiarNiezadokowany).toSize();
    if (s.isValid())
        return s;
    // Parsed once, at the first call that needs it, and reused afterwards.
    static const TDockLayout domyslny = [] {
        TDockLayout L;
        QString blad;
        TDockLayout::Parse(TDockLayout::DefaultText(), &L, &blad);
        return L;
    }();
    for (const TDockPaneRecord &rec : domyslny.Forms)
        if (rec.Name == Pane->objectName())
            return rec.Niezadokowany;
    return {};
}

void TDocking::UstawRozmiarNiezadokowany(QDockWidget *Pane, const QSize &Rozmiar)
{
    if (Pane && Rozmiar.isValid())
        Pane->setProperty(kRozmiarNiezadokowany, Rozmiar);
}

QDockWidget *TDocking::Panel(const QMainWindow *DockServer, const QString &Name)
{
    if (!DockServer || Name.isEmpty())
        return nullptr;
    // A floating pane remains a direct child of the main window, so it is found like a docked one,
    // while dock widgets nested deeper are not.
    return DockServer->findChild<QDockWidget *>(Name, Qt::FindDirectChildrenOnly);
}

TDockStyle TDocking::StylSerwera(const QMainWindow *DockServer)
{
    return DockServer->dockOptions().testFlag(QMainWindow::AllowTabbedDocks) ? TDockStyle::Tabbed
                                                                              : TDockStyle::None;
}

void TDocking::UstawStylSerwera(QMainWindow *DockServer, TDockStyle Styl)
{
    QMainWindow::DockOptions o = DockServer->dockOptions();
    // Only the tab flag changes; the window's other dock options keep their values.
    o.setFlag(QMainWindow::AllowTabbedDocks, Styl == TDockStyle::Tabbed);
    DockServer->setDockOptions(o);
}

void TDocking::PrzywrocPanele(const TDockLayout &Layout, QMainWindow *DockServer)
{
    struct Placed {
        QDockWidget *pane;
        TDockPaneRecord rec;
    };
    // Sorted by area and then by Order, with the panes that share a slot in one vector. Only the
    // sequence of Order matters: slots 5 and 9 come out as first and second.
    std::map<Qt::DockWidgetArea, std::map<int, std::vector<Placed>>> docked;
    std::vector<Placed> placed;
    QSet<QString> seen;
    for (const TDockPaneRecord &rec : Layout.Forms) {
        const bool known = std::any_of(Panele.cbegin(), Panele.cend(),
                                       [&](const TDockPane &p) { return p.Name == rec.Name; });
        // Records for unlisted panes are ignored, and for a repeated name the first record wins.
        if (!known || seen.contains(rec.Name))
            continue;
        seen.insert(rec.Name);
        if (QDockWidget *d = Panel(DockServer, rec.Name)) {
            UstawRozmiarNiezadokowany(d, rec.Niezadokowany);
            placed.push_back({d, rec});
            if (rec.Docked)
                docked[rec.Area][rec.Order].push_back({d, rec});
        }
    }

    for (auto &[area, groups] : docked)
        for (auto &[order, members] : groups) {
            // A stable sort, so panes with equal Tab values keep the sequence of their records.
            std::stable_sort(members.begin(), members.end(),
                             [](const Placed &a, const Placed &b) { return a.rec.Tab < b.rec.Tab; });
            QDockWidget *head = members.front().pane;
            if (head->isFloating())
                head->setFloating(false);
            // Slots are added in ascending Order along the area's direction, which rebuilds the
            // stack. The first pane of each slot goes in alone and the others are tabbed onto it.
            DockServer->addDockWidget(area, head, stackOrientation(area));
            for (size_t i = 1; i < members.size(); ++i) {
                if (members[i].pane->isFloating())
                    members[i].pane->setFloating(false);
                DockServer->tabifyDockWidget(head, members[i].pane);
            }
        }

    for (const Placed &p : placed)
        if (!p.rec.Docked) {
            // A pane is given a dock area before it floats, so that the main window knows where it
            // returns when docked.
            if (DockServer->dockWidgetArea(p.pane) == Qt::NoDockWidgetArea)
                DockServer->addDockWidget(p.rec.Area, p.pane);
            p.pane->setFloating(true);
            // The recorded rectangle sets position and size; without one, only the remembered
            // undocked size is applied.
            if (p.rec.Geometry.isValid())
                p.pane->setGeometry(p.rec.Geometry);
            else if (p.rec.Niezadokowany.isValid())
                p.pane->resize(p.rec.Niezadokowany);
        }

    // Visibility is set after all the placing, so the recorded flag has the last word.
    for (const Placed &p : placed)
        p.pane->setVisible(p.rec.Visible);

    // Sizes come last, when slots and visibility are settled. Hidden slots and slots without a
    // rectangle take no part.
    for (auto &[area, groups] : docked) {
        const Qt::Orientation o = stackOrientation(area);
        QList<QDockWidget *> docks;
        QList<int> along;
        int width = -1;
        for (auto &[order, members] : groups) {
            const Placed *front = nullptr;
            // Picks the slot's first visible pane unless a visible one is marked Current. With A
            // and B visible and B current, B is chosen; if B is hidden, A is.
            for (const Placed &m : members)
                if (m.rec.Visible && (!front || m.rec.Current))
                    front = &m;
            if (!front)
                continue;
            if (front->rec.Current && members.size() > 1)
                front->pane->raise();
            if (!front->rec.Geometry.isValid())
                continue;
            docks.append(front->pane);
            along.append(extent(front->rec.Geometry, o));
            // Panes in one area share their size across the stack, so the first usable slot
            // decides it. Left slots of 250 by 300 and 250 by 200 give heights 300 and 200 and one
            // width, 250.
            if (width < 0)
                width = extent(front->rec.Geometry, across(o));
        }
        if (docks.isEmpty())
            continue;
        // The first call shares out the length along the stack; the second sets the area's
        // thickness through a single pane.
        DockServer->resizeDocks(docks, along, o);
        DockServer->resizeDocks({docks.first()}, {width}, across(o));
    }
}
