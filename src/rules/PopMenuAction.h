#pragma once

#include "model/Menus.h"
#include "rules/ActionInterfaces.h"

// Sub-menus are never shared: copying a menu or an entry copies the sub-menus below it too.
// `pullDown` chooses between a pull-down menu and a shortcut menu.

/// What can be put into a menu, be it through the menu itself or through an entry that shows it.
class CNyPopMenuContainerAction : public CNyContainerAction<CNyPopMenuItemBase>,
                                  public CNyCommandTargetAction<CNyPopMenuItem>
{
public:
    /// Inserts a sub-menu that is a copy of `menu`. Null when the menu would come to lie inside itself.
    virtual CNyPopMenuRef* InsertSubMenu(CNyPopMenu* menu, int position) = 0;
    virtual ActionResult InsertSubMenus(const ElementList<CNyPopMenu>& menus, int position);

    CNyPopMenuRef* AppendSubMenu(CNyPopMenu* menu) { return InsertSubMenu(menu, kAppend); }
    ActionResult AppendSubMenus(const ElementList<CNyPopMenu>& menus) { return InsertSubMenus(menus, kAppend); }
};

/// Rules of one menu. Paste appends menus, entries and commands to it.
class CNyPopMenuAction : public CNyElementAction<CNyPopMenu>, public CNyPopMenuContainerAction
{
public:
    virtual ActionResult InsertSeparator(int position) = 0;
    virtual CNyPopMenuRef* InsertNewSubMenu(int position) = 0;
    /// A pull-down menu when this is one, else a shortcut menu.
    virtual CNyPopMenu* NewMenu() = 0;
    /// `purgeReferences` also removes the entries that show the menu, and takes it out of the bound workspaces.
    virtual ActionResult Delete(bool purgeReferences) = 0;
    /// Gives the target a copy of this menu as a sub-menu. Within one file this menu then loses its aliases.
    virtual CNyPopMenuRef* InsertAsSubMenuInto(CNyObject* target, MenuParentKind targetKind, int position) = 0;
    /// A move to the other kind of menu within one file only replaces the aliases.
    virtual CNyPopMenu* MoveTo(CNyPopMenuRoot* target, bool pullDown, int position) = 0;
    /// -1 when the rule is not bound.
    virtual int IndexInCollection() const = 0;
    /// Pastes right after the entry at `index`, so that several entries end up in reverse order.
    virtual ActionResult PasteAfterItem(int index) = 0;

    ActionResult AppendSeparator() { return InsertSeparator(kAppend); }
    CNyPopMenuRef* AppendNewSubMenu() { return InsertNewSubMenu(kAppend); }
};

CNyPopMenuAction* GetPopMenuAction(CNyPopMenu* menu, CNyCustSection* file, CNyWorkspaceRoot* workspaces);

/// The menu that a parent stands for: the parent itself, or the menu that it shows.
CNyPopMenu* ResolveMenuParent(CNyObject* parent, MenuParentKind kind);
