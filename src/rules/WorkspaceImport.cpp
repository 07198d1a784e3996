#include "rules/WorkspaceImport.h"

#include "base/Text.h"
#include "model/Menus.h"
#include "model/Toolbars.h"
#include "model/Workspaces.h"
#include "rules/Collections.h"
#include "rules/MenuCopier.h"
#include "rules/QuickAccessToolbarAction.h"
#include "rules/TabCopier.h"
#include "rules/ToolbarCopier.h"
#include "rules/WSReferenceAction.h"

namespace {

/// The element of `elements` that the reference names. Null when it names another file's, even under an equal id.
template <typename Element>
Element* Resolve(const CNyWSReference* reference, const CNyCollection<Element>* elements)
{
    const bool isOwn = EqualsNoCase(reference->GetMenuGroupName(), elements->GetCustSection()->GetMenuGroupName());
    return isOwn ? elements->FindById(reference->GetTargetId()) : nullptr;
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

/// Points each reference to one of `elements` at a copy that `copyOf(element)` makes, unless that fails.
template <typename Reference, typename Element, typename CopyOf>
void ImportEach(const CNyList<Reference>& references, const CNyCollection<Element>* elements, CopyOf copyOf)
{
    CCopyLedger<Element> ledger;
    for (Reference* reference : references) {
        const Element* source = Resolve(reference, elements);
        if (!source)
            continue;
        if (const Element* copy = ledger.CopyFor(source, source->Items().GetCount(), [&] { return copyOf(source); })) {
            PointAt(reference, copy);
            if constexpr (std::same_as<Element, CNyRibbonTabSource>)
                RedirectPanelEntries(reference, *source, *copy);
        }
    }
}

} // namespace

void ImportWorkspaceElements(CNyWorkspace& workspace, const CNyCustSection& sourceFile)
{
    CNyCustSection* file = workspace.GetCustSection();
    const CIdScope ids(file);

    if (CNyQuickAccessToolbar* toolbar = Resolve(workspace.GetWSQATRoot(), QuickAccessToolbarsOf(&sourceFile))) {
        PointAt(workspace.GetWSQATRoot(),
                GetQuickAccessToolbarRootAction(QuickAccessToolbarsOf(file), file)->AppendCopy(toolbar));
    }

    CToolbarCopier toolbars(file);
    ImportEach(*workspace.GetWSToolbarRoot(), ToolbarsOf(&sourceFile),
               [&](const CNyToolbar* toolbar) { return toolbars.Copy(toolbar, kAppend); });

    CMenuCopier menus(file);
    ImportEach(*workspace.GetWSPopRoot(), MenusOf(&sourceFile),
               [&](const CNyPopMenu* menu) { return menus.Copy(menu, kAppend, kPullDownMenu); });

    CTabCopier tabs(file);
    ImportEach(*workspace.GetWSRibbonRoot(), TabsOf(&sourceFile),
               [&](const CNyRibbonTabSource* tab) { return tabs.Copy(tab, kAppend); });
}
