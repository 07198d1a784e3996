#include "rules/ToolbarRootAction.h"

#include "rules/ActionShapes.h"
#include "rules/Collections.h"
#include "rules/CommandImport.h"
#include "rules/FlyoutResolver.h"

#include <map>

namespace {

constexpr int kNewToolbarLocation = 200;

/// Flyouts find a toolbar by alias, so the alias that is made of a name must not be another toolbar's.
QString FreeAlias(const CNyToolbarRoot* toolbars, const QString& name)
{
    const QString base = AliasFromName(name);
    QString alias = base;
    for (int number = 1; toolbars->FindByAlias(alias); ++number)
        alias = base + QString::number(number);
    return alias;
}

class CToolbarRootActionImpl final : public CNyToolbarRootAction
{
public:
    CToolbarRootActionImpl(CNyToolbarRoot* collection, CNyCustSection* file)
        : CNyAction(file), m_pCollection(file ? collection : nullptr)
    {}

    CNyToolbar* AddNew() override;
    ActionResult Paste(CNyToolbar** lastCreated) override;
    bool CanPaste() const override { return ClipboardHolds({kClipToolbar}); }

    CNyToolbar* InsertCopy(CNyToolbar* source, int position) override
    {
        if (!m_pCollection || !source)
            return nullptr;
        const CIdScope ids(m_pSection);
        CopyPath path;
        return CopyWithFlyouts(source, position, path);
    }

    ActionResult Remove(CNyToolbar* toolbar) override
    {
        const ActionResult result = RemoveFrom(m_pCollection, toolbar);
        return result == kActionNotFound ? kActionOk : result;
    }

private:
    /// The toolbars whose flyouts led to the one being copied, each with its copy.
    using CopyPath = std::map<const CNyToolbar*, const CNyToolbar*>;

    CNyToolbar* CopyAlone(const CNyToolbar* source, int position);
    CNyToolbar* CopyWithFlyouts(const CNyToolbar* source, int position, CopyPath& path);

    CNyRef<CNyToolbarRoot> m_pCollection;
};

CNyToolbar* CToolbarRootActionImpl::AddNew()
{
    if (!m_pCollection)
        return nullptr;
    CNyToolbar* toolbar = m_pCollection->Insert(kAppend, GenerateToolbarId(m_pSection));
    toolbar->SetName(GenerateToolbarName(m_pSection));
    toolbar->SetNameXlsId(GenerateXlsId(m_pSection));
    toolbar->AddAlias(FreeAlias(m_pCollection, toolbar->GetName()));
    toolbar->SetDefaultDisplay(true);
    toolbar->SetOrientation(kOrientationFloating);
    toolbar->SetDefaultX(kNewToolbarLocation);
    toolbar->SetDefaultY(kNewToolbarLocation);
    toolbar->SetRows(1);
    return toolbar;
}

ActionResult CToolbarRootActionImpl::Paste(CNyToolbar** lastCreated)
{
    if (!m_pCollection)
        return kActionInvalidArgument;
    return PasteAtEnd(m_pSection, CanPaste(), [&](const ClipboardEntry& entry, int position) {
        CNyToolbar* copy = InsertCopy(entry.As<CNyToolbar>(), position);
        if (lastCreated)
            *lastCreated = copy;
        return copy;
    });
}

CNyToolbar* CToolbarRootActionImpl::CopyAlone(const CNyToolbar* source, int position)
{
    const QString id = IdForCopy(m_pSection, IdFamily::Toolbar, source);
    const QString name = NameForCopy(m_pSection, source, IsToolbarNameUsed, GenerateToolbarName);
    const CCopyTextIds textIds(m_pSection, source);
    const QStringList aliases =
        ToolbarAliasesClash(m_pSection, source) ? QStringList{FreeAlias(m_pCollection, name)} : source->GetAliases();

    CNyToolbar* copy = InsertCopyWithId(m_pCollection, position, source, id);
    copy->SetName(name);
    copy->SetAliases(aliases);
    textIds.ApplyTo(copy);
    return copy;
}

CNyToolbar* CToolbarRootActionImpl::CopyWithFlyouts(const CNyToolbar* source, int position, CopyPath& path)
{
    CNyToolbar* copy = CopyAlone(source, position);
    const CNyCustSection* sourceFile = source->GetCustSection();
    if (sourceFile == m_pSection)
        return copy;

    path.emplace(source, copy);
    for (CNyToolbarItemBase* item : copy->Items()) {
        if (auto* button = dynamic_cast<CNyToolbarButton*>(item))
            ImportCommandOf(button, sourceFile);
        auto* flyout = dynamic_cast<CNyToolbarFlyout*>(item);
        if (const CNyToolbar* shown = flyout ? FindOwnFlyoutToolbar(sourceFile, flyout->GetToolbarRef()) : nullptr) {
            const bool closesCycle = path.contains(shown);
            flyout->SetToolbarRef(FlyoutAliasOf(closesCycle ? path.at(shown) : CopyWithFlyouts(shown, kAppend, path)));
        }
    }
    path.erase(source);
    return copy;
}

} // namespace

CNyToolbarRootAction* GetToolbarRootAction(CNyToolbarRoot* collection, CNyCustSection* file, CNyWorkspaceRoot*)
{
    return BindAction<CToolbarRootActionImpl>(collection, file);
}

QString FlyoutAliasOf(const CNyToolbar* toolbar)
{
    for (const QString& alias : toolbar ? toolbar->GetAliases() : QStringList()) {
        if (!alias.isEmpty())
            return alias;
    }
    return {};
}

CNyToolbar* ShownToolbarOf(const CNyToolbarFlyout* flyout)
{
    return flyout ? FindOwnFlyoutToolbar(flyout->GetCustSection(), flyout->GetToolbarRef()) : nullptr;
}
