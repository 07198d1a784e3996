#pragma once

#include "properties/PropertiesPane.h"

#include <QSize>

class CCuiComboBox;
class CCuiTreeCtrl;
class CSplitterBar;
class CTabPage;

/// The panes and controls of the Workspaces page and their layout: the customizations tree on the left, and the
/// workspaces tree above the properties on the right. The windows belong to the page, and report to it.
class CWorkspacePanes
{
public:
    explicit CWorkspacePanes(CTabPage& page);

    void OnSize(QSize size);

    StretchShrinkWnd* const m_paneCustomization;
    CCuiComboBox* const m_comboFiles;
    CCuiTreeCtrl* const m_treeCustomizations;

    StretchShrinkWnd* const m_paneWorkspaces;
    CCuiTreeCtrl* const m_treeWorkspaces;

    const PropertiesPane m_paneProperties;

private:
    void CreateCustomizationsPane(CTabPage& page);
    void CreateWorkspacesPane(CTabPage& page);

    CSplitterBar* const m_splitterLeft;
    CSplitterBar* const m_splitterRight;
};
