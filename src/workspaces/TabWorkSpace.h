#pragma once

#include "commands/EditContext.h"
#include "commands/ElementCommands.h"
#include "controls/panes/TabPage.h"
#include "workspaces/CustomizeMode.h"
#include "workspaces/WorkspaceCommands.h"
#include "workspaces/WorkspacePanes.h"
#include "workspaces/WorkspaceProperties.h"

/// The Workspaces page: which elements of the loaded files each workspace of the main file shows.
class CTabWorkSpace final : public CTabPage
{
public:
    /// The trees stay empty until the page is first shown.
    CTabWorkSpace(QWidget* parent, CCustSectionList& sections);
    ~CTabWorkSpace() override;

    /// For each time that the page is shown: another page may have edited or replaced the working copies.
    void ReloadFiles();

    void CommitPendingEdit() override;
    const CWorkspaceProperties& GetProperties() const { return m_properties; }

private:
    void RebuildFromFiles() override { ReloadFiles(); }
    void ShowSelection() override;

    void RebuildCustomizationsTree();
    void RefreshWorkspacesTree();
    void EnterCustomizeMode(QTreeWidgetItem* item);
    void LeaveCustomizeMode() { SetCustomizedWorkspace(nullptr); }
    void SetCustomizedWorkspace(CNyWorkspace* workspace);
    bool IsCustomizing() const { return m_customizeMode.GetWorkspace() != nullptr; }

    int OnNotify(const Notification& notification) override;
    void OnCustomizationTreeNotify(int code);
    int OnWorkspaceTreeNotify(int code);
    int OnPropertiesNotify(const Notification& notification);
    void OnTreeBeginDrag(CCuiTreeCtrl& tree) const;
    std::optional<ContextCommandId> OnWorkspaceTreeContextMenu();
    /// Runs what was chosen from a context menu, if anything was.
    void OnContextMenuCommand(std::optional<ContextCommandId> id);
    void OnSize(QSize size) override { m_panes.OnSize(size); }
    QWidget* GetWorkControl() const override;

    CCustSectionList& m_sections;
    CWorkspacePanes m_panes{*this};
    CTreeSynchronizer m_customizations{*m_panes.m_treeCustomizations, m_sections};
    CTreeSynchronizer m_workspaces{*m_panes.m_treeWorkspaces, m_sections};
    EditContext m_context{*this, m_workspaces, EditTab::kWorkspaces};
    CElementCommands m_commands{m_context};
    CWorkspaceCommands m_workspaceCommands{m_context};
    CCustomizeMode m_customizeMode{*m_panes.m_treeCustomizations, m_sections};
    CWorkspaceProperties m_properties{*this, *m_panes.m_treeWorkspaces, m_panes.m_paneProperties};
};
