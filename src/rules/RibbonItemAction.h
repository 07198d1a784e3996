#pragma once

#include "model/RibbonItems.h"
#include "rules/ActionInterfaces.h"

/// Rules of anything inside a ribbon panel or a quick access toolbar. Rename sets the item's text, and Paste puts
/// the clipboard after the item unless the item is a container itself.
class CNyRibbonItemAction : public CNyElementAction<CNyRibbonItem>
{
public:
    virtual ActionResult Delete() = 0;
    /// Null when this kind of item does not belong in that kind of target. An item stays where it is when the
    /// target is in another file, which gets a copy.
    virtual CNyRibbonItem* MoveTo(CNyObject* target, RibbonParentKind targetKind, int position) = 0;
};

/// Rules of the items that may sit in a quick access toolbar.
class CNyQuickAccessItemAction : public CNyRibbonItemAction
{
public:
    /// After the item, in a quick access toolbar or split button. A split button appends it to its own items.
    virtual ActionResult InsertSeparator() = 0;
    /// Both give null unless the parent is a quick access toolbar.
    virtual CNyQuickAccessToolbar* NewQuickAccessToolbar() = 0;
    virtual CNyRibbonSplitButton* AppendDropDown() = 0;
};

/// Rules of a split button, which holds command buttons and separators. Paste appends to them.
class CNyRibbonSplitButtonAction : public CNyQuickAccessItemAction,
                                   public CNyContainerAction<CNyRibbonItem>,
                                   public CNyCommandTargetAction<CNyRibbonCommandButton>
{};

using CNyRibbonButtonAction = CNyQuickAccessItemAction;
using CNyRibbonCommandButtonAction = CNyQuickAccessItemAction;
using CNyRibbonDataBoundDropDownAction = CNyRibbonItemAction;
using CNyRibbonSeparatorAction = CNyQuickAccessItemAction;
using CNyRibbonToggleButtonAction = CNyRibbonItemAction;
using CNyRibbonControlAction = CNyQuickAccessItemAction;
using CNyRibbonGalleryControlAction = CNyRibbonControlAction;
using CNyQuickAccessToolbarStandardItemAction = CNyQuickAccessItemAction;

CNyRibbonButtonAction* GetRibbonButtonAction(CNyRibbonItem* item, CNyCustSection* file, CNyObject* parent,
                                             RibbonParentKind parentKind);
CNyRibbonCommandButtonAction* GetRibbonCommandButtonAction(CNyRibbonItem* item, CNyCustSection* file, CNyObject* parent,
                                                           RibbonParentKind parentKind);
CNyRibbonDataBoundDropDownAction* GetRibbonDataBoundDropDownAction(CNyRibbonItem* item, CNyCustSection* file,
                                                                   CNyObject* parent, RibbonParentKind parentKind);
CNyRibbonSeparatorAction* GetRibbonSeparatorAction(CNyRibbonItem* item, CNyCustSection* file, CNyObject* parent,
                                                   RibbonParentKind parentKind);
CNyRibbonToggleButtonAction* GetRibbonToggleButtonAction(CNyRibbonItem* item, CNyCustSection* file, CNyObject* parent,
                                                         RibbonParentKind parentKind);
CNyRibbonSplitButtonAction* GetRibbonSplitButtonAction(CNyRibbonItem* item, CNyCustSection* file, CNyObject* parent,
                                                       RibbonParentKind parentKind);
CNyRibbonControlAction* GetRibbonControlAction(CNyRibbonItem* item, CNyCustSection* file, CNyObject* parent,
                                               RibbonParentKind parentKind);
CNyRibbonGalleryControlAction* GetRibbonGalleryControlAction(CNyRibbonItem* item, CNyCustSection* file,
                                                             CNyObject* parent, RibbonParentKind parentKind);
CNyQuickAccessToolbarStandardItemAction* GetQuickAccessToolbarStandardItemAction(CNyRibbonItem* item,
                                                                                 CNyCustSection* file,
                                                                                 CNyObject* parent,
                                                                                 RibbonParentKind parentKind);

/// The rule for the item's type, rows, sub-panels and panel breaks included. Null for a null item.
CNyRibbonItemAction* GetRibbonItemAction(CNyRibbonItem* item, CNyCustSection* file, CNyObject* parent,
                                         RibbonParentKind parentKind);
/// The same, bound to the item's own file and parent.
CNyRibbonItemAction* GetRibbonItemAction(CNyRibbonItem* item);
