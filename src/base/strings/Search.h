#pragma once

#include "base/ResString.h"

// Texts of find and replace.

inline constexpr ResString kStrFind{29022, u"Find"};
inline constexpr ResString kStrReplace{29023, u"Replace"};
inline constexpr ResString kStrPartialCuiFiles{28156, u"Partial CUI Files"};
inline constexpr ResString kStrSpecifySearchString{28142, u"Please specify search string."};
inline constexpr ResString kStrSearchCompleted{28143, u"Search completed (Found %d)."};
inline constexpr ResString kStrCommandFoundInNode{28144, u"Command found in tree node '%s' (%d/%d)."};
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
