/*
 * Runs one side of the Transfer page, from building its controls to replacing the file that it
 * shows. The panel either holds a file of its own or, while m_pOwnSection is null, shows whatever
 * main working copy the section list has at that moment. A choice in the combo, New and Open first
 * pass the check for unsaved changes and end in ShowFile, which swaps the file, tells the saver
 * and refreshes combo, caption and tree. Link has to run before a file is chosen or first saved,
 * because those paths ask the other panel.
 */
#include "tabs/TransferPanel.h"

#include "base/ContextMenu.h"
#include "base/Icons.h"
#include "base/MessageBoxes.h"
#include "base/Text.h"
#include "base/strings/Common.h"
#include "base/strings/Messages.h"
#include "controls/IconButton.h"
#include "controls/edits/CuiEdit.h"
#include "controls/panes/PaneColumn.h"
#include "controls/panes/StretchShrinkWnd.h"
#include "controls/panes/TabPage.h"
#include "controls/tree/CuiTreeCtrl.h"
#include "files/ApplyButton.h"
#include "files/CustSectionList.h"
#include "files/FileLoading.h"
#include "files/FileSaver.h"
#include "platform/Paths.h"
#include "search/FindReplaceDlg.h"
#include "tabs/FilePrompts.h"
#include "tabs/NewFile.h"
#include "tabs/TreeNotify.h"
#include "tree/FileCombo.h"

#include <QFileInfo>
#include <QStandardItemModel>

#include <algorithm>

// Members are initialized in the order of their declaration: the combo and the tree need the
// pane's client as parent, and the context needs the finished synchronizer.
CTransferPanel::CTransferPanel(CTabPage& page, const ControlIds& ids, CCustSectionList& sections, CFileSaver& saver,
                               bool showsMain, CRecentFileList recent)
    : m_page(page),
      m_sections(sections),
      m_saver(saver),
      m_pane(new StretchShrinkWnd({}, {0, 0, kLeftColumnWidth, page.height()}, &page)),
      m_combo(new CCuiComboBox(m_pane->m_client)),
      m_synchronizer(*new CCuiTreeCtrl(m_pane->m_client), sections),
      m_context(page, m_synchronizer, EditTab::kTransfer),
      m_pOwnSection(showsMain ? nullptr : CreateNewFile()),
      m_recent(std::move(recent))
{
    m_saver.AddPanelFile(m_pOwnSection.get());
    CreateControls(ids);
}

// Defined here because unique_ptr needs the complete type of the file to delete it.
CTransferPanel::~CTransferPanel() = default;

void CTransferPanel::CreateControls(const ControlIds& ids)
{
    m_pane->SetCollapsible(false);
    m_combo->SetOwner(&m_page, ids.combo, ids.comboName);
    m_combo->setFixedHeight(CIconButton::kSize);
    m_pane->AddAnchoredChild({.wnd = m_combo, .left = 2, .top = 4, .right = 89});

    CCuiTreeCtrl& tree = GetTree();
    tree.SetOwner(&m_page, ids.tree, ids.treeName);
    tree.m_bRenameFlyoutsOnly = true;
    m_pane->AddAnchoredChild({.wnd = &tree, .left = 2, .top = 30, .right = 2, .bottom = 2});

    // The right offsets 59, 32 and 5 step by 27, and the combo stops at 89 to leave room, so one
    // more button means moving the combo's edge too. The handler's type is left open because
    // SavePanelFile returns bool and the others nothing.
    const auto addButton = [&](const char* name, int icon, const ResString& toolTip, int right, auto handler) {
        auto* button = new CIconButton(m_pane->m_client, name, icon, toolTip);
        m_pane->AddAnchoredChild({.wnd = button, .top = 3, .right = right});
        // The handler is captured by value, since a click comes long after addButton has returned.
        QObject::connect(button, &QToolButton::clicked, &m_page, [this, handler] { (this->*handler)(); });
        // The Tab key visits the tree last.
        QWidget::setTabOrder(button, &tree);
    };
    addButton("IDC_PANEL_NEW", kIconNewFile, kStrCreateNewFile, 59, &CTransferPanel::NewPanelFile);
    addButton("IDC_PANEL_OPEN", kIconOpenFile, kStrOpenFile, 32, &CTransferPanel::OpenPanelFile);
    addButton("IDC_PANEL_SAVE", kIconSaveFile, kStrSaveCurrentFile, 5, &CTransferPanel::SavePanelFile);
}

