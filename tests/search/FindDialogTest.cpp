/*
 * Drives the find and replace dialog through its widgets and checks its status text, the editor's
 * tree and lists, and the files behind them. A test fills the builders first, calls Open, and then
 * either lets Work choose a tree menu entry or calls WillWork before pressing the button that
 * opens the dialog. Both hand over a callback that works the dialog while it is up. The helpers
 * that read or press controls go through `dialog`, which is set just before that callback runs, so
 * they belong inside it. What the editor shows afterwards is checked once the opening call has
 * returned.
 */
#include "controls/list/CuiListCtrl.h"
#include "lists/CommandList.h"
#include "lists/ShortcutList.h"
#include "support/editor/EditorDriver.h"
#include "support/model/FileBuilder.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

struct FindDialog : testing::Test
{
    void Open() { editor.Open(main.File(), {extra.File()}); }

    // Has to be called before the action that opens the dialog. The pointer is stored before
    // `work` runs, because Control, Status and Press dereference it. `work` is captured by value,
    // so the stored callback doesn't depend on the caller's function object.
    void WillWork(const std::function<void()>& work)
    {
        editor.prompts.WillWorkDialog([this, work](QDialog& shown) {
            dialog = &shown;
            work();
        });
    }

    void Work(const QString& entry, const Node& node, const std::function<void()>& work)
    {
        WillWork(work);
        editor.Choose(entry, node);
    }

    // The result of findChild is dereferenced unchecked, so a control of this name and type must
    // exist. The default type suits push buttons and check boxes; labels, combo boxes and tab bars
    // have to be named.
    template <class T = QAbstractButton>
    T& Control(const QString& name) const
    {
        return *dialog->findChild<T*>(name);
    }

    void Type(const QString& text, const QString& combo = "IDC_FIND_WHAT")
    {
        // TypeOver is given no widget, so the click has to put the focus into the right field
        // first.
        user::Click(user::CentreOf(Control<QComboBox>(combo).lineEdit()));
        user::TypeOver(text);
    }

    // Clicks six pixels from the left edge at half height. A check box reacts only over its
    // indicator and text, so the centre of a wide one could miss.
    void Toggle(const QString& box) { user::Click({&Control(box), {6, Control(box).height() / 2}}); }
    QString Status() const { return Control<QLabel>("IDC_FIND_STATUS").text(); }
    bool IsEnabled(const QString& name) const { return Control(name).isEnabled(); }
    QStringList History() const { return user::EntriesOf(Control<QComboBox>("IDC_FIND_WHAT")); }

    /// Gives the status afterwards.
    QString Press(const QString& label)
    {
        // The status is read even after "Close", so the dialog object has to outlive its closing.
        user::Press(*dialog, label);
        return Status();
    }

    // Stores the last status in a field, because the dialog's label is to be read only while the
    // callback runs. "Find Next" comes first, so "Replace All" starts from a search that already
    // has a hit.
    void ReplaceAll(const QString& text, const QString& replacement, const Node& node = "MAIN/Toolbars")
    {
        Work("Replace...", node, [&] {
            Type(text);
            Type(replacement, "IDC_REPLACE_WITH");
            Press("Find Next");
            status = Press("Replace All");
        });
    }

    // Fits only hits at the very start of a name. The count, such as "(1/2)", follows the full
    // stop without a space.
    static QString NameHit(const QString& label, const QString& count)
    {
        return "Search string found in tree node '" + label + "' property 'Name' at position 0." + count;
    }

    EditorDriver editor;
    FileBuilder main{"MAIN"};
    FileBuilder extra{"EXTRA"};
    // Not owned, and not reset when the dialog ends.
    QDialog* dialog = nullptr;
    QString status;
};

