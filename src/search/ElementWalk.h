#pragma once

#include "model/Fwd.h"

#include <functional>

class CCustSectionList;
struct NodeContext;

/// Answers whether the walk is to go on below the node.
using ElementVisitor = std::function<bool(const NodeContext&)>;

/// Visits the elements of a file in the order of a search: toolbars, menus, keyboard shortcuts, double-click actions,
/// quick access toolbars, panels and tabs. It needs no tree, but follows the rows that trees are built from, so it
/// meets an element once for each node that would show it, and stops at a cycle where a tree does.
/// A flyout into another file is not followed, for that file may be outside the scope of the search.
void WalkElements(CNyCustSection& file, const CCustSectionList& sections, const ElementVisitor& visit);
