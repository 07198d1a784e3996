/*
 * Supplies the state and the shared steps of a command run. The constructor notes the item's
 * surroundings, the operations change the model through NodeActions, and Refresh brings one item
 * in step and leaves a report with the synchroniser. The selection functions then combine that
 * report with the noted items, so they give sensible answers only after the refresh.
 */
#include "commands/NodeEdit.h"

#include "tree/NodeLookup.h"

#include <algorithm>

namespace {

QTreeWidgetItem* ItemOf(const CuiTreeNode* node)
{
    return node ? node->item : nullptr;
}

QTreeWidgetItem* FindFolder(const CuiTreeNode* node)
{
    constexpr NodeKindSet kRibbonFolders{CuiNodeKind::kRibbonPanels, CuiNodeKind::kRibbonTabs};
    // The node itself is tested first, so a category is its own folder. The result is null when no
    // such node lies above.
    while (node && !node->isCategory && !kRibbonFolders.Contains(node->kind))
        node = node->parent;
    return ItemOf(node);
}

QTreeWidgetItem* FirstOf(std::initializer_list<QTreeWidgetItem*> items)
{
    // Takes the first item that isn't null, so the order of a list is its order of preference.
    const auto* found = std::ranges::find_if(items, std::identity());
    return found != items.end() ? *found : nullptr;
}

} // namespace

NodeEdit::NodeEdit(EditContext& context, const CuiTreeNode& node)
    : context(context),
      file(node.section),
      item(node.item),
      parent(ItemOf(node.parent)),
      previous(ItemOf(node.prevSibling)),
      next(ItemOf(node.nextSibling)),
      folder(FindFolder(&node))
{}

CNyWorkspaceRoot* NodeEdit::GetWorkspaces() const
{
    constexpr NodeKindSet kWithOwnWorkspaces{CuiNodeKind::kRibbonPanel, CuiNodeKind::kRibbonTab};
    // Panels and tabs use the workspaces of the file they hang under, even on the Elements tab,
    // where other kinds get the main file's.
    return kWithOwnWorkspaces.Contains(Node().kind) ? file->GetWorkspaceRoot() : context.GetWorkspacesFor(file);
}

ActionResult NodeEdit::Made(CNyObject* element)
{
    created = element;
    return element ? kActionOk : kActionInvalidArgument;
}

void NodeEdit::Refresh(QTreeWidgetItem* target)
{
    refreshed = target;
    // Without this, the report of an earlier refresh, such as the first one in RefreshMenus, would
    // mix with this one.
    Synchronizer().ClearReport();
    Synchronizer().RefreshTreeItem(target, options);
}

ActionResult OnCopyElement(NodeEdit& edit)
{
    return CopyNode(edit.Node());
}

ActionResult OnPasteElement(NodeEdit& edit)
{
    return PasteOnNode(edit.Node(), edit.GetWorkspaces());
}

ActionResult OnDuplicateElement(NodeEdit& edit)
{
    return edit.Made(DuplicateNode(edit.Node()));
}

ActionResult OnDeleteElement(NodeEdit& edit)
{
    return DeleteNode(edit.Node(), edit.GetWorkspaces());
}

void RefreshSelf(NodeEdit& edit)
{
    edit.Refresh(edit.item);
}

void RefreshParent(NodeEdit& edit)
{
    edit.Refresh(edit.parent);
}

void RefreshFolder(NodeEdit& edit)
{
    edit.Refresh(edit.folder);
}

QTreeWidgetItem* FirstInserted(const NodeEdit& edit)
{
    const CTreeSynchronizer& report = edit.Synchronizer();
    // After a deletion the refreshed item is preferred even if the node survived. It also stands
    // last, for a node that vanished without being reported.
    return FirstOf({report.m_hFirstInserted, report.m_bDeleted ? edit.refreshed : edit.item, edit.refreshed});
}

QTreeWidgetItem* CreatedChild(const NodeEdit& edit)
{
    return FirstOf({FindChildItemByObject(edit.refreshed, edit.created), FirstInserted(edit)});
}

QTreeWidgetItem* ItemAfter(const NodeEdit& edit)
{
    // Reads the live sibling and not edit.next, which was noted before the edit. Duplicating A in
    // the row A, B gives A, copy, B: edit.next is still B, while nextSibling is the copy.
    return edit.item ? ItemOf(edit.Node().nextSibling) : FirstInserted(edit);
}

QTreeWidgetItem* LastChild(const NodeEdit& edit)
{
    // A node that closes a cycle shows no children.
    return edit.item && edit.item->childCount() > 0 ? edit.item->child(edit.item->childCount() - 1) : nullptr;
}

QTreeWidgetItem* NextOrPrevious(const NodeEdit& edit)
{
    // Items that the refresh deleted read as null here. Deleting C from A, B, C leaves item and
    // next null, so B is selected.
    return FirstOf({edit.item, edit.next, edit.previous, edit.parent, edit.refreshed});
}

QTreeWidgetItem* PreviousOrNext(const NodeEdit& edit)
{
    return FirstOf({edit.item, edit.previous, edit.next, edit.parent, edit.refreshed});
}
