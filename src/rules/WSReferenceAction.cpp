/*
 * Maintains what a workspace refers to: menus, toolbars, ribbon tabs with their panels, and the
 * quick access toolbar. A reference holds a menu group and an id instead of a pointer; PointAt
 * writes the pair and RefersTo compares it. Root rules add or remove references in a collection,
 * and the rules of a single reference delete it or move it within its holder. Tab references hold
 * a further level of panel entries, and the quick access toolbar has one fixed holder that is
 * rewritten in place.
 */
#include "rules/WSReferenceAction.h"

#include "base/Text.h"
#include "model/Menus.h"
#include "model/QuickAccessToolbars.h"
#include "model/Ribbon.h"
#include "model/Toolbars.h"
#include "rules/ActionShapes.h"

#include <algorithm>

namespace {

using Entry = CNyWSRibbonPanelSource;

// Letter case is ignored in both parts. An empty group or id names nothing, so a blank reference
// doesn't match an element that lacks the same value.
bool NamesElement(const QString& group, const QString& id, const CNyNamedElement* element)
{
    return !group.isEmpty() && !id.isEmpty() && EqualsNoCase(id, element->GetElementId()) &&
           EqualsNoCase(group, element->GetMenuGroupName());
}

// Used both for the panels of a newly referenced tab and for single panels added later, so both
// kinds of entry start out with the same settings.
Entry* InsertPanelEntry(CNyWSRibbonTabSource* tabReference, const CNyRibbonPanelSourceReference* panel, int position)
{
    Entry* entry = tabReference->Items().Insert(position, GenerateWorkspacePanelRefId(tabReference->GetCustSection()));
    // Only the panel's id is stored. The menu group is taken from the tab reference when
    // RemovePanelReferencesTo looks for entries.
    entry->SetPanelId(panel->GetPanelId());
    entry->SetOrientation(kPanelDocked);
    entry->SetShow(true);
    entry->SetAuxFlag(true);
    entry->SetResizeOrder(Entry::kDefaultResizeOrder);
    return entry;
}

/// What the three kinds of reference have in common, and the steps in which a kind may differ.
template <typename Element, typename Reference, IdFamily Family>
class CWSRootActionBase : public CNyWSRootAction<Element, Reference>
{
public:
    // A null file also clears the collection, so the methods test m_pCollection alone.
    CWSRootActionBase(CNyCollection<Reference>* collection, CNyCustSection* file)
        : m_pCollection(file ? collection : nullptr)
    {
        this->m_pSection = file;
    }

    // Returns the reference that already points at the element, if there is one, and makes it
    // visible again. In that case `position` is ignored and the settings stay as they are, because
    // Initialize runs only for a new reference.
    Reference* InsertReference(Element* element, int position) override
    {
        if (!m_pCollection || !element || !Takes(element))
            return nullptr;
        // NamesElement never matches an empty group or id. A reference to such an element would
        // not be found again, so each call would add another one and RemoveReferencesTo could not
        // remove them.
        if (element->GetMenuGroupName().isEmpty() || element->GetElementId().isEmpty())
            return nullptr;

        const auto refersToElement = [&](const Reference* reference) { return RefersTo(reference, element); };
        const auto found = std::ranges::find_if(m_pCollection->Items(), refersToElement);
        Reference* reference = found != m_pCollection->end() ? *found : InsertNew(element, position);
        Show(reference);
        return reference;
    }

    ActionResult RemoveReference(Reference* reference) override { return RemoveFrom(m_pCollection, reference); }

