#include "shell/CUIDlg.h"

#include "base/Icons.h"
#include "base/MessageBoxes.h"
#include "base/strings/Common.h"
#include "base/strings/Dialogs.h"
#include "base/strings/Messages.h"
#include "controls/IconButton.h"
#include "files/FileLoading.h"
#include "rules/Clipboard.h"
#include "services/LoadedSections.h"
#include "services/Look.h"
#include "services/System.h"
#include "services/UiService.h"
#include "tabs/TabCuiDef.h"
#include "tabs/TabTranslate.h"
#include "workspaces/TabWorkSpace.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>

int g_nOpenCuiDialogs = 0;

namespace {

/// The host's UI state while the dialog is open.
constexpr int kUiStateCustomizing = 31;

/// What the tab control and the row of buttons add to the size of a page.
constexpr QSize kPageSurround{10, 74};
constexpr QSize kMinimumFullSize{840, 560};
constexpr QSize kMinimumCompactSize{330, 560};

constexpr QMargins kAroundTabs{3, 4, 3, 42};
constexpr QSize kButtonSize{75, 22};
/// Between the buttons, and from them to the window's edge.
constexpr int kButtonGap = 10;
/// Sets the expand button apart from the three that end the work.
constexpr int kExpandButtonInset = 5;

bool IsTransferMode(CuiDialogMode mode)
{
    return mode == CuiDialogMode::kModeExport || mode == CuiDialogMode::kModeImport;
}

CNyUiService& UiService()
{
    return CNySystem::instance().GetUiService();
}

/// A window that has grown beyond the screen's right edge would have its buttons out of reach.
void PullOntoScreen(QWidget& window)
{
    const QRect screen = window.screen()->availableGeometry();
    if (const int overhang = window.frameGeometry().right() - screen.right(); overhang > 0)
        window.move(std::max(screen.left(), window.x() - overhang), window.y());
}

} // namespace

CCUIDlg::CCUIDlg(QWidget* parent, const CNyLoadedSectionList& liveSections, CuiDialogMode mode, ReloadCallback reload)
    : QDialog(parent), m_pfnReload(std::move(reload)), m_nMode(mode), m_nSavedUiState(UiService().GetUiState())
{
    ++g_nOpenCuiDialogs;
    UiService().SetUiState(kUiStateCustomizing);
    // While the working copies are made, this thread makes what reads neither them nor the host's files.
    CEditingCopies copies(liveSections);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setWindowTitle(LoadResString(kStrDialogTitle));
    setWindowIcon(LoadResIcon(kIconDialog));
    SetMinimumWithinScreen(*this, kMinimumFullSize);
    ResizeWithinScreen(*this, CTabPage::kInitialSize + kPageSurround);
    CreatePages(copies, liveSections);
    CreateButtons();
    // Qt lays the pages out only when they show. The compact layout takes away the right column as it is in the
    // window's size, which a small screen may have made less than the pages' own.
    m_tabCuiDef->FitTo(size() - kPageSurround);

    if (mode == CuiDialogMode::kModeQuick)
        ShowCompactLayout();
    else
        ShowFullLayout();
    UpdateApplyButton();
}

CCUIDlg::~CCUIDlg()
{
    OnDestroy();
    // The pages point into the working copies, but as child windows they would outlive the members.
    m_tabCtrl->disconnect(this);
    delete m_tabCtrl;
}

void CCUIDlg::CreatePages(CEditingCopies& copies, const CNyLoadedSectionList& liveSections)
{
    m_tabCtrl = new QTabWidget(this);
    // The pages read the working copies only as they are filled, so they are made while the copies are.
    m_tabCuiDef = new CTabCuiDef(m_tabCtrl, m_sections, m_saver);
    m_tabWorkSpace = new CTabWorkSpace(m_tabCtrl, m_sections);
    m_tabTranslate = new CTabTranslate(m_tabCtrl, m_sections, m_saver, m_nMode);
    for (std::unique_ptr<CNyCustSection>& copy : copies.Take())
        m_sections.Append(std::move(copy));
    for (CNyCustSection* liveSection : liveSections.GetAll())
        m_saver.AddLiveSection(liveSection);
    // Importing and exporting open on the Transfer tab, which shows the main file's tree as large as this one's; the
    // other pages fill themselves as they first come into view.
    if (!IsTransferMode(m_nMode))
        m_tabCuiDef->Fill();
    m_tabCtrl->addTab(m_tabCuiDef, LoadResIcon(kIconElementsTab), LoadResString(kStrElementsTab));
    m_tabCtrl->addTab(m_tabWorkSpace, LoadResIcon(kIconWorkspaceTab), LoadResString(kStrWorkspaceTab));
    m_tabCtrl->addTab(m_tabTranslate, LoadResIcon(kIconTransferTab), LoadResString(kStrTransferTab));

    connect(m_tabCtrl, &QTabWidget::tabBarClicked, this, &CCUIDlg::OnTabBarClicked);
    connect(m_tabCtrl, &QTabWidget::currentChanged, this, &CCUIDlg::OnTabSelChange);
}

