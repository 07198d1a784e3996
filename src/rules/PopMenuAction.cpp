/*
 * Carries out edits on one menu and on the entries in it. A sub-menu is a menu of its own in the
 * file's collection, shown by an entry that stores its element id. Inserting one therefore takes
 * two steps: the collection's rule adds or copies the menu, then an entry that refers to it goes
 * into this menu. What would close a cycle is refused before anything is copied.
 */
#include "rules/PopMenuAction.h"

#include "model/Workspaces.h"
#include "rules/ActionShapes.h"
#include "rules/Collections.h"
#include "rules/CommandImport.h"
#include "rules/MenuCopier.h"
#include "rules/PopMenuRootAction.h"
#include "rules/References.h"
#include "rules/WorkspaceReferences.h"

namespace {

class CPopMenuActionImpl final : public CNyPopMenuAction
{
public:
    // Without a file the menu is dropped as well, so the methods need to test only m_pMenu.
    CPopMenuActionImpl(CNyPopMenu* menu, CNyCustSection* file, CNyWorkspaceRoot* workspaces)
        : CNyAction(file), m_pWorkspaces(workspaces), m_pMenu(file ? menu : nullptr)
    {}

    ActionResult InsertSeparator(int position) override
    {
        if (!m_pMenu)
            return kActionInvalidArgument;
        InsertEntry<CNyPopMenuSeparator>(position);
        return kActionOk;
    }

    CNyPopMenu* NewMenu() override
    {
        // IsShortcutMenu gives a MenuKind, not a yes or no, hence the comparison. A menu of kind
        // kSubMenu counts as not pull-down here.
        return m_pMenu ? CollectionRule()->AddNew(m_pMenu->IsShortcutMenu() == kPullDownMenu) : nullptr;
    }

    CNyPopMenuRef* InsertNewSubMenu(int position) override
    {
        return m_pMenu ? InsertReferenceTo(CollectionRule()->AddNewSubMenu(), position) : nullptr;
    }

    ActionResult Rename(const QString& name) override { return RenameElement(m_pMenu, name, IsPopMenuNameUsed); }

    ActionResult Delete(bool purgeReferences) override
    {
        // A menu that is not in the collection keeps the entries that show it. Workspaces are
        // searched for pull-down menus only.
        if (purgeReferences && IndexInCollection() >= 0) {
            PurgeSubMenuRefs(m_pMenu, m_pSection);
            if (m_pMenu->IsShortcutMenu() == kPullDownMenu)
                RemoveMenuFromAllWorkspaces(m_pMenu, m_pWorkspaces);
        }
        return CollectionRule()->Remove(m_pMenu);
    }

    CNyPopMenu* Duplicate() override
    {
        return DuplicateElement(kClipMenu, MenusOf(m_pSection), m_pMenu, [this](int position) {
            return CollectionRule()->InsertCopy(m_pMenu, position, m_pMenu->IsShortcutMenu());
        });
    }

    ActionResult Copy(bool startNew) override { return CopyToClipboard(kClipMenu, m_pMenu, startNew); }

    ActionResult Paste() override
    {
        return m_pMenu ? PasteAtEnd(m_pSection, CanPaste(), PastedEntries()) : kActionInvalidArgument;
    }

    ActionResult PasteAfterItem(int index) override
    {
        return m_pMenu ? PasteAfter(m_pSection, CanPaste(), index, PastedEntries()) : kActionInvalidArgument;
    }

    bool CanPaste() const override { return ClipboardHolds({kClipMenu, kClipMenuItem, kClipSubMenuRef, kClipCommand}); }

    CNyPopMenuItemBase* InsertItemCopy(CNyPopMenuItemBase* source, int position) override
    {
        if (!m_pMenu || !source)
            return nullptr;
        // Taken from the source, because the copy belongs to the bound file and no longer tells
        // where its command or sub-menu has to be looked up.
        const CNyCustSection* sourceFile = source->GetCustSection();
        // Only an entry of the same file can show a menu that leads back here. For a command or
        // separator the cast gives null.
        if (sourceFile == m_pSection && SubMenuWouldCycle(m_pSection, m_pMenu, dynamic_cast<CNyPopMenuRef*>(source)))
            return nullptr;
        const CIdScope ids(m_pSection);
        const QString id = IdForCopy(m_pSection, PopMenuItemFamily(source->IsPopMenuRef()), source);
        CNyPopMenuItemBase* copy = InsertCopyWithId(m_pMenu, position, source, id);
        if (copy->GetType() == kMenuItemCommand)
            copy->SetNameXlsId(GenerateXlsId(m_pSection));
        // Comes last because it works on the inserted copy: a command entry gets its command, a
        // sub-menu entry a sub-menu of its own.
        CMenuCopier(m_pSection).CompleteEntry(copy, sourceFile);
        return copy;
    }

    ActionResult RemoveItem(CNyPopMenuItemBase* entry) override { return RemoveFrom(m_pMenu, entry); }

    CNyPopMenuItem* InsertCommand(CNyMenuMacro* command, int position) override
    {
        // From here on `command` is the one that ImportCommand returned, and the entry takes its
        // name and macro id from that. Importing before the entry is inserted means that a failure
        // leaves no entry without a command behind.
        command = m_pMenu ? ImportCommand(m_pSection, command) : nullptr;
        if (!command)
            return nullptr;
        auto* entry = InsertEntry<CNyPopMenuItem>(position);
        entry->SetAuxFlag(false);
        entry->SetName(command->GetName());
        entry->SetNameXlsId(GenerateXlsId(m_pSection));
        entry->SetMacroId(command->GetElementId());
        return entry;
    }

