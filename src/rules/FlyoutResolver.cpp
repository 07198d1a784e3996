/*
 * Resolves a flyout's text reference to a toolbar of the same file and, the other way round, picks
 * the alias that names a toolbar.
 */
#include "rules/FlyoutResolver.h"

#include "base/Text.h"
#include "model/Toolbars.h"
#include "rules/Collections.h"

FlyoutReference SplitFlyoutReference(const QString& reference)
{
    const qsizetype dot = reference.lastIndexOf(u'.');
    if (dot < 0)
        return {{}, reference};
    return {reference.left(dot), reference.mid(dot + 1)};
}

CNyToolbar* FindOwnFlyoutToolbar(const CNyCustSection* file, const QString& reference)
{
    if (!file)
        return nullptr;
    const auto [group, alias] = SplitFlyoutReference(reference);
    CNyToolbar* toolbar = nullptr;
    // In a file of group "MAIN", "main.Draw" finds alias "Draw", whereas "Draw.2" splits into the
    // foreign group "Draw" and is looked up whole.
    if (EqualsNoCase(group, file->GetMenuGroupName()))
        toolbar = ToolbarsOf(file)->FindByAlias(alias);
    return toolbar ? toolbar : ToolbarsOf(file)->FindByAlias(reference);
}

CNyToolbar* ShownToolbarOf(const CNyToolbarItemBase* item)
{
    const auto* flyout = dynamic_cast<const CNyToolbarFlyout*>(item);
    return flyout ? FindOwnFlyoutToolbar(flyout->GetCustSection(), flyout->GetToolbarRef()) : nullptr;
}

QString FlyoutAliasOf(const CNyToolbar* toolbar)
{
    // A null toolbar is treated as one without aliases.
    for (const QString& alias : toolbar ? toolbar->GetAliases() : QStringList()) {
        if (!alias.isEmpty())
            return alias;
    }
    return {};
}
