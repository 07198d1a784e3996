/*
 * Drives the property rows of the open editor and checks where each committed value ends up. A
 * test changes the model if it must, calls Open(), selects an element by its path, sets or types a
 * value, and then reads the row, the tree, the lists, the model or the saved file. Answers, file
 * choices and dialog handlers are queued on editor.prompts before the action that needs them, and
 * the messages shown are collected with TakeMessages.
 */
#include "PropertiesFixture.h"
#include "controls/list/CuiListCtrl.h"
#include "lists/CommandList.h"
#include "rules/Collections.h"
#include "services/Profile.h"
#include "shell/CUIDlg.h"

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QTest>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Tablet() and CommandNames() look up their result on each call, so a test may use them before and
// after an edit without holding on to an old pointer or list.
struct Commit : PropertiesFixture
{
    CNyTabletMenu& Tablet() const { return *TabletMenusOf(editor.File())->GetAt(0); }
    QStringList CommandNames() const { return editor.Column(editor.Commands(), kCommandNameColumn); }
};

// One table is used twice: first to write values through the rows, then to read them back after
// the saved file has been loaded as the main file. A row passes only if its value is both written
// and read again.
TEST_F(Commit, EveryEditableRowSurvivesApplyAndANewLoad)
{
    // The launcher needs its command before Open(), so that the editor already finds it there.
    panel->GetDialogBoxLauncher()->SetMacroId("ID_Arc");
    Open();
    using Values = std::vector<std::pair<QString, QString>>;
    // Elements whose own name is changed here are addressed by position, as in [1], because the
    // same path must still find them after the reload. Home and the Shapes nodes can go by name,
    // since only other rows of theirs are edited.
    const std::pair<QString, Values> edits[] = {
        {"MAIN", {{"Display Name", "Main file"}}},
        {"MAIN/Toolbars/[1]",
         {{"Name", "Curves"},
          {"Description", "Round things"},
          {"Default Display", "Do not add to workspaces"},
          {"Orientation", "Left"},
          {"Default X Location", "120"},
          {"Default Y Location", "80"},
          {"Rows", "2"}}},
        {"MAIN/Toolbars/Draw/[0]",
         {{"Name", "Straight"},
          {"Command Name", "Segment"},
          {"Description", "Draws one"},
          {"Command Display Name", "SEG"},
          {"Macro", "_seg "},
          {"Small image", "RCDATA_16_SAVE"},
          {"Large image", "RCDATA_32_SAVE"}}},
        {"MAIN/Toolbars/Draw/[2]", {{"Control", "Dim Style Control"}}},
        {"MAIN/Toolbars/Draw/[3]",
         {{"Name", "More"}, {"Use Own Icon", "Yes"}, {"Small image", "S"}, {"Large image", "L"}}},
        {"MAIN/Menus/[0]", {{"Name", "&Drawing"}, {"Description", "First"}}},
        {"MAIN/Menus/[0]/[0]", {{"Name", "&Stroke"}}},
        {"MAIN/Double Click Actions/[0]", {{"Name", "Fill"}, {"Description", "Edits"}, {"Object Name", "SOLID"}}},
        {"MAIN/Quick Access Toolbars/[0]", {{"Name", "Fast"}, {"Description", "On top"}}},
        {"MAIN/Quick Access Toolbars/[0]/[2]", {{"Display Text", "Grid"}, {"Button Style", "SmallWithText"}}},
        {"MAIN/Ribbon/Tabs/Home",
         {{"Display Text", "Start"},
          {"Contextual Display Type", "Merged"},
          {"Default Display", "Do not add to workspaces"},
          {"Workspace Behavior", "Merge tab only"},
          {"KeyTip", "H"}}},
        {"MAIN/Ribbon/Tabs/Home/Shapes", {{"Resize Style", "Collapse last"}}},
        {"MAIN/Ribbon/Panels/Shapes", {{"Display Text", "Forms"}, {"KeyTip", "F"}}},
        {"MAIN/Ribbon/Panels/Shapes/[0]", {{"KeyTip", "D"}}},
        {kRow + "[0]", {{"Name", "Rule"}, {"KeyTip", "R"}, {"Tooltip Title", "A rule"}}},
        {kRow + "[1]",
         {{"Name", "Bows"},
          {"Description", "All bows"},
          {"Behavior", "Split"},
          {"SplitButtonListStyle", "Descriptive"},
          {"Button Style", "Large with Text (Horizontal)"},
          {"Large image", "BOW"}}},
        {kRow + "[2]", {{"Separator Style", "Spacer"}}},
        {kRow + "[3]", {{"Small image", "LAY"}, {"Minimum Width", "40"}, {"Maximum Width", "90"}}},
        {kRow + "[5]", {{"SplitButtonListStyle", "Icon"}, {"Small image", "VIEW"}}},
        {kRow + "[6]", {{"DisplayMode", "ComboBox"}, {"Maximum Width", "200"}}},
        {kRow + "[7]", {{"Resize Priority", "7"}, {"Top Justify", "No"}, {"Resize Style", "Never Wrap"}}},
        {kTablet, {{"Rows", "4"}, {"Columns", "5"}}},
        {"MAIN/Legacy/Image Tile Menus/[0]", {{"Name", "Pictures"}, {"Description", "Tiles"}}},
        {"MAIN/Legacy/Image Tile Menus/[0]/[0]", {{"Name", "One"}, {"Slide library", "lib"}, {"Slide label", "first"}}},
    };
    for (const auto& [node, values] : edits) {
        editor.Select(node);
        for (const auto& [label, value] : values)
            editor.SetValue(label, value);
    }
    // A message here would mean that a value was refused or questioned, so this is checked before
    // anything is written.
    EXPECT_THAT(editor.prompts.TakeMessages(), IsEmpty());
    // Apply writes the file, and Cancel then closes the editor. What is loaded next therefore
    // comes from Apply alone.
    editor.Press("Apply");
    editor.Press("Cancel");
    editor.host.LoadAsMain(*editor.Saved());
    editor.Run("CUI");
    for (const auto& [node, values] : edits) {
        editor.Select(node);
        for (const auto& [label, value] : values)
            EXPECT_EQ(editor.Value(label), value) << node.toStdString() << ": " << label.toStdString();
    }
}

