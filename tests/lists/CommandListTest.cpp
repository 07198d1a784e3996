/*
 * Drives the command list of the editor dialog through clicks, keys and prompts, and compares what
 * it then shows with what the files hold. The fixture builds a main and a partial file; a test may
 * add to them before it opens the editor on both, or open a file of its own. Most checks read the
 * name column from top to bottom, so they cover filtering and order at once. Whether Apply is
 * enabled tells if an action counted as a change.
 */
#include "lists/CommandList.h"
#include "controls/images/IndexImageList.h"
#include "controls/list/CuiListCtrl.h"
#include "rules/Clipboard.h"
#include "rules/CommandImport.h"
#include "shell/CUIDlg.h"
#include "support/editor/EditorDriver.h"
#include "support/model/FileBuilder.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

const QString kAllFiles = "All Customization Files";
const QString kMainFile = "Main Customization File(main.cuix)";

// The second argument makes My Macro and Polyline custom commands, in whichever letter case it is
// spelled. Only these two can be deleted; the others have a category such as Draw or Modify.
struct CommandList : testing::Test
{
    CommandList()
    {
        main.Command("line")->SetCategory(kCommandCategoryDraw);
        main.Command("Move")->SetCategory(kCommandCategoryModify);
        main.Command("My Macro", "USER");
        extra.Command("Arc")->SetCategory(kCommandCategoryDraw);
        extra.Command("Polyline", "User");
    }

    // Kept out of the constructor so that a test can add commands, toolbars or shortcuts before
    // the editor gets the files.
    void Open() { editor.Open(main.File(), {extra.File()}); }

    /// A file with nothing but these commands of the user's.
    void OpenCustom(const QStringList& names)
    {
        FileBuilder file("MAIN");
        for (const QString& name : names)
            file.Command(name, "User");
        editor.Open(file.File());
    }

    QStringList Names() const { return editor.Column(editor.Commands(), kCommandNameColumn); }
    QStringList Selected() const
    {
        QStringList names;
        for (const int row : editor.Commands().GetSelectedRows())
            names << Names()[row];
        return names;
    }

    QComboBox& Categories() const { return editor.Control<QComboBox>("IDC_COMMAND_CATEGORY"); }
    QComboBox& Files() const { return editor.Control<QComboBox>("IDC_FILE_COMBO"); }
    QLineEdit& SearchBox() const { return editor.Control<QLineEdit>("IDC_COMMAND_SEARCH"); }

    // Types as a user would, so that the list's own reaction to the text is what gets tested.
    void Search(const QString& text)
    {
        user::Click(user::CentreOf(&SearchBox()));
        user::TypeOver(text);
    }

    // The plain click on the first name drops any earlier selection, and the clicks with Ctrl add
    // to it. The names must be visible in the list and must not repeat: a second click with Ctrl
    // would take a row out again.
    void Select(const QStringList& names)
    {
        for (const QString& name : names) {
            user::Click(editor.SpotOfRow(editor.Commands(), name), Qt::LeftButton,
                        name == names.first() ? Qt::NoModifier : Qt::ControlModifier);
        }
    }

    // Gives the menu as one line with its entries parted by a bar; an entry in parentheses is
    // shown but can't be chosen. The right click lands on a row that is already selected, so the
    // menu is for the whole selection.
    QString MenuOf(const QStringList& names)
    {
        Select(names);
        user::Click(editor.SpotOfRow(editor.Commands(), names.last()), Qt::RightButton);
        return editor.prompts.TakeMenu().join('|');
    }

    // The answers have to be queued before the key is pressed, because the questions come up while
    // the key is being handled. They are used in the order given.
    void PressDelete(const QList<Answer>& answers = {})
    {
        for (const Answer answer : answers)
            editor.prompts.WillAnswer(answer);
        user::Key(Qt::Key_Delete);
    }

    // Needs a name field that is already open, as after Rename or F2. Return is what commits the
    // text.
    void TypeName(const QString& name)
    {
        user::TypeOver(name);
        user::Key(Qt::Key_Return);
    }

    EditorDriver editor;
    FileBuilder main{"MAIN"};
    FileBuilder extra{"EXTRA"};
};

