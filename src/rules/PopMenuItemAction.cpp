/*
 * Carries out edits that start from one entry of a menu, by handing them to the rule of a whole
 * menu. For a command or separator that is the menu holding the entry, with positions counted from
 * the entry's index. For a sub-menu entry it is mostly the menu that the entry shows, while
 * deleting, duplicating and moving still concern the entry itself. The holding menu is not stored
 * but resolved from the bound parent at each use.
 */
#include "rules/PopMenuItemAction.h"

#include "rules/ActionShapes.h"
#include "rules/Collections.h"
#include "rules/PopMenuRootAction.h"
#include "rules/References.h"

namespace {

/// What the rules of both kinds of entry do alike.
template <typename Interface, ElementClipboardKind kClipboardKind>
class CPopMenuEntryAction : public Interface
{
public:
    CNyPopMenu* NewMenu() override { return RuleOf(MenusOf(this->m_pSection))->AddNew(m_bPullDown); }
    ActionResult Delete() override { return RemoveFrom(Menu(), m_pEntry); }
    ActionResult Copy(bool startNew) override { return CopyToClipboard(kClipboardKind, m_pEntry, startNew); }
    bool CanPaste() const override { return RuleOf(Menu())->CanPaste(); }

    CNyPopMenuItemBase* Duplicate() override
    {
        if (!m_pParent)
            return nullptr;
        return DuplicateElement(kClipboardKind, Menu(), m_pEntry,
                                [this](int position) { return RuleOf(Menu())->InsertItemCopy(m_pEntry, position); });
    }

protected:
    // CNyAction is a virtual base, so the final class constructs it first, and m_pSection is
    // already set when it is read here. That is why both final classes pass the file to CNyAction
    // themselves. Without a file the entry is dropped, and a test of m_pEntry covers both.
    CPopMenuEntryAction(CNyPopMenuItemBase* entry, bool pullDown, CNyObject* parent, MenuParentKind parentKind)
        : m_bPullDown(pullDown),
          m_pParent(parent),
          m_parentKind(parentKind),
          m_pEntry(this->m_pSection ? entry : nullptr)
    {}

    // Takes a null menu too: the rule is then bound to nothing and answers with null or
    // kActionInvalidArgument. Several methods below rely on this and call it without a test. No
    // workspaces are passed, since nothing here deletes a whole menu.
    static CNyPopMenuAction* RuleOf(CNyPopMenu* menu)
    {
        return GetPopMenuAction(menu, menu ? menu->GetCustSection() : nullptr, nullptr);
    }

    static CNyPopMenuRootAction* RuleOf(CNyPopMenuRoot* menus)
    {
        return GetPopMenuRootAction(menus, menus ? menus->GetCustSection() : nullptr, nullptr);
    }

    /// The menu that holds the entry.
    CNyPopMenu* Menu() const { return ResolveMenuParent(m_pParent, m_parentKind); }
    int Index() const { return IndexIn(Menu(), m_pEntry); }
    // The target must not be null; callers test it first.
    bool IsInBoundFile(const CNyObject* target) const { return target->GetCustSection() == this->m_pSection; }

    /// Within the file, an entry can only move when it can be taken out of its menu.
    bool CanMoveTo(const CNyObject* target) const
    {
        // The index matters only within the file. A target in another file receives a copy,
        // whether or not the entry is found in its menu.
        return m_pEntry && target && (!IsInBoundFile(target) || Index() >= 0);
    }

    CNyPopMenuItemBase* MoveInto(CNyPopMenu* target, int position, OnClipboard entries)
    {
        // The copy is made by the target menu's rule, so a move obeys the same cycle test and id
        // rules as an inserted copy.
        const auto insertCopy = [&](CNyCustSection*) { return RuleOf(target)->InsertItemCopy(m_pEntry, position); };
        return MoveElement(Menu(), m_pEntry, target, position, insertCopy, entries);
    }

