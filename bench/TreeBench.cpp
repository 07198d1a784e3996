/*
 * Times building the Elements tree and refreshing its Toolbars category. Each case makes its own
 * ShownTree, and the second function given to Measure puts the tree or the model into the state
 * that the timed first one needs. The checks after Measure look at what the last round left
 * behind.
 */
#include "Bench.h"
#include "controls/tree/CuiTreeCtrl.h"
#include "files/CustSectionList.h"
#include "model/Commands.h"
#include "model/Toolbars.h"
#include "platform/Paths.h"
#include "services/System.h"
#include "tree/FileCombo.h"
#include "tree/TreeSynchronizer.h"

namespace {

struct Resources
{
    Resources() { OpenResourceLibraries(qvutGetZelkAppDir()); }
    ~Resources() { CloseResourceLibraries(); }
};

/// The Elements tree of the generated file, on show.
struct ShownTree
{
    // Members are set up in the order of their declaration, so sections exists before file is
    // appended to it, and tree before synchronizer refers to it.
    explicit ShownTree(const BenchRun& run) : host(FolderOf(run.Path())), file(sections.Append(run.LoadFile()))
    {
        tree.show();
    }

    CNySystem host;
    Resources resources;
    CCustSectionList sections;
    CNyCustSection* file;
    CCuiTreeCtrl tree;
    CTreeSynchronizer synchronizer{tree, sections};
};

const BenchCase kBuild("tree: build", 0.6, [](BenchRun& run) {
    ShownTree shown(run);
    // Emptying the tree before each round makes every timed build start from nothing.
    run.Measure([&] { shown.synchronizer.BuildCustomizationTree(kAllFilesEntry); },
                [&] { shown.tree.DeleteAllItems(); });
    Require(shown.tree.GetRootItem(), "the tree is built");
});

const BenchCase kRefresh("tree: refresh Toolbars after an insert", 0.15, [](BenchRun& run) {
    ShownTree shown(run);
    shown.synchronizer.BuildCustomizationTree(kAllFilesEntry);
    CNyToolbarRoot* toolbars = shown.file->GetMenuGroup()->GetToolbars();
    run.Measure([&] { shown.synchronizer.RefreshCategory(shown.file, CuiNodeKind::kToolbar)->setExpanded(true); },
                [&] {
                    // The report is cleared each round, so the flags checked at the end tell of
                    // the last refresh alone.
                    shown.synchronizer.ClearReport();
                    // Each round leaves one more toolbar, a copy of the first at index 1, so the
                    // timed refresh has exactly one new node to add.
                    toolbars->InsertCopy(1, toolbars->GetAt(0));
                });
    Require(shown.synchronizer.m_bInserted && !shown.synchronizer.m_bDeleted, "the toolbar gets a node");
});

/// Every node that shows a command by its id is refreshed, though none of them changes.
const BenchCase kFollowCommands("tree: refresh Toolbars after a command is added", 0.15, [](BenchRun& run) {
    ShownTree shown(run);
    shown.synchronizer.BuildCustomizationTree(kAllFilesEntry);
    CNyMacroGroup* commands = shown.file->GetMenuGroup()->GetMacroGroups()->GetAt(0);
    run.Measure([&] { shown.synchronizer.RefreshCategory(shown.file, CuiNodeKind::kToolbar); },
                [&] {
                    shown.synchronizer.ClearReport();
                    commands->Items().InsertCopy(kAppend, commands->GetMacroAt(0))->SetElementId({});
                });
    Require(!shown.synchronizer.m_bInserted && !shown.synchronizer.m_bDeleted, "no node changes");
});

} // namespace
