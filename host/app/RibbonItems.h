#pragma once

#include "app/Actions.h"
#include "model/Fwd.h"

/// The widget of any item of a ribbon panel or quick access toolbar, with all that it holds.
QWidget* CreateRibbonItem(const CNyRibbonItem& item, const MacroRunner& run, QWidget* parent);

/// A panel: its rows above its title. The rows after a break drop down from the title.
QWidget* CreateRibbonPanel(const CNyRibbonPanelSource& panel, const MacroRunner& run, QWidget* parent);
