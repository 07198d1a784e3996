/*
 * Supplies the words of the command list: general labels, the names of the menu categories, and
 * the names of the control elements. The constants only pair an id with a fallback; the lookup
 * happens when LoadResString is called, so they can be used before the library is open.
 */
#pragma once

#include "base/ResString.h"

// Texts of the command list and its filters.

inline constexpr ResString kStrCommand{28024, u"Command"};
inline constexpr ResString kStrSource{28025, u"Source"};
inline constexpr ResString kStrAllCommands{28037, u"All Commands"};
inline constexpr ResString kStrCustomCommands{28039, u"Custom Commands"};
inline constexpr ResString kStrControlElements{28040, u"Control Elements"};

// Menu categories, in the order of their numbers.
inline constexpr ResString kStrCategoryFile{28041, u"File"};
// The category ids run without a gap from 28041 for File to 28049 for Modify. Counting from zero,
// category n has the id 28041 + n: Draw has n = 6 and so 28047. A category put in the middle would
// break that match.
inline constexpr ResString kStrCategoryEdit{28042, u"Edit"};
inline constexpr ResString kStrCategoryView{28043, u"View"};
inline constexpr ResString kStrCategoryInsert{28044, u"Insert"};
inline constexpr ResString kStrCategoryFormat{28045, u"Format"};
inline constexpr ResString kStrCategoryTools{28046, u"Tools"};
inline constexpr ResString kStrCategoryDraw{28047, u"Draw"};
inline constexpr ResString kStrCategoryDimension{28048, u"Dimension"};
inline constexpr ResString kStrCategoryModify{28049, u"Modify"};

// Control elements.
inline constexpr ResString kStrControlSource{28061, u"CONTROL"};
// These ids form no single run: 28050 to 28054, 28056 to 28059, 28062 and 28063, then 28294 to
// 28297. An id therefore can't be worked out from a control's place in the list.
inline constexpr ResString kStrLayerControl{28050, u"Layer Control"};
inline constexpr ResString kStrViewportControl{28051, u"Viewport Control"};
inline constexpr ResString kStrOptColorControl{28052, u"OPT Color Control"};
inline constexpr ResString kStrLineWeightControl{28053, u"Line Weight Control"};
inline constexpr ResString kStrLineTypeControl{28054, u"Line Type Control"};
inline constexpr ResString kStrTextStyleControl{28056, u"Text Style Control"};
inline constexpr ResString kStrDimStyleControl{28057, u"Dim Style Control"};
inline constexpr ResString kStrReferenceBlockNameControl{28058, u"Reference Block Name Control"};
inline constexpr ResString kStrMultileaderStyleControl{28059, u"Multileader Style Control"};
inline constexpr ResString kStrUndoSkinnyButtonControl{28062, u"Undo Skinny Button Control"};
inline constexpr ResString kStrRedoSkinnyButtonControl{28063, u"Redo Skinny Button Control"};
inline constexpr ResString kStrUcsControl{28294, u"UCS Control"};
inline constexpr ResString kStrVisibleStateControl{28295, u"Visible State Control"};
inline constexpr ResString kStrViewportScaleControl{28296, u"Viewport Scale Control"};
inline constexpr ResString kStrNamedViewControl{28297, u"Named View Control"};
