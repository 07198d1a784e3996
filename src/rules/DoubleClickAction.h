#pragma once

#include "model/DoubleClickActions.h"
#include "rules/ActionInterfaces.h"

/// Rules of the double-click actions of a file. A command gets a new action, always at the end.
class CNyDoubleClickRootAction : public CNyPasteAction,
                                 public CNyCollectionAction<CNyDoubleClickAction>,
                                 public CNyCommandTargetAction<CNyDoubleClickAction>
{
public:
    virtual CNyDoubleClickAction* AddNew() = 0;
};

/// A tree shows a double-click action as two nodes, the action and its command. This is what their rules share.
/// Pasting a single command on either assigns it.
class CNyDoubleClickNodeAction : public CNyElementAction<CNyDoubleClickAction>
{
public:
    virtual CNyDoubleClickAction* NewDoubleClickAction() = 0;
    virtual ActionResult Delete() = 0;
    /// A command that can't be imported leaves the action without one.
    virtual ActionResult AssignCommand(CNyMenuMacro* command) = 0;
    virtual CNyDoubleClickAction* MoveTo(CNyDoubleClickRoot* target, int position) = 0;
};

/// Rules of one double-click action.
class CNyDoubleClickActionAction : public CNyDoubleClickNodeAction
{
public:
    /// Takes the name, object type and command of the other action.
    virtual ActionResult CopyFrom(CNyDoubleClickAction* other) = 0;
};

/// Rules of the command of a double-click action. Delete leaves the action without a command, Copy copies the
/// command, and MoveTo makes another action for it. It can be neither renamed nor duplicated.
class CNyDoubleClickActionItemAction : public CNyDoubleClickNodeAction
{
public:
    /// Gives the other action this command too. Null when that failed.
    virtual CNyDoubleClickAction* AssignCommandTo(CNyDoubleClickAction* other) = 0;
};

CNyDoubleClickRootAction* GetDoubleClickRootAction(CNyDoubleClickRoot* collection, CNyCustSection* file);
CNyDoubleClickActionAction* GetDoubleClickActionAction(CNyDoubleClickAction* action, CNyCustSection* file);
CNyDoubleClickActionItemAction* GetDoubleClickActionItemAction(CNyDoubleClickAction* action, CNyCustSection* file);
