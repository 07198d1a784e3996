// The rows of the file nodes, of a panel's workspaces, and of the two flat categories.

#include "tree/NodeTypes.h"

#include "base/Icons.h"
#include "base/strings/TreeLabels.h"
#include "files/CustSectionList.h"
#include "model/Model.h"
#include "rules/CommandImport.h"
#include "tree/Labels.h"

namespace {

// The shortcut's row shows the name of the command that its macro id leads to in the same file. If
// the file has no such command, the label is an empty string, not a missing value.
std::optional<QString> ShortcutLabel(const NodeContext& node)
{
    return GetCommandNameById(node.section, node.Object<CNyMenuAccelerator>().GetMacroId());
}

const NodeType kKeyboardShortcutNode{.kind = CuiNodeKind::kKeyboardShortcut,
                                     .icon = kIconKeyboardShortcut,
                                     .role = NodeRole::kItem,
                                     .label = ShortcutLabel};

std::optional<QString> ActionCommandLabel(const NodeContext& node)
{
    return GetCommandNameById(node.section, node.Object<CNyDoubleClickAction>().GetMacroId());
}

const NodeType kActionCommandNode{.kind = CuiNodeKind::kDoubleClickActionItem,
                                  .icon = kIconDoubleClickActionItem,
                                  .role = NodeRole::kItem,
                                  .label = ActionCommandLabel};

// An action has at most one child row. That row carries the action's own object, so
// ActionCommandLabel reads the same macro id again and finds the command that was checked for
// here.
NodeList ListActionCommand(const NodeContext& node)
{
    if (!FindMacroById(node.section, node.Object<CNyDoubleClickAction>().GetMacroId()))
        return {};
    return {{&kActionCommandNode, node.object}};
}

// Both kinds of action row come from here, so they can differ in nothing but their icon.
constexpr NodeType ActionNode(int icon)
{
    return {.kind = CuiNodeKind::kDoubleClickAction, .icon = icon, .label = NameLabel, .children = ListActionCommand};
}

const NodeType kActionNode = ActionNode(kIconDoubleClickAction);
const NodeType kOverriddenActionNode = ActionNode(kIconDoubleClickActionOverridden);

NodeList ListActions(const NodeContext& node)
{
    // The section list decides for each action whether it is in force, so the icon depends on more
    // than the file that holds the action.
    return ListByType(node.Shown<CNyDoubleClickRoot>().Items(), [&](const CNyDoubleClickAction& action) {
        return node.sections->IsDoubleClickActionInForce(action) ? &kActionNode : &kOverriddenActionNode;
    });
}

const NodeType kPanelWorkspaceNode{
    .kind = CuiNodeKind::kWorkspace, .icon = kIconWorkspace, .label = WorkspaceLabel, .exactLabel = true};

// The category has a fixed title, while the workspaces below it take their labels from the model.
const NodeType kPanelWorkspacesNode{.kind = CuiNodeKind::kWorkspaces,
                                    .icon = kIconWorkspaces,
                                    .role = NodeRole::kCategory,
                                    .title = kStrWorkspaces,
                                    .children = ListItems<CNyWorkspaceRoot, kPanelWorkspaceNode>};

// The order here is the order of the list. Menus and shortcut menus get the same root object, so
// only their node types can tell the two rows apart. The section must have a menu group, as it is
// dereferenced unchecked.
NodeList ListCategories(const NodeContext& node)
{
    const CNyMenuGroup& group = *node.section->GetMenuGroup();
    return {
        {&kQuickAccessToolbarsNode, group.GetQuickAccessToolbars()},
        {&kRibbonNode, group.GetRibbonRoot()},
        {&kToolbarsNode, group.GetToolbars()},
        {&kMenusNode, group.GetPopMenus()},
        {&kShortcutMenusNode, group.GetPopMenus()},
        {&kKeyboardShortcutsNode, group.GetAccelerators()},
        {&kDoubleClickActionsNode, group.GetDoubleClickActions()},
        {&kLegacyNode, group.GetLegacyRoot()},
    };
}

NodeList ListPanelCategories(const NodeContext& node)
{
    NodeList categories = ListCategories(node);
    // Workspaces go in front of the eight shared categories, which makes nine for a panel. A
    // category added to ListCategories therefore appears in both kinds of file node.
    categories.insert(categories.begin(), {&kPanelWorkspacesNode, node.section->GetWorkspaceRoot()});
    return categories;
}

} // namespace

const NodeType kElementsFileNode{.kind = CuiNodeKind::kFile,
                                 .icon = kIconFile,
                                 .role = NodeRole::kCategory,
                                 .label = FileLabel,
                                 .children = ListCategories};

// Differs from kElementsFileNode only in its children, which include the workspaces.
const NodeType kPanelFileNode{.kind = CuiNodeKind::kFile,
                              .icon = kIconFile,
                              .role = NodeRole::kCategory,
                              .label = FileLabel,
                              .children = ListPanelCategories};

const NodeType kKeyboardShortcutsNode{.kind = CuiNodeKind::kKeyboardShortcut,
                                      .icon = kIconKeyboardShortcuts,
                                      .role = NodeRole::kCategory,
                                      .title = kStrKeyboardShortcuts,
                                      .children = ListItems<CNyMenuAcceleratorRoot, kKeyboardShortcutNode>};

// Uses ListActions instead of the plain item list because the node type has to be chosen for each
// action.
const NodeType kDoubleClickActionsNode{.kind = CuiNodeKind::kDoubleClickActions,
                                       .icon = kIconDoubleClickActions,
                                       .role = NodeRole::kCategory,
                                       .title = kStrDoubleClickActions,
                                       .children = ListActions};

// A file is labelled with the name of its menu group, not with its file name, so renaming the
// group changes this row.
std::optional<QString> FileLabel(const NodeContext& node)
{
    return node.section->GetMenuGroupName();
}

// The label holds more than the name: marks for the default and the current workspace may follow
// it.
std::optional<QString> WorkspaceLabel(const NodeContext& node)
{
    return GetWorkspaceDisplayText(node.Object<CNyWorkspace>());
}
