/*
 * Turns a finished drag into a change of the model and then shows it. The target row becomes a
 * slot, which is a container and a position in it; the tree is refreshed only if the model
 * accepted the change there. What was dragged picks the path: a node with a reference kind is
 * added to a workspace, and others are moved.
 */
#include "workspaces/WorkspaceDrops.h"

#include "commands/EditContext.h"
#include "controls/tree/CuiTreeCtrl.h"
#include "dragdrop/TreeDrop.h"
#include "rules/WorkspaceAction.h"
#include "workspaces/ReferenceKinds.h"
#include "workspaces/WorkspaceRefresh.h"

namespace {

// A drop on a folder goes into it, one on another row goes next to that row. With rows A and B, a
// drop on B with `above` set lands between them.
DropSlot GetSlot(const TreeDrop& drop)
{
    return drop.target.isCategory ? DropSlot::Into(drop.target) : DropSlot::Beside(drop.target, drop.above);
}

void ShowDrop(const TreeDrop& drop, const DropSlot& slot)
{
    RefreshAndSelect(drop.context, slot.container->item, drop.target.item, slot.container->item);
}

void DropElementOnWorkspace(const TreeDrop& drop, const ReferenceKind& kind)
{
    const DropSlot slot = GetSlot(drop);
    // The container is a folder of references, so the workspace is the object of its parent.
    auto* workspace = slot.container->parent->Object<CNyWorkspace>();
    if (workspace && kind.add(*workspace, drop.dragged.object, slot.position))
        ShowDrop(drop, slot);
}

} // namespace

void OnWorkspaceTreeDrop(EditContext& context)
{
    const CCuiTreeCtrl& tree = context.GetTree();
    const CuiTreeNode* dragged = tree.m_hDragItem.Node();
    const CuiTreeNode* target = tree.m_hDropTarget.Node();
    if (!dragged || !target)
        return;
    const TreeDrop drop{context, *dragged, *target, tree.m_bDropAbove};
    // The two sources have rules of their own: an element is judged by the place it would get in
    // the other tree, a node of this tree by IsDropAllowed.
    if (const ReferenceKind* kind = FindReferenceKind(*dragged)) {
        if (GetOtherTreeItemDropPlace(dragged, target, tree.m_bWorkspaceMode) != DropPlace::kRefused)
            DropElementOnWorkspace(drop, *kind);
    } else if (IsDropAllowed(dragged, target)) {
        MoveWorkspaceItem(drop);
    }
}

void MoveWorkspaceItem(const TreeDrop& drop)
{
    const DropSlot slot = GetSlot(drop);
    if (auto* workspace = drop.dragged.Object<CNyWorkspace>()) {
        auto* workspaces = slot.container->Object<CNyWorkspaceRoot>();
        // A workspace may change its container, so the target folder is passed along; a reference
        // stays among its siblings and needs just the position.
        if (!GetWorkspaceAction(workspace, drop.dragged.section)->MoveTo(workspaces, slot.position))
            return;
        RefreshImportedElements(drop.context, slot.container->item);
    } else if (!MoveReference(drop.dragged, slot.position)) {
        return;
    }
    ShowDrop(drop, slot);
}