// Each case starts from the value on show, tries a bad one and expects the old value back. The
// cases share one open editor, so a value that slipped through would also mark the file as
// modified for the last check.
TEST_F(Commit, ARefusedValueShowsItsMessageOnceAndTheOldValueReturns)
{
    Open();
    const QString notANumber = "Value must be number.";
    // A case without a message leaves that field as an empty string, which the loop reads as a
    // refusal that shows nothing.
    const struct
    {
        QString node;
        QString label;
        // The numbers probe different limits. \"4294967297\" is 2^32 + 1 and would wrap round to 1
        // in 32 bits; \"+5\" is refused although it reads as a number. The tablet menu has three
        // columns, so 3334 rows would need 10002 cells.
        QString value;
        QString message;
    } refusals[] = {
        {"MAIN", "Name", "extra", "The name extra is already in use.\n\nYou will need to enter a different name."},
        {"MAIN", "Display Name", QString(257, u'x')},
        {"MAIN/Toolbars/Draw", "Name", "Arcs",
         "The name, Arcs, is already in use.\tYou will need to enter a different name."},
        {"MAIN/Toolbars/Draw", "Name", " ", "The name must be at least one character long."},
        {"MAIN/Toolbars/Draw", "Name", QString(257, u'x')},
        {"MAIN/Toolbars/Draw", "Rows", "-5", notANumber},
        {"MAIN/Toolbars/Draw", "Rows", "+5", notANumber},
        {"MAIN/Toolbars/Draw", "Default X Location", "4294967297", notANumber},
        {"MAIN/Toolbars/Draw/Line", "Command Name", " ", "Command name cannot be empty."},
        {"MAIN/Toolbars/Draw/Line", "Small image", "nowhere.png"},
        {"MAIN/Toolbars/Draw/Arcs", "Description", "Of the toolbar"},
        {kRow + "[3]", "Minimum Width", "5a", notANumber},
        {kRow + "[7]", "Resize Priority", "1001"},
        {kTablet, "Rows", "-1"},
        {kTablet, "Rows", "3334"},
        {kTablet, "Columns", "99999999999999999999"},
    };
    for (const auto& [node, label, value, message] : refusals) {
        SCOPED_TRACE((node + ": " + label).toStdString());
        editor.Select(node);
        const QString before = editor.Value(label);
        editor.SetValue(label, value);
        // The whole list is compared, so a message shown twice fails just like a missing one.
        // Taking the messages also leaves none over for the next case.
        EXPECT_EQ(editor.prompts.TakeMessages(), message.isEmpty() ? QStringList() : QStringList{message});
        EXPECT_EQ(editor.Value(label), before);
    }
    editor.Select("MAIN/Toolbars/Draw");
    // These two values are given straight to the cell, and the refusal is seen in the result of
    // CommitValue.
    EXPECT_FALSE(editor.Cell("Orientation")->CommitValue("Sideways"));
    editor.Select("MAIN/Toolbars/Draw/[2]");
    EXPECT_FALSE(editor.Cell("Control")->CommitValue("Coffee Control"));
    EXPECT_FALSE(editor.File()->IsModified());
}

