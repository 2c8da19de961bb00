/*
 * Finds menu entries and tree nodes by their visible text and activates them. openPage() tries the
 * menu first and falls back to a mouse click in the system tree, then judges success by the tab in
 * front. action() and triggerAction() search a flat list of the actions below a widget, and
 * openPage() uses them too, to bring up the tree.
 */
#include "GuiNavigation.h"

#include "SerwerDrzewoSystemu.h"
#include "SerwerOknoGlowne.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

QString bezAmpersandow(QString t) { return t.remove(QLatin1Char('&')); }

bool tenSamPodpis(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Every action under `w`, its menus and their submenus, leaves before the menus that hold them.
QList<QAction *> akcje(QWidget *w)
{
    QList<QAction *> wynik;
    QList<QAction *> menu;
    // The same action can turn up as the widget's own, as a child object and as a menu entry; it
    // is kept once.
    const auto dodaj = [&](QAction *a) {
        if (a->isSeparator() || wynik.contains(a) || menu.contains(a))
            return;
        (a->menu() ? menu : wynik) << a;
    };
    for (QAction *a : w->actions())
        dodaj(a);
    for (QAction *a : w->findChildren<QAction *>())
        dodaj(a);
    for (QMenu *m : w->findChildren<QMenu *>())
        for (QAction *a : m->actions())
            dodaj(a);
    // With leaves in front, a text shared by an entry and a submenu title resolves to the entry,
    // which is the one that does something.
    return wynik + menu;
}

// The shown leaf entry of that caption under a menu and its shown submenus.
QAction *wpisMenu(const QMenu *m, const QString &podpis)
{
    for (QAction *a : m->actions()) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        // A submenu is searched but its own title is never a match, so a caption equal to a title
        // still looks for an entry inside.
        if (const QMenu *pod = a->menu()) {
            if (QAction *x = wpisMenu(pod, podpis))
                return x;
        } else if (tenSamPodpis(bezAmpersandow(a->text()), podpis)) {
            return a;
        }
    }
    return nullptr;
}

} // namespace

namespace GuiNavigation {

QString currentTab(const TFormSerwerOknoGlowne *w)
{
    if (!w || w->RzPageControl1->currentIndex() < 0)
        return {};
    return w->RzPageControl1->tabText(w->RzPageControl1->currentIndex());
}

bool openPage(TFormSerwerOknoGlowne *w, const QString &caption)
{
    if (!w)
        return false;
    // A disabled entry counts as missing here and sends the search on to the tree.
    if (QAction *a = wpisMenu(w->Karty1, caption); a && a->isEnabled()) {
        a->trigger();
    } else {
        if (!FormSerwerDrzewoSystemu || !FormSerwerDrzewoSystemu->isVisible())
            triggerAction(w, QStringLiteral("DrzewoSystemu1"));
        if (!FormSerwerDrzewoSystemu || !FormSerwerDrzewoSystemu->isVisible())
            return false;
        QTreeWidget *tree = FormSerwerDrzewoSystemu->TreeView1;
        // The whole text must match, ignoring case, and nodes inside collapsed branches are found
        // too.
        const QList<QTreeWidgetItem *> found = tree->findItems(caption, Qt::MatchFixedString | Qt::MatchRecursive);
        if (found.isEmpty())
            return false;
        QTreeWidgetItem *node = found.first();
        // A node under a collapsed parent has an empty rectangle and could not be clicked, so its
        // ancestors are opened first and the node is then scrolled into view.
        for (QTreeWidgetItem *p = node->parent(); p; p = p->parent())
            p->setExpanded(true);
        tree->scrollToItem(node);
        const QRect r = tree->visualItemRect(node);
        if (r.isEmpty())
            return false;
        // visualItemRect() counts from the viewport, so the click has to go there and not to the
        // tree widget.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, r.center());
    }
    // The tab is named as the entry, or is the start of its name ("Grupy" for
    // "Grupy użytkowników", "Statystyki" for "Statystyki i diagnostyka").
    const QString tab = currentTab(w);
    // The empty case needs its own check, since each caption starts with an empty string.
    return !tab.isEmpty() && caption.startsWith(tab, Qt::CaseInsensitive);
}

QAction *action(QWidget *in, const QString &name)
{
    if (!in)
        return nullptr;
    const QList<QAction *> all = akcje(in);
    // Object names are tried on the whole list before any text, so a name wins over an earlier
    // action with that text. Both comparisons respect case.
    for (QAction *a : all)
        if (a->objectName() == name)
            return a;
    for (QAction *a : all)
        if (bezAmpersandow(a->text()) == name)
            return a;
    return nullptr;
}

bool triggerAction(QWidget *in, const QString &name)
{
    QAction *a = action(in, name);
    if (!a || !a->isEnabled())
        return false;
    a->trigger();
    return true;
}

} // namespace GuiNavigation
