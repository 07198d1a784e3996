#pragma once

#include "model/Legacy.h"
#include "rules/ActionInterfaces.h"

/// Rules of a group of digitizer buttons. Paste fills its empty buttons before it adds any.
class CNyDigitizerButtonGroupAction : public CNyPasteAction,
                                      public CNyCollectionAction<CNyDigitizerButtonItem>,
                                      public CNyCommandTargetAction<CNyDigitizerButtonItem>
{
public:
    virtual CNyDigitizerButtonItem* InsertNewButton(int position) = 0;
    /// Appends a button when none is empty.
    virtual CNyDigitizerButtonItem* AssignCommandToFirstEmpty(CNyMenuMacro* command) = 0;
};

/// Rules of one digitizer button. Pasting on it is pasting on its group.
class CNyDigitizerButtonItemAction : public CNyPasteAction
{
public:
    virtual CNyDigitizerButtonItem* InsertNewButtonAfter() = 0;
    /// A command that can't be imported leaves the button empty.
    virtual ActionResult AssignCommand(CNyMenuMacro* command) = 0;
    virtual ActionResult ClearAssignment() = 0;
    virtual ActionResult Delete() = 0;
    virtual CNyDigitizerButtonItem* Duplicate() = 0;
    virtual ActionResult Copy(bool startNew) = 0;
    /// Moves only within its own group. Another group of the file gets a copy, and a group of another file gets the
    /// command for its first empty button; neither takes an empty button.
    virtual CNyDigitizerButtonItem* MoveTo(CNyDigitizerButtonGroup* target, int position) = 0;
};

CNyDigitizerButtonGroupAction* GetDigitizerButtonGroupAction(CNyDigitizerButtonGroup* group, CNyCustSection* file);
CNyDigitizerButtonItemAction* GetDigitizerButtonItemAction(CNyDigitizerButtonItem* button, CNyCustSection* file,
                                                           CNyDigitizerButtonGroup* group);
