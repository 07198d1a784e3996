#pragma once

#include <QApplication>
#include <QKeyEvent>

/// Qt tells the main Enter key from the one on the keypad; the controls don't.
inline bool IsEnter(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

/// Shift+F10 asks for the context menu of what has the focus, as the menu key does.
inline bool IsContextMenuKey(const QKeyEvent& event)
{
    return event.key() == Qt::Key_F10 && event.modifiers() == Qt::ShiftModifier;
}

/// Whether the pointer has gone too far from where it was pressed for that to be a click.
inline bool IsDragDistance(QPoint pressed, QPoint now)
{
    return (now - pressed).manhattanLength() >= QApplication::startDragDistance();
}
