#pragma once

#include "tree/NodeType.h"

// The rows from which the element trees grow. The rows below each category are in the file of its family.

/// A file in the Elements tab, and one in a Transfer panel, which lists its workspaces too.
extern const NodeType kElementsFileNode;
extern const NodeType kPanelFileNode;

extern const NodeType kQuickAccessToolbarsNode;
extern const NodeType kRibbonNode;
extern const NodeType kToolbarsNode;
extern const NodeType kMenusNode;
extern const NodeType kShortcutMenusNode;
extern const NodeType kKeyboardShortcutsNode;
extern const NodeType kDoubleClickActionsNode;
extern const NodeType kLegacyNode;

/// The categories, and folders of "Ribbon" and "Legacy", below which nodes show commands that they name by their ids:
/// shortcuts, double-click actions, ribbon buttons, tablet cells and digitizer buttons. Their labels and children
/// change whenever another command, or none, answers to an id.
inline constexpr CuiNodeKind kCommandFolders[] = {
    CuiNodeKind::kKeyboardShortcut, CuiNodeKind::kDoubleClickActions, CuiNodeKind::kQuickAccessToolbars,
    CuiNodeKind::kRibbonPanels,     CuiNodeKind::kTabletMenus,        CuiNodeKind::kDigitizerButtons,
};

// Labels that other trees share.

std::optional<QString> FileLabel(const NodeContext& node);
std::optional<QString> MenuLabel(const NodeContext& node);
std::optional<QString> WorkspaceLabel(const NodeContext& node);
