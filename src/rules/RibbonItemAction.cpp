/*
 * Builds the rule object for a ribbon item, choosing the class by the item's type. Items that hold
 * nothing paste the clipboard after themselves, those that may sit in a quick access toolbar also
 * insert separators and pass toolbar-wide operations to the rule of the parent toolbar, and a
 * split button pastes into its own items. The classes share the bound file, item, parent and
 * parent kind of their base, whose Parent() checks them against the allowed places whenever it is
 * called. The switch in GetRibbonItemAction leads to the typed getters.
 */
#include "rules/RibbonItemAction.h"

#include "rules/Collections.h"
#include "rules/QuickAccessToolbarAction.h"
#include "rules/RibbonItemActionBase.h"

namespace {

/// Rules of an item on which the clipboard is pasted as its neighbours.
template <typename Interface, RibbonItemType Type>
class CRibbonLeafAction : public CRibbonItemActionBase<Interface, Type>
{
public:
    using CRibbonItemActionBase<Interface, Type>::CRibbonItemActionBase;

    // Parent() is empty without a file or in a place where this type does not belong. A toggle
    // button bound to a quick access toolbar thus refuses every paste, even of a button that the
    // toolbar would take.
    bool CanPaste() const override { return this->Parent() && CanPasteAmongItemsOf(this->m_parentKind); }

    ActionResult Paste() override
    {
        CNyCustSection* file = this->m_pSection;
        // Looked up without the check of allowed places that Parent() makes. That check still
        // counts, because CanPaste() is handed to PasteAfter below.
        const auto parent = CRibbonContainer::Of(this->m_pParent, this->m_parentKind);
        if (!file || !parent || !this->m_pItem)
            return kActionInvalidArgument;

        const int index = IndexIn(parent, this->m_pItem);
        // A whole toolbar cannot become a neighbour of this item, so it goes to the rule of the
        // file's toolbar collection. CanPaste() accepts that clipboard kind only when the parent
        // is itself a quick access toolbar.
        if (CanPaste() && index >= 0 && GetClipboardKind() == kClipQuickAccessToolbar)
            return GetQuickAccessToolbarRootAction(QuickAccessToolbarsOf(file), file)->Paste();
        // The inserter holds a pointer to the local `parent`, so it must not outlive this call.
        return PasteAfter(file, CanPaste(), index, ItemsOrCommandsInto<CNyRibbonItem>(&*parent));
    }
};

/// Rules of an item that may sit in a quick access toolbar.
template <RibbonItemType Type, typename Interface = CNyQuickAccessItemAction>
class CQuickAccessItemAction : public CRibbonLeafAction<Interface, Type>
{
public:
    using CRibbonLeafAction<Interface, Type>::CRibbonLeafAction;

    ActionResult InsertSeparator() override
    {
        const auto parent = this->Parent();
        // With rows refused here, the table of places leaves quick access toolbars and split
        // buttons. A row gets its separators from its own rule, through AppendSeparator.
        if (!parent || parent->GetKind() == kParentRow || !this->m_pItem)
            return kActionInvalidArgument;
        const int index = IndexIn(parent, this->m_pItem);
        if (index < 0)
            return kActionNotFound;
        // An item at index 2 gets its separator at index 3, and what followed it moves up by one.
        parent->template InsertNew<CNyRibbonSeparator>(index + 1);
        return kActionOk;
    }

    CNyQuickAccessToolbar* NewQuickAccessToolbar() override
    {
        CNyQuickAccessToolbarAction* toolbar = ToolbarAction();
        return toolbar ? toolbar->NewQuickAccessToolbar() : nullptr;
    }

