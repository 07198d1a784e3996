/*
 * Drives the customization editor through its commands, tabs, buttons and close box, and checks
 * what the user sees, what reaches the disk and what the host holds afterwards. The fixture builds
 * a main and a partial file in memory, and opening hands them to the editor. Edits then go to the
 * editor's own sections, and Apply or OK writes those to disk. The loaded sections are the host's
 * side: they keep their old content after Apply and take over what was saved when the dialog ends.
 * Tests that need special content on disk write and load it themselves before running a command.
 */
#include "controls/list/CuiListCtrl.h"
#include "controls/panes/StretchShrinkWnd.h"
#include "controls/tree/CuiTreeCtrl.h"
#include "lists/CommandList.h"
#include "model/Schema.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"
#include "services/LoadedSections.h"
#include "services/Profile.h"
#include "services/UiService.h"
#include "shell/CUIDlg.h"
#include "support/editor/EditorDriver.h"
#include "support/model/FileBuilder.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <gmock/gmock.h>

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

namespace {

std::vector<QString> ToolbarsOf(const CNyCustSection& file)
{
    return NamesOf(*file.GetMenuGroup()->GetToolbars());
}

// Content that the editor should open with has to go into main and extra before Open, since Open
// passes on what they hold at that moment. Later edits go through editor.File, as in AddToolbar.
struct Dialog : testing::Test
{
    void Open(const QString& command = "CUI") { editor.Open(main.File(), {extra.File()}, command); }

    // The group picks the file to edit: an empty one means the main file, "EXTRA" the partial one.
    void AddToolbar(const QString& name, const QString& group = {})
    {
        FileBuilder(*editor.File(group)).Toolbar(name);
        // The toolbar is added straight to the section, past the dialog's controls, so the Apply
        // button has to be brought up to date by hand.
        editor.Dialog().UpdateApplyButton();
    }

    // Index 0 is the main file and 1 the partial one. Tests ask again after each save instead of
    // keeping the reference, because the host may have loaded new sections when the dialog ended.
    static CNyCustSection& Live(int index = 0) { return *GetLoadedSections().GetAt(index); }

    void Protect(const QString& name) { QFile::setPermissions(editor.host.Path(name), QFile::ReadOwner); }

