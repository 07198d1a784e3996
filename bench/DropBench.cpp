#include "Bench.h"
#include "BenchEditor.h"
#include "controls/tree/CuiTreeCtrl.h"
#include "services/DragData.h"
#include "tree/NodeLookup.h"

#include <QTest>

namespace {

constexpr double kDropLimit = 0.25;
/// On the clock of the events: longer than a slip of the hand during a click.
constexpr int kStepMs = 100;

QPoint CentreOf(const CCuiTreeCtrl& tree, const QTreeWidgetItem* item)
{
    return tree.viewport()->mapTo(tree.window(), tree.GetLabelRect(item).center());
}

/// Times the release of a drag, and the paint after it, that moves the second child of a node above the first.
void MeasureReorder(BenchRun& run, const std::function<QTreeWidgetItem*(QTreeWidgetItem* root)>& findParent)
{
    BenchEditor editor(run);
    editor.Open();
    auto& tree = editor.Control<CCuiTreeCtrl>("IDC_CUI_TREE");
    QWindow* window = tree.window()->windowHandle();
    QTreeWidgetItem* parent = findParent(tree.GetRootItem());
    CTreeItemRef dragged;
    QPoint end;
    run.Measure(
        [&] {
            QTest::mouseRelease(window, Qt::LeftButton, {}, end);
            editor.Paint();
            Require(!dragged, "the element has moved");
        },
        [&] {
            dragged = parent->child(1);
            tree.scrollToItem(dragged, QAbstractItemView::PositionAtCenter);
            editor.Paint();
            end = CentreOf(tree, parent->child(0)) - QPoint(0, 2);
            QTest::mousePress(window, Qt::LeftButton, {}, CentreOf(tree, dragged));
            QTest::mouseMove(window, end, kStepMs);
            editor.Paint();
        });
}

const BenchCase kToolbarButton("drop: a button within its toolbar", kDropLimit, [](BenchRun& run) {
    MeasureReorder(run,
                   [](QTreeWidgetItem* root) { return FindChildItemByKind(root, CuiNodeKind::kToolbar)->child(0); });
});

const BenchCase kMenu("drop: a menu within its category", kDropLimit, [](BenchRun& run) {
    MeasureReorder(run, [](QTreeWidgetItem* root) { return FindChildItemByKind(root, CuiNodeKind::kMenu); });
});

const BenchCase kPanel("drop: a ribbon panel within its folder", kDropLimit, [](BenchRun& run) {
    MeasureReorder(run, [](QTreeWidgetItem* root) {
        return FindRibbonPanelsNode(FindChildItemByKind(root, CuiNodeKind::kRibbon));
    });
});

const BenchCase kCommand("drop: a command on a toolbar", kDropLimit, [](BenchRun& run) {
    BenchEditor editor(run);
    editor.Open();
    auto& tree = editor.Control<CCuiTreeCtrl>("IDC_CUI_TREE");
    auto& list = editor.Control<QAbstractItemView>("IDC_COMMAND_LIST");
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(list.model()->index(0, 1)).center());
    const QTreeWidgetItem* toolbar = FindChildItemByKind(tree.GetRootItem(), CuiNodeKind::kToolbar)->child(0);
    // The host's drag keeps its caller waiting, so the watch starts where the drop arrives.
    run.Measure(
        [&] {
            const int buttons = toolbar->childCount();
            tree.OnDropWndDrop(CNyDragData(kDragDataCommands), tree.GetLabelRect(toolbar).center());
            editor.Paint();
            Require(toolbar->childCount() == buttons + 1, "the toolbar has a new button");
        },
        [&] {
            tree.scrollToItem(toolbar, QAbstractItemView::PositionAtCenter);
            tree.BeginCommandDrag();
            editor.Paint();
        });
});

} // namespace