TEST_F(CommandList, OpensWithTheCommandsOfAllFilesInAlphabeticalOrder)
{
    Open();
    EXPECT_THAT(Names(), ElementsAre("Arc", "line", "Move", "My Macro", "Polyline"));
    EXPECT_THAT(editor.Column(editor.Commands(), 2), ElementsAre("EXTRA", "MAIN", "MAIN", "MAIN", "EXTRA"));
    // The fixed categories are listed even when no command is in them: of those from File to
    // Modify, only Draw and Modify are used here.
    EXPECT_EQ(user::EntriesOf(Categories()).join('|'),
              "All Commands|MAINCommand|EXTRACommand|Custom Commands|Control Elements|"
              "File|Edit|View|Insert|Format|Tools|Draw|Dimension|Modify");
}

TEST_F(CommandList, TheThreeFiltersNarrowItTogether)
{
    // A command must pass all three filters, so the main file together with EXTRACommand leaves
    // nothing. The search looks only at names, anywhere in them and in any letter case: LINE finds
    // line and Polyline, while EXTRA finds nothing although two commands are in that file. A
    // single space counts as text and finds My Macro.
    const struct
    {
        QString file, category, search;
        QStringList names;
    } cases[] = {
        {kMainFile, "All Commands", "", {"line", "Move", "My Macro"}},
        {kAllFiles, "EXTRACommand", "", {"Arc", "Polyline"}},
        {kMainFile, "EXTRACommand", "", {}},
        {kAllFiles, "Custom Commands", "", {"My Macro", "Polyline"}},
        {kAllFiles, "Draw", "", {"Arc", "line"}},
        {"EXTRA", "Draw", "", {"Arc"}},
        {kAllFiles, "All Commands", "LINE", {"line", "Polyline"}},
        {kAllFiles, "Draw", "LINE", {"line"}},
        {kAllFiles, "All Commands", "EXTRA", {}},
        {kAllFiles, "All Commands", " ", {"My Macro"}},
    };
    Open();
    for (const auto& [file, category, search, names] : cases) {
        SearchBox().clear();
        user::Pick(Files(), file);
        user::Pick(Categories(), category);
        Search(search);
        EXPECT_EQ(Names(), names) << qPrintable(file + '/' + category + '/' + search);
    }
    // Filtering changes no file, so there is nothing to apply.
    EXPECT_FALSE(editor.IsEnabled("Apply"));
}

TEST_F(CommandList, ASearchKeepsTheOrderOfTheHeadingAndSeesEveryChangeToTheFiles)
{
    main.Command("ARC");
    main.Command("\u00C9lan");
    Open();
    CCuiListCtrl& list = editor.Commands();
    // The list opens in ascending order, so one click on the name heading turns it round. The spot
    // is nine pixels into that column, in the coordinates of the heading's viewport.
    user::Click({list.header()->viewport(), {list.columnViewportPosition(kCommandNameColumn) + 9, 9}});
    // Names that differ only in letter case keep the order of the files either way.
    EXPECT_THAT(Names(), ElementsAre("\u00C9lan", "Polyline", "My Macro", "Move", "line", "ARC", "Arc"));
    Search("arc");
    EXPECT_THAT(Names(), ElementsAre("ARC", "Arc"));
    // The letter case is ignored outside the English alphabet too.
    Search("\u00E9L");
    EXPECT_THAT(Names(), ElementsAre("\u00C9lan"));

    // Changes that the list isn't told of: a new name, and a command that the file gains.
    FindMacroById(editor.File(), "ID_Move")->SetName("Moved Line");
    FileBuilder(*editor.File()).Command("Spline");
    // The list showed only one row before this, and that one doesn't match. The search must
    // therefore go back to the files instead of narrowing the rows it has.
    Search("line");
    EXPECT_THAT(Names(), ElementsAre("Spline", "Polyline", "Moved Line", "line"));
}

TEST_F(CommandList, TheSearchOutlastsTheCombosUntilItsButtonClearsIt)
{
    Open();
    // A QIcon can't be compared with another, so the pixels are compared instead.
    const auto icon = [&] { return editor.Control<QAbstractButton>("IDC_COMMAND_FILTER").icon().pixmap(16).toImage(); };
    const QImage searchIcon = icon();
    Search("line");
    EXPECT_NE(icon(), searchIcon);
    user::Pick(Categories(), "Custom Commands");
    user::Pick(Files(), "EXTRA");
    user::Pick(Categories(), "All Commands");
    EXPECT_THAT(Names(), ElementsAre("Polyline"));

    // The button clears the text but leaves the combos as they are: Arc comes back, while the
    // commands of the main file stay hidden by the choice of EXTRA.
    editor.Press("Filter the commands");
    EXPECT_EQ(SearchBox().text(), "");
    EXPECT_EQ(icon(), searchIcon);
    EXPECT_THAT(Names(), ElementsAre("Arc", "Polyline"));
}

