// What the random user does in the trees.

#include "RandomUser.h"

#include "Journal.h"
#include "commands/NodeActions.h"
#include "controls/list/CuiListCtrl.h"
#include "controls/ribbon/CuiPanelPreviewWnd.h"
#include "controls/tree/CuiTreeCtrl.h"
#include "shell/CUIDlg.h"

#include <map>

namespace {

// Recurses up to the top-level item, which puts the tree's object name in front: "B" under "A" in
// IDC_CUI_TREE gives "IDC_CUI_TREE A/B". The item must be in a tree, since the top level asks for
// its widget.
QString PathOf(const QTreeWidgetItem* item)
{
    constexpr int kLongestLabel = 24;
    const QString label = item->text(0).left(kLongestLabel);
    return item->parent() ? PathOf(item->parent()) + u'/' + label : item->treeWidget()->objectName() + u' ' + label;
}

// Kind 7 gives "kind 07", or "kind 07 item" when the node is an item.
QString DescribeKind(const QTreeWidgetItem* item)
{
    const CuiTreeNode& node = *GetNode(item);
    return QString::asprintf("kind %02d%s", static_cast<int>(node.kind), node.isItem ? " item" : "");
}

// A sort is a node kind together with an image. An empty `suits` takes every node, and children
// are searched even where their parent doesn't suit.
void CollectBySort(QTreeWidgetItem* item, const std::function<bool(const CuiTreeNode*)>& suits,
                   std::map<std::pair<CuiNodeKind, int>, std::vector<QTreeWidgetItem*>>& sorts)
{
    if (!suits || suits(GetNode(item)))
        sorts[{GetNode(item)->kind, CCuiTreeItem::From(item)->GetImage()}].push_back(item);
    for (int index = 0; index < item->childCount(); ++index)
        CollectBySort(item->child(index), suits, sorts);
}

bool IsElement(const CuiTreeNode* node)
{
    return !node->isCategory;
}

} // namespace

// Draws a sort first and then a node in it. With one node of sort A and 99 of sort B, the single A
// comes up half the time, and a given B once in 198.
QTreeWidgetItem* RandomUser::AnyNode(const CCuiTreeCtrl& tree, const NodeTest& suits)
{
    std::map<std::pair<CuiNodeKind, int>, std::vector<QTreeWidgetItem*>> sorts;
    // In 15 of 100 calls the test is left out, and it is also dropped when no node suits. Callers
    // must therefore expect a node that fails their test, which is how refused actions get tried
    // too.
    if (suits && m_dice.Percent(85))
        CollectBySort(tree.GetRootItem(), suits, sorts);
    if (sorts.empty())
        CollectBySort(tree.GetRootItem(), {}, sorts);
    QTreeWidgetItem* item = m_dice.OneOf(m_dice.OneOf(sorts).second);
    m_journal.Note(PathOf(item));
    return item;
}

user::Spot RandomUser::SpotOf(QTreeWidgetItem* item)
{
    if (!item)
        return {&m_editor.Dialog(), {}};
    auto& tree = static_cast<CCuiTreeCtrl&>(*item->treeWidget());
    // Scrolling comes before the rectangle is read, because it opens collapsed ancestors and moves
    // the label.
    tree.scrollToItem(item, QAbstractItemView::PositionAtCenter);
    const QRect label = tree.GetLabelRect(item);
    // A label that starts left of the viewport, say at -10, would give x = -6; the clamp makes it
    // 0.
    const int x = std::clamp(label.left() + 4, 0, tree.viewport()->width());
    // A quarter or three quarters down the label, never its middle: a label 20 high is hit at 5 or
    // 15 below its top.
    return {tree.viewport(), {x, label.top() + label.height() * (m_dice.Percent(50) ? 1 : 3) / 4}};
}

bool RandomUser::ClickNode(const NodeTest& suits, Qt::MouseButton button)
{
    const auto* tree = Any<CCuiTreeCtrl>();
    // The tree of what a workspace may hold has neither menus nor pages.
    if (tree && tree->objectName() == "IDC_WS_CUSTOMIZATIONS_TREE" && m_dice.Percent(90))
        tree = tree->m_pOtherTree;
    return tree && Hands::Click(SpotOf(AnyNode(*tree, suits)), button);
}

bool RandomUser::SelectNode()
{
    const auto* tree = Any<CCuiTreeCtrl>();
    return tree && m_hands.Click(SpotOf(AnyNode(*tree)));
}

bool RandomUser::UseNodeMenu()
{
    // The right click alone makes the move count; typing afterwards is an extra.
    if (!ClickNode({}, Qt::RightButton))
        return false;
    // Rename opens an editor, and so does a new element after a moment.
    if (m_dice.Percent(50)) {
        m_clock.Advance();
        if (m_hands.Enter(m_dice.Text()))
            m_hands.FinishTyping();
    }
    return true;
}

bool RandomUser::UseFileMenu()
{
    constexpr NodeKindSet kKinds{CuiNodeKind::kFile, CuiNodeKind::kPartialFiles, CuiNodeKind::kWorkspace};
    return ClickNode([&](const CuiTreeNode* node) { return kKinds.Contains(node->kind); }, Qt::RightButton);
}

