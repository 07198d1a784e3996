#pragma once

#include "support/core/User.h"

#include <QWidget>

class Dice;
class Journal;
class QAbstractButton;
class QAbstractItemView;
class QComboBox;

/// The widgets of one class that the user can work in a window.
template <class T>
QList<T*> Usable(const QWidget& window)
{
    QList<T*> found;
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (!child->isVisible() || !child->isEnabled() || child->window() != &window)
            continue;
        if (auto* widget = dynamic_cast<T*>(child))
            found << widget;
    }
    return found;
}

/// Whether a person sees this point: it lies within its window, and no other control covers it.
bool IsSeen(user::Spot spot);

/// Those of the usable widgets that show at least a part of themselves. A window that is made small cuts off the rest.
template <class T>
QList<T*> Seen(const QWidget& window)
{
    QList<T*> found = Usable<T>(window);
    found.removeIf([](const QWidget* widget) { return widget->visibleRegion().isEmpty(); });
    return found;
}

/// Random input that suits any window. A gesture acts only on what a person can see: one that is given no widget, or
/// a point that is cut off or covered, does nothing.
class Hands
{
public:
    Hands(Dice& dice, Journal& journal) : m_dice(dice), m_journal(journal) {}

    /// Any point that shows of any control, else of the window. It is given in the window's coordinates, for the
    /// control may be gone by the time that it is used.
    user::Spot AnySpot(QWidget& window);
    user::Spot AnySpotOf(QWidget& control);
    /// Scrolls to a row, and gives a point of it. That may still be cut off.
    user::Spot AnyRow(QAbstractItemView& view);

    /// Once or twice, now and then with Ctrl or Shift. Each answers whether it was done.
    bool Click(user::Spot spot);
    /// Once. The menu of a scroll bar is Qt's own and would wait for ever, so it is dismissed.
    static bool Click(user::Spot spot, Qt::MouseButton button);
    bool DoubleClick(user::Spot spot);
    bool Press(QAbstractButton* button);
    bool Pick(QComboBox* combo);
    void Press(QKeyCombination key);
    void PressAnyKey();
    /// Replaces the text of the edit that has the focus; false when none has.
    bool Enter(const QString& text);
    /// Ends an edit with Enter, Tab or Escape, or leaves it open for the next step to stumble over.
    void FinishTyping();

    /// As a person drags the window's corner.
    void Resize(QWidget& window, QSize size);
    /// Closes a list or menu that a stray click has opened, and does the window manager's part: `window`, if it is
    /// still there, gets the keyboard back.
    void ReturnTo(QWidget* window);

private:
    Dice& m_dice;
    Journal& m_journal;
};
