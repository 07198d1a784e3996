// What a command does beyond the node it is given: the Delete key, workspaces, other files, the other panel, the lists.

#include "commands/Scene.h"
#include "controls/list/CuiListCtrl.h"
#include "properties/TabSelectorSetting.h"
#include "rules/Collections.h"
#include "rules/CommandImport.h"

#include <QMenu>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Editing = SceneTest;

// Lists the first workspace's toolbar references by the group each one points into, not by toolbar
// name. Two toolbars of EXTRA therefore read "EXTRA", "EXTRA". The file must have at least one
// workspace.
std::vector<QString> ShownToolbars(const CNyCustSection* file)
{
    return Each(file->GetWorkspaceRoot()->GetAt(0)->GetWSToolbarRoot()->Items(), &CNyWSReference::GetMenuGroupName);
}

TEST(DeleteKey, AsksOnceAndLeavesCategoriesAndLegacyElementsAlone)
{
    for (const EditTab tab : kBothTabs) {
        SCOPED_TRACE(NameOf(tab));
        Scene scene;
        scene.Open(tab);
        // Returns the messages that the key press brought up, so an empty result means that
        // nothing was asked.
        const auto press = [&](const QString& node) {
            scene.editor.Select("MAIN/" + node);
            user::Key(Qt::Key_Delete);
            return scene.prompts.TakeMessages();
        };

        // None of these may bring up a question, be it a category, a fixed part of a panel or a
        // legacy element. No answer is prepared for them.
        for (const char* node :
             {"Toolbars", "Ribbon/Panels", "Ribbon/Panels/Tools/<SLIDEOUT>", "Legacy/Tablet Menus/[0]",
              "Legacy/Digitizer Buttons/Click/[0]", "Legacy/Image Tile Menus/Tiles"})
            EXPECT_THAT(press(node), IsEmpty()) << node;
        // Refuses once by key and once by menu. Apply must stay off after both, which shows that a
        // refused delete leaves no change behind.
        scene.prompts.WillAnswer(Answer::No);
        press("Toolbars/Draw");
        scene.editor.Choose("Delete", "MAIN/Toolbars/Draw", Answer::No);
        EXPECT_FALSE(scene.editor.IsEnabled("Apply"));
        // Drops the question asked by the menu's Delete. Otherwise the first press of the loop
        // below would return two messages instead of one.
        scene.prompts.TakeMessages();

        for (const QString node :
             {"Toolbars/Draw", "Shortcut Menus/Grips/Edit", "Keyboard Shortcuts/Arc", "Double Click Actions/ARC",
              "Quick Access Toolbars/Quick/Open", "Ribbon/Panels/Shapes/Row 1/Arc", "Ribbon/Tabs/Home/Tools"}) {
            // The answer has to be waiting before the key is pressed, because the question comes
            // up while the key is being handled.
            scene.prompts.WillAnswer(Answer::Yes);
            EXPECT_THAT(press(node), ElementsAre("Do you really want to delete this element?"));
            EXPECT_FALSE(scene.editor.Has("MAIN/" + node)) << node.toStdString();
        }
        EXPECT_TRUE(scene.TreesAreFresh());
        EXPECT_TRUE(scene.editor.IsEnabled("Apply"));
    }
}

TEST_F(Editing, TheDesktopsKeysDoWhatTheMenuOffersAndTheMenuShowsThem)
{
    Open();
    QStringList entries;
    // Reads the entries from the QMenu itself, since the key that an entry shows is the part of
    // its text after the tab character. This text says nothing about graying, so Paste is found
    // whether or not it is enabled.
    prompts.WillWorkMenu([&](const QMenu& menu) {
        for (const QAction* entry : menu.actions())
            entries << entry->text();
    });
    editor.Select("MAIN/Toolbars/Arcs");
    user::Key(Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_THAT(entries, testing::IsSupersetOf({"Rename\tF2", "Delete\tDel", "Copy\tCtrl+C", "Paste\tCtrl+V"}));

    // Arcs is still selected from the step above, so Ctrl+C copies that toolbar. Ctrl+V on the
    // category then adds it under a new name.
    user::Key(Qt::Key_C, Qt::ControlModifier);
    editor.Select("MAIN/Toolbars");
    user::Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_THAT(editor.Children("MAIN/Toolbars"), testing::Contains("Copy of Arcs"));

    // Here Ctrl+C must act on the row of the command list and not on the tree, and Ctrl+V on the
    // tree again.
    editor.SelectCommand("Circle");
    user::Key(Qt::Key_C, Qt::ControlModifier);
    editor.Select("MAIN/Keyboard Shortcuts");
    user::Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_THAT(editor.Children("MAIN/Keyboard Shortcuts"), testing::Contains("Circle"));
    EXPECT_TRUE(TreesAreFresh());
    EXPECT_TRUE(editor.IsEnabled("Apply"));

    // A grayed entry has its key do nothing either.
    const QString menus = Below("MAIN/Menus");
    // The clipboard still holds the command Circle, which does not fit the Menus category, so the
    // outline must stay as it was.
    editor.Select("MAIN/Menus");
    user::Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Below("MAIN/Menus"), menus);
}

