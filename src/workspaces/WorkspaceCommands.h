#pragma once

#include "base/ContextCommands.h"

class EditContext;
class QTreeWidgetItem;
struct CuiTreeNode;

/// The commands that change a file's workspaces or take a reference out of one, in the workspaces tree or in a
/// Transfer panel. Their menus, Rename and Copy are those of every element: see CElementCommands.
class CWorkspaceCommands
{
public:
    explicit CWorkspaceCommands(EditContext& context) : m_context(context) {}

    /// Runs the command on the selected node, in that node's file; false for a command that is not one of these. The
    /// page has confirmed a delete, and updates Apply.
    bool Run(ContextCommandId id) const;

private:
    void OnNewWorkspace(const CuiTreeNode& node) const;
    void OnDeleteOrRemove(const CuiTreeNode& node) const;
    void OnDuplicateWorkspace(const CuiTreeNode& node) const;
    void OnPasteWorkspace(const CuiTreeNode& node) const;
    void OnSetCurrentWorkspace(const CuiTreeNode& node) const;
    void OnSetDefaultWorkspace(const CuiTreeNode& node) const;
    QTreeWidgetItem* RefreshWorkspaces(const CuiTreeNode& node) const;

    EditContext& m_context;
};
