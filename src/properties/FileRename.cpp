#include "properties/FileRename.h"

#include "base/MessageBoxes.h"
#include "base/Text.h"
#include "base/strings/Messages.h"
#include "files/CustSectionList.h"
#include "model/CustSection.h"
#include "properties/RenameMessages.h"
#include "rules/CustSectionAction.h"

#include <algorithm>

bool RenameFile(QWidget* parent, const CCustSectionList& sections, CNyCustSection& file, const QString& name)
{
    // A file that a Transfer panel has opened stands apart from the loaded ones, whose names it may share.
    const bool isWorkingCopy = sections.IndexOf(&file) >= 0;
    const auto hasName = [&](const CNyCustSection* other) {
        return other != &file && EqualsNoCase(other->GetMenuGroupName(), name);
    };
    if (isWorkingCopy && std::ranges::any_of(sections.All(), hasName)) {
        ShowMessage(parent, FormatResString(kStrGroupNameInUse, name));
        return false;
    }
    // A working copy's toolbars, commands and tabs may be named from any of the others.
    const std::vector<CNyCustSection*> referencingFiles =
        isWorkingCopy ? sections.All() : std::vector<CNyCustSection*>{};
    return CheckRenameResult(parent, GetCustSectionAction(&file)->Rename(name, referencingFiles), name);
}
