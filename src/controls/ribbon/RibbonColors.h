/*
 * Holds the colours that the ribbon drawing code shares, as inline constants with a single
 * definition across all the files that include them.
 */
#pragma once

#include <QColor>

inline constexpr QColor kRibbonText{0x1F, 0x2A, 0x37};
inline constexpr QColor kRibbonArrow{0x4A, 0x58, 0x69};
inline constexpr QColor kRibbonSeparator{210, 210, 210};

inline constexpr QColor kRibbonPanelFace{0xF1, 0xF4, 0xF8};
/* Takes the place of kRibbonPanelFace while the panel is drawn as highlighted. */
inline constexpr QColor kRibbonPanelHotFace{0xF7, 0xF9, 0xFC};
inline constexpr QColor kRibbonPanelFrame{0xB4, 0xC2, 0xD3};
inline constexpr QColor kRibbonCaptionFace{0xD9, 0xE2, 0xEE};

inline constexpr QColor kRibbonHotFace{0xD6, 0xE8, 0xFB};
inline constexpr QColor kRibbonHotFrame{0x8F, 0xBA, 0xE8};
inline constexpr QColor kRibbonSelectionFrame{2, 97, 191};
inline constexpr QColor kRibbonDropIndicator{49, 106, 197};
