#include "rules/ToolbarAction.h"

#include "model/Workspaces.h"
#include "rules/ActionShapes.h"
#include "rules/Collections.h"
#include "rules/CommandImport.h"
#include "rules/References.h"
#include "rules/ToolbarToPanel.h"
#include "rules/WorkspaceReferences.h"

namespace {

class CToolbarActionImpl final : public CNyToolbarAction
{
public:
    CToolbarActionImpl(CNyToolbar* toolbar, CNyCustSection* file, CNyWorkspaceRoot* workspaces)
        : CNyAction(file), m_pWorkspaces(workspaces), m_pToolbar(file ? toolbar : nullptr)
    {}

    CNyToolbar* NewToolbar() override { return Collection()->AddNew(); }
    ActionResult Rename(const QString& name) override { return RenameElement(m_pToolbar, name, IsToolbarNameUsed); }
    ActionResult Copy(bool startNew) override { return CopyToClipboard(kClipToolbar, m_pToolbar, startNew); }
    bool CanPaste() const override { return CanPasteIntoToolbar(); }
    ActionResult RemoveItem(CNyToolbarItemBase* item) override { return RemoveFrom(m_pToolbar, item); }
    CNyToolbarItemBase* InsertItemCopy(CNyToolbarItemBase* source, int position) override;
    CNyToolbarButton* InsertCommand(CNyMenuMacro* command, int position) override;
    CNyToolbarFlyout* InsertFlyout(CNyToolbar* shown, int position) override;

    ActionResult AppendSeparator() override
    {
        return m_pToolbar && m_pToolbar->InsertItem<CNyToolbarSeparator>(kAppend) ? kActionOk : kActionInvalidArgument;
    }

    CNyRibbonPanelSource* CopyToRibbonPanel(CNyCustSection* target) override
    {
        return m_pToolbar && target ? ConvertToolbarToPanel(*m_pToolbar, *target) : nullptr;
    }

    CNyToolbarFlyout* InsertNewFlyout(int position) override
    {
        return m_pToolbar ? InsertFlyoutItem(NewToolbar(), position) : nullptr;
    }

    ActionResult Delete(bool purgeReferences) override
    {
        if (purgeReferences && IndexIn(ToolbarsOf(m_pSection), m_pToolbar) >= 0) {
            PurgeFlyouts(m_pToolbar, m_pSection);
            RemoveToolbarFromAllWorkspaces(m_pToolbar, m_pWorkspaces);
        }
        return Collection()->Remove(m_pToolbar);
    }

    CNyToolbar* Duplicate() override
    {
        return DuplicateElement(kClipToolbar, ToolbarsOf(m_pSection), m_pToolbar,
                                [this](int position) { return Collection()->InsertCopy(m_pToolbar, position); });
    }

    ActionResult Paste() override
    {
        if (!m_pToolbar)
            return kActionInvalidArgument;
        return PasteAtEnd(m_pSection, CanPaste(), std::bind_front(&CNyToolbarAction::InsertClipboardEntry, this));
    }

    CNyToolbar* MoveTo(CNyToolbarRoot* target, int position) override
    {
        return MoveElement(ToolbarsOf(m_pSection), m_pToolbar, target, position, [&](CNyCustSection* file) {
            return GetToolbarRootAction(target, file, nullptr)->InsertCopy(m_pToolbar, position);
        });
    }

private:
    CNyToolbarRootAction* Collection() const
    {
        return GetToolbarRootAction(ToolbarsOf(m_pSection), m_pSection, nullptr);
    }
    CNyToolbarFlyout* InsertFlyoutItem(const CNyToolbar* shown, int position);