// Three ways of leaving a row with uncommitted text are tried in turn: choosing another node,
// choosing a command in the list, and pressing OK.
TEST_F(Commit, AValueBeingTypedGoesToItsOwnElementBeforeTheSelectionChangesOrTheFileIsSaved)
{
    Open();
    editor.Select("MAIN/Toolbars/Draw");
    editor.TypeValue("Description", "By a node");
    editor.Select("MAIN/Toolbars/Arcs");
    // The next toolbar must still have an empty description. If the commit came after the change
    // of selection, \"By a node\" would land here.
    EXPECT_EQ(editor.Value("Description"), "");
    editor.TypeValue("Description", "By a command");
    editor.SelectCommand("Arc");
    editor.TypeValue("Description", "By OK");
    editor.Press("OK");

    // The checks read the saved file and not the open model, which also proves that OK commits the
    // last text before it writes. The groups are reached through this object, so it has to stay
    // alive until the end.
    const auto saved = editor.Saved();
    EXPECT_THAT(Each(*ToolbarsOf(saved.get()), &CNyToolbar::GetDescription), ElementsAre("By a node", "By a command"));
    EXPECT_EQ(CommandGroupsOf(saved.get())->FindMacroById("ID_Arc")->GetDescription(), "By OK");
}

// Here the text is committed because another window becomes active, with no click or key inside
// the editor.
TEST_F(Commit, AValueBeingTypedIsCommittedWhenTheWindowIsLeft)
{
    Open();
    editor.Select("MAIN/Toolbars/Draw");
    editor.TypeValue("Description", "Typed");
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    // Activation is asynchronous. Without the wait the model could be read before the editor has
    // lost the focus, and without the ASSERT the checks below would say nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    EXPECT_EQ(ToolbarsOf(editor.File())->GetAt(0)->GetDescription(), "Typed");
    EXPECT_TRUE(editor.IsEnabled("Apply"));

    // Coming back finds the line as it was left, with nothing more to commit.
    editor.Dialog().activateWindow();
    // The same wait is needed on the way back, because the focus returns to the cell only once the
    // window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor.Dialog()));
    EXPECT_TRUE(editor.Cell("Description")->hasFocus());
    EXPECT_EQ(editor.Value("Description"), "Typed");
}

