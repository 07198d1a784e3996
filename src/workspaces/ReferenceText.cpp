/*
 * Makes the text of a workspace's reference from its group and id, by finding the element in the
 * loaded file of that group. Each function hands Resolve the getter of its collection and turns
 * the result into a label, which says so when nothing was found.
 */
#include "workspaces/ReferenceText.h"

#include "base/Text.h"
#include "base/strings/TreeLabels.h"
#include "files/CustSectionList.h"
#include "model/Model.h"
#include "rules/Collections.h"

#include <optional>

namespace {

/// Only the first working copy with the group is searched.
auto* Resolve(const CCustSectionList& sections, auto collectionOf, const QString& group, const QString& id)
{
    // The file found goes to the getter unchecked, so a getter passed here has to accept null.
    const auto* collection = collectionOf(sections.FindByMenuGroupName(group));
    return collection ? collection->FindById(id) : nullptr;
}

std::optional<QString> NameOf(const CNyNamedElement* element)
{
    // Nothing means not found, which keeps an element with an empty name apart from a missing one.
    return element ? std::optional(element->GetName()) : std::nullopt;
}

QString WithGroup(const CCustSectionList& sections, const QString& group, const std::optional<QString>& name)
{
    // The main file's group is left out only for a found element. With M as the mark, "Draw" from
    // group "Extra" becomes "Draw(M: Extra)".
    if (name && group == sections.GetMainSection()->GetMenuGroupName())
        return *name;
    const QString suffix = u'(' + LoadResString(kStrWorkspaceGroupMark) + QStringLiteral(": ") + group + u')';
    return name ? *name + suffix : LoadResString(kStrUnresolved) + u' ' + suffix;
}

} // namespace

QString GetQatReferenceText(const CCustSectionList& sections, const QString& group, const QString& id)
{
    return WithGroup(sections, group, NameOf(Resolve(sections, QuickAccessToolbarsOf, group, id)));
}

QString GetToolbarReferenceText(const CCustSectionList& sections, const QString& group, const QString& id)
{
    return WithGroup(sections, group, NameOf(Resolve(sections, ToolbarsOf, group, id)));
}

QString GetMenuReferenceText(const CCustSectionList& sections, const QString& group, const QString& id)
{
    std::optional<QString> name = NameOf(Resolve(sections, MenusOf, group, id));
    // A menu named "&File" is shown as "File".
    if (name)
        RemoveFirst(*name, u'&');
    return WithGroup(sections, group, name);
}

QString GetRibbonTabReferenceText(const CCustSectionList& sections, const QString& group, const QString& id)
{
    return WithGroup(sections, group, NameOf(Resolve(sections, TabsOf, group, id)));
}

QString GetRibbonPanelReferenceText(const CCustSectionList& sections, const QString& group, const QString& id)
{
    const CNyRibbonPanelSource* panel = Resolve(sections, PanelsOf, group, id);
    // Panels are shown without their group, even when unresolved.
    return panel ? panel->GetName() : LoadResString(kStrUnresolved);
}

CNyQuickAccessToolbar* FindQuickAccessToolbar(const CCustSectionList& sections, const CNyWSQATRoot& reference)
{
    // Null stands both for no toolbar set and for one not found.
    if (!reference.HasQuickAccessToolbar())
        return nullptr;
    return Resolve(sections, QuickAccessToolbarsOf, reference.GetMenuGroupName(), reference.GetQatId());
}
