#include "base/ContextMenu.h"

#include "base/MessageBoxes.h"
#include "platform/Prompts.h"

#include <algorithm>
#include <array>

QAction* CContextMenu::Add(const ResString& text, ContextCommandId id, bool enabled)
{
    QAction* entry = m_menu.addAction(LoadResString(text));
    entry->setData(static_cast<int>(id));
    entry->setEnabled(enabled);
    return entry;
}

std::optional<ContextCommandId> CContextMenu::Track(QPoint screenPoint)
{
    const QAction* chosen = Prompts().TrackPopupMenu(m_menu, screenPoint);
    if (!chosen)
        return std::nullopt;
    return static_cast<ContextCommandId>(chosen->data().toInt());
}

bool IsDeleteCommand(ContextCommandId id)
{
    static constexpr std::array kConfirmed{
        ID_CUI_MENU_DELETE,      ID_CUI_TOOLBAR_DELETE,   ID_CUI_SHORTCUT_DELETE,     ID_CUI_DBLCLICK_DELETE,
        ID_CUI_QAT_DELETE,       ID_CUI_PANEL_DELETE,     ID_CUI_TAB_DELETE,          ID_CUI_SHORTCUT_LIST_DELETE,
        ID_CUI_STATE_TAB_DELETE, ID_CUI_WORKSPACE_DELETE, ID_CUI_WORKSPACE_REMOVE_REF};
    return std::ranges::find(kConfirmed, id) != kConfirmed.end();
}

bool ConfirmDeleteCommand(QWidget* page, ContextCommandId id)
{
    return IsDeleteCommand(id) && ConfirmDeleteElement(page);
}
