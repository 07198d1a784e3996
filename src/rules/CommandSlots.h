#pragma once

#include "model/Fwd.h"
#include "rules/ActionTypes.h"
#include "rules/Clipboard.h"

#include <QString>

// Tablet cells and digitizer buttons are slots: each runs one command or is marked empty.

/// Gives the slot the command that has this id in `source`. When there is none to import, the slot ends up empty.
ActionResult AssignCommandToSlot(CNyCommandSlot* slot, const CNyCustSection* source, const QString& macroId);
/// A command that its own id would not find again is refused, and the slot stays as it was.
ActionResult AssignCommandToSlot(CNyCommandSlot* slot, const CNyMenuMacro* command);

/// Also takes the slot off a clipboard of that kind.
ActionResult ClearSlot(CNyCommandSlot* slot, ElementClipboardKind kind);
