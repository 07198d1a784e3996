#pragma once

#include "commands/NodeActions.h"
#include "dragdrop/TreeDrop.h"

// One handler for each family of dragged nodes, called for pairs that IsDropAllowed has let through. A handler only
// changes the model, and gives nothing when it has refused the drop.

std::optional<DropOutcome> DropToolbarElement(const TreeDrop& drop);
std::optional<DropOutcome> DropMenuElement(const TreeDrop& drop);
std::optional<DropOutcome> DropAccelerator(const TreeDrop& drop);
std::optional<DropOutcome> DropDoubleClickElement(const TreeDrop& drop);
std::optional<DropOutcome> DropQuickAccessElement(const TreeDrop& drop);
std::optional<DropOutcome> DropRibbonElement(const TreeDrop& drop);
std::optional<DropOutcome> DropTabletMenuElement(const TreeDrop& drop);
std::optional<DropOutcome> DropDigitizerElement(const TreeDrop& drop);
std::optional<DropOutcome> DropImageTileElement(const TreeDrop& drop);

/// Moves a toolbar item to a slot of a toolbar's or flyout's node.
std::optional<DropOutcome> MoveToolbarItem(const TreeDrop& drop, DropSlot slot);

/// The whole of a drop for an element whose Rule moves it among the children of Containers.
template <class Rule, class Container>
std::optional<DropOutcome> MoveToContainer(const TreeDrop& drop)
{
    const std::optional<DropSlot> slot = drop.FindSlotIn<Container>();
    Rule* rule = BindNodeAs<Rule>(drop.dragged, drop.GetWorkspaces());
    if (!slot || !rule || !rule->MoveTo(slot->container->Object<Container>(), slot->position))
        return std::nullopt;
    return DropOutcome{slot->container->item, drop.target.item, {drop.GetLosingParent()}};
}
