/*
 * Finds tree items again by walking the CuiTreeNode records attached to them, not the items
 * themselves. Most searches pair a step function, which says where to go next, with a predicate in
 * the Find template; CollectNodes makes the same walk but gathers every match. The lookups chain
 * without checks in between, since a null start simply ends a walk before its first step. Nothing
 * here changes the tree or keeps state, so an answer holds until the tree changes.
 */
#include "tree/NodeLookup.h"

#include "controls/tree/CuiTreeItem.h"
#include "files/CustSectionList.h"
#include "model/Menus.h"
#include "model/Toolbars.h"
#include "tree/Labels.h"

namespace {

/// The node after this one in tree order, without leaving the subtree of `start`.
const CuiTreeNode* NextBelow(const CuiTreeNode* node, const CuiTreeNode* start)
{
    // Children come first, then siblings, then the siblings of the nearest ancestor that has one.
    // With B and D below A, and C below B, a walk from A visits A, B, C, D and ends.
    if (node->firstChild)
        return node->firstChild;
    // Testing for `start` first keeps the walk out of the siblings of `start` and stops the climb
    // before it can run past the root.
    while (node != start && !node->nextSibling)
        node = node->parent;
    return node == start ? nullptr : node->nextSibling;
}

// The unused second parameter gives this the signature that Find expects of a step.
const CuiTreeNode* NextSibling(const CuiTreeNode* node, const CuiTreeNode*)
{
    return node->nextSibling;
}

const CuiTreeNode* NextAbove(const CuiTreeNode* node, const CuiTreeNode*)
{
    return node->parent;
}

template <class Step, class Predicate>
QTreeWidgetItem* Find(const CuiTreeNode* start, Step step, Predicate matches)
{
    // The start itself is tested before the first step, which is why the searches upwards can
    // answer with the item they were given.
    for (const CuiTreeNode* node = start; node; node = step(node, start)) {
        if (matches(*node))
            return node->item;
    }
    return nullptr;
}

const CuiTreeNode* FirstChild(const QTreeWidgetItem* parent)
{
    const CuiTreeNode* node = GetNode(parent);
    return node ? node->firstChild : nullptr;
}

auto HasObject(const CNyObject* object)
{
    // Null is also what the record of a destroyed object reads.
    return [object](const CuiTreeNode& node) { return object && node.object == object; };
}

auto HasKind(CuiNodeKind kind)
{
    return [kind](const CuiTreeNode& node) { return node.kind == kind; };
}

} // namespace

QTreeWidgetItem* FindNodeByObject(QTreeWidgetItem* start, const CNyObject* object)
{
    return Find(GetNode(start), NextBelow, HasObject(object));
}

QTreeWidgetItem* FindNodeBySectionAndObject(QTreeWidgetItem* start, const CNyCustSection* file, const CNyObject* object)
{
    // A null file matches nodes that have no section, unlike in FindFileNode, which rejects it.
    return Find(GetNode(start), NextBelow,
                [&](const CuiTreeNode& node) { return HasObject(object)(node) && node.section == file; });
}

QTreeWidgetItem* FindChildItemByObject(QTreeWidgetItem* parent, const CNyObject* object)
{
    return Find(FirstChild(parent), NextSibling, HasObject(object));
}

QTreeWidgetItem* FindChildItemByKind(QTreeWidgetItem* parent, CuiNodeKind kind)
{
    return Find(FirstChild(parent), NextSibling, HasKind(kind));
}

std::vector<QTreeWidgetItem*> CollectFileNodes(QTreeWidgetItem* root)
{
    if (!GetNode(root) || GetNode(root)->kind != CuiNodeKind::kFile)
        return {};
    std::vector<QTreeWidgetItem*> files{root};
    // Without a folder of partial files both calls pass null along, and the root is the sole
    // answer.
    const CuiTreeNode* partial = FirstChild(FindChildItemByKind(root, CuiNodeKind::kPartialFiles));
    for (; partial; partial = partial->nextSibling) {
        // A partial file that isn't loaded has a node but no section.
        if (partial->section)
            files.push_back(partial->item);
    }
    return files;
}

QTreeWidgetItem* FindFileNode(QTreeWidgetItem* root, const CNyCustSection* file)
{
    for (QTreeWidgetItem* item : CollectFileNodes(root)) {
        // Partial files without a section are already left out, but the root isn't checked for
        // one, so a null file has to be refused here.
        if (file && GetNode(item)->section == file)
            return item;
    }
    return nullptr;
}

QTreeWidgetItem* FindCategoryNode(QTreeWidgetItem* root, const CNyCustSection* file, CuiNodeKind kind)
{
    QTreeWidgetItem* fileItem = FindFileNode(root, file);
    // Direct children of the file win over the folders one level down. kRibbonPanels, for example,
    // isn't found below the file itself but in the second round, below kRibbon. If the file has no
    // node, all three parents are null and nothing is found.
    for (QTreeWidgetItem* parent : {fileItem, FindChildItemByKind(fileItem, CuiNodeKind::kRibbon),
                                    FindChildItemByKind(fileItem, CuiNodeKind::kLegacy)}) {
        if (QTreeWidgetItem* found = FindChildItemByKind(parent, kind))
            return found;
    }
    return nullptr;
}

