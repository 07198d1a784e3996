/*
 * Holds the result messages of find and replace and the captions of its dialog, again as
 * string-table ids with fallbacks. Several messages are printf-style templates, so a caller has to
 * supply arguments that match the placeholders in type and order. A changed or translated text
 * must keep the same placeholders in the same sequence.
 */
#pragma once

#include "base/ResString.h"

// Texts of find and replace.

inline constexpr ResString kStrFind{29022, u"Find"};
inline constexpr ResString kStrReplace{29023, u"Replace"};
inline constexpr ResString kStrPartialCuiFiles{28156, u"Partial CUI Files"};
inline constexpr ResString kStrSpecifySearchString{28142, u"Please specify search string."};
inline constexpr ResString kStrSearchCompleted{28143, u"Search completed (Found %d)."};
// Takes a text and two numbers, in that order: 'Draw', 2 and 5 give "Command found in tree node
// 'Draw' (2/5)."
inline constexpr ResString kStrCommandFoundInNode{28144, u"Command found in tree node '%s' (%d/%d)."};
// The property name is part of the text and not an argument, so each searched property needs its
// own message. Command Name, Macro and Description come in two forms, one for a tree node and one
// for a command; Name has the tree node form alone.
inline constexpr ResString kStrFoundInNodeCommandName{
    28145, u"Search string found in tree node '%s' property 'Command Name' at position %d."};
inline constexpr ResString kStrFoundInCommandName{
    28146, u"Search string found in command '%s' property 'Command Name' at position %d."};
inline constexpr ResString kStrFoundInNodeMacro{
    28147, u"Search string found in tree node '%s' property 'Macro' at position %d."};
inline constexpr ResString kStrFoundInCommandMacro{
    28148, u"Search string found in command '%s' property 'Macro' at position %d."};
inline constexpr ResString kStrFoundInNodeDescription{
    28149, u"Search string found in tree node '%s' property 'Description' at position %d."};
inline constexpr ResString kStrFoundInCommandDescription{
    28150, u"Search string found in command '%s' property 'Description' at position %d."};
inline constexpr ResString kStrFoundInNodeName{
    28153, u"Search string found in tree node '%s' property 'Name' at position %d."};

// The layout of the dialog.

inline constexpr ResString kStrFindReplaceTitle{31300, u"Find and Replace"};
inline constexpr ResString kStrFindWhat{31301, u"Find what:"};
inline constexpr ResString kStrReplaceWith{31302, u"Replace with:"};
inline constexpr ResString kStrIgnoreCase{31303, u"Ignore case"};
inline constexpr ResString kStrRestrictFiles{31304, u"Search only in:"};
inline constexpr ResString kStrFindNext{31305, u"Find Next"};
inline constexpr ResString kStrFindUsages{31306, u"Find Usages"};
inline constexpr ResString kStrReplaceAll{31307, u"Replace All"};
inline constexpr ResString kStrFindClose{31308, u"Close"};
