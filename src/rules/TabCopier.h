#pragma once

#include "model/Fwd.h"
#include "rules/CopyLedger.h"

/// Copies ribbon tabs into one file. A tab can only show panels of its own file, so each panel reference that comes
/// from another file brings a copy of its panel along.
class CTabCopier
{
public:
    explicit CTabCopier(CNyCustSection* file) : m_pSection(file) {}

    CNyRibbonTabSource* Copy(const CNyRibbonTabSource* source, int position);

    /// Lets the reference show a copy of `panel`, which is in another file; without a panel, nothing.
    void BringPanelAlong(CNyRibbonPanelSourceReference* reference, CNyRibbonPanelSource* panel);

private:
    /// All the items in the panel's rows, at any depth.
    int CountItems(const CNyRibbonPanelSource& panel);

    CNyCustSection* m_pSection;
    CCopyLedger<CNyRibbonPanelSource> m_panels;
    QHash<const CNyRibbonPanelSource*, int> m_itemCounts;
};
