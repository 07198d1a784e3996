#pragma once

#include "properties/PropertyTable.h"

struct CuiTreeNode;

/// The property page of a node of the workspaces tree. It is empty for a folder, for a menu reference, and for a node
/// whose object is gone. `page` is the parent of the message boxes.
PropertyTable MakeWorkspacePage(const CuiTreeNode& node, QWidget* page);
