#include "search/FoundNodes.h"

#include "controls/tree/CuiTreeItem.h"
#include "model/Menus.h"
#include "tree/NodeLookup.h"

#include <ranges>

QTreeWidgetItem* CFoundNodes::Find(const _findlist& result)
{
    QTreeWidgetItem* category =
        result.element ? FindCategoryNode(m_pRoot, result.section, result.categoryKind) : nullptr;
    if (!category)
        return nullptr;
    NodeIndex& index = m_categories[category];
    if (index.isEmpty()) {
        const auto items = CollectNodes(category, [](const CuiTreeNode&) { return true; });
        // Backwards, so that an object's first node replaces its later ones.
        for (QTreeWidgetItem* item : items | std::views::reverse) {
            // The node of a sub-menu holds the entry, but a hit names the menu.
            const CuiTreeNode* node = GetNode(item);
            const CNyPopMenu* menu = GetShownMenu(node);
            index.insert(menu ? menu : node->object.Get(), item);
        }
    }
    return index.value(result.element.Get());
}
