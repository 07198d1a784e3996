/*
 * Finds commands by id within one file and brings them into another. The import functions come
 * down to ImportCommand, which hands the copying to the rule of the target's command groups, and
 * the id variants translate a source id into the id that is valid in the target. Ribbon items are
 * walked recursively, so a copied item and those below it end up naming commands of their new
 * file.
 */
#include "rules/CommandImport.h"

#include "base/Text.h"
#include "rules/Collections.h"
#include "rules/MacroAction.h"
#include "rules/RibbonItems.h"

namespace {

const CNyRibbonCommandButton* FindButtonOfCommand(const CNyRibbonSplitButton& splitButton, const QString& macroId)
{
    // Only the direct items are searched, and the first match wins. Ids are compared without
    // regard to case.
    for (const CNyRibbonItem* item : splitButton.Items()) {
        const auto* button = dynamic_cast<const CNyRibbonCommandButton*>(item);
        if (button && EqualsNoCase(button->GetMacroId(), macroId))
            return button;
    }
    return nullptr;
}

} // namespace

CNyMacroGroup* GetUserMacroGroup(CNyCustSection* file)
{
    const QString name = kUserMacroGroup.toString();
    // The file must not be null here, since the collection is used untested.
    CNyMacroGroup* group = CommandGroupsOf(file)->FindByName(name);
    return group ? group : CommandGroupsOf(file)->Add(name);
}

CNyMenuMacro* FindMacroById(const CNyCustSection* file, const QString& macroId)
{
    return file ? CommandGroupsOf(file)->FindMacroById(macroId) : nullptr;
}

bool IsFoundById(const CNyMenuMacro& command)
{
    // Comparing addresses catches shared ids: if two commands have the same id, the search gives
    // one of them and the other fails this test.
    return !command.GetElementId().isEmpty() &&
           FindMacroById(command.GetCustSection(), command.GetElementId()) == &command;
}

CNyMenuMacro* ImportCommand(CNyCustSection* file, CNyMenuMacro* command)
{
    if (!command || command->GetCustSection() == file)
        return command;
    return GetMacroGroupRootAction(CommandGroupsOf(file), file)->InsertCopy(command);
}

QString ImportCommandId(CNyCustSection* target, const CNyCustSection* source, const QString& macroId)
{
    // Within one file the id is returned without a lookup, so even an id that finds no command
    // comes back unchanged.
    if (target == source)
        return macroId;
    const CNyMenuMacro* command = ImportCommand(target, FindMacroById(source, macroId));
    return command ? command->GetElementId() : QString();
}

QString ImportCommandIdOf(CNyCustSection* target, const CNyMenuMacro& command)
{
    return IsFoundById(command) ? ImportCommandId(target, command.GetCustSection(), command.GetElementId()) : QString();
}

void ImportRibbonItemCommands(CNyCustSection* target, const CNyCustSection* source, CNyRibbonItem* item)
{
    if (target == source || !item)
        return;
    const CIdScope ids(target);
    if (auto* button = dynamic_cast<CNyRibbonCommandButton*>(item)) {
        // The item still holds its source id at this point, which is why the source file is passed
        // along for the lookup.
        ImportCommandOf(button, source);
        return;
    }

    // A primary command that is also in the list must stay the same command, and a second import could copy it again.
    const auto* splitButton = dynamic_cast<CNyRibbonSplitButton*>(item);
    CNyRibbonSplitButtonCommand* primary = splitButton ? splitButton->GetPrimaryCommand() : nullptr;
    // The twin has to be found before the loop below, while both still hold source ids. If both
    // name "A" and the loop turns the button's id into "B", a later search for "A" would miss it;
    // the pointer kept here lets the primary command take "B" as well.
    const CNyRibbonCommandButton* twin = primary ? FindButtonOfCommand(*splitButton, primary->GetMacroId()) : nullptr;

    if (const auto* children = GetRibbonItemChildren(*item)) {
        for (CNyRibbonItem* child : *children)
            ImportRibbonItemCommands(target, source, child);
    }
    if (twin)
        primary->SetMacroId(twin->GetMacroId());
    else if (primary)
        ImportCommandOf(primary, source);
}
