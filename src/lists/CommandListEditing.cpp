// The half of CCommandList that changes commands.

#include "lists/CommandList.h"

#include "base/ContextMenu.h"
#include "base/MessageBoxes.h"
#include "base/strings/Menus.h"
#include "base/strings/Messages.h"
#include "controls/list/CuiListCtrl.h"
#include "files/ApplyButton.h"
#include "files/CustSectionList.h"
#include "model/CustSection.h"
#include "rules/MacroAction.h"
#include "rules/References.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

namespace {

// Each operation on a command goes through the rules object for its own file, so a selection that
// spans several files is handled file by file. The command must not be null.
CNyMenuMacroAction* RulesOf(CNyMenuMacro* command)
{
    return GetMenuMacroAction(command, command->GetCustSection());
}

} // namespace

// Control elements have no command and are left out, so the result can be shorter than the
// selection, or empty while rows are selected.
std::vector<CNyMenuMacro*> CCommandList::GetSelectedCommands() const
{
    std::vector<CNyMenuMacro*> commands;
    for (const int row : m_list.GetSelectedRows()) {
        if (CNyMenuMacro* command = GetCommandAt(row))
            commands.push_back(command);
    }
    return commands;
}

// The list must be filled before this call, as the row is looked up in it. CommandsChanged goes
// out first, so listeners have caught up by the time RowChosen asks for a page.
void CCommandList::ChooseCommand(const CNyMenuMacro* command)
{
    Q_EMIT CommandsChanged();
    if (SelectCommandInList(command))
        Q_EMIT RowChosen();
    else
        Q_EMIT SelectionLost();
}

std::optional<ContextCommandId> CCommandList::OnCommandListContextMenu()
{
    CContextMenu menu(&m_list);
    FillCommandListMenu(menu);
    return menu.Track(m_list.m_ptContextMenu);
}

// Built by the same function as the context menu, so a key and a click work from one set of
// entries and conditions.
std::optional<ContextCommandId> CCommandList::OnCommandListMenuKey()
{
    CContextMenu menu(&m_list);
    FillCommandListMenu(menu);
    return menu.FindByKey(m_list.m_nMenuKey);
}

void CCommandList::FillCommandListMenu(CContextMenu& menu) const
{
    const bool several = m_list.GetSelectedRows().size() > 1;
    const CNyMenuMacro* current = GetCurrentCommand();
    const bool onControl = !several && GetCurrentRow() && !current;
    // Null passes here, because a control element is already ruled out by onControl.
    const auto isCustom = [](const CNyMenuMacro* command) { return !command || IsCustomCommand(*command); };
    const bool deletable = several ? std::ranges::all_of(GetSelectedCommands(), isCustom) : isCustom(current);

    menu.Add(kStrMenuNewCommand, ID_CUI_COMMAND_NEW);
    menu.AddSeparator();
    menu.Add(kStrMenuRename, ID_CUI_COMMAND_RENAME, !onControl && !several);
    menu.Add(kStrMenuDelete, ID_CUI_COMMAND_DELETE, !onControl && deletable);
    menu.AddSeparator();
    menu.Add(kStrMenuDuplicate, ID_CUI_COMMAND_DUPLICATE, !onControl);
    menu.Add(kStrMenuCopy, ID_CUI_COMMAND_COPY, !onControl && !several);
    menu.AddSeparator();
    menu.Add(kStrMenuFind, ID_CUI_FIND);
    menu.Add(kStrMenuReplace, ID_CUI_REPLACE);
    if (!onControl) {
        menu.AddSeparator();
        menu.Add(kStrMenuEditButtonImage, ID_CUI_COMMAND_EDIT_IMAGE);
    }
}

void CCommandList::CreateNewCommand()
{
    CNyCustSection* main = m_sections.GetMainSection();
    const CNyMenuMacro* command = GetMacroGroupRootAction(main->GetMenuGroup()->GetMacroGroups(), main)->AddNew();
    if (!command)
        return;

    // Emptying the box refills the list, so it can't wait until the new row is selected.
    m_editSearch.clear();
    // The custom category is kept, since a new command shows there; any other gives way to the
    // first entry, "All Commands".
    if (GetComboFilter().categoryData != kCustomCommandsEntry)
        m_comboCategories.setCurrentIndex(0);
    // Needed even after the lines above: a box that was already empty and a combo already at 0
    // signal no change, so nothing else would refill the list.
    FillCommandList({.categoryData = GetComboFilter().categoryData});
    ChooseCommand(command);
}

// Built-in commands are refused silently, commands still in use with a message, and only then is
// the user asked.
bool CCommandList::ConfirmDelete(const CNyMenuMacro& command) const
{
    if (!IsCustomCommand(command))
        return false;
    if (IsMacroIdReferenced(command.GetCustSection(), command.GetElementId())) {
        ShowMessage(&m_list, LoadResString(kStrCommandInUse));
        return false;
    }
    return ConfirmDeleteElement(&m_list);
}

// Works on row numbers, so it must run before anything is deleted. With five rows, selecting 1 and
// 2 gives row 3; selecting 3 and 4 gives row 0, as nothing follows; selecting 0 and 4 gives row 1.
CNyMenuMacro* CCommandList::GetCommandAfterSelection() const
{
    const QList<int> rows = m_list.GetSelectedRows();
    if (rows.isEmpty())
        return GetCommandAt(0);
    if (rows.last() + 1 < m_list.GetItemCount())
        return GetCommandAt(rows.last() + 1);
    return GetCommandAt(rows.first() == 0 ? 1 : 0);
}

void CCommandList::DeleteSelectedCommands()
{
    const std::vector<CNyMenuMacro*> commands = GetSelectedCommands();
    // Every command is confirmed before the first is deleted, and the check stops at the first
    // refusal, so one refusal keeps them all.
    if (!std::ranges::all_of(commands, [this](const CNyMenuMacro* command) { return ConfirmDelete(*command); }))
        return;

    // Reads null afterwards if it is among the deleted.
    const CNyRef<CNyMenuMacro> next = GetCommandAfterSelection();
    for (CNyMenuMacro* command : commands)
        RulesOf(command)->Delete();
    FillCommandList(GetComboFilter());
    ChooseCommand(next);
}

void CCommandList::DuplicateSelectedCommand()
{
    CNyMenuMacro* command = GetCurrentCommand();
    const CNyMenuMacro* copy = command ? RulesOf(command)->Duplicate() : nullptr;
    if (!copy)
        return;
    m_comboCategories.setCurrentIndex(0);
    // The search text stays in force. If it doesn't match the copy, the list has no row for it and
    // ChooseCommand reports a lost selection.
    FillCommandList({.search = m_editSearch.text()});
    ChooseCommand(copy);
}

void CCommandList::CopySelectedCommands()
{
    // The check protects front(): a selection of control elements alone yields no commands.
    if (const std::vector<CNyMenuMacro*> commands = GetSelectedCommands(); !commands.empty())
        RulesOf(commands.front())->Copy(true);
}

bool CCommandList::OnCommandListEndEdit()
{
    CNyMenuMacro* command = GetCommandAt(m_list.m_nEditRow);
    // A control element's row has no command to rename, so its edit is refused like a bad name.
    if (!command || RulesOf(command)->Rename(m_list.GetEditText()) != kActionOk)
        return false;
    Q_EMIT CommandRenamed(command);
    UpdateApplyButton(&m_list);
    return true;
}
