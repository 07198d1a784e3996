/*
 * Creates, copies, pastes and deletes the ribbon panels of a file. The collection rule makes
 * panels and copies them together with the commands they use. The rule of one panel passes
 * whatever concerns whole panels to that collection rule, and reaches its rows through a container
 * made of the panel. Deleting can first clear the references to the panel.
 */
#include "rules/RibbonPanelAction.h"

#include "model/Workspaces.h"
#include "rules/ActionBases.h"
#include "rules/Collections.h"
#include "rules/CommandImport.h"
#include "rules/References.h"
#include "rules/RibbonItemActionBase.h"
#include "rules/WorkspaceReferences.h"

namespace {

class CRibbonPanelSourceCollectionActionImpl final
    : public CCollectionActionBase<CNyRibbonPanelSourceCollectionAction, CNyRibbonPanelSourceCollection,
                                   kClipRibbonPanel>
{
public:
    using CCollectionActionBase::CCollectionActionBase;

    CNyRibbonPanelSource* AddNew() override
    {
        if (!m_pCollection)
            return nullptr;
        const CIdScope ids(m_pSection);
        CNyRibbonPanelSource* panel = m_pCollection->Insert(kAppend, GenerateRibbonId(m_pSection));
        panel->SetName(GeneratePanelName(m_pSection));
        panel->SetNameXlsId(GenerateXlsId(m_pSection));
        // The visible text starts out equal to the generated name, so the name has to be set
        // first.
        panel->SetText(panel->GetName());

        const auto rows = CRibbonContainer::Of(panel);
        AppendNewItem<CNyRibbonRow>(rows);
        // Appended after the row, so the break ends up below it. The id is the same fixed text in
        // every new panel, unlike the generated id of the panel.
        AppendNewItem<CNyRibbonPanelBreak>(rows)->SetId(QStringLiteral("ZkRibbonPanelBreak"));
        return panel;
    }

    CNyRibbonPanelSource* InsertCopy(CNyRibbonPanelSource* source, int position) override
    {
        if (!m_pCollection || !source)
            return nullptr;
        const CIdScope ids(m_pSection);
        CNyRibbonPanelSource* copy = InsertNamedCopy(m_pCollection.Get(), position, source, IdFamily::Ribbon,
                                                     IsPanelNameUsed, GeneratePanelName);

        // The copy may land in another file than its source. The commands behind its launcher and
        // rows are therefore looked up in the source's file, and it is the copy's own launcher and
        // rows that are handed over.
        ImportCommandOf(copy->GetDialogBoxLauncher(), source->GetCustSection());
        for (CNyRibbonItem* row : copy->Items())
            ImportRibbonItemCommands(m_pSection, source->GetCustSection(), row);
        return copy;
    }
};

class CRibbonPanelSourceActionImpl final
    : public CMemberActionBase<CNyRibbonPanelSourceAction, PanelsOf, GetRibbonPanelSourceCollectionAction,
                               kClipRibbonPanel>
{
public:
    // The workspaces are used by Delete alone, when it purges references.
    CRibbonPanelSourceActionImpl(CNyRibbonPanelSource* panel, CNyCustSection* file, CNyWorkspaceRoot* workspaces)
        : CMemberActionBase(panel, file), m_pWorkspaces(workspaces)
    {}

    CNyRibbonPanelSource* NewPanel() override { return CollectionRule()->AddNew(); }
    CNyRibbonRow* AppendRow() override { return AppendNewItem<CNyRibbonRow>(Rows()); }
    ActionResult RemoveRow(CNyRibbonItem* row) override { return RemoveFrom(Rows(), row); }
    ActionResult Rename(const QString& name) override { return RenameElement(m_pElement, name, IsPanelNameUsed); }
    bool CanPaste() const override { return ClipboardHolds({kClipRibbonPanel, kClipRibbonRow}); }

    CNyRibbonRow* InsertRowCopy(CNyRibbonItem* row, int position) override
    {
        return InsertRowCopyInto(Rows(), row, position);
    }

    ActionResult Paste() override
    {
        // A panel on the clipboard becomes another panel of the file, while rows are appended
        // inside this one. Without a bound panel the row path is taken, which returns
        // kActionInvalidArgument when Rows() is empty.
        if (m_pElement && GetClipboardKind() == kClipRibbonPanel)
            return CollectionRule()->Paste();
        return PasteItemsAtEnd(Rows(), CanPaste());
    }

    ActionResult Delete(bool purgeReferences) override
    {
        // References are cleared only for a panel that is found in its collection, and before the
        // removal below, while the panel is still in place.
        if (purgeReferences && IndexInParent() >= 0) {
            PurgePanelRefs(m_pElement, m_pSection);
            RemovePanelFromWorkspaces(m_pElement, m_pWorkspaces);
        }
        // Runs with or without the purge, and its result is the one the caller sees.
        return CollectionRule()->Remove(m_pElement);
    }

private:
    // Made afresh on each call from the bound panel, so no container is kept between operations.
    std::optional<CRibbonContainer> Rows() const { return CRibbonContainer::Of(m_pElement); }

    CNyRef<CNyWorkspaceRoot> m_pWorkspaces;
};

} // namespace

CNyRibbonPanelSourceCollectionAction* GetRibbonPanelSourceCollectionAction(CNyRibbonPanelSourceCollection* collection,
                                                                           CNyCustSection* file)
{
    return BindAction<CRibbonPanelSourceCollectionActionImpl>(collection, file);
}

CNyRibbonPanelSourceAction* GetRibbonPanelSourceAction(CNyRibbonPanelSource* panel, CNyCustSection* file,
                                                       CNyWorkspaceRoot* workspaces)
{
    return BindAction<CRibbonPanelSourceActionImpl>(panel, file, workspaces);
}
