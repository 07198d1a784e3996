/*
 * Routes the notifications of two trees, a file combo and a property list to the objects that edit
 * workspaces, then refreshes the views that an edit touches. One state steers much of it: the
 * workspace held by m_customizeMode, null outside customize mode, decides what the right tree is
 * rooted at, whether the combo is enabled and which menus, keys and drags work. It changes through
 * SetCustomizedWorkspace, or the combo and the tree would not follow. Commands chosen by menu or
 * key end in OnContextMenuCommand, which confirms deletes, runs the command and updates Apply.
 */
#include "workspaces/TabWorkSpace.h"

#include "base/ContextMenu.h"
#include "base/strings/Menus.h"
#include "controls/ControlIds.h"
#include "controls/edits/CuiEdit.h"
#include "controls/grid/PropertiesList.h"
#include "controls/tree/CuiTreeCtrl.h"
#include "files/ApplyButton.h"
#include "files/CustSectionList.h"
#include "model/Workspaces.h"
#include "rules/Collections.h"
#include "services/LoadedSections.h"
#include "tree/FileCombo.h"
#include "workspaces/WorkspaceDrops.h"
#include "workspaces/WorkspaceNodes.h"

namespace {

/// A file that the host can't find keeps its stored path, and so shows as unresolved.
std::optional<QString> LocateThroughHost(const CNyCustSection&, const QString& storedPath)
{
    QString found;
    return qvedFindFile(storedPath, found) == kHostFound ? found : storedPath;
}

} // namespace

CTabWorkSpace::CTabWorkSpace(QWidget* parent, CCustSectionList& sections) : CTabPage(parent), m_sections(sections)
{
    // Commands work on the context and don't know the property list, so its signals carry their
    // effect there: a new selection shows another node's properties, a rename just updates the
    // values.
    connect(&m_context, &EditContext::ItemSelected, this, [this] { m_properties.ShowSelectedProperties(); });
    connect(&m_context, &EditContext::ItemRenamed, this, [this] { m_properties.UpdateValues(); });
}

CTabWorkSpace::~CTabWorkSpace()
{
    // The members are destroyed after this body, and the child widgets later still by the QWidget
    // base. A notification sent in between would reach members that are gone.
    StopNotifications();
}

void CTabWorkSpace::ReloadFiles()
{
    // The combo comes first because the left tree is built for its current entry. Leaving
    // customize mode also rebuilds the right tree, even if the mode was off, and drops the pointer
    // to a workspace that may have been replaced.
    FillFileCombo(*m_panes.m_comboFiles, m_sections);
    RebuildCustomizationsTree();
    LeaveCustomizeMode();
}

void CTabWorkSpace::ShowSelection()
{
    m_properties.ShowSelectedProperties();
}

QWidget* CTabWorkSpace::GetWorkControl() const
{
    return m_panes.m_treeCustomizations;
}

void CTabWorkSpace::CommitPendingEdit()
{
    m_panes.m_paneProperties.propList->CommitPendingEdit();
    CTabPage::CommitPendingEdit();
}

void CTabWorkSpace::RebuildCustomizationsTree()
{
    // The file is identified by the entry's data, not by its row. Without a current entry the data
    // is an invalid QVariant, which toInt turns into 0.
    const int fileEntry = m_panes.m_comboFiles->currentData().toInt();
    m_customizations.BuildFileTree(kCustomizationsFileNode, fileEntry, LocateThroughHost);
}

void CTabWorkSpace::RefreshWorkspacesTree()
{
    if (IsCustomizing())
        m_workspaces.ShowRoot(kCustomizedWorkspaceNode, m_customizeMode.GetWorkspace());
    else
        m_workspaces.ShowRoot(kWorkspacesNode, WorkspacesOf(m_sections.GetMainSection()));
    // The rebuilt tree may have another selection, or none, so the property list has to follow.
    m_properties.ShowSelectedProperties();
}

void CTabWorkSpace::EnterCustomizeMode(QTreeWidgetItem* item)
{
    // A node of another type gives a null object here, which has the same effect as leaving the
    // mode.
    if (const CuiTreeNode* node = GetNode(item))
        SetCustomizedWorkspace(node->Object<CNyWorkspace>());
}

void CTabWorkSpace::SetCustomizedWorkspace(CNyWorkspace* workspace)
{
    // The mode has to be set before the refresh, which picks its root by IsCustomizing. The file
    // can't be switched while a workspace is held.
    m_panes.m_comboFiles->setEnabled(!workspace);
    m_customizeMode.SetWorkspace(workspace);
    RefreshWorkspacesTree();
}

