/*
 * Implements the rules of one toolbar: inserting, copying and pasting its items, and deleting it
 * along with what refers to it. A flyout names the toolbar it shows by alias, so one from another
 * file needs a local copy of that toolbar, and one from this file must not lead back to the
 * toolbar it sits on. Commands are likewise imported, so that buttons refer to commands of this
 * file. Both paste methods share PastedEntries, which ends in the same insert methods that callers
 * use directly.
 */
#include "rules/ToolbarAction.h"

#include "model/Workspaces.h"
#include "rules/ActionBases.h"
#include "rules/Collections.h"
#include "rules/CommandImport.h"
#include "rules/FlyoutResolver.h"
#include "rules/References.h"
#include "rules/ToolbarToPanel.h"
#include "rules/WorkspaceReferences.h"

namespace {

// Adapts GetToolbarRootAction to the two parameters the base passes. The collection's rule gets no
// workspaces this way, so Delete cleans them up itself.
CNyToolbarRootAction* GetCollectionRule(CNyToolbarRoot* collection, CNyCustSection* file)
{
    return GetToolbarRootAction(collection, file, nullptr);
}

class CToolbarActionImpl final : public CMemberActionBase<CNyToolbarAction, ToolbarsOf, GetCollectionRule, kClipToolbar>
{
public:
    CToolbarActionImpl(CNyToolbar* toolbar, CNyCustSection* file, CNyWorkspaceRoot* workspaces)
        : CMemberActionBase(toolbar, file), m_pWorkspaces(workspaces)
    {}

    CNyToolbar* NewToolbar() override { return CollectionRule()->AddNew(); }
    ActionResult Rename(const QString& name) override { return RenameElement(m_pElement, name, IsToolbarNameUsed); }

    bool CanPaste() const override
    {
        return ClipboardHolds({kClipToolbar, kClipToolbarButton, kClipToolbarSeparator, kClipToolbarFlyout,
                               kClipToolbarControl, kClipCommand});
    }

    ActionResult RemoveItem(CNyToolbarItemBase* item) override { return RemoveFrom(m_pElement, item); }

    CNyToolbarItemBase* InsertItemCopy(CNyToolbarItemBase* source, int position) override
    {
        if (!m_pElement || !source)
            return nullptr;
        const bool isSameFile = source->GetCustSection() == m_pSection;
        const auto* sourceFlyout = dynamic_cast<const CNyToolbarFlyout*>(source);
        // If toolbar A shows B, a flyout showing A must not be copied into B, as that would close
        // the loop A, B, A. A flyout of another file skips the test because it is pointed at a new
        // copy below.
        if (isSameFile && FlyoutWouldCycle(m_pSection, m_pElement, sourceFlyout))
            return nullptr;

        const CIdScope ids(m_pSection);
        const QString id = IdForCopy(m_pSection, ToolbarItemFamily(source->GetType()), source);
        CNyToolbarItemBase* copy = InsertCopyWithId(m_pElement, position, source, id);
        if (auto* button = dynamic_cast<CNyToolbarButton*>(copy)) {
            // A new id, so that the copy does not share one with its source.
            button->SetNameXlsId(GenerateXlsId(m_pSection));
            ImportCommandOf(button, source->GetCustSection());
        } else if (auto* flyout = dynamic_cast<CNyToolbarFlyout*>(copy)) {
            flyout->SetNameXlsId(GenerateXlsId(m_pSection));
            if (!flyout->GetAuxText().isEmpty())
                flyout->SetAuxTextXlsId(GenerateXlsId(m_pSection));
            // The alias copied with the flyout belongs to the other file. The toolbar it shows
            // there is copied into this file, and the flyout takes the alias of that copy.
            if (!isSameFile)
                flyout->SetToolbarRef(FlyoutAliasOf(CollectionRule()->AppendCopy(ShownToolbarOf(sourceFlyout))));
        }
        return copy;
    }

    CNyToolbarButton* InsertCommand(CNyMenuMacro* command, int position) override
    {
        // Tested before the button is inserted, so a failed import leaves the toolbar without a
        // half-filled item.
        const CNyMenuMacro* own = m_pElement ? ImportCommand(m_pSection, command) : nullptr;
        if (!own)
            return nullptr;
        auto* button = m_pElement->InsertItem<CNyToolbarButton>(position);
        button->SetElementId(GenerateToolbarItemId(m_pSection, kToolbarItemButton));
        button->SetName(own->GetName());
        button->SetNameXlsId(GenerateXlsId(m_pSection));
        // Taken from the imported command, as the id of the one passed in may belong to another
        // file.
        button->SetMacroId(own->GetElementId());
        return button;
    }

