#pragma once
// How a user reaches the pages and actions of the main window: the menu
// "Karty" and the system tree, and the entries of the menus, by caption.

#include <QString>

class QAction;
class QWidget;
class TFormSerwerOknoGlowne;

namespace GuiNavigation {
// Opens a page: the entry of that caption in the menu "Karty", else the node
// of that caption in the system tree (shown first through "Widok" when it is
// not). True when the entry was there and a tab named by it is in front.
bool openPage(TFormSerwerOknoGlowne *w, const QString &caption);
// The caption of the tab in front, empty without one.
QString currentTab(const TFormSerwerOknoGlowne *w);
// The action with that objectName or text ("&" left out) among the actions of
// `in`, its menus and their submenus, or null.
QAction *action(QWidget *in, const QString &name);
// Triggers that action; false when there is none or it is disabled.
bool triggerAction(QWidget *in, const QString &name);
} // namespace GuiNavigation
