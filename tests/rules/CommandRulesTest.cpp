/*
 * Checks what the rules do to commands and to the elements that run them: shortcuts, double-click
 * actions and quick access toolbars. A test builds elements through main, whose file is the
 * target, and through other, which plays the foreign source. It then gets a rule for one element
 * and runs an operation, with CopyAll filling the clipboard where a Paste of foreign elements
 * follows. Results are read back as ids, names and order, so later expectations depend on the
 * numbers that earlier steps have used up.
 */
#include "TwoFiles.h"
#include "rules/DoubleClickAction.h"
#include "rules/MacroAction.h"
#include "rules/MenuAcceleratorAction.h"
#include "rules/QuickAccessToolbarAction.h"
#include "rules/RibbonItemAction.h"

using testing::ElementsAre;

namespace {

using CommandRules = TwoFiles;
using ShortcutRules = TwoFiles;
using DoubleClickRules = TwoFiles;
using QuickAccessToolbarRules = TwoFiles;

TEST_F(CommandRules, NewAndDuplicatedCommandsGoToTheUserGroup)
{
    CNyMenuMacro* line = main.Command("Command1");
    line->SetDisplayName("LINE");

    // Commands may share a name: the new one is called Command1 although line is called that too.
    CNyMenuMacro* added = GetMenuMacroAction(nullptr, file)->NewCommand();
    CNyMenuMacro* copy = GetMenuMacroAction(line, file)->Duplicate();

    EXPECT_THAT(IdsOf(GetUserMacroGroup(file)->Items()), ElementsAre("MMU_0001", "MMU_0002"));
    EXPECT_EQ(added->GetName(), "Command1");
    EXPECT_EQ(added->GetMacro(), "^C^C");
    EXPECT_TRUE(added->IsDefault());
    EXPECT_TRUE(copy->IsSameAs(line));
    // Text ids are drawn for texts that exist. The copy's name gets XLS_0003 and its display name
    // XLS_0004, while the empty description gets none and uses up no number.
    EXPECT_EQ(copy->GetNameXlsId(), "XLS_0003");
    EXPECT_EQ(copy->GetDescriptionXlsId(), "");
    EXPECT_EQ(copy->GetDisplayNameXlsId(), "XLS_0004");
}

TEST_F(CommandRules, ImportReusesOnlyAnEqualCommandUnderTheSameId)
{
    main.Command("Arc")->SetMacro("different");

    // The file has no Line yet, so the first import brings it over under its own id. The second
    // import finds that equal command and returns it.
    EXPECT_EQ(ImportCommand(file, other.Command("Line"))->GetElementId(), "ID_Line");
    EXPECT_EQ(ImportCommand(file, other.Command("Line")), main.Command("Line"));
    // Arc exists here with another macro. Reusing ID_Arc would change what the importing element
    // runs, so a copy is made under a new id.
    EXPECT_EQ(ImportCommandId(file, otherFile, other.Command("Arc")->GetElementId()), "MMU_0001");
    EXPECT_EQ(ImportCommandId(file, otherFile, "ID_Missing"), "");
    EXPECT_EQ(GetUserMacroGroup(file)->GetMacroCount(), 2);
}

TEST_F(CommandRules, DeleteTakesThatVeryCommand)
{
    CNyMenuMacro* line = main.Command("Line");
    CNyMenuMacro* twin = main.Command("Twin", "User");
    // Both commands now answer to ID_Line. A delete that looked up the id would take line, which
    // FindMacroById returns, and leave twin behind.
    twin->SetElementId(line->GetElementId());

    EXPECT_EQ(GetMenuMacroAction(other.Command("Line"), file)->Delete(), kActionNotFound);
    EXPECT_EQ(GetMenuMacroAction(twin, file)->Delete(), kActionOk);

    EXPECT_EQ(FindMacroById(file, "ID_Line"), line);
    EXPECT_EQ(GetUserMacroGroup(file)->GetMacroCount(), 0);
}

TEST_F(ShortcutRules, AreMadeFromCommandsAndRenameThem)
{
    CNyMenuAcceleratorRoot* shortcuts = ShortcutsOf(file);
    CopyAll(kClipCommand, {main.Command("Line"), other.Command("Arc")});

    EXPECT_EQ(GetMenuAcceleratorRootAction(shortcuts, file)->Paste(), kActionOk);

    // Asserted rather than expected, because the lines below dereference the second shortcut.
    ASSERT_THAT(IdsOf(*shortcuts), ElementsAre("MAU_0001", "MAU_0002"));
    CNyMenuAccelerator* arc = shortcuts->GetAt(1);
    EXPECT_EQ(arc->GetModifiers(), "NONE");
    // The new name goes through to the command that the shortcut runs.
    EXPECT_EQ(GetMenuAcceleratorAction(arc, file)->Rename("Bow"), kActionOk);
    EXPECT_EQ(CommandName(arc), "Bow");
    // With this prefix the id no longer leads to a command of the file, so Rename has nothing to
    // rename.
    arc->SetMacroId("OTHER.ID_Arc");
    EXPECT_EQ(GetMenuAcceleratorAction(arc, file)->Rename("Bend"), kActionCommandNotFound);
}

TEST_F(DoubleClickRules, PastingOneCommandAssignsIt)
{
    CNyDoubleClickAction* action = GetDoubleClickRootAction(DoubleClickActionsOf(file), file)->AddNew();
    EXPECT_EQ(action->GetName(), "DoubleClick1");

    // An action runs one command, so two on the clipboard are refused instead of the first being
    // picked.
    CopyAll(kClipCommand, {main.Command("Line"), main.Command("Arc")});
    EXPECT_EQ(GetDoubleClickActionAction(action, file)->Paste(), kActionNothingToPaste);
    CopyAll(kClipCommand, {other.Command("Edit")});
    EXPECT_EQ(GetDoubleClickActionAction(action, file)->Paste(), kActionOk);
    EXPECT_EQ(CommandName(action), "Edit");

    // A command that no id names is refused before the action loses the one that it has.
    other.Command("Edit")->SetElementId({});
    EXPECT_EQ(GetDoubleClickActionItemAction(action, file)->Paste(), kActionInvalidArgument);
    EXPECT_EQ(CommandName(action), "Edit");
}

TEST_F(DoubleClickRules, TheCommandNodeStandsForTheCommand)
{
    CNyDoubleClickAction* text = main.DoubleClick("TEXT", "Edit");
    CNyDoubleClickAction* hatch = other.DoubleClick("HATCH", "Hatch");
    const auto node = [&] { return GetDoubleClickActionItemAction(text, file); };

    EXPECT_EQ(node()->AssignCommandTo(hatch), hatch);
    EXPECT_EQ(CommandName(hatch), "Edit");
    // The node copies the command, not the double-click action. Pasting on the root therefore
    // makes a second action for Edit, at index 1 behind TEXT.
    node()->Copy(true);
    EXPECT_EQ(GetDoubleClickRootAction(DoubleClickActionsOf(file), file)->Paste(), kActionOk);
    EXPECT_EQ(CommandName(DoubleClickActionsOf(file)->GetAt(1)), "Edit");

    // Deleting the node takes the command from the action and the copied entry off the clipboard.
    // After that the node has nothing to copy or assign, and hatch keeps the command it got
    // before.
    EXPECT_EQ(node()->Delete(), kActionOk);
    EXPECT_EQ(GetClipboardKind(), kClipNone);
    EXPECT_EQ(node()->Copy(true), kActionNotFound);
    EXPECT_EQ(node()->AssignCommandTo(hatch), nullptr);
    EXPECT_EQ(CommandName(hatch), "Edit");
}

TEST_F(QuickAccessToolbarRules, ANewOneHoldsTheStandardItemsAndTakesMore)
{
    CNyQuickAccessToolbar* toolbar = GetQuickAccessToolbarRootAction(QuickAccessToolbarsOf(file), file)->AddNew();
    CNyQuickAccessToolbarAction* rule = GetQuickAccessToolbarAction(toolbar, file, WorkspacesOf(file));
    CopyAll(kClipCommand, {other.Command("Line")});

    // The separator goes between New and Open of the six standard items, the pasted command behind
    // Plot and the drop-down behind that.
    rule->InsertSeparator(1);
    rule->Paste();
    rule->AppendDropDown();

    EXPECT_EQ(toolbar->GetName(), "Quick Access Toolbar 1");
    EXPECT_THAT(Each(toolbar->Items(), &CNyRibbonItem::GetId),
                ElementsAre("ZkQATNew", "", "ZkQATOpen", "ZkQATSave", "ZkQATUndo", "ZkQATRedo", "ZkQATPlot",
                            "ZkRibbonCommandButton", "ZkRibbonSplitButton"));
    // The nine items hold RBNU_0001 to RBNU_0009, the separator included. These element ids are
    // apart from what GetId returns above.
    EXPECT_EQ(GenerateRibbonId(file), "RBNU_0010");
    // The toolbar's own name in capitals counts as taken: the comparison ignores case and does not
    // leave the toolbar itself out.
    EXPECT_EQ(rule->Rename("QUICK ACCESS TOOLBAR 1"), kActionNameInUse);

    CNyWSQATRoot* reference = main.Show(main.Workspace("Classic"), toolbar);
    rule->Delete(true);
    EXPECT_FALSE(reference->HasQuickAccessToolbar());
}

TEST_F(QuickAccessToolbarRules, AStandardItemHasNoNameAndPassesPastedToolbarsToTheFile)
{
    CNyQuickAccessToolbar* toolbar = GetQuickAccessToolbarRootAction(QuickAccessToolbarsOf(file), file)->AddNew();
    CNyQuickAccessToolbar* target = main.QuickAccessToolbar("Quick");
    CNyRibbonItemAction* item =
        GetQuickAccessToolbarStandardItemAction(toolbar->GetItemAt(0), file, toolbar, kParentQuickAccessToolbar);
    CopyAll(kClipQuickAccessToolbar, {target});

    EXPECT_EQ(item->Rename("Fresh"), kActionInvalidArgument);
    // A toolbar cannot become an item, so the paste is handed to the file's toolbars, where the
    // copy lands at the end.
    EXPECT_EQ(item->Paste(), kActionOk);
    // Within one file the item itself moves. It keeps RBNU_0001 in the target and leaves Open as
    // the first item of its old toolbar.
    item->MoveTo(target, kParentQuickAccessToolbar, 0);

    EXPECT_THAT(NamesOf(*QuickAccessToolbarsOf(file)), ElementsAre("Quick Access Toolbar 1", "Quick", "Copy of Quick"));
    EXPECT_THAT(IdsOf(target->Items()), ElementsAre("RBNU_0001"));
    EXPECT_EQ(toolbar->GetItemAt(0)->GetId(), "ZkQATOpen");
}

TEST_F(QuickAccessToolbarRules, AnImportedDropDownKeepsItsPrimaryCommandInItsList)
{
    auto* source = static_cast<CNyRibbonSplitButton*>(other.QuickAccessToolbar("Quick", {">Arc"})->GetItemAt(0));
    // This spells ID_Arc in other letters than the list entry does. Both must still end at one
    // imported command, or the button would have a primary command that its list lacks.
    source->GetPrimaryCommand()->SetMacroId("id_arc");
    source->SetTooltipTitle("Arcs");
    // An equal Arc would be reused. The difference forces a copy under a new id, which the primary
    // command has to follow.
    main.Command("Arc")->SetMacro("different");

    CNyRibbonItem* item =
        GetQuickAccessToolbarAction(main.QuickAccessToolbar("Quick"), file, nullptr)->AppendItemCopy(source);

    auto* copy = static_cast<CNyRibbonSplitButton*>(item);
    EXPECT_THAT(IdsOf(GetUserMacroGroup(file)->Items()), ElementsAre("MMU_0001"));
    EXPECT_EQ(copy->GetPrimaryCommand()->GetMacroId(), "MMU_0001");
    EXPECT_EQ(copy->GetTooltipTitleXlsId(), "XLS_0003");
    EXPECT_EQ(copy->GetDescriptionXlsId(), "");
}

} // namespace