    CNyRef<CNyWorkspaceRoot> m_pWorkspaces;
    CNyRef<CNyToolbar> m_pToolbar;
};

CNyToolbarItemBase* CToolbarActionImpl::InsertItemCopy(CNyToolbarItemBase* source, int position)
{
    if (!m_pToolbar || !source)
        return nullptr;
    const bool isSameFile = source->GetCustSection() == m_pSection;
    const auto* sourceFlyout = dynamic_cast<const CNyToolbarFlyout*>(source);
    if (isSameFile && FlyoutWouldCycle(m_pSection, m_pToolbar, sourceFlyout))
        return nullptr;

    const CIdScope ids(m_pSection);
    const QString id = IdForCopy(m_pSection, ToolbarItemFamily(source->GetType()), source);
    CNyToolbarItemBase* copy = InsertCopyWithId(m_pToolbar, position, source, id);
    if (auto* button = dynamic_cast<CNyToolbarButton*>(copy)) {
        button->SetNameXlsId(GenerateXlsId(m_pSection));
        ImportCommandOf(button, source->GetCustSection());
    } else if (auto* flyout = dynamic_cast<CNyToolbarFlyout*>(copy)) {
        flyout->SetNameXlsId(GenerateXlsId(m_pSection));
        if (!flyout->GetAuxText().isEmpty())
            flyout->SetAuxTextXlsId(GenerateXlsId(m_pSection));
        if (!isSameFile)
            flyout->SetToolbarRef(FlyoutAliasOf(Collection()->AppendCopy(ShownToolbarOf(sourceFlyout))));
    }
    return copy;
}

CNyToolbarButton* CToolbarActionImpl::InsertCommand(CNyMenuMacro* command, int position)
{
    const CNyMenuMacro* own = m_pToolbar ? ImportCommand(m_pSection, command) : nullptr;
    if (!own)
        return nullptr;
    auto* button = m_pToolbar->InsertItem<CNyToolbarButton>(position);
    button->SetElementId(GenerateToolbarItemId(m_pSection, kToolbarItemButton));
    button->SetName(own->GetName());
    button->SetNameXlsId(GenerateXlsId(m_pSection));
    button->SetMacroId(own->GetElementId());
    return button;
}

CNyToolbarFlyout* CToolbarActionImpl::InsertFlyout(CNyToolbar* shown, int position)
{
    if (!m_pToolbar || FlyoutAliasOf(shown).isEmpty())
        return nullptr;
    const CIdScope ids(m_pSection);
    if (shown->GetCustSection() != m_pSection)
        shown = Collection()->AppendCopy(shown);
    else if (ToolbarLeadsTo(m_pSection, m_pToolbar, shown))
        return nullptr;

    CNyToolbarFlyout* flyout = InsertFlyoutItem(shown, position);
    flyout->SetNameXlsId(GenerateXlsId(m_pSection));
    return flyout;
}

CNyToolbarFlyout* CToolbarActionImpl::InsertFlyoutItem(const CNyToolbar* shown, int position)
{
    auto* flyout = m_pToolbar->InsertItem<CNyToolbarFlyout>(position);
    flyout->SetElementId(GenerateToolbarItemId(m_pSection, kToolbarItemFlyout));
    flyout->SetUseOwnIcon(false);
    flyout->SetName(shown->GetName());
    flyout->SetToolbarRef(FlyoutAliasOf(shown));
    return flyout;
}

} // namespace

ActionResult CNyToolbarContainerAction::InsertFlyouts(const ElementList<CNyToolbar>& toolbars, int position)
{
    return InsertEach(m_pSection, toolbars, position, std::bind_front(&CNyToolbarContainerAction::InsertFlyout, this));
}

CNyToolbarItemBase* CNyToolbarAction::InsertClipboardEntry(const ClipboardEntry& entry, int position)
{
    if (entry.kind == kClipToolbar)
        return InsertFlyout(entry.As<CNyToolbar>(), position);
    if (entry.kind == kClipCommand)
        return InsertCommand(entry.As<CNyMenuMacro>(), position);
    return InsertItemCopy(entry.As<CNyToolbarItemBase>(), position);
}

CNyToolbarAction* GetToolbarAction(CNyToolbar* toolbar, CNyCustSection* file, CNyWorkspaceRoot* workspaces)
{
    return BindAction<CToolbarActionImpl>(toolbar, file, workspaces);
}

bool CanPasteIntoToolbar()
{
    return ClipboardHolds({kClipToolbar, kClipToolbarButton, kClipToolbarSeparator, kClipToolbarFlyout,
                           kClipToolbarControl, kClipCommand});
}
