/*
 * Checks the rules for workspaces and for the references by which they show toolbars, menus, tabs
 * and a quick access toolbar. A reference names its target by menu group and element id, so it can
 * lead into another file, and the tests compare it in the form "MAIN.TB_Draw". Copying a workspace
 * brings along the elements it shows of its own file and redirects the references to the copies.
 * The current and the default mark are tracked through moves, pastes and deletions.
 */
#include "TwoFiles.h"

#include "rules/WSReferenceAction.h"
#include "rules/WorkspaceAction.h"

namespace {

using testing::ElementsAre;

class WorkspaceRules : public TwoFiles
{
protected:
    static auto* Rule(CNyWorkspace* workspace) { return GetWorkspaceAction(workspace, workspace->GetCustSection()); }

    /// The names, with "*" for the current workspace and "!" for the default one.
    std::vector<QString> Marks() const
    {
        return Each(*workspaces, [](const CNyWorkspace* workspace) {
            return QString(workspace->GetName() + (workspace->IsCurrent() ? "*" : "") +
                           (workspace->IsDefault() ? "!" : ""));
        });
    }

    static QString Target(const CNyWSReference* reference)
    {
        return reference->GetMenuGroupName() + '.' + reference->GetTargetId();
    }
};

TEST_F(WorkspaceRules, ANewWorkspaceListsThePalettes)
{
    CNyWorkspace* workspace = GetWorkspaceRootAction(workspaces, file)->AddNew();
    EXPECT_THAT(Marks(), ElementsAre("Workspace1"));
    const CNyWSPaletteRoot* palettes = workspace->GetWSPaletteRoot();
    // The check has to stop the test on failure, because the lines below read entries up to index
    // 16.
    ASSERT_EQ(palettes->GetCount(), 17);
    EXPECT_EQ(palettes->GetAt(0)->GetDisplayName(), "Lights in Model");
    EXPECT_EQ(palettes->GetAt(12)->GetOrientation(), kOrientationBottom);
    EXPECT_EQ(palettes->GetAt(16)->GetDisplayNameXlsId(), "XLS_0019");

    EXPECT_EQ(Rule(workspace)->Rename("a:b"), kActionInvalidCharacter);
    // The only workspace is the one being renamed, so its own name counts as taken, and case is
    // ignored.
    EXPECT_EQ(Rule(workspace)->Rename("WORKSPACE1"), kActionNameInUse);
    EXPECT_EQ(Rule(workspace)->Rename("Drafting"), kActionOk);
}

TEST_F(WorkspaceRules, OneWorkspaceIsCurrentAndOneDefault)
{
    CNyWorkspace* first = main.Workspace("A");
    CNyWorkspace* second = main.Workspace("B");
    EXPECT_EQ(Rule(second)->SetDefault(), kActionOk);
    // Moving within the file keeps the current mark on A.
    first = Rule(first)->MoveTo(workspaces, kAppend);
    EXPECT_THAT(Marks(), ElementsAre("B!", "A*"));

    CopyAll(kClipWorkspace, {first, other.Workspace("C")});
    // Each copy goes directly behind B, so the last one pasted, C, comes first. Neither copy
    // brings a mark.
    EXPECT_EQ(Rule(second)->Paste(), kActionOk);
    EXPECT_THAT(Marks(), ElementsAre("B!", "C", "Copy of A", "A*"));
    EXPECT_EQ(Rule(second)->Delete(), kActionOk);
    EXPECT_EQ(Rule(first)->Delete(), kActionOk);
    // B was the default and A the current one; after both are deleted, the first workspace left
    // has both marks.
    EXPECT_THAT(Marks(), ElementsAre("C*!", "Copy of A"));

    // This sets the model directly, past the rules, and leaves the file without a default. The
    // workspace that arrives next gets that mark, while C stays current.
    workspaces->GetAt(0)->SetDefault(false);
    Rule(WorkspacesOf(otherFile)->GetAt(0))->MoveTo(workspaces, 0);
    EXPECT_THAT(Marks(), ElementsAre("Copy of C!", "C*", "Copy of A"));
}

TEST_F(WorkspaceRules, ACopyBringsWhatItShowsOfItsOwnFile)
{
    main.Toolbar("Draw");
    main.Panel("Draw");
    FileBuilder third("THIRD");
    CNyWorkspace* source = other.Workspace("Work");
    other.Panel("Draw", {{"Line"}});
    other.Menu("Zoom", {}, {"Pan"});
    other.Show(source, other.QuickAccessToolbar("Quick", {"Save"}));
    other.Show(source, other.Toolbar("Draw", {"Line"}));
    other.Show(source, third.Toolbar("Draw"));
    other.Show(source, other.Menu("View", "POP1", {">Zoom"}));
    other.Show(source, other.Tab("Home", {"Draw", "Missing", "Draw"}));

    const CNyWorkspace* copy = Rule(source)->MoveTo(workspaces, kAppend);
    EXPECT_EQ(Target(copy->GetWSQATRoot()), "MAIN.QAT_Quick");
    // TB_Draw is taken in the main file, so the copied toolbar has a new id and the reference
    // follows it. The toolbar of the third file is not copied and is still referred to there.
    EXPECT_THAT(Each(*copy->GetWSToolbarRoot(), Target), ElementsAre("MAIN.TBU_0001", "THIRD.TB_Draw"));
    EXPECT_THAT(Each(*copy->GetWSPopRoot(), Target), ElementsAre("MAIN.PM_View"));
    EXPECT_THAT(Each(*copy->GetWSRibbonRoot(), Target), ElementsAre("MAIN.TAB_Home"));
    // Both entries for Draw lead to the first copied panel, although the file gains two. The entry
    // without a panel keeps its id.
    EXPECT_THAT(Each(copy->GetWSRibbonRoot()->GetAt(0)->Items(), &CNyWSRibbonPanelSource::GetPanelId),
                ElementsAre("RBNU_0001", "PANEL_Missing", "RBNU_0001"));

    EXPECT_THAT(IdsOf(*ToolbarsOf(file)), ElementsAre("TB_Draw", "TBU_0001"));
    EXPECT_THAT(IdsOf(*PanelsOf(file)), ElementsAre("PANEL_Draw", "RBNU_0001", "RBNU_0002"));
    // Zoom is not shown by the workspace itself; it comes along as a submenu of View.
    EXPECT_THAT(NamesOf(*MenusOf(file)), ElementsAre("View", "Zoom"));
    // The commands arrive in the order quick access toolbar, toolbar, menu. Line is used by the
    // toolbar and the panel but is brought over once.
    EXPECT_THAT(NamesOf(GetUserMacroGroup(file)->Items()), ElementsAre("Save", "Line", "Pan"));
}

TEST_F(WorkspaceRules, AnElementIsReferredToOnce)
{
    const CNyWorkspace* workspace = main.Workspace("Work");
    CNyWSToolbarRoot* references = workspace->GetWSToolbarRoot();
    CNyToolbar* draw = other.Toolbar("Draw");
    draw->SetRows(3);
    const auto rule = [&] { return GetWSToolbarRootAction(references, file); };
    EXPECT_EQ(rule()->AppendReferences({main.Toolbar("Draw"), draw}), kActionOk);
    CNyWSToolbar* reference = references->GetAt(1);
    // A new reference takes the number of rows from its toolbar.
    EXPECT_EQ(reference->GetRows(), 3);
    reference->SetShow(false);
    // The toolbar is already listed, so its reference is returned and shown again. It is not moved
    // to index 0, as the unchanged order of ids shows.
    EXPECT_EQ(rule()->InsertReference(draw, 0), reference);
    EXPECT_TRUE(reference->GetShow());
    EXPECT_THAT(IdsOf(*references), ElementsAre("WSTU_0001", "WSTU_0002"));

    // The lambda captures `reference` by reference, so after the move below it works with the new
    // pointer.
    const auto referenceRule = [&] { return GetWSToolbarAction(reference, file, references); };
    // A reference can be moved within its own list but not into another workspace.
    EXPECT_EQ(referenceRule()->MoveTo(main.Workspace("Second")->GetWSToolbarRoot(), 0), nullptr);
    reference = referenceRule()->MoveTo(references, 0);
    EXPECT_THAT(Each(*references, Target), ElementsAre("OTHER.TB_Draw", "MAIN.TB_Draw"));
    EXPECT_EQ(referenceRule()->Delete(), kActionOk);
    EXPECT_EQ(references->GetCount(), 1);

    CNyWSPopRootAction* menus = GetWSPopRootAction(workspace->GetWSPopRoot(), file);
    // A menu with the alias POP500 is refused, one with POP1 is accepted.
    EXPECT_EQ(menus->AppendReference(main.Menu("Context", "POP500")), nullptr);
    EXPECT_EQ(Target(menus->AppendReference(main.Menu("File", "POP1"))), "MAIN.PM_File");
}

TEST_F(WorkspaceRules, ATabReferenceHasAnEntryForEachPanel)
{
    CNyWSRibbonRoot* tabs = main.Workspace("Work")->GetWSRibbonRoot();
    CNyWSRibbonTabSource* tab = GetWSRibbonRootAction(tabs, file)->AppendReference(main.Tab("Home", {"A", "B", "A"}));
    EXPECT_THAT(IdsOf(tab->Items()), ElementsAre("ID_WSR_0001", "ID_WSR_0002", "ID_WSR_0003"));

    const auto rule = [&] { return GetWSRibbonTabSourceAction(tab, file, tabs); };
    // The copy of the entry for B becomes ID_WSR_0004 at index 0, and the next line moves it to
    // the end, which gives A, B, A, B.
    rule()->InsertPanelReferenceCopy(tab->GetPanelRefAt(1), 0);
    GetWSRibbonPanelSourceAction(tab->GetPanelRefAt(0), file, tab)->MoveTo(tab, kAppend);
    // Both entries for A go. The entries for B stay, because the panel B passed here belongs to
    // the other file.
    EXPECT_EQ(rule()->RemovePanelReferencesToElements({other.Panel("B"), main.Panel("A")}), kActionOk);
    EXPECT_THAT(IdsOf(tab->Items()), ElementsAre("ID_WSR_0002", "ID_WSR_0004"));
}

TEST_F(WorkspaceRules, AnEmptyGroupOrIdMatchesNothing)
{
    CNyWorkspace* workspace = main.Workspace("Work");
    CNyToolbar* toolbar = main.Toolbar("Draw");
    // The workspace's reference to this toolbar has an empty target id. Two empty ids are equal as
    // strings but must not count as a match, or removing one element would take unrelated
    // references with it.
    toolbar->SetElementId({});
    main.Show(workspace, toolbar);
    // The same case for the group: the id of the quick access toolbar is set, but its group has no
    // name.
    other.Group()->SetName({});
    CNyQuickAccessToolbar* quickAccess = other.QuickAccessToolbar("Quick");
    const auto holder = [&] { return GetWSQATRootAction(workspace->GetWSQATRoot(), file); };
    holder()->SetQuickAccessToolbar(quickAccess);

    EXPECT_TRUE(ChangesNothing([&] {
        CNyWSToolbarRootAction* rule = GetWSToolbarRootAction(workspace->GetWSToolbarRoot(), file);
        EXPECT_EQ(rule->RemoveReferencesTo(toolbar), kActionOk);
        EXPECT_EQ(rule->AppendReference(toolbar), nullptr);
        EXPECT_EQ(holder()->ClearIfRefersTo(quickAccess), kActionOk);
    }));

    // With a group name and an id the same call does clear the reference, so the result above
    // comes from the empty name.
    quickAccess = main.QuickAccessToolbar("Quick");
    holder()->SetQuickAccessToolbar(quickAccess);
    EXPECT_EQ(holder()->ClearIfRefersTo(quickAccess), kActionOk);
    EXPECT_FALSE(workspace->GetWSQATRoot()->HasQuickAccessToolbar());
}

} // namespace
