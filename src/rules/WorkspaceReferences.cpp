#include "rules/WorkspaceReferences.h"

#include "model/Menus.h"
#include "model/QuickAccessToolbars.h"
#include "model/Ribbon.h"
#include "model/Toolbars.h"
#include "model/Workspaces.h"
#include "rules/WSReferenceAction.h"

namespace {

/// Calls `visit(workspace, file)` for every workspace, unless there is no element to act on.
template <typename Visit>
void ForEachWorkspace(const CNyObject* element, CNyWorkspaceRoot* workspaces, Visit visit)
{
    if (!element || !workspaces)
        return;
    CNyCustSection* file = workspaces->GetCustSection();
    const CIdScope ids(file);
    for (CNyWorkspace* workspace : *workspaces)
        visit(workspace, file);
}

/// Calls `visit(rule)` for every reference to `tab` in every workspace; without a tab, for all tab references.
template <typename Visit>
void ForEachTabReference(const CNyRibbonPanelSource* panel, const CNyRibbonTabSource* tab, CNyWorkspaceRoot* workspaces,
                         Visit visit)
{
    ForEachWorkspace(panel, workspaces, [&](CNyWorkspace* workspace, CNyCustSection* file) {
        for (CNyWSRibbonTabSource* reference : *workspace->GetWSRibbonRoot()) {
            if (!tab || RefersTo(reference, tab))
                visit(GetWSRibbonTabSourceAction(reference, file, workspace->GetWSRibbonRoot()));
        }
    });
}

CNyRibbonPanelSource* PanelOf(const CNyRibbonTabSource* tab, const CNyRibbonPanelSourceReference* panelRef)
{
    return tab && panelRef ? panelRef->GetPanelSource(panelRef->GetCustSection()) : nullptr;
}

} // namespace

void AddMenuToAllWorkspaces(CNyPopMenu* menu, CNyWorkspaceRoot* workspaces)
{
    ForEachWorkspace(menu, workspaces, [&](CNyWorkspace* workspace, CNyCustSection* file) {
        GetWSPopRootAction(workspace->GetWSPopRoot(), file)->AppendReference(menu);
    });
}

void AddToolbarToAllWorkspaces(CNyToolbar* toolbar, CNyWorkspaceRoot* workspaces)
{
    ForEachWorkspace(toolbar, workspaces, [&](CNyWorkspace* workspace, CNyCustSection* file) {
        GetWSToolbarRootAction(workspace->GetWSToolbarRoot(), file)->AppendReference(toolbar);
    });
}

void AddPanelRefToWorkspaceTabs(CNyRibbonTabSource* tab, CNyRibbonPanelSourceReference* panelRef,
                                CNyWorkspaceRoot* workspaces, int position)
{
    ForEachTabReference(PanelOf(tab, panelRef), tab, workspaces,
                        [&](CNyWSRibbonTabSourceAction* rule) { rule->InsertPanelReference(panelRef, position); });
}

void RemoveMenuFromAllWorkspaces(CNyPopMenu* menu, CNyWorkspaceRoot* workspaces)
{
    ForEachWorkspace(menu, workspaces, [&](CNyWorkspace* workspace, CNyCustSection* file) {
        GetWSPopRootAction(workspace->GetWSPopRoot(), file)->RemoveReferencesTo(menu);
    });
}

void RemoveToolbarFromAllWorkspaces(CNyToolbar* toolbar, CNyWorkspaceRoot* workspaces)
{
    ForEachWorkspace(toolbar, workspaces, [&](CNyWorkspace* workspace, CNyCustSection* file) {
        GetWSToolbarRootAction(workspace->GetWSToolbarRoot(), file)->RemoveReferencesTo(toolbar);
    });
}

void RemoveTabFromAllWorkspaces(CNyRibbonTabSource* tab, CNyWorkspaceRoot* workspaces)
{
    ForEachWorkspace(tab, workspaces, [&](CNyWorkspace* workspace, CNyCustSection* file) {
        GetWSRibbonRootAction(workspace->GetWSRibbonRoot(), file)->RemoveReferencesTo(tab);
    });
}

void RemovePanelRefFromWorkspaceTabs(CNyRibbonTabSource* tab, CNyRibbonPanelSourceReference* panelRef,
                                     CNyWorkspaceRoot* workspaces)
{
    CNyRibbonPanelSource* panel = PanelOf(tab, panelRef);
    ForEachTabReference(panel, tab, workspaces,
                        [&](CNyWSRibbonTabSourceAction* rule) { rule->RemovePanelReferencesTo(panel); });
}

void RemovePanelFromWorkspaces(CNyRibbonPanelSource* panel, CNyWorkspaceRoot* workspaces)
{
    ForEachTabReference(panel, nullptr, workspaces,
                        [&](CNyWSRibbonTabSourceAction* rule) { rule->RemovePanelReferencesTo(panel); });
}

void RemoveQatFromWorkspaces(CNyQuickAccessToolbar* toolbar, CNyWorkspaceRoot* workspaces)
{
    ForEachWorkspace(toolbar, workspaces, [&](CNyWorkspace* workspace, CNyCustSection* file) {
        GetWSQATRootAction(workspace->GetWSQATRoot(), file)->ClearIfRefersTo(toolbar);
    });
}
