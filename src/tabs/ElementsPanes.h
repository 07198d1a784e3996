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

    StretchShrinkWnd* const m_paneCustomizations;
    CCuiComboBox* m_comboFiles = nullptr;
    CIconButton* m_btnLoadPartial = nullptr;
    CIconButton* m_btnSaveAll = nullptr;
    CCuiTreeCtrl* m_tree = nullptr;

    StretchShrinkWnd* const m_paneCommands;
    CCuiComboBox* m_comboCategories = nullptr;
    CCuiEdit* m_editSearch = nullptr;
    CIconButton* m_btnFilter = nullptr;
    CIconButton* m_btnFind = nullptr;
    CIconButton* m_btnNewCommand = nullptr;
    CCuiListCtrl* m_listCommands = nullptr;

    CRightColumn m_rightColumn;

private:
    void CreateCustomizationListPane();
    void CreateCommandListPane();

    CTabPage& m_page;
    CSplitterBar* const m_splitterLeft;
    CSplitterBar* const m_splitterColumns;
    bool m_bCompact = false;
};
