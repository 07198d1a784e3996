/*
 * Edits the keyboard shortcuts of the loaded files in place, through a list with buttons to add,
 * rekey and delete. The constructor first copies the shortcuts and the modified flag of each file,
 * because later edits go straight into the live model. Each of the three edit handlers sets
 * m_bChanged, alters the model and then patches its own row, so the list is filled just once. OK
 * writes the modified files and closes if that worked, while cancel puts the copies back.
 */
#include "shell/shortcuts/CustomizeAccelDlg.h"

#include "base/KeyCombination.h"
#include "base/strings/Editors.h"
#include "base/strings/Messages.h"
#include "base/strings/Shortcuts.h"
#include "controls/DialogControls.h"
#include "controls/list/ListModel.h"
#include "files/FileSaver.h"
#include "model/Accelerators.h"
#include "model/CustSection.h"
#include "platform/Paths.h"
#include "rules/CommandImport.h"
#include "services/CommandLine.h"
#include "services/LoadedSections.h"
#include "shell/shortcuts/AccelInputDlg.h"
#include "shell/shortcuts/CommandRows.h"
#include "shell/shortcuts/MacroListDlg.h"

#include <QDialogButtonBox>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr QSize kDialogSize{540, 420};
constexpr QRect kListRect{10, 10, 420, 366};
constexpr QRect kFirstButtonRect{440, 10, 90, 24};
constexpr int kButtonPitch = 30;
constexpr QRect kButtonsRect{330, 386, 200, 24};

constexpr int kNameWidth = 120;
constexpr int kKeysWidth = 80;
constexpr int kSourceWidth = 60;
constexpr int kMaxFittedWidth = 200;
constexpr int kNameColumn = 0;
constexpr int kKeysColumn = 1;

// The two texts handed to the base fill the keys and source columns, after the command's name.
// OnModify later rewrites the first of them through kKeysColumn, so the order of the texts has to
// match the column constants.
class CShortcutRow final : public CCommandRow
{
public:
    CShortcutRow(CNyMenuAccelerator& shortcut, CNyMenuMacro& command, const QString& keysText)
        : CCommandRow(command, {keysText, shortcut.GetCustSection()->GetMenuGroupName()}), m_pShortcut(&shortcut)
    {}

    const CNyRef<CNyMenuAccelerator> m_pShortcut;
};

CShortcutRow* GetSelectedShortcut(const CCommandRowList& list)
{
    // The cast holds because FillList and OnAdd put nothing but CShortcutRow objects into this
    // list. With no selection the null pointer passes through it and is caught by the test below.
    auto* row = static_cast<CShortcutRow*>(list.GetSelectedRow());
    return row && row->m_pShortcut && row->m_pCommand ? row : nullptr;
}

/// "GROUP.ID" names a command of that group's file. Plain ids repeat across files, so the shortcut's own file comes
/// before the main file.
CNyMenuMacro* FindLiveCommandById(const CNyCustSection& ownFile, const QString& reference)
{
    // "TOOLS.ID_Line" has its last dot at 5, which gives the group "TOOLS" and the id "ID_Line".
    // Without a dot the result is -1, so mid(0) keeps the whole text. A dot at 0 names no group,
    // and the rest is looked up as a plain id.
    const qsizetype dot = reference.lastIndexOf(u'.');
    const QString id = reference.mid(dot + 1);
    if (dot > 0)
        return FindMacroById(GetLoadedSections().FindByMenuGroupName(reference.left(dot)), id);
    CNyMenuMacro* command = FindMacroById(&ownFile, id);
    return command ? command : FindMacroById(GetLoadedSections().GetAt(0), id);
}

/// How a shortcut of the main file names the command; empty when no text would find that command again.
QString ReferenceFromMainFile(CNyMenuMacro& command)
{
    const CNyCustSection* main = GetLoadedSections().GetAt(0);
    const QString prefix = command.GetCustSection() == main ? QString() : command.GetMenuGroupName() + u'.';
    const QString reference = prefix + command.GetElementId();
    // The text is resolved again and the addresses compared. This rejects an id that an earlier
    // match hides, and also a main file id with a dot in it: "A.B" would be taken for command "B"
    // of group "A".
    return FindLiveCommandById(*main, reference) == &command ? reference : QString();
}

