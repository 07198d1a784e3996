#pragma once

#include "app/Actions.h"
#include "model/Fwd.h"

class QMenu;
class QToolBar;

// Menus are filled when they first open, so that neither the size of a file nor a cycle in it costs anything.

/// A pull-down menu with its sub-menus.
QMenu* CreateMenu(const CNyPopMenu& source, const MacroRunner& run, QWidget* parent);

/// Adds one item of a toolbar to its window; a flyout drops its toolbar's items down as a menu.
void AddToolbarItem(QToolBar& bar, const CNyToolbarItemBase& item, const MacroRunner& run);
