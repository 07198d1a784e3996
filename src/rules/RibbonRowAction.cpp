/*
 * Holds the rules of rows, sub-panels and panel breaks, and the batch operations on rows. Rows
 * hold items and sub-panels, and sub-panels hold rows again, so the two rules mirror each other: a
 * row adds new rows to its parent and sub-panels to itself, and a sub-panel does the reverse.
 * Paste follows the same split, by what is on the clipboard.
 */
#include "rules/RibbonRowAction.h"

#include "rules/Collections.h"
#include "rules/RibbonItemActionBase.h"
#include "rules/RibbonPanelAction.h"

namespace {

CNyRibbonRowPanel* AppendSubPanel(const std::optional<CRibbonContainer>& row)
{
    auto* subPanel = AppendNewItem<CNyRibbonRowPanel>(row);
    // There is no sub-panel when the row is empty, as it is for a rule that is not bound.
    if (!subPanel)
        return nullptr;
    subPanel->SetResizePriority(CNyRibbonRowPanel::kDefaultResizePriority);
    subPanel->SetTopJustify(true);
    subPanel->SetResizeStyle(kResizeNever);
    // A sub-panel takes rows, not buttons, so it needs a first row before any item can be put in
    // it.
    AppendNewItem<CNyRibbonRow>(CRibbonContainer::Of(subPanel));
    return subPanel;
}

class CRibbonRowActionImpl final : public CWithRibbonItems<CRibbonItemActionBase<CNyRibbonRowAction, kRibbonItemRow>>
{
public:
    using CWithRibbonItems::CWithRibbonItems;

    // True for a row on the clipboard too, although Paste puts that beside this row and not in it.
    bool CanPaste() const override { return CanPasteAmongItemsOf(kParentRow); }

    ActionResult Paste() override
    {
        // Copied rows go to the end of the parent, not right after this row: pasted on the first
        // of three rows, a row becomes the fourth. The clipboard kind has just been tested, hence
        // the plain true.
        if (Own() && GetClipboardKind() == kClipRibbonRow)
            return PasteItemsAtEnd(Parent(), true);
        return CWithRibbonItems::Paste();
    }

    CNyRibbonRow* NewRow() override { return AppendNewItem<CNyRibbonRow>(Parent()); }
    CNyRibbonRowPanel* NewSubPanel() override { return AppendSubPanel(Own()); }
    CNyRibbonSeparator* AppendSeparator() override { return AppendNewItem<CNyRibbonSeparator>(Own()); }

    CNyRibbonSplitButton* AppendDropDown() override
    {
        const auto own = Own();
        return own ? own->AppendDropDown() : nullptr;
    }
};

class CRibbonRowPanelActionImpl final : public CRibbonItemActionBase<CNyRibbonRowPanelAction, kRibbonItemRowPanel>
{
public:
    using CRibbonItemActionBase::CRibbonItemActionBase;

    bool CanPaste() const override { return ClipboardHolds({kClipRibbonRow, kClipRibbonSubPanel}); }

    ActionResult Paste() override
    {
        // A sub-panel goes into the row that holds this one, and a row goes into this sub-panel.
        // When nothing is bound this is false, and the empty Own() makes the paste return
        // kActionInvalidArgument.
        const bool besideThis = Own() && GetClipboardKind() == kClipRibbonSubPanel;
        return PasteItemsAtEnd(besideThis ? Parent() : Own(), CanPaste());
    }

    CNyRibbonRow* NewRow() override { return AppendNewItem<CNyRibbonRow>(Own()); }
    // Sub-panels belong in rows only, so the new one joins the parent row.
    CNyRibbonRowPanel* NewSubPanel() override { return AppendSubPanel(Parent()); }
    ActionResult RemoveRow(CNyRibbonItem* row) override { return RemoveFrom(Own(), row); }

    CNyRibbonRow* InsertRowCopy(CNyRibbonItem* row, int position) override
    {
        return InsertRowCopyInto(Own(), row, position);
    }
};

class CRibbonPanelBreakActionImpl final : public CNyRibbonPanelBreakAction
{
public:
    // Both the kind and the actual type must say panel; otherwise m_pPanel stays null.
    CRibbonPanelBreakActionImpl(CNyCustSection* file, CNyObject* parent, RibbonParentKind parentKind)
        : CNyAction(file), m_pPanel(parentKind == kParentPanel ? dynamic_cast<CNyRibbonPanelSource*>(parent) : nullptr)
    {}

    ActionResult Rename(const QString&) override { return kActionInvalidArgument; }
    // Delete, Copy and Paste report success and change nothing, whereas Rename reports an invalid
    // argument.
    ActionResult Delete() override { return kActionOk; }
    CNyRibbonItem* Duplicate() override { return nullptr; }
    ActionResult Copy(bool) override { return kActionOk; }
    ActionResult Paste() override { return kActionOk; }
    bool CanPaste() const override { return false; }
    CNyRibbonItem* MoveTo(CNyObject*, RibbonParentKind, int) override { return nullptr; }
    // No workspaces are passed, because AppendRow does not use them. The row goes to the end of
    // the panel.
    CNyRibbonRow* NewRow() override { return GetRibbonPanelSourceAction(m_pPanel, m_pSection, nullptr)->AppendRow(); }

private:
    CNyRef<CNyRibbonPanelSource> m_pPanel;
};

} // namespace

ActionResult CNyRowContainerAction::InsertRowCopies(const ElementList<CNyRibbonItem>& rows, int position)
{
    // Binds the virtual InsertRowCopy, so panels and sub-panels share this loop and each insert in
    // their own way.
    return InsertEach(m_pSection, rows, position, std::bind_front(&CNyRowContainerAction::InsertRowCopy, this));
}

ActionResult CNyRowContainerAction::RemoveRows(const ElementList<CNyRibbonItem>& rows)
{
    return RemoveEach(rows, std::bind_front(&CNyRowContainerAction::RemoveRow, this));
}

CNyRibbonPanelSource* CNyRibbonLayoutAction::NewPanel()
{
    // The panel is added to the bound file's collection, whichever row or sub-panel the rule is
    // for.
    return GetRibbonPanelSourceCollectionAction(PanelsOf(m_pSection), m_pSection)->AddNew();
}

CNyRibbonRowAction* GetRibbonRowAction(CNyRibbonItem* row, CNyCustSection* file, CNyObject* parent,
                                       RibbonParentKind parentKind)
{
    return BindAction<CRibbonRowActionImpl>(row, file, parent, parentKind);
}

CNyRibbonRowPanelAction* GetRibbonRowPanelAction(CNyRibbonItem* subPanel, CNyCustSection* file, CNyObject* parent,
                                                 RibbonParentKind parentKind)
{
    return BindAction<CRibbonRowPanelActionImpl>(subPanel, file, parent, parentKind);
}

// The item is ignored: the rule of a panel break works from the file and the parent panel alone.
CNyRibbonPanelBreakAction* GetRibbonPanelBreakAction(CNyRibbonItem*, CNyCustSection* file, CNyObject* parent,
                                                     RibbonParentKind parentKind)
{
    return BindAction<CRibbonPanelBreakActionImpl>(file, parent, parentKind);
}
