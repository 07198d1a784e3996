#pragma once

#include "base/ContextCommands.h"
#include "base/ResString.h"

#include <QMenu>

#include <optional>

/// A pop-up menu whose entries stand for context commands. It only tells what was chosen; the caller runs it.
class CContextMenu
{
public:
    explicit CContextMenu(QWidget* parent) : m_menu(parent) {}

    QAction* Add(const ResString& text, ContextCommandId id, bool enabled = true);
    void AddSeparator() { m_menu.addSeparator(); }

    /// Nothing when the user dismisses the menu.
    std::optional<ContextCommandId> Track(QPoint screenPoint);

private:
    QMenu m_menu;
};

/// Whether a page asks before it runs the command. The command list's Delete asks by itself.
bool IsDeleteCommand(ContextCommandId id);

/// True when the command is one of those and the user answers Yes.
bool ConfirmDeleteCommand(QWidget* page, ContextCommandId id);
