#pragma once

#include "model/Fwd.h"

#include <functional>
#include <optional>

class EditContext;
class QTreeWidgetItem;
struct DropOutcome;
struct TreeDrop;

/// Carries out what is dropped on one element tree, and what the user does in the previews beside it. An element
/// moves within its file and is copied into another one. A refused drop is silent and changes nothing.
class CElementDrops
{
public:
    using WorkspaceHandler = std::function<void(const TreeDrop&)>;

    /// The handler takes the drops of workspaces and their references, in a tree that shows them.
    explicit CElementDrops(EditContext& context, WorkspaceHandler dropWorkspaceElement = {});

    /// `command` is what has been dropped when no item was dragged.
    void OnTreeDrop(CNyMenuMacro* command = nullptr) const;
    /// Puts the command into the target or beside it, whichever the target's kind calls for. The caller updates Apply.
    void DropCommandOnTree(CNyMenuMacro* command, QTreeWidgetItem* target, bool above = false) const;

    // The previews.

    void OnToolbarPreviewDrop(QTreeWidgetItem* moved, QTreeWidgetItem* neighbour, bool before) const;
    /// Selects the node of an item that was clicked in the panel preview.
    void OnSelectElementMessage(const CNyRibbonItem* item) const;
    /// The panel preview has edited the panel that the selected node lies in.
    void OnPanelPreviewChanged() const;

private:
    void DropElement(const TreeDrop& drop) const;
    void ShowOutcome(const std::optional<DropOutcome>& outcome) const;

    EditContext& m_context;
    WorkspaceHandler m_dropWorkspaceElement;
};
