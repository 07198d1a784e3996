#include "base/ContextMenu.h"

#include "base/MessageBoxes.h"
#include "base/strings/Menus.h"
#include "platform/Prompts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <array>
#include <memory>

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

/// Holds back the keys that are typed from the moment a menu entry is chosen until its command has run, and then hands
/// them on in order to whatever has the keyboard: the editor that the command has opened, say. The menu's event loop
/// goes on to deliver the keys that arrived together with the choice, and without the hold they would reach the control
/// below the menu, whose type-ahead would take them and move its selection.
///
/// Keys typed fast, or sent at once as a remote desktop does after a stall, are still on their way when the command
/// runs: the window system addressed them to the menu, which had the keyboard until it closed, and Qt drops whatever it
/// receives for a window that is gone. So the menus live until the hold ends, and the hold ends only once a round trip
/// to the window system has brought every key typed before the menu let the keyboard go.
class CKeyHold final : public QObject
{
public:
    /// Goes on with the hold under way, if there is one. The keys are for the window below the menu.
    static void Begin(QWidget* window)
    {
        if (!s_pCurrent)
            s_pCurrent = new CKeyHold(window);
    }

    /// Once the event loop is back, which is after the command: the caller of the menu runs it before it returns there.
    static void EndLater()
    {
        if (s_pCurrent)
            QTimer::singleShot(0, s_pCurrent, &CKeyHold::End);
    }

    /// At once when no hold is under way; otherwise once it has ended, for keys addressed to the menu may be on their
    /// way still.
    static void DeleteMenu(QMenu* menu)
    {
        if (s_pCurrent)
            s_pCurrent->m_menus.emplace_back(menu);
        else
            delete menu;
    }

private:
    explicit CKeyHold(QWidget* window) : QObject(QCoreApplication::instance()), m_pWindow(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Kept from the shortcuts too, which would act on the key before those held.
            event->accept();
            return true;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            // Only what the window system delivers: the keys handed on come back here, and must pass.
            if (!event->spontaneous())
                return false;
            m_keys.emplace_back(static_cast<QKeyEvent*>(event->clone()));
            return true;
        default:
            return false;
        }
    }

    /// What has the keyboard, or is to have it once the window system gives the window back its focus, which it may
    /// not have done yet after the menu.
    QWidget* GetReceiver() const
    {
        if (QWidget* focused = QApplication::focusWidget())
            return focused;
        if (!m_pWindow)
            return nullptr;
        QWidget* focused = m_pWindow->focusWidget();
        return focused ? focused : m_pWindow.data();
    }

    void End()
    {
        // A click that the round trip delivers may open another menu, which joins this hold and would end it again.
        if (std::exchange(m_bEnding, true))
            return;
        QGuiApplication::sync();
        QCoreApplication::instance()->removeEventFilter(this);
        if (s_pCurrent == this)
            s_pCurrent = nullptr;
        for (const QPointer<QMenu>& menu : std::exchange(m_menus, {}))
            delete menu.data();
        // A key may open a message box, whose event loop then delivers whatever is typed meanwhile. Each key goes where
        // the keys before it have left the keyboard.
        for (const std::unique_ptr<QKeyEvent>& key : std::exchange(m_keys, {})) {
            if (QWidget* receiver = GetReceiver())
                QCoreApplication::sendEvent(receiver, key.get());
        }
        deleteLater();
    }

    static inline QPointer<CKeyHold> s_pCurrent;
    const QPointer<QWidget> m_pWindow;
    std::vector<std::unique_ptr<QKeyEvent>> m_keys;
    /// The menus that are done with; their parents may delete them first.
    std::vector<QPointer<QMenu>> m_menus;
    bool m_bEnding = false;
};

} // namespace

CContextMenu::CContextMenu(QWidget* parent) : m_pMenu(new CPopupMenu(parent))
{
    QObject::connect(m_pMenu, &QMenu::triggered, m_pMenu,
                     [parent] { CKeyHold::Begin(parent ? parent->window() : QApplication::activeWindow()); });
}

CContextMenu::~CContextMenu()
{
    CKeyHold::DeleteMenu(m_pMenu.data());
}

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

void CContextMenu::CPopupMenu::closeEvent(QCloseEvent* event)
{
    // A closed window is destroyed, though the window system may still be sending it the keys that were typed while
    // it had the keyboard. A hidden one takes them, and the key hold hands them on.
    hide();
    event->ignore();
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
    QAction* entry = m_pMenu->addAction(label);
    entry->setData(static_cast<int>(id));
    entry->setEnabled(enabled);
    if (keyed)
        m_keys.emplace_back(entry, keyed->key);
    return entry;
}

std::optional<ContextCommandId> CContextMenu::Track(QPoint screenPoint)
{
    const QAction* chosen = Prompts().TrackPopupMenu(*m_pMenu, screenPoint);
    CKeyHold::EndLater();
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