TEST_F(FindDialog, FindNextStepsThroughAllFilesAndStartsOver)
{
    // The tag and the percent sign must come through unchanged, so the status may neither drop
    // markup nor treat the label as a format string.
    main.Toolbar("Draw <b>%d");
    extra.Toolbar("Drawers");
    Open();
    Work("Find...", "MAIN/Toolbars", [&] {
        EXPECT_EQ(Status(), "Please specify search string.");
        EXPECT_FALSE(IsEnabled("IDC_FIND_NEXT") || IsEnabled("IDC_FIND_USAGES"));
        // Typed without a click, so the search field must have the focus when the dialog opens.
        user::Type("draw");
        EXPECT_EQ(Press("Find Next"), NameHit("Draw <b>%d", "(1/2)"));
        EXPECT_EQ(Press("Find Next"), NameHit("Drawers", "(2/2)"));
        EXPECT_EQ(Press("Find Next"), "Search completed (Found 2).");
        // The press after the closing message starts again at the first hit instead of staying at
        // the end.
        EXPECT_EQ(Press("Find Next"), NameHit("Draw <b>%d", "(1/2)"));

        // Case is ignored at first, which is why "draw" found "Draw". Toggling the box starts a
        // new search, and neither name holds the lower-case text.
        Toggle("IDC_IGNORE_CASE");
        EXPECT_EQ(Press("Find Next"), "Search completed (Found 0).");

        auto& scope = Control<QComboBox>("IDC_FILE_SCOPE");
        EXPECT_THAT(user::EntriesOf(scope), ElementsAre("Main Customization File(main.cuix)", "Partial CUI Files"));
        Toggle("IDC_RESTRICT_FILES");
        user::Pick(scope, "Partial CUI Files");
        Type("Draw");
        EXPECT_EQ(Press("Find Next"), NameHit("Drawers", "(1/1)"));
        // The second search differs from the stored entry only in case and adds none, yet the
        // field must keep the text as typed.
        EXPECT_THAT(History(), ElementsAre("draw"));
        EXPECT_EQ(Control<QComboBox>("IDC_FIND_WHAT").currentText(), "Draw");
        Press("Close");
        EXPECT_FALSE(dialog->isVisible());
    });
    EXPECT_EQ(editor.Selection(), "MAIN/Toolbars");
    EXPECT_FALSE(editor.IsEnabled("Apply"));
}

TEST_F(FindDialog, TheFindButtonSearchesOnlyCommandsAndEnterSteps)
{
    main.Toolbar("Lines", {"Arc", "Line"});
    Open();
    WillWork([&] {
        EXPECT_FALSE(IsEnabled("IDC_RESTRICT_FILES"));
        user::Type("Line");
        user::Key(Qt::Key_Return);
        // The toolbar "Lines" and its button hold the text too, but the total of two shows that
        // only the command's name and macro were searched. Position 5 in the macro comes right
        // after the five characters "^C^C_".
        EXPECT_EQ(Status(), "Search string found in command 'Line' property 'Command Name' at position 0.(1/2)");
        EXPECT_THAT(editor.Commands().GetSelectedRows(), ElementsAre(1));
        user::Key(Qt::Key_Return);
        EXPECT_EQ(Status(), "Search string found in command 'Line' property 'Macro' at position 5.(2/2)");
        EXPECT_THAT(History(), ElementsAre("Line", "Line"));
        user::Key(Qt::Key_Escape);
        EXPECT_FALSE(dialog->isVisible());
    });
    editor.Press("Find command or text");
    // Escape may end only the find dialog, not the editor below it.
    EXPECT_TRUE(editor.IsOpen());
}

TEST_F(FindDialog, FindUsagesSelectsEachNodeThatRunsTheCurrentCommand)
{
    // The button's own name no longer holds "Line", so a hit on it proves that usages go by the
    // command it runs.
    main.Toolbar("Draw", {"Line"})->GetItemAt(0)->SetName("Stroke");
    main.Menu("Top", "POP1", {">Sub"});
    main.Menu("Sub", {}, {"Line"});
    Open();
    editor.SelectCommand("Line");
    WillWork([&] {
        EXPECT_EQ(Press("Find Usages"), "Command found in tree node 'Stroke' (1/2).");
        EXPECT_EQ(editor.Selection(), "MAIN/Toolbars/Draw/Stroke");
        EXPECT_THAT(editor.Properties(), testing::Contains("Name=Stroke"));
        EXPECT_FALSE(IsEnabled("IDC_FIND_NEXT"));
        Press("Find Usages");
        EXPECT_EQ(editor.Selection(), "MAIN/Menus/Top/Sub/Line");
        EXPECT_EQ(Press("Find Usages"), "Search completed (Found 2).");
        // Typing a text turns from the usages of the selected command to a text search, so the two
        // buttons swap their states.
        Type("Arc");
        EXPECT_TRUE(IsEnabled("IDC_FIND_NEXT"));
        EXPECT_FALSE(IsEnabled("IDC_FIND_USAGES"));
    });
    editor.Press("Find command or text");
}

