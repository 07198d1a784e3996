#include "Bench.h"
#include "BenchEditor.h"
#include "controls/grid/PropertiesCells.h"
#include "controls/grid/PropertiesList.h"
#include "controls/tree/CuiTreeCtrl.h"
#include "tree/NodeLookup.h"

namespace {

using enum CuiNodeKind;

/// The open dialog, and the nodes of one kind of entry in it, which are selected one after the other.
struct Entries
{
    Entries(const BenchRun& run, CuiNodeKind kind) : editor(run)
    {
        editor.Open();
        tree = &editor.Control<CCuiTreeCtrl>("IDC_CUI_TREE");
        // Each has a container of its own, so that every selection needs another preview.
        items = CollectNodes(tree->GetRootItem(), [kind](const CuiTreeNode& node) {
            return node.kind == kind && (kind == kRibbonPanel || (node.isItem && !node.prevSibling));
        });
        SelectNext();
    }

    void SelectNext()
    {
        tree->m_bQuiet = false;
        tree->SelectItem(items.back());
        items.pop_back();
        editor.Paint();
    }

    PropertiesEdit* Cell(PropertyId id) const
    {
        return editor.Control<PropertiesList>("IDC_PROPERTIES").FindValueCell(id);
    }

    BenchEditor editor;
    CCuiTreeCtrl* tree = nullptr;
    std::vector<QTreeWidgetItem*> items;
};

void MeasureSelection(BenchRun& run, CuiNodeKind kind)
{
    Entries entries(run, kind);
    run.Measure([&] { entries.SelectNext(); });
    Require(entries.Cell(kPropMacro), "the page of the entry shows");
}

/// Gives the property a new value each time. With `emptyFirst` it is emptied before, with the watch stopped.
void MeasureCommit(BenchRun& run, CuiNodeKind kind, PropertyId id, bool emptyFirst = false)
{
    Entries entries(run, kind);
    int edits = 0;
    const auto commit = [&](const QString& value) {
        Require(entries.Cell(id)->CommitValue(value), "the value is accepted");
        entries.editor.Paint();
    };
    run.Measure([&] { commit("Edit" + QString::number(++edits)); },
                [&] {
                    if (emptyFirst)
                        commit({});
                });
}

const BenchCase kSelectButton("properties: select a toolbar button", 0.1,
                              [](BenchRun& run) { MeasureSelection(run, kToolbar); });
const BenchCase kSelectRibbonButton("properties: select a ribbon button", 0.1,
                                    [](BenchRun& run) { MeasureSelection(run, kRibbonCommandButton); });
const BenchCase kName("properties: commit a menu entry's name", 0.1,
                      [](BenchRun& run) { MeasureCommit(run, kMenu, kPropName); });
const BenchCase kPanelName("properties: commit a ribbon panel's name", 0.1,
                           [](BenchRun& run) { MeasureCommit(run, kRibbonPanel, kPropName); });
// The name shows in both lists and in several categories of the tree.
const BenchCase kCommandName("properties: commit a command's name", 0.1,
                             [](BenchRun& run) { MeasureCommit(run, kToolbar, kPropCommandName); });
// A text that was empty needs a new id, for which the whole file is read.
const BenchCase kDescription("properties: commit a first description", 0.1,
                             [](BenchRun& run) { MeasureCommit(run, kToolbar, kPropDescription, true); });

} // namespace
