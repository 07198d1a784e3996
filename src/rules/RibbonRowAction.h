#pragma once

#include "rules/RibbonItemAction.h"

/// The rule of something that holds rows: a panel or a sub-panel.
class CNyRowContainerAction : public virtual CNyAction
{
public:
    /// Only the row itself gets a new id, and only within its file or when its id is in use. Null for any other item.
    virtual CNyRibbonRow* InsertRowCopy(CNyRibbonItem* row, int position) = 0;
    /// Also removes a panel break.
    virtual ActionResult RemoveRow(CNyRibbonItem* row) = 0;

    CNyRibbonRow* AppendRowCopy(CNyRibbonItem* row) { return InsertRowCopy(row, kAppend); }
    ActionResult InsertRowCopies(const ElementList<CNyRibbonItem>& rows, int position);
    ActionResult AppendRowCopies(const ElementList<CNyRibbonItem>& rows) { return InsertRowCopies(rows, kAppend); }
    ActionResult RemoveRows(const ElementList<CNyRibbonItem>& rows);
};

/// Rules of the items that lay a panel out: rows, sub-panels and the panel break. None of them can be renamed.
class CNyRibbonLayoutAction : public CNyRibbonItemAction
{
public:
    CNyRibbonPanelSource* NewPanel();
    /// A sub-panel appends the row to itself; a row or break appends it to its parent.
    virtual CNyRibbonRow* NewRow() = 0;
};

/// Rules of a row. Paste appends items and commands to it, and rows to its parent.
class CNyRibbonRowAction : public CNyRibbonLayoutAction,
                           public CNyContainerAction<CNyRibbonItem>,
                           public CNyCommandTargetAction<CNyRibbonCommandButton>
{
public:
    /// Appends a sub-panel that holds one empty row.
    virtual CNyRibbonRowPanel* NewSubPanel() = 0;
    virtual CNyRibbonSplitButton* AppendDropDown() = 0;
    virtual CNyRibbonSeparator* AppendSeparator() = 0;
};

/// Rules of a sub-panel. Paste appends rows to it, and sub-panels to its row.
class CNyRibbonRowPanelAction : public CNyRibbonLayoutAction, public CNyRowContainerAction
{
public:
    /// Appends another sub-panel to this one's row.
    virtual CNyRibbonRowPanel* NewSubPanel() = 0;
};

/// A panel break goes with its panel: deleting, copying or moving it, or pasting on it, does nothing.
using CNyRibbonPanelBreakAction = CNyRibbonLayoutAction;

CNyRibbonRowAction* GetRibbonRowAction(CNyRibbonItem* row, CNyCustSection* file, CNyObject* parent,
                                       RibbonParentKind parentKind);
CNyRibbonRowPanelAction* GetRibbonRowPanelAction(CNyRibbonItem* subPanel, CNyCustSection* file, CNyObject* parent,
                                                 RibbonParentKind parentKind);
CNyRibbonPanelBreakAction* GetRibbonPanelBreakAction(CNyRibbonItem* item, CNyCustSection* file, CNyObject* parent,
                                                     RibbonParentKind parentKind);
