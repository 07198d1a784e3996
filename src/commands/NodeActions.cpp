/*
 * Finds the rule for a tree node and runs common operations on it, although the rules share no
 * interface for them. Bind chooses an accessor by the node's kind and returns the rule as a
 * variant that keeps its exact type. Apply visits that variant and decides at compile time, for
 * each type of rule, whether the operation exists. A missing rule and a missing operation give the
 * same refusal, so callers need no checks of their own.
 */
#include "commands/NodeActions.h"

#include "rules/DigitizerButtonAction.h"
#include "rules/DoubleClickAction.h"
#include "rules/ImageMenuAction.h"
#include "rules/MenuAcceleratorAction.h"
#include "rules/PopMenuItemAction.h"
#include "rules/PopMenuRootAction.h"
#include "rules/QuickAccessToolbarAction.h"
#include "rules/RibbonCommandHolderAction.h"
#include "rules/RibbonPanelAction.h"
#include "rules/RibbonTabAction.h"
#include "rules/RibbonTabSelectorAction.h"
#include "rules/TabletMenuAction.h"
#include "rules/ToolbarItemAction.h"
#include "rules/WorkspaceAction.h"

#include <variant>

namespace {

using enum CuiNodeKind;

/// The rules have operations of the same names, but no common interface for them. The first alternative stands for
/// no rule.
using NodeRule =
    std::variant<CNyAction*, CNyWorkspaceRootAction*, CNyWorkspaceAction*, CNyToolbarRootAction*, CNyToolbarAction*,
                 CNyToolbarItemBaseAction*, CNyPopMenuRootAction*, CNyPopMenuAction*, CNyPopMenuItemBaseAction*,
                 CNyMenuAcceleratorRootAction*, CNyMenuAcceleratorAction*, CNyDoubleClickRootAction*,
                 CNyDoubleClickNodeAction*, CNyQuickAccessToolbarRootAction*, CNyQuickAccessToolbarAction*,
                 CNyRibbonPanelSourceCollectionAction*, CNyRibbonPanelSourceAction*,
                 CNyRibbonTabSourceCollectionAction*, CNyRibbonTabSourceAction*, CNyRibbonPanelSourceReferenceAction*,
                 CNyRibbonTabSelectorAction*, CNyRibbonItemAction*, CNyRibbonCommandHolderAction*,
                 CNyTabletMenuRootAction*, CNyTabletMenuAction*, CNyTabletMenuRowAction*, CNyTabletMenuItemAction*,
                 CNyDigitizerButtonGroupAction*, CNyDigitizerButtonItemAction*, CNyImageMenuRootAction*,
                 CNyImageMenuAction*, CNyImageMenuItemAction*>;

/// Converts to whatever class of object an accessor asks for; to null when the object is not of that class.
struct AnyObject
{
    // May be null; the conversion then gives null for whatever class is asked.
    CNyObject* object = nullptr;

