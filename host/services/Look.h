#pragma once

class QPainter;
class QRect;

/// Gives the application its one look, whatever the desktop's: Fusion, a light palette and a sans-serif font.
/// The editor paints parts of its controls in fixed light colours, which a dark theme would make unreadable.
void ApplyHostLook();

/// Goes behind the icon of a selected row, whose blue strokes would vanish in the highlight.
void DrawIconPlate(QPainter& painter, const QRect& icon);
