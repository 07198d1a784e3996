#pragma once

class EditContext;
struct TreeDrop;

// The drops that end on a workspace or on its references. The page updates Apply.

/// Carries out the drop that the workspaces tree is reporting, if the rules allow it: an element of the customizations
/// tree becomes a reference, and the tree's own nodes are reordered.
void OnWorkspaceTreeDrop(EditContext& context);

/// For an allowed drop there or in a Transfer panel. A workspace or reference moves among its siblings; a workspace of
/// another file is copied.
void MoveWorkspaceItem(const TreeDrop& drop);
