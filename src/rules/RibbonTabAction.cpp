#include "rules/RibbonTabAction.h"

#include "model/Workspaces.h"
#include "rules/ActionShapes.h"
#include "rules/Collections.h"
#include "rules/RibbonPanelAction.h"
#include "rules/WorkspaceReferences.h"

namespace {

using PanelReference = CNyRibbonPanelSourceReference;

/// Copies a panel of another file into the reference's file, and lets the reference show the copy.
void BringPanelAlong(PanelReference* reference, CNyRibbonPanelSource* panel)
{
    CNyCustSection* file = reference->GetCustSection();
    const CNyRibbonPanelSource* copy = GetRibbonPanelSourceCollectionAction(PanelsOf(file), file)->AppendCopy(panel);
    reference->SetPanelId(copy ? copy->GetElementId() : QString());
}

class CRibbonTabSourceCollectionActionImpl final : public CNyRibbonTabSourceCollectionAction
{
public:
    CRibbonTabSourceCollectionActionImpl(CNyRibbonTabSourceCollection* collection, CNyCustSection* file)
        : CNyAction(file), m_pCollection(file ? collection : nullptr)
    {}

    CNyRibbonTabSource* AddNew() override;
    CNyRibbonTabSource* InsertCopy(CNyRibbonTabSource* source, int position) override;
    ActionResult Remove(CNyRibbonTabSource* tab) override { return RemoveFrom(m_pCollection, tab); }
    bool CanPaste() const override { return ClipboardHolds({kClipRibbonTab}); }

    ActionResult Paste() override
    {
        return m_pCollection ? PasteAtEnd(m_pSection, CanPaste(), CopiesInto(this)) : kActionInvalidArgument;
    }

private:
    CNyRef<CNyRibbonTabSourceCollection> m_pCollection;
};

CNyRibbonTabSource* CRibbonTabSourceCollectionActionImpl::AddNew()
{
    if (!m_pCollection)
        return nullptr;
    CNyRibbonTabSource* tab = m_pCollection->Insert(kAppend, GenerateRibbonId(m_pSection));
    tab->SetName(GenerateTabName(m_pSection));
    tab->SetNameXlsId(GenerateXlsId(m_pSection));
    tab->SetText(tab->GetName());
    return tab;
}

CNyRibbonTabSource* CRibbonTabSourceCollectionActionImpl::InsertCopy(CNyRibbonTabSource* source, int position)
{
    if (!m_pCollection || !source)
        return nullptr;
    const CIdScope ids(m_pSection);
    const QString id = IdForCopy(m_pSection, IdFamily::Ribbon, source);
    const QString name = NameForCopy(m_pSection, source, IsTabNameUsed, GenerateTabName);
    const QString nameXlsId = GenerateXlsId(m_pSection);
    CNyRibbonTabSource* copy = InsertCopyWithId(m_pCollection, position, source, id);
    copy->SetName(name);
    copy->SetNameXlsId(nameXlsId);

    if (const CNyCustSection* sourceFile = source->GetCustSection(); sourceFile != m_pSection) {
        for (PanelReference* reference : copy->Items())
            BringPanelAlong(reference, reference->GetPanelSource(sourceFile));
    }
    return copy;
}

class CRibbonTabSourceActionImpl final : public CNyRibbonTabSourceAction
{
public:
    CRibbonTabSourceActionImpl(CNyRibbonTabSource* tab, CNyCustSection* file, CNyWorkspaceRoot* workspaces)
        : CNyAction(file), m_pWorkspaces(workspaces), m_pTab(file ? tab : nullptr)
    {}

    CNyRibbonTabSource* NewTab() override { return Collection().AddNew(); }
    ActionResult Rename(const QString& name) override { return RenameElement(m_pTab, name); }
    ActionResult Copy(bool startNew) override { return CopyToClipboard(kClipRibbonTab, m_pTab, startNew); }
    bool CanPaste() const override { return ClipboardHolds({kClipRibbonTab, kClipRibbonPanelRef, kClipRibbonPanel}); }
    ActionResult Paste() override;
    PanelReference* InsertPanelReferenceCopy(PanelReference* source, int position) override;
    PanelReference* InsertPanel(CNyRibbonPanelSource* panel, int position) override;
    ActionResult RemovePanelReference(PanelReference* reference) override { return RemoveFrom(m_pTab, reference); }

    ActionResult Delete(bool purgeReferences) override
    {
        if (IndexIn(TabsOf(m_pSection), m_pTab) < 0)
            return kActionInvalidArgument;
        if (purgeReferences)
            RemoveTabFromAllWorkspaces(m_pTab, m_pWorkspaces);
        return Collection().Remove(m_pTab);
    }

