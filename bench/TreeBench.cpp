#include "Bench.h"
#include "controls/tree/CuiTreeCtrl.h"
#include "files/CustSectionList.h"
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
                    shown.synchronizer.ClearReport();
                    toolbars->InsertCopy(1, toolbars->GetAt(0));
                });
    Require(shown.synchronizer.m_bInserted && !shown.synchronizer.m_bDeleted, "the toolbar gets a node");
});

} // namespace