void CTransferPanel::Link(CTransferPanel& left, CTransferPanel& right)
{
    left.m_pOther = &right;
    right.m_pOther = &left;
    left.GetTree().m_pOtherTree = &right.GetTree();
    right.GetTree().m_pOtherTree = &left.GetTree();
    EditContext::MakePartners(left.m_context, right.m_context);
}

// No handler is given for a change of selection, so the panel does nothing on it.
int CTransferPanel::OnTreeNotify(int code)
{
    return RouteElementTreeNotify(
        code, m_commands,
        {.runCommand = [this](std::optional<ContextCommandId> id) { OnContextMenuCommand(id); },
         .drop = [this] { m_drops.OnTreeDrop(); },
         .beginDrag = [this] { GetTree().OfferDragToOtherTree(); }});
}

void CTransferPanel::OnContextMenuCommand(std::optional<ContextCommandId> id)
{
    // A refused delete ends here, before any command has run.
    if (!id || (IsDeleteCommand(*id) && !ConfirmDeleteCommand(&m_page, *id)))
        return;
    // The workspace commands get the id first, and the element commands get only what those don't
    // take.
    if (*id == ID_CUI_FIND)
        CFindReplaceDlg(&m_page, {m_synchronizer, GetSection(), {.findOnly = true}}).DoModal();
    else if (!m_workspaceCommands.Run(*id))
        m_commands.Run(*id);
    UpdateApplyButton(&m_page);
}

CNyCustSection* CTransferPanel::GetSection() const
{
    return m_pOwnSection ? m_pOwnSection.get() : m_sections.GetMainSection();
}

void CTransferPanel::Refresh()
{
    FillFileCombo();
    m_synchronizer.BuildPanelTree(GetSection());
    UpdateApplyButton(&m_page);
}

/// The item data of an entry is its path; that of a new file has none.
void CTransferPanel::FillFileCombo()
{
    m_combo->clear();
    const CNyCustSection& main = *m_sections.GetMainSection();
    m_combo->addItem(GetMainFileEntry(main), main.GetFilePath());
    // In one go: a combo that is told of each entry on its own takes long over a list that the user has let grow.
    QList<QStandardItem*> entries;
    for (const QString& recent : m_recent.Paths()) {
        auto* entry = new QStandardItem(GetTrimmedFileNameFromPath(recent));
        entry->setData(recent, Qt::UserRole);
        entries << entry;
    }
    qobject_cast<QStandardItemModel*>(m_combo->model())->invisibleRootItem()->appendRows(entries);

    // The entry for a new file exists only while the panel shows a file without a path, and is
    // then the last one.
    if (const QString path = GetSection()->GetFilePath(); path.isEmpty()) {
        m_combo->addItem(LoadResString(kStrNewFile));
        m_combo->setCurrentIndex(m_combo->count() - 1);
    } else {
        // Row 0 is the main file, so the recent file at index 2 is in row 3. ShowPath and
        // SaveNewFile add their path to the recent list before they refresh, so that it can be
        // found here.
        m_combo->setCurrentIndex(m_pOwnSection ? m_recent.Find(path) + 1 : 0);
    }
    m_pane->SetCaption(FormatResString(kStrCustomizationsIn, m_combo->currentText()));
}

void CTransferPanel::OnFileComboSelChange()
{
    // The path is a copy, so it outlasts the refill of the combo that a switch brings about.
    SwitchPanelFile(m_combo->currentData().toString());
    // After a refusal the combo must name the panel's file again.
    FillFileCombo();
}

void CTransferPanel::SwitchPanelFile(const QString& path)
{
    // The path is empty for the entry of a new file, which has no item data.
    if (!MayLeaveFile() || path.isEmpty() || IsOnOtherPanel(path))
        return;
    // The main file needn't exist on disk, because it is shown from its working copy.
    if (IsMainPath(path) || QFileInfo::exists(WithForwardSlashes(path)))
        ShowPath(path);
    else
        ShowMessage(&m_page, FormatResString(kStrUnableToOpenFile, path));
}

void CTransferPanel::NewPanelFile()
{
    if (MayLeaveFile())
        ShowFile(CreateNewFile());
}

