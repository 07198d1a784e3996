#include "rules/WorkspaceAction.h"

#include "rules/ActionShapes.h"
#include "rules/Collections.h"
#include "rules/WorkspaceImport.h"
#include "rules/WorkspacePalettes.h"

#include <algorithm>

namespace {

class CWorkspaceRootActionImpl final : public CNyWorkspaceRootAction
{
public:
    CWorkspaceRootActionImpl(CNyWorkspaceRoot* collection, CNyCustSection* file)
        : CNyAction(file), m_pCollection(file ? collection : nullptr)
    {}

    CNyWorkspace* AddNew() override;
    CNyWorkspace* InsertCopy(CNyWorkspace* source, int position) override;
    ActionResult Remove(CNyWorkspace* workspace) override;
    bool CanPaste() const override { return ClipboardHolds({kClipWorkspace}); }

    ActionResult Paste() override
    {
        return m_pCollection ? PasteAtEnd(m_pSection, CanPaste(), CopiesInto(this)) : kActionInvalidArgument;
    }

private:
    CNyRef<CNyWorkspaceRoot> m_pCollection;
};

CNyWorkspace* CWorkspaceRootActionImpl::AddNew()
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

CNyWorkspace* CWorkspaceRootActionImpl::InsertCopy(CNyWorkspace* source, int position)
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

ActionResult CWorkspaceRootActionImpl::Remove(CNyWorkspace* workspace)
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

class CWorkspaceActionImpl final : public CNyWorkspaceAction
{
public:
    CWorkspaceActionImpl(CNyWorkspace* workspace, CNyCustSection* file)
        : CNyAction(file), m_pWorkspace(file ? workspace : nullptr)
    {}

    CNyWorkspace* NewWorkspace() override { return Collection()->AddNew(); }
    ActionResult SetCurrent() override { return Mark(&CNyWorkspaceRoot::SetCurrentWorkspace); }
    ActionResult SetDefault() override { return Mark(&CNyWorkspaceRoot::SetDefaultWorkspace); }
    ActionResult Delete() override { return Collection()->Remove(m_pWorkspace); }
    ActionResult Copy(bool startNew) override { return CopyToClipboard(kClipWorkspace, m_pWorkspace, startNew); }
    bool CanPaste() const override { return Collection()->CanPaste(); }

    ActionResult Rename(const QString& name) override
    {
        const ActionResult result = m_pWorkspace ? CheckElementName(name, true) : kActionInvalidArgument;
        return result == kActionOk ? RenameElement(m_pWorkspace, name, IsWorkspaceNameUsed) : result;
    }

    CNyWorkspace* Duplicate() override
    {
        return DuplicateElement(kClipWorkspace, WorkspacesOf(m_pSection), m_pWorkspace,
                                [this](int position) { return Collection()->InsertCopy(m_pWorkspace, position); });
    }

    ActionResult Paste() override
    {
        if (!m_pWorkspace)
            return kActionInvalidArgument;
        const int index = IndexIn(WorkspacesOf(m_pSection), m_pWorkspace);
        return PasteAfter(m_pSection, CanPaste(), index, CopiesInto(Collection()));
    }

    CNyWorkspace* MoveTo(CNyWorkspaceRoot* target, int position) override
    {
        return MoveElement(WorkspacesOf(m_pSection), m_pWorkspace, target, position, [&](CNyCustSection* file) {
            return GetWorkspaceRootAction(target, file)->InsertCopy(m_pWorkspace, position);
        });
    }

private:
    CNyWorkspaceRootAction* Collection() const { return GetWorkspaceRootAction(WorkspacesOf(m_pSection), m_pSection); }

    ActionResult Mark(void (CNyWorkspaceRoot::*setMark)(const CNyWorkspace*))
    {
        if (!m_pWorkspace)
            return kActionInvalidArgument;
        std::invoke(setMark, WorkspacesOf(m_pSection), m_pWorkspace);
        return kActionOk;
    }

    CNyRef<CNyWorkspace> m_pWorkspace;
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
