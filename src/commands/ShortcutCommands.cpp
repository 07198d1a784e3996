// The commands of keyboard shortcuts and double-click actions.

#include "commands/NodeEdit.h"

#include "rules/DoubleClickAction.h"

namespace {

constexpr auto OnNewDoubleClickAction = OnAddNew<CNyDoubleClickRootAction>;

void RefreshShortcuts(NodeEdit& edit)
{
    RefreshFolder(edit);
    Q_EMIT edit.context.ShortcutsChanged();
}

using enum CommandHandler::Trait;

constexpr CommandHandler kHandlers[] = {
    {ID_CUI_SHORTCUT_DELETE, OnDeleteElement, RefreshShortcuts, PreviousOrNext},
    {ID_CUI_SHORTCUT_DUPLICATE, OnDuplicateElement, RefreshShortcuts, FirstInserted},
    {ID_CUI_SHORTCUT_COPY, OnCopyElement},
    {ID_CUI_SHORTCUT_PASTE, OnPasteElement, RefreshShortcuts, FirstInserted, kPastes},

    // The icon of an action tells whether one of a later file overrides it.
    {ID_CUI_DBLCLICK_NEW, OnNewDoubleClickAction, RefreshFolder, FirstInserted, kStartsRename},
    {ID_CUI_DBLCLICK_DELETE, OnDeleteElement, RefreshFolder, NextOrPrevious},
    {ID_CUI_DBLCLICK_DUPLICATE, OnDuplicateElement, RefreshFolder, FirstInserted},
    {ID_CUI_DBLCLICK_COPY, OnCopyElement},
    {ID_CUI_DBLCLICK_PASTE, OnPasteElement, RefreshFolder, FirstInserted, kPastes},
};

} // namespace

std::span<const CommandHandler> GetShortcutHandlers()
{
    return kHandlers;
}
