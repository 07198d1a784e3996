/*
 * Renames a file's group and rewrites the references that name it. Rename checks the new name,
 * records the old one in a CGroupRename, applies that to the bound file and then to the other
 * files, and sets the name on the group last. Workspace references hold the group name by itself,
 * whereas shortcuts and flyouts hold it as the front part of a longer text, so those need more
 * tests before they are changed.
 */
#include "rules/CustSectionAction.h"

#include "base/Text.h"
#include "model/Model.h"
#include "rules/ActionShapes.h"
#include "rules/Collections.h"
#include "rules/CommandImport.h"
#include "rules/FlyoutResolver.h"

namespace {

/// Rewrites the references to the group of a file that still has its old name.
class CGroupRename
{
public:
    // The old name is copied now, so the object must be made before the group gets its new name.
    // The file is held by reference and must outlive the object.
    CGroupRename(const CNyCustSection& renamed, const QString& newName)
        : m_renamed(renamed), m_strOldName(renamed.GetMenuGroupName()), m_strNewName(newName)
    {}

    void ApplyTo(CNyCustSection& file) const
    {
        for (const CNyWorkspace* workspace : *file.GetWorkspaceRoot())
            Rewrite(*workspace);
        // An empty old name can still be matched in workspace references, which store the group
        // apart from the target. For shortcuts it would leave "." as the prefix, and ids that
        // merely start with a dot would match.
        if (m_strOldName.isEmpty())
            return;
        for (CNyMenuAccelerator* shortcut : *ShortcutsOf(&file))
            Rewrite(*shortcut);
        for (const CNyToolbar* toolbar : *ToolbarsOf(&file)) {
            for (CNyToolbarItemBase* item : toolbar->Items()) {
                if (auto* flyout = dynamic_cast<CNyToolbarFlyout*>(item))
                    Rewrite(*flyout);
            }
        }
    }

private:
    void Rewrite(const CNyWorkspace& workspace) const
    {
        Rewrite(*workspace.GetWSQATRoot());
        for (CNyWSToolbar* reference : *workspace.GetWSToolbarRoot())
            Rewrite(*reference);
        for (CNyWSPop* reference : *workspace.GetWSPopRoot())
            Rewrite(*reference);
        for (CNyWSRibbonTabSource* reference : *workspace.GetWSRibbonRoot())
            Rewrite(*reference);
    }

    void Rewrite(CNyWSReference& reference) const
    {
        // A reference with neither group nor target points at nothing. Without this test it would
        // equal an empty old name and be given a group.
        const bool isBlank = reference.GetMenuGroupName().isEmpty() && reference.GetTargetId().isEmpty();
        if (!isBlank && EqualsNoCase(reference.GetMenuGroupName(), m_strOldName))
            reference.SetMenuGroupName(m_strNewName);
    }

    void Rewrite(CNyMenuAccelerator& shortcut) const
    {
        const QString id = shortcut.GetMacroId();
        // With the old name "Main" and the new name "Parts", "Main.Line" becomes "Parts" plus
        // ".Line", since mid(4) keeps the dot. "Mainly.Line" fails the prefix test. An id that
        // finds a command in the shortcut's own file is a real id and stays.
        if (id.startsWith(m_strOldName + u'.', Qt::CaseInsensitive) && !FindMacroById(shortcut.GetCustSection(), id))
            shortcut.SetMacroId(m_strNewName + id.mid(m_strOldName.size()));
    }

    void Rewrite(CNyToolbarFlyout& flyout) const
    {
        const auto [group, alias] = SplitFlyoutReference(flyout.GetToolbarRef());
        if (!EqualsNoCase(group, m_strOldName))
            return;
        // The whole text may be an alias that only happens to begin like the group.
        const bool isPlainAlias = !ToolbarsOf(&m_renamed)->FindByAlias(alias) &&
                                  ToolbarsOf(flyout.GetCustSection())->FindByAlias(flyout.GetToolbarRef());
        if (!isPlainAlias)
            flyout.SetToolbarRef(m_strNewName + u'.' + alias);
    }

    const CNyCustSection& m_renamed;
    QString m_strOldName;
    QString m_strNewName;
};

class CCustSectionActionImpl final : public CNyCustSectionAction
{
public:
    explicit CCustSectionActionImpl(CNyCustSection* file) : CNyAction(file) {}

    ActionResult SaveAs(const QString& path) override
    {
        // A missing file and a failed save give the same result.
        return m_pSection && m_pSection->SaveAs(path) ? kActionOk : kActionInvalidArgument;
    }

    ActionResult Rename(const QString& name, const std::vector<CNyCustSection*>& referencingFiles) override
    {
        // Tested before anything is rewritten, so a refused name leaves all the files as they
        // were.
        if (const ActionResult result = CheckName(name); result != kActionOk)
            return result;
        const CGroupRename rename(*m_pSection, name);
        rename.ApplyTo(*m_pSection);
        for (CNyCustSection* file : referencingFiles) {
            // The bound file has had its pass already, and the list may contain nulls.
            if (file && file != m_pSection)
                rename.ApplyTo(*file);
        }
        m_pSection->GetMenuGroup()->SetName(name);
        return kActionOk;
    }

    ActionResult SetDisplayName(const QString& name) override
    {
        if (const ActionResult result = CheckName(name); result != kActionOk)
            return result;
        // References name the group by its name and not by its display name, so none has to
        // follow.
        m_pSection->GetMenuGroup()->SetDisplayName(name);
        return kActionOk;
    }

private:
    ActionResult CheckName(const QString& name) const
    {
        // Both callers rely on this for the null test of m_pSection, which they use untested
        // afterwards.
        return m_pSection ? CheckElementName(name, false) : kActionInvalidArgument;
    }
};

} // namespace

CNyCustSectionAction* GetCustSectionAction(CNyCustSection* file)
{
    return BindAction<CCustSectionActionImpl>(file);
}
