#pragma once

#include "model/Fwd.h"

#include <QHash>

#include <vector>

/// The menus or toolbars whose copies still have items to complete, from the top one down. It takes the place of
/// recursion, because a file can chain more of them than the call stack has room for.
template <typename Container>
class CCopyPath
{
public:
    /// The items of `copy` come next, before the rest of those above it.
    void Enter(const Container* source, const Container* copy)
    {
        m_steps.push_back({source, copy});
        m_copies.insert(source, copy);
    }

    /// Null when `source` is not on the path.
    const Container* CopyOf(const Container* source) const { return m_copies.value(source); }

    /// Calls `complete(item, sourceFile)`, which may enter further copies, until the path is empty.
    template <typename Complete>
    void Walk(Complete complete)
    {
        while (!m_steps.empty()) {
            Step& step = m_steps.back();
            if (auto* item = step.copy->GetItemAt(step.nextItem++)) {
                complete(item, step.source->GetCustSection());
            } else {
                m_copies.remove(step.source);
                m_steps.pop_back();
            }
        }
    }

private:
    struct Step
    {
        const Container* source;
        const Container* copy;
        int nextItem = 0;
    };

    std::vector<Step> m_steps;
    QHash<const Container*, const Container*> m_copies;
};
