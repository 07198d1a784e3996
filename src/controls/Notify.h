#pragma once

#include <QWidget>

/// What a control reports to its owner. The codes are private to each class of control and collide between
/// classes, so an owner tells notifications apart by control and code.
struct Notification
{
    QWidget* sender = nullptr;
    int controlId = 0;
    int code = 0;
    /// The part of the control that it is about, such as a cell of the property grid.
    QWidget* item = nullptr;
};

/// The owner of controls. It is called synchronously, and its answer may decide what the control does next.
class CNotifyWnd
{
public:
    virtual int OnNotify(const Notification& notification) = 0;

protected:
    ~CNotifyWnd() = default;
};

/// A control that reports to one owner.
class CNotifySender
{
public:
    /// `name` becomes the object name of the control.
    void SetOwner(CNotifyWnd* owner, int controlId, const QString& name)
    {
        m_pNotifyWnd = owner;
        m_nControlId = controlId;
        m_pControl->setObjectName(name);
    }

    CNotifyWnd* m_pNotifyWnd = nullptr;
    int m_nControlId = 0;

protected:
    explicit CNotifySender(QWidget* control) : m_pControl(control) {}
    ~CNotifySender() = default;

    /// The owner's answer; 0 without an owner. The owner may rebuild whatever the control shows before it answers.
    int Notify(int code, QWidget* item = nullptr) const
    {
        return m_pNotifyWnd ? m_pNotifyWnd->OnNotify({m_pControl, m_nControlId, code, item}) : 0;
    }

private:
    QWidget* m_pControl;
};
