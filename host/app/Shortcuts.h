#pragma once

#include "app/Actions.h"

#include <QHash>
#include <QObject>

#include <utility>

/// Runs the keyboard shortcuts of the live files for the keys pressed in one window.
/// They go by virtual-key code, which QShortcut can't: it knows neither the keypad's digits nor Shift with a digit.
class CShortcuts final : public QObject
{
public:
    CShortcuts(const QWidget& window, MacroRunner run);

    /// Of several shortcuts with the same keys, the one in the earliest file wins, and there the last one.
    void Reload();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Keys = std::pair<int, int>; ///< Modifiers and virtual-key code.

    const QWidget& m_window;
    MacroRunner m_run;
    QHash<Keys, QString> m_macros;
};
