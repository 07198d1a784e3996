#include "Bench.h"
#include "BenchEditor.h"
#include "controls/tree/CuiTreeCtrl.h"
#include "tree/NodeLookup.h"

#include <QMenu>

namespace {

/// Chooses one entry from the context menus of the Elements tree.
class MenuUser final : public BenchEditor
{
public:
    MenuUser(const BenchRun& run, QString entry) : BenchEditor(run), m_strEntry(std::move(entry)) {}

    QAction* TrackPopupMenu(QMenu& menu, QPoint) override
    {
        const QList<QAction*> entries = menu.actions();
        const auto found = std::ranges::find(entries, m_strEntry, &QAction::text);
        return found != entries.end() ? *found : nullptr;
    }

private:
    QString m_strEntry;
};

/// From the right click on a toolbar up to the repaint.
void MeasureOnToolbar(BenchRun& run, const QString& entry)
{
    MenuUser editor(run, entry);
    editor.Open();
    auto& tree = editor.Control<CCuiTreeCtrl>("IDC_CUI_TREE");
    QTreeWidgetItem* toolbars = FindChildItemByKind(tree.GetRootItem(), CuiNodeKind::kToolbar);
    const int count = toolbars->childCount();
    run.Measure(
        [&] {
            tree.m_pNotifyWnd->OnNotify({&tree, tree.m_nControlId, CTN_RCLICK});
            BenchEditor::Paint();
        },
        [&] {
            tree.m_bQuiet = false;
            tree.SelectItem(toolbars->child(1));
            BenchEditor::Paint();
        });
    Require(toolbars->childCount() != count, "the command changes the toolbars");
}

const BenchCase kNew("commands: New Toolbar", 0.25, [](BenchRun& run) { MeasureOnToolbar(run, "New Toolbar"); });
const BenchCase kDuplicate("commands: Duplicate", 0.25, [](BenchRun& run) { MeasureOnToolbar(run, "Duplicate"); });
const BenchCase kDelete("commands: Delete", 0.25, [](BenchRun& run) { MeasureOnToolbar(run, "Delete"); });

} // namespace