TEST_F(Editing, OnTheElementsTabTheMainFilesWorkspacesFollowAPartialFile)
{
    // Has the main file's workspace show a quick access toolbar of EXTRA, so that deleting this
    // toolbar at the end has a reference to clear.
    main.Show(main.File()->GetWorkspaceRoot()->GetAt(0), extra.QuickAccessToolbar("Mine"));
    Open();
    const CNyWorkspace* workspace = editor.File()->GetWorkspaceRoot()->GetAt(0);

    // Paste needs no Copy before it, as Duplicate leaves its element on the clipboard. The three
    // commands leave two references to EXTRA after the one to MAIN, in the main file's workspace
    // and not in EXTRA's own.
    editor.Choose("Duplicate", InExtra("Toolbars/Build"));
    editor.Choose("Paste", InExtra("Toolbars"));
    editor.Choose("New Flyout", InExtra("Toolbars/Build"));
    EXPECT_THAT(ShownToolbars(editor.File()), ElementsAre("MAIN", "EXTRA", "EXTRA"));
    EXPECT_THAT(ShownToolbars(editor.File("EXTRA")), IsEmpty());
    // Deleting a toolbar must also take its reference out of the other file's workspace, so one
    // "EXTRA" goes.
    Delete(InExtra("Toolbars/Copy of Build"));
    EXPECT_THAT(ShownToolbars(editor.File()), ElementsAre("MAIN", "EXTRA"));

    // Edit is copied once and pasted twice, the second time as a shortcut menu.
    CopyAndPaste("MAIN/Menus/Edit", InExtra("Menus"));
    editor.Choose("Paste", InExtra("Shortcut Menus"));
    EXPECT_EQ(workspace->GetWSPopRoot()->GetCount(), 2);

    Delete(InExtra("Quick Access Toolbars/Mine"));
    EXPECT_EQ(workspace->GetWSQATRoot()->GetTargetId(), "");
}

TEST_F(Editing, InATransferPanelTheFilesOwnWorkspacesFollowAndApplyStaysOff)
{
    // Has a workspace of its own, because the edit must show up there and ShownToolbars reads the
    // first one.
    FileBuilder other("OTHER");
    other.Workspace("Theirs");
    OpenBeside(other);

    editor.Choose("New Toolbar", OnRight("OTHER/Toolbars"));

    EXPECT_TRUE(editor.WaitForLabelEdit(1));
    // The new toolbar is referred to by OTHER's workspace alone. MAIN's list is unchanged, and so
    // is Apply, as the main file was not edited.
    EXPECT_THAT(ShownToolbars(RightFile()), ElementsAre("OTHER"));
    EXPECT_THAT(ShownToolbars(editor.File()), ElementsAre("MAIN"));
    EXPECT_FALSE(editor.IsEnabled("Apply"));
}

