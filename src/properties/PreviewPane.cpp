#include "properties/PreviewPane.h"

#include "controls/panes/StretchShrinkWnd.h"

#include <QGridLayout>
#include <QScrollArea>

namespace {

/// The parent of the previews. It fills the pane, and scrolls when the preview on show is larger than that.
QWidget* CreateCanvas(StretchShrinkWnd& pane)
{
    auto* area = new QScrollArea(pane.m_client);
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    area->setWidget(new QWidget);
    area->widget()->setAutoFillBackground(false);
    pane.AddAnchoredChild({.wnd = area, .left = 0, .top = 0, .right = 0, .bottom = 0});
    return area->widget();
}

} // namespace
#include "controls/toolbar/CuiToolBar.h"

CPreviewPane::CPreviewPane(StretchShrinkWnd& pane, CCuiTreeCtrl& tree, const CCustSectionList& sections)
    : m_panelPreview(new CCuiPanelPreviewWnd(CreateCanvas(pane))), m_toolbarBuilder(*m_panelPreview, tree, sections)
{
    m_panelPreview->setObjectName("IDC_PANEL_PREVIEW");
    m_panelPreview->m_pSections = &sections;
    m_panelPreview->hide();

    auto* layout = new QGridLayout(m_panelPreview->parentWidget());
    layout->setContentsMargins({});
    layout->addWidget(m_panelPreview, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(m_toolbarBuilder.m_toolbarPreview, 0, 0, Qt::AlignCenter);
    pane.FollowCaptionInTabOrder({m_panelPreview, m_toolbarBuilder.m_toolbarPreview});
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
