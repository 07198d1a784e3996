#pragma once

#include <functional>

/// Runs `work` in a process of its own, for what lasts as long as a process, which may take at most `seconds`; its
/// exit code, or -1 when it didn't exit.
int RunApart(const std::function<int()>& work, unsigned seconds = 20);
