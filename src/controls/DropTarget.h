#pragma once

#include "services/DragManager.h"

/// A window that takes commands dragged through the host's drag manager. It holds a CDropTarget, which makes the
/// calls. Points are in the coordinates of GetWnd().
class CDropWnd
{
public:
    virtual QWidget* GetWnd() = 0;
    /// Asked once, when a drag enters. After a refusal the window hears only OnDropWndDragLeave.
    virtual bool CanAcceptDrag(const CNyDrag& drag, Qt::KeyboardModifiers keyState) = 0;
    virtual void OnDropWndDragOver(QPoint point, Qt::KeyboardModifiers keyState) = 0;
    /// The drag has left, was cancelled, or ended without reaching OnDropWndDrop.
    virtual void OnDropWndDragLeave() = 0;
    /// True when the drop was taken.
    virtual bool OnDropWndDrop(const CNyDragData& data, QPoint point) = 0;

protected:
    ~CDropWnd() = default;
};

/// Forwards the drag manager's calls to a window, for drags of commands only. It is registered for as long as it
/// lives; when the host has no drag manager the window simply takes no drags.
class CDropTarget final : public CNyDropTarget
{
public:
    explicit CDropTarget(CDropWnd* window);
    ~CDropTarget() override;
    Q_DISABLE_COPY_MOVE(CDropTarget)

    QWidget* GetHwnd() const override;
    DropEffect OnDragEnter(const CNyDrag& drag, Qt::KeyboardModifiers keyState) override;
    DropEffect OnDragOver(const CNyDrag& drag, Qt::KeyboardModifiers keyState, QPoint point) override;
    void OnDragLeave() override;
    bool OnDrop() override;
    bool QueryKind() const override;

private:
    bool IsCommandDrag(const CNyDrag& drag) const;

    CDropWnd* m_pWnd;
    bool m_bAccepted = false;
};
