#include "Bench.h"
#include "rules/Collections.h"
#include "rules/MacroAction.h"
#include "rules/PopMenuRootAction.h"
#include "rules/QuickAccessToolbarAction.h"
#include "rules/WorkspaceAction.h"
#include "support/model/FileBuilder.h"

namespace {

constexpr int kCopiedCommands = 1000;

const BenchCase kNewCommand("rules: new command", 0.1, [](BenchRun& run) {
    const auto file = run.LoadFile();
    run.Measure([&] { Require(GetMenuMacroAction(nullptr, file.get())->NewCommand(), "a command is added"); });
});

const BenchCase kNewMenu("rules: new menu", 0.1, [](BenchRun& run) {
    const auto file = run.LoadFile();
    run.Measure([&] {
        Require(GetPopMenuRootAction(MenusOf(file.get()), file.get(), nullptr)->AddNew(false), "a menu is added");
    });
});

const BenchCase kNewQuickAccessToolbar("rules: new quick access toolbar", 0.1, [](BenchRun& run) {
    const auto file = run.LoadFile();
    CNyQuickAccessToolbarRoot* toolbars = QuickAccessToolbarsOf(file.get());
    run.Measure(
        [&] { Require(GetQuickAccessToolbarRootAction(toolbars, file.get())->AddNew(), "a toolbar is added"); });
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

} // namespace
