/*
 * Tests the rules for drops and renames on bare node records, without a tree or a dialog. The
 * helpers append records to one deque and hand out pointers into it, and the rule functions work
 * on those pointers. Two of the nodes carry objects from a real menu group, because a button and a
 * flyout differ in nothing else.
 */
#include "controls/tree/TreeRules.h"

#include "controls/tree/CuiTreeNode.h"
#include "model/Toolbars.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

using enum CuiNodeKind;
using enum DropPlace;

class TreeRules : public testing::Test
{
protected:
    CuiTreeNode* Element(CuiNodeKind kind, CuiTreeNode* parent = nullptr)
    {
        return &nodes.emplace_back(CuiTreeNode{{kind}, nullptr, nullptr, parent});
    }

    CuiTreeNode* Category(CuiNodeKind kind)
    {
        Element(kind)->isCategory = true;
        return &nodes.back();
    }

    CuiTreeNode* Item(CuiNodeKind kind, CuiTreeNode* parent = nullptr, CNyObject* object = nullptr)
    {
        Element(kind, parent)->isItem = true;
        nodes.back().object = object;
        return &nodes.back();
    }

    // A deque leaves its elements in place when it grows at the end. The tests hold pointers to
    // nodes, parents included, while further nodes are appended; a vector that reallocates would
    // leave them dangling.
    std::deque<CuiTreeNode> nodes;
    std::unique_ptr<CNyCustSection> file = CNyCustSection::CreateCustSection();
    // Has to stand below file, and the two nodes that follow need both this toolbar and the deque
    // in their initializers.
    CNyToolbar& model = *file->GetMenuGroup()->GetToolbars()->Insert(kAppend);
    CuiTreeNode* button = Item(kToolbar, nullptr, model.InsertItem<CNyToolbarButton>(kAppend));
    CuiTreeNode* flyout = Item(kToolbar, nullptr, model.InsertItem<CNyToolbarFlyout>(kAppend));
};

TEST_F(TreeRules, FeedbackAndPageAgreeExceptWhereTheyShould)
{
    CuiTreeNode* menu = Element(kMenu);
    // Two references with this parent are siblings, while the one without a parent is a stranger
    // to them.
    CuiTreeNode* references = Element(kWsToolbars);
    CuiTreeNode* quickAccess = Element(kQuickAccessToolbar);
    // In five rows the answers part. A button on a category and a workspace on a workspace are
    // refused only within one tree. A command goes into a launcher there, but beside it from
    // another tree. A tablet menu on a toolbar and a reference on its sibling get no place at all
    // although page is true.
    const struct
    {
        const char* what;
        CuiTreeNode *dragged, *target;
        DropPlace ownTree, otherTree;
        bool page;
    } cases[] = {
        {"toolbar, toolbar", Element(kToolbar), Element(kToolbar), kBeside, kBeside, true},
        {"toolbar, category", Element(kToolbar), Category(kToolbar), kInto, kInto, true},
        {"toolbar, menu", Element(kToolbar), menu, kRefused, kRefused, false},
        {"button, category", button, Category(kToolbar), kRefused, kInto, true},
        {"button, flyout", button, flyout, kInto, kInto, true},
        {"flyout, button", flyout, button, kBeside, kBeside, true},
        {"shortcut, category", Item(kKeyboardShortcut), Category(kKeyboardShortcut), kInto, kInto, true},
        {"menu, its own entry", menu, Item(kMenu, Element(kSubMenu, menu)), kRefused, kRefused, false},
        {"sub-menu, menu", Element(kSubMenu), menu, kInto, kInto, true},
        {"entry, shortcut menu", Item(kMenu), Element(kShortcutMenu), kRefused, kRefused, false},
        {"button, in a row", Item(kRibbonButton), Item(kRibbonControl, Element(kRibbonRow)), kBeside, kBeside, true},
        {"button, in a drop-down", Item(kRibbonButton), Item(kRibbonSeparator, Element(kRibbonSplitButton)), kRefused,
         kRefused, false},
        {"standard item, toggle", Item(kQuickAccessToolbarStandardItem), Item(kRibbonToggleButton, quickAccess),
         kRefused, kRefused, false},
        {"command, launcher", Item(kRibbonCommandButton), Item(kRibbonDialogBoxLauncher), kInto, kBeside, true},
        {"separator, launcher", Item(kRibbonSeparator), Item(kRibbonDialogBoxLauncher), kRefused, kRefused, false},
        {"panel, tab", Element(kRibbonPanel), Element(kRibbonTab), kInto, kInto, true},
        {"tablet menu, toolbar", Element(kTabletMenu), Element(kToolbar), kRefused, kRefused, true},
        {"workspace, workspace", Element(kWorkspace), Element(kWorkspace), kRefused, kBeside, true},
        {"reference, sibling", Item(kWsToolbarRef, references), Item(kWsToolbarRef, references), kRefused, kRefused,
         true},
        {"reference, stranger", Item(kWsToolbarRef, references), Item(kWsToolbarRef), kRefused, kRefused, false},
        {"no record", nullptr, menu, kRefused, kRefused, false},
    };
    for (const auto& [what, dragged, target, ownTree, otherTree, page] : cases) {
        EXPECT_EQ(GetItemDropPlace(dragged, target), ownTree) << what;
        EXPECT_EQ(GetOtherTreeItemDropPlace(dragged, target, false), otherTree) << what;
        EXPECT_EQ(IsDropAllowed(dragged, target), page) << what;
    }
}

