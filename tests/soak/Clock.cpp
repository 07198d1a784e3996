/*
 * Holds back timer events through an application-wide event filter and sends them by hand instead.
 * Advance first gathers the objects with delayed timers, then sends each of those timers one
 * event, which the filter lets through because m_pFiring points at it.
 */
#include "Clock.h"

#include "support/core/User.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QPointer>
#include <QScopedValueRollback>
#include <QWidget>

namespace {

QList<int> DelayedTimersOf(QObject* object)
{
    QList<int> ids;
    for (const auto& timer : QAbstractEventDispatcher::instance()->registeredTimers(object)) {
        // A timer without a delay isn't listed, so the filter lets it run.
        if (timer.interval > 0)
            ids << timer.timerId;
    }
    return ids;
}

} // namespace

Clock::Clock()
{
    qApp->installEventFilter(this);
}

void Clock::Advance()
{
    QList<QPointer<QObject>> waiting;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->parent() || !window->isVisible())
            continue;
        for (QObject* object : window->findChildren<QObject*>()) {
            if (!DelayedTimersOf(object).isEmpty())
                waiting << object;
        }
    }
    for (const QPointer<QObject>& object : waiting) {
        for (const int id : object ? DelayedTimersOf(object) : QList<int>()) {
            QTimerEvent event(id);
            const QScopedValueRollback<const QEvent*> firing(m_pFiring, &event);
            // Asked again for each timer, as an earlier event may have stopped it or deleted its
            // object.
            if (object && DelayedTimersOf(object).contains(id))
                QCoreApplication::sendEvent(object, &event);
        }
    }
    user::Settle();
}

bool Clock::eventFilter(QObject* receiver, QEvent* event)
{
    return event->type() == QEvent::Timer && event != m_pFiring &&
           DelayedTimersOf(receiver).contains(static_cast<QTimerEvent*>(event)->timerId());
}
