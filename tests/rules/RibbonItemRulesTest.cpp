/*
 * Checks the rules for ribbon items in panels, rows, sub-panels, split buttons and quick access
 * toolbars. Tests build a small tree, run operations through the rule of an item and compare the
 * result as text, with rows in square brackets, sub-panels in braces and the list of a split
 * button in parentheses after its name. Where an operation puts things depends on the item: Paste
 * adds behind a leaf but inside a container. Clipboard and ids carry over from one operation to
 * the next, so the order of calls within a test matters.
 */
#include "RibbonOutline.h"
#include "TwoFiles.h"

#include "rules/RibbonPanelAction.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using RibbonItemRules = TwoFiles;

CNyRibbonRowAction* RowRule(CNyRibbonItem* row)
{
    return dynamic_cast<CNyRibbonRowAction*>(GetRibbonItemAction(row));
}

CNyRibbonSplitButtonAction* SplitButtonRule(CNyRibbonItem* splitButton)
{
    return dynamic_cast<CNyRibbonSplitButtonAction*>(GetRibbonItemAction(splitButton));
}

TEST_F(RibbonItemRules, EachTypeGoesOnlyWhereItBelongs)
{
    // States for each type whether a quick access toolbar and the list of a split button accept
    // it, and what renaming returns. A row accepts all of them.
    const struct
    {
        RibbonItemType type;
        bool inQuickAccess;
        bool inSplitButton;
        ActionResult rename;
    } cases[] = {
        {kRibbonItemButton, true, false, kActionOk},
        {kRibbonItemCommandButton, true, true, kActionOk},
        {kRibbonItemDataBoundDropDown, false, false, kActionOk},
        {kRibbonItemSeparator, true, true, kActionInvalidArgument},
        {kRibbonItemToggleButton, false, false, kActionOk},
        {kRibbonItemSplitButton, true, false, kActionOk},
        {kRibbonItemControl, true, false, kActionOk},
        {kRibbonItemGalleryControl, true, false, kActionOk},
        {kRibbonItemRowPanel, false, false, kActionInvalidArgument},
    };
    CNyQuickAccessToolbar* toolbar = main.QuickAccessToolbar("Q", {"Save"});
    auto* splitButton = ItemAt(main.Panel("Lists", {{">Arc"}}), 0, 0);
    auto* row = static_cast<CNyRibbonRow*>(main.Panel("Draw", {{}})->GetRowAt(0));
    for (const auto& each : cases) {
        SCOPED_TRACE(each.type);
        CNyRibbonItem* item = row->InsertItem(kAppend, each.type);
        EXPECT_EQ(GetRibbonItemAction(item)->Rename("Text"), each.rename);
        // Duplicate must also leave the type on the clipboard: no Copy is called in this loop, yet
        // the CanPaste checks and the Paste below depend on it.
        CNyRibbonItem* twin = GetRibbonItemAction(item)->Duplicate();
        // Items that a target refuses stay in the row and pile up over the rounds, so the place of
        // the twin is checked relative to `item`.
        ASSERT_EQ(row->Items().IndexOf(twin), row->Items().IndexOf(item) + 1);
        EXPECT_EQ(GetRibbonItemAction(toolbar->GetItemAt(0))->CanPaste(), each.inQuickAccess);
        EXPECT_EQ(GetRibbonItemAction(splitButton)->CanPaste(), each.inSplitButton);
        EXPECT_EQ(RowRule(row)->Paste(), kActionOk);
        EXPECT_EQ(GetRibbonItemAction(row->GetItemAt(row->GetItemCount() - 1))->Delete(), kActionOk);

        EXPECT_EQ(!!GetRibbonItemAction(item)->MoveTo(toolbar, kParentQuickAccessToolbar, kAppend), each.inQuickAccess);
        EXPECT_EQ(!!GetRibbonItemAction(twin)->MoveTo(splitButton, kParentSplitButton, kAppend), each.inSplitButton);
    }
}

TEST_F(RibbonItemRules, NewItemsGetTheirOwnIds)
{
    CNyRibbonPanelSource* panel = main.Panel("Draw", {{}});
    CNyRibbonItem* row = panel->GetRowAt(0);
    const CNyRibbonRowPanel* subPanel = RowRule(row)->NewSubPanel();
    EXPECT_EQ(subPanel->GetResizeStyle(), kResizeNever);
    EXPECT_EQ(RowRule(row)->AppendSeparator()->GetSeparatorStyle(), kSeparatorStyleLine);
    CNyRibbonSplitButton* dropDown = RowRule(row)->AppendDropDown();
    const CNyRibbonCommandButton* button = SplitButtonRule(dropDown)->AppendCommand(other.Command("Line"));
    EXPECT_EQ(SplitButtonRule(dropDown)->InsertSeparator(), kActionOk);
    const CNyRibbonRow* lastRow = RowRule(row)->NewRow();

    EXPECT_EQ(Outline(panel->Items()), "[{[]} - New Drop-down(Line -)] | []");
    // Ids go in turn to the sub-panel, its first row, the separator, the drop-down, the command
    // button, the separator inside the drop-down and this row. That makes seven.
    EXPECT_EQ(lastRow->GetElementId(), "RBNU_0007");
    EXPECT_EQ(CommandName(button), "Line");
    EXPECT_EQ(button->GetId(), "ZkRibbonCommandButton");
    EXPECT_EQ(button->GetTooltipTitle(), "Line");
    EXPECT_EQ(button->GetTooltipTitleXlsId(), "XLS_0002");
    EXPECT_EQ(RowRule(row)->AppendCommand(nullptr), nullptr);
}

