#pragma once

#include "controls/ribbon/CuiPanelPreviewWnd.h"
#include "controls/toolbar/ToolbarPreviewBuilder.h"

class StretchShrinkWnd;

/// The two previews that take turns in the pane above the properties: a toolbar's strip and a ribbon panel.
class CPreviewPane
{
public:
    CPreviewPane(StretchShrinkWnd& pane, CCuiTreeCtrl& tree, const CCustSectionList& sections);

    /// `node` is the one whose children are the toolbar's items. A strip that shows these very items stays, unless
    /// `rebuild` is set.
    void ShowToolbar(const CuiTreeNode* node, CNyToolbar* toolbar, bool rebuild);
    void ShowPanel(CNyRibbonPanelSource* panel, bool editable);
    void Clear();

    // The page connects to their signals.
    CCuiPanelPreviewWnd* const m_panelPreview;
    CToolbarPreviewBuilder m_toolbarBuilder;
};
