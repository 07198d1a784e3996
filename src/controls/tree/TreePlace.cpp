/*
 * Records the open and selected nodes of a tree as a smaller tree of copied records, and later
 * walks a rebuilt tree alongside it to open and select the nodes that match. Take and RestoreBelow
 * both recurse level by level, so a node is found again only below the match of its former parent.
 * The selection is set last, once the walk has found the deepest match.
 */
#include "controls/tree/TreePlace.h"

#include "controls/tree/CuiTreeCtrl.h"

#include <algorithm>

namespace {

bool IsWithin(const QTreeWidgetItem* item, const QTreeWidgetItem* ancestor)
{
    // The item counts as within itself, and a null item is within nothing, so an empty selection
    // leads nowhere.
    for (; item; item = item->parent()) {
        if (item == ancestor)
            return true;
    }
    return false;
}

} // namespace

CTreePlace::CTreePlace(const CCuiTreeCtrl& tree) : m_roots(Take(*tree.invisibleRootItem(), tree.currentItem())) {}

std::vector<CTreePlace::Saved> CTreePlace::Take(const QTreeWidgetItem& parent, const QTreeWidgetItem* selected)
{
    std::vector<Saved> saved;
    for (int i = 0; i < parent.childCount(); ++i) {
        const QTreeWidgetItem* child = parent.child(i);
        const CuiTreeNode* node = GetNode(child);
        const bool leadsToSelection = IsWithin(selected, child);
        // Nothing shows open below a closed node, so only the way to the selection is followed there.
        if (!node || (!child->isExpanded() && !leadsToSelection))
            continue;
        // Off the way to the selection the recursion gets null, which spares its whole branch the
        // climb through IsWithin.
        saved.push_back({.record = *node,
                         .hadObject = node->object != nullptr,
                         .hadSection = node->section != nullptr,
                         .expanded = child->isExpanded(),
                         .leadsToSelection = leadsToSelection,
                         .children = Take(*child, leadsToSelection ? selected : nullptr)});
    }
    return saved;
}

bool CTreePlace::Saved::Matches(const CuiNodeData& other) const
{
    if ((hadObject && !record.object) || (hadSection && !record.section))
        return false;
    return other.kind == record.kind && other.isItem == record.isItem && other.partialIndex == record.partialIndex &&
           other.object.RefersTo(record.object) && other.section.RefersTo(record.section);
}

void CTreePlace::Restore(CCuiTreeCtrl& tree) const
{
    QTreeWidgetItem* selected = nullptr;
    RestoreBelow(*tree.invisibleRootItem(), m_roots, selected);
    if (selected)
        tree.SelectItemQuiet(selected);
}

void CTreePlace::RestoreBelow(QTreeWidgetItem& parent, const std::vector<Saved>& saved, QTreeWidgetItem*& selected)
{
    std::vector<bool> found(saved.size());
    // Ends once each saved node has its match; with nothing saved it ends at once, without a look
    // at the children.
    for (int i = 0; i < parent.childCount() && std::ranges::find(found, false) != found.end(); ++i) {
        QTreeWidgetItem* child = parent.child(i);
        const CuiTreeNode* node = GetNode(child);
        if (!node)
            continue;
        for (size_t j = 0; j < saved.size(); ++j) {
            if (found[j] || !saved[j].Matches(*node))
                continue;
            // A saved node is used up by its first match, so two nodes with equal records take two
            // saved ones, in order.
            found[j] = true;
            // Each node on the way to the selection stands in for it until a deeper one is found.
            if (saved[j].leadsToSelection)
                selected = child;
            // Nodes are opened here but never closed, so one that the new tree already shows open
            // stays open.
            if (saved[j].expanded)
                child->setExpanded(true);
            RestoreBelow(*child, saved[j].children, selected);
            break;
        }
    }
}
