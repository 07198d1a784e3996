/*
 * Supplies the texts a user can pick in the drop-down rows of the property grid, each as a
 * string-table id with a fallback. The constants do not say which row they belong to; the link
 * lies in the code that fills a drop-down. The numbering gives a hint, as a run of choices often
 * comes right after the id of a row in PropertyLabels.h. The order of declaration has no effect on
 * the order in which a drop-down shows its choices.
 */
#pragma once

#include "base/ResString.h"

// The choices of drop-down properties.

inline constexpr ResString kStrValueYes{28105, u"Yes"};
inline constexpr ResString kStrValueNo{28106, u"No"};
inline constexpr ResString kStrValueFloating{28108, u"Floating"};
inline constexpr ResString kStrValueTop{28109, u"Top"};
inline constexpr ResString kStrValueBottom{28110, u"Bottom"};
inline constexpr ResString kStrValueLeft{28111, u"Left"};
inline constexpr ResString kStrValueRight{28112, u"Right"};
// This pair (28119, 28120) has the same wording as kStrValueTabAddToWorkspaces and its counterpart
// (28204, 28205). Turning a shown text back into a value works only within one property's own
// choices.
inline constexpr ResString kStrValueAddToWorkspaces{28119, u"Add to workspaces"};
inline constexpr ResString kStrValueDoNotAddToWorkspaces{28120, u"Do not add to workspaces"};

// Ribbon elements.
inline constexpr ResString kStrValueFull{28199, u"Full"};
inline constexpr ResString kStrValueMerged{28200, u"Merged"};
inline constexpr ResString kStrValueTabAddToWorkspaces{28204, u"Add to workspaces"};
inline constexpr ResString kStrValueTabDoNotAddToWorkspaces{28205, u"Do not add to workspaces"};
inline constexpr ResString kStrValueMergeOrAddTab{28207, u"Merge or add tab"};
inline constexpr ResString kStrValueAddTabOnly{28208, u"Add tab only"};
inline constexpr ResString kStrValueMergeTabOnly{28209, u"Merge tab only"};
// The ids 28216 to 28220 follow kStrPropBehavior (28215) in PropertyLabels.h.
inline constexpr ResString kStrValueDropDownMenuWithRecent{28216, u"Drop Down Menu with Recent"};
inline constexpr ResString kStrValueDropDownMenu{28217, u"Drop Down Menu"};
inline constexpr ResString kStrValueSplitWithRecent{28218, u"Split with Recent"};
inline constexpr ResString kStrValueSplit{28219, u"Split"};
inline constexpr ResString kStrValueSplitWithRecentStaticText{28220, u"Split with recent (Static text)"};
// The ids 28222 to 28224 follow kStrPropSplitButtonListStyle (28221).
inline constexpr ResString kStrValueIcon{28222, u"Icon"};
inline constexpr ResString kStrValueIconText{28223, u"IconText"};
inline constexpr ResString kStrValueDescriptive{28224, u"Descriptive"};
// The ids 28226 to 28229 follow kStrPropButtonStyle (28225).
inline constexpr ResString kStrValueLargeWithTextVertical{28226, u"Large with Text (Vertical)"};
inline constexpr ResString kStrValueLargeWithTextHorizontal{28227, u"Large with Text (Horizontal)"};
inline constexpr ResString kStrValueSmallWithText{28228, u"SmallWithText"};
inline constexpr ResString kStrValueSmallWithoutText{28229, u"SmallWithoutText"};
// The ids 28235 to 28239 follow kStrPropResizeStyle (28234), and the four after them follow
// kStrPropDisplayMode (28240).
inline constexpr ResString kStrValueResizeAsNeeded{28235, u"Resize As Needed"};
inline constexpr ResString kStrValueNeverHideText{28236, u"Never Hide text"};
inline constexpr ResString kStrValueNeverWrap{28237, u"Never Wrap"};
inline constexpr ResString kStrValueNeverShrink{28238, u"Never Shrink"};
inline constexpr ResString kStrValueDoNotResize{28239, u"Do Not Resize"};
inline constexpr ResString kStrValueWindow{28241, u"Window"};
inline constexpr ResString kStrValueComboBox{28242, u"ComboBox"};
inline constexpr ResString kStrValueLargeButton{28243, u"LargeButton"};
inline constexpr ResString kStrValueStandardButton{28244, u"StandardButton"};
inline constexpr ResString kStrValueLine{28248, u"Line"};
inline constexpr ResString kStrValueSpacer{28249, u"Spacer"};
inline constexpr ResString kStrValueCollapseAsNeeded{28265, u"Collapse as needed"};
inline constexpr ResString kStrValueNeverCollapse{28266, u"Never collapse"};
inline constexpr ResString kStrValueCollapseLast{28267, u"Collapse last"};

// Workspaces and their references.
inline constexpr ResString kStrValueModel{28392, u"Model"};
inline constexpr ResString kStrValueLayout{28393, u"Layout"};
// Stands for keeping the current setting when a workspace is opened, as the help texts in
// WorkspaceHelp.h put it; it is a third state beside on and off, not another word for off.
inline constexpr ResString kStrValueDoNotChange{28394, u"Do not change"};
inline constexpr ResString kStrValueOn{28396, u"On"};
inline constexpr ResString kStrValueOff{28397, u"Off"};
// Two status bars, application and drawing, can each be on or off, which gives 2 x 2 = 4 choices:
// 28399 to 28402.
inline constexpr ResString kStrValueApplicationOnly{28399, u"Application only"};
inline constexpr ResString kStrValueAllOff{28400, u"All off"};
inline constexpr ResString kStrValueAllOn{28401, u"All on"};
inline constexpr ResString kStrValueDrawingStatusBarOnly{28402, u"Drawing status bar only"};
inline constexpr ResString kStrValueAboveRibbon{28407, u"Above Ribbon"};
inline constexpr ResString kStrValueBelowRibbon{28408, u"Below Ribbon"};
inline constexpr ResString kStrValueDocked{28409, u"Docked"};
