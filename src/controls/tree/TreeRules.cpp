/*
 * Decides where a dragged node may be dropped, whether it goes into the target or beside it, and
 * which labels can be edited. FindRule takes the first table row that fits the dragged kind and
 * the asker's scope, Accepts holds the target against that row, and GoesInto tells into from
 * beside. For the marks in the trees a kind without a row is refused, whereas IsDropAllowed, the
 * page's question, lets it through. Commands have no row and go by two sets of target kinds. The
 * records are only read.
 */
#include "controls/tree/TreeRules.h"

#include "controls/tree/CuiTreeNode.h"
#include "model/Toolbars.h"

#include <algorithm>
#include <span>

namespace {

using enum CuiNodeKind;

/// Who applies a row of the drop table.
enum RuleScope
{
    // Bits, so that one row can serve several askers. The row for kWorkspace has kOtherTree |
    // kPage, which is 6; 6 & kOwnTree is 0, so within its own tree a workspace finds no row and is
    // refused.
    kOwnTree = 1,
    kOtherTree = 2,
    kPage = 4,
    kFeedback = kOwnTree | kOtherTree,
    kEverywhere = kFeedback | kPage,
};

// Many rows of the tables are filled in by position, so the order of these fields must not change.
struct DropRule
{
    NodeKindSet dragged;
    NodeKindSet targets;
    /// The targets that take the dragged node in, where the kinds alone say so.
    NodeKindSet into;
    /// Further targets, accepted only below a node of one of the `containers`.
    NodeKindSet neighbours;
    NodeKindSet containers;
    int scope = kEverywhere;
    /// The page accepts only a target with the same parent.
    bool siblingsOnly = false;
};

constexpr NodeKindSet kQuickAccessItems{kRibbonButton,    kRibbonCommandButton, kRibbonSplitButton,
                                        kRibbonSeparator, kRibbonControl,       kRibbonGalleryControl};
// These go into a row or beside its entries, while the kinds above may go to a quick access
// toolbar as well.
constexpr NodeKindSet kRowOnlyItems{kRibbonSubPanel, kRibbonToggleButton, kRibbonDataBoundDropDown};
constexpr NodeKindSet kRowItems = kQuickAccessItems | kRowOnlyItems;
constexpr NodeKindSet kRibbonItems = kRowItems | NodeKindSet{kQuickAccessToolbarStandardItem};
constexpr NodeKindSet kItemContainers{kQuickAccessToolbar, kRibbonRow};
// A split button takes in command buttons and separators; for the other ribbon items it is just a
// neighbour to be dropped beside.
constexpr NodeKindSet kButtonContainers = kItemContainers | NodeKindSet{kRibbonSplitButton};
constexpr NodeKindSet kCommandHolders{kRibbonDialogBoxLauncher, kRibbonSplitButtonCommand};
constexpr NodeKindSet kPullDownNodes{kMenu, kSubMenu};
constexpr NodeKindSet kShortcutMenuNodes{kShortcutMenu, kShortcutSubMenu};
constexpr NodeKindSet kMenuNodes = kPullDownNodes | kShortcutMenuNodes;
constexpr NodeKindSet kDoubleClickNodes{kDoubleClickAction, kDoubleClickActionItem};

/// An element that is reordered among its like, or dropped into their folder.
constexpr DropRule InFolder(CuiNodeKind kind, CuiNodeKind folder, int scope = kEverywhere)
{
    // The folder stands in both sets because Accepts reads targets and GoesInto reads into. With
    // kRibbonPanelRef and kRibbonTab, a reference dropped on a reference goes beside it, and one
    // dropped on a tab goes into the tab.
    return {.dragged = {kind}, .targets = {kind, folder}, .into = {folder}, .scope = scope};
}

constexpr DropRule AmongSiblings(CuiNodeKind kind, int scope)
{
    // With into left empty, the answer for an accepted target is beside.
    return {.dragged = {kind}, .targets = {kind}, .scope = scope, .siblingsOnly = true};
}

// The first fitting row wins, so a second row for the same kind and scope would have no effect. A
// row without targets is not idle: it makes the page refuse kWsQuickAccessToolbarRef, which would
// be let through if it had no row.
constexpr DropRule kDropRules[] = {
    InFolder(kWorkspace, kWorkspaces, kOtherTree | kPage),
    AmongSiblings(kWsMenuRef, kPage),
    AmongSiblings(kWsToolbarRef, kPage),
    AmongSiblings(kWsRibbonTabRef, kPage),
    AmongSiblings(kWsRibbonPanelRef, kPage),
    {.dragged = {kWsQuickAccessToolbarRef, kRibbonContextualTabState}},

    {{kToolbar}, {kToolbar}},
    {{kKeyboardShortcut}, {kKeyboardShortcut}},
    {kPullDownNodes, kPullDownNodes},
    {kShortcutMenuNodes, kShortcutMenuNodes},

    InFolder(kTabletMenu, kTabletMenus, kFeedback),
    InFolder(kDigitizerButton, kDigitizerButtonGroup, kFeedback),
    InFolder(kImageTileMenu, kImageTileMenus, kFeedback),
    InFolder(kImageTileMenuItem, kImageTileMenu, kFeedback),

    InFolder(kDoubleClickAction, kDoubleClickActions),
    {{kDoubleClickActionItem}, kDoubleClickNodes, kDoubleClickNodes},

    InFolder(kQuickAccessToolbar, kQuickAccessToolbars),
    {.dragged = {kQuickAccessToolbarStandardItem},
     .targets = {kQuickAccessToolbar, kQuickAccessToolbarStandardItem},
     .into = {kQuickAccessToolbar},
     .neighbours = kQuickAccessItems,
     .containers = {kQuickAccessToolbar}},

    {{kRibbonPanel}, {kRibbonPanels, kRibbonPanel, kRibbonTab, kRibbonPanelRef}, {kRibbonPanels, kRibbonTab}},
    {{kRibbonTab}, {kRibbonTabs, kRibbonTab, kRibbonContextualTabState, kRibbonStateTab}, {kRibbonTabs}},
    AmongSiblings(kRibbonStateTab, kEverywhere),
    InFolder(kRibbonPanelRef, kRibbonTab),
    {{kRibbonRow}, {kRibbonPanel, kRibbonRow, kRibbonSubPanel, kRibbonPanelBreak}, {kRibbonPanel, kRibbonSubPanel}},
    {kRowOnlyItems, {kRibbonRow}, {kRibbonRow}, kRowItems, {kRibbonRow}},
    {.dragged = {kRibbonButton, kRibbonSplitButton, kRibbonControl, kRibbonGalleryControl},
     .targets = kItemContainers,
     .into = kItemContainers,
     .neighbours = kRibbonItems,
     .containers = kItemContainers},
    {{kRibbonCommandButton}, kItemContainers | kRibbonItems | kCommandHolders, kButtonContainers | kCommandHolders},
    {{kRibbonSeparator}, kItemContainers | kRibbonItems, kButtonContainers},
    InFolder(kRibbonDialogBoxLauncher, kRibbonDialogBoxLauncher),
    InFolder(kRibbonSplitButtonCommand, kRibbonSplitButtonCommand),
};

// Serves as targets and as into alike, so a drop on a reference goes into it, not beside it.
constexpr NodeKindSet kWsQuickAccessNodes{kWsQuickAccessToolbars, kWsQuickAccessToolbarRef};

/// What the workspaces tree takes from its partner.
constexpr DropRule kWorkspaceDropRules[] = {
    InFolder(kWorkspace, kWorkspaces),
    {{kToolbar}, {kWsToolbars, kWsToolbarRef}, {kWsToolbars}},
    {{kMenu}, {kWsMenus, kWsMenuRef}, {kWsMenus}},
    {{kQuickAccessToolbar}, kWsQuickAccessNodes, kWsQuickAccessNodes},
    {{kRibbonTab}, {kWsRibbonTabs, kWsRibbonTabRef}, {kWsRibbonTabs}},
};

constexpr NodeKindSet kCommandContainers = kButtonContainers | kCommandHolders | kDoubleClickNodes |
                                           NodeKindSet{kTabletMenuRow, kDigitizerButtonGroup, kImageTileMenu};
constexpr NodeKindSet kCommandNeighbours =
    kRibbonItems | kMenuNodes |
    NodeKindSet{kToolbar, kKeyboardShortcut, kTabletMenuItem, kDigitizerButton, kImageTileMenuItem};

// Not asked about categories, toolbars or menus, which CanRenameNode settles before it gets here.
constexpr NodeKindSet kRenamableKinds{kFile,
                                      kWorkspace,
                                      kKeyboardShortcut,
                                      kLispFiles,
                                      kPartialFiles,
                                      kImageTileMenu,
                                      kImageTileMenuItem,
                                      kDoubleClickActions,
                                      kDoubleClickAction,
                                      kQuickAccessToolbars,
                                      kQuickAccessToolbar,
                                      kRibbon,
                                      kRibbonPanel,
                                      kRibbonTab,
                                      kRibbonButton,
                                      kRibbonCommandButton,
                                      kRibbonSplitButton};

const DropRule* FindRule(std::span<const DropRule> rules, const CuiTreeNode& dragged, RuleScope scope)
{
    const auto rule = std::ranges::find_if(
        rules, [&](const DropRule& row) { return (row.scope & scope) && row.dragged.Contains(dragged.kind); });
    return rule == rules.end() ? nullptr : &*rule;
}

bool Accepts(const DropRule& rule, const CuiTreeNode& target)
{
    // A neighbour counts by where it hangs. A kRibbonButton may be dropped beside a
    // kRibbonCommandButton in a row, but not beside one below a split button, whose kind is not
    // among that row's containers.
    return rule.targets.Contains(target.kind) ||
           (rule.neighbours.Contains(target.kind) && target.parent && rule.containers.Contains(target.parent->kind));
}

/// Whether the target is the dragged node, or lies below it within one category.
bool IsWithinDragged(const CuiTreeNode& dragged, const CuiTreeNode& target)
{
    const CuiTreeNode* node = &target;
    // The dragged node is compared before the category flag is read, so a dragged category still
    // counts as within itself. A category met on the way up from the target ends the climb, and
    // what hangs below it does not count as within.
    while (node && node != &dragged && !node->isCategory)
        node = node->parent;
    return node == &dragged;
}

bool OpensToolbar(const CuiTreeNode& toolbarNode)
{
    // The kind is not checked here; callers ask only about nodes of kind kToolbar.
    return !toolbarNode.isItem || toolbarNode.Object<CNyToolbarFlyout>();
}

/// Toolbars, menus and shortcuts share their kind with their category or their items, so there the flags decide.
bool GoesInto(const DropRule& rule, const CuiTreeNode& dragged, const CuiTreeNode& target, RuleScope scope)
{
    switch (dragged.kind) {
    case kToolbar:
        // A button dropped on a toolbar or flyout goes into it, and on another button beside it; a
        // toolbar goes into the category and beside another toolbar.
        return dragged.isItem ? OpensToolbar(target) : target.isCategory;
    case kMenu:
    case kShortcutMenu:
        return dragged.isItem ? !target.isItem && !target.isCategory : target.isCategory;
    case kSubMenu:
    case kShortcutSubMenu:
        return !target.isItem;
    case kKeyboardShortcut:
        return target.isCategory;
    default:
        // A target that is itself an entry takes nodes in from its own tree only; what comes from
        // the partner is put beside it.
        return rule.into.Contains(target.kind) && (!target.isItem || scope == kOwnTree);
    }
}

DropPlace GetDropPlace(const CuiTreeNode& dragged, const CuiTreeNode& target, RuleScope scope)
{
    const DropRule* rule = FindRule(kDropRules, dragged, scope);
    if (!rule || !Accepts(*rule, target) || IsWithinDragged(dragged, target))
        return DropPlace::kRefused;
    return GoesInto(*rule, dragged, target, scope) ? DropPlace::kInto : DropPlace::kBeside;
}

DropPlace GetWorkspaceDropPlace(const CuiTreeNode& dragged, const CuiTreeNode& target)
{
    const DropRule* rule = FindRule(kWorkspaceDropRules, dragged, kOtherTree);
    if (!rule || !Accepts(*rule, target) || (!dragged.isItem && dragged.kind != kWorkspace))
        return DropPlace::kRefused;
    return rule->into.Contains(target.kind) ? DropPlace::kInto : DropPlace::kBeside;
}

} // namespace

