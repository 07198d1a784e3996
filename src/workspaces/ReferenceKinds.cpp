/*
 * Ties each kind of element to the functions that list, add and remove its references in a
 * workspace, and each kind of reference node to the rule that deletes or moves it. The table
 * serves nodes of the customizations tree and is searched by their kind. Nodes of the workspaces
 * tree go through a switch instead, which picks the rule and takes the holding list from the
 * parent node. Quick access toolbars are handled apart in both, since a workspace has a single
 * root for them and no list.
 */
#include "workspaces/ReferenceKinds.h"

#include "controls/tree/CuiTreeNode.h"
#include "model/Model.h"
#include "rules/WSReferenceAction.h"

#include <algorithm>

namespace {

/// The row of a kind whose references stand in a list.
template <class Element, auto GetList, auto GetAction>
constexpr ReferenceKind ListedKind(CuiNodeKind kind)
{
    // The lambdas capture nothing, so they convert to the plain function pointers of
    // ReferenceKind. That is why the getters come in as template arguments.
    return {kind,
            [](const CNyWorkspace& workspace) {
                const auto* references = (workspace.*GetList)();
                // Copies the pointers, so the result does not follow later changes to the list.
                return std::vector<CNyWSReference*>(references->begin(), references->end());
            },
            [](CNyWorkspace& workspace, CNyObject* element, int position) {
                auto* action = GetAction((workspace.*GetList)(), workspace.GetCustSection());
                // The cast gives null for an element of another type, so the row has to be chosen
                // by the element's kind, as FindReferenceKind does.
                return action->InsertReference(dynamic_cast<Element*>(element), position) != nullptr;
            },
            [](CNyWorkspace& workspace, CNyObject* element) {
                auto* action = GetAction((workspace.*GetList)(), workspace.GetCustSection());
                action->RemoveReferencesTo(dynamic_cast<Element*>(element));
            }};
}

CNyWSQATRootAction* QatActionOf(CNyWorkspace& workspace)
{
    return GetWSQATRootAction(workspace.GetWSQATRoot(), workspace.GetCustSection());
}

constexpr ReferenceKind kReferenceKinds[] = {
    ListedKind<CNyPopMenu, &CNyWorkspace::GetWSPopRoot, GetWSPopRootAction>(CuiNodeKind::kMenu),
    ListedKind<CNyToolbar, &CNyWorkspace::GetWSToolbarRoot, GetWSToolbarRootAction>(CuiNodeKind::kToolbar),
    ListedKind<CNyRibbonTabSource, &CNyWorkspace::GetWSRibbonRoot, GetWSRibbonRootAction>(CuiNodeKind::kRibbonTab),
    {CuiNodeKind::kQuickAccessToolbar,
     [](const CNyWorkspace& workspace) { return std::vector<CNyWSReference*>{workspace.GetWSQATRoot()}; },
     [](CNyWorkspace& workspace, CNyObject* element, int) {
         return QatActionOf(workspace)->SetQuickAccessToolbar(dynamic_cast<CNyQuickAccessToolbar*>(element)) != nullptr;
     },
     [](CNyWorkspace& workspace, CNyObject* element) {
         QatActionOf(workspace)->ClearIfRefersTo(dynamic_cast<CNyQuickAccessToolbar*>(element));
     }},
};

// Reference and Holder are deduced from the signature of `getAction`, so a new kind needs only its
// case below. The node must have a parent, whose object is the holder.
template <class Reference, class Holder, class Action>
bool ApplyRule(const CuiTreeNode& node, Action* (*getAction)(Reference*, CNyCustSection*, Holder*), auto operation)
{
    Holder* holder = node.parent->Object<Holder>();
    return operation(*getAction(node.Object<Reference>(), node.section, holder), holder);
}

/// Calls `operation` with the rule of a reference that stands in a list, and with that list's holder.
bool ApplyToReference(const CuiTreeNode& node, auto operation)
{
    switch (node.kind) {
    case CuiNodeKind::kWsMenuRef:
        return ApplyRule(node, GetWSPopAction, operation);
    case CuiNodeKind::kWsToolbarRef:
        return ApplyRule(node, GetWSToolbarAction, operation);
    case CuiNodeKind::kWsRibbonTabRef:
        return ApplyRule(node, GetWSRibbonTabSourceAction, operation);
    case CuiNodeKind::kWsRibbonPanelRef:
        return ApplyRule(node, GetWSRibbonPanelSourceAction, operation);
    // A quick access toolbar reference ends here too: it cannot be moved, and RemoveReference
    // deals with it beforehand.
    default:
        return false;
    }
}

} // namespace

std::span<const ReferenceKind> GetReferenceKinds()
{
    return kReferenceKinds;
}

const ReferenceKind* FindReferenceKind(const CuiTreeNode& node)
{
    const auto kind = std::ranges::find(kReferenceKinds, node.kind, &ReferenceKind::element);
    // The kind alone is not enough, for the toolbars and menus folders share theirs with their
    // elements. The pointer leads into the static table and stays valid.
    return node.isItem && kind != std::end(kReferenceKinds) ? kind : nullptr;
}

bool RemoveReference(const CuiTreeNode& node)
{
    if (node.kind == CuiNodeKind::kWsQuickAccessToolbarRef)
        return GetWSQATRootAction(node.Object<CNyWSQATRoot>(), node.section)->Clear() == kActionOk;
    return ApplyToReference(node, [](auto& action, auto*) { return action.Delete() == kActionOk; });
}

bool MoveReference(const CuiTreeNode& node, int position)
{
    // The holder passed on is the present parent's, so a reference moves within its own list and
    // never to another.
    return ApplyToReference(node,
                            [=](auto& action, auto* holder) { return action.MoveTo(holder, position) != nullptr; });
}