    // Used by NewMenu only. The moves take the kind of menu as an argument.
    bool m_bPullDown;
    CNyRef<CNyObject> m_pParent;
    MenuParentKind m_parentKind;
    CNyRef<CNyPopMenuItemBase> m_pEntry;
};

class CPopMenuItemActionImpl final : public CPopMenuEntryAction<CNyPopMenuItemAction, kClipMenuItem>
{
public:
    CPopMenuItemActionImpl(CNyPopMenuItemBase* entry, CNyCustSection* file, bool pullDown, CNyObject* parent,
                           MenuParentKind parentKind)
        : CNyAction(file), CPopMenuEntryAction(entry, pullDown, parent, parentKind)
    {}

    ActionResult InsertSeparator() override
    {
        if (!m_pEntry || !Menu())
            return kActionInvalidArgument;
        // An entry at index 2 gets the separator at position 3.
        return Index() < 0 ? kActionNotFound : RuleOf(Menu())->InsertSeparator(Index() + 1);
    }

    CNyPopMenuRef* InsertNewSubMenu() override
    {
        // The test is needed because an index of -1 would otherwise become position 0, the top of
        // the menu.
        return Index() < 0 ? nullptr : RuleOf(Menu())->InsertNewSubMenu(Index() + 1);
    }

    ActionResult Rename(const QString& name) override { return RenameElement(m_pEntry, name); }

    ActionResult Paste() override
    {
        if (!m_pEntry || !m_pParent)
            return kActionInvalidArgument;
        return CanPaste() ? RuleOf(Menu())->PasteAfterItem(Index()) : kActionNothingToPaste;
    }

    CNyPopMenuItemBase* MoveTo(CNyObject* target, MenuParentKind targetKind, int position) override
    {
        // What happens to the clipboard depends on how the target was named: Follow for a menu
        // itself, Drop for a sub-menu entry. A moved sub-menu entry uses Follow in both cases.
        const OnClipboard entries = targetKind == kParentMenu ? OnClipboard::Follow : OnClipboard::Drop;
        return MoveInto(ResolveMenuParent(target, targetKind), position, entries);
    }

    CNyPopMenuItemBase* MoveToMenus(CNyPopMenuRoot* target, bool pullDown) override
    {
        // Tested before AddNew, so that an entry which cannot be moved leaves no empty menu
        // behind.
        if (!CanMoveTo(target))
            return nullptr;
        // For another file this only adds a copy there; the entry stays where it is.
        if (!IsInBoundFile(target))
            return RuleOf(target)->AppendItemAsNewMenu(m_pEntry, pullDown);
        return MoveInto(RuleOf(target)->AddNew(pullDown), kAppend, OnClipboard::Follow);
    }
};

class CPopMenuRefActionImpl final : public CPopMenuEntryAction<CNyPopMenuRefAction, kClipSubMenuRef>
{
public:
    CPopMenuRefActionImpl(CNyPopMenuItemBase* reference, CNyCustSection* file, bool pullDown, CNyObject* parent,
                          MenuParentKind parentKind)
        : CNyAction(file), CPopMenuEntryAction(reference, pullDown, parent, parentKind)
    {}

    ActionResult InsertSeparator() override { return SubMenu() ? SubMenuRule()->AppendSeparator() : NoSubMenu(); }
    CNyPopMenuRef* InsertNewSubMenu() override { return SubMenuRule()->AppendNewSubMenu(); }

    ActionResult Rename(const QString& name) override
    {
        // A bad name is reported ahead of a missing sub-menu. Without a bound entry the name does
        // not matter, and the result is kActionInvalidArgument.
        if (const ActionResult result = CheckElementName(name, false); m_pEntry && result != kActionOk)
            return result;
        return SubMenu() ? RenameElement(SubMenu(), name) : NoSubMenu();
    }

    ActionResult Paste() override
    {
        // An unsuitable clipboard is likewise reported before a missing sub-menu.
        if (m_pEntry && !CanPaste())
            return kActionNothingToPaste;
        return SubMenu() ? SubMenuRule()->Paste() : NoSubMenu();
    }

    CNyPopMenuItemBase* InsertItemCopy(CNyPopMenuItemBase* entry, int position) override
    {
        return SubMenuRule()->InsertItemCopy(entry, position);
    }

    ActionResult InsertItemCopies(const ElementList<CNyPopMenuItemBase>& entries, int position) override
    {
        // The methods that return an ActionResult test SubMenu() themselves, because the unbound
        // rule would say kActionInvalidArgument where the entry exists and merely shows no menu.
        // Those that return a pointer skip the test, as null is the answer either way.
        return SubMenu() ? SubMenuRule()->InsertItemCopies(entries, position) : NoSubMenu();
    }