TEST_F(Editing, WhatIsCopiedInOnePanelIsPastedInTheOtherWithAllItNeeds)
{
    FileBuilder other("OTHER");
    // The tab gives the last paste of this test a node to land on.
    other.Tab("Theirs");
    OpenBeside(other);

    for (const QString path :
         {"Toolbars/Draw", "Menus/File", "Keyboard Shortcuts/Move", "Double Click Actions/ARC",
          "Quick Access Toolbars/Quick", "Legacy/Tablet Menus/Tablet Menu 1", "Legacy/Image Tile Menus/Tiles"}) {
        SCOPED_TRACE(path.toStdString());
        // Dropping the last part of the path gives the parent to paste into: "Legacy/Tablet
        // Menus/Tablet Menu 1" goes into "Legacy/Tablet Menus". OTHER has no element of that name
        // yet, so the pasted one keeps its name and the same path finds it.
        CopyAndPaste("MAIN/" + path, OnRight("OTHER/" + path.section('/', 0, -2)));
        EXPECT_EQ(Below(OnRight("OTHER/" + path)), Below("MAIN/" + path));
        EXPECT_TRUE(IsSelected(OnRight("OTHER/" + path)));
        EXPECT_TRUE(TreesAreFresh());
    }
    // A tab only refers to its panels, so pasting Home must bring Shapes and Tools into OTHER's
    // panels as well.
    CopyAndPaste("MAIN/Ribbon/Tabs/Home", OnRight("OTHER/Ribbon/Tabs/Theirs"));
    EXPECT_TRUE(IsSelected(OnRight("OTHER/Ribbon/Tabs/Home")));
    EXPECT_THAT(editor.Children(OnRight("OTHER/Ribbon/Panels")), ElementsAre("Shapes", "Tools"));
    EXPECT_FALSE(editor.IsEnabled("Apply"));
}

TEST_F(Editing, AFlyoutIntoAnotherFileEditsThatFilesToolbarAndNotItsNamesake)
{
    // The decoy has the same name as MAIN's toolbar. An edit that looked the flyout's toolbar up
    // by name alone would land here.
    extra.Toolbar("Arcs", {"Decoy"});
    extra.Toolbar("Borrowed", {">MAIN.Arcs"});
    Open();
    const QString flyout = "Toolbars/Borrowed/[0]";

    // MAIN's toolbar starts as "Arc, Circle". The separator is appended, Arc is deleted, and Wall
    // goes in after Circle, which makes "Circle, Wall, --".
    editor.Choose("Insert Separator", InExtra(flyout));
    Delete(InExtra(flyout + "/Arc"));
    CopyAndPaste(InExtra("Toolbars/Build/Wall"), InExtra(flyout + "/Circle"));

    EXPECT_EQ(Below("MAIN/Toolbars/Arcs"), "Circle, Wall, --");
    EXPECT_EQ(Below(InExtra("Toolbars/Arcs")), "Decoy");
    // All three commands were given below a node of EXTRA, yet the toolbar they changed belongs to
    // MAIN.
    EXPECT_FALSE(editor.File("EXTRA")->IsModified());
    EXPECT_TRUE(TreesAreFresh());

    // The other file keeps its flyout, which now shows nothing.
    Delete("MAIN/Toolbars/Arcs");
    EXPECT_EQ(Below(InExtra(flyout)), "");
    EXPECT_FALSE(editor.File("EXTRA")->IsModified());
}

TEST_F(Editing, AnEditBelowAFlyoutIntoTheMainFileShowsInBothPanels)
{
    FileBuilder other("OTHER");
    other.Toolbar("Own", {"Door"});
    // One flyout leads into the main file and one into OTHER itself, so the paste can be seen to
    // change the first and leave the second alone.
    other.Toolbar("Borrowed", {">MAIN.Arcs", ">OTHER.Own"});
    OpenBeside(other);

    CopyAndPaste(OnRight("OTHER/Toolbars/Own/Door"), OnRight("OTHER/Toolbars/Borrowed/[0]/Arc"));

    EXPECT_EQ(Below("MAIN/Toolbars/Arcs"), "Arc, Door, Circle");
    // The button is of no use without its command, so the paste must have brought that into the
    // main file too.
    EXPECT_TRUE(FindMacroById(editor.File(), "ID_Door"));
    EXPECT_EQ(Below(OnRight("OTHER/Toolbars/Borrowed/[1]")), "Door");
    EXPECT_TRUE(TreesAreFresh());
    // The command was given in the right panel, but it changed the main file, and that is what
    // turns Apply on.
    EXPECT_TRUE(editor.IsEnabled("Apply"));
}

