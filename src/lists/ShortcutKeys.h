#pragma once

#include "base/KeyCombination.h"
#include "model/Fwd.h"

class CCustSectionList;
class QWidget;

// What the shortcut list and the editors of a shortcut's keys have in common.

KeyCombination GetShortcutKeys(const CNyMenuAccelerator& shortcut);
/// Stores the keys, and with them whether the key is a named one.
void SetShortcutKeys(CNyMenuAccelerator& shortcut, const KeyCombination& keys);

/// Empty when the shortcut's own file lacks its command.
QString GetShortcutCommandName(const CNyMenuAccelerator& shortcut);

/// The first shortcut of the working copies, other than `skip`, that has these keys.
CNyMenuAccelerator* FindShortcutByKeys(const CCustSectionList& sections, const KeyCombination& keys,
                                       const CNyMenuAccelerator* skip);

/// Warns that the keys already belong to the named command; true when the user wants them all the same.
bool ConfirmSharedKeys(QWidget* parent, const QString& keyText, const QString& commandName);
