/*
 * Works out how the elements of one file point at each other: whether a command id is in use, what
 * a flyout or sub-menu entry opens, and whether nesting would close a loop. The command search
 * descends from the file's collections to single items through the overloads of In. The loop
 * checks and the flyout purge rely on ShownBy to resolve an item to the toolbar or menu it opens,
 * while the other purges compare ids. Only the purges change the file.
 */
#include "rules/References.h"

#include "base/Text.h"
#include "model/Model.h"
#include "rules/ActionShapes.h"
#include "rules/Collections.h"
#include "rules/CommandImport.h"
#include "rules/FlyoutResolver.h"
#include "rules/RibbonItems.h"

#include <QSet>

#include <algorithm>
#include <vector>

namespace {

/// Looks for the elements that run one command.
class CCommandUse
{
public:
    explicit CCommandUse(const QString& macroId) : m_strMacroId(macroId) {}

    // Serves a collection of the file as well as a single element: for the file's menus it calls
    // In for each menu, which comes back here for that menu's entries. The search stops at the
    // first hit.
    template <typename Container>
    bool InItemsOf(const Container* container) const
    {
        return std::ranges::any_of(container->Items(), [this](const auto* item) { return In(item); });
    }

private:
    bool Runs(const auto* element) const { return EqualsNoCase(element->GetMacroId(), m_strMacroId); }

    bool In(const CNyMenuAccelerator* shortcut) const { return Runs(shortcut); }
    bool In(const CNyDoubleClickAction* action) const { return Runs(action); }
    bool In(const CNyPopMenu* menu) const { return InItemsOf(menu); }
    bool In(const CNyToolbar* toolbar) const { return InItemsOf(toolbar); }
    bool In(const CNyQuickAccessToolbar* toolbar) const { return InItemsOf(toolbar); }
    // The launcher is not among the panel's items, so it is asked separately.
    bool In(const CNyRibbonPanelSource* panel) const { return Runs(panel->GetDialogBoxLauncher()) || InItemsOf(panel); }

    bool In(const CNyPopMenuItemBase* entry) const
    {
        // Sub-menu entries aren't followed, because the menus they show belong to the file and are
        // searched in their own right.
        return entry->GetType() == kMenuItemCommand && Runs(static_cast<const CNyPopMenuItem*>(entry));
    }

    bool In(const CNyToolbarItemBase* item) const
    {
        return item->GetType() == kToolbarItemButton && Runs(static_cast<const CNyToolbarButton*>(item));
    }

    bool In(const CNyRibbonItem* top) const
    {
        bool found = false;
        // The callback can't end the walk early, so hits are gathered with |= and a later miss
        // doesn't undo one. A split button's primary command is asked through its button.
        ForEachRibbonItem(*top, [&](const CNyRibbonItem& item) {
            if (item.GetType() == kRibbonItemCommandButton)
                found |= Runs(static_cast<const CNyRibbonCommandButton*>(&item));
            else if (item.GetType() == kRibbonItemSplitButton)
                found |= Runs(static_cast<const CNyRibbonSplitButton&>(item).GetPrimaryCommand());
        });
        return found;
    }

