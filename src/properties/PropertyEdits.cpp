#include "properties/PropertyEdits.h"

#include "base/MessageBoxes.h"
#include "base/strings/Messages.h"
#include "controls/ControlElements.h"
#include "controls/tree/CuiTreeCtrl.h"
#include "files/CustSectionList.h"
#include "lists/CommandList.h"
#include "lists/ShortcutKeys.h"
#include "lists/ShortcutList.h"
#include "model/Model.h"
#include "properties/FileRename.h"
#include "properties/RenameMessages.h"
#include "rules/Collections.h"
#include "rules/ElementNames.h"
#include "rules/FlyoutResolver.h"
#include "rules/Normalize.h"
#include "tree/Labels.h"
#include "tree/NodeLookup.h"
#include "tree/TreeSynchronizer.h"

#include <algorithm>

namespace {

using enum CuiNodeKind;

constexpr NodeKindSet kSubMenuKinds{kSubMenu, kShortcutSubMenu};
constexpr NodeKindSet kMenuKinds = kSubMenuKinds | NodeKindSet{kMenu, kShortcutMenu};

/// The element whose name the node bears.
const CNyObject* GetNamedElement(const CuiTreeNode& node)
{
    return kSubMenuKinds.Contains(node.kind) ? GetShownMenu(&node) : node.object.Get();
}

struct ShowingFlyout
{
    CNyToolbarFlyout* flyout;
    /// The toolbar that holds it.
    const CNyToolbar* holder;
};

std::vector<ShowingFlyout> FindFlyoutsShowing(const CCustSectionList& sections, const CNyToolbar& shown)
{
    std::vector<ShowingFlyout> flyouts;
    for (const CNyCustSection* file : sections.All()) {
        for (const CNyToolbar* toolbar : *ToolbarsOf(file)) {
            for (CNyToolbarItemBase* item : toolbar->Items()) {
                auto* flyout = item->GetType() == kToolbarItemFlyout ? static_cast<CNyToolbarFlyout*>(item) : nullptr;
                if (flyout && sections.FindFlyoutToolbar(flyout) == &shown)
                    flyouts.push_back({flyout, toolbar});
            }
        }
    }
    return flyouts;
}

/// The first of the toolbar's aliases by which the flyout can name it; empty when there is none. From another file the
/// group is needed too, and that is all the text before the last dot.
QString FirstUsableAlias(const CNyToolbarFlyout& flyout, const CNyToolbar& toolbar, const QStringList& aliases)
{
    const auto usable = std::ranges::find_if(aliases, [&](const QString& alias) {
        return flyout.GetCustSection() == toolbar.GetCustSection() || !alias.contains(u'.');
    });
    return usable != aliases.end() ? *usable : QString();
}

/// Makes the flyout name the toolbar by a present alias, with the group in front if it had one there.
void RepointFlyout(const CCustSectionList& sections, CNyToolbarFlyout& flyout, const CNyToolbar& toolbar)
{
    const QString alias = FirstUsableAlias(flyout, toolbar, toolbar.GetAliases());
    const QString group = SplitFlyoutReference(flyout.GetToolbarRef()).group;
    if (!group.isEmpty())
        flyout.SetToolbarRef(group + u'.' + alias);
    // What stood before the dot may have been part of the old alias, and a dot in the new one hides any group.
    if (sections.FindFlyoutToolbar(&flyout) != &toolbar)
        flyout.SetToolbarRef(alias);
}

} // namespace

const CCustSectionList& CPropertyEdits::GetSections() const
{
    return m_synchronizer.GetSections();
}

// Names

bool CPropertyEdits::FinishRename(QTreeWidgetItem* item, ActionResult result, const QString& name)
{
    if (!CheckRenameResult(&m_page, result, name))
        return false;
    const CuiTreeNode& node = *GetNode(item);
    Relabel(item, kMenuKinds.Contains(node.kind) ? StripMenuLabel(name) : name);
    // The references on the tabs bear the name of their panel.
    if (node.kind == kRibbonPanel)
        m_synchronizer.RefreshCategory(node.section, kRibbonTabs, kWithoutRepairs);
    return true;
}

void CPropertyEdits::Relabel(QTreeWidgetItem* item, const QString& label)
{
    const CuiTreeNode& node = *GetNode(item);
    std::vector<QTreeWidgetItem*> items{item};
    // Flyouts and sub-menus show the same element in several places.
    if (kMenuKinds.Contains(node.kind) || (node.kind == kToolbar && node.isItem)) {
        const NodeKindSet kinds = node.kind == kToolbar ? NodeKindSet{kToolbar} : kMenuKinds;
        const CNyObject* element = GetNamedElement(node);
        items = CollectNodes(m_synchronizer.GetRootItem(), [&](const CuiTreeNode& other) {
            return kinds.Contains(other.kind) && GetNamedElement(other) == element;
        });
    }
    for (QTreeWidgetItem* same : items)
        CCuiTreeItem::From(same)->SetText(label);
}

bool CPropertyEdits::SetGroupName(QTreeWidgetItem* item, CNyCustSection& file, const QString& name)
{
    if (!RenameFile(&m_page, GetSections(), file, name))
        return false;
    Relabel(item, name);
    return true;
}

void CPropertyEdits::ShowCommandName(const CNyMenuMacro& command, QTreeWidgetItem* item)
{
    m_commands.RefreshCommandRow(&command);
    m_shortcuts.RefreshTexts();
    m_synchronizer.RefreshCommandName(command);
    m_synchronizer.RefreshTreeItem(item, kWithoutRepairs);
}

