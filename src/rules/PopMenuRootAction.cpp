/*
 * Adds, copies, pastes and removes menus in the menu collection of a file. New menus are set up
 * here, while copies are left to CMenuCopier, which brings the sub-menus along. A command or
 * separator becomes a menu by being copied into a newly added one through that menu's rule; a
 * sub-menu entry yields a copy of the menu it shows. The append and list forms in the base class
 * come down to operations that the final class overrides.
 */
#include "rules/PopMenuRootAction.h"

#include "rules/ActionShapes.h"
#include "rules/MenuCopier.h"
#include "rules/PopMenuAction.h"
#include "rules/References.h"

namespace {

class CPopMenuRootActionImpl final : public CNyPopMenuRootAction
{
public:
    // Without a file there is no collection either, so testing m_pCollection is enough.
    CPopMenuRootActionImpl(CNyPopMenuRoot* collection, CNyCustSection* file)
        : CNyAction(file), m_pCollection(file ? collection : nullptr)
    {}

    CNyPopMenu* AddNew(bool pullDown) override { return AddMenu(TopLevelMenuKind(pullDown)); }
    CNyPopMenu* AddNewSubMenu() override { return AddMenu(kSubMenu); }

    ActionResult Paste(bool pullDown, CNyPopMenu** lastCreated) override
    {
        if (!m_pCollection)
            return kActionInvalidArgument;
        // The position is ignored, as each pasted element is appended as a top-level menu. Every
        // one reports its menu through `lastCreated`, which is why the last one remains there.
        return PasteAtEnd(m_pSection, CanPaste(), [&](const ClipboardEntry& entry, int) -> const CNyObject* {
            if (entry.kind == kClipMenuItem)
                return AppendItemAsNewMenu(entry.As<CNyPopMenuItemBase>(), pullDown, lastCreated);
            if (entry.kind == kClipSubMenuRef)
                return Report(AppendCopyOfReferencedMenu(entry.As<CNyPopMenuItemBase>(), pullDown), lastCreated);
            return Report(AppendCopy(entry.As<CNyPopMenu>(), TopLevelMenuKind(pullDown)), lastCreated);
        });
    }

    // Unlike a single menu, the collection does not take commands.
    bool CanPaste() const override { return ClipboardHolds({kClipMenu, kClipMenuItem, kClipSubMenuRef}); }

    CNyPopMenu* InsertCopy(CNyPopMenu* menu, int position, MenuKind kind) override
    {
        // Each call has its own CMenuCopier, so what it records about one copy does not carry over
        // to the next.
        return m_pCollection && menu ? CMenuCopier(m_pSection).Copy(menu, position, kind) : nullptr;
    }

    ActionResult Remove(CNyPopMenu* menu) override { return RemoveIfPresent(m_pCollection, menu); }

    CNyPopMenuItemBase* InsertItemAsNewMenu(CNyPopMenuItemBase* entry, bool pullDown, int position,
                                            CNyPopMenu** newMenu) override
    {
        // A sub-menu entry is refused before AddNew runs, so no empty menu is added for it.
        // `position` is the place within the new menu, not within the collection.
        CNyPopMenu* menu = Report(entry && !entry->IsPopMenuRef() ? AddNew(pullDown) : nullptr, newMenu);
        return menu ? RuleOf(menu)->InsertItemCopy(entry, position) : nullptr;
    }

    ActionResult InsertItemsAsNewMenu(const ElementList<CNyPopMenuItemBase>& entries, bool pullDown, int position,
                                      CNyPopMenu** newMenu) override
    {
        // The menu is added before the entries are looked at, so an empty list still creates one.
        // Null means that the rule is not bound or that no alias is left.
        CNyPopMenu* menu = Report(AddNew(pullDown), newMenu);
        return menu ? RuleOf(menu)->InsertItemCopies(entries, position) : kActionInvalidArgument;
    }

private:
    CNyPopMenuAction* RuleOf(CNyPopMenu* menu) const { return GetPopMenuAction(menu, m_pSection, nullptr); }

