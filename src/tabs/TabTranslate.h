#pragma once

#include "base/DialogMode.h"
#include "controls/TabPage.h"

class CCustSectionList;
class CFileSaver;

/// The Transfer page: two customization files side by side, for copying elements from one to the other.
class CTabTranslate final : public CTabPage
{
public:
    CTabTranslate(QWidget* parent, CCustSectionList&, CFileSaver&, CuiDialogMode) : CTabPage(parent) {}

    void RebuildBothTrees() {}
    /// Whether a panel shows a modified file that has a path and is not the main working copy.
    bool IsAnyPanelFileModified() const { return false; }
    /// Saves those files. False, after a message, when one could not be written.
    bool SaveModifiedPanelFiles() { return true; }

private:
    int OnNotify(const Notification&) override { return 0; }
    void OnSize(QSize) override {}
};
