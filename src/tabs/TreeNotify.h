#pragma once

#include "base/ContextCommands.h"

#include <functional>
#include <optional>

class CElementCommands;

/// What a page does with the notifications of one of its element trees, beyond what the tree's commands do. A missing
/// handler leaves that notification alone.
struct ElementTreeHandlers
{
    /// Confirms a delete, runs the page's own commands and hands the rest on to the tree's commands.
    std::function<void(std::optional<ContextCommandId>)> runCommand;
    std::function<void()> drop;
    std::function<void()> selectionChanged = {};
    std::function<void()> beginDrag = {};
};

/// Routes one notification of an element tree, and gives the answer that the tree waits for.
int RouteElementTreeNotify(int code, const CElementCommands& commands, const ElementTreeHandlers& handlers);
