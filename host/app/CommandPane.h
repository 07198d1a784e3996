#pragma once

#include "app/Actions.h"

#include <QWidget>

/// The command line's window: its history above the line in which the user types.
class CCommandPane final : public QWidget
{
public:
    CCommandPane(const MacroRunner& run, QWidget* parent);
};
