#pragma once

/// Gives the application its one look, whatever the desktop's: Fusion, a light palette and a sans-serif font.
/// The editor paints parts of its controls in fixed light colours, which a dark theme would make unreadable.
void ApplyHostLook();
