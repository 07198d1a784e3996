#include "rules/MenuCopier.h"

#include "model/Menus.h"
#include "rules/ActionShapes.h"
#include "rules/Collections.h"
#include "rules/CommandImport.h"

CNyPopMenu* CMenuCopier::Copy(const CNyPopMenu* source, int position, MenuKind kind)
{
    const std::optional<QStringList> aliases = AliasesFor(source, kind);
    if (!aliases)
        return nullptr;
    const CIdScope ids(m_pSection);
    const QString id = IdForCopy(m_pSection, IdFamily::PopMenu, source);
    const QString name = NameFor(source, kind);
    const CCopyTextIds textIds(m_pSection, source);
    CNyPopMenu* copy = InsertCopyWithId(MenusOf(m_pSection), position, source, id);
    copy->SetName(name);
    copy->SetAliases(*aliases);
    textIds.ApplyTo(copy);

    // The copy is on the path too, because a dangling entry may hold the very id that the copy was given.
    m_path << source << copy;
    for (CNyPopMenuItemBase* entry : copy->Items())
        CompleteEntry(entry, source->GetCustSection());
    m_path.remove(source);
    m_path.remove(copy);
    return copy;
}

void CMenuCopier::CompleteEntry(CNyPopMenuItemBase* entry, const CNyCustSection* sourceFile)
{
    if (entry->IsPopMenuRef())
        CopySubMenu(static_cast<CNyPopMenuRef*>(entry), sourceFile);
    else if (!entry->IsSeparator())
        ImportCommandOf(static_cast<CNyPopMenuItem*>(entry), sourceFile);
}

void CMenuCopier::CopySubMenu(CNyPopMenuRef* reference, const CNyCustSection* sourceFile)
{
    const CNyPopMenu* shown = MenusOf(sourceFile)->FindById(reference->GetPopMenuId());
    if (shown && !m_path.contains(shown))
        reference->SetPopMenuId(Copy(shown, kAppend, kSubMenu)->GetElementId());
    else if (shown || sourceFile != m_pSection)
        reference->SetPopMenuId({});
}

std::optional<QStringList> CMenuCopier::AliasesFor(const CNyPopMenu* source, MenuKind kind) const
{
    if (kind == kSubMenu)
        return QStringList();
    if (kind == source->IsShortcutMenu() && !PopMenuAliasesClash(m_pSection, source))
        return source->GetAliases();
    const QString alias = GeneratePopMenuAlias(m_pSection, kind);
    if (alias.isEmpty())
        return std::nullopt;
    return QStringList{alias};
}

QString CMenuCopier::NameFor(const CNyPopMenu* source, MenuKind kind) const
{
    if (kind == kSubMenu)
        return source->GetName();
    return NameForCopy(m_pSection, source, IsPopMenuNameUsed, [&](const CNyCustSection* file, const QString& name) {
        return GeneratePopMenuName(file, kind, name);
    });
}
