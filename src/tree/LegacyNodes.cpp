// The rows of "Legacy". Tablet and digitizer nodes have no names, and are labelled by their position.

#include "tree/NodeTypes.h"

#include "base/Icons.h"
#include "base/strings/TreeLabels.h"
#include "model/CustSection.h"
#include "model/Legacy.h"
#include "tree/Labels.h"

namespace {

// The number is the column that ListCells stored, counted from 0; the label shows it plus one,
// followed by the name of the cell's command.
std::optional<QString> CellLabel(const NodeContext& node)
{
    return GetTabletCellLabel(node.Object<CNyTabletMenuItem>(), node.number);
}

// The node types are defined from the leaves upwards, because each parent names the function or
// the type that makes its children.
const NodeType kCellNode{
    .kind = CuiNodeKind::kTabletMenuItem, .icon = kIconTabletMenuItem, .role = NodeRole::kItem, .label = CellLabel};

NodeList ListCells(const NodeContext& node)
{
    const auto& row = node.Shown<CNyTabletMenuRow>();
    NodeList cells;
    cells.reserve(row.GetItemCount());
    // The column goes along as the node's number, since the label is made from it. Skipping a cell
    // here without keeping its column would rename the cells after it.
    for (int column = 0; column < row.GetItemCount(); ++column)
        cells.push_back({&kCellNode, row.GetItemAt(column), column});
    return cells;
}

std::optional<QString> RowLabel(const NodeContext& node)
{
    // The parent must be the tablet menu, because the number of letters depends on how many rows
    // it has: the first of 30 rows is "AA", the first of 20 is "A". Adding a row can therefore
    // change the labels of all the others.
    return FormatTabletRowName(node.number, node.parent->Shown<CNyTabletMenu>().GetRowCount());
}

const NodeType kRowNode{
    .kind = CuiNodeKind::kTabletMenuRow, .icon = kIconTabletMenuRow, .label = RowLabel, .children = ListCells};

NodeList ListRows(const NodeContext& node)
{
    const auto& menu = node.Shown<CNyTabletMenu>();
    NodeList rows;
    rows.reserve(menu.GetRowCount());
    // The index is kept as the number from which RowLabel makes the letters.
    for (int index = 0; index < menu.GetRowCount(); ++index)
        rows.push_back({&kRowNode, menu.GetRowAt(index), index});
    return rows;
}

std::optional<QString> TabletMenuLabel(const NodeContext& node)
{
    return FormatTabletMenuName(node.number);
}

const NodeType kTabletMenuNode{
    .kind = CuiNodeKind::kTabletMenu, .icon = kIconTabletMenu, .label = TabletMenuLabel, .children = ListRows};

const NodeType kTabletMenusNode{.kind = CuiNodeKind::kTabletMenus,
                                .icon = kIconTabletMenus,
                                .title = kStrTabletMenus,
                                .children = ListItems<CNyTabletMenuRoot, kTabletMenuNode>};

std::optional<QString> ButtonLabel(const NodeContext& node)
{
    // The number counts from 0 within the group, and the label starts at button 2.
    return GetDigitizerButtonLabel(node.Object<CNyDigitizerButtonItem>(), node.number);
}

const NodeType kButtonNode{
    .kind = CuiNodeKind::kDigitizerButton, .icon = kIconDigitizerButton, .role = NodeRole::kItem, .label = ButtonLabel};

std::optional<QString> ButtonGroupLabel(const NodeContext& node)
{
    // The group is looked up again by its number in the parent's root, because its label depends
    // on its position as well as its aliases. The number must therefore be the index in that root.
    return GetDigitizerGroupLabel(node.parent->Shown<CNyDigitizerButtonRoot>(), node.number);
}

const NodeType kButtonGroupNode{.kind = CuiNodeKind::kDigitizerButtonGroup,
                                .icon = kIconDigitizerButtonGroup,
                                .label = ButtonGroupLabel,
                                .children = ListItems<CNyDigitizerButtonGroup, kButtonNode>};

const NodeType kDigitizerButtonsNode{.kind = CuiNodeKind::kDigitizerButtons,
                                     .icon = kIconDigitizerButtons,
                                     .title = kStrDigitizerButtons,
                                     .children = ListItems<CNyDigitizerButtonRoot, kButtonGroupNode>};

// Image tiles and their menus have names, so they use NameLabel and don't depend on their
// position.
const NodeType kTileNode{.kind = CuiNodeKind::kImageTileMenuItem,
                         .icon = kIconImageTileMenuItem,
                         .role = NodeRole::kItem,
                         .label = NameLabel};

const NodeType kTileMenuNode{.kind = CuiNodeKind::kImageTileMenu,
                             .icon = kIconImageTileMenu,
                             .label = NameLabel,
                             .children = ListItems<CNyImageMenu, kTileNode>};

const NodeType kTileMenusNode{.kind = CuiNodeKind::kImageTileMenus,
                              .icon = kIconImageTileMenus,
                              .title = kStrImageTileMenus,
                              .children = ListItems<CNyImageMenuRoot, kTileMenuNode>};

// Lists the three folders in a fixed order, without looking at whether they hold anything. The
// section must have a menu group.
NodeList ListLegacyFolders(const NodeContext& node)
{
    const CNyMenuGroup& group = *node.section->GetMenuGroup();
    return {{&kTabletMenusNode, group.GetTabletMenus()},
            {&kDigitizerButtonsNode, group.GetDigitizerButtons()},
            {&kTileMenusNode, group.GetImageMenus()}};
}

} // namespace

// The one type here outside the unnamed namespace: ListCategories refers to it, and the whole
// subtree is reached through its children.
const NodeType kLegacyNode{.kind = CuiNodeKind::kLegacy,
                           .icon = kIconLegacy,
                           .role = NodeRole::kCategory,
                           .title = kStrLegacy,
                           .children = ListLegacyFolders};
