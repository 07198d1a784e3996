#pragma once

#include "model/Menus.h"
#include "rules/ActionInterfaces.h"

/// Rules of the menus of a file. `pullDown` chooses between a pull-down menu and a shortcut menu; no pull-down menu
/// can be made once all their aliases are taken. A new menu is added to no workspace here.
class CNyPopMenuRootAction : public virtual CNyAction
{
public:
    virtual CNyPopMenu* AddNew(bool pullDown) = 0;
    virtual CNyPopMenu* AddNewSubMenu() = 0;

    /// Makes one menu of each menu, entry or sub-menu on the clipboard.
    virtual ActionResult Paste(bool pullDown, CNyPopMenu** lastCreated = nullptr) = 0;
    virtual bool CanPaste() const = 0;

    /// Copies the menu with its sub-menus and, from another file, its commands.
    virtual CNyPopMenu* InsertCopy(CNyPopMenu* menu, int position, MenuKind kind) = 0;
    CNyPopMenu* AppendCopy(CNyPopMenu* menu, MenuKind kind) { return InsertCopy(menu, kAppend, kind); }
    ActionResult InsertCopies(const ElementList<CNyPopMenu>& menus, int position, MenuKind kind);
    ActionResult AppendCopies(const ElementList<CNyPopMenu>& menus, MenuKind kind);

    virtual ActionResult Remove(CNyPopMenu* menu) = 0;
    ActionResult RemoveList(const ElementList<CNyPopMenu>& menus);

    /// Appends one new menu and copies the entries into it; the position is their place in that menu.
    /// The single form refuses a sub-menu entry.
    virtual CNyPopMenuItemBase* InsertItemAsNewMenu(CNyPopMenuItemBase* entry, bool pullDown, int position,
                                                    CNyPopMenu** newMenu = nullptr) = 0;
    virtual ActionResult InsertItemsAsNewMenu(const ElementList<CNyPopMenuItemBase>& entries, bool pullDown,
                                              int position, CNyPopMenu** newMenu = nullptr) = 0;
    CNyPopMenuItemBase* AppendItemAsNewMenu(CNyPopMenuItemBase* entry, bool pullDown, CNyPopMenu** newMenu = nullptr);
    ActionResult AppendItemsAsNewMenu(const ElementList<CNyPopMenuItemBase>& entries, bool pullDown,
                                      CNyPopMenu** newMenu = nullptr);

    /// Makes a top-level menu of the sub-menu that an entry shows.
    CNyPopMenu* InsertCopyOfReferencedMenu(CNyPopMenuItemBase* reference, bool pullDown, int position);
    CNyPopMenu* AppendCopyOfReferencedMenu(CNyPopMenuItemBase* reference, bool pullDown);
    ActionResult InsertCopiesOfReferencedMenus(const ElementList<CNyPopMenuItemBase>& references, bool pullDown,
                                               int position);
    ActionResult AppendCopiesOfReferencedMenus(const ElementList<CNyPopMenuItemBase>& references, bool pullDown);
};

CNyPopMenuRootAction* GetPopMenuRootAction(CNyPopMenuRoot* collection, CNyCustSection* file,
                                           CNyWorkspaceRoot* workspaces);

constexpr MenuKind TopLevelMenuKind(bool pullDown)
{
    return pullDown ? kPullDownMenu : kShortcutMenu;
}
