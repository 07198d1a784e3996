/*
 * Drives the customization dialog with simulated selections, clicks and keys and compares what it
 * shows with expected text. The Pages tests adjust the fixture's model where needed, open it,
 * select a node by its path and read the page back as "label=value" rows, pane captions or help
 * text. Changes to the builders come before Open; afterwards the tests act through the editor. The
 * tests outside that fixture cover one stored setting and how failed settings writes are reported.
 */
#include "PropertiesFixture.h"
#include "controls/grid/PropertiesInfoShow.h"
#include "controls/grid/PropertiesListClient.h"
#include "controls/list/CuiListCtrl.h"
#include "controls/ribbon/CuiPanelPreviewWnd.h"
#include "controls/toolbar/CuiToolBar.h"
#include "controls/tree/CuiTreeCtrl.h"
#include "lists/CommandList.h"
#include "platform/SettingsStore.h"
#include "properties/TabSelectorSetting.h"
#include "services/Profile.h"
#include "shell/CUIDlg.h"
#include "shell/Launcher.h"
#include "tabs/RecentFiles.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include <algorithm>
#include <functional>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QString kLine = "Description=|Command Display Name=|Macro=^C^C_line |Tags=draw, segment";
const QString kLineEntry = "Command Name=Line|" + kLine;
// The fixture stores "C:\Icons\line.bmp" as the small image, but the page is expected to show the
// bare file name.
const QString kLineImages = "Small image=line.bmp|Large image=";
const QString kNoImages = "Small image=|Large image=";

struct Pages : PropertiesFixture
{
    // Joining all rows lets one comparison cover labels, values and their order; a page without
    // rows gives an empty string.
    QString Rows() const { return editor.Properties().join(u'|'); }

    /// The title of each category with the number of rows below it.
    QString Categories() const
    {
        const auto& grid = editor.Control<PropertiesList>("IDC_PROPERTIES");
        std::vector<PropertiesEdit*> cells = grid.GetValueCells();
        const auto& headers = grid.GetClient()->GetHeaders();
        QStringList categories;
        // Headers are taken from the bottom up, and counted cells are erased, so the cells left
        // below a header are its own. With headers at 0 and 60 and cells at 20, 40 and 80, the
        // lower header takes one cell and the upper one two. Walking downwards would give the
        // first header every cell.
        for (auto header = headers.rbegin(); header != headers.rend(); ++header) {
            const auto rows = std::erase_if(cells, [&](const QWidget* cell) { return cell->y() > header->top; });
            categories.prepend(header->title + u' ' + QString::number(rows));
        }
        return categories.join(u'|');
    }

    /// The captions of the right column.
    QString Column() const
    {
        // Captions that end in a colon are dropped and the rest sorted, so the result doesn't
        // depend on the order in which the panes are found. Expected strings must therefore be
        // alphabetical, as in "Panel Preview|Properties".
        QStringList panes = editor.Panes();
        panes.removeIf([](const QString& caption) { return caption.endsWith(u':'); });
        panes.sort();
        return panes.join(u'|');
    }

    // Without a current row the index is -1, for which value() gives an empty string instead of
    // failing.
    QString SelectedCommand() const
    {
        return editor.Column(editor.Commands(), kCommandNameColumn).value(editor.Commands().currentIndex().row());
    }

    // Without a name the first descendant of type T is taken. The pointer is dereferenced
    // unchecked, so the widget must exist, though it may be hidden.
    template <class T>
    T& Find(const QString& name = {}) const
    {
        return *editor.Dialog().findChild<T*>(name);
    }

    // Clicks the label and not the value, which makes the line active without putting the focus in
    // its editor.
    QString HelpFor(const QString& label)
    {
        user::Click(user::CentreOf(editor.Cell(label)->m_pName));
        return Help();
    }