    CNyToolbarFlyout* InsertFlyout(CNyToolbar* shown, int position) override
    {
        // The alias is all that a flyout stores of its toolbar, so a toolbar without one cannot be
        // shown.
        if (!m_pElement || FlyoutAliasOf(shown).isEmpty())
            return nullptr;
        const CIdScope ids(m_pSection);
        // From here on `shown` is a toolbar of this file. Just one that was already here is tested
        // for a loop.
        if (shown->GetCustSection() != m_pSection)
            shown = CollectionRule()->AppendCopy(shown);
        else if (ToolbarLeadsTo(m_pSection, m_pElement, shown))
            return nullptr;

        CNyToolbarFlyout* flyout = InsertFlyoutItem(shown, position);
        flyout->SetNameXlsId(GenerateXlsId(m_pSection));
        return flyout;
    }

    ActionResult AppendSeparator() override
    {
        return m_pElement && m_pElement->InsertItem<CNyToolbarSeparator>(kAppend) ? kActionOk : kActionInvalidArgument;
    }

    CNyRibbonPanelSource* CopyToRibbonPanel(CNyCustSection* target) override
    {
        return m_pElement && target ? ConvertToolbarToPanel(*m_pElement, *target) : nullptr;
    }

    CNyToolbarFlyout* InsertNewFlyout(int position) override
    {
        // NewToolbar adds the toolbar to the file itself, so the flyout shows a toolbar that also
        // stands in the collection.
        return m_pElement ? InsertFlyoutItem(NewToolbar(), position) : nullptr;
    }

    ActionResult Delete(bool purgeReferences) override
    {
        // A toolbar outside the collection skips the purge, and Remove decides the result. The
        // purge comes first because it needs the toolbar to find what refers to it.
        if (purgeReferences && IndexInParent() >= 0) {
            PurgeFlyouts(m_pElement, m_pSection);
            RemoveToolbarFromAllWorkspaces(m_pElement, m_pWorkspaces);
        }
        return CollectionRule()->Remove(m_pElement);
    }

    ActionResult Paste() override
    {
        return m_pElement ? PasteAtEnd(m_pSection, CanPaste(), PastedEntries()) : kActionInvalidArgument;
    }

    ActionResult PasteAfterItem(int index) override
    {
        return m_pElement ? PasteAfter(m_pSection, CanPaste(), index, PastedEntries()) : kActionInvalidArgument;
    }

private:
    PasteInsert PastedEntries()
    {
        // A pasted toolbar becomes a flyout that shows it; other entries are inserted as items or
        // commands. The return type is spelled out because the two branches need not yield the
        // same pointer type.
        return [this](const ClipboardEntry& entry, int position) -> const CNyObject* {
            if (entry.kind == kClipToolbar)
                return InsertFlyout(entry.As<CNyToolbar>(), position);
            return ItemsOrCommandsInto<CNyToolbarItemBase>(this)(entry, position);
        };
    }

    // Makes no checks of its own: `shown` must not be null, and InsertFlyout has to rule out loops
    // and toolbars of other files beforehand.
    CNyToolbarFlyout* InsertFlyoutItem(const CNyToolbar* shown, int position)
    {
        auto* flyout = m_pElement->InsertItem<CNyToolbarFlyout>(position);
        flyout->SetElementId(GenerateToolbarItemId(m_pSection, kToolbarItemFlyout));
        flyout->SetUseOwnIcon(false);
        flyout->SetName(shown->GetName());
        flyout->SetToolbarRef(FlyoutAliasOf(shown));
        return flyout;
    }

    // Used only when Delete purges references.
    CNyRef<CNyWorkspaceRoot> m_pWorkspaces;
};

} // namespace

// Each toolbar is checked on its own by InsertFlyout, which also copies those of other files.
ActionResult CNyToolbarContainerAction::InsertFlyouts(const ElementList<CNyToolbar>& toolbars, int position)
{
    return InsertEach(m_pSection, toolbars, position, std::bind_front(&CNyToolbarContainerAction::InsertFlyout, this));
}

CNyToolbarAction* GetToolbarAction(CNyToolbar* toolbar, CNyCustSection* file, CNyWorkspaceRoot* workspaces)
{
    return BindAction<CToolbarActionImpl>(toolbar, file, workspaces);
}
