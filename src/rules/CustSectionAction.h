#pragma once

#include "rules/ActionInterfaces.h"

#include <vector>

/// Rules of a whole file.
class CNyCustSectionAction : public virtual CNyAction
{
public:
    virtual ActionResult SaveAs(const QString& path) = 0;
    /// Renames the file's group, and with it the workspace references, flyouts and shortcuts that name the group, in
    /// this file and in each of `referencingFiles`. Pass those only when the bound file is a working copy: they are
    /// the other working copies. Whether another file has the name is for the caller to test.
    virtual ActionResult Rename(const QString& name, const std::vector<CNyCustSection*>& referencingFiles) = 0;
    virtual ActionResult SetDisplayName(const QString& name) = 0;
};

CNyCustSectionAction* GetCustSectionAction(CNyCustSection* file);