// With the main file alone, the tree loses its node for partial files. With a partial file, that
// file itself becomes the selection.
TEST_F(CommandList, TheFileComboAlsoChoosesTheTree)
{
    Open();
    EXPECT_TRUE(editor.Has("MAIN/Partial Customization Files/EXTRA"));
    user::Pick(Files(), kMainFile);
    EXPECT_FALSE(editor.Has("MAIN/Partial Customization Files"));
    user::Pick(Files(), "EXTRA");
    EXPECT_EQ(editor.Selection(), "EXTRA");
}

TEST_F(CommandList, ComingBackFromAnotherTabShowsAllFilesAsTheyNowAre)
{
    Open();
    user::Pick(Files(), "EXTRA");
    user::Pick(Categories(), "MAINCommand");
    Search("line");
    // The changes are made straight in the file while another tab is shown, so it is the return to
    // this tab that has to bring them in.
    editor.ShowTab("Transfer");
    FileBuilder(*editor.File()).Command("Spline");
    editor.File()->GetMenuGroup()->SetName("OWN");
    editor.ShowTab("Elements Customization");
    EXPECT_EQ(Files().currentText(), kAllFiles);
    // The chosen category survives the new name of its file. The search for line is kept as well,
    // which is why Move and My Macro aren't listed; only the file combo goes back to its first
    // choice.
    EXPECT_EQ(Categories().currentText(), "OWNCommand");
    EXPECT_EQ(editor.Selection(), "OWN");
    EXPECT_THAT(Names(), ElementsAre("line", "Spline"));
}

TEST_F(CommandList, ControlElementsIgnoreTheOtherFiltersAndCannotBeEdited)
{
    Open();
    user::Pick(Files(), "EXTRA");
    Search("nothing");
    user::Pick(Categories(), "Control Elements");
    // All of them are listed although neither the file EXTRA nor the search text would let them
    // through.
    ASSERT_THAT(Names(), SizeIs(15));
    EXPECT_EQ(editor.Commands().GetItemText(0, 2), "CONTROL");
    EXPECT_EQ(MenuOf({"Layer Control"}), "New command|-|(Rename)|(Delete)|-|(Duplicate)|(Copy)|-|Find...|Replace...");

    // Both ways of starting a rename are tried, and neither may open a field.
    user::DoubleClick(editor.SpotOfRow(editor.Commands(), "Layer Control"));
    user::Key(Qt::Key_F2);
    EXPECT_EQ(editor.Commands().GetEditText(), "");
}

TEST_F(CommandList, TheMenuOffersWhatFitsTheSelection)
{
    // Rename and Copy take exactly one command, while Duplicate takes several. Delete takes
    // several too, but only if each is a custom command: Move is none, so it bars Delete even when
    // Polyline is selected with it.
    const QString rest = "|-|Find...|Replace...|-|Edit Button Image...";
    Open();
    EXPECT_EQ(MenuOf({"My Macro"}), "New command|-|Rename|Delete|-|Duplicate|Copy" + rest);
    EXPECT_EQ(MenuOf({"Move"}), "New command|-|Rename|(Delete)|-|Duplicate|Copy" + rest);
    EXPECT_EQ(MenuOf({"My Macro", "Polyline"}), "New command|-|(Rename)|Delete|-|Duplicate|(Copy)" + rest);
    EXPECT_EQ(MenuOf({"Move", "Polyline"}), "New command|-|(Rename)|(Delete)|-|Duplicate|(Copy)" + rest);
}

TEST_F(CommandList, ANewCommandGoesToTheMainFileAndIsSelectedWhateverTheFilters)
{
    Open();
    user::Pick(Files(), "EXTRA");
    user::Pick(Categories(), "Draw");
    Search("arc");
    editor.Press("Create a new command");
    // The new command would pass neither Draw nor the search for arc, so both filters are given up
    // to show it. The six names are the five of the fixture and this one.
    EXPECT_THAT(Selected(), ElementsAre("Command1"));
    EXPECT_THAT(Names(), SizeIs(6));
    EXPECT_EQ(Categories().currentText(), "All Commands");
    EXPECT_EQ(SearchBox().text(), "");
    EXPECT_TRUE(editor.File()->IsModified());
    EXPECT_TRUE(editor.IsEnabled("Apply"));

    // A new command is a custom one and so passes this filter, which therefore stays. Its name is
    // Command2 because Command1 is taken.
    user::Pick(Categories(), "Custom Commands");
    editor.ChooseOnCommand("New command", "Polyline");
    EXPECT_THAT(Names(), ElementsAre("Command1", "Command2", "My Macro", "Polyline"));
    EXPECT_THAT(Selected(), ElementsAre("Command2"));
}

