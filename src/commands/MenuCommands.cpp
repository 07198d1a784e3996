// The commands of pull-down menus, shortcut menus and their entries.

#include "commands/NodeEdit.h"

#include "rules/PopMenuItemAction.h"
#include "rules/PopMenuRootAction.h"
#include "rules/WorkspaceReferences.h"

namespace {

// Runs whatever the result is, because a paste that fails halfway may still have made a menu. The
// result is passed through unchanged.
ActionResult AddCreatedToWorkspaces(NodeEdit& edit, ActionResult result)
{
    AddMenuToAllWorkspaces(edit.created.As<CNyPopMenu>(), edit.GetWorkspaces());
    return result;
}

ActionResult OnNewMenu(NodeEdit& edit)
{
    auto* menus = edit.BindNearest<CNyPopMenuRootAction>();
    // Made is evaluated as an argument, so edit.created is already set when AddCreatedToWorkspaces
    // reads it.
    return AddCreatedToWorkspaces(edit, edit.Made(menus ? menus->AddNew(IsPullDownNode(edit.Node())) : nullptr));
}

ActionResult OnNewSubMenu(NodeEdit& edit)
{
    // An entry inserts next to itself; a node with a menu's rule appends to that menu.
    // InsertedEntry repeats this distinction when it looks for the new item.
    if (auto* entry = edit.Bind<CNyPopMenuItemBaseAction>())
        return edit.Made(entry->InsertNewSubMenu());
    return OnNearest<CNyPopMenuAction, &CNyPopMenuAction::AppendNewSubMenu>(edit);
}

ActionResult OnInsertMenuSeparator(NodeEdit& edit)
{
    // A separator is not recorded in edit.created, so it can be selected only by its place.
    if (auto* entry = edit.Bind<CNyPopMenuItemBaseAction>())
        return entry->InsertSeparator();
    return OnNearest<CNyPopMenuAction, &CNyPopMenuAction::AppendSeparator>(edit);
}

ActionResult OnDuplicateMenuElement(NodeEdit& edit)
{
    return AddCreatedToWorkspaces(edit, OnDuplicateElement(edit));
}

ActionResult OnPasteMenuElement(NodeEdit& edit)
{
    auto* menus = edit.Bind<CNyPopMenuRootAction>();
    // Only the category has the root rule. A paste on a menu or an entry takes the common way and
    // leaves edit.created empty.
    if (!menus)
        return OnPasteElement(edit);
    CNyPopMenu* last = nullptr;
    const ActionResult result = menus->Paste(IsPullDownNode(edit.Node()), &last);
    edit.created = last;
    return AddCreatedToWorkspaces(edit, result);
}

/// Sub-menu entries of either category may show the menu that was edited.
void RefreshMenus(NodeEdit& edit)
{
    const bool isPullDown = IsPullDownNode(*edit.folder.Node());
    // The other category comes first because RefreshFolder clears the report and sets
    // edit.refreshed. In the reverse order the selection would be chosen from the wrong category.
    // After an edit among the shortcut menus, kMenu is refreshed here and the shortcut folder
    // last.
    edit.Synchronizer().RefreshCategory(edit.file, isPullDown ? CuiNodeKind::kShortcutMenu : CuiNodeKind::kMenu);
    RefreshFolder(edit);
}

/// What is inserted lands after an entry, and at the end of a menu or sub-menu.
QTreeWidgetItem* InsertedEntry(const NodeEdit& edit)
{
    // If the item is gone, LastChild gives null and the selection stays as it is.
    return edit.item && edit.Node().isItem ? ItemAfter(edit) : LastChild(edit);
}

using enum CommandHandler::Trait;

// CreatedChild finds a new menu by its object, below the refreshed category. Entries go by
// position instead, as the same menu may be shown at several nodes.
constexpr CommandHandler kHandlers[] = {
    {ID_CUI_MENU_NEW, OnNewMenu, RefreshMenus, CreatedChild, kStartsRename},
    {ID_CUI_MENU_NEW_SUBMENU, OnNewSubMenu, RefreshMenus, InsertedEntry, kStartsRename},
    {ID_CUI_MENU_INSERT_SEPARATOR, OnInsertMenuSeparator, RefreshMenus, InsertedEntry},
    {ID_CUI_MENU_DELETE, OnDeleteElement, RefreshMenus, NextOrPrevious},
    {ID_CUI_MENU_DUPLICATE, OnDuplicateMenuElement, RefreshMenus, ItemAfter},
    {ID_CUI_MENU_COPY, OnCopyElement},
    {ID_CUI_MENU_PASTE, OnPasteMenuElement, RefreshMenus, FirstInserted, kPastes},
};

} // namespace

std::span<const CommandHandler> GetMenuHandlers()
{
    return kHandlers;
}
