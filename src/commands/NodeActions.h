#pragma once

#include "controls/tree/CuiTreeNode.h"
#include "rules/ActionInterfaces.h"

// From a node of a tree to the rule of its element. The rule is bound to the element's own file and its real
// container, which below a flyout need not be those of the node. Like every rule it is valid until the next one of
// its kind is bound.

/// Null for a node without a rule, and for one whose element is gone.
CNyAction* BindNode(const CuiTreeNode& node, CNyWorkspaceRoot* workspaces = nullptr);

/// Null also when the node's rule is no Rule.
template <class Rule>
Rule* BindNodeAs(const CuiTreeNode& node, CNyWorkspaceRoot* workspaces = nullptr)
{
    return dynamic_cast<Rule*>(BindNode(node, workspaces));
}

/// Whether the node lies among the pull-down menus, and not among the shortcut menus.
bool IsPullDownNode(const CuiTreeNode& node);

// What many rules have in common. Where the node's rule has no such operation the answer is false, null or
// kActionInvalidArgument.

bool CanPasteOnNode(const CuiTreeNode& node);
/// Not for the categories of menus and toolbars, whose rules report what they have made.
ActionResult PasteOnNode(const CuiTreeNode& node, CNyWorkspaceRoot* workspaces);
/// Makes the element the only entry of the clipboard.
ActionResult CopyNode(const CuiTreeNode& node);
CNyObject* DuplicateNode(const CuiTreeNode& node);
/// Also removes the references that the element's file and the workspaces hold to it.
ActionResult DeleteNode(const CuiTreeNode& node, CNyWorkspaceRoot* workspaces);
ActionResult RenameNode(const CuiTreeNode& node, const QString& name);
