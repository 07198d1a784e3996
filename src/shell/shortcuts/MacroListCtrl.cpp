/*
 * Supplies the two halves of the command picker: a combo of filters, and a list of the commands
 * that pass the chosen filter and a search text. The combo keeps a filter record for each entry
 * under the same index. The list takes that record in ShowCommands and builds its rows anew from
 * the loaded files, carrying the selection over, while clicks on its headings switch the sort
 * order it remembers.
 */
#include "shell/shortcuts/MacroListCtrl.h"

#include "base/Text.h"
#include "base/strings/Shortcuts.h"
#include "controls/list/ListModel.h"
#include "model/CustSection.h"
#include "rules/CommandImport.h"
#include "services/LoadedSections.h"

#include <QHeaderView>

namespace {

constexpr int kNameWidth = 300;
constexpr int kSourceWidth = 70;

// The order here is the order of the entries in the combo, where they follow the files and the
// custom commands.
constexpr std::pair<ResString, CommandCategory> kCategories[] = {
    {kStrPickerCategoryFile, kCommandCategoryFile},     {kStrPickerCategoryEdit, kCommandCategoryEdit},
    {kStrPickerCategoryView, kCommandCategoryView},     {kStrPickerCategoryInsert, kCommandCategoryInsert},
    {kStrPickerCategoryFormat, kCommandCategoryFormat}, {kStrPickerCategoryTools, kCommandCategoryTools},
    {kStrPickerCategoryDraw, kCommandCategoryDraw},     {kStrPickerCategoryDimension, kCommandCategoryDimension},
    {kStrPickerCategoryModify, kCommandCategoryModify}, {kStrPickerCategoryWindow, kCommandCategoryWindow},
    {kStrPickerCategoryHelp, kCommandCategoryHelp},     {kStrPickerCategoryLegacy, kCommandCategoryLegacy},
};

// The two group kinds look at the group alone, so they admit or refuse all its commands together,
// while kCategory looks at each command. Group names are compared without regard to letter case.
bool Admits(const MacroFilterItem& filter, const CNyMacroGroup& group, const CNyMenuMacro& command)
{
    switch (filter.kind) {
    case MacroFilterItem::kAll:
        break;
    case MacroFilterItem::kMenuGroup:
        return EqualsNoCase(group.GetMenuGroupName(), filter.name);
    case MacroFilterItem::kMacroGroup:
        return EqualsNoCase(group.GetName(), filter.name);
    case MacroFilterItem::kCategory:
        return command.GetCategory() == filter.code;
    }
    return true;
}

} // namespace

CMacroFilterComboBox::CMacroFilterComboBox(QWidget* parent) : QComboBox(parent)
{
    // A default record has the kind kAll. Qt makes the first entry added to an empty combo the
    // current one, so the picker starts with all commands.
    AddFilter(LoadResString(kStrPickerAllCommands), {});
    for (const CNyCustSection* file : GetLoadedSections().GetAll()) {
        const QString name = file->GetMenuGroupName();
        AddFilter(FormatResString(kStrPickerFileCommands, name), {.kind = MacroFilterItem::kMenuGroup, .name = name});
    }
    AddFilter(LoadResString(kStrPickerCustomCommands),
              {.kind = MacroFilterItem::kMacroGroup, .name = kUserMacroGroup.toString()});
    for (const auto& [label, category] : kCategories)
        AddFilter(LoadResString(label), {.kind = MacroFilterItem::kCategory, .code = category});
}

void CMacroFilterComboBox::AddFilter(const QString& label, const MacroFilterItem& filter)
{
    // The record is stored before the label, because adding the first label already changes the
    // current index, and GetFilter looks the record up by that index. The two lists must grow
    // together.
    m_filters.append(filter);
    addItem(label);
}

CMacroListCtrl::CMacroListCtrl(QWidget* parent)
    : CCommandRowList(parent,
                      {{LoadResString(kStrPickerCommand), kNameWidth}, {LoadResString(kStrPickerSource), kSourceWidth}})
{
    // A header view sends sectionClicked only while its sections are clickable.
    header()->setSectionsClickable(true);
    connect(header(), &QHeaderView::sectionClicked, this, &CMacroListCtrl::OnColumnClick);
}

void CMacroListCtrl::ShowCommands(const MacroFilterItem& filter, const QString& search)
{
    // Fetched before SetRows replaces the rows. It points to the command and not to its row, so it
    // can still be compared afterwards.
    const CNyMenuMacro* selected = GetSelectedCommand();
    QList<QTreeWidgetItem*> rows;
    for (const CNyCustSection* file : GetLoadedSections().GetAll()) {
        for (const CNyMacroGroup* group : *file->GetMenuGroup()->GetMacroGroups()) {
            for (CNyMenuMacro* command : group->Items()) {
                if (Admits(filter, *group, *command) && command->GetName().contains(search, Qt::CaseInsensitive))
                    rows.append(new CCommandRow(*command, {file->GetMenuGroupName()}));
            }
        }
    }
    SetRows(std::move(rows));

    // Null when nothing passed the filter, in which case no row is made current.
    QTreeWidgetItem* keep = topLevelItem(0);
    for (int row = 0; selected && row < topLevelItemCount(); ++row) {
        if (static_cast<const CCommandRow*>(topLevelItem(row))->m_pCommand.Get() == selected)
            keep = topLevelItem(row);
    }
    if (keep)
        setCurrentItem(keep);
}

void CMacroListCtrl::OnColumnClick(int column)
{
    // Worked out before m_nSortColumn is overwritten, as it depends on the previous column. The
    // state starts at column 0 ascending, so a first click there sorts descending. A click on
    // column 1 then sorts ascending, and a second one descending.
    m_bSortAscending = column != m_nSortColumn || !m_bSortAscending;
    m_nSortColumn = column;
    sortItems(column, m_bSortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
}
