#pragma once

#include "controls/tree/CuiTreeItem.h"
#include "controls/tree/CuiTreeNode.h"
#include "model/List.h"

#include <optional>
#include <vector>

class EditContext;

/// Where in the model a drop lands.
struct DropSlot
{
    const CuiTreeNode* container = nullptr;
    /// Counts a dragged element where it still stands.
    int position = kAppend;

    static DropSlot Into(const CuiTreeNode& target) { return {&target}; }
    static DropSlot Beside(const CuiTreeNode& target, bool above);
};

/// One node that was released on another. The records live until their trees are refreshed, but a move destroys the
/// dragged element, so read what is needed of it first.
struct TreeDrop
{
    /// That of the target's tree. The dragged node may be in its partner's.
    EditContext& context;
    const CuiTreeNode& dragged;
    const CuiTreeNode& target;
    bool above = false;

    /// The end of the target when that is a container, else the place beside it when its parent is one.
    template <class Predicate>
    std::optional<DropSlot> FindSlot(Predicate isContainer) const
    {
        if (isContainer(target))
            return DropSlot::Into(target);
        if (target.parent && isContainer(*target.parent))
            return DropSlot::Beside(target, above);
        return std::nullopt;
    }

    template <class Container>
    std::optional<DropSlot> FindSlotIn() const
    {
        return FindSlot([](const CuiTreeNode& node) { return node.Object<Container>() != nullptr; });
    }

    /// The workspaces that follow what the target's file gains.
    CNyWorkspaceRoot* GetWorkspaces() const;
    bool IsWithinFile() const;
    /// The parent of the dragged node; null when it is in another file, which a drop leaves as it is.
    QTreeWidgetItem* GetLosingParent() const;
};

/// What the trees have to catch up with after a drop has changed the model.
struct DropOutcome
{
    /// Its refresh decides the selection: the first node that it inserts, or itself when it only deletes.
    CTreeItemRef refreshed;
    /// Selected when that refresh does neither. It may be in the partner's tree.
    CTreeItemRef otherwise;
    /// Refreshed beforehand.
    std::vector<CTreeItemRef> noted;
    /// When set, its node at or below `otherwise` is selected whatever the refresh did.
    CNyRef<CNyObject> selected;
};
