#pragma once

#include "model/Toolbars.h"
#include "rules/ActionInterfaces.h"

/// Rules of the toolbars of a file. A copy from another file brings along the toolbars that its flyouts show.
/// A new toolbar is added to no workspace here, and removing one that the file does not hold is no failure.
class CNyToolbarRootAction : public CNyCollectionAction<CNyToolbar>
{
public:
    virtual CNyToolbar* AddNew() = 0;
    virtual ActionResult Paste(CNyToolbar** lastCreated = nullptr) = 0;
    virtual bool CanPaste() const = 0;
};

CNyToolbarRootAction* GetToolbarRootAction(CNyToolbarRoot* collection, CNyCustSection* file,
                                           CNyWorkspaceRoot* workspaces);
