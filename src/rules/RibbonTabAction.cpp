/*
 * Implements the editing rules for a file's ribbon tabs, for one tab, and for a panel's place on a
 * tab. The getters at the end bind each rule to its element and file. Work on whole tabs goes
 * through the rule of the tab collection, and a panel reference that has to be copied to another
 * tab goes through the rule of that tab. A reference holds just the id of its panel, so CTabCopier
 * supplies a local panel whenever the source is in another file. Inserting a panel also updates
 * the bound workspaces, after the reference has its final panel id.
 */
#include "rules/RibbonTabAction.h"

#include "model/Workspaces.h"
#include "rules/ActionBases.h"
#include "rules/Collections.h"
#include "rules/TabCopier.h"
#include "rules/WorkspaceReferences.h"

namespace {

using PanelReference = CNyRibbonPanelSourceReference;

// What these two overrides leave out, such as Paste and Remove, comes from the base.
class CRibbonTabSourceCollectionActionImpl final
    : public CCollectionActionBase<CNyRibbonTabSourceCollectionAction, CNyRibbonTabSourceCollection, kClipRibbonTab>
{
public:
    using CCollectionActionBase::CCollectionActionBase;

    CNyRibbonTabSource* AddNew() override
    {
        if (!m_pCollection)
            return nullptr;
        CNyRibbonTabSource* tab = m_pCollection->Insert(kAppend, GenerateRibbonId(m_pSection));
        tab->SetName(GenerateTabName(m_pSection));
        tab->SetNameXlsId(GenerateXlsId(m_pSection));
        // Read back from the tab, so the text starts out equal to the generated name; the name has
        // to be set before this.
        tab->SetText(tab->GetName());
        return tab;
    }

    CNyRibbonTabSource* InsertCopy(CNyRibbonTabSource* source, int position) override
    {
        // A new copier is made for each call, so the item counts it caches by panel pointer are
        // dropped when the call ends.
        return m_pCollection && source ? CTabCopier(m_pSection).Copy(source, position) : nullptr;
    }
};

// The template arguments tell the base which collection holds the tab and which rule governs it.
// NewTab, Paste and Delete reach that rule through CollectionRule().
class CRibbonTabSourceActionImpl final
    : public CMemberActionBase<CNyRibbonTabSourceAction, TabsOf, GetRibbonTabSourceCollectionAction, kClipRibbonTab>
{
public:
    CRibbonTabSourceActionImpl(CNyRibbonTabSource* tab, CNyCustSection* file, CNyWorkspaceRoot* workspaces)
        : CMemberActionBase(tab, file), m_pWorkspaces(workspaces)
    {}

    CNyRibbonTabSource* NewTab() override { return CollectionRule()->AddNew(); }
    ActionResult Rename(const QString& name) override { return RenameElement(m_pElement, name); }
    bool CanPaste() const override { return ClipboardHolds({kClipRibbonTab, kClipRibbonPanelRef, kClipRibbonPanel}); }

    ActionResult Paste() override
    {
        if (!m_pElement)
            return kActionInvalidArgument;
        // Copied tabs become siblings of this tab, so the collection pastes them. That leaves
        // panels and panel references for the code below, where one test of the kind tells them
        // apart.
        if (GetClipboardKind() == kClipRibbonTab)
            return CollectionRule()->Paste();
        return PasteAtEnd(m_pSection, CanPaste(), [this](const ClipboardEntry& entry, int position) {
            return entry.kind == kClipRibbonPanel ? InsertPanel(entry.As<CNyRibbonPanelSource>(), position)
                                                  : InsertPanelReferenceCopy(entry.As<PanelReference>(), position);
        });
    }

    PanelReference* InsertPanelReferenceCopy(PanelReference* source, int position) override
    {
        if (!m_pElement || !source)
            return nullptr;
        // Opened before the id is chosen and held to the end, so it also spans the ids made while
        // a panel is brought along.
        const CIdScope ids(m_pSection);
        PanelReference* copy =
            InsertCopyWithId(m_pElement, position, source, IdForCopy(m_pSection, IdFamily::Ribbon, source));
        // The copy still carries a panel id of the source file, which is why the panel is looked
        // up there. BringPanelAlong then replaces the id with that of a local copy, or empties it
        // when there is no panel.
        if (const CNyCustSection* sourceFile = source->GetCustSection(); sourceFile != m_pSection)
            CTabCopier(m_pSection).BringPanelAlong(copy, source->GetPanelSource(sourceFile));
        AddPanelRefToWorkspaceTabs(m_pElement, copy, m_pWorkspaces, position);
        return copy;
    }

    // Builds a new reference instead of copying one, so the panel id and the resize style are set
    // by hand.
    PanelReference* InsertPanel(CNyRibbonPanelSource* panel, int position) override
    {
        if (!m_pElement || !panel)
            return nullptr;
        const CIdScope ids(m_pSection);
        PanelReference* reference =
            m_pElement->Items().Insert(position, IdForCopy(m_pSection, IdFamily::Ribbon, panel));
        NoteCopiedIds(reference);
        // Final for a panel of this file. For a panel of another file the id is replaced below by
        // that of its copy.
        reference->SetPanelId(panel->GetElementId());
        reference->SetResizeStyle(kCollapseAsNeeded);
        if (panel->GetCustSection() != m_pSection)
            CTabCopier(m_pSection).BringPanelAlong(reference, panel);
        AddPanelRefToWorkspaceTabs(m_pElement, reference, m_pWorkspaces, position);
        return reference;
    }

    ActionResult RemovePanelReference(PanelReference* reference) override { return RemoveFrom(m_pElement, reference); }

    ActionResult Delete(bool purgeReferences) override
    {
        // Tested before the purge, so a tab that is not in its collection leaves the workspaces
        // untouched.
        if (IndexInParent() < 0)
            return kActionInvalidArgument;
        // The purge is handed the tab itself, so it runs while the tab is still in the file.
        if (purgeReferences)
            RemoveTabFromAllWorkspaces(m_pElement, m_pWorkspaces);
        return CollectionRule()->Remove(m_pElement);
    }

private:
    CNyRef<CNyWorkspaceRoot> m_pWorkspaces;
};

class CRibbonPanelSourceReferenceActionImpl final : public CNyRibbonPanelSourceReferenceAction
{
public:
    // Without a file the reference is held as null, so the methods treat it as missing.
    CRibbonPanelSourceReferenceActionImpl(PanelReference* reference, CNyCustSection* file, CNyWorkspaceRoot* workspaces,
                                          CNyRibbonTabSource* tab)
        : CNyAction(file), m_pWorkspaces(workspaces), m_pTab(tab), m_pReference(file ? reference : nullptr)
    {}

