#pragma once

#include "controls/Notify.h"
#include "controls/tree/CuiTreeItem.h"
#include "model/Fwd.h"
#include "model/Ref.h"

#include <QObject>

#include <vector>

class CCuiToolBar;
class CCuiTreeCtrl;
class CCustSectionList;

/// Fills the strip of the toolbar preview from a toolbar, and is the link between its buttons and the tree: a click
/// selects the button's node, and a move is reported as two tree items. When the tree loses the toolbar's node
/// the strip goes too.
class CToolbarPreviewBuilder final : public QObject, private CNotifyWnd
{
    Q_OBJECT

public:
    /// Makes the strip, hidden, as a sibling of the panel preview, which it takes turns with.
    CToolbarPreviewBuilder(QWidget& panelPreview, CCuiTreeCtrl& tree, const CCustSectionList& sections);

    /// `record` is the node whose children are the toolbar's items: the toolbar's own, or a flyout's that shows it.
    void BuildToolbarPreview(const CuiTreeNode* record, CNyToolbar* toolbar);
    /// Whether the strip is on show with just the items that this toolbar has now, in their order.
    bool IsShowing(const CuiTreeNode* record, const CNyToolbar* toolbar) const;
    /// Empties and hides the strip.
    void Clear();

    /// The tree item of a button of the strip; null when it has none.
    QTreeWidgetItem* FindToolbarTreeItem(int button) const;

    CCuiToolBar* const m_toolbarPreview;

Q_SIGNALS:
    /// The user wants the element of `moved` right before, or right after, that of `neighbour` in the same toolbar,
    /// also when the neighbour is a flyout. Neither is null.
    void ButtonMoved(QTreeWidgetItem* moved, QTreeWidgetItem* neighbour, bool before);

private:
    int OnNotify(const Notification& notification) override;
    void Fill();
    bool HasToolbarChanged() const;
    void OnTreeItemsDeleted();

    QWidget& m_panelPreview;
    CCuiTreeCtrl& m_tree;
    const CCustSectionList& m_sections;

    CTreeItemRef m_hToolbarItem;
    CNyRef<CNyToolbar> m_pToolbar;
    /// The element of each button.
    std::vector<CNyRef<CNyToolbarItemBase>> m_previewButtons;
};

/// The flyout's own small image if it uses that, else the one of the first command in the toolbar that it shows.
QString GetFlyoutImageName(const CCustSectionList& sections, const CNyToolbarFlyout* flyout);
