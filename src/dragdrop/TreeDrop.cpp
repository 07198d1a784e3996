/*
 * Turns the target of a drop into a place in the model and tells which files and workspaces the
 * drop concerns.
 */
#include "dragdrop/TreeDrop.h"

#include "commands/EditContext.h"
#include "tree/NodeLookup.h"

DropSlot DropSlot::Beside(const CuiTreeNode& target, bool above)
{
    // With the target at index 3, a drop above it gives 3 and one below it gives 4.
    return {target.parent, GetChildModelIndex(target.item, target.parent->item) + (above ? 0 : 1)};
}

CNyWorkspaceRoot* TreeDrop::GetWorkspaces() const
{
    return context.GetWorkspacesFor(target.section);
}

bool TreeDrop::IsWithinFile() const
{
    return dragged.object && target.object && dragged.object->GetCustSection() == target.object->GetCustSection();
}

QTreeWidgetItem* TreeDrop::GetLosingParent() const
{
    return dragged.section == target.section ? dragged.parent->item : nullptr;
}
