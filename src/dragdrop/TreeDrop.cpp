#include "dragdrop/TreeDrop.h"

#include "commands/EditContext.h"
#include "commands/NodeActions.h"
#include "tree/NodeLookup.h"

DropSlot DropSlot::Beside(const CuiTreeNode& target, bool above)
{
    return {target.parent, GetChildModelIndex(target.item, target.parent->item) + (above ? 0 : 1)};
}

CNyWorkspaceRoot* TreeDrop::GetWorkspaces() const
{
    return context.GetWorkspacesFor(target.section);
}

bool TreeDrop::IsWithinFile() const
{
    return GetElementFile(dragged) == GetElementFile(target);
}

QTreeWidgetItem* TreeDrop::GetLosingParent() const
{
    return dragged.section == target.section ? dragged.parent->item : nullptr;
}
