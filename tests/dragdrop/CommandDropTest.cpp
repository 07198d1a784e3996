/*
 * Drops and pastes commands from the command list onto nodes of the tree and compares the outcome.
 * The table holds drops that succeed: a case opens the dialog, drops one command and checks the
 * container's outline, the selection and the Apply button. The separate tests deal with refusals,
 * with commands that come from another file or lack a usable id, and with drags that are broken
 * off. Changes to main and other are made before the dialog opens; afterwards the tests look at
 * the files through editor.
 */
#include "DropFixture.h"

#include "controls/list/CuiListCtrl.h"
#include "controls/tree/CuiTreeCtrl.h"
#include "rules/CommandImport.h"
#include "services/DragData.h"
#include "services/DragManager.h"

#include <QComboBox>

namespace {

using enum Half;
using testing::ElementsAre;

/// The command "New" is dropped. The target and the selection are given from the container on.
struct CommandCase
{
    const char* name;
    const char* container;
    const char* target;
    // On a button or an entry it decides between before and after: New dropped on Bow gives Arc,
    // New, Bow for Upper and Arc, Bow, New for Lower.
    Half half;
    const char* result;
    // An empty path means that the container itself is selected afterwards.
    const char* selection;
};

// Tablet rows and digitizer groups consist of numbered slots, and a drop fills the empty one: in a
// row with Line, nothing, Arc, New becomes column 2 even when it is dropped on Arc. The
// Shift+Click group has no empty slot, so it gets a further button 3. A double-click action holds
// one command, so New takes the place of Spell. The split button without a text is named after its
// primary command, which is why its path changes from Bow to New.
const CommandCase kCommandCases[] = {
    {"Toolbar", "Toolbars/Modify", "", Upper, "Move, New", "/New"},
    {"AboveButton", "Toolbars/Arcs", "/Bow", Upper, "Arc, New, Bow", "/New"},
    {"BelowButton", "Toolbars/Arcs", "/Bow", Lower, "Arc, Bow, New", "/New"},
    {"Flyout", "Toolbars/Draw/Arcs", "", Upper, "Arc, Bow, New", "/New"},
    {"ButtonInFlyout", "Toolbars/Draw/Arcs", "/Arc", Upper, "New, Arc, Bow", "/New"},
    {"Menu", "Menus/Edit", "", Upper, "Cut, New", "/New"},
    {"MenuEntry", "Menus/File", "/Open", Lower, "Open, New, Recent[Last], Save", "/New"},
    {"SubMenu", "Menus/File/Recent", "", Upper, "Last, New", "/New"},
    {"EntryInSubMenu", "Shortcut Menus/Context/Recent", "/Last", Upper, "New, Last", "/New"},
    {"ShortcutsCategory", "Keyboard Shortcuts", "", Upper, "Open, Save, New", "/New"},
    {"Shortcut", "Keyboard Shortcuts", "/Save", Upper, "Open, New, Save", "/New"},
    {"DoubleClickAction", "Double Click Actions/Text", "", Lower, "New", ""},
    {"DoubleClickCommand", "Double Click Actions/Text", "/Spell", Lower, "New", "/New"},
    {"QuickAccessToolbar", "Quick Access Toolbars/Spare", "", Upper, "Cut, New", "/New"},
    {"QuickAccessButton", "Quick Access Toolbars/Spare", "/Cut", Upper, "New, Cut", "/New"},
    {"StandardItem", "Quick Access Toolbars/Quick", "/Undo", Upper, "Open, Save, New, Undo", "/New"},
    {"Row", "Ribbon/Panels/Shapes/Row 2", "", Upper, "Layer, New", "/New"},
    {"RibbonControl", "Ribbon/Panels/Shapes/Row 2", "/Layer", Upper, "New, Layer", "/New"},
    {"SplitButton", "Ribbon/Panels/Shapes/Row 1/Arc", "", Upper, "Primary Command, Arc, New", "/New"},
    {"InSplitButton", "Ribbon/Panels/Shapes/Row 1/Arc", "/Arc", Upper, "Primary Command, New, Arc", "/New"},
    {"SubPanel", "Ribbon/Panels/Tools/Row 1", "/Sub-Panel 1", Lower,
     "Move, Sub-Panel 1[Row 1[Cut]], New, Snap, Bow[Primary Command]", "/New"},
    {"PrimaryCommand", "Ribbon/Panels/Tools/Row 1", "/Bow/Primary Command", Lower,
     "Move, Sub-Panel 1[Row 1[Cut]], Snap, New[Primary Command]", "/New/Primary Command"},
    {"TabletRow", "Legacy/Tablet Menus/[0]/Row A", "", Lower, "Column 1: Line, Column 2: New, Column 3: Arc", ""},
    {"TabletCell", "Legacy/Tablet Menus/[0]/Row A", "/[2]", Lower, "Column 1: Line, Column 2: New, Column 3: Arc",
     "/[2]"},
    {"DigitizerGroup", "Legacy/Digitizer Buttons/Shift+Click", "", Lower, "Button 2: Move, Button 3: New", "/[1]"},
    {"DigitizerButton", "Legacy/Digitizer Buttons/Click", "/[0]", Upper, "Button 2: Line, Button 3: New, Button 4: Arc",
     ""},
    {"ImageMenu", "Legacy/Image Tile Menus/Fonts", "", Upper, "Roman, New", "/New"},
    {"Tile", "Legacy/Image Tile Menus/Hatches", "/Brick", Lower, "Brick, New, Sand", "/New"},
};

using CommandOn = DropTable<CommandCase>;

TEST_P(CommandOn, Lands)
{
    const CommandCase& row = GetParam();
    const QString container = QString("MAIN/") + row.container;
    OpenElements();
    editor.DragCommand("New", container + row.target, row.half);

    EXPECT_EQ(Below(container), row.result);
    EXPECT_EQ(editor.Tree().currentItem(), editor.Item(container + row.selection));
    EXPECT_TRUE(editor.IsEnabled("Apply"));
}

// The row names become part of the test names, so GoogleTest needs them to be unique in the table
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, CommandOn, testing::ValuesIn(kCommandCases), kRowName);

