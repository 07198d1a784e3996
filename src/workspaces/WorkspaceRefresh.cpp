/*
 * Refreshes part of the tree after an edit and settles the selection, through the synchronizer
 * that the edit context holds.
 */
#include "workspaces/WorkspaceRefresh.h"

#include "commands/EditContext.h"

QTreeWidgetItem* RefreshAndSelect(EditContext& context, QTreeWidgetItem* container, const CTreeItemRef& editedItem,
                                  const CTreeItemRef& afterDelete)
{
    CTreeSynchronizer& synchronizer = context.GetSynchronizer();
    // Cleared first, so that SelectReported goes by the items of this refresh alone.
    synchronizer.ClearReport();
    synchronizer.RefreshTreeItem(container);
    const CTreeItemRef selected = synchronizer.SelectReported(afterDelete, editedItem);
    context.SelectEdited(selected);
    return selected;
}

void RefreshImportedElements(EditContext& context, QTreeWidgetItem* folder)
{
    if (folder)
        context.GetSynchronizer().RefreshTreeItem(folder->parent(), {.skipItem = folder});
}
