#include "Bench.h"
#include "rules/Collections.h"
#include "rules/CopyLedger.h"
#include "rules/MacroAction.h"
#include "rules/PopMenuRootAction.h"
#include "rules/QuickAccessToolbarAction.h"
#include "rules/RibbonPanelAction.h"
#include "rules/WorkspaceAction.h"
#include "support/model/FileBuilder.h"

namespace {

constexpr int kCopiedCommands = 1000;

/// A row for the `AddNew` of one kind.
template <class AddNew>
BenchCase AddNewCase(const QString& kind, AddNew addNew)
{
    return BenchCase("rules: new " + kind, 0.1, [addNew](BenchRun& run) {
        const auto file = run.LoadFile();
        run.Measure([&] { Require(addNew(file.get()), "an element is added"); });
    });
}

const BenchCase kNewCommand = AddNewCase(
    "command", [](CNyCustSection* file) { return GetMacroGroupRootAction(CommandGroupsOf(file), file)->AddNew(); });
const BenchCase kNewMenu = AddNewCase(
    "menu", [](CNyCustSection* file) { return GetPopMenuRootAction(MenusOf(file), file, nullptr)->AddNew(false); });
const BenchCase kNewQuickAccessToolbar = AddNewCase("quick access toolbar", [](CNyCustSection* file) {
    return GetQuickAccessToolbarRootAction(QuickAccessToolbarsOf(file), file)->AddNew();
});
// Beside the text ids it reads those of the whole ribbon, which makes it the dearest kind.
const BenchCase kNewPanel = AddNewCase("ribbon panel", [](CNyCustSection* file) {
    return GetRibbonPanelSourceCollectionAction(PanelsOf(file), file)->AddNew();
});

const BenchCase kImportMenu("rules: import a menu of 1,000 commands", 1, [](BenchRun& run) {
    // The target has other commands under the same ids, so each one needs a new id: the dearest case.
    FileBuilder source("SOURCE");
    QStringList names;
    for (int number = 1; number <= kCopiedCommands; ++number) {
        names << "Command" + QString::number(number);
        source.Command(names.last())->SetMacro("different");
    }
    CNyPopMenu* menu = source.Menu("Long", "POP500", names);

    std::unique_ptr<CNyCustSection> file;
    run.Measure(
        [&] { GetPopMenuRootAction(MenusOf(file.get()), file.get(), nullptr)->AppendCopy(menu, kShortcutMenu); },
        [&] { file = run.LoadFile(); });
    Require(IsMacroIdUsed(file.get(), "MMU_1000"), "every command is imported");
});

const BenchCase kCopyWorkspace("rules: copy a workspace into an empty file", 4, [](BenchRun& run) {
    const auto source = run.LoadFile();
    std::unique_ptr<CNyCustSection> target;
    const auto copy = [&] {
        GetWorkspaceRootAction(WorkspacesOf(target.get()), target.get())
            ->AppendCopy(WorkspacesOf(source.get())->GetAt(0));
    };
    run.Measure(copy, [&] { target = CNyCustSection::CreateCustSection(); });
    Require(PanelsOf(target.get())->GetCount() == PanelsOf(source.get())->GetCount(), "every panel is copied");
});

const BenchCase kCopyCrowdedWorkspace("rules: copy a workspace of a crowded tab", 0.25, [](BenchRun& run) {
    // The tab shows a small panel often enough to spend what the copy may repeat, so that the large panel that
    // follows is shared by all its references. Then come panels shown once; the workspace lists them all.
    const int scale = run.Scale();
    FileBuilder source("SOURCE");
    source.Panel("Small", {{"Line"}});
    source.Panel("Large", QList<QStringList>(20 * scale, QStringList(10, "Line")));
    QStringList panels(CCopyLedger<CNyRibbonPanelSource>::kMaxRepeatedCopies + 1, "Small");
    panels += QStringList(500 * scale, "Large");
    for (int number = 1; number <= 100 * scale; ++number) {
        panels << "Once" + QString::number(number);
        source.Panel(panels.last(), {{"Line"}});
    }
    CNyWorkspace* workspace = source.Workspace("Crowded");
    source.Show(workspace, source.Tab("Crowded", panels));

    std::unique_ptr<CNyCustSection> target;
    run.Measure([&] { GetWorkspaceRootAction(WorkspacesOf(target.get()), target.get())->AppendCopy(workspace); },
                [&] { target = CNyCustSection::CreateCustSection(); });
    const auto& entries = WorkspacesOf(target.get())->GetAt(0)->GetWSRibbonRoot()->Items().GetAt(0)->Items();
    Require(entries.GetAt(entries.GetCount() - 1)->GetPanelId() == "PANEL_Once" + QString::number(100 * scale),
            "every panel is listed");
});

} // namespace
