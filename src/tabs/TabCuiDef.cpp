/*
 * Joins the tree, the command list, the shortcut list and the properties into one page and passes
 * events between them. Control notifications arrive in OnNotify and go to a handler by control and
 * code, while the parts report their own changes through signals that the constructor connects.
 * Context menus, delete keys and tree commands meet in OnContextMenuCommand, which confirms
 * deletions and brings the Apply button up to date. A first fill goes through ReloadAll, and later
 * ones can take the lighter RebuildTree.
 */
#include "tabs/TabCuiDef.h"

#include "base/ContextMenu.h"
#include "controls/ControlIds.h"
#include "controls/IconButton.h"
#include "controls/edits/CuiEdit.h"
#include "controls/grid/PropertiesList.h"
#include "controls/list/CuiListCtrl.h"
#include "controls/tree/CuiTreeCtrl.h"
#include "dragdrop/CommandDrag.h"
#include "files/ApplyButton.h"
#include "files/CustSectionList.h"
#include "properties/TabSelectorSetting.h"
#include "properties/editors/ButtonImageDlg.h"
#include "rules/Clipboard.h"
#include "rules/CommandImport.h"
#include "tabs/TreeNotify.h"
#include "tree/FileCombo.h"

// Members are initialized in the order of the class, not of this list. The command list takes
// widgets out of m_panes, so m_panes must stay declared before it. The sections are kept by
// reference and have to outlive the page.
CTabCuiDef::CTabCuiDef(QWidget* parent, CCustSectionList& sections, CFileSaver& saver)
    : CTabPage(parent),
      m_sections(sections),
      m_fileOperations(*this, sections, saver),
      m_commandList({.list = *m_panes.m_listCommands,
                     .comboCategories = *m_panes.m_comboCategories,
                     .editSearch = *m_panes.m_editSearch,
                     .btnFilter = *m_panes.m_btnFilter,
                     .comboFiles = *m_panes.m_comboFiles},
                    sections)
{
    ConnectButtons();
    ConnectLists();
    ConnectPreviews();
    connect(&m_fileOperations, &CFileOperations::FilesChanged, this, &CTabCuiDef::ReloadAll);
    connect(&m_fileOperations, &CFileOperations::FilePathChanged, &m_properties,
            &CElementProperties::ShowNodeProperties);
    // Reading the setting gives a new profile its key.
    ReadShowEmptyRibbonTabSelector();
}

CTabCuiDef::~CTabCuiDef()
{
    // The body runs before any member is destroyed, so notifications end while the panes and lists
    // that OnNotify reaches still exist.
    StopNotifications();
}

void CTabCuiDef::ConnectButtons()
{
    ConnectButton(m_panes.m_btnLoadPartial, [this] { m_fileOperations.LoadPartialCustomizationFile(); });
    ConnectButton(m_panes.m_btnSaveAll, [this] { m_fileOperations.SaveAllCustomizationFiles(); });
    ConnectButton(m_panes.m_btnFilter, [this] { m_commandList.ClearSearch(); });
    // The button's search leaves out the elements, whereas ID_CUI_FIND from a context menu runs
    // with the default options.
    ConnectButton(m_panes.m_btnFind, [this] { RunFindDialog(FindTab::kFind, {.searchElements = false}); });
    ConnectButton(m_panes.m_btnNewCommand, [this] { m_commandList.CreateNewCommand(); });
}

void CTabCuiDef::ConnectButton(QAbstractButton* button, std::function<void()> handler)
{
    // The Apply button is updated after the handler has returned, so that it reflects what the
    // handler did. With the page as context, the connection ends with the page.
    connect(button, &QAbstractButton::clicked, this, [this, handler = std::move(handler)] {
        handler();
        UpdateApplyButton(this);
    });
}

// The properties follow whichever list spoke last: a chosen command row shows the command, and a
// lost selection falls back to the tree's node. Selections and renamings in the tree go through
// the page instead, because they touch several parts in a fixed order.
void CTabCuiDef::ConnectLists()
{
    connect(&m_commandList, &CCommandList::RowChosen, &m_properties, &CElementProperties::ShowCommandProperties);
    connect(&m_commandList, &CCommandList::SelectionLost, &m_properties, &CElementProperties::ShowNodeProperties);
    connect(&m_commandList, &CCommandList::CommandRenamed, &m_properties, &CElementProperties::OnCommandRenamed);
    connect(&m_commandList, &CCommandList::CommandsChanged, &m_context, &EditContext::RefreshTrees);
    connect(&m_shortcutList, &CShortcutList::KeysChanged, &m_properties, &CElementProperties::RefreshPage);
    connect(&m_properties, &CElementProperties::FileRenamed, this, &CTabCuiDef::OnFileRenamed);
    connect(&m_context, &EditContext::ItemSelected, this, &CTabCuiDef::OnElementEdited);
    connect(&m_context, &EditContext::ItemRenamed, this, &CTabCuiDef::OnElementRenamed);
    connect(&m_context, &EditContext::ShortcutsChanged, &m_shortcutList, &CShortcutList::FillShortcutList);
}

