#pragma once

#include "rules/FlyoutResolver.h"
#include "rules/ToolbarAction.h"

/// Rules of an item of a toolbar. New separators and flyouts, and what is pasted, go right after the item.
/// Only buttons and flyouts can be renamed.
class CNyToolbarItemBaseAction : public CNyElementAction<CNyToolbarItemBase>
{
public:
    virtual ActionResult InsertSeparator() = 0;
    virtual CNyToolbar* NewToolbar() = 0;
    virtual CNyToolbarFlyout* InsertNewFlyout() = 0;
    virtual ActionResult Delete() = 0;
    /// Null for a flyout by which the target would come to lie inside itself.
    virtual CNyToolbarItemBase* MoveTo(CNyToolbar* target, int position) = 0;

    /// Moves the item to the toolbar that the flyout shows.
    CNyToolbarItemBase* MoveIntoFlyout(CNyToolbarFlyout* flyout, int position)
    {
        return MoveTo(ShownToolbarOf(flyout), position);
    }
};

/// Rules of a flyout, which stands for the toolbar it shows: whatever is inserted or pasted goes into that toolbar.
/// The result is kActionNotFound, or null, when the file lacks it.
class CNyToolbarFlyoutAction : public CNyToolbarItemBaseAction, public CNyToolbarContainerAction
{};

using CNyToolbarButtonAction = CNyToolbarItemBaseAction;
using CNyToolbarSeparatorAction = CNyToolbarItemBaseAction;
using CNyToolbarControlAction = CNyToolbarItemBaseAction;

CNyToolbarButtonAction* GetToolbarButtonAction(CNyToolbarItemBase* item, CNyCustSection* file, CNyToolbar* toolbar);
CNyToolbarSeparatorAction* GetToolbarSeparatorAction(CNyToolbarItemBase* item, CNyCustSection* file,
                                                     CNyToolbar* toolbar);
CNyToolbarControlAction* GetToolbarControlAction(CNyToolbarItemBase* item, CNyCustSection* file, CNyToolbar* toolbar);
CNyToolbarFlyoutAction* GetToolbarFlyoutAction(CNyToolbarItemBase* item, CNyCustSection* file, CNyToolbar* toolbar);

/// The rule for the item's type. Null for a null item.
CNyToolbarItemBaseAction* GetToolbarItemBaseAction(CNyToolbarItemBase* item, CNyCustSection* file, CNyToolbar* toolbar);
