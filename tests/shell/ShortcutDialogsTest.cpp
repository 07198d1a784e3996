/*
 * Works the shortcut dialog that CUSTACC opens, together with its command picker and key input,
 * and checks the rows shown, the shortcuts that reach each file and whether the host is told of a
 * change. The dialogs run nested: a test first queues the script for the next dialog and then does
 * what opens it, and the script runs while that step is still under way. Run therefore returns
 * once the shortcut dialog has ended, and the checks after it see the final result. The fixture
 * starts with one shortcut in the main file and one in the partial file, beside two commands
 * without any.
 */
#include "controls/grid/PropertiesCells.h"
#include "controls/grid/PropertiesList.h"
#include "services/LoadedSections.h"
#include "shell/CUIDlg.h"
#include "support/core/Seen.h"
#include "support/editor/EditorDriver.h"
#include "support/model/FileBuilder.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTreeWidget>
#include <gmock/gmock.h>

#include <iostream>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The dialog must hold a tree widget, since the result is dereferenced at once.
QTreeWidget& ListOf(QDialog& dialog)
{
    return *dialog.findChild<QTreeWidget*>();
}

/// The texts of each row, joined with '|'.
QStringList Rows(QDialog& dialog)
{
    const QTreeWidget& list = ListOf(dialog);
    QStringList rows;
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
        QStringList texts;
        for (int column = 0; column < list.columnCount(); ++column)
            texts << list.topLevelItem(row)->text(column);
        rows << texts.join(u'|');
    }
    return rows;
}

// Looks for the name in the first column and takes the first row that matches exactly. The ASSERT
// leaves only this function, so a caller goes on with the old selection if no row is found.
void ClickRow(QDialog& dialog, const QString& name)
{
    QTreeWidget& list = ListOf(dialog);
    const QTreeWidgetItem* row = list.findItems(name, Qt::MatchExactly).value(0);
    ASSERT_TRUE(row) << name.toStdString();
    // The row's rectangle is in the coordinates of the viewport, so the click has to go to the
    // viewport and not to the list.
    user::Click({list.viewport(), list.visualItemRect(row).center()});
}

// Gives each shortcut as command id, modifiers, key and virtual key flag, in the order of the
// file: "ID_Line|CTRL|L|false" for the one the fixture puts into the main file.
QStringList ShortcutsOf(const CNyCustSection& file)
{
    QStringList shortcuts;
    for (const CNyMenuAccelerator* each : *file.GetMenuGroup()->GetAccelerators())
        shortcuts << QStringList{each->GetMacroId(), each->GetModifiers(), each->GetKey(), each->GetVirtualKey()}.join(
            u'|');
    return shortcuts;
}

struct ShortcutDialogs : testing::Test
{
    ShortcutDialogs()
    {
        main.Shortcut("Line", "CTRL", "L");
        main.Command("arc")->SetCategory(kCommandCategoryLegacy);
        main.Command("Mine", "user");
        extra.Shortcut("Wall", "NONE", "F3");
    }

    void Run(std::function<void(QDialog&)> user)
    {
        // The partial file has to be on disk and attached to the main one before the main file is
        // loaded, so that both end up among the loaded sections.
        editor.host.Save(*extra.File(), "extra.cuix");
        main.File()->AddPartialSection(extra.File());
        editor.host.LoadAsMain(*main.File());
        // The script is queued before the command, because the command does not come back until
        // the dialog has closed.
        editor.prompts.WillWorkDialog(std::move(user));
        editor.Run("CUSTACC");
    }

    /// Key_unknown stands for no key at all.
    void WillPress(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        // The key and modifiers are captured by value: the script runs only when a later press
        // opens the key input, after this function has returned.
        editor.prompts.WillWorkDialog([=](QDialog&) {
            if (key != Qt::Key_unknown)
                user::Key(key, modifiers);
            user::Key(Qt::Key_Return);
        });
    }

    void Add(QDialog& dialog, const QString& command, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        // Adding opens two dialogs one after the other, so two scripts are queued in that order:
        // the picker, then the key input. Both have run by the time the press returns, which is
        // why capturing the arguments by reference is enough here.
        editor.prompts.WillWorkDialog([&](QDialog& picker) {
            ClickRow(picker, command);
            user::Press(picker, "OK");
        });
        WillPress(key, modifiers);
        user::Press(dialog, "Add...");
    }

