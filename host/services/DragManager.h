#pragma once

#include "services/ServiceRegistry.h"

#include <QList>
#include <QPoint>
#include <QString>

#include <memory>
#include <optional>

class CNyDrag;
class CNyDragData;
class QWidget;

inline constexpr QLatin1String kDragManagerKey("key_DragMgr");

enum DropEffect
{
    kDropNone = 0,
    kDropCopy = 1,
    kDropMove = 2,
};

/// The effect of an accepted drag: copy while Ctrl is held, else move.
DropEffect DropEffectFor(Qt::KeyboardModifiers keyState);

/// A window's side of a drag. It hears OnDragEnter, then OnDragOver at least once, then either OnDragLeave or, when
/// its last answer accepted the drag, OnDropEx. The drag argument is only for handing back to the manager.
class CNyDropTarget
{
public:
    virtual ~CNyDropTarget() = default;

    /// The widget that the target stands for, with its children. All points are in this widget's coordinates.
    virtual QWidget* GetHwnd() const = 0;
    virtual DropEffect OnDragEnter(const CNyDrag& drag, Qt::KeyboardModifiers keyState);
    virtual DropEffect OnDragOver(const CNyDrag& drag, Qt::KeyboardModifiers keyState, QPoint point);
    virtual void OnDragLeave() {}
    /// Carries the drop out, with the manager's GetDragData and GetDropPoint. True when it was taken.
    virtual bool OnDrop() = 0;
    /// By default has the manager call OnDrop.
    virtual bool OnDropEx(const CNyDrag& drag, DropEffect effect);
    /// Whether the running drag is of the kind that this target takes (see CNyDragManager::QueryTargetKind).
    virtual bool QueryKind() const = 0;
};

/// Runs drags between the windows of this process; the service kDragManagerKey.
class CNyDragManager final : public CNyService
{
public:
    CNyDragManager();
    ~CNyDragManager() override;

    /// The target must be revoked before it is destroyed, which may be in the middle of a drag.
    void RegisterDropTarget(CNyDropTarget* target);
    void RevokeDropTarget(CNyDropTarget* target);

    /// Owns mouse and keyboard until the left button is released; Escape or another button cancels. Every call to a
    /// target is made before it returns. kDropNone when nothing was dropped, or when a drag is running already.
    DropEffect DoDragDrop(std::unique_ptr<CNyDragData> data);

    /// The data that the drag offers to a registered target, else null.
    const CNyDragData* QueryDrop(const CNyDropTarget* target, const CNyDrag& drag) const;
    /// Whether a running drag offers data of this kind to the target.
    bool QueryTargetKind(const CNyDropTarget* target, int kind) const;
    /// Has the target carry the drop out when the drag is of its kind.
    bool Drop(CNyDropTarget* target, const CNyDrag& drag) const;

    /// The running drag's data when it is of this kind, else null.
    const CNyDragData* GetDragData(int kind) const;
    /// The target under the pointer, once it has accepted the drag.
    CNyDropTarget* GetCurrentTarget() const;
    /// The pointer's place in the current target.
    std::optional<QPoint> GetDropPoint() const;

private:
    QList<CNyDropTarget*> m_targets;
    std::unique_ptr<CNyDrag> m_pDrag;
};

/// The host's drag manager; null when the host has none.
CNyDragManager* GetDragManager();