    // The help pane is found by type among the grid's siblings. The result has the form "title:
    // text", and tests that need the title alone cut it at the first colon.
    QString Help() const
    {
        const auto& grid = editor.Control<PropertiesList>("IDC_PROPERTIES");
        for (const QObject* sibling : grid.parentWidget()->children()) {
            if (const auto* help = dynamic_cast<const CPropertiesInfoShow*>(sibling))
                return help->m_title->text() + ": " + help->m_text->text();
        }
        return {};
    }
};

TEST_F(Pages, EveryKindOfNodeHasItsRowsAndItsPanes)
{
    // The expected page of the gallery "Styles" shows an empty "DisplayMode=" for this value.
    gallery->SetDisplayMode(9);
    Open();
    const QString alone = "Properties";
    const QString toolbar = "Properties|Toolbar Preview";
    const QString ribbon = "Panel Preview|Properties";
    const QString lineEntry = "Name=Line|" + kLineEntry + "|Element ID=ID_Line|" + kLineImages;
    const QString lineSlot = kLineEntry + "|Element ID=ID_Line";
    const QString widths = "|Minimum Width=NaN|Maximum Width=NaN";
    const QString style = "Button Style=SmallWithoutText";
    // Each entry holds a node path, the sorted pane captions and the joined rows. Path parts are
    // names or zero-based positions: the fixture fills "Draw" with Line, a separator and a layer
    // control, so "[1]" is the separator and "[2]" the control. The pages are visited in this
    // order within one dialog, so rows or panes left over from the entry before would show up as a
    // mismatch.
    const struct
    {
        QString node;
        QString column;
        QString rows;
    } pages[] = {
        {"MAIN", alone, "Name=MAIN|Display Name=|Filename=" + editor.host.Path("main.cuix")},
        {"MAIN/Toolbars/Draw", toolbar,
         "Name=Draw|Description=|Default Display=Add to workspaces|Orientation=Floating|Default X Location=0|"
         "Default Y Location=0|Rows=1|Aliases=Draw|Element ID=TB_Draw"},
        {"MAIN/Toolbars/Draw/Line", toolbar, lineEntry},
        {"MAIN/Toolbars/Draw/[1]", toolbar, "Is separator=Yes"},
        {"MAIN/Toolbars/Draw/[2]", toolbar, "Control=Layer Control"},
        {"MAIN/Toolbars/Draw/Arcs", toolbar,
         "Name=Arcs|Description=|Source Toolbar=Arcs|Use Own Icon=No|Large image=|Small image="},
        {"MAIN/Menus/File", alone, "Name=File|Description=|Aliases=POP1|Element ID=PM_File"},
        {"MAIN/Menus/File/Line", alone, lineEntry},
        {"MAIN/Menus/File/[1]", alone, "Is separator=Yes"},
        {"MAIN/Shortcut Menus/Edit/Recent", alone, "Name=Recent|Description=|Element ID=PM_Recent"},
        {"MAIN/Keyboard Shortcuts/Line", "Keyboard Shortcuts|Properties",
         "Name=Line|" + kLine + "|Keys=CTRL+L|Element ID=ID_Line"},
        {"MAIN/Double Click Actions/HATCH", alone, "Name=HATCH|Description=|Object Name=HATCH|Element ID=DC_HATCH"},
        {"MAIN/Double Click Actions/HATCH/Line", alone, lineSlot},
        {"MAIN/Quick Access Toolbars/Quick", alone, "Name=Quick|Description=|Aliases=|Element ID=QAT_Quick"},
        {"MAIN/Quick Access Toolbars/Quick/[1]", alone, "Name=Arc|Id=ID_Arc"},
        {"MAIN/Quick Access Toolbars/Quick/[2]", alone, "Display Text=Snap|" + style + "|KeyTip=|Element ID="},
        {"MAIN/Ribbon/Tabs/Home", alone,
         "Display Text=Home|Contextual Display Type=Full|Default Display=Add to workspaces|"
         "Workspace Behavior=Merge or add tab|KeyTip=|Aliases=|Element ID=TAB_Home"},
        {"MAIN/Ribbon/Tabs/Home/Shapes", ribbon, "Resize Style=Collapse as needed"},
        {"MAIN/Ribbon/Panels/Shapes", ribbon,
         "Name=Shapes|Display Text=Shapes|KeyTip=|Aliases=|Element ID=PANEL_Shapes"},
        {"MAIN/Ribbon/Panels/Shapes/[0]", ribbon, "Element ID="},
        {"MAIN/Ribbon/Panels/Shapes/Row 1", ribbon, ""},
        {"MAIN/Ribbon/Panels/Shapes/<SLIDEOUT>", ribbon, ""},
        {kRow + "[0]", ribbon,
         "Name=Line|" + style + '|' + kLineEntry + "|KeyTip=|Tooltip Title=|Element ID=ID_Line|Element ID=E_27|" +
             kLineImages},
        {kRow + "[1]", ribbon,
         "Name=Arc|Description=|Behavior=Drop Down Menu with Recent|SplitButtonListStyle=IconText|" + style +
             "|KeyTip=|Tooltip Title=|Element ID=E_28|" + kNoImages},
        {kRow + "[1]/Primary Command", ribbon, "Element ID="},
        {kRow + "[2]", ribbon, "Separator Style=Line"},
        {kRow + "[3]", ribbon, "Name=Layers|KeyTip=|Id=Layers|" + kNoImages + widths},
        {kRow + "[4]", ribbon, "Display Text=Help|" + style + "|KeyTip=|Element ID="},
        {kRow + "[5]", ribbon,
         "Name=Views|SplitButtonListStyle=IconText|" + style + "|KeyTip=|Element ID=|" + kNoImages},
        {kRow + "[6]", ribbon, "Name=Styles|DisplayMode=|KeyTip=|Id=|" + kNoImages + widths},
        {kRow + "[7]", ribbon, "Resize Priority=100|Top Justify=Yes|Resize Style=Resize As Needed|Element ID=E_33"},
        {kTablet, alone, "Rows=3|Columns=3|Aliases=TABLET1"},
        {kTablet + "/[1]", alone, "Rows=3|Columns=3|Aliases=TABLET1"},
        {kTablet + "/[0]/[0]", alone, lineSlot},
        {kTablet + "/[0]/[1]", alone, ""},
        {"MAIN/Legacy/Digitizer Buttons/Click", alone, "Aliases=BUTTONS1"},
        {"MAIN/Legacy/Digitizer Buttons/Click/[0]", alone, lineSlot},
        {"MAIN/Legacy/Image Tile Menus/Slides", alone, "Name=Slides|Description=|Aliases="},
        {"MAIN/Legacy/Image Tile Menus/Slides/Line", alone, "Name=Line|" + lineSlot + "|Slide library=|Slide label="},
    };
    // Nothing has been selected yet, so this checks that the dialog opens on the page of the main
    // file.
    EXPECT_EQ(Rows(), pages[0].rows);
    for (const auto& [node, column, rows] : pages) {
        SCOPED_TRACE(node.toStdString());
        editor.Select(node);
        EXPECT_EQ(Column(), column);
        EXPECT_EQ(Rows(), rows);
    }
    // Looking at pages must not count as a change to the file.
    EXPECT_FALSE(editor.IsEnabled("Apply"));
}

