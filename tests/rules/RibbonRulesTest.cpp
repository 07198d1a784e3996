/*
 * Checks how rule objects create, rename, copy, move and delete ribbon panels, tabs, contextual
 * states and command holders. Each test builds elements in one or both files, asks a rule for an
 * operation, and then reads names, ids or an outline back from the model. Ids and "Copy of" names
 * depend on what the file already holds, so the order of the steps within a test decides the
 * expected values. Copy and Duplicate also fill the clipboard that a later Paste reads.
 */
#include "RibbonOutline.h"
#include "TwoFiles.h"

#include "rules/RibbonCommandHolderAction.h"
#include "rules/RibbonPanelAction.h"
#include "rules/RibbonTabAction.h"
#include "rules/RibbonTabSelectorAction.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RibbonRules : public TwoFiles
{
protected:
    // The section comes from the element, but the workspaces are those of the main file even when
    // the element belongs to the other one.
    auto* Rule(CNyRibbonPanelSource* panel)
    {
        return GetRibbonPanelSourceAction(panel, panel->GetCustSection(), workspaces);
    }
    auto* Rule(CNyRibbonTabSource* tab) { return GetRibbonTabSourceAction(tab, tab->GetCustSection(), workspaces); }
    auto* Rule(CNyRibbonTabSource* tab, int index)
    {
        return GetRibbonPanelSourceReferenceAction(tab->GetPanelRefAt(index), tab->GetCustSection(), workspaces, tab);
    }
    auto* Rule(CNyRibbonDialogBoxLauncher* launcher)
    {
        return GetRibbonDialogBoxLauncherAction(launcher, launcher->GetCustSection());
    }

    // The auto parameter lets the same helper read a tab and a workspace's entry for that tab, so
    // the two lists can be compared directly.
    static std::vector<QString> PanelIds(const auto* tab)
    {
        return Each(tab->Items(), [](const auto* reference) { return reference->GetPanelId(); });
    }
};

TEST_F(RibbonRules, PanelsAreCreatedNamedAndDuplicated)
{
    CNyRibbonPanelSource* home = main.Panel("Home", {{"Line"}});
    const CNyRibbonPanelSource* panel = Rule(home)->NewPanel();
    EXPECT_EQ(panel->GetText(), "PANEL1");
    EXPECT_EQ(Outline(panel->Items()), "[] |");
    EXPECT_THAT(IdsOf(panel->Items()), ElementsAre("RBNU_0002", "RBNU_0003"));

    // The only panel called Home is the one being renamed, so its own name counts as taken, and
    // case is ignored.
    EXPECT_EQ(Rule(home)->Rename("HOME"), kActionNameInUse);
    EXPECT_EQ(Rule(home)->Rename("Start"), kActionOk);
    // Rename changes the name and leaves the displayed text alone.
    EXPECT_EQ(home->GetText(), "Home");
    EXPECT_EQ(Rule(home)->Duplicate()->GetElementId(), "RBNU_0004");
    // Nothing was copied explicitly: Duplicate left the panel on the clipboard. The duplicate
    // stands right after its source, while the pasted copy goes to the end and gets the suffix 1
    // because "Copy of Start" is taken.
    EXPECT_EQ(Rule(home)->Paste(), kActionOk);
    EXPECT_THAT(NamesOf(*PanelsOf(file)), ElementsAre("Start", "Copy of Start", "PANEL1", "Copy of Start1"));

    // Pasted rows go behind the break in clipboard order. The break has index 1, so the row with
    // Move is found at index 2.
    CopyAll(kClipRibbonRow, {other.Panel("Edit", {{"Move"}})->GetRowAt(0), home->GetRowAt(0)});
    EXPECT_EQ(Rule(home)->Paste(), kActionOk);
    EXPECT_EQ(Outline(home->Items()), "[Line] | [Move] [Line]");
    EXPECT_EQ(CommandName(ItemAt<CNyRibbonCommandButton>(home, 2, 0)), "Move");
}

TEST_F(RibbonRules, TabsAreCreatedAndMayShareAName)
{
    CNyRibbonTabSource* home = main.Tab("Home", {"Draw"});
    CNyRibbonTabSource* tab = Rule(home)->NewTab();
    EXPECT_EQ(tab->GetText(), "New Tab1");
    EXPECT_EQ(Rule(tab)->Rename(""), kActionEmptyName);
    // Unlike panels, tabs may have equal names; only an empty name is refused.
    EXPECT_EQ(Rule(tab)->Rename("Home"), kActionOk);
    // Within one file the duplicated tab refers to the same panel id instead of bringing a new
    // panel.
    EXPECT_THAT(PanelIds(Rule(home)->Duplicate()), ElementsAre("PANEL_Draw"));
    EXPECT_EQ(Rule(tab)->Paste(), kActionOk);
    EXPECT_THAT(NamesOf(*TabsOf(file)), ElementsAre("Home", "Copy of Home", "Home", "Copy of Home1"));
}

