// The commands of toolbars and their items. A toolbar is shown by its own node and by every flyout that opens it, in
// any file and in either Transfer panel.

#include "commands/NodeEdit.h"

#include "controls/tree/CuiTreeCtrl.h"
#include "files/CustSectionList.h"
#include "model/Ribbon.h"
#include "rules/Clipboard.h"
#include "rules/ToolbarItemAction.h"
#include "rules/WorkspaceReferences.h"
#include "tree/NodeLookup.h"

namespace {

/// What is inserted on a toolbar or flyout lands at the end of the toolbar shown, and on any other item after it.
bool InsertsAfter(const CuiTreeNode& node)
{
    return node.isItem && !node.Object<CNyToolbarFlyout>();
}

/// The rule of the toolbar that the node shows, in whichever file that is; null when the toolbar is missing.
CNyToolbarAction* BindShownToolbar(const NodeEdit& edit)
{
    CNyToolbar* toolbar = GetShownToolbar(&edit.Node(), edit.context.GetSections());
    return toolbar ? GetToolbarAction(toolbar, toolbar->GetCustSection(), edit.GetWorkspaces()) : nullptr;
}

CNyToolbarItemBaseAction* BindItemToInsertAfter(const NodeEdit& edit)
{
    return InsertsAfter(edit.Node()) ? edit.Bind<CNyToolbarItemBaseAction>() : nullptr;
}

ActionResult AddCreatedToWorkspaces(NodeEdit& edit, ActionResult result)
{
    AddToolbarToAllWorkspaces(edit.created.As<CNyToolbar>(), edit.GetWorkspaces());
    return result;
}

ActionResult OnNewToolbar(NodeEdit& edit)
{
    edit.options = kWithoutRepairs;
    return AddCreatedToWorkspaces(edit, OnAddNew<CNyToolbarRootAction>(edit));
}

ActionResult OnNewFlyout(NodeEdit& edit)
{
    edit.options = kWithoutRepairs;
    if (auto* item = BindItemToInsertAfter(edit))
        return edit.Made(item->InsertNewFlyout());
    auto* toolbar = BindShownToolbar(edit);
    return edit.Made(toolbar ? toolbar->InsertNewFlyout(kAppend) : nullptr);
}

ActionResult OnInsertToolbarSeparator(NodeEdit& edit)
{
    edit.options = kWithoutRepairs;
    if (auto* item = BindItemToInsertAfter(edit))
        return item->InsertSeparator();
    if (auto* toolbar = BindShownToolbar(edit))
        return toolbar->AppendSeparator();
    if (edit.context.IsTransfer())
        edit.context.GetTree().SelectItemQuiet(nullptr);
    return kActionNotFound;
}

ActionResult OnDeleteToolbarElement(NodeEdit& edit)
{
    edit.options.repair = !edit.Node().isItem;
    return OnDeleteElement(edit);
}

ActionResult OnDuplicateToolbarElement(NodeEdit& edit)
{
    if (edit.Node().Object<CNyToolbarControl>())
        return kActionInvalidArgument;
    edit.options.repair = !edit.context.IsTransfer();
    return AddCreatedToWorkspaces(edit, OnDuplicateElement(edit));
}

bool IsControlPastedOnItself(const CuiTreeNode& node)
{
    return node.Object<CNyToolbarControl>() && GetClipboardEntries() == ElementList<CNyObject>{node.object.Get()};
}

ActionResult PasteToolbarAsNew(NodeEdit& edit, CNyToolbarRootAction& toolbars)
{
    CNyToolbar* last = nullptr;
    const ActionResult result = toolbars.Paste(&last);
    edit.created = last;
    return AddCreatedToWorkspaces(edit, result);
}

ActionResult OnPasteToolbarElement(NodeEdit& edit)
{
    if (auto* toolbars = edit.Bind<CNyToolbarRootAction>())
        return PasteToolbarAsNew(edit, *toolbars);
    if (!edit.context.IsTransfer() && IsControlPastedOnItself(edit.Node()))
        return kActionInvalidArgument;
    if (auto* item = BindItemToInsertAfter(edit))
        return item->Paste();
    auto* toolbar = BindShownToolbar(edit);
    return toolbar ? toolbar->Paste() : kActionNotFound;
}

/// The "Panels" of the file at the root of the tree, whichever file the toolbar is in.
QTreeWidgetItem* FindRootPanels(const NodeEdit& edit)
{
    QTreeWidgetItem* root = edit.Synchronizer().GetRootItem();
    return FindCategoryNode(root, GetNode(root)->section, CuiNodeKind::kRibbonPanels);
}

ActionResult OnCopyToRibbonPanels(NodeEdit& edit)
{
    const CuiTreeNode* panels = GetNode(FindRootPanels(edit));
    CNyCustSection* target = panels ? panels->section.Get() : edit.context.GetSections().GetMainSection();
    auto* toolbar = edit.Bind<CNyToolbarAction>();
    return edit.Made(toolbar ? toolbar->CopyToRibbonPanel(target) : nullptr);
}

void RefreshRootPanels(NodeEdit& edit)
{
    edit.Refresh(FindRootPanels(edit));
}

QTreeWidgetItem* InsertedItem(const NodeEdit& edit)
{
    return edit.item && InsertsAfter(edit.Node()) ? ItemAfter(edit) : LastChild(edit);
}

/// The inserted item below the last other node that shows its toolbar; without one, at the place of the click.
QTreeWidgetItem* LastMirror(const NodeEdit& edit)
{
    QTreeWidgetItem* inserted = InsertedItem(edit);
    if (!inserted)
        return nullptr;
    const CuiTreeNode& node = *GetNode(inserted);
    QTreeWidgetItem* selected = inserted;
    const auto* toolbar = GetShownToolbar(node.parent, edit.context.GetSections());
    for (QTreeWidgetItem* file : CollectFileNodes(edit.Synchronizer().GetRootItem())) {
        for (QTreeWidgetItem* shower : CollectFlyoutReferenceNodes(file, toolbar, edit.context.GetSections())) {
            if (QTreeWidgetItem* mirror = FindChildItemByObject(shower, node.object); mirror && mirror != inserted)
                selected = mirror;
        }
    }
    return selected;
}

QTreeWidgetItem* NeighbourOfDeleted(const NodeEdit& edit)
{
    const bool wasToolbar = edit.parent == edit.folder.Get();
    return wasToolbar ? NextOrPrevious(edit) : PreviousOrNext(edit);
}

QTreeWidgetItem* Duplicated(const NodeEdit& edit)
{
    if (!edit.context.IsTransfer())
        return FirstInserted(edit);
    return edit.created.As<CNyToolbar>() ? edit.item.Get() : ItemAfter(edit);
}

using enum CommandHandler::Trait;

// A refresh that repairs drops the flyouts whose toolbar is missing. Only the commands that don't turn it off do so.
constexpr CommandHandler kHandlers[] = {
    {ID_CUI_TOOLBAR_NEW, OnNewToolbar, RefreshFolder, CreatedChild, kStartsRename},
    {ID_CUI_TOOLBAR_NEW_FLYOUT, OnNewFlyout, RefreshFolder, InsertedItem},
    {ID_CUI_TOOLBAR_INSERT_SEPARATOR, OnInsertToolbarSeparator, RefreshFolder, LastMirror},
    {ID_CUI_TOOLBAR_DELETE, OnDeleteToolbarElement, RefreshFolder, NeighbourOfDeleted},
    {ID_CUI_TOOLBAR_DUPLICATE, OnDuplicateToolbarElement, RefreshFolder, Duplicated},
    {ID_CUI_TOOLBAR_COPY, OnCopyElement},
    {ID_CUI_TOOLBAR_PASTE, OnPasteToolbarElement, RefreshFolder, CreatedChild, kPastes},
    {ID_CUI_TOOLBAR_COPY_TO_RIBBON, OnCopyToRibbonPanels, RefreshRootPanels, FirstInserted},
};

} // namespace

std::span<const CommandHandler> GetToolbarHandlers()
{
    return kHandlers;
}
