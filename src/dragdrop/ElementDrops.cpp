/*
 * Turns a drop reported by the tree or a preview into a model change, then brings the trees, the
 * selection and the Apply button into step with it. Commands, workspace elements and the families
 * of the table each take their own way from OnTreeDrop. A family's handler changes the model and
 * returns an outcome, or nothing when it refuses. ShowOutcome then refreshes the container before
 * the other trees, and selects a node only after both.
 */
#include "dragdrop/ElementDrops.h"

#include "commands/EditContext.h"
#include "controls/tree/CuiTreeCtrl.h"
#include "dragdrop/CommandDrag.h"
#include "dragdrop/DropHandlers.h"
#include "files/ApplyButton.h"
#include "model/Model.h"
#include "tree/NodeLookup.h"

namespace {

using enum CuiNodeKind;

struct DropFamily
{
    /// The range of its dragged kinds.
    CuiNodeKind first;
    CuiNodeKind last;
    std::optional<DropOutcome> (*handler)(const TreeDrop&);
};

// The ranges rest on the order of the enumerators in CuiNodeKind, so a kind inserted there can
// fall into a family unnoticed. They must not overlap either, because DropElement doesn't stop at
// the first match and would run a second handler on the same drop.
constexpr DropFamily kFamilies[] = {
    {kToolbar, kToolbar, DropToolbarElement},
    {kMenu, kShortcutSubMenu, DropMenuElement},
    {kKeyboardShortcut, kKeyboardShortcut, DropAccelerator},
    {kTabletMenus, kTabletMenuItem, DropTabletMenuElement},
    {kDigitizerButtons, kDigitizerButton, DropDigitizerElement},
    {kImageTileMenus, kImageTileMenuItem, DropImageTileElement},
    {kDoubleClickAction, kDoubleClickActionItem, DropDoubleClickElement},
    {kQuickAccessToolbar, kQuickAccessToolbarStandardItem, DropQuickAccessElement},
    {kRibbonPanel, kRibbonSplitButtonCommand, DropRibbonElement},
};

constexpr NodeKindSet kWorkspaceElements{kWorkspace, kWsMenuRef, kWsToolbarRef, kWsRibbonTabRef, kWsRibbonPanelRef};

/// Null when the outcome's `otherwise` is to be selected.
QTreeWidgetItem* RefreshContainer(CTreeSynchronizer& synchronizer, const DropOutcome& outcome)
{
    for (const CTreeItemRef& item : outcome.noted)
        synchronizer.RefreshTreeItem(item, {.skipItem = outcome.refreshed});
    // Forgets what the noted nodes reported, so that the selection comes from the container's own
    // refresh.
    synchronizer.ClearReport();
    synchronizer.RefreshTreeItem(outcome.refreshed);
    // A command dropped on a digitizer button sets this: the button's parent is then looked up by
    // its object.
    if (outcome.selected)
        return FindNodeByObject(outcome.otherwise, outcome.selected);
    return synchronizer.SelectReported(outcome.refreshed);
}

} // namespace

// Only a reference to the context is kept, so the context must outlive this object.
CElementDrops::CElementDrops(EditContext& context, WorkspaceHandler dropWorkspaceElement)
    : m_context(context), m_dropWorkspaceElement(std::move(dropWorkspaceElement))
{}

void CElementDrops::OnTreeDrop(CNyMenuMacro* command) const
{
    const CCuiTreeCtrl& tree = m_context.GetTree();
    const CuiTreeNode* dragged = tree.m_hDragItem.Node();
    const CuiTreeNode* target = tree.m_hDropTarget.Node();
    // The item itself is tested here, not its record. IsDropAllowed refuses null records, which is
    // why its branch can dereference both.
    if (!tree.m_hDragItem)
        DropCommandOnTree(command, tree.m_hDropTarget, tree.m_bDropAbove);
    else if (IsDropAllowed(dragged, target))
        DropElement({m_context, *dragged, *target, tree.m_bDropAbove});
    else
        return;
    UpdateApplyButton(m_context.GetPage());
}

void CElementDrops::DropElement(const TreeDrop& drop) const
{
    const CuiNodeKind kind = drop.dragged.kind;
    // The handler returns no outcome, so showing the result is left to it.
    if (kWorkspaceElements.Contains(kind) && m_dropWorkspaceElement)
        m_dropWorkspaceElement(drop);
    for (const DropFamily& family : kFamilies) {
        if (family.first <= kind && kind <= family.last)
            ShowOutcome(family.handler(drop));
    }
}

void CElementDrops::DropCommandOnTree(CNyMenuMacro* command, QTreeWidgetItem* target, bool above) const
{
    if (command && GetNode(target))
        ShowOutcome(DropCommand(m_context, *command, *GetNode(target), above));
}

void CElementDrops::ShowOutcome(const std::optional<DropOutcome>& outcome) const
{
    if (!outcome)
        return;
    // Kept as a reference rather than a bare pointer, because other trees are refreshed between
    // finding the node and selecting it.
    CTreeItemRef selection;
    {
        const CCuiTreeCtrl::ChangeScope change(m_context.GetTree());
        QTreeWidgetItem* reported = RefreshContainer(m_context.GetSynchronizer(), *outcome);
        selection = reported ? reported : outcome->otherwise.Get();
        // Nodes anywhere may show what the drop changed, but the container is in step already.
        m_context.RefreshTreesBut(outcome->refreshed);
    }
    if (const CuiTreeNode* node = outcome->refreshed.Node(); node && node->kind == kKeyboardShortcut)
        Q_EMIT m_context.ShortcutsChanged();
    // The selected node can lie in the partner's tree, and then the partner's context has to
    // select it. An empty selection stays with this context.
    const bool inPartner = selection && selection->treeWidget() != &m_context.GetTree();
    (inPartner ? *m_context.GetPartner() : m_context).SelectEdited(selection);
}

void CElementDrops::OnToolbarPreviewDrop(QTreeWidgetItem* moved, QTreeWidgetItem* neighbour, bool before) const
{
    if (GetNode(moved) && GetNode(neighbour)) {
        const TreeDrop drop{m_context, *GetNode(moved), *GetNode(neighbour), before};
        // The preview names the neighbour and the side, so neither IsDropAllowed nor the family
        // table is asked.
        ShowOutcome(MoveToolbarItem(drop, DropSlot::Beside(drop.target, before)));
    }
    UpdateApplyButton(m_context.GetPage());
}

void CElementDrops::OnSelectElementMessage(const CNyRibbonItem* item) const
{
    if (QTreeWidgetItem* found = FindNodeByObject(m_context.GetSynchronizer().GetRootItem(), item)) {
        found->setExpanded(true);
        m_context.SelectEdited(found);
    }
}

void CElementDrops::OnPanelPreviewChanged() const
{
    if (QTreeWidgetItem* panel = FindAncestorOfKind(m_context.GetTree().currentItem(), kRibbonPanel)) {
        // The model has already been changed, so the outcome is made up here, with the panel both
        // refreshed and selected if nothing is reported.
        ShowOutcome(DropOutcome{panel, panel});
        // The current item is read anew, since ShowOutcome may have selected another one.
        m_context.GetTree().currentItem()->setExpanded(true);
    }
    UpdateApplyButton(m_context.GetPage());
}
