#include "rules/WorkspacePalettes.h"

#include "base/strings/ElementNames.h"
#include "model/Workspaces.h"
#include "rules/ElementIds.h"

namespace {

struct StandardPalette
{
    QStringView guid;
    QStringView command;
    ResString displayName;
    WorkspaceChoice useTransparency = kChoiceUnchanged;
    DockOrientation orientation = kOrientationUnchanged;
    WorkspaceChoice auxMode = kChoiceUnchanged;
    WorkspaceChoice allowDocking = kChoiceUnchanged;
};

constexpr StandardPalette kStandardPalettes[] = {
    {u"{0939E07C-FCEF-4C0D-8349-662031189B8A}", u"LIGHTLIST", kStrPaletteLightsInModel},
    {u"{1A11B0B9-1AA0-4E71-95D1-C77737444340}", u"EXTERNALREFERENCES", kStrPaletteExternalReferences},
    {u"{26C7CFE0-7187-4736-9B70-EF21C803A601}", u"SUNPROPERTIES", kStrPaletteSunProperties},
    {u"{60284BE8-5CB0-474B-BD85-9D3335F5E471}", u"VISUALSTYLES", kStrPaletteVisualStylesManager},
    {u"{6D32A2D9-832E-11D2-A83C-0060B0872C0B}", u"PROPERTIES", kStrPaletteProperties},
    {.guid = u"{888F0E83-D9B4-48A5-AEA9-3867A6121478}",
     .command = u"RPREF",
     .displayName = kStrPaletteAdvancedRenderSettings,
     .useTransparency = kChoiceNo},
    {u"{9403002C-2B99-4281-B9DD-F708E0858542}", u"MARKUP", kStrPaletteMarkupSetManager},
    {u"{ACA19CF8-C061-4301-8E75-49DACFF072AD}", u"QuickCalc", kStrPaletteQuickCalc},
    {u"{B17B40A6-2761-4BCC-BC48-2B8A465AA5EB}", u"TOOLPALETTES", kStrPaletteToolPalette},
    {.guid = u"{B371F8AA-7FF7-11D2-BA58-0060B0B5E151}",
     .command = u"DCENTER",
     .displayName = kStrPaletteDesignCenter,
     .useTransparency = kChoiceNo},
    {.guid = u"{B6BCB9F4-84B2-11D2-A127-0060B0CE2DA0}",
     .command = u"DBCONNECT",
     .displayName = kStrPaletteDbConnectManager,
     .useTransparency = kChoiceNo},
    {.guid = u"{BEBBB318-2898-4C03-ADA2-360DC6B7AA69}",
     .command = u"SHEETSET",
     .displayName = kStrPaletteSheetSetManager,
     .useTransparency = kChoiceNo},
    {.guid = u"{D5CF410D-3E11-4D0C-AE69-A75C9B788C47}",
     .command = u"COMMANDLINE",
     .displayName = kStrPaletteCommandLine,
     .orientation = kOrientationBottom,
     .auxMode = kChoiceNo},
    {.guid = u"{B1AC3ED0-9573-4569-A97A-D9CAE382F5D2}",
     .command = u"_RIBBON",
     .displayName = kStrPaletteRibbon,
     .orientation = kOrientationTop,
     .auxMode = kChoiceNo},
    {u"{F1517EC6-62B7-4600-A00C-127FA2170291}", u"LAYER", kStrPaletteLayerPropertiesManager},
    {.guid = u"{9278AB26-9620-4FC2-87F1-E4C1187D2EEA}",
     .command = u"MATBROWSEROPEN",
     .displayName = kStrPaletteMaterialBrowser,
     .orientation = kOrientationRight,
     .auxMode = kChoiceNo,
     .allowDocking = kChoiceYes},
    {.guid = u"{2E558694-CA42-44DA-8B6B-9D455D210B2E}",
     .command = u"MATEDITOROPEN",
     .displayName = kStrPaletteMaterialEditor,
     .orientation = kOrientationLeft,
     .allowDocking = kChoiceYes},
};

} // namespace

void AddStandardPalettes(CNyWorkspace& workspace)
{
    const CNyCustSection* file = workspace.GetCustSection();
    const CIdScope ids(file);
    for (const StandardPalette& standard : kStandardPalettes) {
        CNyWSPalette* palette = workspace.GetWSPaletteRoot()->Insert(kAppend);
        palette->SetGuid(standard.guid.toString());
        palette->SetCommand(standard.command.toString());
        palette->SetDisplayName(LoadResString(standard.displayName));
        palette->SetDisplayNameXlsId(GenerateXlsId(file));
        palette->SetShow(kChoiceNo);
        palette->SetAutoHide(kSwitchUnchanged);
        palette->SetUseTransparency(standard.useTransparency);
        palette->SetOrientation(standard.orientation);
        palette->SetAllowDocking(standard.allowDocking);
        palette->SetAuxMode(standard.auxMode);
        palette->SetAuxText2(QStringLiteral("0"));
    }
}
