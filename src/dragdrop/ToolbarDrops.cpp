/*
 * Carries out drops in the toolbar tree. DropToolbarElement sorts them: when neither node is an
 * item, the dragged toolbar is moved among the toolbars. Otherwise FindSlot looks for a place in
 * or beside a toolbar or flyout, where a dragged item is moved and a dragged toolbar is inserted
 * as a flyout. An empty result means that the drop was not carried out; otherwise RefreshToolbars
 * says what the trees must refresh and select.
 */
#include "dragdrop/DropHandlers.h"

#include "commands/EditContext.h"
#include "model/Toolbars.h"
#include "rules/ToolbarItemAction.h"
#include "rules/WorkspaceReferences.h"
#include "tree/NodeLookup.h"

namespace {

bool OpensToolbar(const CuiTreeNode& node)
{
    return node.Object<CNyToolbar>() || node.Object<CNyToolbarFlyout>();
}

/// Flyouts show a toolbar anywhere in the category, so all of that is refreshed.
DropOutcome RefreshToolbars(const TreeDrop& drop, CNyObject* selected = nullptr)
{
    return {.refreshed = FindEnclosingCategory(drop.target.item), .otherwise = drop.target.item, .selected = selected};
}

/// Unlike any other category, "Toolbars" takes what is dropped on it at the top.
std::optional<DropOutcome> MoveToolbar(const TreeDrop& drop)
{
    const bool onCategory = drop.target.isCategory;
    const DropSlot slot = onCategory ? DropSlot{&drop.target, 0} : DropSlot::Beside(drop.target, drop.above);
    // Asked before MoveTo, which can destroy the dragged element whose file is compared here.
    const bool withinFile = drop.IsWithinFile();
    auto* rule = BindNodeAs<CNyToolbarAction>(drop.dragged, drop.GetWorkspaces());
    CNyToolbar* toolbar = rule ? rule->MoveTo(slot.container->Object<CNyToolbarRoot>(), slot.position) : nullptr;
    if (!toolbar)
        return std::nullopt;
    if (!withinFile)
        AddToolbarToAllWorkspaces(toolbar, drop.GetWorkspaces());
    // Beside another toolbar nothing is named, so the refresh itself decides the selection.
    return RefreshToolbars(drop, onCategory ? toolbar : nullptr);
}

std::optional<DropOutcome> InsertToolbarAsFlyout(const TreeDrop& drop, DropSlot slot)
{
    CNyToolbar* holder = GetShownToolbar(slot.container, drop.context.GetSections());
    if (!holder)
        return std::nullopt;
    CNyToolbarFlyout* flyout = GetToolbarAction(holder, holder->GetCustSection(), drop.GetWorkspaces())
                                   ->InsertFlyout(drop.dragged.Object<CNyToolbar>(), slot.position);
    if (!flyout)
        return std::nullopt;
    // The addresses are equal only if FindSlot chose the target itself; for a place beside it the
    // container is the target's parent.
    return RefreshToolbars(drop, slot.container == &drop.target ? flyout : nullptr);
}

} // namespace

std::optional<DropOutcome> MoveToolbarItem(const TreeDrop& drop, DropSlot slot)
{
    CNyToolbar* toolbar = GetShownToolbar(slot.container, drop.context.GetSections());
    auto* rule = BindNodeAs<CNyToolbarItemBaseAction>(drop.dragged);
    if (!rule || !rule->MoveTo(toolbar, slot.position))
        return std::nullopt;
    return RefreshToolbars(drop);
}

std::optional<DropOutcome> DropToolbarElement(const TreeDrop& drop)
{
    if (!drop.dragged.isItem && !drop.target.isItem)
        return MoveToolbar(drop);
    // A flyout counts as a container, so a drop on one goes into the toolbar that it shows, not
    // beside the flyout.
    const std::optional<DropSlot> slot = drop.FindSlot(OpensToolbar);
    if (!slot)
        return std::nullopt;
    return drop.dragged.isItem ? MoveToolbarItem(drop, *slot) : InsertToolbarAsFlyout(drop, *slot);
}