    CNyRibbonSplitButton* AppendDropDown() override
    {
        CNyQuickAccessToolbarAction* toolbar = ToolbarAction();
        return toolbar ? toolbar->AppendDropDown() : nullptr;
    }

private:
    /// Null unless the parent is a quick access toolbar.
    CNyQuickAccessToolbarAction* ToolbarAction() const
    {
        auto* toolbar = this->m_pParent.template As<CNyQuickAccessToolbar>();
        // The type of the parent object is not enough. Parent() also requires a bound file, a
        // parent kind that matches, and a type of item that is allowed in a toolbar.
        return toolbar && this->Parent() ? GetQuickAccessToolbarAction(toolbar, this->m_pSection, nullptr) : nullptr;
    }
};

// CWithRibbonItems is the outer layer, so its Paste replaces the one that pastes after the item.
// NewQuickAccessToolbar and AppendDropDown are still inherited and go on acting on the parent
// toolbar, not on the split button.
class CRibbonSplitButtonActionImpl final
    : public CWithRibbonItems<CQuickAccessItemAction<kRibbonItemSplitButton, CNyRibbonSplitButtonAction>>
{
public:
    using CWithRibbonItems::CWithRibbonItems;

    // Asks about the split button's own items, not about m_parentKind, since the clipboard lands
    // inside. A command button fits, a gallery does not. Whether anything is bound is left to
    // Paste, which fails when Own() is empty.
    bool CanPaste() const override { return CanPasteAmongItemsOf(kParentSplitButton); }

    ActionResult InsertSeparator() override
    {
        // Own() is empty when the file or item is not bound or the item is not a split button, and
        // then nothing is appended.
        return AppendNewItem<CNyRibbonSeparator>(Own()) ? kActionOk : kActionInvalidArgument;
    }
};

using CRibbonButtonActionImpl = CQuickAccessItemAction<kRibbonItemButton>;
using CRibbonCommandButtonActionImpl = CQuickAccessItemAction<kRibbonItemCommandButton>;
using CRibbonDataBoundDropDownActionImpl = CRibbonLeafAction<CNyRibbonItemAction, kRibbonItemDataBoundDropDown>;
using CRibbonSeparatorActionImpl = CQuickAccessItemAction<kRibbonItemSeparator>;
using CRibbonToggleButtonActionImpl = CRibbonLeafAction<CNyRibbonItemAction, kRibbonItemToggleButton>;
using CRibbonControlActionImpl = CQuickAccessItemAction<kRibbonItemControl>;
using CRibbonGalleryControlActionImpl = CQuickAccessItemAction<kRibbonItemGalleryControl>;
using CQuickAccessToolbarStandardItemActionImpl = CQuickAccessItemAction<kRibbonItemStandardItem>;

} // namespace

// Like the other typed getters, this does not compare the item's type with that of the class. The
// class decides the clipboard kind and the allowed places, so the caller must pass an item that
// matches.
CNyRibbonButtonAction* GetRibbonButtonAction(CNyRibbonItem* item, CNyCustSection* file, CNyObject* parent,
                                             RibbonParentKind parentKind)
{
    return BindAction<CRibbonButtonActionImpl>(item, file, parent, parentKind);
}

CNyRibbonCommandButtonAction* GetRibbonCommandButtonAction(CNyRibbonItem* item, CNyCustSection* file, CNyObject* parent,
                                                           RibbonParentKind parentKind)
{
    return BindAction<CRibbonCommandButtonActionImpl>(item, file, parent, parentKind);
}

// This type belongs in rows only, so its rule has no separator or toolbar operations.
CNyRibbonDataBoundDropDownAction* GetRibbonDataBoundDropDownAction(CNyRibbonItem* item, CNyCustSection* file,
                                                                   CNyObject* parent, RibbonParentKind parentKind)
{
    return BindAction<CRibbonDataBoundDropDownActionImpl>(item, file, parent, parentKind);
}

CNyRibbonSeparatorAction* GetRibbonSeparatorAction(CNyRibbonItem* item, CNyCustSection* file, CNyObject* parent,
                                                   RibbonParentKind parentKind)
{
    return BindAction<CRibbonSeparatorActionImpl>(item, file, parent, parentKind);
}