TEST_F(Pages, TheRowsStandUnderTheirCategories)
{
    Open();
    // The counts of a page add up to its rows in the test above. For the gallery at "[6]" that is
    // 1+1+1+1+2+2 = 8, and "Display" stands there twice because headers with equal titles are not
    // merged.
    const std::pair<QString, QString> pages[] = {
        {"MAIN/Toolbars/Draw", "General 2|Appearance 5|Advanced 2"},
        {"MAIN/Toolbars/Draw/Line", "Display 1|Command 5|Advanced 1|Images 2"},
        {"MAIN/Toolbars/Draw/Arcs", "General 3|Appearance 1|Images 2"},
        {"MAIN/Menus/File", "General 2|Advanced 2"},
        {"MAIN/Keyboard Shortcuts/Line", "General 1|Command 4|Access 1|Advanced 1"},
        {"MAIN/Double Click Actions/HATCH", "General 2|Advanced 2"},
        {"MAIN/Ribbon/Tabs/Home", "General 2|Partial File Behavior 2|Access 1|Advanced 2"},
        {"MAIN/Ribbon/Panels/Shapes", "General 2|Access 1|Advanced 2"},
        {kRow + "[0]", "Display 1|Appearance 1|Command 5|Access 2|Advanced 2|Images 2"},
        {kRow + "[1]", "Display 2|Appearance 3|Access 2|Advanced 1|Images 2"},
        {kRow + "[5]", "Display 1|Appearance 2|Access 1|Advanced 1|Images 2"},
        {kRow + "[6]", "Display 1|Appearance 1|Access 1|Advanced 1|Images 2|Display 2"},
        {kRow + "[7]", "Appearance 3|Advanced 1"},
        {kTablet, "Size 2|Advanced 1"},
        {"MAIN/Legacy/Image Tile Menus/Slides/Line", "Display 1|Command 5|Advanced 1|Slide 2"},
    };
    for (const auto& [node, categories] : pages) {
        editor.Select(node);
        EXPECT_EQ(Categories(), categories) << node.toStdString();
    }
}