void CCUIDlg::CreateButtons()
{
    const auto addButton = [this](const ResString& text, void (CCUIDlg::*handler)()) {
        auto* button = new QPushButton(LoadResString(text), this);
        button->setAutoDefault(false);
        button->resize(kButtonSize);
        connect(button, &QPushButton::clicked, this, handler);
        return button;
    };
    m_btnApply = addButton(kStrButtonApply, &CCUIDlg::OnApply);
    m_btnOk = addButton(kStrButtonOk, &CCUIDlg::OnOkClicked);
    m_btnCancel = addButton(kStrButtonCancel, &CCUIDlg::OnCancelClicked);

    m_btnExpand = new CIconButton(this, "IDC_EXPAND", kIconCollapseDialog, kStrShowLess);
    // Importing and exporting need the Transfer tab, which the compact layout lacks.
    m_btnExpand->setEnabled(!IsTransferMode(m_nMode));
    connect(m_btnExpand, &QToolButton::clicked, this, &CCUIDlg::OnToggleExpand);
}

void CCUIDlg::showEvent(QShowEvent* event)
{
    KeepWithinScreen(*this);
    QDialog::showEvent(event);
    // Otherwise nothing has the keyboard until the user clicks into the dialog.
    FocusCurrentPage();
}

void CCUIDlg::resizeEvent(QResizeEvent*)
{
    m_tabCtrl->setGeometry(rect() - kAroundTabs);
    LayoutButtons();
}

void CCUIDlg::LayoutButtons()
{
    const int top = height() - kButtonGap - kButtonSize.height();
    int left = width() - kButtonGap - m_btnExpand->width();
    m_btnExpand->move(left, top);
    left -= kExpandButtonInset;
    for (QPushButton* button : {m_btnCancel, m_btnOk, m_btnApply}) {
        left -= kButtonGap + kButtonSize.width();
        button->move(left, top);
    }
}

void CCUIDlg::ShowFullLayout()
{
    SwitchLayout(true);
    if (IsTransferMode(m_nMode))
        OnSelectPage(kPageTransfer);
}

void CCUIDlg::ShowCompactLayout()
{
    // Before the other tabs go, so that the Elements page catches up with what was edited on them.
    m_tabCtrl->setCurrentIndex(kPageElements);
    SwitchLayout(false);
}

void CCUIDlg::SwitchLayout(bool full)
{
    if (std::exchange(m_bFullLayout, full) == full)
        return;
    const int column = m_tabCuiDef->GetRightColumnWidth();
    // The column may have its width from a time when the window was maximised.
    const int newWidth = width() + (full ? column : -column);
    if (full)
        m_tabCuiDef->ShowExpandedLayout();
    else
        m_tabCuiDef->ShowCollapsedLayout();
    // A minimum that is raised before the window has grown would resize it twice.
    SetMinimumWithinScreen(*this, kMinimumCompactSize);
    if (!isMaximized())
        ResizeWithinScreen(*this, {newWidth, height()});
    if (full)
        SetMinimumWithinScreen(*this, kMinimumFullSize);
    if (full && !isMaximized())
        PullOntoScreen(*this);
    m_btnExpand->SetIcon(full ? kIconCollapseDialog : kIconExpandDialog);
    m_btnExpand->SetToolTip(full ? kStrShowLess : kStrShowMore);
    m_tabCtrl->setTabVisible(kPageWorkspaces, full);
    m_tabCtrl->setTabVisible(kPageTransfer, full);
    // The tree may have gone with its pane.
    FocusCurrentPage();
}

