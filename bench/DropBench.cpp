#include "Bench.h"
#include "BenchEditor.h"
#include "GeneratedFile.h"
#include "controls/tree/CuiTreeCtrl.h"
#include "model/Commands.h"
#include "rules/Collections.h"
#include "services/DragData.h"
#include "shell/CUIDlg.h"

#include <QAbstractButton>
#include <QTest>

namespace {

constexpr double kDropLimit = 0.25;

/// Scrolls the item into view, and gives a point just above the middle of its label, in the window.
QPoint Reveal(QTreeWidgetItem* item)
{
    auto& tree = static_cast<CCuiTreeCtrl&>(*item->treeWidget());
    tree.scrollToItem(item, QAbstractItemView::PositionAtCenter);
    BenchEditor::Paint();
    return tree.viewport()->mapTo(tree.window(), tree.GetLabelRect(item).center()) - QPoint(0, 2);
}

/// Times the release of a drag, and the paint after it, that puts an element above the first child of `parent`.
void MeasureDrop(BenchRun& run, const std::function<QTreeWidgetItem*()>& nextDragged, QTreeWidgetItem* parent)
{
    // On the clock of the events: longer than a slip of the hand during a click.
    constexpr int kStepMs = 100;
    QWindow* window = parent->treeWidget()->window()->windowHandle();
    CTreeItemRef first;
    QPoint end;
    run.Measure(
        [&] {
            QTest::mouseRelease(window, Qt::LeftButton, {}, end);
            BenchEditor::Paint();
            Require(parent->child(0) != first, "the element has arrived");
        },
        [&] {
            first = parent->child(0);
            QTest::mousePress(window, Qt::LeftButton, {}, Reveal(nextDragged()));
            end = Reveal(first);
            QTest::mouseMove(window, end, kStepMs);
            BenchEditor::Paint();
        });
}

/// A row that moves the second element of a category above the first, or else the same within the first element.
BenchCase ReorderCase(const QString& name, CuiNodeKind category, bool withinElement = false)
{
    return BenchCase("drop: " + name, kDropLimit, [=](BenchRun& run) {
        BenchEditor editor(run);
        editor.Open();
        QTreeWidgetItem* parent = FindCategory(editor.Control<CCuiTreeCtrl>("IDC_CUI_TREE"), category);
        if (withinElement)
            parent = parent->child(0);
        MeasureDrop(
            run, [&] { return parent->child(1); }, parent);
    });
}

/// The Transfer page, with the case's file on the left and a typical one on the right. That has other commands under
/// the same ids and the same names for everything, so whatever is copied needs new ones: the dearest case.
class TransferringEditor final : public BenchEditor
{
public:
    explicit TransferringEditor(const BenchRun& run) : BenchEditor(run), m_strOtherPath(run.Path() + ".other.cuix")
    {
        const auto other = GenerateFile(1);
        other->GetMenuGroup()->SetName("OTHER");
        for (const CNyMacroGroup* group : *CommandGroupsOf(other.get())) {
            for (CNyMenuMacro* command : group->Items())
                command->SetMacro("different");
        }
        Require(other->SaveAs(m_strOtherPath), "the other file is saved");

        Open();
        ShowPage(CCUIDlg::kPageTransfer);
        Right().parentWidget()->findChild<QAbstractButton*>("IDC_PANEL_OPEN")->click();
    }

    CCuiTreeCtrl& Left() const { return Control<CCuiTreeCtrl>("IDC_TRANSFER_TREE_LEFT"); }
    CCuiTreeCtrl& Right() const { return Control<CCuiTreeCtrl>("IDC_TRANSFER_TREE_RIGHT"); }

    /// The new file that the panel starts on is not kept.
    Answer ShowMessage(QWidget*, const MessageBox&) override { return Answer::No; }
    QString ChooseFile(QWidget*, const FileRequest&) override { return m_strOtherPath; }

private:
    QString m_strOtherPath;
};

/// A row that copies one element after the other into the case's file.
BenchCase TransferCase(const QString& name, CuiNodeKind category)
{
    return BenchCase("drop: " + name + " from another file", kDropLimit, [=](BenchRun& run) {
        const TransferringEditor editor(run);
        const QTreeWidgetItem* elements = FindCategory(editor.Right(), category);
        int next = 0;
        MeasureDrop(
            run, [&] { return elements->child(next++); }, FindCategory(editor.Left(), category));
    });
}

const BenchCase kCases[] = {
    ReorderCase("a button within its toolbar", CuiNodeKind::kToolbar, true),
    ReorderCase("a menu within its category", CuiNodeKind::kMenu),
    ReorderCase("a ribbon panel within its folder", CuiNodeKind::kRibbonPanels),
    TransferCase("a toolbar", CuiNodeKind::kToolbar),
    TransferCase("a menu", CuiNodeKind::kMenu),
    TransferCase("a ribbon tab", CuiNodeKind::kRibbonTabs),
};

const BenchCase kCommand("drop: a command on a toolbar", kDropLimit, [](BenchRun& run) {
    BenchEditor editor(run);
    editor.Open();
    auto& tree = editor.Control<CCuiTreeCtrl>("IDC_CUI_TREE");
    auto& list = editor.Control<QAbstractItemView>("IDC_COMMAND_LIST");
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(list.model()->index(0, 1)).center());
    const QTreeWidgetItem* toolbar = FindCategory(tree, CuiNodeKind::kToolbar)->child(0);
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