// Storing may change a value: it can be shortened, reduced to a file name or have its blanks
// replaced. The row has to show the result and not the text that was entered.
TEST_F(Commit, TheRowShowsTheValueAsItWasStored)
{
    Open();
    editor.Select("MAIN/Ribbon/Tabs/Home");
    editor.SetValue("KeyTip", "HOME");
    // Both texts are cut to \"HOM\", so the second edit stores what is already there. The row must
    // still replace \"HOMER\" with the stored text, even though the model's value does not change.
    editor.SetValue("KeyTip", "HOMER");
    EXPECT_EQ(editor.Value("KeyTip"), "HOM");
    EXPECT_TRUE(editor.Cell("KeyTip")->font().bold());

    // A real picture is needed, because choosing it copies the file to the icon folder. The row
    // and the command then hold only \"my.png\", without the folder.
    const QString picture = editor.host.Path("my.png");
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.save(picture);
    editor.SelectCommand("Arc");
    editor.prompts.WillChooseFile(picture);
    editor.PressEditButton("Small image");
    EXPECT_EQ(editor.Value("Small image"), "my.png");
    EXPECT_EQ(Command("Arc").GetSmallImage(), "my.png");
    EXPECT_TRUE(QFile::exists(*GetIconFolder() + "/my.png"));

    // The blank in a tag becomes an underscore, the letter case stays, and the line break at the
    // end adds no empty tag.
    EditInDialog("Tags", "my tag\nOther\n");
    EXPECT_THAT(Command("Arc").GetTags(), ElementsAre("my_tag", "Other"));
    EditInDialog("Tags", "");
    EXPECT_THAT(Command("Arc").GetTags(), IsEmpty());
    // A macro is kept to the letter, unlike tags: the blanks at both ends and the line break are
    // all part of it.
    EditInDialog("Macro", " _arc\n3p ");
    EXPECT_EQ(Command("Arc").GetMacro(), " _arc\n3p ");
}

// Elements can be on show in several places at once. Each step edits one at one place and looks
// for the new name at another.
TEST_F(Commit, ANameShowsWhereverItsElementDoes)
{
    // The name is cleared before Open(), so that the tree has only the tab's text to show.
    main.Tab("Unnamed")->SetName({});
    Open();
    // A tab without a name goes by its text.
    editor.Select("MAIN/Ribbon/Tabs/Unnamed");
    editor.SetValue("Display Text", "Start");
    EXPECT_THAT(editor.Children("MAIN/Ribbon/Tabs"), ElementsAre("Home", "Start"));

    editor.Select("MAIN/Menus/File/Recent");
    // The tree leaves out the & and the (L), so the menu appears as \"Latest\". The submenu is
    // edited under File and checked under the shortcut menu Edit, where it is listed too.
    editor.SetValue("Name", "&Latest(L)");
    EXPECT_THAT(editor.Children("MAIN/Shortcut Menus/Edit"), ElementsAre("Latest"));

    // The flyout in Draw lists the buttons of the toolbar Arcs, so edits made below the flyout
    // must show up under that toolbar.
    editor.Select("MAIN/Toolbars/Draw/Arcs/Arc");
    editor.SetValue("Name", "Bow");
    editor.Select("MAIN/Toolbars/Draw/Arcs/[1]");
    editor.SetValue("Control", "Dim Style Control");
    EXPECT_THAT(editor.Children("MAIN/Toolbars/Arcs"), ElementsAre("Bow", "Dim Style Control"));

    editor.Select("MAIN/Ribbon/Panels/Shapes");
    editor.SetValue("Name", "Forms");
    EXPECT_THAT(editor.Children("MAIN/Ribbon/Tabs/Home"), ElementsAre("Forms"));

    editor.Select(kTablet + "/[0]/[0]");
    // This renames the command itself and not just the tablet cell. Shortcuts, double click
    // actions and the command list therefore all change from Line to Segment.
    editor.SetValue("Command Name", "Segment");
    EXPECT_EQ(editor.Children(kTablet + "/[0]").first(), "Column 1: Segment");
    EXPECT_THAT(editor.Children("MAIN/Keyboard Shortcuts"), ElementsAre("Segment", "Arc"));
    EXPECT_THAT(editor.Children("MAIN/Double Click Actions/HATCH"), ElementsAre("Segment"));
    EXPECT_THAT(CommandNames(), Contains("Segment"));
    // Renaming the node of a shortcut has the same reach: the tablet cell and the command list
    // follow to \"Stroke\".
    editor.Rename("MAIN/Keyboard Shortcuts/Segment", "Stroke");
    EXPECT_EQ(editor.Children(kTablet + "/[0]").first(), "Column 1: Stroke");
    EXPECT_THAT(CommandNames(), Contains("Stroke"));

    editor.Select("MAIN/Keyboard Shortcuts/Arc");
    editor.SetValue("Name", "ARC");
    EXPECT_THAT(editor.Children("MAIN/Keyboard Shortcuts"), ElementsAre("Stroke", "ARC"));
    // The list also holds Wipe from the partial file, while the tree node above shows only the
    // shortcuts of MAIN.
    EXPECT_THAT(editor.Column(editor.Shortcuts(), 0), ElementsAre("Stroke", "ARC", "Wipe"));

    editor.Select("MAIN");
    editor.SetValue("Display Name", "Shown");
    // The display name is not part of the path, so the selection still reads \"MAIN\". The name
    // is, and changing it turns the path into \"BASE\".
    EXPECT_EQ(editor.Selection(), "MAIN");
    editor.SetValue("Name", "BASE");
    EXPECT_EQ(editor.Selection(), "BASE");
}

