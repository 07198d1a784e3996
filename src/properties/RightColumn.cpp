/*
 * Manages the panes that share one column of the page. Each Show method hands its pane or pair to
 * Arrange, which opens the old panes, links the new ones, places them and updates what is visible.
 * m_pUpper and m_pLower hold the present choice: the upper one is null when a pane stands alone,
 * the lower one is never null. Place and UpdateVisibility work from these two alone, so they must
 * be set first.
 */
#include "properties/RightColumn.h"

#include "base/strings/CommandList.h"
#include "base/strings/Common.h"
#include "base/strings/TreeLabels.h"
#include "controls/Appearance.h"
#include "controls/ControlIds.h"
#include "controls/Geometry.h"
#include "controls/list/CuiListCtrl.h"
#include "controls/panes/PaneColumn.h"
#include "controls/panes/SplitterBar.h"
#include "controls/panes/StretchShrinkWnd.h"

#include <QPushButton>
#include <QTextEdit>

namespace {

constexpr int kPreviewHeight = 200;
constexpr int kShortcutsHeight = 300;
constexpr QSize kResetDefaultsSize{100, 22};

// The height is only a starting value; Arrange places a pane anew when it is shown.
StretchShrinkWnd* CreatePane(const ResString& caption, QWidget* page, const QRect& column, int height)
{
    return new StretchShrinkWnd(LoadResString(caption), {column.topLeft(), QSize(column.width(), height)}, page);
}

} // namespace

// Members are initialised in the order of their declaration, and the code depends on it: the list,
// the text box and the button are created inside the m_client of panes that must exist by then.
CRightColumn::CRightColumn(QWidget* page, CNotifyWnd* owner, const QRect& rect)
    : m_panePreview(CreatePane(kStrToolbarPreviewPane, page, rect, kPreviewHeight)),
      m_paneShortcuts(CreatePane(kStrKeyboardShortcuts, page, rect, kShortcutsHeight)),
      m_paneInfo(CreatePane(kStrInformationPane, page, rect, rect.height())),
      m_splitterRight(CreatePlainBar(Qt::Horizontal, page)),
      m_listShortcuts(new CCuiListCtrl(m_paneShortcuts->m_client)),
      m_infoBox(new QTextEdit(m_paneInfo->m_client)),
      m_paneProperties(page, owner, rect),
      m_btnResetDefaults(new QPushButton(LoadResString(kStrResetDefaults), m_paneProperties.pane->m_client))
{
    m_listShortcuts->SetOwner(owner, IDC_SHORTCUT_LIST, "IDC_SHORTCUT_LIST");
    m_paneShortcuts->AddAnchoredChild({.wnd = m_listShortcuts, .left = 2, .top = 4, .right = 2, .bottom = 2});

    QPalette colors = m_infoBox->palette();
    colors.setColor(QPalette::Base, kPageBackground);
    m_infoBox->setPalette(colors);
    m_infoBox->setReadOnly(true);
    m_paneInfo->AddAnchoredChild({.wnd = m_infoBox, .left = 2, .top = 4, .right = 2, .bottom = 2});

    m_btnResetDefaults->setObjectName("IDC_RESET_DEFAULTS");
    m_btnResetDefaults->setAutoDefault(false);
    // A long label widens the button: a hint of 130 gives 130, while one of 80 leaves it at 100.
    // The height is fixed.
    m_btnResetDefaults->resize(std::max(kResetDefaultsSize.width(), m_btnResetDefaults->sizeHint().width()),
                               kResetDefaultsSize.height());
    // Nothing in this class shows or enables the button again; that is left to the users of the
    // public member.
    m_btnResetDefaults->setEnabled(false);
    m_btnResetDefaults->hide();
    m_paneProperties.pane->AddAnchoredChild({.wnd = m_btnResetDefaults, .top = 3, .right = 5});

    // All panes were created over the same area, so one arrangement is needed at once to leave a
    // single one visible.
    ShowPropertiesAlone(false);
}

void CRightColumn::ShowInformation()
{
    Arrange(nullptr, m_paneInfo, false);
}

void CRightColumn::ShowPropertiesAlone(bool collapsible)
{
    Arrange(nullptr, m_paneProperties.pane, collapsible);
}

void CRightColumn::ShowPropertiesBelowPreview(const ResString& caption)
{
    m_panePreview->SetCaption(LoadResString(caption));
    Arrange(m_panePreview, m_paneProperties.pane, true);
}

void CRightColumn::ShowPropertiesBelowShortcuts()
{
    Arrange(m_paneShortcuts, m_paneProperties.pane, true);
}

void CRightColumn::Arrange(StretchShrinkWnd* upper, StretchShrinkWnd* lower, bool collapsible)
{
    // Every page opens the column again, before its panes get other neighbours.
    for (StretchShrinkWnd* pane : {m_pUpper, m_pLower}) {
        if (pane)
            pane->Expand();
    }
    // The panes on show know where the column is: the user may have dragged its edge.
    const QRect shown = m_pLower->geometry();

    m_pUpper = upper;
    m_pLower = lower;
    // The lower pane may come from an earlier pair. Without this reset, a pane shown alone would
    // still refer to a neighbour and a bar that are now hidden.
    lower->SetCollapsible(collapsible);
    lower->m_bCollapseDown = upper != nullptr;
    lower->m_pNeighbour = nullptr;
    lower->m_pUpperBar = nullptr;
    if (upper)
        LinkPanes(*upper, *m_splitterRight, *lower);
    // Only the left and right edges are taken from the old pane. Its top and bottom may be those
    // of a lower half, so the height comes from the page.
    Place(RectFromEdges(shown.left(), 0, RightEdge(shown), lower->parentWidget()->height()));
    UpdateVisibility();
}

void CRightColumn::Place(const QRect& rect)
{
    // A pair is fitted together with its bar, a single open pane fills the rectangle, and a single
    // collapsed one keeps just its caption at the top.
    if (m_pUpper)
        FitPaneColumn(*m_pUpper, *m_splitterRight, *m_pLower, rect);
    else if (m_pLower->m_bExpanded)
        m_pLower->Place(rect);
    else
        m_pLower->Place({rect.topLeft(), QSize(rect.width(), StretchShrinkWnd::kCaptionHeight)});
}

void CRightColumn::SetHidden(bool hidden)
{
    m_bHidden = hidden;
    UpdateVisibility();
}

int CRightColumn::GetWidth() const
{
    return m_pLower->width();
}

void CRightColumn::UpdateVisibility()
{
    // Going through all four panes hides the ones just replaced in the same pass. A null m_pUpper
    // matches none of them.
    for (StretchShrinkWnd* pane : {m_panePreview, m_paneShortcuts, m_paneInfo, m_paneProperties.pane})
        pane->setVisible(!m_bHidden && (pane == m_pUpper || pane == m_pLower));
    // The bar is shown only between two open panes, as there is nothing to divide when one is
    // collapsed.
    m_splitterRight->setVisible(!m_bHidden && m_pUpper && m_pUpper->m_bExpanded && m_pLower->m_bExpanded);
}
