#pragma once

#include "model/Fwd.h"

#include <optional>

class CCuiTreeCtrl;
class EditContext;
struct CuiTreeNode;
struct DropOutcome;

/// Has the host drag the command of the list's current row, and returns when the drag has ended. The tree and the
/// panel preview report a drop meanwhile. Null, as for the row of a control element, starts no drag.
void OnCommandListBeginDrag(const CNyMenuMacro* command, CCuiTreeCtrl& tree);

/// Gives the command to the target, or to the target's container. Nothing when neither takes it; only a full row of a
/// tablet menu is worth a message.
std::optional<DropOutcome> DropCommand(EditContext& context, CNyMenuMacro& command, const CuiTreeNode& target,
                                       bool above);
