/*
 * Runs one drag from start to drop. Run filters the application's events while a local loop spins;
 * mouse and Ctrl events end in Track, which tells targets of entering, moving and leaving and
 * keeps the current target, point and effect. Finish stops the loop, and Run then drops on the
 * accepting target or leaves it.
 */
#include "services/Drag.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace {

Qt::CursorShape CursorFor(DropEffect effect)
{
    if (effect == kDropNone)
        return Qt::ForbiddenCursor;
    return effect == kDropCopy ? Qt::DragCopyCursor : Qt::DragMoveCursor;
}

} // namespace

CNyDrag::CNyDrag(const CNyDragData& data, const QList<CNyDropTarget*>& targets) : m_data(data), m_targets(targets) {}

DropEffect CNyDrag::Run()
{
    // Track only changes the override cursor, so one must be set before the first event arrives.
    QGuiApplication::setOverrideCursor(CursorFor(kDropNone));
    qApp->installEventFilter(this);
    m_loop.exec();
    // Finish has already removed the filter, but the loop can also end without it, as when the
    // application quits. A second removal does nothing.
    qApp->removeEventFilter(this);
    QGuiApplication::restoreOverrideCursor();

    // The drop comes after input is free again, because its handler may show a message.
    if (m_bReleased && GetAcceptingTarget()) {
        const DropEffect effect = m_effect;
        return m_pTarget->OnDropEx(*this, effect) ? effect : kDropNone;
    }
    Leave();
    return kDropNone;
}

void CNyDrag::Forget(const CNyDropTarget* target)
{
    // The effect may stay as it was, because GetAcceptingTarget returns null once the target is
    // cleared.
    if (m_pTarget == target)
        m_pTarget = nullptr;
}

bool CNyDrag::eventFilter(QObject* watched, QEvent* event)
{
    // Native windows see each event first and need it to keep track of the mouse grab.
    if (!watched->isWidgetType())
        return false;
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        OnMouse(*static_cast<QWidget*>(watched), *static_cast<QMouseEvent*>(event));
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        OnKey(*static_cast<QKeyEvent*>(event));
        break;
    case QEvent::Close:
        // A tooltip may close at any time during a drag, which is no reason to cancel it.
        if (static_cast<QWidget*>(watched)->windowType() == Qt::ToolTip)
            return false;
        // The drag's source is still on the call stack, and must outlive it.
        Finish(false);
        event->ignore();
        return true;
    // Accepting ShortcutOverride keeps the key from triggering a shortcut, so it arrives as a
    // plain key press.
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::ToolTip:
        break;
    default:
        return false;
    }
    event->accept();
    return true;
}

void CNyDrag::OnMouse(const QWidget& receiver, const QMouseEvent& event)
{
    const bool released = event.type() == QEvent::MouseButtonRelease && event.button() == Qt::LeftButton;
    if (event.type() != QEvent::MouseMove && !released) {
        Finish(false);
        return;
    }
    const QPoint screenPoint = event.globalPosition().toPoint();
    CNyDropTarget* target = FindTarget(receiver, screenPoint);
    // A release is tracked like a move before the drag finishes, so the drop uses the target,
    // point and modifiers of the release itself.
    Track(target, target ? target->GetHwnd()->mapFromGlobal(screenPoint) : QPoint(), event.modifiers());
    if (released)
        Finish(true);
}

void CNyDrag::OnKey(const QKeyEvent& event)
{
    // Pressing or releasing Ctrl changes the effect without a mouse move. Its state comes from the
    // event type, not from the reported modifiers.
    const bool pressed = event.type() == QEvent::KeyPress;
    if (event.key() == Qt::Key_Escape && pressed)
        Finish(false);
    else if (event.key() == Qt::Key_Control)
        Track(m_pTarget, m_point, event.modifiers().setFlag(Qt::ControlModifier, pressed));
}

CNyDropTarget* CNyDrag::FindTarget(const QWidget& receiver, QPoint screenPoint) const
{
    // The window that holds the mouse is the one on top, which not every platform can tell.
    QWidget* window = receiver.window();
    const QPoint windowPoint = window->mapFromGlobal(screenPoint);
    QWidget* widget =
        window->rect().contains(windowPoint) ? window->childAt(windowPoint) : QApplication::widgetAt(screenPoint);
    if (!widget && window->rect().contains(windowPoint))
        widget = window;
    // Climbs from the innermost widget, so a nested target wins over the one around it, and a
    // disabled target gives way to an enabled parent. The climb ends at the window and never
    // reaches its owner.
    for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        for (CNyDropTarget* target : m_targets) {
            if (target->GetHwnd() == widget && widget->isEnabled())
                return target;
        }
    }
    return nullptr;
}

void CNyDrag::Track(CNyDropTarget* target, QPoint point, Qt::KeyboardModifiers keyState)
{
    const bool entering = target != m_pTarget;
    if (entering) {
        Leave();
        // Looked up only after Leave, whose handler may have revoked the new target. A null target
        // isn't in the list and gives null too.
        m_pTarget = m_targets.contains(target) ? target : nullptr;
    }
    // Must precede OnDragEnter, whose default reads the point back from the drag.
    m_point = point;
    if (m_pTarget && entering)
        m_effect = m_pTarget->OnDragEnter(*this, keyState);
    // The target is tested again because OnDragEnter may have revoked it.
    m_effect = m_pTarget ? m_pTarget->OnDragOver(*this, keyState, point) : kDropNone;
    QGuiApplication::changeOverrideCursor(CursorFor(m_effect));
}

void CNyDrag::Leave()
{
    m_effect = kDropNone;
    // Cleared before the call, so the target is told once even if its handler leads back here.
    if (CNyDropTarget* target = std::exchange(m_pTarget, nullptr))
        target->OnDragLeave();
}

void CNyDrag::Finish(bool released)
{
    m_bReleased = released;
    // Events that are already queued must not move the drop.
    qApp->removeEventFilter(this);
    m_loop.quit();
}
