#pragma once

#include <QString>
#include <gtest/gtest.h>

#include <vector>

class CCuiTreeCtrl;
class CCustSectionList;
class CTreeSynchronizer;
class QTreeWidget;
class QTreeWidgetItem;
struct NodeType;

/// The item at a path of labels from the root, such as "MAIN/Toolbars/Draw"; null when there is none.
QTreeWidgetItem* FindItem(const QTreeWidget& tree, const QString& path);

std::vector<QString> ChildLabels(const QTreeWidgetItem* item);

/// The labels below an item, with those of each child's children in brackets: "Draw[Line, Arcs[Arc]], Modify".
QString Outline(const QTreeWidgetItem* item);

/// Whether everything below the root and the partial files is as a build would make it now: order, objects, kinds,
/// flags, icons, and labels apart from letter case. Also checks the records' links. It never changes the model.
testing::AssertionResult MatchesFreshTree(const CTreeSynchronizer& synchronizer);
/// The same for a tree of a page, by the row of its root.
testing::AssertionResult MatchesFreshTree(const CCuiTreeCtrl& tree, const CCustSectionList& sections,
                                          const NodeType& rootType);
