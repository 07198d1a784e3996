/*
 * Moves a dragged menu or menu entry to the place where it was dropped. A node that holds a
 * CNyPopMenu is placed among the file's menus, and any other node inside a menu or submenu. Both
 * ways only report success, and the outcome then refreshes the whole category around the target.
 */
#include "dragdrop/DropHandlers.h"

#include "model/Menus.h"
#include "rules/PopMenuAction.h"
#include "rules/PopMenuItemAction.h"
#include "rules/WorkspaceReferences.h"
#include "tree/NodeLookup.h"

namespace {

bool OpensMenu(const CuiTreeNode& node)
{
    return !node.isItem && !node.isCategory;
}

bool MoveEntry(const TreeDrop& drop)
{
    const std::optional<DropSlot> slot = drop.FindSlot(OpensMenu);
    auto* rule = BindNodeAs<CNyPopMenuItemBaseAction>(drop.dragged);
    if (!slot || !rule)
        return false;
    const MenuParentKind kind = slot->container->Object<CNyPopMenu>() ? kParentMenu : kParentSubMenuRef;
    return rule->MoveTo(slot->container->object, kind, slot->position) != nullptr;
}

bool MoveMenu(const TreeDrop& drop)
{
    // With a neighbour at index 4 of the collection, a drop above it gives position 4 and one
    // below it gives 5. A target that is no menu keeps the slot's own position.
    std::optional<DropSlot> slot = drop.FindSlotIn<CNyPopMenuRoot>();
    if (!slot)
        return false;
    // A category shows only its own kind of the file's menus, so the nodes don't tell the position.
    if (const auto* neighbour = BindNodeAs<CNyPopMenuAction>(drop.target))
        slot->position = neighbour->IndexInCollection() + (drop.above ? 0 : 1);

    // Asked before the move, which may change what the dragged node belongs to.
    const bool withinFile = drop.IsWithinFile();
    CNyPopMenu* menu =
        BindNodeAs<CNyPopMenuAction>(drop.dragged, drop.GetWorkspaces())
            ->MoveTo(slot->container->Object<CNyPopMenuRoot>(), IsPullDownNode(drop.target), slot->position);
    if (!withinFile)
        AddMenuToAllWorkspaces(menu, drop.GetWorkspaces());
    return menu != nullptr;
}

} // namespace

std::optional<DropOutcome> DropMenuElement(const TreeDrop& drop)
{
    if (!(drop.dragged.Object<CNyPopMenu>() ? MoveMenu(drop) : MoveEntry(drop)))
        return std::nullopt;
    return DropOutcome{FindEnclosingCategory(drop.target.item), drop.target.item};
}