    void InPicker(std::function<void(QDialog&)> user)
    {
        // The picker's script is moved out of this function's argument, which works because the
        // outer script runs once.
        Run([&](QDialog& dialog) {
            editor.prompts.WillWorkDialog(std::move(user));
            user::Press(dialog, "Add...");
        });
    }

    EditorDriver editor;
    FileBuilder main{"MAIN"};
    FileBuilder extra{"EXTRA"};
};

TEST_F(ShortcutDialogs, ListsTheShortcutsWhoseCommandsCanBeFound)
{
    // These cases show how an id finds its command. "extra.ID_Wall" names the group, and its case
    // does not matter. "GONE.ID_Line" names a group that is not loaded, so its row is missing. A
    // plain "ID_Wall" in the main file is not looked for in the partial file, so ALT+Y is missing
    // too. A plain "ID_arc" in the partial file does reach the main file.
    main.Shortcut("Line", "ALT", "W")->SetMacroId("extra.ID_Wall");
    main.Shortcut("Line", "ALT", "X")->SetMacroId("GONE.ID_Line");
    main.Shortcut("Line", "ALT", "Y")->SetMacroId("ID_Wall");
    extra.Shortcut("Wall", "", "F4")->SetMacroId("ID_arc");
    extra.Shortcut("Line", "", "F5");
    // Both files now have a command with the id of Line. The different name shows that a shortcut
    // takes the one in its own file first.
    extra.Command("Line")->SetName("Own line");
    // Keys without a name are stored by their code; they read as the sign on the key, as in the customization dialog.
    extra.Shortcut("Line", "CTRL", "\u00BC");
    extra.Shortcut("Line", "NONE", "\b");

    Run([](QDialog& dialog) {
        // The partial file comes before the main one, and within a file the newest shortcut comes
        // first: BACKSPACE was added last and F3 first.
        EXPECT_THAT(Rows(dialog), ElementsAre("Own line|BACKSPACE|EXTRA", "Own line|CTRL+,|EXTRA", "Own line|F5|EXTRA",
                                              "arc|F4|EXTRA", "Wall|F3|EXTRA", "Wall|ALT+W|MAIN", "Line|CTRL+L|MAIN"));
        EXPECT_TRUE(ListOf(dialog).topLevelItem(0)->isSelected());
        const QHeaderView& header = *ListOf(dialog).header();
        // The last column has to end exactly at the right edge of the view, with neither a gap nor
        // a part cut off.
        EXPECT_EQ(header.sectionPosition(2) + header.sectionSize(2), ListOf(dialog).viewport()->width());
        const QStringList reached = user::TabCycle();
        std::cout << "Shortcuts: " << reached.join(", ").toStdString() << "\n";
        EXPECT_THAT(reached, testing::IsSupersetOf({"Add...", "Modify...", "Delete", "OK", "Cancel"}));
    });
}

TEST_F(ShortcutDialogs, TheScrollBarShowsWhereInTheListTheRowsAre)
{
    // A list a little longer than the view, which gives the bar a long thumb.
    for (char key = 'A'; key <= 'Z'; ++key)
        main.Shortcut("Line", "CTRL+SHIFT", QString(QChar(key)));
    Run([](QDialog& dialog) {
        QTreeWidget& list = ListOf(dialog);
        QScrollBar& bar = *list.verticalScrollBar();
        ASSERT_TRUE(bar.isVisible());
        // The item found near the top left corner is the one really drawn there, so it shows that
        // the list starts at its first row, whatever the bar claims.
        EXPECT_EQ(list.itemAt(4, 4), list.topLevelItem(0));
        EXPECT_EQ(bar.value(), bar.minimum());
        EXPECT_EQ(seen::ThumbOf(bar), seen::VisibleThumbAt(0));

        // The click gives the list the keyboard, so that End reaches it.
        ClickRow(dialog, list.topLevelItem(0)->text(0));
        user::Key(Qt::Key_End);
        const QTreeWidgetItem* last = list.topLevelItem(list.topLevelItemCount() - 1);
        EXPECT_TRUE(list.viewport()->rect().contains(list.visualItemRect(last)));
        EXPECT_EQ(bar.value(), bar.maximum());
        EXPECT_EQ(seen::ThumbOf(bar), seen::VisibleThumbAt(1));
    });
}