TEST_F(RibbonItemRules, PasteLandsAfterALeafAndAtTheEndOfAContainer)
{
    CNyRibbonPanelSource* panel = main.Panel("Draw", {{"Line", ">Arc"}});
    CNyRibbonItem* splitButton = ItemAt(panel, 0, 1);
    CopyAll(kClipCommand, {main.Command("A"), other.Command("B")});
    // At Line each command goes directly behind the item, so B pushes A back and the order becomes
    // "B A". The split button and the row append, which keeps "A B".
    for (CNyRibbonItem* target : {ItemAt(panel, 0, 0), splitButton, panel->GetRowAt(0)})
        EXPECT_EQ(GetRibbonItemAction(target)->Paste(), kActionOk);
    EXPECT_EQ(Outline(panel->Items()), "[Line B A Arc(Arc A B) A B] |");

    GetRibbonItemAction(panel->GetRowAt(0))->Copy(true);
    // CanPaste may be true where Paste still fails: with a row on the clipboard, Line says yes and
    // then refuses it. The split button finds nothing it could take.
    EXPECT_TRUE(GetRibbonItemAction(ItemAt(panel, 0, 0))->CanPaste());
    EXPECT_EQ(GetRibbonItemAction(ItemAt(panel, 0, 0))->Paste(), kActionInvalidArgument);
    EXPECT_EQ(GetRibbonItemAction(splitButton)->Paste(), kActionNothingToPaste);
    EXPECT_EQ(GetRibbonItemAction(panel->GetRowAt(0))->Paste(), kActionOk);
    // Index 1 is the "|" of the outline; the pasted row lands behind it.
    EXPECT_EQ(panel->GetRowAt(2)->GetType(), kRibbonItemRow);
}

TEST_F(RibbonItemRules, ItemsOfAQuickAccessToolbarActOnTheirToolbar)
{
    CNyQuickAccessToolbar* toolbar = main.QuickAccessToolbar("Q", {"Save"});
    CNyRibbonItem* item = toolbar->InsertItem<CNyQuickAccessToolbarStandardItem>(0);
    item->SetText("Undo");
    const auto rule = [&] {
        return GetQuickAccessToolbarStandardItemAction(item, file, toolbar, kParentQuickAccessToolbar);
    };
    EXPECT_EQ(rule()->Rename("Redo"), kActionInvalidArgument);
    EXPECT_EQ(rule()->InsertSeparator(), kActionOk);
    EXPECT_NE(rule()->AppendDropDown(), nullptr);
    EXPECT_EQ(rule()->MoveTo(main.Panel("Draw", {{}})->GetRowAt(0), kParentRow, 0), nullptr);

    CopyAll(kClipQuickAccessToolbar, {toolbar});
    // A toolbar on the clipboard becomes a new toolbar of the file, and the toolbar that holds the
    // item gains nothing from it.
    EXPECT_EQ(rule()->Paste(), kActionOk);
    EXPECT_THAT(NamesOf(*QuickAccessToolbarsOf(file)), ElementsAre("Q", "Copy of Q"));
    EXPECT_EQ(Outline(toolbar->Items()), "Undo - Save New Drop-down()");
}

TEST_F(RibbonItemRules, AnElementPastedIntoItselfIsCopiedAsItStood)
{
    CNyRibbonPanelSource* panel = main.Panel("Draw", {{"Line"}});
    CNyRibbonRowPanel* subPanel = main.SubPanel(panel->GetRowAt(0), {{"Arc"}});

    GetRibbonItemAction(panel->GetRowAt(0))->Copy(true);
    // The target lies inside the copied row, so the copy must not pick up what is being pasted.
    // Its inner sub-panel therefore holds just [Arc], not another copy of the row.
    EXPECT_EQ(GetRibbonItemAction(subPanel)->Paste(), kActionOk);
    EXPECT_EQ(Outline(subPanel->Items()), "[Arc] [Line {[Arc]}]");

    subPanel->RemoveRowAt(1);
    GetRibbonItemAction(subPanel)->Copy(true);
    EXPECT_EQ(RowRule(subPanel->GetRowAt(0))->Paste(), kActionOk);
    EXPECT_EQ(Outline(subPanel->Items()), "[Arc {[Arc]}]");
}

