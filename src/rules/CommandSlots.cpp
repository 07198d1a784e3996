/*
 * Keeps a slot's command id and its empty mark in step, so that a slot marked empty has no id. One
 * overload takes an id and empties the slot when the import fails; the other takes a command and
 * tests it before it touches the slot.
 */
#include "rules/CommandSlots.h"

#include "model/Commands.h"
#include "model/Legacy.h"
#include "rules/CommandImport.h"

ActionResult AssignCommandToSlot(CNyCommandSlot* slot, const CNyCustSection* source, const QString& macroId)
{
    slot->SetMacroId(ImportCommandId(slot->GetCustSection(), source, macroId));
    // Judged by the id that was stored, not the one asked for: an id unknown to another source
    // file has become "" by now.
    slot->SetEmpty(slot->GetMacroId().isEmpty());
    return slot->IsEmpty() ? kActionCommandNotFound : kActionOk;
}

ActionResult AssignCommandToSlot(CNyCommandSlot* slot, const CNyMenuMacro* command)
{
    if (!slot || !command)
        return kActionInvalidArgument;
    // Refused before the slot changes, which an id that finds no command would empty.
    const QString id = ImportCommandIdOf(slot->GetCustSection(), *command);
    if (id.isEmpty())
        return kActionCommandNotFound;
    slot->SetMacroId(id);
    slot->SetEmpty(false);
    return kActionOk;
}

ActionResult ClearSlot(CNyCommandSlot* slot, ElementClipboardKind kind)
{
    if (!slot)
        return kActionInvalidArgument;
    slot->SetMacroId({});
    slot->SetEmpty(true);
    // A cleared slot left on the clipboard would have no command to give to a later paste.
    RemoveElementFromClipboard(slot, kind);
    return kActionOk;
}
