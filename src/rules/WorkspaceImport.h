#pragma once

#include "model/Fwd.h"

/// Completes a workspace that was copied out of `sourceFile`: copies each element of that file which it refers to
/// into the workspace's own file, and points the reference at the copy. All other references stay as they are.
void ImportWorkspaceElements(CNyWorkspace& workspace, const CNyCustSection& sourceFile);
