/*
 * Turns a drop site into a row and a position, and has the rule actions move an item or insert a
 * command there. MakeRoom comes first in both edits, and makes the new row when the zone asks for
 * one.
 */
#include "controls/ribbon/PanelEdits.h"

#include "model/Ribbon.h"
#include "rules/RibbonContainer.h"
#include "rules/RibbonPanelAction.h"
#include "rules/RibbonRowAction.h"

namespace {

struct RowPosition
{
    CNyRibbonItem* row = nullptr;
    int position = 0;
};

// Null for a null item and for one whose parent is not a row.
CNyRibbonRow* RowOf(const CNyRibbonItem* item)
{
    return item ? dynamic_cast<CNyRibbonRow*>(item->GetParent()) : nullptr;
}

// The item of the site must be in a row; MakeRoom and WouldMove check that first.
int PositionInRow(const PanelDropSite& site)
{
    return RowOf(site.item)->Items().IndexOf(site.item) + (site.zone == kDropRight ? 1 : 0);
}

// The actions make the row without being told a place, so it is then moved to the position worked
// out before it existed. The parent must be a container of items, either a panel source or a
// sub-panel.
CNyRibbonItem* InsertRowBeside(CNyRibbonRow& row, bool below)
{
    CNyObject* parent = row.GetParent();
    CNyCustSection* file = row.GetCustSection();
    const CRibbonContainer container = CRibbonContainer::Of(parent).value();
    // The model's position, which counts the panel break that the preview does not show.
    const int position = container.Items().IndexOf(&row) + (below ? 1 : 0);

    auto* panel = dynamic_cast<CNyRibbonPanelSource*>(parent);
    CNyRibbonRow* appended = panel ? GetRibbonPanelSourceAction(panel, file, nullptr)->AppendRow()
                                   : GetRibbonRowAction(&row, file, parent, kParentSubPanel)->NewRow();
    return appended ? GetRibbonItemAction(appended)->MoveTo(parent, container.GetKind(), position) : nullptr;
}

RowPosition MakeRoom(const PanelDropSite& site)
{
    CNyRibbonRow* row = RowOf(site.item);
    if (!row)
        return {};
    if (MakesNewRow(site.zone))
        return {InsertRowBeside(*row, site.zone == kDropBelow), 0};
    return {row, PositionInRow(site)};
}

} // namespace

bool WouldMove(const CNyRibbonItem* item, const PanelDropSite& site)
{
    const CNyRibbonRow* from = RowOf(item);
    const CNyRibbonRow* to = RowOf(site.item);
    if (!from || !to || item == site.item)
        return false;
    if (from != to || MakesNewRow(site.zone))
        return true;
    const int index = from->Items().IndexOf(item);
    const int position = PositionInRow(site);
    // Positions count the item itself. For an item at index 2, the right side of item 1 gives 2
    // and the left side of item 3 gives 3, and both leave it where it is.
    return position != index && position != index + 1;
}

CNyRibbonItem* MoveRibbonItem(CNyRibbonItem& item, const PanelDropSite& site)
{
    const auto [row, position] = MakeRoom(site);
    return row ? GetRibbonItemAction(&item)->MoveTo(row, kParentRow, position) : nullptr;
}

CNyRibbonItem* InsertRibbonCommand(CNyMenuMacro& command, const PanelDropSite& site)
{
    const auto [row, position] = MakeRoom(site);
    if (!row)
        return nullptr;
    return GetRibbonRowAction(row, row->GetCustSection(), nullptr, kParentPanel)->InsertCommand(&command, position);
}
