#pragma once

struct CuiTreeNode;

// What a tree lets the user do with a node, judged by the records alone. A null record is refused everywhere.

/// Whether the node's label may be edited.
bool CanRenameNode(const CuiTreeNode* node, bool flyoutsOnly);

/// Where a drop would put what is dragged.
enum class DropPlace
{
    kRefused,
    kBeside,
    kInto,
};

// The feedback while dragging, one rule for each kind of drag.

DropPlace GetItemDropPlace(const CuiTreeNode* dragged, const CuiTreeNode* target);
DropPlace GetOtherTreeItemDropPlace(const CuiTreeNode* dragged, const CuiTreeNode* target, bool workspaceMode);
DropPlace GetCommandDropPlace(const CuiTreeNode* target);

/// Whether a page hands this drop to a handler. A tree reports drops that it did not mark, and this rule lets some
/// of them through, such as references reordered within a workspace and kinds whose handler decides alone.
bool IsDropAllowed(const CuiTreeNode* dragged, const CuiTreeNode* target);
