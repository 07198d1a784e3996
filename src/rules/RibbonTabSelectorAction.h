#pragma once

#include "model/Ribbon.h"
#include "rules/ActionInterfaces.h"

#include <set>

/// Rules of a contextual tab state, which lists tabs of its own file by id and may list one twice.
class CNyRibbonTabSelectorAction : public virtual CNyAction
{
public:
    /// A tab of another file is copied into this file first.
    virtual ActionResult InsertTab(CNyRibbonTabSource* tab, int position) = 0;
    virtual ActionResult RemoveTabAt(int index) = 0;
    virtual ActionResult MoveTab(int from, int to) = 0;

    ActionResult AppendTab(CNyRibbonTabSource* tab) { return InsertTab(tab, kAppend); }
    ActionResult InsertTabs(const ElementList<CNyRibbonTabSource>& tabs, int position);
    ActionResult AppendTabs(const ElementList<CNyRibbonTabSource>& tabs) { return InsertTabs(tabs, kAppend); }
    /// The indexes are those before the first removal.
    ActionResult RemoveTabsAt(const std::set<int>& indexes);
};

CNyRibbonTabSelectorAction* GetRibbonTabSelectorAction(CNyRibbonTabSelector* state, CNyCustSection* file);