TEST(ToolbarCommands, TheTabsDifferOnControlsAndOnFlyoutsWithoutAToolbar)
{
    for (const EditTab tab : kBothTabs) {
        SCOPED_TRACE(NameOf(tab));
        const bool isTransfer = tab == EditTab::kTransfer;
        Scene scene;
        // A flyout whose toolbar does not exist. The node is still shown, under the name it refers
        // to.
        scene.main.Toolbar("Broken", {">Gone"});
        scene.Open(tab);

        // With no toolbar to put the separator in, nothing is changed. The tabs differ in the
        // selection alone: Transfer drops it, Elements keeps it.
        scene.editor.Choose("Insert Separator", "MAIN/Toolbars/Broken/Gone");
        EXPECT_EQ(scene.editor.Selection(), isTransfer ? "" : "MAIN/Toolbars/Broken/Gone");
        // Draw has three children, and the one at index 2 is the control. Duplicating it does
        // nothing on either tab, so Apply is still off after both commands.
        scene.editor.Choose("Duplicate", "MAIN/Toolbars/Draw/[2]");
        EXPECT_FALSE(scene.editor.IsEnabled("Apply"));

        // A real edit elsewhere brings the trees in step, and the broken flyout must survive that.
        scene.editor.Choose("Insert Separator", "MAIN/Toolbars/Modify");
        EXPECT_EQ(scene.Below("MAIN/Toolbars/Broken"), "Gone");

        // Pasting the control does work on the Transfer tab, where Draw grows from three children
        // to four.
        scene.CopyAndPaste("MAIN/Toolbars/Draw/[2]", "MAIN/Toolbars/Draw/[2]");
        EXPECT_EQ(scene.editor.Children("MAIN/Toolbars/Draw").size(), isTransfer ? 4 : 3);
    }
}

TEST_F(Editing, CopyToRibbonPanelsMakesThePanelInTheFileAtTheRoot)
{
    Open();
    editor.Choose("Copy To Ribbon Panels", InExtra("Toolbars/Build"));
    // The new panel comes after Shapes and Tools, at index 2 of the main file, although the
    // toolbar belongs to EXTRA.
    EXPECT_TRUE(IsSelected("MAIN/Ribbon/Panels/[2]"));
    EXPECT_EQ(Below(InExtra("Ribbon/Panels")), "");
    EXPECT_TRUE(TreesAreFresh());
}

TEST_F(Editing, ImportedCommandsShowInTheCommandListAtOnce)
{
    Open();
    editor.SelectCommand("Quit");
    editor.Choose("Copy To Ribbon Panels", InExtra("Toolbars/Build"));
    // Wall is listed once for EXTRA and once for the copy that the new panel brought into MAIN.
    EXPECT_EQ(editor.Column(editor.Commands(), 1).count("Wall"), 2);

    // With a search typed in, the refilled list must still be filtered: it shows Circle of MAIN
    // and the Circle just brought into EXTRA, and no other command.
    user::Click(user::CentreOf(&editor.Control<QWidget>("IDC_COMMAND_SEARCH")));
    user::Type("circ");
    CopyAndPaste("MAIN/Toolbars/Arcs", InExtra("Toolbars"));
    EXPECT_THAT(editor.Column(editor.Commands(), 2), ElementsAre("MAIN", "EXTRA"));
}

TEST(ImportedCommands, ShowAtOnceOnTheNodesThatNameThemByTheirIds)
{
    // The lambdas capture nothing, so they convert to plain function pointers and take the scene
    // as an argument. Three routes that import the same command are held to the same result.
    const std::pair<const char*, void (*)(Scene&)> edits[] = {
        {"Copy To Ribbon Panels",
         [](Scene& scene) { scene.editor.Choose("Copy To Ribbon Panels", InExtra("Toolbars/Build")); }},
        {"a drop", [](Scene& scene) { scene.editor.Drag(InExtra("Toolbars/Build/Wall"), "MAIN/Toolbars/Draw"); }},
        {"a paste", [](Scene& scene) { scene.CopyAndPaste(InExtra("Toolbars/Build/Wall"), "MAIN/Toolbars/Draw"); }},
    };
    for (const auto& [name, edit] : edits) {
        SCOPED_TRACE(name);
        Scene scene;
        // MAIN names the command of EXTRA, but lacks it.
        scene.main.DoubleClick("TEXT", "Line")->SetMacroId("ID_Wall");
        scene.main.Shortcut("Line", "CTRL", "W")->SetMacroId("ID_Wall");
        scene.Open();
        // Checks the starting point: the ID leads to no command in MAIN, so the action has no
        // child until the edit brings Wall in.
        EXPECT_THAT(scene.editor.Children("MAIN/Double Click Actions/TEXT"), IsEmpty());

        edit(scene);
        EXPECT_THAT(scene.editor.Children("MAIN/Double Click Actions/TEXT"), ElementsAre("Wall"));
        EXPECT_TRUE(scene.editor.Has("MAIN/Keyboard Shortcuts/Wall"));
        EXPECT_TRUE(scene.TreesAreFresh());
    }
}

