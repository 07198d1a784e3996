#pragma once

#include "model/Fwd.h"

#include <QtGlobal>

// The editor keeps the legacy elements in a fixed shape. With a null argument nothing happens.

inline constexpr qint64 kMaxTabletMenuCells = 10'000;

/// Adds or removes cells at the end until there are rows x columns of them. A count below 0 or above
/// kMaxTabletMenuCells leaves the cells as they are.
void NormalizeTabletMenu(CNyTabletMenu* menu);

/// Likewise leaves alone the menus by which the file would grow past ten menus of the largest size.
void NormalizeTabletMenus(CNyCustSection* file);

/// Puts the button menus BUTTONS1 to BUTTONS4 in the first four places, creating those that are missing, and removes
/// their empty duplicates. Sets `changed` when it changed the file, and never resets it.
void NormalizeDigitizerButtons(CNyCustSection* file, bool* changed = nullptr);
