/*
 * Gives a tab page its background, passes usable sizes on to OnSize, and carries tree state and
 * focus through reloads.
 */
#include "controls/panes/TabPage.h"

#include "controls/Appearance.h"
#include "controls/tree/CuiTreeCtrl.h"
#include "controls/tree/TreePlace.h"

#include <utility>
#include <vector>

CTabPage::CTabPage(QWidget* parent) : QWidget(parent)
{
    QPalette colors = palette();
    colors.setColor(QPalette::Window, kPageBackground);
    setPalette(colors);
    setAutoFillBackground(true);
    resize(kInitialSize);
}

void CTabPage::FitTo(QSize size)
{
    // A hidden page gets its resize event only when it is shown, so the layout is also run
    // directly.
    resize(size);
    OnSize(size);
}

void CTabPage::CommitPendingEdit()
{
    // Every editor commits when it loses the focus.
    if (QWidget* focused = focusWidget(); focused && focused->hasFocus())
        focused->clearFocus();
}

void CTabPage::CatchUp()
{
    // Taken before the rebuild, which changes the trees' contents. The tree widgets themselves
    // must survive it, since they are used again afterwards.
    std::vector<std::pair<CCuiTreeCtrl*, CTreePlace>> places;
    for (CCuiTreeCtrl* tree : findChildren<CCuiTreeCtrl*>())
        places.emplace_back(tree, CTreePlace(*tree));
    RebuildFromFiles();
    for (const auto& [tree, place] : places)
        place.Restore(*tree);
    ShowSelection();
}

void CTabPage::FocusWorkControl()
{
    if (QWidget* control = GetWorkControl(); control && control->isVisibleTo(this))
        control->setFocus(Qt::OtherFocusReason);
}

void CTabPage::StopNotifications()
{
    for (QWidget* child : findChildren<QWidget*>()) {
        // Senders that notify another window keep their target; only the links to this page are
        // cut.
        if (auto* sender = dynamic_cast<CNotifySender*>(child); sender && sender->m_pNotifyWnd == this)
            sender->m_pNotifyWnd = nullptr;
        child->disconnect(this);
    }
}

void CTabPage::resizeEvent(QResizeEvent*)
{
    // A tab widget first gives its pages no size at all, and the panes would remember being squeezed into that.
    if (!size().isEmpty())
        OnSize(size());
}