TEST_F(Editing, DeletingADoubleClickActionRevivesTheOneItOverrode)
{
    // MAIN has an action for LINE too. Deleting this one changes how MAIN's is to be shown,
    // although MAIN itself is not edited.
    extra.DoubleClick("LINE", "Wall");
    Open();
    Delete(InExtra("Double Click Actions/LINE"));
    EXPECT_TRUE(TreesAreFresh());
}

TEST_F(Editing, DeletingALaunchersCommandKeepsItsNodeSelected)
{
    Open();
    const Node launcher = "MAIN/Ribbon/Panels/Tools/Panel Dialog Box Launcher";
    // The launcher is a fixed place in the panel, empty at first. Deleting empties it again but
    // leaves the node, whose Delete is then grayed.
    CopyAndPaste("MAIN/Ribbon/Panels/Tools/Row 1/Move", launcher);
    Delete(launcher);
    EXPECT_TRUE(IsSelected(launcher));
    EXPECT_THAT(editor.Menu(launcher), testing::Contains("(Delete)"));
}

TEST_F(Editing, APasteThatFillsATabletRowShowsWhatFitted)
{
    Open();
    const Node row = "MAIN/Legacy/Tablet Menus/Tablet Menu 1/Row A";
    // The first call passes true and the second false, which leaves both commands on the
    // clipboard. The row has only one free column, so Arc fits and Move does not.
    PutElementOnClipboard(kClipCommand, FindMacroById(editor.File(), "ID_Arc"), true);
    PutElementOnClipboard(kClipCommand, FindMacroById(editor.File(), "ID_Move"), false);

    editor.Choose("Paste", row);

    EXPECT_THAT(prompts.TakeMessages(), ElementsAre("All of the nodes in this menu have been assigned."));
    EXPECT_EQ(Below(row), "Column 1: Line, Column 2: Arc");
    EXPECT_TRUE(IsSelected(row));
    // The paste was cut short with a message, but the part that fitted is a change and must be
    // possible to apply.
    EXPECT_TRUE(editor.IsEnabled("Apply"));
}

TEST_F(Editing, ShortcutPasteFollowsTheClipboardAndRefillsTheList)
{
    Open();
    // The shortcuts start as Line, Arc, Move. Duplicate replaces Line on the clipboard with Arc,
    // so the first Paste appends Arc: Line, Arc, Arc, Move, Arc. Circle is then copied and goes in
    // after Line.
    editor.Choose("Copy", "MAIN/Keyboard Shortcuts/Line");
    editor.Choose("Duplicate", "MAIN/Keyboard Shortcuts/Arc");
    editor.Choose("Paste", "MAIN/Keyboard Shortcuts");
    editor.ChooseOnCommand("Copy", "Circle");
    editor.Choose("Paste", "MAIN/Keyboard Shortcuts/Line");

    EXPECT_EQ(Below("MAIN/Keyboard Shortcuts"), "Line, Circle, Arc, Arc, Move, Arc");
    EXPECT_THAT(editor.Column(editor.Shortcuts(), 0),
                testing::UnorderedElementsAre("Line", "Circle", "Arc", "Arc", "Move", "Arc"));
}