TEST_F(RibbonRules, MovingKeepsReferencesAndDeletingPurgesThem)
{
    CNyRibbonPanelSource* draw = main.Panel("Draw");
    main.Panel("Edit");
    main.Panel("View");
    CNyRibbonTabSource* tab = main.Tab("Home", {"Draw", "Edit", "View"});
    const CNyWSRibbonTabSource* shown = main.Show(main.Workspace("Work"), tab);

    // The later steps go on with the pointers that MoveTo returns. A move within the file keeps
    // the ids, so the references by panel id still hold.
    draw = Rule(draw)->MoveTo(PanelsOf(file), kAppend);
    tab = Rule(tab)->MoveTo(TabsOf(file), 0);
    // Reordering the references of a tab leaves the order in the workspace as it was: the tab now
    // starts with View, the workspace still with Draw.
    ASSERT_NE(Rule(tab, 2)->MoveTo(tab, 0), nullptr);
    EXPECT_THAT(PanelIds(tab), ElementsAre("PANEL_View", "PANEL_Draw", "PANEL_Edit"));
    EXPECT_THAT(PanelIds(shown), ElementsAre("PANEL_Draw", "PANEL_Edit", "PANEL_View"));

    // Deleting a panel removes its references from the tab and the workspace. Deleting a
    // reference, here the one to View at index 0, also removes the workspace's entry but keeps the
    // panel.
    EXPECT_EQ(Rule(draw)->Delete(true), kActionOk);
    EXPECT_EQ(Rule(tab, 0)->Delete(true), kActionOk);
    EXPECT_THAT(PanelIds(tab), ElementsAre("PANEL_Edit"));
    EXPECT_THAT(PanelIds(shown), ElementsAre("PANEL_Edit"));
    EXPECT_THAT(NamesOf(*PanelsOf(file)), ElementsAre("Edit", "View"));

    EXPECT_EQ(Rule(tab)->Delete(true), kActionOk);
    EXPECT_EQ(workspaces->GetAt(0)->GetWSRibbonRoot()->GetCount(), 0);
}

TEST_F(RibbonRules, ATabBringsItsPanelsAndTheirCommandsIntoAnotherFile)
{
    main.Panel("Draw");
    other.Panel("Draw", {{"Line"}})->GetDialogBoxLauncher()->SetMacroId(other.Command("Options")->GetElementId());
    other.Panel("Edit")->GetDialogBoxLauncher()->SetMacroId("ID_Missing");

    // PANEL_Draw is taken in the main file, so that panel arrives under a new id and name, and the
    // tab's reference follows it. PANEL_Edit is free and stays. The reference to a panel that does
    // not exist ends up with an empty id.
    const CNyRibbonTabSource* copy = Rule(other.Tab("Home", {"Draw", "Missing", "Edit"}))->MoveTo(TabsOf(file), 0);
    EXPECT_EQ(copy->GetElementId(), "TAB_Home");
    EXPECT_THAT(PanelIds(copy), ElementsAre("RBNU_0001", "", "PANEL_Edit"));
    EXPECT_THAT(NamesOf(*PanelsOf(file)), ElementsAre("Draw", "Copy of Draw", "Edit"));
    const CNyRibbonPanelSource* draw = PanelsOf(file)->GetAt(1);
    EXPECT_EQ(CommandName(draw->GetDialogBoxLauncher()), "Options");
    EXPECT_EQ(CommandName(ItemAt<CNyRibbonCommandButton>(draw, 0, 0)), "Line");
    // A macro id without a command in the source file is emptied on the way, so it cannot match
    // some command of the main file by chance.
    EXPECT_EQ(PanelsOf(file)->GetAt(2)->GetDialogBoxLauncher()->GetMacroId(), "");
}

TEST_F(RibbonRules, APanelPutOnATabShowsInItsWorkspaces)
{
    CNyRibbonTabSource* tab = main.Tab("Home");
    const CNyWSRibbonTabSource* shown = main.Show(main.Workspace("Work"), tab);
    CopyAll(kClipRibbonPanel, {main.Panel("Draw"), other.Panel("Edit")});
    EXPECT_EQ(Rule(tab)->Paste(), kActionOk);
    // The reference has taken the id of the other file's panel, so the panel's copy needs a new one.
    EXPECT_THAT(IdsOf(tab->Items()), ElementsAre("RBNU_0001", "PANEL_Edit"));

    other.Panel("View");
    // Unlike a reorder, a new reference also reaches the workspace, and at the same position, so
    // both lists stay equal.
    ASSERT_NE(Rule(other.Tab("Extra", {"View"}), 0)->MoveTo(tab, 0), nullptr);
    EXPECT_THAT(PanelIds(tab), ElementsAre("PANEL_View", "PANEL_Draw", "RBNU_0002"));
    EXPECT_EQ(PanelIds(shown), PanelIds(tab));
    EXPECT_THAT(NamesOf(*PanelsOf(file)), ElementsAre("Draw", "Edit", "View"));
}