using CommandDrop = DropFixture;

TEST_F(CommandDrop, OtherTargetsChangeNothingAndOnlyAFullTabletRowSaysWhy)
{
    // A flyout to a toolbar that doesn't exist still has a node, and that node is one of the
    // targets below.
    main.Toolbar("Broken", {">Gone"});
    OpenElements();
    for (const char* target : {"", "/Toolbars", "/Toolbars/Broken/Gone", "/Menus", "/Double Click Actions",
                               "/Ribbon/Tabs/Home", "/Ribbon/Tabs/Home/Shapes", "/Ribbon/Panels/Shapes",
                               "/Ribbon/Panels/Shapes/<SLIDEOUT>", "/Legacy/Tablet Menus/[0]"})
        editor.DragCommand("New", QString("MAIN") + target);
    EXPECT_THAT(editor.prompts.TakeMessages(), testing::IsEmpty());

    // The second tablet menu has a single cell, which Move fills, so no place is free.
    editor.DragCommand("New", "MAIN/Legacy/Tablet Menus/[1]/Row A/[0]");
    EXPECT_THAT(editor.prompts.TakeMessages(), ElementsAre("All of the nodes in this menu have been assigned."));
    EXPECT_FALSE(editor.IsEnabled("Apply"));
    EXPECT_EQ(editor.Selection(), "MAIN");
}

TEST_F(CommandDrop, ACommandOfAnotherFileIsImportedAndBothListsShowIt)
{
    OpenElements();
    // Pump and Elbow exist only in OTHER. The launcher refers to its command by id, so the command
    // has to arrive in MAIN to be found there.
    editor.DragCommand("Pump", "MAIN/Ribbon/Panels/Shapes/Panel Dialog Box Launcher");
    editor.DragCommand("Elbow", "MAIN/Keyboard Shortcuts");

    const auto* panel = editor.File()->GetMenuGroup()->GetRibbonRoot()->GetPanelSourceCollection()->GetAt(0);
    EXPECT_EQ(panel->GetDialogBoxLauncher()->GetMacroId(), "ID_Pump");
    EXPECT_TRUE(FindMacroById(editor.File(), "ID_Pump"));
    EXPECT_FALSE(editor.File("OTHER")->IsModified());
    EXPECT_THAT(editor.Column(ShortcutList(), 0), testing::Contains("Elbow"));
    // One row is for the command in OTHER and one for its copy in MAIN.
    EXPECT_EQ(editor.Column(editor.Commands(), 1).count("Pump"), 2);
    EXPECT_THAT(editor.Commands().GetRow(editor.Commands().m_nCurRow)->Texts(), ElementsAre("", "Elbow", "MAIN"));
}

