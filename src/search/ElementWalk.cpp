/*
 * Walks the elements of one customization file depth first and hands each to the visitor before
 * its children. The children come from CNodeChildren, so a described node is all the walk needs to
 * go deeper. Categories and ribbon folders serve only as starting points and are not visited
 * themselves.
 */
#include "search/ElementWalk.h"

#include "model/CustSection.h"
#include "tree/NodeTypes.h"

#include <algorithm>

namespace {

// The kind must be among the rows the parent wants, because the search result is dereferenced
// without a test for the end.
NodeContext DescribeChild(const NodeContext& parent, CuiNodeKind kind)
{
    const CNodeChildren children(parent);
    const auto hasKind = [kind](const WantedNode& wanted) { return wanted.type->kind == kind; };
    return children.Describe(*std::ranges::find_if(children.GetWanted(), hasKind));
}

void WalkBelow(const NodeContext& parent, const ElementVisitor& visit)
{
    const CNodeChildren children(parent);
    for (const WantedNode& wanted : children.GetWanted()) {
        NodeContext child = children.Describe(wanted);
        // Cleared before the visit, so the visitor still meets the flyout itself, but not the
        // toolbar of the other file.
        if (child.shown && child.shown->GetCustSection() != child.section)
            child.shown = nullptr;
        if (visit(child))
            WalkBelow(child, visit);
    }
}

/// The menus of the two categories take turns as they do in the file.
void WalkMenus(const NodeContext& fileNode, const ElementVisitor& visit)
{
    const NodeContext categories[] = {DescribeChild(fileNode, CuiNodeKind::kMenu),
                                      DescribeChild(fileNode, CuiNodeKind::kShortcutMenu)};
    std::vector<NodeContext> menus;
    for (const NodeContext& category : categories) {
        const CNodeChildren children(category);
        for (const WantedNode& wanted : children.GetWanted())
            menus.push_back(children.Describe(wanted));
    }
    // Menus numbered 1 and 4 and shortcut menus numbered 2 and 3 are thus visited as 1, 2, 3, 4.
    std::ranges::sort(menus, {}, &WantedNode::number);
    for (const NodeContext& menu : menus) {
        if (visit(menu))
            WalkBelow(menu, visit);
    }
}

} // namespace

void WalkElements(CNyCustSection& file, const CCustSectionList& sections, const ElementVisitor& visit)
{
    using enum CuiNodeKind;
    const NodeContext fileNode{{&kElementsFileNode, &file}, &sections, &file, nullptr, &file};
    WalkBelow(DescribeChild(fileNode, kToolbar), visit);
    WalkMenus(fileNode, visit);
    for (const CuiNodeKind category : {kKeyboardShortcut, kDoubleClickActions, kQuickAccessToolbars})
        WalkBelow(DescribeChild(fileNode, category), visit);
    const NodeContext ribbon = DescribeChild(fileNode, kRibbon);
    for (const CuiNodeKind folder : {kRibbonPanels, kRibbonTabs})
        WalkBelow(DescribeChild(ribbon, folder), visit);
}
