/*
 * Checks the rules that single kinds of element keep in memory, without reading or writing files.
 * Most tests build a small file with FileBuilder, edit it through the model and then ask the same
 * objects again, so that look-ups, views and marks have to follow the edit. Others use a bare
 * element that belongs to no file, whose rules must hold without a parent.
 */
#include "support/model/FileBuilder.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(Commands, AreFoundInAnyGroupUnderTheirPresentId)
{
    FileBuilder main("MAIN");
    CNyMenuMacro* line = main.Command("Line");
    CNyMenuMacro* mine = main.Command("Mine", "User");
    const CNyMacroGroupRoot* groups = main.Group()->GetMacroGroups();
    int groupIndex = 0;
    EXPECT_EQ(groups->FindMacroById("id_mine", &groupIndex), mine);
    EXPECT_EQ(groupIndex, 1);

    // The copy takes over the id as well, so both commands are now ID_Line. The old id finds
    // nothing and sets the index to -1, and the shared id finds the command in the earlier group.
    // Once that one is removed, the same id finds the other.
    mine->CopyFrom(line);
    EXPECT_EQ(groups->FindMacroById("ID_Mine", &groupIndex), nullptr);
    EXPECT_EQ(groupIndex, -1);
    EXPECT_EQ(groups->FindMacroById("ID_Line"), line);
    EXPECT_TRUE(groups->GetAt(0)->RemoveMacro("ID_LINE"));
    EXPECT_EQ(groups->FindMacroById("ID_Line"), mine);
}

TEST(Commands, TheFileCountsWhatChangesWhichCommandAnIdFinds)
{
    FileBuilder main("MAIN");
    CNyMenuMacro* line = main.Command("Line");
    main.Command("Mine", "User");
    CNyMacroGroupRoot& groups = *main.Group()->GetMacroGroups();
    const CNyCustSection& file = *main.File();
    // Tells whether an edit moved the count at all; by how much does not matter.
    const auto counts = [&](const std::function<void()>& edit) {
        const quint64 before = file.GetCommandSetChangeCount();
        edit();
        return file.GetCommandSetChangeCount() != before;
    };

    // None of these edits touches an id or the order of commands, so each id still finds the same
    // command.
    EXPECT_FALSE(counts([&] {
        line->SetName("Renamed");
        line->SetMacro("^C^C_line");
        groups.GetAt(1)->SetName("Mine");
    }));
    EXPECT_TRUE(counts([&] { main.Command("Arc"); }));
    EXPECT_TRUE(counts([&] { line->SetElementId("ID_Other"); }));
    // Order counts too, because the first of several commands with the same id is the one found.
    EXPECT_TRUE(counts([&] { groups.GetAt(0)->Items().Move(1, 0); }));
    EXPECT_TRUE(counts([&] { groups.GetAt(0)->RemoveMacro(line); }));
    EXPECT_TRUE(counts([&] { groups.Items().Move(1, 0); }));
    EXPECT_TRUE(counts([&] { groups.RemoveAt(0); }));
    FileBuilder other("OTHER");
    other.Command("Wall");
    EXPECT_TRUE(counts([&] { main.File()->CopyFrom(other.File()); }));
}

TEST(Commands, AreTheSameWhenOnlyTheirIdsAndInitialValuesDiffer)
{
    FileBuilder main("MAIN");
    FileBuilder other("OTHER");
    const CNyMenuMacro* line = main.Command("Line");
    CNyMenuMacro* copy = other.Command("Copy");
    // Makes the two alike first, so that each later difference is the only one.
    copy->CopyFrom(line);
    copy->SetElementId("MMU_0001");
    copy->SetNameXlsId("XLS_0099");
    copy->SetInitialName("Old");
    EXPECT_TRUE(copy->IsSameAs(line));

    copy->AddTag("draw");
    EXPECT_FALSE(copy->IsSameAs(line));
    copy->ClearTags();
    // White space at the ends of a macro is part of it, so trimming makes the commands differ.
    copy->SetMacro(line->GetMacro().trimmed());
    EXPECT_FALSE(copy->IsSameAs(line));
}

