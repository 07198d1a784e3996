#pragma once

#include "controls/TabPage.h"
#include "tabs/ElementsPanes.h"

class CCustSectionList;
class CFileSaver;

/// The Elements page: the tree of the loaded files, the command list, and the properties of what is selected.
class CTabCuiDef final : public CTabPage
{
public:
    CTabCuiDef(QWidget* parent, CCustSectionList& sections, CFileSaver& saver);
    ~CTabCuiDef() override;

    void ShowExpandedLayout();
    void ShowCollapsedLayout() { m_panes.ShowCollapsedLayout(); }
    int GetRightColumnWidth() const { return m_panes.GetRightColumnWidth(); }

    /// Shows the main file with its partial files anew, and refills the lists: another page may have edited them.
    void RebuildTree();

    void CommitPendingEdit() override;

private:
    int OnNotify(const Notification& notification) override;
    void OnSize(QSize size) override { m_panes.OnSize(size); }

    CCustSectionList& m_sections;
    CFileSaver& m_saver;
    CElementsPanes m_panes{*this};
};
