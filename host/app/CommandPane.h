#pragma once

#include "app/Actions.h"

#include <QWidget>

class QPlainTextEdit;

/// The command line's window: its history above the line in which the user types.
class CCommandPane final : public QWidget
{
public:
    CCommandPane(const MacroRunner& run, QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPlainTextEdit* m_pHistory;
};