TEST_F(FindDialog, FindUsagesReachesShortcutsDoubleClickActionsAndQuickAccessItems)
{
    main.QuickAccessToolbar("Quick")->InsertItem<CNyQuickAccessToolbarStandardItem>(kAppend)->SetId("ID_Line");
    main.DoubleClick("ARC", "Line");
    // Decoys: an object named like the command that runs another one, and a shortcut of another
    // command. Neither may raise the total above three.
    main.DoubleClick("LINE", "Arc");
    main.Shortcut("Arc", "CTRL", "A");
    main.Shortcut("Line", "CTRL", "L");
    // A macro that holds the name would be a second hit on each node.
    main.Command("Line")->SetMacro("^C^C_L ");
    Open();
    editor.SelectCommand("Line");
    WillWork([&] {
        for (const char* node : {"MAIN/Keyboard Shortcuts/Line", "MAIN/Double Click Actions/ARC",
                                 "MAIN/Quick Access Toolbars/Quick/Line"}) {
            Press("Find Usages");
            EXPECT_EQ(editor.Selection(), node);
        }
        EXPECT_EQ(Press("Find Usages"), "Search completed (Found 3).");
    });
    editor.Press("Find command or text");
}

TEST_F(FindDialog, FindUsagesReachesQuickAccessCommandButtonsAndTheCommandsOfSplitButtons)
{
    main.QuickAccessToolbar("Quick", {"Arc", "Line"});
    CNyRibbonPanelSource* panel = main.Panel("Shapes", {{">Line"}});
    // Casting to references makes a panel of another shape fail with an exception instead of a
    // null pointer.
    auto& splitButton =
        dynamic_cast<CNyRibbonSplitButton&>(*dynamic_cast<CNyRibbonRow&>(*panel->GetRowAt(0)).GetItemAt(0));
    splitButton.SetText("Bows");
    // The primary command and the button's own entry both run Line and count as two usages; the
    // quick access button is the third.
    splitButton.GetPrimaryCommand()->SetMacroId("ID_Line");
    Open();
    editor.SelectCommand("Line");
    WillWork([&] {
        for (const char* node :
             {"MAIN/Quick Access Toolbars/Quick/Line", "MAIN/Ribbon/Panels/Shapes/Row 1/Bows/Primary Command",
              "MAIN/Ribbon/Panels/Shapes/Row 1/Bows/Line"}) {
            Press("Find Usages");
            EXPECT_EQ(editor.Selection(), node);
        }
        EXPECT_EQ(Press("Find Usages"), "Search completed (Found 3).");
    });
    editor.Press("Find command or text");
}

TEST_F(FindDialog, ATransferPanelFindsOnlyNamesInItsOwnFile)
{
    // The description "Lines" and the toolbar in the other file match as well, but only the
    // button's name may count, hence "(1/1)".
    main.Toolbar("Draw", {"Line"})->SetDescription("Lines");
    extra.Toolbar("Lines");
    Open();
    editor.ShowTab("Transfer");
    Work("Find...", "MAIN/Toolbars", [&] {
        EXPECT_EQ(Control<QTabBar>("IDC_FIND_TABS").count(), 1);
        user::Type("line");
        EXPECT_EQ(Press("Find Next"), NameHit("Line", "(1/1)"));
        EXPECT_FALSE(IsEnabled("IDC_FIND_USAGES") || IsEnabled("IDC_RESTRICT_FILES"));
    });
    // The right side holds a new file with nothing in it, so hits from the left side would show up
    // here.
    Work("Find...", OnRight("New File/Toolbars"), [&] {
        user::Type("line");
        EXPECT_EQ(Press("Find Next"), "Search completed (Found 0).");
    });
}

TEST_F(FindDialog, ReplaceAllRewritesEachPropertyOnceAndShowsItEverywhere)
{
    main.Toolbar("Lines", {"Line"})->SetDescription("LINE on line");
    main.Toolbar("Draw", {">Lines"});
    main.Shortcut("Line", "CTRL", "L");
    main.Shortcut("Line", "CTRL", "K");
    main.DoubleClick("ARC", "Line");
    main.Tab("Line tab", {"Line panel"});
    main.Panel("Line panel");
    Open();
    // The replacement itself contains the search text. A property reached by several paths, like
    // the toolbar that also hangs below Draw, must therefore be rewritten once; a second pass
    // would turn "Polyline" into "PolyPolyline".
    ReplaceAll("line", "Polyline", "MAIN/Toolbars/Lines");

    // Counts hits, not changed properties: a shared command is hit again at the places that show
    // it.
    EXPECT_EQ(status, "Search completed (Found 18).");
    EXPECT_THAT(editor.Children("MAIN/Toolbars/Polylines"), ElementsAre("Polyline"));
    EXPECT_THAT(editor.Children("MAIN/Toolbars/Draw/Polylines"), ElementsAre("Polyline"));
    EXPECT_THAT(editor.Children("MAIN/Keyboard Shortcuts"), ElementsAre("Polyline", "Polyline"));
    EXPECT_THAT(editor.Children("MAIN/Double Click Actions/ARC"), ElementsAre("Polyline"));
    EXPECT_THAT(editor.Children("MAIN/Ribbon/Tabs/Polyline tab"), ElementsAre("Polyline panel"));
    EXPECT_THAT(editor.Column(editor.Commands(), kCommandNameColumn), ElementsAre("Polyline"));
    EXPECT_EQ(editor.Value("Description"), "Polyline on Polyline");
    editor.Press("Apply");
    // The macro is still found by its old id, so replacing changes the name and the macro text but
    // not the id that other elements refer to.
    EXPECT_EQ(editor.Saved()->GetMenuGroup()->GetMacroGroups()->FindMacroById("ID_Line")->GetMacro(), "^C^C_Polyline ");
}

