#pragma once

#include "controls/tree/CuiNodeKind.h"

class CContextMenu;
class EditContext;
struct CuiTreeNode;

/// What the user may take out of a workspace. Palettes are the host's, and panels come and go with their tab.
inline constexpr NodeKindSet kRemovableReferences{CuiNodeKind::kWsMenuRef, CuiNodeKind::kWsToolbarRef,
                                                  CuiNodeKind::kWsQuickAccessToolbarRef, CuiNodeKind::kWsRibbonTabRef};

/// Adds the entries that the node has on the context's tab, grayed where they can't apply. False when it has no menu.
bool FillTreeMenu(CContextMenu& menu, const EditContext& context, const CuiTreeNode& node);
