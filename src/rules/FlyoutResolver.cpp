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
    if (EqualsNoCase(group, file->GetMenuGroupName()))
        toolbar = ToolbarsOf(file)->FindByAlias(alias);
    return toolbar ? toolbar : ToolbarsOf(file)->FindByAlias(reference);
}
