#pragma once

#include "model/Codes.h"
#include "model/Fwd.h"

#include <QPoint>
#include <QString>

#include <vector>

struct ShownToolbar
{
    CNyToolbar* toolbar;
    int orientation; ///< A DockOrientation.
    QPoint position;
    int rows;
};

struct ShownTab
{
    CNyRibbonTabSource* tab;
    std::vector<CNyRibbonPanelSource*> panels;
};

/// The elements of the live files that the main window shows, in order. Valid until the files change.
struct ShownWorkspace
{
    QString name; ///< Empty when there is no current workspace.
    bool hasMenuBar = true;
    bool hasStatusBar = true;
    std::vector<CNyPopMenu*> menus;
    std::vector<ShownToolbar> toolbars;
    std::vector<ShownTab> tabs;
    CNyQuickAccessToolbar* quickAccessToolbar = nullptr;
    bool isQuickAccessBelowRibbon = false;
};

/// What the main file's current workspace shows, less the references that lead nowhere; without one, everything.
ShownWorkspace ResolveCurrentWorkspace();

/// The command that an element means by an id: one of its own file, one named "GROUP.ID", or one of the main file.
CNyMenuMacro* ResolveCommand(const CNyObject& user, const QString& id);

/// The toolbar that a flyout names by "GROUP.ALIAS" or by an alias in its own file.
CNyToolbar* ResolveFlyout(const CNyToolbarFlyout& flyout);
