#pragma once

#include "search/FindResult.h"

#include <QHash>

class QTreeWidgetItem;

/// Finds the tree nodes that show hits. It indexes a category when it is first asked about it, so that thousands of
/// hits cost one walk, and must therefore not outlive a change of the tree.
class CFoundNodes
{
public:
    explicit CFoundNodes(QTreeWidgetItem* root) : m_pRoot(root) {}

    /// The first node of the hit's file and category that shows its element; null when the tree has none.
    QTreeWidgetItem* Find(const _findlist& result);

private:
    using NodeIndex = QHash<const CNyObject*, QTreeWidgetItem*>;

    QTreeWidgetItem* const m_pRoot;
    QHash<const QTreeWidgetItem*, NodeIndex> m_categories;
};
