// Edits that show far from the node where they are made.

#include "commands/Scene.h"
#include "controls/grid/PropertiesCells.h"

#include <QApplication>
#include <QTest>

namespace {

using InStep = SceneTest;

TEST_F(InStep, NodesWithoutANameOfTheirOwnFollowTheirCommand)
{
    // With its own text cleared, the button has only its command's name to show, so the node has
    // to read "Stroke" once the command Line is renamed.
    for (CNyRibbonItem* item : main.QuickAccessToolbar("Bare", {"Line"})->Items())
        item->SetText({});
    Open();
    editor.SelectCommand("Line");
    editor.SetValue("Name", "Stroke");
    EXPECT_EQ(Below("MAIN/Quick Access Toolbars/Bare"), "Stroke");
    EXPECT_TRUE(TreesAreFresh());
}

TEST_F(InStep, ARenamedMenuIsLabelledAsABuildWouldLabelIt)
{
    Open();
    editor.Rename("MAIN/Menus/Edit", "Change(C)");
    EXPECT_TRUE(IsSelected("MAIN/Menus/Change"));
}

TEST_F(InStep, AnObjectNameDecidesWhichActionHoldsInEveryFile)
{
    extra.DoubleClick("WALL", "Wall");
    Open();
    // The main file of the scene already holds an action for LINE, so this edit in EXTRA makes two
    // files compete for one object name. Nodes of both files may change, hence the check of whole
    // trees.
    editor.Select(InExtra("Double Click Actions/WALL"));
    editor.SetValue("Object Name", "LINE");
    EXPECT_TRUE(TreesAreFresh());
}

TEST_F(InStep, AClickThatAsksForAnEditorWhichIsOpenByThenPrintsNoWarning)
{
    Open();
    editor.Select("MAIN/Toolbars/Draw");
    editor.Select("MAIN/Toolbars/Draw");
    user::Key(Qt::Key_F2);
    testing::internal::CaptureStderr();
    // The second click above asked for an editor that F2 has since opened. The wait runs past that
    // pending request, and stderr is captured for this stretch only.
    QTest::qWait(QApplication::doubleClickInterval() + kPastTheTimer);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(editor.Tree().IsEditingLabel());
}

TEST_F(InStep, ACommandThatComesAlongFromAnotherFileNamesTheNodesThatLackedIt)
{
    // The main file has no command with this id until the paste below brings Wall along from
    // EXTRA.
    main.DoubleClick("WALL", "Line")->SetMacroId("ID_Wall");
    Open();
    CopyAndPaste(InExtra("Toolbars/Build"), "MAIN/Toolbars");
    EXPECT_TRUE(TreesAreFresh());
}

TEST_F(InStep, ALegacyButtonLosesTheNameOfADeletedCommand)
{
    main.Command("Mine", "User");
    main.DigitizerGroup("BUTTONS2", {"Mine"});
    Open();
    editor.ChooseOnCommand("Delete", "Mine", Answer::Yes);
    EXPECT_EQ(Below("MAIN/Legacy/Digitizer Buttons/Shift+Click"), "Button 2: <none>");
}

TEST_F(InStep, AValueThatIsBeingTypedIsCommittedBeforeALabelGetsItsEditor)
{
    Open();
    editor.Select("MAIN/Toolbars/Draw");
    editor.TypeValue("Description", "Typed");
    // Starts as true, so the test also fails if the value is never committed.
    bool hadEditor = true;
    QObject::connect(editor.Cell("Description"), &QLineEdit::editingFinished,
                     [&] { hadEditor = editor.Tree().findChild<QLineEdit*>() != nullptr; });
    editor.Tree().EditLabel(editor.Item("MAIN/Toolbars/Draw"));
    EXPECT_FALSE(hadEditor);
    EXPECT_TRUE(editor.Tree().IsEditingLabel());
}

TEST_F(InStep, ARepairInATransferPanelEnablesApply)
{
    main.Toolbar("Broken", {">Nowhere"});
    Open(EditTab::kTransfer);
    // Nothing is edited after this pick, so only the dropped flyout to Nowhere can have enabled
    // Apply.
    user::Pick(editor.Control<QComboBox>("IDC_TRANSFER_COMBO_LEFT"), "Main Customization File(main.cuix)");
    EXPECT_EQ(Below("MAIN/Toolbars/Broken"), "");
    EXPECT_TRUE(editor.IsEnabled("Apply"));
}

} // namespace
