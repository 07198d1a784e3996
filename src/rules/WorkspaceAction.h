#pragma once

#include "model/Workspaces.h"
#include "rules/ActionInterfaces.h"

/// Rules of the workspaces of a file. A copy from another file brings along the elements of that file which it
/// shows. When the current or default workspace is removed, the first one takes its mark.
class CNyWorkspaceRootAction : public CNyPasteAction, public CNyCollectionAction<CNyWorkspace>
{
public:
    /// A workspace that lists the host's palettes and refers to no element.
    virtual CNyWorkspace* AddNew() = 0;
};

/// Rules of one workspace. Paste puts workspaces right after it.
class CNyWorkspaceAction : public CNyElementAction<CNyWorkspace>
{
public:
    virtual CNyWorkspace* NewWorkspace() = 0;
    virtual ActionResult SetCurrent() = 0;
    virtual ActionResult SetDefault() = 0;
    virtual ActionResult Delete() = 0;
    virtual CNyWorkspace* MoveTo(CNyWorkspaceRoot* target, int position) = 0;
};

CNyWorkspaceRootAction* GetWorkspaceRootAction(CNyWorkspaceRoot* collection, CNyCustSection* file);
CNyWorkspaceAction* GetWorkspaceAction(CNyWorkspace* workspace, CNyCustSection* file);
