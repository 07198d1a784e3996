// The rows of "Toolbars". A flyout shows the items of the toolbar that it opens.

#include "tree/NodeTypes.h"

#include "base/Icons.h"
#include "base/strings/TreeLabels.h"
#include "files/CustSectionList.h"
#include "model/Toolbars.h"
#include "rules/ToolbarItemAction.h"
#include "tree/Labels.h"

namespace {

// Declared ahead because the flyout row in kItemNodes points to it, and its body reads kItemNodes.
NodeList ListToolbarItems(const NodeContext& node);

std::optional<QString> ItemLabel(const NodeContext& node)
{
    return GetToolbarItemLabel(node.Object<CNyToolbarItemBase>());
}

CNyObject* OpenFlyout(const NodeContext& node)
{
    // The toolbar found here becomes the node's `shown`; null leaves the flyout without children.
    return node.sections->FindFlyoutToolbar(&node.Object<CNyToolbarFlyout>());
}

bool RemoveDanglingFlyout(const NodeContext& node)
{
    auto& flyout = node.Object<CNyToolbarFlyout>();
    if (!node.sections->IsFlyoutDangling(&flyout))
        return false;
    // A flyout can appear inside a toolbar that another flyout opened. The node's section is
    // inherited from the nodes above, so the flyout is asked for its own, and the parent's Shown
    // gives the toolbar that really holds it.
    auto* action = GetToolbarFlyoutAction(&flyout, flyout.GetCustSection(), &node.parent->Shown<CNyToolbar>());
    return action && action->Delete() == kActionOk;
}

constexpr NodeType ItemNode(int icon)
{
    // Items, toolbars and the category share one kind; the role tells them apart.
    return {.kind = CuiNodeKind::kToolbar, .icon = icon, .role = NodeRole::kItem, .label = ItemLabel};
}

/// By ToolbarItemType.
const NodeType kItemNodes[] = {
    ItemNode(kIconToolbarButton),
    ItemNode(kIconToolbarSeparator),
    ItemNode(kIconToolbarControl),
    {.kind = CuiNodeKind::kToolbar,
     .icon = kIconToolbarFlyout,
     .role = NodeRole::kItem,
     .label = ItemLabel,
     .children = ListToolbarItems,
     .open = OpenFlyout,
     .repair = RemoveDanglingFlyout},
};

NodeList ListToolbarItems(const NodeContext& node)
{
    // GetType() is the index, so kItemNodes must follow the order of the enum.
    return ListByType(node.Shown<CNyToolbar>().Items(),
                      [](const CNyToolbarItemBase& item) { return &kItemNodes[item.GetType()]; });
}

const NodeType kToolbarNode{
    .kind = CuiNodeKind::kToolbar, .icon = kIconToolbar, .label = NameLabel, .children = ListToolbarItems};

} // namespace

// CollectFlyoutReferenceNodes finds this category by its kind among the children of the file.
const NodeType kToolbarsNode{.kind = CuiNodeKind::kToolbar,
                             .icon = kIconToolbars,
                             .role = NodeRole::kCategory,
                             .title = kStrToolbars,
                             .children = ListItems<CNyToolbarRoot, kToolbarNode>};
