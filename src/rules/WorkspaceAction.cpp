#include "rules/WorkspaceAction.h"

#include "rules/ActionBases.h"
#include "rules/Collections.h"
#include "rules/WorkspaceImport.h"
#include "rules/WorkspacePalettes.h"

#include <algorithm>

namespace {

class CWorkspaceRootActionImpl final
    : public CCollectionActionBase<CNyWorkspaceRootAction, CNyWorkspaceRoot, kClipWorkspace>
{
public:
    using CCollectionActionBase::CCollectionActionBase;

    CNyWorkspace* AddNew() override
    {
        if (!m_pCollection)
            return nullptr;
        const CIdScope ids(m_pSection);
        CNyWorkspace* workspace = m_pCollection->Insert(kAppend, GenerateWorkspaceId(m_pSection));
        workspace->SetName(GenerateWorkspaceName(m_pSection));
        workspace->SetNameXlsId(GenerateXlsId(m_pSection));
        workspace->SetAuxXlsId(GenerateXlsId(m_pSection));
        workspace->SetAuxFlag(true);
        workspace->SetStartOn(kStartOnUnchanged);
        workspace->SetScrollBars(kSwitchUnchanged);
        workspace->SetScreenMenus(kSwitchUnchanged);
        workspace->SetStatusBar(kStatusBarApplicationOnly);
        workspace->SetNavigationBar(kSwitchUnchanged);
        workspace->SetMenuBar(kMenuBarDefault);
        workspace->SetModelLayoutTabs(kSwitchUnchanged);
        AddStandardPalettes(*workspace);
        return workspace;
    }

    CNyWorkspace* InsertCopy(CNyWorkspace* source, int position) override
    {
        if (!m_pCollection || !source)
            return nullptr;
        const CIdScope ids(m_pSection);
        const QString id = IdForCopy(m_pSection, IdFamily::Workspace, source);
        const QString name = NameForCopy(m_pSection, source, IsWorkspaceNameUsed, GenerateWorkspaceName);
        // A file has at most one current and one default workspace.
        const bool isCurrent =
            source->IsCurrent() && std::ranges::none_of(m_pCollection->Items(), &CNyWorkspace::IsCurrent);
        const bool isDefault =
            source->IsDefault() && std::ranges::none_of(m_pCollection->Items(), &CNyWorkspace::IsDefault);

        CNyWorkspace* copy = InsertCopyWithId(m_pCollection, position, source, id);
        copy->SetName(name);
        copy->SetCurrent(isCurrent);
        copy->SetDefault(isDefault);
        if (source->GetCustSection() == m_pSection) {
            copy->SetNameXlsId(GenerateXlsId(m_pSection));
            copy->SetAuxXlsId(GenerateXlsId(m_pSection));
        } else {
            ImportWorkspaceElements(*copy, *source->GetCustSection());
        }
        return copy;
    }

    ActionResult Remove(CNyWorkspace* workspace) override
    {
        const bool wasCurrent = workspace && workspace->IsCurrent();
        const bool wasDefault = workspace && workspace->IsDefault();
        if (const ActionResult result = RemoveFrom(m_pCollection, workspace); result != kActionOk)
            return result;
        if (const CNyWorkspace* first = m_pCollection->GetAt(0)) {
            if (wasCurrent)
                m_pCollection->SetCurrentWorkspace(first);
            if (wasDefault)
                m_pCollection->SetDefaultWorkspace(first);
        }
        return kActionOk;
    }
};

class CWorkspaceActionImpl final
    : public CMemberActionBase<CNyWorkspaceAction, WorkspacesOf, GetWorkspaceRootAction, kClipWorkspace>
{
public:
    using CMemberActionBase::CMemberActionBase;

    CNyWorkspace* NewWorkspace() override { return CollectionRule()->AddNew(); }
    ActionResult SetCurrent() override { return Mark(&CNyWorkspaceRoot::SetCurrentWorkspace); }
    ActionResult SetDefault() override { return Mark(&CNyWorkspaceRoot::SetDefaultWorkspace); }
    ActionResult Delete() override { return CollectionRule()->Remove(m_pElement); }
    bool CanPaste() const override { return CollectionRule()->CanPaste(); }

    ActionResult Rename(const QString& name) override
    {
        const ActionResult result = m_pElement ? CheckElementName(name, true) : kActionInvalidArgument;
        return result == kActionOk ? RenameElement(m_pElement, name, IsWorkspaceNameUsed) : result;
    }

    ActionResult Paste() override
    {
        if (!m_pElement)
            return kActionInvalidArgument;
        return PasteAfter(m_pSection, CanPaste(), IndexInParent(), CopiesInto(CollectionRule()));
    }

private:
    ActionResult Mark(void (CNyWorkspaceRoot::*setMark)(const CNyWorkspace*))
    {
        if (!m_pElement)
            return kActionInvalidArgument;
        std::invoke(setMark, WorkspacesOf(m_pSection), m_pElement);
        return kActionOk;
    }
};

} // namespace

CNyWorkspaceRootAction* GetWorkspaceRootAction(CNyWorkspaceRoot* collection, CNyCustSection* file)
{
    return BindAction<CWorkspaceRootActionImpl>(collection, file);
}

CNyWorkspaceAction* GetWorkspaceAction(CNyWorkspace* workspace, CNyCustSection* file)
{
    return BindAction<CWorkspaceActionImpl>(workspace, file);
}
