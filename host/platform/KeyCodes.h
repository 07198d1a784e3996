#pragma once

#include <QString>
#include <Qt>

// Virtual-key codes name a key whatever character it types. Letters and digits have their upper-case ASCII codes.
inline constexpr int kVkNone = 0;
inline constexpr int kVkEscape = 0x1B;
inline constexpr int kVk0 = '0';
inline constexpr int kVk9 = '9';
inline constexpr int kVkA = 'A';
inline constexpr int kVkZ = 'Z';
inline constexpr int kVkNumpad0 = 0x60;
inline constexpr int kVkF1 = 0x70;
inline constexpr int kVkF10 = 0x79;

/// The modifiers that can be part of a keyboard shortcut.
inline constexpr Qt::KeyboardModifiers kShortcutModifiers = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

/// The code of a Qt key: keypad digits are keys of their own, and Shift with a digit is that digit.
/// kVkNone for a modifier key and for a key without a code.
int VirtualKeyOf(int key, Qt::KeyboardModifiers modifiers, quint32 scanCode = 0);

/// The same for a QKeyEvent; a template because this library does without QtGui.
template <class KeyEvent>
int VirtualKeyOf(const KeyEvent& event)
{
    return VirtualKeyOf(event.key(), event.modifiers(), event.nativeScanCode());
}

/// The key that a shortcut stores: a name such as "F5" or "NUMPAD3" in any case, or one character that is the code.
int VirtualKeyFromText(const QString& key);

/// What is printed on a key other than a letter, a digit or a function key: its name ("BACKSPACE") or its character
/// (',' for the comma key's 0xBC). Empty for the others.
QString KeyCapText(int virtualKey);

/// The set that a shortcut's modifier text ("CTRL+SHIFT", "NONE", "") stands for.
Qt::KeyboardModifiers ModifiersFromText(const QString& modifiers);

constexpr bool IsLetterOrDigitKey(int virtualKey)
{
    return (virtualKey >= kVk0 && virtualKey <= kVk9) || (virtualKey >= kVkA && virtualKey <= kVkZ);
}
