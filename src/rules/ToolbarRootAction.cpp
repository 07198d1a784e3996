/*
 * Adds, pastes, copies and removes the toolbars of one file. Copying, which pasting also uses, is
 * left to CToolbarCopier, while AddNew fills in a floating toolbar with one row itself.
 */
#include "rules/ToolbarRootAction.h"

#include "rules/ActionShapes.h"
#include "rules/ToolbarCopier.h"

namespace {

constexpr int kNewToolbarLocation = 200;

class CToolbarRootActionImpl final : public CNyToolbarRootAction
{
public:
    // A null file also clears the collection, so the methods need to test only m_pCollection.
    CToolbarRootActionImpl(CNyToolbarRoot* collection, CNyCustSection* file)
        : CNyAction(file), m_pCollection(file ? collection : nullptr)
    {}

    CNyToolbar* AddNew() override
    {
        if (!m_pCollection)
            return nullptr;
        CNyToolbar* toolbar = m_pCollection->Insert(kAppend, GenerateToolbarId(m_pSection));
        toolbar->SetName(GenerateToolbarName(m_pSection));
        toolbar->SetNameXlsId(GenerateXlsId(m_pSection));
        // The alias is derived from the name, so the name has to be set first.
        toolbar->AddAlias(GenerateToolbarAlias(m_pSection, toolbar->GetName()));
        toolbar->SetDefaultDisplay(true);
        toolbar->SetOrientation(kOrientationFloating);
        toolbar->SetDefaultX(kNewToolbarLocation);
        toolbar->SetDefaultY(kNewToolbarLocation);
        toolbar->SetRows(1);
        return toolbar;
    }

    ActionResult Paste(CNyToolbar** lastCreated) override
    {
        if (!m_pCollection)
            return kActionInvalidArgument;
        return PasteAtEnd(m_pSection, CanPaste(), [&](const ClipboardEntry& entry, int position) {
            // Each pasted entry is reported in turn, so the caller is left with the last one.
            return Report(InsertCopy(entry.As<CNyToolbar>(), position), lastCreated);
        });
    }

    bool CanPaste() const override { return ClipboardHolds({kClipToolbar}); }

    CNyToolbar* InsertCopy(CNyToolbar* source, int position) override
    {
        // Every call has its own copier, whose record of copies made starts empty.
        return m_pCollection && source ? CToolbarCopier(m_pSection).Copy(source, position) : nullptr;
    }

    ActionResult Remove(CNyToolbar* toolbar) override { return RemoveIfPresent(m_pCollection, toolbar); }

private:
    CNyRef<CNyToolbarRoot> m_pCollection;
};

} // namespace

// The workspaces are ignored, as nothing in this rule touches them.
CNyToolbarRootAction* GetToolbarRootAction(CNyToolbarRoot* collection, CNyCustSection* file, CNyWorkspaceRoot*)
{
    return BindAction<CToolbarRootActionImpl>(collection, file);
}
