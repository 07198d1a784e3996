/*
 * Puts two transfer panels side by side with a splitter between them and links them to each other.
 * Notifications go to the left or the right panel by control ID, and a resize places both panes
 * from one calculation.
 */
#include "tabs/TabTranslate.h"

#include "controls/panes/PaneColumn.h"
#include "controls/panes/StretchShrinkWnd.h"
#include "controls/tree/CuiTreeCtrl.h"

namespace {

constexpr CTransferPanel::ControlIds kLeftIds{IDC_TRANSFER_COMBO_LEFT, "IDC_TRANSFER_COMBO_LEFT",
                                              IDC_TRANSFER_TREE_LEFT, "IDC_TRANSFER_TREE_LEFT"};
constexpr CTransferPanel::ControlIds kRightIds{IDC_TRANSFER_COMBO_RIGHT, "IDC_TRANSFER_COMBO_RIGHT",
                                               IDC_TRANSFER_TREE_RIGHT, "IDC_TRANSFER_TREE_RIGHT"};

} // namespace

// m_right starts from the recent files of m_left, so m_left must be initialized first. The mode
// flag is true for exactly one panel: the right one in kModeImport, the left one in any other
// mode.
CTabTranslate::CTabTranslate(QWidget* parent, CCustSectionList& sections, CFileSaver& saver, CuiDialogMode mode)
    : CTabPage(parent),
      m_left(*this, kLeftIds, sections, saver, mode != CuiDialogMode::kModeImport, CRecentFileList()),
      m_right(*this, kRightIds, sections, saver, mode == CuiDialogMode::kModeImport, m_left.GetRecentFiles()),
      m_splitter(CreatePlainBar(Qt::Vertical, this))
{
    CTransferPanel::Link(m_left, m_right);
    // The first layout needs both panes and the splitter, so it waits until they exist.
    OnSize(size());
}

CTabTranslate::~CTabTranslate()
{
    // Notifications stop before the panels that OnNotify calls are destroyed.
    StopNotifications();
}

void CTabTranslate::RebuildBothTrees()
{
    m_left.Refresh();
    m_right.Refresh();
}

bool CTabTranslate::IsAnyPanelFileModified() const
{
    return m_left.IsPanelFileModified() || m_right.IsPanelFileModified();
}

int CTabTranslate::OnNotify(const Notification& notification)
{
    switch (notification.controlId) {
    case IDC_TRANSFER_TREE_LEFT:
        return m_left.OnTreeNotify(notification.code);
    case IDC_TRANSFER_TREE_RIGHT:
        return m_right.OnTreeNotify(notification.code);
    case IDC_TRANSFER_COMBO_LEFT:
        m_left.OnFileComboSelChange();
        break;
    case IDC_TRANSFER_COMBO_RIGHT:
        m_right.OnFileComboSelChange();
        break;
    }
    return 0;
}

void CTabTranslate::OnSize(QSize size)
{
    // The left pane's present width goes into the calculation, so a resize starts from the current
    // division.
    const PageColumns columns = FitColumns(*m_splitter, m_left.GetPane().width(), size);
    m_left.GetPane().Place(columns.left);
    m_right.GetPane().Place(columns.right);
}

QWidget* CTabTranslate::GetWorkControl() const
{
    return &m_left.GetTree();
}
