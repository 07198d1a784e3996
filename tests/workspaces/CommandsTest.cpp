/*
 * Drives the workspace commands as a user would, through menus, keys and drags, and checks the
 * right-hand tree, the property pane, the model and whether Apply is enabled. The first tests work
 * on the Workspaces page; those of TransferWorkspaces work on the Transfer page, where each side
 * has its own file. Questions have to be given their answer before the key or command that raises
 * them. Labels carry the marks for the default and the current workspace, so the path of a
 * workspace changes when a mark moves.
 */
#include "WorkspacesFixture.h"
#include "controls/tree/CuiTreeCtrl.h"
#include "rules/Clipboard.h"

#include <QMenu>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using WorkspaceCommands = WorkspacesFixture;

TEST_F(WorkspaceCommands, EachNodeHasItsMenu)
{
    // The clipboard outlives a test, so without this Paste might be enabled by an earlier copy and
    // the expected menus would not match.
    ClearElementClipboard();
    Open();
    // Entries are joined by '|'. A "-" is a separator, and parentheses mark an entry that is
    // disabled.
    const std::pair<QString, QString> menus[] = {
        {"Workspaces", "New Workspace|-|(Rename)|(Delete)|-|(Paste)"},
        {kHome, "Customize Workspace|-|New Workspace|Set Current|Set Default|-|Rename|Delete|-|Duplicate|Copy|(Paste)"},
        {kHome + "/Menus/File", "Remove from Workspace"},
        {kHome + "/Quick Access Toolbars", ""},
        {kHome + "/Palettes/Layers", ""},
        {kHome + "/Ribbon Tabs/Start/Lines", ""},
    };
    for (const auto& [path, menu] : menus) {
        EXPECT_EQ(editor.Menu(OnRight(path)).join('|'), menu);
        // A question would fail the test.
        if (menu.isEmpty())
            user::Key(Qt::Key_Delete);
    }
    EXPECT_THAT(editor.Menu("MAIN/Toolbars/Draw"), IsEmpty());
    EXPECT_FALSE(editor.IsEnabled("Apply"));
}

