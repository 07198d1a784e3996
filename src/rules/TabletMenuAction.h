#pragma once

#include "model/Legacy.h"
#include "rules/ActionInterfaces.h"

// A tablet menu is a fixed grid: its cells are assigned and cleared, but never added, moved or removed.

/// Rules of the tablet menus of a file. Removing a menu that the file does not hold is no failure.
class CNyTabletMenuRootAction : public CNyPasteAction, public CNyCollectionAction<CNyTabletMenu>
{};

/// Rules of one tablet menu. Nothing can be pasted on it.
class CNyTabletMenuAction : public CNyPasteAction
{
public:
    virtual ActionResult Delete() = 0;
    virtual CNyTabletMenu* Duplicate() = 0;
    virtual ActionResult Copy(bool startNew) = 0;
    virtual CNyTabletMenu* MoveTo(CNyTabletMenuRoot* target, int position) = 0;
};

/// Rules of a row. Paste fills its empty cells with commands, or with the commands of copied cells.
class CNyTabletMenuRowAction : public CNyPasteAction
{
public:
    /// kActionNoFreeCell when the row is full.
    virtual ActionResult AssignCommandToFirstEmpty(CNyMenuMacro* command) = 0;
};

/// Rules of a cell. Paste is that of its row, so it need not fill this cell.
class CNyTabletMenuItemAction : public CNyPasteAction
{
public:
    virtual ActionResult ClearAssignment() = 0;
    /// Only puts the cell on the clipboard.
    ActionResult Duplicate() { return Copy(true); }
    virtual ActionResult Copy(bool startNew) = 0;
    virtual ActionResult AssignCommand(CNyMenuMacro* command) = 0;
};

CNyTabletMenuRootAction* GetTabletMenuRootAction(CNyTabletMenuRoot* collection, CNyCustSection* file);
CNyTabletMenuAction* GetTabletMenuAction(CNyTabletMenu* menu, CNyCustSection* file);
CNyTabletMenuRowAction* GetTabletMenuRowAction(CNyTabletMenuRow* row, CNyCustSection* file, CNyTabletMenu* menu);
CNyTabletMenuItemAction* GetTabletMenuItemAction(CNyTabletMenuItem* cell, CNyCustSection* file, CNyTabletMenu* menu,
                                                 CNyTabletMenuRow* row);
