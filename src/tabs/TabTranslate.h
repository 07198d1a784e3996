#pragma once

#include "base/DialogMode.h"
#include "controls/panes/TabPage.h"
#include "tabs/TransferPanel.h"

class CCustSectionList;
class CFileSaver;
class CSplitterBar;

/// The Transfer page: two customization files side by side, for copying elements from one to the other.
class CTabTranslate final : public CTabPage
{
public:
    /// When importing, the main file starts on the right; otherwise on the left. The other side has a new file.
    CTabTranslate(QWidget* parent, CCustSectionList& sections, CFileSaver& saver, CuiDialogMode mode);
    ~CTabTranslate() override;

    /// For each time that the page is shown: another page may have edited or replaced the main working copy.
    void RebuildBothTrees();
    /// Whether a panel shows a modified file that has a path and is not the main working copy.
    bool IsAnyPanelFileModified() const;

private:
    void RebuildFromFiles() override { RebuildBothTrees(); }
    int OnNotify(const Notification& notification) override;
    void OnSize(QSize size) override;
    QWidget* GetWorkControl() const override;

    CTransferPanel m_left;
    CTransferPanel m_right;
    CSplitterBar* const m_splitter;
};
