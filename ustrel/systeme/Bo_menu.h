#pragma once
// Small operations on menus and toolbars. A menu item with sub-items is a QMenu, its sub-items
// are its actions; an item's Tag is its dynamic property "Tag" (0 when unset). Main thread only.

#include <functional>

class QAction;
class QMenu;
class QObject;
class QToolBar;
class QWidget;

// A click handler; it receives the item clicked.
using TNotifyEvent = std::function<void(QObject* Sender)>;

// Appends a separator, owned by the menu.
void AjouteMnuSep(QMenu* menu);
// The handler replaces the click handler that FixeOnClick gave each direct sub-item before.
void FixeOnClick(QMenu* menu, const TNotifyEvent& handler);
// Takes every sub-item out of the menu; their owners still destroy them.
void DeleteSubMenu(QMenu* menu);
bool IsExistInTagMenu(const QMenu* menu, int tag);
// Moves the toolbar into the parent, keeping it shown unless it was hidden on purpose.
void AddToolBar(QWidget* parent, QToolBar* toolbar);
