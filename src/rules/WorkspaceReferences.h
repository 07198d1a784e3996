#pragma once

#include "model/Fwd.h"

// Keeps all workspaces of a file in step with an element that was added or is about to be deleted.
// With a null argument nothing happens.

/// Shortcut menus are not added.
void AddMenuToAllWorkspaces(CNyPopMenu* menu, CNyWorkspaceRoot* workspaces);
void AddToolbarToAllWorkspaces(CNyToolbar* toolbar, CNyWorkspaceRoot* workspaces);
/// Adds the panel wherever the tab is shown. A position beyond the end of a workspace's own list appends.
void AddPanelRefToWorkspaceTabs(CNyRibbonTabSource* tab, CNyRibbonPanelSourceReference* panelRef,
                                CNyWorkspaceRoot* workspaces, int position);

void RemoveMenuFromAllWorkspaces(CNyPopMenu* menu, CNyWorkspaceRoot* workspaces);
void RemoveToolbarFromAllWorkspaces(CNyToolbar* toolbar, CNyWorkspaceRoot* workspaces);
void RemoveTabFromAllWorkspaces(CNyRibbonTabSource* tab, CNyWorkspaceRoot* workspaces);
/// After `panelRef` moved from tab `from` to tab `to` of the same file, the workspaces show the panel on `to` with the
/// settings it had on `from`, and no longer on `from` unless that still holds it. Nothing changes when the tabs are
/// one.
void MovePanelRefInWorkspaceTabs(CNyRibbonTabSource* from, CNyRibbonTabSource* to,
                                 CNyRibbonPanelSourceReference* panelRef, CNyWorkspaceRoot* workspaces, int position);
void RemovePanelRefFromWorkspaceTabs(CNyRibbonTabSource* tab, CNyRibbonPanelSourceReference* panelRef,
                                     CNyWorkspaceRoot* workspaces);
void RemovePanelFromWorkspaces(CNyRibbonPanelSource* panel, CNyWorkspaceRoot* workspaces);
void RemoveQatFromWorkspaces(CNyQuickAccessToolbar* toolbar, CNyWorkspaceRoot* workspaces);