TEST_F(CommandList, DeletingAsksForEachCommandAndSelectsANeighbour)
{
    const struct
    {
        QStringList all, deleted, selected;
    } cases[] = {{{"A", "B", "C"}, {"B"}, {"C"}},
                 {{"A", "B", "C"}, {"C"}, {"A"}},
                 {{"A", "B", "C"}, {"A", "C"}, {"B"}},
                 {{"A", "B"}, {"A", "B"}, {}}};
    for (const auto& [all, deleted, selected] : cases) {
        OpenCustom(all);
        Select(deleted);
        PressDelete(QList<Answer>(deleted.size(), Answer::Yes));
        EXPECT_THAT(Names(), SizeIs(all.size() - deleted.size()));
        EXPECT_EQ(Selected(), selected);
        EXPECT_TRUE(editor.IsEnabled("Apply"));
        // Closes this dialog before the next round opens another.
        editor.Press("Cancel");
    }
}

TEST_F(CommandList, OneCommandThatMustStayKeepsAllThatAreSelected)
{
    main.Command("Used", "USER");
    main.Toolbar("Mine", {"Used"});
    Open();

    // Nothing may be deleted until every selected command has passed. Here the second question
    // gets a No, so My Macro stays despite its Yes. Next, Move can't be deleted at all, so no
    // question comes up. Last, Used sits on a toolbar and is refused after My Macro was agreed to.
    // The list still has the five commands of the fixture and Used, and no file counts as
    // modified.
    Select({"My Macro", "Polyline"});
    PressDelete({Answer::Yes, Answer::No});
    // Empties the record, so that the next check sees only messages of its own round.
    editor.prompts.TakeMessages();

    Select({"Move", "My Macro"});
    PressDelete();
    EXPECT_THAT(editor.prompts.TakeMessages(), IsEmpty());

    Select({"My Macro", "Used"});
    PressDelete({Answer::Yes});
    EXPECT_THAT(editor.prompts.LastMessage().text.toStdString(), HasSubstr("currently being used"));
    EXPECT_THAT(Names(), SizeIs(6));
    EXPECT_FALSE(editor.Dialog().GetSections().IsAnyModified());
}

TEST_F(CommandList, ADuplicateStaysInItsFileAndIsListedUnderAllCommands)
{
    Open();
    user::Pick(Categories(), "Draw");
    Search("r");
    editor.ChooseOnCommand("Duplicate", "Arc");
    // The category goes back to All Commands but the search for r stays, which lets My Macro in
    // and keeps Move, line and Polyline out.
    EXPECT_THAT(Names(), ElementsAre("Arc", "Arc", "My Macro"));
    // The duplicate has the name of its original, so only the row number tells that the lower one
    // is selected.
    EXPECT_THAT(editor.Commands().GetSelectedRows(), ElementsAre(1));
    EXPECT_EQ(Categories().currentText(), "All Commands");
    EXPECT_TRUE(editor.File("EXTRA")->IsModified());
    EXPECT_FALSE(editor.File()->IsModified());
}

TEST_F(CommandList, ACopiedCommandIsOnTheClipboardUntilItIsDeleted)
{
    Open();
    editor.ChooseOnCommand("Copy", "My Macro");
    EXPECT_EQ(GetClipboardKind(), kClipCommand);
    // The clipboard must not go on offering a command that no longer exists. The one message is
    // the question about the deletion.
    editor.ChooseOnCommand("Delete", "My Macro", Answer::Yes);
    EXPECT_THAT(editor.prompts.TakeMessages(), SizeIs(1));
    EXPECT_EQ(GetClipboardKind(), kClipNone);
}

