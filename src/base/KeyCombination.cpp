/*
 * Turns a shown shortcut text into modifiers and key and back, with NONE standing for no modifiers
 * on the stored side only, and compares combinations by meaning.
 */
#include "base/KeyCombination.h"

#include "base/KeyNames.h"
#include "base/Text.h"
#include "platform/KeyCodes.h"

#include <QStringList>

KeyCombination KeyCombination::FromText(const QString& text)
{
    const qsizetype plus = text.lastIndexOf(u'+');
    const QString modifiers = plus < 0 ? QString() : text.left(plus).trimmed();
    // "CTRL+SHIFT+S" gives "CTRL+SHIFT" and "S"; without a plus the index is -1, so mid(0) takes
    // the whole text as the key.
    return {modifiers.isEmpty() ? QString(kNoModifiers) : modifiers, text.mid(plus + 1).trimmed()};
}

QString KeyCombination::ToText() const
{
    const QString shownKey = ShownKeyText(key);
    if (!HasModifiers())
        return shownKey;
    return shownKey.isEmpty() ? modifiers : modifiers + u'+' + shownKey;
}

bool KeyCombination::HasModifiers() const
{
    return !modifiers.isEmpty() && !EqualsNoCase(modifiers, QString(kNoModifiers));
}

bool KeyCombination::operator==(const KeyCombination& other) const
{
    return EqualsNoCase(key, other.key) && ModifiersFromText(modifiers) == ModifiersFromText(other.modifiers);
}

QString ModifiersToText(Qt::KeyboardModifiers held, ModifierOrder order)
{
    QStringList names;
    if (held.testFlag(Qt::ControlModifier))
        names.append("CTRL");
    // Position 0 puts SHIFT before a CTRL already there, names.size() puts it after; ALT is
    // appended later and so comes last.
    if (held.testFlag(Qt::ShiftModifier))
        names.insert(order == ModifierOrder::kShiftFirst ? 0 : names.size(), "SHIFT");
    if (held.testFlag(Qt::AltModifier))
        names.append("ALT");
    return names.join(u'+');
}

QString CombineShortcutKeyText(const QString& modifiers, const QString& key)
{
    return KeyCombination{modifiers, key}.ToText();
}

bool IsNamedShortcutKey(const QString& key)
{
    // Of the two-character texts with a capital F, just F1 to F9 pass; F10 has three characters
    // and is left to the size test below.
    if (key.size() == 2 && key.front() == u'F')
        return key.back() >= u'1' && key.back() <= u'9';
    return key.size() > 1 && !EqualsNoCase(key, u"ESCAPE");
}

QString VirtualKeyFlagText(bool isVirtualKey)
{
    return isVirtualKey ? "true" : "false";
}
