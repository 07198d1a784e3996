/*
 * Pairs a string-table id with a fallback text for the category titles and row labels of the
 * property grid. The constants hold data only; the id ties a label to its table entry, and the
 * text beside it is the fallback. Being inline constexpr, they are fixed at compile time, and
 * several source files can include the header without duplicate definitions. The ids interleave
 * with those of PropertyValues.h: 28104 is a row here, 28105 and 28106 are choices there, and
 * 28107 is a row here again. A new id therefore has to be checked against the other string headers
 * too, not just against its neighbours.
 */
#pragma once

#include "base/ResString.h"

// Titles of the property grid's categories and labels of its rows.

inline constexpr ResString kStrGroupGeneral{29000, u"General"};
inline constexpr ResString kStrGroupDisplay{29001, u"Display"};
inline constexpr ResString kStrGroupAdvanced{28067, u"Advanced"};
inline constexpr ResString kStrGroupImages{28068, u"Images"};
inline constexpr ResString kStrGroupAppearance{28113, u"Appearance"};
inline constexpr ResString kStrGroupAccess{28125, u"Access"};
// Shares its text with kStrGroupTabletSize but not its id (28412 against 30030). Each has its own
// table entry, so the two can be translated differently, and an edit to one does not reach the
// other.
inline constexpr ResString kStrGroupSize{28412, u"Size"};
inline constexpr ResString kStrGroupTabletSize{30030, u"Size"};
inline constexpr ResString kStrGroupSlide{30033, u"Slide"};

// Rows.
inline constexpr ResString kStrPropName{28030, u"Name"};
inline constexpr ResString kStrPropLargeImage{28031, u"Large image"};
inline constexpr ResString kStrPropSmallImage{28032, u"Small image"};
inline constexpr ResString kStrPropFilename{28036, u"Filename"};
inline constexpr ResString kStrPropControl{28060, u"Control"};
inline constexpr ResString kStrPropDescription{28064, u"Description"};
inline constexpr ResString kStrPropMacro{28065, u"Macro"};
inline constexpr ResString kStrPropElementId{28066, u"Element ID"};
inline constexpr ResString kStrPropAliases{28103, u"Aliases"};
inline constexpr ResString kStrPropIsSeparator{28104, u"Is separator"};
inline constexpr ResString kStrPropCommandName{28107, u"Command Name"};
// Reads the same as kStrPropRibbonDefaultDisplay, which has id 28292. Code that has to tell the
// two rows apart must go by the constant or id, since the text cannot decide it.
inline constexpr ResString kStrPropDefaultDisplay{28114, u"Default Display"};
inline constexpr ResString kStrPropOrientation{28115, u"Orientation"};
inline constexpr ResString kStrPropDefaultXLocation{28116, u"Default X Location"};
inline constexpr ResString kStrPropDefaultYLocation{28117, u"Default Y Location"};
inline constexpr ResString kStrPropRows{28118, u"Rows"};
inline constexpr ResString kStrPropSourceToolbar{28123, u"Source Toolbar"};
inline constexpr ResString kStrPropUseOwnIcon{28124, u"Use Own Icon"};
inline constexpr ResString kStrPropKeys{28126, u"Keys"};
inline constexpr ResString kStrPropDisplayName{28250, u"Display Name"};
inline constexpr ResString kStrPropCommandDisplayName{29004, u"Command Display Name"};
inline constexpr ResString kStrPropTags{29006, u"Tags"};
inline constexpr ResString kStrPropObjectName{29008, u"Object Name"};
inline constexpr ResString kStrPropId{29029, u"Id"};

// Rows of ribbon elements.
inline constexpr ResString kStrPropContextualDisplayType{28201, u"Contextual Display Type"};
inline constexpr ResString kStrPropPartialFileBehavior{28202, u"Partial File Behavior"};
inline constexpr ResString kStrPropKeyTip{28203, u"KeyTip"};
inline constexpr ResString kStrPropWorkspaceBehavior{28206, u"Workspace Behavior"};
inline constexpr ResString kStrPropDisplayText{28214, u"Display Text"};
inline constexpr ResString kStrPropBehavior{28215, u"Behavior"};
inline constexpr ResString kStrPropSplitButtonListStyle{28221, u"SplitButtonListStyle"};
inline constexpr ResString kStrPropButtonStyle{28225, u"Button Style"};
inline constexpr ResString kStrPropTooltipTitle{28230, u"Tooltip Title"};
inline constexpr ResString kStrPropResizePriority{28232, u"Resize Priority"};
inline constexpr ResString kStrPropTopJustify{28233, u"Top Justify"};
inline constexpr ResString kStrPropResizeStyle{28234, u"Resize Style"};
inline constexpr ResString kStrPropDisplayMode{28240, u"DisplayMode"};
inline constexpr ResString kStrPropMinimumWidth{28245, u"Minimum Width"};
inline constexpr ResString kStrPropMaximumWidth{28246, u"Maximum Width"};
inline constexpr ResString kStrPropSeparatorStyle{28247, u"Separator Style"};
inline constexpr ResString kStrPropRibbonDefaultDisplay{28292, u"Default Display"};

// Rows of legacy elements.
inline constexpr ResString kStrPropTabletRows{30031, u"Rows"};
inline constexpr ResString kStrPropTabletColumns{30032, u"Columns"};
inline constexpr ResString kStrPropSlideLibrary{30034, u"Slide library"};
inline constexpr ResString kStrPropSlideLabel{30035, u"Slide label"};

// Rows of workspaces and their references.
inline constexpr ResString kStrPropShow{28121, u"Show"};
// The ids that follow, 28392 to 28394, belong to the choices Model, Layout and Do not change in
// PropertyValues.h, so the next free number is not 28392.
inline constexpr ResString kStrPropStartOn{28391, u"Start On"};
inline constexpr ResString kStrPropMenuBar{28395, u"Menu bar"};
inline constexpr ResString kStrPropStatusBar{28398, u"Status bar"};
inline constexpr ResString kStrPropNavigationBar{28403, u"Navigation bar"};
inline constexpr ResString kStrPropModelLayoutTabs{28404, u"Model/Layout tabs"};
inline constexpr ResString kStrPropScreenMenus{28405, u"Screen menus"};
inline constexpr ResString kStrPropScrollBars{28406, u"Scroll bars"};
inline constexpr ResString kStrPropAutoHide{28410, u"Auto Hide"};
inline constexpr ResString kStrPropUseTransparency{28411, u"Use Transparency"};
inline constexpr ResString kStrPropWidth{28413, u"Width"};
inline constexpr ResString kStrPropHeight{28414, u"Height"};
inline constexpr ResString kStrPropPanelResizeOrder{28415, u"Panel Resize Order"};
inline constexpr ResString kStrPropAllowDocking{28416, u"Allow Docking"};
