#include "lists/CommandFilter.h"

#include "base/Text.h"
#include "files/CustSectionList.h"
#include "model/Commands.h"
#include "model/CustSection.h"
#include "rules/CommandImport.h"

#include <algorithm>
#include <iterator>

namespace {

bool IsCustomGroup(const CNyMacroGroup& group)
{
    return EqualsNoCase(group.GetName(), kUserMacroGroup);
}

bool AdmitsFile(const CommandFilter& filter, int index)
{
    return (filter.fileData == kAllFilesEntry || filter.fileData == index) &&
           (filter.categoryData < 0 || filter.categoryData == index);
}

} // namespace

std::vector<CNyMenuMacro*> FindCommands(const CCustSectionList& sections, const CommandFilter& filter)
{
    const auto admitsCommand = [&](const CNyMenuMacro* command) {
        return (filter.categoryData != kMenuCategoryEntry || command->GetCategory() == filter.menuCategory) &&
               (filter.search.isEmpty() || command->GetName().contains(filter.search, Qt::CaseInsensitive));
    };

    // Callers that go through the files one by one ask for each file's commands, which mustn't walk all the others.
    const bool oneFile = filter.fileData != kAllFilesEntry;
    const int first = oneFile ? std::max(filter.fileData, 0) : 0;
    const int end = oneFile ? std::min(filter.fileData + 1, sections.GetCount()) : sections.GetCount();
    std::vector<CNyMenuMacro*> commands;
    for (int index = first; index < end; ++index) {
        if (!AdmitsFile(filter, index))
            continue;
        for (const CNyMacroGroup* group : *sections.GetAt(index)->GetMenuGroup()->GetMacroGroups()) {
            if (filter.categoryData != kCustomCommandsEntry || IsCustomGroup(*group))
                std::ranges::copy_if(group->Items(), std::back_inserter(commands), admitsCommand);
        }
    }
    return commands;
}

bool IsCustomCommand(const CNyMenuMacro& command)
{
    return IsCustomGroup(static_cast<const CNyMacroGroup&>(*command.GetParent()));
}