void CTransferPanel::OpenPanelFile()
{
    if (!MayLeaveFile())
        return;
    // Read after MayLeaveFile, whose save may just have given the file its first path.
    const QString current = GetSection() ? GetSection()->GetFilePath() : QString();
    if (const QString path = ChooseFileToOpen(&m_page, FileDialog::kTransferOpen, current);
        !path.isEmpty() && !IsOnOtherPanel(path))
        ShowPath(path);
}

void CTransferPanel::ShowPath(const QString& path)
{
    // Loading this path from disk instead would give a second copy of the main file, without the
    // edits made in the working copy.
    if (IsMainPath(path))
        return ShowFile(nullptr);
    auto file = LoadForEditing(path);
    if (!file)
        return;
    // Adds the path as the file itself reports it, which is the one that FillFileCombo looks for.
    // This must come before the move, which leaves the pointer null.
    m_recent.Add(file->GetFilePath());
    ShowFile(std::move(file));
}

void CTransferPanel::ShowFile(std::unique_ptr<CNyCustSection> file)
{
    // The old file lives until the tree has let go of it.
    std::swap(m_pOwnSection, file);
    m_saver.AddPanelFile(m_pOwnSection.get());
    Refresh();
}

bool CTransferPanel::MayLeaveFile()
{
    // Leaving the main working copy loses nothing, as the section list keeps it. A new file is
    // asked about even when it is unmodified, since it exists nowhere on disk.
    if (!m_pOwnSection || (!m_pOwnSection->GetFilePath().isEmpty() && !m_pOwnSection->IsModified()))
        return true;
    const Answer answer = ShowMessage(&m_page, LoadResString(kStrSaveChangedFile), MessageButtons::YesNoCancel);
    // Yes lets the panel go on only if the save succeeds; a cancelled file dialog or a failed
    // write keeps the file.
    return answer == Answer::No || (answer == Answer::Yes && SavePanelFile());
}

bool CTransferPanel::IsOnOtherPanel(const QString& path) const
{
    // This also covers the main file when the other panel shows it. Callers rule out an empty path
    // first, because a new file on the other side would match it.
    if (!qvutPathIsSame(m_pOther->GetSection()->GetFilePath(), path))
        return false;
    ShowMessage(&m_page, FormatResString(kStrFileOpenInOtherPanel, path));
    return true;
}

bool CTransferPanel::IsMainPath(const QString& path) const
{
    return qvutPathIsSame(m_sections.GetMainSection()->GetFilePath(), path);
}

bool CTransferPanel::IsPanelFileModified() const
{
    return m_pOwnSection && !m_pOwnSection->GetFilePath().isEmpty() && m_pOwnSection->IsModified();
}

bool CTransferPanel::SavePanelFile()
{
    if (GetSection()->GetFilePath().isEmpty())
        return SaveNewFile();
    const bool saved = m_saver.SavePanelFile(&m_page, *GetSection());
    UpdateApplyButton(&m_page);
    return saved;
}

// Works on m_pOwnSection directly, so the panel must not be on the main working copy.
bool CTransferPanel::SaveNewFile()
{
    // The callback gives true for an existing file that either panel lists as recent, and for a
    // path that the saver reports as in use. A recent entry whose file is gone doesn't count by
    // itself.
    const QString path = ChooseFileToSave(&m_page, FileDialog::kTransferSave, [this](const QString& chosen) {
        const bool isRecent = m_recent.Find(chosen) >= 0 || m_pOther->m_recent.Find(chosen) >= 0;
        return (isRecent && QFileInfo::exists(chosen)) || m_saver.IsPathInUse(chosen, GetSection());
    });
    if (path.isEmpty())
        return false;

    CNyMenuGroup& group = *m_pOwnSection->GetMenuGroup();
    const QString oldName = group.GetName();
    // A group without a name, or with the default one, is named after the file: "my.tools.cuix"
    // gives "MY.TOOLS". This happens before the write, so that the name gets into the file; any
    // other name stays.
    if (oldName.isEmpty() || EqualsNoCase(oldName, LoadResString(kStrNewFile)))
        group.SetName(QFileInfo(path).completeBaseName().toUpper());
    if (!m_pOwnSection->SaveAs(path)) {
        // The next attempt names the group after the file that is chosen then.
        group.SetName(oldName);
        ReportSaveFailure(&m_page, *m_pOwnSection, path);
        return false;
    }
    m_saver.OnFileWritten(path);
    m_recent.Add(m_pOwnSection->GetFilePath());
    Refresh();
    return true;
}