void CTabCuiDef::ConnectPreviews()
{
    // Edits made in the previews are handed to m_drops. bind_front fixes the object and leaves the
    // signal's arguments to be passed on.
    const CPreviewPane& previews = m_properties.GetPreviews();
    connect(previews.m_panelPreview, &CCuiPanelPreviewWnd::ElementSelected, this,
            std::bind_front(&CElementDrops::OnSelectElementMessage, &m_drops));
    connect(previews.m_panelPreview, &CCuiPanelPreviewWnd::PanelChanged, this,
            [this] { m_drops.OnPanelPreviewChanged(); });
    connect(&previews.m_toolbarBuilder, &CToolbarPreviewBuilder::ButtonMoved, this,
            std::bind_front(&CElementDrops::OnToolbarPreviewDrop, &m_drops));
}

void CTabCuiDef::ShowExpandedLayout()
{
    m_panes.ShowExpandedLayout();
    // The root has to be selected before the next call, which shows the properties of the tree's
    // selection.
    m_panes.m_tree->SelectItemQuiet(m_synchronizer.GetRootItem());
    m_properties.ShowNodeProperties();
}

void CTabCuiDef::ReloadAll(int fileEntry)
{
    m_bFilled = true;
    // The file combo comes first because BuildTree looks fileEntry up in it.
    FillFileCombo(*m_panes.m_comboFiles, m_sections);
    m_commandList.FillCategoryCombo();
    // Building the tree changes no command, and takes longer than the command list's read on another thread.
    m_commandList.PrepareFill();
    m_shortcutList.FillShortcutList();
    m_buttonImages.CollectButtonImages();
    // The command list reads neither the tree nor the tree's threads' doing.
    BuildTree(fileEntry, [&] { m_commandList.FillCommandList({.fileData = fileEntry}); });
    m_properties.ShowNodeProperties();
}

void CTabCuiDef::RebuildTree()
{
    // Unlike ReloadAll, this collects no button images, and it hands the current category on to
    // the refilled combo.
    FillFileCombo(*m_panes.m_comboFiles, m_sections);
    m_commandList.FillCategoryCombo(m_panes.m_comboCategories->currentIndex());
    m_commandList.RefillCommandList();
    m_shortcutList.FillShortcutList();
    ShowTree(kAllFilesEntry);
}

void CTabCuiDef::RebuildFromFiles()
{
    // A page that was never filled needs ReloadAll, since RebuildTree leaves out the button
    // images.
    if (m_bFilled)
        RebuildTree();
    else
        ReloadAll();
}

void CTabCuiDef::ShowSelection()
{
    m_properties.ShowNodeProperties();
}

void CTabCuiDef::ShowTree(int fileEntry)
{
    BuildTree(fileEntry);
    m_properties.ShowNodeProperties();
}

void CTabCuiDef::BuildTree(int fileEntry, const std::function<void()>& meanwhile)
{
    // fileEntry is the data of a combo entry, not its position. If no entry has it, findData gives
    // -1 and the combo shows no selection.
    m_panes.m_comboFiles->setCurrentIndex(m_panes.m_comboFiles->findData(fileEntry));
    m_synchronizer.BuildCustomizationTree(fileEntry, meanwhile);
}

void CTabCuiDef::CommitPendingEdit()
{
    m_panes.m_rightColumn.m_paneProperties.propList->CommitPendingEdit();
    CTabPage::CommitPendingEdit();
}

