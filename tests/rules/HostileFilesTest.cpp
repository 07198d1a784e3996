/*
 * Copies chains of references that branch too often or run too deep for a plain recursive copy.
 * Chain builds the same structure in the other file as toolbars and as menus; ImportToolbar takes
 * the one across and DuplicateMenu copies the other in place. The element counts show the
 * allowance at work: the first copy of a source is free, further copies use it up, and then
 * existing copies are shared. Depth confirms that the copies still lead to the last level.
 */
#include "TwoFiles.h"
#include "rules/CopyLedger.h"
#include "rules/FlyoutResolver.h"
#include "rules/Normalize.h"
#include "rules/PopMenuAction.h"
#include "rules/References.h"
#include "rules/ToolbarAction.h"
#include "rules/WorkspaceAction.h"

namespace {

constexpr int kMaxRepeats = CCopyLedger<CNyToolbar>::kMaxRepeatedCopies;

/// Files whose references, followed one by one, call for more copies or deeper calls than any machine has room for.
class HostileFiles : public TwoFiles
{
protected:
    // The closing x keeps numbered copies apart: without it, L1 with the number 1 added would read
    // like L11.
    static QString Level(int level) { return "L" + QString::number(level) + "x"; }

    /// Gives the other file toolbars and menus, each of which shows the next `width` times. The last runs a command.
    void Chain(int length, int width)
    {
        // With a width of 2, level n is reached by 2^n paths, so 60 levels have about 10^18.
        for (int level = 0; level < length; ++level) {
            const QStringList entries =
                level + 1 < length ? QStringList(width, '>' + Level(level + 1)) : QStringList("End");
            other.Toolbar(Level(level), entries);
            other.Menu(Level(level), level == 0 ? "POP1" : "", entries);
        }
        topToolbar = ToolbarsOf(otherFile)->GetAt(0);
        topMenu = MenusOf(otherFile)->GetAt(0);
    }

    // An entry that is no reference casts to null, and the null that comes back ends the loop in
    // Depth.
    static CNyPopMenu* Shown(const CNyPopMenuItemBase* entry)
    {
        return FindReferencedMenu(dynamic_cast<const CNyPopMenuRef*>(entry));
    }
    static CNyToolbar* Shown(const CNyToolbarItemBase* item) { return ShownToolbarOf(item); }

    /// The number of levels that are reached by always taking the last item.
    static int Depth(const auto* container)
    {
        int depth = 0;
        // A loop needs no stack for 10,000 levels. Levels must not be empty, since the last item
        // is taken at count - 1, and a chain that led back to itself would not end.
        for (; container; container = Shown(container->GetItemAt(container->GetItemCount() - 1)))
            ++depth;
        return depth;
    }

    CNyToolbar* ImportToolbar()
    {
        return GetToolbarAction(topToolbar, otherFile, nullptr)->MoveTo(ToolbarsOf(file), 0);
    }
    CNyPopMenu* DuplicateMenu() { return GetPopMenuAction(topMenu, otherFile, nullptr)->Duplicate(); }

