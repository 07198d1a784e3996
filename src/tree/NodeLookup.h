#pragma once

#include "controls/tree/CuiTreeNode.h"
#include "rules/ActionTypes.h"

#include <functional>
#include <optional>
#include <vector>

class CCustSectionList;

// Ways to find the node of something again. All take null, answer null when nothing matches, and pass over items
// that have no record.

// The first match at or below `start`, in tree order. An object has a node under each flyout or sub-menu that shows
// it, so start at the container where the place matters.

QTreeWidgetItem* FindNodeByObject(QTreeWidgetItem* start, const CNyObject* object);
QTreeWidgetItem* FindNodeBySectionAndObject(QTreeWidgetItem* start, const CNyCustSection* file,
                                            const CNyObject* object);

/// All matches at or below `start`, in tree order.
std::vector<QTreeWidgetItem*> CollectNodes(QTreeWidgetItem* start,
                                           const std::function<bool(const CuiTreeNode&)>& matches);

QTreeWidgetItem* FindChildItemByObject(QTreeWidgetItem* parent, const CNyObject* object);
QTreeWidgetItem* FindChildItemByKind(QTreeWidgetItem* parent, CuiNodeKind kind);

/// The root, if it is a file, and the loaded partial files below it.
std::vector<QTreeWidgetItem*> CollectFileNodes(QTreeWidgetItem* root);
QTreeWidgetItem* FindFileNode(QTreeWidgetItem* root, const CNyCustSection* file);
/// A category of the file, or one of the folders of "Ribbon" and "Legacy".
QTreeWidgetItem* FindCategoryNode(QTreeWidgetItem* root, const CNyCustSection* file, CuiNodeKind kind);

// The nearest match at or above the item.

QTreeWidgetItem* FindAncestorOfKind(QTreeWidgetItem* item, CuiNodeKind kind);
QTreeWidgetItem* FindEnclosingCategory(QTreeWidgetItem* item);
/// The "Panels" folder of the ribbon that the item lies in.
QTreeWidgetItem* FindRibbonPanelsNode(QTreeWidgetItem* item);

/// The toolbar of a toolbar's node or of a flyout's; the menu of a menu's node or of a sub-menu entry's.
CNyToolbar* GetShownToolbar(const CuiTreeNode* node, const CCustSectionList& sections);
CNyPopMenu* GetShownMenu(const CuiTreeNode* node);

// Below one file's node, in tree order: the container's own node and every flyout or sub-menu entry that shows it.

std::vector<QTreeWidgetItem*> CollectFlyoutReferenceNodes(QTreeWidgetItem* fileItem, const CNyToolbar* toolbar,
                                                          const CCustSectionList& sections);
std::vector<QTreeWidgetItem*> CollectSubMenuReferenceNodes(QTreeWidgetItem* fileItem, const CNyPopMenu* menu);

/// The child's position in its parent's model list, of which a launcher or primary command is no part. An item that
/// is no child counts all of them.
int GetChildModelIndex(QTreeWidgetItem* child, QTreeWidgetItem* parent);

/// How the rules call this container of ribbon items; nothing for any other node.
std::optional<RibbonParentKind> GetRibbonParentKind(const CuiTreeNode* container);
