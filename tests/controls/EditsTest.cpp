/*
 * Checks two kinds of input fields: which changes a combo box and an edit report to their owner,
 * and how a key edit turns key presses into the text of a shortcut. The key edit sits in a real
 * dialog, because the keys it must keep for itself are those a dialog would act on.
 */
#include "controls/edits/CuiEdit.h"
#include "controls/edits/GetKeyEdit.h"

#include "RecordingOwner.h"

#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

TEST(Edits, TheComboReportsOnlyTheUserAndTheEditEveryChange)
{
    CRecordingOwner owner;
    CCuiComboBox combo;
    combo.SetOwner(&owner, 1, "combo");
    combo.addItems({"All", "Main", "Partial"});
    // Filling the list and choosing an index from code are not the user's doing, so neither is
    // reported.
    combo.setCurrentIndex(1);
    EXPECT_THAT(owner.Take(), IsEmpty());
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_THAT(owner.Take(), ElementsAre(CUIN_CHANGE));

    CCuiEdit edit;
    edit.SetOwner(&owner, 2, "edit");
    QTest::keyClicks(&edit, "ar");
    edit.clear();
    // Two typed letters and the clear from code make three changes.
    EXPECT_EQ(owner.Take().size(), 3U);
}

class KeyEdit : public testing::Test
{
protected:
    void SetUp() override
    {
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        edit.setFocus();
    }

    QDialog dialog;
    CGetKeyEdit edit{&dialog};
    QPushButton button{"&Assign", &dialog};
};

TEST_F(KeyEdit, TurnsKeysIntoShortcuts)
{
    // A plain letter or digit is no shortcut and empties the field, while Backspace leaves the F5
    // that was set before.
    const std::tuple<Qt::Key, Qt::KeyboardModifiers, QString> cases[] = {
        {Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier, "SHIFT+CTRL+ALT+S"},
        {Qt::Key_S, Qt::ShiftModifier, "SHIFT+S"},
        {Qt::Key_A, Qt::AltModifier, "ALT+A"},
        {Qt::Key_V, Qt::ControlModifier, "CTRL+V"},
        {Qt::Key_5, Qt::KeypadModifier, "NUMPAD5"},
        {Qt::Key_Escape, {}, "ESCAPE"},
        {Qt::Key_S, {}, ""},
        {Qt::Key_5, {}, ""},
        {Qt::Key_Backspace, {}, "F5"},
    };
    for (const auto& [key, held, text] : cases) {
        edit.SetShortcut("none", "F5");
        QTest::keyClick(&edit, key, held);
        EXPECT_EQ(edit.text(), text);
    }
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(KeyEdit, InADialogItStaysAndCatchesF10WhereverTheFocusIs)
{
    QStringList seen;
    // Both parts must already be up to date when the text changes. Return and F9 on the button
    // change nothing, so one change with two parts is seen.
    QObject::connect(&edit, &QLineEdit::textChanged, [&] { seen << edit.m_strModifiers << edit.m_strKey; });
    QTest::keyClick(&edit, Qt::Key_Return);
    button.setFocus();
    QTest::keyClick(&button, Qt::Key_F9);
    QTest::keyClick(&button, Qt::Key_F10, Qt::ControlModifier);
    EXPECT_THAT(seen, ElementsAre("CTRL", "F10"));
    EXPECT_TRUE(edit.isVisible());
}

TEST_F(KeyEdit, AReleaseCountsAsItsPressWasMeant)
{
    QTest::keyPress(&edit, Qt::Key_F10, Qt::ShiftModifier);
    // Shift is let go first, but the modifiers held when F10 was pressed count.
    QTest::keyRelease(&edit, Qt::Key_Shift);
    QTest::keyRelease(&edit, Qt::Key_F10);
    EXPECT_EQ(edit.text(), "SHIFT+F10");

    QDialog warning(&dialog);
    warning.open();
    // This Escape closes the other dialog, and its release arrives in the edit, which saw no press
    // for it and must ignore it.
    QTest::keyPress(&warning, Qt::Key_Escape);
    QTest::keyRelease(&edit, Qt::Key_Escape);
    EXPECT_EQ(edit.text(), "SHIFT+F10");
}

} // namespace