TEST_F(RibbonRules, AContextualStateListsTabsOfItsOwnFile)
{
    CNyRibbonTabSelector* state = main.Group()->GetRibbonRoot()->GetTabSelectorCollection()->Insert(kAppend);
    CNyRibbonTabSource* home = main.Tab("Home");
    const auto rule = [&] { return GetRibbonTabSelectorAction(state, file); };
    // The state stores tab ids and may hold one twice. The other file's Home is copied first;
    // TAB_Home is taken and the state itself has RBNU_0001, so the copy is RBNU_0002.
    EXPECT_EQ(rule()->AppendTabs({home, other.Tab("Home"), main.Tab("View"), home}), kActionOk);
    EXPECT_THAT(state->GetTabIds(), ElementsAre("TAB_Home", "RBNU_0002", "TAB_View", "TAB_Home"));
    EXPECT_EQ(state->GetElementId(), "RBNU_0001");

    // Both indexes refer to the list before the removal: of four ids, 0 and 2 remain. MoveTab then
    // counts its target in the list without the moved tab, which puts TAB_Home last.
    EXPECT_EQ(rule()->RemoveTabsAt({1, 3}), kActionOk);
    EXPECT_EQ(rule()->MoveTab(0, 1), kActionOk);
    EXPECT_THAT(state->GetTabIds(), ElementsAre("TAB_View", "TAB_Home"));
    EXPECT_EQ(rule()->AppendTab(nullptr), kActionInvalidArgument);
}

TEST_F(RibbonRules, AHolderTakesExactlyOneCommand)
{
    CNyRibbonPanelSource* panel = main.Panel("Draw", {{"Line", ">Arc"}});
    CNyRibbonDialogBoxLauncher* launcher = panel->GetDialogBoxLauncher();
    CNyRibbonSplitButtonCommand* primary = ItemAt<CNyRibbonSplitButton>(panel, 0, 1)->GetPrimaryCommand();
    CopyAll(kClipCommand, {main.Command("A"), main.Command("B")});
    // Two commands on the clipboard are refused as a whole; the launcher does not take the first
    // one.
    EXPECT_EQ(Rule(launcher)->Paste(), kActionNothingToPaste);

    ItemAt(panel, 0, 0)->SetKeyTip("L");
    GetRibbonItemAction(ItemAt(panel, 0, 0))->Copy(true);
    // A single command button is accepted, and its key tip comes along with its command.
    EXPECT_EQ(Rule(launcher)->Paste(), kActionOk);
    EXPECT_EQ(CommandName(launcher), "Line");
    EXPECT_EQ(launcher->GetKeyTip(), "L");

    CNyMenuMacro* builtIn = other.Command("Paragraph");
    builtIn->SetElementId("zkipeparagraphbutton");
    // This command is recognised as built in by its id: the holder changes its kind and has no
    // element id of its own.
    EXPECT_EQ(GetRibbonSplitButtonCommandAction(primary, file)->AssignCommand(builtIn), kActionOk);
    EXPECT_EQ(CommandName(primary), "Paragraph");
    EXPECT_EQ(primary->GetCommandKind(), kHolderKindBuiltIn);
    EXPECT_EQ(primary->GetElementId(), "");
    GetRibbonSplitButtonCommandAction(primary, file)->Copy(true);
    EXPECT_EQ(Rule(launcher)->Paste(), kActionNothingToPaste);

    Rule(launcher)->Copy(true);
    // Delete empties the launcher in place, so the pointer stays usable and equals a fresh panel's
    // launcher. The clipboard entry for it goes too.
    EXPECT_EQ(Rule(launcher)->Delete(), kActionOk);
    EXPECT_TRUE(launcher->IsEqualTo(main.Panel("Fresh")->GetDialogBoxLauncher()));
    EXPECT_THAT(GetClipboardEntries(), IsEmpty());
}

TEST_F(RibbonRules, ALauncherFilledFromAnotherGetsAnIdOnlyWhenItHasNone)
{
    CNyRibbonDialogBoxLauncher* launcher = main.Panel("Draw")->GetDialogBoxLauncher();
    CNyRibbonDialogBoxLauncher* source = other.Panel("Edit")->GetDialogBoxLauncher();
    Rule(source)->AssignCommand(other.Command("Options"));
    source->SetCommandKind(kHolderKindBuiltIn);
    // The launcher has no id yet, so it gets one in the main file. The command is brought over,
    // and the kind is taken from the source.
    EXPECT_EQ(Rule(launcher)->AssignFromHolder(source), kActionOk);
    EXPECT_EQ(launcher->GetElementId(), "RBNU_0001");
    EXPECT_EQ(CommandName(launcher), "Options");
    EXPECT_EQ(launcher->GetCommandKind(), kHolderKindBuiltIn);

    source->SetElementId({});
    source->SetMacroId("ID_Missing");
    // The second time the launcher keeps its id. With no command behind the source's macro id, the
    // macro id becomes empty and the kind falls back to macro, although the source still says
    // built in.
    EXPECT_EQ(Rule(launcher)->AssignFromHolder(source), kActionOk);
    EXPECT_EQ(launcher->GetElementId(), "RBNU_0001");
    EXPECT_EQ(launcher->GetMacroId(), "");
    EXPECT_EQ(launcher->GetCommandKind(), kHolderKindMacro);
}

} // namespace