    CNyPopMenuRef* InsertSubMenu(CNyPopMenu* menu, int position) override
    {
        // If menu A shows menu B, inserting A into B gives null. A menu from another file needs no
        // such test, since what gets inserted is a new copy in this file.
        if (!m_pMenu || !menu || (menu->GetCustSection() == m_pSection && MenuLeadsTo(m_pSection, m_pMenu, menu)))
            return nullptr;
        return InsertReferenceTo(CollectionRule()->AppendCopy(menu, kSubMenu), position);
    }

    CNyPopMenuRef* InsertAsSubMenuInto(CNyObject* target, MenuParentKind targetKind, int position) override
    {
        CNyPopMenu* targetMenu = ResolveMenuParent(target, targetKind);
        if (!m_pMenu || !targetMenu)
            return nullptr;
        CNyCustSection* targetFile = targetMenu->GetCustSection();
        // The roles are swapped: a temporary rule for the target does the insertion, with this
        // menu as the source. That way the cycle test and the copying are those of InsertSubMenu.
        CPopMenuActionImpl targetRule(targetMenu, targetFile, m_pWorkspaces);
        CNyPopMenuRef* reference = targetRule.InsertSubMenu(m_pMenu, position);
        // Done only after the insertion succeeded, so a refused one leaves the menu with its
        // aliases. Without them it no longer counts as a top-level menu.
        if (reference && targetFile == m_pSection)
            m_pMenu->ClearAliases();
        return reference;
    }

    CNyPopMenu* MoveTo(CNyPopMenuRoot* target, bool pullDown, int position) override
    {
        if (!m_pMenu || !target)
            return nullptr;
        const MenuKind kind = TopLevelMenuKind(pullDown);
        // Turning a pull-down menu into a shortcut menu of the same file ends here, and `position`
        // has no effect. A move that keeps the kind, or one to another file, goes on to
        // MoveElement.
        if (target->GetCustSection() == m_pSection && m_pMenu->IsShortcutMenu() != kind)
            return ChangeKind(kind);
        return MoveElement(MenusOf(m_pSection), m_pMenu, target, position, [&](CNyCustSection* targetFile) {
            return GetPopMenuRootAction(target, targetFile, m_pWorkspaces)->InsertCopy(m_pMenu, position, kind);
        });
    }

    int IndexInCollection() const override { return IndexIn(MenusOf(m_pSection), m_pMenu); }

private:
    CNyPopMenuRootAction* CollectionRule() const
    {
        return GetPopMenuRootAction(MenusOf(m_pSection), m_pSection, m_pWorkspaces);
    }

    PasteInsert PastedEntries()
    {
        // A menu on the clipboard becomes a sub-menu; the other kinds go to the shared helper,
        // which inserts them through this rule.
        return [this](const ClipboardEntry& entry, int position) -> const CNyObject* {
            if (entry.kind == kClipMenu)
                return InsertSubMenu(entry.As<CNyPopMenu>(), position);
            return ItemsOrCommandsInto<CNyPopMenuItemBase>(this)(entry, position);
        };
    }

    // Needs a bound menu, which the callers check. The id is generated after the insertion,
    // because its family depends on whether the entry is a sub-menu reference.
    template <typename Entry>
    Entry* InsertEntry(int position)
    {
        auto* entry = m_pMenu->InsertItem<Entry>(position);
        entry->SetElementId(GeneratePopMenuItemId(m_pSection, entry->IsPopMenuRef()));
        return entry;
    }

    CNyPopMenuRef* InsertReferenceTo(const CNyPopMenu* subMenu, int position)
    {
        auto* reference = InsertEntry<CNyPopMenuRef>(position);
        reference->SetPopMenuId(subMenu->GetElementId());
        return reference;
    }

    /// The kind of a menu follows from its aliases.
    CNyPopMenu* ChangeKind(MenuKind kind)
    {
        // Generated before the old aliases are replaced, so that the menu stays as it was when
        // none is left. The element id does not change, and entries that show the menu still find
        // it.
        const QString alias = GeneratePopMenuAlias(m_pSection, kind);
        if (alias.isEmpty())
            return nullptr;
        m_pMenu->SetAliases({alias});
        return m_pMenu;
    }

    CNyRef<CNyWorkspaceRoot> m_pWorkspaces;
    CNyRef<CNyPopMenu> m_pMenu;
};

} // namespace

ActionResult CNyPopMenuContainerAction::InsertSubMenus(const ElementList<CNyPopMenu>& menus, int position)
{
    // Goes through the virtual InsertSubMenu, so each menu of the list gets the same cycle test as
    // a single one.
    return InsertEach(m_pSection, menus, position,
                      [this](CNyPopMenu* menu, int at) { return InsertSubMenu(menu, at); });
}

CNyPopMenuAction* GetPopMenuAction(CNyPopMenu* menu, CNyCustSection* file, CNyWorkspaceRoot* workspaces)
{
    return BindAction<CPopMenuActionImpl>(menu, file, workspaces);
}

CNyPopMenu* ResolveMenuParent(CNyObject* parent, MenuParentKind kind)
{
    // A parent whose type does not fit its kind gives null through the cast, as does any kind
    // other than these two.
    if (kind == kParentSubMenuRef)
        return FindReferencedMenu(dynamic_cast<CNyPopMenuRef*>(parent));
    return kind == kParentMenu ? dynamic_cast<CNyPopMenu*>(parent) : nullptr;
}
