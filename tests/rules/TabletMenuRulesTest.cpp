/*
 * Checks how commands are placed in the cells of tablet menus and how whole menus are copied,
 * moved and deleted. A menu's cells are read as one list, row after row, with "empty" for a cell
 * without an assignment.
 */
#include "TwoFiles.h"

#include "rules/TabletMenuAction.h"

namespace {

using testing::ElementsAre;

class TabletMenuRules : public TwoFiles
{
protected:
    static auto* Rule(CNyTabletMenu* menu) { return GetTabletMenuAction(menu, menu->GetCustSection()); }
    // The first row is passed as the parent, so the column must lie within that row.
    static auto* Cell(CNyTabletMenu* menu, int column)
    {
        return GetTabletMenuItemAction(menu->GetItemAt(column), menu->GetCustSection(), menu, menu->GetRowAt(0));
    }
    static std::vector<QString> Commands(const CNyTabletMenu* menu)
    {
        return Each(menu->Items(), [](auto* cell) { return cell->IsEmpty() ? "empty" : CommandName(cell); });
    }
};

TEST_F(TabletMenuRules, PasteFillsTheFirstEmptyCellsOfTheRow)
{
    CNyTabletMenu* menu = main.TabletMenu("TABLET1", 2, 2, {"", "Line"});
    CNyTabletMenu* source = other.TabletMenu("TABLET2", 1, 3, {"Arc", "Move"});
    // Duplicating leaves this empty cell on the clipboard, and pasting it finds no command.
    Cell(source, 2)->Duplicate();
    EXPECT_EQ(Cell(menu, 1)->Paste(), kActionCommandNotFound);

    CopyAll(kClipTabletMenuItem, {source->GetItemAt(0), source->GetItemAt(1)});
    // The row has one free cell for two commands. Arc fills cell 0, although the paste was asked
    // of cell 1, and stays there when Move finds no room; the free second row is not used.
    EXPECT_EQ(Cell(menu, 1)->Paste(), kActionNoFreeCell);
    EXPECT_THAT(Commands(menu), ElementsAre("Arc", "Line", "empty", "empty"));
    EXPECT_EQ(GetTabletMenuRowAction(menu->GetRowAt(1), file, menu)->AssignCommandToFirstEmpty(main.Command("Pan")),
              kActionOk);
    EXPECT_EQ(Cell(menu, 1)->AssignCommand(other.Command("Zoom")), kActionOk);
    EXPECT_THAT(Commands(menu), ElementsAre("Arc", "Zoom", "Pan", "empty"));

    // Clearing a cell also takes it off the clipboard, while the other copied cell stays.
    EXPECT_EQ(Cell(source, 0)->ClearAssignment(), kActionOk);
    EXPECT_THAT(Commands(source), ElementsAre("empty", "Move", "empty"));
    EXPECT_THAT(GetClipboardEntries(), ElementsAre(source->GetItemAt(1)));
}

TEST_F(TabletMenuRules, MenusAreCopiedMovedAndDeleted)
{
    CNyTabletMenu* source = other.TabletMenu("A", 1, 3, {"Line", "Arc", "Move"});
    // Two ways to end up empty: cell 1 names a command that does not exist, and cell 2 is marked
    // empty although it was built with Move.
    source->GetItemAt(1)->SetMacroId("ID_Missing");
    source->GetItemAt(2)->SetEmpty(true);
    CNyTabletMenu* menu = Rule(source)->MoveTo(TabletMenusOf(file), kAppend);
    EXPECT_THAT(Commands(menu), ElementsAre("Line", "empty", "empty"));

    CNyTabletMenu* twin = Rule(menu)->Duplicate();
    // The move keeps the id TM_A, and what Duplicate put on the clipboard can still be pasted
    // afterwards.
    menu = Rule(menu)->MoveTo(TabletMenusOf(file), kAppend);
    EXPECT_EQ(GetTabletMenuRootAction(TabletMenusOf(file), file)->Paste(), kActionOk);
    EXPECT_THAT(IdsOf(*TabletMenusOf(file)), ElementsAre("TM_0001", "TM_A", "TM_0002"));
    EXPECT_EQ(Rule(twin)->Delete(), kActionOk);
    EXPECT_THAT(IdsOf(*TabletMenusOf(file)), ElementsAre("TM_A", "TM_0002"));
}

} // namespace
