/*
 * Leads from a file to the collections that the rules search and change. The null test covers the
 * file alone: the menu group, and for tabs and panels the ribbon root, are followed untested, so a
 * file must have them before it is passed here. A null file gives a null collection, which the
 * caller has to test before looping over it or searching it.
 */
#pragma once

#include "model/CustSection.h"
#include "model/Ribbon.h"

// Short ways from a file to its collections. Each gives null for a null file.

inline CNyMacroGroupRoot* CommandGroupsOf(const CNyCustSection* file)
{
    // The file is taken as const, yet the collection comes back changeable, so callers that only
    // read a file and callers that add to it share this accessor.
    return file ? file->GetMenuGroup()->GetMacroGroups() : nullptr;
}

inline CNyMenuAcceleratorRoot* ShortcutsOf(const CNyCustSection* file)
{
    return file ? file->GetMenuGroup()->GetAccelerators() : nullptr;
}

inline CNyPopMenuRoot* MenusOf(const CNyCustSection* file)
{
    return file ? file->GetMenuGroup()->GetPopMenus() : nullptr;
}

inline CNyToolbarRoot* ToolbarsOf(const CNyCustSection* file)
{
    return file ? file->GetMenuGroup()->GetToolbars() : nullptr;
}

inline CNyQuickAccessToolbarRoot* QuickAccessToolbarsOf(const CNyCustSection* file)
{
    return file ? file->GetMenuGroup()->GetQuickAccessToolbars() : nullptr;
}

inline CNyRibbonPanelSourceCollection* PanelsOf(const CNyCustSection* file)
{
    // Panels and tabs lie one level deeper than the other collections, below the ribbon root of
    // the menu group.
    return file ? file->GetMenuGroup()->GetRibbonRoot()->GetPanelSourceCollection() : nullptr;
}

inline CNyRibbonTabSourceCollection* TabsOf(const CNyCustSection* file)
{
    return file ? file->GetMenuGroup()->GetRibbonRoot()->GetTabSourceCollection() : nullptr;
}

inline CNyDoubleClickRoot* DoubleClickActionsOf(const CNyCustSection* file)
{
    return file ? file->GetMenuGroup()->GetDoubleClickActions() : nullptr;
}

inline CNyTabletMenuRoot* TabletMenusOf(const CNyCustSection* file)
{
    return file ? file->GetMenuGroup()->GetTabletMenus() : nullptr;
}

inline CNyDigitizerButtonRoot* DigitizerGroupsOf(const CNyCustSection* file)
{
    return file ? file->GetMenuGroup()->GetDigitizerButtons() : nullptr;
}

inline CNyImageMenuRoot* ImageMenusOf(const CNyCustSection* file)
{
    return file ? file->GetMenuGroup()->GetImageMenus() : nullptr;
}

inline CNyWorkspaceRoot* WorkspacesOf(const CNyCustSection* file)
{
    // Workspaces belong to the file itself and not to its menu group.
    return file ? file->GetWorkspaceRoot() : nullptr;
}
