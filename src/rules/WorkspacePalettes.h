#pragma once

#include "model/Fwd.h"

/// Gives a new workspace an entry for each of the host's palettes, all of them hidden.
void AddStandardPalettes(CNyWorkspace& workspace);
