/*
 * Builds the panes of the Elements page and keeps them fitted to its size. The constructor creates
 * the windows, anchors the controls in their panes, links the two left panes through a splitter
 * bar and runs the first layout. After that the page calls OnSize with each new size, and the two
 * layout methods switch between the expanded form and a compact one without the right column. Both
 * set m_bCompact, which tells OnSize whether to divide the width or give it all to the left.
 */
#include "tabs/ElementsPanes.h"

#include "base/Icons.h"
#include "base/strings/Common.h"
#include "controls/ControlIds.h"
#include "controls/Geometry.h"
#include "controls/IconButton.h"
#include "controls/edits/CuiEdit.h"
#include "controls/list/CuiListCtrl.h"
#include "controls/panes/PaneColumn.h"
#include "controls/panes/SplitterBar.h"
#include "controls/panes/StretchShrinkWnd.h"
#include "controls/panes/TabPage.h"
#include "controls/tree/CuiTreeCtrl.h"

namespace {

constexpr int kGap = StretchShrinkWnd::kGap;
// The starting height of the tree's pane. The command pane starts with an empty rectangle and gets
// its size from the first OnSize.
constexpr int kTreePaneHeight = 350;
constexpr int kFieldHeight = 22;

/// How the search box and the category combo share the room left of the command list's buttons.
constexpr double kSearchShare = 208.0 / 409;
// Of 409 pixels the search box gets 208 and the combo 194, and the remaining 7 are left free
// between and beside them.
constexpr double kCategoryShare = 194.0 / 409;

} // namespace

// Members are initialised in the header's order, so each pane exists before the controls in its
// client area. Qt's default Tab order follows creation, so moving a member moves its stop. m_page
// is declared after these members, which is why the initialisers use the parameter instead.
CElementsPanes::CElementsPanes(CTabPage& page)
    : m_paneCustomizations(new StretchShrinkWnd(LoadResString(kStrCustomizationListPane),
                                                {0, 0, kLeftColumnWidth, kTreePaneHeight}, &page)),
      m_comboFiles(new CCuiComboBox(m_paneCustomizations->m_client)),
      m_btnLoadPartial(new CIconButton(m_paneCustomizations->m_client, "IDC_LOAD_PARTIAL", kIconLoadPartialFile,
                                       kStrLoadPartialFile)),
      m_btnSaveAll(new CIconButton(m_paneCustomizations->m_client, "IDC_SAVE_ALL", kIconSaveAll, kStrSaveAllFiles)),
      m_tree(new CCuiTreeCtrl(m_paneCustomizations->m_client)),
      m_paneCommands(new StretchShrinkWnd(LoadResString(kStrCommandListPane), {}, &page)),
      m_comboCategories(new CCuiComboBox(m_paneCommands->m_client)),
      m_editSearch(new CCuiEdit(m_paneCommands->m_client)),
      m_btnFilter(new CIconButton(m_paneCommands->m_client, "IDC_COMMAND_FILTER", kIconSearch, kStrFilterCommands)),
      m_btnFind(new CIconButton(m_paneCommands->m_client, "IDC_FIND_COMMAND", kIconFind, kStrFindCommandOrText)),
      m_btnNewCommand(
          new CIconButton(m_paneCommands->m_client, "IDC_NEW_COMMAND", kIconNewCommand, kStrCreateNewCommand)),
      m_listCommands(new CCuiListCtrl(m_paneCommands->m_client)),
      m_rightColumn(&page, &page, RectFromEdges(kLeftColumnWidth + kGap, 0, page.width(), page.height())),
      m_page(page),
      m_splitterLeft(CreatePlainBar(Qt::Horizontal, &page)),
      m_splitterColumns(CreatePlainBar(Qt::Vertical, &page))
{
    CreateCustomizationListPane();
    CreateCommandListPane();
    // The order of the arguments is the order on the page from top to bottom: tree pane, bar,
    // command pane. OnSize passes them to FitPaneColumn in the same order.
    LinkPanes(*m_paneCustomizations, *m_splitterLeft, *m_paneCommands);
    OnSize(page.size());
}

