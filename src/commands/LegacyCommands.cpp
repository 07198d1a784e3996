// The commands of tablet menus, digitizer buttons and image tile menus.

#include "commands/NodeEdit.h"

#include "rules/DigitizerButtonAction.h"
#include "rules/ImageMenuAction.h"
#include "rules/TabletMenuAction.h"

namespace {

using CellRule = CNyTabletMenuItemAction;
using ButtonRule = CNyDigitizerButtonItemAction;

// The search starts at the node and climbs, so the command also works from a node below the one
// that has the rule.
constexpr auto OnClearTabletMenuAssignment = OnNearest<CellRule, &CellRule::ClearAssignment>;
constexpr auto OnClearDigitizerAssignment = OnNearest<ButtonRule, &ButtonRule::ClearAssignment>;
constexpr auto OnNewImageTileMenu = OnAddNew<CNyImageMenuRootAction>;

/// A cell has no room for a copy beside it, so it only reaches the clipboard.
ActionResult OnDuplicateTabletMenuElement(NodeEdit& edit)
{
    // Bind looks at the node alone. Rows and whole tablet menus have other rules and take the
    // common way.
    auto* cell = edit.Bind<CellRule>();
    if (!cell)
        return OnDuplicateElement(edit);
    // Made(nullptr) yields kActionInvalidArgument, which makes RunOnNode stop before the refresh.
    // That is intended here: the tree has nothing new to show.
    cell->Duplicate();
    return edit.Made(nullptr);
}

ActionResult OnNewDigitizerButton(NodeEdit& edit)
{
    // On a group the new button goes to the end; on a button it goes right after that button.
    if (auto* group = edit.Bind<CNyDigitizerButtonGroupAction>())
        return edit.Made(group->InsertNewButton(kAppend));
    return OnNearest<ButtonRule, &ButtonRule::InsertNewButtonAfter>(edit);
}

using enum CommandHandler::Trait;

// Commands that add or remove an element beside the node refresh the parent, since the node's own
// refresh would not reach its siblings. FirstInserted also serves where nothing is inserted: if
// clearing an assignment inserts and deletes no items, it gives back the node itself.
constexpr CommandHandler kHandlers[] = {
    {ID_CUI_TABLET_PASTE, OnPasteElement, RefreshParent, FirstInserted, kPastes},
    {ID_CUI_TABLET_DELETE, OnDeleteElement, RefreshParent, FirstInserted},
    {ID_CUI_TABLET_DUPLICATE, OnDuplicateTabletMenuElement, RefreshParent, FirstInserted},
    {ID_CUI_TABLET_COPY, OnCopyElement},
    {ID_CUI_TABLET_CLEAR_ASSIGNMENT, OnClearTabletMenuAssignment, RefreshSelf, FirstInserted},

    {ID_CUI_DIGITIZER_NEW_BUTTON, OnNewDigitizerButton, RefreshParent, FirstInserted},
    {ID_CUI_DIGITIZER_PASTE, OnPasteElement, RefreshParent, FirstInserted, kPastes},
    {ID_CUI_DIGITIZER_CLEAR_ASSIGNMENT, OnClearDigitizerAssignment, RefreshSelf, FirstInserted},
    {ID_CUI_DIGITIZER_DELETE, OnDeleteElement, RefreshParent, FirstInserted},
    {ID_CUI_DIGITIZER_DUPLICATE, OnDuplicateElement, RefreshParent, FirstInserted},
    {ID_CUI_DIGITIZER_COPY, OnCopyElement},

    {ID_CUI_IMAGEMENU_NEW, OnNewImageTileMenu, RefreshSelf, FirstInserted},
    {ID_CUI_IMAGEMENU_PASTE, OnPasteElement, RefreshParent, FirstInserted, kPastes},
    {ID_CUI_IMAGEMENU_DELETE, OnDeleteElement, RefreshParent, FirstInserted},
    {ID_CUI_IMAGEMENU_DUPLICATE, OnDuplicateElement, RefreshParent, FirstInserted},
    {ID_CUI_IMAGEMENU_COPY, OnCopyElement},
};

} // namespace

std::span<const CommandHandler> GetLegacyHandlers()
{
    return kHandlers;
}