bool CanRenameNode(const CuiTreeNode* node, bool flyoutsOnly)
{
    if (!node)
        return false;
    if (node->isCategory)
        return node->kind == kFile;
    if (node->kind == kToolbar)
        return OpensToolbar(*node) || !node->object || (!flyoutsOnly && node->Object<CNyToolbarButton>());
    return kMenuNodes.Contains(node->kind) ? !node->isItem : kRenamableKinds.Contains(node->kind);
}

DropPlace GetItemDropPlace(const CuiTreeNode* dragged, const CuiTreeNode* target)
{
    // Entries are kept off categories, except for shortcuts, which GoesInto puts into theirs.
    if (!dragged || !target || (dragged->isItem && target->isCategory && dragged->kind != kKeyboardShortcut))
        return DropPlace::kRefused;
    return GetDropPlace(*dragged, *target, kOwnTree);
}

DropPlace GetOtherTreeItemDropPlace(const CuiTreeNode* dragged, const CuiTreeNode* target, bool workspaceMode)
{
    if (!dragged || !target)
        return DropPlace::kRefused;
    return workspaceMode ? GetWorkspaceDropPlace(*dragged, *target) : GetDropPlace(*dragged, *target, kOtherTree);
}

DropPlace GetCommandDropPlace(const CuiTreeNode* target)
{
    if (!target || target->isCategory)
        return DropPlace::kRefused;
    // Asked before the neighbours because some kinds are in both sets: a split button takes the
    // command in.
    if (kCommandContainers.Contains(target->kind) || (target->kind == kToolbar && OpensToolbar(*target)) ||
        (kMenuNodes.Contains(target->kind) && !target->isItem))
        return DropPlace::kInto;
    return kCommandNeighbours.Contains(target->kind) ? DropPlace::kBeside : DropPlace::kRefused;
}

bool IsDropAllowed(const CuiTreeNode* dragged, const CuiTreeNode* target)
{
    if (!dragged || !target || IsWithinDragged(*dragged, *target))
        return false;
    const DropRule* rule = FindRule(kDropRules, *dragged, kPage);
    // kTabletMenu has a row for feedback only, so the page finds none and accepts any target
    // outside the dragged branch. The parents are compared here and not in Accepts, so the mark
    // may show beside a kRibbonStateTab of another parent that the page then refuses.
    return !rule || (Accepts(*rule, *target) && (!rule->siblingsOnly || dragged->parent == target->parent));
}
