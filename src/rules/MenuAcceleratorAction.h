#pragma once

#include "model/Accelerators.h"
#include "rules/ActionInterfaces.h"

/// Rules of one keyboard shortcut. It has no name of its own, so Rename renames its command.
class CNyMenuAcceleratorAction : public CNyElementAction<CNyMenuAccelerator>
{
public:
    virtual ActionResult Delete() = 0;
    virtual CNyMenuAccelerator* MoveTo(CNyMenuAcceleratorRoot* target, int position) = 0;
};

/// Rules of the keyboard shortcuts of a file. A shortcut made from a command has no key yet.
class CNyMenuAcceleratorRootAction : public CNyPasteAction,
                                     public CNyCollectionAction<CNyMenuAccelerator>,
                                     public CNyCommandTargetAction<CNyMenuAccelerator>
{};

CNyMenuAcceleratorAction* GetMenuAcceleratorAction(CNyMenuAccelerator* shortcut, CNyCustSection* file);
CNyMenuAcceleratorRootAction* GetMenuAcceleratorRootAction(CNyMenuAcceleratorRoot* collection, CNyCustSection* file);
