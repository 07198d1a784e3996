/*
 * Drags elements within a file, out of a partial file and between the two transfer panels, and
 * checks where they land. Two tables hold drops that succeed: the moves run within MAIN, and the
 * copies run twice, from OTHER as a partial file and from OTHER in the right panel, with the same
 * expected outcome. The copies also have to leave OTHER unmodified. The remaining tests cover
 * refusals, the workspaces that follow a copy or a move, and lists and flyouts elsewhere that have
 * to keep up.
 */
#include "DropFixture.h"

#include "controls/list/CuiListCtrl.h"
#include "controls/tree/CuiTreeCtrl.h"
#include "rules/Collections.h"

namespace {

using enum Half;
using testing::ElementsAre;

struct ElementCase
{
    const char* name;
    /// What the other paths start from, in either file.
    const char* base;
    // Looked up in the source file, whereas target, container and selection are paths in MAIN.
    const char* dragged;
    const char* target;
    Half half;
    /// The node whose children are compared.
    const char* container;
    // Labels such as Row 1 and Column 1 are given by position, so an element can have another
    // label after the drop than before it.
    const char* result;
    const char* selection;
};

class ElementTable : public DropTable<ElementCase>
{
protected:
    /// Drags from the file at `source` to MAIN.
    void DropAndCheck(const Node& source)
    {
        const ElementCase& row = GetParam();
        const QString base = QString("MAIN/") + row.base;
        // The source supplies the start of the path and the side, so the same row works for a
        // partial file and for the right panel.
        editor.Drag({source.path + row.base + row.dragged, source.tree}, base + row.target, row.half);
        EXPECT_EQ(Labels(base + row.container), row.result);
        EXPECT_EQ(editor.Tree().currentItem(), editor.Item(base + row.selection)) << editor.Selection().toStdString();
        EXPECT_TRUE(editor.IsEnabled("Apply"));
    }
};

// Where a drop on a category puts an element depends on its family: Modify becomes the first
// toolbar, while the menu Context, the tab Home and the action Text go to the end. A toolbar
// dropped on a button becomes a flyout beside it and stays listed itself. When Row 1 is dropped
// behind the break, the former Row 2 becomes Row 1 and the moved one is called Row 2. Digitizer
// buttons shift in the same way: Line, nothing, Arc turns into Arc, Line, nothing.
const ElementCase kMoves[] = {
    {"ToolbarToTheTop", "Toolbars", "/Modify", "", Lower, "", "Modify, Arcs, Draw", "/Modify"},
    {"ToolbarBelowAnother", "Toolbars", "/Draw", "/Modify", Lower, "", "Arcs, Modify, Draw", "/Draw"},
    {"ToolbarBecomesAFlyout", "Toolbars", "/Modify", "/Draw/Line", Upper, "/Draw", "Modify, Line, Arcs, Circle",
     "/Draw/Modify"},
    {"ToolbarOnAFlyout", "Toolbars", "/Modify", "/Draw/Arcs", Upper, "/Arcs", "Arc, Bow, Modify", "/Draw/Arcs/Modify"},
    {"ShownToolbarIsSelectedWhereItShowsFirst", "Toolbars", "/Arcs", "/Modify", Upper, "", "Draw, Arcs, Modify",
     "/Draw/Arcs/Arc"},
    {"ButtonDown", "Toolbars/Draw", "/Line", "/Circle", Upper, "", "Arcs, Line, Circle", "/Line"},
    {"ButtonIntoAFlyout", "Toolbars", "/Modify/Move", "/Draw/Arcs", Upper, "/Arcs", "Arc, Bow, Move", "/Arcs/Move"},
    {"ButtonOutOfAFlyout", "Toolbars", "/Draw/Arcs/Bow", "/Modify", Upper, "/Arcs", "Arc", "/Modify/Bow"},
    {"MenuAboveAnother", "Menus", "/Help", "/Edit", Upper, "", "File, Help, Edit", "/Help"},
    {"MenuToTheEnd", "Shortcut Menus", "/Context", "", Upper, "", "Grips, Context", "/Context"},
    {"EntryIntoASharedSubMenu", "Menus/File", "/Open", "/Recent/Last", Lower, "/Recent", "Last, Open", "/Recent/Open"},
    {"SubMenuToAnotherMenu", "Menus", "/File/Recent", "/Edit", Upper, "/File", "Open, Save", "/Edit/Recent"},
    {"Shortcut", "Keyboard Shortcuts", "/Save", "/Open", Upper, "", "Save, Open", "/Save"},
    {"DoubleClickAction", "Double Click Actions", "/Text", "", Upper, "", "Block, Text", "/Text"},
    {"DoubleClickCommand", "Double Click Actions", "/Text/Spell", "/Block", Upper, "/Block", "Spell", "/Block"},
    {"QuickAccessToolbar", "Quick Access Toolbars", "/Quick", "/Spare", Lower, "", "Spare, Quick", "/Quick"},
    {"StandardItem", "Quick Access Toolbars", "/Quick/Undo", "/Spare/Cut", Upper, "/Spare", "Undo, Cut", "/Spare/Undo"},
    {"Panel", "Ribbon/Panels", "/Tools", "/Shapes", Upper, "", "Tools, Shapes", "/Tools"},
    {"PanelOntoATab", "Ribbon", "/Panels/Tools", "/Tabs/View", Upper, "/Tabs/View", "Tools", "/Tabs/View/Tools"},
    {"Tab", "Ribbon/Tabs", "/Home", "", Upper, "", "View, Home", "/Home"},
    {"PanelReference", "Ribbon/Tabs", "/Home/Shapes", "/View", Upper, "/Home", "Tools", "/View/Shapes"},
    {"RowBelowTheLauncher", "Ribbon/Panels/Shapes", "/Row 2", "/Row 1", Upper, "/Row 1", "Layer", "/Row 1"},
    {"RowBehindTheBreak", "Ribbon/Panels/Shapes", "/Row 1", "/<SLIDEOUT>", Lower, "",
     "Panel Dialog Box Launcher, Row 1, <SLIDEOUT>, Row 2", "/Row 2"},
    {"RowIntoASubPanel", "Ribbon/Panels", "/Shapes/Row 2", "/Tools/Row 1/Sub-Panel 1", Upper,
     "/Tools/Row 1/Sub-Panel 1/Row 2", "Layer", "/Tools/Row 1/Sub-Panel 1/Row 2"},
    {"ButtonIntoASplitButton", "Ribbon/Panels/Shapes/Row 1", "/Line", "/Arc", Upper, "/Arc",
     "Primary Command, Arc, Line", "/Arc/Line"},
    {"ControlBesideASplitButton", "Ribbon/Panels/Shapes", "/Row 2/Layer", "/Row 1/Arc", Upper, "/Row 1",
     "Line, Layer, Arc", "/Row 1/Layer"},
    {"ButtonToTheQuickAccessToolbar", "", "Ribbon/Panels/Shapes/Row 1/Line", "Quick Access Toolbars/Quick/Undo", Lower,
     "Quick Access Toolbars/Quick", "Open, Save, Undo, Line", "Quick Access Toolbars/Quick/Line"},
    {"ButtonLendsItsCommand", "Ribbon/Panels/Tools/Row 1", "/Move", "/Bow/Primary Command", Upper, "",
     "Move, Sub-Panel 1, Snap, Move", "/Move"},
    {"TabletMenu", "Legacy/Tablet Menus", "/[1]", "/[0]", Upper, "/[0]/Row A", "Column 1: Move", "/[0]"},
    {"DigitizerButton", "Legacy/Digitizer Buttons/Click", "/[2]", "/[0]", Upper, "",
     "Button 2: Arc, Button 3: Line, Button 4: <none>", "/[0]"},
    {"ImageMenu", "Legacy/Image Tile Menus", "/Hatches", "/Fonts", Lower, "", "Fonts, Hatches", "/Hatches"},
    {"TileLeavesItsMenu", "Legacy/Image Tile Menus", "/Hatches/Sand", "/Fonts/Roman", Upper, "/Hatches", "Brick",
     "/Fonts/Sand"},
};

using Move = ElementTable;

// In ButtonLendsItsCommand the dragged button stays where it is. The primary command takes over
// its command, and the split button, which has no text, is then called Move as well.
TEST_P(Move, WithinTheFile)
{
    OpenElements();
    DropAndCheck("MAIN/");
}

INSTANTIATE_TEST_SUITE_P(, Move, testing::ValuesIn(kMoves), kRowName);

// An element takes along what it needs: Pipes brings the toolbar Valves for its flyout, and the
// tab Layout brings the panel Routing, which is why that row looks at Panels. Pipes itself becomes
// the first toolbar, while Valves is appended. A double-click action has room for one command, so
// Fill replaces Spell, and the copied digitizer button goes to the free slot, Button 3.
const ElementCase kCopies[] = {
    {"ToolbarWithItsFlyouts", "Toolbars", "/Pipes", "", Lower, "", "Pipes, Arcs, Draw, Modify, Valves", "/Pipes"},
    {"ToolbarOnAFlyout", "Toolbars", "/Valves", "/Draw/Arcs", Lower, "", "Arcs, Draw, Modify, Valves",
     "/Draw/Arcs/Valves"},
    {"Button", "Toolbars", "/Pipes/Pipe", "/Modify/Move", Upper, "/Modify", "Pipe, Move", "/Modify/Pipe"},
    {"Menu", "Menus", "/Plant", "/File", Lower, "", "File, Plant, Edit, Help", "/Plant"},
    {"SubMenu", "Menus", "/Plant/Bends", "/Edit/Cut", Upper, "/Edit", "Bends, Cut", "/Edit/Bends"},
    {"Shortcut", "Keyboard Shortcuts", "/Pipe", "/Open", Lower, "", "Open, Pipe, Save", "/Pipe"},
    {"DoubleClickAction", "Double Click Actions", "/Tank", "/Text", Upper, "", "Tank, Text, Block", "/Tank"},
    {"DoubleClickCommand", "Double Click Actions", "/Tank/Fill", "/Text/Spell", Upper, "/Text", "Fill", "/Text/Fill"},
    {"QuickAccessToolbar", "Quick Access Toolbars", "/Handy", "", Upper, "", "Quick, Spare, Handy", "/Handy"},
    {"Panel", "Ribbon/Panels", "/Routing", "", Upper, "", "Shapes, Tools, Routing", "/Routing"},
    {"PanelOntoATab", "Ribbon", "/Panels/Routing", "/Tabs/Home/Tools", Upper, "/Tabs/Home", "Shapes, Routing, Tools",
     "/Tabs/Home/Routing"},
    {"TabWithItsPanels", "Ribbon", "/Tabs/Layout", "/Tabs/Home", Lower, "/Panels", "Shapes, Tools, Routing",
     "/Tabs/Layout"},
    {"PanelReference", "Ribbon", "/Tabs/Layout/Routing", "/Tabs/View", Lower, "/Panels", "Shapes, Tools, Routing",
     "/Tabs/View/Routing"},
    {"RibbonButton", "Ribbon/Panels", "/Routing/Row 1/Pipe", "/Shapes/Row 2", Upper, "/Shapes/Row 2", "Layer, Pipe",
     "/Shapes/Row 2/Pipe"},
    {"TabletMenu", "Legacy/Tablet Menus", "/[0]", "", Upper, "/[2]/Row A", "Column 1: Pipe", "/[2]"},
    {"DigitizerButton", "Legacy/Digitizer Buttons/Click", "/[0]", "", Upper, "",
     "Button 2: Line, Button 3: Pipe, Button 4: Arc", ""},
    {"Tile", "Legacy/Image Tile Menus", "/Symbols/Pump", "/Fonts", Upper, "/Fonts", "Roman, Pump", "/Fonts/Pump"},
};

using Copy = ElementTable;

TEST_P(Copy, FromAPartialFile)
{
    OpenElements();
    DropAndCheck(kInPartial);
    EXPECT_FALSE(editor.File("OTHER")->IsModified());
}

TEST_P(Copy, FromTheOtherPanel)
{
    OpenTransfer();
    DropAndCheck(OnRight("OTHER/"));
    // The right panel has read OTHER from disk, so the file to ask is the one behind its tree.
    EXPECT_FALSE(GetNode(editor.Item(OnRight("OTHER")))->section->IsModified());
}

INSTANTIATE_TEST_SUITE_P(, Copy, testing::ValuesIn(kCopies), kRowName);

/// The toolbars and menus that the file's first workspace refers to.
QStringList ShownIn(const CNyCustSection* file)
{
    // The fixture gives both files a workspace, so index 0 exists. The result lists toolbar ids
    // first and menu ids after them.
    const CNyWorkspace* workspace = file->GetWorkspaceRoot()->GetAt(0);
    QStringList ids;
    for (const CNyWSToolbar* toolbar : workspace->GetWSToolbarRoot()->Items())
        ids << toolbar->GetTargetId();
    for (const CNyWSPop* menu : workspace->GetWSPopRoot()->Items())
        ids << menu->GetTargetId();
    return ids;
}

using ElementDrop = DropFixture;

TEST_F(ElementDrop, RefusedDropsChangeNothing)
{
    // Deep and Twin share the sub-menu Deeper, so its entry Dive can be reached by two paths.
    main.Menu("Deeper", {}, {"Dive"});
    main.Menu("Deep", "POP4", {">Deeper"});
    main.Menu("Twin", "POP5", {">Deeper"});
    OpenElements();
    // In the last four rows, Draw already holds a flyout to Arcs, so it can't go into Arcs. Arcs
    // can't go into itself, neither as a toolbar on its flyout nor the other way round. Dive lies
    // in Deeper even when it is reached through Twin, so Deeper can't go beside it.
    const std::pair<const char*, const char*> drops[] = {
        {"Toolbars/Draw", "Menus/File"},
        {"Toolbars/Draw", "Toolbars/Draw/Line"},
        {"Toolbars/Draw/Line", "Toolbars"},
        {"Menus/Edit", "Menus/File/Open"},
        {"Menus/Edit", "Menus/File/Recent"},
        {"Menus/Edit", "Shortcut Menus"},
        {"Menus/File/Recent", "Menus"},
        {"Ribbon/Panels/Tools/Row 1/Snap", "Quick Access Toolbars/Quick"},
        {"Ribbon/Panels/Shapes/Row 2/Layer", "Ribbon/Panels/Shapes/Row 1/Arc/Arc"},
        {"Ribbon/Panels/Shapes/<SLIDEOUT>", "Ribbon/Panels/Tools/Panel Dialog Box Launcher"},
        {"Ribbon/Tabs", "Ribbon/Panels"},
        {"Legacy/Tablet Menus/[0]/Row A", "Legacy/Tablet Menus/[1]"},
        {"Legacy/Tablet Menus/[0]", "Legacy/Image Tile Menus"},
        {"Legacy/Digitizer Buttons/Click", "Legacy/Digitizer Buttons/Shift+Click"},
        {"Legacy/Image Tile Menus/Fonts", "Legacy/Image Tile Menus/Hatches/Sand"},
        // Each of these would make a cycle.
        {"Toolbars/Draw", "Toolbars/Arcs/Arc"},
        {"Toolbars/Arcs", "Toolbars/Draw/Arcs"},
        {"Toolbars/Draw/Arcs", "Toolbars/Arcs"},
        {"Menus/Deep/Deeper", "Menus/Twin/Deeper/Dive"},
    };
    for (const auto& [dragged, target] : drops) {
        editor.Drag(QString("MAIN/") + dragged, QString("MAIN/") + target);
        // Stops at the first drop that changes something, because the rows after it count on an
        // unchanged file.
        ASSERT_FALSE(editor.File()->IsModified()) << dragged << " on " << target;
    }
    EXPECT_FALSE(editor.IsEnabled("Apply"));
}

TEST_F(ElementDrop, OnTheElementsTabCopiedToolbarsAndPullDownMenusJoinTheMainWorkspaces)
{
    OpenElements();
    const QString partial = kInPartial;
    // The first three drags copy between the files. Modify goes into OTHER, yet it is the
    // workspace of MAIN that gets the reference. The shortcut menu Fitting gets none.
    editor.Drag("MAIN/Toolbars/Modify", partial + "Toolbars/Pipes");
    editor.Drag(partial + "Menus/Plant", "MAIN/Menus");
    editor.Drag(partial + "Shortcut Menus/Fitting", "MAIN/Shortcut Menus");
    // The last two drags stay within MAIN. They are moves, not copies, and add no reference.
    editor.Drag("MAIN/Toolbars/Draw", "MAIN/Toolbars");
    editor.Drag("MAIN/Menus/File", "MAIN/Menus");

    EXPECT_THAT(ShownIn(editor.File()), ElementsAre("TB_Modify", "PM_Plant"));
    EXPECT_THAT(ShownIn(editor.File("OTHER")), testing::IsEmpty());
}

TEST_F(ElementDrop, InAPanelTheyJoinItsOwnFilesWorkspacesUnderAFreeName)
{
    other.Toolbar("Modify");
    OpenTransfer();
    editor.Drag("MAIN/Toolbars/Modify", OnRight("OTHER/Toolbars"));
    EXPECT_EQ(editor.Selection(1), "OTHER/Toolbars/Copy of Modify");
    editor.Drag("MAIN/Menus/Edit", OnRight("OTHER/Menus"));

    // One reference is for the toolbar and one for the menu, both in the file that the right panel
    // shows.
    EXPECT_THAT(ShownIn(GetNode(editor.Item(OnRight("OTHER")))->section), testing::SizeIs(2));
    EXPECT_FALSE(editor.File()->IsModified());
}

TEST_F(ElementDrop, AMoveInOnePanelReachesTheOtherPanelsFlyoutsAndTheElementsTab)
{
    // This flyout in OTHER leads to a toolbar of MAIN, so a change on the left has to show on the
    // right.
    other.Toolbar("Borrowed", {">MAIN.Arcs"});
    OpenTransfer();
    editor.Drag("MAIN/Toolbars/Arcs/Bow", "MAIN/Toolbars/Arcs/Arc", Upper);
    EXPECT_EQ(Below(OnRight("OTHER/Toolbars/Borrowed/[0]")), "Bow, Arc");

    editor.Drag(OnRight("OTHER/Keyboard Shortcuts/Pipe"), "MAIN/Keyboard Shortcuts");
    // Called here because TearDown comes after the switch to the elements tab and would no longer
    // compare the two panels.
    ExpectFreshTrees();
    editor.ShowTab(editor.Tabs().first());
    EXPECT_THAT(editor.Column(ShortcutList(), 0), testing::Contains("Pipe"));
}

TEST_F(ElementDrop, APanelMovedToAnotherTabTakesItsPlaceInTheWorkspacesAlong)
{
    CNyWorkspace* drafting = main.File()->GetWorkspaceRoot()->GetAt(0);
    // Home lists Shapes and Tools, so index 1 is Tools. The three values set below let its entry
    // be recognised after the move.
    CNyWSRibbonPanelSource* tools = main.Show(drafting, TabsOf(main.File())->GetAt(0))->Items().GetAt(1);
    tools->SetShow(false);
    tools->SetOrientation(kPanelFloating);
    tools->SetResizeOrder(7);
    // Gives the workspace an entry for View as well, to which the panel's entry can move.
    main.Show(drafting, TabsOf(main.File())->GetAt(1));
    OpenElements();

    // Within its tab the panel keeps its entries as they are.
    editor.Drag("MAIN/Ribbon/Tabs/Home/Tools", "MAIN/Ribbon/Tabs/Home/Shapes", Upper);
    editor.Drag("MAIN/Ribbon/Tabs/Home/Tools", "MAIN/Ribbon/Tabs/View", Upper);
    EXPECT_EQ(Labels("MAIN/Ribbon/Tabs"), "Home, View");
    EXPECT_EQ(Labels("MAIN/Ribbon/Tabs/View"), "Tools");

    editor.ShowTab("Workspace Customization");
    EXPECT_EQ(Labels(OnRight("Workspaces/[0]/Ribbon Tabs/Home")), "Shapes");
    EXPECT_EQ(Labels(OnRight("Workspaces/[0]/Ribbon Tabs/View")), "Tools");
    // OK closes the dialog, so the trees are read before it and the saved file after it.
    editor.Press("OK");

    const auto saved = editor.Saved();
    const auto& tabs = saved->GetWorkspaceRoot()->GetAt(0)->GetWSRibbonRoot()->Items();
    ASSERT_EQ(tabs.GetAt(0)->Items().GetCount(), 1);
    EXPECT_EQ(tabs.GetAt(0)->Items().GetAt(0)->GetPanelId(), "PANEL_Shapes");
    ASSERT_EQ(tabs.GetAt(1)->Items().GetCount(), 1);
    const CNyWSRibbonPanelSource* moved = tabs.GetAt(1)->Items().GetAt(0);
    EXPECT_EQ(moved->GetPanelId(), "PANEL_Tools");
    EXPECT_FALSE(moved->GetShow());
    EXPECT_EQ(moved->GetOrientation(), kPanelFloating);
    EXPECT_EQ(moved->GetResizeOrder(), 7);
}

TEST_F(ElementDrop, AMovedShortcutKeepsAWorkingRowInTheList)
{
    OpenElements();
    editor.Drag("MAIN/Keyboard Shortcuts/Save", "MAIN/Keyboard Shortcuts/Open", Upper);
    EXPECT_EQ(editor.Value("Name"), "Save");
    // Save is already current after the drop. Clicking Open first makes the click on Save a real
    // change, so the value has to come through the row that was moved.
    user::Click(editor.SpotOfRow(editor.Shortcuts(), "Open"));
    user::Click(editor.SpotOfRow(editor.Shortcuts(), "Save"));
    EXPECT_EQ(editor.Value("Name"), "Save");
}

TEST_F(ElementDrop, ALauncherLendsItsCommandToTheOtherPanelAndStaysSelected)
{
    OpenTransfer();
    const Node launcher = OnRight("OTHER/Ribbon/Panels/Routing/Panel Dialog Box Launcher");
    // Only the command goes over; the launcher stays in its panel. The right tree therefore keeps
    // the dragged launcher selected, and the left one keeps MAIN.
    editor.Drag(launcher, "MAIN/Ribbon/Panels/Shapes/Panel Dialog Box Launcher");

    const auto* panel = GetNode(editor.Item("MAIN/Ribbon/Panels/Shapes"))->Object<CNyRibbonPanelSource>();
    EXPECT_EQ(panel->GetDialogBoxLauncher()->GetMacroId(), "ID_Gate");
    EXPECT_EQ(editor.Selection(0), "MAIN");
    EXPECT_EQ(editor.Selection(1), launcher.path);
}

TEST_F(ElementDrop, ACategoryHandsNoEarlierItemToTheOtherPanel)
{
    OpenTransfer();
    // This drop is refused, but Modify was picked up for it. The category dragged next must not
    // bring it along, so OTHER keeps its own two toolbars.
    editor.Drag("MAIN/Toolbars/Modify", "MAIN/Menus");
    editor.Drag("MAIN/Toolbars", OnRight("OTHER/Toolbars"));
    EXPECT_EQ(Labels(OnRight("OTHER/Toolbars")), "Valves, Pipes");
}

// No tree lists contextual tab states, so their nodes are put in by hand, and anew after each drop.
TEST_F(ElementDrop, TabsJoinAContextualTabStateAndChangePlacesInIt)
{
    main.Group()->GetRibbonRoot()->GetTabSelectorCollection()->Insert(kAppend, "TS")->InsertTabId(kAppend, "TAB_Home");
    OpenTransfer();
    CNyRibbonTabSelector* state = editor.File()->GetMenuGroup()->GetRibbonRoot()->GetTabSelectorCollection()->GetAt(0);
    // Puts in the nodes, drags and returns the ids of the state, so the order is read from the
    // model and not from the hand-made nodes.
    const auto drop = [&](const Node& dragged, const QString& target, Half half) {
        CCuiTreeCtrl& tree = editor.Tree();
        const CTreeItemRef item = tree.InsertNode({CuiNodeKind::kRibbonContextualTabState, state, editor.File()},
                                                  "State", 0, editor.Item("MAIN/Ribbon"));
        for (const QString& id : state->GetTabIds())
            tree.InsertNode({CuiNodeKind::kRibbonStateTab, TabsOf(editor.File())->FindById(id), editor.File()}, id, 0,
                            item);
        editor.Drag(dragged, "MAIN/Ribbon/State" + target, half);
        return state->GetTabIds().join(' ');
    };

    EXPECT_EQ(drop("MAIN/Ribbon/Tabs/View", "", Upper), "TAB_Home TAB_View");
    // Layout comes from OTHER. MAIN must have the tab itself by the next call, which looks
    // TAB_Layout up there.
    EXPECT_EQ(drop(OnRight("OTHER/Ribbon/Tabs/Layout"), "/TAB_View", Upper), "TAB_Home TAB_Layout TAB_View");
    // TAB_Home is already in the state and moves down past TAB_View, so it ends behind it even on
    // the upper half; Layout, new to the state, went before it.
    EXPECT_EQ(drop("MAIN/Ribbon/State/TAB_Home", "/TAB_View", Upper), "TAB_Layout TAB_View TAB_Home");
}

TEST_F(ElementDrop, ADigitizerButtonIsCopiedToAnotherGroupWithANewId)
{
    OpenElements();
    const QString groups = "MAIN/Legacy/Digitizer Buttons/";
    editor.Drag(groups + "Click/[0]", groups + "Shift+Click/[0]", Upper);

    // The copy goes before Move, which becomes Button 3 because the slots are numbered by
    // position. Nothing leaves Click, which keeps its three slots, the empty one included.
    EXPECT_EQ(Labels(groups + "Shift+Click"), "Button 2: Line, Button 3: Move");
    EXPECT_EQ(editor.Children(groups + "Click").size(), 3);
    // Only the prefix is compared, as the test can't tell the rest of the new id.
    EXPECT_EQ(GetNode(editor.Item(groups + "Shift+Click/[0]"))->Object<CNyElement>()->GetElementId().left(3), "BI_");
}

} // namespace
