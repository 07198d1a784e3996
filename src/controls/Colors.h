#pragma once

#include <QColor>

/// Behind the tab pages, their panes and the splitter bars.
inline constexpr QColor kPageBackground{0xFC, 0xFC, 0xFC};

/// Around the tree, the property grid and the help box.
inline constexpr QColor kControlFrame{0x7F, 0x9D, 0xB9};
