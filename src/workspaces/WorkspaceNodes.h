#pragma once

#include "tree/NodeType.h"

// The rows from which the two trees of the Workspaces page grow.

/// A file in the customizations tree, with the elements that a workspace can hold.
extern const NodeType kCustomizationsFileNode;

/// The root of the workspaces tree: all workspaces of a file, or the one that is being customized.
extern const NodeType kWorkspacesNode;
extern const NodeType kCustomizedWorkspaceNode;

/// The row of a folder with a fixed title.
constexpr NodeType CategoryNode(CuiNodeKind kind, int icon, ResString title, decltype(NodeType::children) children)
{
    return {.kind = kind, .icon = icon, .role = NodeRole::kCategory, .title = title, .children = children};
}

/// The row of an element on the left, or of a reference on the right.
constexpr NodeType ItemNode(CuiNodeKind kind, int icon, decltype(NodeType::label) label = NameLabel,
                            decltype(NodeType::children) children = nullptr)
{
    return {.kind = kind, .icon = icon, .role = NodeRole::kItem, .label = label, .children = children};
}
