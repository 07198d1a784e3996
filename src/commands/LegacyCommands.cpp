// The commands of tablet menus, digitizer buttons and image tile menus.

#include "commands/NodeEdit.h"

#include "rules/DigitizerButtonAction.h"
#include "rules/ImageMenuAction.h"

namespace {

ActionResult OnClearAssignment(NodeEdit& edit)
{
    return ClearNodeAssignment(edit.Node());
}

ActionResult OnNewDigitizerButton(NodeEdit& edit)
{
    if (auto* group = edit.Bind<CNyDigitizerButtonGroupAction>())
        return edit.Made(group->InsertNewButton(kAppend));
    return OnNearest<CNyDigitizerButtonItemAction, &CNyDigitizerButtonItemAction::InsertNewButtonAfter>(edit);
}

using enum CommandHandler::Trait;

constexpr CommandHandler kHandlers[] = {
    {ID_CUI_TABLET_PASTE, OnPasteElement, RefreshParent, FirstInserted, kPastes},
    {ID_CUI_TABLET_DELETE, OnDeleteElement, RefreshParent, FirstInserted},
    {ID_CUI_TABLET_DUPLICATE, OnDuplicateElement, RefreshParent, FirstInserted},
    {ID_CUI_TABLET_COPY, OnCopyElement},
    {ID_CUI_TABLET_CLEAR_ASSIGNMENT, OnClearAssignment, RefreshSelf, FirstInserted},

    {ID_CUI_DIGITIZER_NEW_BUTTON, OnNewDigitizerButton, RefreshParent, FirstInserted},
    {ID_CUI_DIGITIZER_PASTE, OnPasteElement, RefreshParent, FirstInserted, kPastes},
    {ID_CUI_DIGITIZER_CLEAR_ASSIGNMENT, OnClearAssignment, RefreshSelf, FirstInserted},
    {ID_CUI_DIGITIZER_DELETE, OnDeleteElement, RefreshParent, FirstInserted},
    {ID_CUI_DIGITIZER_DUPLICATE, OnDuplicateElement, RefreshParent, FirstInserted},
    {ID_CUI_DIGITIZER_COPY, OnCopyElement},

    {ID_CUI_IMAGEMENU_NEW, OnAddNew<CNyImageMenuRootAction>, RefreshSelf, FirstInserted},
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