int CTabCuiDef::OnNotify(const Notification& notification)
{
    // The tree, the lists and the property grid give back a result of their own, which must be
    // returned to the sender. The combos and the search box have none and end in 0.
    switch (notification.controlId) {
    case IDC_CUI_TREE:
        return OnTreeNotify(notification.code);
    case IDC_COMMAND_LIST:
        return OnCommandListNotify(notification.code);
    case IDC_SHORTCUT_LIST:
        return OnShortcutListNotify(notification.code);
    case IDC_PROPERTIES:
        return m_properties.OnGridNotify(notification);
    case IDC_FILE_COMBO:
        OnFileComboSelChange();
        break;
    case IDC_COMMAND_CATEGORY:
        m_commandList.OnCategoryComboSelChange();
        break;
    case IDC_COMMAND_SEARCH:
        m_commandList.OnCommandSearchChanged();
        break;
    }
    return 0;
}

int CTabCuiDef::OnTreeNotify(int code)
{
    // The lambdas read the state when they are called, so a drop takes the command that is current
    // at that moment.
    return RouteElementTreeNotify(
        code, m_commands,
        {.runCommand = [this](std::optional<ContextCommandId> id) { OnContextMenuCommand(id); },
         .drop = [this] { m_drops.OnTreeDrop(m_commandList.GetCurrentCommand()); },
         .selectionChanged = [this] { m_properties.ShowNodeProperties(); }});
}

int CTabCuiDef::OnCommandListNotify(int code)
{
    switch (code) {
    case CLN_BEGINDRAG:
        OnCommandListBeginDrag(m_commandList.GetCurrentCommand(), *m_panes.m_tree);
        break;
    case CLN_SELCHANGED:
        m_properties.ShowCommandProperties();
        break;
    case CLN_ENDEDIT:
        return m_commandList.OnCommandListEndEdit();
    case CLN_CONTEXTMENU:
        OnContextMenuCommand(m_commandList.OnCommandListContextMenu());
        break;
    case CLN_DELETEKEY:
        // The key takes the same way as the menu entry, so both pass the same check for a
        // confirmation.
        OnContextMenuCommand(ID_CUI_COMMAND_DELETE);
        break;
    case CLN_MENUKEY:
        OnContextMenuCommand(m_commandList.OnCommandListMenuKey());
        break;
    }
    return 0;
}

int CTabCuiDef::OnShortcutListNotify(int code)
{
    switch (code) {
    case CLN_SELCHANGED:
        m_properties.ShowShortcutListProperties();
        break;
    case CLN_ENDEDIT:
        return m_shortcutList.OnShortcutListEndEdit();
    case CLN_CONTEXTMENU:
        OnContextMenuCommand(m_shortcutList.OnShortcutListContextMenu());
        break;
    case CLN_DELETEKEY:
        // Without a current shortcut the key does nothing, and no confirmation can come up.
        if (m_shortcutList.GetCurrentShortcut())
            OnContextMenuCommand(ID_CUI_SHORTCUT_LIST_DELETE);
        break;
    }
    return 0;
}

void CTabCuiDef::OnFileComboSelChange()
{
    m_commandList.RefillCommandList();
    // The combo already stands on the chosen entry, and its data says which file the tree is to
    // show.
    ShowTree(m_panes.m_comboFiles->currentData().toInt());
}

void CTabCuiDef::EditButtonImage()
{
    const CNyRef<CNyMenuMacro> command = m_commandList.GetCurrentCommand();
    // With no current command, or when the dialog doesn't report success, the row and the
    // properties stay as they are.
    if (!command || !CButtonImageDlg(this, m_sections, m_buttonImages, *command).DoModal())
        return;
    m_commandList.RefreshCommandRow(command);
    m_properties.RefreshPage();
}

void CTabCuiDef::OnFileRenamed()
{
    // Refilling the combo loses its selection, so the position is noted before and set again
    // after. The lists only refresh their texts, as a new file name changes none of their rows.
    const int shownFiles = m_panes.m_comboFiles->currentIndex();
    FillFileCombo(*m_panes.m_comboFiles, m_sections);
    m_panes.m_comboFiles->setCurrentIndex(shownFiles);
    m_commandList.FillCategoryCombo(m_panes.m_comboCategories->currentIndex());
    m_commandList.RefreshNames();
    m_shortcutList.RefreshTexts();
    // Flyouts name the files of their toolbars.
    m_context.RefreshTrees();
}

void CTabCuiDef::OnElementEdited(QTreeWidgetItem* selected)
{
    // The page selects its command in the list, so the row must be there first.
    m_commandList.ShowImportedCommands();
    m_properties.ShowItemProperties(selected);
}