int CTabWorkSpace::OnNotify(const Notification& notification)
{
    switch (notification.controlId) {
    case IDC_WS_WORKSPACES_TREE:
        // The trees' label edits and the list's value changes are answered through the result; the
        // other controls get 0.
        return OnWorkspaceTreeNotify(notification.code);
    case IDC_PROPERTIES:
        return OnPropertiesNotify(notification);
    case IDC_WS_CUSTOMIZATIONS_TREE:
        OnCustomizationTreeNotify(notification.code);
        break;
    case IDC_FILE_COMBO:
        RebuildCustomizationsTree();
        break;
    }
    return 0;
}

void CTabWorkSpace::OnCustomizationTreeNotify(int code)
{
    if (code == CTN_BEGINDRAG) {
        OnTreeBeginDrag(*m_panes.m_treeCustomizations);
    } else if (code == CTN_CHECKCLICK) {
        // The check box changes the workspace first; the right tree is then rebuilt from the
        // result.
        m_customizeMode.OnCustomizationTreeCheckChanged();
        RefreshWorkspacesTree();
        UpdateApplyButton(this);
    }
}

int CTabWorkSpace::OnWorkspaceTreeNotify(int code)
{
    switch (code) {
    case CTN_ENDLABELEDIT:
        return m_commands.OnTreeEndLabelEdit();
    case CTN_SELCHANGED:
        m_properties.ShowSelectedProperties();
        break;
    case CTN_RCLICK:
        // A right click is handled in both modes, since its menu holds the way out of customize
        // mode. The Delete and menu keys below do nothing in that mode.
        OnContextMenuCommand(OnWorkspaceTreeContextMenu());
        break;
    case CTN_DELETEKEY:
        if (!IsCustomizing())
            OnContextMenuCommand(m_commands.OnTreeDeleteKey());
        break;
    case CTN_MENUKEY:
        if (!IsCustomizing())
            OnContextMenuCommand(m_commands.OnTreeMenuKey());
        break;
    case CTN_BEGINDRAG:
        OnTreeBeginDrag(*m_panes.m_treeWorkspaces);
        break;
    case CTN_DROP:
        // The drop doesn't tell whether it changed something, so Apply is updated even after a
        // refused one.
        OnWorkspaceTreeDrop(m_context);
        UpdateApplyButton(this);
        break;
    }
    return 0;
}

int CTabWorkSpace::OnPropertiesNotify(const Notification& notification)
{
    const PropertiesEdit& cell = *GetValueCell(notification);
    if (notification.code == PLN_VALUECHANGED)
        return m_properties.OnPropertyValueChanged(cell);
    if (notification.code == PLN_SELECT)
        m_properties.OnPropertySelected(cell);
    return 0;
}

void CTabWorkSpace::OnTreeBeginDrag(CCuiTreeCtrl& tree) const
{
    // In customize mode a drag is ended as soon as it begins, in either tree.
    if (IsCustomizing())
        tree.EndDrag();
    else
        tree.OfferDragToOtherTree();
}

std::optional<ContextCommandId> CTabWorkSpace::OnWorkspaceTreeContextMenu()
{
    if (!IsCustomizing())
        return m_commands.OnTreeContextMenu();
    CContextMenu menu(this);
    menu.Add(kStrMenuExitCustomizeWorkspaceMode, ID_CUI_WORKSPACE_EXIT_CUSTOMIZE);
    return menu.Track(m_panes.m_treeWorkspaces->m_ptRightClick);
}

void CTabWorkSpace::OnContextMenuCommand(std::optional<ContextCommandId> id)
{
    // Nothing was chosen, or the user declined the delete: return before Apply is touched.
    if (!id || (IsDeleteCommand(*id) && !ConfirmDeleteCommand(this, *id)))
        return;
    // The page handles the two mode commands itself. Run of m_workspaceCommands gives false for an
    // id it doesn't know, and just then m_commands gets it; a paste of a workspace, for example,
    // stops at the first and a rename goes on to the second.
    if (id == ID_CUI_WORKSPACE_CUSTOMIZE)
        EnterCustomizeMode(m_panes.m_treeWorkspaces->currentItem());
    else if (id == ID_CUI_WORKSPACE_EXIT_CUSTOMIZE)
        LeaveCustomizeMode();
    else if (!m_workspaceCommands.Run(*id))
        m_commands.Run(*id);
    // A workspace from another file brings its elements along.
    if (id == ID_CUI_WORKSPACE_PASTE)
        m_customizations.RefreshTreeItem(m_customizations.GetRootItem());
    UpdateApplyButton(this);
}