    CNyRibbonTabSource* Duplicate() override
    {
        return DuplicateElement(kClipRibbonTab, TabsOf(m_pSection), m_pTab,
                                [this](int position) { return Collection().InsertCopy(m_pTab, position); });
    }

    CNyRibbonTabSource* MoveTo(CNyRibbonTabSourceCollection* target, int position) override
    {
        return MoveElement(TabsOf(m_pSection), m_pTab, target, position, [&](CNyCustSection* file) {
            return GetRibbonTabSourceCollectionAction(target, file)->InsertCopy(m_pTab, position);
        });
    }

private:
    CRibbonTabSourceCollectionActionImpl Collection() const { return {TabsOf(m_pSection), m_pSection}; }

    CNyRef<CNyWorkspaceRoot> m_pWorkspaces;
    CNyRef<CNyRibbonTabSource> m_pTab;
};

ActionResult CRibbonTabSourceActionImpl::Paste()
{
    if (!m_pTab)
        return kActionInvalidArgument;
    if (GetClipboardKind() == kClipRibbonTab)
        return Collection().Paste();
    return PasteAtEnd(m_pSection, CanPaste(), [this](const ClipboardEntry& entry, int position) {
        return entry.kind == kClipRibbonPanel ? InsertPanel(entry.As<CNyRibbonPanelSource>(), position)
                                              : InsertPanelReferenceCopy(entry.As<PanelReference>(), position);
    });
}

PanelReference* CRibbonTabSourceActionImpl::InsertPanelReferenceCopy(PanelReference* source, int position)
{
    if (!m_pTab || !source)
        return nullptr;
    const CIdScope ids(m_pSection);
    PanelReference* copy = InsertCopyWithId(m_pTab, position, source, IdForCopy(m_pSection, IdFamily::Ribbon, source));
    if (const CNyCustSection* sourceFile = source->GetCustSection(); sourceFile != m_pSection)
        BringPanelAlong(copy, source->GetPanelSource(sourceFile));
    AddPanelRefToWorkspaceTabs(m_pTab, copy, m_pWorkspaces, position);
    return copy;
}

PanelReference* CRibbonTabSourceActionImpl::InsertPanel(CNyRibbonPanelSource* panel, int position)
{
    if (!m_pTab || !panel)
        return nullptr;
    const CIdScope ids(m_pSection);
    PanelReference* reference = m_pTab->Items().Insert(position, IdForCopy(m_pSection, IdFamily::Ribbon, panel));
    NoteCopiedIds(reference);
    reference->SetPanelId(panel->GetElementId());
    reference->SetResizeStyle(kCollapseAsNeeded);
    if (panel->GetCustSection() != m_pSection)
        BringPanelAlong(reference, panel);
    AddPanelRefToWorkspaceTabs(m_pTab, reference, m_pWorkspaces, position);
    return reference;
}

class CRibbonPanelSourceReferenceActionImpl final : public CNyRibbonPanelSourceReferenceAction
{
public:
    CRibbonPanelSourceReferenceActionImpl(PanelReference* reference, CNyCustSection* file, CNyWorkspaceRoot* workspaces,
                                          CNyRibbonTabSource* tab)
        : CNyAction(file), m_pWorkspaces(workspaces), m_pTab(tab), m_pReference(file ? reference : nullptr)
    {}

    CNyRibbonTabSource* NewTab() override { return GetRibbonTabSourceAction(m_pTab, m_pSection, nullptr)->NewTab(); }

    ActionResult Delete(bool purgeReferences) override
    {
        if (IndexIn(m_pTab, m_pReference) < 0)
            return kActionInvalidArgument;
        if (purgeReferences)
            RemovePanelRefFromWorkspaceTabs(m_pTab, m_pReference, m_pWorkspaces);
        return RemoveFrom(m_pTab, m_pReference);
    }

    PanelReference* MoveTo(CNyRibbonTabSource* target, int position) override
    {
        return MoveElement(m_pTab, m_pReference, target, position, [&](CNyCustSection* file) {
            return GetRibbonTabSourceAction(target, file, m_pWorkspaces)
                ->InsertPanelReferenceCopy(m_pReference, position);
        });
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

CNyRibbonPanelSourceReferenceAction* GetRibbonPanelSourceReferenceAction(CNyRibbonPanelSourceReference* reference,
                                                                         CNyCustSection* file,
                                                                         CNyWorkspaceRoot* workspaces,
                                                                         CNyRibbonTabSource* tab)
{
    return BindAction<CRibbonPanelSourceReferenceActionImpl>(reference, file, workspaces, tab);
}