TEST_F(CommandDrop, ACommandThatItsIdWouldNotFindAgainLeavesActionsAndSlotsAlone)
{
    // Pump now has no id, and Elbow has the one that Pipe uses as well, so looking up their ids
    // can't be relied on to lead back to them.
    other.Command("Pump")->SetElementId({});
    other.Command("Elbow")->SetElementId("ID_Pipe");
    OpenElements();
    const QStringList containers = {"MAIN/Double Click Actions/Text", "MAIN/Legacy/Tablet Menus/[0]/Row A",
                                    "MAIN/Legacy/Digitizer Buttons/Click"};
    // Taken after opening and compared after the twelve drops, so the test doesn't spell out what
    // the fixture puts into the containers.
    QStringList before;
    for (const QString& container : containers)
        before.append(Below(container));
    for (const char* command : {"Pump", "Elbow"}) {
        for (const char* target : {"/Double Click Actions/Text", "/Double Click Actions/Text/Spell",
                                   "/Legacy/Tablet Menus/[0]/Row A", "/Legacy/Tablet Menus/[0]/Row A/[2]",
                                   "/Legacy/Digitizer Buttons/Click", "/Legacy/Digitizer Buttons/Click/[0]"})
            editor.DragCommand(command, QString("MAIN") + target);
    }
    for (int i = 0; i < containers.size(); ++i)
        EXPECT_EQ(Below(containers[i]), before[i]) << containers[i].toStdString();
    EXPECT_FALSE(editor.IsEnabled("Apply"));
    EXPECT_FALSE(editor.File()->IsModified());

    // What imports the command itself still takes it.
    editor.DragCommand("Pump", "MAIN/Toolbars/Modify");
    EXPECT_EQ(Below("MAIN/Toolbars/Modify"), "Move, Pump");
}

TEST_F(CommandDrop, PastingACommandThatItsIdWouldNotFindAgainIsRefusedLikeItsDrop)
{
    other.Command("Pump")->SetElementId({});
    other.Command("Elbow")->SetElementId("ID_Pipe");
    // New belongs to MAIN itself; without an id it is refused there too, although nothing would
    // have to be imported.
    main.Command("New")->SetElementId({});
    OpenElements();
    const QStringList containers = {"MAIN/Double Click Actions", "MAIN/Legacy/Tablet Menus/[0]/Row A",
                                    "MAIN/Legacy/Digitizer Buttons/Click"};
    QStringList before;
    for (const QString& container : containers)
        before.append(Below(container));
    for (const char* command : {"Pump", "Elbow", "New"}) {
        editor.ChooseOnCommand("Copy", command);
        for (const char* target : {"/Double Click Actions/Text", "/Double Click Actions/Text/Spell",
                                   "/Legacy/Tablet Menus/[0]/Row A", "/Legacy/Tablet Menus/[0]/Row A/[2]",
                                   "/Legacy/Digitizer Buttons/Click", "/Legacy/Digitizer Buttons/Click/[0]"})
            editor.Choose("Paste", On(QString("MAIN") + target));
    }
    for (int i = 0; i < containers.size(); ++i)
        EXPECT_EQ(Below(containers[i]), before[i]) << containers[i].toStdString();
    EXPECT_FALSE(editor.IsEnabled("Apply"));
    EXPECT_FALSE(editor.File()->IsModified());

    // Gate still has an id of its own. Its paste replaces Spell, which shows that the refusals
    // above are due to the commands and not to the target.
    editor.ChooseOnCommand("Copy", "Gate");
    editor.Choose("Paste", On("MAIN/Double Click Actions/Text/Spell"));
    EXPECT_EQ(Labels("MAIN/Double Click Actions/Text"), "Gate");
}

