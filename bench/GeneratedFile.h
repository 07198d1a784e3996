#pragma once

#include "model/Fwd.h"

#include <memory>

/// The file "BENCH", with `scale` times 2,000 commands and as many times about 6,000 other elements of all kinds.
/// Every reference resolves. Names count from 1 ("Command1", "Toolbar1", "Menu1", "Panel1", "Tab1", "Workspace1") and
/// ids are those of FileBuilder. Each of the four workspaces shows every toolbar, pull-down menu and tab. Beyond 400
/// pull-down menus (20 times the typical file) the further menus are shortcut menus.
std::unique_ptr<CNyCustSection> GenerateFile(int scale);