TEST_F(FindDialog, ReplaceGoesHitByHitAndReachesSubMenus)
{
    main.Menu("&Top zoom", "POP1", {">Sub zoom"});
    main.Menu("Sub zoom", {});
    // Without its ampersand this name reads "Zoom" and is the third hit, but the stored text
    // doesn't contain "zoom", so replacing leaves it alone.
    main.Menu("Zo&om", "POP2");
    Open();
    Work("Replace...", "MAIN/Toolbars", [&] {
        Type("zoom");
        EXPECT_FALSE(IsEnabled("IDC_REPLACE"));
        const QString first = Press("Find Next");
        EXPECT_EQ(Press("Replace"), first) << "a text can't be replaced by nothing";
        Type("ZOOM", "IDC_REPLACE_WITH");
        // Enter in the replacement field must end on the first hit; a step forward would name the
        // sub menu instead.
        user::Key(Qt::Key_Return);
        EXPECT_EQ(Status(), first);

        Press("Replace");
        // Replacing moves on to the next hit by itself, and the path to it already holds the
        // parent's new name.
        EXPECT_EQ(editor.Selection(), "MAIN/Menus/Top ZOOM/Sub zoom");
        Press("Replace");
        EXPECT_EQ(Press("Replace"), "Search completed (Found 3).");
        EXPECT_FALSE(IsEnabled("IDC_REPLACE") || IsEnabled("IDC_REPLACE_ALL"));
    });
    EXPECT_THAT(editor.Children("MAIN/Menus/Top ZOOM"), ElementsAre("Sub ZOOM"));
    EXPECT_THAT(NamesOf(*editor.File()->GetMenuGroup()->GetPopMenus()), ElementsAre("&Top ZOOM", "Sub ZOOM", "Zo&om"));
}

TEST_F(FindDialog, ReplacesNamesOnlyInTheFileThatTheTreeShows)
{
    main.Toolbar("Old bar")->SetDescription("Old text");
    extra.Toolbar("Old walls");
    Open();
    user::Pick(editor.Control<QComboBox>("IDC_FILE_COMBO"), "EXTRA");
    ReplaceAll("Old", "New", "EXTRA/Toolbars");

    EXPECT_THAT(editor.Children("EXTRA/Toolbars"), ElementsAre("New walls"));
    // The tree shows EXTRA, so this is the toolbar of the file that is out of sight: its
    // description is replaced, its name is kept.
    const CNyToolbar* hidden = editor.File()->GetMenuGroup()->GetToolbars()->GetAt(0);
    EXPECT_EQ(hidden->GetName(), "Old bar");
    EXPECT_EQ(hidden->GetDescription(), "New text");
}

TEST_F(FindDialog, RenamingACommandLeavesItsNamesakesRowAlone)
{
    main.Shortcut("Line", "CTRL", "L");
    extra.Shortcut("Line", "CTRL", "K");
    Open();
    Work("Replace...", "MAIN/Keyboard Shortcuts/Line", [&] {
        Toggle("IDC_RESTRICT_FILES");
        user::Pick(Control<QComboBox>("IDC_FILE_SCOPE"), "Partial CUI Files");
        // No search text is typed here, so the dialog must have taken it from the node it was
        // opened on.
        Type("Wall", "IDC_REPLACE_WITH");
        Press("Find Next");
        Press("Replace");
    });
    // Both rows read "Line" before. Only the one from EXTRA may change, so a row can't be matched
    // by the command's name alone.
    EXPECT_THAT(editor.Column(editor.Shortcuts(), kShortcutNameColumn), ElementsAre("Line", "Wall"));
}

} // namespace
