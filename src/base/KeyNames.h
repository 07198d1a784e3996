#pragma once

#include <QList>
#include <QString>

struct KeyNameEntry
{
    QString name;
    int virtualKey;
};

/// The keys that shortcuts know by name: letters, digits, F1 to F12, the keypad's digits and Escape.
extern const QList<KeyNameEntry> g_keyNames;

/// The name of a virtual-key code (see VirtualKeyOf); empty when the key has none.
QString FindKeyName(int virtualKey);

/// How a stored key reads in lists and dialogs: a name as it is, and a key stored by its code as what is printed on
/// the key ("," for the comma key, "BACKSPACE").
QString ShownKeyText(const QString& storedKey);
