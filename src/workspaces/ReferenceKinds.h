#pragma once

#include "controls/tree/CuiNodeKind.h"
#include "model/Fwd.h"

#include <span>
#include <vector>

struct CuiTreeNode;

/// How a workspace holds one of the four kinds of element. Ticks and drops go through this table to the rules.
struct ReferenceKind
{
    /// The node of such an element in the customizations tree.
    CuiNodeKind element;
    std::vector<CNyWSReference*> (*list)(const CNyWorkspace& workspace);
    /// False when the rules refuse. A quick access toolbar takes the place of the previous one, whatever the position.
    bool (*add)(CNyWorkspace& workspace, CNyObject* element, int position);
    /// Removes every reference to the element.
    void (*remove)(CNyWorkspace& workspace, CNyObject* element);
};

std::span<const ReferenceKind> GetReferenceKinds();

/// For a node of the customizations tree; null unless it is that of an element.
const ReferenceKind* FindReferenceKind(const CuiTreeNode& node);

// For a node of the workspaces tree. Both answer whether the workspace has changed.

bool RemoveReference(const CuiTreeNode& node);
/// Among its siblings.
bool MoveReference(const CuiTreeNode& node, int position);
