#pragma once

#include "properties/RightColumn.h"

class CCuiComboBox;
class CCuiEdit;
class CCuiTreeCtrl;
class CIconButton;
class CTabPage;

/// The panes and controls of the Elements page and their layout: the customization tree above the command list on the
/// left, and the right column. The windows belong to the page, and report to it.
class CElementsPanes
{
public:
    explicit CElementsPanes(CTabPage& page);

    void ShowExpandedLayout();
    void ShowCollapsedLayout();
    /// What the right column and its bar add to the width of the page.
    int GetRightColumnWidth() const;
    void OnSize(QSize size);

    // The Tab key visits the controls in this order.
    StretchShrinkWnd* const m_paneCustomizations;
    CCuiComboBox* const m_comboFiles;
    CIconButton* const m_btnLoadPartial;
    CIconButton* const m_btnSaveAll;
    CCuiTreeCtrl* const m_tree;

    StretchShrinkWnd* const m_paneCommands;
    CCuiComboBox* const m_comboCategories;
    CCuiEdit* const m_editSearch;
    CIconButton* const m_btnFilter;
    CIconButton* const m_btnFind;
    CIconButton* const m_btnNewCommand;
    CCuiListCtrl* const m_listCommands;

    CRightColumn m_rightColumn;

    /// The tree's pane is collapsed, and the command list is where the work is.
    bool IsCompact() const { return m_bCompact; }

private:
    void CreateCustomizationListPane();
    void CreateCommandListPane();

    CTabPage& m_page;
    CSplitterBar* const m_splitterLeft;
    CSplitterBar* const m_splitterColumns;
    bool m_bCompact = false;
};
