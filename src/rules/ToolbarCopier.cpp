/*
 * Copies toolbars into one file and points what was copied at that file. StartCopy makes one copy
 * and, for a source from another file, enters it in m_path. The walk in Copy then hands each item
 * to Redirect, which may start further copies through RedirectFlyout.
 */
#include "rules/ToolbarCopier.h"

#include "model/Toolbars.h"
#include "rules/ActionShapes.h"
#include "rules/Collections.h"
#include "rules/CommandImport.h"
#include "rules/FlyoutResolver.h"

CNyToolbar* CToolbarCopier::Copy(const CNyToolbar* source, int position)
{
    const CIdScope ids(m_pSection);
    CNyToolbar* copy = StartCopy(source, position);
    m_path.Walk(std::bind_front(&CToolbarCopier::Redirect, this));
    return copy;
}

CNyToolbar* CToolbarCopier::StartCopy(const CNyToolbar* source, int position)
{
    // The id, name and aliases are settled before the insertion, while the file doesn't hold the
    // copy yet.
    const QString id = IdForCopy(m_pSection, IdFamily::Toolbar, source);
    const QString name = NameForCopy(m_pSection, source, IsToolbarNameUsed, GenerateToolbarName);
    const CCopyTextIds textIds(m_pSection, source);
    QStringList aliases = source->GetAliases();
    if (ToolbarAliasesClash(m_pSection, source))
        aliases = {GenerateToolbarAlias(m_pSection, name.isEmpty() ? FlyoutAliasOf(source) : name)};

    CNyToolbar* copy = InsertCopyWithId(ToolbarsOf(m_pSection), position, source, id);
    copy->SetName(name);
    copy->SetAliases(aliases);
    textIds.ApplyTo(copy);
    // Within one file the commands and shown toolbars are already there, so the items need no
    // redirecting.
    if (source->GetCustSection() != m_pSection)
        m_path.Enter(source, copy);
    return copy;
}

void CToolbarCopier::Redirect(CNyToolbarItemBase* item, const CNyCustSection* sourceFile)
{
    if (auto* button = dynamic_cast<CNyToolbarButton*>(item))
        ImportCommandOf(button, sourceFile);
    else if (auto* flyout = dynamic_cast<CNyToolbarFlyout*>(item))
        RedirectFlyout(flyout, sourceFile);
}

void CToolbarCopier::RedirectFlyout(CNyToolbarFlyout* flyout, const CNyCustSection* sourceFile)
{
    const CNyToolbar* shown = FindOwnFlyoutToolbar(sourceFile, flyout->GetToolbarRef());
    if (!shown)
        return;
    // If A shows B and B shows A, the flyout in B's copy gets the copy of A here.
    const CNyToolbar* copy = m_path.CopyOf(shown);
    if (!copy)
        copy = m_flyoutToolbars.CopyFor(shown, shown->GetItemCount(), [&] { return StartCopy(shown, kAppend); });
    flyout->SetToolbarRef(FlyoutAliasOf(copy));
}
