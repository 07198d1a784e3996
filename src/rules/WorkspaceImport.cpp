#include "rules/WorkspaceImport.h"

#include "base/Text.h"
#include "model/CaselessHash.h"
#include "model/Menus.h"
#include "model/Toolbars.h"
#include "model/Workspaces.h"
#include "rules/Collections.h"
#include "rules/MenuCopier.h"
#include "rules/QuickAccessToolbarAction.h"
#include "rules/TabCopier.h"
#include "rules/ToolbarCopier.h"
#include "rules/WSReferenceAction.h"

#include <QHash>

namespace {

/// The element of `elements` that the reference names. Null when it names another file's, even under an equal id.
template <typename Element>
Element* Resolve(const CNyWSReference* reference, const CNyCollection<Element>* elements)
{
    const bool isOwn = EqualsNoCase(reference->GetMenuGroupName(), elements->GetCustSection()->GetMenuGroupName());
    return isOwn ? elements->FindById(reference->GetTargetId()) : nullptr;
}

/// A panel id as a key that ignores letter case.
struct PanelIdKey
{
    QString id;
    bool operator==(const PanelIdKey& other) const { return EqualsNoCase(id, other.id); }
    friend size_t qHash(const PanelIdKey& key, size_t seed) { return CaselessHash(key.id) ^ seed; }
};

/// The ids that the panels of a copied tab have in place of those of its source, by source id.
using PanelIdMap = QHash<PanelIdKey, QString>;

/// The copied tab has the panels of its source in the same order, but perhaps under new ids. An id that the source
/// names twice takes the first copy that has one.
PanelIdMap MapPanelIds(const CNyRibbonTabSource& source, const CNyRibbonTabSource& copy)
{
    PanelIdMap copiedIds;
    for (int index = 0; index < source.GetPanelRefCount(); ++index) {
        const QString copiedId = copy.GetPanelRefAt(index)->GetPanelId();
        const PanelIdKey sourceId{source.GetPanelRefAt(index)->GetPanelId()};
        if (!copiedId.isEmpty() && !copiedIds.contains(sourceId))
            copiedIds.insert(sourceId, copiedId);
    }
    return copiedIds;
}

/// Points the reference's entries at the panels of the copy. Many references may share one copy, which is mapped once.
class CPanelEntryRedirect
{
public:
    void Apply(CNyWSRibbonTabSource* reference, const CNyRibbonTabSource& source, const CNyRibbonTabSource& copy)
    {
        auto mapped = m_maps.find(&copy);
        if (mapped == m_maps.end())
            mapped = m_maps.insert(&copy, MapPanelIds(source, copy));
        for (CNyWSRibbonPanelSource* entry : reference->Items()) {
            if (const auto found = mapped->constFind(PanelIdKey{entry->GetPanelId()}); found != mapped->cend())
                entry->SetPanelId(*found);
        }
    }

private:
    QHash<const CNyRibbonTabSource*, PanelIdMap> m_maps;
};

/// Points each reference to one of `elements` at a copy that `copyOf(element)` makes, unless that fails.
template <typename Reference, typename Element, typename CopyOf>
void ImportEach(const CNyList<Reference>& references, const CNyCollection<Element>* elements, CopyOf copyOf)
{
    CCopyLedger<Element> ledger;
    [[maybe_unused]] CPanelEntryRedirect redirect;
    for (Reference* reference : references) {
        const Element* source = Resolve(reference, elements);
        if (!source)
            continue;
        if (const Element* copy = ledger.CopyFor(source, source->Items().GetCount(), [&] { return copyOf(source); })) {
            PointAt(reference, copy);
            if constexpr (std::same_as<Element, CNyRibbonTabSource>)
                redirect.Apply(reference, *source, *copy);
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
