#pragma once

#include <QList>
#include <QPoint>
#include <QString>

#include <functional>

class QAbstractButton;
class QComboBox;
class QWidget;

/// What a person does with mouse and keyboard. The input enters through the window, as the window system's would, so
/// it moves the focus and reaches whatever lies under the pointer.
namespace user {

/// A point of a widget.
struct Spot
{
    QWidget* widget = nullptr;
    QPoint point;
};

Spot CentreOf(QWidget* widget);

void Click(Spot spot, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {});
void DoubleClick(Spot spot);
/// Presses at `from`, moves to `to`, runs `beforeRelease`, and releases. The program may run an event loop meanwhile.
void Drag(Spot from, Spot to, const std::function<void()>& beforeRelease = {});
/// The same, for a target that is scrolled into view only once the drag has begun.
void Drag(Spot from, const std::function<Spot()>& findTarget, const std::function<void()>& beforeRelease = {});

/// Both go to the widget that has the focus. Any text can be typed.
void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
void Type(const QString& text);
/// Types over the whole text of the edit that has the focus.
void TypeOver(const QString& text);

/// The visible button with this label or tooltip, counted from the left when there are several; fails the test and
/// gives null when there is none.
QAbstractButton* FindButton(QWidget& window, const QString& label, int index = 0);
void Press(QWidget& window, const QString& label, int index = 0);

QStringList EntriesOf(const QComboBox& combo);
/// Opens the combo's list and picks the entry.
void Pick(QComboBox& combo, const QString& entry);

/// Lets the program finish what the last input started, short of waiting for timers.
void Settle();

/// Presses Tab until the focus is back where it was, or at the first control it reached when it was out of the cycle,
/// and gives what it reached, in order: each control by its object name, else its text or tooltip, else its class. A
/// focus that never comes back fails the test.
QStringList TabCycle();

} // namespace user