void CElementsPanes::CreateCustomizationListPane()
{
    StretchShrinkWnd& pane = *m_paneCustomizations;
    m_comboFiles->SetOwner(&m_page, IDC_FILE_COMBO, "IDC_FILE_COMBO");
    m_comboFiles->setFixedHeight(kFieldHeight);
    m_tree->SetOwner(&m_page, IDC_CUI_TREE, "IDC_CUI_TREE");

    // Distances are from the pane's edges. The combo ends 62 from the right and so stays clear of
    // the buttons, which are placed at 32 and 5.
    pane.AddAnchoredChild({.wnd = m_comboFiles, .left = 2, .top = 4, .right = 62});
    pane.AddAnchoredChild({.wnd = m_btnLoadPartial, .top = 3, .right = 32});
    pane.AddAnchoredChild({.wnd = m_btnSaveAll, .top = 3, .right = 5});
    pane.AddAnchoredChild({.wnd = m_tree, .left = 2, .top = 30, .right = 2, .bottom = 2});
}

void CElementsPanes::CreateCommandListPane()
{
    StretchShrinkWnd& pane = *m_paneCommands;
    m_comboCategories->SetOwner(&m_page, IDC_COMMAND_CATEGORY, "IDC_COMMAND_CATEGORY");
    m_comboCategories->setFixedHeight(kFieldHeight);
    m_editSearch->SetOwner(&m_page, IDC_COMMAND_SEARCH, "IDC_COMMAND_SEARCH");
    m_editSearch->setFixedHeight(kFieldHeight);
    m_listCommands->SetOwner(&m_page, IDC_COMMAND_LIST, "IDC_COMMAND_LIST");

    // This pane places its top controls as a row. The buttons are given from right to left, at 5,
    // 32 and 61, and marked rowRight. The two fields have a share of the remaining width in place
    // of a right distance, and the list below is kept apart by its own group number.
    pane.m_bRowLayout = true;
    pane.AddAnchoredChild({.wnd = m_btnNewCommand, .top = 3, .right = 5, .rowRight = true});
    pane.AddAnchoredChild({.wnd = m_btnFind, .top = 3, .right = 32, .rowRight = true});
    pane.AddAnchoredChild({.wnd = m_btnFilter, .top = 3, .right = 61, .rowRight = true});
    pane.AddAnchoredChild({.wnd = m_editSearch, .top = 4, .ratio = kSearchShare});
    pane.AddAnchoredChild({.wnd = m_comboCategories, .left = 2, .top = 4, .ratio = kCategoryShare});
    pane.AddAnchoredChild({.wnd = m_listCommands, .left = 2, .top = 30, .right = 2, .bottom = 2, .group = 1});
}

void CElementsPanes::ShowExpandedLayout()
{
    // Set before OnSize runs, as OnSize would otherwise lay the page out in the compact form.
    m_bCompact = false;
    m_paneCustomizations->Expand();
    m_paneCommands->Expand();
    m_splitterLeft->show();
    m_splitterColumns->show();
    m_rightColumn.SetHidden(false);

    // Any other window is about to grow by the column; a maximised one must take the room from the left.
    if (m_page.window()->isMaximized()) {
        // The page keeps its width here, so the left pane gives up the room. With a page of 1000
        // and a right column of 400 including its gap, the pane becomes 600 wide, and OnSize then
        // divides the page by that width.
        m_paneCustomizations->resize(m_page.width() - GetRightColumnWidth(), m_paneCustomizations->height());
        OnSize(m_page.size());
    }
}

void CElementsPanes::ShowCollapsedLayout()
{
    m_bCompact = true;
    // The command pane is opened even if the user had collapsed it, because it is the one pane
    // left to work in once the tree's is collapsed.
    m_paneCommands->Expand();
    m_paneCustomizations->Collapse();
    m_splitterLeft->hide();
    m_splitterColumns->hide();
    m_rightColumn.SetHidden(true);
    // In a window that isn't maximised the panes are fitted at the next call of OnSize.
    if (m_page.window()->isMaximized())
        OnSize(m_page.size());
}

int CElementsPanes::GetRightColumnWidth() const
{
    return m_rightColumn.GetWidth() + kGap;
}

void CElementsPanes::OnSize(QSize size)
{
    // In the compact form this rectangle stays the whole page, and the right column is not placed
    // at all.
    QRect left({0, 0}, size);
    if (!m_bCompact) {
        // The tree pane's present width is what carries the column division from one call to the
        // next. There is no separate member for it.
        const PageColumns columns = FitColumns(*m_splitterColumns, m_paneCustomizations->width(), size);
        left = columns.left;
        m_rightColumn.Place(columns.right);
    }
    FitPaneColumn(*m_paneCustomizations, *m_splitterLeft, *m_paneCommands, left);
}
