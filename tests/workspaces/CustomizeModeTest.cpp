/*
 * Tests the mode in which check boxes in the left tree decide what a workspace shows. Customize
 * enters the mode for one workspace, Tick clicks a box, and Boxes sums up a folder as a short
 * string to compare. The tests then hold the boxes against the workspace's own tree on the right
 * and against the model. While the mode lasts, other edits are blocked; it ends by its command or
 * by a change of page.
 */
#include "WorkspacesFixture.h"
#include "controls/tree/CuiTreeCtrl.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct CustomizeMode : WorkspacesFixture
{
    void Customize(const QString& workspace)
    {
        Open();
        editor.Choose("Customize Workspace", OnRight(workspace));
    }

    void Tick(const QString& path)
    {
        // Clicks in the middle of the box with the mouse instead of setting the check state, so
        // the tree's own handling is tested.
        const user::Spot spot = editor.SpotOf(path);
        user::Click({spot.widget, editor.Tree().GetCheckBoxRect(editor.Item(path)).center()});
    }

    /// The boxes of a folder and then of its children: 'x' ticked, 'o' unticked, '-' none.
    QString Boxes(const QString& path) const
    {
        const auto box = [](const QTreeWidgetItem* item) {
            // Any state other than Checked counts as 'o', a partial one included.
            return !CCuiTreeCtrl::HasCheckBox(item) ? '-' : item->checkState(0) == Qt::Checked ? 'x' : 'o';
        };
        const QTreeWidgetItem* folder = editor.Item(path);
        QString boxes = QString(box(folder)) + ':';
        for (int index = 0; index < folder->childCount(); ++index)
            boxes += box(folder->child(index));
        return boxes;
    }
};

TEST_F(CustomizeMode, TheBoxesTellElementsOfDifferentFilesApart)
{
    Customize(kHome);
    EXPECT_EQ(editor.Selection(1), "Home Default(current)");
    // Of MAIN's five children only two have a box of their own. A folder is ticked only when all
    // of its children are, so "o:xox" is normal for a workspace that shows two of three toolbars.
    EXPECT_EQ(Boxes("MAIN"), "-:--oo-");
    EXPECT_EQ(Boxes("MAIN/Toolbars"), "o:xox");
    EXPECT_EQ(Boxes("MAIN/Ribbon/Tabs"), "o:xo");
    EXPECT_EQ(Boxes("MAIN/Quick Access Toolbars"), "-:xo");
    // EXTRA has a Draw as well; it must stay unticked although the workspace shows MAIN's Draw.
    EXPECT_EQ(Boxes(kExtra + "/Toolbars"), "o:oo");
    EXPECT_EQ(Boxes(kExtra + "/Ribbon/Tabs"), "o:o");
    EXPECT_FALSE(editor.IsEnabled("Apply"));

    Tick(kExtra + "/Ribbon/Tabs/Start");
    EXPECT_EQ(Boxes(kExtra + "/Ribbon/Tabs"), "x:x");
    EXPECT_THAT(Right("[0]/Ribbon Tabs/Start(Group: EXTRA)"), ElementsAre("Doors"));
    EXPECT_TRUE(editor.IsEnabled("Apply"));

    // A workspace shows one quick access toolbar at most, so ticking EXTRA's unticks MAIN's. That
    // is also why the folder has no box.
    Tick(kExtra + "/Quick Access Toolbars/Quick");
    EXPECT_EQ(Boxes("MAIN/Quick Access Toolbars"), "-:oo");
    EXPECT_THAT(Right("[0]/Quick Access Toolbars"), ElementsAre("Quick(Group: EXTRA)"));
    // Space toggles the item just clicked, which leaves the workspace with no quick access
    // toolbar.
    user::Key(Qt::Key_Space);
    EXPECT_FALSE(Workspace("Home").GetWSQATRoot()->HasQuickAccessToolbar());
}

