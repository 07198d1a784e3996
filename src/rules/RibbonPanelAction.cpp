#include "rules/RibbonPanelAction.h"

#include "model/Workspaces.h"
#include "rules/Collections.h"
#include "rules/CommandImport.h"
#include "rules/References.h"
#include "rules/RibbonItemActionBase.h"
#include "rules/WorkspaceReferences.h"

namespace {

class CRibbonPanelSourceCollectionActionImpl final : public CNyRibbonPanelSourceCollectionAction
{
public:
    CRibbonPanelSourceCollectionActionImpl(CNyRibbonPanelSourceCollection* collection, CNyCustSection* file)
        : CNyAction(file), m_pCollection(file ? collection : nullptr)
    {}

    CNyRibbonPanelSource* AddNew() override;
    CNyRibbonPanelSource* InsertCopy(CNyRibbonPanelSource* source, int position) override;
    ActionResult Remove(CNyRibbonPanelSource* panel) override { return RemoveFrom(m_pCollection, panel); }
    bool CanPaste() const override { return ClipboardHolds({kClipRibbonPanel}); }

    ActionResult Paste() override
    {
        return m_pCollection ? PasteAtEnd(m_pSection, CanPaste(), CopiesInto(this)) : kActionInvalidArgument;
    }

private:
    CNyRef<CNyRibbonPanelSourceCollection> m_pCollection;
};

CNyRibbonPanelSource* CRibbonPanelSourceCollectionActionImpl::AddNew()
{
    if (!m_pCollection)
        return nullptr;
    const CIdScope ids(m_pSection);
    CNyRibbonPanelSource* panel = m_pCollection->Insert(kAppend, GenerateRibbonId(m_pSection));
    panel->SetName(GeneratePanelName(m_pSection));
    panel->SetNameXlsId(GenerateXlsId(m_pSection));
    panel->SetText(panel->GetName());

    const auto rows = CRibbonContainer::Of(panel);
    AppendNewItem<CNyRibbonRow>(rows);
    AppendNewItem<CNyRibbonPanelBreak>(rows)->SetId(QStringLiteral("ZkRibbonPanelBreak"));
    return panel;
}

CNyRibbonPanelSource* CRibbonPanelSourceCollectionActionImpl::InsertCopy(CNyRibbonPanelSource* source, int position)
{
    if (!m_pCollection || !source)
        return nullptr;
    const CIdScope ids(m_pSection);
    const QString id = IdForCopy(m_pSection, IdFamily::Ribbon, source);
    const QString name = NameForCopy(m_pSection, source, IsPanelNameUsed, GeneratePanelName);
    const QString nameXlsId = GenerateXlsId(m_pSection);
    CNyRibbonPanelSource* copy = InsertCopyWithId(m_pCollection, position, source, id);
    copy->SetName(name);
    copy->SetNameXlsId(nameXlsId);

    ImportCommandOf(copy->GetDialogBoxLauncher(), source->GetCustSection());
    for (CNyRibbonItem* row : copy->Items())
        ImportRibbonItemCommands(m_pSection, source->GetCustSection(), row);
    return copy;
}

class CRibbonPanelSourceActionImpl final : public CNyRibbonPanelSourceAction
{
public:
    CRibbonPanelSourceActionImpl(CNyRibbonPanelSource* panel, CNyCustSection* file, CNyWorkspaceRoot* workspaces)
        : CNyAction(file), m_pWorkspaces(workspaces), m_pPanel(file ? panel : nullptr)
    {}

    CNyRibbonPanelSource* NewPanel() override { return Collection().AddNew(); }
    CNyRibbonRow* AppendRow() override { return AppendNewItem<CNyRibbonRow>(Rows()); }
    ActionResult RemoveRow(CNyRibbonItem* row) override { return RemoveFrom(Rows(), row); }
    ActionResult Rename(const QString& name) override { return RenameElement(m_pPanel, name, IsPanelNameUsed); }
    ActionResult Copy(bool startNew) override { return CopyToClipboard(kClipRibbonPanel, m_pPanel, startNew); }
    bool CanPaste() const override { return ClipboardHolds({kClipRibbonPanel, kClipRibbonRow}); }

    CNyRibbonRow* InsertRowCopy(CNyRibbonItem* row, int position) override
    {
        return InsertRowCopyInto(Rows(), row, position);
    }

    ActionResult Paste() override
    {
        if (m_pPanel && GetClipboardKind() == kClipRibbonPanel)
            return Collection().Paste();
        return PasteItemsAtEnd(Rows(), CanPaste());
    }

    ActionResult Delete(bool purgeReferences) override
    {
        if (purgeReferences && IndexIn(PanelsOf(m_pSection), m_pPanel) >= 0) {
            PurgePanelRefs(m_pPanel, m_pSection);
            RemovePanelFromWorkspaces(m_pPanel, m_pWorkspaces);
        }
        return Collection().Remove(m_pPanel);
    }

    CNyRibbonPanelSource* Duplicate() override
    {
        return DuplicateElement(kClipRibbonPanel, PanelsOf(m_pSection), m_pPanel,
                                [this](int position) { return Collection().InsertCopy(m_pPanel, position); });
    }

    CNyRibbonPanelSource* MoveTo(CNyRibbonPanelSourceCollection* target, int position) override
    {
        return MoveElement(PanelsOf(m_pSection), m_pPanel, target, position, [&](CNyCustSection* file) {
            return GetRibbonPanelSourceCollectionAction(target, file)->InsertCopy(m_pPanel, position);
        });
    }

private:
    CRibbonPanelSourceCollectionActionImpl Collection() const { return {PanelsOf(m_pSection), m_pSection}; }
    std::optional<CRibbonContainer> Rows() const { return CRibbonContainer::Of(m_pPanel); }

    CNyRef<CNyWorkspaceRoot> m_pWorkspaces;
    CNyRef<CNyRibbonPanelSource> m_pPanel;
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