TEST_F(TreeRules, AWorkspaceTakesAnElementOnlyInItsFolder)
{
    // The last argument is true here and false in the table above. With it the kinds differ but
    // have to belong together: a toolbar goes into the toolbars folder or beside a toolbar
    // reference, yet the menus folder refuses it.
    EXPECT_EQ(GetOtherTreeItemDropPlace(Item(kToolbar), Category(kWsToolbars), true), kInto);
    EXPECT_EQ(GetOtherTreeItemDropPlace(Item(kToolbar), Item(kWsToolbarRef), true), kBeside);
    EXPECT_EQ(GetOtherTreeItemDropPlace(Item(kToolbar), Category(kWsMenus), true), kRefused);
    // A whole category is refused even in the folder that takes its elements.
    EXPECT_EQ(GetOtherTreeItemDropPlace(Category(kToolbar), Category(kWsToolbars), true), kRefused);
    EXPECT_EQ(GetOtherTreeItemDropPlace(Item(kQuickAccessToolbar), Item(kWsQuickAccessToolbarRef), true), kInto);
}

TEST_F(TreeRules, ACommandGoesIntoContainersAndBesideTheirItems)
{
    // The flyout here and the button below have the same kind and item flag; the object behind
    // them makes the difference between into and beside.
    for (CuiTreeNode* target : {Element(kMenu), flyout, Element(kRibbonSplitButton), Item(kDoubleClickActionItem)})
        EXPECT_EQ(GetCommandDropPlace(target), kInto);
    for (CuiTreeNode* target : {Item(kMenu), button, Element(kRibbonSubPanel), Item(kKeyboardShortcut)})
        EXPECT_EQ(GetCommandDropPlace(target), kBeside);
    for (CuiTreeNode* target : {Category(kMenu), Element(kRibbonPanel), Element(kTabletMenu)})
        EXPECT_EQ(GetCommandDropPlace(target), kRefused);
}

TEST_F(TreeRules, OnlyNodesWithANameOfTheirOwnAreRenamed)
{
    // The nodes that may be renamed are asked with true and the others with false, in both cases
    // the value that gives the opposite answer for the button at the end.
    for (CuiTreeNode* node : {Category(kFile), Element(kToolbar), flyout, Element(kSubMenu), Item(kRibbonButton)})
        EXPECT_TRUE(CanRenameNode(node, true));
    for (CuiTreeNode* node : {Category(kToolbar), Item(kMenu), Element(kRibbonRow), Element(kRibbonTabs)})
        EXPECT_FALSE(CanRenameNode(node, false));
    EXPECT_TRUE(CanRenameNode(button, false));
    EXPECT_FALSE(CanRenameNode(button, true));
}

} // namespace
