/*
 * Fills the context menu of a tree node from kMenus, a table that pairs kinds of node with lists
 * of entries. FillTreeMenu takes the first row that fits the node, so a narrow row, such as one
 * for categories, has to stand above the general row for the same kind. The row's entries then go
 * through AddEntry one by one, where small tests on the clicked node and the current tab decide
 * whether an entry is hidden, greyed or checked. Find and Replace come last and aren't part of the
 * table. An entry carries just a command id; no command runs here.
 */
#include "commands/TreeMenu.h"

#include "base/ContextMenu.h"
#include "base/strings/Common.h"
#include "base/strings/Menus.h"
#include "commands/EditContext.h"
#include "commands/NodeActions.h"
#include "controls/tree/CuiTreeCtrl.h"
#include "files/CustSectionList.h"
#include "files/StoredCopies.h"
#include "model/RibbonItems.h"
#include "properties/TabSelectorSetting.h"
#include "tree/NodeLookup.h"

#include <algorithm>
#include <vector>

namespace {

using enum CuiNodeKind;

/// A question about the node that was clicked.
using Test = bool (*)(const EditContext&, const CuiTreeNode&);

bool IsCategory(const EditContext&, const CuiTreeNode& node)
{
    return node.isCategory;
}

// Tells a toolbar from the items on it, which share the kind kToolbar, so that only the toolbar
// offers the copy to the ribbon panels. The category has been caught by an earlier row.
bool IsContainer(const EditContext&, const CuiTreeNode& node)
{
    return !node.isItem;
}

// Buttons, separators and controls have the same kinds here as in ribbon panels, so the ancestor
// decides whether they get the ID_CUI_QAT or the ID_CUI_PANEL commands.
bool IsInQuickAccessToolbar(const EditContext&, const CuiTreeNode& node)
{
    return FindAncestorOfKind(node.item, kQuickAccessToolbar) != nullptr;
}

bool IsOnElementsTab(const EditContext& context, const CuiTreeNode&)
{
    return context.GetTab() == EditTab::kElements;
}

bool IsOnWorkspacesTab(const EditContext& context, const CuiTreeNode&)
{
    return context.GetTab() == EditTab::kWorkspaces;
}

bool IsOnTransferTab(const EditContext& context, const CuiTreeNode&)
{
    return context.IsTransfer();
}

// Rules out the transfer tab and no other. The node's file must also be in the section list, at
// whatever index; a negative one means that it isn't.
bool IsWorkingCopyOnElementsTab(const EditContext& context, const CuiTreeNode& node)
{
    return !context.IsTransfer() && context.GetSections().IndexOf(node.section) >= 0;
}

// Index 0 doesn't count as partial, nor does a file outside the list: 0 and negative values give
// false, 1 gives true. Unload, Save As and the line after them all hang on this test, so they come
// and go together.
bool IsPartialFile(const EditContext& context, const CuiTreeNode& node)
{
    return context.GetSections().IndexOf(node.section) > 0;
}

bool HasBackup(const EditContext&, const CuiTreeNode& node)
{
    return BackupFileExists(node.section);
}

bool HasInstalledFile(const EditContext&, const CuiTreeNode& node)
{
    return InstalledFileExists(node.section);
}

bool CanRename(const EditContext& context, const CuiTreeNode& node)
{
    return context.GetTree().CanRename(node.item);
}

// A category can't be deleted. Of the ribbon command holders, one with an empty macro id can't be
// either; a node that holds something else gets null from Object and passes the second test.
bool CanDelete(const EditContext&, const CuiTreeNode& node)
{
    const auto* holder = node.Object<CNyRibbonCommandHolder>();
    return !node.isCategory && !(holder && holder->GetMacroId().isEmpty());
}

bool CanPaste(const EditContext&, const CuiTreeNode& node)
{
    return CanPasteOnNode(node);
}

// The setting says whether empty states are shown, while the entry's text says the reverse, hence
// the negation: a stored true leaves the entry unchecked.
bool HidesEmptyTabStates(const EditContext&, const CuiTreeNode&)
{
    return !ReadShowEmptyRibbonTabSelector();
}

// Many initializers go by position, so the order of the fields matters: the three tests have one
// type, and swapping two of them would still compile.
struct Entry
{
    ContextCommandId id = ID_CUI_FIND;
    /// Null for a separator.
    const ResString* text = nullptr;
    // Null leaves the entry enabled; false shows it greyed.
    Test enabled = nullptr;
    // Null shows the entry; false leaves it out altogether.
    Test shown = nullptr;
    // Null gives a plain entry without a check mark, which isn't the same as false, a checkable
    // one that is unchecked.
    Test checked = nullptr;
};

// All defaults, so the null text makes it a separator. OnlyIf can still give it a condition, to
// drop it along with the group it closes.
constexpr Entry kLine;
constexpr Entry kFind{ID_CUI_FIND, &kStrMenuFind};
constexpr Entry kReplace{.id = ID_CUI_REPLACE, .text = &kStrMenuReplace, .shown = IsOnElementsTab};
constexpr Entry kNewWorkspace{ID_CUI_WORKSPACE_NEW, &kStrMenuNewWorkspace};
constexpr Entry kNewMenu{ID_CUI_MENU_NEW, &kStrMenuNewMenu};
constexpr Entry kNewToolbar{ID_CUI_TOOLBAR_NEW, &kStrMenuNewToolbar};
constexpr Entry kNewDoubleClickAction{ID_CUI_DBLCLICK_NEW, &kStrMenuNewDoubleClickAction};
constexpr Entry kNewQuickAccessToolbar{ID_CUI_QAT_NEW, &kStrMenuNewQuickAccessToolbar};
constexpr Entry kNewQuickAccessDropDown{ID_CUI_QAT_NEW_DROPDOWN, &kStrMenuNewDropDown};
constexpr Entry kQuickAccessSeparator{ID_CUI_QAT_INSERT_SEPARATOR, &kStrMenuInsertSeparator};
constexpr Entry kNewTab{ID_CUI_TAB_NEW, &kStrMenuNewTab};
constexpr Entry kNewPanel{ID_CUI_PANEL_NEW, &kStrMenuNewPanel};
constexpr Entry kNewRow{ID_CUI_PANEL_NEW_ROW, &kStrMenuNewRow};
constexpr Entry kNewSubPanel{ID_CUI_PANEL_NEW_SUBPANEL, &kStrMenuNewSubPanel};
constexpr Entry kNewButton{ID_CUI_DIGITIZER_NEW_BUTTON, &kStrMenuNewButton};

// The caller passes the id because the families of nodes have their own, though tabs and panels
// share ID_CUI_PANEL_RENAME. A node that can't be renamed keeps the entry, greyed.
constexpr Entry Rename(ContextCommandId id)
{
    return {id, &kStrMenuRename, CanRename};
}

constexpr Entry Delete(ContextCommandId id)
{
    return {id, &kStrMenuDelete, CanDelete};
}

// Without a test it's enabled wherever it's shown. The handler may still refuse, as the one for
// toolbars does for a control.
constexpr Entry Duplicate(ContextCommandId id)
{
    return {id, &kStrMenuDuplicate};
}

constexpr Entry Copy(ContextCommandId id)
{
    return {id, &kStrMenuCopy};
}

constexpr Entry Paste(ContextCommandId id)
{
    return {id, &kStrMenuPaste, CanPaste};
}

// Works on a copy, so shared entries such as kLine stay unconditional elsewhere. The test replaces
// one that's already there, while the enabled test is kept. Some rows list Duplicate twice, before
// Copy for the transfer tab and after it for the elements tab, which gives each tab its own order.
constexpr Entry OnlyIf(Test shown, Entry entry)
{
    entry.shown = shown;
    return entry;
}

/// The menu of some kinds of node, without the Find and Replace that end the menus of the element trees.
struct Menu
{
    NodeKindSet kinds;
    /// A further condition, or null.
    Test applies;
    // Rows differ in length and may be empty. The vectors allocate, so kMenus can be const but not
    // constexpr, and is built when the program starts.
    std::vector<Entry> entries;
};

constexpr NodeKindSet kMenuNodes{kMenu, CuiNodeKind::kShortcutMenu, CuiNodeKind::kSubMenu, kShortcutSubMenu};
// Five of these kinds are in kPlainRowItems too, so the row that uses this set stands earlier and
// asks for a toolbar above the node. A kRibbonButton on a quick access toolbar stops there; one in
// a panel fails that test and goes on to the later row.
constexpr NodeKindSet kQuickAccessItems{kQuickAccessToolbarStandardItem,
                                        kRibbonButton,
                                        kRibbonCommandButton,
                                        kRibbonSplitButton,
                                        kRibbonSeparator,
                                        kRibbonControl,
                                        kRibbonGalleryControl};
constexpr NodeKindSet kPlainRowItems{kRibbonButton,           kRibbonCommandButton, kRibbonSeparator,
                                     kRibbonToggleButton,     kRibbonControl,       kRibbonGalleryControl,
                                     kRibbonDataBoundDropDown};

// clang-format off
/// The first row that fits a node holds. Each group of entries has a line of its own.
const Menu kMenus[] = {
    {{kFile}, IsWorkingCopyOnElementsTab, {
        OnlyIf(IsPartialFile, {ID_CUI_FILE_UNLOAD, &kStrMenuUnload}),
        OnlyIf(IsPartialFile, {ID_CUI_FILE_SAVE_AS, &kStrMenuSaveAs}), OnlyIf(IsPartialFile, kLine),
        Rename(ID_CUI_FILE_RENAME), {ID_CUI_FILE_RESTORE, &kStrMenuRestore, HasBackup},
        {ID_CUI_FILE_RESET, &kStrMenuReset, HasInstalledFile}, kLine}},
    {{kPartialFiles}, IsOnElementsTab, {{ID_CUI_FILE_LOAD_PARTIAL, &kStrLoadPartialFile}, kLine}},

    {{kWorkspaces}, nullptr, {
        kNewWorkspace, kLine,
        Rename(ID_CUI_WORKSPACE_RENAME), Delete(ID_CUI_WORKSPACE_DELETE), kLine,
        Paste(ID_CUI_WORKSPACE_PASTE), OnlyIf(IsOnTransferTab, kLine)}},
    {{kWorkspace}, nullptr, {
        OnlyIf(IsOnWorkspacesTab, {ID_CUI_WORKSPACE_CUSTOMIZE, &kStrMenuCustomizeWorkspace}),
        OnlyIf(IsOnWorkspacesTab, kLine),
        kNewWorkspace, {ID_CUI_WORKSPACE_SET_CURRENT, &kStrMenuSetCurrent},
        {ID_CUI_WORKSPACE_SET_DEFAULT, &kStrMenuSetDefault}, kLine,
        Rename(ID_CUI_WORKSPACE_RENAME), Delete(ID_CUI_WORKSPACE_DELETE), kLine,
        Duplicate(ID_CUI_WORKSPACE_DUPLICATE), Copy(ID_CUI_WORKSPACE_COPY), Paste(ID_CUI_WORKSPACE_PASTE),
        OnlyIf(IsOnTransferTab, kLine)}},
    {kRemovableReferences, nullptr, {{ID_CUI_WORKSPACE_REMOVE_REF, &kStrMenuRemoveFromWorkspace}}},

    {{kMenu}, IsCategory, {kNewMenu, kLine, Paste(ID_CUI_MENU_PASTE), kLine}},
    {{CuiNodeKind::kShortcutMenu}, IsCategory, {
        {ID_CUI_MENU_NEW, &kStrMenuNewShortcutMenu}, kLine,
        Paste(ID_CUI_MENU_PASTE), kLine}},
    {kMenuNodes, nullptr, {
        kNewMenu, {ID_CUI_MENU_NEW_SUBMENU, &kStrMenuNewSubMenu}, kLine,
        {ID_CUI_MENU_INSERT_SEPARATOR, &kStrMenuInsertSeparator}, kLine,
        Rename(ID_CUI_MENU_RENAME), Delete(ID_CUI_MENU_DELETE), kLine,
        Duplicate(ID_CUI_MENU_DUPLICATE), Copy(ID_CUI_MENU_COPY), Paste(ID_CUI_MENU_PASTE), kLine}},

    {{kToolbar}, IsCategory, {kNewToolbar, kLine, Paste(ID_CUI_TOOLBAR_PASTE), kLine}},
    {{kToolbar}, nullptr, {
        OnlyIf(IsContainer, {ID_CUI_TOOLBAR_COPY_TO_RIBBON, &kStrMenuCopyToRibbonPanels}),
        kNewToolbar, {ID_CUI_TOOLBAR_NEW_FLYOUT, &kStrMenuNewFlyout}, kLine,
        {ID_CUI_TOOLBAR_INSERT_SEPARATOR, &kStrMenuInsertSeparator}, kLine,
        Rename(ID_CUI_TOOLBAR_RENAME), Delete(ID_CUI_TOOLBAR_DELETE), kLine,
        Duplicate(ID_CUI_TOOLBAR_DUPLICATE), Copy(ID_CUI_TOOLBAR_COPY), Paste(ID_CUI_TOOLBAR_PASTE), kLine}},

    {{kKeyboardShortcut}, IsCategory, {Paste(ID_CUI_SHORTCUT_PASTE), kLine}},
    {{kKeyboardShortcut}, nullptr, {
        Rename(ID_CUI_SHORTCUT_RENAME), Delete(ID_CUI_SHORTCUT_DELETE), kLine,
        Duplicate(ID_CUI_SHORTCUT_DUPLICATE), Copy(ID_CUI_SHORTCUT_COPY), Paste(ID_CUI_SHORTCUT_PASTE), kLine}},

    {{kDoubleClickActions}, nullptr, {kNewDoubleClickAction, kLine, Paste(ID_CUI_DBLCLICK_PASTE), kLine}},
    {{kDoubleClickAction, kDoubleClickActionItem}, nullptr, {
        kNewDoubleClickAction, kLine,
        Rename(ID_CUI_DBLCLICK_RENAME), Delete(ID_CUI_DBLCLICK_DELETE), kLine,
        Duplicate(ID_CUI_DBLCLICK_DUPLICATE), Copy(ID_CUI_DBLCLICK_COPY), Paste(ID_CUI_DBLCLICK_PASTE), kLine}},

    {{kQuickAccessToolbars}, nullptr, {kNewQuickAccessToolbar, kLine, Paste(ID_CUI_QAT_PASTE), kLine}},
    {{kQuickAccessToolbar}, nullptr, {
        kQuickAccessSeparator, kLine,
        kNewQuickAccessToolbar, kNewQuickAccessDropDown, kLine,
        Rename(ID_CUI_QAT_RENAME), Delete(ID_CUI_QAT_DELETE), kLine,
        Duplicate(ID_CUI_QAT_DUPLICATE), Copy(ID_CUI_QAT_COPY), Paste(ID_CUI_QAT_PASTE), kLine}},
    {kQuickAccessItems, IsInQuickAccessToolbar, {
        kQuickAccessSeparator, kLine,
        kNewQuickAccessToolbar, kNewQuickAccessDropDown, kLine,
        Rename(ID_CUI_QAT_RENAME), Delete(ID_CUI_QAT_DELETE), kLine,
        OnlyIf(IsOnTransferTab, Duplicate(ID_CUI_QAT_DUPLICATE)), Copy(ID_CUI_QAT_COPY),
        OnlyIf(IsOnElementsTab, Duplicate(ID_CUI_QAT_DUPLICATE)), Paste(ID_CUI_QAT_PASTE), kLine}},
    {{kRibbonSplitButtonCommand}, IsInQuickAccessToolbar, {
        Delete(ID_CUI_QAT_DELETE), kLine,
        Copy(ID_CUI_QAT_COPY), Paste(ID_CUI_QAT_PASTE), kLine}},

    {{kRibbon, kDigitizerButtons}, nullptr, {}},
    {{kRibbonTabs}, nullptr, {kNewTab, kLine}},
    {{kRibbonTab}, nullptr, {
        kNewTab, kLine,
        Rename(ID_CUI_PANEL_RENAME), Delete(ID_CUI_TAB_DELETE), kLine,
        Duplicate(ID_CUI_TAB_DUPLICATE), Copy(ID_CUI_TAB_COPY), Paste(ID_CUI_TAB_PASTE), kLine}},
    {{kRibbonPanelRef}, nullptr, {kNewTab, kLine, Rename(ID_CUI_PANEL_RENAME), Delete(ID_CUI_TAB_DELETE), kLine}},
    {{kRibbonContextualTabStates}, IsOnTransferTab, {
        {.id = ID_CUI_RIBBON_ONLY_ITEMS_IN_USE, .text = &kStrMenuOnlyShowItemsInUse, .checked = HidesEmptyTabStates},
        kLine}},
    {{kRibbonContextualTabState}, IsOnTransferTab, {}},
    {{kRibbonStateTab}, IsOnTransferTab, {Rename(ID_CUI_PANEL_RENAME), Delete(ID_CUI_STATE_TAB_DELETE), kLine}},

    {{kRibbonPanels}, nullptr, {kNewPanel, kLine, Paste(ID_CUI_PANEL_PASTE), kLine}},
    {{kRibbonPanel}, nullptr, {
        kNewPanel, kNewRow, kLine,
        Rename(ID_CUI_PANEL_RENAME), Delete(ID_CUI_PANEL_DELETE), kLine,
        Duplicate(ID_CUI_PANEL_DUPLICATE), Copy(ID_CUI_PANEL_COPY), Paste(ID_CUI_PANEL_PASTE), kLine}},
    {{kRibbonRow}, nullptr, {
        kNewPanel, kNewRow, kNewSubPanel, {ID_CUI_PANEL_NEW_DROPDOWN, &kStrMenuNewDropDown},
        {ID_CUI_PANEL_ADD_SEPARATOR, &kStrMenuAddSeparator}, kLine,
        Rename(ID_CUI_PANEL_RENAME), Delete(ID_CUI_PANEL_DELETE), kLine,
        OnlyIf(IsOnTransferTab, Duplicate(ID_CUI_PANEL_DUPLICATE)), Copy(ID_CUI_PANEL_COPY),
        OnlyIf(IsOnElementsTab, Duplicate(ID_CUI_PANEL_DUPLICATE)), Paste(ID_CUI_PANEL_PASTE), kLine}},
    {{CuiNodeKind::kRibbonSubPanel}, nullptr, {
        kNewPanel, kNewRow, kNewSubPanel, kLine,
        Rename(ID_CUI_PANEL_RENAME), Delete(ID_CUI_PANEL_DELETE), kLine,
        Duplicate(ID_CUI_PANEL_DUPLICATE), Copy(ID_CUI_PANEL_COPY), Paste(ID_CUI_PANEL_PASTE), kLine}},
    {{kRibbonPanelBreak}, nullptr, {kNewPanel, kNewRow}},
    {kPlainRowItems, nullptr, {
        Rename(ID_CUI_PANEL_RENAME), Delete(ID_CUI_PANEL_DELETE), kLine,
        Duplicate(ID_CUI_PANEL_DUPLICATE), Copy(ID_CUI_PANEL_COPY), Paste(ID_CUI_PANEL_PASTE), kLine}},
    {{kRibbonSplitButton}, nullptr, {
        {ID_CUI_PANEL_SPLIT_INSERT_SEPARATOR, &kStrMenuInsertSeparator}, kLine,
        Rename(ID_CUI_PANEL_RENAME), Delete(ID_CUI_PANEL_DELETE), kLine,
        Duplicate(ID_CUI_PANEL_DUPLICATE), Copy(ID_CUI_PANEL_COPY), Paste(ID_CUI_PANEL_PASTE), kLine}},
    {{kRibbonDialogBoxLauncher}, nullptr, {
        Delete(ID_CUI_PANEL_DELETE), Copy(ID_CUI_PANEL_COPY), Paste(ID_CUI_PANEL_PASTE)}},
    {{kRibbonSplitButtonCommand}, nullptr, {
        Delete(ID_CUI_PANEL_DELETE), kLine,
        Copy(ID_CUI_PANEL_COPY), Paste(ID_CUI_PANEL_PASTE), kLine}},

    {{kLegacy}, nullptr, {Paste(ID_CUI_LEGACY_PASTE), kLine}},
    {{kTabletMenus, kTabletMenuRow}, nullptr, {Paste(ID_CUI_TABLET_PASTE), kLine}},
    {{kTabletMenu}, nullptr, {
        Delete(ID_CUI_TABLET_DELETE), kLine,
        Copy(ID_CUI_TABLET_COPY), Duplicate(ID_CUI_TABLET_DUPLICATE), Paste(ID_CUI_TABLET_PASTE), kLine}},
    {{kTabletMenuItem}, nullptr, {
        {ID_CUI_TABLET_CLEAR_ASSIGNMENT, &kStrMenuClearAssignment}, kLine,
        Copy(ID_CUI_TABLET_COPY), Duplicate(ID_CUI_TABLET_DUPLICATE), Paste(ID_CUI_TABLET_PASTE), kLine}},
    {{kDigitizerButtonGroup}, nullptr, {kNewButton, kLine, Paste(ID_CUI_DIGITIZER_PASTE), kLine}},
    {{kDigitizerButton}, nullptr, {
        kNewButton, {ID_CUI_DIGITIZER_CLEAR_ASSIGNMENT, &kStrMenuClearAssignment}, Delete(ID_CUI_DIGITIZER_DELETE), kLine,
        Copy(ID_CUI_DIGITIZER_COPY), Duplicate(ID_CUI_DIGITIZER_DUPLICATE), Paste(ID_CUI_DIGITIZER_PASTE), kLine}},
    {{kImageTileMenus}, nullptr, {
        {ID_CUI_IMAGEMENU_NEW, &kStrMenuNewImageTileMenu}, kLine,
        Paste(ID_CUI_IMAGEMENU_PASTE), kLine}},
    {{kImageTileMenu, kImageTileMenuItem}, nullptr, {
        Rename(ID_CUI_IMAGEMENU_RENAME), Delete(ID_CUI_IMAGEMENU_DELETE), kLine,
        Copy(ID_CUI_IMAGEMENU_COPY), Duplicate(ID_CUI_IMAGEMENU_DUPLICATE), Paste(ID_CUI_IMAGEMENU_PASTE), kLine}},
};
// clang-format on

void AddEntry(CContextMenu& menu, const Entry& entry, const EditContext& context, const CuiTreeNode& node)
{
    // Comes before the look at the text, so that separators can be hidden as well.
    if (entry.shown && !entry.shown(context, node))
        return;
    if (!entry.text) {
        menu.AddSeparator();
        return;
    }
    QAction* action = menu.Add(*entry.text, entry.id, !entry.enabled || entry.enabled(context, node));
    // Only entries with this test become checkable. The state is worked out afresh for each menu,
    // so no action has to be kept in step with the setting.
    if (entry.checked) {
        action->setCheckable(true);
        action->setChecked(entry.checked(context, node));
    }
}

} // namespace

// The result tells whether a row fits. False leaves the menu untouched, while a row without
// entries, such as the one for kRibbon, still gives true and goes on to Find and Replace.
bool FillTreeMenu(CContextMenu& menu, const EditContext& context, const CuiTreeNode& node)
{
    // The kind is tested first, so a condition is only asked about nodes of its row's kinds. A
    // toolbar category stops at the first kToolbar row; a toolbar or an item on it fails
    // IsCategory there and takes the next one.
    const Menu* row = std::ranges::find_if(kMenus, [&](const Menu& candidate) {
        return candidate.kinds.Contains(node.kind) && (!candidate.applies || candidate.applies(context, node));
    });
    if (row == std::end(kMenus))
        return false;
    for (const Entry& entry : row->entries)
        AddEntry(menu, entry, context, node);
    // A line at the end of a row sets its entries apart from Find. The workspace rows end in one
    // on the transfer tab only, so that none is left hanging on the workspaces tab, where Find
    // isn't added.
    if (!IsOnWorkspacesTab(context, node))
        AddEntry(menu, kFind, context, node);
    AddEntry(menu, kReplace, context, node);
    return true;
}