    // T is deduced from the accessor's parameter, so the cases below needn't name the class. The
    // cast needs the full definition of T, so a new case also needs the header that defines it.
    template <class T>
    operator T*() const
    {
        return dynamic_cast<T*>(object);
    }
};

/// What the accessors are given for one node.
struct Binding
{
    // The Bind functions unpack these fields by position. Element and container have the same
    // type, so swapping them here would still compile and hand the accessors the wrong objects.
    AnyObject element;
    CNyCustSection* file;
    AnyObject container;
    CNyWorkspaceRoot* workspaces;
};

// For a category the node's object is the collection itself. Kinds such as kToolbar and kMenu also
// occur on elements, so this must be reached only for nodes with isCategory set.
NodeRule BindCategory(CuiNodeKind kind, const Binding& binding)
{
    const auto& [collection, file, container, workspaces] = binding;
    switch (kind) {
    case kWorkspaces:
        return GetWorkspaceRootAction(collection, file);
    case kToolbar:
        return GetToolbarRootAction(collection, file, workspaces);
    case kMenu:
    case CuiNodeKind::kShortcutMenu:
        return GetPopMenuRootAction(collection, file, workspaces);
    case kKeyboardShortcut:
        return GetMenuAcceleratorRootAction(collection, file);
    case kDoubleClickActions:
        return GetDoubleClickRootAction(collection, file);
    case kQuickAccessToolbars:
        return GetQuickAccessToolbarRootAction(collection, file);
    default:
        // An empty NodeRule holds a null CNyAction*, which Apply turns into a refusal and BindNode
        // into null.
        return {};
    }
}

NodeRule BindLegacyElement(CuiNodeKind kind, const Binding& binding)
{
    const auto& [element, file, container, workspaces] = binding;
    switch (kind) {
    case kTabletMenus:
        return GetTabletMenuRootAction(element, file);
    case kTabletMenu:
        return GetTabletMenuAction(element, file);
    case kTabletMenuRow:
        return GetTabletMenuRowAction(element, file, container);
    case kTabletMenuItem:
        // The container is the object of the row's node here, as Bind sets it for this kind alone.
        return GetTabletMenuItemAction(element, file, nullptr, container);
    case kDigitizerButtonGroup:
        return GetDigitizerButtonGroupAction(element, file);
    case kDigitizerButton:
        return GetDigitizerButtonItemAction(element, file, container);
    case kImageTileMenus:
        return GetImageMenuRootAction(element, file);
    case kImageTileMenu:
        return GetImageMenuAction(element, file);
    case kImageTileMenuItem:
        return GetImageMenuItemAction(element, file, container);
    default:
        return {};
    }
}

NodeRule BindRibbonElement(CuiNodeKind kind, const Binding& binding)
{
    const auto& [element, file, container, workspaces] = binding;
    switch (kind) {
    case kQuickAccessToolbar:
        return GetQuickAccessToolbarAction(element, file, workspaces);
    case kRibbonPanels:
        return GetRibbonPanelSourceCollectionAction(element, file);
    case kRibbonPanel:
        return GetRibbonPanelSourceAction(element, file, workspaces);
    case kRibbonTabs:
        return GetRibbonTabSourceCollectionAction(element, file);
    case kRibbonTab:
        return GetRibbonTabSourceAction(element, file, workspaces);
    case kRibbonPanelRef:
        return GetRibbonPanelSourceReferenceAction(element, file, workspaces, container);
    case kRibbonContextualTabState:
        return GetRibbonTabSelectorAction(element, file);
    case kRibbonDialogBoxLauncher:
        return GetRibbonDialogBoxLauncherAction(element, file);
    case kRibbonSplitButtonCommand:
        return GetRibbonSplitButtonCommandAction(element, file);
    default:
        // Takes whatever has no case above, such as rows, buttons and separators. A new kind that
        // needs a rule of its own must get a case, or it is silently treated as a ribbon item.
        return GetRibbonItemAction(element);
    }
}

NodeRule BindElement(const CuiTreeNode& node, const Binding& binding)
{
    const auto& [element, file, container, workspaces] = binding;
    switch (node.kind) {
    case kWorkspace:
        return GetWorkspaceAction(element, file);
    case kToolbar:
        // A toolbar and the items on it have the same kind; isItem tells them apart.
        if (node.isItem)
            return GetToolbarItemBaseAction(element, file, container);
        return GetToolbarAction(element, file, workspaces);
    case kMenu:
    case CuiNodeKind::kShortcutMenu:
    case CuiNodeKind::kSubMenu:
    case kShortcutSubMenu:
        // Sub-menu kinds can stand for a menu or for an entry that opens one, so the class of the
        // object decides and not the kind.
        if (node.Object<CNyPopMenu>())
            return GetPopMenuAction(element, file, workspaces);
        return GetPopMenuItemBaseAction(element, file, IsPullDownNode(node), container, kParentMenu);
    case kKeyboardShortcut:
        return GetMenuAcceleratorAction(element, file);
    case kDoubleClickAction:
        // Neither class of double-click rule is an alternative of NodeRule, so both are handed
        // over as CNyDoubleClickNodeAction.
        return static_cast<CNyDoubleClickNodeAction*>(GetDoubleClickActionAction(element, file));
    case kDoubleClickActionItem:
        return static_cast<CNyDoubleClickNodeAction*>(GetDoubleClickActionItemAction(element, file));
    default:
        // Relies on the order of CuiNodeKind: legacy kinds must come before kQuickAccessToolbar
        // and ribbon kinds from it onwards. A tablet kind placed after it would end up in
        // BindRibbonElement and be bound as a ribbon item.
        return node.kind >= kQuickAccessToolbar ? BindRibbonElement(node.kind, binding)
                                                : BindLegacyElement(node.kind, binding);
    }
}

NodeRule Bind(const CuiTreeNode& node, CNyWorkspaceRoot* workspaces)
{
    CNyObject* element = node.object;
    // Must come before the calls on element below. A node whose element is gone thus gets the
    // empty rule.
    if (!element)
        return {};
    // In the model a tablet cell belongs to its menu, of which the rows are only slices.
    CNyObject* container = node.kind == kTabletMenuItem ? node.parent->object.Get() : element->GetParent();
    const Binding binding{{element}, element->GetCustSection(), {container}, workspaces};
    return node.isCategory ? BindCategory(node.kind, binding) : BindElement(node, binding);
}

/// Gives what `operation` makes of the node's rule, or `refused` when it is not callable with that rule.
template <class Result, class Operation>
Result Apply(const CuiTreeNode& node, CNyWorkspaceRoot* workspaces, Result refused, Operation operation)
{
    const auto visitor = [&](auto* rule) -> Result {
        // The test works only if the operation states its return type as decltype of the call, as
        // those below do. With a plain deduced type the compiler would have to look into the body,
        // and a rule without the method would stop the build instead of being refused. A method
        // whose result doesn't convert to Result also counts as missing.
        if constexpr (std::is_invocable_r_v<Result, Operation, decltype(rule)>)
            return rule ? operation(rule) : refused;
        else
            return refused;
    };
    return std::visit(visitor, Bind(node, workspaces));
}

// Chosen by the number of arguments: without a value for refusal, the answer is
// kActionInvalidArgument.
template <class Operation>
ActionResult Apply(const CuiTreeNode& node, CNyWorkspaceRoot* workspaces, Operation operation)
{
    return Apply(node, workspaces, kActionInvalidArgument, operation);
}

/// Only the rules of elements that others refer to are asked whether to purge.
struct Delete
{
    // A rule must fit exactly one of these two. If its Delete had a default value for the flag,
    // both would match, the call would be ambiguous and Apply would quietly refuse to delete.
    auto operator()(auto* rule) const -> decltype(rule->Delete()) { return rule->Delete(); }
    auto operator()(auto* rule) const -> decltype(rule->Delete(true)) { return rule->Delete(true); }
};

} // namespace

