#pragma once

#include "model/Fwd.h"

/// Adds a panel to `target` that offers what the toolbar does. The first half of the items goes before the panel
/// break and the rest after it; a flyout becomes a split button. Items whose command or toolbar is missing are left
/// out.
CNyRibbonPanelSource* ConvertToolbarToPanel(const CNyToolbar& toolbar, CNyCustSection& target);
