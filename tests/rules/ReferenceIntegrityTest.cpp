/*
 * Checks the functions that keep references between elements right: finding the uses of a command,
 * resolving and purging flyouts, keeping workspace entries in step with a ribbon tab, and
 * rewriting references when a menu group is renamed. A reference is a stored id or name, sometimes
 * with a group in front, so several cases turn on which file it means and on ignoring case. Tests
 * build the elements, call a function directly or through a rule, and read the stored values back.
 */
#include "TwoFiles.h"
#include "rules/CustSectionAction.h"
#include "rules/FlyoutResolver.h"
#include "rules/References.h"
#include "rules/RibbonTabAction.h"
#include "rules/WorkspaceReferences.h"

using testing::ElementsAre;

namespace {

using ReferenceIntegrity = TwoFiles;
using GroupRename = TwoFiles;

CNyToolbarFlyout* Flyout(const CNyToolbar* toolbar, int index)
{
    return static_cast<CNyToolbarFlyout*>(toolbar->GetItemAt(index));
}

TEST_F(ReferenceIntegrity, FindsTheElementsThatUseACommand)
{
    main.QuickAccessToolbar("Quick", {"InQuick"});
    main.Toolbar("Draw", {"InToolbar"});
    main.Menu("Draw", "", {"InMenu"});
    main.Shortcut("InShortcut", "CTRL", "L");
    main.DoubleClick("TEXT", "InDoubleClick");
    CNyRibbonPanelSource* panel = main.Panel("Draw", {{}});
    panel->GetDialogBoxLauncher()->SetMacroId("ID_InLauncher");
    // Puts a split button into a row of a sub-panel. Its list and its primary command name
    // different commands, so the search has to descend that far and look into both.
    auto* row = static_cast<CNyRibbonRow*>(main.SubPanel(panel->GetRowAt(0), {{">InList"}})->GetRowAt(0));
    static_cast<CNyRibbonSplitButton*>(row->GetItemAt(0))->GetPrimaryCommand()->SetMacroId("ID_Primary");
    main.TabletMenu("TABLET1", 1, 1, {"Legacy"});
    main.DigitizerGroup("BUTTONS1", {"Legacy"});
    main.ImageMenu("Slides", {"Legacy"});

    // The prefix is in lower case here, so a search that minded case would miss ID_InLauncher and
    // ID_Primary.
    for (const char* name :
         {"InQuick", "InToolbar", "InMenu", "InShortcut", "InDoubleClick", "InLauncher", "InList", "Primary"})
        EXPECT_TRUE(IsMacroIdReferenced(file, QString("id_") + name)) << name;
    // A tablet menu, a digitizer button and an image menu use this command, yet their uses do not
    // count.
    EXPECT_FALSE(IsMacroIdReferenced(file, "ID_Legacy"));
}

TEST_F(ReferenceIntegrity, FollowsFlyoutsThatNameTheirOwnGroupAndEndsInAStoredCycle)
{
    // First and Second show each other. "main.Second" names the file's own group in another case,
    // OTHER.Third belongs to a different group, and v1.2 is a toolbar name whose dot separates no
    // group.
    CNyToolbar* first = main.Toolbar("First", {">main.Second", ">OTHER.Third"});
    CNyToolbar* second = main.Toolbar("Second", {">v1.2", ">First"});
    CNyToolbar* dotted = main.Toolbar("v1.2");
    CNyToolbar* third = main.Toolbar("Third");

    EXPECT_EQ(FindOwnFlyoutToolbar(file, "MAIN.Second"), second);
    // Second, shown by this flyout, itself shows v1.2, so v1.2 would contain itself. The next
    // check has to walk the stored loop of First and Second without meeting Third, and still end.
    EXPECT_TRUE(FlyoutWouldCycle(file, dotted, Flyout(first, 0)));
    EXPECT_FALSE(FlyoutWouldCycle(file, third, Flyout(first, 0)));
    EXPECT_FALSE(FlyoutWouldCycle(file, third, Flyout(first, 1)));

    PurgeFlyouts(second, file);
    PurgeFlyouts(third, file);
    EXPECT_THAT(NamesOf(first->Items()), ElementsAre("OTHER.Third"));
}

TEST_F(ReferenceIntegrity, KeepsThePanelsOfAWorkspaceInStepWithTheirTab)
{
    other.Panel("Draw");
    CNyRibbonPanelSource* modify = other.Panel("Modify");
    CNyRibbonTabSource* tab = other.Tab("Home", {"Draw"});
    CNyWSRibbonTabSource* shown = main.Show(main.Workspace("Classic"), tab);
    // Has the same name as the tab of the other file but shows the one in `main`, so it must get
    // no entry.
    CNyWSRibbonTabSource* namesake = main.Show(main.Workspace("Plain"), main.Tab("Home"));
    CNyRibbonPanelSourceReference* added = tab->InsertPanelRef(kAppend);
    added->SetPanelId(modify->GetElementId());

    AddPanelRefToWorkspaceTabs(tab, added, WorkspacesOf(file), 7);
    EXPECT_THAT(Each(shown->Items(), &CNyWSRibbonPanelSource::GetPanelId), ElementsAre("PANEL_Draw", "PANEL_Modify"));
    EXPECT_EQ(namesake->GetPanelRefCount(), 0);

    RemovePanelRefFromWorkspaceTabs(tab, tab->GetPanelRefAt(0), WorkspacesOf(file));
    EXPECT_THAT(Each(shown->Items(), &CNyWSRibbonPanelSource::GetPanelId), ElementsAre("PANEL_Modify"));
}

TEST_F(ReferenceIntegrity, APanelMovedToAnotherTabOfItsFileTakesItsWorkspaceEntriesAlong)
{
    main.Panel("Draw");
    main.Panel("Modify");
    CNyRibbonTabSource* home = main.Tab("Home", {"Draw", "Modify", "Draw"});
    CNyRibbonTabSource* view = main.Tab("View");
    CNyRibbonTabSource* insert = main.Tab("Insert");
    CNyWorkspace* both = main.Workspace("Both");
    CNyWSRibbonTabSource* homeInBoth = main.Show(both, home);
    CNyWSRibbonTabSource* viewInBoth = main.Show(both, view);
    CNyWorkspace* alone = main.Workspace("Alone");
    CNyWSRibbonTabSource* homeAlone = main.Show(alone, home);
    CNyWSRibbonTabSource* insertAlone = main.Show(alone, insert);
    // Marks this entry so that it can be recognised after the move; a newly made one would have
    // the default value.
    homeInBoth->Items().GetAt(1)->SetResizeOrder(3);
    const auto move = [&](CNyRibbonTabSource* from, int index, CNyRibbonTabSource* to) {
        GetRibbonPanelSourceReferenceAction(from->GetPanelRefAt(index), file, WorkspacesOf(file), from)->MoveTo(to, 0);
    };
    const auto ids = [](const CNyWSRibbonTabSource* reference) {
        return Each(reference->Items(), &CNyWSRibbonPanelSource::GetPanelId);
    };

    // In Both, the entry follows Modify to View and keeps its order of 3. Alone does not show
    // View, so there the entry just disappears.
    move(home, 1, view);
    EXPECT_THAT(ids(homeInBoth), ElementsAre("PANEL_Draw", "PANEL_Draw"));
    EXPECT_THAT(ids(homeAlone), ElementsAre("PANEL_Draw", "PANEL_Draw"));
    ASSERT_THAT(ids(viewInBoth), ElementsAre("PANEL_Modify"));
    EXPECT_EQ(viewInBoth->Items().GetAt(0)->GetResizeOrder(), 3);

    // Home still shows Draw once more, and keeps its entries for it.
    move(home, 0, view);
    EXPECT_THAT(ids(homeInBoth), ElementsAre("PANEL_Draw", "PANEL_Draw"));
    EXPECT_THAT(ids(viewInBoth), ElementsAre("PANEL_Draw", "PANEL_Modify"));

    // Only one workspace shows Insert, and without View it has no settings to bring along.
    move(view, 1, insert);
    EXPECT_THAT(ids(viewInBoth), ElementsAre("PANEL_Draw"));
    EXPECT_THAT(ids(insertAlone), ElementsAre("PANEL_Modify"));
    EXPECT_EQ(insertAlone->Items().GetAt(0)->GetResizeOrder(), CNyWSRibbonPanelSource::kDefaultResizeOrder);

    // A move within a tab changes no entry.
    home->InsertPanelRef(kAppend)->SetPanelId("PANEL_Modify");
    move(home, 1, home);
    EXPECT_THAT(ids(homeInBoth), ElementsAre("PANEL_Draw", "PANEL_Draw"));
}

TEST_F(GroupRename, RewritesEveryReferenceInBothFiles)
{
    CNyToolbar* arcs = other.Toolbar("Arcs", {">OTHER.Arcs"});
    CNyWorkspace* workspace = main.Workspace("Classic");
    CNyWSReference* const references[] = {
        main.Show(workspace, arcs),
        main.Show(workspace, other.Menu("Draw", "POP1")),
        main.Show(workspace, other.Tab("Home")),
        main.Show(workspace, other.QuickAccessToolbar("Quick")),
        other.Show(other.Workspace("Own"), arcs),
    };
    references[0]->SetMenuGroupName("other");
    main.Toolbar("Other.2");
    // Only the first of these may change: other.Arcs means the renamed group in lower case,
    // Other.2 is a toolbar of `main` that merely looks prefixed, and OTHERS just begins with the
    // old name.
    CNyToolbar* draw = main.Toolbar("Draw", {">other.Arcs", ">Other.2", ">OTHERS.Arcs"});
    CNyWSToolbar* unrelated = main.Show(workspace, draw);
    CNyMenuAccelerator* shortcut = main.Shortcut("Line", "CTRL", "L");
    shortcut->SetMacroId("Other.ID_Arc");

    // A refused name must leave the group and its references as they are, since the second call
    // finds them by the old name.
    EXPECT_EQ(GetCustSectionAction(otherFile)->Rename(QString(257, 'x'), {file}), kActionNameTooLong);
    EXPECT_EQ(GetCustSectionAction(otherFile)->Rename("NEW", {file}), kActionOk);

    EXPECT_EQ(otherFile->GetMenuGroupName(), "NEW");
    for (const CNyWSReference* reference : references)
        EXPECT_EQ(reference->GetMenuGroupName(), "NEW");
    EXPECT_EQ(unrelated->GetMenuGroupName(), "MAIN");
    EXPECT_EQ(Flyout(arcs, 0)->GetToolbarRef(), "NEW.Arcs");
    EXPECT_EQ(Flyout(draw, 0)->GetToolbarRef(), "NEW.Arcs");
    EXPECT_EQ(Flyout(draw, 1)->GetToolbarRef(), "Other.2");
    EXPECT_EQ(Flyout(draw, 2)->GetToolbarRef(), "OTHERS.Arcs");
    EXPECT_EQ(shortcut->GetMacroId(), "NEW.ID_Arc");
}

} // namespace
