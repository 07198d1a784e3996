/*
 * Supplies the texts of the small editors, the shortcut dialogs and the command picker. The ids
 * are grouped by tens: 31100 for the alias, tag and macro editors, 31110 for keys, 31120 for
 * images, 31130 for the shortcut list and 31140 for the picker.
 */
#pragma once

#include "base/ResString.h"

// Titles, labels and buttons of the small editors and of the keyboard-shortcut dialogs.

inline constexpr ResString kStrAliasEditorTitle{31100, u"Aliases"};
// The prompt states the input format, one entry to a line, so the code that splits the text has to
// agree with it.
inline constexpr ResString kStrAliasEditorPrompt{31101, u"Enter one alias on each line:"};
inline constexpr ResString kStrTagEditorTitle{31102, u"Tags"};
inline constexpr ResString kStrTagEditorPrompt{31103, u"Enter one tag on each line:"};
inline constexpr ResString kStrMacroEditorTitle{31104, u"Macro"};
inline constexpr ResString kStrMacroEditorPrompt{31105, u"Edit the macro that the command runs:"};
inline constexpr ResString kStrEditorCommand{31106, u"Command:"};

inline constexpr ResString kStrKeyEditorTitle{31110, u"Shortcut Keys"};
inline constexpr ResString kStrKeyEditorPrompt{31111, u"Press the new keys:"};
inline constexpr ResString kStrKeyEditorOwner{31112, u"Currently assigned to:"};
inline constexpr ResString kStrKeyEditorAssign{31113, u"Assign"};

inline constexpr ResString kStrImageEditorTitle{31120, u"Button Image"};
inline constexpr ResString kStrImageEditorSmall{31121, u"Small image"};
inline constexpr ResString kStrImageEditorLarge{31122, u"Large image"};
inline constexpr ResString kStrImageEditorBoth{31123, u"Both"};
inline constexpr ResString kStrImageEditorBrowse{31124, u"Add Image File..."};

inline constexpr ResString kStrAccelTitle{31130, u"Keyboard Shortcuts"};
// By the usual convention, three dots mark a button that asks for more before it acts, which is
// why Delete has none.
inline constexpr ResString kStrAccelAdd{31131, u"Add..."};
inline constexpr ResString kStrAccelModify{31132, u"Modify..."};
inline constexpr ResString kStrAccelDelete{31133, u"Delete"};
// One text covers three causes, so it doesn't tell the user which one applies. An id such as
// "Draw.Line" is ruled out by its dot.
inline constexpr ResString kStrAccelCommandUnnamable{
    31138, u"A shortcut can't name the command %s: its id is empty, holds a dot, or belongs to another command too."};

inline constexpr ResString kStrPickerTitle{31140, u"Choose a Command"};
inline constexpr ResString kStrPickerCommandsBox{31141, u"Commands"};
inline constexpr ResString kStrPickerPropertiesBox{31142, u"Properties"};
inline constexpr ResString kStrPickerSearch{31143, u"Search"};
