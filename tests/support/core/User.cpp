/*
 * Sends mouse and key events to a window instead of a widget, so that Qt itself picks the
 * receiver. Each mouse gesture makes its own Mouse, which carries position, held buttons and
 * modifiers from one step to the next, while the event clock is shared by all gestures through
 * QTest. Gestures and keys end by settling the event queue, so that a test can look at the outcome
 * right after the call.
 */
#include "support/core/User.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

namespace user {
namespace {

/// Milliseconds on the clock of the events. Nothing really waits for it.
constexpr int kBetweenSteps = 100;
// Longer than Qt's usual double-click interval of 400 ms, so that two separate clicks on one spot
// don't become a double click.
constexpr int kBetweenGestures = 1000;

/// The mouse over one window.
class Mouse
{
public:
    Mouse(const QWidget& widget, Qt::KeyboardModifiers modifiers)
        : m_window(widget.window()->windowHandle()), m_modifiers(modifiers)
    {
        QTest::lastMouseTimestamp += kBetweenGestures;
    }

    void MoveTo(QPoint screenPoint)
    {
        m_position = screenPoint;
        Send(QEvent::MouseMove, Qt::NoButton);
    }

    void Press(Qt::MouseButton button)
    {
        // An event carries the buttons held after it: a press includes its own button and a
        // release no longer does. Hence the set changes before the event is sent.
        m_buttons |= button;
        Send(QEvent::MouseButtonPress, button);
    }

    void Release(Qt::MouseButton button)
    {
        m_buttons.setFlag(button, false);
        Send(QEvent::MouseButtonRelease, button);
    }

private:
    void Send(QEvent::Type type, Qt::MouseButton button)
    {
        // The pointer becomes null when an earlier step destroyed the window, as a press that
        // closes it may; the remaining steps are then dropped.
        if (m_window) {
            qt_handleMouseEvent(m_window, m_window->mapFromGlobal(m_position), m_position, m_buttons, button, type,
                                m_modifiers, QTest::lastMouseTimestamp += kBetweenSteps);
        }
    }

    QPointer<QWindow> m_window;
    Qt::KeyboardModifiers m_modifiers;
    Qt::MouseButtons m_buttons;
    QPoint m_position;
};

QPoint OnScreen(Spot spot)
{
    return spot.widget->mapToGlobal(spot.point);
}

// Each event moves the clock on by 100 ms, so the presses of one call are 200 ms apart and the
// second counts as a double click.
void ClickTimes(Spot spot, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int times)
{
    // A spot without a widget, as CentreOf gives for null, makes the click do nothing.
    if (!spot.widget)
        return;
    Mouse mouse(*spot.widget, modifiers);
    mouse.MoveTo(OnScreen(spot));
    for (int i = 0; i < times; ++i) {
        mouse.Press(button);
        mouse.Release(button);
    }
    Settle();
}

QWindow* KeyboardWindow()
{
    QWindow* window = QGuiApplication::focusWindow();
    if (!window)
        ADD_FAILURE() << "No window has the focus";
    return window;
}

} // namespace

Spot CentreOf(QWidget* widget)
{
    return {widget, widget ? widget->rect().center() : QPoint()};
}

void Click(Spot spot, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    ClickTimes(spot, button, modifiers, 1);
}

void DoubleClick(Spot spot)
{
    ClickTimes(spot, Qt::LeftButton, {}, 2);
}

void Drag(Spot from, Spot to, const std::function<void()>& beforeRelease)
{
    Drag(
        from, [to] { return to; }, beforeRelease);
}

// `from` must have a widget. `findTarget` is asked only once the drag is under way, so it may
// scroll and still give a valid point.
void Drag(Spot from, const std::function<Spot()>& findTarget, const std::function<void()>& beforeRelease)
{
    const QPoint start = OnScreen(from);
    // Just beyond the distance at which Qt's widgets take a press and move for a drag.
    const QPoint away(QApplication::startDragDistance() + 2, 0);
    Mouse mouse(*from.widget, {});
    const auto arrive = [&] {
        const QPoint end = OnScreen(findTarget());
        // Two moves, so that the last one changes the position even if the pointer was at the
        // target already.
        mouse.MoveTo(end + QPoint(1, 0));
        mouse.MoveTo(end);
        if (beforeRelease)
            beforeRelease();
        mouse.Release(Qt::LeftButton);
    };
    mouse.MoveTo(start);
    mouse.Press(Qt::LeftButton);

    // The move that begins a drag may not return until the drag is over, so the rest is left to the event loop.
    bool arrived = false;
    // Queued before the move, so it fires either in the event loop that the drag runs or in the
    // loop below. The captured references stay valid, because the function doesn't return before
    // `arrived` is set.
    QTimer::singleShot(0, [&] {
        arrive();
        arrived = true;
    });
    mouse.MoveTo(start + away);
    while (!arrived)
        QCoreApplication::processEvents();
    Settle();
}

void Key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (QWindow* window = KeyboardWindow())
        QTest::keyClick(window, key, modifiers);
    Settle();
}

