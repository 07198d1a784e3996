#pragma once

#include "base/ContextCommands.h"
#include "commands/EditContext.h"
#include "commands/NodeActions.h"

#include <span>

/// One run of a command on a node. It remembers what stood around the node, because a refresh may delete any of it.
struct NodeEdit
{
    NodeEdit(EditContext& context, const CuiTreeNode& node);

    /// The node's record, for as long as the tree has not been refreshed.
    const CuiTreeNode& Node() const { return *item.Node(); }
    CTreeSynchronizer& Synchronizer() const { return context.GetSynchronizer(); }
    /// The workspaces that the node's rule is to keep in step.
    CNyWorkspaceRoot* GetWorkspaces() const;

    /// The rule of the node, if it is a Rule.
    template <class Rule>
    Rule* Bind() const
    {
        return BindNodeAs<Rule>(Node(), GetWorkspaces());
    }

    /// The same for the nearest node at or above it that has such a rule.
    template <class Rule>
    Rule* BindNearest() const
    {
        for (const CuiTreeNode* node = &Node(); node; node = node->parent) {
            if (auto* rule = BindNodeAs<Rule>(*node, GetWorkspaces()))
                return rule;
        }
        return nullptr;
    }

    /// Takes note of what an operation has made, and gives the result that this amounts to.
    ActionResult Made(CNyObject* element);
    /// The refresh that counts for the selection; any other comes before it.
    void Refresh(QTreeWidgetItem* target);

    EditContext& context;
    /// The file under whose node the item hangs.
    CNyCustSection* file;
    CTreeItemRef item;
    CTreeItemRef parent;
    CTreeItemRef previous;
    CTreeItemRef next;
    /// The category above the item, or "Panels" or "Tabs".
    CTreeItemRef folder;

    CNyRef<CNyObject> created;
    CTreeItemRef refreshed;
    RefreshOptions options;
};

/// A command in its three steps: change the model, bring the tree in step, choose what to select.
struct CommandHandler
{
    enum Trait
    {
        kPlain,
        /// The user is then asked for the new element's name.
        kStartsRename,
        /// It may have changed the model although it failed.
        kPastes,
    };

    ContextCommandId id;
    ActionResult (*operate)(NodeEdit&);
    /// Both are null for a command that leaves the tree alone.
    void (*refresh)(NodeEdit&) = nullptr;
    QTreeWidgetItem* (*select)(const NodeEdit&) = nullptr;
    Trait trait = kPlain;
};

// The handlers of each family of elements.

std::span<const CommandHandler> GetMenuHandlers();
std::span<const CommandHandler> GetToolbarHandlers();
std::span<const CommandHandler> GetShortcutHandlers();
std::span<const CommandHandler> GetRibbonHandlers();
std::span<const CommandHandler> GetLegacyHandlers();

// Steps that several families use.

ActionResult OnCopyElement(NodeEdit& edit);
ActionResult OnPasteElement(NodeEdit& edit);
ActionResult OnDuplicateElement(NodeEdit& edit);
ActionResult OnDeleteElement(NodeEdit& edit);

/// Calls an operation without arguments on the nearest Rule at or above the node.
template <class Rule, auto kOperation>
ActionResult OnNearest(NodeEdit& edit)
{
    Rule* rule = edit.BindNearest<Rule>();
    if (!rule)
        return kActionInvalidArgument;
    if constexpr (std::is_pointer_v<decltype((rule->*kOperation)())>)
        return edit.Made((rule->*kOperation)());
    else
        return (rule->*kOperation)();
}

template <class Rule>
ActionResult OnAddNew(NodeEdit& edit)
{
    return OnNearest<Rule, &Rule::AddNew>(edit);
}

void RefreshSelf(NodeEdit& edit);
void RefreshParent(NodeEdit& edit);
void RefreshFolder(NodeEdit& edit);

/// The first item that the refresh inserted; else the refreshed one if it deleted any; else the node itself.
QTreeWidgetItem* FirstInserted(const NodeEdit& edit);

// A toolbar or menu can have several nodes, so these go by the place of the click and not by tree order.

/// The node of the created element directly below the refreshed one.
QTreeWidgetItem* CreatedChild(const NodeEdit& edit);
QTreeWidgetItem* ItemAfter(const NodeEdit& edit);
QTreeWidgetItem* LastChild(const NodeEdit& edit);

// After a delete. A node that was only emptied stays selected, and one without siblings gives way to its parent.

QTreeWidgetItem* NextOrPrevious(const NodeEdit& edit);
QTreeWidgetItem* PreviousOrNext(const NodeEdit& edit);
