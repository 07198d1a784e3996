#pragma once

#include "base/ResString.h"

#include <span>

/// A control of the host that a toolbar can hold.
struct ControlElement
{
    ResString displayName;
    /// As stored in the customization file.
    const char16_t* id = nullptr;
    /// Whether the "Control" property offers it. The others can still be dragged from the command list.
    bool offered = true;
};

/// In the order of the command list.
std::span<const ControlElement> GetControlElements();

/// Both ignore letter case, and answer an empty text for a control they don't know.
QString ControlIdToDisplayName(const QString& id);
QString ControlDisplayNameToId(const QString& displayName);
