#include "rules/WorkspaceReferences.h"

#include "base/Text.h"
#include "model/Menus.h"
#include "model/QuickAccessToolbars.h"
#include "model/Ribbon.h"
#include "model/Toolbars.h"
#include "model/Workspaces.h"
#include "rules/WSReferenceAction.h"

#include <algorithm>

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

/// The tab reference's first entry for the panel. Entries take their group from the tab, which is the panel's file's.
CNyWSRibbonPanelSource* FindPanelEntry(const CNyWSRibbonTabSource& reference, const CNyRibbonPanelSource& panel)
{
    const auto names = [&](const CNyWSRibbonPanelSource* entry) {
        return EqualsNoCase(entry->GetPanelId(), panel.GetElementId());
    };
    const auto found = std::ranges::find_if(reference.Items(), names);
    return found != reference.Items().end() ? *found : nullptr;
}

bool HoldsPanel(const CNyRibbonTabSource& tab, const CNyRibbonPanelSource& panel)
{
    return std::ranges::any_of(tab.Items(), [&](const CNyRibbonPanelSourceReference* reference) {
        return EqualsNoCase(reference->GetPanelId(), panel.GetElementId());
    });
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

void MovePanelRefInWorkspaceTabs(CNyRibbonTabSource* from, CNyRibbonTabSource* to,
                                 CNyRibbonPanelSourceReference* panelRef, CNyWorkspaceRoot* workspaces, int position)
{
    CNyRibbonPanelSource* panel = PanelOf(to, panelRef);
    if (!from || !panel || from == to)
        return;
    const bool staysOnSource = HoldsPanel(*from, *panel);
    ForEachWorkspace(panel, workspaces, [&](CNyWorkspace* workspace, CNyCustSection* file) {
        CNyWSRibbonRoot* tabs = workspace->GetWSRibbonRoot();
        CNyWSRibbonPanelSource* settings = nullptr;
        for (const CNyWSRibbonTabSource* reference : *tabs) {
            if (!settings && RefersTo(reference, from))
                settings = FindPanelEntry(*reference, *panel);
        }
        // The entries of the target are added first, for the removal below destroys the settings they copy.
        for (CNyWSRibbonTabSource* reference : *tabs) {
            if (!RefersTo(reference, to) || FindPanelEntry(*reference, *panel))
                continue;
            CNyWSRibbonTabSourceAction* rule = GetWSRibbonTabSourceAction(reference, file, tabs);
            settings ? rule->InsertPanelReferenceCopy(settings, position)
                     : rule->InsertPanelReference(panelRef, position);
        }
        for (CNyWSRibbonTabSource* reference : *tabs) {
            if (!staysOnSource && RefersTo(reference, from))
                GetWSRibbonTabSourceAction(reference, file, tabs)->RemovePanelReferencesTo(panel);
        }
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
