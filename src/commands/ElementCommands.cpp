/*
 * Turns a tree node and a command id into an edit, or, for the menu and the keys, tells the caller
 * which id the user wants. Run opens the label editor for renames and passes other ids to
 * RunOnNode, which finds the handler in the tables of the element families and takes it through
 * operate, refresh and select on one NodeEdit. After a successful edit the wider refresh waits
 * until the item to select is chosen, because that choice may read what the handler's own refresh
 * reported.
 */
#include "commands/ElementCommands.h"

#include "base/ContextMenu.h"
#include "base/MessageBoxes.h"
#include "base/strings/Messages.h"
#include "commands/NodeEdit.h"
#include "commands/TreeMenu.h"
#include "controls/tree/CuiTreeCtrl.h"
#include "rules/MenuAcceleratorAction.h"
#include "tree/NodeLookup.h"

#include <algorithm>

namespace {

using enum CuiNodeKind;

// Run answers these ids itself by opening the editor on the current item, so a new rename command
// needs an entry here and no handler.
constexpr ContextCommandId kRenameCommands[] = {
    ID_CUI_FILE_RENAME,    ID_CUI_WORKSPACE_RENAME, ID_CUI_MENU_RENAME,
    ID_CUI_TOOLBAR_RENAME, ID_CUI_SHORTCUT_RENAME,  ID_CUI_DBLCLICK_RENAME,
    ID_CUI_QAT_RENAME,     ID_CUI_PANEL_RENAME,     ID_CUI_IMAGEMENU_RENAME};

// Copy leaves refresh and select null, so RunOnNode stops after operate.
constexpr CommandHandler kWorkspaceHandlers[] = {{ID_CUI_WORKSPACE_COPY, OnCopyElement}};

/// What the Delete key runs. It leaves the legacy elements alone, which are deleted without a question. The items of
/// a quick access toolbar are deleted like those of a panel.
constexpr std::pair<NodeKindSet, ContextCommandId> kDeleteKeyCommands[] = {
    {{kWorkspace}, ID_CUI_WORKSPACE_DELETE},
    {kRemovableReferences, ID_CUI_WORKSPACE_REMOVE_REF},
    {{kToolbar}, ID_CUI_TOOLBAR_DELETE},
    {{kMenu, CuiNodeKind::kShortcutMenu, CuiNodeKind::kSubMenu, kShortcutSubMenu}, ID_CUI_MENU_DELETE},
    {{kKeyboardShortcut}, ID_CUI_SHORTCUT_DELETE},
    {{kDoubleClickAction, kDoubleClickActionItem}, ID_CUI_DBLCLICK_DELETE},
    {{kQuickAccessToolbar, kQuickAccessToolbarStandardItem}, ID_CUI_QAT_DELETE},
    {{kRibbonTab, kRibbonPanelRef}, ID_CUI_TAB_DELETE},
    {{kRibbonPanel, kRibbonRow, kRibbonSubPanel, kRibbonButton, kRibbonCommandButton, kRibbonSplitButton,
      kRibbonSeparator, kRibbonToggleButton, kRibbonControl, kRibbonGalleryControl, kRibbonDataBoundDropDown,
      kRibbonDialogBoxLauncher, kRibbonSplitButtonCommand},
     ID_CUI_PANEL_DELETE},
};

const CommandHandler* FindHandler(ContextCommandId id)
{
    for (const auto family : {GetMenuHandlers(), GetToolbarHandlers(), GetShortcutHandlers(), GetRibbonHandlers(),
                              GetLegacyHandlers(), std::span<const CommandHandler>(kWorkspaceHandlers)}) {
        // A span only views its table, so the pointer leads to the table's own entry and stays
        // good after the loop. The first family that has the id wins.
        if (const auto found = std::ranges::find(family, id, &CommandHandler::id); found != family.end())
            return &*found;
    }
    return nullptr;
}

void Refresh(const CommandHandler& handler, NodeEdit& edit)
{
    // The scope ends with this function, so it covers the handler's refresh but not the selection
    // or the wider refresh that follow.
    const CCuiTreeCtrl::ChangeScope change(edit.context.GetTree());
    handler.refresh(edit);
}

/// Shows what the paste had placed before it failed.
void OnPasteFailed(const CommandHandler& handler, NodeEdit& edit, ActionResult result)
{
    edit.options = kWithoutRepairs;
    // The refresh step is called without a null check, so a handler marked kPastes must have one.
    Refresh(handler, edit);
    edit.context.RefreshTrees();
    edit.context.SelectEdited(edit.item);
    if (result == kActionNoFreeCell)
        ShowMessage(edit.context.GetPage(), LoadResString(kStrTabletRowFull));
}

void RunOnNode(EditContext& context, ContextCommandId id, const CuiTreeNode* node)
{
    const CommandHandler* handler = FindHandler(id);
    if (!handler || !node || !node->section)
        return;
    // Built before operate, while the node's siblings, parent and folder are still in the tree.
    NodeEdit edit(context, *node);
    const ActionResult result = handler->operate(edit);
    // Only pastes get this treatment; any other failure leaves the tree as it was. The next test
    // then ends the run in both cases.
    if (result != kActionOk && handler->trait == CommandHandler::kPastes)
        OnPasteFailed(*handler, edit, result);
    if (result != kActionOk || !handler->refresh)
        return;
    Refresh(*handler, edit);
    // Kept as a CTreeItemRef because the wider refresh below may delete the item. The selection
    // then falls back to the clicked node, if that still exists.
    const CTreeItemRef selected = handler->select(edit);
    // A paste refreshes everything, other commands just the category around the node. Deleting a
    // pull-down menu, for instance, passes kMenu along with the folder item that RefreshMenus has
    // already done.
    if (handler->trait == CommandHandler::kPastes)
        context.RefreshTrees();
    else if (const CuiTreeNode* folder = edit.folder.Node())
        context.RefreshCategoryEverywhere(folder->kind, edit.refreshed);
    context.SelectEdited(selected ? selected : edit.item);
    if (handler->trait == CommandHandler::kStartsRename)
        context.StartRename(selected);
}

} // namespace

