#pragma once

#include "model/WorkspaceReferences.h"
#include "rules/ActionInterfaces.h"

// Rules of the references that a workspace holds. `file` is always the workspace's file; the elements referred to
// may lie in any file. A reference with an empty group name or id refers to nothing.

/// Rules of a workspace's references to menus, to toolbars or to ribbon tabs.
template <typename Element, typename Reference>
class CNyWSRootAction : public virtual CNyAction
{
public:
    /// An element is referred to once: when it has a reference, that one is shown again and stays where it is.
    /// Null for a menu that is no pull-down menu.
    virtual Reference* InsertReference(Element* element, int position) = 0;
    virtual ActionResult RemoveReference(Reference* reference) = 0;
    virtual ActionResult RemoveReferencesTo(Element* element) = 0;

    Reference* AppendReference(Element* element) { return InsertReference(element, kAppend); }
    ActionResult InsertReferences(const ElementList<Element>& elements, int position)
    {
        return InsertEach(m_pSection, elements, position,
                          [this](Element* element, int at) { return InsertReference(element, at); });
    }
    ActionResult AppendReferences(const ElementList<Element>& elements) { return InsertReferences(elements, kAppend); }
    ActionResult RemoveReferences(const ElementList<Reference>& references)
    {
        return RemoveEach(references, [this](Reference* reference) { return RemoveReference(reference); });
    }
    ActionResult RemoveReferencesToElements(const ElementList<Element>& elements)
    {
        return RemoveEach(elements, [this](Element* element) { return RemoveReferencesTo(element); });
    }
};

/// Rules of one reference.
template <typename Reference, typename Holder>
class CNyWSReferenceAction : public virtual CNyAction
{
public:
    virtual ActionResult Delete() = 0;
    /// Only reorders: null for any target but the reference's own holder.
    virtual Reference* MoveTo(Holder* target, int position) = 0;
};

using CNyWSPopRootAction = CNyWSRootAction<CNyPopMenu, CNyWSPop>;
using CNyWSToolbarRootAction = CNyWSRootAction<CNyToolbar, CNyWSToolbar>;
using CNyWSRibbonRootAction = CNyWSRootAction<CNyRibbonTabSource, CNyWSRibbonTabSource>;
using CNyWSPopAction = CNyWSReferenceAction<CNyWSPop, CNyWSPopRoot>;
using CNyWSToolbarAction = CNyWSReferenceAction<CNyWSToolbar, CNyWSToolbarRoot>;
using CNyWSRibbonPanelSourceAction = CNyWSReferenceAction<CNyWSRibbonPanelSource, CNyWSRibbonTabSource>;

/// Rules of a reference to a tab, and of the entries that it keeps for the tab's panels.
class CNyWSRibbonTabSourceAction : public CNyWSReferenceAction<CNyWSRibbonTabSource, CNyWSRibbonRoot>
{
public:
    using Entry = CNyWSRibbonPanelSource;

    virtual Entry* InsertPanelReferenceCopy(Entry* entry, int position) = 0;
    Entry* AppendPanelReferenceCopy(Entry* entry) { return InsertPanelReferenceCopy(entry, kAppend); }
    ActionResult InsertPanelReferenceCopies(const ElementList<Entry>& entries, int position);
    ActionResult AppendPanelReferenceCopies(const ElementList<Entry>& entries);

    /// Makes an entry for a panel of the tab.
    virtual Entry* InsertPanelReference(CNyRibbonPanelSourceReference* reference, int position) = 0;
    Entry* AppendPanelReference(CNyRibbonPanelSourceReference* reference);
    ActionResult InsertPanelReferences(const ElementList<CNyRibbonPanelSourceReference>& references, int position);
    ActionResult AppendPanelReferences(const ElementList<CNyRibbonPanelSourceReference>& references);

    virtual ActionResult RemovePanelReference(Entry* entry) = 0;
    ActionResult RemovePanelReferences(const ElementList<Entry>& entries);
    virtual ActionResult RemovePanelReferencesTo(CNyRibbonPanelSource* panel) = 0;
    ActionResult RemovePanelReferencesToElements(const ElementList<CNyRibbonPanelSource>& panels);
};

/// Rules of the one quick access toolbar that a workspace shows.
class CNyWSQATRootAction : public virtual CNyAction
{
public:
    virtual CNyWSQATRoot* SetQuickAccessToolbar(CNyQuickAccessToolbar* toolbar) = 0;
    virtual ActionResult Clear() = 0;
    virtual ActionResult ClearIfRefersTo(CNyQuickAccessToolbar* toolbar) = 0;
};

CNyWSPopRootAction* GetWSPopRootAction(CNyWSPopRoot* collection, CNyCustSection* file);
CNyWSToolbarRootAction* GetWSToolbarRootAction(CNyWSToolbarRoot* collection, CNyCustSection* file);
CNyWSRibbonRootAction* GetWSRibbonRootAction(CNyWSRibbonRoot* collection, CNyCustSection* file);
CNyWSQATRootAction* GetWSQATRootAction(CNyWSQATRoot* holder, CNyCustSection* file);
CNyWSPopAction* GetWSPopAction(CNyWSPop* reference, CNyCustSection* file, CNyWSPopRoot* collection);
CNyWSToolbarAction* GetWSToolbarAction(CNyWSToolbar* reference, CNyCustSection* file, CNyWSToolbarRoot* collection);
CNyWSRibbonTabSourceAction* GetWSRibbonTabSourceAction(CNyWSRibbonTabSource* reference, CNyCustSection* file,
                                                       CNyWSRibbonRoot* collection);
CNyWSRibbonPanelSourceAction* GetWSRibbonPanelSourceAction(CNyWSRibbonPanelSource* entry, CNyCustSection* file,
                                                           CNyWSRibbonTabSource* tabReference);

/// Whether the reference names that element of that element's file.
bool RefersTo(const CNyWSReference* reference, const CNyNamedElement* element);

/// Makes the reference name that element of that element's file.
void PointAt(CNyWSReference* reference, const CNyNamedElement* element);
