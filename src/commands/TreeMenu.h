#pragma once

class CContextMenu;
class EditContext;
struct CuiTreeNode;

/// Adds the entries that the node has on the context's tab, grayed where they can't apply. False when it has no menu.
bool FillTreeMenu(CContextMenu& menu, const EditContext& context, const CuiTreeNode& node);
