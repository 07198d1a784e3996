#include "rules/WorkspaceImport.h"

#include "base/Text.h"
#include "model/Workspaces.h"
#include "rules/Collections.h"
#include "rules/PopMenuRootAction.h"
#include "rules/QuickAccessToolbarAction.h"
#include "rules/RibbonTabAction.h"
#include "rules/ToolbarRootAction.h"

namespace {

/// The element of `elements` that the reference names. Null when it names another file's, even under an equal id.
template <typename Element>
Element* Resolve(const CNyWSReference* reference, const CNyCollection<Element>* elements)
{
    const bool isOwn = EqualsNoCase(reference->GetMenuGroupName(), elements->GetCustSection()->GetMenuGroupName());
    return isOwn ? elements->FindById(reference->GetTargetId()) : nullptr;
}

void Redirect(CNyWSReference* reference, const CNyNamedElement* copy)
{
    if (!copy)
        return;
    reference->SetMenuGroupName(copy->GetMenuGroupName());
    reference->SetTargetId(copy->GetElementId());
}

/// The copied tab has the panels of its source in the same order, but perhaps under new ids.
void RedirectPanelEntries(CNyWSRibbonTabSource* reference, const CNyRibbonTabSource& source,
                          const CNyRibbonTabSource& copy)
{
    for (CNyWSRibbonPanelSource* entry : reference->Items()) {
        for (int index = 0; index < source.GetPanelRefCount(); ++index) {
            const QString copiedId = copy.GetPanelRefAt(index)->GetPanelId();
            if (!copiedId.isEmpty() && EqualsNoCase(source.GetPanelRefAt(index)->GetPanelId(), entry->GetPanelId())) {
                entry->SetPanelId(copiedId);
                break;
            }
        }
    }
}

} // namespace

void ImportWorkspaceElements(CNyWorkspace& workspace, const CNyCustSection& sourceFile)
{
    CNyCustSection* file = workspace.GetCustSection();
    const CIdScope ids(file);

    CNyQuickAccessToolbar* quickAccess = Resolve(workspace.GetWSQATRoot(), QuickAccessToolbarsOf(&sourceFile));
    Redirect(workspace.GetWSQATRoot(),
             GetQuickAccessToolbarRootAction(QuickAccessToolbarsOf(file), file)->AppendCopy(quickAccess));

    for (CNyWSToolbar* reference : *workspace.GetWSToolbarRoot()) {
        CNyToolbar* toolbar = Resolve(reference, ToolbarsOf(&sourceFile));
        Redirect(reference, GetToolbarRootAction(ToolbarsOf(file), file, nullptr)->AppendCopy(toolbar));
    }
    for (CNyWSPop* reference : *workspace.GetWSPopRoot()) {
        CNyPopMenu* menu = Resolve(reference, MenusOf(&sourceFile));
        Redirect(reference, GetPopMenuRootAction(MenusOf(file), file, nullptr)->AppendCopy(menu, kPullDownMenu));
    }
    for (CNyWSRibbonTabSource* reference : *workspace.GetWSRibbonRoot()) {
        CNyRibbonTabSource* tab = Resolve(reference, TabsOf(&sourceFile));
        if (const CNyRibbonTabSource* copy = GetRibbonTabSourceCollectionAction(TabsOf(file), file)->AppendCopy(tab)) {
            Redirect(reference, copy);
            RedirectPanelEntries(reference, *tab, *copy);
        }
    }
}
