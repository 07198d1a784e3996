// The rows of "Ribbon" and "Quick Access Toolbars", which hold the same kinds of item.

#include "tree/NodeTypes.h"

#include "base/Icons.h"
#include "base/strings/TreeLabels.h"
#include "model/Model.h"
#include "rules/RibbonTabAction.h"
#include "tree/Labels.h"

namespace {

using enum CuiNodeKind;

// Declared ahead to break a circle: the rows in kItemNodes list their children through this
// function, and it picks its rows from kItemNodes. The default argument can stand in this
// declaration alone.
NodeList ListRibbonItems(const CNyList<CNyRibbonItem>& items, std::initializer_list<WantedNode> fixedNodes = {});

// Each instance is a plain function that fits the `children` pointer of a row. It suits containers
// that have no fixed node.
template <class Container>
NodeList ListItemsOf(const NodeContext& node)
{
    return ListRibbonItems(node.Shown<Container>().Items());
}

const NodeType kLauncherNode{.kind = kRibbonDialogBoxLauncher,
                             .icon = kIconRibbonDialogBoxLauncher,
                             .role = NodeRole::kItem,
                             .title = kStrPanelDialogBoxLauncher};

const NodeType kPrimaryCommandNode{.kind = kRibbonSplitButtonCommand,
                                   .icon = kIconRibbonSplitButtonCommand,
                                   .role = NodeRole::kItem,
                                   .title = kStrPrimaryCommand};

NodeList ListPanel(const NodeContext& node)
{
    const auto& panel = node.Shown<CNyRibbonPanelSource>();
    // The launcher isn't part of Items(), so it is handed over separately. It is listed first for
    // every panel, and GetChildModelIndex counts on that when it subtracts one for kRibbonPanel.
    return ListRibbonItems(panel.Items(), {{&kLauncherNode, panel.GetDialogBoxLauncher()}});
}

NodeList ListSplitButton(const NodeContext& node)
{
    const auto& button = node.Shown<CNyRibbonSplitButton>();
    // The same arrangement as in ListPanel, and GetChildModelIndex makes the same allowance for
    // kRibbonSplitButton.
    return ListRibbonItems(button.Items(), {{&kPrimaryCommandNode, button.GetPrimaryCommand()}});
}

std::optional<QString> ItemLabel(const NodeContext& node)
{
    // The number is the position in the container, counted from 0, except for rows and sub-panels,
    // which ListRibbonItems counts from 1.
    return GetRibbonItemLabel(node.Object<CNyRibbonItem>(), node.number);
}

constexpr NodeType ItemNode(CuiNodeKind kind, int icon)
{
    return {.kind = kind, .icon = icon, .role = NodeRole::kItem, .label = ItemLabel};
}

// Leaves the role at kElement, so the records of containers aren't marked as items. No ribbon row
// sets `open`: a container shows the children of its own object, and the limits on nesting and
// breadth don't come into play.
constexpr NodeType ContainerNode(CuiNodeKind kind, int icon, NodeList (*children)(const NodeContext&))
{
    return {.kind = kind, .icon = icon, .label = ItemLabel, .children = children};
}

/// By RibbonItemType.
const NodeType kItemNodes[] = {
    ItemNode(kRibbonButton, kIconRibbonButton),
    ItemNode(kRibbonCommandButton, kIconRibbonCommandButton),
    ItemNode(kRibbonDataBoundDropDown, kIconRibbonDataBoundDropDown),
    ItemNode(kRibbonSeparator, kIconRibbonSeparator),
    ItemNode(kRibbonToggleButton, kIconRibbonToggleButton),
    ContainerNode(kRibbonSplitButton, kIconRibbonSplitButton, ListSplitButton),
    ItemNode(kRibbonControl, kIconRibbonControl),
    ItemNode(kRibbonGalleryControl, kIconRibbonGalleryControl),
    ItemNode(kRibbonPanelBreak, kIconRibbonPanelBreak),
    ContainerNode(kRibbonRow, kIconRibbonRow, ListItemsOf<CNyRibbonRow>),
    ContainerNode(kRibbonSubPanel, kIconRibbonSubPanel, ListItemsOf<CNyRibbonRowPanel>),
    ItemNode(kQuickAccessToolbarStandardItem, kIconQuickAccessToolbarStandardItem),
};

NodeList ListRibbonItems(const CNyList<CNyRibbonItem>& items, std::initializer_list<WantedNode> fixedNodes)
{
    // GetType() is the index, so a new item type needs its row at the matching place in
    // kItemNodes. The fixed nodes bypass this choice and keep the number -1, and the first model
    // item is still number 0.
    NodeList nodes = ListByType(
        items, [](const CNyRibbonItem& item) { return &kItemNodes[item.GetType()]; }, fixedNodes);
    // Rows and sub-panels count only their like, and no container holds both.
    int count = 0;
    // A row, a panel break and another row arrive as 0, 1, 2 and leave as 1, 1, 2. The break keeps
    // its position, so the second row is labelled as row 2, not 3.
    for (WantedNode& node : nodes) {
        if (node.type->kind == kRibbonRow || node.type->kind == kRibbonSubPanel)
            node.number = ++count;
    }
    return nodes;
}

std::optional<QString> PanelRefLabel(const NodeContext& node)
{
    // The reference finds its panel through the section, so the answer depends on the file that
    // the node belongs to. With no panel there is no label to give, which isn't the same as a
    // panel with an empty name.
    const CNyRibbonPanelSource* panel = node.Object<CNyRibbonPanelSourceReference>().GetPanelSource(node.section);
    return panel ? std::optional(panel->GetName()) : std::nullopt;
}

// Serves as the row's `repair`. True means that the model has changed; a reference that still
// finds its panel is left alone.
bool RemoveDanglingPanelRef(const NodeContext& node)
{
    auto& reference = node.Object<CNyRibbonPanelSourceReference>();
    // The same lookup as in PanelRefLabel, so a reference is removed in just the case where it has
    // no label.
    if (reference.GetPanelSource(node.section))
        return false;
    // Without its panel the reference purges nothing, so it doesn't matter whose workspaces are bound.
    auto* action = GetRibbonPanelSourceReferenceAction(&reference, node.section, node.section->GetWorkspaceRoot(),
                                                       &node.parent->Shown<CNyRibbonTabSource>());
    // Having no action for the reference, or a deletion that is refused, counts as not repaired,
    // and the node stays wanted.
    return action && action->Delete(true) == kActionOk;
}

const NodeType kPanelRefNode{.kind = kRibbonPanelRef,
                             .icon = kIconRibbonPanelRef,
                             .role = NodeRole::kItem,
                             .label = PanelRefLabel,
                             .repair = RemoveDanglingPanelRef};

std::optional<QString> TabLabel(const NodeContext& node)
{
    const auto& tab = node.Object<CNyRibbonTabSource>();
    // The name comes first, and the text stands in for an empty one.
    return tab.GetName().isEmpty() ? tab.GetText() : tab.GetName();
}

// Panel references are listed below tabs alone, so RemoveDanglingPanelRef can rely on a parent
// that shows a CNyRibbonTabSource.
const NodeType kTabNode{.kind = kRibbonTab,
                        .icon = kIconRibbonTab,
                        .label = TabLabel,
                        .children = ListItems<CNyRibbonTabSource, kPanelRefNode>};

const NodeType kTabsNode{.kind = kRibbonTabs,
                         .icon = kIconRibbonTabs,
                         .title = kStrTabs,
                         .children = ListItems<CNyRibbonTabSourceCollection, kTabNode>};

const NodeType kPanelNode{.kind = kRibbonPanel, .icon = kIconRibbonPanel, .label = NameLabel, .children = ListPanel};

const NodeType kPanelsNode{.kind = kRibbonPanels,
                           .icon = kIconRibbonPanels,
                           .title = kStrPanels,
                           .children = ListItems<CNyRibbonPanelSourceCollection, kPanelNode>};

NodeList ListRibbonFolders(const NodeContext& node)
{
    const auto& ribbon = node.Shown<CNyRibbonRoot>();
    // Both folders hang directly below "Ribbon", where FindRibbonPanelsNode and FindCategoryNode
    // look for them.
    return {{&kTabsNode, ribbon.GetTabSourceCollection()}, {&kPanelsNode, ribbon.GetPanelSourceCollection()}};
}

// It has no fixed first node, so tree positions and model positions agree here.
const NodeType kQuickAccessToolbarNode{.kind = kQuickAccessToolbar,
                                       .icon = kIconQuickAccessToolbar,
                                       .label = NameLabel,
                                       .children = ListItemsOf<CNyQuickAccessToolbar>};

} // namespace

const NodeType kRibbonNode{.kind = CuiNodeKind::kRibbon,
                           .icon = kIconRibbon,
                           .role = NodeRole::kCategory,
                           .title = kStrRibbon,
                           .children = ListRibbonFolders};

// Unlike menus and toolbars, this category has a kind of its own, so GetRibbonParentKind accepts
// the single toolbars and not the category.
const NodeType kQuickAccessToolbarsNode{.kind = CuiNodeKind::kQuickAccessToolbars,
                                        .icon = kIconQuickAccessToolbars,
                                        .role = NodeRole::kCategory,
                                        .title = kStrQuickAccessToolbars,
                                        .children = ListItems<CNyQuickAccessToolbarRoot, kQuickAccessToolbarNode>};
