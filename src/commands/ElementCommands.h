#pragma once

#include "base/ContextCommands.h"
#include "model/Fwd.h"

#include <optional>

class EditContext;
struct CuiTreeNode;

/// The context menus, the Delete key and the in-place rename of one element tree. The first two only tell which
/// command the user wants: the page confirms a delete, runs what is its own, hands the rest to Run, and updates Apply.
class CElementCommands
{
public:
    explicit CElementCommands(EditContext& context) : m_context(context) {}

    /// Shows the menu of the selected node, if it has one.
    std::optional<ContextCommandId> OnTreeContextMenu() const;
    /// Nothing for a node that the key doesn't delete.
    std::optional<ContextCommandId> OnTreeDeleteKey() const;
    /// What the selected node's menu offers for the tree's m_nMenuKey; nothing when it offers nothing or grays it.
    std::optional<ContextCommandId> OnTreeMenuKey() const;
    /// Renames the element of the edited item and updates Apply; false when the name is refused.
    bool OnTreeEndLabelEdit() const;

    /// Runs a command on the selected node. Find, and the commands of files, lists and workspaces other than Rename and
    /// Copy, are not run here.
    void Run(ContextCommandId id) const;
    /// Deletes a shortcut of any working copy, whether or not the tree shows it.
    void OnDeleteAccelerator(CNyMenuAccelerator* shortcut) const;

private:
    const CuiTreeNode* GetSelectedNode() const;

    EditContext& m_context;
};
