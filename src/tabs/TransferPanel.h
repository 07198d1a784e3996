#pragma once

#include "commands/EditContext.h"
#include "commands/ElementCommands.h"
#include "controls/ControlIds.h"
#include "dragdrop/ElementDrops.h"
#include "model/Fwd.h"
#include "tabs/RecentFiles.h"
#include "tree/TreeSynchronizer.h"
#include "workspaces/WorkspaceCommands.h"
#include "workspaces/WorkspaceDrops.h"

#include <QStringList>

#include <memory>

class CCuiComboBox;
class CCustSectionList;
class CFileSaver;
class CTabPage;
class StretchShrinkWnd;

/// One side of the Transfer page: a pane with a file combo, the buttons New, Open and Save, and the tree of one file.
/// That file is either the main working copy or one that only this panel holds. The windows belong to the page, and
/// the combo and the tree report to it.
class CTransferPanel
{
public:
    struct ControlIds
    {
        ControlId combo;
        const char* comboName;
        ControlId tree;
        const char* treeName;
    };

    /// Starts on the main working copy or else on a new file, and shows nothing until Refresh.
    CTransferPanel(CTabPage& page, const ControlIds& ids, CCustSectionList& sections, CFileSaver& saver, bool showsMain,
                   CRecentFileList recent);
    ~CTransferPanel();
    Q_DISABLE_COPY_MOVE(CTransferPanel)

    /// Makes the two panels partners: elements can be dragged between them, and they never show the same file.
    static void Link(CTransferPanel& left, CTransferPanel& right);

    StretchShrinkWnd& GetPane() const { return *m_pane; }
    /// The other panel starts with a copy.
    const CRecentFileList& GetRecentFiles() const { return m_recent; }

    /// Brings combo, caption and tree in step with the file.
    void Refresh();
    void OnFileComboSelChange();
    int OnTreeNotify(int code);

    /// Whether the file is the panel's own, has a path, and has changes that aren't saved there.
    bool IsPanelFileModified() const;
    /// Asks for a name when the file has none. False when the user backs out or, after a message, when writing fails.
    bool SavePanelFile();

    CCuiTreeCtrl& GetTree() const { return m_synchronizer.GetTree(); }

private:
    /// Never null. The main working copy is looked up on each call, because Reset and Restore replace it.
    CNyCustSection* GetSection() const;

    void CreateControls(const ControlIds& ids);
    void FillFileCombo();
    /// Runs what was chosen from the tree's context menu, if anything was.
    void OnContextMenuCommand(std::optional<ContextCommandId> id);

    void NewPanelFile();
    void OpenPanelFile();
    void SwitchPanelFile(const QString& path);
    bool SaveNewFile();

    /// Offers to save what would be lost with the file. False when the panel must stay on it.
    bool MayLeaveFile();
    /// Tells the user when it is.
    bool IsOnOtherPanel(const QString& path) const;
    bool IsMainPath(const QString& path) const;
    /// Moves to the main working copy, if that is its path, or else to the file on disk, if that can be read.
    void ShowPath(const QString& path);
    /// Null stands for the main working copy.
    void ShowFile(std::unique_ptr<CNyCustSection> file);

    CTabPage& m_page;
    CCustSectionList& m_sections;
    CFileSaver& m_saver;
    CTransferPanel* m_pOther = nullptr;

    StretchShrinkWnd* const m_pane;
    CCuiComboBox* const m_combo;
    CTreeSynchronizer m_synchronizer;
    EditContext m_context;
    CElementCommands m_commands{m_context};
    CWorkspaceCommands m_workspaceCommands{m_context};
    CElementDrops m_drops{m_context, MoveWorkspaceItem};

    /// Null while the panel shows the main working copy.
    std::unique_ptr<CNyCustSection> m_pOwnSection;
    CRecentFileList m_recent;
};
