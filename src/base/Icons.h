/*
 * Names the icon ids of the resource library and declares the function that turns such an id into
 * a QIcon. LoadResIcon asks the library in g_hResStrings for the path of the id and keeps the
 * QIcon in a static hash under the library's root and the id, so a repeated request for the same
 * root takes the stored icon. It returns a null icon until OpenResourceLibraries has run, and
 * again after CloseResourceLibraries. The ids are plain ints that must agree with the library's
 * entries, so a wrong value compiles and shows only at run time.
 */
#pragma once

#include <QIcon>

// The dialog, its tabs and its buttons.
inline constexpr int kIconDialog = 126;
// The ids from here to kIconExpandDialog run from 17300 to 17315 without a gap, apart from the
// element icons further down, which lie between 17100 and 17174.
inline constexpr int kIconElementsTab = 17300;
inline constexpr int kIconWorkspaceTab = 17301;
inline constexpr int kIconTransferTab = 17302;
inline constexpr int kIconLoadPartialFile = 17303;
inline constexpr int kIconSaveAll = 17304;
inline constexpr int kIconSearch = 17305;
inline constexpr int kIconClearSearch = 17306;
inline constexpr int kIconFind = 17307;
inline constexpr int kIconNewCommand = 17308;
inline constexpr int kIconSortCategorized = 17309;
inline constexpr int kIconSortAlphabetical = 17310;
inline constexpr int kIconNewFile = 17311;
inline constexpr int kIconOpenFile = 17312;
inline constexpr int kIconSaveFile = 17313;
inline constexpr int kIconCollapseDialog = 17314;
inline constexpr int kIconExpandDialog = 17315;

// Stands in the ribbon preview for a command without an image.
inline constexpr int kIconDefaultCommand = 104;

// Files.
inline constexpr int kIconFile = 17100;
// Not next to kIconFile: 17161 and 17162 come after the double click ids, which end at 17158, so
// the file icons don't form one range.
inline constexpr int kIconPartialFiles = 17161;
inline constexpr int kIconPartialFile = 17162;

// Workspaces and their references.
inline constexpr int kIconWorkspaces = 17101;
inline constexpr int kIconWorkspace = 17102;
inline constexpr int kIconWsQuickAccessToolbars = 17103;
inline constexpr int kIconWsQuickAccessToolbarRef = 17104;
inline constexpr int kIconWsToolbars = 17105;
inline constexpr int kIconWsToolbarRef = 17106;
inline constexpr int kIconWsMenus = 17107;
inline constexpr int kIconWsMenuRef = 17108;
inline constexpr int kIconWsPalettes = 17109;
inline constexpr int kIconWsPaletteRef = 17110;
inline constexpr int kIconWsRibbonTabs = 17111;
inline constexpr int kIconWsRibbonTabRef = 17112;
// Not the same id as kIconRibbonPanelRef, which is 17120; both are ints, so the compiler accepts
// one in place of the other.
inline constexpr int kIconWsRibbonPanelRef = 17113;

// Quick access toolbars and the ribbon.
inline constexpr int kIconQuickAccessToolbars = 17114;
inline constexpr int kIconQuickAccessToolbar = 17115;
inline constexpr int kIconQuickAccessToolbarStandardItem = 17116;
inline constexpr int kIconRibbon = 17117;
inline constexpr int kIconRibbonTabs = 17118;
inline constexpr int kIconRibbonTab = 17119;
inline constexpr int kIconRibbonPanelRef = 17120;
inline constexpr int kIconRibbonPanels = 17121;
inline constexpr int kIconRibbonPanel = 17122;
inline constexpr int kIconRibbonDialogBoxLauncher = 17123;
inline constexpr int kIconRibbonRow = 17124;
inline constexpr int kIconRibbonButton = 17125;
inline constexpr int kIconRibbonCommandButton = 17126;
inline constexpr int kIconRibbonSplitButton = 17127;
inline constexpr int kIconRibbonSplitButtonCommand = 17128;
inline constexpr int kIconRibbonToggleButton = 17129;
inline constexpr int kIconRibbonDataBoundDropDown = 17130;
inline constexpr int kIconRibbonControl = 17131;
inline constexpr int kIconRibbonGalleryControl = 17132;
inline constexpr int kIconRibbonSeparator = 17133;
inline constexpr int kIconRibbonSubPanel = 17134;
// The value skips 17135, so counting on from kIconRibbonSubPanel (17134) would miss this id by
// one.
inline constexpr int kIconRibbonPanelBreak = 17136;

// Toolbars.
inline constexpr int kIconToolbars = 17140;
inline constexpr int kIconToolbar = 17141;
inline constexpr int kIconToolbarButton = 17142;
inline constexpr int kIconToolbarSeparator = 17143;
inline constexpr int kIconToolbarFlyout = 17144;
inline constexpr int kIconToolbarControl = 17145;

// Menus.
inline constexpr int kIconMenus = 17146;
inline constexpr int kIconMenu = 17147;
inline constexpr int kIconMenuItem = 17148;
inline constexpr int kIconMenuSeparator = 17149;
inline constexpr int kIconSubMenu = 17150;
inline constexpr int kIconShortcutMenus = 17151;
inline constexpr int kIconShortcutMenu = 17152;

// Keyboard shortcuts and double click actions.
inline constexpr int kIconKeyboardShortcuts = 17153;
inline constexpr int kIconKeyboardShortcut = 17154;
inline constexpr int kIconDoubleClickActions = 17155;
inline constexpr int kIconDoubleClickAction = 17156;
inline constexpr int kIconDoubleClickActionOverridden = 17157;
inline constexpr int kIconDoubleClickActionItem = 17158;

// Legacy elements.
inline constexpr int kIconLegacy = 17164;
// The legacy ids run on to 17174, the highest value among the element icons; 17163, just before
// kIconLegacy, has no constant here.
inline constexpr int kIconTabletMenus = 17165;
inline constexpr int kIconTabletMenu = 17166;
inline constexpr int kIconTabletMenuRow = 17167;
inline constexpr int kIconTabletMenuItem = 17168;
inline constexpr int kIconDigitizerButtons = 17169;
inline constexpr int kIconDigitizerButtonGroup = 17170;
inline constexpr int kIconDigitizerButton = 17171;
inline constexpr int kIconImageTileMenus = 17172;
inline constexpr int kIconImageTileMenu = 17173;
inline constexpr int kIconImageTileMenuItem = 17174;

/// The icon of the resource library with this id; a null icon when the library is missing or lacks it.
QIcon LoadResIcon(int id);
