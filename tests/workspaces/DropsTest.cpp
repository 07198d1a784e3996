/*
 * Drags nodes in the workspace editor and checks the pane addressed through OnRight. An element
 * dropped from the other tree becomes a reference there, a drag within the pane reorders, and the
 * pairs of the last test leave the file unmodified. Each test finishes its changes to the
 * fixture's model before Open hands the files to the editor. Drags build on each other, so an
 * expected list depends on the ones before it.
 */
#include "WorkspacesFixture.h"

using testing::ElementsAre;

namespace {

using WorkspaceDrops = WorkspacesFixture;

TEST_F(WorkspaceDrops, ElementsOfAnyFileBecomeReferences)
{
    // Starts away from the value expected at the end: the drop of Slow must yield Above Ribbon,
    // not carry this orientation over.
    home->GetWSQATRoot()->SetOrientation(kQatBelowRibbon);
    Open();
    editor.Drag(kExtra + "/Toolbars/Walls", OnRight(kHome + "/Toolbars"));
    // Home starts with Draw and View. Walls, dropped on the folder, went to the end, and the upper
    // half of View puts Modify before it: Draw, Modify, View, Walls.
    editor.Drag("MAIN/Toolbars/Modify", OnRight(kHome + "/Toolbars/View"), Half::Upper);
    EXPECT_EQ(editor.Selection(1), kHome + "/Toolbars/Modify");
    // One that is there already stays where it is.
    editor.Drag("MAIN/Toolbars/Draw", OnRight(kHome + "/Toolbars/View"));
    EXPECT_THAT(Right(kHome + "/Toolbars"), ElementsAre("Draw", "Modify", "View", "Walls(Group: EXTRA)"));

    editor.Drag(kExtra + "/Menus/Build", OnRight(kHome + "/Menus/File"), Half::Lower);
    EXPECT_THAT(Right(kHome + "/Menus"), ElementsAre("File", "Build(Group: EXTRA)"));
    editor.Drag("MAIN/Ribbon/Tabs/Start", OnRight("Workspaces/Plain/Ribbon Tabs"));
    EXPECT_THAT(Right("Workspaces/Plain/Ribbon Tabs/Start"), ElementsAre("Lines", "Arcs"));

    // The page of Quick is on show while Slow takes its place, since this folder holds one
    // reference and not a list; the properties read below must be those of the new one.
    editor.Select(OnRight(kHome + "/Quick Access Toolbars/Quick"));
    editor.Drag("MAIN/Quick Access Toolbars/Slow", OnRight(kHome + "/Quick Access Toolbars/Quick"));
    EXPECT_THAT(Right(kHome + "/Quick Access Toolbars"), ElementsAre("Slow"));
    EXPECT_THAT(editor.Properties(), ElementsAre("Orientation=Above Ribbon"));
    EXPECT_TRUE(editor.IsEnabled("Apply"));
}

TEST_F(WorkspaceDrops, TheHalfOfTheTargetDecidesTheNewOrder)
{
    main.Show(home, extra.Menu("Help", "POP2"));
    main.Show(home, main.Tab("Last"));
    Open();
    const struct
    {
        QString folder, dragged, target;
        Half half;
        QStringList order;
    } cases[] = {
        {kHome + "/Menus", "File", "[1]", Half::Lower, {"Help(Group: EXTRA)", "File"}},
        {kHome + "/Ribbon Tabs", "Last", "Start", Half::Upper, {"Last", "Start"}},
        {kHome + "/Ribbon Tabs/Start", "Lines", "Arcs", Half::Lower, {"Arcs", "Lines"}},
        {"Workspaces", "Spare", "[0]", Half::Upper, {"Spare", "Home Default(current)", "Plain"}},
        {kHome + "/Toolbars", "Draw", "View", Half::Lower, {"View", "Draw"}},
    };
    // The toolbar case has to stay last: it leaves Draw selected at index 1, which the Rows check
    // below relies on.
    for (const auto& [folder, dragged, target, half, order] : cases) {
        editor.Drag(OnRight(folder + '/' + dragged), OnRight(folder + '/' + target), half);
        EXPECT_EQ(Right(folder), order);
        EXPECT_EQ(editor.Selection(1), folder + '/' + dragged);
    }
    // A move makes the reference anew, and the pane must edit the new one.
    editor.SetValue("Rows", "4");
    EXPECT_EQ(Workspace("Home").GetWSToolbarRoot()->GetAt(1)->GetRows(), 4);

    // On the folder itself a workspace goes to the end: Spare, Home, Plain becomes Spare, Plain,
    // Home.
    editor.Drag(OnRight(kHome), OnRight("Workspaces"));
    EXPECT_THAT(Right("Workspaces"), ElementsAre("Spare", "Plain", "Home Default(current)"));
}

TEST_F(WorkspaceDrops, OtherPairsChangeNothing)
{
    // Gives Plain a Modify toolbar, so that one pair can cross from Home to a reference in another
    // workspace.
    main.Show(plain, main.Group()->GetToolbars()->GetAt(1));
    Open();
    const Node toolbars = OnRight(kHome + "/Toolbars");
    const Node draw = OnRight(kHome + "/Toolbars/Draw");
    const std::pair<Node, Node> drags[] = {
        {"MAIN/Toolbars/Modify", OnRight(kHome + "/Menus")},
        // A folder is not dragged, and neither is the element of the drag before it.
        {"MAIN/Toolbars", toolbars},
        {"MAIN/Ribbon/Tabs", OnRight(kHome + "/Ribbon Tabs")},
        {"MAIN/Toolbars/Modify", OnRight(kHome)},
        {"MAIN/Toolbars/View", "MAIN/Toolbars/Draw"},
        {draw, "MAIN/Toolbars/Modify"},
        {draw, OnRight(kHome + "/Menus/File")},
        {draw, OnRight("Workspaces/Plain/Toolbars/Modify")},
        {OnRight(kHome + "/Palettes/Layers"), draw},
        {OnRight("Workspaces/Plain"), toolbars},
    };
    for (const auto& [dragged, target] : drags) {
        editor.Drag(dragged, target);
        EXPECT_FALSE(editor.File()->IsModified()) << (dragged.path + " on " + target.path).toStdString();
    }
}

} // namespace
