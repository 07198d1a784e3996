#pragma once

#include "model/Codes.h"
#include "model/Fwd.h"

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
    void CopySubMenu(CNyPopMenuRef* reference, const CNyCustSection* sourceFile);
    std::optional<QStringList> AliasesFor(const CNyPopMenu* source, MenuKind kind) const;
    QString NameFor(const CNyPopMenu* source, MenuKind kind) const;

    CNyCustSection* m_pSection;
    /// The menus that are being copied, from the top one down.
    QSet<const CNyPopMenu*> m_path;
};