// Sets the command reference but no keys; the caller has to set those before the shortcut is
// complete.
CNyMenuAccelerator& AddShortcutToMainFile(const QString& reference)
{
    CNyMenuAccelerator* shortcut = GetLoadedSections().GetAt(0)->GetMenuGroup()->GetAccelerators()->Insert(kAppend);
    shortcut->SetMacroId(reference);
    return *shortcut;
}

} // namespace

CCustomizeAccelDlg::CCustomizeAccelDlg()
    : m_pList(new CCommandRowList(this, {{LoadResString(kStrAccelNameColumn), kNameWidth},
                                         {LoadResString(kStrAccelKeysColumn), kKeysWidth},
                                         {LoadResString(kStrAccelSourceColumn), kSourceWidth}}))
{
    setWindowTitle(LoadResString(kStrAccelTitle));
    for (CNyCustSection* file : GetLoadedSections().GetAll()) {
        auto shortcuts = CNyCustSection::CreateCustSection();
        shortcuts->GetMenuGroup()->GetAccelerators()->CopyFrom(file->GetMenuGroup()->GetAccelerators());
        // The flag is recorded before an edit can change it. A file that already had unsaved
        // changes therefore still counts as modified after a cancel.
        m_snapshots.push_back({file, std::move(shortcuts), file->IsModified()});
    }
    LayOut();
    FillList();
    // In an empty list topLevelItem gives null, and then there is no current row.
    m_pList->setCurrentItem(m_pList->topLevelItem(0));
}

void CCustomizeAccelDlg::LayOut()
{
    resize(kDialogSize);
    m_pList->setGeometry(kListRect);
    QList<DlgControlTag> anchors = {{m_pList, kAnchorWiden, 100}, {m_pList, kAnchorHeighten, 100}};

    QRect rect = kFirstButtonRect;
    for (const auto& [label, handler] : {std::pair(kStrAccelAdd, &CCustomizeAccelDlg::OnAdd),
                                         std::pair(kStrAccelModify, &CCustomizeAccelDlg::OnModify),
                                         std::pair(kStrAccelDelete, &CCustomizeAccelDlg::OnDelete)}) {
        // The buttons stand below each other at y = 10, 40 and 70: a pitch of 30 with a height of
        // 24 leaves 6 pixels between them.
        auto* button = new QPushButton(LoadResString(label), this);
        button->setGeometry(rect);
        rect.translate(0, kButtonPitch);
        connect(button, &QPushButton::clicked, this, handler);
        anchors.append({button, kAnchorMoveRight, 100});
    }

    QDialogButtonBox* buttons = CreateOkCancelButtons(this);
    buttons->setGeometry(kButtonsRect);
    anchors.append({{buttons, kAnchorMoveRight, 100}, {buttons, kAnchorMoveDown, 100}});
    SetControlProperty(anchors);
}

void CCustomizeAccelDlg::FillList()
{
    QList<QTreeWidgetItem*> rows;
    for (const CNyCustSection* file : GetLoadedSections().GetAll()) {
        for (CNyMenuAccelerator* shortcut : *file->GetMenuGroup()->GetAccelerators()) {
            // A shortcut whose command can't be found gets no row. It stays in its file untouched,
            // but can't be changed or deleted here.
            if (CNyMenuMacro* command = FindLiveCommandById(*file, shortcut->GetMacroId()))
                rows.append(new CShortcutRow(*shortcut, *command,
                                             KeyCombination{shortcut->GetModifiers(), shortcut->GetKey()}.ToText()));
        }
    }
    m_pList->SetRows(std::move(rows));
    WidenColumns();
}

void CCustomizeAccelDlg::WidenColumns()
{
    // Keys that are cut short can't be told apart.
    for (const int column : {kNameColumn, kKeysColumn}) {
        // The width is read first because resizeColumnToContents overwrites it. A column at 80
        // whose contents need 260 ends at 200, and one whose contents need 50 stays at 80. A
        // column the user has dragged to 250 keeps that, as the limit applies to the fitted width
        // alone.
        const int width = m_pList->columnWidth(column);
        m_pList->resizeColumnToContents(column);
        m_pList->setColumnWidth(column, std::max(width, std::min(m_pList->columnWidth(column), kMaxFittedWidth)));
    }
}