void Type(const QString& text)
{
    // Whole code points, so that a character outside the basic plane arrives as one key and not as
    // two surrogates. The window is looked up for each one, since a key may move the focus.
    for (const char32_t code : text.toUcs4()) {
        // Qt's letter keys have the codes of the capitals: "a" is sent as Qt::Key_A, with "a" as
        // its text.
        const auto key = code == U'\n' ? Qt::Key_Return : static_cast<Qt::Key>(QChar::toUpper(code));
        if (QWindow* window = KeyboardWindow())
            QTest::sendKeyEvent(QTest::Click, window, key, QString::fromUcs4(&code, 1), {});
    }
    Settle();
}

void TypeOver(const QString& text)
{
    Key(Qt::Key_A, Qt::ControlModifier);
    // Type sends nothing for an empty text, so the selection has to be deleted here.
    if (text.isEmpty())
        Key(Qt::Key_Backspace);
    Type(text);
}

QAbstractButton* FindButton(QWidget& window, const QString& label, int index)
{
    QList<QAbstractButton*> buttons = window.findChildren<QAbstractButton*>();
    buttons.removeIf([&](const QAbstractButton* button) {
        return !button->isVisible() || (button->text().remove(u'&') != label && button->toolTip() != label);
    });
    // Buttons at the same x keep the order in which they were found, so `index` stays predictable.
    std::ranges::stable_sort(buttons, {}, [](const QWidget* button) { return button->mapToGlobal(QPoint()).x(); });
    if (index >= buttons.size())
        ADD_FAILURE() << "No button " << label.toStdString();
    // Gives null past the end of the list.
    return buttons.value(index);
}

void Press(QWidget& window, const QString& label, int index)
{
    if (QAbstractButton* button = FindButton(window, label, index)) {
        // Near the left edge, where a check box or a radio button takes a click too.
        Click({button, {8, button->height() / 2}});
    }
}

QStringList EntriesOf(const QComboBox& combo)
{
    QStringList entries;
    for (int i = 0; i < combo.count(); ++i)
        entries << combo.itemText(i);
    return entries;
}

void Pick(QComboBox& combo, const QString& entry)
{
    const int index = combo.findText(entry);
    ASSERT_GE(index, 0) << "No entry " << entry.toStdString()
                        << " among: " << EntriesOf(combo).join(", ").toStdString();
    ASSERT_TRUE(combo.isEnabled());
    // The pick may destroy the window, so it is held by a guarded pointer.
    const QPointer<QWidget> window = combo.window();
    combo.setFocus(Qt::MouseFocusReason);
    combo.showPopup();
    combo.view()->setCurrentIndex(combo.model()->index(index, 0));
    // Return in the open list makes the combo report a user's choice with its activated signal,
    // which setting its index from code would not.
    QTest::keyClick(combo.view(), Qt::Key_Return);
    // Without a window manager the closed list would keep the keyboard.
    if (window)
        window->activateWindow();
    Settle();
}

void Settle()
{
    QCoreApplication::processEvents();
    // processEvents leaves deferred deletions alone, so they are sent by hand; the second round
    // handles what the deletions posted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace user

namespace user {

QStringList TabCycle()
{
    constexpr int kMostControls = 120;
    const auto describe = [](const QWidget* control) {
        if (!control)
            return QStringLiteral("(nothing)");
        if (!control->objectName().isEmpty())
            return control->objectName();
        if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            if (!button->text().isEmpty())
                return button->text().remove(u'&');
            if (!button->toolTip().isEmpty())
                return button->toolTip();
        }
        return QString::fromLatin1(control->metaObject()->className());
    };
    // A focus on a control out of sight never comes back to it; the walk then ends at the first one it reached.
    const QWidget* origin = QApplication::focusWidget();
    Key(Qt::Key_Tab);
    const QWidget* first = QApplication::focusWidget();
    QStringList reached = {describe(first)};
    // From A in a cycle A, B, C the walk gives B, C, A and ends at the origin. From a control
    // outside the cycle it gives the same and ends when B comes up again, without listing B twice.
    for (int step = 0; step < kMostControls; ++step) {
        Key(Qt::Key_Tab);
        const QWidget* focus = QApplication::focusWidget();
        if (focus == first)
            return reached;
        reached << describe(focus);
        if (focus == origin)
            return reached;
    }
    ADD_FAILURE() << "Tab never came back: " << reached.join(", ").toStdString();
    return reached;
}

} // namespace user