    // Takes out every match, not just the first. Finding none is still a success.
    ActionResult RemoveReferencesTo(Element* element) override
    {
        if (!m_pCollection || !element)
            return kActionInvalidArgument;
        RemoveEachIf(m_pCollection, [&](const Reference* each) { return RefersTo(each, element); });
        return kActionOk;
    }

protected:
    // Lets a kind refuse elements; InsertReference then returns null without searching the
    // collection.
    virtual bool Takes(const Element*) const { return true; }
    // Runs once, when a reference is created, and copies what the reference should start with.
    virtual void Initialize(Reference*, const Element*) const {}
    // Runs on every InsertReference, for new and existing references alike.
    virtual void Show(Reference* reference) const { reference->SetShow(true); }

private:
    Reference* InsertNew(const Element* element, int position)
    {
        const CIdScope ids(this->m_pSection);
        Reference* reference = m_pCollection->Insert(position, GenerateId(this->m_pSection, Family));
        // The reference is in the collection and points at its element before Initialize fills in
        // the rest.
        PointAt(reference, element);
        Initialize(reference, element);
        return reference;
    }

    CNyRef<CNyCollection<Reference>> m_pCollection;
};

class CWSPopRootActionImpl final : public CWSRootActionBase<CNyPopMenu, CNyWSPop, IdFamily::WorkspaceMenuRef>
{
public:
    using CWSRootActionBase::CWSRootActionBase;

private:
    // A menu of any other kind, such as a shortcut menu, gets no reference.
    bool Takes(const CNyPopMenu* menu) const override { return menu->IsShortcutMenu() == kPullDownMenu; }
};

class CWSToolbarRootActionImpl final : public CWSRootActionBase<CNyToolbar, CNyWSToolbar, IdFamily::WorkspaceToolbarRef>
{
public:
    using CWSRootActionBase::CWSRootActionBase;

private:
    // Takes over the toolbar's placement as it is now. Later changes to the toolbar don't reach
    // the reference, since a repeated InsertReference skips this step.
    void Initialize(CNyWSToolbar* reference, const CNyToolbar* toolbar) const override
    {
        reference->SetOrientation(toolbar->GetOrientation());
        reference->SetDefaultX(toolbar->GetDefaultX());
        reference->SetDefaultY(toolbar->GetDefaultY());
        reference->SetRows(toolbar->GetRows());
        reference->SetAuxFlag1(true);
        reference->SetAuxFlag2(true);
    }
};

class CWSRibbonRootActionImpl final
    : public CWSRootActionBase<CNyRibbonTabSource, CNyWSRibbonTabSource, IdFamily::WorkspaceTabRef>
{
public:
    using CWSRootActionBase::CWSRootActionBase;

private:
    // Adds one entry for each panel of the tab, in the tab's order. Panels that the tab gains
    // later need a call of InsertPanelReference.
    void Initialize(CNyWSRibbonTabSource* reference, const CNyRibbonTabSource* tab) const override
    {
        for (const CNyRibbonPanelSourceReference* panel : tab->Items())
            InsertPanelEntry(reference, panel, kAppend);
    }

    void Show(CNyWSRibbonTabSource* reference) const override
    {
        reference->SetShow(true);
        reference->SetAuxFlag(true);
    }
};

// Rules of one reference inside its holder. The holder is a workspace collection for menus,
// toolbars and tabs, and the tab reference for a panel entry.
template <typename Reference, typename Holder, typename Interface = CNyWSReferenceAction<Reference, Holder>>
class CWSReferenceActionBase : public Interface
{
public:
    // Only the reference is cleared when there is no file; the holder is kept as given.
    CWSReferenceActionBase(Reference* reference, CNyCustSection* file, Holder* holder)
        : m_pHolder(holder), m_pReference(file ? reference : nullptr)
    {
        this->m_pSection = file;
    }

    ActionResult Delete() override { return RemoveFrom(m_pHolder, m_pReference); }