TEST_F(CommandDrop, AFlyoutIntoAnotherFileEditsThatFilesToolbar)
{
    // MAIN gets a toolbar with the same name as the one in OTHER, so an edit made in the wrong
    // file would show.
    main.Toolbar("Valves", {"Ball"});
    main.Toolbar("Plant", {">OTHER.Valves"});
    OpenElements();
    // New lands before Gate, and Gate is then dragged before New, which leaves Gate, New. Both
    // edits go through a flyout in MAIN but change Valves in OTHER, so the flyout in Pipes shows
    // them as well.
    editor.DragCommand("New", "MAIN/Toolbars/Plant/[0]/Gate", Upper);
    editor.Drag("MAIN/Toolbars/Plant/[0]/Gate", "MAIN/Toolbars/Plant/[0]/New", Upper);

    EXPECT_EQ(Below(QString(kInPartial) + "Toolbars"), "Valves[Gate, New], Pipes[Pipe, Valves[Gate, New]]");
    EXPECT_FALSE(editor.File()->IsModified());
}

TEST_F(CommandDrop, OnlyTheCurrentRowTravelsAndEscapeCallsItOff)
{
    OpenElements();
    editor.SelectCommand("Arc");
    const user::Spot row = editor.SpotOfRow(editor.Commands(), "Bow");
    // Arc was selected before; a Ctrl click on a second row must not make both travel.
    user::Click(row, Qt::LeftButton, Qt::ControlModifier);
    user::Drag(row, editor.SpotOf("MAIN/Toolbars/Modify"), [&] {
        const CNyDragData* data = GetDragManager()->GetDragData(kDragDataCommands);
        // These checks run in the middle of the drag. A failed ASSERT leaves only the lambda, not
        // the test.
        ASSERT_TRUE(data);
        ASSERT_EQ(data->GetStrings().size(), 1);
        EXPECT_EQ(data->GetStrings()[0].menuGroupName, "MAIN");
        EXPECT_EQ(data->GetStrings()[0].elementId, "ID_Bow");
        // The mark is there before Escape, so its absence at the end means that it was removed.
        EXPECT_TRUE(editor.Tree().GetDropMark().item);
        user::Key(Qt::Key_Escape);
    });

    EXPECT_FALSE(editor.IsEnabled("Apply"));
    EXPECT_FALSE(editor.Tree().m_bCommandDrag);
    EXPECT_FALSE(editor.Tree().GetDropMark().item);
}

TEST_F(CommandDrop, ControlElementsAndCommandsOfAFileCalledControlAreNotDragged)
{
    // The name of the group is what keeps Pump back here; with the group's usual name a toolbar
    // accepts the same command.
    other.Group()->SetName("Control");
    OpenElements();
    editor.DragCommand("Pump", "MAIN/Toolbars/Modify");

    auto& categories = editor.Control<QComboBox>("IDC_COMMAND_CATEGORY");
    user::Pick(categories, user::EntriesOf(categories).filter("Control Elements").value(0));
    editor.DragCommand(editor.Column(editor.Commands(), 1).value(0), "MAIN/Toolbars/Modify");
    EXPECT_FALSE(editor.IsEnabled("Apply"));
}

TEST_F(CommandDrop, AHostThatLacksEitherManagerStartsNoDrag)
{
    OpenElements();
    CNyServiceRegistry& services = editor.host.System().GetServiceRegistry();
    for (const QString key : {kDataManagerKey, kDragManagerKey}) {
        // Puts the data manager back for the second round, which then lacks only the drag manager.
        // In the first round the next line removes it again at once.
        services.AddService(kDataManagerKey, std::make_unique<CNyDataManager>());
        services.RemoveService(key);
        editor.DragCommand("New", "MAIN/Toolbars/Modify");
        EXPECT_FALSE(editor.Tree().m_bCommandDrag);
    }
    EXPECT_FALSE(editor.IsEnabled("Apply"));
}

TEST_F(CommandDrop, AnElementLetGoOutsideTheTreeIsNotTakenForTheNextDrop)
{
    OpenElements();
    // The button is released over the command list, so the tree gets no drop that would end this
    // drag. If it still held Arc, the next drop could bring Arc instead of New.
    user::Drag(editor.SpotOf("MAIN/Toolbars/Arcs/Arc"), user::CentreOf(&editor.Commands()));
    editor.DragCommand("New", "MAIN/Toolbars/Modify");
    EXPECT_EQ(Below("MAIN/Toolbars/Modify"), "Move, New");
}

} // namespace