// The preference is set before each click, as the menu comes with the click, and cleared at the
// end so that it can't steer later moves. The result tells of the first click only.
bool RandomUser::CopyAndPaste()
{
    m_prompts.Prefer("Copy");
    const bool clicked = ClickNode(IsElement, Qt::RightButton);
    m_prompts.Prefer("Paste");
    // What the first menu led to may have ended the dialog, so it is checked before the trees are
    // touched again.
    if (clicked && m_editor.IsOpen())
        ClickNode([](const CuiTreeNode* node) { return CanPasteOnNode(*node); }, Qt::RightButton);
    m_prompts.Prefer({});
    return clicked;
}

// The keys are sent even if the node that was drawn can't be renamed.
bool RandomUser::RenameNode()
{
    if (!ClickNode([](const CuiTreeNode* node) { return CanRenameNode(node, false); }))
        return false;
    m_hands.Press(Qt::Key_F2);
    m_hands.Enter(m_dice.Text());
    m_hands.FinishTyping();
    return true;
}

bool RandomUser::PressDelete()
{
    if (!ClickNode(IsElement))
        return false;
    m_hands.Press(Qt::Key_Delete);
    return true;
}

bool RandomUser::DragNode()
{
    const auto* tree = Any<CCuiTreeCtrl>();
    if (!tree)
        return false;
    // With another tree at hand, 65 of 100 drags go there; otherwise the drag stays in its own
    // tree.
    const CCuiTreeCtrl& targetTree = tree->m_pOtherTree && m_dice.Percent(65) ? *tree->m_pOtherTree : *tree;
    QTreeWidgetItem* dragged = AnyNode(*tree, IsElement);
    const CTreeItemRef target = AnyNode(targetTree, [&](const CuiTreeNode* node) {
        return node != GetNode(dragged) && IsDropAllowed(GetNode(dragged), node);
    });
    // Both are laid open first, so that opening the one can't move the other afterwards.
    if (!IsSeen(SpotOf(target)))
        return false;
    const user::Spot from = SpotOf(dragged);
    if (!IsSeen(from))
        return false;
    // Counted before the drag, while the dragged node is sure to be there to describe.
    m_journal.Count("drag: " + DescribeKind(dragged) + (&targetTree == tree ? "" : " to the other tree"));
    // The target's spot is found anew when asked for, since scrolling to the dragged node may have
    // moved the target out of view.
    Drag(from, [&] { return SpotOf(target); });
    return true;
}

bool RandomUser::DragCommand()
{
    // Found even while its page is hidden, so visibility decides whether the move has a place.
    auto* list = m_editor.Dialog().findChild<CCuiListCtrl*>("IDC_COMMAND_LIST");
    const auto* tree = Any<CCuiTreeCtrl>();
    if (!list->isVisible() || !tree)
        return false;
    const user::Spot from = m_hands.AnyRow(*list);
    if (!IsSeen(from))
        return false;
    if (auto* preview = Any<CCuiPanelPreviewWnd>(); preview && m_dice.Percent(70)) {
        m_journal.Count("drop a command: panel preview");
        // The spot in the preview is drawn once and kept by value, so each call gives the same
        // one.
        Drag(from, [to = m_hands.AnySpotOf(*preview)] { return to; });
        return true;
    }
    const CTreeItemRef target =
        AnyNode(*tree, [](const CuiTreeNode* node) { return GetCommandDropPlace(node) != DropPlace::kRefused; });
    if (!IsSeen(SpotOf(target)))
        return false;
    m_journal.Count("drop a command: " + DescribeKind(target));
    Drag(from, [&] { return SpotOf(target); });
    return true;
}

bool RandomUser::TickBox()
{
    auto* tree = m_editor.Dialog().findChild<CCuiTreeCtrl*>("IDC_WS_CUSTOMIZATIONS_TREE");
    // Without check boxes the move is given up 80 times in 100; the rest go through the workspace
    // menu first.
    if (!tree->isVisible() || (!tree->m_bCheckBoxes && m_dice.Percent(80)))
        return false;
    // Remembers that the menu click was made, so that the move counts as made even when no box can
    // be clicked afterwards.
    bool customized = false;
    if (!tree->m_bCheckBoxes) {
        m_prompts.Prefer("Customize");
        customized =
            ClickNode([](const CuiTreeNode* node) { return node->kind == CuiNodeKind::kWorkspace; }, Qt::RightButton);
        m_prompts.Prefer({});
        if (!m_editor.IsOpen() || !tree->isVisible())
            return customized;
    }
    const auto hasBox = [](const CuiTreeNode* node) { return CCuiTreeCtrl::HasCheckBox(node->item); };
    QTreeWidgetItem* item = AnyNode(*tree, hasBox);
    // Called only to open and scroll to the node; the box's rectangle is read after that.
    SpotOf(item);
    const user::Spot box{tree->viewport(), tree->GetCheckBoxRect(item).center()};
    if (!IsSeen(box))
        return customized;
    user::Click(box);
    return true;
}

bool RandomUser::WorkOnShortcut()
{
    if (!m_editor.Dialog().findChild<QWidget*>("IDC_CUI_TREE")->isVisible())
        return false;
    if (!ClickNode(
            [](const CuiTreeNode* node) { return node->kind == CuiNodeKind::kKeyboardShortcut && node->isItem; }))
        return false;
    constexpr bool (RandomUser::*kNext[])() = {&RandomUser::EditRow, &RandomUser::UseRowMenu, &RandomUser::EditKeys};
    (this->*m_dice.OneOf(kNext))();
    // True whatever the second move answers, because the click on the shortcut has already been
    // made.
    return true;
}
