#include "platform/Prompts.h"

#include <utility>

namespace {

CPrompts* g_pPrompts = nullptr;

} // namespace

CPrompts& Prompts()
{
    if (!g_pPrompts)
        qFatal("No prompts are installed");
    return *g_pPrompts;
}

CPrompts* SetPrompts(CPrompts* prompts)
{
    return std::exchange(g_pPrompts, prompts);
}
