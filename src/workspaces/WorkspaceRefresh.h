#pragma once

#include "controls/tree/CuiTreeItem.h"

class EditContext;

// How the commands and the drops of workspaces end.

/// Brings the container in step. Then selects, and gives, the first new item; else `afterDelete` if an item has gone;
/// else the item that the edit was made on.
QTreeWidgetItem* RefreshAndSelect(EditContext& context, QTreeWidgetItem* container, const CTreeItemRef& editedItem,
                                  const CTreeItemRef& afterDelete);

/// A workspace from another file brings its elements along, and a Transfer panel shows those too. This refreshes the
/// file around the "Workspaces" folder.
void RefreshImportedElements(EditContext& context, QTreeWidgetItem* folder);
