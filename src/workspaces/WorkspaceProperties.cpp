/*
 * Shows one element's properties in the grid and carries edits back to it. The table is built anew
 * from the remembered tree item for each show, update and edit, so it follows the model as it
 * stands. Only ShowSelectedProperties moves that item, so it has to run when the selection
 * changes.
 */
#include "workspaces/WorkspaceProperties.h"

#include "controls/grid/PropertiesCells.h"
#include "controls/grid/PropertiesInfoShow.h"
#include "controls/grid/PropertiesList.h"
#include "controls/tree/CuiTreeCtrl.h"
#include "files/ApplyButton.h"
#include "properties/PropertyHelp.h"
#include "workspaces/WorkspacePages.h"

CWorkspaceProperties::CWorkspaceProperties(QWidget& page, CCuiTreeCtrl& tree, const PropertiesPane& pane)
    : m_page(page), m_tree(tree), m_pane(pane), m_view(*pane.propList)
{}

void CWorkspaceProperties::ShowSelectedProperties()
{
    // An edit finds its element through m_hShownItem, so a pending one has to be committed before
    // that moves to the new selection.
    m_pane.propList->CommitPendingEdit();
    m_hShownItem = m_tree.currentItem();
    m_view.Show(MakeTable());
    m_pane.propHelp->Clear();
}

void CWorkspaceProperties::UpdateValues()
{
    m_view.Update(MakeTable());
}

void CWorkspaceProperties::OnPropertySelected(const PropertiesEdit& cell) const
{
    ShowPropertyHelp(*m_pane.propHelp, cell);
}

bool CWorkspaceProperties::OnPropertyValueChanged(const PropertiesEdit& cell)
{
    const PropertyTable table = MakeTable();
    const PropertyRow* row = FindPropertyRow(table, cell.m_nPropertyId);
    if (!row || !row->write(cell.GetValue()))
        return false;
    // The element may store the value otherwise than it was typed.
    UpdateValues();
    UpdateApplyButton(&m_page);
    return true;
}

PropertyTable CWorkspaceProperties::MakeTable() const
{
    const CuiTreeNode* node = m_hShownItem.Node();
    return node ? MakeWorkspacePage(*node, &m_page) : PropertyTable();
}
