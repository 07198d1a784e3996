/*
 * Creates, copies and edits quick access toolbars, with one class for a file's collection and one
 * for a single toolbar. The toolbar class makes its items through a CRibbonContainer over the
 * toolbar, and turns to the collection's action to add or delete whole toolbars. A new or copied
 * toolbar takes its id and name from the target file's rules, and a copy also brings along the
 * commands that its items run.
 */
#include "rules/QuickAccessToolbarAction.h"

#include "model/Workspaces.h"
#include "rules/ActionBases.h"
#include "rules/Collections.h"
#include "rules/CommandImport.h"
#include "rules/RibbonContainer.h"
#include "rules/WorkspaceReferences.h"

namespace {

// AddNew appends one item for each id, so this order is the order on a new toolbar.
constexpr QStringView kStandardItems[] = {u"ZkQATNew",  u"ZkQATOpen", u"ZkQATSave",
                                          u"ZkQATUndo", u"ZkQATRedo", u"ZkQATPlot"};

class CQuickAccessToolbarRootActionImpl final
    : public CCollectionActionBase<CNyQuickAccessToolbarRootAction, CNyQuickAccessToolbarRoot, kClipQuickAccessToolbar>
{
public:
    using CCollectionActionBase::CCollectionActionBase;

    CNyQuickAccessToolbar* AddNew() override
    {
        if (!m_pCollection)
            return nullptr;
        const CIdScope ids(m_pSection);
        CNyQuickAccessToolbar* toolbar = m_pCollection->Insert(kAppend, GenerateQuickAccessToolbarId(m_pSection));
        toolbar->SetName(GenerateQuickAccessToolbarName(m_pSection));
        toolbar->SetNameXlsId(GenerateXlsId(m_pSection));
        for (const QStringView standardId : kStandardItems) {
            auto* item = toolbar->InsertItem<CNyQuickAccessToolbarStandardItem>(kAppend);
            // The id says which standard item this is and is the same on each new toolbar, while
            // the element id is made anew, so that two toolbars don't share one.
            item->SetId(standardId.toString());
            item->SetElementId(GenerateRibbonId(m_pSection));
        }
        return toolbar;
    }

    CNyQuickAccessToolbar* InsertCopy(CNyQuickAccessToolbar* source, int position) override
    {
        if (!m_pCollection || !source)
            return nullptr;
        const CIdScope ids(m_pSection);
        // Id and name are chosen before the copy joins the collection, so that the copy can't
        // count as a user of either.
        const QString id = IdForCopy(m_pSection, IdFamily::QuickAccessToolbar, source);
        const QString name =
            NameForCopy(m_pSection, source, IsQuickAccessToolbarNameUsed, GenerateQuickAccessToolbarName);
        const CCopyTextIds textIds(m_pSection, source);
        CNyQuickAccessToolbar* copy = InsertCopyWithId(m_pCollection, position, source, id);
        copy->SetName(name);
        textIds.ApplyTo(copy);
        // The copied items still carry command ids of the source's file, so their commands are
        // imported into this one.
        for (CNyRibbonItem* item : copy->Items())
            ImportRibbonItemCommands(m_pSection, source->GetCustSection(), item);
        return copy;
    }
};

class CQuickAccessToolbarActionImpl final
    : public CMemberActionBase<CNyQuickAccessToolbarAction, QuickAccessToolbarsOf, GetQuickAccessToolbarRootAction,
                               kClipQuickAccessToolbar>
{
public:
    CQuickAccessToolbarActionImpl(CNyQuickAccessToolbar* toolbar, CNyCustSection* file, CNyWorkspaceRoot* workspaces)
        : CMemberActionBase(toolbar, file), m_pWorkspaces(workspaces)
    {}

    ActionResult InsertSeparator(int position) override
    {
        return m_pElement && Container().InsertNew<CNyRibbonSeparator>(position) ? kActionOk : kActionInvalidArgument;
    }

    CNyQuickAccessToolbar* NewQuickAccessToolbar() override { return CollectionRule()->AddNew(); }

    CNyRibbonSplitButton* AppendDropDown() override { return m_pElement ? Container().AppendDropDown() : nullptr; }

    ActionResult Rename(const QString& name) override
    {
        return RenameElement(m_pElement, name, IsQuickAccessToolbarNameUsed);
    }

    ActionResult Delete(bool purgeReferences) override
    {
        // Workspaces are changed only if the toolbar has a place in its collection, and before the
        // removal, while the toolbar is still there to be matched against their references.
        if (purgeReferences && IndexInParent() >= 0)
            RemoveQatFromWorkspaces(m_pElement, m_pWorkspaces);
        return CollectionRule()->Remove(m_pElement);
    }

    ActionResult Paste() override
    {
        if (!m_pElement)
            return kActionInvalidArgument;
        return PasteAtEnd(m_pSection, CanPaste(), ItemsOrCommandsInto<CNyRibbonItem>(this));
    }

    bool CanPaste() const override
    {
        // Keep this in step with CRibbonContainer::Takes: a kind listed here but refused there
        // would be offered for pasting and then give no item. A command is listed too, because
        // InsertCommand makes a button of it.
        return ClipboardHolds({kClipRibbonButton, kClipRibbonCommandButton, kClipRibbonSeparator,
                               kClipRibbonSplitButton, kClipRibbonControl, kClipRibbonGallery,
                               kClipQuickAccessToolbarStandardItem, kClipCommand});
    }

    CNyRibbonItem* InsertItemCopy(CNyRibbonItem* source, int position) override
    {
        return m_pElement ? Container().InsertItemCopy(source, position) : nullptr;
    }

    ActionResult RemoveItem(CNyRibbonItem* item) override { return RemoveFrom(m_pElement, item); }

    CNyRibbonCommandButton* InsertCommand(CNyMenuMacro* command, int position) override
    {
        return m_pElement ? Container().InsertCommand(command, position) : nullptr;
    }

private:
    // Requires m_pElement: Of gives nothing for null, and the result is dereferenced untested, so
    // callers check first. The view points into the toolbar's own item list and is made anew for
    // each call.
    CRibbonContainer Container() const { return *CRibbonContainer::Of(m_pElement); }

    CNyRef<CNyWorkspaceRoot> m_pWorkspaces;
};

} // namespace

CNyQuickAccessToolbarRootAction* GetQuickAccessToolbarRootAction(CNyQuickAccessToolbarRoot* collection,
                                                                 CNyCustSection* file)
{
    return BindAction<CQuickAccessToolbarRootActionImpl>(collection, file);
}

// The workspaces serve only Delete with `purgeReferences`.
CNyQuickAccessToolbarAction* GetQuickAccessToolbarAction(CNyQuickAccessToolbar* toolbar, CNyCustSection* file,
                                                         CNyWorkspaceRoot* workspaces)
{
    return BindAction<CQuickAccessToolbarActionImpl>(toolbar, file, workspaces);
}
