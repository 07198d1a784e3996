#include "properties/PreviewPane.h"

#include "controls/panes/StretchShrinkWnd.h"
#include "controls/toolbar/CuiToolBar.h"

CPreviewPane::CPreviewPane(StretchShrinkWnd& pane, CCuiTreeCtrl& tree, const CCustSectionList& sections)
    : m_panelPreview(new CCuiPanelPreviewWnd(pane.m_client)), m_toolbarBuilder(*m_panelPreview, tree, sections)
{
    m_panelPreview->setObjectName("IDC_PANEL_PREVIEW");
    m_panelPreview->m_pSections = &sections;
    m_panelPreview->hide();
    pane.AddAnchoredChild({.wnd = m_toolbarBuilder.m_toolbarPreview, .centre = true});
}

void CPreviewPane::ShowToolbar(const CuiTreeNode* node, CNyToolbar* toolbar, bool rebuild)
{
    if (rebuild || !m_toolbarBuilder.IsShowing(node, toolbar))
        m_toolbarBuilder.BuildToolbarPreview(node, toolbar);
}

void CPreviewPane::ShowPanel(CNyRibbonPanelSource* panel, bool editable)
{
    m_toolbarBuilder.Clear();
    m_panelPreview->m_bEditable = editable;
    m_panelPreview->SetPanel(panel);
    m_panelPreview->setVisible(panel != nullptr);
}

void CPreviewPane::Clear()
{
    ShowPanel(nullptr, false);
}
