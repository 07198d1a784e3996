#pragma once

#include "model/Codes.h"
#include "rules/CopyLedger.h"
#include "rules/CopyPath.h"

#include <QSet>
#include <QStringList>

#include <optional>

/// Copies menus into one file, each with the sub-menus below it and the commands that its entries run.
/// Where the source file holds a cycle, the entry that closes it is left without a menu.
class CMenuCopier
{
public:
    explicit CMenuCopier(CNyCustSection* file) : m_pSection(file) {}

    /// Null, with nothing changed, when no alias of that kind is left.
    CNyPopMenu* Copy(const CNyPopMenu* source, int position, MenuKind kind);

    /// Gives an entry that was copied from `sourceFile` its command, or a sub-menu of its own.
    void CompleteEntry(CNyPopMenuItemBase* entry, const CNyCustSection* sourceFile);

private:
    CNyPopMenu* StartCopy(const CNyPopMenu* source, int position, MenuKind kind);
    void FinishCopies();
    void Redirect(CNyPopMenuItemBase* entry, const CNyCustSection* sourceFile);
    void RedirectSubMenu(CNyPopMenuRef* reference, const CNyCustSection* sourceFile);
    std::optional<QStringList> AliasesFor(const CNyPopMenu* source, MenuKind kind) const;
    QString NameFor(const CNyPopMenu* source, MenuKind kind) const;

    CNyCustSection* m_pSection;
    CCopyPath<CNyPopMenu> m_path;
    CCopyLedger<CNyPopMenu> m_subMenus;
    QSet<const CNyPopMenu*> m_copies;
};
