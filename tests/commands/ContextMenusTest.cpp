/*
 * Compares the context menu of a tree node, joined with "|", against literal expected text. A
 * table groups node paths that share a menu, and the first test opens it for every path on both
 * tabs, adding the closing search entries itself. The later tests leave the table and cover what
 * depends on state: the files in the tree, the keyboard route to a menu, and the clipboard. In the
 * expected text "-" is a separator and an entry in parentheses is grayed.
 */
#include "commands/Scene.h"

#include <QFile>

namespace {

using ContextMenus = SceneTest;

struct MenuCase
{
    // Paths below "MAIN/" that share one menu. A part in brackets is a child's index and "--" is a
    // separator's label.
    QStringList nodes;
    /// Up to "Find...", with an empty clipboard.
    QString entries;
    /// Where the Transfer tab differs.
    QString transferEntries;
};

const QString kQuick = "Quick Access Toolbars/Quick";
const QString kShapes = "Ribbon/Panels/Shapes";
const QString kTablet = "Legacy/Tablet Menus/Tablet Menu 1";
// The fragments end in "-|" so that they can be chained and still be followed by "Find...".
// Without the last bar two entries would run together.
const QString kEdits = "Rename|Delete|-|Duplicate|Copy|(Paste)|-|";
const QString kEditsNoRename = "(Rename)|Delete|-|Duplicate|Copy|(Paste)|-|";
const QString kMenuHead = "New Menu|New Sub-menu|-|Insert Separator|-|";
const QString kToolbarHead = "New Toolbar|New Flyout|-|Insert Separator|-|";
const QString kQuickHead = "Insert Separator|-|New Quick Access Toolbar|New Drop-down|-|";
const QString kRowHead = "New Panel|New Row|New Sub-Panel|New Drop-down|Add Separator|-|";
// Has the same entries as the tail of kEdits, but with Copy before Duplicate and no separator
// after Paste's neighbours changed, so the two are not interchangeable.
const QString kCopyFirst = "Delete|-|Copy|Duplicate|(Paste)|-|";

// Built at start-up from the strings above. Objects of one source file are initialized from top to
// bottom, so those strings must stay above the table.
const MenuCase kMenuCases[] = {
    {{"Toolbars"}, "New Toolbar|-|(Paste)|-|"},
    {{"Toolbars/Draw"}, "Copy To Ribbon Panels|" + kToolbarHead + kEdits},
    {{"Toolbars/Draw/Line"}, kToolbarHead + kEdits, kToolbarHead + kEditsNoRename},
    {{"Toolbars/Draw/Arcs"}, kToolbarHead + kEdits},
    {{"Toolbars/Draw/[2]", "Toolbars/Modify/--"}, kToolbarHead + kEditsNoRename},
    {{"Menus"}, "New Menu|-|(Paste)|-|"},
    {{"Shortcut Menus"}, "New Shortcut Menu|-|(Paste)|-|"},
    {{"Menus/File", "Menus/File/Recent", "Shortcut Menus/Grips", "Shortcut Menus/Grips/Edit"}, kMenuHead + kEdits},
    {{"Menus/File/Open", "Shortcut Menus/Grips/Move"}, kMenuHead + kEditsNoRename},
    {{"Keyboard Shortcuts", "Legacy", "Legacy/Tablet Menus", kTablet + "/Row A"}, "(Paste)|-|"},
    {{"Keyboard Shortcuts/Line", kShapes + "/Row 1/Line"}, kEdits},
    {{"Double Click Actions"}, "New Double Click Action|-|(Paste)|-|"},
    {{"Double Click Actions/LINE"}, "New Double Click Action|-|" + kEdits},
    {{"Double Click Actions/LINE/Line"}, "New Double Click Action|-|" + kEditsNoRename},
    {{"Quick Access Toolbars"}, "New Quick Access Toolbar|-|(Paste)|-|"},
    {{kQuick}, kQuickHead + kEdits},
    {{kQuick + "/Open", kQuick + "/Undo", kQuick + "/Undo/Undo"},
     kQuickHead + "Rename|" + kCopyFirst,
     kQuickHead + kEdits},
    {{kQuick + "/--"}, kQuickHead + "(Rename)|" + kCopyFirst, kQuickHead + kEditsNoRename},
    {{kQuick + "/Undo/Primary Command", kShapes + "/Row 1/Arc/Primary Command"}, "(Delete)|-|Copy|(Paste)|-|"},
    {{"Ribbon", "Legacy/Digitizer Buttons"}, ""},
    {{"Ribbon/Tabs"}, "New Tab|-|"},
    {{"Ribbon/Tabs/Home"}, "New Tab|-|" + kEdits},
    {{"Ribbon/Tabs/Home/Shapes"}, "New Tab|-|(Rename)|Delete|-|"},
    {{"Ribbon/Panels"}, "New Panel|-|(Paste)|-|"},
    {{kShapes}, "New Panel|New Row|-|" + kEdits},
    {{kShapes + "/Panel Dialog Box Launcher"}, "(Delete)|Copy|(Paste)|"},
    {{kShapes + "/Row 1"}, kRowHead + "(Rename)|" + kCopyFirst, kRowHead + kEditsNoRename},
    {{kShapes + "/Row 1/Arc"}, "Insert Separator|-|" + kEdits},
    {{kShapes + "/Row 2/--"}, kEditsNoRename},
    {{kShapes + "/Row 2/Sub-Panel 1"}, "New Panel|New Row|New Sub-Panel|-|" + kEditsNoRename},
    {{kShapes + "/<SLIDEOUT>"}, "New Panel|New Row|"},
    {{kTablet}, kCopyFirst},
    {{kTablet + "/Row A/[0]"}, "Clear Assignment|-|Copy|Duplicate|(Paste)|-|"},
    {{"Legacy/Digitizer Buttons/Click"}, "New Button|-|(Paste)|-|"},
    {{"Legacy/Digitizer Buttons/Click/[0]"}, "New Button|Clear Assignment|" + kCopyFirst},
    {{"Legacy/Image Tile Menus"}, "New Image Tile Menu|-|(Paste)|-|"},
    {{"Legacy/Image Tile Menus/Tiles", "Legacy/Image Tile Menus/Tiles/Line"}, "Rename|" + kCopyFirst},
};

// An empty clipboard is part of the setup, which is why Paste is grayed throughout the table. The
// scene is new for each tab, but shared by all nodes of that tab, as opening a menu chooses
// nothing.
TEST(ContextMenusOfBothTabs, EveryKindOfNodeHasItsEntriesInOrder)
{
    for (const EditTab tab : kBothTabs) {
        SCOPED_TRACE(NameOf(tab));
        Scene scene;
        scene.Open(tab);
        for (const auto& [nodes, entries, transferEntries] : kMenuCases) {
            // An empty transferEntries means "same as on the other tab". "Ribbon" with its empty
            // entries thus expects "Find...|Replace..." on the Elements tab and "Find..." on the
            // Transfer tab.
            const QString expected = tab == EditTab::kElements   ? entries + "Find...|Replace..."
                                     : transferEntries.isEmpty() ? entries + "Find..."
                                                                 : transferEntries + "Find...";
            for (const QString& node : nodes)
                EXPECT_EQ(scene.editor.Menu("MAIN/" + node).join('|'), expected) << node.toStdString();
        }
    }
}

TEST_F(ContextMenus, OnlyTheElementsTabHasMenusForFiles)
{
    // A second file of the main group is not loaded.
    main.File()->AddPartialFile(editor.host.Save(*FileBuilder("MAIN").File(), "twin.cuix"));
    Open();
    // Gives EXTRA a backup file, so its Restore is enabled below while that of MAIN is grayed.
    QFile::copy(editor.host.Path("extra.cuix"), editor.File("EXTRA")->GetBackupFilePath());

    EXPECT_EQ(editor.Menu("MAIN").join('|'), "Rename|(Restore)|Reset|-|Find...|Replace...");
    EXPECT_EQ(editor.Menu("MAIN/Partial Customization Files/EXTRA").join('|'),
              "Unload|Save As...|-|Rename|Restore|(Reset)|-|Find...|Replace...");
    EXPECT_EQ(editor.Menu("MAIN/Partial Customization Files").join('|'),
              "Load partial customization file|-|Find...|Replace...");
    // The index picks the twin, which cannot be told from the main file by its group name. It is
    // listed, yet has no menu.
    EXPECT_THAT(editor.Menu("MAIN/Partial Customization Files/[0]"), testing::IsEmpty());

    // The same editor goes on with the other tab, where the file's node loses its menu but the
    // nodes below it keep theirs, without "Replace...".
    editor.ShowTab("Transfer");
    EXPECT_THAT(editor.Menu("MAIN"), testing::IsEmpty());
    EXPECT_EQ(editor.Menu("MAIN/Workspaces").join('|'), "New Workspace|-|(Rename)|(Delete)|-|(Paste)|-|Find...");
    EXPECT_EQ(editor.Menu("MAIN/Workspaces/[0]").join('|'),
              "New Workspace|Set Current|Set Default|-|" + kEdits + "Find...");
}

TEST_F(ContextMenus, ShiftF10OpensTheMenuOfTheCurrentNodeOrRowAsARightClickDoes)
{
    Open();
    // The first TakeMenu drops a menu left by an earlier step, so that a key press that opens
    // nothing cannot pass with the old one.
    const auto byKeyboard = [&] {
        prompts.TakeMenu();
        user::Key(Qt::Key_F10, Qt::ShiftModifier);
        return prompts.TakeMenu();
    };
    for (const QString tab : {"Elements Customization", "Transfer"}) {
        editor.ShowTab(tab);
        for (const QString node : {"MAIN/Toolbars/Draw", "MAIN/Menus/File/Open"}) {
            SCOPED_TRACE((tab + ": " + node).toStdString());
            const QStringList menu = editor.Menu(node);
            ASSERT_FALSE(menu.isEmpty());
            // Moves the current node away and back, so the key press works on a fresh selection
            // and not on what the right click left behind.
            editor.Select("MAIN");
            editor.Select(node);
            EXPECT_EQ(byKeyboard(), menu);
        }
    }

    editor.ShowTab("Elements Customization");
    // The same comparison for a row of the command list, here with the keyboard first and the
    // right click second.
    editor.SelectCommand("Line");
    const QStringList menu = byKeyboard();
    EXPECT_THAT(menu, testing::Contains("New command"));
    user::Click(editor.SpotOfRow(editor.Commands(), "Line"), Qt::RightButton);
    EXPECT_EQ(menu, prompts.TakeMenu());
}

TEST_F(ContextMenus, PasteIsOfferedWhereTheClipboardFitsAndOnlyWhileItsElementExists)
{
    Open();
    // Looks for a whole entry, so a grayed "(Paste)" does not count as an offer.
    const auto canPaste = [&](const QString& node) { return editor.Menu("MAIN/" + node).contains("Paste"); };

    // A copied toolbar fits the category, a toolbar and a button within one, but no node of
    // another kind.
    editor.Choose("Copy", "MAIN/Toolbars/Modify");
    EXPECT_TRUE(canPaste("Toolbars") && canPaste("Toolbars/Draw") && canPaste("Toolbars/Draw/Line"));
    EXPECT_FALSE(canPaste("Menus") || canPaste("Menus/File/Open") || canPaste("Keyboard Shortcuts"));
    // The clipboard is not refilled here. Paste goes because the copied toolbar is gone, and below
    // because its whole file is unloaded.
    Delete("MAIN/Toolbars/Modify");
    EXPECT_FALSE(canPaste("Toolbars"));

    editor.Choose("Copy", InExtra("Toolbars/Build"));
    editor.Choose("Unload", "MAIN/Partial Customization Files/EXTRA");
    EXPECT_FALSE(canPaste("Toolbars"));

    // A command from the list fits where commands are held, but not a category of categories or a
    // tablet menu as a whole.
    editor.ChooseOnCommand("Copy", "Circle");
    EXPECT_TRUE(canPaste("Keyboard Shortcuts") && canPaste(kQuick + "/Open") && canPaste(kShapes + "/Row 1/Line"));
    EXPECT_FALSE(canPaste("Legacy") || canPaste(kTablet));
}

} // namespace
