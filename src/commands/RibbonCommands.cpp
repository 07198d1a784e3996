// The commands of quick access toolbars, panels and tabs, and of all that they hold.

#include "commands/NodeEdit.h"

#include "controls/tree/CuiTreeCtrl.h"
#include "properties/TabSelectorSetting.h"
#include "rules/QuickAccessToolbarAction.h"
#include "rules/RibbonPanelAction.h"
#include "rules/RibbonTabAction.h"
#include "rules/RibbonTabSelectorAction.h"
#include "tree/NodeLookup.h"

namespace {

using QuickAccessRule = CNyQuickAccessToolbarAction;
using RowRule = CNyRibbonRowAction;
using ItemRule = CNyQuickAccessItemAction;

constexpr auto OnNewQuickAccessToolbar = OnAddNew<CNyQuickAccessToolbarRootAction>;
constexpr auto OnNewQuickAccessDropDown = OnNearest<QuickAccessRule, &QuickAccessRule::AppendDropDown>;
constexpr auto OnNewRibbonPanel = OnAddNew<CNyRibbonPanelSourceCollectionAction>;
constexpr auto OnNewRibbonSubPanel = OnNearest<RowRule, &RowRule::NewSubPanel>;
constexpr auto OnNewRibbonDropDown = OnNearest<RowRule, &RowRule::AppendDropDown>;
constexpr auto OnAddRibbonSeparator = OnNearest<RowRule, &RowRule::AppendSeparator>;
constexpr auto OnInsertRibbonSeparator = OnNearest<ItemRule, &ItemRule::InsertSeparator>;
constexpr auto OnNewRibbonTab = OnAddNew<CNyRibbonTabSourceCollectionAction>;

// A click on the toolbar itself names no item to insert at, so the separator goes to the toolbar's
// end. For any other node Bind gives null and the item rule takes over.
ActionResult OnInsertQuickAccessSeparator(NodeEdit& edit)
{
    auto* toolbar = edit.Bind<QuickAccessRule>();
    return toolbar ? toolbar->InsertSeparator(kAppend) : OnInsertRibbonSeparator(edit);
}

// One command serves the panel and what lies below it. The panel is tried first because it has an
// AppendRow of its own; from any other node the nearest layout rule makes the row.
ActionResult OnNewRibbonRow(NodeEdit& edit)
{
    if (auto* panel = edit.Bind<CNyRibbonPanelSourceAction>())
        return edit.Made(panel->AppendRow());
    return OnNearest<CNyRibbonLayoutAction, &CNyRibbonLayoutAction::NewRow>(edit);
}

ActionResult OnDeleteRibbonTabSelectorElement(NodeEdit& edit)
{
    auto* state = edit.BindNearest<CNyRibbonTabSelectorAction>();
    // Both are needed: the rule of the state, which does the removal, and a click on one of its
    // tabs, since the index below means nothing for another kind of node.
    if (!state || edit.Node().kind != CuiNodeKind::kRibbonStateTab)
        return kActionInvalidArgument;
    return state->RemoveTabAt(GetChildModelIndex(edit.item, edit.parent));
}

ActionResult OnOnlyShowItemsInUse(NodeEdit& edit)
{
    if (edit.Node().kind != CuiNodeKind::kRibbonContextualTabStates)
        return kActionInvalidArgument;
    // The setting stores the opposite of the menu's check mark. With true stored the entry is
    // unchecked; the command then stores false, and the entry shows its mark the next time the
    // menu is filled.
    SaveShowEmptyRibbonTabSelector(!ReadShowEmptyRibbonTabSelector());
    // This command's row in kHandlers has no refresh function, so it refreshes the trees itself,
    // and only after the setting is saved, so that the new value can be read.
    edit.context.RefreshTrees();
    return kActionOk;
}

template <CuiNodeKind kKind>
void RefreshNearest(NodeEdit& edit)
{
    edit.Refresh(FindAncestorOfKind(edit.item, kKind));
}

constexpr auto RefreshQuickAccessToolbar = RefreshNearest<CuiNodeKind::kQuickAccessToolbar>;
constexpr auto RefreshPanel = RefreshNearest<CuiNodeKind::kRibbonPanel>;

/// A deleted panel has left the tabs too.
void RefreshAfterPanelDelete(NodeEdit& edit)
{
    // The same command deletes rows, buttons and other contents of a panel, and for those only the
    // parent is refreshed.
    if (edit.Node().kind == CuiNodeKind::kRibbonPanel)
        edit.Synchronizer().RefreshCategory(edit.file, CuiNodeKind::kRibbonTabs);
    RefreshParent(edit);
}

/// What comes from another file brings its panels along.
void RefreshAfterTabPaste(NodeEdit& edit)
{
    edit.Synchronizer().RefreshCategory(edit.file, CuiNodeKind::kRibbonPanels);
    RefreshFolder(edit);
}

/// A state that is left without tabs may no longer be listed.
void RefreshTabState(NodeEdit& edit)
{
    // Runs after the tab is gone, so HasTabs tells of what is left. If the last tab went and the
    // setting is false, the state itself has to vanish, so the node above it is refreshed; if two
    // tabs became one, refreshing the state is enough.
    const bool isListed =
        edit.parent.Node()->Object<CNyRibbonTabSelector>()->HasTabs() || ReadShowEmptyRibbonTabSelector();
    edit.Refresh(isListed ? edit.parent.Get() : edit.parent->parent());
}

using enum CommandHandler::Trait;

// A row gives the command's id, the function that runs it, the one that refreshes the tree, the
// one that picks the node to select, and the traits. Copy rows stop after the second, since
// copying changes nothing in the tree.
constexpr CommandHandler kHandlers[] = {
    {ID_CUI_QAT_NEW, OnNewQuickAccessToolbar, RefreshFolder, FirstInserted, kStartsRename},
    {ID_CUI_QAT_DELETE, OnDeleteElement, RefreshParent, NextOrPrevious},
    {ID_CUI_QAT_DUPLICATE, OnDuplicateElement, RefreshParent, FirstInserted},
    {ID_CUI_QAT_COPY, OnCopyElement},
    {ID_CUI_QAT_PASTE, OnPasteElement, RefreshFolder, FirstInserted, kPastes},
    {ID_CUI_QAT_INSERT_SEPARATOR, OnInsertQuickAccessSeparator, RefreshQuickAccessToolbar, FirstInserted},
    {ID_CUI_QAT_NEW_DROPDOWN, OnNewQuickAccessDropDown, RefreshQuickAccessToolbar, FirstInserted, kStartsRename},

    {ID_CUI_PANEL_NEW, OnNewRibbonPanel, RefreshFolder, FirstInserted, kStartsRename},
    {ID_CUI_PANEL_NEW_ROW, OnNewRibbonRow, RefreshPanel, FirstInserted},
    {ID_CUI_PANEL_NEW_SUBPANEL, OnNewRibbonSubPanel, RefreshPanel, FirstInserted},
    {ID_CUI_PANEL_NEW_DROPDOWN, OnNewRibbonDropDown, RefreshSelf, FirstInserted},
    {ID_CUI_PANEL_ADD_SEPARATOR, OnAddRibbonSeparator, RefreshSelf, FirstInserted},
    {ID_CUI_PANEL_SPLIT_INSERT_SEPARATOR, OnInsertRibbonSeparator, RefreshSelf, FirstInserted},
    {ID_CUI_PANEL_DELETE, OnDeleteElement, RefreshAfterPanelDelete, NextOrPrevious},
    {ID_CUI_PANEL_DUPLICATE, OnDuplicateElement, RefreshParent, FirstInserted},
    {ID_CUI_PANEL_COPY, OnCopyElement},
    {ID_CUI_PANEL_PASTE, OnPasteElement, RefreshFolder, FirstInserted, kPastes},

    {ID_CUI_TAB_NEW, OnNewRibbonTab, RefreshFolder, FirstInserted, kStartsRename},
    {ID_CUI_TAB_DELETE, OnDeleteElement, RefreshParent, NextOrPrevious},
    {ID_CUI_TAB_DUPLICATE, OnDuplicateElement, RefreshFolder, FirstInserted},
    {ID_CUI_TAB_COPY, OnCopyElement},
    {ID_CUI_TAB_PASTE, OnPasteElement, RefreshAfterTabPaste, FirstInserted, kPastes},

    {ID_CUI_STATE_TAB_DELETE, OnDeleteRibbonTabSelectorElement, RefreshTabState, NextOrPrevious},
    {ID_CUI_RIBBON_ONLY_ITEMS_IN_USE, OnOnlyShowItemsInUse},
};

} // namespace

// The span points into a constant with static storage, so a caller may keep it for as long as the
// program runs.
std::span<const CommandHandler> GetRibbonHandlers()
{
    return kHandlers;
}
