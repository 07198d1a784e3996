// The drops of the families that are plain lists: shortcuts, double-click actions and the legacy elements.

#include "dragdrop/DropHandlers.h"

#include "model/Model.h"
#include "rules/DigitizerButtonAction.h"
#include "rules/DoubleClickAction.h"
#include "rules/ImageMenuAction.h"
#include "rules/MenuAcceleratorAction.h"
#include "rules/TabletMenuAction.h"

std::optional<DropOutcome> DropAccelerator(const TreeDrop& drop)
{
    return MoveToContainer<CNyMenuAcceleratorAction, CNyMenuAcceleratorRoot>(drop);
}

std::optional<DropOutcome> DropDoubleClickElement(const TreeDrop& drop)
{
    // A dragged action changes its place among the root's children. The other kind of this family
    // leaves the order alone and hands its command to the target's action.
    if (drop.dragged.kind == CuiNodeKind::kDoubleClickAction)
        return MoveToContainer<CNyDoubleClickActionAction, CNyDoubleClickRoot>(drop);
    // An action's node and that of its command both hold the action.
    auto* rule = BindNodeAs<CNyDoubleClickActionItemAction>(drop.dragged);
    if (!rule || !rule->AssignCommandTo(drop.target.Object<CNyDoubleClickAction>()))
        return std::nullopt;
    // The target is refreshed and is also the fallback selection. Unlike a move, this notes no
    // losing parent.
    return DropOutcome{drop.target.item, drop.target.item};
}

std::optional<DropOutcome> DropTabletMenuElement(const TreeDrop& drop)
{
    return MoveToContainer<CNyTabletMenuAction, CNyTabletMenuRoot>(drop);
}

std::optional<DropOutcome> DropDigitizerElement(const TreeDrop& drop)
{
    // The family's range is wider than what can move: a dragged node that doesn't bind to this
    // rule gives null, and the drop is refused.
    return MoveToContainer<CNyDigitizerButtonItemAction, CNyDigitizerButtonGroup>(drop);
}

std::optional<DropOutcome> DropImageTileElement(const TreeDrop& drop)
{
    // A menu moves among the root's menus, and an item among the items of a menu.
    if (drop.dragged.kind == CuiNodeKind::kImageTileMenu)
        return MoveToContainer<CNyImageMenuAction, CNyImageMenuRoot>(drop);
    return MoveToContainer<CNyImageMenuItemAction, CNyImageMenu>(drop);
}
