/*
 * Fills a list with the commands that a category, a file and a search text admit, or with the
 * control elements. The combos and the search box become a CommandFilter; FillCommandList gets the
 * sorted commands for it from the index and writes them into row records reused from earlier
 * fills. It keeps the filter and the number of commands, so that ShowImportedCommands can repeat
 * the fill when that number has changed. Rows of control elements have no command, which every
 * look-up by command must allow for.
 */
#include "lists/CommandList.h"

#include "base/Icons.h"
#include "base/strings/CommandList.h"
#include "controls/ControlElements.h"
#include "controls/IconButton.h"
#include "controls/list/CuiListCtrl.h"
#include "files/CustSectionList.h"
#include "lists/ButtonImages.h"
#include "model/CustSection.h"

#include <QComboBox>
#include <QHash>
#include <QLineEdit>

#include <utility>

namespace {

/// Where an entry of the category combo keeps its CommandCategory.
constexpr int kMenuCategoryRole = Qt::UserRole + 1;

struct MenuCategory
{
    ResString name;
    CommandCategory number;
};

constexpr MenuCategory kMenuCategories[] = {
    {kStrCategoryFile, kCommandCategoryFile},     {kStrCategoryEdit, kCommandCategoryEdit},
    {kStrCategoryView, kCommandCategoryView},     {kStrCategoryInsert, kCommandCategoryInsert},
    {kStrCategoryFormat, kCommandCategoryFormat}, {kStrCategoryTools, kCommandCategoryTools},
    {kStrCategoryDraw, kCommandCategoryDraw},     {kStrCategoryDimension, kCommandCategoryDimension},
    {kStrCategoryModify, kCommandCategoryModify},
};

constexpr int kSourceColumn = 2;

void SetRowTexts(QStringList& texts, const CNyMenuMacro& command)
{
    texts.resize(kSourceColumn + 1);
    texts[kCommandNameColumn] = command.GetName();
    texts[kSourceColumn] = command.GetMenuGroupName();
}

QStringList GetRowTexts(const CNyMenuMacro& command)
{
    QStringList texts;
    SetRowTexts(texts, command);
    return texts;
}

/// Writes over the old records, because every keystroke of a search refills a list of perhaps many thousands. Those
/// left over wait in `spare`.
ListRows MakeCommandRows(const std::vector<CNyMenuMacro*>& commands, ListRows rows, ListRows& spare)
{
    // Going from five rows to two commands puts three records in `spare`. A next fill with six
    // takes those three back, and resize() adds one null record, which the loop below creates.
    for (; rows.size() > commands.size(); rows.pop_back())
        spare.push_back(std::move(rows.back()));
    for (; rows.size() < commands.size() && !spare.empty(); spare.pop_back())
        rows.push_back(std::move(spare.back()));
    rows.resize(commands.size());
    // The file's name is found by a walk up, once for each group: sorted by name, the commands of a few groups
    // alternate.
    QHash<const CNyObject*, QString> sources;
    const CNyObject* group = nullptr;
    QString source;
    for (size_t index = 0; auto& row : rows) {
        if (!row)
            row = std::make_unique<CommandRowData>();
        CNyMenuMacro* command = commands[index++];
        static_cast<CommandRowData&>(*row).command = command;
        // `index` has already moved on, so 1 means the first row, which must look its source up
        // even if its parent is null like the initial `group`.
        if (command->GetParent() != group || index == 1) {
            group = command->GetParent();
            auto known = sources.find(group);
            if (known == sources.end())
                known = sources.insert(group, command->GetMenuGroupName());
            source = *known;
        }
        auto& commandRow = static_cast<CommandRowData&>(*row);
        // Texts left in a reused record would win over the name and source set below.
        commandRow.texts = {};
        commandRow.name = command->GetName();
        commandRow.source = source;
    }
    return rows;
}

ListRows MakeControlElementRows()
{
    ListRows rows;
    for (const ControlElement& control : GetControlElements()) {
        // `command` stays null, so all three texts are filled here, the first one empty.
        rows.push_back(std::make_unique<CommandRowData>());
        rows.back()->texts = {QString(), LoadResString(control.displayName), LoadResString(kStrControlSource)};
    }
    return rows;
}

int CountCommands(const CCustSectionList& sections)
{
    int count = 0;
    for (const CNyCustSection* file : sections.All()) {
        for (const CNyMacroGroup* group : *file->GetMenuGroup()->GetMacroGroups())
            count += group->Items().GetCount();
    }
    return count;
}

} // namespace

// A row filled from a command leaves `texts` empty and holds two strings instead. The list of
// columns is put together only on request, which spares one list for each of perhaps many
// thousands of rows.
QStringList CommandRowData::Texts() const
{
    if (!texts.isEmpty())
        return texts;
    QStringList made(kSourceColumn + 1);
    made[kCommandNameColumn] = name;
    made[kSourceColumn] = source;
    return made;
}

// Answers for one column without building the whole list; a column out of range gives an empty
// text either way.
QString CommandRowData::Text(int column) const
{
    if (!texts.isEmpty())
        return texts.value(column);
    return column == kCommandNameColumn ? name : column == kSourceColumn ? source : QString();
}

QPixmap CommandRowData::LoadImage() const
{
    return command ? CreateButtonBitmap16(command->GetCustSection()->GetFilePath(), command->GetSmallImage())
                   : QPixmap();
}

CCommandList::CCommandList(const CommandListControls& controls, const CCustSectionList& sections)
    : m_list(controls.list),
      m_comboCategories(controls.comboCategories),
      m_editSearch(controls.editSearch),
      m_btnFilter(controls.btnFilter),
      m_comboFiles(controls.comboFiles),
      m_sections(sections)
{
    m_list.SetColumns({{QString(), 20}, {LoadResString(kStrCommand), 300}, {LoadResString(kStrSource), 130}});
    m_list.m_nEditColumn = kCommandNameColumn;
}

