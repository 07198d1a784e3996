#pragma once

#include "rules/ToolbarRootAction.h"

/// What can be put into a toolbar, be it through the toolbar itself or through a flyout that shows it.
/// A flyout by which the toolbar would come to lie inside itself is refused.
class CNyToolbarContainerAction : public CNyContainerAction<CNyToolbarItemBase>,
                                  public CNyCommandTargetAction<CNyToolbarButton>
{
public:
    /// A toolbar of another file is copied into this file first. Null for a toolbar without an alias.
    virtual CNyToolbarFlyout* InsertFlyout(CNyToolbar* shown, int position) = 0;
    virtual ActionResult InsertFlyouts(const ElementList<CNyToolbar>& toolbars, int position);

    CNyToolbarFlyout* AppendFlyout(CNyToolbar* shown) { return InsertFlyout(shown, kAppend); }
    ActionResult AppendFlyouts(const ElementList<CNyToolbar>& toolbars) { return InsertFlyouts(toolbars, kAppend); }
};

/// Rules of one toolbar. Paste appends items and commands to it, and toolbars as flyouts.
class CNyToolbarAction : public CNyElementAction<CNyToolbar>, public CNyToolbarContainerAction
{
public:
    virtual ActionResult AppendSeparator() = 0;
    /// Makes a panel of the toolbar in `target`, which may be the toolbar's own file.
    virtual CNyRibbonPanelSource* CopyToRibbonPanel(CNyCustSection* target) = 0;
    virtual CNyToolbar* NewToolbar() = 0;
    /// Makes a new toolbar, and a flyout that shows it.
    virtual CNyToolbarFlyout* InsertNewFlyout(int position) = 0;
    /// `purgeReferences` also removes the flyouts that show the toolbar, and takes it out of the bound workspaces.
    virtual ActionResult Delete(bool purgeReferences) = 0;
    virtual CNyToolbar* MoveTo(CNyToolbarRoot* target, int position) = 0;

    /// Pastes right after the item at `index`, so that several entries end up in reverse order.
    virtual ActionResult PasteAfterItem(int index) = 0;
};

CNyToolbarAction* GetToolbarAction(CNyToolbar* toolbar, CNyCustSection* file, CNyWorkspaceRoot* workspaces);
