/*
 * Builds the table of named keys once, during static initialization, searches it by virtual-key
 * code, and turns a stored key into the text to show.
 */
#include "base/KeyNames.h"

#include "platform/KeyCodes.h"

#include <algorithm>

namespace {

constexpr int kLastNamedFunctionKey = 12;

QList<KeyNameEntry> BuildKeyNames()
{
    QList<KeyNameEntry> entries;
    for (int key = kVkA; key <= kVkZ; ++key)
        entries.append({QChar(key), key});
    for (int key = kVk0; key <= kVk9; ++key)
        entries.append({QChar(key), key});
    // Number 1 must give kVkF1 itself, hence the minus one: F12 is kVkF1 + 11.
    for (int number = 1; number <= kLastNamedFunctionKey; ++number)
        entries.append({"F" + QString::number(number), kVkF1 + number - 1});
    for (int digit = 0; digit <= kVk9 - kVk0; ++digit)
        entries.append({"NUMPAD" + QString::number(digit), kVkNumpad0 + digit});
    entries.append({"ESCAPE", kVkEscape});
    return entries;
}

} // namespace

const QList<KeyNameEntry> g_keyNames = BuildKeyNames();

QString FindKeyName(int virtualKey)
{
    const auto entry = std::ranges::find(g_keyNames, virtualKey, &KeyNameEntry::virtualKey);
    return entry == g_keyNames.end() ? QString() : entry->name;
}

QString ShownKeyText(const QString& storedKey)
{
    // A longer text is a name already, and an empty one has no character for front() to return.
    if (storedKey.size() != 1)
        return storedKey;
    const QString cap = KeyCapText(storedKey.front().unicode());
    return cap.isEmpty() ? storedKey : cap;
}
