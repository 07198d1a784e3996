/*
 * Checks how customization files turn into a navigation tree of labels, icons and node records. A
 * test fills the fixture's main and extra files, has the sync object build or refresh the tree,
 * and then reads the tree back, mostly as an outline in which children stand in brackets after
 * their parent, or by slash-separated label paths. Tests edit the model directly, so an edit is
 * expected in the tree only after a later build or refresh. googletest makes a new fixture for
 * each test, but the steps within a test build on each other.
 */
#include "TreeFixture.h"

#include "base/Icons.h"
#include "model/Schema.h"
#include "platform/Paths.h"
#include "services/LoadedSections.h"

#include <QComboBox>

using testing::ElementsAre;

namespace {

using TreeBuild = TreeFixture;

// One model holds a sample of nearly every kind of entry, including blank names, so that labels,
// order, icons and node records can be checked against a single build.
TEST_F(TreeBuild, EveryKindHasItsPlaceLabelIconAndRecord)
{
    // The flyout names a toolbar that is made on the next line, so references are to be looked up
    // by name at build time. The comma in the first label is deliberate: the outline also
    // separates siblings by commas, so "Zoom,Window" there is one button.
    main.Toolbar("Draw", {"Zoom,Window", "-", "#ucscontrol", ">Arcs"});
    main.Toolbar("Arcs", {"Arc"});
    main.Menu("&File", "POP1", {"&Open...(Ctrl+O)", "-", ">Recent"});
    // The alias decides the category: POP1 goes under Menus and POP500 under Shortcut Menus. With
    // no alias, this menu has no top-level entry and shows up just where another menu opens it.
    main.Menu("Recent", "", {"Last"});
    main.Menu("Snap", "POP500", {">Recent"});
    main.Shortcut("100%s", "CTRL", "L");
    main.DoubleClick("Text", "Edit");
    auto* standardItem = main.QuickAccessToolbar("Quick", {">Undo"})->InsertItem(kAppend, kRibbonItemStandardItem);
    standardItem->SetId(main.Command("Save")->GetElementId());
    CNyRibbonPanelSource* panel = main.Panel("Shapes", {{"Line", "-", "#Layers"}});
    // With its own text blank, the button is still expected as "Line" in the outline. The tab
    // whose name is emptied below likewise keeps the label "Home".
    static_cast<CNyRibbonRow*>(panel->GetRowAt(0))->GetItemAt(0)->SetText("");
    // The first sub-panel has two empty rows and the second has none, which gives "Sub-Panel 1[Row
    // 1, Row 2], Sub-Panel 2".
    main.SubPanel(panel->GetRowAt(0), {{}, {}});
    main.SubPanel(panel->GetRowAt(0));
    panel->InsertRow(kAppend);
    main.Tab("Home", {"Shapes"})->SetName("");
    main.TabletMenu("TABLET1", 1, 2, {"Line"});
    main.DigitizerGroup("BUTTONS1", {"Line", ""});
    main.ImageMenu("Tiles", {"Line"});
    ASSERT_TRUE(main.File()->Save() && qvedLoadMenuGroup(main.File()->GetFilePath(), true));
    Build();

    EXPECT_THAT(ChildLabels(tree.GetRootItem()),
                ElementsAre("Quick Access Toolbars", "Ribbon", "Toolbars", "Menus", "Shortcut Menus",
                            "Keyboard Shortcuts", "Double Click Actions", "Legacy", "Partial Customization Files"));
    EXPECT_EQ(Below("Quick Access Toolbars"), "Quick[Undo[Primary Command, Undo], Save]");
    EXPECT_EQ(Below("Ribbon"), "Tabs[Home[Shapes]], Panels[Shapes[Panel Dialog Box Launcher, "
                               "Row 1[Line, --, Layers, Sub-Panel 1[Row 1, Row 2], Sub-Panel 2], <SLIDEOUT>, Row 2]]");
    EXPECT_EQ(Below("Toolbars"), "Draw[Zoom,Window, --, UCS Control, Arcs[Arc]], Arcs[Arc]");
    EXPECT_EQ(Below("Menus"), "File[Open..., --, Recent[Last]]");
    EXPECT_EQ(Below("Shortcut Menus"), "Snap[Recent[Last]]");
    EXPECT_EQ(Below("Keyboard Shortcuts"), "100%s");
    EXPECT_EQ(Below("Double Click Actions"), "Text[Edit]");
    EXPECT_EQ(Below("Legacy"), "Tablet Menus[Tablet Menu 1[Row A[Column 1: Line, Column 2: ]]], "
                               "Digitizer Buttons[Click[Button 2: Line, Button 3: <none>]], "
                               "Image Tile Menus[Tiles[Line]]");

    using enum CuiNodeKind;
    // Each row gives a path, the node kind, the icon and whether the node counts as an item.
    // Recent appears twice because the same menu gets a different kind under Menus than under
    // Shortcut Menus, although its icon is the same.
    const std::tuple<const char*, CuiNodeKind, int, bool> records[] = {
        {"Toolbars/Draw/UCS Control", kToolbar, kIconToolbarControl, true},
        {"Toolbars/Draw/Arcs", kToolbar, kIconToolbarFlyout, true},
        {"Menus/File/--", kMenu, kIconMenuSeparator, true},
        {"Menus/File/Recent", kSubMenu, kIconSubMenu, false},
        {"Shortcut Menus/Snap/Recent", kShortcutSubMenu, kIconSubMenu, false},
        {"Shortcut Menus/Snap/Recent/Last", kShortcutMenu, kIconMenuItem, true},
        {"Quick Access Toolbars/Quick/Undo", kRibbonSplitButton, kIconRibbonSplitButton, false},
        {"Quick Access Toolbars/Quick/Save", kQuickAccessToolbarStandardItem, kIconQuickAccessToolbarStandardItem,
         true},
        {"Ribbon/Panels", kRibbonPanels, kIconRibbonPanels, false},
        {"Ribbon/Panels/Shapes/<SLIDEOUT>", kRibbonPanelBreak, kIconRibbonPanelBreak, true},
        {"Ribbon/Panels/Shapes/Row 1/Layers", kRibbonControl, kIconRibbonControl, true},
        {"Ribbon/Panels/Shapes/Row 1/Sub-Panel 1", kRibbonSubPanel, kIconRibbonSubPanel, false},
    };
    for (const auto& [path, kind, icon, isItem] : records) {
        const CuiTreeNode& node = *GetNode(Item(path));
        // Comparing whole tuples shows all four values when a row fails, and the streamed path
        // tells which row it was. The last value is the same for each row: even "Ribbon/Panels" is
        // no category.
        EXPECT_EQ(std::tuple(node.kind, ImageOf(path), node.isItem, node.isCategory),
                  std::tuple(kind, Image(icon), isItem, false))
            << path;
    }
    // The model index differs from the position in the tree. Row 2 is the fourth child, after the
    // launcher, Row 1 and the slideout, but the launcher isn't a row in the model while the
    // slideout takes a place there: 0, 1, 2.
    EXPECT_EQ(GetChildModelIndex(Item("Ribbon/Panels/Shapes/Row 2"), Item("Ribbon/Panels/Shapes")), 2);
    EXPECT_EQ(FindRibbonPanelsNode(Item("Ribbon/Tabs/Home/Shapes")), Item("Ribbon/Panels"));
}

TEST_F(TreeBuild, TheComboChoosesAmongTheFiles)
{
    ASSERT_TRUE(extra.File()->Save());
    // The reference to the extra file is replaced by three: a path in a folder that doesn't exist,
    // a bare name that isn't found, and the bare name of the file just saved.
    main.File()->RemovePartialFile(extra.File()->GetFilePath());
    for (const QString& path : {host.Path("lost\\my.tools.cuix"), QString("nowhere.cuix"), QString("extra.cuix")})
        main.File()->AddPartialFile(path);
    QComboBox combo;
    FillFileCombo(combo, sections);
    // Entry 0 stands for all files together, so the single files start at entry 1. The two texts
    // are joined to check both at once.
    EXPECT_EQ(combo.itemText(1) + combo.itemText(2), "Main Customization File(main.cuix)EXTRA");

    sync.BuildCustomizationTree(combo.currentData().toInt());
    // The missing file with a folder keeps a node, labelled without its folder and last extension,
    // so "my.tools" keeps its inner dot. The missing bare name gets no node at all.
    EXPECT_THAT(ChildLabels(Item("Partial Customization Files")), ElementsAre("my.tools (UnResolved)", "EXTRA"));
    EXPECT_EQ(ImageOf("Partial Customization Files/EXTRA"), Image(kIconPartialFile));
    EXPECT_TRUE(tree.GetRootItem()->isExpanded() && Item("Partial Customization Files/EXTRA")->isExpanded());
    EXPECT_FALSE(Item("Toolbars")->isExpanded());
    EXPECT_EQ(tree.currentItem(), tree.GetRootItem());
    EXPECT_EQ(FindCategoryNode(tree.GetRootItem(), extra.File(), CuiNodeKind::kRibbonTabs),
              Item("Partial Customization Files/EXTRA/Ribbon/Tabs"));

    // Combo entry n shows section n - 1. A tree of one file ends with Legacy, having no category
    // for partial files, and the single top-level item shows that each build replaces the one
    // before.
    for (const int entry : {1, 2}) {
        sync.BuildCustomizationTree(combo.itemData(entry).toInt());
        EXPECT_EQ(GetNode(tree.GetRootItem())->section, sections.GetAt(entry - 1));
        EXPECT_EQ(ChildLabels(tree.GetRootItem()).back(), "Legacy");
        EXPECT_EQ(tree.topLevelItemCount(), 1);
    }
}

TEST_F(TreeBuild, APanelKeepsItsNodesUntilItShowsAnotherFile)
{
    CNyWorkspace* workspace = main.Workspace("Plan");
    main.Show(workspace, main.Toolbar("Draw"));
    sync.BuildPanelTree(main.File());
    EXPECT_EQ(ChildLabels(tree.GetRootItem()).front(), "Workspaces");
    EXPECT_EQ(Below("Workspaces"), "Plan Default(current)");
    // This reference turns null when its tree item is destroyed, which lets the test tell kept
    // nodes from new ones with the same labels.
    const CTreeItemRef toolbar = Item("Toolbars/Draw");

    // Renaming changes labels but not which file is shown, so the nodes must survive with new
    // texts. The call with null must leave the tree standing too, since the lookup after it still
    // goes through the renamed root.
    workspace->SetName("PLAN");
    main.Group()->SetName("Main");
    sync.BuildPanelTree(main.File());
    sync.BuildPanelTree(nullptr);
    EXPECT_EQ(Outline(FindItem(tree, "Main/Workspaces")), "PLAN Default(current)");
    EXPECT_TRUE(toolbar);

    // The second file may well be given the address of the first.
    for (const char* name : {"ONE", "TWO"}) {
        // The builder lives for one pass of the loop, so the file on show is gone before the next
        // one arrives. A panel that compared addresses alone could take TWO for ONE and keep the
        // old nodes; the root's text would reveal that.
        FileBuilder outside(name);
        sync.ClearReport();
        sync.BuildPanelTree(outside.File());
        EXPECT_EQ(tree.GetRootItem()->text(0), name);
        EXPECT_TRUE(MatchesFreshTree(sync));
    }
    EXPECT_FALSE(toolbar);
    // The last builder has gone out of scope while its nodes are still in the tree. Nothing is
    // checked afterwards: the refresh just has to return.
    sync.RefreshTreeItem(Item("Toolbars"));
}

TEST_F(TreeBuild, OnlyTheLastActionForAnObjectTypeIsInForce)
{
    main.DoubleClick("Text", "Edit");
    // Actions with an empty object name don't compete with each other, so the one in the main file
    // keeps its normal icon despite its twin in the extra file.
    main.DoubleClick("Blank", "Edit")->SetObjectName("");
    extra.DoubleClick("Blank", "Edit")->SetObjectName("");
    // Object types match regardless of case, and a partial file comes after the main file, so this
    // action overrides "Text" there.
    CNyDoubleClickAction* later = extra.DoubleClick("TEXT", "Edit");
    Build();
    EXPECT_EQ(ImageOf("Double Click Actions/Text"), Image(kIconDoubleClickActionOverridden));
    EXPECT_EQ(ImageOf("Double Click Actions/Blank"), Image(kIconDoubleClickAction));

    // The edit is in the extra file but the refreshed node belongs to the main file, so its icon
    // must be worked out again from both files.
    later->SetObjectName("Line");
    Refresh("Double Click Actions/Text");
    EXPECT_EQ(ImageOf("Double Click Actions/Text"), Image(kIconDoubleClickAction));
}

// Which action is in force hangs on all files, and the tree may ask for it after any edit of any of them.
TEST_F(TreeBuild, TheActionInForceFollowsEveryEditOfEveryFile)
{
    CNyDoubleClickRoot* mainActions = main.Group()->GetDoubleClickActions();
    main.DoubleClick("Text", "Edit");
    CNyDoubleClickAction* polyline = main.DoubleClick("Line", "Edit");
    polyline->SetName("Polyline");
    CNyDoubleClickAction* hatch = extra.DoubleClick("Hatch", "Edit");
    FileBuilder third("THIRD");
    third.File()->SetFilePath(host.Path("third.cuix"));
    third.DoubleClick("TEXT", "Edit");
    // Fetched before the file is handed over by Take(), because a later edit still changes these
    // actions through this pointer.
    CNyDoubleClickRoot* thirdActions = third.Group()->GetDoubleClickActions();
    FileBuilder backup("MAIN");
    backup.DoubleClick("Text", "Edit");
    // Two actions for one object type, told apart by name, show after the restore that order
    // within the restored file counts as well.
    backup.DoubleClick("Text", "Edit")->SetName("Again");
    const QString backupPath = host.Path("main.cuix.bak");
    ASSERT_TRUE(backup.File()->SaveAs(backupPath));

    // The actions of each file, with a star on those that the host doesn't run.
    const auto shown = [this] {
        Build();
        QStringList files;
        for (QTreeWidgetItem* file : CollectFileNodes(tree.GetRootItem())) {
            const QTreeWidgetItem* category = FindChildItemByKind(file, CuiNodeKind::kDoubleClickActions);
            QStringList actions;
            // The category is used without a null check, so a file must have one even when it
            // holds no actions, as the third file does after its action is removed.
            for (int index = 0; index < category->childCount(); ++index) {
                const CCuiTreeItem& item = *CCuiTreeItem::From(category->child(index));
                actions << item.GetText() + (item.GetImage() == Image(kIconDoubleClickActionOverridden) ? "*" : "");
            }
            files << actions.join(", ");
        }
        // A file without actions adds an empty string, which is why some expected texts end in " |
        // ".
        return files.join(" | ");
    };
    // The edits add up, so the rows can't be reordered: hatch and polyline, for instance, are
    // changed before the rows that drop their files. The last action for a type wins, by file
    // first and then by position. Moving Polyline in front of Text therefore moves the star from
    // Text to Polyline, and adding the third file's TEXT puts a star on both.
    const std::pair<std::function<void()>, const char*> edits[] = {
        {[] {}, "Text, Polyline | Hatch"},
        {[&] { hatch->SetObjectName("TEXT"); }, "Text*, Polyline | Hatch"},
        {[&] { polyline->SetObjectName("text"); }, "Text*, Polyline* | Hatch"},
        {[&] { sections.RemovePartial(1); }, "Text*, Polyline"},
        {[&] { mainActions->Move(1, 0); }, "Polyline*, Text"},
        {[&] { sections.AddPartial(third.Take()); }, "Polyline*, Text* | TEXT"},
        {[&] { thirdActions->RemoveAt(0); }, "Polyline*, Text | "},
        {[&] { main.DoubleClick("TEXT", "Edit")->SetName("Last"); }, "Polyline*, Text*, Last | "},
        {[&] { sections.RestoreFromBackup(backupPath, host.Path("main.cuix"), false, 0); }, "Text*, Again"},
    };
    for (const auto& [edit, expected] : edits) {
        edit();
        EXPECT_EQ(shown(), QString(expected));
    }
}

// A toolbar or menu that is already open further up its own path is listed again but gets no
// children.
TEST_F(TreeBuild, CyclesEndAndToolbarsThatAllOpenEachOtherDoNotHang)
{
    main.Toolbar("A", {">B"});
    main.Toolbar("B", {">A", ">B"});
    main.Menu("M", "POP1", {">N"});
    main.Menu("N", "", {">M", "Line"});
    Build();
    // Under A, B lists A and itself, and both are already on the path, so both stay bare. Under B,
    // A may still open, but the B inside it may not.
    EXPECT_EQ(Below("Toolbars"), "A[B[A, B]], B[A[B], B]");
    // Refreshing a node where the expansion stopped must not open it, and refreshing one inside a
    // cycle must give the same result as a full build.
    Refresh("Toolbars/A/B/A");
    Refresh("Menus/M/N");
    EXPECT_EQ(Below("Menus"), "M[N[M, Line]]");
    EXPECT_TRUE(MatchesFreshTree(sync));

    QStringList everyOne;
    for (int index = 0; index < 20; ++index)
        everyOne << ">T" + QString::number(index);
    // T0 alone has an alias, so it is the one top-level menu. Stopping at repeats wouldn't be
    // enough here: paths without a repeat still branch 19, 18, 17 ways and so on, far too many to
    // build. The build has to limit itself in another way, yet still list all 20 entries three
    // levels down.
    for (const QString& flyout : everyOne)
        extra.Menu(flyout.mid(1), flyout == ">T0" ? "POP1" : "", everyOne);
    Build();
    EXPECT_EQ(Item("Partial Customization Files/EXTRA/Menus/T0/T1/T2")->childCount(), 20);
}

TEST_F(TreeBuild, ALargeFileIsBuiltOnSeveralThreadsAsOnOne)
{
    // Large enough for its categories to be built apart, and those of toolbars and panels in parts: flyouts,
    // sub-menus and panel references look things up in lists that the threads share, and menus show up in two
    // categories.
    for (int number = 0; number < 500; ++number) {
        const QString name = QString::number(number);
        const QString next = QString::number(number + 1);
        // Even numbers open the next one, which is odd and opens nothing, so nesting ends after
        // one step and 499 never asks for a T500. The menus below follow the same pattern.
        main.Toolbar("T" + name, {"Line" + name, "-", number % 2 ? "Arc" : ">T" + next, "Arc" + name});
        main.Menu("M" + name, number % 3 ? "" : "POP" + QString::number(500 + number),
                  {"Open" + name, number % 2 ? "Close" : ">M" + next, "-"});
        main.Panel("P" + name, {{"Line" + name, ">Arc" + name}, {"Circle"}});
        // The remainder wraps the last tab round to P0, so each panel is referred to by two tabs.
        main.Tab("Tab" + name, {"P" + name, "P" + QString::number((number + 1) % 500)});
        main.Shortcut("Line" + name, "CTRL", QString(QChar(u'A' + number % 26)));
        main.DoubleClick("Object" + QString::number(number % 40), "Edit" + name);
    }
    main.TabletMenu("TABLET1", 4, 4, {"Line1", "Arc2"});
    // If the build's threshold or the estimate changed, the test could pass without using threads
    // at all; this makes it fail instead.
    ASSERT_GE(CNySchema::EstimateObjects(*main.Group(), 5000), 5000) << "too small to be built on several threads";
    Build();
    const auto outlineCategories = [&] {
        std::vector<QString> categories;
        // Takes the direct children of the root: they have a parent, but no grandparent. Leaving
        // out the partial files gives the eight categories expected below.
        for (QTreeWidgetItem* category : CollectNodes(tree.GetRootItem(), [](const CuiTreeNode& node) {
                 return node.parent && !node.parent->parent && node.kind != CuiNodeKind::kPartialFiles;
             }))
            categories.push_back(category->text(0) + '[' + Outline(category) + ']');
        return categories;
    };
    // Gives the first inserted node as a path of labels, since the second build makes new items
    // whose addresses can't be compared with the old ones.
    const auto reportedFirst = [&] {
        QString path;
        for (QTreeWidgetItem* item = sync.m_hFirstInserted; item; item = item->parent())
            path.prepend('/' + item->text(0));
        return path;
    };
    const CTreeItemRef firstBuilt = Item("Toolbars");
    const std::vector<QString> shared = outlineCategories();
    const QString sharedFirst = reportedFirst();
    ASSERT_EQ(shared.size(), 8u);
    ASSERT_TRUE(MatchesFreshTree(sync));

    // A refresh that makes every category anew builds them one after another on this thread.
    sync.ClearReport();
    sync.RefreshTreeItem(tree.GetRootItem(), {.repair = false, .clearFirst = true});
    // A null reference proves that the old nodes were really destroyed, so the equal outlines come
    // from a second build and not from nodes that were kept.
    EXPECT_EQ(firstBuilt, nullptr);
    EXPECT_EQ(outlineCategories(), shared);
    EXPECT_EQ(reportedFirst(), sharedFirst);
    EXPECT_TRUE(MatchesFreshTree(sync));
}

TEST_F(TreeBuild, TheInstalledFilesNeedNoRepairAndHaveNoBlankLabel)
{
    ASSERT_TRUE(qvedLoadMenuGroup(qvutGetZelkAppDir() + "/UserDataCache/Support/main.cuix", true));
    // The fixture's own sections give way to copies of the loaded ones, so the tree works on the
    // copies. Their modified flags are cleared after copying, so a flag found set at the end comes
    // from building or refreshing.
    sections.Clear();
    for (const CNyCustSection* live : GetLoadedSections().GetAll()) {
        CNyCustSection* copy = sections.Append(CNyCustSection::CreateCustSection());
        copy->CopyFrom(live);
        copy->SetModified(false);
    }
    Build();
    // The build itself inserts nodes, so the report is emptied before the refreshes. Refreshing
    // unchanged files must then insert nothing, delete nothing and leave the sections unmodified.
    sync.ClearReport();
    ASSERT_EQ(CollectFileNodes(tree.GetRootItem()).size(), 2u);
    for (QTreeWidgetItem* file : CollectFileNodes(tree.GetRootItem()))
        sync.RefreshTreeItem(file);

    EXPECT_FALSE(sync.m_bInserted || sync.m_bDeleted || sections.IsAnyModified());
    // Collecting the nodes with blank labels, instead of counting them, lets a failure show what
    // was found.
    EXPECT_THAT(CollectNodes(tree.GetRootItem(), [](const CuiTreeNode& node) { return node.item->text(0).isEmpty(); }),
                testing::IsEmpty());
}

} // namespace
