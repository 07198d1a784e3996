/*
 * Compares a tree on screen with one built anew from the same model, and names the first place
 * where they differ. MatchesFreshTree picks the items to check, builds a fresh tree for each with
 * a synchronizer of its own, and hands both to the recursive FindDifference. That walks the child
 * items and the linked CuiTreeNode records side by side, so a row that is out of step with its
 * record is found too. ChildLabels and Outline read labels alone and accept a null item, on which
 * FindItem relies.
 */
#include "support/tree/TreeChecks.h"

#include "base/Text.h"
#include "controls/tree/CuiTreeCtrl.h"
#include "model/Workspaces.h"
#include "tree/NodeLookup.h"
#include "tree/TreeSynchronizer.h"

#include <tuple>

namespace {

// What two nodes must agree on, as a tuple so that one comparison covers it. The label is left out
// because FindDifference compares it by looser rules.
auto Fields(const CuiTreeNode& node)
{
    return std::tuple(node.kind, node.object.Get(), node.section.Get(), node.isCategory, node.isItem,
                      CCuiTreeItem::From(node.item)->GetImage());
}

/// It shows its bare name until the next refresh.
bool IsRenamedWorkspace(const CuiTreeNode& node)
{
    const auto* workspace = node.Object<CNyWorkspace>();
    return workspace && node.item->text(0) == workspace->GetName();
}

/// The first difference below two items, or an empty text.
QString FindDifference(QTreeWidgetItem* shown, const QTreeWidgetItem* fresh, const QString& path)
{
    // The partial files' item is not counted, and the loop below stops at the fresh count. So it
    // has to come after the other children: with 4 shown and 3 fresh, the indices 0 to 2 are
    // compared.
    const bool hasPartials = FindChildItemByKind(shown, CuiNodeKind::kPartialFiles);
    if (shown->childCount() - (hasPartials ? 1 : 0) != fresh->childCount())
        return path + " shows [" + Outline(shown) + "] instead of [" + Outline(fresh) + "]";
    // The records form a chain of their own, which must run in the same order as the items. A
    // chain that ends too early gives null, and the loop reports that before it follows the
    // pointer.
    const CuiTreeNode* linked = GetNode(shown)->firstChild;
    for (int index = 0; index < fresh->childCount(); ++index, linked = linked->nextSibling) {
        QTreeWidgetItem* child = shown->child(index);
        const QTreeWidgetItem* expected = fresh->child(index);
        const QString childPath = path + '/' + child->text(0);
        if (!linked || linked != GetNode(child) || linked->parent != GetNode(shown))
            return childPath + " has no record, or one that is linked elsewhere";
        if (!EqualsNoCase(child->text(0), expected->text(0)) && !IsRenamedWorkspace(*linked))
            return childPath + " should read '" + expected->text(0) + "'";
        if (Fields(*linked) != Fields(*GetNode(expected)))
            return childPath + " has a wrong object, kind, flag or icon";
        if (QString difference = FindDifference(child, expected, childPath); !difference.isEmpty())
            return difference;
    }
    return {};
}

} // namespace

QTreeWidgetItem* FindItem(const QTreeWidget& tree, const QString& path)
{
    // Starting above the root makes the first label name the root's own row: "MAIN/Toolbars" goes
    // down two levels.
    QTreeWidgetItem* item = tree.invisibleRootItem();
    for (const QString& label : path.split('/')) {
        const std::vector<QString> labels = ChildLabels(item);
        // A label that isn't found gives an index equal to the number of children, for which
        // child() returns null. The item then stays null for the rest of the path.
        item = item ? item->child(static_cast<int>(std::ranges::find(labels, label) - labels.begin())) : nullptr;
    }
    return item;
}

std::vector<QString> ChildLabels(const QTreeWidgetItem* item)
{
    std::vector<QString> labels;
    for (int index = 0; item && index < item->childCount(); ++index)
        labels.push_back(item->child(index)->text(0));
    return labels;
}

QString Outline(const QTreeWidgetItem* item)
{
    if (!item)
        return "(no such item)";
    QStringList parts;
    for (int index = 0; index < item->childCount(); ++index) {
        const QTreeWidgetItem* child = item->child(index);
        parts << child->text(0) + (child->childCount() > 0 ? '[' + Outline(child) + ']' : QString());
    }
    return parts.join(", ");
}

testing::AssertionResult MatchesFreshTree(const CTreeSynchronizer& synchronizer)
{
    if (!synchronizer.GetRootType())
        return testing::AssertionFailure() << "nothing has been built";
    return MatchesFreshTree(synchronizer.GetTree(), synchronizer.GetSections(), *synchronizer.GetRootType());
}

testing::AssertionResult MatchesFreshTree(const CCuiTreeCtrl& tree, const CCustSectionList& sections,
                                          const NodeType& rootType)
{
    QTreeWidgetItem* root = tree.GetRootItem();
    if (!GetNode(root))
        return testing::AssertionFailure() << "the tree is empty";
    // When files have rows of their own, each is compared on its own; otherwise the root stands
    // for the whole tree.
    std::vector<QTreeWidgetItem*> roots = CollectFileNodes(root);
    if (roots.empty())
        roots.push_back(root);
    for (QTreeWidgetItem* shown : roots) {
        const CuiTreeNode& node = *GetNode(shown);
        // A file's row is rebuilt from its section, another row from its object. Null means that
        // the row has outlived what it showed, and there is nothing to build from.
        CNyObject* object = node.kind == CuiNodeKind::kFile ? node.section.Get() : node.object.Get();
        if (!object)
            return testing::AssertionFailure() << shown->text(0).toStdString() << " shows something that is gone";
        CCuiTreeCtrl fresh;
        CTreeSynchronizer(fresh, sections).ShowRoot(rootType, object);
        if (const QString difference = FindDifference(shown, fresh.GetRootItem(), shown->text(0));
            !difference.isEmpty())
            return testing::AssertionFailure() << difference.toStdString();
    }
    return testing::AssertionSuccess();
}
