/*
 * Copies a pop menu into a file together with the submenus and commands it needs. StartCopy()
 * inserts one menu and enters it in m_path, and FinishCopies() then walks the entries and
 * redirects each to a command or submenu of this file. A submenu copied on the way goes through
 * StartCopy() as well and so joins the same path.
 */
#include "rules/MenuCopier.h"

#include "model/Menus.h"
#include "rules/ActionShapes.h"
#include "rules/Collections.h"
#include "rules/CommandImport.h"

CNyPopMenu* CMenuCopier::Copy(const CNyPopMenu* source, int position, MenuKind kind)
{
    const CIdScope ids(m_pSection);
    CNyPopMenu* copy = StartCopy(source, position, kind);
    FinishCopies();
    return copy;
}

void CMenuCopier::CompleteEntry(CNyPopMenuItemBase* entry, const CNyCustSection* sourceFile)
{
    const CIdScope ids(m_pSection);
    Redirect(entry, sourceFile);
    FinishCopies();
}

CNyPopMenu* CMenuCopier::StartCopy(const CNyPopMenu* source, int position, MenuKind kind)
{
    // Settled before anything is inserted, so a failure leaves the file unchanged.
    const std::optional<QStringList> aliases = AliasesFor(source, kind);
    if (!aliases)
        return nullptr;

    const QString id = IdForCopy(m_pSection, IdFamily::PopMenu, source);
    const QString name = NameFor(source, kind);
    const CCopyTextIds textIds(m_pSection, source);
    CNyPopMenu* copy = InsertCopyWithId(MenusOf(m_pSection), position, source, id);
    copy->SetName(name);
    copy->SetAliases(*aliases);
    textIds.ApplyTo(copy);

    m_copies.insert(copy);
    m_path.Enter(source, copy);
    return copy;
}

void CMenuCopier::FinishCopies()
{
    m_path.Walk(std::bind_front(&CMenuCopier::Redirect, this));
}

void CMenuCopier::Redirect(CNyPopMenuItemBase* entry, const CNyCustSection* sourceFile)
{
    if (entry->IsPopMenuRef())
        RedirectSubMenu(static_cast<CNyPopMenuRef*>(entry), sourceFile);
    else if (!entry->IsSeparator())
        ImportCommandOf(static_cast<CNyPopMenuItem*>(entry), sourceFile);
}

void CMenuCopier::RedirectSubMenu(CNyPopMenuRef* reference, const CNyCustSection* sourceFile)
{
    const CNyPopMenu* shown = MenusOf(sourceFile)->FindById(reference->GetPopMenuId());
    // A dangling entry within the same file keeps its id.
    if (!shown && sourceFile == m_pSection)
        return;
    // A dangling entry may hold the very id that one of the copies was given.
    if (!shown || m_path.CopyOf(shown) || m_copies.contains(shown)) {
        // Also breaks cycles: if A shows B and B shows A, the entry in B finds A on the path and
        // is emptied.
        reference->SetPopMenuId({});
        return;
    }
    const auto makeCopy = [&] { return StartCopy(shown, kAppend, kSubMenu); };
    // StartCopy() cannot return null for kSubMenu, because AliasesFor() then always returns a
    // list.
    reference->SetPopMenuId(m_subMenus.CopyFor(shown, shown->GetItemCount(), makeCopy)->GetElementId());
}

std::optional<QStringList> CMenuCopier::AliasesFor(const CNyPopMenu* source, MenuKind kind) const
{
    // An empty list is a valid result, while nullopt makes the copy fail.
    if (kind == kSubMenu)
        return QStringList();
    // The kind is compared with a bool, so its enumerators must keep matching 0 and 1.
    if (kind == source->IsShortcutMenu() && !PopMenuAliasesClash(m_pSection, source))
        return source->GetAliases();
    const QString alias = GeneratePopMenuAlias(m_pSection, kind);
    if (alias.isEmpty())
        return std::nullopt;
    return QStringList{alias};
}

QString CMenuCopier::NameFor(const CNyPopMenu* source, MenuKind kind) const
{
    // A submenu keeps its name even if another menu has it.
    if (kind == kSubMenu)
        return source->GetName();
    return NameForCopy(m_pSection, source, IsPopMenuNameUsed, [&](const CNyCustSection* file, const QString& name) {
        return GeneratePopMenuName(file, kind, name);
    });
}