TEST_F(Pages, CategoriesAndFoldersShowTheirDescription)
{
    Open();
    // The heading may differ from the name in the tree: "Keyboard Shortcuts" is described under
    // "Shortcut Keys".
    const std::pair<QString, QString> titles[] = {
        {"Toolbars", "Toolbars"},
        {"Keyboard Shortcuts", "Shortcut Keys"},
        {"Ribbon/Panels", "Ribbon Panels"},
        {"Legacy/Digitizer Buttons", "Tablet Buttons"},
        {"Legacy", "Legacy"},
        {"Partial Customization Files", "Partial Customization Files"},
    };
    for (const auto& [category, title] : titles) {
        editor.Select("MAIN/" + category);
        EXPECT_EQ(Column(), "Information");
        EXPECT_TRUE(Find<QTextEdit>().toPlainText().startsWith(title + "\n\n")) << category.toStdString();
    }
}

TEST_F(Pages, APartialFileThatIsNotLoadedShowsItsStoredPath)
{
    // Nothing creates this file, so its page can rely only on the stored path. The name loses just
    // the last extension: "my.menus.cuix" becomes "my.menus".
    const QString path = editor.host.Path("my.menus.cuix");
    main.File()->AddPartialFile(path);
    Open();
    editor.Select("MAIN/Partial Customization Files/[0]");
    EXPECT_THAT(editor.Properties(), ElementsAre("Name=my.menus", "Display Name=", "Filename=" + path));
    EXPECT_TRUE(editor.Cell("Name")->isReadOnly());
}

TEST_F(Pages, AnEntryWhoseTargetIsMissingLeavesNothingOfThePreviousPage)
{
    // Removing the command leaves the entries that refer to it by ID in place, now without a
    // target.
    main.Group()->GetMacroGroups()->GetAt(0)->RemoveMacro("ID_Line");
    // No menu is called "Nowhere", which gives a broken submenu reference besides the broken
    // command references.
    main.Menu("Broken", "POP2", {">Nowhere"});
    Open();
    for (const QString node : {"Menus/File/[0]", "Menus/Broken/[0]", "Toolbars/Draw/[0]", "Keyboard Shortcuts/[0]",
                               "Ribbon/Panels/Shapes/Row 1/[0]", "Legacy/Digitizer Buttons/Click/[0]",
                               "Legacy/Image Tile Menus/Slides/[0]"}) {
        // A page with rows is shown before each broken node; otherwise an empty page could simply
        // follow another empty page and prove nothing.
        editor.Select("MAIN/Toolbars/Arcs");
        editor.Select("MAIN/" + node);
        EXPECT_THAT(editor.Properties(), IsEmpty()) << node.toStdString();
    }
    // A tablet cell differs from the entries above: it keeps showing the ID it refers to, while
    // the command's rows are gone.
    editor.Select(kTablet + "/[0]/[0]");
    EXPECT_THAT(editor.Properties(), ElementsAre("Element ID=ID_Line"));
}