    // Only reorders within the current holder. Any other target gives null and leaves the
    // reference where it is.
    Reference* MoveTo(Holder* target, int position) override
    {
        return target == m_pHolder ? MoveWithinFile(m_pHolder, m_pReference.Get(), target, position) : nullptr;
    }

protected:
    CNyRef<Holder> m_pHolder;
    CNyRef<Reference> m_pReference;
};

using CWSPopActionImpl = CWSReferenceActionBase<CNyWSPop, CNyWSPopRoot>;
using CWSToolbarActionImpl = CWSReferenceActionBase<CNyWSToolbar, CNyWSToolbarRoot>;
using CWSRibbonPanelSourceActionImpl = CWSReferenceActionBase<Entry, CNyWSRibbonTabSource>;

// Adds the handling of panel entries to what a tab reference shares with the others. For these
// methods m_pReference is the container, not the thing being removed or moved.
class CWSRibbonTabSourceActionImpl final
    : public CWSReferenceActionBase<CNyWSRibbonTabSource, CNyWSRibbonRoot, CNyWSRibbonTabSourceAction>
{
public:
    using CWSReferenceActionBase::CWSReferenceActionBase;

    Entry* InsertPanelReferenceCopy(Entry* entry, int position) override
    {
        if (!m_pReference || !entry)
            return nullptr;
        // The copy gets an id of its own, so an entry can be copied within the same tab reference.
        return InsertCopyWithId(m_pReference, position, entry, GenerateWorkspacePanelRefId(m_pSection));
    }

    Entry* InsertPanelReference(CNyRibbonPanelSourceReference* panel, int position) override
    {
        return m_pReference && panel ? InsertPanelEntry(m_pReference, panel, position) : nullptr;
    }

    ActionResult RemovePanelReference(Entry* entry) override { return RemoveFrom(m_pReference, entry); }

    ActionResult RemovePanelReferencesTo(CNyRibbonPanelSource* panel) override
    {
        if (!m_pReference || !panel)
            return kActionInvalidArgument;
        RemoveEachIf(m_pReference, [&](const Entry* entry) {
            // An entry has no group of its own to compare, so the tab reference supplies it. With
            // group G on the tab reference, an entry for P1 matches panel P1 or p1 of group G, but
            // not a P1 of another group.
            return NamesElement(m_pReference->GetMenuGroupName(), entry->GetPanelId(), panel);
        });
        return kActionOk;
    }
};

// Unlike the collections above, there is a single holder here. Setting and clearing rewrite its
// fields, and no reference is inserted or removed.
class CWSQATRootActionImpl final : public CNyWSQATRootAction
{
public:
    CWSQATRootActionImpl(CNyWSQATRoot* holder, CNyCustSection* file)
        : CNyAction(file), m_pHolder(file ? holder : nullptr)
    {}

    // Replaces whatever toolbar was set before, and puts the orientation back to kQatAboveRibbon
    // even if the same toolbar is set again.
    CNyWSQATRoot* SetQuickAccessToolbar(CNyQuickAccessToolbar* toolbar) override
    {
        if (!m_pHolder || !toolbar)
            return nullptr;
        PointAt(m_pHolder, toolbar);
        m_pHolder->SetOrientation(kQatAboveRibbon);
        return m_pHolder;
    }

    ActionResult Clear() override
    {
        if (!m_pHolder)
            return kActionInvalidArgument;
        // With the group blank, NamesElement matches nothing, so the holder no longer refers to
        // any toolbar.
        m_pHolder->SetElementId({});
        m_pHolder->SetMenuGroupName({});
        m_pHolder->SetQatId({});
        m_pHolder->SetOrientation(kQatAboveRibbon);
        return kActionOk;
    }

    ActionResult ClearIfRefersTo(CNyQuickAccessToolbar* toolbar) override
    {
        if (!m_pHolder || !toolbar)
            return kActionInvalidArgument;
        // A holder that refers to another toolbar is left untouched, and that counts as success.
        return RefersTo(m_pHolder, toolbar) ? Clear() : kActionOk;
    }

private:
    CNyRef<CNyWSQATRoot> m_pHolder;
};

} // namespace

ActionResult CNyWSRibbonTabSourceAction::InsertPanelReferenceCopies(const ElementList<Entry>& entries, int position)
{
    // The bound method is virtual, so each entry goes through the override of the rule that `this`
    // really is.
    return InsertEach(m_pSection, entries, position,
                      std::bind_front(&CNyWSRibbonTabSourceAction::InsertPanelReferenceCopy, this));
}