QTreeWidgetItem* FindAncestorOfKind(QTreeWidgetItem* item, CuiNodeKind kind)
{
    return Find(GetNode(item), NextAbove, HasKind(kind));
}

QTreeWidgetItem* FindEnclosingCategory(QTreeWidgetItem* item)
{
    // The flag comes from the row's role. "Tabs" and "Panels" don't have the category role, so the
    // search from a panel passes them and ends at "Ribbon".
    return Find(GetNode(item), NextAbove, [](const CuiTreeNode& node) { return node.isCategory; });
}

QTreeWidgetItem* FindRibbonPanelsNode(QTreeWidgetItem* item)
{
    // Up to the ribbon, then one level down; an item outside a ribbon gives null at the first step
    // and so at the second.
    return FindChildItemByKind(FindAncestorOfKind(item, CuiNodeKind::kRibbon), CuiNodeKind::kRibbonPanels);
}

CNyToolbar* GetShownToolbar(const CuiTreeNode* node, const CCustSectionList& sections)
{
    if (!node)
        return nullptr;
    // A flyout whose toolbar can't be found answers null; it doesn't fall back to the flyout's own
    // object.
    const auto* flyout = node->Object<CNyToolbarFlyout>();
    return flyout ? sections.FindFlyoutToolbar(flyout) : node->Object<CNyToolbar>();
}

CNyPopMenu* GetShownMenu(const CuiTreeNode* node)
{
    if (!node)
        return nullptr;
    const auto* entry = node->Object<CNyPopMenuRef>();
    return entry ? FindSubMenu(*entry) : node->Object<CNyPopMenu>();
}

std::vector<QTreeWidgetItem*> CollectFlyoutReferenceNodes(QTreeWidgetItem* fileItem, const CNyToolbar* toolbar,
                                                          const CCustSectionList& sections)
{
    return CollectNodes(FindChildItemByKind(fileItem, CuiNodeKind::kToolbar), [&](const CuiTreeNode& node) {
        // Nodes that show no toolbar, such as buttons and broken flyouts, answer null, so without
        // the first test a null toolbar would match them all.
        return toolbar && GetShownToolbar(&node, sections) == toolbar;
    });
}

std::vector<QTreeWidgetItem*> CollectSubMenuReferenceNodes(QTreeWidgetItem* fileItem, const CNyPopMenu* menu)
{
    std::vector<QTreeWidgetItem*> items;
    // A sub-menu in either category may open the menu, whatever its own kind. Matches below
    // "Menus" come first.
    for (const CuiNodeKind category : {CuiNodeKind::kMenu, CuiNodeKind::kShortcutMenu}) {
        const auto found = CollectNodes(FindChildItemByKind(fileItem, category), [&](const CuiTreeNode& node) {
            // Sub-menu entries don't have the item role, though flyouts do, so this skips commands
            // and separators without losing a reference.
            return menu && !node.isItem && GetShownMenu(&node) == menu;
        });
        items.insert(items.end(), found.begin(), found.end());
    }
    return items;
}

std::vector<QTreeWidgetItem*> CollectNodes(QTreeWidgetItem* start,
                                           const std::function<bool(const CuiTreeNode&)>& matches)
{
    std::vector<QTreeWidgetItem*> items;
    const CuiTreeNode* first = GetNode(start);
    for (const CuiTreeNode* node = first; node; node = NextBelow(node, first)) {
        if (matches(*node))
            items.push_back(node->item);
    }
    return items;
}

int GetChildModelIndex(QTreeWidgetItem* child, QTreeWidgetItem* parent)
{
    if (!parent)
        return 0;
    constexpr NodeKindSet kWithFixedChild{CuiNodeKind::kRibbonPanel, CuiNodeKind::kRibbonSplitButton};
    const int index = parent->indexOfChild(child);
    // ListPanel and ListSplitButton put their fixed node ahead of the model's items, so tree
    // positions there are one too high.
    const bool hasFixedChild = GetNode(parent) && kWithFixedChild.Contains(GetNode(parent)->kind);
    // In a split button with a primary command and two items, the second item is child 2 and gets
    // index 1. An item from elsewhere takes the child count 3 and gets 2, the place after the
    // last. The fixed child itself yields -1.
    return (index < 0 ? parent->childCount() : index) - (hasFixedChild ? 1 : 0);
}

std::optional<RibbonParentKind> GetRibbonParentKind(const CuiTreeNode* container)
{
    constexpr std::pair<CuiNodeKind, RibbonParentKind> kContainers[] = {
        {CuiNodeKind::kQuickAccessToolbar, kParentQuickAccessToolbar},
        {CuiNodeKind::kRibbonPanel, kParentPanel},
        {CuiNodeKind::kRibbonSplitButton, kParentSplitButton},
        {CuiNodeKind::kRibbonRow, kParentRow},
        {CuiNodeKind::kRibbonSubPanel, kParentSubPanel},
    };
    for (const auto& [kind, parentKind] : kContainers) {
        // A null container fails each comparison and ends at the empty answer.
        if (container && container->kind == kind)
            return parentKind;
    }
    return std::nullopt;
}