CNyRibbonToggleButtonAction* GetRibbonToggleButtonAction(CNyRibbonItem* item, CNyCustSection* file, CNyObject* parent,
                                                         RibbonParentKind parentKind)
{
    return BindAction<CRibbonToggleButtonActionImpl>(item, file, parent, parentKind);
}

CNyRibbonSplitButtonAction* GetRibbonSplitButtonAction(CNyRibbonItem* item, CNyCustSection* file, CNyObject* parent,
                                                       RibbonParentKind parentKind)
{
    return BindAction<CRibbonSplitButtonActionImpl>(item, file, parent, parentKind);
}

CNyRibbonControlAction* GetRibbonControlAction(CNyRibbonItem* item, CNyCustSection* file, CNyObject* parent,
                                               RibbonParentKind parentKind)
{
    return BindAction<CRibbonControlActionImpl>(item, file, parent, parentKind);
}

CNyRibbonGalleryControlAction* GetRibbonGalleryControlAction(CNyRibbonItem* item, CNyCustSection* file,
                                                             CNyObject* parent, RibbonParentKind parentKind)
{
    return BindAction<CRibbonGalleryControlActionImpl>(item, file, parent, parentKind);
}

// A standard item belongs in quick access toolbars only. With any other parentKind, Parent() is
// empty and CanPaste() is false.
CNyQuickAccessToolbarStandardItemAction* GetQuickAccessToolbarStandardItemAction(CNyRibbonItem* item,
                                                                                 CNyCustSection* file,
                                                                                 CNyObject* parent,
                                                                                 RibbonParentKind parentKind)
{
    return BindAction<CQuickAccessToolbarStandardItemActionImpl>(item, file, parent, parentKind);
}

CNyRibbonItemAction* GetRibbonItemAction(CNyRibbonItem* item, CNyCustSection* file, CNyObject* parent,
                                         RibbonParentKind parentKind)
{
    if (!item)
        return nullptr;
    // A new item type needs a case here and a row in kItemKinds, which the rules search by type.
    switch (item->GetType()) {
    case kRibbonItemButton:
        return GetRibbonButtonAction(item, file, parent, parentKind);
    case kRibbonItemCommandButton:
        return GetRibbonCommandButtonAction(item, file, parent, parentKind);
    case kRibbonItemDataBoundDropDown:
        return GetRibbonDataBoundDropDownAction(item, file, parent, parentKind);
    case kRibbonItemSeparator:
        return GetRibbonSeparatorAction(item, file, parent, parentKind);
    case kRibbonItemToggleButton:
        return GetRibbonToggleButtonAction(item, file, parent, parentKind);
    case kRibbonItemSplitButton:
        return GetRibbonSplitButtonAction(item, file, parent, parentKind);
    case kRibbonItemControl:
        return GetRibbonControlAction(item, file, parent, parentKind);
    case kRibbonItemGalleryControl:
        return GetRibbonGalleryControlAction(item, file, parent, parentKind);
    case kRibbonItemPanelBreak:
        return GetRibbonPanelBreakAction(item, file, parent, parentKind);
    case kRibbonItemRow:
        return GetRibbonRowAction(item, file, parent, parentKind);
    case kRibbonItemRowPanel:
        return GetRibbonRowPanelAction(item, file, parent, parentKind);
    case kRibbonItemStandardItem:
        return GetQuickAccessToolbarStandardItemAction(item, file, parent, parentKind);
    }
    // Reached for a type that has no case above.
    return nullptr;
}

CNyRibbonItemAction* GetRibbonItemAction(CNyRibbonItem* item)
{
    // The parent kind is taken from the container made of the item's parent. Where there is no
    // such container the result is null, not a rule without a parent.
    const auto parent = CRibbonContainer::Of(item ? item->GetParent() : nullptr);
    return parent ? GetRibbonItemAction(item, item->GetCustSection(), item->GetParent(), parent->GetKind()) : nullptr;
}
