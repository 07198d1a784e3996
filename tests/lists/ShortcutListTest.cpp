/*
 * Checks the shortcut list of the editor dialog: which shortcuts it shows, how it spells their
 * keys, and how newly pressed keys reach the file. The fixture opens a main and a partial file and
 * selects a shortcut in the tree, which brings up the list. Tests then press keys in a row and
 * compare the row, the properties and the three stored strings, since the spelling on screen
 * differs from the stored one.
 */
#include "lists/ShortcutList.h"
#include "controls/grid/PropertiesCells.h"
#include "controls/list/CuiListCtrl.h"
#include "support/core/Seen.h"
#include "support/editor/EditorDriver.h"
#include "support/model/FileBuilder.h"

#include <QScrollBar>
#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

struct ShortcutList : testing::Test
{
    ShortcutList()
    {
        main.Shortcut("Save", "CTRL", "S");
        main.Shortcut("Help", "NONE", "F1");
        // Its command is in the other file, which keeps this shortcut out of the list although the
        // file still holds it.
        main.Shortcut("Foreign", "CTRL", "Q")->SetMacroId("EXTRA.ID_Arc");
        // The key is stored as a character that stands for a key code, and the list shows it as a
        // comma.
        main.Shortcut("Pan", "CTRL", "\u00BC");
        extra.Shortcut("Arc", "CTRL+SHIFT", "A");
        extra.Shortcut("Grid", "", "F7");
        editor.Open(main.File(), {extra.File()});
        editor.Select("MAIN/Keyboard Shortcuts/Save");
    }

    QStringList Column(int column) const { return editor.Column(editor.Shortcuts(), column); }

    // The double click opens the keys field of that row, and the click on another cell leaves it,
    // which is what commits the keys.
    void PressKeys(const QString& command, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        user::DoubleClick(editor.SpotOfRow(editor.Shortcuts(), command));
        user::Key(key, modifiers);
        user::Click(user::CentreOf(editor.Cell("Description")));
    }

    QStringList StoredKeysOfSave() const
    {
        // Save was added first, so it is at index 0 of the file.
        const CNyMenuAccelerator* save = editor.File()->GetMenuGroup()->GetAccelerators()->GetAt(0);
        return {save->GetModifiers(), save->GetKey(), save->GetVirtualKey()};
    }

    EditorDriver editor;
    FileBuilder main{"MAIN"};
    FileBuilder extra{"EXTRA"};
};

TEST_F(ShortcutList, ListsTheShortcutsWhoseCommandIsInTheirOwnFile)
{
    EXPECT_THAT(Column(kShortcutNameColumn), ElementsAre("Save", "Help", "Pan", "Arc", "Grid"));
    EXPECT_THAT(Column(kShortcutKeysColumn), ElementsAre("CTRL+S", "F1", "CTRL+,", "CTRL+SHIFT+A", "F7"));
    EXPECT_THAT(Column(2), ElementsAre("MAIN", "MAIN", "MAIN", "EXTRA", "EXTRA"));

    user::Click(editor.SpotOfRow(editor.Shortcuts(), "Arc"), Qt::RightButton);
    EXPECT_THAT(editor.prompts.TakeMenu(), ElementsAre("Delete"));
}

TEST(ShortcutListScrolling, TheScrollBarShowsWhereInTheListTheRowsAre)
{
    // A list a little longer than the view, which gives the bar a long thumb.
    FileBuilder main{"MAIN"};
    for (char key = 'A'; key <= 'Z'; ++key)
        main.Shortcut(QString("Key %1").arg(key), "CTRL+SHIFT", QString(QChar(key)));
    EditorDriver editor;
    editor.Open(main.File());
    editor.Select("MAIN/Keyboard Shortcuts/Key A");
    CCuiListCtrl& list = editor.Shortcuts();
    QScrollBar& bar = *list.verticalScrollBar();
    ASSERT_TRUE(bar.isVisible());
    EXPECT_EQ(list.indexAt({4, 4}).row(), 0);
    EXPECT_EQ(bar.value(), bar.minimum());
    // The bar's value could be right with the thumb drawn elsewhere, so the thumb is checked too,
    // here at the start and below at the end.
    EXPECT_EQ(seen::ThumbOf(bar), seen::VisibleThumbAt(0));

    user::Click(editor.SpotOfRow(list, "Key A"));
    user::Key(Qt::Key_End);
    const QModelIndex last = list.model()->index(list.GetItemCount() - 1, 0);
    EXPECT_TRUE(list.viewport()->rect().contains(list.visualRect(last)));
    EXPECT_EQ(bar.value(), bar.maximum());
    EXPECT_EQ(seen::ThumbOf(bar), seen::VisibleThumbAt(1));
}

