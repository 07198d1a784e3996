/*
 * Gathers what the trees over one section list mark as changed, and hands it to them in one go.
 * Marks pile up in m_due with a version number until the change depth falls to zero; EndChange
 * then takes the list and calls each member's Follow. Marks made during that pass are dropped.
 */
#include "tree/TreeGroup.h"

#include "model/CustSection.h"
#include "tree/TreeSynchronizer.h"

#include <algorithm>

namespace {

/// One group for each set of working copies that has a tree. Trees live on the GUI's thread alone.
std::vector<std::weak_ptr<CTreeGroup>>& Groups()
{
    static std::vector<std::weak_ptr<CTreeGroup>> groups;
    return groups;
}

} // namespace

std::shared_ptr<CTreeGroup> CTreeGroup::Join(CTreeSynchronizer& member)
{
    auto& groups = Groups();
    std::erase_if(groups, [](const std::weak_ptr<CTreeGroup>& group) { return group.expired(); });
    std::shared_ptr<CTreeGroup> joined;
    for (const std::weak_ptr<CTreeGroup>& group : groups) {
        // Lists match by address, not content. The lock can't give null here, since expired groups
        // were erased just above.
        if (auto known = group.lock(); &known->m_sections == &member.GetSections())
            joined = std::move(known);
    }
    if (!joined) {
        joined = std::make_shared<CTreeGroup>(member.GetSections());
        groups.push_back(joined);
    }
    joined->m_members.push_back(&member);
    return joined;
}

void CTreeGroup::Leave(CTreeSynchronizer& member)
{
    std::erase(m_members, &member);
}

void CTreeGroup::EndChange()
{
    // Following opens and ends changes itself, which brings the depth back to zero; m_bFollowing
    // stops those from starting another pass.
    if (--m_nDepth > 0 || m_bFollowing || !std::exchange(m_bPending, false))
        return;
    m_bFollowing = true;
    const std::vector<Due> due = std::exchange(m_due, {});
    // A tree may go while another follows, if only in a test.
    for (CTreeSynchronizer* member : std::vector(m_members)) {
        if (std::ranges::find(m_members, member) != m_members.end())
            member->Follow(due);
    }
    m_bFollowing = false;
}

void CTreeGroup::MarkChanged(const CNyObject& object, const CTreeSynchronizer& source)
{
    if (m_bFollowing)
        return;
    m_bPending = true;
    m_due.push_back({&object, m_nVersion, false, &source});
}

void CTreeGroup::MarkChangedNow(const CNyObject& object, const CTreeSynchronizer& source)
{
    if (m_bFollowing)
        return;
    m_bPending = true;
    // With the version at 3, this marks 4, so nodes brought in step at 3 are due again;
    // MarkChanged would mark 3 and leave them.
    m_due.push_back({&object, ++m_nVersion, false, &source});
}

void CTreeGroup::MarkCommandsChanged(const CNyCustSection& file)
{
    if (m_bFollowing)
        return;
    m_bPending = true;
    m_due.push_back({&file, ++m_nVersion, true});
}
