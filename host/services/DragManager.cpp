/*
 * Connects drop targets with the one drag that may run at a time. The default target handlers ask
 * the manager, which checks that the target is registered and reads data and position from the
 * running drag. That drag exists from the start of DoDragDrop until the drop handler has returned.
 */
#include "services/DragManager.h"

#include "services/Drag.h"
#include "services/DragData.h"
#include "services/System.h"

DropEffect DropEffectFor(Qt::KeyboardModifiers keyState)
{
    return keyState.testFlag(Qt::ControlModifier) ? kDropCopy : kDropMove;
}

DropEffect CNyDropTarget::OnDragEnter(const CNyDrag& drag, Qt::KeyboardModifiers keyState)
{
    return OnDragOver(drag, keyState, drag.GetPoint());
}

DropEffect CNyDropTarget::OnDragOver(const CNyDrag& drag, Qt::KeyboardModifiers keyState, QPoint)
{
    return GetDragManager()->QueryDrop(this, drag) ? DropEffectFor(keyState) : kDropNone;
}

bool CNyDropTarget::OnDropEx(const CNyDrag& drag, DropEffect effect)
{
    return effect != kDropNone && GetDragManager()->Drop(this, drag);
}

// Defined here, where CNyDrag is a complete type, as the unique_ptr to it requires.
CNyDragManager::CNyDragManager() = default;

CNyDragManager::~CNyDragManager() = default;

void CNyDragManager::RegisterDropTarget(CNyDropTarget* target)
{
    if (!m_targets.contains(target))
        m_targets.append(target);
}

void CNyDragManager::RevokeDropTarget(CNyDropTarget* target)
{
    // Off the list first, then out of the running drag, which shares this list and so can't enter
    // the target again.
    m_targets.removeOne(target);
    if (m_pDrag)
        m_pDrag->Forget(target);
}

DropEffect CNyDragManager::DoDragDrop(std::unique_ptr<CNyDragData> data)
{
    if (m_pDrag || !data)
        return kDropNone;
    // The drag holds references to the data and the list: the data lives until this function
    // returns, and targets registered meanwhile are found at once.
    m_pDrag = std::make_unique<CNyDrag>(*data, m_targets);
    const DropEffect effect = m_pDrag->Run();
    m_pDrag.reset();
    return effect;
}

const CNyDragData* CNyDragManager::QueryDrop(const CNyDropTarget* target, const CNyDrag& drag) const
{
    return m_targets.contains(target) ? &drag.GetData() : nullptr;
}

bool CNyDragManager::QueryTargetKind(const CNyDropTarget* target, int kind) const
{
    return m_targets.contains(target) && GetDragData(kind);
}

bool CNyDragManager::Drop(CNyDropTarget* target, const CNyDrag& drag) const
{
    // The kind is asked before OnDrop, so a target isn't called for data it doesn't take.
    return QueryDrop(target, drag) && target->QueryKind() && target->OnDrop();
}

const CNyDragData* CNyDragManager::GetDragData(int kind) const
{
    return m_pDrag && m_pDrag->GetData().GetKind() == kind ? &m_pDrag->GetData() : nullptr;
}

CNyDropTarget* CNyDragManager::GetCurrentTarget() const
{
    return m_pDrag ? m_pDrag->GetAcceptingTarget() : nullptr;
}

std::optional<QPoint> CNyDragManager::GetDropPoint() const
{
    // A current target implies a running drag, so m_pDrag isn't null below.
    if (!GetCurrentTarget())
        return std::nullopt;
    return m_pDrag->GetPoint();
}

CNyDragManager* GetDragManager()
{
    if (!CNySystem::IsRunning())
        return nullptr;
    return CNySystem::instance().GetServiceRegistry().GetService<CNyDragManager>(kDragManagerKey);
}