void CCustomizeAccelDlg::OnAdd()
{
    CMacroListDlg picker(this);
    if (!picker.DoModal())
        return;
    CNyMenuMacro* command = picker.m_pSelectedCommand;
    if (!command) {
        QvUiMessageBox({}, LoadResString(kStrAccelNoCommandSelected));
        return;
    }
    // A shortcut that finds another command, or none, would not be listed the next time.
    const QString reference = ReferenceFromMainFile(*command);
    if (reference.isEmpty()) {
        QvUiMessageBox({}, FormatResString(kStrAccelCommandUnnamable, command->GetName()), MessageButtons::Ok,
                       MessageIcon::Exclamation);
        return;
    }
    CAccelInputDlg input(this, *command);
    if (!input.DoModal())
        return;

    // The model is untouched up to this point, so cancelling either dialog leaves nothing to undo.
    m_bChanged = true;
    CNyMenuAccelerator& shortcut = AddShortcutToMainFile(reference);
    // If no keys were pressed, the shortcut is still added, with no modifiers and no key. OnModify
    // differs: there the old keys stay.
    if (const std::optional<PressedKeys> keys = input.GetPressedKeys())
        SetAcceleratorKeys(shortcut, *keys);
    else
        shortcut.SetKeys(kNoModifiers, {}, VirtualKeyFlagText(false));

    // The row goes to the top, where it is seen at once, although the shortcut was appended at the
    // end of the main file.
    auto* row = new CShortcutRow(shortcut, *command, input.GetKeysText());
    m_pList->insertTopLevelItem(0, row);
    m_pList->setCurrentItem(row);
    WidenColumns();
}

void CCustomizeAccelDlg::OnModify()
{
    CShortcutRow* row = GetSelectedShortcut(*m_pList);
    if (!row)
        return;
    CAccelInputDlg input(this, *row->m_pCommand, row->text(kKeysColumn));
    if (!input.DoModal() || !input.GetPressedKeys())
        return;
    m_bChanged = true;
    SetAcceleratorKeys(*row->m_pShortcut, *input.GetPressedKeys());
    row->setText(kKeysColumn, input.GetKeysText());
    WidenColumns();
}

void CCustomizeAccelDlg::OnDelete()
{
    const CShortcutRow* row = GetSelectedShortcut(*m_pList);
    if (!row || QvUiMessageBox({}, LoadResString(kStrAccelConfirmDelete), MessageButtons::YesNo,
                               MessageIcon::Question) != Answer::Yes)
        return;
    m_bChanged = true;
    // The owning file is reached through the shortcut itself, so one that came from a partial file
    // is removed there and not from the main file. The row goes last, since it holds the reference
    // used here.
    row->m_pShortcut->GetCustSection()->GetMenuGroup()->GetAccelerators()->Remove(row->m_pShortcut);
    delete row;
}

bool CCustomizeAccelDlg::SaveIfChanged()
{
    // Without an edit in this dialog nothing is written, even if a file was already marked as
    // modified.
    if (!m_bChanged)
        return true;
    // Only the files that were edited are written, all of them or none.
    const auto choose = [](FilesToSave& save) {
        save.files = GetLoadedSections().GetAll();
        // The test is the modified flag, so a file with unsaved changes from before the dialog
        // opened is written along with the others.
        std::erase_if(save.files, [](const CNyCustSection* file) { return !file->IsModified(); });
    };
    if (!SaveFilesTogether(this, GetLoadedSections().GetAt(0)->GetFilePath(), choose))
        return false;
    GetLoadedSections().OnSectionsSaved();
    return true;
}

void CCustomizeAccelDlg::OnOK()
{
    // After a failed write the dialog stays open with the edits still live, and the user can try
    // again or cancel.
    if (SaveIfChanged())
        CQvUiDialog::OnOK();
}

void CCustomizeAccelDlg::reject()
{
    // Otherwise a shortcut that was added and then cancelled would be saved by the next save of any editor, and
    // would take its keys from another command.
    if (m_bChanged) {
        for (const Snapshot& snapshot : m_snapshots) {
            if (!snapshot.file)
                continue;
            snapshot.file->GetMenuGroup()->GetAccelerators()->CopyFrom(
                snapshot.shortcuts->GetMenuGroup()->GetAccelerators());
            // Set after the copy, so that the recorded flag has the last word whatever CopyFrom
            // does to it.
            snapshot.file->SetModified(snapshot.modified);
        }
        GetLoadedSections().OnSectionsSaved();
    }
    CQvUiDialog::reject();
}
