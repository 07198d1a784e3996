/*
 * Moves the current and the default mark, independently of each other, to one workspace of a
 * collection.
 */
#include "model/Workspaces.h"

namespace {

void MarkOnly(const CNyWorkspaceRoot& workspaces, const CNyWorkspace* marked, void (CNyWorkspace::*setMark)(bool))
{
    // A pointer from elsewhere would equal no element below, and the loop would then unmark every
    // workspace.
    if (workspaces.IndexOf(marked) < 0)
        return;
    for (CNyWorkspace* workspace : workspaces)
        (workspace->*setMark)(workspace == marked);
}

} // namespace

void CNyWorkspaceRoot::SetCurrentWorkspace(const CNyWorkspace* workspace)
{
    MarkOnly(*this, workspace, &CNyWorkspace::SetCurrent);
}

void CNyWorkspaceRoot::SetDefaultWorkspace(const CNyWorkspace* workspace)
{
    MarkOnly(*this, workspace, &CNyWorkspace::SetDefault);
}
