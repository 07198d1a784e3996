// The rows of the workspaces tree.

#include "workspaces/WorkspaceNodes.h"

#include "base/Icons.h"
#include "base/strings/TreeLabels.h"
#include "model/Workspaces.h"
#include "tree/NodeTypes.h"
#include "workspaces/ReferenceText.h"

namespace {

using enum CuiNodeKind;

// The lookup is a template argument, so that each instance is a function of the signature a
// NodeType takes as its label. The text is resolved from the group and id in the reference
// whenever the label is asked for, not kept in the row.
template <auto GetText>
std::optional<QString> ReferenceLabel(const NodeContext& node)
{
    const auto& reference = node.Object<CNyWSReference>();
    return GetText(*node.sections, reference.GetMenuGroupName(), reference.GetTargetId());
}

// A panel reference is looked up with the group of its tab, so this label works only for a row
// directly below a tab reference.
std::optional<QString> PanelLabel(const NodeContext& node)
{
    return GetRibbonPanelReferenceText(*node.sections, node.parent->Object<CNyWSReference>().GetMenuGroupName(),
                                       node.Object<CNyWSRibbonPanelSource>().GetPanelId());
}

// Unlike the other labels, this one comes from the reference alone, without a lookup in the loaded
// files.
std::optional<QString> PaletteLabel(const NodeContext& node)
{
    return node.Object<CNyWSPalette>().GetDisplayName();
}

const NodeType kToolbarRefNode = ItemNode(kWsToolbarRef, kIconWsToolbarRef, ReferenceLabel<GetToolbarReferenceText>);
const NodeType kMenuRefNode = ItemNode(kWsMenuRef, kIconWsMenuRef, ReferenceLabel<GetMenuReferenceText>);
const NodeType kPaletteRefNode = ItemNode(kWsPaletteRef, kIconWsPaletteRef, PaletteLabel);
const NodeType kPanelRefNode = ItemNode(kWsRibbonPanelRef, kIconWsRibbonPanelRef, PanelLabel);
// The only reference row with children. kPanelRefNode is a template argument here and so has to be
// declared above.
const NodeType kTabRefNode = ItemNode(kWsRibbonTabRef, kIconWsRibbonTabRef, ReferenceLabel<GetRibbonTabReferenceText>,
                                      ListItems<CNyWSRibbonTabSource, kPanelRefNode>);

// The node stays when the workspace is given another toolbar, whose name may differ in letter case alone.
const NodeType kQatRefNode{.kind = kWsQuickAccessToolbarRef,
                           .icon = kIconWsQuickAccessToolbarRef,
                           .role = NodeRole::kItem,
                           .label = ReferenceLabel<GetQatReferenceText>,
                           .exactLabel = true};

/// The folder and its one child stand for the same object. Unlike the others, this reference has no node while it is
/// unresolved.
NodeList ListQatReference(const NodeContext& node)
{
    // Without a match the folder is listed with no child.
    if (!FindQuickAccessToolbar(*node.sections, node.Object<CNyWSQATRoot>()))
        return {};
    // The child gets the folder's own object, so code that must tell the two rows apart has to
    // look at the kind or role, not at the object.
    return {{&kQatRefNode, node.object}};
}

// The object of this folder is itself the reference and not a list of them, hence a function of
// its own in place of ListItems.
const NodeType kQatFolder =
    CategoryNode(kWsQuickAccessToolbars, kIconWsQuickAccessToolbars, kStrQuickAccessToolbars, ListQatReference);
const NodeType kToolbarsFolder =
    CategoryNode(kWsToolbars, kIconWsToolbars, kStrToolbars, ListItems<CNyWSToolbarRoot, kToolbarRefNode>);
const NodeType kMenusFolder = CategoryNode(kWsMenus, kIconWsMenus, kStrMenus, ListItems<CNyWSPopRoot, kMenuRefNode>);
const NodeType kPalettesFolder =
    CategoryNode(kWsPalettes, kIconWsPalettes, kStrPalettes, ListItems<CNyWSPaletteRoot, kPaletteRefNode>);
const NodeType kTabsFolder =
    CategoryNode(kWsRibbonTabs, kIconWsRibbonTabs, kStrRibbonTabs, ListItems<CNyWSRibbonRoot, kTabRefNode>);

// The five folders are listed in this fixed order, whether or not they hold references. Each pairs
// a row type with the part of the workspace that it shows, and the type's child function expects
// exactly that class.
NodeList ListFolders(const NodeContext& node)
{
    const auto& workspace = node.Object<CNyWorkspace>();
    return {
        {&kQatFolder, workspace.GetWSQATRoot()},     {&kToolbarsFolder, workspace.GetWSToolbarRoot()},
        {&kMenusFolder, workspace.GetWSPopRoot()},   {&kPalettesFolder, workspace.GetWSPaletteRoot()},
        {&kTabsFolder, workspace.GetWSRibbonRoot()},
    };
}

// A workspace looks the same in both views and differs just in its role: an element below the
// folder, a category when it is the root itself.
constexpr NodeType WorkspaceNode(NodeRole role)
{
    return {.kind = kWorkspace,
            .icon = kIconWorkspace,
            .role = role,
            .label = WorkspaceLabel,
            .children = ListFolders,
            .exactLabel = true};
}

const NodeType kWorkspaceNode = WorkspaceNode(NodeRole::kElement);

} // namespace

// A const object at namespace scope has internal linkage by default; the extern declaration in the
// header is what makes this one and the next visible to the page.
const NodeType kWorkspacesNode =
    CategoryNode(kWorkspaces, kIconWorkspaces, kStrWorkspaces, ListItems<CNyWorkspaceRoot, kWorkspaceNode>);

// Its children are the five folders directly, so in customize mode there is no workspaces folder
// above them.
const NodeType kCustomizedWorkspaceNode = WorkspaceNode(NodeRole::kCategory);
