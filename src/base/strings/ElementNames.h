/*
 * Supplies the default names of new elements and of the palettes in a new workspace. As these
 * names are written to the files, another library or fallback affects only elements made later;
 * those already saved keep the name they were given.
 */
#pragma once

#include "base/ResString.h"

// The names that new elements are given. They are stored in the customization files.

inline constexpr ResString kStrCopyOf{28337, u"Copy of "};
inline constexpr ResString kStrDefaultWorkspaceName{28338, u"Workspace"};
// The space at the end is part of the name and sets off what is put after it: adding "2" gives
// "Quick Access Toolbar 2", while kStrDefaultToolbarName would give "Toolbar2".
inline constexpr ResString kStrDefaultQuickAccessToolbarName{28339, u"Quick Access Toolbar "};
inline constexpr ResString kStrDefaultToolbarName{28340, u"Toolbar"};
inline constexpr ResString kStrDefaultMenuName{28341, u"Menu"};
inline constexpr ResString kStrDefaultShortcutMenuName{28342, u"ShortcutMenu"};
inline constexpr ResString kStrDefaultTabName{28343, u"New Tab"};
inline constexpr ResString kStrDefaultPanelName{28344, u"PANEL"};
inline constexpr ResString kStrDefaultQuickAccessDropDownName{28345, u"New Drop-down"};
// The same wording as the name above under its own id, so the library can name the two kinds of
// drop-down differently.
inline constexpr ResString kStrDefaultRibbonDropDownName{28346, u"New Drop-down"};
inline constexpr ResString kStrDefaultCommandName{28347, u"Command"};
// The id lies next to 30038, the menu entry that makes such a menu, and outside the run of the
// other names.
inline constexpr ResString kStrDefaultImageTileMenuName{30039, u"ImageTileMenu"};

// The palettes of a new workspace.
inline constexpr ResString kStrPaletteLightsInModel{28348, u"Lights in Model"};
// The palette ids run from 28348 to 28364. A palette added in the middle must not renumber those
// after it, for the library finds their texts by id.
inline constexpr ResString kStrPaletteExternalReferences{28349, u"External References"};
inline constexpr ResString kStrPaletteSunProperties{28350, u"Sun Properties"};
inline constexpr ResString kStrPaletteVisualStylesManager{28351, u"Visual Styles Manager"};
inline constexpr ResString kStrPaletteProperties{28352, u"Properties"};
inline constexpr ResString kStrPaletteAdvancedRenderSettings{28353, u"Advanced Render Settings"};
inline constexpr ResString kStrPaletteMarkupSetManager{28354, u"Markup Set Manager"};
inline constexpr ResString kStrPaletteQuickCalc{28355, u"Quick Calc"};
inline constexpr ResString kStrPaletteToolPalette{28356, u"Tool Palette"};
inline constexpr ResString kStrPaletteDesignCenter{28357, u"Design Center"};
inline constexpr ResString kStrPaletteDbConnectManager{28358, u"dbConnect Manager"};
inline constexpr ResString kStrPaletteSheetSetManager{28359, u"SheetSet Manager"};
inline constexpr ResString kStrPaletteCommandLine{28360, u"Command Line"};
inline constexpr ResString kStrPaletteRibbon{28361, u"Ribbon"};
inline constexpr ResString kStrPaletteLayerPropertiesManager{28362, u"Layer Properties Manager"};
inline constexpr ResString kStrPaletteMaterialBrowser{28363, u"Material Browser"};
inline constexpr ResString kStrPaletteMaterialEditor{28364, u"Material Editor"};
