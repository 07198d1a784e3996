#pragma once

#include "model/Fwd.h"

#include <memory>

class CCuiRibbonPanel;

/// The elements that show a panel, not yet laid out. Images, texts and sizes come from each item, from the command
/// that it runs, and from what is known of the host's built-in items. Panel breaks and the launcher are left out.
std::unique_ptr<CCuiRibbonPanel> BuildPanelPreview(const CNyRibbonPanelSource& source);
