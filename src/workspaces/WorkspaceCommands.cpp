/*
 * Runs a workspace command on the node selected in the context's tree, through a table from
 * command id to handler. A handler changes the model first and refreshes the tree only if that
 * succeeded, so a refused command leaves the rows and the selection as they were. Most refreshes
 * go through RefreshWorkspaces, which starts from the folder above the node; a delete refreshes
 * the parent row instead.
 */
#include "workspaces/WorkspaceCommands.h"

#include "commands/EditContext.h"
#include "commands/NodeActions.h"
#include "controls/tree/CuiTreeCtrl.h"
#include "rules/WorkspaceAction.h"
#include "tree/NodeLookup.h"
#include "workspaces/ReferenceKinds.h"
#include "workspaces/WorkspaceRefresh.h"

#include <algorithm>

bool CWorkspaceCommands::Run(ContextCommandId id) const
{
    struct Handler
    {
        ContextCommandId id;
        void (CWorkspaceCommands::*run)(const CuiTreeNode&) const;
    };
    // Delete and Remove share a handler, which tells them apart by the kind of the node.
    static constexpr Handler kHandlers[] = {
        {ID_CUI_WORKSPACE_NEW, &CWorkspaceCommands::OnNewWorkspace},
        {ID_CUI_WORKSPACE_DELETE, &CWorkspaceCommands::OnDeleteOrRemove},
        {ID_CUI_WORKSPACE_REMOVE_REF, &CWorkspaceCommands::OnDeleteOrRemove},
        {ID_CUI_WORKSPACE_DUPLICATE, &CWorkspaceCommands::OnDuplicateWorkspace},
        {ID_CUI_WORKSPACE_PASTE, &CWorkspaceCommands::OnPasteWorkspace},
        {ID_CUI_WORKSPACE_SET_CURRENT, &CWorkspaceCommands::OnSetCurrentWorkspace},
        {ID_CUI_WORKSPACE_SET_DEFAULT, &CWorkspaceCommands::OnSetDefaultWorkspace},
    };
    const Handler* handler = std::ranges::find(kHandlers, id, &Handler::id);
    if (handler == std::end(kHandlers))
        return false;
    // A known command without a selected node or object does nothing and still returns true, so
    // that the caller doesn't pass it on to other commands.
    if (const CuiTreeNode* node = GetNode(m_context.GetTree().currentItem()); node && node->object)
        (this->*handler->run)(*node);
    return true;
}

void CWorkspaceCommands::OnNewWorkspace(const CuiTreeNode& node) const
{
    // The refresh returns the item that ends up selected, and the rename starts on that one.
    if (GetWorkspaceRootAction(node.section->GetWorkspaceRoot(), node.section)->AddNew())
        m_context.StartRename(RefreshWorkspaces(node));
}

void CWorkspaceCommands::OnDeleteOrRemove(const CuiTreeNode& node) const
{
    if (!node.parent)
        return;
    // The neighbour is picked while the node still has its siblings. Of rows A, B, C, deleting B
    // falls back on C and deleting C on B; an only row falls back on its parent.
    const CuiTreeNode* fallback = node.nextSibling ? node.nextSibling : node.prevSibling;
    if (node.kind == CuiNodeKind::kWorkspace ? DeleteNode(node, nullptr) == kActionOk : RemoveReference(node))
        RefreshAndSelect(m_context, node.parent->item, node.item, (fallback ? fallback : node.parent)->item);
}

void CWorkspaceCommands::OnDuplicateWorkspace(const CuiTreeNode& node) const
{
    if (DuplicateNode(node))
        RefreshWorkspaces(node);
}

void CWorkspaceCommands::OnPasteWorkspace(const CuiTreeNode& node) const
{
    if (PasteOnNode(node, nullptr) != kActionOk)
        return;
    // A pasted workspace can bring elements into the file, so more than the workspaces folder may
    // need a refresh.
    RefreshImportedElements(m_context, FindAncestorOfKind(node.item, CuiNodeKind::kWorkspaces));
    RefreshWorkspaces(node);
}

void CWorkspaceCommands::OnSetCurrentWorkspace(const CuiTreeNode& node) const
{
    if (GetWorkspaceAction(node.Object<CNyWorkspace>(), node.section)->SetCurrent() == kActionOk)
        RefreshWorkspaces(node);
}

void CWorkspaceCommands::OnSetDefaultWorkspace(const CuiTreeNode& node) const
{
    if (GetWorkspaceAction(node.Object<CNyWorkspace>(), node.section)->SetDefault() == kActionOk)
        RefreshWorkspaces(node);
}

/// After a command on a workspace or their folder. Gives the item that ends up selected.
QTreeWidgetItem* CWorkspaceCommands::RefreshWorkspaces(const CuiTreeNode& node) const
{
    // The node may be the folder itself, as for a new workspace, or a workspace in it. The folder
    // is both the row to refresh and the one to fall back on.
    QTreeWidgetItem* folder = FindAncestorOfKind(node.item, CuiNodeKind::kWorkspaces);
    return RefreshAndSelect(m_context, folder, node.item, folder);
}
