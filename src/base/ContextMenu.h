#pragma once

#include "base/ContextCommands.h"
#include "base/ResString.h"

#include <QMenu>
#include <QPointer>

#include <optional>
#include <utility>
#include <vector>

class QKeyEvent;

/// The keys that stand for an entry of a context menu, as on the desktop. The menu shows each beside its entry.
enum class MenuKey
{
    kNone,
    kCopy,
    kPaste,
    kDelete,
    kRename,
};

/// Copy or Paste, which a control leaves to what its owner's menu offers; kNone for any other key. Delete and F2 the
/// controls handle themselves.
MenuKey GetClipboardMenuKey(const QKeyEvent& event);

/// A pop-up menu whose entries stand for context commands. It only tells what was chosen; the caller runs it.
class CContextMenu
{
public:
    explicit CContextMenu(QWidget* parent);
    /// The menu itself may live on a little, for the keys that the window system still sends it.
    ~CContextMenu();
    Q_DISABLE_COPY_MOVE(CContextMenu)

    QAction* Add(const ResString& text, ContextCommandId id, bool enabled = true);
    void AddSeparator() { m_pMenu->addSeparator(); }

    /// Nothing when the user dismisses the menu. The keys typed after the choice reach the program only once the caller
    /// has run the command and returned to the event loop, so that they go to the editor that the command opens.
    std::optional<ContextCommandId> Track(QPoint screenPoint);
    /// The entry that the key stands for, without showing the menu; nothing when there is none or it is grayed.
    std::optional<ContextCommandId> FindByKey(MenuKey key) const;

private:
    /// Enter takes the first entry while none is highlighted, as in a menu that the keyboard opened on the desktop:
    /// otherwise what the user types next would go to the menu, and not to the editor that its entry opens.
    /// The menu closes by hiding, which keeps its window: Qt drops the keys that arrive for a window that is gone.
    class CPopupMenu final : public QMenu
    {
    public:
        using QMenu::QMenu;

    protected:
        void keyPressEvent(QKeyEvent* event) override;
        void closeEvent(QCloseEvent* event) override;
    };

    /// Also a child of the parent, which may delete it first.
    const QPointer<CPopupMenu> m_pMenu;
    std::vector<std::pair<QAction*, MenuKey>> m_keys;
};

/// Whether a page asks before it runs the command. The command list's Delete asks by itself.
bool IsDeleteCommand(ContextCommandId id);

/// True when the command is one of those and the user answers Yes.
bool ConfirmDeleteCommand(QWidget* page, ContextCommandId id);
