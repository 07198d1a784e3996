/*
 * Supplies the labels of the context menus. A constant here carries no action, state or position,
 * so neither its id nor its place in the list says where an entry appears. None of the labels
 * holds a placeholder, so LoadResString alone is enough to get them.
 */
#pragma once

#include "base/ResString.h"

// Entries of the context menus.

inline constexpr ResString kStrMenuNewCommand{28022, u"New command"};
inline constexpr ResString kStrMenuDelete{28069, u"Delete"};
// The key is set off by two spaces and not by the tab that menus use for a shortcut column, so
// "F2" is merely part of the label. Showing it binds no key.
inline constexpr ResString kStrMenuRename{28070, u"Rename  F2"};
inline constexpr ResString kStrMenuCopy{28071, u"Copy"};
inline constexpr ResString kStrMenuDuplicate{28072, u"Duplicate"};
inline constexpr ResString kStrMenuFind{28073, u"Find..."};
inline constexpr ResString kStrMenuReplace{28074, u"Replace..."};
inline constexpr ResString kStrMenuPaste{28129, u"Paste"};
inline constexpr ResString kStrMenuInsertSeparator{28131, u"Insert Separator"};
inline constexpr ResString kStrMenuNewShortcutMenu{28157, u"New Shortcut Menu"};
inline constexpr ResString kStrMenuNewMenu{28158, u"New Menu"};
inline constexpr ResString kStrMenuNewToolbar{28159, u"New Toolbar"};
inline constexpr ResString kStrMenuNewDoubleClickAction{28160, u"New Double Click Action"};
inline constexpr ResString kStrMenuNewQuickAccessToolbar{28162, u"New Quick Access Toolbar"};
inline constexpr ResString kStrMenuNewSubMenu{28163, u"New Sub-menu"};
inline constexpr ResString kStrMenuNewFlyout{28164, u"New Flyout"};
inline constexpr ResString kStrMenuCopyToRibbonPanels{28165, u"Copy To Ribbon Panels"};
inline constexpr ResString kStrMenuNewDropDown{28166, u"New Drop-down"};
inline constexpr ResString kStrMenuNewPanel{28185, u"New Panel"};
// Worded like kStrDefaultTabName, but this one is only shown in a menu, while that one is stored
// in the file as the tab's name. The two ids must stay apart, so that either can be translated
// alone.
inline constexpr ResString kStrMenuNewTab{28186, u"New Tab"};
inline constexpr ResString kStrMenuOnlyShowItemsInUse{28187, u"Only show items in use"};
inline constexpr ResString kStrMenuNewRow{28188, u"New Row"};
inline constexpr ResString kStrMenuNewSubPanel{28189, u"New Sub-Panel"};
// A second wording beside kStrMenuInsertSeparator, with its own id and so its own translation.
inline constexpr ResString kStrMenuAddSeparator{28191, u"Add Separator"};
inline constexpr ResString kStrMenuNewWorkspace{28302, u"New Workspace"};
inline constexpr ResString kStrMenuCustomizeWorkspace{28303, u"Customize Workspace"};
inline constexpr ResString kStrMenuSetCurrent{28304, u"Set Current"};
inline constexpr ResString kStrMenuSetDefault{28305, u"Set Default"};
inline constexpr ResString kStrMenuRemoveFromWorkspace{28308, u"Remove from Workspace"};
inline constexpr ResString kStrMenuExitCustomizeWorkspaceMode{28310, u"Exit Customize Workspace Mode"};
// Restore and Reset differ in what they bring back. The question in kStrConfirmRestore speaks of
// the previous backup, the one in kStrConfirmReset of the version first installed, so swapping the
// labels would mislead the user about what is lost.
inline constexpr ResString kStrMenuRestore{28317, u"Restore"};
inline constexpr ResString kStrMenuReset{28318, u"Reset"};
inline constexpr ResString kStrMenuUnload{28319, u"Unload"};
inline constexpr ResString kStrMenuSaveAs{28320, u"Save As..."};
inline constexpr ResString kStrMenuEditButtonImage{29021, u"Edit Button Image..."};
inline constexpr ResString kStrMenuClearAssignment{30036, u"Clear Assignment"};
inline constexpr ResString kStrMenuNewButton{30037, u"New Button"};
inline constexpr ResString kStrMenuNewImageTileMenu{30038, u"New Image Tile Menu"};