TEST_F(Pages, TheCommandListShowsItsPagesAndFollowsThoseOfTheTree)
{
    // The partial file's group gets a name close to the category "Control Elements", yet its
    // command Wipe must still show the rows of a command and not those of a control.
    extra.Group()->SetName("Control");
    Open();
    editor.SelectCommand("Arc");
    editor.SelectCommand("Wipe");
    EXPECT_EQ(Rows(),
              "Name=Wipe|Description=|Command Display Name=|Macro=^C^C_wipe |Tags=|Element ID=ID_Wipe|" + kNoImages);
    // The button belongs to commands picked in the list: it is hidden again when the tree shows a
    // command and when the list shows a control.
    EXPECT_TRUE(Find<QPushButton>("IDC_RESET_DEFAULTS").isVisible());

    // Selecting an entry in the tree also moves the selection in the command list to the command
    // behind it.
    editor.Select("MAIN/Toolbars/Arcs/Arc");
    EXPECT_EQ(SelectedCommand(), "Arc");
    EXPECT_EQ(editor.Value("Command Name"), "Arc");
    EXPECT_FALSE(Find<QPushButton>("IDC_RESET_DEFAULTS").isVisible());

    // Going back to the list must take away the toolbar preview that the tree selection brought
    // up.
    editor.SelectCommand("Wipe");
    EXPECT_EQ(Column(), "Properties");
    user::Pick(editor.Control<QComboBox>("IDC_COMMAND_CATEGORY"), "Control Elements");
    editor.SelectCommand("Layer Control");
    editor.SelectCommand("Dim Style Control");
    EXPECT_EQ(Rows(), "Control=Dim Style Control");
    EXPECT_FALSE(Find<QPushButton>("IDC_RESET_DEFAULTS").isVisible());
}

TEST_F(Pages, EditsInTheListsReachThePageOnlyWhenItShowsThatElement)
{
    Open();
    editor.Select("MAIN/Keyboard Shortcuts/Line");
    // A click in the shortcut list changes the page and the command list together, although the
    // tree was last set to Line.
    user::Click(editor.SpotOfRow(editor.Shortcuts(), "Arc"));
    EXPECT_EQ(Rows(), "Name=Arc|Description=|Macro=^C^C_arc |Keys=F5|Element ID=ID_Arc");
    EXPECT_EQ(SelectedCommand(), "Arc");
    // The double click opens the key for editing and Return commits it, so the page goes from F5
    // to CTRL+F7 without a new selection.
    user::DoubleClick(editor.SpotOfRow(editor.Shortcuts(), "Arc"));
    user::Key(Qt::Key_F7, Qt::ControlModifier);
    user::Key(Qt::Key_Return);
    EXPECT_EQ(editor.Value("Keys"), "CTRL+F7");

    // Renaming in place must reach both the open page and the shortcut of the partial file that
    // uses this command.
    editor.SelectCommand("Wipe");
    user::Key(Qt::Key_F2);
    user::TypeOver("Erase");
    user::Key(Qt::Key_Return);
    EXPECT_EQ(editor.Value("Name"), "Erase");
    EXPECT_THAT(editor.Children(kExtra + "/Keyboard Shortcuts"), ElementsAre("Erase"));
}