TEST_F(ShortcutDialogs, AddedShortcutsAreSavedInTheMainFileAndTheHostIsTold)
{
    Run([&](QDialog& dialog) {
        // The modifiers are passed as Shift and Control but shown and stored as CTRL+SHIFT, in a
        // fixed order.
        Add(dialog, "arc", Qt::Key_F5, Qt::ShiftModifier | Qt::ControlModifier);
        Add(dialog, "Wall", Qt::Key_Comma, Qt::AltModifier);
        Add(dialog, "Line", Qt::Key_Backspace, Qt::ControlModifier);
        // Confirming the key input without a key is allowed when adding: the row has an empty key,
        // and the file gets the modifier NONE.
        Add(dialog, "Mine", Qt::Key_unknown);
        EXPECT_THAT(Rows(dialog).first(4),
                    ElementsAre("Mine||MAIN", "Line|CTRL+BACKSPACE|MAIN", "Wall|ALT+,|MAIN", "arc|CTRL+SHIFT+F5|MAIN"));

        // The spy is set up only now, so it counts what OK itself announces: one change for all
        // four shortcuts.
        const QSignalSpy told(&GetLoadedSections(), &CNyLoadedSectionList::Changed);
        user::Press(dialog, "OK");
        EXPECT_EQ(told.size(), 1);
    });
    // Wall belongs to the partial file, so its id is stored with the group in front,
    // "EXTRA.ID_Wall". Commands of the main file are stored with their plain ids.
    EXPECT_THAT(ShortcutsOf(*editor.Saved()),
                ElementsAre("ID_Line|CTRL|L|false", "ID_arc|CTRL+SHIFT|F5|true", "EXTRA.ID_Wall|ALT|\u00BC|false",
                            "ID_Line|CTRL|\b|false", "ID_Mine|NONE||false"));
}

TEST_F(ShortcutDialogs, ACommandThatNoShortcutCouldFindAgainGetsNone)
{
    // Each command has an id that would not lead back to it. "ID.Dotted" would be split at its
    // dot, "EXTRA.ID_Wall" would read as Wall in the partial file, and Twin shares "ID_Wall" with
    // Wall.
    main.Command("Dotted")->SetElementId("ID.Dotted");
    main.Command("Shadow")->SetElementId("EXTRA.ID_Wall");
    extra.Command("Twin")->SetElementId("ID_Wall");
    Run([&](QDialog& dialog) {
        for (const QString command : {"Dotted", "Shadow", "Twin"}) {
            editor.prompts.WillWorkDialog([&](QDialog& picker) {
                ClickRow(picker, command);
                user::Press(picker, "OK");
            });
            user::Press(dialog, "Add...");
            EXPECT_THAT(editor.prompts.TakeMessages(),
                        ElementsAre("A shortcut can't name the command " + command +
                                    ": its id is empty, holds a dot, or belongs to another command too."));
        }
        EXPECT_THAT(Rows(dialog), ElementsAre("Wall|F3|EXTRA", "Line|CTRL+L|MAIN"));
        user::Press(dialog, "OK");
    });
    EXPECT_THAT(ShortcutsOf(*GetLoadedSections().GetAt(0)), ElementsAre("ID_Line|CTRL|L|false"));
}

TEST_F(ShortcutDialogs, ModifyAndDeleteReachTheFileThatHoldsTheShortcut)
{
    Run([&](QDialog& dialog) {
        ClickRow(dialog, "Wall");
        // Escape with Shift has to count as a key for the shortcut and not cancel the input.
        WillPress(Qt::Key_Escape, Qt::ShiftModifier);
        user::Press(dialog, "Modify...");
        ClickRow(dialog, "Line");
        editor.prompts.WillAnswer(Answer::Yes);
        user::Press(dialog, "Delete");
        EXPECT_THAT(Rows(dialog), ElementsAre("Wall|SHIFT+ESCAPE|EXTRA"));
        user::Press(dialog, "OK");
    });
    EXPECT_THAT(ShortcutsOf(*editor.Saved()), IsEmpty());
    // The changed shortcut stays in the partial file, with its plain id, although added ones go to
    // the main file.
    EXPECT_THAT(ShortcutsOf(*editor.Saved("extra.cuix")), ElementsAre("ID_Wall|SHIFT|ESCAPE|true"));
}

