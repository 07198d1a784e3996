/*
 * Checks the refresh of the customization tree: the tests edit the model without telling the tree,
 * refresh some or all of its nodes and compare the outcome with expected labels or with a freshly
 * built tree. Which items survive matters as much as what they say, so CTreeItemRef variables
 * watch whether an item still exists. The report in sync tells what a refresh inserted and
 * deleted. Where the number of refreshes matters, node types whose child lists count their calls
 * take the place of the normal root.
 */
#include "TreeFixture.h"

#include "base/strings/TreeLabels.h"
#include "rules/PopMenuAction.h"
#include "rules/RibbonPanelAction.h"
#include "rules/ToolbarAction.h"
#include "tree/NodeTypes.h"

#include <QSignalSpy>

#include <random>

using testing::ElementsAre;

namespace {

using TreeRefresh = TreeFixture;

/// How often the children of each folder of a counting file have been asked for: once for each refresh.
int folderRefreshes[2];

// A child list gets nothing but the context, so each folder needs a function of its own to find
// its counter.
template <int kFolder>
NodeList CountRefresh(const NodeContext&)
{
    ++folderRefreshes[kFolder];
    return {};
}

constexpr NodeType kCountedShortcuts{
    .kind = CuiNodeKind::kKeyboardShortcut, .role = NodeRole::kCategory, .children = CountRefresh<0>};
constexpr NodeType kCountedDoubleClicks{
    .kind = CuiNodeKind::kDoubleClickActions, .role = NodeRole::kCategory, .children = CountRefresh<1>};

/// Toolbars, and two folders of nodes that show commands which count their refreshes.
NodeList ListCountedCategories(const NodeContext& file)
{
    CNyMenuGroup* group = file.section->GetMenuGroup();
    return {{&kToolbarsNode, group->GetToolbars()}, {&kCountedShortcuts, group}, {&kCountedDoubleClicks, group}};
}

const NodeType kCountingFileNode{
    .kind = CuiNodeKind::kFile, .role = NodeRole::kCategory, .label = FileLabel, .children = ListCountedCategories};

/// How often the toolbars of a file of counted toolbars have been asked for.
int toolbarsRefreshes = 0;

NodeList CountToolbarsRefresh(const NodeContext& node)
{
    // Counts and then hands on to the normal child list, so the tree still shows the toolbars and
    // a test can check them too.
    ++toolbarsRefreshes;
    return kToolbarsNode.children(node);
}

const NodeType kCountedToolbars{.kind = CuiNodeKind::kToolbar,
                                .role = NodeRole::kCategory,
                                .title = kStrToolbars,
                                .children = CountToolbarsRefresh};

NodeList ListCountedToolbars(const NodeContext& file)
{
    return {{&kCountedToolbars, file.section->GetMenuGroup()->GetToolbars()}};
}

/// Toolbars alone, which count their refreshes.
const NodeType kFileOfCountedToolbars{
    .kind = CuiNodeKind::kFile, .role = NodeRole::kCategory, .label = FileLabel, .children = ListCountedToolbars};

TEST_F(TreeRefresh, KeepsTheNodesThatAreInPlaceAndReportsTheRest)
{
    for (const char* name : {"A", "B", "C"})
        main.Toolbar(name, {"Line"});
    CNyToolbarRoot& toolbars = *main.Group()->GetToolbars();
    Build();
    // Held through all the steps below: this item is lost as soon as C is rebuilt instead of kept.
    const CTreeItemRef kept = Item("Toolbars/C/Line");
    tree.SelectItemQuiet(kept);
    const QSignalSpy deleted(&tree, &CCuiTreeCtrl::ItemsDeleted);

    main.Toolbar("D", {"Arc"});
    Refresh("Toolbars");
    EXPECT_EQ(sync.m_hFirstInserted, Item("Toolbars/D"));
    EXPECT_FALSE(sync.m_bDeleted || Item("Toolbars/D")->isExpanded());

    // A, B, C, D becomes C, A, B, D. C keeps its item although it is the toolbar that moved; A is
    // the one inserted anew behind it. The removals arrive as a single signal.
    toolbars.Move(2, 0);
    Refresh("Toolbars");
    EXPECT_THAT(ChildLabels(Item("Toolbars")), ElementsAre("C", "A", "B", "D"));
    EXPECT_EQ(sync.m_hFirstInserted, Item("Toolbars/A"));
    EXPECT_EQ(deleted.count(), 1);
    EXPECT_TRUE(kept && tree.currentItem() == kept && Item("Toolbars/C")->isExpanded());

    toolbars.RemoveAt(1);
    // Here only the letter case differs, and the label is expected to stay "C". The next name is a
    // real change, shown without an insertion.
    toolbars.GetAt(0)->SetName("c");
    toolbars.GetAt(1)->SetName("Renamed");
    Refresh("Toolbars");
    EXPECT_THAT(ChildLabels(Item("Toolbars")), ElementsAre("C", "Renamed", "D"));
    EXPECT_EQ(sync.SelectReported(Item("Toolbars"), kept), Item("Toolbars"));
    EXPECT_FALSE(sync.m_bInserted);

    toolbars.GetAt(0)->RemoveItemAt(0);
    // skipItem leaves C as it was, so the item of the removed command stays and the tree differs
    // from a fresh one.
    Refresh("Toolbars", {.skipItem = Item("Toolbars/C")});
    EXPECT_TRUE(kept);
    EXPECT_FALSE(MatchesFreshTree(sync));
    // This item's element has been removed from the model. There is no result to compare; the call
    // just has to return.
    sync.RefreshTreeItem(kept);
}

TEST_F(TreeRefresh, DanglingReferencesGetANodeAndAreRemovedAtTheNextRefresh)
{
    // A leading '>' makes a flyout, here one whose toolbar does not exist. The panel that the tab
    // below names is missing as well.
    CNyToolbar* toolbar = main.Toolbar("Draw", {">Gone", "Line"});
    extra.Toolbar("Mirror", {">MAIN.Draw"});
    CNyRibbonTabSource* tab = main.Tab("Home", {"Gone"});
    Build();
    const CTreeItemRef line = Item("Toolbars/Draw/Line");
    // Without repairs the broken references stay in the model and are shown, the flyout by its
    // name and the panel with an empty label.
    Refresh("Toolbars", kWithoutRepairs);
    EXPECT_EQ(Below("Toolbars/Draw"), "Gone, Line");
    EXPECT_THAT(ChildLabels(Item("Ribbon/Tabs/Home")), ElementsAre(""));

    // The default options repair the model too, so both references go. The report mentions no
    // deletion although their nodes have gone, and Line keeps its item.
    sync.RefreshTreeItem(tree.GetRootItem());
    EXPECT_THAT(NamesOf(toolbar->Items()), ElementsAre("Line"));
    EXPECT_EQ(tab->GetPanelRefCount(), 0);
    EXPECT_TRUE(line && !sync.m_bDeleted);
    EXPECT_TRUE(MatchesFreshTree(sync));
}

TEST_F(TreeRefresh, SoundFlyoutsSurviveInAPanel)
{
    FileBuilder outside("OUT");
    // Each name resolves differently: a group that is not loaded, the file's own group, a toolbar
    // name that itself contains a dot, so "v1" must not be taken for a group, and a group in the
    // section list.
    outside.Toolbar("Draw", {">UNLOADED.Tools", ">OUT.Arcs", ">v1.2", ">EXTRA.Walls"});
    outside.Toolbar("Arcs", {"Arc"});
    outside.Toolbar("v1.2", {"Old"});
    extra.Toolbar("Walls", {"Wall"});
    const auto file = outside.Take();
    sync.BuildPanelTree(file.get());
    // Had the first build dropped a flyout from the model, this second one would show the gap.
    sync.BuildPanelTree(file.get());
    EXPECT_EQ(Below("Toolbars/Draw"), "UNLOADED.Tools, OUT.Arcs[Arc], v1.2[Old], EXTRA.Walls[Wall]");
    // Wall belongs to EXTRA, but its node carries the file whose tree it is shown in.
    EXPECT_EQ(GetNode(Item("Toolbars/Draw/EXTRA.Walls/Wall"))->section, file.get());
    EXPECT_FALSE(file->IsModified());
}

TEST_F(TreeRefresh, ANodeWhoseTargetIsGoneKeepsItsLabelButNotItsChildren)
{
    main.Toolbar("Draw", {">EXTRA.Walls"});
    extra.Toolbar("Walls", {"Wall"});
    main.Menu("File", "POP1", {">Recent"});
    const CNyPopMenu* recent = main.Menu("Recent", "", {"Last"});
    CNyDoubleClickAction* action = main.DoubleClick("Text", "Edit");
    Build();
    sections.RemovePartial(1);
    main.Group()->GetPopMenus()->Remove(recent);
    action->SetMacroId("ID_Gone");
    sync.RefreshTreeItem(tree.GetRootItem());
    // Three outlines joined without a separator. The flyout and the submenu have lost their
    // children and Text its command, but the labels remain even after a refresh with repairs.
    EXPECT_EQ(Below("Toolbars") + Below("Menus") + Below("Double Click Actions"), "Draw[EXTRA.Walls]File[Recent]Text");
}

TEST_F(TreeRefresh, NodesThatNameCommandsFollowTheirFilesCommandsWhicheverNodeIsRefreshed)
{
    main.Toolbar("Draw", {"Line"});
    // No command has the id ID_Wall yet. It is added after Build and must then turn up under the
    // nodes that name it.
    main.DoubleClick("Text", "Line")->SetMacroId("ID_Wall");
    main.Shortcut("Line", "CTRL", "W")->SetMacroId("ID_Wall");
    main.DigitizerGroup("BUTTONS1", {"Line"})->GetButtonAt(0)->SetMacroId("ID_Wall");
    extra.DoubleClick("Text", "Edit");
    Build();
    CNyMenuMacro* wall = main.Command("Wall");
    EXPECT_TRUE(extra.Group()->GetMacroGroups()->GetAt(0)->RemoveMacro("ID_Edit"));
    main.Group()->GetToolbars()->RemoveAt(0);
    // Only the toolbars are refreshed, yet the double click actions of both files have to follow:
    // MAIN has gained Wall and EXTRA has lost Edit.
    Refresh("Toolbars");
    EXPECT_EQ(Below("Double Click Actions"), "Text[Wall]");
    EXPECT_EQ(Below("Partial Customization Files/EXTRA/Double Click Actions"), "Text");
    // The report is that of the toolbars alone.
    EXPECT_TRUE(sync.m_bDeleted && !sync.m_bInserted && !sync.m_hFirstInserted);
    EXPECT_TRUE(MatchesFreshTree(sync));

    wall->SetElementId("ID_Other");
    // Even a refresh of no item brings these nodes up to date: Wall now has another id, so Text
    // loses it.
    sync.RefreshTreeItem(nullptr);
    EXPECT_EQ(Below("Double Click Actions"), "Text");
    EXPECT_TRUE(MatchesFreshTree(sync));
}

TEST_F(TreeRefresh, AChangeFollowsTheCommandsOnceHoweverManyOfItsRefreshesReachThem)
{
    main.Toolbar("Draw", {"Line"});
    const struct
    {
        const char* change;
        bool addsCommand;
        bool refreshesAll;
        int refreshes;
    } kCases[] = {
        {"a refresh of the toolbars", true, false, 1},
        {"the same and then of the whole tree", true, true, 1},
        {"both, while the commands stay as they were", false, true, 1},
        {"the toolbars alone, while the commands stay as they were", false, false, 0},
    };
    sync.ShowRoot(kCountingFileNode, sections.GetMainSection());
    // The model is carried over from case to case, so a running number keeps the added commands
    // apart.
    int added = 0;
    for (const auto& [change, addsCommand, refreshesAll, refreshes] : kCases) {
        SCOPED_TRACE(change);
        if (addsCommand)
            main.NewCommand(QString("Added%1").arg(++added));
        std::ranges::fill(folderRefreshes, 0);
        {
            // The scope makes both refreshes one change. In the second case the new command makes
            // the folders due and RefreshAll visits them as well, yet each may be asked only once.
            // The counters are read after the block, when the scope has ended.
            const CCuiTreeCtrl::ChangeScope edit(tree);
            Refresh("Toolbars");
            if (refreshesAll)
                sync.RefreshAll();
        }
        EXPECT_THAT(folderRefreshes, ElementsAre(refreshes, refreshes));
    }
}

// The Elements and the Transfer page show the same working copies, and an edit may bring the same container in step
// in both itself. What each of them found changed is due in the other, whose own refresh has seen to it already.
TEST_F(TreeRefresh, AContainerThatAnEditRefreshesInEveryTreeIsRefreshedOnceInEach)
{
    CCuiTreeCtrl otherTree;
    CTreeSynchronizer other{otherTree, sections};
    for (CTreeSynchronizer* each : {&sync, &other})
        each->ShowRoot(kFileOfCountedToolbars, sections.GetMainSection());
    // Added after both trees were shown, so both are out of date. The counter restarts at zero to
    // leave out the calls made for showing them.
    main.Toolbar("Draw");
    toolbarsRefreshes = 0;
    {
        const CCuiTreeCtrl::ChangeScope edit(tree);
        for (CTreeSynchronizer* each : {&sync, &other})
            each->RefreshTreeItem(FindCategoryNode(each->GetRootItem(), main.File(), CuiNodeKind::kToolbar));
    }
    // One for each tree; more would mean that a refresh done in the loop was repeated for the
    // other tree or at the end of the scope.
    EXPECT_EQ(toolbarsRefreshes, 2);
    for (CTreeSynchronizer* each : {&sync, &other})
        EXPECT_EQ(Outline(each->GetRootItem()), "Toolbars[Draw]");
}

TEST_F(TreeRefresh, ReachesEveryNodeThatShowsAContainer)
{
    CNyToolbar* arcs = main.Toolbar("Arcs", {"Arc", ">Gone"});
    main.Toolbar("Draw", {">Arcs"});
    main.Toolbar("All", {">Draw"});
    // EXTRA has its own Arcs, so the plain ">Arcs" in Tools means this empty toolbar, and
    // ">MAIN.Arcs" the one under test.
    extra.Toolbar("Arcs");
    extra.Toolbar("Tools", {">Arcs", ">MAIN.Arcs"});
    CNyPopMenu* recent = main.Menu("Recent", "POP2", {"Last"});
    main.Menu("Snap", "POP500", {">Recent"});
    Build();
    // Holds the toolbar's own node and its flyouts at any depth within MAIN, but not the flyout in
    // EXTRA's Tools. RefreshNodesShowing below does reach that one.
    EXPECT_THAT(CollectFlyoutReferenceNodes(tree.GetRootItem(), arcs, sections),
                ElementsAre(Item("Toolbars/Arcs"), Item("Toolbars/Draw/Arcs"), Item("Toolbars/All/Draw/Arcs")));
    EXPECT_EQ(FindNodeByObject(Item("Toolbars/All"), arcs->GetItemAt(0)), Item("Toolbars/All/Draw/Arcs/Arc"));
    // The search stays below the given item: toolbar 2 is All, which contains Draw but is not
    // inside it.
    EXPECT_EQ(FindNodeByObject(Item("Toolbars/Draw"), main.Group()->GetToolbars()->GetAt(2)), nullptr);

    arcs->RemoveItemAt(0);
    recent->InsertItem<CNyPopMenuSeparator>(0);
    sync.RefreshNodesShowing(arcs);
    sync.RefreshNodesShowing(recent);
    EXPECT_EQ(Below("Partial Customization Files/EXTRA/Toolbars/Tools"), "Arcs, MAIN.Arcs[Gone]");
    EXPECT_TRUE(MatchesFreshTree(sync));
}

TEST_F(TreeRefresh, AMenuFollowsItsAliasesBetweenTheCategories)
{
    main.Menu("File", "POP1", {">Recent"});
    // Without an alias the menu has no node in a category and is seen only as a submenu of File.
    CNyPopMenu* menu = main.Menu("Recent", "");
    Build();
    const std::pair<const char*, const char*> steps[] = {
        {"POP2", "Menus/Recent"}, {"POP0", "Shortcut Menus/Recent"}, {"", "Shortcut Menus"}};
    for (const auto& [alias, selected] : steps) {
        // The kind depends on the aliases, so the old one must be read before they are set.
        const MenuKind oldKind = menu->IsShortcutMenu();
        menu->SetAliases({alias});
        // The call gets the submenu's item, but the selection has to end on the menu's node in its
        // category, or on the category it has left once no alias remains.
        QTreeWidgetItem* item = sync.OnPopMenuTypeChanged(Item("Menus/File/Recent"), oldKind, menu->IsShortcutMenu());
        EXPECT_TRUE(item && item == Item(selected) && item == tree.currentItem()) << alias;
        EXPECT_TRUE(MatchesFreshTree(sync));
    }
}

TEST_F(TreeRefresh, LabelsThatCountFollowTheirPosition)
{
    CNyTabletMenu* tablet = main.TabletMenu("TABLET1", 2, 1);
    CNyDigitizerButtonGroup* group = main.DigitizerGroup("BUTTONS1", {"Line", "Arc"});
    Build();
    const CTreeItemRef row = Item("Legacy/Tablet Menus/Tablet Menu 1/Row A");
    tablet->SetRowCount(27);
    group->SetAliases({"OTHER"});
    group->RemoveButtonAt(0);
    // Index 0 is labelled Button 2. Arc moves from index 1 to 0 and so from Button 3 to Button 2,
    // but only its own item is refreshed. Line and the folder name Click are still the old ones,
    // which is why Button 2 appears twice.
    Refresh("Legacy/Digitizer Buttons/Click/Button 3: Arc");
    EXPECT_EQ(Below("Legacy/Digitizer Buttons/Click"), "Button 2: Line, Button 2: Arc");
    Refresh("Legacy");
    EXPECT_EQ(row->text(0), "Row AA");
    EXPECT_TRUE(MatchesFreshTree(sync));

    // clearFirst discards the children before they are listed again, so the row loses its item
    // although it has not changed. The report counts the new rows as inserted, but not the cleared
    // ones as deleted.
    Refresh("Legacy/Tablet Menus/Tablet Menu 1", {.clearFirst = true});
    EXPECT_TRUE(!row && !sync.m_bDeleted && sync.m_hFirstInserted->text(0) == "Row AA");
}

TEST_F(TreeRefresh, InsertedItemsAreAdoptedOnlyWhereTheyPairWithTheModel)
{
    CNyToolbar* draw = main.Toolbar("Draw", {"Zoom,Window", "Line"});
    Build();
    CNyToolbar* copy = main.Group()->GetToolbars()->InsertCopy(kAppend, draw);
    copy->SetName("Copy");
    const CTreeItemRef copied = tree.CopySubtree(Item("Toolbars/Draw"), Item("Toolbars"));
    // The tree has missed a deletion, so by position this item would get the wrong element.
    draw->RemoveItemAt(0);
    draw->InsertItem<CNyToolbarSeparator>(kAppend);
    draw->InsertItem<CNyToolbarFlyout>(kAppend)->SetName("Dangling");
    // Draw now has three elements (Line, a separator and Dangling) and three items (this one,
    // Window and Line). Equal numbers therefore do not show that items and elements belong
    // together.
    const CTreeItemRef misplaced = tree.InsertItemQuiet("--", 0, Item("Toolbars/Draw"));

    sync.RebuildFileElementNodes(CuiNodeKind::kToolbar, main.File());
    EXPECT_EQ(Below("Toolbars"), "Draw[Line, --, Dangling], Copy[Window, Line]");
    EXPECT_TRUE(copied && copied.Node()->object == copy && !misplaced);
    Refresh("Toolbars", kWithoutRepairs);
    EXPECT_TRUE(MatchesFreshTree(sync));
}

TEST_F(TreeRefresh, FollowsRulesThatChangeSeveralContainers)
{
    CNyToolbar* draw = main.Toolbar("Draw", {"Line", ">Arcs"});
    CNyToolbar* arcs = main.Toolbar("Arcs", {"Arc"});
    main.Menu("File", "POP1", {">Recent"});
    CNyPopMenu* recent = main.Menu("Recent", "POP2", {"Last"});
    CNyRibbonPanelSource* panel = main.Panel("Shapes");
    main.Tab("Home", {"Shapes"});
    Build();
    CNyCustSection* file = main.File();
    CNyWorkspaceRoot* workspaces = file->GetWorkspaceRoot();
    // Each operation fetches its action when it runs, since the earlier ones have changed the
    // model. The order matters: arcs and recent must not be used after the operation that deletes
    // them.
    const std::function<bool()> operations[] = {
        [&] { return GetToolbarAction(arcs, file, workspaces)->InsertNewFlyout(0); },
        [&] { return GetToolbarAction(draw, file, workspaces)->CopyToRibbonPanel(file); },
        [&] { return GetToolbarAction(arcs, file, workspaces)->Delete(true) == kActionOk; },
        [&] { return GetPopMenuAction(recent, file, workspaces)->InsertNewSubMenu(0); },
        [&] { return GetPopMenuAction(recent, file, workspaces)->Delete(true) == kActionOk; },
        [&] { return GetRibbonPanelSourceAction(panel, file, workspaces)->Delete(true) == kActionOk; },
    };
    for (const auto& operation : operations) {
        ASSERT_TRUE(operation());
        // The rules edit the model alone. If the tree matched already, the refresh below would
        // prove nothing.
        EXPECT_FALSE(MatchesFreshTree(sync));
        sync.RefreshTreeItem(tree.GetRootItem());
        EXPECT_TRUE(MatchesFreshTree(sync));
    }
}

/// Moves, copies or removes one element of the object, if it is one of the Holders.
template <class... Holders>
void EditListOf(CNyObject* object, std::mt19937& random)
{
    const auto edit = [&](auto* holder) {
        // The cast yields null for a type that the object does not have. An empty list offers no
        // position to draw, and random() % 0 would be undefined.
        if (!holder || holder->Items().GetCount() == 0)
            return;
        auto& items = holder->Items();
        const auto position = [&] { return static_cast<int>(random() % items.GetCount()); };
        const int from = position();
        // 0 moves, 1 copies and 2 removes. A single element is copied instead of removed, so no
        // edit here empties a list.
        if (const auto choice = random() % 3; choice == 0)
            items.Move(from, position());
        else if (choice == 1 || items.GetCount() == 1)
            items.InsertCopy(position(), items.GetAt(from));
        else
            items.RemoveAt(from);
    };
    (edit(dynamic_cast<Holders*>(object)), ...);
}

TEST_F(TreeRefresh, AfterAnyEditsARefreshedTreeEqualsAFreshOne)
{
    main.Toolbar("A", {"Line", ">B", "-"});
    // A and B contain each other, so the nesting of flyouts must end by itself at a cycle.
    main.Toolbar("B", {">A", "Arc", ">C"});
    main.Toolbar("C", {"Circle"});
    main.Menu("File", "POP1", {"Open", "-"});
    main.Menu("Snap", "POP500", {"End", "Mid"});
    main.SubPanel(main.Panel("Shapes", {{"Line", ">Arc"}, {"Circle"}})->GetRowAt(0), {{"Move"}, {"Copy"}});
    main.TabletMenu("TABLET1", 2, 2, {"Line", "Arc"});
    main.DigitizerGroup("BUTTONS1", {"Line", ""});
    main.DoubleClick("Text", "Edit");
    Build();
    // The fixed seed repeats the same edits in each run, so the step number in a failure is enough
    // to find it again.
    std::mt19937 random(1);
    for (int step = 0; step < 150; ++step) {
        // Only items with children qualify, so child(0) below exists. It is selected because the
        // edit may remove it.
        const auto items = CollectNodes(tree.GetRootItem(), [](const CuiTreeNode& node) { return node.firstChild; });
        QTreeWidgetItem* item = items[random() % items.size()];
        tree.SelectItemQuiet(item->child(0));
        EditListOf<CNyToolbarRoot, CNyToolbar, CNyPopMenuRoot, CNyPopMenu, CNyRibbonPanelSource, CNyRibbonRow,
                   CNyRibbonRowPanel, CNyRibbonSplitButton, CNyTabletMenuRoot, CNyTabletMenu, CNyDigitizerButtonRoot,
                   CNyDigitizerButtonGroup, CNyDoubleClickRoot>(GetNode(item)->object, random);
        // Even steps repair the model and odd ones leave broken references in it; the tree must
        // equal a fresh one either way.
        sync.RefreshTreeItem(tree.GetRootItem(), {.repair = step % 2 == 0});
        ASSERT_TRUE(MatchesFreshTree(sync)) << "step " << step;
    }
}

} // namespace
