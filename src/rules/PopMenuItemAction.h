#pragma once

#include "rules/PopMenuAction.h"

/// Rules of any entry of a menu. On a command entry or separator, what is inserted or pasted lands right after it.
/// On a sub-menu entry it lands at the end of the sub-menu, and Rename renames that menu.
class CNyPopMenuItemBaseAction : public CNyElementAction<CNyPopMenuItemBase>
{
public:
    virtual ActionResult InsertSeparator() = 0;
    /// A pull-down or shortcut menu, as the bound flag says.
    virtual CNyPopMenu* NewMenu() = 0;
    virtual CNyPopMenuRef* InsertNewSubMenu() = 0;
    /// A sub-menu stays in the file when its entry goes.
    virtual ActionResult Delete() = 0;
    /// The target is a menu, or a sub-menu entry that stands for the menu it shows.
    virtual CNyPopMenuItemBase* MoveTo(CNyObject* target, MenuParentKind targetKind, int position) = 0;
};

/// Rules of a command entry or separator.
class CNyPopMenuItemAction : public CNyPopMenuItemBaseAction
{
public:
    /// Makes it the first entry of a new menu.
    virtual CNyPopMenuItemBase* MoveToMenus(CNyPopMenuRoot* target, bool pullDown) = 0;
};

/// Rules of a sub-menu entry. As a container it stands for the menu that it shows.
class CNyPopMenuRefAction : public CNyPopMenuItemBaseAction, public CNyPopMenuContainerAction
{
public:
    /// Makes a top-level menu of the sub-menu. Within one file the entry goes, and the new menu is put on the
    /// clipboard.
    virtual CNyPopMenu* MoveToMenus(CNyPopMenuRoot* target, bool pullDown, int position) = 0;
};

// `pullDown` says whether the entry is shown among the pull-down menus or among the shortcut menus.

CNyPopMenuItemAction* GetPopMenuItemAction(CNyPopMenuItemBase* entry, CNyCustSection* file, bool pullDown,
                                           CNyObject* parent, MenuParentKind parentKind);
CNyPopMenuRefAction* GetPopMenuRefAction(CNyPopMenuItemBase* reference, CNyCustSection* file, bool pullDown,
                                         CNyObject* parent, MenuParentKind parentKind);
/// The one of the two that fits the entry; null for a null entry.
CNyPopMenuItemBaseAction* GetPopMenuItemBaseAction(CNyPopMenuItemBase* entry, CNyCustSection* file, bool pullDown,
                                                   CNyObject* parent, MenuParentKind parentKind);