TEST_F(Commit, TheListsAndCombosFollowTheNameOfAFile)
{
    constexpr int kSourceColumn = 2;
    Open();
    auto& files = editor.Control<QComboBox>("IDC_FILE_COMBO");
    auto& categories = editor.Control<QComboBox>("IDC_COMMAND_CATEGORY");
    // Both combos are set to entries of EXTRA first, so the rename has to update the entries that
    // are chosen at that moment.
    user::Pick(files, "EXTRA");
    user::Pick(categories, "EXTRACommand");
    // The path passed to Select() starts with the new name, so this step also proves that the tree
    // node was renamed. For \"MORE\" the category has to read \"MORECommand\".
    const auto expectName = [&](const QString& name) {
        EXPECT_EQ(files.currentText(), name);
        EXPECT_EQ(categories.currentText(), name + "Command");
        EXPECT_THAT(editor.Column(editor.Commands(), kSourceColumn), ElementsAre(name, name));
        editor.Select(name + "/Keyboard Shortcuts/Wipe");
        EXPECT_EQ(editor.Column(editor.Shortcuts(), kSourceColumn).last(), name);
    };
    editor.Select("EXTRA");
    editor.SetValue("Name", "MORE");
    expectName("MORE");
    // The second rename goes through the node instead of the row and must have the same effect.
    editor.Rename("MORE", "MOST");
    expectName("MOST");
}

TEST_F(Commit, AnEditGoesToTheFileOfItsElementWhateverTheTreeHasSelected)
{
    Open();
    // The selected node lies below MAIN, but the button belongs to a toolbar of EXTRA. The macro
    // must reach the Line of EXTRA.
    editor.Select("MAIN/Toolbars/Draw/[4]/Line");
    editor.SetValue("Macro", "_mine");
    EXPECT_EQ(Command("Line", "EXTRA").GetMacro(), "_mine");

    editor.Select("MAIN/Keyboard Shortcuts/Line");
    // A click in the shortcut list puts Wipe on show while the tree was last used for a shortcut
    // of MAIN. The edit must follow the element on show.
    user::Click(editor.SpotOfRow(editor.Shortcuts(), "Wipe"));
    editor.SetValue("Name", "Erase");
    EXPECT_THAT(editor.Children("MAIN/Keyboard Shortcuts"), ElementsAre("Line", "Arc"));
    EXPECT_THAT(editor.Children(kExtra + "/Keyboard Shortcuts"), ElementsAre("Erase"));

    // The partial file has four texts so far, and a text keeps its id.
    editor.SelectCommand("Erase");
    editor.SetValue("Description", "First");
    editor.SetValue("Description", "Second");
    // The first description becomes the fifth text, and the second edit reuses its id; a new text
    // each time would give XLS_0006. The command is still looked up as Wipe, although it now shows
    // as Erase.
    EXPECT_EQ(Command("Wipe", "EXTRA").GetDescriptionXlsId(), "XLS_0005");
    // All edits of this test went to the partial file, so the main file must be untouched.
    EXPECT_FALSE(editor.File()->IsModified());
}

