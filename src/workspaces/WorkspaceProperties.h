#pragma once

#include "controls/tree/CuiTreeItem.h"
#include "properties/PropertiesPane.h"
#include "properties/PropertyTable.h"

class CCuiTreeCtrl;
class PropertiesEdit;

/// The Properties pane of the Workspaces page. It shows the page of the selected workspace or reference, and writes
/// each edited value to the node whose page it is, wherever the selection has gone meanwhile.
class CWorkspaceProperties
{
public:
    CWorkspaceProperties(QWidget& page, CCuiTreeCtrl& tree, const PropertiesPane& pane);

    void ShowSelectedProperties();
    /// After the shown element was changed from outside the grid.
    void UpdateValues();

    void OnPropertySelected(const PropertiesEdit& cell) const;
    /// False refuses the value.
    bool OnPropertyValueChanged(const PropertiesEdit& cell);

    /// The page on show as the model is now; empty once its element is gone.
    PropertyTable MakeTable() const;

private:
    QWidget& m_page;
    CCuiTreeCtrl& m_tree;
    const PropertiesPane m_pane;
    CPropertyTableView m_view;
    CTreeItemRef m_hShownItem;
};
