/*
 * Copies a tab with its panel references, then points each reference at a panel of the receiving
 * file. The ledger in m_panels is kept for the copier's lifetime and shared by all references it
 * handles.
 */
#include "rules/TabCopier.h"

#include "rules/ActionShapes.h"
#include "rules/Collections.h"
#include "rules/RibbonItems.h"
#include "rules/RibbonPanelAction.h"

CNyRibbonTabSource* CTabCopier::Copy(const CNyRibbonTabSource* source, int position)
{
    const CIdScope ids(m_pSection);
    CNyRibbonTabSource* copy =
        InsertNamedCopy(TabsOf(m_pSection), position, source, IdFamily::Ribbon, IsTabNameUsed, GenerateTabName);
    // Within one file the copied panel ids still hold, so the panels are shared and not copied.
    if (const CNyCustSection* sourceFile = source->GetCustSection(); sourceFile != m_pSection) {
        for (CNyRibbonPanelSourceReference* reference : copy->Items())
            BringPanelAlong(reference, reference->GetPanelSource(sourceFile));
    }
    return copy;
}

void CTabCopier::BringPanelAlong(CNyRibbonPanelSourceReference* reference, CNyRibbonPanelSource* panel)
{
    const auto makeCopy = [&] {
        return GetRibbonPanelSourceCollectionAction(PanelsOf(m_pSection), m_pSection)->AppendCopy(panel);
    };
    // makeCopy is passed uncalled, leaving it to the ledger whether to run it. A missing panel
    // leaves the reference with an empty id.
    reference->SetPanelId(panel ? m_panels.CopyFor(panel, CountItems(*panel), makeCopy)->GetElementId() : QString());
}

int CTabCopier::CountItems(const CNyRibbonPanelSource& panel)
{
    // A tab may show one panel many times, and the panel is the same each time.
    if (const auto counted = m_itemCounts.constFind(&panel); counted != m_itemCounts.cend())
        return *counted;
    int count = 0;
    for (const CNyRibbonItem* row : panel.Items())
        ForEachRibbonItem(*row, [&](const CNyRibbonItem&) { ++count; });
    m_itemCounts.insert(&panel, count);
    return count;
}
