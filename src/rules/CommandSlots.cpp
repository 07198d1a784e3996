#include "rules/CommandSlots.h"

#include "model/Commands.h"
#include "model/Legacy.h"
#include "rules/CommandImport.h"

ActionResult AssignCommandToSlot(CNyCommandSlot* slot, const CNyCustSection* source, const QString& macroId)
{
    slot->SetMacroId(ImportCommandId(slot->GetCustSection(), source, macroId));
    slot->SetEmpty(slot->GetMacroId().isEmpty());
    return slot->IsEmpty() ? kActionCommandNotFound : kActionOk;
}

ActionResult AssignCommandToSlot(CNyCommandSlot* slot, const CNyMenuMacro* command)
{
    if (!slot || !command)
        return kActionInvalidArgument;
    return AssignCommandToSlot(slot, command->GetCustSection(), command->GetElementId());
}

ActionResult ClearSlot(CNyCommandSlot* slot, ElementClipboardKind kind)
{
    if (!slot)
        return kActionInvalidArgument;
    slot->SetMacroId({});
    slot->SetEmpty(true);
    RemoveElementFromClipboard(slot, kind);
    return kActionOk;
}
