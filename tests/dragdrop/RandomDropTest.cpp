/*
 * Makes random drops in the editor's trees and has the fixture check the trees after each one. A
 * node is picked first, then a target of the same category, perhaps in the other tree. The
 * generator starts from a fixed seed unless the tests are shuffled, so a failing sequence can be
 * run again.
 */
#include "DropFixture.h"

#include "controls/tree/CuiTreeCtrl.h"
#include "tree/NodeLookup.h"

#include <QRandomGenerator>

namespace {

constexpr int kDrops = 60;

/// Drags any node to any other of its category, in whatever file or panel, and commands to anywhere.
class RandomDrops : public DropFixture
{
protected:
    void Run(int trees)
    {
        // The first failure ends the run, as later drops would start from trees that are already
        // wrong.
        for (int count = 0; count < kDrops && !HasFailure(); ++count) {
            const int sourceTree = m_random.bounded(trees);
            const int targetTree = m_random.bounded(trees);
            QTreeWidgetItem* dragged = Pick(sourceTree, {});
            const Node source(PathOf(dragged), sourceTree);
            const Node target(PathOf(Pick(targetTree, CategoryOf(*GetNode(dragged)))), targetTree);
            const Half half = m_random.bounded(2) ? Half::Upper : Half::Lower;
            SCOPED_TRACE((source.path + " on " + target.path).toStdString());
            // With a single tree, a picked category isn't dragged: the command Pump is dropped on
            // any node instead, whatever its category.
            if (trees == 1 && GetNode(dragged)->isCategory)
                editor.DragCommand("Pump", PathOf(Pick(0, {})), half);
            else
                editor.Drag(source, target, half);
            ExpectFreshTrees();
        }
    }

private:
    static CuiNodeKind CategoryOf(const CuiTreeNode& node) { return GetNode(FindEnclosingCategory(node.item))->kind; }

    static QString PathOf(QTreeWidgetItem* item)
    {
        // Positions keep siblings with equal labels apart: the second child of MAIN's first child
        // is "MAIN/[0]/[1]".
        QTreeWidgetItem* parent = item->parent();
        return parent ? PathOf(parent) + QString("/[%1]").arg(parent->indexOfChild(item)) : item->text(0);
    }

    QTreeWidgetItem* Pick(int tree, std::optional<CuiNodeKind> category)
    {
        const auto items = CollectNodes(editor.Tree(tree).GetRootItem(), [&](const CuiTreeNode& node) {
            return !category || CategoryOf(node) == *category;
        });
        // At least one node must match, as an empty list has no element to pick.
        return items.at(m_random.bounded(static_cast<int>(items.size())));
    }

    /// Other sequences: --gtest_shuffle --gtest_repeat=N.
    QRandomGenerator m_random{GTEST_FLAG_GET(shuffle) ? quint32(testing::UnitTest::GetInstance()->random_seed()) : 1};
};

TEST_F(RandomDrops, KeepTheElementsTreeInStep)
{
    main.Toolbar("Borrowed", {">OTHER.Pipes"});
    other.DoubleClick("Text", "Fill");
    OpenElements();
    Run(1);
}

TEST_F(RandomDrops, KeepBothPanelsInStep)
{
    // The reference crosses files, so a drop in one panel can concern what the other shows.
    other.Toolbar("Borrowed", {">MAIN.Draw"});
    other.DoubleClick("Text", "Fill");
    OpenTransfer();
    Run(2);
}

} // namespace
