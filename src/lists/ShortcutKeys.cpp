/*
 * Reads, stores and compares the keys of shortcuts as KeyCombination values, so that the list and
 * the key editors judge equal keys alike, and words the warning for keys that are already taken.
 */
#include "lists/ShortcutKeys.h"

#include "base/MessageBoxes.h"
#include "base/strings/Shortcuts.h"
#include "files/CustSectionList.h"
#include "model/Accelerators.h"
#include "model/CustSection.h"
#include "tree/Labels.h"

KeyCombination GetShortcutKeys(const CNyMenuAccelerator& shortcut)
{
    return {shortcut.GetModifiers(), shortcut.GetKey()};
}

void SetShortcutKeys(CNyMenuAccelerator& shortcut, const KeyCombination& keys)
{
    // The flag is worked out from the key on each call, so the two can't disagree.
    shortcut.SetKeys(keys.modifiers, keys.key, VirtualKeyFlagText(IsNamedShortcutKey(keys.key)));
}

QString GetShortcutCommandName(const CNyMenuAccelerator& shortcut)
{
    return GetCommandNameById(shortcut.GetCustSection(), shortcut.GetMacroId());
}

// Files are searched in the order of the working copies, and modifiers and key must both match. A
// null `skip` leaves no shortcut out.
CNyMenuAccelerator* FindShortcutByKeys(const CCustSectionList& sections, const KeyCombination& keys,
                                       const CNyMenuAccelerator* skip)
{
    for (const CNyCustSection* file : sections.All()) {
        for (CNyMenuAccelerator* shortcut : *file->GetMenuGroup()->GetAccelerators()) {
            if (shortcut != skip && GetShortcutKeys(*shortcut) == keys)
                return shortcut;
        }
    }
    return nullptr;
}

bool ConfirmSharedKeys(QWidget* parent, const QString& keyText, const QString& commandName)
{
    const QString warning = FormatResString(kStrShortcutAlreadyAssigned, keyText, commandName);
    return ShowMessage(parent, warning, MessageButtons::OkCancel) == Answer::Ok;
}
