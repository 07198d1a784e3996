#pragma once

#include <QKeyEvent>

/// Qt tells the main Enter key from the one on the keypad; the controls don't.
inline bool IsEnter(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}