TEST_F(Editing, TheShortcutListDeletesAShortcutThatTheTreeDoesNotShow)
{
    extra.Shortcut("Wall", "CTRL", "W");
    Open();
    auto& files = editor.Control<QComboBox>("IDC_FILE_COMBO");
    // Picks the entry by its data, so the test does not depend on its caption. The list must show
    // the shortcuts of EXTRA beside those of MAIN for what follows.
    user::Pick(files, files.itemText(files.findData(0)));
    editor.Select("MAIN/Keyboard Shortcuts/Line");

    for (const char* name : {"Wall", "Arc"}) {
        user::Click(editor.SpotOfRow(editor.Shortcuts(), name));
        // Both the choice and the answer are set up before the right click, since the menu and the
        // question open while the click is handled.
        prompts.WillChooseEntry("Delete");
        prompts.WillAnswer(Answer::Yes);
        user::Click(editor.SpotOfRow(editor.Shortcuts(), name), Qt::RightButton);
        // The tree still has Line selected, so deleting through the list must not change what the
        // properties show.
        EXPECT_EQ(editor.Value("Name"), "Line");
    }

    EXPECT_EQ(ShortcutsOf(editor.File("EXTRA"))->GetCount(), 0);
    EXPECT_EQ(Below("MAIN/Keyboard Shortcuts"), "Line, Move");
    EXPECT_THAT(editor.Column(editor.Shortcuts(), 0), testing::UnorderedElementsAre("Line", "Move"));
}

TEST_F(Editing, ThePropertiesFollowTheSelectionOfEachCommand)
{
    Open();
    Delete("MAIN/Toolbars/Arcs");
    // The properties show the node selected after the delete, which is the next toolbar. After a
    // paste they show the pasted element.
    EXPECT_EQ(editor.Value("Name"), "Modify");
    CopyAndPaste("MAIN/Menus/Edit", "MAIN/Menus");
    EXPECT_EQ(editor.Value("Name"), "Copy of Edit");
    // This was the only quick access toolbar, so the selection has no neighbour to go to and the
    // properties are empty.
    Delete("MAIN/Quick Access Toolbars/Quick");
    EXPECT_THAT(editor.Properties(), IsEmpty());
}

// No tree lists contextual tab states, so their nodes are put in by hand.
TEST_F(Editing, ContextualTabStatesLoseTabsAndToggleTheirSetting)
{
    CNyRibbonTabSelector* stored = main.Group()->GetRibbonRoot()->GetTabSelectorCollection()->Insert(kAppend, "TS");
    for (const char* id : {"TAB_Home", "TAB_View"})
        stored->InsertTabId(kAppend, id);
    Open(EditTab::kTransfer);
    // Takes the collection from the file that the editor works on, so that the nodes below point
    // at the objects its commands will change.
    auto* states = editor.File()->GetMenuGroup()->GetRibbonRoot()->GetTabSelectorCollection();
    const auto add = [&](CuiNodeKind kind, CNyObject* object, const QString& label, const Node& parent) {
        editor.Tree().InsertNode({kind, object, editor.File()}, label, 0, editor.Item(parent));
    };
    // Parents go in before their children, because the parent is looked up by its path in the
    // tree.
    add(CuiNodeKind::kRibbonContextualTabStates, states, "States", "MAIN/Ribbon");
    add(CuiNodeKind::kRibbonContextualTabState, states->GetAt(0), "State", "MAIN/Ribbon/States");
    for (CNyRibbonTabSource* tab : *TabsOf(editor.File()))
        add(CuiNodeKind::kRibbonStateTab, tab, tab->GetName(), "MAIN/Ribbon/States/State");

    EXPECT_THAT(editor.Menu("MAIN/Ribbon/States/State"), ElementsAre("Find..."));
    // Deleting the tab's node takes only its ID out of the state, so TAB_Home is left.
    Delete("MAIN/Ribbon/States/State/View");
    EXPECT_THAT(states->GetAt(0)->GetTabIds(), ElementsAre("TAB_Home"));

    // The first choice must turn the setting on and the second off again. The test thus expects it
    // to start off, and leaves it that way.
    for (const bool shown : {true, false}) {
        // Each command brings the tree in step, which takes the hand-made nodes away.
        add(CuiNodeKind::kRibbonContextualTabStates, states, "States", "MAIN/Ribbon");
        editor.Choose("Only show items in use", "MAIN/Ribbon/States");
        EXPECT_EQ(ReadShowEmptyRibbonTabSelector(), shown);
    }
}

} // namespace