TEST_F(Pages, TheHelpTextDependsOnThePage)
{
    Open();
    editor.Select("MAIN/Toolbars/Draw");
    // The help is looked up by page as well as by label: "Name" speaks of a toolbar here and of a
    // menu item on the flyout's page below.
    EXPECT_EQ(HelpFor("Name"), "Name: Displays the name of the Toolbar.");
    editor.Select("MAIN/Toolbars/Draw/Arcs");
    // A row without help text still shows its title.
    EXPECT_EQ(HelpFor("Source Toolbar"), "Source Toolbar: ");
    EXPECT_EQ(HelpFor("Name"), "Name: Displays the name of the Menu Item.");
    EXPECT_EQ(HelpFor("Use Own Icon"), "Use Own Icon: Displays the name of the Menu Item.");
}

TEST_F(Pages, CollapsingANodeThatHidesTheSelectionSelectsItAndShowsItsPage)
{
    Open();
    CCuiTreeCtrl& tree = editor.Tree();
    const auto clickArrowOf = [&](const Node& node) {
        const QRect row = tree.visualItemRect(editor.Item(node));
        // The arrow lies in the indentation to the left of the item's rectangle, so the click goes
        // half an indentation before it. With an indentation of 20 and a row starting at 60, that
        // is x = 50. The check below proves that the click hit the arrow.
        user::Click({tree.viewport(), {row.left() - tree.indentation() / 2, row.center().y()}});
        EXPECT_FALSE(editor.Item(node)->isExpanded());
    };
    editor.Select("MAIN/Toolbars/Draw/Line");
    clickArrowOf("MAIN/Toolbars/Draw");
    // The selected entry has disappeared inside the collapsed toolbar, so the selection moves up
    // to the toolbar and the page goes with it.
    EXPECT_EQ(editor.Selection(), "MAIN/Toolbars/Draw");
    EXPECT_EQ(editor.Value("Name"), "Draw");

    editor.SpotOf("MAIN/Menus/File/Line");
    // The selection is outside this menu, so collapsing the menu must leave it where it was.
    clickArrowOf("MAIN/Menus/File");
    EXPECT_EQ(editor.Selection(), "MAIN/Toolbars/Draw");
}

TEST_F(Pages, TheHelpFollowsTheActiveLineHoweverItIsReached)
{
    Open();
    editor.Select("MAIN/Toolbars/Draw");
    user::Click(user::CentreOf(editor.Cell("Description")));
    EXPECT_THAT(Help().toStdString(), testing::StartsWith("Description: Describes the toolbar."));
    user::Key(Qt::Key_Tab);
    EXPECT_THAT(Help().toStdString(), testing::StartsWith("Default Display: "));
    // Two steps back are needed: from "Default Display" to "Description" and on to "Name".
    user::Key(Qt::Key_Backtab);
    user::Key(Qt::Key_Backtab);
    EXPECT_EQ(Help(), "Name: Displays the name of the Toolbar.");
}

TEST_F(Pages, TheArrowsHomeAndEndMoveTheActiveLineAndTheHelpFollows)
{
    Open();
    editor.Select("MAIN/Toolbars/Draw");
    // Returns the title of the active line, which is the part of the help before the first colon.
    const auto press = [&](Qt::Key key) {
        user::Key(key);
        return Help().section(u':', 0, 0);
    };
    // The click goes to the label, so that no text editor takes Home and End for itself.
    user::Click(user::CentreOf(editor.Cell("Description")->m_pName));
    // The second Up on "Name" checks that the first line is a stop and doesn't wrap round to the
    // last.
    const std::pair<Qt::Key, QString> onLabels[] = {
        {Qt::Key_Down, "Default Display"}, {Qt::Key_Up, "Description"}, {Qt::Key_Up, "Name"}, {Qt::Key_Up, "Name"},
        {Qt::Key_End, "Element ID"},       {Qt::Key_Home, "Name"}};
    for (const auto& [key, line] : onLabels)
        EXPECT_EQ(press(key), line) << key;

    // In an open editor the arrows take the typed value along to the next line's value; Home and End stay in the text.
    user::Click(user::CentreOf(editor.Cell("Description")));
    user::Type("Mine");
    EXPECT_EQ(press(Qt::Key_Home), "Description");
    EXPECT_EQ(press(Qt::Key_Down), "Default Display");
    EXPECT_EQ(QApplication::focusWidget(), editor.Cell("Default Display"));
    // Moving away with Down must have written the typed text to the model, with no Return pressed.
    EXPECT_EQ(editor.File()->GetMenuGroup()->GetToolbars()->GetAt(0)->GetDescription(), "Mine");
    EXPECT_EQ(press(Qt::Key_Up), "Description");
    EXPECT_EQ(press(Qt::Key_Up), "Name");
}

