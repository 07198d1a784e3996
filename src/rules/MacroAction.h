#pragma once

#include "model/Commands.h"
#include "rules/ActionInterfaces.h"

/// Rules of one command. Names need not be unique, and deleting a command leaves the references to it.
class CNyMenuMacroAction : public virtual CNyAction
{
public:
    virtual CNyMenuMacro* NewCommand() = 0;
    virtual ActionResult Rename(const QString& name) = 0;
    virtual ActionResult Delete() = 0;
    virtual CNyMenuMacro* Duplicate() = 0;
    virtual ActionResult Copy(bool startNew) = 0;
};

/// Rules of the commands of a file. Whatever they create goes to the end of the group "User".
class CNyMacroGroupRootAction : public virtual CNyAction
{
public:
    virtual CNyMenuMacro* AddNew() = 0;
    /// Duplicates a command of this file. A command of another file is imported, unless this file has an equal one
    /// under the same id, which is then returned.
    virtual CNyMenuMacro* InsertCopy(CNyMenuMacro* command) = 0;
    virtual ActionResult Remove(CNyMenuMacro* command) = 0;

    ActionResult InsertCopies(const ElementList<CNyMenuMacro>& commands);
    ActionResult RemoveList(const ElementList<CNyMenuMacro>& commands);
};

CNyMenuMacroAction* GetMenuMacroAction(CNyMenuMacro* command, CNyCustSection* file);
CNyMacroGroupRootAction* GetMacroGroupRootAction(CNyMacroGroupRoot* collection, CNyCustSection* file);