const CuiTreeNode* CElementCommands::GetSelectedNode() const
{
    return GetNode(m_context.GetTree().currentItem());
}

std::optional<ContextCommandId> CElementCommands::OnTreeContextMenu() const
{
    CContextMenu menu(m_context.GetPage());
    const CuiTreeNode* node = GetSelectedNode();
    if (!node || !FillTreeMenu(menu, m_context, *node))
        return std::nullopt;
    return menu.Track(m_context.GetTree().m_ptRightClick);
}

std::optional<ContextCommandId> CElementCommands::OnTreeMenuKey() const
{
    CContextMenu menu(m_context.GetPage());
    const CuiTreeNode* node = GetSelectedNode();
    if (!node || !FillTreeMenu(menu, m_context, *node))
        return std::nullopt;
    // The menu is filled as for a right click but not shown, so a key can only run what the menu
    // would offer.
    return menu.FindByKey(m_context.GetTree().m_nMenuKey);
}

std::optional<ContextCommandId> CElementCommands::OnTreeDeleteKey() const
{
    const CuiTreeNode* node = GetSelectedNode();
    for (const auto& [kinds, id] : kDeleteKeyCommands) {
        // Categories share kinds with their elements. The category of toolbars is kToolbar too,
        // and without the isCategory test the key would answer ID_CUI_TOOLBAR_DELETE for it.
        if (node && !node->isCategory && kinds.Contains(node->kind))
            return id;
    }
    return std::nullopt;
}

void CElementCommands::Run(ContextCommandId id) const
{
    if (std::ranges::find(kRenameCommands, id) != std::end(kRenameCommands))
        m_context.GetTree().EditLabel(m_context.GetTree().currentItem());
    else
        RunOnNode(m_context, id, GetSelectedNode());
}

void CElementCommands::OnDeleteAccelerator(CNyMenuAccelerator* shortcut) const
{
    if (!shortcut)
        return;
    CNyCustSection* file = shortcut->GetCustSection();
    const CCuiTreeCtrl& tree = m_context.GetTree();
    // A shortcut that the tree shows takes the usual way, with refresh and new selection. One that
    // it doesn't show is deleted through its rule alone, so the signal has to be sent here.
    if (const CuiTreeNode* node = GetNode(FindNodeBySectionAndObject(tree.GetRootItem(), file, shortcut))) {
        RunOnNode(m_context, ID_CUI_SHORTCUT_DELETE, node);
    } else if (GetMenuAcceleratorAction(shortcut, file)->Delete() == kActionOk) {
        Q_EMIT m_context.ShortcutsChanged();
        // The page on show is that of the deleted row.
        m_context.SelectEdited(tree.currentItem());
    }
}
