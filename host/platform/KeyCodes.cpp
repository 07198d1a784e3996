/*
 * Turns Qt key events and stored shortcut text into one set of virtual-key codes, and some of
 * those codes back into the text on a key. An event is tried as a keypad key, a letter or digit, a
 * function key, a top-row position and last a row of kMainKeys; the first match wins, and kVkNone
 * passes the search on. Stored text is matched against the names in kMainKeys, then against
 * numbered names. The tables are constant and no function keeps state, so calls may come in any
 * order.
 */
#include "platform/KeyCodes.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <span>

namespace {

constexpr int kFunctionKeyCount = 24;
constexpr int kDigitCount = 10;

struct KeyRow
{
    Qt::Key key;
    int virtualKey;
    // Null in a row that text can't name: VirtualKeyFromText skips it, and KeyCapText shows the Qt
    // key's character instead.
    const char* name = nullptr;
};

// Searches take the first match, so where two rows share a code the unshifted or named key must
// stay first: 0xBA has to find the semicolon before the colon.
constexpr KeyRow kMainKeys[] = {
    {Qt::Key_Backspace, 0x08, "BACKSPACE"},
    {Qt::Key_Tab, 0x09, "TAB"},
    {Qt::Key_Backtab, 0x09},
    {Qt::Key_Return, 0x0D, "ENTER"},
    {Qt::Key_Enter, 0x0D},
    {Qt::Key_Pause, 0x13, "PAUSE"},
    {Qt::Key_Escape, kVkEscape, "ESCAPE"},
    {Qt::Key_Space, 0x20, "SPACE"},
    {Qt::Key_PageUp, 0x21, "PAGEUP"},
    {Qt::Key_PageDown, 0x22, "PAGEDOWN"},
    {Qt::Key_End, 0x23, "END"},
    {Qt::Key_Home, 0x24, "HOME"},
    {Qt::Key_Left, 0x25, "LEFT"},
    {Qt::Key_Up, 0x26, "UP"},
    {Qt::Key_Right, 0x27, "RIGHT"},
    {Qt::Key_Down, 0x28, "DOWN"},
    {Qt::Key_Insert, 0x2D, "INSERT"},
    {Qt::Key_Delete, 0x2E, "DELETE"},
    {Qt::Key_Semicolon, 0xBA},
    {Qt::Key_Colon, 0xBA},
    {Qt::Key_Equal, 0xBB},
    {Qt::Key_Plus, 0xBB},
    {Qt::Key_Comma, 0xBC},
    {Qt::Key_Less, 0xBC},
    {Qt::Key_Minus, 0xBD},
    {Qt::Key_Underscore, 0xBD},
    {Qt::Key_Period, 0xBE},
    {Qt::Key_Greater, 0xBE},
    {Qt::Key_Slash, 0xBF},
    {Qt::Key_Question, 0xBF},
    {Qt::Key_QuoteLeft, 0xC0},
    {Qt::Key_AsciiTilde, 0xC0},
    {Qt::Key_BracketLeft, 0xDB},
    {Qt::Key_BraceLeft, 0xDB},
    {Qt::Key_Backslash, 0xDC},
    {Qt::Key_Bar, 0xDC},
    {Qt::Key_BracketRight, 0xDD},
    {Qt::Key_BraceRight, 0xDD},
    {Qt::Key_Apostrophe, 0xDE},
    {Qt::Key_QuoteDbl, 0xDE},
};

// Kept apart from kMainKeys because the same Qt key has another code there: plus is 0x6B on the
// keypad but 0xBB on the main block.
constexpr KeyRow kKeypadOperators[] = {
    {Qt::Key_Asterisk, 0x6A}, {Qt::Key_Plus, 0x6B},  {Qt::Key_Minus, 0x6D},
    {Qt::Key_Period, 0x6E},   {Qt::Key_Slash, 0x6F},
};

using DigitKeys = std::array<Qt::Key, kDigitCount>;

// What Qt reports for the digits 0 to 9 while Shift is held: on a US keyboard's top row, and on the keypad.
constexpr DigitKeys kShiftedDigits = {Qt::Key_ParenRight, Qt::Key_Exclam,   Qt::Key_At,          Qt::Key_NumberSign,
                                      Qt::Key_Dollar,     Qt::Key_Percent,  Qt::Key_AsciiCircum, Qt::Key_Ampersand,
                                      Qt::Key_Asterisk,   Qt::Key_ParenLeft};
constexpr DigitKeys kShiftedKeypadDigits = {Qt::Key_Insert, Qt::Key_End,   Qt::Key_Down,  Qt::Key_PageDown,
                                            Qt::Key_Left,   Qt::Key_Clear, Qt::Key_Right, Qt::Key_Home,
                                            Qt::Key_Up,     Qt::Key_PageUp};

int FindInRows(std::span<const KeyRow> rows, int key)
{
    const auto row = std::ranges::find(rows, key, &KeyRow::key);
    return row == rows.end() ? kVkNone : row->virtualKey;
}

// The position in `digits` is the digit, so the arrays must stay in order from 0 to 9: Key_Dollar
// at index 4 gives '0' + 4, the code of '4'.
int FindDigit(const DigitKeys& digits, int key, int codeOfZero)
{
    const auto digit = std::ranges::find(digits, key);
    return digit == digits.end() ? kVkNone : codeOfZero + static_cast<int>(digit - digits.begin());
}

int KeypadKey(int key, bool shifted)
{
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return kVkNumpad0 + key - Qt::Key_0;
    // Without Shift these are plain navigation keys, left to kMainKeys: Key_End gives 0x61 with
    // Shift, but 0x23 without.
    if (const int digit = FindDigit(kShiftedKeypadDigits, key, kVkNumpad0); shifted && digit != kVkNone)
        return digit;
    return FindInRows(kKeypadOperators, key);
}

/// Layouts put different signs on the top row, so its digits are best told by position.
int TopRowDigit(int key, quint32 scanCode)
{
    constexpr quint32 kXkbCodeOfOne = 10;
    if (scanCode == 0)
        return FindDigit(kShiftedDigits, key, kVk0);
    const bool inRow = scanCode >= kXkbCodeOfOne && scanCode < kXkbCodeOfOne + kDigitCount;
    // The row runs from 1 to 9 and then 0, hence the remainder: scan code 10 gives 1, and 19 gives
    // 10 % 10 = 0.
    return inRow ? kVk0 + static_cast<int>(scanCode - kXkbCodeOfOne + 1) % kDigitCount : kVkNone;
}

/// The code of a name made of a prefix and a number, such as "F5".
int NumberedKey(const QString& name, QStringView prefix, int first, int count, int codeOfFirst)
{
    // A failed toInt yields 0, which would pass as a valid offset for "NUMPADX"; only this flag
    // rejects it.
    bool isNumber = false;
    const int offset = name.mid(prefix.size()).toInt(&isNumber) - first;
    return name.startsWith(prefix) && isNumber && offset >= 0 && offset < count ? codeOfFirst + offset : kVkNone;
}

} // namespace

