#pragma once

#include "model/Fwd.h"

#include <QString>

// How the elements of one file refer to each other. A null argument gives false or null, and changes nothing.
// WorkspaceReferences.h deals with the references that workspaces hold.

/// Tablet cells, digitizer buttons and image tiles don't count.
bool IsMacroIdReferenced(const CNyCustSection* file, const QString& macroId);

/// The command of `file` that has the id and the content of `command`.
CNyMenuMacro* FindEquivalentMacro(const CNyCustSection* file, const CNyMenuMacro* command);

/// The menu that a sub-menu entry shows, which is always in the entry's own file.
CNyPopMenu* FindReferencedMenu(const CNyPopMenuRef* reference);

/// Whether `toolbar` is `start` or is reached from it through flyouts. True for a null argument.
bool ToolbarLeadsTo(const CNyCustSection* file, const CNyToolbar* toolbar, const CNyToolbar* start);
/// Whether `toolbar` would contain itself once it held the flyout.
bool FlyoutWouldCycle(const CNyCustSection* file, const CNyToolbar* toolbar, const CNyToolbarFlyout* flyout);

/// Whether `menu` is `start` or is reached from it through sub-menus. True for a null argument.
bool MenuLeadsTo(const CNyCustSection* file, const CNyPopMenu* menu, const CNyPopMenu* start);
/// Whether `menu` would contain itself once it held the entry.
bool SubMenuWouldCycle(const CNyCustSection* file, const CNyPopMenu* menu, const CNyPopMenuRef* reference);

// Each removes every reference that the file holds to an element that is about to be deleted.
void PurgeSubMenuRefs(const CNyPopMenu* menu, CNyCustSection* file);
void PurgeFlyouts(const CNyToolbar* toolbar, CNyCustSection* file);
void PurgePanelRefs(const CNyRibbonPanelSource* panel, CNyCustSection* file);
