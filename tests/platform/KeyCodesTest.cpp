/*
 * Checks that VirtualKeyOf, given a pressed key, and VirtualKeyFromText, given a stored name,
 * arrive at the same code, and that input without a code gives kVkNone.
 */
#include "platform/KeyCodes.h"

#include <gtest/gtest.h>

TEST(KeyCodes, APressedKeyHasTheCodeOfItsStoredName)
{
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        // A nonzero scan code settles the digit where the shifted character would mislead: a slash
        // with 16 is 7, an equals sign with 19 is 0. Rows with 0 go by key and modifiers.
        quint32 scanCode;
        const char* name;
    } cases[] = {
        {Qt::Key_S, Qt::ControlModifier, 0, "s"},
        {Qt::Key_F12, {}, 0, "F12"},
        {Qt::Key_Escape, {}, 0, "Escape"},
        {Qt::Key_7, {}, 0, "7"},
        {Qt::Key_7, Qt::KeypadModifier, 0, "NUMPAD7"},
        {Qt::Key_Home, Qt::KeypadModifier | Qt::ShiftModifier, 0, "NUMPAD7"},
        {Qt::Key_Home, Qt::KeypadModifier, 0, "HOME"},
        {Qt::Key_Exclam, Qt::ShiftModifier, 0, "1"},
        {Qt::Key_ParenRight, Qt::ShiftModifier, 0, "0"},
        // The top row of a German keyboard.
        {Qt::Key_Slash, Qt::ShiftModifier, 16, "7"},
        {Qt::Key_Equal, Qt::ShiftModifier, 19, "0"},
        // A key without a name is stored as the character that has its code.
        {Qt::Key_Comma, Qt::ControlModifier, 59, "\u00BC"},
    };
    for (const auto& [key, modifiers, scanCode, name] : cases) {
        // Without this, a name and a key that both gave kVkNone would pass the comparison below.
        EXPECT_NE(VirtualKeyFromText(name), kVkNone) << name;
        EXPECT_EQ(VirtualKeyOf(key, modifiers, scanCode), VirtualKeyFromText(name)) << name;
    }
}

TEST(KeyCodes, ModifierKeysAndUnknownNamesHaveNoCode)
{
    EXPECT_EQ(VirtualKeyOf(Qt::Key_Control, Qt::ControlModifier), kVkNone);
    for (const char* name : {"", "F0", "F25", "NUMPAD", "NUMPAD10", "G5"})
        EXPECT_EQ(VirtualKeyFromText(name), kVkNone) << name;
}
