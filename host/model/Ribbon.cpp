/*
 * Looks up the panel a tab refers to and edits the tab ids of a selector.
 */
#include "model/Ribbon.h"

#include "model/CustSection.h"

CNyRibbonPanelSource* CNyRibbonPanelSourceReference::GetPanelSource(const CNyCustSection* section) const
{
    if (!section)
        return nullptr;
    return section->GetMenuGroup()->GetRibbonRoot()->GetPanelSourceCollection()->FindById(m_strPanelId);
}

void CNyRibbonTabSelector::InsertTabId(int position, const QString& id)
{
    // Any position outside the list, such as -1, appends.
    m_tabIds.insert(HasIndex(position) ? position : GetTabIdCount(), id);
    MarkModified();
}

bool CNyRibbonTabSelector::RemoveTabIdAt(int index)
{
    if (!HasIndex(index))
        return false;
    m_tabIds.removeAt(index);
    MarkModified();
    return true;
}

bool CNyRibbonTabSelector::MoveTabId(int from, int to)
{
    if (!HasIndex(from))
        return false;
    // Works on a copy so that Assign() can tell whether the order changed. Moving 0 to 2 turns A,
    // B, C into B, C, A.
    QStringList moved = m_tabIds;
    moved.move(from, HasIndex(to) ? to : GetTabIdCount() - 1);
    Assign(m_tabIds, moved);
    return true;
}
