#pragma once

#include <QString>
#include <Qt>

/// What a shortcut stores in place of its modifiers when it has none.
inline constexpr QLatin1String kNoModifiers("NONE");

/// The keys of a keyboard shortcut, spelled as its file stores them. Editors spell the same keys differently
/// ("SHIFT+CTRL" and "CTRL+SHIFT", "" and "NONE"), so combinations compare by meaning and never by text.
struct KeyCombination
{
    QString modifiers;
    QString key;

    /// Splits a shown text at its last '+'; without modifiers these become "NONE".
    static KeyCombination FromText(const QString& text);

    /// The text that lists and dialogs show: "CTRL+S", or the key alone; a key stored by its code reads as the
    /// character on it.
    QString ToText() const;
    /// False for empty modifiers and for "NONE".
    bool HasModifiers() const;

    /// Modifiers compare as a set, and letter case is ignored.
    bool operator==(const KeyCombination& other) const;
};

enum class ModifierOrder
{
    kShiftFirst, ///< "SHIFT+CTRL+ALT", as the key-capture edit writes them
    kCtrlFirst,  ///< "CTRL+SHIFT+ALT", as the keyboard-shortcut dialog writes them
};

/// The names of the held modifiers joined with '+'; empty when none is held.
QString ModifiersToText(Qt::KeyboardModifiers held, ModifierOrder order);

QString CombineShortcutKeyText(const QString& modifiers, const QString& key);

/// Whether the customization dialog stores the key as a named virtual key and not as a character.
bool IsNamedShortcutKey(const QString& key);

/// The third text of CNyMenuAccelerator::SetKeys: "true" or "false".
QString VirtualKeyFlagText(bool isVirtualKey);