TEST_F(RibbonItemRules, AMoveThatCannotFinishChangesNothing)
{
    CNyRibbonPanelSource* panel = main.Panel("Draw", {{"Line"}, {}});
    CNyRibbonItem* row = panel->GetRowAt(0);
    CNyRibbonRowPanel* subPanel = main.SubPanel(row, {{"Arc"}});
    CNyRibbonItem* toggle = main.QuickAccessToolbar("Q")->InsertItem<CNyRibbonToggleButton>(kAppend);

    EXPECT_TRUE(ChangesNothing([&] {
        EXPECT_EQ(GetRibbonItemAction(toggle)->MoveTo(row, kParentRow, 0), nullptr);
        EXPECT_EQ(GetRibbonItemAction(row)->MoveTo(subPanel, kParentSubPanel, 0), nullptr);
        EXPECT_EQ(GetRibbonItemAction(subPanel)->MoveTo(subPanel->GetRowAt(0), kParentRow, 0), nullptr);
        EXPECT_EQ(GetRibbonItemAction(subPanel)->MoveTo(panel, kParentPanel, 0), nullptr);
        // Names the second row as parent while the button sits in the first. A rule with the wrong
        // parent may neither move nor delete the item.
        const auto inWrongRow = GetRibbonCommandButtonAction(ItemAt(panel, 0, 0), file, panel->GetRowAt(1), kParentRow);
        EXPECT_EQ(inWrongRow->MoveTo(row, kParentRow, kAppend), nullptr);
        EXPECT_EQ(inWrongRow->Delete(), kActionNotFound);
        // Index 2 comes after both rows. Deleting there returns kActionOk but must leave the panel
        // as it is.
        EXPECT_EQ(GetRibbonItemAction(panel->GetRowAt(2))->Delete(), kActionOk);
    }));
}

TEST_F(RibbonItemRules, TheClipboardFollowsAMoveExceptIntoASplitButtonOrPanel)
{
    CNyRibbonPanelSource* panel = main.Panel("Draw", {{"Line", ">Arc"}, {}});
    CNyRibbonItem* item = ItemAt(panel, 0, 0);
    const QString id = item->GetElementId();
    GetRibbonItemAction(item)->Copy(true);
    // The test goes on with the returned pointer, as a move may return another object than the one
    // it was given.
    item = GetRibbonItemAction(item)->MoveTo(panel->GetRowAt(1), kParentRow, 0);
    EXPECT_THAT(GetClipboardEntries(), ElementsAre(item));
    // With Line gone, the split button is now first in its row. Moving the item into it empties
    // the clipboard, although the item keeps its id.
    item = GetRibbonItemAction(item)->MoveTo(ItemAt(panel, 0, 0), kParentSplitButton, 0);
    EXPECT_THAT(GetClipboardEntries(), IsEmpty());
    EXPECT_EQ(item->GetElementId(), id);

    CNyRibbonItem* row = panel->GetRowAt(0);
    GetRibbonItemAction(row)->Copy(true);
    row = GetRibbonItemAction(row)->MoveTo(main.SubPanel(panel->GetRowAt(1)), kParentSubPanel, 0);
    EXPECT_THAT(GetClipboardEntries(), ElementsAre(row));
    GetRibbonItemAction(row)->MoveTo(panel, kParentPanel, kAppend);
    EXPECT_THAT(GetClipboardEntries(), IsEmpty());
    EXPECT_EQ(Outline(panel->Items()), "[{}] | [Arc(Line Arc)]");
}

TEST_F(RibbonItemRules, ACopyFromAnotherFileKeepsItsIdOnceAndBringsItsCommand)
{
    CNyRibbonPanelSource* panel = main.Panel("Draw", {{">Arc"}});
    auto* source = ItemAt<CNyRibbonCommandButton>(other.Panel("Edit", {{"Move"}}), 0, 0);
    source->SetElementId("MOVE");
    source->SetTooltipTitle("Move");
    source->SetTooltipTitleXlsId("XLS_0900");
    // A move into another file leaves `source` where it is, so the same button can be sent twice.
    const auto moveTo = [&](CNyObject* target, RibbonParentKind kind) {
        return dynamic_cast<CNyRibbonCommandButton*>(GetRibbonItemAction(source)->MoveTo(target, kind, kAppend));
    };

    // The first to arrive finds MOVE and XLS_0900 unused and keeps them. The second finds both
    // taken and gets new ones.
    const CNyRibbonCommandButton* inList = moveTo(ItemAt(panel, 0, 0), kParentSplitButton);
    const CNyRibbonCommandButton* inRow = moveTo(panel->GetRowAt(0), kParentRow);
    EXPECT_EQ(inList->GetElementId(), "MOVE");
    EXPECT_EQ(inList->GetTooltipTitleXlsId(), "XLS_0900");
    EXPECT_EQ(inRow->GetElementId(), "RBNU_0001");
    EXPECT_EQ(inRow->GetTooltipTitleXlsId(), "XLS_0003");
    // Only the other file had the command Move at first, so resolving its name here shows that the
    // command came along.
    EXPECT_EQ(CommandName(inRow), "Move");
    EXPECT_EQ(source->GetCustSection(), otherFile);
}

} // namespace
