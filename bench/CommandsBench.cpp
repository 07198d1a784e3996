#include "Bench.h"
#include "BenchEditor.h"
#include "controls/tree/CuiTreeCtrl.h"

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
        // An entry's key follows its text, after a tab.
        const auto found = std::ranges::find(entries, m_strEntry,
                                             [](const QAction* entry) { return entry->text().section(u'\t', 0, 0); });
        return found != entries.end() ? *found : nullptr;
    }

private:
    QString m_strEntry;
};

/// A row for one entry of the menu of an element in a category, from the right click up to the repaint.
BenchCase CommandCase(const QString& name, CuiNodeKind category, const QString& entry)
{
    return BenchCase("commands: " + name, 0.25, [=](BenchRun& run) {
        MenuUser editor(run, entry);
        editor.Open();
        auto& tree = editor.Control<CCuiTreeCtrl>("IDC_CUI_TREE");
        QTreeWidgetItem* elements = FindCategory(tree, category);
        const int count = elements->childCount();
        run.Measure(
            [&] {
                tree.m_pNotifyWnd->OnNotify({&tree, tree.m_nControlId, CTN_RCLICK});
                editor.Paint();
            },
            [&] {
                tree.m_bQuiet = false;
                tree.SelectItem(elements->child(1));
                editor.Paint();
            });
        Require(elements->childCount() != count, "the command changes the category");
    });
}

const BenchCase kCases[] = {
    CommandCase("New Toolbar", CuiNodeKind::kToolbar, "New Toolbar"),
    CommandCase("Duplicate a toolbar", CuiNodeKind::kToolbar, "Duplicate"),
    CommandCase("Duplicate a menu", CuiNodeKind::kMenu, "Duplicate"),
    CommandCase("Duplicate a ribbon panel", CuiNodeKind::kRibbonPanels, "Duplicate"),
    CommandCase("Delete a toolbar", CuiNodeKind::kToolbar, "Delete"),
    CommandCase("Delete a menu", CuiNodeKind::kMenu, "Delete"),
    CommandCase("Delete a ribbon panel", CuiNodeKind::kRibbonPanels, "Delete"),
};

} // namespace
