/*
 * Names the tree nodes that have no name of their own to show: fixed categories, numbered rows and
 * panels, and mouse-button combinations. Some texts are complete labels, while others are
 * printf-style templates that need a number or text before they can be shown. The marks at the end
 * are added to a workspace's name.
 */
#pragma once

#include "base/ResString.h"

// Labels of the tree nodes that are not named by their element.

inline constexpr ResString kStrToolbars{28004, u"Toolbars"};
inline constexpr ResString kStrMenus{28005, u"Menus"};
inline constexpr ResString kStrShortcutMenus{28006, u"Shortcut Menus"};
inline constexpr ResString kStrKeyboardShortcuts{28007, u"Keyboard Shortcuts"};
inline constexpr ResString kStrDoubleClickActions{28008, u"Double Click Actions"};
inline constexpr ResString kStrQuickAccessToolbars{28009, u"Quick Access Toolbars"};
inline constexpr ResString kStrLegacy{28011, u"Legacy"};
inline constexpr ResString kStrWorkspaces{28127, u"Workspaces"};
inline constexpr ResString kStrRibbon{28134, u"Ribbon"};
inline constexpr ResString kStrPanels{28135, u"Panels"};
inline constexpr ResString kStrTabs{28136, u"Tabs"};
inline constexpr ResString kStrPartialCustomizationFiles{28182, u"Partial Customization Files"};
inline constexpr ResString kStrRibbonTabs{28183, u"Ribbon Tabs"};
inline constexpr ResString kStrPalettes{28365, u"Palettes"};
inline constexpr ResString kStrTabletMenus{30001, u"Tablet Menus"};
inline constexpr ResString kStrDigitizerButtons{30005, u"Digitizer Buttons"};
inline constexpr ResString kStrImageTileMenus{30012, u"Image Tile Menus"};
inline constexpr ResString kStrPanelDialogBoxLauncher{28138, u"Panel Dialog Box Launcher"};
// The angle brackets are part of the label, as in kStrNoCommand. Shown as rich text, they would be
// read as a tag and the label would vanish, so it needs plain-text display.
inline constexpr ResString kStrSlideOut{28139, u"<SLIDEOUT>"};
// Takes a number, whereas kStrTabletRowLabel has nearly the same text but takes a string. Swapping
// the two would pass an argument of the wrong type.
inline constexpr ResString kStrRibbonRowLabel{28140, u"Row %d"};
inline constexpr ResString kStrSubPanelLabel{28141, u"Sub-Panel %d"};
inline constexpr ResString kStrPrimaryCommand{28301, u"Primary Command"};
inline constexpr ResString kStrUnresolved{29028, u"UnResolved"};
inline constexpr ResString kStrTabletMenuLabel{30002, u"Tablet Menu %d"};
inline constexpr ResString kStrTabletRowLabel{30003, u"Row %s"};
// Number first, then text: 3 and "Line" give "Column 3: Line". kStrDigitizerButtonLabel has the
// same argument order.
inline constexpr ResString kStrTabletCellLabel{30004, u"Column %d: %s"};
inline constexpr ResString kStrClick{30006, u"Click"};
inline constexpr ResString kStrShiftClick{30007, u"Shift+Click"};
inline constexpr ResString kStrCtrlClick{30008, u"Ctrl+Click"};
inline constexpr ResString kStrShiftCtrlClick{30009, u"Shift+Ctrl+Click"};
inline constexpr ResString kStrDigitizerButtonLabel{30010, u"Button %d: %s"};
inline constexpr ResString kStrNoCommand{30011, u"<none>"};

// Marks behind the name of a workspace.
inline constexpr ResString kStrWorkspaceCurrentMark{28306, u"current"};
inline constexpr ResString kStrWorkspaceDefaultMark{28307, u"Default"};
inline constexpr ResString kStrWorkspaceGroupMark{28309, u"Group"};
