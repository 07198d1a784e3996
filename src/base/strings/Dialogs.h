#pragma once

#include "base/ResString.h"

// Titles, labels and buttons that the dialogs are laid out with.

inline constexpr ResString kStrDialogTitle{31000, u"Customization Editor"};
inline constexpr ResString kStrButtonOk{31001, u"OK"};
inline constexpr ResString kStrButtonCancel{31002, u"Cancel"};
inline constexpr ResString kStrButtonApply{31003, u"Apply"};
inline constexpr ResString kStrShowLess{31004, u"Show fewer panes"};
inline constexpr ResString kStrShowMore{31005, u"Show all panes and tabs"};

// Questions of the dialog itself.

inline constexpr ResString kStrReplaceOtherCopy{
    31020, u"'%s' has been changed and saved on another tab. Do you want to replace those changes with these?"};
inline constexpr ResString kStrReplaceChangedFile{
    31021, u"'%s' has been changed on disk since it was opened here. Do you want to replace those changes with these?"};
