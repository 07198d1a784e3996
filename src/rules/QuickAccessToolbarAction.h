#pragma once

#include "model/QuickAccessToolbars.h"
#include "rules/ActionInterfaces.h"

/// Rules of the quick access toolbars of a file.
class CNyQuickAccessToolbarRootAction : public CNyPasteAction, public CNyCollectionAction<CNyQuickAccessToolbar>
{
public:
    /// A toolbar that holds the host's standard items.
    virtual CNyQuickAccessToolbar* AddNew() = 0;
};

/// Rules of one quick access toolbar. Paste appends items and commands to it.
class CNyQuickAccessToolbarAction : public CNyElementAction<CNyQuickAccessToolbar>,
                                    public CNyContainerAction<CNyRibbonItem>,
                                    public CNyCommandTargetAction<CNyRibbonCommandButton>
{
public:
    virtual ActionResult InsertSeparator(int position) = 0;
    virtual CNyQuickAccessToolbar* NewQuickAccessToolbar() = 0;
    virtual CNyRibbonSplitButton* AppendDropDown() = 0;
    /// `purgeReferences` also takes the toolbar out of the bound workspaces.
    virtual ActionResult Delete(bool purgeReferences) = 0;
    virtual CNyQuickAccessToolbar* MoveTo(CNyQuickAccessToolbarRoot* target, int position) = 0;
};

CNyQuickAccessToolbarRootAction* GetQuickAccessToolbarRootAction(CNyQuickAccessToolbarRoot* collection,
                                                                 CNyCustSection* file);
CNyQuickAccessToolbarAction* GetQuickAccessToolbarAction(CNyQuickAccessToolbar* toolbar, CNyCustSection* file,
                                                         CNyWorkspaceRoot* workspaces);
