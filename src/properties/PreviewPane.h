#pragma once

#include "controls/CuiPanelPreviewWnd.h"
#include "controls/ToolbarPreviewBuilder.h"
#include "model/RibbonItems.h"

#include <QObject>

class StretchShrinkWnd;

/// The two previews that take turns in the pane above the properties: a toolbar's strip and a ribbon panel. It passes
/// on what the user does in them.
class CPreviewPane final : public QObject, private CPanelPreviewOwner, private CToolbarPreviewOwner
{
    Q_OBJECT

public:
    CPreviewPane(StretchShrinkWnd& pane, CCuiTreeCtrl& tree, const CCustSectionList& sections);

    /// `node` is the one whose children are the toolbar's items. A strip that shows these very items stays, unless
    /// `rebuild` is set.
    void ShowToolbar(const CuiTreeNode* node, CNyToolbar* toolbar, bool rebuild);
    void ShowPanel(CNyRibbonPanelSource* panel, bool editable);
    void Clear();

Q_SIGNALS:
    /// Null for a click on nothing.
    void PanelItemClicked(CNyRibbonItem* item);
    /// The preview has moved or inserted an item of its panel.
    void PanelChanged();
    /// The user wants a toolbar item right before, or right after, another one of the same toolbar.
    void ToolbarItemDropped(QTreeWidgetItem* moved, QTreeWidgetItem* neighbour, bool before);

private:
    void OnSelectElementMessage(CNyRibbonItem* item) override { Q_EMIT PanelItemClicked(item); }
    void OnPanelPreviewChanged(CNyRibbonItem*) override { Q_EMIT PanelChanged(); }
    void OnToolbarPreviewDrop(QTreeWidgetItem* moved, QTreeWidgetItem* neighbour, bool before) override
    {
        Q_EMIT ToolbarItemDropped(moved, neighbour, before);
    }

    CCuiPanelPreviewWnd* const m_panelPreview;
    CToolbarPreviewBuilder m_toolbarBuilder;
};
