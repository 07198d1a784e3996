/*
 * Searches customization files for a text and collects a hit for each property that contains it.
 * The text search compares names, descriptions and macros of elements and commands, while the
 * usage search looks for elements that run a command with a matching name. Both walk a file
 * through WalkElements, and both end in Compare, the one place where hits are made. Hits of
 * several files pile up in the same object until TakeResults is called.
 */
#include "search/Search.h"

#include "base/strings/Search.h"
#include "model/Model.h"
#include "rules/CommandImport.h"
#include "search/ElementWalk.h"
#include "services/LoadedSections.h"
#include "tree/Labels.h"
#include "tree/NodeType.h"

namespace {

// Climbs from the node to the nearest category above it, or answers at once when the node is one.
// The walk must therefore have started below a category.
CuiNodeKind GetCategoryKind(const NodeContext& node)
{
    return node.type->role == NodeRole::kCategory ? node.type->kind : GetCategoryKind(*node.parent);
}

/// Null when the node shows no Entry, or its file lacks the command.
template <class Entry>
CNyMenuMacro* GetCommandOf(const NodeContext& node)
{
    const auto* entry = dynamic_cast<const Entry*>(node.object);
    return entry ? FindMacroById(node.section, entry->GetMacroId()) : nullptr;
}

} // namespace

CSearch::CSearch(const CCustSectionList& sections, SearchOptions options, QString text, Qt::CaseSensitivity sensitivity)
    : m_sections(sections), m_options(options), m_strText(std::move(text)), m_sensitivity(sensitivity)
{}

// Makes at most one hit per value, for the first match. Searching "line" in "Polyline" gives
// position 4, counted from 0, which goes into the message. An empty text would match every value
// at 0, so CFindPane does not start a search with one.
void CSearch::Compare(const Place& place, FindPropertyCode property, const QString& value, const ResString& message)
{
    const qsizetype position = value.indexOf(m_strText, 0, m_sensitivity);
    if (position < 0)
        return;
    // Without a node the hit belongs to the command list: the file comes from the command, and
    // kFile is the mark that IsInCommandList tests.
    m_results.push_back({.message = FormatResString(message, place.shownName, position),
                         .property = property,
                         .section = place.node ? place.node->section : place.command->GetCustSection(),
                         .categoryKind = place.node ? GetCategoryKind(*place.node) : CuiNodeKind::kFile,
                         .element = place.element,
                         .command = place.command});
}

// The text search

void CSearch::SearchSection(CNyCustSection& file)
{
    // A find-only search ends after the elements. Otherwise the commands follow, so their hits
    // come last in the list of this file.
    if (m_options.searchElements) {
        WalkElements(file, m_sections, [this](const NodeContext& node) {
            SearchNode(node);
            return true;
        });
        if (m_options.findOnly)
            return;
    }
    for (const CNyMacroGroup* group : *file.GetMenuGroup()->GetMacroGroups()) {
        // The null node makes these hits of the command list.
        for (CNyMenuMacro* command : group->Items())
            SearchCommand(nullptr, command);
    }
}

void CSearch::SearchNode(const NodeContext& node)
{
    using enum CuiNodeKind;
    switch (node.type->kind) {
    // This kind covers toolbars, their buttons and their flyouts. A flyout can give two sets of
    // hits: one for its own label and one for the toolbar it shows. For a toolbar in another file
    // the walk has cleared the shown object, which leaves only the label.
    case kToolbar:
        if (dynamic_cast<CNyToolbarButton*>(node.object) || dynamic_cast<CNyToolbarFlyout*>(node.object))
            SearchLabel(node, node.MakeLabel());
        if (auto* toolbar = dynamic_cast<CNyToolbar*>(node.shown))
            SearchContainer(node, *toolbar, toolbar->GetName());
        break;
    case kMenu:
    case kShortcutMenu:
    case kSubMenu:
    case kShortcutSubMenu:
        // An entry that shows a menu is searched as that menu. Of the other entries only commands
        // count, so the rest give no hit.
        if (auto* menu = dynamic_cast<CNyPopMenu*>(node.shown))
            SearchContainer(node, *menu, node.MakeLabel());
        else if (node.Object<CNyPopMenuItemBase>().GetType() == kMenuItemCommand)
            SearchLabel(node, node.MakeLabel());
        break;
    case kKeyboardShortcut:
    case kDoubleClickActionItem:
        SearchKeyOrClick(node);
        break;
    case kRibbonTab:
        // The label of a tab without a name is its text, which is not searched.
        SearchLabel(node, node.Object<CNyRibbonTabSource>().GetName());
        break;
    // Nothing is compared for these nodes, but the walk still goes below them, so the buttons in a
    // row are found.
    case kQuickAccessToolbarStandardItem:
    case kRibbonRow:
    case kRibbonSubPanel:
    case kRibbonPanelBreak:
        break;
    default:
        SearchLabel(node, node.MakeLabel());
        break;
    }
}

