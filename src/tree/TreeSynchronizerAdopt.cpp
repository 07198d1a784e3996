// How CTreeSynchronizer takes over the items that a handler has inserted or copied itself.

#include "tree/TreeSynchronizer.h"

#include "controls/tree/CuiTreeCtrl.h"
#include "model/Toolbars.h"
#include "tree/NodeLookup.h"
#include "tree/NodeTypes.h"

namespace {

/// Whether the item has one child for each wanted node, and those with a record stand in their places.
bool CanPair(const NodeList& nodes, const QTreeWidgetItem& item)
{
    if (std::ssize(nodes) != item.childCount())
        return false;
    for (int index = 0; index < item.childCount(); ++index) {
        const CuiTreeNode* record = GetNode(item.child(index));
        if (record && !nodes[index].Matches(record))
            return false;
    }
    return true;
}

/// Nothing where the item keeps the label that the handler gave it.
std::optional<QString> GetAdoptedLabel(const NodeContext& node, bool inPanel)
{
    constexpr NodeKindSet kKeptInPanel{CuiNodeKind::kToolbar, CuiNodeKind::kDoubleClickAction,
                                       CuiNodeKind::kDoubleClickActionItem};
    if (node.type->kind == CuiNodeKind::kKeyboardShortcut || (inPanel && kKeptInPanel.Contains(node.type->kind)))
        return std::nullopt;
    const QString label = node.MakeLabel();
    return dynamic_cast<CNyToolbarButton*>(node.object) ? label.section(u',', -1) : label;
}

} // namespace

void CTreeSynchronizer::RebuildFileElementNodes(CuiNodeKind kind, const CNyCustSection* file)
{
    QTreeWidgetItem* category = FindCategoryNode(GetRootItem(), file, kind);
    NodePath path;
    if (!category || !Describe(*GetNode(category), path))
        return;
    const CCuiTreeCtrl::ChangeScope change(m_tree);
    NoteInStep(category);
    Adopt(path.back(), category);
}

void CTreeSynchronizer::Adopt(const NodeContext& context, QTreeWidgetItem* item)
{
    const CNodeChildren children(context);
    if (!CanPair(children.GetWanted(), *item)) {
        RefreshChildren(context, item, kWithoutRepairs);
        return;
    }
    for (int index = 0; index < item->childCount(); ++index) {
        const NodeContext child = children.Describe(children.GetWanted()[index]);
        QTreeWidgetItem* childItem = item->child(index);
        if (!GetNode(childItem)) {
            m_tree.AttachNode(childItem, child.MakeRecord());
            if (const auto label = GetAdoptedLabel(child, m_pRootType == &kPanelFileNode))
                childItem->setText(0, *label);
        }
        Adopt(child, childItem);
    }
}