TEST_F(Commit, ResetDefaultsRestoresTheCommandOnShow)
{
    Open();
    editor.SelectCommand("Arc");
    EXPECT_FALSE(editor.IsEnabled("Reset Defaults"));
    editor.SetValue("Name", "Bow");
    // This macro is typed but not committed when the button is pressed. It must not survive the
    // reset, neither in the row nor in the command.
    editor.TypeValue("Macro", "_bow");
    editor.Press("Reset Defaults");
    EXPECT_TRUE(Command("Arc").IsDefault());
    EXPECT_EQ(editor.Value("Name"), "Arc");
    EXPECT_EQ(editor.Value("Macro"), "^C^C_arc ");
    EXPECT_THAT(CommandNames(), Contains("Arc"));
    EXPECT_THAT(editor.Children("MAIN/Keyboard Shortcuts"), ElementsAre("Line", "Arc"));
    EXPECT_FALSE(editor.IsEnabled("Reset Defaults"));
}

TEST_F(Commit, NewKeysReachTheShortcutAndItsRow)
{
    Open();
    editor.Select("MAIN/Keyboard Shortcuts/Line");
    // The handler works the dialog while PressEditButton is still running, so it has to be queued
    // first. The click gives the key field the focus, without which F9 would not be captured.
    editor.prompts.WillWorkDialog([](QDialog& dialog) {
        user::Click(user::CentreOf(dialog.findChild<QLineEdit*>()));
        user::Key(Qt::Key_F9);
        dialog.accept();
    });
    editor.PressEditButton("Keys");
    const CNyMenuAccelerator& shortcut = *ShortcutsOf(editor.File())->GetAt(0);
    // Three fields are joined so that one comparison covers them all. The list below shows just
    // \"F9\", without the \"NONE\" that stands for no modifiers.
    EXPECT_EQ(shortcut.GetModifiers() + ' ' + shortcut.GetKey() + ' ' + shortcut.GetVirtualKey(), "NONE F9 true");
    EXPECT_EQ(editor.Column(editor.Shortcuts(), 1).first(), "F9");
}

TEST_F(Commit, AliasesMoveAMenuBetweenTheCategories)
{
    Open();
    editor.Select("MAIN/Menus/File");
    // POP500 is taken and drops out. The remaining \"first\" does not replace the old aliases
    // either, so the row returns to POP1.
    EditInDialog("Aliases", "first\npop500");
    EXPECT_THAT(editor.prompts.TakeMessages(), ElementsAre("Alias 'POP500' is already in use and will be ignored."));
    EXPECT_EQ(editor.Value("Aliases"), "POP1");

    // With POP501 the menu changes category. The selection must follow it to its new node, and
    // later edits must still reach it there.
    EditInDialog("Aliases", "my menu\npop501\n");
    EXPECT_EQ(editor.Selection(), "MAIN/Shortcut Menus/File");
    EXPECT_EQ(editor.Value("Aliases"), "MY_MENU, POP501");
    editor.SetValue("Name", "Context");
    EXPECT_EQ(editor.Selection(), "MAIN/Shortcut Menus/Context");

    // Without aliases the menu has no node left to select, so the selection falls back to the
    // category.
    EditInDialog("Aliases", "");
    EXPECT_EQ(editor.Selection(), "MAIN/Shortcut Menus");
    EXPECT_THAT(editor.Panes(), Contains("Information"));
}

