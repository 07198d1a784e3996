#include "rules/QuickAccessToolbarAction.h"

#include "model/Workspaces.h"
#include "rules/ActionShapes.h"
#include "rules/Collections.h"
#include "rules/CommandImport.h"
#include "rules/RibbonContainer.h"
#include "rules/WorkspaceReferences.h"

namespace {

constexpr QStringView kStandardItems[] = {u"ZkQATNew",  u"ZkQATOpen", u"ZkQATSave",
                                          u"ZkQATUndo", u"ZkQATRedo", u"ZkQATPlot"};

class CQuickAccessToolbarRootActionImpl final : public CNyQuickAccessToolbarRootAction
{
public:
    CQuickAccessToolbarRootActionImpl(CNyQuickAccessToolbarRoot* collection, CNyCustSection* file)
        : CNyAction(file), m_pCollection(file ? collection : nullptr)
    {}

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
            item->SetId(standardId.toString());
            item->SetElementId(GenerateRibbonId(m_pSection));
        }
        return toolbar;
    }

    ActionResult Paste() override
    {
        return m_pCollection ? PasteAtEnd(m_pSection, CanPaste(), CopiesInto(this)) : kActionInvalidArgument;
    }

    bool CanPaste() const override { return ClipboardHolds({kClipQuickAccessToolbar}); }

    CNyQuickAccessToolbar* InsertCopy(CNyQuickAccessToolbar* source, int position) override
    {
        if (!m_pCollection || !source)
            return nullptr;
        const CIdScope ids(m_pSection);
        const QString id = IdForCopy(m_pSection, IdFamily::QuickAccessToolbar, source);
        const QString name =
            NameForCopy(m_pSection, source, IsQuickAccessToolbarNameUsed, GenerateQuickAccessToolbarName);
        const CCopyTextIds textIds(m_pSection, source);
        CNyQuickAccessToolbar* copy = InsertCopyWithId(m_pCollection, position, source, id);
        copy->SetName(name);
        textIds.ApplyTo(copy);
        for (CNyRibbonItem* item : copy->Items())
            ImportRibbonItemCommands(m_pSection, source->GetCustSection(), item);
        return copy;
    }

    ActionResult Remove(CNyQuickAccessToolbar* toolbar) override { return RemoveFrom(m_pCollection, toolbar); }

private:
    CNyRef<CNyQuickAccessToolbarRoot> m_pCollection;
};

class CQuickAccessToolbarActionImpl final : public CNyQuickAccessToolbarAction
{
public:
    CQuickAccessToolbarActionImpl(CNyQuickAccessToolbar* toolbar, CNyCustSection* file, CNyWorkspaceRoot* workspaces)
        : CNyAction(file), m_pWorkspaces(workspaces), m_pToolbar(file ? toolbar : nullptr)
    {}

    ActionResult InsertSeparator(int position) override
    {
        return m_pToolbar && Container().InsertNew<CNyRibbonSeparator>(position) ? kActionOk : kActionInvalidArgument;
    }

    CNyQuickAccessToolbar* NewQuickAccessToolbar() override { return CollectionRule()->AddNew(); }

    CNyRibbonSplitButton* AppendDropDown() override { return m_pToolbar ? Container().AppendDropDown() : nullptr; }

    ActionResult Rename(const QString& name) override
    {
        return RenameElement(m_pToolbar, name, IsQuickAccessToolbarNameUsed);
    }

    ActionResult Delete(bool purgeReferences) override
    {
        if (purgeReferences)
            RemoveQatFromWorkspaces(m_pToolbar, m_pWorkspaces);
        return CollectionRule()->Remove(m_pToolbar);
    }

    CNyQuickAccessToolbar* Duplicate() override
    {
        return DuplicateElement(kClipQuickAccessToolbar, QuickAccessToolbarsOf(m_pSection), m_pToolbar,
                                [this](int position) { return CollectionRule()->InsertCopy(m_pToolbar, position); });
    }

    ActionResult Copy(bool startNew) override { return CopyToClipboard(kClipQuickAccessToolbar, m_pToolbar, startNew); }

    ActionResult Paste() override
    {
        if (!m_pToolbar)
            return kActionInvalidArgument;
        return PasteAtEnd(m_pSection, CanPaste(), ItemsOrCommandsInto<CNyRibbonItem>(this));
    }

    bool CanPaste() const override
    {
        return ClipboardHolds({kClipRibbonButton, kClipRibbonCommandButton, kClipRibbonSeparator,
                               kClipRibbonSplitButton, kClipRibbonControl, kClipRibbonGallery,
                               kClipQuickAccessToolbarStandardItem, kClipCommand});
    }

    CNyRibbonItem* InsertItemCopy(CNyRibbonItem* source, int position) override
    {
        return m_pToolbar ? Container().InsertItemCopy(source, position) : nullptr;
    }

    ActionResult RemoveItem(CNyRibbonItem* item) override { return RemoveFrom(m_pToolbar, item); }

    CNyRibbonCommandButton* InsertCommand(CNyMenuMacro* command, int position) override
    {
        return m_pToolbar ? Container().InsertCommand(command, position) : nullptr;
    }

    CNyQuickAccessToolbar* MoveTo(CNyQuickAccessToolbarRoot* target, int position) override
    {
        const auto insertCopy = [&](CNyCustSection* targetFile) {
            return GetQuickAccessToolbarRootAction(target, targetFile)->InsertCopy(m_pToolbar, position);
        };
        return MoveElement(QuickAccessToolbarsOf(m_pSection), m_pToolbar, target, position, insertCopy);
    }

private:
    CRibbonContainer Container() const { return *CRibbonContainer::Of(m_pToolbar); }

    CNyQuickAccessToolbarRootAction* CollectionRule() const
    {
        return GetQuickAccessToolbarRootAction(QuickAccessToolbarsOf(m_pSection), m_pSection);
    }

    CNyRef<CNyWorkspaceRoot> m_pWorkspaces;
    CNyRef<CNyQuickAccessToolbar> m_pToolbar;
};

} // namespace

CNyQuickAccessToolbarRootAction* GetQuickAccessToolbarRootAction(CNyQuickAccessToolbarRoot* collection,
                                                                 CNyCustSection* file)
{
    return BindAction<CQuickAccessToolbarRootActionImpl>(collection, file);
}

CNyQuickAccessToolbarAction* GetQuickAccessToolbarAction(CNyQuickAccessToolbar* toolbar, CNyCustSection* file,
                                                         CNyWorkspaceRoot* workspaces)
{
    return BindAction<CQuickAccessToolbarActionImpl>(toolbar, file, workspaces);
}
