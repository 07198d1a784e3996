#pragma once

#include "model/RibbonItems.h"
#include "rules/ActionInterfaces.h"

/// Rules of a panel's dialog box launcher and of a split button's primary command. A holder is never created or
/// removed, only filled and emptied. Paste takes a single command, command button or holder of the same kind.
class CNyRibbonCommandHolderAction : public CNyPasteAction
{
public:
    ActionResult Rename(const QString&) { return kActionInvalidArgument; }
    /// Empties the holder.
    virtual ActionResult Delete() = 0;
    virtual ActionResult Copy(bool startNew) = 0;

    /// A command of another file is imported. When that file lacks it, the holder ends empty, which is no failure.
    virtual ActionResult AssignCommand(CNyMenuMacro* command) = 0;
    virtual ActionResult AssignFromCommandButton(CNyRibbonCommandButton* button) = 0;
    virtual ActionResult AssignFromHolder(CNyRibbonCommandHolder* holder) = 0;
};

using CNyRibbonDialogBoxLauncherAction = CNyRibbonCommandHolderAction;
using CNyRibbonSplitButtonCommandAction = CNyRibbonCommandHolderAction;

CNyRibbonDialogBoxLauncherAction* GetRibbonDialogBoxLauncherAction(CNyRibbonDialogBoxLauncher* launcher,
                                                                   CNyCustSection* file);
CNyRibbonSplitButtonCommandAction* GetRibbonSplitButtonCommandAction(CNyRibbonSplitButtonCommand* primaryCommand,
                                                                     CNyCustSection* file);
