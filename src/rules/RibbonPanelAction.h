#pragma once

#include "model/Ribbon.h"
#include "rules/RibbonRowAction.h"

/// Rules of the ribbon panels of a file.
class CNyRibbonPanelSourceCollectionAction : public CNyPasteAction, public CNyCollectionAction<CNyRibbonPanelSource>
{
public:
    /// A panel that holds an empty row and a panel break.
    virtual CNyRibbonPanelSource* AddNew() = 0;
};

/// Rules of one panel. Paste appends rows to it, and panels to its file.
class CNyRibbonPanelSourceAction : public CNyElementAction<CNyRibbonPanelSource>, public CNyRowContainerAction
{
public:
    virtual CNyRibbonPanelSource* NewPanel() = 0;
    virtual CNyRibbonRow* AppendRow() = 0;
    /// `purgeReferences` also takes the panel off the file's tabs and out of the bound workspaces.
    virtual ActionResult Delete(bool purgeReferences) = 0;
    virtual CNyRibbonPanelSource* MoveTo(CNyRibbonPanelSourceCollection* target, int position) = 0;
};

CNyRibbonPanelSourceCollectionAction* GetRibbonPanelSourceCollectionAction(CNyRibbonPanelSourceCollection* collection,
                                                                           CNyCustSection* file);
CNyRibbonPanelSourceAction* GetRibbonPanelSourceAction(CNyRibbonPanelSource* panel, CNyCustSection* file,
                                                       CNyWorkspaceRoot* workspaces);
