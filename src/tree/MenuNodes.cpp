// The rows of "Menus" and "Shortcut Menus". A sub-menu entry shows the entries of the menu that it opens.

#include "tree/NodeTypes.h"

#include "base/Icons.h"
#include "base/strings/TreeLabels.h"
#include "model/Menus.h"
#include "tree/Labels.h"

namespace {

// Declared ahead because the rows in MenuFamily point to it, while its body needs the finished
// families.
NodeList ListEntries(const NodeContext& node);

// CNodeChildren::Describe calls this through the row's `open`. The menu it returns becomes the
// node's `shown`, whose entries are listed next; null leaves the node childless.
CNyObject* OpenSubMenu(const NodeContext& node)
{
    return FindSubMenu(node.Object<CNyPopMenuRef>());
}

std::optional<QString> EntryLabel(const NodeContext& node)
{
    // Of the three entry rows, just the sub-menu row sets `open`, so commands and separators skip
    // the lookup. A missing menu gives no answer, which differs from an empty label.
    if (node.type->open && !OpenSubMenu(node))
        return std::nullopt;
    return GetMenuItemLabel(node.Object<CNyPopMenuItemBase>());
}

/// The rows below one of the two categories. The category decides the kinds, whatever the menus are themselves.
struct MenuFamily
{
    // ListEntries indexes `entries` directly with GetType(), so the rows must stay in the order of
    // the enum, with the sub-menu row last, at kMenuItemSubMenuRef.
    constexpr MenuFamily(MenuKind listedMenus, CuiNodeKind kind, CuiNodeKind subMenuKind, int menuIcon)
        : listed(listedMenus),
          menu{.kind = kind, .icon = menuIcon, .label = MenuLabel, .children = ListEntries},
          entries{{.kind = kind, .icon = kIconMenuItem, .role = NodeRole::kItem, .label = EntryLabel},
                  {.kind = kind, .icon = kIconMenuSeparator, .role = NodeRole::kItem, .label = EntryLabel},
                  {.kind = subMenuKind,
                   .icon = kIconSubMenu,
                   .label = EntryLabel,
                   .children = ListEntries,
                   .open = OpenSubMenu}}
    {}

    // Compared with IsShortcutMenu() in ListMenus.
    MenuKind listed;
    NodeType menu;
    /// By PopMenuItemType.
    NodeType entries[kMenuItemSubMenuRef + 1];
};

// Wanted nodes keep pointers to the rows inside these two objects, so the families must outlive
// every tree pass.
const MenuFamily kPullDownFamily(kPullDownMenu, CuiNodeKind::kMenu, CuiNodeKind::kSubMenu, kIconMenu);
const MenuFamily kShortcutFamily(kShortcutMenu, CuiNodeKind::kShortcutMenu, CuiNodeKind::kShortcutSubMenu,
                                 kIconShortcutMenu);

const MenuFamily& GetFamily(const NodeContext& node)
{
    // Of the nodes that list children, the category and its menus share one kind and sub-menus
    // have the other. A pull-down sub-menu that opens a shortcut menu therefore still gets
    // pull-down rows.
    const CuiNodeKind kind = node.type->kind;
    return kind == CuiNodeKind::kMenu || kind == CuiNodeKind::kSubMenu ? kPullDownFamily : kShortcutFamily;
}

NodeList ListEntries(const NodeContext& node)
{
    const MenuFamily& family = GetFamily(node);
    // For a sub-menu entry, Shown is the opened menu, whereas Object would be the reference
    // itself.
    return ListByType(node.Shown<CNyPopMenu>().Items(),
                      [&](const CNyPopMenuItemBase& entry) { return &family.entries[entry.GetType()]; });
}

NodeList ListMenus(const NodeContext& node)
{
    const MenuFamily& family = GetFamily(node);
    return ListByType(node.Shown<CNyPopMenuRoot>().Items(), [&](const CNyPopMenu& menu) {
        // Null drops the menu, but ListByType still counts its position: of pull-down, shortcut,
        // pull-down, the "Menus" category gets numbers 0 and 2.
        return menu.IsShortcutMenu() == family.listed ? &family.menu : nullptr;
    });
}

} // namespace

const NodeType kMenusNode{.kind = CuiNodeKind::kMenu,
                          .icon = kIconMenus,
                          .role = NodeRole::kCategory,
                          .title = kStrMenus,
                          .children = ListMenus};

const NodeType kShortcutMenusNode{.kind = CuiNodeKind::kShortcutMenu,
                                  .icon = kIconShortcutMenus,
                                  .role = NodeRole::kCategory,
                                  .title = kStrShortcutMenus,
                                  .children = ListMenus};

std::optional<QString> MenuLabel(const NodeContext& node)
{
    return StripMenuLabel(node.Object<CNyPopMenu>().GetName());
}
