// The rows of the customizations tree. It stops at the elements, for a workspace takes them whole.

#include "workspaces/WorkspaceNodes.h"

#include "base/Icons.h"
#include "base/strings/TreeLabels.h"
#include "model/Model.h"
#include "rules/Collections.h"
#include "tree/NodeTypes.h"

namespace {

// The element types come first, as the folders below name them as template arguments. They are
// given no list of children, so the tree ends at them.
const NodeType kQuickAccessToolbarNode = ItemNode(CuiNodeKind::kQuickAccessToolbar, kIconQuickAccessToolbar);
const NodeType kTabNode = ItemNode(CuiNodeKind::kRibbonTab, kIconRibbonTab);
const NodeType kToolbarNode = ItemNode(CuiNodeKind::kToolbar, kIconToolbar);
const NodeType kMenuNode = ItemNode(CuiNodeKind::kMenu, kIconMenu, MenuLabel);

const NodeType kTabsFolder{.kind = CuiNodeKind::kRibbonTabs,
                           .icon = kIconRibbonTabs,
                           .title = kStrTabs,
                           .children = ListItems<CNyRibbonTabSourceCollection, kTabNode>};

// Puts one folder under the ribbon category. That folder holds the file's tab collection, not the
// ribbon root of its parent, so its children are the tabs themselves.
NodeList ListTabsFolder(const NodeContext& node)
{
    return {{&kTabsFolder, TabsOf(node.section)}};
}

NodeList ListPullDownMenus(const NodeContext& node)
{
    // A menu whose IsShortcutMenu() differs from kPullDownMenu gets null instead of a node type.
    return ListByType(node.Shown<CNyPopMenuRoot>().Items(), [](const CNyPopMenu& menu) {
        return menu.IsShortcutMenu() == kPullDownMenu ? &kMenuNode : nullptr;
    });
}

const NodeType kQuickAccessToolbarsFolder =
    CategoryNode(CuiNodeKind::kQuickAccessToolbars, kIconQuickAccessToolbars, kStrQuickAccessToolbars,
                 ListItems<CNyQuickAccessToolbarRoot, kQuickAccessToolbarNode>);
const NodeType kRibbonFolder = CategoryNode(CuiNodeKind::kRibbon, kIconRibbon, kStrRibbon, ListTabsFolder);
// This folder has the same kind as the toolbars in it, and the menus folder below the same kind as
// its menus. Code that must tell a folder from an element has to test isItem as well as the kind.
const NodeType kToolbarsFolder =
    CategoryNode(CuiNodeKind::kToolbar, kIconToolbars, kStrToolbars, ListItems<CNyToolbarRoot, kToolbarNode>);
const NodeType kMenusFolder = CategoryNode(CuiNodeKind::kMenu, kIconMenus, kStrMenus, ListPullDownMenus);

NodeList ListFolders(const NodeContext& node)
{
    const CNyMenuGroup& group = *node.section->GetMenuGroup();
    // The order here is the order of the rows under a file. The node's section is dereferenced
    // unchecked, so a file node needs one.
    return {
        {&kQuickAccessToolbarsFolder, group.GetQuickAccessToolbars()},
        {&kRibbonFolder, group.GetRibbonRoot()},
        {&kToolbarsFolder, group.GetToolbars()},
        {&kMenusFolder, group.GetPopMenus()},
    };
}

} // namespace

const NodeType kCustomizationsFileNode{.kind = CuiNodeKind::kFile,
                                       .icon = kIconFile,
                                       .role = NodeRole::kCategory,
                                       .label = FileLabel,
                                       .children = ListFolders};