bool CPropertyEdits::SetSmallImage(CNyMenuMacro& command, const QString& image)
{
    command.SetSmallImage(image);
    m_commands.RefreshCommandRow(&command);
    return true;
}

// Aliases

bool CPropertyEdits::RefuseAlias(const QString& alias) const
{
    ShowMessage(&m_page, FormatResString(kStrAliasInUse, alias), MessageButtons::Ok, MessageIcon::None);
    return false;
}

bool CPropertyEdits::SetMenuAliases(QTreeWidgetItem* item, CNyPopMenu& menu, const QStringList& aliases)
{
    for (const QString& alias : aliases) {
        if (PopMenuAliasUsed(menu.GetCustSection(), {&menu}, alias))
            return RefuseAlias(alias);
    }
    const MenuKind oldKind = menu.IsShortcutMenu();
    menu.SetAliases(aliases);
    m_hSelectedItem = m_synchronizer.OnPopMenuTypeChanged(item, oldKind, menu.IsShortcutMenu());
    return true;
}

bool CPropertyEdits::SetToolbarAliases(CNyToolbar& toolbar, const QStringList& aliases)
{
    for (const QString& alias : aliases) {
        if (ToolbarAliasUsed(toolbar.GetCustSection(), {&toolbar}, alias))
            return RefuseAlias(alias);
    }
    // Flyouts find their toolbar by an alias, and one that finds none is deleted by the next refresh.
    const std::vector<ShowingFlyout> flyouts = FindFlyoutsShowing(GetSections(), toolbar);
    for (const auto& [flyout, holder] : flyouts) {
        if (FirstUsableAlias(*flyout, toolbar, aliases).isEmpty()) {
            const QString text = FormatResString(kStrAliasesLoseFlyout, flyout->GetName(), holder->GetName(),
                                                 flyout->GetCustSection()->GetMenuGroupName());
            ShowMessage(&m_page, text, MessageButtons::Ok, MessageIcon::None);
            return false;
        }
    }
    toolbar.SetAliases(aliases);
    for (const auto& [flyout, holder] : flyouts) {
        if (GetSections().FindFlyoutToolbar(flyout) != &toolbar)
            RepointFlyout(GetSections(), *flyout, toolbar);
    }
    // A flyout that found no toolbar, or another one, may find this one now.
    m_synchronizer.RefreshAll();
    return true;
}

bool CPropertyEdits::SetDigitizerAliases(QTreeWidgetItem* item, CNyDigitizerButtonGroup& group,
                                         const QStringList& aliases)
{
    group.SetAliases(aliases);
    QTreeWidgetItem* folder = FindAncestorOfKind(item, kDigitizerButtons);
    bool rearranged = false;
    NormalizeDigitizerButtons(group.GetCustSection(), &rearranged);
    m_synchronizer.RefreshTreeItem(folder, {.clearFirst = rearranged});
    Select(folder);
    return true;
}

// Settings

bool CPropertyEdits::SetControl(CNyToolbarControl& control, const QString& displayName)
{
    const QString id = ControlDisplayNameToId(displayName);
    if (id.isEmpty())
        return false;
    control.SetControlId(id);
    m_synchronizer.RefreshNodesShowing(control.GetParent());
    return true;
}

bool CPropertyEdits::SetTabText(CNyRibbonTabSource& tab, const QString& text)
{
    tab.SetText(text);
    m_synchronizer.RefreshCategory(tab.GetCustSection(), kRibbonTabs, kWithoutRepairs);
    return true;
}

bool CPropertyEdits::SetKeys(CNyMenuAccelerator& shortcut)
{
    SetShortcutKeys(shortcut, m_chosenKeys);
    m_shortcuts.RefreshTexts();
    return true;
}

bool CPropertyEdits::SetObjectName(CNyDoubleClickAction& action, const QString& name)
{
    action.SetObjectName(name);
    // The icons say which action of all files holds for an object.
    for (const CNyCustSection* file : GetSections().All())
        m_synchronizer.RefreshCategory(file, kDoubleClickActions);
    return true;
}

bool CPropertyEdits::SetTabletSize(QTreeWidgetItem* item, CNyTabletMenu& menu, int rows, int columns)
{
    if (rows == menu.GetRowCount() && columns == menu.GetColumnCount())
        return true;
    // While one dimension is 0 there are no cells, however large the other one is.
    const qint64 cells = qint64{rows} * columns;
    const int changed = rows != menu.GetRowCount() ? rows : columns;
    if (changed < 0 || std::max<qint64>(changed, cells) > kMaxTabletMenuCells)
        return false;
    if (cells < menu.GetCellCount() && ShowMessage(&m_page, LoadResString(kStrTabletMenuShrinks),
                                                   MessageButtons::OkCancel, MessageIcon::None) != Answer::Ok)
        return false;

    QTreeWidgetItem* menuItem = FindAncestorOfKind(item, kTabletMenu);
    menu.SetRowCount(rows);
    menu.SetColumnCount(columns);
    NormalizeTabletMenu(&menu);
    m_synchronizer.RefreshTreeItem(menuItem, {.clearFirst = true});
    Select(menuItem);
    return true;
}

void CPropertyEdits::Select(QTreeWidgetItem* item)
{
    m_synchronizer.GetTree().SelectItemQuiet(item);
    m_hSelectedItem = item;
}