TEST_F(ShortcutDialogs, StepsThatAreNotCarriedThroughLeaveNothingToSave)
{
    Run([&](QDialog& dialog) {
        editor.prompts.WillWorkDialog([](QDialog& picker) {
            // The text leaves no row in the picker, so OK has no command to take and says so.
            user::Type("no such command");
            user::Press(picker, "OK");
        });
        user::Press(dialog, "Add...");
        EXPECT_THAT(editor.prompts.TakeMessages(), ElementsAre("No command is selected."));
        // When a shortcut is modified, confirming without a key keeps the old one instead of
        // clearing it.
        WillPress(Qt::Key_unknown);
        user::Press(dialog, "Modify...");
        // This one would be read back as CTRL+K.
        WillPress(Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
        user::Press(dialog, "Modify...");
        editor.prompts.WillAnswer(Answer::No);
        user::Press(dialog, "Delete");

        const QSignalSpy told(&GetLoadedSections(), &CNyLoadedSectionList::Changed);
        user::Press(dialog, "OK");
        EXPECT_EQ(told.size(), 0);
    });
    // The top row, Wall of the partial file, is the one selected at the start, so this is the file
    // that the abandoned steps would have changed.
    EXPECT_FALSE(GetLoadedSections().GetAt(1)->IsModified());
}

TEST_F(ShortcutDialogs, AFailedSaveKeepsTheDialogOpenAndWritesNoFile)
{
    Run([&](QDialog& dialog) {
        // The added shortcut changes the main file and the modified one the partial file, so OK
        // has two files to write, and only the first is then protected.
        Add(dialog, "arc", Qt::Key_Q, Qt::AltModifier);
        ClickRow(dialog, "Wall");
        WillPress(Qt::Key_F4);
        user::Press(dialog, "Modify...");
        QFile::setPermissions(editor.host.Path("main.cuix"), QFile::ReadOwner);
        const QSignalSpy told(&GetLoadedSections(), &CNyLoadedSectionList::Changed);
        editor.prompts.WillAnswer(Answer::Ok);
        user::Press(dialog, "OK");
        EXPECT_EQ(editor.prompts.TakeMessages().value(0), "Customization file 'main.cuix' is write protected.");
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(told.size(), 0);
        user::Press(dialog, "Cancel");
    });
    // The count of one is the fixture's own shortcut: ALT+Q did not get into the file.
    EXPECT_EQ(ShortcutsOf(*editor.Saved()).size(), 1);
    EXPECT_THAT(ShortcutsOf(*editor.Saved("extra.cuix")), ElementsAre("ID_Wall|NONE|F3|true"))
        << "the file that could be written waits for the one that couldn't";
}

TEST_F(ShortcutDialogs, CancelAndTheCloseBoxLeaveNoTraceInALaterSave)
{
    for (const QString ending : {"Cancel", "close box"}) {
        SCOPED_TRACE(ending.toStdString());
        Run([&](QDialog& dialog) {
            Add(dialog, "Line", Qt::Key_O, Qt::ControlModifier);
            ClickRow(dialog, "Wall");
            editor.prompts.WillAnswer(Answer::Yes);
            user::Press(dialog, "Delete");
            if (ending == "Cancel")
                user::Press(dialog, "Cancel");
            else
                dialog.close();
        });
        EXPECT_THAT(ShortcutsOf(*GetLoadedSections().GetAt(0)), ElementsAre("ID_Line|CTRL|L|false"));
        EXPECT_THAT(ShortcutsOf(*GetLoadedSections().GetAt(1)), ElementsAre("ID_Wall|NONE|F3|true"));
        EXPECT_FALSE(GetLoadedSections().GetAt(0)->IsModified());

        // An edit that was dropped in the shortcut dialog but still lingered in the loaded section
        // would be written by the next save of the main file. The unrelated toolbar is there to
        // make that save happen.
        editor.Run("CUI");
        FileBuilder(*editor.File()).Toolbar("Unrelated");
        editor.Dialog().UpdateApplyButton();
        editor.Press("OK");
        EXPECT_THAT(ShortcutsOf(*editor.Saved()), ElementsAre("ID_Line|CTRL|L|false"));
    }
}

TEST_F(ShortcutDialogs, OkAsksBeforeReplacingAFileThatChangedOnDisk)
{
    Run([&](QDialog& dialog) {
        Add(dialog, "arc", Qt::Key_Q, Qt::AltModifier);
        FileBuilder other("MAIN");
        other.Toolbar("Elsewhere");
        // The file is replaced while the dialog is open and already has a change of its own, so OK
        // finds content that it did not load.
        editor.host.Save(*other.File(), "main.cuix");

        editor.prompts.WillAnswer(Answer::No);
        user::Press(dialog, "OK");
        EXPECT_THAT(editor.prompts.TakeMessages(),
                    ElementsAre("'main.cuix' has been changed on disk since it was opened here. Do you want to "
                                "replace those changes with these?"));
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_THAT(NamesOf(*editor.Saved()->GetMenuGroup()->GetToolbars()), ElementsAre("Elsewhere"));

        editor.prompts.WillAnswer(Answer::Yes);
        // After Yes the file holds the dialog's version again, with the added shortcut as its
        // last.
        user::Press(dialog, "OK");
    });
    EXPECT_EQ(ShortcutsOf(*editor.Saved()).last(), "ID_arc|ALT|Q|true");
}

TEST_F(ShortcutDialogs, StaysClosedWhileTheCustomizationDialogIsOpen)
{
    editor.Open(main.File());
    // A dialog that no script expects fails the test.
    editor.Run("CUSTACC");
}

TEST_F(ShortcutDialogs, KeepsTheCustomizationDialogClosedWhileItIsOpen)
{
    // The command is run from inside the script, while the shortcut dialog is still open.
    Run([&](QDialog&) { editor.Run("CUI"); });
    EXPECT_FALSE(editor.IsOpen());
    // The same command works once that dialog has ended, so the block does not outlast it.
    editor.Run("CUI");
    EXPECT_TRUE(editor.IsOpen());
}

TEST_F(ShortcutDialogs, ThePickerNarrowsByFilterAndSearchText)
{
    InPicker([](QDialog& picker) {
        auto& filter = *picker.findChild<QComboBox*>();
        const QStringList entries = user::EntriesOf(filter);
        ASSERT_EQ(entries.size(), 16);
        // Each case pairs the position of a filter entry with the rows it should leave. Entry 1
        // comes last because the search below starts from its rows: among Mine, arc and Line only
        // Line contains an "l" in either case. Wall would match too, but the filter keeps it out.
        const std::pair<int, QStringList> cases[] = {{2, {"Wall|EXTRA"}},
                                                     {3, {"Mine|MAIN"}},
                                                     {4, {}},
                                                     {15, {"arc|MAIN"}},
                                                     {1, {"Mine|MAIN", "arc|MAIN", "Line|MAIN"}}};
        for (const auto& [entry, rows] : cases) {
            user::Pick(filter, entries[entry]);
            EXPECT_EQ(Rows(picker), rows) << entry;
        }
        user::Click(user::CentreOf(picker.findChild<QWidget*>("IDC_PICKER_SEARCH")));
        user::Type("l");
        EXPECT_THAT(Rows(picker), ElementsAre("Line|MAIN"));
    });
}

TEST_F(ShortcutDialogs, ThePickerSortsByTheClickedHeading)
{
    InPicker([](QDialog& picker) {
        const auto click = [header = ListOf(picker).header()](int column) {
            // The click lands 20 pixels inside the column, clear of the border between two
            // headings, where a press would resize the columns instead of sorting.
            user::Click({header->viewport(), {header->sectionViewportPosition(column) + 20, 5}});
        };
        click(0);
        // Names are compared by character code, so the lower-case arc ranks above Wall: it is
        // first when sorted downwards and last when sorted upwards.
        EXPECT_THAT(Rows(picker), ElementsAre("arc|MAIN", "Wall|EXTRA", "Mine|MAIN", "Line|MAIN"));
        click(1);
        EXPECT_EQ(Rows(picker).first(), "Wall|EXTRA");
        // The click on the other heading in between makes this one sort upwards, where the first
        // click on it sorted downwards.
        click(0);
        EXPECT_THAT(Rows(picker), ElementsAre("Line|MAIN", "Mine|MAIN", "Wall|EXTRA", "arc|MAIN"));
    });
}

TEST_F(ShortcutDialogs, TabAloneGoesRoundThePickerAndTheKeyInput)
{
    Run([&](QDialog& dialog) {
        editor.prompts.WillWorkDialog([](QDialog&) {
            const QStringList reached = user::TabCycle();
            std::cout << "Picker: " << reached.join(", ").toStdString() << "\n";
            EXPECT_THAT(reached, testing::IsSupersetOf({"IDC_PICKER_SEARCH", "OK", "Cancel"}));
            // Escape leaves the picker without a command, so no key input follows and no script is
            // needed for one.
            user::Key(Qt::Key_Escape);
        });
        user::Press(dialog, "Add...");
        // Modify works on the selected row, so one is chosen before the key input is opened.
        ClickRow(dialog, "Line");
        editor.prompts.WillWorkDialog([](QDialog&) {
            const QStringList reached = user::TabCycle();
            std::cout << "Key input: " << reached.join(", ").toStdString() << "\n";
            EXPECT_THAT(reached, testing::IsSupersetOf({"OK", "Cancel"}));
            user::Key(Qt::Key_Escape);
        });
        user::Press(dialog, "Modify...");
    });
}

TEST_F(ShortcutDialogs, EnterInThePickerTakesTheCommandThatTheSearchLeavesOrThatDownReaches)
{
    Run([&](QDialog& dialog) {
        // "mi" leaves only Mine, which Enter takes without a selection. "l" leaves Wall and Line,
        // and the second Down reaches Line. The text "Down" stands for the key and is not typed.
        const std::pair<QStringList, Qt::Key> gestures[] = {{{"mi"}, Qt::Key_F6}, {{"l", "Down", "Down"}, Qt::Key_F7}};
        for (const auto& [typed, key] : gestures) {
            // The init capture gives the script its own copy of the texts under a name that a
            // lambda may use, since structured bindings can't be captured plainly before C++20.
            editor.prompts.WillWorkDialog([typed = typed](QDialog&) {
                for (const QString& text : typed)
                    text == "Down" ? user::Key(Qt::Key_Down) : user::Type(text);
                user::Key(Qt::Key_Return);
            });
            WillPress(key);
            user::Press(dialog, "Add...");
        }
        // No message means that neither Enter was met with "No command is selected."
        EXPECT_THAT(editor.prompts.TakeMessages(), IsEmpty());
        EXPECT_THAT(Rows(dialog), testing::IsSupersetOf({"Mine|F6|MAIN", "Line|F7|MAIN"}));
    });
}

TEST_F(ShortcutDialogs, ThePickerShowsAndExplainsTheSelectedCommand)
{
    InPicker([](QDialog& picker) {
        const auto& grid = dynamic_cast<PropertiesList&>(*picker.findChild<QWidget*>("IDC_PROPERTIES"));
        ClickRow(picker, "Wall");
        EXPECT_EQ(grid.FindValueCell(kPropElementId)->GetValue(), "ID_Wall");

        // The click goes to the name beside the value, which is enough to make the label under the
        // grid explain that property.
        user::Click(user::CentreOf(grid.FindValueCell(kPropMacro)->m_pName));
        EXPECT_EQ(grid.parent()->findChild<QLabel*>()->text(), "Macro");

        user::Click(user::CentreOf(picker.findChild<QWidget*>("IDC_PICKER_SEARCH")));
        user::Type("arc");
        // The properties follow the search without a click on a row: "arc" leaves one command and
        // shows its id.
        EXPECT_EQ(grid.FindValueCell(kPropElementId)->GetValue(), "ID_arc");
        // The text is now "arch", which matches no command, so the grid must not go on showing the
        // id of arc.
        user::Type("h");
        EXPECT_EQ(grid.FindValueCell(kPropElementId)->GetValue(), "");
    });
}

} // namespace
