// Every command on every shape of node, on both tabs: what the tree then shows, and what is selected.

#include "commands/Scene.h"

namespace {

/// All paths start at the node that the table is about.
struct Case
{
    // The menu entry to choose, as it is written in the menu.
    QString entry;
    // An empty path, here and in the fields below, stands for the root node itself.
    QString node;
    /// A node, and all that is below it afterwards.
    QString container;
    // Children are parted by commas, and those of a child follow it in brackets: "Undo,
    // Recent[Last]".
    QString outline;
    // A number after a label tells equal labels apart, counted from 0: "Last[1]" is the second
    // "Last". A number alone is the child's index.
    QString selected;
    /// What is copied first.
    QString source;
    bool startsRename = false;
    /// Where the Transfer tab differs.
    QString selectedInTransfer;
};

// Takes the case by value, so a braced list can be passed straight in. It also spares the table an
// empty source, which comes before startsRename in the positional order.
Case Renaming(Case test)
{
    test.startsRename = true;
    return test;
}

// Opens a new scene for each case, so cases can be added, removed or reordered without affecting
// each other.
void RunCase(EditTab tab, const QString& root, const Case& test)
{
    SCOPED_TRACE((NameOf(tab) + (": " + test.entry + " on " + root + '/' + test.node)).toStdString());
    // Adds the slash only before a path that is not empty: under "Menus", "" gives "MAIN/Menus"
    // and "Edit" gives "MAIN/Menus/Edit".
    const auto at = [&](const QString& path) { return Node("MAIN/" + root + (path.isEmpty() ? "" : "/") + path); };
    Scene scene;
    scene.Open(tab);
    if (!test.source.isEmpty())
        scene.editor.Choose("Copy", at(test.source));
    // Copying must not count as a change. This also makes the check at the end mean that the
    // command itself turned Apply on.
    EXPECT_FALSE(scene.editor.IsEnabled("Apply"));

    // Delete asks for confirmation except on legacy elements, so an answer is prepared only where
    // a question will come.
    const bool asks = test.entry == "Delete" && !root.startsWith("Legacy");
    scene.editor.Choose(test.entry, at(test.node), asks ? std::optional(Answer::Yes) : std::nullopt);

    EXPECT_EQ(scene.Below(at(test.container)), test.outline);
    // Because empty means "no difference", a case cannot say that the Transfer tab alone selects
    // the root.
    const bool differs = tab == EditTab::kTransfer && !test.selectedInTransfer.isEmpty();
    EXPECT_TRUE(scene.IsSelected(at(differs ? test.selectedInTransfer : test.selected)));
    EXPECT_TRUE(scene.TreesAreFresh());
    EXPECT_TRUE(scene.editor.IsEnabled("Apply"));
    // The editor opens at once, or not at all.
    if (test.startsRename || test.entry.startsWith("New")) {
        // A new element without Renaming, such as a flyout or a row, must leave the label alone.
        // For other entries the editor is not checked.
        EXPECT_EQ(scene.editor.Tree().IsEditingLabel(), test.startsRename);
    }
}

// The root is put before every path of the table, which keeps the cases short and is also what
// tells RunCase whether Delete will ask.
void RunCases(const QString& root, const std::vector<Case>& tests)
{
    for (const Case& test : tests) {
        for (const EditTab tab : kBothTabs)
            RunCase(tab, root, test);
    }
}

// The position depends on the node: New Sub-menu on the item Undo goes in after it, but on the
// submenu Recent it goes inside, at the end. Several cases edit through one menu and read the
// outline through the other, so both places must show the change.
TEST(Handlers, Menus)
{
    // "Recent" is shown by both menus, so an edit below the second one must not select its twin below the first.
    RunCases("Menus", {
                          Renaming({"New Menu", "Edit/Undo", "Menu1", "", "Menu1"}),
                          Renaming({"New Sub-menu", "Edit/Undo", "Edit", "Undo, Menu1, Recent[Last]", "Edit/Menu1"}),
                          Renaming({"New Sub-menu", "Edit/Recent", "File/Recent", "Last, Menu1", "Edit/Recent/Menu1"}),
                          {"Insert Separator", "Edit", "Edit", "Undo, Recent[Last], --", "Edit/--"},
                          {"Insert Separator", "Edit/Recent/Last", "File/Recent", "Last, --", "Edit/Recent/--"},
                          {"Delete", "File/Recent", "File", "Open, Quit", "File/Quit"},
                          {"Delete", "Edit/Recent/Last", "File", "Open, Recent, Quit", "Edit/Recent"},
                          {"Delete", "Edit", "", "File[Open, Recent[Last], Quit]", "File"},
                          {"Duplicate", "Edit/Recent/Last", "File/Recent", "Last, Last", "Edit/Recent/Last[1]"},
                          {"Duplicate", "Edit", "Copy of Edit/[1]", "Last", "Copy of Edit"},
                          {"Paste", "Edit/Undo", "Edit", "Undo, Quit, Recent[Last]", "Edit/Quit", "File/Quit"},
                          {"Paste", "", "Copy of Edit/[1]", "Last", "Copy of Edit", "Edit"},
                      });
    // New Menu, chosen on an item two levels down, still makes a shortcut menu directly below the
    // root, with its own kind of default name.
    RunCases("Shortcut Menus", {Renaming({"New Menu", "Grips/Edit/Undo", "ShortcutMenu1", "", "ShortcutMenu1"})});
}

// Many cases act on one of the two places and check the other. Deleting "Draw/Arcs" removes only
// the flyout, so the toolbar keeps "Arc, Circle", whereas deleting "Arcs" leaves the flyout with
// nothing below it. The selection may end up at the twin: a separator added at "Arcs/Arc" is
// selected as "Draw/Arcs/--". Duplicate is where the tabs differ, so those cases name their fields
// to reach the last one.
TEST(Handlers, Toolbars)
{
    // "Arcs" is shown by a flyout of "Draw" too.
    RunCases("Toolbars", {
                             Renaming({"New Toolbar", "Draw/Line", "Toolbar1", "", "Toolbar1"}),
                             {"New Flyout", "Arcs/Arc", "Draw/Arcs", "Arc, Toolbar1, Circle", "Arcs/Toolbar1"},
                             {"New Flyout", "Draw/Arcs", "Arcs", "Arc, Circle, Toolbar1", "Draw/Arcs/Toolbar1"},
                             {"Insert Separator", "Arcs/Arc", "Arcs", "Arc, --, Circle", "Draw/Arcs/--"},
                             {"Insert Separator", "Draw/Arcs", "Draw/Arcs", "Arc, Circle, --", "Arcs/--"},
                             {"Insert Separator", "Modify", "Modify", "Move, --, --", "Modify/--[1]"},
                             {"Delete", "Draw/Arcs/Arc", "Arcs", "Circle", "Draw/Arcs/Circle"},
                             {"Delete", "Draw/Arcs", "Arcs", "Arc, Circle", "Draw/Line"},
                             {"Delete", "Arcs", "Draw/[1]", "", "Modify"},
                             {.entry = "Duplicate",
                              .node = "Arcs/Arc",
                              .container = "Arcs",
                              .outline = "Arc, Arc, Circle",
                              .selected = "Draw/Arcs/Arc[1]",
                              .selectedInTransfer = "Arcs/Arc[1]"},
                             {.entry = "Duplicate",
                              .node = "Arcs",
                              .container = "Copy of Arcs",
                              .outline = "Arc, Circle",
                              .selected = "Copy of Arcs",
                              .selectedInTransfer = "Arcs"},
                             {"Paste", "Draw/Arcs/Arc", "Arcs", "Arc, Move, Circle", "Draw/Arcs/Move", "Modify/Move"},
                             {"Paste", "Draw/Arcs", "Arcs", "Arc, Circle, Move", "Draw/Arcs/Move", "Modify/Move"},
                             {"Paste", "Modify", "Modify", "Move, --, Arcs[Arc, Circle]", "Modify/Arcs", "Arcs"},
                             {"Paste", "", "Copy of Arcs", "Arc, Circle", "Copy of Arcs", "Arcs"},
                         });
}

TEST(Handlers, ShortcutsAndDoubleClickActions)
{
    // On a shortcut, Paste goes in right after it, and on the root it goes to the end. Pasting
    // Move on Line gives "Line, Move, Arc, Move", where the selected "Move" is the first of the
    // two.
    RunCases("Keyboard Shortcuts", {
                                       {"Delete", "Arc", "", "Line, Move", "Line"},
                                       {"Duplicate", "Arc", "", "Line, Arc, Arc, Move", "Arc[1]"},
                                       {"Paste", "Line", "", "Line, Move, Arc, Move", "Move", "Move"},
                                       {"Paste", "", "", "Line, Arc, Move, Line", "Line[1]", "Line"},
                                   });
    // An action holds one command, so pasting Arc on LINE replaces Line instead of adding to it.
    // Deleting the command leaves the action in place with no child, and selects it.
    RunCases("Double Click Actions",
             {
                 Renaming({"New Double Click Action", "LINE/Line", "", "LINE[Line], ARC[Arc], DoubleClick1", "[2]"}),
                 {"Delete", "LINE", "", "ARC[Arc]", "ARC"},
                 {"Delete", "LINE/Line", "", "LINE, ARC[Arc]", "LINE"},
                 {"Duplicate", "LINE", "", "LINE[Line], LINE[Line], ARC[Arc]", "LINE[1]"},
                 {"Paste", "LINE", "", "LINE[Arc], ARC[Arc]", "LINE", "ARC/Arc"},
             });
}

TEST(Handlers, QuickAccessToolbars)
{
    // Quick starts as Open, Undo and a separator, so the new drop-down is found at index 3. Undo
    // is itself a drop-down: separators and pasted commands go inside it, at the end. Deleting the
    // only toolbar leaves an empty outline with the root selected.
    RunCases("Quick Access Toolbars",
             {
                 Renaming({"New Quick Access Toolbar", "Quick/Undo/Undo", "Quick/Open", "", "Quick Access Toolbar 1"}),
                 Renaming({"New Drop-down", "Quick/Undo/Undo", "Quick/[3]", "Primary Command", "Quick/New Drop-down"}),
                 {"Insert Separator", "Quick", "Quick", "Open, Undo[Primary Command, Undo], --, --", "Quick/--[1]"},
                 {"Insert Separator", "Quick/Undo", "Quick/Undo", "Primary Command, Undo, --", "Quick/Undo/--"},
                 {"Delete", "Quick/Undo", "Quick", "Open, --", "Quick/--"},
                 {"Delete", "Quick", "", "", ""},
                 {"Duplicate", "Quick/Undo/Undo", "Quick/Undo", "Primary Command, Undo, Undo", "Quick/Undo/Undo[1]"},
                 {"Paste", "Quick/Undo", "Quick/Undo", "Primary Command, Undo, Open", "Quick/Undo/Open", "Quick/Open"},
             });
}

TEST(Handlers, Ribbon)
{
    // A sub-panel sits in a row and has rows of its own. New Row adds one inside it, while New
    // Sub-Panel adds a sibling in the same outer row.
    const QString subPanel = "Shapes/Row 2/Sub-Panel 1";
    // Row labels follow the position. After Row 1 of Shapes is deleted, the former Row 2 is shown
    // as Row 1, so the selected path looks unchanged while its content is "--, Sub-Panel 1[Row
    // 1[Move]]". In Tools a new row comes after <SLIDEOUT>, and a new panel already has a
    // launcher, a row and a slideout.
    RunCases(
        "Ribbon/Panels",
        {
            Renaming(
                {"New Panel", "Shapes/<SLIDEOUT>", "PANEL1", "Panel Dialog Box Launcher, Row 1, <SLIDEOUT>", "PANEL1"}),
            {"New Row", "Tools", "Tools", "Panel Dialog Box Launcher, Row 1[Move], <SLIDEOUT>, Row 2", "Tools/Row 2"},
            {"New Row", subPanel, subPanel, "Row 1[Move], Row 2", subPanel + "/Row 2"},
            {"New Sub-Panel", subPanel, "Shapes/Row 2/Sub-Panel 2", "Row 1", "Shapes/Row 2/Sub-Panel 2"},
            {"New Drop-down", "Tools/Row 1", "Tools/Row 1", "Move, New Drop-down[Primary Command]", "Tools/Row 1/[1]"},
            {"Add Separator", "Tools/Row 1", "Tools/Row 1", "Move, --", "Tools/Row 1/--"},
            {"Insert Separator", "Shapes/Row 1/Arc", "Shapes/Row 1/Arc", "Primary Command, Arc, --",
             "Shapes/Row 1/Arc/--"},
            {"Delete", "Shapes/Row 1", "Shapes/Row 1", "--, Sub-Panel 1[Row 1[Move]]", "Shapes/Row 1"},
            {"Delete", "Shapes", "[0]/Row 1", "Move", "Tools"},
            {"Duplicate", "Tools/Row 1", "Tools/Row 2", "Move", "Tools/Row 2"},
            {"Paste", "Tools/Row 1/Move", "Tools/Row 1", "Move, Line", "Tools/Row 1/Line", "Shapes/Row 1/Line"},
            {"Paste", "", "Copy of Tools/Row 1", "Move", "Copy of Tools", "Tools"},
        });
    // Below a tab are references to panels. Deleting Shapes from Home leaves it in View, and
    // pasting the panel Tools on View adds a reference there.
    RunCases("Ribbon", {
                           Renaming({"New Tab", "Tabs/Home/Shapes", "Tabs/New Tab1", "", "Tabs/New Tab1"}),
                           {"Delete", "Tabs/Home/Shapes", "Tabs", "Home[Tools], View[Shapes]", "Tabs/Home/Tools"},
                           {"Delete", "Tabs/View", "Tabs", "Home[Shapes, Tools]", "Tabs/Home"},
                           {"Duplicate", "Tabs/View", "Tabs/Copy of View", "Shapes", "Tabs/Copy of View"},
                           {"Paste", "Tabs/View", "Tabs/View", "Shapes, Tools", "Tabs/View/Tools", "Panels/Tools"},
                       });
}

TEST(Handlers, LegacyElements)
{
    const QString row = "Tablet Menu 1/Row A";
    // Row A has two columns, with Line in the first. Pasting on that assigned column keeps it and
    // fills the free one. Clear Assignment empties the column but not the row, so both columns are
    // still listed.
    RunCases("Legacy/Tablet Menus",
             {
                 {"Paste", row + "/[0]", row, "Column 1: Line, Column 2: Line", row + "/[0]", row + "/[0]"},
                 {"Clear Assignment", row + "/[0]", row, "Column 1: , Column 2: ", row + "/[0]"},
                 {"Duplicate", "Tablet Menu 1", "Tablet Menu 2/Row A", "Column 1: Line, Column 2: ", "Tablet Menu 2"},
                 {"Delete", "Tablet Menu 1", "", "", ""},
             });
    RunCases("Legacy/Digitizer Buttons/Click",
             {
                 {"New Button", "[0]", "", "Button 2: Line, Button 3: <none>, Button 4: <none>", "[1]"},
                 {"New Button", "", "", "Button 2: Line, Button 3: <none>, Button 4: <none>", "[2]"},
                 {"Paste", "", "", "Button 2: Line, Button 3: Line", "", "[0]"},
                 {"Clear Assignment", "[0]", "", "Button 2: <none>, Button 3: <none>", "[0]"},
                 {"Duplicate", "[0]", "", "Button 2: Line, Button 3: Line, Button 4: <none>", "[1]"},
                 {"Delete", "[0]", "", "Button 2: <none>", ""},
             });
    // A tile is pasted at the end of the menu, not after the node it was pasted on. Deleting a
    // tile selects the menu and not the next tile. A new menu does not start a rename here, unlike
    // the menus and toolbars above.
    RunCases("Legacy/Image Tile Menus",
             {
                 {"New Image Tile Menu", "", "", "Tiles[Line, Arc], ImageTileMenu1", "[1]"},
                 {"Paste", "Tiles/Line", "Tiles", "Line, Arc, Arc", "Tiles/Arc", "Tiles/Arc"},
                 {"Duplicate", "Tiles", "Copy of Tiles", "Line, Arc", "Copy of Tiles"},
                 {"Delete", "Tiles/Line", "Tiles", "Arc", "Tiles"},
             });
}

} // namespace