ActionResult CNyWSRibbonTabSourceAction::AppendPanelReferenceCopies(const ElementList<Entry>& entries)
{
    return InsertPanelReferenceCopies(entries, kAppend);
}

Entry* CNyWSRibbonTabSourceAction::AppendPanelReference(CNyRibbonPanelSourceReference* reference)
{
    return InsertPanelReference(reference, kAppend);
}

ActionResult
CNyWSRibbonTabSourceAction::InsertPanelReferences(const ElementList<CNyRibbonPanelSourceReference>& references,
                                                  int position)
{
    return InsertEach(m_pSection, references, position,
                      std::bind_front(&CNyWSRibbonTabSourceAction::InsertPanelReference, this));
}

ActionResult
CNyWSRibbonTabSourceAction::AppendPanelReferences(const ElementList<CNyRibbonPanelSourceReference>& references)
{
    return InsertPanelReferences(references, kAppend);
}

ActionResult CNyWSRibbonTabSourceAction::RemovePanelReferences(const ElementList<Entry>& entries)
{
    return RemoveEach(entries, std::bind_front(&CNyWSRibbonTabSourceAction::RemovePanelReference, this));
}

ActionResult
CNyWSRibbonTabSourceAction::RemovePanelReferencesToElements(const ElementList<CNyRibbonPanelSource>& panels)
{
    // One panel may match several entries of the tab reference, and all of them go.
    return RemoveEach(panels, std::bind_front(&CNyWSRibbonTabSourceAction::RemovePanelReferencesTo, this));
}

CNyWSPopRootAction* GetWSPopRootAction(CNyWSPopRoot* collection, CNyCustSection* file)
{
    return BindAction<CWSPopRootActionImpl>(collection, file);
}

CNyWSToolbarRootAction* GetWSToolbarRootAction(CNyWSToolbarRoot* collection, CNyCustSection* file)
{
    return BindAction<CWSToolbarRootActionImpl>(collection, file);
}

CNyWSRibbonRootAction* GetWSRibbonRootAction(CNyWSRibbonRoot* collection, CNyCustSection* file)
{
    return BindAction<CWSRibbonRootActionImpl>(collection, file);
}

CNyWSQATRootAction* GetWSQATRootAction(CNyWSQATRoot* holder, CNyCustSection* file)
{
    return BindAction<CWSQATRootActionImpl>(holder, file);
}

CNyWSPopAction* GetWSPopAction(CNyWSPop* reference, CNyCustSection* file, CNyWSPopRoot* collection)
{
    return BindAction<CWSPopActionImpl>(reference, file, collection);
}

CNyWSToolbarAction* GetWSToolbarAction(CNyWSToolbar* reference, CNyCustSection* file, CNyWSToolbarRoot* collection)
{
    return BindAction<CWSToolbarActionImpl>(reference, file, collection);
}

CNyWSRibbonTabSourceAction* GetWSRibbonTabSourceAction(CNyWSRibbonTabSource* reference, CNyCustSection* file,
                                                       CNyWSRibbonRoot* collection)
{
    return BindAction<CWSRibbonTabSourceActionImpl>(reference, file, collection);
}

// The holder is the tab reference that contains the entry, not a collection of the workspace.
CNyWSRibbonPanelSourceAction* GetWSRibbonPanelSourceAction(CNyWSRibbonPanelSource* entry, CNyCustSection* file,
                                                           CNyWSRibbonTabSource* tabReference)
{
    return BindAction<CWSRibbonPanelSourceActionImpl>(entry, file, tabReference);
}

// The single test for whether a reference and an element belong together; inserting, removing and
// clearing all depend on it.
bool RefersTo(const CNyWSReference* reference, const CNyNamedElement* element)
{
    return NamesElement(reference->GetMenuGroupName(), reference->GetTargetId(), element);
}

// Writes the two values that RefersTo compares, so the two functions have to change together.
void PointAt(CNyWSReference* reference, const CNyNamedElement* element)
{
    reference->SetMenuGroupName(element->GetMenuGroupName());
    reference->SetTargetId(element->GetElementId());
}
