#pragma once

class QPainter;
class QRect;
class QSize;
class QWidget;

/// Gives the application its one look, whatever the desktop's: Fusion, a light palette and a sans-serif font.
/// The editor paints parts of its controls in fixed light colours, which a dark theme would make unreadable.
void ApplyHostLook();

/// Goes behind the icon of a selected row, whose blue strokes would vanish in the highlight.
void DrawIconPlate(QPainter& painter, const QRect& icon);

/// Gives a window the size that it wants, or as much of it as leaves room for its frame on its screen.
void ResizeWithinScreen(QWidget& window, QSize wanted);
