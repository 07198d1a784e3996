// The drops of the ribbon and of the quick access toolbars, which hold the same kinds of item.

#include "dragdrop/DropHandlers.h"

#include "model/Model.h"
#include "rules/QuickAccessToolbarAction.h"
#include "rules/RibbonCommandHolderAction.h"
#include "rules/RibbonItemAction.h"
#include "rules/RibbonPanelAction.h"
#include "rules/RibbonTabAction.h"
#include "rules/RibbonTabSelectorAction.h"
#include "tree/NodeLookup.h"

namespace {

using enum CuiNodeKind;

/// What an item of this kind can be dropped into.
NodeKindSet GetContainerKinds(CuiNodeKind item)
{
    switch (item) {
    case kQuickAccessToolbarStandardItem:
        return {kQuickAccessToolbar};
    case kRibbonRow:
        return {kRibbonPanel, kRibbonSubPanel};
    case kRibbonSubPanel:
    case kRibbonToggleButton:
    case kRibbonDataBoundDropDown:
        return {kRibbonRow};
    case kRibbonButton:
    case kRibbonSplitButton:
    case kRibbonControl:
    case kRibbonGalleryControl:
        return {kRibbonRow, kQuickAccessToolbar};
    case kRibbonCommandButton:
    case kRibbonSeparator:
        return {kRibbonRow, kQuickAccessToolbar, kRibbonSplitButton};
    // An empty set matches no container, so MoveItem finds no slot and refuses the drop.
    default:
        return {};
    }
}

std::optional<DropOutcome> MoveItem(const TreeDrop& drop)
{
    const NodeKindSet containers = GetContainerKinds(drop.dragged.kind);
    const auto slot = drop.FindSlot([&](const CuiTreeNode& node) { return containers.Contains(node.kind); });
    auto* rule = BindNodeAs<CNyRibbonItemAction>(drop.dragged);
    // The parent kind is dereferenced unchecked, which relies on the slot's container being one of
    // the kinds listed in GetContainerKinds. A container kind added there needs a parent kind as
    // well.
    if (!slot || !rule || !rule->MoveTo(slot->container->object, *GetRibbonParentKind(slot->container), slot->position))
        return std::nullopt;
    // The parent that loses the item is noted, so that it is refreshed along with the new
    // container.
    return DropOutcome{slot->container->item, drop.target.item, {drop.GetLosingParent()}};
}

/// The dragged node keeps its command, and stays selected.
std::optional<DropOutcome> AssignToHolder(const TreeDrop& drop, CNyRibbonCommandHolderAction& holder)
{
    auto* button = drop.dragged.Object<CNyRibbonCommandButton>();
    // The command comes from a command button or, when the dragged object isn't one, from another
    // holder.
    const ActionResult result = button ? holder.AssignFromCommandButton(button)
                                       : holder.AssignFromHolder(drop.dragged.Object<CNyRibbonCommandHolder>());
    if (result != kActionOk)
        return std::nullopt;
    return DropOutcome{drop.target.item, drop.dragged.item};
}

std::optional<DropOutcome> PutPanelOnTab(const TreeDrop& drop, DropSlot slot)
{
    auto* tab = BindNodeAs<CNyRibbonTabSourceAction>(*slot.container, drop.GetWorkspaces());
    if (!tab->InsertPanel(drop.dragged.Object<CNyRibbonPanelSource>(), slot.position))
        return std::nullopt;
    // The panel is inserted on the tab, not taken from its old place, so no losing parent is
    // noted.
    return DropOutcome{slot.container->item, drop.target.item};
}

/// A tab joins the contextual tab state, and one of the state's own takes the place of the target.
std::optional<DropOutcome> PutTabInState(const TreeDrop& drop, DropSlot slot)
{
    auto* rule = BindNodeAs<CNyRibbonTabSelectorAction>(*slot.container);
    QTreeWidgetItem* state = slot.container->item;
    // A tab of the state is moved by model indices and ignores the slot's position: dragging child
    // 0 onto child 2 calls MoveTab(0, 2), whether the drop was above or below. Another tab is
    // inserted at the slot, where the side does count.
    const ActionResult result =
        drop.dragged.kind == kRibbonStateTab
            ? rule->MoveTab(GetChildModelIndex(drop.dragged.item, state), GetChildModelIndex(drop.target.item, state))
            : rule->InsertTab(drop.dragged.Object<CNyRibbonTabSource>(), slot.position);
    if (result != kActionOk)
        return std::nullopt;
    // The category around the state is refreshed first, skipping the state, which then gets its
    // own refresh.
    return DropOutcome{state, drop.dragged.item, {FindEnclosingCategory(state)}};
}

/// What comes to a tab from another file brings its panels along.
std::optional<DropOutcome> NotingPanels(const TreeDrop& drop, std::optional<DropOutcome> outcome)
{
    // A refused drop has no outcome to extend. Within one file the panels node isn't noted.
    if (outcome && drop.dragged.section != drop.target.section)
        outcome->noted.emplace_back(FindRibbonPanelsNode(drop.target.item));
    return outcome;
}

} // namespace

std::optional<DropOutcome> DropQuickAccessElement(const TreeDrop& drop)
{
    // A whole toolbar moves among its root's toolbars, while everything else in this family is an
    // item and follows GetContainerKinds.
    if (drop.dragged.kind == kQuickAccessToolbar)
        return MoveToContainer<CNyQuickAccessToolbarAction, CNyQuickAccessToolbarRoot>(drop);
    return MoveItem(drop);
}

std::optional<DropOutcome> DropRibbonElement(const TreeDrop& drop)
{
    switch (drop.dragged.kind) {
    case kRibbonPanel:
        // The tab is tried first, because a panel dropped there is inserted on it. Only without a
        // slot on a tab is the panel itself moved within a collection of panels.
        if (const auto slot = drop.FindSlotIn<CNyRibbonTabSource>())
            return NotingPanels(drop, PutPanelOnTab(drop, *slot));
        return MoveToContainer<CNyRibbonPanelSourceAction, CNyRibbonPanelSourceCollection>(drop);
    case kRibbonTab:
    case kRibbonStateTab:
        // The contextual state goes before the collection of tabs for the same reason: a slot in a
        // state means joining it, not moving the tab. Once such a slot is found, a failure there
        // refuses the drop and the collection isn't tried.
        if (const auto slot = drop.FindSlotIn<CNyRibbonTabSelector>())
            return PutTabInState(drop, *slot);
        return NotingPanels(drop, MoveToContainer<CNyRibbonTabSourceAction, CNyRibbonTabSourceCollection>(drop));
    case kRibbonPanelRef:
        // A reference moves between tabs, so its old parent is noted by MoveToContainer, unlike
        // when a panel is inserted.
        return NotingPanels(drop, MoveToContainer<CNyRibbonPanelSourceReferenceAction, CNyRibbonTabSource>(drop));
    default:
        // A target that holds a command takes over the dragged one, and this is tried before any
        // move. If the assignment fails, the drop is refused and doesn't fall back to MoveItem.
        if (auto* holder = BindNodeAs<CNyRibbonCommandHolderAction>(drop.target))
            return AssignToHolder(drop, *holder);
        return MoveItem(drop);
    }
}