    QString m_strMacroId;
};

// What an item opens, or null.

const CNyToolbar* ShownBy(const CNyCustSection* file, const CNyToolbarItemBase* item)
{
    const auto* flyout = dynamic_cast<const CNyToolbarFlyout*>(item);
    return flyout ? FindOwnFlyoutToolbar(file, flyout->GetToolbarRef()) : nullptr;
}

CNyPopMenu* ShownBy(const CNyCustSection* file, const CNyPopMenuItemBase* entry)
{
    const auto* reference = dynamic_cast<const CNyPopMenuRef*>(entry);
    return file && reference ? MenusOf(file)->FindById(reference->GetPopMenuId()) : nullptr;
}

/// Visits each container once, because the file may already hold a cycle.
template <typename Container>
bool LeadsTo(const CNyCustSection* file, const Container* goal, const Container* start)
{
    // Null counts as reached, so a caller that asks before nesting gets the refusing answer.
    if (!file || !goal || !start)
        return true;
    // If A shows B and B shows A, a search from A for C reaches A and B, finds nothing new in B
    // and ends with false. If `start` is `goal`, the loop doesn't run and the answer is true.
    // Containers are compared by address, so `goal` has to be the file's own object.
    QSet<const Container*> reached{start};
    std::vector<const Container*> pending{start};
    while (!pending.empty() && !reached.contains(goal)) {
        const Container* container = pending.back();
        pending.pop_back();
        for (const auto* item : container->Items()) {
            const Container* shown = ShownBy(file, item);
            if (shown && !reached.contains(shown)) {
                reached.insert(shown);
                pending.push_back(shown);
            }
        }
    }
    return reached.contains(goal);
}

template <typename Container, typename Item>
bool WouldCycle(const CNyCustSection* file, const Container* container, const Item* item)
{
    const Container* shown = ShownBy(file, item);
    // An item that opens nothing can't close a loop, so it is ruled out before LeadsTo, where null
    // would give true. If A is to hold an item that shows B, and B already shows A, the search
    // from B reaches A and the answer is true.
    return container && shown && LeadsTo(file, container, shown);
}

template <typename Container, typename Predicate>
void RemoveItemsIf(const CNyList<Container>& containers, Predicate refersToIt)
{
    for (Container* container : containers)
        RemoveEachIf(container, refersToIt);
}

/// An empty id names nothing, not even an element that has none.
bool Names(const QString& id, const CNyElement* element)
{
    return !id.isEmpty() && EqualsNoCase(id, element->GetElementId());
}

} // namespace

bool IsMacroIdReferenced(const CNyCustSection* file, const QString& macroId)
{
    // An empty id would otherwise match each element whose own macro id is empty.
    if (!file || macroId.isEmpty())
        return false;
    const CCommandUse use(macroId);
    return use.InItemsOf(QuickAccessToolbarsOf(file)) || use.InItemsOf(PanelsOf(file)) ||
           use.InItemsOf(ToolbarsOf(file)) || use.InItemsOf(MenusOf(file)) || use.InItemsOf(ShortcutsOf(file)) ||
           use.InItemsOf(DoubleClickActionsOf(file));
}

CNyMenuMacro* FindEquivalentMacro(const CNyCustSection* file, const CNyMenuMacro* command)
{
    CNyMenuMacro* found = command ? FindMacroById(file, command->GetElementId()) : nullptr;
    // A command with the same id but other content is not equivalent and gives null.
    return found && found->IsSameAs(command) ? found : nullptr;
}

CNyPopMenu* FindReferencedMenu(const CNyPopMenuRef* reference)
{
    return reference ? ShownBy(reference->GetCustSection(), reference) : nullptr;
}

bool ToolbarLeadsTo(const CNyCustSection* file, const CNyToolbar* toolbar, const CNyToolbar* start)
{
    return LeadsTo(file, toolbar, start);
}

bool FlyoutWouldCycle(const CNyCustSection* file, const CNyToolbar* toolbar, const CNyToolbarFlyout* flyout)
{
    return WouldCycle(file, toolbar, flyout);
}

bool MenuLeadsTo(const CNyCustSection* file, const CNyPopMenu* menu, const CNyPopMenu* start)
{
    return LeadsTo(file, menu, start);
}

bool SubMenuWouldCycle(const CNyCustSection* file, const CNyPopMenu* menu, const CNyPopMenuRef* reference)
{
    return WouldCycle(file, menu, reference);
}

void PurgeSubMenuRefs(const CNyPopMenu* menu, CNyCustSection* file)
{
    if (!menu || !file)
        return;
    RemoveItemsIf(*MenusOf(file), [&](const CNyPopMenuItemBase* entry) {
        return entry->IsPopMenuRef() && Names(static_cast<const CNyPopMenuRef*>(entry)->GetPopMenuId(), menu);
    });
}

void PurgeFlyouts(const CNyToolbar* toolbar, CNyCustSection* file)
{
    if (!toolbar || !file)
        return;
    // Compares what each flyout opens at this moment, so the toolbar must still be in the file
    // when this runs.
    RemoveItemsIf(*ToolbarsOf(file), [&](const CNyToolbarItemBase* item) { return ShownBy(file, item) == toolbar; });
}

void PurgePanelRefs(const CNyRibbonPanelSource* panel, CNyCustSection* file)
{
    if (!panel || !file)
        return;
    // Tabs hold references to panels, so a panel shown on several tabs is taken off each of them.
    RemoveItemsIf(*TabsOf(file), [&](const CNyRibbonPanelSourceReference* reference) {
        return Names(reference->GetPanelId(), panel);
    });
}