void CCUIDlg::OnToggleExpand()
{
    if (m_bFullLayout)
        ShowCompactLayout();
    else
        ShowFullLayout();
}

void CCUIDlg::OnSelectPage(Page page)
{
    if (m_tabCtrl->currentIndex() == page)
        OnTabSelChange(page);
    else
        m_tabCtrl->setCurrentIndex(page);
}

void CCUIDlg::OnTabBarClicked(int page)
{
    CommitPendingEdit();
    // The tab bar has taken the keyboard with the press, and the tab that is shown already changes nothing that would
    // give it back to the page.
    if (page == m_tabCtrl->currentIndex())
        FocusCurrentPage();
}

void CCUIDlg::OnTabSelChange(int page)
{
    if (auto* shown = static_cast<CTabPage*>(m_tabCtrl->widget(page)))
        shown->CatchUp();
    // Bringing a tree in step can repair its file.
    UpdateApplyButton();
    FocusCurrentPage();
}

void CCUIDlg::FocusCurrentPage()
{
    if (auto* page = static_cast<CTabPage*>(m_tabCtrl->currentWidget()))
        page->FocusWorkControl();
}

void CCUIDlg::UpdateApplyButton()
{
    if (m_btnApply)
        m_btnApply->setEnabled(m_sections.IsAnyModified());
}

void CCUIDlg::CommitPendingEdit()
{
    static_cast<CTabPage*>(m_tabCtrl->currentWidget())->CommitPendingEdit();
}

void CCUIDlg::PrepareToSave()
{
    CommitPendingEdit();
    m_bDeleteToolbarsKey = m_bDeleteToolbarsKey || m_sections.QueryCurrentWorkspace();
}

void CCUIDlg::OnApply()
{
    PrepareToSave();
    if (SaveWorkingCopies())
        m_bApplied = true;
    UpdateApplyButton();
}

void CCUIDlg::OnOkClicked()
{
    PrepareToSave();
    // The panels' files go with the working copies, so that OK writes all of them or none.
    if (!SaveWorkingCopies(true))
        return UpdateApplyButton();
    End();
}

bool CCUIDlg::SaveWorkingCopies(bool panelFiles)
{
    std::vector<CNyCustSection*> modified = m_sections.All();
    std::erase_if(modified, [](const CNyCustSection* section) { return !section->IsModified(); });
    const bool saved = m_saver.SaveWorkingCopies(this, panelFiles);
    for (CNyCustSection* section : modified) {
        if (!section->IsModified() &&
            std::ranges::find(m_savedFiles, section, &CNyRef<CNyCustSection>::Get) == m_savedFiles.end())
            m_savedFiles.emplace_back(section);
    }
    return saved;
}

void CCUIDlg::OnCancelClicked()
{
    End();
}

void CCUIDlg::closeEvent(QCloseEvent* event)
{
    if (!m_bOpen)
        return;
    CommitPendingEdit();
    const bool modified = m_sections.IsAnyModified() || m_tabTranslate->IsAnyPanelFileModified();
    if (modified && !Confirm(this, LoadResString(kStrDiscardChanges)))
        event->ignore();
    else
        End();
}

void CCUIDlg::keyPressEvent(QKeyEvent* event)
{
    // QDialog would end on Esc and Enter.
    QWidget::keyPressEvent(event);
}

void CCUIDlg::End()
{
    // However the dialog ends, the host must not keep files that are older than the disk: the next dialog would copy
    // them, and its first save would undo this one's work.
    if (m_bApplied || m_saver.IsReloadNeeded()) {
        CNyMenuGroupManager& host = CNySystem::instance().GetMenuGroupManager();
        for (CNyCustSection* saved : m_savedFiles) {
            // Edited again after its save, or replaced by Reset or Restore, a copy no longer says what is on disk.
            if (saved && !saved->IsModified() && m_sections.IndexOf(saved) >= 0)
                host.OfferSaved(*saved);
        }
        m_pfnReload(m_bDeleteToolbarsKey);
        host.ForgetSaved();
    }
    hide();
    OnDestroy();
    deleteLater();
}

void CCUIDlg::OnDestroy()
{
    if (!std::exchange(m_bOpen, false))
        return;
    ClearElementClipboard();
    UiService().SetUiState(m_nSavedUiState);
    --g_nOpenCuiDialogs;
}