TEST_F(CustomizeMode, TicksKeepTheOrderOfTheFilesAndFolders)
{
    Customize("Workspaces/Plain");
    Tick("MAIN/Toolbars/View");
    Tick(kExtra + "/Toolbars/Walls");
    Tick(kExtra + "/Toolbars/Draw");
    // The folder's box adds what is missing. View, ticked already, is not added twice and ends up
    // behind Draw and Modify, as in the file. Likewise EXTRA's Draw precedes Walls although it was
    // ticked later.
    Tick("MAIN/Toolbars");
    EXPECT_THAT(Right("Plain/Toolbars"),
                ElementsAre("Draw", "Modify", "View", "Draw(Group: EXTRA)", "Walls(Group: EXTRA)"));
    EXPECT_EQ(Boxes("MAIN/Toolbars"), "x:xxx");

    // Both of EXTRA's toolbars are ticked, and so is their folder, so this click takes them both
    // away.
    Tick(kExtra + "/Toolbars");
    Tick("MAIN/Toolbars/Modify");
    Tick("MAIN/Menus");
    EXPECT_THAT(Right("Plain/Toolbars"), ElementsAre("Draw", "View"));
    EXPECT_THAT(Right("Plain/Menus"), ElementsAre("File", "Edit(E)"));
    EXPECT_EQ(Boxes("MAIN/Toolbars"), "o:xox");
}

TEST_F(CustomizeMode, TheBoxesFollowTheModelAndNotTheClick)
{
    // The reference now spells the id in another letter case; one click must still find it and
    // leave no Draw behind.
    main.Show(home, main.Group()->GetToolbars()->GetAt(0))->SetToolbarId("tb_DRAW");
    // Without an id no reference can lead to this toolbar, so its box stays empty after the click.
    main.Toolbar("Nameless")->SetElementId({});
    Customize(kHome);
    editor.SetValue("Name", "Renamed");
    Tick("MAIN/Toolbars/Draw");
    Tick("MAIN/Toolbars/Nameless");
    EXPECT_THAT(Right("Renamed Default(current)/Toolbars"), ElementsAre("View"));
    EXPECT_EQ(Boxes("MAIN/Toolbars"), "o:ooxo");

    // These folders have no box, so Space changes neither them nor their children.
    editor.Select("MAIN/Ribbon");
    user::Key(Qt::Key_Space);
    EXPECT_EQ(Boxes("MAIN/Ribbon"), "-:o");
    editor.Select("MAIN/Quick Access Toolbars");
    user::Key(Qt::Key_Space);
    EXPECT_EQ(Boxes("MAIN/Quick Access Toolbars"), "-:xo");
}

TEST_F(CustomizeMode, ThePaneLetsGoOfAnUntickedReference)
{
    Customize(kHome);
    editor.Select(OnRight("[0]/Toolbars/Draw"));
    // A value has just been typed for the reference when the click takes it away. The pane must
    // then turn to the workspace.
    editor.TypeValue("Rows", "3");
    Tick("MAIN/Toolbars/Draw");
    EXPECT_EQ(editor.Value("Name"), "Home");
}

TEST_F(CustomizeMode, NothingButTicksEditsUntilItIsLeft)
{
    Customize(kHome);
    EXPECT_FALSE(editor.Control<QWidget>("IDC_FILE_COMBO").isEnabled());
    // Neither a drag from the left, a drag within the workspace nor the Delete key may change
    // anything, as the disabled Apply shows.
    editor.Drag("MAIN/Toolbars/Modify", OnRight("[0]/Toolbars"));
    editor.Drag(OnRight("[0]/Toolbars/Draw"), OnRight("[0]/Toolbars/View"));
    EXPECT_THAT(editor.Menu(OnRight("[0]/Toolbars/Draw")), ElementsAre("Exit Customize Workspace Mode"));
    user::Key(Qt::Key_Delete);
    EXPECT_FALSE(editor.IsEnabled("Apply"));

    // Shared by the two ways out, the menu command and a switch to another page and back.
    // Afterwards even the boxes are gone from the left tree.
    const auto expectLeft = [&] {
        EXPECT_EQ(editor.Selection(1), "Workspaces");
        EXPECT_EQ(Boxes("MAIN/Toolbars"), "-:---");
        EXPECT_THAT(editor.Properties(), IsEmpty());
        EXPECT_TRUE(editor.Control<QWidget>("IDC_FILE_COMBO").isEnabled());
    };
    editor.Choose("Exit Customize Workspace Mode", OnRight("[0]/Palettes"));
    expectLeft();
    editor.Choose("Customize Workspace", OnRight(kHome));
    editor.ShowTab("Transfer");
    editor.ShowTab(kTab);
    expectLeft();
}

} // namespace