    EditorDriver editor;
    FileBuilder main{"MAIN"};
    FileBuilder extra{"EXTRA"};
};

TEST_F(Dialog, EachCommandOpensItsModeWithNothingToApply)
{
    const struct
    {
        const char* command;
        const char* tab;
        int tabs;
    } modes[] = {{"CUI", "Elements Customization", 3},
                 {"CUIEXPORT", "Transfer", 3},
                 {"CUIIMPORT", "Transfer", 3},
                 {"QUICKCUI", "Elements Customization", 1}};
    for (const auto& [command, tab, tabs] : modes) {
        SCOPED_TRACE(command);
        Open(command);
        EXPECT_EQ(editor.CurrentTab(), tab);
        EXPECT_THAT(editor.Tabs(), SizeIs(tabs));
        EXPECT_FALSE(editor.IsEnabled("Apply"));
        // Only one editor can be open at a time, so each round has to close its own before the
        // next command runs.
        editor.Press("Cancel");
        EXPECT_FALSE(editor.IsOpen());
    }
}

TEST_F(Dialog, AnEditorThatOpensOnTheTransferTabFillsTheElementsPageWhenItIsFirstShown)
{
    main.Toolbar("Draw", {"Line"});
    for (const char* command : {"CUIEXPORT", "CUIIMPORT"}) {
        SCOPED_TRACE(command);
        Open(command);
        // Opening on the Transfer tab leaves the elements tree without a single item; showing its
        // tab for the first time fills both the tree and the command list.
        EXPECT_EQ(editor.Dialog().findChild<CCuiTreeCtrl*>("IDC_CUI_TREE")->topLevelItemCount(), 0);
        editor.ShowTab("Elements Customization");
        EXPECT_THAT(editor.Children("MAIN/Toolbars"), ElementsAre("Draw"));
        EXPECT_THAT(editor.Column(editor.Commands(), kCommandNameColumn), Contains("Line"));
        editor.Press("Cancel");
    }
}

TEST_F(Dialog, OpensOneAtATimeAndGivesTheHostItsStateBack)
{
    CNyUiService& ui = editor.host.System().GetUiService();
    // The state is set to 2 first, so that line by line the test can tell the editor's own state,
    // 31, from the one it has to give back.
    ui.SetUiState(2);
    Open();
    // The second command must neither open another editor nor switch the open one to the one-tab
    // mode. Escape and Return would reject a plain QDialog or press its default button, so the
    // unchanged count also shows that neither key closed the editor.
    editor.Run("QUICKCUI");
    user::Key(Qt::Key_Escape);
    user::Key(Qt::Key_Return);
    EXPECT_EQ(g_nOpenCuiDialogs, 1);
    EXPECT_THAT(editor.Tabs(), SizeIs(3));
    EXPECT_EQ(ui.GetUiState(), 31);

    editor.CloseWindow();
    EXPECT_EQ(g_nOpenCuiDialogs, 0);
    EXPECT_EQ(ui.GetUiState(), 2);
}

TEST_F(Dialog, SaysSoWhenNoFileIsLoaded)
{
    editor.Run("CUI");
    EXPECT_FALSE(editor.IsOpen());
    const QStringList messages = editor.prompts.TakeMessages();
    ASSERT_THAT(messages, SizeIs(1));
    EXPECT_TRUE(messages[0].startsWith("You have not defined a main customization file.")) << messages[0].toStdString();

    // A main file that was refused is defined, and the note says why it is not there.
    const QString broken = editor.host.Path("broken.cuix");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a customization file");
    file.close();
    EXPECT_FALSE(qvedLoadMenuGroup(broken, true));
    // The refusal is looked up in the host's history so that the message can be compared with the
    // very reason given there.
    const QString refusal = editor.host.History().filter("not loaded").value(0);
    editor.Run("CUI");
    EXPECT_FALSE(editor.IsOpen());
    // section(": ", 1) drops everything up to the first ": ". From "a: b: c" it keeps "b: c", so
    // the message is expected to carry the reason without its leading part.
    EXPECT_THAT(editor.prompts.TakeMessages(),
                ElementsAre("The main customization file could not be loaded, so there is nothing to customize.\n\n" +
                            refusal.section(": ", 1)));
}

TEST_F(Dialog, OpensOnceAnotherSaveHasLetGoOfTheMainFileThatItKeptOut)
{
    using namespace std::chrono_literals;
    const QString path = editor.host.Save(*main.File(), "main.cuix");
    editor.host.System().GetMenuGroupManager().SetSavePatience(100ms);
    {
        // The other save holds the files for 1500 ms while the patience is 100 ms, so both the
        // load and the first CUI give up while it is still going on.
        const OtherSave other(path, 1500ms);
        ASSERT_FALSE(qvedLoadMenuGroup(path, true));
        // While the other save goes on, each try tells why.
        editor.Run("CUI");
        EXPECT_FALSE(editor.IsOpen());
        EXPECT_THAT(editor.prompts.TakeMessages().join(u'\n').toStdString(),
                    HasSubstr(path.toStdString() + ": Another Velmora is saving these files."));
    }
    // Nothing loads the main file between the two tries, so the command itself has to load the
    // file that was refused before.
    editor.Run("CUI");
    ASSERT_TRUE(editor.IsOpen());
    EXPECT_THAT(editor.prompts.TakeMessages(), IsEmpty());
    EXPECT_EQ(editor.File()->GetFilePath(), path);
}

TEST_F(Dialog, TheCompactLayoutTakesTheRightColumnAwayAndGivesItBack)
{
    Open();
    const int fullWidth = editor.Dialog().width();
    const int treeWidth = editor.Tree().width();
    // The compact layout is entered from the Transfer tab on purpose: it shows the panes of the
    // elements page all the same, and expanding stays on that page. That is why treeWidth,
    // measured before the switch, can be compared with the tree shown at the end.
    editor.ShowTab("Transfer");

    editor.Press("Show fewer panes");
    EXPECT_THAT(editor.Panes(), ElementsAre("Customization List:", "Command List:"));
    EXPECT_LT(editor.Dialog().width(), fullWidth - 500);

    editor.Press("Show all panes and tabs");
    EXPECT_THAT(editor.Panes(), ElementsAre("Customization List:", "Command List:", "Properties"));
    EXPECT_EQ(editor.Dialog().width(), fullWidth);
    EXPECT_EQ(editor.Tree().width(), treeWidth);
}

TEST_F(Dialog, ExpandingKeepsTheButtonsOnTheScreen)
{
    Open("QUICKCUI");
    CCUIDlg& dialog = editor.Dialog();
    const QRect screen = dialog.screen()->availableGeometry();
    // The compact window goes to the right edge, where growing rightwards would take it off the
    // screen. On a screen from 0 to 1919 with a frame 500 wide, x becomes 1919 - 500 = 1419.
    // Expanding therefore has to move the window left as well as widen it.
    dialog.move(screen.right() - dialog.frameGeometry().width(), dialog.y());
    user::Settle();
    editor.Press("Show all panes and tabs");
    EXPECT_TRUE(screen.contains(dialog.frameGeometry()));
}

TEST_F(Dialog, OnASmallScreenItOpensWithinReachAndCanShrinkToFit)
{
    // The test needs a platform set up with a second screen of 960 by 540, and stops here without
    // one.
    QScreen* small = QGuiApplication::screens().value(1);
    ASSERT_TRUE(small && small->availableSize() == QSize(960, 540));
    const QRect room = small->availableGeometry();
    QWidget frame;
    frame.setScreen(small);
    // The host's frame lies on the small screen, and the editor is expected to open on the same
    // one.
    frame.setGeometry({room.topLeft() + QPoint(20, 40), QSize(600, 400)});
    frame.show();
    CNyUiService& ui = editor.host.System().GetUiService();
    ui.SetFrame(&frame);

    // Checks positions in screen coordinates, and also the minimum size: a window whose minimum
    // exceeds the screen could never be shrunk to fit. The ASSERT inside returns from the lambda
    // only, so the test itself goes on after a missing button.
    const auto expectButtonsWithin = [&](const QRect& screen) {
        CCUIDlg& dialog = editor.Dialog();
        EXPECT_TRUE(screen.contains(dialog.geometry()));
        for (const char* label : {"OK", "Cancel", "Apply"}) {
            const QAbstractButton* button = user::FindButton(dialog, label);
            ASSERT_TRUE(button) << label;
            EXPECT_TRUE(screen.contains({button->mapToGlobal(QPoint()), button->size()})) << label;
        }
        EXPECT_LE(dialog.minimumWidth(), screen.width());
        EXPECT_LE(dialog.minimumHeight(), screen.height());
    };
    Open();
    expectButtonsWithin(room);
    const int listWidth = editor.Commands().width();
    editor.Press("Cancel");
    // The compact layout keeps the left column as wide as the full one has it.
    editor.Run("QUICKCUI");
    expectButtonsWithin(room);
    EXPECT_EQ(editor.Commands().width(), listWidth);
    editor.Press("Show all panes and tabs");
    expectButtonsWithin(room);
    editor.Press("Cancel");

    editor.Run("CUI");
    // The panes give way as far as the window does.
    CCUIDlg& dialog = editor.Dialog();
    // The smallest size is the hardest case for the panes, so the window is taken there before
    // they are collected.
    dialog.resize(dialog.minimumSize());
    user::Settle();
    expectButtonsWithin(room);
    QStringList within;
    for (const QWidget* child : dialog.findChildren<QWidget*>()) {
        const auto* pane = dynamic_cast<const StretchShrinkWnd*>(child);
        // Hidden panes, empty ones and those that reach past the edge of the dialog are left out.
        // A caption in the list thus proves that its pane is visible as a whole.
        if (pane && pane->isVisible() && !pane->size().isEmpty() &&
            dialog.rect().contains({pane->mapTo(&dialog, QPoint()), pane->size()}))
            within << pane->GetCaption();
    }
    EXPECT_THAT(within, UnorderedElementsAre("Customization List:", "Command List:", "Properties"));
    editor.Press("Cancel");
    // The frame is a local widget, so the service must let go of its pointer before the test
    // returns and destroys it.
    ui.SetFrame(nullptr);
}

TEST_F(Dialog, TheKeyboardStartsInTheTreeOrInTheCompactLayoutInTheCommandList)
{
    main.Toolbar("Draw");
    Open();
    EXPECT_TRUE(editor.Tree().hasFocus());
    user::Key(Qt::Key_Down);
    // The root is selected at first, and Down moves away from it only if the tree really has the
    // keyboard, which hasFocus alone would not prove.
    EXPECT_NE(editor.Selection(), "MAIN");
    // Shift+F10 asks for the context menu from the keyboard, so it goes to whatever has the focus.
    user::Key(Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_THAT(editor.prompts.TakeMenu(), testing::Not(IsEmpty()));
    editor.ShowTab("Transfer");
    editor.ShowTab("Elements Customization");
    EXPECT_TRUE(editor.Tree().hasFocus());
    // Also when the tab that is clicked is shown already.
    const QString selected = editor.Selection();
    editor.ShowTab("Elements Customization");
    EXPECT_TRUE(editor.Tree().hasFocus());
    user::Key(Qt::Key_Down);
    EXPECT_NE(editor.Selection(), selected);
    editor.Press("Cancel");

    Open("QUICKCUI");
    EXPECT_TRUE(editor.Commands().hasFocus());
    // Expanding moves the keyboard from the command list, where the compact layout starts, to the
    // tree.
    editor.Press("Show all panes and tabs");
    EXPECT_TRUE(editor.Tree().hasFocus());
}

TEST_F(Dialog, EveryTabGivesTheKeyboardToItsFirstTree)
{
    Open();
    // The editor opens on the elements tab, so that one comes last and the first ShowTab of each
    // round is a real change of tab.
    for (const QString tab : {"Workspace Customization", "Transfer", "Elements Customization"}) {
        SCOPED_TRACE(tab.toStdString());
        editor.ShowTab(tab);
        EXPECT_TRUE(editor.Tree().hasFocus());
        // Also when the tab that is clicked is shown already: the press has given the tab bar the keyboard.
        editor.ShowTab(tab);
        EXPECT_TRUE(editor.Tree().hasFocus());
        const QString selected = editor.Selection();
        user::Key(Qt::Key_Down);
        EXPECT_NE(editor.Selection(), selected);
    }
    editor.Press("Cancel");
}

TEST_F(Dialog, TheElementsPageCatchesUpWheneverItComesIntoView)
{
    Open();
    editor.ShowTab("Transfer");
    // The toolbar arrives while the Transfer tab hides the elements page. Switching to the compact
    // layout brings the page back without a click on its tab, and it has to refresh on that path
    // too.
    AddToolbar("First");
    editor.Press("Show fewer panes");
    EXPECT_THAT(editor.Children("MAIN/Toolbars"), ElementsAre("First"));

    AddToolbar("Second");
    // The page is already in view here, so selecting it again has to refresh it even though no tab
    // changes.
    editor.Dialog().OnSelectPage(CCUIDlg::kPageElements);
    EXPECT_THAT(editor.Children("MAIN/Toolbars"), ElementsAre("First", "Second"));
}

TEST_F(Dialog, ComingBackToATabKeepsWhatWasOpenAndSelectedWhereverItStillIs)
{
    main.Toolbar("Draw", {"Line", "Circle"});
    main.Toolbar("Modify", {"Move"});
    main.Workspace("Drafting");
    main.Workspace("Plain");
    // Each case names a tab, the node to select there and the tab to visit in between. On and
    // OnRight tell the trees of a tab apart, since the workspace tab is tried with a selection in
    // either one.
    const struct
    {
        const char* tab;
        Node selected;
        const char* away;
    } tabs[] = {{"Elements Customization", On("MAIN/Toolbars/Draw/Circle"), "Workspace Customization"},
                {"Elements Customization", On("MAIN/Toolbars/Draw/Circle"), "Transfer"},
                {"Workspace Customization", On("MAIN/Toolbars/Modify"), "Transfer"},
                {"Workspace Customization", OnRight("Workspaces/Plain"), "Elements Customization"},
                {"Transfer", On("MAIN/Toolbars/Modify/Move"), "Elements Customization"}};
    Open();
    for (const auto& [tab, selected, away] : tabs) {
        SCOPED_TRACE(std::string(tab) + " and " + selected.path.toStdString());
        editor.ShowTab(tab);
        editor.Select(selected);
        const QStringList properties = editor.Properties();
        // The section from 0 to -2 leaves out the last step: "MAIN/Toolbars/Draw/Circle" gives
        // "MAIN/Toolbars/Draw", the branch that has to be open again for the selected node to
        // show.
        const QString parent = selected.path.section(u'/', 0, -2);
        editor.ShowTab(away);
        editor.ShowTab(tab);
        EXPECT_EQ(editor.Selection(selected.tree), selected.path);
        EXPECT_TRUE(editor.Item({parent, selected.tree})->isExpanded());
        EXPECT_EQ(editor.Properties(), properties);
    }

    // What is gone leaves its nearest ancestor selected.
    editor.ShowTab("Elements Customization");
    editor.Select("MAIN/Toolbars/Draw/Circle");
    editor.ShowTab("Transfer");
    // Deleting Draw takes Circle and its parent away together, so the nearest ancestor that
    // remains is "MAIN/Toolbars".
    editor.Choose("Delete", On("MAIN/Toolbars/Draw"), Answer::Yes);
    editor.ShowTab("Elements Customization");
    EXPECT_EQ(editor.Selection(), "MAIN/Toolbars");
    EXPECT_THAT(editor.Children("MAIN/Toolbars"), ElementsAre("Modify"));
}

TEST_F(Dialog, AValueThatIsStillBeingTypedCountsAsAnEdit)
{
    Open();
    editor.TypeValue("Display Name", "First");
    // The value has not been confirmed, yet closing has to ask about it. No keeps the editor open,
    // which the next step relies on.
    editor.prompts.WillAnswer(Answer::No);
    editor.CloseWindow();

    editor.TypeValue("Display Name", "Second");
    // OK has to take over the text that is still in its cell before it saves, or the file would
    // miss "Second".
    editor.Press("OK");
    EXPECT_EQ(editor.Saved()->GetMenuGroup()->GetDisplayName(), "Second");
}

TEST_F(Dialog, EachOpeningBacksUpWhatAFileHeldBeforeItsFirstWrite)
{
    Open();
    AddToolbar("First");
    editor.Press("OK");
    EXPECT_THAT(ToolbarsOf(*editor.Saved(Live().GetBackupFilePath())), IsEmpty());

    editor.Run("CUI");
    AddToolbar("Second");
    AddToolbar("Extra", "EXTRA");
    editor.Press("OK");
    // A new opening starts a new backup. The main file held First when this one began, so that
    // replaces the empty state in the backup. The partial file is written for the first time here,
    // so its backup has no toolbars.
    EXPECT_THAT(ToolbarsOf(*editor.Saved(Live().GetBackupFilePath())), ElementsAre("First"));
    EXPECT_THAT(ToolbarsOf(*editor.Saved(Live(1).GetBackupFilePath())), IsEmpty());
    EXPECT_THAT(ToolbarsOf(Live(1)), ElementsAre("Extra"));

    // Apply and then OK in one opening: Restore goes back to the file as it was when the editor opened.
    editor.Run("CUI");
    AddToolbar("Third");
    editor.Press("Apply");
    AddToolbar("Fourth");
    editor.Press("OK");
    // Third was on disk when OK wrote Fourth, but the backup must not show it: Apply had already
    // made the backup of this opening, with First and Second.
    EXPECT_THAT(ToolbarsOf(*editor.Saved(Live().GetBackupFilePath())), ElementsAre("First", "Second"));
}

TEST_F(Dialog, EachOfManyPartialFilesIsFoundWithoutComparingEveryPair)
{
    constexpr int kPartials = 300;
    const auto write = [&](const QString& name, const QString& content) {
        QFile file(editor.host.Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"(<?xml version="1.0" encoding="UTF-8"?><customization version="1">)" + content.toUtf8() +
                   "</customization>");
    };
    // The partial files are written as plain text and listed in the main file ahead of its menu
    // group, so one load brings in all 300.
    QString listing;
    for (int i = 1; i <= kPartials; ++i) {
        const QString name = QString("part%1.cuix").arg(i);
        write(name, QString(R"(<menuGroup name="PART%1"/>)").arg(i));
        listing += QString(R"(<partialFile value="%1"/>)").arg(name);
    }
    write("main.cuix", listing + R"(<menuGroup name="MAIN"/>)");
    ASSERT_TRUE(qvedLoadMenuGroup(editor.host.Path("main.cuix"), true));

    // The counter also holds what loading has resolved, so only the difference belongs to opening
    // the editor.
    const qint64 resolvedBefore = qvutResolvedPathCount();
    editor.Run("CUI");
    EXPECT_THAT(editor.Children("MAIN/Partial Customization Files"), SizeIs(kPartials));
    // Comparing every file with every other would resolve about 45,000 paths.
    EXPECT_LT(qvutResolvedPathCount() - resolvedBefore, 10 * kPartials);
}

TEST_F(Dialog, ApplySavesAndBacksUpTheFileAsItWasOnOpening)
{
    Open();
    for (const char* name : {"First", "Second"}) {
        AddToolbar(name);
        editor.Press("Apply");
        EXPECT_FALSE(editor.IsEnabled("Apply"));
    }

    EXPECT_THAT(ToolbarsOf(*editor.Saved()), ElementsAre("First", "Second"));
    // The second Apply must leave the backup alone; if it made a new one, First would be in it.
    EXPECT_THAT(ToolbarsOf(*editor.Saved(Live().GetBackupFilePath())), IsEmpty());
    EXPECT_FALSE(QFile::exists(Live(1).GetBackupFilePath())) << "the partial file did not change";
    EXPECT_THAT(ToolbarsOf(Live()), IsEmpty()) << "the host reloads when the dialog ends";
}

TEST_F(Dialog, TheHostTakesASavedFileFromMemoryOnlyWhileTheDiskStillHasIt)
{
    Open();
    AddToolbar("First");
    AddToolbar("Extra", "EXTRA");
    editor.Press("OK");
    EXPECT_THAT(ToolbarsOf(Live()), ElementsAre("First"));
    // The live section is compared with a fresh reading of the file, so a host that takes the
    // saved section from memory must end up with what the disk would have given.
    EXPECT_TRUE(CNySchema::AreEqual(Live(), *editor.Saved()));
    EXPECT_TRUE(CNySchema::AreEqual(Live(1), *editor.Saved("extra.cuix")));
    EXPECT_FALSE(Live().IsModified());

    editor.Run("CUI");
    AddToolbar("Second");
    editor.Press("Apply");
    // Another writer replaces the file after Apply. The editor has nothing left to write, so OK
    // does not put Second back, and the host has to read the disk instead of reusing the section
    // it saved.
    FileBuilder outside("MAIN");
    outside.Toolbar("Outside");
    editor.host.Save(*outside.File(), "main.cuix");
    editor.Press("OK");
    EXPECT_THAT(ToolbarsOf(Live()), ElementsAre("Outside"));
}

TEST_F(Dialog, HoweverItEndsTheHostGetsWhatWasSaved)
{
    for (const QString ending : {"OK", "Cancel", "close box"}) {
        SCOPED_TRACE(ending.toStdString());
        // Each round starts again from the builders' files without toolbars; otherwise the
        // toolbars of the round before would spoil the counts.
        Open();
        AddToolbar("Applied");
        editor.Press("Apply");
        AddToolbar("Later");
        if (ending == "close box") {
            // The close box asks because Later is not saved. No keeps the dialog, and only the
            // second try, answered with Yes, ends it.
            editor.prompts.WillAnswer(Answer::No);
            editor.CloseWindow();
            editor.prompts.WillAnswer(Answer::Yes);
            editor.CloseWindow();
        } else {
            editor.Press(ending);
        }

        EXPECT_FALSE(editor.IsOpen());
        // OK saves Later too, which makes two toolbars. The other endings drop it but keep
        // Applied, which was already on disk.
        EXPECT_THAT(ToolbarsOf(Live()), SizeIs(ending == "OK" ? 2 : 1));
        EXPECT_EQ(ToolbarsOf(Live()), ToolbarsOf(*editor.Saved()));
    }
}

TEST_F(Dialog, OkWithoutAChangeLeavesTheHostAlone)
{
    Open();
    // The reference is taken before OK and tested after it: with nothing to save, the host's
    // section object has to stay in place instead of being loaded anew.
    const CNyRef<CNyCustSection> live = &Live();
    editor.Press("OK");
    EXPECT_TRUE(live);
}

TEST_F(Dialog, AFailedSaveKeepsTheDialogAndItsEdits)
{
    Open();
    AddToolbar("Main");
    AddToolbar("Extra", "EXTRA");
    // Only the partial file is protected. The main file could be written, which lets the last
    // check show that it was held back.
    Protect("extra.cuix");

    editor.prompts.WillAnswer(Answer::Ok);
    editor.Press("OK");
    EXPECT_EQ(editor.prompts.TakeMessages().value(0), "Customization file 'extra.cuix' is write protected.");
    EXPECT_THAT(ToolbarsOf(*editor.File("EXTRA")), ElementsAre("Extra"));
    EXPECT_TRUE(editor.IsEnabled("Apply"));

    editor.Press("Cancel");
    EXPECT_THAT(ToolbarsOf(*editor.Saved()), IsEmpty()) << "one save writes all of its files or none";
}

TEST_F(Dialog, AnOkThatWaitsForAnotherSaveSaysSoInTheWindowOfAStartsWait)
{
    using namespace std::chrono;
    const struct
    {
        const char* case_;
        milliseconds held;
        // No patience is set here, so the default one has to last beyond 1500 ms and run out
        // before 4500 ms.
        bool saved;
    } cases[] = {{"the other save lets go", 1500ms, true}, {"it holds on too long", 4500ms, false}};
    for (const auto& [case_, held, saved] : cases) {
        SCOPED_TRACE(case_);
        Open();
        AddToolbar("Mine");
        const OtherSave other(Live().GetFilePath(), held);
        // The clock is read just before the press, so the bound of one second covers the whole
        // time in which the user would see nothing.
        const auto pressed = steady_clock::now();
        editor.Press("OK");
        const std::vector<ScriptedPrompts::Wait> waits = editor.prompts.TakeWaits();
        ASSERT_EQ(waits.size(), 1U);
        EXPECT_EQ(waits[0].text, "Waiting for another Velmora to finish saving your customization files\u2026");
        EXPECT_LT(duration_cast<milliseconds>(waits[0].shown - pressed).count(), 1000);
        EXPECT_EQ(editor.IsOpen(), !saved);
        EXPECT_THAT(ToolbarsOf(*editor.Saved()), SizeIs(saved ? 1 : 0));
        if (!saved) {
            EXPECT_THAT(editor.prompts.TakeMessages(),
                        ElementsAre("Customization file 'main.cuix' can't be saved: Another Velmora is saving these "
                                    "files. Try again in a moment."));
            editor.Press("Cancel");
        }
    }
}

TEST_F(Dialog, AFailedBackupStopsTheSaveButAVanishedFileDoesNot)
{
    Open();
    AddToolbar("New");
    // A folder in the place of the backup file makes writing it fail whatever the permissions are.
    QDir().mkdir(Live().GetBackupFilePath());
    editor.Press("Apply");
    EXPECT_EQ(editor.prompts.LastMessage().text,
              "The backup file 'main.cuix.bak' can't be written: a folder of that name is in the way.");
    EXPECT_THAT(ToolbarsOf(*editor.Saved()), IsEmpty());

    // The folder is still in the way, but without a file on disk there is nothing to back up, so
    // this Apply succeeds.
    QFile::remove(editor.host.Path("main.cuix"));
    editor.Press("Apply");
    EXPECT_THAT(ToolbarsOf(*editor.Saved()), ElementsAre("New"));
}

TEST_F(Dialog, TheCurrentWorkspaceMayHaveTheToolbarLayoutReset)
{
    CNySettingsStore& settings = editor.host.System().GetSettingsStore();
    const QString key = GetProfileKey("Toolbars/Draw");
    main.Workspace("Drafting");
    for (const bool reset : {false, true}) {
        // The position is stored anew in each round, so that its absence at the end can only come
        // from the save in that round.
        settings.SetValue(key, "Position", "1");
        // Only a file can set the flag.
        QFile file(editor.host.Save(*main.File(), "main.cuix"));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        const QByteArray text = file.readAll();
        file.resize(0);
        // The flag goes in front of the attribute that marks the current workspace. The
        // replacement works on a copy because text is const.
        file.write(reset ? QByteArray(text).replace(" current=", R"( resetToolbars="true" current=)") : text);
        file.close();
        // The text was changed behind the host's back, so it has to be loaded again before the
        // editor opens.
        qvedLoadMenuGroup(file.fileName(), true);

        editor.Run("CUI");
        // An OK without a change leaves the host alone, so an edit is needed to make it reload and
        // act on the flag.
        AddToolbar("New");
        editor.Press("OK");
        EXPECT_EQ(settings.HasKey(key), !reset);
    }
}

} // namespace
