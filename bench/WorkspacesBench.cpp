/*
 * Times the Workspaces tab of the real dialog: showing it, and ticking one toolbar for a
 * workspace. The tick case first starts customizing the first workspace through its menu, then
 * selects a toolbar in the Elements tree and switches its box with the space key.
 */
#include "Bench.h"
#include "BenchEditor.h"
#include "controls/tree/CuiTreeCtrl.h"
#include "shell/CUIDlg.h"
#include "tree/NodeLookup.h"

#include <QMenu>
#include <QTest>

namespace {

/// Chooses the first entry of every menu, which on a workspace is "Customize Workspace".
class WorkspacesEditor final : public BenchEditor
{
public:
    using BenchEditor::BenchEditor;

    // Answers in place of the user, so a right click goes on without waiting for a choice. The
    // menu must have an entry.
    QAction* TrackPopupMenu(QMenu& menu, QPoint) override { return menu.actions().first(); }
};

// The first time, when both trees are built.
const BenchCase kShow("workspaces: show the tab", 1, [](BenchRun& run) {
    WorkspacesEditor editor(run);
    run.Measure([&] { editor.ShowPage(CCUIDlg::kPageWorkspaces); },
                [&] {
                    // Closing first gives each round a new dialog, whose trees are not yet built.
                    editor.Close();
                    editor.Open();
                });
    Require(editor.Control<CCuiTreeCtrl>("IDC_WS_WORKSPACES_TREE").GetRootItem()->childCount() > 0, "workspaces show");
});

// The last toolbar, whose place among the references takes longest to find.
const BenchCase kTick("workspaces: one tick", 0.25, [](BenchRun& run) {
    WorkspacesEditor editor(run);
    editor.Open();
    editor.ShowPage(CCUIDlg::kPageWorkspaces);
    auto& workspaces = editor.Control<CCuiTreeCtrl>("IDC_WS_WORKSPACES_TREE");
    QTest::mouseClick(workspaces.viewport(), Qt::RightButton, {},
                      workspaces.GetLabelRect(workspaces.GetRootItem()->child(0)).center());

    auto& elements = editor.Control<CCuiTreeCtrl>("IDC_WS_CUSTOMIZATIONS_TREE");
    const QTreeWidgetItem* toolbars = FindChildItemByKind(elements.GetRootItem(), CuiNodeKind::kToolbar);
    elements.SelectItem(toolbars->child(toolbars->childCount() - 1));
    const QTreeWidgetItem* references = FindChildItemByKind(workspaces.GetRootItem(), CuiNodeKind::kWsToolbars);
    Require(references != nullptr, "the workspace is being customized");
    // Space flips the box, and the count of references proves which way: with 50 toolbars,
    // toggle(1) expects 49 references and toggle(0) expects 50.
    const auto toggle = [&](int missing) {
        QTest::keyClick(&elements, Qt::Key_Space);
        editor.Paint();
        Require(references->childCount() == toolbars->childCount() - missing, "the workspace follows the box");
    };
    // Preparation unticks and the timed part ticks again, so the workspace must start with every
    // toolbar.
    run.Measure([&] { toggle(0); }, [&] { toggle(1); });
});

} // namespace