    // No workspaces are passed, because adding a tab does not use them.
    CNyRibbonTabSource* NewTab() override { return GetRibbonTabSourceAction(m_pTab, m_pSection, nullptr)->NewTab(); }

    ActionResult Delete(bool purgeReferences) override
    {
        // As for a tab, a reference that is not on the bound tab is refused before the workspaces
        // are changed.
        if (IndexIn(m_pTab, m_pReference) < 0)
            return kActionInvalidArgument;
        if (purgeReferences)
            RemovePanelRefFromWorkspaceTabs(m_pTab, m_pReference, m_pWorkspaces);
        return RemoveFrom(m_pTab, m_pReference);
    }

    PanelReference* MoveTo(CNyRibbonTabSource* target, int position) override
    {
        bool isCopy = false;
        // The lambda makes a copy through the target tab's rule, which already adds the panel to
        // the workspaces. The flag records this, so that the step after the move does not handle
        // the same panel again.
        PanelReference* moved = MoveElement(m_pTab, m_pReference, target, position, [&](CNyCustSection* file) {
            isCopy = true;
            return GetRibbonTabSourceAction(target, file, m_pWorkspaces)
                ->InsertPanelReferenceCopy(m_pReference, position);
        });
        // The workspaces list a tab's panels with settings of their own, which go along to the other tab.
        if (moved && !isCopy)
            MovePanelRefInWorkspaceTabs(m_pTab, target, moved, m_pWorkspaces, position);
        return moved;
    }

private:
    CNyRef<CNyWorkspaceRoot> m_pWorkspaces;
    CNyRef<CNyRibbonTabSource> m_pTab;
    CNyRef<PanelReference> m_pReference;
};

} // namespace

PanelReference* CNyRibbonTabSourceAction::AppendPanelReferenceCopy(PanelReference* reference)
{
    return InsertPanelReferenceCopy(reference, kAppend);
}

// Each reference takes the same path as a single insert, including the id, the local panel and the
// workspaces.
ActionResult CNyRibbonTabSourceAction::InsertPanelReferenceCopies(const ElementList<PanelReference>& references,
                                                                  int position)
{
    return InsertEach(m_pSection, references, position,
                      std::bind_front(&CNyRibbonTabSourceAction::InsertPanelReferenceCopy, this));
}

ActionResult CNyRibbonTabSourceAction::AppendPanelReferenceCopies(const ElementList<PanelReference>& references)
{
    return InsertPanelReferenceCopies(references, kAppend);
}

ActionResult CNyRibbonTabSourceAction::InsertPanels(const ElementList<CNyRibbonPanelSource>& panels, int position)
{
    return InsertEach(m_pSection, panels, position, std::bind_front(&CNyRibbonTabSourceAction::InsertPanel, this));
}

ActionResult CNyRibbonTabSourceAction::RemovePanelReferences(const ElementList<PanelReference>& references)
{
    return RemoveEach(references, std::bind_front(&CNyRibbonTabSourceAction::RemovePanelReference, this));
}

CNyRibbonTabSourceCollectionAction* GetRibbonTabSourceCollectionAction(CNyRibbonTabSourceCollection* collection,
                                                                       CNyCustSection* file)
{
    return BindAction<CRibbonTabSourceCollectionActionImpl>(collection, file);
}

CNyRibbonTabSourceAction* GetRibbonTabSourceAction(CNyRibbonTabSource* tab, CNyCustSection* file,
                                                   CNyWorkspaceRoot* workspaces)
{
    return BindAction<CRibbonTabSourceActionImpl>(tab, file, workspaces);
}

// The tab has to be the one that holds the reference: Delete looks up the index there, and MoveTo
// takes the reference from there.
CNyRibbonPanelSourceReferenceAction* GetRibbonPanelSourceReferenceAction(CNyRibbonPanelSourceReference* reference,
                                                                         CNyCustSection* file,
                                                                         CNyWorkspaceRoot* workspaces,
                                                                         CNyRibbonTabSource* tab)
{
    return BindAction<CRibbonPanelSourceReferenceActionImpl>(reference, file, workspaces, tab);
}
