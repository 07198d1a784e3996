/*
 * Checks how keys and their combinations pass between stored text, shown text and the host's key
 * codes. Two combinations count as equal by what they mean, however each is spelled.
 */
#include "base/KeyCombination.h"
#include "base/KeyNames.h"
#include "platform/KeyCodes.h"

#include <gtest/gtest.h>

TEST(KeyNames, TheHostKnowsEveryNameByTheSameCode)
{
    EXPECT_EQ(g_keyNames.size(), 59);
    // Goes from name to code and back. Two names with one code would fail here, since the code can
    // give back only one of them.
    for (const auto& [name, virtualKey] : g_keyNames)
        EXPECT_EQ(FindKeyName(VirtualKeyFromText(name)), name);
    EXPECT_EQ(FindKeyName(VirtualKeyOf(Qt::Key_F13, {})), "");
    EXPECT_EQ(FindKeyName(VirtualKeyOf(Qt::Key_Comma, {})), "");
}

TEST(KeyCombination, ComparesByMeaning)
{
    const auto held = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    // The two differ in the order of the modifiers and in the case of the letter; ToText keeps
    // both as written, and only the comparison overlooks them.
    const KeyCombination captured{ModifiersToText(held, ModifierOrder::kShiftFirst), "S"};
    const KeyCombination assigned{ModifiersToText(held, ModifierOrder::kCtrlFirst), "s"};
    EXPECT_EQ(captured.ToText(), "SHIFT+CTRL+ALT+S");
    EXPECT_EQ(assigned.ToText(), "CTRL+SHIFT+ALT+s");
    EXPECT_EQ(captured, assigned);

    EXPECT_EQ((KeyCombination{"", "F5"}), (KeyCombination{"None", "F5"}));
    EXPECT_NE((KeyCombination{"CTRL", "F5"}), (KeyCombination{"CTRL+ALT", "F5"}));
    EXPECT_NE((KeyCombination{"CTRL", "F5"}), (KeyCombination{"CTRL", "F6"}));
}

TEST(KeyCombination, SplitsAndJoinsShownText)
{
    EXPECT_EQ(KeyCombination::FromText("SHIFT+CTRL + A").modifiers, "SHIFT+CTRL");
    EXPECT_EQ(KeyCombination::FromText("SHIFT+CTRL + A").key, "A");
    // A text without a plus is a key alone. Its modifiers become NONE, which ToText leaves out
    // again.
    EXPECT_EQ(KeyCombination::FromText("F5").modifiers, "NONE");
    EXPECT_EQ(KeyCombination::FromText("F5").ToText(), "F5");
    EXPECT_EQ(CombineShortcutKeyText("CTRL", ""), "CTRL");
}

TEST(KeyCombination, AKeyStoredByItsCodeReadsAsWhatIsOnTheKey)
{
    const std::pair<const char16_t*, const char*> cases[] = {
        {u"\u00BC", ","}, {u"\u00BA", ";"}, {u"\u00DE", "'"}, {u"\b", "BACKSPACE"},
        {u" ", "SPACE"},  {u"F5", "F5"},    {u"s", "s"},      {u"", ""},
    };
    for (const auto& [stored, shown] : cases) {
        EXPECT_EQ(ShownKeyText(QString::fromUtf16(stored)), shown);
        // With an empty key the plus goes too, so CTRL stands alone.
        EXPECT_EQ((KeyCombination{"CTRL", QString::fromUtf16(stored)}.ToText()),
                  *shown ? "CTRL+" + QString(shown) : "CTRL");
    }
    EXPECT_EQ((KeyCombination{"NONE", "\u00BC"}.ToText()), ",");
}

TEST(KeyCombination, TellsNamedKeysFromCharacters)
{
    for (const char* key : {"F1", "F9", "F10", "NUMPAD0", "HOME"})
        EXPECT_TRUE(IsNamedShortcutKey(key)) << key;
    // F0 lies below the first function key, and F and FX have no number.
    for (const char* key : {"", "F", "F0", "FX", "Escape"})
        EXPECT_FALSE(IsNamedShortcutKey(key)) << key;
}