void CSearch::SearchLabel(const NodeContext& node, const QString& label)
{
    Compare({&node, node.object, nullptr, label}, kFindName, label, kStrFoundInNodeName);
}

// The hit names the toolbar or menu rather than the node's own object, which for a flyout or
// sub-menu is just the entry. A replacement thus renames what is shown.
void CSearch::SearchContainer(const NodeContext& node, CNyDescribedElement& toolbarOrMenu, const QString& label)
{
    const Place place{&node, &toolbarOrMenu, nullptr, label};
    Compare(place, kFindName, label, kStrFoundInNodeName);
    if (!m_options.findOnly)
        Compare(place, kFindDescription, toolbarOrMenu.GetDescription(), kStrFoundInNodeDescription);
}

// Serves nodes that run a command and, with a null node, the command list. A null command, as when
// an entry's macro is not found in its file, gives no hit.
void CSearch::SearchCommand(const NodeContext* node, CNyMenuMacro* command)
{
    if (!command)
        return;
    const Place place{node, node ? node->object : nullptr, command, command->GetName()};
    Compare(place, kFindCommandName, place.shownName, node ? kStrFoundInNodeCommandName : kStrFoundInCommandName);
    if (m_options.findOnly)
        return;
    Compare(place, kFindCommandDescription, command->GetDescription(),
            node ? kStrFoundInNodeDescription : kStrFoundInCommandDescription);
    Compare(place, kFindMacro, command->GetMacro(), node ? kStrFoundInNodeMacro : kStrFoundInCommandMacro);
}

/// Both searches treat the command of a keyboard shortcut or a double-click action alike.
void CSearch::SearchKeyOrClick(const NodeContext& node)
{
    const bool isKey = node.type->kind == CuiNodeKind::kKeyboardShortcut;
    // SearchCommand compares the description and macro too unless the dialog only finds, so a
    // usage search can also report a shortcut whose macro contains the text.
    SearchCommand(&node, isKey ? GetCommandOf<CNyMenuAccelerator>(node) : GetCommandOf<CNyDoubleClickAction>(node));
}

// The usage search

void CSearch::CollectCommandUsage(CNyCustSection& file)
{
    // Here the answer of the visitor matters: CollectNodeUsage keeps the walk from going below
    // nodes that it has dealt with completely.
    WalkElements(file, m_sections, std::bind_front(&CSearch::CollectNodeUsage, this));
}

template <class Entry>
void CSearch::CollectEntryUsage(const NodeContext& node)
{
    // The command's name is matched, but the message shows the label of the node. A part of the
    // name is enough: "Line" also finds uses of "Polyline".
    if (CNyMenuMacro* command = GetCommandOf<Entry>(node))
        Compare({&node, node.object, command, node.MakeLabel()}, kFindName, command->GetName(), kStrFoundInNodeName);
}

bool CSearch::CollectNodeUsage(const NodeContext& node)
{
    using enum CuiNodeKind;
    switch (node.type->kind) {
    case kQuickAccessToolbarStandardItem:
        // These items name commands of the host, which only its live files know.
        if (node.parent->type->kind == kQuickAccessToolbar)
            SearchCommand(&node, GetLoadedSections().FindMacroById(node.Object<CNyRibbonItem>().GetId()));
        return false;
    case kToolbar:
        CollectEntryUsage<CNyToolbarButton>(node);
        return true;
    case kMenu:
    case kShortcutMenu:
        CollectEntryUsage<CNyPopMenuItem>(node);
        return true;
    case kRibbonCommandButton:
        CollectEntryUsage<CNyRibbonCommandButton>(node);
        return false;
    // A split button's primary command and a panel's launcher run a command as a button does.
    case kRibbonSplitButtonCommand:
    case kRibbonDialogBoxLauncher:
        CollectEntryUsage<CNyRibbonCommandHolder>(node);
        return false;
    case kKeyboardShortcut:
    case kDoubleClickActionItem:
        SearchKeyOrClick(node);
        return false;
    // Other nodes run no command that is looked for here, but elements below them may.
    default:
        return true;
    }
}