TEST_F(ShortcutList, DeleteDoesWhatTheRowsMenuOffers)
{
    // The No leaves Help in place and still selected, so the second Delete acts on the same row.
    user::Click(editor.SpotOfRow(editor.Shortcuts(), "Help"));
    editor.prompts.WillAnswer(Answer::No);
    user::Key(Qt::Key_Delete);
    editor.prompts.WillAnswer(Answer::Yes);
    user::Key(Qt::Key_Delete);
    EXPECT_THAT(editor.prompts.TakeMessages(), testing::SizeIs(2));
    EXPECT_THAT(Column(kShortcutNameColumn), ElementsAre("Save", "Pan", "Arc", "Grid"));
    EXPECT_FALSE(editor.Has("MAIN/Keyboard Shortcuts/Help"));
}

TEST_F(ShortcutList, PressedKeysAreStoredAsModifiersKeyAndFlag)
{
    // These are the keys Save already has. Pressing them again must not warn that they are in use,
    // as the check for no messages below shows.
    PressKeys("Save", Qt::Key_S, Qt::ControlModifier);
    PressKeys("Save", Qt::Key_B, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_THAT(StoredKeysOfSave(), ElementsAre("CTRL+ALT", "B", "false"));
    PressKeys("Save", Qt::Key_F5);
    // A key without modifiers is stored with NONE, and the flag is true for F5 but false for a
    // letter such as B.
    EXPECT_THAT(StoredKeysOfSave(), ElementsAre("NONE", "F5", "true"));
    EXPECT_EQ(Column(kShortcutKeysColumn).first(), "F5");
    EXPECT_EQ(editor.Value("Keys"), "F5");
    EXPECT_THAT(editor.prompts.TakeMessages(), IsEmpty());
    EXPECT_TRUE(editor.IsEnabled("Apply"));
}

TEST_F(ShortcutList, AKeyStoredByItsCodeReadsAsItsSignAndKeepsItsSpellingWhenLeftAlone)
{
    editor.Select("MAIN/Keyboard Shortcuts/Pan");
    EXPECT_EQ(editor.Value("Keys"), "CTRL+,");
    user::DoubleClick(editor.SpotOfRow(editor.Shortcuts(), "Pan"));
    user::Click(user::CentreOf(editor.Cell("Description")));
    // Pan is at index 3 in the file but in row 2 of the list, because Foreign is left out there.
    // Opening the field and leaving it without a key must not replace the stored character by a
    // comma.
    const CNyMenuAccelerator* pan = editor.File()->GetMenuGroup()->GetAccelerators()->GetAt(3);
    EXPECT_EQ(pan->GetModifiers() + u'|' + pan->GetKey(), "CTRL|\u00BC");
    EXPECT_EQ(Column(kShortcutKeysColumn).at(2), "CTRL+,");
}

TEST_F(ShortcutList, KeysInUseAreTakenOnlyAfterAWarningHoweverTheyAreSpelled)
{
    editor.prompts.WillAnswer(Answer::Cancel);
    // Arc stores its modifiers as CTRL+SHIFT and the message says SHIFT+CTRL, so their order must
    // not matter. Cancel leaves the old keys in place.
    PressKeys("Save", Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_THAT(editor.prompts.LastMessage().text.toStdString(),
                StartsWith("SHIFT+CTRL+A is already assigned to Arc."));
    EXPECT_EQ(Column(kShortcutKeysColumn).first(), "CTRL+S");
    EXPECT_FALSE(editor.IsEnabled("Apply"));

    editor.prompts.WillAnswer(Answer::Ok);
    // Grid has empty modifiers where Save gets NONE; the two have to count as the same keys.
    PressKeys("Save", Qt::Key_F7);
    EXPECT_THAT(editor.prompts.LastMessage().text.toStdString(), StartsWith("F7 is already assigned to Grid."));
    EXPECT_THAT(StoredKeysOfSave(), ElementsAre("NONE", "F7", "true"));
}

TEST_F(ShortcutList, FollowsWhatAnotherTabHasDeleted)
{
    editor.ShowTab("Transfer");
    // Removed straight from the file, so the list learns of it only when its tab is shown again.
    editor.File()->GetMenuGroup()->GetAccelerators()->RemoveAt(0);
    editor.ShowTab("Elements Customization");
    editor.Select("MAIN/Keyboard Shortcuts/Help");
    EXPECT_THAT(Column(kShortcutNameColumn), ElementsAre("Help", "Pan", "Arc", "Grid"));
}

} // namespace
