#pragma once

#include "rules/CopyLedger.h"
#include "rules/CopyPath.h"

/// Copies toolbars into one file. A toolbar of another file brings along its commands and the toolbars that its
/// flyouts show. Where the source file holds a cycle, the flyout that closes it shows the copy that is being made.
class CToolbarCopier
{
public:
    explicit CToolbarCopier(CNyCustSection* file) : m_pSection(file) {}

    CNyToolbar* Copy(const CNyToolbar* source, int position);

private:
    CNyToolbar* StartCopy(const CNyToolbar* source, int position);
    void Redirect(CNyToolbarItemBase* item, const CNyCustSection* sourceFile);
    void RedirectFlyout(CNyToolbarFlyout* flyout, const CNyCustSection* sourceFile);

    CNyCustSection* m_pSection;
    CCopyPath<CNyToolbar> m_path;
    CCopyLedger<CNyToolbar> m_flyoutToolbars;
};