    CNyToolbar* topToolbar = nullptr;
    CNyPopMenu* topMenu = nullptr;
};

TEST_F(HostileFiles, AFewPathsStillGetACopyEach)
{
    Chain(5, 2);
    ImportToolbar();
    DuplicateMenu();

    // Five levels have 1 + 2 + 4 + 8 + 16 = 31 paths, few enough for separate copies.
    EXPECT_EQ(ToolbarsOf(file)->GetCount(), 31);
    EXPECT_EQ(MenusOf(otherFile)->GetCount(), 5 + 31);
}

TEST_F(HostileFiles, CountlessPathsShareTheirCopies)
{
    Chain(60, 2);

    EXPECT_EQ(Depth(ImportToolbar()), 60);
    EXPECT_EQ(Depth(DuplicateMenu()), 60);
    // One free copy for each of the 60 levels, plus the whole allowance of repeats. The menus
    // below add their 60 originals, which are in the same file.
    EXPECT_EQ(ToolbarsOf(file)->GetCount(), 60 + kMaxRepeats);
    EXPECT_EQ(MenusOf(otherFile)->GetCount(), 2 * 60 + kMaxRepeats);
}

TEST_F(HostileFiles, ALongChainOfNamesakesIsCopiedToItsEnd)
{
    Chain(10'000, 1);
    for (CNyToolbar* toolbar : *ToolbarsOf(otherFile))
        toolbar->SetName("Bar");

    EXPECT_EQ(Depth(ImportToolbar()), 10'000);
    EXPECT_EQ(Depth(DuplicateMenu()), 10'000);
    // The first toolbar keeps Bar, the second becomes Copy of Bar and the third Copy of Bar1, so
    // the number trails the index by one.
    EXPECT_EQ(ToolbarsOf(file)->GetAt(9'999)->GetName(), "Copy of Bar9998");
}

TEST_F(HostileFiles, DanglingEntriesDoNotGetTheCopiesCopied)
{
    topMenu = other.Menu("Top", "POP1", {">Sub", ">Missing"});
    other.Menu("Sub", "");
    // PMU_0002 names no menu yet, but it is the id that Sub's copy draws after PMU_0001 for Top's.
    // The dangling entry must not come to show that copy.
    static_cast<CNyPopMenuRef*>(topMenu->GetItemAt(1))->SetPopMenuId("PMU_0002");

    EXPECT_EQ(Shown(DuplicateMenu()->GetItemAt(1)), nullptr);
    EXPECT_EQ(MenusOf(otherFile)->GetCount(), 4);
}

TEST_F(HostileFiles, AWorkspaceHasOneAllowanceForAllItShows)
{
    Chain(60, 2);
    other.Panel("Panel");
    const CNyRibbonTabSource* tab = other.Tab("Tab", QStringList(100, "Panel"));
    CNyWorkspace* workspace = other.Workspace("Work");
    for (int count = 0; count < 30; ++count) {
        other.Show(workspace, topMenu);
        other.Show(workspace, tab);
    }

    GetWorkspaceAction(workspace, otherFile)->MoveTo(workspaces, kAppend);

    // The 30 shown menus get a copy each and the 59 levels below a first one; the repeats beyond
    // that share one allowance. Likewise 30 tabs with 100 references to one panel get by with its
    // first copy and the repeats.
    EXPECT_EQ(MenusOf(file)->GetCount(), 30 + 59 + kMaxRepeats);
    EXPECT_EQ(PanelsOf(file)->GetCount(), 1 + kMaxRepeats);
    EXPECT_NE(TabsOf(file)->GetAt(29)->GetPanelRefAt(99)->GetPanelSource(file), nullptr);
}

TEST_F(HostileFiles, LargeElementsAreRepeatedLessOften)
{
    CCopyLedger<int> ledger;
    const int source = 0;
    int copies = 0;
    // A repeat weighs half of the allowance for items. The first copy is free, two repeats use the
    // allowance up, and the other seven calls make nothing new.
    for (int count = 0; count < 10; ++count)
        ledger.CopyFor(&source, ledger.kMaxRepeatedItems / 2, [&] { return &++copies; });

    EXPECT_EQ(copies, 3);
}

TEST_F(HostileFiles, TabletMenusGetOnlySoManyCellsBetweenThem)
{
    for (int count = 0; count < 1'000; ++count) {
        CNyTabletMenu* menu = TabletMenusOf(file)->Insert(kAppend);
        menu->SetRowCount(1);
        menu->SetColumnCount(kMaxTabletMenuCells);
    }

    NormalizeTabletMenus(file);

    // The common limit is spent on the first ten menus, so the one at index 10 stays without
    // cells.
    EXPECT_EQ(TabletMenusOf(file)->GetAt(9)->GetItemCount(), kMaxTabletMenuCells);
    EXPECT_EQ(TabletMenusOf(file)->GetAt(10)->GetItemCount(), 0);
}

} // namespace