int VirtualKeyOf(int key, Qt::KeyboardModifiers modifiers, quint32 scanCode)
{
    // Must come first, or a keypad digit would be taken for the top-row digit with the same Qt
    // key.
    if (modifiers.testFlag(Qt::KeypadModifier)) {
        if (const int code = KeypadKey(key, modifiers.testFlag(Qt::ShiftModifier)); code != kVkNone)
            return code;
    }
    if (IsLetterOrDigitKey(key))
        return key;
    if (key >= Qt::Key_F1 && key < Qt::Key_F1 + kFunctionKeyCount)
        return kVkF1 + key - Qt::Key_F1;
    // Goes before kMainKeys so that position beats sign: a layout with '-' at scan code 15 gets
    // '6', not 0xBD.
    if (const int digit = TopRowDigit(key, scanCode); digit != kVkNone)
        return digit;
    return FindInRows(kMainKeys, key);
}

int VirtualKeyFromText(const QString& key)
{
    if (key.size() == 1) {
        const int upper = key.front().toUpper().unicode();
        // Anything but a letter or digit keeps its own value, since upper-casing could change the
        // code: U+00E0 would become U+00C0.
        return IsLetterOrDigitKey(upper) ? upper : key.front().unicode();
    }
    const QString name = key.toUpper();
    for (const KeyRow& row : kMainKeys) {
        if (row.name && name == QLatin1String(row.name))
            return row.virtualKey;
    }
    // F24 has offset 23 and gives 0x70 + 23 = 0x87; F25 is out of range and ends as kVkNone.
    if (const int code = NumberedKey(name, u"F", 1, kFunctionKeyCount, kVkF1); code != kVkNone)
        return code;
    return NumberedKey(name, u"NUMPAD", 0, kDigitCount, kVkNumpad0);
}

QString KeyCapText(int virtualKey)
{
    // The first row of a code is its key without Shift, and the code of a Qt key that types a sign is that sign.
    const auto row = std::ranges::find(kMainKeys, virtualKey, &KeyRow::virtualKey);
    if (row == std::end(kMainKeys))
        return {};
    return row->name ? QString(row->name) : QString(QChar(row->key));
}

Qt::KeyboardModifiers ModifiersFromText(const QString& modifiers)
{
    // Unknown parts add nothing, so "NONE" and empty text both give the empty set, and a repeated
    // name changes nothing.
    Qt::KeyboardModifiers set;
    for (const QString& part : modifiers.toUpper().split(u'+')) {
        const QString name = part.trimmed();
        if (name == u"SHIFT")
            set |= Qt::ShiftModifier;
        else if (name == u"CTRL")
            set |= Qt::ControlModifier;
        else if (name == u"ALT")
            set |= Qt::AltModifier;
    }
    return set;
}