CNyAction* BindNode(const CuiTreeNode& node, CNyWorkspaceRoot* workspaces)
{
    // Every alternative must convert to CNyAction* for this to compile. A null rule of any type
    // stays null.
    return std::visit([](CNyAction* rule) { return rule; }, Bind(node, workspaces));
}

bool IsPullDownNode(const CuiTreeNode& node)
{
    // The category of pull-down menus has the kind kMenu too, so it counts as well; OnNewMenu and
    // OnPasteMenuElement rely on that.
    return node.kind == kMenu || node.kind == CuiNodeKind::kSubMenu;
}

bool CanPasteOnNode(const CuiTreeNode& node)
{
    return Apply(node, nullptr, false, [](auto* rule) -> decltype(rule->CanPaste()) { return rule->CanPaste(); });
}

ActionResult PasteOnNode(const CuiTreeNode& node, CNyWorkspaceRoot* workspaces)
{
    // Unlike its neighbours this asks at run time for the CNyPasteAction interface. A rule that
    // merely has a method called Paste is not enough, and one whose Paste takes arguments must be
    // called directly, as OnPasteMenuElement does.
    auto* rule = BindNodeAs<CNyPasteAction>(node, workspaces);
    return rule ? rule->Paste() : kActionInvalidArgument;
}

ActionResult CopyNode(const CuiTreeNode& node)
{
    // Matches only a Copy that accepts the flag; a rule with a Copy() without parameters would be
    // refused.
    return Apply(node, nullptr, [](auto* rule) -> decltype(rule->Copy(true)) { return rule->Copy(true); });
}

CNyObject* DuplicateNode(const CuiTreeNode& node)
{
    // Result is spelled out because nullptr alone would be deduced as std::nullptr_t.
    return Apply<CNyObject*>(node, nullptr, nullptr,
                             [](auto* rule) -> decltype(rule->Duplicate()) { return rule->Duplicate(); });
}

ActionResult DeleteNode(const CuiTreeNode& node, CNyWorkspaceRoot* workspaces)
{
    // The workspaces go to the accessor when the rule is bound, not to Delete itself, so they have
    // to be the right ones from the start.
    return Apply(node, workspaces, Delete());
}

ActionResult RenameNode(const CuiTreeNode& node, const QString& name)
{
    // A refused name and a rule without Rename both come back as something other than kActionOk.
    return Apply(node, nullptr, [&](auto* rule) -> decltype(rule->Rename(name)) { return rule->Rename(name); });
}