TEST_F(Pages, TheToolbarPreviewShowsTheToolbarThatHoldsTheItem)
{
    main.Toolbar("Empty");
    main.Toolbar("Outer", {">Arcs", "Line"});
    Open();
    // The reference is kept for the whole test, so the preview widget must be reused and not
    // rebuilt for each toolbar.
    const auto& strip = Find<CCuiToolBar>();
    // A flyout is itself an item of "Outer", so the preview shows "Outer"; an entry below the
    // flyout belongs to "Arcs" and brings up that toolbar.
    editor.Select("MAIN/Toolbars/Outer/Arcs");
    EXPECT_EQ(strip.GetCaption(), "Outer");
    editor.Select("MAIN/Toolbars/Outer/Arcs/Arc");
    EXPECT_EQ(strip.GetCaption(), "Arcs");
    // The button at index 1 is the layer control, the second item the fixture puts in "Arcs".
    // Clicking it in the preview must open its page.
    user::Click({&Find<CCuiToolBar>(), strip.GetButtonRect(1).center()});
    EXPECT_EQ(Rows(), "Control=Layer Control");

    editor.Select("MAIN/Ribbon/Panels/Shapes");
    EXPECT_FALSE(strip.isVisible());
    // A toolbar without items still gets a preview, and its caption follows the rename at once.
    editor.Select("MAIN/Toolbars/Empty");
    editor.SetValue("Name", "Void");
    EXPECT_EQ(strip.GetCaption(), "Void");
    EXPECT_TRUE(strip.isVisible());
    EXPECT_FALSE(Find<CCuiPanelPreviewWnd>().isVisible());
}

TEST_F(Pages, ThePanelPreviewFollowsEditsAndIsLockedForAReference)
{
    Open();
    const auto& preview = Find<CCuiPanelPreviewWnd>();
    // Below a tab the panel is only a reference, so its preview is shown but can't be edited.
    editor.Select("MAIN/Ribbon/Tabs/Home/Shapes");
    EXPECT_TRUE(preview.isVisible());
    EXPECT_FALSE(preview.m_bEditable);

    // The entry sits in a sub-panel, yet the preview holds the whole panel "Shapes" around it and
    // is open for editing.
    editor.Select(kRow + "Sub-Panel 1/Row 1/Arc");
    EXPECT_TRUE(preview.m_bEditable);
    EXPECT_EQ(preview.GetPanel()->GetName(), "Shapes");
    // The width serves as proof of a redraw: a button that gains its text needs more room.
    const int width = preview.width();
    editor.SetValue("Button Style", "SmallWithText");
    EXPECT_GT(preview.width(), width);
}

TEST_F(Pages, APageAndItsPreviewGoWithTheirNode)
{
    Open();
    editor.Select("MAIN/Ribbon/Panels/Shapes");
    // The node is deleted straight from the tree while its page is showing, so both the rows and
    // the preview have to go without a new selection.
    editor.Tree().DeleteItem(editor.Item("MAIN/Ribbon/Panels/Shapes"));
    EXPECT_THAT(editor.Properties(), IsEmpty());
    EXPECT_FALSE(Find<CCuiPanelPreviewWnd>().isVisible());
}