void CTabCuiDef::OnElementRenamed(const CuiTreeNode& node)
{
    if (node.kind == CuiNodeKind::kFile)
        OnFileRenamed();
    // A shortcut goes by the name of its command.
    if (const auto* shortcut = node.Object<CNyMenuAccelerator>()) {
        // The shortcut holds just the ID of its command, which is looked up in the shortcut's own
        // file. If it isn't found, there is no command whose name needs refreshing.
        if (CNyMenuMacro* command = FindMacroById(node.section, shortcut->GetMacroId()))
            m_properties.OnCommandRenamed(command);
    }
    // A tab's page keeps its values until it is shown again.
    if (node.kind != CuiNodeKind::kRibbonTab)
        m_properties.RefreshPage();
}

void CTabCuiDef::RunFindDialog(FindTab tab, SearchOptions options)
{
    // The context refers to the page's own parts. DoModal returns before the dialog and the
    // context go, so none of them is left dangling.
    const FindContext context{.synchronizer = m_synchronizer,
                              .mainSection = m_sections.GetMainSection(),
                              .options = options,
                              .commandList = &m_commandList,
                              .shortcutList = &m_shortcutList,
                              .properties = &m_properties};
    CFindReplaceDlg(this, context, tab).DoModal();
}

void CTabCuiDef::OnContextMenuCommand(std::optional<ContextCommandId> id)
{
    // No choice, or a deletion that the user declines, ends here and leaves the Apply button
    // alone. Past this point each command reaches the update at the end.
    if (!id || (IsDeleteCommand(*id) && !ConfirmDeleteCommand(this, *id)))
        return;
    switch (*id) {
    case ID_CUI_FIND:
        RunFindDialog(FindTab::kFind);
        break;
    case ID_CUI_REPLACE:
        RunFindDialog(FindTab::kReplace);
        break;
    case ID_CUI_FILE_LOAD_PARTIAL:
        m_fileOperations.LoadPartialCustomizationFile();
        break;
    case ID_CUI_FILE_UNLOAD:
        // GetSelectedFile may give null here and in the next three cases, which the file
        // operations accept.
        m_fileOperations.UnloadPartialFile(GetSelectedFile());
        break;
    case ID_CUI_FILE_SAVE_AS:
        m_fileOperations.SavePartialFileAs(GetSelectedFile());
        break;
    case ID_CUI_FILE_RESET:
        m_fileOperations.ResetFileToInstalled(GetSelectedFile());
        break;
    case ID_CUI_FILE_RESTORE:
        m_fileOperations.RestoreFileFromBackup(GetSelectedFile());
        break;
    case ID_CUI_COMMAND_NEW:
        m_commandList.CreateNewCommand();
        break;
    case ID_CUI_COMMAND_RENAME:
        m_panes.m_listCommands->BeginCellEdit();
        break;
    case ID_CUI_COMMAND_DELETE:
        m_commandList.DeleteSelectedCommands();
        break;
    case ID_CUI_COMMAND_DUPLICATE:
        m_commandList.DuplicateSelectedCommand();
        break;
    case ID_CUI_COMMAND_EDIT_IMAGE:
        EditButtonImage();
        break;
    case ID_CUI_COMMAND_COPY:
        m_commandList.CopySelectedCommands();
        break;
    case ID_CUI_SHORTCUT_LIST_DELETE:
        m_commands.OnDeleteAccelerator(m_shortcutList.GetCurrentShortcut());
        break;
    case ID_CUI_TOOLBAR_PASTE:
        // With nothing on the clipboard, pasting puts the command list's current command at the
        // tree's current item, as if it had been dropped there. Otherwise it runs as an ordinary
        // element command.
        if (GetClipboardKind() == kClipNone)
            m_drops.DropCommandOnTree(m_commandList.GetCurrentCommand(), m_panes.m_tree->currentItem());
        else
            m_commands.Run(*id);
        break;
    default:
        // Whatever isn't handled above is a command on the tree's elements.
        m_commands.Run(*id);
        break;
    }
    UpdateApplyButton(this);
}

QWidget* CTabCuiDef::GetWorkControl() const
{
    if (m_panes.IsCompact())
        return m_panes.m_listCommands;
    return m_panes.m_tree;
}

CNyCustSection* CTabCuiDef::GetSelectedFile() const
{
    // Any node leads to the file it belongs to, not just a file's own node. The result is null if
    // nothing is selected or the item has no node.
    const CuiTreeNode* node = GetNode(m_panes.m_tree->currentItem());
    return node ? node->section.Get() : nullptr;
}
