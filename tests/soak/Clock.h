#pragma once

#include <QObject>

/// Stops time for as long as it lives: a timer with a delay fires only in Advance. A walk then takes the same course
/// on a fast machine and on a slow one, and can act both before and after a delay without waiting for it.
class Clock final : public QObject
{
public:
    Clock();

    /// Fires each running timer of the visible windows once.
    void Advance();

private:
    bool eventFilter(QObject* receiver, QEvent* event) override;

    const QEvent* m_pFiring = nullptr;
};
