/*
 * Explains the rows of the Workspaces tab's property grid, one help text per row, as string-table
 * ids with fallbacks. The texts are grouped by what is selected: the workspace itself, a toolbar
 * reference, a palette, or a ribbon tab or panel reference. Similar rows have separate texts
 * because their choices differ between those groups. The ids fill 28366 to 28390 completely, with
 * kStrPalettes (28365) before them and kStrPropStartOn (28391) after, so a further help text needs
 * an id from elsewhere.
 */
#pragma once

#include "base/ResString.h"

// The help shown below the property grid of the Workspaces tab.

inline constexpr ResString kStrHelpWorkspaceName{28366, u"Displays the name of the Workspace."};
inline constexpr ResString kStrHelpWorkspaceDescription{28367,
                                                        u"Describes the workspace. Used as the status line help string "
                                                        u"for toolbar buttons, toolbar flyouts and menu options."};
// Describes three outcomes, matching kStrValueModel, kStrValueLayout and kStrValueDoNotChange in
// PropertyValues.h.
inline constexpr ResString kStrHelpStartOn{
    28368, u"Specifies whether to start on a layout or a Model tab when opening the workspace or whether the current "
           u"settings should be maintained when the workspace is opened."};
// Speaks of on and off only, as do the texts for screen menus and scroll bars; the navigation bar
// and the Model and layout tabs also offer to keep the current setting.
inline constexpr ResString kStrHelpMenuBar{28369, u"Sets whether the menu bar is turned on/off in the workspace."};
inline constexpr ResString kStrHelpStatusBar{28370, u"Sets the state of the application and drawing status bars"};
inline constexpr ResString kStrHelpNavigationBar{
    28371, u"Specifies whether to display the Navigation bar when opening a workspace or whether the current settings "
           u"should be maintained when the workspace is opened."};
inline constexpr ResString kStrHelpModelLayoutTabs{
    28372, u"Specifies whether to display the Model and layout tabs when opening a workspace or whether the current "
           u"settings should be maintained when the workspace is opened."};
inline constexpr ResString kStrHelpScreenMenus{28373,
                                               u"Specifies whether screen menus are displayed in the workspace."};
inline constexpr ResString kStrHelpScrollBars{28374, u"Specifies whether scroll bars are displayed in the workspace."};

// References to toolbars.
inline constexpr ResString kStrHelpWsQuickAccessToolbarOrientation{
    28375, u"Specifies the location of the Quick Access Toolbar in the workspace (Above Ribbon, Below Ribbon) if the "
           u"Ribbon is docked horizontally."};
// The five places listed are those of kStrValueFloating to kStrValueRight (28108 to 28112); a
// change to that set has to be repeated in this text.
inline constexpr ResString kStrHelpWsToolbarOrientation{
    28376, u"Specifies the location of a toolbar in the workspace (floating, top, bottom, left, or right)."};
// Position and row count describe an undocked toolbar, so they matter for the floating location
// and not for the four docked ones.
inline constexpr ResString kStrHelpWsToolbarX{28377, u"Specifies the default X location for an undocked toolbar."};
inline constexpr ResString kStrHelpWsToolbarY{28378, u"Specifies the default Y location for an undocked toolbar."};
inline constexpr ResString kStrHelpWsToolbarRows{28379, u"Specifies the number of rows for an undocked toolbar."};

// Palettes.
inline constexpr ResString kStrHelpPaletteShow{
    28380, u"Specifies whether the element is displayed or hidden in the workspace, or whether the current settings "
           u"should be maintained when the workspace is opened."};
// Unlike the toolbar's location, this one can also be left as it is when the workspace opens.
inline constexpr ResString kStrHelpPaletteOrientation{
    28381, u"Specifies the location of a docked element in the workspace, or whether the current settings should be "
           u"maintained when the workspace is opened."};
inline constexpr ResString kStrHelpPaletteAllowDocking{
    28382, u"Specifies whether you can dock the element by dragging it to the side of the program window, or whether "
           u"the current settings should be maintained when the workspace is opened."};
inline constexpr ResString kStrHelpPaletteAutoHide{
    28383, u"Specifies whether the Autohide option is on or off for the element, or whether the current settings "
           u"should be maintained when the workspace is opened."};
inline constexpr ResString kStrHelpPaletteUseTransparency{
    28384, u"Specifies whether transparency is on or off for the element, or whether the current settings should be "
           u"maintained when the workspace is opened."};
// Zero is a reserved value, not a size: 0 keeps the present width, while 300 sets it. Code that
// reads or writes the number must not treat 0 as an empty window. The height follows the same
// rule.
inline constexpr ResString kStrHelpPaletteWidth{
    28385, u"Sets the width of the dockable window. A value of 0 is equivalent to \"Do Not Change\"."};
inline constexpr ResString kStrHelpPaletteHeight{
    28386, u"Sets the height of the dockable window. A value of 0 is equivalent to \"Do Not Change\"."};

// References to ribbon tabs and panels.
inline constexpr ResString kStrHelpWsTabShow{28387,
                                             u"Specifies whether the panel is displayed or hidden in the ribbon tab."};
inline constexpr ResString kStrHelpWsPanelShow{
    28388, u"Specifies whether the panel is displayed or hidden in the ribbon tab."};
// A panel is either floating or docked, without a choice of side, so it needs kStrValueDocked
// instead of the four sides a toolbar has.
inline constexpr ResString kStrHelpWsPanelOrientation{
    28389, u"Specifies the location of a ribbon panel in the workspace (floating, docked)."};
// The order counts among panels with the same parent, so equal numbers under different parents do
// not compete.
inline constexpr ResString kStrHelpWsPanelResizeOrder{
    28390, u"Controls the order of resize among sibling panels when the Ribbon is being resized."};
