/*
 * Stands between the host's drag manager and one window. The constructor registers the target and
 * the destructor revokes it; in between, OnDragEnter decides whether the window takes part, and
 * m_bAccepted carries that decision to the OnDragOver calls that follow. A drop doesn't rely on it
 * but fetches the command data afresh.
 */
#include "controls/DropTarget.h"

#include "services/DragData.h"

CDropTarget::CDropTarget(CDropWnd* window) : m_pWnd(window)
{
    if (CNyDragManager* manager = GetDragManager())
        manager->RegisterDropTarget(this);
}

CDropTarget::~CDropTarget()
{
    if (CNyDragManager* manager = GetDragManager())
        manager->RevokeDropTarget(this);
}

QWidget* CDropTarget::GetHwnd() const
{
    return m_pWnd->GetWnd();
}

DropEffect CDropTarget::OnDragEnter(const CNyDrag& drag, Qt::KeyboardModifiers keyState)
{
    // The window is asked first, so CanAcceptDrag also hears of drags that turn out not to carry
    // commands.
    m_bAccepted = m_pWnd->CanAcceptDrag(drag, keyState) && IsCommandDrag(drag);
    return m_bAccepted ? DropEffectFor(keyState) : kDropNone;
}

DropEffect CDropTarget::OnDragOver(const CNyDrag&, Qt::KeyboardModifiers keyState, QPoint point)
{
    if (!m_bAccepted)
        return kDropNone;
    m_pWnd->OnDropWndDragOver(point, keyState);
    return DropEffectFor(keyState);
}

void CDropTarget::OnDragLeave()
{
    m_bAccepted = false;
    m_pWnd->OnDropWndDragLeave();
}

bool CDropTarget::OnDrop()
{
    const CNyDragManager* manager = GetDragManager();
    const CNyDragData* data = manager ? manager->GetDragData(kDragDataCommands) : nullptr;
    const std::optional<QPoint> point = data ? manager->GetDropPoint() : std::nullopt;
    // No manager, no command data and no drop point all end here, as a leave, so that the window
    // can clear what it shows for the drag.
    if (!point) {
        OnDragLeave();
        return false;
    }
    m_bAccepted = false;
    return m_pWnd->OnDropWndDrop(*data, *point);
}

bool CDropTarget::QueryKind() const
{
    const CNyDragManager* manager = GetDragManager();
    return manager && manager->QueryTargetKind(this, kDragDataCommands);
}

bool CDropTarget::IsCommandDrag(const CNyDrag& drag) const
{
    const CNyDragManager* manager = GetDragManager();
    if (!manager)
        return false;
    if (manager->GetCurrentTarget() == this)
        return true;
    const CNyDragData* data = manager->QueryDrop(this, drag);
    return data && data->GetKind() == kDragDataCommands;
}