TEST_F(WorkspaceCommands, ANewWorkspaceComesLastAndAsksForItsName)
{
    Open();
    // Chosen on Plain, the command still adds the workspace behind Spare, at the end of the list.
    editor.Choose("New Workspace", OnRight("Workspaces/Plain"));
    ASSERT_TRUE(editor.Tree(1).IsEditingLabel());
    user::TypeOver("Mine");
    user::Key(Qt::Key_Return);
    EXPECT_THAT(Right("Workspaces"), ElementsAre("Home Default(current)", "Plain", "Spare", "Mine"));
    EXPECT_EQ(editor.Value("Name"), "Mine");
    EXPECT_GT(Workspace("Mine").GetWSPaletteRoot()->GetCount(), 0);
    EXPECT_TRUE(editor.IsEnabled("Apply"));

    // Keys typed before the command has even run belong to the name too, and not to the tree's type-ahead.
    editor.Select(OnRight("Workspaces"));
    // The menu is worked while it is still open: Return takes its first entry, New Workspace, and
    // the name with its closing newline follows at once, before any label editor can exist.
    editor.prompts.WillWorkMenu([](QMenu&) {
        user::Key(Qt::Key_Return);
        user::Type("Plan B\n");
    });
    user::Key(Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_THAT(Right("Workspaces"), ElementsAre("Home Default(current)", "Plain", "Spare", "Mine", "Plan B"));
    EXPECT_EQ(editor.Selection(1), "Workspaces/Plan B");
}

TEST_F(WorkspaceCommands, CopiesFollowTheWorkspaceOrEndTheList)
{
    Open();
    editor.Choose("Duplicate", OnRight(kHome));
    // The name of the copy is generated, so it is read from the tree, where the copy comes
    // directly after its original.
    const QString copy = Right("Workspaces").at(1);
    EXPECT_EQ(editor.Value("Name"), copy);
    EXPECT_THAT(Right("Workspaces/[1]/Toolbars"), ElementsAre("Draw", "View"));

    // The pane and the rename follow the keyboard.
    user::Key(Qt::Key_Up);
    EXPECT_EQ(editor.Value("Name"), "Home");
    user::Key(Qt::Key_F2);
    user::TypeOver("First");
    user::Key(Qt::Key_Return);
    EXPECT_THAT(NamesOf(*editor.File()->GetWorkspaceRoot()), ElementsAre("First", copy, "Plain", "Spare"));

    editor.Choose("Copy", OnRight("Workspaces/First"));
    editor.Choose("Paste", OnRight("Workspaces/Plain"));
    // The list was First, the copy, Plain, Spare. Pasting on Plain (index 2) inserts right after
    // it, at index 3.
    EXPECT_EQ(editor.Tree(1).currentItem(), editor.Item(OnRight("Workspaces/[3]")));
    editor.Choose("Paste", OnRight("Workspaces"));
    // Pasting on the folder appends: five workspaces are there by now, so the new one gets index
    // 5.
    EXPECT_EQ(editor.Tree(1).currentItem(), editor.Item(OnRight("Workspaces/[5]")));
    EXPECT_THAT(Right("Workspaces/[5]/Menus"), ElementsAre("File"));
}

TEST_F(WorkspaceCommands, ARefusedOrCancelledRenameKeepsTheName)
{
    Open();
    // A name in use and a blank one are each refused with a message, while "a*b" is dropped
    // without one. Each round looks for Plain again, so it also shows that the round before left
    // the name alone.
    const std::pair<QString, QStringList> cases[] = {
        {"Spare", {"The name, Spare, is already in use.\tYou will need to enter a different name."}},
        {" ", {"The name must be at least one character long."}},
        {"a*b", {}},
    };
    for (const auto& [name, messages] : cases) {
        editor.Choose("Rename", OnRight("Workspaces/Plain"));
        user::TypeOver(name);
        user::Key(Qt::Key_Return);
        EXPECT_EQ(editor.prompts.TakeMessages(), messages);
    }
    user::Key(Qt::Key_F2);
    user::TypeOver("Other");
    user::Key(Qt::Key_Escape);
    EXPECT_EQ(editor.Selection(1), "Workspaces/Plain");
    EXPECT_FALSE(editor.IsEnabled("Apply"));
}

TEST_F(WorkspaceCommands, TheMarksMoveAndOutliveTheirWorkspace)
{
    Open();
    editor.Choose("Set Current", OnRight("Workspaces/Plain"));
    editor.Choose("Set Default", OnRight("Workspaces/Spare"));
    // Each mark is held by one workspace at a time, so Home loses both of them here.
    EXPECT_THAT(Right("Workspaces"), ElementsAre("Home", "Plain (current)", "Spare Default"));

    // Answering No must leave Plain at index 1, or the next line would delete another workspace.
    editor.Choose("Delete", OnRight("Workspaces/[1]"), Answer::No);
    editor.Choose("Delete", OnRight("Workspaces/[1]"), Answer::Yes);
    // Plain was the current workspace; the mark passes to Home. The selection goes to Spare, which
    // followed Plain.
    EXPECT_THAT(Right("Workspaces"), ElementsAre("Home (current)", "Spare Default"));
    EXPECT_EQ(editor.Value("Name"), "Spare");
    // The first pass deletes Spare, so Home takes over the default mark and the selection. The
    // second deletes Home, which leaves just the folder and an empty pane.
    for (const char* selected : {"Workspaces/Home Default(current)", "Workspaces"}) {
        editor.prompts.WillAnswer(Answer::Yes);
        user::Key(Qt::Key_Delete);
        EXPECT_EQ(editor.Selection(1), selected);
    }
    EXPECT_THAT(editor.Properties(), IsEmpty());
}

TEST_F(WorkspaceCommands, RemovingAReferenceLeavesItsElement)
{
    Open();
    // Draw is followed by View, which is selected next. The other three are the last of their kind
    // in the workspace, so the selection goes up to their folder.
    const std::pair<QString, QString> cases[] = {
        {"/Toolbars/Draw", "/Toolbars/View"},
        {"/Menus/File", "/Menus"},
        {"/Ribbon Tabs/Start", "/Ribbon Tabs"},
        {"/Quick Access Toolbars/Quick", "/Quick Access Toolbars"},
    };
    for (const auto& [removed, selected] : cases) {
        editor.Select(OnRight(kHome + removed));
        editor.prompts.WillAnswer(Answer::Yes);
        user::Key(Qt::Key_Delete);
        EXPECT_FALSE(editor.Has(OnRight(kHome + removed)));
        EXPECT_EQ(editor.Selection(1), kHome + selected);
    }
    EXPECT_FALSE(Workspace("Home").GetWSQATRoot()->HasQuickAccessToolbar());
    // The file still has all three toolbars: what was deleted is the workspace's reference to
    // Draw.
    EXPECT_EQ(editor.File()->GetMenuGroup()->GetToolbars()->GetCount(), 3);
}

struct TransferWorkspaces : WorkspacesFixture
{
    TransferWorkspaces()
    {
        editor.Open(main.File(), {extra.File()});
        editor.ShowTab("Transfer");
    }
};

TEST_F(TransferWorkspaces, CommandsWorkOnTheFileOfTheirPanel)
{
    const qsizetype count = Right("[0]/Workspaces").size();
    editor.Choose("New Workspace", OnRight("[0]/Workspaces"));
    // Typing may start only once the label editor is open, or the keys would go to the tree.
    ASSERT_TRUE(editor.WaitForLabelEdit(1));
    user::TypeOver("Theirs");
    user::Key(Qt::Key_Return);
    editor.Choose("Set Default", OnRight("[0]/Workspaces/Theirs"));
    editor.Choose("Duplicate", OnRight("[0]/Workspaces/Theirs Default"));
    // One workspace is new and one is a duplicate. Both belong to the file on the right, so Apply
    // stays disabled until MAIN itself is changed below.
    EXPECT_EQ(Right("[0]/Workspaces").size(), count + 2);
    EXPECT_FALSE(editor.IsEnabled("Apply"));

    editor.Choose("Set Current", "MAIN/Workspaces/Plain");
    editor.Choose("Delete", "MAIN/Workspaces/Spare", Answer::Yes);
    // The current mark has moved to Plain, while Home keeps the default mark.
    EXPECT_THAT(editor.Children("MAIN/Workspaces"), ElementsAre("Home Default", "Plain (current)"));
    EXPECT_TRUE(editor.IsEnabled("Apply"));
}

TEST_F(TransferWorkspaces, APastedWorkspaceShowsTheElementsThatItBrings)
{
    editor.Choose("Copy", On("MAIN/" + kHome));
    editor.Choose("Paste", OnRight("[0]/Workspaces"));
    EXPECT_THAT(editor.Selection(1).toStdString(), HasSubstr("/Workspaces/Home"));
    // Draw and View are the toolbars that Home refers to; the copy brings them along, so that its
    // references lead somewhere in the new file.
    EXPECT_THAT(Right("[0]/Toolbars"), ElementsAre("Draw", "View"));

    // The same on the way back, into the Workspaces page.
    editor.Choose("Delete", "MAIN/Toolbars/View", Answer::Yes);
    editor.Choose("Copy", OnRight(editor.Selection(1)));
    editor.ShowTab(kTab);
    editor.Choose("Paste", OnRight("Workspaces"));
    EXPECT_THAT(editor.Children("MAIN/Toolbars"), testing::Contains("View"));
    EXPECT_TRUE(editor.Has(kExtra));
}

TEST_F(TransferWorkspaces, ADraggedWorkspaceMovesInItsPanelAndIsCopiedToTheOther)
{
    // A drag to the other panel copies: MAIN is unchanged, so Apply stays disabled.
    editor.Drag(On("MAIN/" + kHome), OnRight("[0]/Workspaces"));
    EXPECT_THAT(editor.Selection(1).toStdString(), HasSubstr("/Workspaces/Home"));
    EXPECT_THAT(Right("[0]/Menus"), ElementsAre("File"));
    EXPECT_FALSE(editor.IsEnabled("Apply"));

    // Within one panel the same gesture moves. Dropped on the upper half of Home, Spare lands
    // before it and is not duplicated.
    editor.Drag("MAIN/Workspaces/Spare", On("MAIN/" + kHome), Half::Upper);
    EXPECT_THAT(editor.Children("MAIN/Workspaces"), ElementsAre("Spare", "Home Default(current)", "Plain"));
    EXPECT_TRUE(editor.IsEnabled("Apply"));
}

} // namespace
