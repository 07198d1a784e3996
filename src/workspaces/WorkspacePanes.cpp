/*
 * Creates the controls of the page and lays them out in two columns: the customizations on the
 * left, the workspaces above the properties on the right. The constructor makes the windows, gives
 * the combo and trees their owner and id, by which the page tells their notifications apart, and
 * links what depends on each other. OnSize does the fitting, at the end of construction as well as
 * on later resizes.
 */
#include "workspaces/WorkspacePanes.h"

#include "base/strings/Common.h"
#include "base/strings/TreeLabels.h"
#include "controls/ControlIds.h"
#include "controls/Geometry.h"
#include "controls/edits/CuiEdit.h"
#include "controls/panes/PaneColumn.h"
#include "controls/panes/StretchShrinkWnd.h"
#include "controls/panes/TabPage.h"
#include "controls/tree/CuiTreeCtrl.h"

namespace {

constexpr int kGap = StretchShrinkWnd::kGap;
constexpr int kRightColumnLeft = kLeftColumnWidth + kGap;
constexpr int kWorkspacesPaneHeight = 250;
constexpr int kComboHeight = 22;

} // namespace

// The combo and the trees are created in the m_client of their pane, so the class must declare
// each pane before them: members are initialized in declaration order, whatever the order of this
// list. The Qt parent deletes them.
CWorkspacePanes::CWorkspacePanes(CTabPage& page)
    : m_paneCustomization(
          new StretchShrinkWnd(LoadResString(kStrCustomizationPane), {0, 0, kLeftColumnWidth, page.height()}, &page)),
      m_comboFiles(new CCuiComboBox(m_paneCustomization->m_client)),
      m_treeCustomizations(new CCuiTreeCtrl(m_paneCustomization->m_client)),
      m_paneWorkspaces(new StretchShrinkWnd(LoadResString(kStrWorkspaces),
                                            RectFromEdges(kRightColumnLeft, 0, page.width(), kWorkspacesPaneHeight),
                                            &page)),
      m_treeWorkspaces(new CCuiTreeCtrl(m_paneWorkspaces->m_client)),
      m_paneProperties(&page, &page,
                       RectFromEdges(kRightColumnLeft, kWorkspacesPaneHeight + kGap, page.width(), page.height())),
      m_splitterLeft(CreatePlainBar(Qt::Vertical, &page)),
      m_splitterRight(CreatePlainBar(Qt::Horizontal, &page))
{
    CreateCustomizationsPane(page);
    CreateWorkspacesPane(page);
    LinkPanes(*m_paneWorkspaces, *m_splitterRight, *m_paneProperties.pane);
    // Each tree has to know the other before a drag can be offered from one to the other.
    m_treeCustomizations->m_pOtherTree = m_treeWorkspaces;
    m_treeWorkspaces->m_pOtherTree = m_treeCustomizations;
    // The rectangles above are just starting values; this fits the panes to the real size.
    OnSize(page.size());
}

void CWorkspacePanes::CreateCustomizationsPane(CTabPage& page)
{
    StretchShrinkWnd& pane = *m_paneCustomization;
    pane.SetCollapsible(false);
    m_comboFiles->SetOwner(&page, IDC_FILE_COMBO, "IDC_FILE_COMBO");
    m_comboFiles->setFixedHeight(kComboHeight);
    m_treeCustomizations->SetOwner(&page, IDC_WS_CUSTOMIZATIONS_TREE, "IDC_WS_CUSTOMIZATIONS_TREE");
    // Elements can't be renamed in this tree: both Qt's edit triggers and the tree's own F2 flag
    // are switched off.
    m_treeCustomizations->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_treeCustomizations->m_bF2Edit = false;

    // The combo starts at 4 and is 22 high, so it ends at 26 and leaves a gap of 4 above the tree
    // at 30. It has no bottom anchor, since its height is fixed.
    pane.AddAnchoredChild({.wnd = m_comboFiles, .left = 2, .top = 4, .right = 2});
    pane.AddAnchoredChild({.wnd = m_treeCustomizations, .left = 2, .top = 30, .right = 2, .bottom = 2});
}

void CWorkspacePanes::CreateWorkspacesPane(CTabPage& page)
{
    m_treeWorkspaces->SetOwner(&page, IDC_WS_WORKSPACES_TREE, "IDC_WS_WORKSPACES_TREE");
    // The drop code reads this flag when it judges where an element from the other tree may go.
    m_treeWorkspaces->m_bWorkspaceMode = true;
    m_paneWorkspaces->AddAnchoredChild({.wnd = m_treeWorkspaces, .left = 2, .top = 4, .right = 2, .bottom = 2});
}

void CWorkspacePanes::OnSize(QSize size)
{
    // The present width of the left pane goes in, so the columns are fitted from the current
    // division and not from the initial one.
    const PageColumns columns = FitColumns(*m_splitterLeft, m_paneCustomization->width(), size);
    m_paneCustomization->Place(columns.left);
    FitPaneColumn(*m_paneWorkspaces, *m_splitterRight, *m_paneProperties.pane, columns.right);
}