    CNyPopMenu* AddMenu(MenuKind kind)
    {
        const QString alias = GeneratePopMenuAlias(m_pSection, kind);
        // A top-level menu needs an alias, so nothing is inserted when none is left. A sub-menu
        // goes without one, and an empty alias does not stop it.
        if (!m_pCollection || (kind != kSubMenu && alias.isEmpty()))
            return nullptr;
        CNyPopMenu* menu = m_pCollection->Insert(kAppend, GeneratePopMenuId(m_pSection));
        menu->SetAuxFlag(false);
        menu->SetName(GeneratePopMenuName(m_pSection, kind));
        menu->SetNameXlsId(GenerateXlsId(m_pSection));
        // The missing alias is what marks the menu as a sub-menu, because the kind is read from
        // the aliases.
        if (kind != kSubMenu)
            menu->AddAlias(alias);
        return menu;
    }

    CNyRef<CNyPopMenuRoot> m_pCollection;
};

} // namespace

ActionResult CNyPopMenuRootAction::InsertCopies(const ElementList<CNyPopMenu>& menus, int position, MenuKind kind)
{
    // `kind` applies to the whole list. For a top-level kind each copy needs an alias of its own,
    // so a long list can run out partway.
    return InsertEach(m_pSection, menus, position,
                      [&](CNyPopMenu* menu, int at) { return InsertCopy(menu, at, kind); });
}

ActionResult CNyPopMenuRootAction::AppendCopies(const ElementList<CNyPopMenu>& menus, MenuKind kind)
{
    return InsertCopies(menus, kAppend, kind);
}

ActionResult CNyPopMenuRootAction::RemoveList(const ElementList<CNyPopMenu>& menus)
{
    return RemoveEach(menus, [this](CNyPopMenu* menu) { return Remove(menu); });
}

CNyPopMenuItemBase* CNyPopMenuRootAction::AppendItemAsNewMenu(CNyPopMenuItemBase* entry, bool pullDown,
                                                              CNyPopMenu** newMenu)
{
    return InsertItemAsNewMenu(entry, pullDown, kAppend, newMenu);
}

ActionResult CNyPopMenuRootAction::AppendItemsAsNewMenu(const ElementList<CNyPopMenuItemBase>& entries, bool pullDown,
                                                        CNyPopMenu** newMenu)
{
    return InsertItemsAsNewMenu(entries, pullDown, kAppend, newMenu);
}

CNyPopMenu* CNyPopMenuRootAction::InsertCopyOfReferencedMenu(CNyPopMenuItemBase* reference, bool pullDown, int position)
{
    // The cast gives null for a command or separator. When no menu is found, InsertCopy turns the
    // null menu into a null result, so callers need no test of their own.
    CNyPopMenu* menu = FindReferencedMenu(dynamic_cast<CNyPopMenuRef*>(reference));
    return InsertCopy(menu, position, TopLevelMenuKind(pullDown));
}

CNyPopMenu* CNyPopMenuRootAction::AppendCopyOfReferencedMenu(CNyPopMenuItemBase* reference, bool pullDown)
{
    return InsertCopyOfReferencedMenu(reference, pullDown, kAppend);
}

ActionResult CNyPopMenuRootAction::InsertCopiesOfReferencedMenus(const ElementList<CNyPopMenuItemBase>& references,
                                                                 bool pullDown, int position)
{
    return InsertEach(m_pSection, references, position, [&](CNyPopMenuItemBase* reference, int at) {
        return InsertCopyOfReferencedMenu(reference, pullDown, at);
    });
}

ActionResult CNyPopMenuRootAction::AppendCopiesOfReferencedMenus(const ElementList<CNyPopMenuItemBase>& references,
                                                                 bool pullDown)
{
    return InsertCopiesOfReferencedMenus(references, pullDown, kAppend);
}

// The workspaces are not bound, because removing a menu here does not touch them. The rule of a
// single menu takes it out of the workspaces before it calls Remove.
CNyPopMenuRootAction* GetPopMenuRootAction(CNyPopMenuRoot* collection, CNyCustSection* file, CNyWorkspaceRoot*)
{
    return BindAction<CPopMenuRootActionImpl>(collection, file);
}
