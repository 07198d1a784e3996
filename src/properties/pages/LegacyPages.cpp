// The pages of tablet menus, digitizer buttons and image tile menus.

#include "model/Commands.h"
#include "model/Legacy.h"
#include "properties/PropertyEdits.h"
#include "properties/pages/CommonRows.h"
#include "rules/CommandImport.h"
#include "rules/ImageMenuAction.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

using enum CuiNodeKind;

/// The number that the text starts with, as far as an int reaches; 0 when it starts with none.
int LeadingNumber(const QString& text)
{
    constexpr int kDecimal = 10;
    using Limits = std::numeric_limits<int>;
    // `strtoll` skips leading blanks and stops at the first character that is no digit: "12 rows"
    // gives 12, "abc" gives 0. Clamping before the cast keeps a large number from wrapping, so
    // "99999999999" becomes 2147483647.
    const long long number = std::strtoll(text.toLatin1().constData(), nullptr, kDecimal);
    return static_cast<int>(std::clamp<long long>(number, Limits::min(), Limits::max()));
}

PropertyTable TabletMenuTable(const PageContext& context, CNyTabletMenu& menu)
{
    // Rows and columns are set in one call, so each writer passes the other count along. That
    // count is read when the edit is committed, not when the page is made: typing "10" into a menu
    // of 9 by 25 asks for 10 by 25.
    const auto setRows = [context, &menu](const QString& text) {
        return context.edits.SetTabletSize(context.node.item, menu, LeadingNumber(text), menu.GetColumnCount());
    };
    const auto setColumns = [context, &menu](const QString& text) {
        return context.edits.SetTabletSize(context.node.item, menu, menu.GetRowCount(), LeadingNumber(text));
    };
    return {{kStrGroupTabletSize,
             {TextRow(kStrPropTabletRows, kPropTabletRows, QString::number(menu.GetRowCount()), setRows),
              TextRow(kStrPropTabletColumns, kPropTabletColumns, QString::number(menu.GetColumnCount()), setColumns)}},
            {kStrGroupAdvanced, {AliasesRow(menu)}}};
}

/// Of a tablet cell or a digitizer button.
PropertyPage SlotPage(const PageContext& context, PropertyPageKind kind)
{
    // The id is kept apart from the command because it may name one that the file does not have.
    const QString macroId = context.Element<CNyCommandSlot>().GetMacroId();
    PropertyPage page{.kind = kind, .command = FindMacroById(context.File(), macroId)};
    // A found command gives its rows and element id. If there is none, a tablet cell still shows
    // the id it stores, so the dangling reference can be seen; a digitizer button, like a cell
    // without an id, gets an empty table.
    if (page.command)
        page.table = {EntryCommandCategory(context, *page.command), IdCategory(page.command->GetElementId())};
    else if (kind == kPageTabletMenuItem && !macroId.isEmpty())
        page.table = {IdCategory(macroId)};
    return page;
}

PropertyTable DigitizerGroupTable(const PageContext& context, CNyDigitizerButtonGroup& group)
{
    // Passing a writer keeps `AliasesRow` from storing the aliases directly. They go through the
    // edits along with the tree item, and can be refused there.
    const auto setAliases = [context, &group](const QStringList& aliases) {
        return context.edits.SetDigitizerAliases(context.node.item, group, aliases);
    };
    return {{kStrGroupAdvanced, {AliasesRow(group, setAliases)}}};
}

// Name and description are those of the menu. Its aliases are stored without a check, since no
// writer is passed.
PropertyTable TileMenuTable(const PageContext& context, CNyImageMenu& menu)
{
    const auto rename = [&menu](const QString& name) {
        return GetImageMenuAction(&menu, menu.GetCustSection())->Rename(name);
    };
    return {{kStrGroupGeneral, {NameRow(context, menu.GetName(), rename), DescriptionRow(menu)}},
            {kStrGroupAdvanced, {AliasesRow(menu)}}};
}

PropertyPage TilePage(const PageContext& context, CNyImageMenuItem& tile)
{
    // A tile without its command gets an empty table, which leaves out even its own name and slide
    // rows.
    CNyMenuMacro* command = FindMacroById(context.File(), tile.GetMacroId());
    if (!command)
        return {.kind = kPageImageTileMenuItem};
    const auto rename = [&tile](const QString& name) {
        return GetImageMenuItemAction(&tile, tile.GetCustSection(), nullptr)->Rename(name);
    };
    // The rows mix two owners: the name and the slide values belong to the tile, while the command
    // category and the element id belong to the command.
    return {.kind = kPageImageTileMenuItem,
            .table = {{kStrGroupDisplay, {NameRow(context, tile.GetName(), rename)}},
                      EntryCommandCategory(context, *command),
                      IdCategory(command->GetElementId()),
                      {kStrGroupSlide,
                       {TextRow(kStrPropSlideLibrary, kPropSlideLibrary, tile.GetSlideLibrary(),
                                WriteWith(tile, &CNyImageMenuItem::SetSlideLibrary)),
                        TextRow(kStrPropSlideLabel, kPropSlideLabel, tile.GetSlideLabel(),
                                WriteWith(tile, &CNyImageMenuItem::SetSlideLabel))}}},
            .command = command};
}

} // namespace

PropertyPage DescribeLegacyPage(const PageContext& context)
{
    // The kind of the node decides the class that `Element` casts to. The cast is static, so each
    // case must name the class that its kind really holds.
    switch (context.node.kind) {
    case kTabletMenu:
        return {.kind = kPageTabletMenu, .table = TabletMenuTable(context, context.Element<CNyTabletMenu>())};
    // The size writers get the node of the row together with the menu, so an edit made here
    // resizes the whole menu. The row must belong to one.
    case kTabletMenuRow:
        // A row has no properties of its own, and shows those of its menu.
        return {.kind = kPageTabletMenuRow,
                .table = TabletMenuTable(context, *context.Element<CNyTabletMenuRow>().GetTabletMenu())};
    // Cells and digitizer buttons share one function because both are read as a command slot; the
    // page kind passed along tells them apart.
    case kTabletMenuItem:
        return SlotPage(context, kPageTabletMenuItem);
    case kDigitizerButtonGroup:
        return {.kind = kPageDigitizerButtonGroup,
                .table = DigitizerGroupTable(context, context.Element<CNyDigitizerButtonGroup>())};
    case kDigitizerButton:
        return SlotPage(context, kPageDigitizerButton);
    case kImageTileMenu:
        return {.kind = kPageImageTileMenu, .table = TileMenuTable(context, context.Element<CNyImageMenu>())};
    case kImageTileMenuItem:
        return TilePage(context, context.Element<CNyImageMenuItem>());
    // A kind within the range of this family but without a case gets a default page, whose kind is
    // kPageFile and whose table is empty.
    default:
        return {};
    }
}
