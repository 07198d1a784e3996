/*
 * Builds a customization file in memory and hands it to the caller, who owns it. The legacy menus
 * and button groups go in first, then the file's name and its command group, and the modified mark
 * is cleared at the end.
 */
#include "tabs/NewFile.h"

#include "base/strings/Common.h"
#include "base/strings/TreeLabels.h"
#include "model/Commands.h"
#include "model/CustSection.h"
#include "model/Legacy.h"
#include "rules/ElementIds.h"
#include "rules/Normalize.h"

namespace {

constexpr QLatin1String kCommandGroupName("NEWGROUP");
constexpr QLatin1String kAliasPrefix("Alternate ");
constexpr int kLegacyMenuCount = 4;
constexpr int kTabletMenuSide = 3;

// Adds four tablet menus of 3 by 3 and four digitizer groups with one button each, the groups
// under the aliases "Alternate BUTTONS1" to "Alternate BUTTONS4". The file must have its menu
// group already.
void InitNewFileLegacyMenus(CNyCustSection* file)
{
    const CNyMenuGroup& group = *file->GetMenuGroup();
    for (int number = 1; number <= kLegacyMenuCount; ++number) {
        CNyTabletMenu* menu = group.GetTabletMenus()->Insert(kAppend, GenerateTabletMenuId(file));
        menu->AddAlias(kAliasPrefix + FormatResString(kStrTabletMenuLabel, number));
        menu->SetRowCount(kTabletMenuSide);
        menu->SetColumnCount(kTabletMenuSide);
        NormalizeTabletMenu(menu);

        CNyDigitizerButtonGroup* buttons = group.GetDigitizerButtons()->Insert(kAppend, GenerateDigitizerGroupId(file));
        buttons->AddAlias(kAliasPrefix + QStringLiteral("BUTTONS") + QString::number(number));
        buttons->Items().Insert(kAppend, GenerateDigitizerButtonId(file));
    }
}

} // namespace

std::unique_ptr<CNyCustSection> CreateNewFile()
{
    auto file = CNyCustSection::CreateCustSection();
    InitNewFileLegacyMenus(file.get());
    file->GetMenuGroup()->SetName(LoadResString(kStrNewFile));
    file->GetMenuGroup()->GetMacroGroups()->Add(kCommandGroupName);
    // This has to stay last, for the steps above edit the file and could leave it marked as
    // modified.
    file->SetModified(false);
    return file;
}