TEST_F(Commit, FlyoutsFollowTheAliasesOfTheirToolbar)
{
    Open();
    // Both refusals concern a flyout on the toolbar Draw of MAIN; only the name of the flyout
    // differs.
    const auto refusal = [](const QString& flyout) {
        return "The flyout '" + flyout +
               "' on the toolbar 'Draw' (MAIN) would lose this toolbar: it can use none of "
               "the new aliases. The aliases stay as they were.";
    };
    editor.Select("MAIN/Toolbars/Arcs");
    EditInDialog("Aliases", "");
    EXPECT_THAT(editor.prompts.TakeMessages(), ElementsAre(refusal("Arcs")));
    EXPECT_EQ(editor.Value("Aliases"), "Arcs");
    // Two aliases are given, and the flyout is later found to use the first one, \"BOWS\".
    EditInDialog("Aliases", "bows\ncurves");
    editor.Select(kExtra + "/Toolbars/Tools");
    // A flyout of another file can't name an alias that holds a dot.
    EditInDialog("Aliases", "kit.2");
    EXPECT_THAT(editor.prompts.TakeMessages(), ElementsAre(refusal("EXTRA.Tools")));
    EXPECT_EQ(editor.Value("Aliases"), "Tools");
    // Now there is a second alias without a dot. The flyout skips \"KIT.2\" and takes \"KIT\",
    // which makes its source \"EXTRA.KIT\".
    EditInDialog("Aliases", "kit.2\nkit");
    EXPECT_THAT(editor.prompts.TakeMessages(), IsEmpty());

    editor.Select("MAIN/Toolbars/Draw/[3]");
    EXPECT_EQ(editor.Value("Source Toolbar"), "BOWS");
    editor.Select("MAIN/Toolbars/Draw/[4]");
    EXPECT_EQ(editor.Value("Source Toolbar"), "EXTRA.KIT");

    editor.Select("MAIN/Toolbars/Draw");
    // No flyout stands in the way here, so the aliases of Draw can be cleared completely.
    EditInDialog("Aliases", "");
    EXPECT_EQ(ToolbarsOf(editor.File())->GetAt(0)->GetAliasCount(), 0);
}

// The edited element disappears as a result of its own edit. The selection must move to the parent
// node, and the change must still count as one to apply.
TEST_F(Commit, ADigitizerGroupMayBeRemovedByItsOwnNewAlias)
{
    Open();
    editor.Select("MAIN/Legacy/Digitizer Buttons/[1]");
    EditInDialog("Aliases", "buttons1");
    EXPECT_EQ(editor.Selection(), "MAIN/Legacy/Digitizer Buttons");
    EXPECT_THAT(editor.Panes(), Contains("Information"));
    EXPECT_THAT(editor.Children("MAIN/Legacy/Digitizer Buttons"), SizeIs(4));
    EXPECT_TRUE(editor.IsEnabled("Apply"));
}

TEST_F(Commit, ATabletMenuShrinksOnlyAfterAWarning)
{
    Open();
    // The last of three rows is selected, so that shrinking to two removes the selected node
    // itself. With Cancel all 3 x 3 = 9 cells stay; with Ok the selection moves up to the menu and
    // 2 x 3 = 6 are left.
    editor.Select(kTablet + "/[2]");
    editor.prompts.WillAnswer(Answer::Cancel);
    editor.SetValue("Rows", "2");
    EXPECT_EQ(editor.Value("Rows"), "3");
    EXPECT_EQ(Tablet().GetItemCount(), 9);

    editor.prompts.WillAnswer(Answer::Ok);
    editor.SetValue("Rows", "2");
    EXPECT_EQ(editor.Selection(), kTablet);
    EXPECT_THAT(editor.Children(kTablet), SizeIs(2));
    EXPECT_EQ(Tablet().GetItemCount(), 6);

    // Without columns the rows are still stored, and still limited.
    editor.prompts.WillAnswer(Answer::Ok);
    // Text that is no number counts as 0 columns here, which again asks for an answer because
    // cells are lost.
    editor.SetValue("Columns", "abc");
    editor.SetValue("Rows", "5");
    editor.SetValue("Rows", "200000");
    EXPECT_THAT(editor.Properties(), ElementsAre("Rows=5", "Columns=0", "Aliases=TABLET1"));
    // The three messages are the cancelled warning, the accepted one and the one for the columns.
    // Neither of the last two edits of the rows shows any.
    EXPECT_THAT(editor.prompts.TakeMessages(), SizeIs(3));
}

} // namespace
