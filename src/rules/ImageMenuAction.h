#pragma once

#include "model/Legacy.h"
#include "rules/ActionInterfaces.h"

/// Rules of the image tile menus of a file.
class CNyImageMenuRootAction : public CNyPasteAction, public CNyCollectionAction<CNyImageMenu>
{
public:
    virtual CNyImageMenu* AddNew() = 0;
};

/// Rules of one image tile menu. Paste appends tiles and commands to it, and menus to the file.
class CNyImageMenuAction : public CNyElementAction<CNyImageMenu>,
                           public CNyContainerAction<CNyImageMenuItem>,
                           public CNyCommandTargetAction<CNyImageMenuItem>
{
public:
    virtual ActionResult Delete() = 0;
    virtual CNyImageMenu* MoveTo(CNyImageMenuRoot* target, int position) = 0;
};

/// Rules of one tile.
class CNyImageMenuItemAction : public CNyElementAction<CNyImageMenuItem>
{
public:
    virtual ActionResult Delete() = 0;
    /// Works without a bound menu too.
    virtual CNyImageMenuItem* MoveTo(CNyImageMenu* target, int position) = 0;
};

CNyImageMenuRootAction* GetImageMenuRootAction(CNyImageMenuRoot* collection, CNyCustSection* file);
CNyImageMenuAction* GetImageMenuAction(CNyImageMenu* menu, CNyCustSection* file);
CNyImageMenuItemAction* GetImageMenuItemAction(CNyImageMenuItem* tile, CNyCustSection* file, CNyImageMenu* menu);