    ActionResult RemoveItem(CNyPopMenuItemBase* entry) override
    {
        return SubMenu() ? SubMenuRule()->RemoveItem(entry) : NoSubMenu();
    }

    ActionResult RemoveItems(const ElementList<CNyPopMenuItemBase>& entries) override
    {
        return SubMenu() ? SubMenuRule()->RemoveItems(entries) : NoSubMenu();
    }

    CNyPopMenuItem* InsertCommand(CNyMenuMacro* command, int position) override
    {
        return SubMenuRule()->InsertCommand(command, position);
    }

    ActionResult InsertCommands(const ElementList<CNyMenuMacro>& commands, int position) override
    {
        return SubMenu() ? SubMenuRule()->InsertCommands(commands, position) : NoSubMenu();
    }

    CNyPopMenuRef* InsertSubMenu(CNyPopMenu* menu, int position) override
    {
        return SubMenuRule()->InsertSubMenu(menu, position);
    }

    ActionResult InsertSubMenus(const ElementList<CNyPopMenu>& menus, int position) override
    {
        return SubMenu() ? SubMenuRule()->InsertSubMenus(menus, position) : NoSubMenu();
    }

    CNyPopMenuItemBase* MoveTo(CNyObject* target, MenuParentKind targetKind, int position) override
    {
        CNyPopMenu* targetMenu = ResolveMenuParent(target, targetKind);
        // An entry that shows menu B cannot move into B or into a menu below it. The null test has
        // to come first, since IsInBoundFile reads the target.
        if (!targetMenu || (IsInBoundFile(targetMenu) && SubMenuWouldCycle(m_pSection, targetMenu, Reference())))
            return nullptr;
        return MoveInto(targetMenu, position, OnClipboard::Follow);
    }

    CNyPopMenu* MoveToMenus(CNyPopMenuRoot* target, bool pullDown, int position) override
    {
        if (!CanMoveTo(target))
            return nullptr;
        // Copied before the entry is deleted: when no alias is left for the new menu, the result
        // is null and the entry stays in place.
        CNyPopMenu* menu = RuleOf(target)->InsertCopyOfReferencedMenu(m_pEntry, pullDown, position);
        if (menu && IsInBoundFile(target)) {
            Delete();
            RuleOf(menu)->Copy(true);
        }
        return menu;
    }

private:
    const CNyPopMenuRef* Reference() const { return m_pEntry.As<CNyPopMenuRef>(); }
    CNyPopMenu* SubMenu() const { return FindReferencedMenu(Reference()); }
    CNyPopMenuAction* SubMenuRule() const { return RuleOf(SubMenu()); }
    // Tells the two causes apart: an entry that shows no menu gives kActionNotFound, a rule
    // without an entry kActionInvalidArgument.
    ActionResult NoSubMenu() const { return m_pEntry ? kActionNotFound : kActionInvalidArgument; }
};

} // namespace

CNyPopMenuItemAction* GetPopMenuItemAction(CNyPopMenuItemBase* entry, CNyCustSection* file, bool pullDown,
                                           CNyObject* parent, MenuParentKind parentKind)
{
    return BindAction<CPopMenuItemActionImpl>(entry, file, pullDown, parent, parentKind);
}

CNyPopMenuRefAction* GetPopMenuRefAction(CNyPopMenuItemBase* reference, CNyCustSection* file, bool pullDown,
                                         CNyObject* parent, MenuParentKind parentKind)
{
    return BindAction<CPopMenuRefActionImpl>(reference, file, pullDown, parent, parentKind);
}

CNyPopMenuItemBaseAction* GetPopMenuItemBaseAction(CNyPopMenuItemBase* entry, CNyCustSection* file, bool pullDown,
                                                   CNyObject* parent, MenuParentKind parentKind)
{
    // Has to come before the choice, which asks the entry for its type.
    if (!entry)
        return nullptr;
    if (entry->IsPopMenuRef())
        return GetPopMenuRefAction(entry, file, pullDown, parent, parentKind);
    return GetPopMenuItemAction(entry, file, pullDown, parent, parentKind);
}