TEST(Commands, ResetToTheirInitialValues)
{
    FileBuilder main("MAIN");
    CNyMenuMacro* line = main.Command("Line");
    // Each setter is tried alone, so a field that IsDefault or ResetDefaults left out would show.
    for (const auto set : std::initializer_list<void (CNyMenuMacro::*)(const QString&)>{
             &CNyMenuMacro::SetName, &CNyMenuMacro::SetMacro, &CNyMenuMacro::SetDescription,
             &CNyMenuMacro::SetSmallImage, &CNyMenuMacro::SetLargeImage}) {
        (line->*set)("changed");
        EXPECT_FALSE(line->IsDefault());
        // Cleared after the edit, so that the flag checked below can only come from ResetDefaults.
        main.File()->SetModified(false);
        line->ResetDefaults();
        EXPECT_TRUE(line->IsDefault());
        EXPECT_TRUE(main.File()->IsModified());
    }
    EXPECT_EQ(line->GetName(), "Line");
}

TEST(Shortcuts, GetAFreshIdUnlessOneIsGiven)
{
    CNyMenuAcceleratorRoot shortcuts;
    shortcuts.Insert(kAppend, "mau_0002");
    shortcuts.Insert(kAppend, "");
    shortcuts.Insert(kAppend);
    shortcuts.Insert(kAppend);
    // Given ids stay as they are, even an empty one. The first fresh id is MAU_0001; the next
    // skips 2, which "mau_0002" has taken in another case, and becomes MAU_0003.
    EXPECT_THAT(IdsOf(shortcuts), ElementsAre("mau_0002", "", "MAU_0001", "MAU_0003"));
}

TEST(Menus, TakeTheirKindFromTheFirstPopAlias)
{
    // "POPUP" and "POP-1" do not count as pop aliases, while a bare "POP" does. In the fourth case
    // "FILE" is passed over and POP499 decides, though POP0 follows. Numbers from 1 to 499 give a
    // pull-down menu, 0 and 500 a shortcut menu. 4294967297 is 2^32 + 1, which would pass for 1 if
    // it were cut to 32 bits.
    const std::pair<QStringList, MenuKind> cases[] = {
        {{}, kSubMenu},
        {{"FILE", "POPUP", "POP-1"}, kSubMenu},
        {{"POP1"}, kPullDownMenu},
        {{"FILE", "POP499", "POP0"}, kPullDownMenu},
        {{"POP0", "POP1"}, kShortcutMenu},
        {{"POP"}, kShortcutMenu},
        {{"POP500"}, kShortcutMenu},
        {{"POP4294967297"}, kShortcutMenu},
    };
    for (const auto& [aliases, kind] : cases) {
        CNyPopMenu menu;
        menu.SetAliases(aliases);
        EXPECT_EQ(menu.IsShortcutMenu(), kind) << qPrintable(aliases.join(','));
    }
}

TEST(Ribbon, RefusesPrioritiesAndWidthsOutOfRange)
{
    CNyRibbonRowPanel subPanel;
    EXPECT_FALSE(subPanel.SetResizePriority(0));
    EXPECT_FALSE(subPanel.SetResizePriority(1001));
    // A refused value leaves the old one in place.
    EXPECT_EQ(subPanel.GetResizePriority(), 100);
    EXPECT_TRUE(subPanel.SetResizePriority(1000));

    CNyRibbonControl control;
    EXPECT_FALSE(control.SetMinWidth(-2));
    EXPECT_EQ(control.GetMinWidth(), -1);
}

TEST(Ribbon, ATabStateKeepsItsTabsInOrder)
{
    // An index past the end appends, and ids may repeat. The list grows from A to B, A, A; moving
    // the first to the end gives A, A, B.
    CNyRibbonTabSelector state;
    state.InsertTabId(7, "A");
    state.InsertTabId(0, "B");
    state.InsertTabId(kAppend, "A");
    EXPECT_TRUE(state.MoveTabId(0, kAppend));
    EXPECT_THAT(state.GetTabIds(), ElementsAre("A", "A", "B"));
    EXPECT_FALSE(state.RemoveTabIdAt(3));
    EXPECT_TRUE(state.RemoveTabIdAt(0));
    EXPECT_THAT(state.GetTabIds(), ElementsAre("A", "B"));
}

