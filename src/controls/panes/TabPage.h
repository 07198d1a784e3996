#pragma once

#include "controls/Notify.h"

#include <QWidget>

/// A page of the customization dialog. It owns its controls, and routes what they report to the classes that do the
/// work.
class CTabPage : public QWidget, public CNotifyWnd
{
public:
    /// The size that the panes of a page are first laid out in.
    static constexpr QSize kInitialSize{1040, 660};

    /// Gives the page its size and lays its panes out in it at once, even while it is hidden.
    void FitTo(QSize size);

    /// Commits a value or a name that is still being typed.
    virtual void CommitPendingEdit();

    /// Has the page catch up with the working copies as it comes into view. Its trees keep what was open and
    /// selected wherever they still have those nodes, for the user may have come back only to look at another tab.
    void CatchUp();

    /// Gives the keyboard to the control that the page's work starts in, when the page comes into view.
    void FocusWorkControl();

protected:
    explicit CTabPage(QWidget* parent);

    /// Builds the page's trees and lists anew from the working copies.
    virtual void RebuildFromFiles() = 0;
    /// Shows what goes with the selection of the page's trees, such as its properties.
    virtual void ShowSelection() {}

    /// Fits the panes to the page's new size.
    virtual void OnSize(QSize size) = 0;
    /// Null for a page that leaves the focus to Qt.
    virtual QWidget* GetWorkControl() const { return nullptr; }

    /// For the destructor of a page. Its controls outlive its members, and would report their own end to them.
    void StopNotifications();

private:
    void resizeEvent(QResizeEvent* event) final;
};
