// The pages of menus and their entries.

#include "model/Menus.h"
#include "properties/PropertyEdits.h"
#include "properties/pages/CommonRows.h"
#include "rules/CommandImport.h"
#include "rules/PopMenuAction.h"
#include "rules/PopMenuItemAction.h"
#include "tree/NodeLookup.h"

namespace {

// Describes one entry: a separator, an entry with its command, or one whose command is missing.
PropertyPage EntryPage(const PageContext& context, CNyPopMenuItem& entry)
{
    // Separators are sorted out before the macro id is looked up, and so keep the default layout
    // and a null command.
    if (entry.IsSeparator())
        return {.kind = kPageMenuItem, .table = {SeparatorCategory()}};

    PropertyPage page{.kind = kPageMenuItem,
                      .layout = PageLayout::kAloneCollapsible,
                      .command = FindMacroById(context.File(), entry.GetMacroId())};
    const auto rename = [&entry](const QString& name) {
        return GetPopMenuItemAction(&entry, entry.GetCustSection(), true, nullptr, kParentMenu)->Rename(name);
    };
    // Without a command not even the entry's name is shown, and the table stays empty. The layout
    // has been set by then and is the same in both cases.
    if (page.command)
        page.table = CommandEntryTable(context, NameRow(context, entry.GetName(), rename), *page.command);
    return page;
}

PropertyTable MenuTable(const PageContext& context, CNyPopMenu& menu)
{
    const auto rename = [&menu](const QString& name) {
        return GetPopMenuAction(&menu, menu.GetCustSection(), nullptr)->Rename(name);
    };
    // Menu aliases go through the edits with the tree item, so they can be refused, unlike those
    // of a row without its own writer.
    const auto setAliases = [context, &menu](const QStringList& aliases) {
        return context.edits.SetMenuAliases(context.node.item, menu, aliases);
    };
    // Starts with the element id alone; where aliases are allowed they are put in front of it.
    PropertyCategory advanced = IdCategory(menu.GetElementId());
    // The page of a sub-menu entry edits the menu that the entry shows, all but its aliases.
    if (context.node.object.Get() == &menu)
        advanced.rows.insert(advanced.rows.begin(), AliasesRow(menu, setAliases));
    return {{kStrGroupGeneral, {NameRow(context, menu.GetName(), rename), DescriptionRow(menu)}}, advanced};
}

} // namespace

PropertyPage DescribeMenuPage(const PageContext& context)
{
    if (context.node.isItem)
        return EntryPage(context, context.Element<CNyPopMenuItem>());
    // The node may show a menu other than its own object, as a sub-menu entry does. If there is no
    // menu to show, the page keeps its kind but has an empty table.
    CNyPopMenu* menu = GetShownMenu(&context.node);
    return {.kind = kPagePopMenu, .table = menu ? MenuTable(context, *menu) : PropertyTable()};
}