TEST(TabletMenus, RowsAreStableViewsOfTheCells)
{
    FileBuilder main("MAIN");
    CNyTabletMenu* menu = main.TabletMenu("TABLET1", 3, 2);
    // With two columns the second row starts at cell 1 * 2 = 2. Column 2 lies outside the row and
    // gives null, not the first cell of the third row.
    const CNyRef<CNyTabletMenuRow> second = menu->GetRowAt(1);
    const CNyRef<CNyTabletMenuRow> third = menu->GetRowAt(2);
    EXPECT_EQ(second->GetItemAt(0), menu->GetItemAt(2));
    EXPECT_EQ(second->GetItemAt(2), nullptr);

    menu->SetRowCount(2);
    menu->SetColumnCount(4);
    // Six items now lie in 2 * 4 cells. The second row starts at cell 4 and holds items 4 and 5,
    // so item 5 is at 1 and item 3 is not in it. The row object stays the same, while the third
    // row's is gone.
    menu->Rearrange();
    EXPECT_EQ(menu->GetCellCount(), 8);
    EXPECT_EQ(menu->GetItemCount(), 6);
    EXPECT_EQ(menu->GetRowAt(1), second.Get());
    EXPECT_FALSE(third);
    EXPECT_EQ(second->GetItemCount(), 2);
    EXPECT_EQ(second->IndexOf(menu->GetItemAt(5)), 1);
    EXPECT_EQ(second->IndexOf(menu->GetItemAt(3)), -1);

    menu->CopyFrom(main.TabletMenu("TABLET2", 1, 3));
    EXPECT_FALSE(second);
    EXPECT_EQ(menu->GetRowAt(0)->GetItemCount(), 3);
    EXPECT_EQ(menu->GetRowAt(0)->GetCustSection(), main.File());
}

TEST(TabletMenus, AbsurdSizesDoNotOverflow)
{
    CNyTabletMenu menu;
    menu.InsertItem(kAppend);
    menu.SetRowCount(INT_MAX);
    menu.SetColumnCount(INT_MAX);
    // The product does not fit an int and is held at INT_MAX. The last row would start far beyond
    // the only item, so it is empty.
    EXPECT_EQ(menu.GetCellCount(), INT_MAX);
    EXPECT_EQ(menu.GetRowAt(INT_MAX - 1)->GetItemCount(), 0);
    menu.SetColumnCount(INT_MIN);
    EXPECT_EQ(menu.GetRowAt(INT_MAX - 1)->GetItemAt(0), nullptr);
}

TEST(Workspaces, MarkingOneUnmarksTheOthers)
{
    FileBuilder main("MAIN");
    FileBuilder other("OTHER");
    main.Workspace("Draft");
    CNyWorkspaceRoot& workspaces = *main.File()->GetWorkspaceRoot();
    workspaces.SetCurrentWorkspace(main.Workspace("Model"));
    // This workspace belongs to another file, so it does not take the default mark from Draft.
    workspaces.SetDefaultWorkspace(other.Workspace("Foreign"));
    EXPECT_THAT(Each(workspaces, &CNyWorkspace::IsCurrent), ElementsAre(false, true));
    EXPECT_THAT(Each(workspaces, &CNyWorkspace::IsDefault), ElementsAre(true, false));
}

TEST(Workspaces, ReferencesKeepTheirGroupNameWhenTheFileIsRenamed)
{
    FileBuilder main("MAIN");
    const CNyToolbar* toolbar = main.Toolbar("Draw");
    const CNyWSToolbar* reference = main.Show(main.Workspace("Draft"), toolbar);
    main.Group()->SetName("RENAMED");
    EXPECT_EQ(toolbar->GetMenuGroupName(), "RENAMED");
    // The toolbar asks its group for the name, whereas the reference holds the name it was made
    // with.
    EXPECT_EQ(reference->GetMenuGroupName(), "MAIN");
}
