/*
 * Works out what the main window shows, and which command or toolbar a textual reference means, by
 * looking names up in the loaded files. ResolveCurrentWorkspace goes through Show when the main
 * file has a current workspace and through ShowEverything otherwise. Both use ShowTab and
 * ShowToolbar, which read the panels or the placement from a workspace's reference or from the
 * element itself. The results point into the model and own nothing.
 */
#include "app/Workspace.h"

#include "model/Model.h"
#include "services/LoadedSections.h"

namespace {

/// The element that a workspace's reference names in the collection that `select` picks from its file.
template <class Select>
auto FindTarget(const CNyWSReference& reference, Select select)
{
    const CNyCustSection* section = GetLoadedSections().FindByMenuGroupName(reference.GetMenuGroupName());
    // std::invoke lets `select` be a member function such as GetPopMenus or a free function such
    // as TabsOf. An unknown group and an unknown id both give null, so callers need just one test.
    return section ? std::invoke(select, section->GetMenuGroup())->FindById(reference.GetTargetId()) : nullptr;
}

CNyRibbonTabSourceCollection* TabsOf(const CNyMenuGroup* group)
{
    return group->GetRibbonRoot()->GetTabSourceCollection();
}

// A tab's own panel references always count as shown; a workspace's references pick the overload
// below, which asks their show flag.
bool IsShown(const CNyRibbonPanelSourceReference&)
{
    return true;
}

bool IsShown(const CNyWSRibbonPanelSource& reference)
{
    return reference.GetShow();
}

/// A tab with the panels that `listing`, a workspace's reference or the tab itself, names for it.
ShownTab ShowTab(CNyRibbonTabSource* tab, const auto& listing)
{
    // Panel ids are looked up in the tab's own file, which may differ from the file that holds the
    // workspace.
    const auto* panels = tab->GetCustSection()->GetMenuGroup()->GetRibbonRoot()->GetPanelSourceCollection();
    ShownTab shown{tab, {}};
    for (const auto* reference : listing.Items()) {
        if (auto* panel = panels->FindById(reference->GetPanelId()); panel && IsShown(*reference))
            shown.panels.push_back(panel);
    }
    return shown;
}

/// A toolbar at the place that `placement`, a workspace's reference or the toolbar itself, gives it.
ShownToolbar ShowToolbar(CNyToolbar* toolbar, const auto& placement)
{
    return {
        toolbar, placement.GetOrientation(), {placement.GetDefaultX(), placement.GetDefaultY()}, placement.GetRows()};
}

ShownWorkspace ShowEverything()
{
    // The name stays empty and both bars keep their default of being shown.
    ShownWorkspace shown;
    for (const CNyCustSection* section : GetLoadedSections().GetAll()) {
        const CNyMenuGroup* group = section->GetMenuGroup();
        for (CNyPopMenu* menu : group->GetPopMenus()->Items()) {
            if (menu->IsShortcutMenu() == kPullDownMenu)
                shown.menus.push_back(menu);
        }
        for (CNyToolbar* toolbar : group->GetToolbars()->Items())
            shown.toolbars.push_back(ShowToolbar(toolbar, *toolbar));
        for (CNyRibbonTabSource* tab : TabsOf(group)->Items())
            shown.tabs.push_back(ShowTab(tab, *tab));
        // There is room for one quick access toolbar, so later files are asked only while none has
        // been found.
        if (!shown.quickAccessToolbar)
            shown.quickAccessToolbar = group->GetQuickAccessToolbars()->GetAt(0);
    }
    return shown;
}

ShownWorkspace Show(const CNyWorkspace& workspace)
{
    ShownWorkspace shown;
    shown.name = workspace.GetName();
    shown.hasMenuBar = workspace.GetMenuBar() != kMenuBarOff;
    // Only code 1 hides the bar, so the drawing-only code 3 shows it too.
    shown.hasStatusBar = workspace.GetStatusBar() != kStatusBarAllOff;
    for (const CNyWSPop* reference : workspace.GetWSPopRoot()->Items()) {
        if (auto* menu = FindTarget(*reference, &CNyMenuGroup::GetPopMenus); menu && reference->GetShow())
            shown.menus.push_back(menu);
    }
    for (const CNyWSToolbar* reference : workspace.GetWSToolbarRoot()->Items()) {
        if (auto* toolbar = FindTarget(*reference, &CNyMenuGroup::GetToolbars); toolbar && reference->GetShow())
            shown.toolbars.push_back(ShowToolbar(toolbar, *reference));
    }
    for (const CNyWSRibbonTabSource* reference : workspace.GetWSRibbonRoot()->Items()) {
        if (auto* tab = FindTarget(*reference, TabsOf); tab && reference->GetShow())
            shown.tabs.push_back(ShowTab(tab, *reference));
    }
    shown.quickAccessToolbar = FindTarget(*workspace.GetWSQATRoot(), &CNyMenuGroup::GetQuickAccessToolbars);
    shown.isQuickAccessBelowRibbon = workspace.GetWSQATRoot()->GetOrientation() == kQatBelowRibbon;
    return shown;
}

struct QualifiedName
{
    const CNyCustSection* section; ///< Null when the text has no group, or its file is not loaded.
    QString name;
};

QualifiedName SplitAtGroup(const QString& text)
{
    // The last dot splits the text: "A.B.C" gives group "A.B" and name "C". With no dot,
    // lastIndexOf returns -1 and the name is the whole text. A dot at the very start, as in ".C",
    // gives name "C" and no group.
    const qsizetype dot = text.lastIndexOf(u'.');
    return {dot > 0 ? GetLoadedSections().FindByMenuGroupName(text.left(dot)) : nullptr, text.mid(dot + 1)};
}

CNyMenuMacro* FindCommand(const CNyCustSection* section, const QString& id)
{
    return section ? section->GetMenuGroup()->GetMacroGroups()->FindMacroById(id) : nullptr;
}

CNyToolbar* FindToolbar(const CNyCustSection* section, const QString& alias)
{
    return section ? section->GetMenuGroup()->GetToolbars()->FindByAlias(alias) : nullptr;
}

} // namespace

ShownWorkspace ResolveCurrentWorkspace()
{
    // Only the first loaded file's workspaces count, and with no file loaded the result is an
    // empty ShowEverything.
    if (const CNyCustSection* main = GetLoadedSections().GetAt(0)) {
        for (const CNyWorkspace* workspace : main->GetWorkspaceRoot()->Items()) {
            if (workspace->IsCurrent())
                return Show(*workspace);
        }
    }
    return ShowEverything();
}

CNyMenuMacro* ResolveCommand(const CNyObject& user, const QString& id)
{
    // The user's own file comes first and is asked for the whole id, so an id there that contains
    // a dot wins over a group of that name.
    if (CNyMenuMacro* command = FindCommand(user.GetCustSection(), id))
        return command;
    const auto [section, name] = SplitAtGroup(id);
    // Once the group is found, its answer is final, even if null. The main file is asked only when
    // no group matches, and then for the undivided id.
    return section ? FindCommand(section, name) : FindCommand(GetLoadedSections().GetAt(0), id);
}

CNyToolbar* ResolveFlyout(const CNyToolbarFlyout& flyout)
{
    // Unlike in ResolveCommand, the group is tried first here, and the flyout's own file is asked
    // for the whole text only if that fails.
    const auto [section, alias] = SplitAtGroup(flyout.GetToolbarRef());
    CNyToolbar* toolbar = FindToolbar(section, alias);
    return toolbar ? toolbar : FindToolbar(flyout.GetCustSection(), flyout.GetToolbarRef());
}