const CommandRowData* CCommandList::GetCurrentRow() const
{
    return m_list.GetRow<CommandRowData>(m_list.m_nCurRow);
}

CNyMenuMacro* CCommandList::GetCurrentCommand() const
{
    return GetCommandAt(m_list.m_nCurRow);
}

CNyMenuMacro* CCommandList::GetCommandAt(int row) const
{
    const auto* record = m_list.GetRow<CommandRowData>(row);
    return record ? record->command.Get() : nullptr;
}

int CCommandList::FindRow(const CNyMenuMacro* command) const
{
    // A null command ends the loop at once, because the rows of control elements answer null too
    // and would match it.
    for (int row = 0, count = m_list.GetItemCount(); command && row < count; ++row) {
        if (GetCommandAt(row) == command)
            return row;
    }
    return -1;
}

bool CCommandList::SelectCommandInList(const CNyMenuMacro* command)
{
    const int row = FindRow(command);
    m_list.SelectRow(row);
    return row >= 0;
}

void CCommandList::RefreshCommandRow(const CNyMenuMacro* command)
{
    if (const int row = FindRow(command); row >= 0) {
        m_list.SetRowTexts(row, GetRowTexts(*command));
        m_list.RefreshRowImage(row);
    }
}

void CCommandList::RefreshNames()
{
    for (int row = 0; row < m_list.GetItemCount(); ++row) {
        if (const CNyMenuMacro* command = GetCommandAt(row))
            m_list.SetRowTexts(row, GetRowTexts(*command));
    }
}

// `selectedIndex` is a position in the order built here, not an entry's data: with two files, 1
// and 2 are the files, 3 the custom commands, 4 the control elements and 5 the first menu
// category.
void CCommandList::FillCategoryCombo(int selectedIndex)
{
    m_comboCategories.clear();
    m_comboCategories.addItem(LoadResString(kStrAllCommands), kAllCommandsEntry);
    for (int index = 0; index < m_sections.GetCount(); ++index)
        m_comboCategories.addItem(m_sections.GetAt(index)->GetMenuGroupName() + LoadResString(kStrCommand), index);
    m_comboCategories.addItem(LoadResString(kStrCustomCommands), kCustomCommandsEntry);
    m_comboCategories.addItem(LoadResString(kStrControlElements), kControlElementsEntry);
    for (const MenuCategory& category : kMenuCategories) {
        m_comboCategories.addItem(LoadResString(category.name), kMenuCategoryEntry);
        // The menu categories share one item data, so only this second role tells them apart.
        m_comboCategories.setItemData(m_comboCategories.count() - 1, static_cast<int>(category.number),
                                      kMenuCategoryRole);
    }
    m_comboCategories.setCurrentIndex(selectedIndex);
}

// An entry without the second role gives 0 as its menu category, but that number counts only
// together with kMenuCategoryEntry. The search text is left empty for the caller to set.
CommandFilter CCommandList::GetComboFilter() const
{
    return {.categoryData = m_comboCategories.currentData().toInt(),
            .menuCategory = m_comboCategories.currentData(kMenuCategoryRole).toInt(),
            .fileData = m_comboFiles.currentData().toInt()};
}

// From here until the next FillCommandList the files' commands must stay as they are, since
// another thread may be reading them.
void CCommandList::PrepareFill()
{
    m_index.ReadBeside(m_sections);
}

void CCommandList::FillCommandList(const CommandFilter& filter)
{
    // A fill that doesn't ask the index mustn't leave its read beside running, since the commands may change next.
    m_index.FinishRead();
    m_filter = filter;
    m_nCommandsInFiles = CountCommands(m_sections);
    const bool showsControls = filter.categoryData == kControlElementsEntry;
    m_list.m_bEditLocked = showsControls;
    if (showsControls) {
        m_list.SetRows(MakeControlElementRows(), kCommandNameColumn);
        return;
    }
    // The index gives them in the order of the list.
    m_list.SetRows(
        MakeCommandRows(m_index.FindSorted(m_sections, filter, m_list.m_bAscending), m_list.TakeRows(), m_spareRows));
}

void CCommandList::RefillCommandList()
{
    CommandFilter filter = GetComboFilter();
    filter.search = m_editSearch.text();
    FillCommandList(filter);
}

void CCommandList::ShowImportedCommands()
{
    if (CountCommands(m_sections) == m_nCommandsInFiles)
        return;
    // Taken before the fill, which may write another command into the same record and move this
    // one to another row.
    const CNyMenuMacro* current = GetCurrentCommand();
    FillCommandList(m_filter);
    SelectCommandInList(current);
}

void CCommandList::OnCategoryComboSelChange()
{
    // Blanks alone don't count as a search here, and the category is then shown whole. Any other
    // text goes on narrowing it, untrimmed.
    if (m_editSearch.text().trimmed().isEmpty())
        FillCommandList(GetComboFilter());
    else
        RefillCommandList();
}

void CCommandList::OnCommandSearchChanged()
{
    const bool empty = m_editSearch.text().isEmpty();
    // The icon is set only when the box turns empty or stops being so: going from no text to "l"
    // changes it, going from "l" to "li" doesn't.
    if (std::exchange(m_bSearchIconShown, empty) != empty)
        m_btnFilter.SetIcon(empty ? kIconSearch : kIconClearSearch);
    RefillCommandList();
}

// A box that holds only blanks is left as it is. Nothing is refilled here directly; clearing makes
// the QLineEdit signal its changed text.
void CCommandList::ClearSearch()
{
    if (!m_editSearch.text().trimmed().isEmpty())
        m_editSearch.clear();
}
