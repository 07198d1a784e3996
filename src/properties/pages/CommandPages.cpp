// The pages of the command list, and of what runs a command on a key or a double click.

#include "base/strings/CommandList.h"
#include "lists/ShortcutKeys.h"
#include "model/Accelerators.h"
#include "model/Commands.h"
#include "model/DoubleClickActions.h"
#include "properties/PropertyEdits.h"
#include "properties/pages/CommonRows.h"
#include "rules/CommandImport.h"
#include "rules/DoubleClickAction.h"

namespace {

/// `item` is the shortcut's node. The page of its row in the list has none, and shows less of the command.
PropertyPage ShortcutPage(CNyMenuAccelerator& shortcut, CPropertyEdits& edits, QTreeWidgetItem* item)
{
    // The command is searched in the file that holds the shortcut, by the macro id that the
    // shortcut stores. The page points at the shortcut even when the search finds nothing.
    CNyMenuMacro* command = FindMacroById(shortcut.GetCustSection(), shortcut.GetMacroId());
    PropertyPage page{
        .kind = kPageShortcut, .layout = PageLayout::kShortcutList, .command = command, .shortcut = &shortcut};
    // Without a command the table stays empty, since each of its rows reads from the command or
    // sits beside rows that do. Kind, layout and shortcut are already set, so the list above is
    // still described.
    if (!command)
        return page;
    // The text of the cell is ignored: `SetKeys` gets only the shortcut, and its result tells
    // whether the edit was accepted.
    const auto setKeys = [&shortcut, &edits](const QString&) { return edits.SetKeys(shortcut); };
    page.table = {
        {kStrGroupGeneral, {CommandNameRow(*command, edits, item)}},
        item ? CommandCategoryAfter({}, *command)
             : PropertyCategory{kStrCommand, {DescriptionRow(*command), MacroRow(*command)}},
        {kStrGroupAccess,
         {EditorRow(kStrPropKeys, kPropKeys, GetShortcutKeys(shortcut).ToText(), setKeys, kButtonKeys)}},
        IdCategory(command->GetElementId()),
    };
    return page;
}

// Describes the action itself. The name goes through the action's rule, while the object name goes
// through the edits, whose result becomes that of the row.
PropertyTable DoubleClickActionTable(const PageContext& context, CNyDoubleClickAction& action)
{
    const auto rename = [&action](const QString& name) {
        return GetDoubleClickActionAction(&action, action.GetCustSection())->Rename(name);
    };
    const auto setObjectName = [context, &action](const QString& name) {
        return context.edits.SetObjectName(action, name);
    };
    return {{kStrGroupGeneral, {NameRow(context, action.GetName(), rename), DescriptionRow(action)}},
            {kStrGroupAdvanced,
             {TextRow(kStrPropObjectName, kPropObjectName, action.GetObjectName(), setObjectName),
              ElementIdRow(action.GetElementId())}}};
}

} // namespace

PropertyPage DescribeCommandPage(CNyMenuMacro& command, CPropertyEdits& edits)
{
    // The name row is made without a tree item, so a rename passes a null item on to
    // `ShowCommandName`. It is handed in as a first row and so stands above the description.
    return {.kind = kPageCommand,
            .layout = PageLayout::kAloneCollapsible,
            .table = {CommandCategoryAfter({CommandNameRow(command, edits)}, command),
                      IdCategory(command.GetElementId()), CommandImagesCategory(command, edits)},
            .command = &command};
}

PropertyPage DescribeControlElementPage(const QString& displayName)
{
    return {.kind = kPageControlElement,
            .layout = PageLayout::kAloneCollapsible,
            .table = {{kStrGroupGeneral, {ReadOnlyRow(kStrPropControl, kPropControl, displayName)}}}};
}

PropertyPage DescribeShortcutListPage(CNyMenuAccelerator& shortcut, CPropertyEdits& edits)
{
    // The null item selects the short command category, with description and macro but neither
    // display name nor tags.
    return ShortcutPage(shortcut, edits, nullptr);
}

PropertyPage DescribeShortcutPage(const PageContext& context)
{
    return ShortcutPage(context.Element<CNyMenuAccelerator>(), context.edits, context.node.item);
}

PropertyPage DescribeDoubleClickPage(const PageContext& context)
{
    // Both node kinds of this family hold the same class of object, so the cast comes before the
    // kind is tested.
    auto& action = context.Element<CNyDoubleClickAction>();
    if (context.node.kind == CuiNodeKind::kDoubleClickAction)
        return {.kind = kPageDoubleClickAction, .table = DoubleClickActionTable(context, action)};

    // The item below an action stands for the command that the action runs. Its rows edit that
    // command and show the command's element id, not the action's; with no command found the table
    // stays empty.
    PropertyPage page{.kind = kPageDoubleClickItem, .command = FindMacroById(context.File(), action.GetMacroId())};
    if (page.command)
        page.table = {EntryCommandCategory(context, *page.command), IdCategory(page.command->GetElementId())};
    return page;
}
