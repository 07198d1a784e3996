#include "base/ContextMenu.h"

#include "base/MessageBoxes.h"
#include "base/strings/Menus.h"
#include "platform/Prompts.h"

#include <QKeyEvent>
#include <QKeySequence>

#include <algorithm>
#include <array>

namespace {

struct KeyedEntry
{
    const ResString* text;
    MenuKey key;
    QKeySequence sequence;
};

/// The entries that a key stands for, found by their text, and the key that each shows.
const std::array<KeyedEntry, 4>& KeyedEntries()
{
    static const std::array<KeyedEntry, 4> entries{{
        {&kStrMenuCopy, MenuKey::kCopy, QKeySequence(QKeySequence::Copy)},
        {&kStrMenuPaste, MenuKey::kPaste, QKeySequence(QKeySequence::Paste)},
        {&kStrMenuDelete, MenuKey::kDelete, QKeySequence(Qt::Key_Delete)},
        {&kStrMenuRename, MenuKey::kRename, QKeySequence(Qt::Key_F2)},
    }};
    return entries;
}

/// Deletes that the Delete key leaves alone: those of legacy elements ask nothing, and a tab of a contextual state is
/// deleted only from its menu.
constexpr std::array kDeletesWithoutKey{ID_CUI_TABLET_DELETE, ID_CUI_DIGITIZER_DELETE, ID_CUI_IMAGEMENU_DELETE,
                                        ID_CUI_STATE_TAB_DELETE};

const KeyedEntry* FindKeyedEntry(const ResString& text, ContextCommandId id)
{
    const auto& entries = KeyedEntries();
    const auto found = std::ranges::find(entries, text.id, [](const KeyedEntry& entry) { return entry.text->id; });
    if (found == entries.end())
        return nullptr;
    if (found->key == MenuKey::kDelete && std::ranges::find(kDeletesWithoutKey, id) != kDeletesWithoutKey.end())
        return nullptr;
    return &*found;
}

bool IsChoosable(const QAction* entry)
{
    return !entry->isSeparator() && entry->isEnabled() && entry->isVisible();
}

} // namespace

MenuKey GetClipboardMenuKey(const QKeyEvent& event)
{
    if (event.matches(QKeySequence::Copy))
        return MenuKey::kCopy;
    if (event.matches(QKeySequence::Paste))
        return MenuKey::kPaste;
    return MenuKey::kNone;
}

void CContextMenu::CPopupMenu::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !activeAction()) {
        const QList<QAction*> entries = actions();
        if (const auto first = std::ranges::find_if(entries, IsChoosable); first != entries.end())
            setActiveAction(*first);
    }
    QMenu::keyPressEvent(event);
}

QAction* CContextMenu::Add(const ResString& text, ContextCommandId id, bool enabled)
{
    QString label = LoadResString(text);
    const KeyedEntry* keyed = FindKeyedEntry(text, id);
    // The menu shows what follows a tab in a column of its own. A text may end with its key already, which then
    // moves into that column too.
    if (keyed) {
        const QString keyText = keyed->sequence.toString(QKeySequence::NativeText);
        if (label.endsWith(u' ' + keyText))
            label.chop(keyText.size());
        label = label.trimmed() + u'\t' + keyText;
    }
    QAction* entry = m_menu.addAction(label);
    entry->setData(static_cast<int>(id));
    entry->setEnabled(enabled);
    if (keyed)
        m_keys.emplace_back(entry, keyed->key);
    return entry;
}

std::optional<ContextCommandId> CContextMenu::Track(QPoint screenPoint)
{
    const QAction* chosen = Prompts().TrackPopupMenu(m_menu, screenPoint);
    if (!chosen)
        return std::nullopt;
    return static_cast<ContextCommandId>(chosen->data().toInt());
}

std::optional<ContextCommandId> CContextMenu::FindByKey(MenuKey key) const
{
    for (const auto& [entry, entryKey] : m_keys) {
        if (entryKey == key && key != MenuKey::kNone)
            return IsChoosable(entry) ? std::optional(static_cast<ContextCommandId>(entry->data().toInt()))
                                      : std::nullopt;
    }
    return std::nullopt;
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