TEST_F(Pages, ThePageOfTheLastCommandGoesWithIt)
{
    // A builder of its own replaces the fixture's files, so that "Mine" is the only command this
    // test adds.
    FileBuilder file("MAIN");
    file.Command("Mine", "User");
    editor.Open(file.File());
    editor.SelectCommand("Mine");
    // The page is edited just before the command goes, so the deletion happens while that page has
    // been in use.
    editor.TypeValue("Description", "Doomed");
    editor.ChooseOnCommand("Delete", "Mine", Answer::Yes);
    // With no command left to show, the page falls back to the main file.
    EXPECT_EQ(editor.Value("Name"), "MAIN");
    EXPECT_FALSE(Find<QPushButton>("IDC_RESET_DEFAULTS").isVisible());
}

TEST(TabSelectorSetting, IsCreatedFalseAndIsTrueOnlyForThatWord)
{
    TestHost host;
    CNySettingsStore& store = host.System().GetSettingsStore();
    const QString key = GetProfileKey("Dialogs\\ZELK.Customization.MainForm");
    // Reading has a side effect: a missing value counts as false and is also stored as "False",
    // which the next check sees.
    EXPECT_FALSE(ReadShowEmptyRibbonTabSelector());
    EXPECT_EQ(store.GetValue(key, "ShowEmptyRibbonTabSelector"), "False");
    // The comparison ignores case, but other words such as "yes" count as false.
    store.SetValue(key, "ShowEmptyRibbonTabSelector", "TRUE");
    EXPECT_TRUE(ReadShowEmptyRibbonTabSelector());
    store.SetValue(key, "ShowEmptyRibbonTabSelector", "yes");
    EXPECT_FALSE(ReadShowEmptyRibbonTabSelector());
}

TEST(SettingsWrites, AFailureIsToldOnTheCommandLine)
{
    TestHost host;
    host.LoadInstalledFiles();
    const QString path = host.System().GetProfileManager().GetSettingsFilePath();
    // A folder in its place can't be replaced, not even by root.
    ASSERT_TRUE(QDir().mkpath(path));
    // Each entry changes the settings in a different way. The first only reads, but that read
    // stores the default when the value is missing.
    const std::pair<const char*, std::function<void()>> writes[] = {
        {"the tab selector's setting", [] { ReadShowEmptyRibbonTabSelector(); }},
        {"a recent file", [] { AddRecentFile("/some/file.cuix"); }},
        {"the toolbars' key", [] { ReloadMainMenuGroup(true); }},
    };
    // Gives the toolbars' key some content before the loop, since the last entry works on that
    // key.
    host.System().GetSettingsStore().SetValue(GetProfileKey("Toolbars"), "Draw", "1");
    for (const auto& [what, write] : writes) {
        // Only lines added after this point count, so the message from one entry can't pass for
        // that of the next.
        const qsizetype before = host.History().size();
        write();
        // The store writes once the event loop comes back.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return std::ranges::any_of(host.History().mid(before), [&](const QString& line) {
                return line.startsWith("Settings not saved: " + path + ": ");
            });
        })) << what;
    }
}

TEST(TabSelectorSetting, IsWrittenOnceTheDialogHasOpened)
{
    EditorDriver editor;
    FileBuilder file("MAIN");
    const QString path = editor.host.System().GetProfileManager().GetSettingsFilePath();
    // Reads the file on disk and not the store, because the store can hold the value before it has
    // been saved.
    const auto isWritten = [&] {
        QFile settings(path);
        return settings.open(QIODevice::ReadOnly) && settings.readAll().contains("ShowEmptyRibbonTabSelector=False");
    };
    editor.Open(file.File());
    // Opening returns before the write has happened; the wait below then runs the event loop until
    // the value is on disk.
    EXPECT_FALSE(isWritten()) << "the dialog waits for no write";
    EXPECT_TRUE(QTest::qWaitFor(isWritten));
    editor.Press("Cancel");
    // The second opening finds the value already stored, so it must leave nothing to save.
    editor.Run("CUI");
    EXPECT_FALSE(editor.host.System().GetSettingsStore().HasUnsavedChanges());
}

} // namespace