TEST_F(CommandList, ANewNameReachesTheShortcutsAndARefusedOneIsNotShown)
{
    main.Shortcut("Move", "CTRL", "M");
    Open();
    editor.ChooseOnCommand("Rename", "Move");
    // A name of 257 letters is refused: the row shows the old name again and the file isn't
    // changed.
    TypeName(QString(257, 'x'));
    EXPECT_THAT(Selected(), ElementsAre("Move"));
    EXPECT_FALSE(editor.IsEnabled("Apply"));

    user::Key(Qt::Key_F2);
    // The spaces around a typed name are dropped.
    TypeName(" Shift ");
    EXPECT_THAT(Selected(), ElementsAre("Shift"));
    // A shortcut is shown under the name of its command, so the tree and the shortcut list must
    // both follow.
    EXPECT_THAT(editor.Children("MAIN/Keyboard Shortcuts"), ElementsAre("Shift"));
    EXPECT_EQ(editor.Dialog().findChild<CCuiListCtrl*>("IDC_SHORTCUT_LIST")->GetItemText(0, 0), "Shift");
    EXPECT_TRUE(editor.IsEnabled("Apply"));
}

TEST_F(CommandList, ThePropertiesFollowACommandFromItsCreationToItsDeletion)
{
    OpenCustom({});
    editor.Press("Create a new command");
    EXPECT_EQ(editor.Value("Name"), "Command1");
    editor.ChooseOnCommand("Rename", "Command1");
    TypeName("Mine");
    EXPECT_EQ(editor.Value("Name"), "Mine");
    editor.ChooseOnCommand("Delete", "Mine", Answer::Yes);
    EXPECT_FALSE(editor.Properties().contains("Name=Mine"));
}

TEST_F(CommandList, AButtonCommitsTheNameThatIsBeingTyped)
{
    Open();
    editor.ChooseOnCommand("Rename", "Move");
    user::TypeOver("Shift");
    // No Return was pressed, so the name field is still open when the button is clicked.
    editor.Press("Create a new command");
    EXPECT_TRUE(Names().contains("Shift"));
}

TEST_F(CommandList, RowImagesFollowTheirCommandsAndGoWithTheDialog)
{
    editor.OpenInstalledFiles();
    // The search puts another command into the first row, whose picture must be that of the
    // command and not the one the row had before.
    for (const char* search : {"", "Circle"}) {
        Search(search);
        // Painting the list is what the rows in view need before they are asked for their
        // pictures.
        editor.Commands().grab();
        const ListRow* first = editor.Commands().GetRow(0);
        EXPECT_TRUE(HasItemImage(first));
        EXPECT_EQ(GetItemImage(first).toImage(), first->LoadImage().toImage());
    }
    editor.Press("Cancel");
    // The shared image list must be gone once the dialog has closed.
    EXPECT_EQ(CIndexImageList::Instance(), nullptr);
}

} // namespace

TEST_F(CommandList, AListOfManyCommandsIsInTheOrderOfOneStableSortOfTheirNames)
{
    // Large enough to be sorted in parts; names equal but for letter case keep the order of the file.
    const QStringList words = {"arc", "Line", "move", "Zoom", "copy", "Array", "mirror"};
    QStringList names;
    for (int i = 0; i < 17'000; ++i) {
        // Seven words and eleven numbers give 77 names, each coming back every 77 commands in
        // another letter case: number 0 is ARC0, number 77 is arc0 in the word's own spelling,
        // number 154 is arc0 in lower case. A sort that isn't stable would mix them up.
        const QString word = words[i % words.size()] + QString::number(i % 11);
        names << (i / 7 % 3 == 0 ? word.toUpper() : i / 7 % 3 == 1 ? word.toLower() : word);
    }
    FileBuilder file("MAIN");
    for (const QString& name : names)
        file.NewCommand(name, "User");
    editor.Open(file.File());
    QStringList expected = names;
    // Compares folded names only, so that names differing in letter case count as equal and keep
    // their places.
    std::ranges::stable_sort(expected, std::less(), [](const QString& name) { return name.toCaseFolded(); });
    EXPECT_EQ(Names(), expected);
}

TEST_F(CommandList, NamesOfEveryAlphabetAreSortedAndSearchedWhateverTheirLetterCase)
{
    OpenCustom({"Éclair", "zebra", "éa", "Apple", "ÄB", "äa"});
    // Names are ordered by the codes of their folded letters, not as in a dictionary, so ä and é
    // come after z. Folding also puts äa before ÄB, although the capital has the lower code.
    EXPECT_THAT(Names(), ElementsAre("Apple", "zebra", "äa", "ÄB", "éa", "Éclair"));
    Search("É");
    // An accent counts: Apple and zebra have a plain e and aren't found.
    EXPECT_THAT(Names(), ElementsAre("éa", "Éclair"));
    Search("cL");
    EXPECT_THAT(Names(), ElementsAre("Éclair"));
}
