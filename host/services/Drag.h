#pragma once

#include "services/DragManager.h"

#include <QEventLoop>
#include <QList>
#include <QObject>
#include <QPoint>

class QKeyEvent;
class QMouseEvent;

/// One running drag of CNyDragManager. It filters the application's input inside a local event loop; QDrag is of no
/// use here because it hands the mouse to the window system, and some platforms have none.
class CNyDrag final : public QObject
{
public:
    CNyDrag(const CNyDragData& data, const QList<CNyDropTarget*>& targets);

    DropEffect Run();
    /// Makes no further call to a target that is going away.
    void Forget(const CNyDropTarget* target);

    const CNyDragData& GetData() const { return m_data; }
    CNyDropTarget* GetAcceptingTarget() const { return m_effect == kDropNone ? nullptr : m_pTarget; }
    /// The pointer's place in the target under it.
    QPoint GetPoint() const { return m_point; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnMouse(const QWidget& receiver, const QMouseEvent& event);
    void OnKey(const QKeyEvent& event);
    CNyDropTarget* FindTarget(const QWidget& receiver, QPoint screenPoint) const;
    void Track(CNyDropTarget* target, QPoint point, Qt::KeyboardModifiers keyState);
    void Leave();
    void Finish(bool released);

    const CNyDragData& m_data;
    const QList<CNyDropTarget*>& m_targets;
    QEventLoop m_loop;
    CNyDropTarget* m_pTarget = nullptr;
    DropEffect m_effect = kDropNone;
    QPoint m_point;
    bool m_bReleased = false;
};
