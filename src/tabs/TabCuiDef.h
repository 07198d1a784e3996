#pragma once

#include "commands/EditContext.h"
#include "commands/ElementCommands.h"
#include "controls/panes/TabPage.h"
#include "dragdrop/ElementDrops.h"
#include "lists/ButtonImages.h"
#include "lists/CommandList.h"
#include "lists/ShortcutList.h"
#include "properties/ElementProperties.h"
#include "search/FindReplaceDlg.h"
#include "tabs/ElementsPanes.h"
#include "tabs/FileOperations.h"
#include "tree/TreeSynchronizer.h"

#include <functional>

class CCustSectionList;
class CFileSaver;
class QAbstractButton;

/// The Elements page: the tree of the loaded files, the command list, and the properties of what is selected.
class CTabCuiDef final : public CTabPage
{
public:
    /// Empty until it is filled: at once when the dialog opens on it, or when it first comes into view, since it may
    /// never. So it can be made while the working copies are.
    CTabCuiDef(QWidget* parent, CCustSectionList& sections, CFileSaver& saver);
    ~CTabCuiDef() override;

    /// For the dialog that opens on this page, once the working copies are there.
    void Fill() { ReloadAll(); }

    void ShowExpandedLayout();
    void ShowCollapsedLayout() { m_panes.ShowCollapsedLayout(); }
    int GetRightColumnWidth() const { return m_panes.GetRightColumnWidth(); }

    /// Shows the main file with its partial files anew, and refills the lists: another page may have edited them.
    void RebuildTree();

    void CommitPendingEdit() override;
    const CElementProperties& GetProperties() const { return m_properties; }

private:
    void RebuildFromFiles() override;
    void ShowSelection() override;

    void ConnectButtons();
    void ConnectButton(QAbstractButton* button, std::function<void()> handler);
    void ConnectLists();
    void ConnectPreviews();

    /// Fills the whole page afresh after the set of working copies has changed. The entry of the file combo says
    /// which of them the tree and the command list show.
    void ReloadAll(int fileEntry = kAllFilesEntry);
    void ShowTree(int fileEntry);
    /// Without the properties of its selection.
    /// `meanwhile` as CTreeSynchronizer::BuildCustomizationTree runs it.
    void BuildTree(int fileEntry, const std::function<void()>& meanwhile = {});

    int OnNotify(const Notification& notification) override;
    int OnTreeNotify(int code);
    int OnCommandListNotify(int code);
    int OnShortcutListNotify(int code);
    void OnFileComboSelChange();
    void EditButtonImage();
    void RunFindDialog(FindTab tab, SearchOptions options = {});
    void OnFileRenamed();
    void OnElementEdited(QTreeWidgetItem* selected);
    void OnElementRenamed(const CuiTreeNode& node);
    /// Runs what was chosen from a context menu, if anything was.
    void OnContextMenuCommand(std::optional<ContextCommandId> id);
    CNyCustSection* GetSelectedFile() const;
    void OnSize(QSize size) override { m_panes.OnSize(size); }
    QWidget* GetWorkControl() const override;

    CCustSectionList& m_sections;
    CFileOperations m_fileOperations;
    CElementsPanes m_panes{*this};
    CTreeSynchronizer m_synchronizer{*m_panes.m_tree, m_sections};
    EditContext m_context{*this, m_synchronizer, EditTab::kElements};
    CElementCommands m_commands{m_context};
    CElementDrops m_drops{m_context};
    CCommandList m_commandList;
    CShortcutList m_shortcutList{*m_panes.m_rightColumn.m_listShortcuts, m_sections};
    CButtonImages m_buttonImages{m_sections};
    CElementProperties m_properties{*this, m_panes.m_rightColumn, m_synchronizer, m_commandList, m_shortcutList};
    bool m_bFilled = false;
};
