/*
 * Edits the list of tab ids held by a contextual tab state. Since just the id is stored, a tab of
 * another file is first copied through the rule of this file's tab collection, and the id of the
 * copy is listed. The methods for several tabs repeat the single ones.
 */
#include "rules/RibbonTabSelectorAction.h"

#include "rules/ActionShapes.h"
#include "rules/Collections.h"
#include "rules/RibbonTabAction.h"

namespace {

class CRibbonTabSelectorActionImpl final : public CNyRibbonTabSelectorAction
{
public:
    CRibbonTabSelectorActionImpl(CNyRibbonTabSelector* state, CNyCustSection* file) : CNyAction(file), m_pState(state)
    {}

    ActionResult InsertTab(CNyRibbonTabSource* tab, int position) override
    {
        if (!m_pSection || !m_pState || !tab)
            return kActionInvalidArgument;
        if (tab->GetCustSection() != m_pSection)
            tab = GetRibbonTabSourceCollectionAction(TabsOf(m_pSection), m_pSection)->AppendCopy(tab);
        m_pState->InsertTabId(position, tab->GetElementId());
        // A state without an id gets one when a tab is inserted; an id it already has is kept.
        if (m_pState->GetElementId().isEmpty())
            m_pState->SetElementId(GenerateRibbonId(m_pSection));
        return kActionOk;
    }

    ActionResult RemoveTabAt(int index) override
    {
        if (!m_pState)
            return kActionInvalidArgument;
        m_pState->RemoveTabIdAt(index);
        return kActionOk;
    }

    ActionResult MoveTab(int from, int to) override
    {
        if (!m_pState)
            return kActionInvalidArgument;
        m_pState->MoveTabId(from, to);
        return kActionOk;
    }

private:
    CNyRef<CNyRibbonTabSelector> m_pState;
};

} // namespace

ActionResult CNyRibbonTabSelectorAction::InsertTabs(const ElementList<CNyRibbonTabSource>& tabs, int position)
{
    // InsertTab returns a result code, so the comparison turns it into the success flag used here.
    return InsertEach(m_pSection, tabs, position,
                      [this](CNyRibbonTabSource* tab, int at) { return InsertTab(tab, at) == kActionOk; });
}

ActionResult CNyRibbonTabSelectorAction::RemoveTabsAt(const std::set<int>& indexes)
{
    // Goes from the highest index down, so the lower ones stay valid. For {1, 3}, 3 goes first and
    // 1 still means the same tab; the other way round, the tab at 3 would have slipped to 2.
    for (auto index = indexes.rbegin(); index != indexes.rend(); ++index)
        RemoveTabAt(*index);
    return kActionOk;
}

CNyRibbonTabSelectorAction* GetRibbonTabSelectorAction(CNyRibbonTabSelector* state, CNyCustSection* file)
{
    return BindAction<CRibbonTabSelectorActionImpl>(state, file);
}
