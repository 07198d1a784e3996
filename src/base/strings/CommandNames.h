#pragma once

#include "base/ResString.h"

// The localized names of the module's commands, looked up in the command-name library.

inline constexpr ResString kStrCommandCui{64260, u"CUI"};
inline constexpr ResString kStrCommandCuiExport{64261, u"CUIEXPORT"};
inline constexpr ResString kStrCommandCuiImport{64262, u"CUIIMPORT"};
inline constexpr ResString kStrCommandQuickCui{64263, u"QUICKCUI"};
inline constexpr ResString kStrCommandCustAcc{64264, u"CUSTACC"};
