#pragma once

#include "controls/tree/CuiTreeNode.h"

#include <vector>

class CCuiTreeCtrl;
class QTreeWidgetItem;

/// What a tree has open and selected, remembered by the records of its items, so that a tree that was built anew can
/// be opened and selected there again wherever it still has those nodes.
class CTreePlace
{
public:
    explicit CTreePlace(const CCuiTreeCtrl& tree);

    /// Opens what was open and selects what was selected, quietly. Of a selected node that is gone, its nearest
    /// ancestor that is still there is selected; with none, the selection stays as it is.
    void Restore(CCuiTreeCtrl& tree) const;

private:
    /// A node that was open or led to the selection, with those of its children that did.
    struct Saved
    {
        CuiNodeData record;
        /// The record named them then; once they are gone it would take any node without them for this one.
        bool hadObject = false;
        bool hadSection = false;
        bool expanded = false;
        /// The node is the selected one or one of its ancestors.
        bool leadsToSelection = false;
        std::vector<Saved> children;

        bool Matches(const CuiNodeData& other) const;
    };

    static std::vector<Saved> Take(const QTreeWidgetItem& parent, const QTreeWidgetItem* selected);
    static void RestoreBelow(QTreeWidgetItem& parent, const std::vector<Saved>& saved, QTreeWidgetItem*& selected);

    std::vector<Saved> m_roots;
};
