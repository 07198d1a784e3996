#pragma once

#include "model/Ribbon.h"
#include "rules/ActionInterfaces.h"

// A tab can only show panels of its own file, so each reference that comes from another file brings a copy of its
// panel along.

/// Rules of the ribbon tabs of a file.
class CNyRibbonTabSourceCollectionAction : public CNyPasteAction, public CNyCollectionAction<CNyRibbonTabSource>
{
public:
    virtual CNyRibbonTabSource* AddNew() = 0;
};

/// Rules of one tab. Names need not be unique. Paste appends panels to it, and tabs to its file. A panel that is put
/// on the tab is also added wherever the bound workspaces show the tab.
class CNyRibbonTabSourceAction : public CNyElementAction<CNyRibbonTabSource>
{
public:
    using PanelReference = CNyRibbonPanelSourceReference;

    virtual CNyRibbonTabSource* NewTab() = 0;
    /// `purgeReferences` also takes the tab out of the bound workspaces. Contextual tab states keep its id.
    virtual ActionResult Delete(bool purgeReferences) = 0;
    virtual CNyRibbonTabSource* MoveTo(CNyRibbonTabSourceCollection* target, int position) = 0;

    virtual PanelReference* InsertPanelReferenceCopy(PanelReference* reference, int position) = 0;
    PanelReference* AppendPanelReferenceCopy(PanelReference* reference);
    ActionResult InsertPanelReferenceCopies(const ElementList<PanelReference>& references, int position);
    ActionResult AppendPanelReferenceCopies(const ElementList<PanelReference>& references);

    virtual PanelReference* InsertPanel(CNyRibbonPanelSource* panel, int position) = 0;
    PanelReference* AppendPanel(CNyRibbonPanelSource* panel) { return InsertPanel(panel, kAppend); }
    ActionResult InsertPanels(const ElementList<CNyRibbonPanelSource>& panels, int position);
    ActionResult AppendPanels(const ElementList<CNyRibbonPanelSource>& panels) { return InsertPanels(panels, kAppend); }

    /// Leaves the workspaces alone.
    virtual ActionResult RemovePanelReference(PanelReference* reference) = 0;
    ActionResult RemovePanelReferences(const ElementList<PanelReference>& references);
};

/// Rules of a panel's place on a tab.
class CNyRibbonPanelSourceReferenceAction : public virtual CNyAction
{
public:
    virtual CNyRibbonTabSource* NewTab() = 0;
    ActionResult Rename(const QString&) { return kActionInvalidArgument; }
    /// `purgeReferences` also removes the panel wherever the bound workspaces show the tab.
    virtual ActionResult Delete(bool purgeReferences) = 0;
    /// A move within the file leaves the workspaces alone.
    virtual CNyRibbonPanelSourceReference* MoveTo(CNyRibbonTabSource* target, int position) = 0;
};

CNyRibbonTabSourceCollectionAction* GetRibbonTabSourceCollectionAction(CNyRibbonTabSourceCollection* collection,
                                                                       CNyCustSection* file);
CNyRibbonTabSourceAction* GetRibbonTabSourceAction(CNyRibbonTabSource* tab, CNyCustSection* file,
                                                   CNyWorkspaceRoot* workspaces);
CNyRibbonPanelSourceReferenceAction* GetRibbonPanelSourceReferenceAction(CNyRibbonPanelSourceReference* reference,
                                                                         CNyCustSection* file,
                                                                         CNyWorkspaceRoot* workspaces,
                                                                         CNyRibbonTabSource* tab);
